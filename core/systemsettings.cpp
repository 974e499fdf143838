/*
 * Loads, checks and saves the system settings, which are spread over one database row and two
 * one-value files. load() gathers the row, the shared VatRateText and the drawer-port file into a
 * SystemSettingsValues. save() takes the same struct, stops at the first reason refusal() finds,
 * commits the row and then writes the files, so its result tells how far it got.
 */
#include "core/systemsettings.h"

#include "core/appfiles.h"
#include "core/lang.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/valuetext.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/shell/shell.h"

#include <QRegularExpression>

// The separator keeps the box borders visible: without it "AB" and "C" would join to the same text
// as "A" and "BC".
QString SystemSettingsValues::prefixes() const
{
    return QStringList{prefix1, prefix2, prefix3, prefix4, prefixOrder, prefixQuotation}.join(QChar(0x1f));
}

// With count 3, " 2 " gives 2, while "3", "12" and "" give 0.
int SystemSettings::flagIndex(const QString &text, int count)
{
    const QString t = text.trimmed();
    // Compared with '0' to '9' rather than by QChar::isDigit(), which also accepts digits of other
    // scripts, such as Thai; the subtraction below holds only for these ten.
    if (t.size() != 1 || t[0] < u'0' || t[0] > u'9')
        return 0;
    const int i = t[0].unicode() - '0';
    return i < count ? i : 0;
}

int SystemSettings::readCashDrawerPort()
{
    bool ok = false;
    CashDrawerPort = StartUp::readValueFile(StartUp::appFile(AppFiles::CashDrawerPort), true, &ok);
    // Nine items, none and ports 1 to 8. The shared text stays as read: "12" remains in
    // CashDrawerPort while the index returned is 0.
    return flagIndex(CashDrawerPort, 9);
}

bool SystemSettings::load(const QSqlDatabase &db, SystemSettingsValues &v, QString *error)
{
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    // count is the number of choices, one more than the highest index: LANGQUE accepts 0 to 2, the
    // others 0 and 1.
    auto flag = [&](const char *column, int count) { return flagIndex(row.value(QLatin1String(column)), count); };
    v.prefix1 = row.value(QStringLiteral("PREFIX1"));
    v.prefix2 = row.value(QStringLiteral("PREFIX2"));
    v.prefix3 = row.value(QStringLiteral("PREFIX3"));
    v.prefix4 = row.value(QStringLiteral("PREFIX4"));
    v.prefixOrder = row.value(QStringLiteral("PREFIX5"));
    v.prefixQuotation = row.value(QStringLiteral("PREFIX7"));
    // Taken from the shared variable, not from the file that save() writes; the port below is read
    // from its file afresh.
    v.vatRateText = VatRateText;
    v.cashDrawerPort = readCashDrawerPort();
    v.haveVat = flag("HAVE_VAT", 2);
    v.typeVat = flag("TYPE_VAT", 2);
    v.language = flag("LANGQUE", 3);
    v.posPass = flag("POS_PASS", 2);
    v.autoMix = flag("AUTO_MIX", 2);
    v.posCheckStock = flag("POS_CHK_STK", 2);
    v.touch = flag("TOUCH", 2);
    v.skinRent = flag("SKIN_RENT", 2);
    v.skinBusiness = flag("SKIN_BUSINESS", 2);
    v.stockSource = flag("FG_STOCK", 2);
    return true;
}

// Looser than isVatRate(), so that typing is not blocked halfway: "7." and "." pass here but
// cannot be saved.
bool SystemSettings::isVatRateInProgress(const QString &text)
{
    static const QRegularExpression partial(QStringLiteral("^\\s*[0-9]*(\\.[0-9]*)?\\s*$"));
    return partial.match(text).hasMatch();
}

bool SystemSettings::isVatRate(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return false;
    bool ok = false;
    const double rate = t.toDouble(&ok);
    return ok && rate >= 0.0 && rate <= 100.0;
}

QString SystemSettings::controlRefusal()
{
    return tr2(QStringLiteral("ข้อมูลมีอักขระควบคุม (เช่น NUL, Tab, ขึ้นบรรทัดใหม่) ซึ่งใช้ไม่ได้ กรุณาพิมพ์ใหม่"),
               QStringLiteral("The text holds a control character (such as NUL, tab or a line break), which "
                              "cannot be used; type it again"));
}

// Returns the first reason found, so the order of the checks decides which message the user sees.
// Prefixes are measured untrimmed: spaces count towards the four characters.
QString SystemSettings::refusal(const SystemSettingsValues &v)
{
    // Every series query takes the first five characters as the head, so all six need four.
    for (const QString *p : {&v.prefix1, &v.prefix2, &v.prefix3, &v.prefix4, &v.prefixOrder, &v.prefixQuotation})
        if (p->size() != 4)
            return QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
    // A control character would ride along in every number of the series (PostgreSQL refuses a NUL).
    for (const QString *p : {&v.prefix1, &v.prefix2, &v.prefix3, &v.prefix4, &v.prefixOrder, &v.prefixQuotation})
        if (ValueText::hasControl(*p))
            return controlRefusal();
    // Start-up would read a rate it cannot convert as 0 % VAT.
    if (!isVatRate(v.vatRateText))
        return tr2(QStringLiteral("อัตราภาษีต้องเป็นตัวเลข 0 - 100"),
                   QStringLiteral("The VAT rate must be a number from 0 to 100"));
    // The same range that readCashDrawerPort() accepts; a port outside it would come back as 0 on
    // the next load.
    if (v.cashDrawerPort < 0 || v.cashDrawerPort > 8)
        return tr2(QStringLiteral("ลิ้นชักเก็บเงินต่อได้ที่ ComPort 0 - 8 เท่านั้น"),
                   QStringLiteral("The cash drawer port must be 0 to 8"));
    return {};
}

