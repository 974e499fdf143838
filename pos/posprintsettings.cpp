/*
 * Moves the counter's print choices between the settings row, the installation's file that names
 * the customer slip layout, and one values struct. load gathers them from PrintSettings, the row
 * and the file, turning the layout's name into a list index. save checks the margins first, then
 * updates the row inside a transaction, writes the file and commits, in that order, because the
 * file has no rollback of its own and must be put back by hand.
 */
#include "pos/posprintsettings.h"

#include "core/installsettings.h"
#include "core/lang.h"
#include "core/printsettings.h"
#include "core/settingsrow.h"
#include "core/systemsettings.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>

QStringList PosPrintSettings::slipLayouts()
{
    // The position in this list is what save stores in LINE6, so the slip labelled 3 is stored as
    // 2. New entries belong at the end, and the count of 6 in save must grow with them.
    return {
        QStringLiteral("1.  Paper Slip 2.5\" Detail"), QStringLiteral("2.  Paper Slip 2.5\" Sum"),
        QStringLiteral("3.  Paper Slip 3\"  Detail"),  QStringLiteral("4.  Paper Slip 3\"  Sum"),
        QStringLiteral("5.  Paper Slip 3\"  VAT"),     QStringLiteral("6.  Customer "),
    };
}

QStringList PosPrintSettings::customerSlipLayouts()
{
    // The name itself is stored, not its index, so a new order here does not disturb an installed
    // choice, but customerSlipLayoutCaptions must keep the same order and length.
    return {QString(), QStringLiteral("TfprnDO4s_cus"), QStringLiteral("TfprnDO4sf_Zellko"),
            QStringLiteral("Tfpos_slip_tax_sum"), QStringLiteral("TfPos_Slip_Detail25_label")};
}

QStringList PosPrintSettings::customerSlipLayoutCaptions()
{
    return {
        tr2(QStringLiteral("ไม่กำหนด"), QStringLiteral("None")),
        tr2(QStringLiteral("ครึ่งหน้า 8.5\" * 5.5\" (ขายแบบละเอียด)"),
            QStringLiteral("Half page 8.5\" * 5.5\" (detailed sale)")),
        tr2(QStringLiteral("ครึ่งหน้า 8.5\" * 5.5\" Zellko (ขายแบบง่าย)"),
            QStringLiteral("Half page 8.5\" * 5.5\" Zellko (simple sale)")),
        tr2(QStringLiteral("Slip 3\" สรุปภาษี (ขายแบบง่าย)"), QStringLiteral("Slip 3\" Tax Sum (simple sale)")),
        tr2(QStringLiteral("Slip 2.5\" ฉลาก (ขายแบบง่าย)"), QStringLiteral("Slip 2.5\" Label (simple sale)")),
    };
}

bool PosPrintSettings::load(const QSqlDatabase &db, const QString &appFolder, PosPrintSettingsValues &v, QString *error)
{
    PrintSettingsValues print;
    // v is filled only after both database reads succeed, so a failure here or at the row leaves
    // the caller's values untouched.
    if (!PrintSettings::load(db, print, error)) // also the drawer port
        return false;
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    v.paper = print.paper;
    v.view = print.view;
    v.logo = print.logo;
    v.posPrint = print.posPrint;
    v.showDate = print.showDate;
    v.slipLayout = print.slipLayout;
    v.top = print.top;
    v.left = print.left;
    v.touch = SystemSettings::flagIndex(row.value(QStringLiteral("TOUCH")), 2);
    const QString layout = InstallSettings::customerSlipLayout(appFolder);
    v.customerSlipLayout = 0;
    const QStringList names = customerSlipLayouts();
    // Starts at 1 because entry 0 is already the default; a name that differs only in letter case
    // still matches.
    for (int i = 1; i < names.size(); ++i)
        if (layout.compare(names[i], Qt::CaseInsensitive) == 0)
            v.customerSlipLayout = i;
    return true;
}

