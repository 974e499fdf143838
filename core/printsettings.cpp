/*
 * Loads the print settings into a PrintSettingsValues and writes them back to the kelvosys row
 * with OF_ID 1. Choices travel as zero-based indexes, stored as text, while margins are numbers in
 * the database and text in the struct. load() formats them with marginText(), and save() checks
 * all four with parseMargin() before it starts a transaction.
 */
#include "core/printsettings.h"

#include "core/lang.h"
#include "core/settingsrow.h"
#include "core/systemsettings.h"
#include "core/valuetext.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>

// The stored LINE5 code is a zero-based position, so code 0 is the entry titled 1. Moving or
// inserting an entry would change what saved codes mean, and the bound of 13 in load() has to
// follow the length of this list.
QStringList PrintSettings::backOfficeLayouts()
{
    return {
        QStringLiteral("1    Paper Short (item) 8.5\" * 5.5\" [Form]"),
        QStringLiteral("2    Paper Long (item) 8.5\" * 11\" [Form]"),
        QStringLiteral("3    Paper Short [code] 8.5\" * 5.5\" [Form]"),
        QStringLiteral("4    Paper Long [code] 8.5\" * 11\" "),
        QStringLiteral("5    Paper Short (No Money) 8.5\" * 5.5\" "),
        QStringLiteral("6    Paper Long (No Money) 8.5\" * 11\" "),
        QStringLiteral("7    Paper Slip 3\"  Detail"),
        QStringLiteral("8    Paper Slip 3\"  Sum"),
        QStringLiteral("9    Paper Long (Big Font) 8.5\" * 11\" [Form]"),
        QStringLiteral("10 Paper Long 8.5\" * 11\" [Form]"),
        QStringLiteral("11 Paper Short Big font 8.5\" * 5.5\""),
        QStringLiteral("12 Paper Long Big font(Code) 8.5\" * 11\""),
        QStringLiteral("13 Paper Customer 8.5\" * 11\""),
    };
}

// Six entries, matching the count load() passes for LINE6.
QStringList PrintSettings::slipLayouts()
{
    return {
        QStringLiteral("1  Paper Slip 2.5\" Detail"),    QStringLiteral("2  Paper Slip 2.5\" Sum"),
        QStringLiteral("3  Paper Slip 3\"  Detail"),     QStringLiteral("4  Paper Slip 3\"  Sum"),
        QStringLiteral("5  Paper Slip 3\"  Detail Vat"), QStringLiteral("6  Customer "),
    };
}

QString PrintSettings::marginText(double value)
{
    // QString::number() ignores the locale and writes a dot with no trailing zeros: 12.50 becomes
    // "12.5".
    return QString::number(value);
}

bool PrintSettings::parseMargin(const QString &text, double *value)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$|^-?\\.[0-9]+$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    *value = t.toDouble(&ok);
    return ok;
}

bool PrintSettings::load(const QSqlDatabase &db, PrintSettingsValues &v, QString *error)
{
    // When the row cannot be loaded, v keeps its earlier values.
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    auto flag = [&](const char *column, int count) {
        return SystemSettings::flagIndex(row.value(QLatin1String(column)), count);
    };
    v.paper = flag("LINE1", 2);
    v.logo = flag("LINE4", 2);
    {
        // LINE5 is two characters: "12" is the thirteenth layout.
        bool ok = false;
        const int code = row.value(QStringLiteral("LINE5")).trimmed().toInt(&ok);
        // A text that is no number, or a code outside 0..12, falls back to the first layout: "13"
        // gives 0.
        v.backLayout = ok && code >= 0 && code < 13 ? code : 0;
    }
    v.slipLayout = flag("LINE6", 6);
    v.view = flag("VIEW1", 3);
    v.posPrint = flag("POS_PRINT", 3);
    v.showDate = flag("HIDE_DATE", 2);
    v.showLot = flag("FG_SN", 2);
    v.top = marginText(row.number(QStringLiteral("PRN_TOP")));
    v.left = marginText(row.number(QStringLiteral("PRN_LEFT")));
    v.chequeTop = marginText(row.number(QStringLiteral("PRN_C_TOP")));
    v.chequeLeft = marginText(row.number(QStringLiteral("PRN_C_LEFT")));
    SystemSettings::readCashDrawerPort();
    return true;
}

PrintSettings::SaveResult PrintSettings::save(const QSqlDatabase &db, const PrintSettingsValues &v, QString *message)
{
    double margins[4] = {};
    const QString *texts[4] = {&v.top, &v.left, &v.chequeTop, &v.chequeLeft};
    // Margins are checked before the transaction starts, so a refusal changes nothing in the
    // database. The message quotes the first bad margin.
    for (int i = 0; i < 4; ++i)
        if (!parseMargin(*texts[i], &margins[i])) {
            if (message)
                *message = tr2(QStringLiteral("ระยะการพิมพ์ต้องเป็นตัวเลข (%1)"),
                               QStringLiteral("A print margin must be a number (%1)"))
                               .arg(ValueText::head(*texts[i]));
            return SaveResult::Refused;
        }
    Transaction t(db);
    Query q(db, QStringLiteral(
                    " update kelvosys set LINE1 = :pline1, LINE4 = :pline4, LINE5 = :pline5, LINE6 = :pline6,"
                    " VIEW1 = :pview1, PRN_TOP = :pprn_top, PRN_LEFT = :pprn_left, PRN_C_TOP = :pprn_c_top,"
                    " PRN_C_LEFT = :pprn_c_left, POS_PRINT = :ppos_print, HIDE_DATE = :phide_date, FG_SN = :pfg_sn"
                    " where OF_ID = 1 "));
    // The choices are bound as text, the margins below as the parsed doubles.
    auto n = [](int i) { return QString::number(i); };
    q.bind(QStringLiteral(":pline1"), n(v.paper))
        .bind(QStringLiteral(":pline4"), n(v.logo))
        .bind(QStringLiteral(":pline5"), n(v.backLayout))
        .bind(QStringLiteral(":pline6"), n(v.slipLayout))
        .bind(QStringLiteral(":pview1"), n(v.view))
        .bind(QStringLiteral(":pprn_top"), margins[0])
        .bind(QStringLiteral(":pprn_left"), margins[1])
        .bind(QStringLiteral(":pprn_c_top"), margins[2])
        .bind(QStringLiteral(":pprn_c_left"), margins[3])
        .bind(QStringLiteral(":ppos_print"), n(v.posPrint))
        .bind(QStringLiteral(":phide_date"), n(v.showDate))
        .bind(QStringLiteral(":pfg_sn"), n(v.showLot));
    // The order matters, as || stops at the first failure: no update runs without an active
    // transaction, and commit() is reached only when exactly one row was changed. A missing OF_ID
    // 1 row therefore gives Failed, not a silent success.
    if (!t.isActive() || !q.exec() || q.raw().numRowsAffected() != 1 || !t.commit()) {
        if (message)
            *message = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}