// The line break added here is dropped again by the trimmed read in readCashDrawerPort(). On
// failure the reason starts with the full path, so the user can tell which file it was.
bool SystemSettings::writeValueFile(const QString &name, const QString &text, QString *error)
{
    const QString path = StartUp::appFile(name);
    QString fileError;
    if (!Shell::writeFile(path, (text + QStringLiteral("\r\n")).toUtf8(), &fileError)) {
        if (error)
            *error = path + QStringLiteral(": ") + fileError;
        return false;
    }
    return true;
}

SystemSettings::SaveResult SystemSettings::save(const QSqlDatabase &db, const SystemSettingsValues &v, QString *message)
{
    const QString refused = refusal(v);
    if (!refused.isEmpty()) {
        if (message)
            *message = refused;
        return SaveResult::Refused;
    }
    const QString failed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
    {
        // The block ends the transaction's scope before any file is touched.
        Transaction t(db);
        Query q(db,
                QStringLiteral(
                    " update kelvosys set SKIN_BUSINESS = :pskin_business, SKIN_RENT = :pskin_rent, TOUCH = :ptouch,"
                    " PREFIX1 = :pprefix1, PREFIX2 = :pprefix2, PREFIX3 = :pprefix3, PREFIX4 = :pprefix4,"
                    " PREFIX5 = :pprefix5, PREFIX6 = :pprefix6, PREFIX7 = :pprefix7, PREFIX8 = :pprefix8,"
                    " COM_PORT = :pcom_port, TYPE_VAT = :ptype_vat, POS_CHK_STK = :ppos_chk_stk, HAVE_VAT = :phave_vat,"
                    " LANGQUE = :plangque, FG_STOCK = :pfg_stock, AUTO_MIX = :pauto_mix, POS_PASS = :ppos_pass"
                    " where OF_ID = 1 "));
        auto n = [](int i) { return QString::number(i); };
        // Flags are bound as text, the form flagIndex() reads back. The order and quotation
        // prefixes each fill two columns, of which load() reads only PREFIX5 and PREFIX7.
        q.bind(QStringLiteral(":pskin_business"), n(v.skinBusiness))
            .bind(QStringLiteral(":pskin_rent"), n(v.skinRent))
            .bind(QStringLiteral(":ptouch"), n(v.touch))
            .bind(QStringLiteral(":pprefix1"), v.prefix1)
            .bind(QStringLiteral(":pprefix2"), v.prefix2)
            .bind(QStringLiteral(":pprefix3"), v.prefix3)
            .bind(QStringLiteral(":pprefix4"), v.prefix4)
            .bind(QStringLiteral(":pprefix5"), v.prefixOrder)
            .bind(QStringLiteral(":pprefix6"), v.prefixOrder)
            .bind(QStringLiteral(":pprefix7"), v.prefixQuotation)
            .bind(QStringLiteral(":pprefix8"), v.prefixQuotation)
            .bind(QStringLiteral(":pcom_port"), n(v.cashDrawerPort))
            .bind(QStringLiteral(":ptype_vat"), n(v.typeVat))
            .bind(QStringLiteral(":ppos_chk_stk"), n(v.posCheckStock))
            .bind(QStringLiteral(":phave_vat"), n(v.haveVat))
            .bind(QStringLiteral(":plangque"), n(v.language))
            .bind(QStringLiteral(":pfg_stock"), n(v.stockSource))
            .bind(QStringLiteral(":pauto_mix"), n(v.autoMix))
            .bind(QStringLiteral(":ppos_pass"), n(v.posPass));
        // The order matters: the row count is known only after exec() and must be checked before
        // commit(). An update that matches no row still succeeds as a statement, so without the
        // count a missing OF_ID = 1 row would be reported as saved.
        if (!t.isActive() || !q.exec() || q.raw().numRowsAffected() != 1 || !t.commit()) {
            if (message)
                *message = failed;
            return SaveResult::DatabaseFailed;
        }
    }
    // The files only after the row is committed: a rolled-back save leaves them as they were.
    QString why;
    // Stops at the first file that fails, so why names that one. If the VAT file fails, the port
    // file has already been replaced; saving again simply rewrites the row and both files.
    if (!writeValueFile(AppFiles::CashDrawerPort, QString::number(v.cashDrawerPort), &why) ||
        !writeValueFile(AppFiles::VatRate, v.vatRateText.trimmed(), &why)) {
        if (message)
            *message = tr2(QStringLiteral("บันทึกข้อมูลแล้ว แต่เขียนแฟ้มไม่ได้ ต้องดำเนินการใหม่อีกครั้ง... (%1)"),
                           QStringLiteral("The settings were saved but a file could not be written; save again. (%1)"))
                           .arg(why);
        // Kept apart from DatabaseFailed because the row is already committed at this point.
        return SaveResult::FileFailed;
    }
    return SaveResult::Saved;
}