PosPrintSettings::SaveResult PosPrintSettings::save(const QSqlDatabase &db, const QString &appFolder,
                                                    const PosPrintSettingsValues &v, QString *message, Field *field)
{
    // Used only before the transaction opens, so Refused means that neither the row nor the file
    // was touched.
    auto refuse = [&](Field f, const QString &thai, const QString &english) {
        if (message)
            *message = tr2(thai, english);
        if (field)
            *field = f;
        return SaveResult::Refused;
    };
    if (field)
        *field = Field::None;
    double top = 0, left = 0;
    // parseMargin is tested first, so top is compared only once it holds a parsed number; both 0
    // and 50 pass.
    if (!PrintSettings::parseMargin(v.top, &top) || top < 0 || top > MaxTop)
        return refuse(Field::Top, QStringLiteral("ระยะพิมพ์กั้นบนต้องเป็นตัวเลข 0.00-50.00"),
                      QStringLiteral("Print Top must be a number from 0.00 to 50.00"));
    if (!PrintSettings::parseMargin(v.left, &left) || left < 0 || left > MaxLeft)
        return refuse(Field::Left, QStringLiteral("ระยะพิมพ์กั้นซ้ายต้องเป็นตัวเลข 0.00-30.00"),
                      QStringLiteral("Print Left must be a number from 0.00 to 30.00"));

    // Every group has a selection; an index that is none of its items stores the first.
    auto item = [](int index, int count) { return QString::number(index >= 0 && index < count ? index : 0); };
    const QStringList layouts = customerSlipLayouts();
    // An index past the end gives value()'s empty string, the same as entry 0, so such an index
    // stores no layout.
    const QString layout = layouts.value(v.customerSlipLayout >= 0 ? v.customerSlipLayout : 0);
    // Read before anything is written: it decides whether the file needs writing, and it is what a
    // failed commit puts back.
    const QString storedLayout = InstallSettings::customerSlipLayout(appFolder);
    const QString failed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
    auto fail = [&] {
        if (message)
            *message = failed;
        return SaveResult::Failed;
    };

    Transaction t(db);
    if (!t.isActive())
        return fail();
    Query q(db, QStringLiteral(" update kelvosys set LINE1 = :pline1, LINE4 = :pline4, LINE6 = :pline6,"
                               " VIEW1 = :pview1, TOUCH = :ptouch, POS_PRINT = :ppos_print,"
                               " HIDE_DATE = :phide_date, PRN_TOP = :pprn_top, PRN_LEFT = :pprn_left"
                               " where OF_ID = 1 "));
    // Flags are bound as text and margins as numbers. With 6 items, slip layout 5 is stored as
    // "5", while 6 or -1 is stored as "0".
    q.bind(QStringLiteral(":pline1"), item(v.paper, 2))
        .bind(QStringLiteral(":pline4"), item(v.logo, 2))
        .bind(QStringLiteral(":pline6"), item(v.slipLayout, 6))
        .bind(QStringLiteral(":pview1"), item(v.view, 3))
        .bind(QStringLiteral(":ptouch"), item(v.touch, 2))
        .bind(QStringLiteral(":ppos_print"), item(v.posPrint, 3))
        .bind(QStringLiteral(":phide_date"), item(v.showDate, 2))
        .bind(QStringLiteral(":pprn_top"), top)
        .bind(QStringLiteral(":pprn_left"), left);
    // Without a row of OF_ID 1 the statement runs but updates nothing, which counts as a failure
    // rather than a save.
    if (!q.exec() || q.raw().numRowsAffected() != 1)
        return fail(); // the transaction rolls back
    // The file beside the program goes with the row: written before the commit, put back when
    // the commit fails.
    const bool layoutChanged = layout.compare(storedLayout, Qt::CaseInsensitive) != 0;
    // An unchanged layout leaves the file alone, so a damaged file then does not stop the other
    // settings from being saved.
    if (layoutChanged) {
        switch (InstallSettings::writeCustomerSlipLayout(appFolder, layout)) {
        case InstallSettings::WriteResult::Written:
            break;
        case InstallSettings::WriteResult::Damaged:
            // Rewriting would drop what cannot be read: the file stays as it is, the row too.
            if (message)
                *message = tr2(QStringLiteral("แฟ้ม %1 เสียหาย อ่านได้ไม่ครบ ไม่ได้บันทึกข้อมูลและไม่ได้แก้ไขแฟ้มนี้"),
                               QStringLiteral("The file %1 is damaged and does not read back whole: nothing was "
                                              "saved and the file was left as it is"))
                               .arg(QDir::toNativeSeparators(InstallSettings::iniFile(appFolder)));
            return SaveResult::Failed;
        case InstallSettings::WriteResult::Failed:
            return fail();
        }
    }
    if (!t.commit()) {
        if (layoutChanged)
            InstallSettings::setCustomerSlipLayout(appFolder, storedLayout);
        return fail();
    }
    return SaveResult::Saved;
}
