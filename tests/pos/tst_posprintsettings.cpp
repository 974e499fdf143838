/*
 * Drives the slip-print settings window, and the load and save behind it, and checks what ends up
 * in the two stores they share: the kelvosys row and tandoro.ini in AppFolder. A typical test
 * opens a database, has counter put known values in the row, sets up a ScriptedPrompt to collect
 * messages, then opens the window and clicks through it as a user would. Results are read back
 * from the stores, not from the window alone: settingsRow shows that nothing moved, column gives
 * single values. Sign-in comes before any file access, because the paths are built from AppFolder.
 */
#include "core/installsettings.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "coreui/windowkit.h"
#include "platform/db/query.h"
#include "pos/corbel_pos.h"
#include "pos/cref_pos_sys.h"
#include "pos/posprintsettings.h"
#include "pos/posslip.h"
#include "pos/registerforms.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace Build;

namespace
{

// A failing database statement and an installation file that cannot be written must both end in
// exactly this text, double space included. A damaged file gets a different message, which names
// the file.
const QString SaveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");

// A counter on the 3-inch VAT slip, printing at once, receipt by default, margins 3 and 2 mm;
// the back office's own print columns hold values this window must leave alone.
void counter(TestDb &t)
{
    // Must come first: the next line already builds a path from AppFolder.
    signInAtCounter(t);
    QFile cash(AppFolder + QStringLiteral("App_Cash.txt"));
    QVERIFY(cash.open(QIODevice::WriteOnly));
    cash.write("0\r\n");
    cash.close();
    // The group columns hold item indexes counted from 0, so LINE6 '4' is the fifth slip layout.
    // LINE5, FG_SN and PRN_C_TOP are the bystanders, which saveWritesTheCounterColumns must find
    // unchanged at 12, 1 and 7.
    QVERIFY(setSettings(t.db(), QStringLiteral("LINE1 = '0', LINE4 = '0', LINE5 = '12', LINE6 = '4', VIEW1 = '1', "
                                               "TOUCH = '0', POS_PRINT = '1', HIDE_DATE = '1', FG_SN = '1', "
                                               "PRN_TOP = 3, PRN_LEFT = 2, PRN_C_TOP = 7")));
}

// The whole settings row as text, to show that nothing moved.
QString settingsRow(TestDb &t)
{
    // Joins the columns with "|" in table order, so two calls compare equal as long as no column
    // has changed. A missing row gives an empty string.
    Query q(t.db());
    // With "*" a column added to the table later is covered without a change here.
    q.exec(QStringLiteral("select * from kelvosys where OF_ID = 1"));
    QStringList out;
    if (q.next())
        for (int i = 0; i < q.raw().record().count(); ++i)
            out << q.text(i);
    return out.join(u'|');
}

// Loads the row anew on each call, so it shows what a save has just written. The text is trimmed,
// so blanks that pad a column do not upset a comparison.
QString column(TestDb &t, const char *name)
{
    SettingsRow row;
    row.load(t.db());
    return row.value(QLatin1String(name)).trimmed();
}

// The caller owns the window. It has to outlive its own closing, because the tests still ask
// isVisible() after a save has closed it; a window opened through the start form deletes itself
// instead, see startFormOpensIt.
std::unique_ptr<Tref_pos_sys> openWindow()
{
    auto w = std::make_unique<Tref_pos_sys>();
    // Shown for real: the tests take isVisible() turning false as the sign that a save closed the
    // window.
    w->show();
    return w;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". Tests that need
// nothing but the database borrow backends_data; the others add their own columns and loop over
// the backends themselves.
class TestPosPrintSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test does not take a slot ending in "_data" for a test, so this shared one is never run
    // by itself.
    void backends_data();
    void saveWritesTheCounterColumns_data() { backends_data(); }
    void saveWritesTheCounterColumns();
    void cancelRestores_data() { backends_data(); }
    void cancelRestores();
    void refusedMargins_data();
    void refusedMargins();
    void storedValueThatIsNoItem_data();
    void storedValueThatIsNoItem();
    void failingSaveLeavesTheRow_data() { backends_data(); }
    void failingSaveLeavesTheRow();
    void failingWindowSaveStaysInEdit_data() { backends_data(); }
    void failingWindowSaveStaysInEdit();
    void damagedIniFileIsLeftWhole_data();
    void damagedIniFileIsLeftWhole();
    // The last two slots have no data slot: they run once, on sqlite.
    void englishCaptions();
    void startFormOpensIt();
};

void TestPosPrintSettings::backends_data()
{
    // Has to supply the "backend" column that the borrowing tests fetch.
    addBackendRows();
}

// Item 5 of the slip layouts is "6.  Customer " and stores "5"; the customer layout goes to the
// installation file; the back office's columns stay; the window closes after the save.
void TestPosPrintSettings::saveWritesTheCounterColumns()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    // In place before the window opens, so a message raised while loading is recorded as well.
    ScriptedPrompt prompt;
    auto w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ"));
    QCOMPARE(w->RadioGroup8->itemIndex(), 4);
    QCOMPARE(w->Edit12->text(), QStringLiteral("3"));
    // Outside the edit state the margin boxes are read-only and the save button, SpeedButton8, is
    // off.
    QVERIFY(w->Edit12->isReadOnly() && !w->SpeedButton8->isEnabled());
    QCOMPARE(w->RadioGroup8->button(5)->text(), QStringLiteral("6.  Customer "));
    QCOMPARE(w->RadioGroup8->button(0)->text(), QStringLiteral("1.  Paper Slip 2.5\" Detail"));
    QCOMPARE(w->RadioGroup8->button(4)->text(), QStringLiteral("5.  Paper Slip 3\"  VAT"));
    // SpeedButton3 starts the edit. From here the exit button, SpeedButton2, is off, so the edit
    // is left by saving or by cancelling with SpeedButton6.
    w->SpeedButton3->click();
    QCOMPARE(w->state(), QStringLiteral("edit"));
    QVERIFY(!w->Edit12->isReadOnly() && !w->SpeedButton2->isEnabled() && w->SpeedButton8->isEnabled());
    w->RadioGroup8->button(5)->click();
    w->customerLayoutGroup->button(1)->click(); // the half-page customer layout
    w->RadioGroup1->button(1)->click();         // touch
    w->RadioGroup4->button(0)->click();         // preview
    w->RadioGroup9->button(2)->click();         // document set
    w->Edit12->setText(QStringLiteral("12.5"));
    w->Edit13->setText(QStringLiteral("30"));
    w->SpeedButton8->click();
    QCOMPARE(prompt.messages(), QStringList());
    QVERIFY(!w->isVisible());
    QCOMPARE(column(t, "LINE6"), QStringLiteral("5"));
    QCOMPARE(column(t, "TOUCH"), QStringLiteral("1"));
    QCOMPARE(column(t, "VIEW1"), QStringLiteral("0"));
    QCOMPARE(column(t, "POS_PRINT"), QStringLiteral("2"));
    // No click touched this group, so the save has to write back the item that was loaded.
    QCOMPARE(column(t, "HIDE_DATE"), QStringLiteral("1"));
    // Margins are compared as numbers, so it does not matter whether a database gives 12.5 or
    // 12.50 as text.
    SettingsRow row;
    QVERIFY(row.load(t.db()));
    QCOMPARE(row.number(QStringLiteral("PRN_TOP")), 12.5);
    QCOMPARE(row.number(QStringLiteral("PRN_LEFT")), 30.0);
    QCOMPARE(row.number(QStringLiteral("PRN_C_TOP")), 7.0);
    QCOMPARE(column(t, "LINE5"), QStringLiteral("12"));
    QCOMPARE(column(t, "FG_SN"), QStringLiteral("1"));
    // The file holds a class name, not an index. Across these tests item 0 stores an empty text, 1
    // TfprnDO4s_cus, 2 TfprnDO4sf_Zellko, 3 Tfpos_slip_tax_sum and 4 TfPos_Slip_Detail25_label.
    QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QStringLiteral("TfprnDO4s_cus"));
    // The next slip follows, without a restart: the customer layout of the detailed screen.
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, inv_date, cust_no, cust_name) values ('IVAA2000001', "
                                  "'31/12/2569', '0', 'สด')")));
    QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_qty, pro_name, unit_price, discount, tax_rate, "
                                  "price) values ('IVAA2000001', 1, 'x', 5, 0, 7, 5)")));
    QStringList made;
    // The hook receives the finished form in place of the preview or printer. It holds a reference
    // to the local list, so it is taken out again below before that list goes out of scope.
    PosSlip::setOutputHook([&made](PrintFormBase &f, PrintAction a) {
        made << f.className() + (a == PrintAction::Preview ? QStringLiteral(" preview") : QStringLiteral(" print"));
    });
    // PosSlip::print has no parameter for the bill; it takes the number and the kind of document
    // from these globals.
    CurrentDocumentNo = QStringLiteral("IVAA2000001");
    PrintDocumentKind = 2;
    PosSlip::print(t.db(), PosScreen::Detailed, nullptr);
    // No event loop runs inside a test, so pending deleteLater() calls are carried out by hand
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PosSlip::setOutputHook({});
    // LINE6 '5' sends the detailed screen to the customer layout, and VIEW1 '0', set by the click
    // in RadioGroup4, makes it a preview.
    QCOMPARE(made, QStringList{QStringLiteral("TfprnDO4s_cus preview")});
    QCOMPARE(PrintPurposeNumber, 0); // POS_PRINT item 2
    QCOMPARE(prompt.messages(), QStringList());
    // Opened again, it shows what was stored.
    auto again = openWindow();
    QCOMPARE(again->RadioGroup8->itemIndex(), 5);
    QCOMPARE(again->customerLayoutGroup->itemIndex(), 1);
    QCOMPARE(again->Edit12->text(), QStringLiteral("12.5"));
}

// Cancel after changing items and margins: the stored values come back, nothing is written.
void TestPosPrintSettings::cancelRestores()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    // Item 3 of the customer layouts. A stored item other than the first lets the test tell a
    // restored value from a default.
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, QStringLiteral("Tfpos_slip_tax_sum")));
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = openWindow();
    // Taken before the edit starts, as the reference for the paper and logo groups.
    const PosPrintSettingsValues shown = w->shownValues();
    w->SpeedButton3->click();
    w->RadioGroup8->button(0)->click();
    w->RadioGroup2->button(1)->click();
    w->RadioGroup5->button(1)->click();
    w->RadioGroup11->button(0)->click();
    w->customerLayoutGroup->button(0)->click();
    w->Edit12->setText(QStringLiteral("40"));
    // Not a number on purpose: cancel must drop the typed text without checking it, so no message
    // may come.
    w->Edit13->setText(QStringLiteral("abc"));
    w->SpeedButton6->click();
    QCOMPARE(w->state(), QStringLiteral("normal"));
    QVERIFY(w->Edit12->isReadOnly() && !w->SpeedButton8->isEnabled() && w->SpeedButton3->isEnabled());
    const PosPrintSettingsValues back = w->shownValues();
    QCOMPARE(back.slipLayout, 4);
    QCOMPARE(back.paper, shown.paper);
    QCOMPARE(back.logo, shown.logo);
    QCOMPARE(back.showDate, 1);
    QCOMPARE(back.customerSlipLayout, 3);
    QCOMPARE(back.top, QStringLiteral("3"));
    QCOMPARE(back.left, QStringLiteral("2"));
    // The whole row is compared, so a write to a column the window does not show would be noticed
    // too.
    QCOMPARE(settingsRow(t), before);
    QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QStringLiteral("Tfpos_slip_tax_sum"));
    QCOMPARE(prompt.messages(), QStringList());
}

// An empty message marks a row that must be saved. In the refused rows the stored margins are the
// 3 and 2 from counter, and the test compares the whole settings row instead of reading them.
void TestPosPrintSettings::refusedMargins_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<double>("storedTop");
    QTest::addColumn<double>("storedLeft");
    // refusedMargins looks for "บน" in the message to tell which box is meant, so that word may
    // stand in the top message but not in the left one.
    const QString topMsg = QStringLiteral("ระยะพิมพ์กั้นบนต้องเป็นตัวเลข 0.00-50.00");
    const QString leftMsg = QStringLiteral("ระยะพิมพ์กั้นซ้ายต้องเป็นตัวเลข 0.00-30.00");
    // Both limits are inclusive: 50.00 and 0.00 are saved, 50.01 and 30.01 are refused. Blanks
    // around a number are accepted, as " 0 " is stored as 0, but a decimal comma or a unit as in
    // "2mm" is refused.
    for (const QString &b : TestDb::backends()) {
        // Returns a pointer because a plain lambda would drop the reference that newRow gives and
        // try to copy the row. The backend in the name keeps the rows of the databases apart.
        auto row = [&b](const char *name) { return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + name)); };
        *row("top letters") << b << "abc"
                            << "2" << topMsg << 3.0 << 2.0;
        *row("top empty") << b << ""
                          << "2" << topMsg << 3.0 << 2.0;
        *row("top above 50") << b << "50.01"
                             << "2" << topMsg << 3.0 << 2.0;
        *row("top negative") << b << "-0.5"
                             << "2" << topMsg << 3.0 << 2.0;
        *row("top with a comma") << b << "1,5"
                                 << "2" << topMsg << 3.0 << 2.0;
        *row("left above 30") << b << "3"
                              << "30.01" << leftMsg << 3.0 << 2.0;
        *row("left letters") << b << "3"
                             << "2mm" << leftMsg << 3.0 << 2.0;
        *row("both wrong: top first") << b << "x"
                                      << "y" << topMsg << 3.0 << 2.0;
        *row("edges") << b << "50.00"
                      << "0.00"
                      << "" << 50.0 << 0.0;
        *row("left 25 is within the Thai label's range") << b << " 0 "
                                                         << "25.25"
                                                         << "" << 0.0 << 25.25;
    }
}

// A margin that is not a number within its label's range is refused with a message: nothing is
// written, the edit state stays and the box to mend has the focus.
void TestPosPrintSettings::refusedMargins()
{
    QFETCH(QString, backend);
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, message);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = openWindow();
    w->SpeedButton3->click();
    // Two other choices are changed along with the margins, so a save that wrote them before
    // checking the margins would show up in the row or in the file.
    w->RadioGroup8->button(5)->click();
    w->customerLayoutGroup->button(2)->click();
    w->Edit12->setText(top);
    w->Edit13->setText(left);
    w->SpeedButton8->click();
    if (!message.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{message});
        QCOMPARE(settingsRow(t), before);
        QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QString());
        QCOMPARE(w->state(), QStringLiteral("edit"));
        QVERIFY(w->isVisible() && w->SpeedButton8->isEnabled());
        // With both boxes wrong the top message comes, so the top box is expected to have the
        // focus.
        QLineEdit *box = message.contains(QStringLiteral("บน")) ? w->Edit12 : w->Edit13;
        // The application has no focus widget while none of its windows is active, as can happen
        // on a test machine. The window still remembers its own, so either one will do.
        QCOMPARE(QApplication::focusWidget() == box || w->focusWidget() == box, true);
        return;
    }
    QCOMPARE(prompt.messages(), QStringList());
    SettingsRow row;
    QVERIFY(row.load(t.db()));
    // QTEST compares with the column of that name in the current data row.
    QTEST(row.number(QStringLiteral("PRN_TOP")), "storedTop");
    QTEST(row.number(QStringLiteral("PRN_LEFT")), "storedLeft");
    QCOMPARE(column(t, "LINE6"), QStringLiteral("5"));
    QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QStringLiteral("TfprnDO4sf_Zellko"));
}

// Each assignment is the set part of an SQL update, laid over the values of counter. For "LINE6 =
// '9'" the third number in the list becomes 0 while the other six stay as counter left them.
void TestPosPrintSettings::storedValueThatIsNoItem_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>(
        "assignment"); // over LINE1 0, LINE4 0, LINE6 4, VIEW1 1, TOUCH 0, POS_PRINT 1, HIDE_DATE 1
    QTest::addColumn<QString>("layoutFile"); // CustomerSlipLayout
    QTest::addColumn<QList<int>>("shown");   // LINE1, LINE4, LINE6, VIEW1, TOUCH, POS_PRINT, HIDE_DATE
    // The last row has a valid LINE6, 5, and an unknown class name in the file: the two stores
    // fall back independently of each other.
    for (const QString &b : TestDb::backends()) {
        auto row = [&b](const char *name) { return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + name)); };
        *row("LINE6 empty") << b << "LINE6 = ''"
                            << "" << QList<int>{0, 0, 0, 1, 0, 1, 1};
        *row("LINE6 9") << b << "LINE6 = '9'"
                        << "" << QList<int>{0, 0, 0, 1, 0, 1, 1};
        *row("VIEW1 a minus sign") << b << "VIEW1 = '-'"
                                   << "" << QList<int>{0, 0, 4, 0, 0, 1, 1};
        *row("TOUCH a letter, LINE4 1") << b << "TOUCH = 'x', LINE4 = '1'"
                                        << "" << QList<int>{0, 1, 4, 1, 0, 1, 1};
        *row("POS_PRINT null") << b << "POS_PRINT = null"
                               << "" << QList<int>{0, 0, 4, 1, 0, 0, 1};
        *row("HIDE_DATE 7, LINE1 2") << b << "HIDE_DATE = '7', LINE1 = '2'"
                                     << "" << QList<int>{0, 0, 4, 1, 0, 1, 0};
        *row("unknown customer layout") << b << "LINE6 = '5'"
                                        << "TfPrnDO8" << QList<int>{0, 0, 5, 1, 0, 1, 1};
    }
}

// A stored value that is none of its group's items selects the first item; loading goes on
// (margins and the other groups are shown), and a save writes that item, never "-1".
void TestPosPrintSettings::storedValueThatIsNoItem()
{
    QFETCH(QString, backend);
    QFETCH(QString, assignment);
    QFETCH(QString, layoutFile);
    QFETCH(QList<int>, shown);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    // Must follow counter, which would otherwise overwrite the odd value.
    QVERIFY(setSettings(t.db(), assignment));
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, layoutFile));
    ScriptedPrompt prompt;
    auto w = openWindow();
    QCOMPARE(prompt.messages(), QStringList());
    QCOMPARE(w->Edit12->text(), QStringLiteral("3"));
    QCOMPARE(w->Edit13->text(), QStringLiteral("2"));
    const PosPrintSettingsValues v = w->shownValues();
    // Same order as the "shown" column and as the list of column names read back below.
    QCOMPARE((QList<int>{v.paper, v.logo, v.slipLayout, v.view, v.touch, v.posPrint, v.showDate}), shown);
    // An empty file entry and an unknown class name both select the first customer layout.
    QCOMPARE(v.customerSlipLayout, 0);
    // An edit saved without a single change is enough to replace the odd value: stored '9' in
    // LINE6 becomes "0".
    w->SpeedButton3->click();
    w->SpeedButton8->click();
    QCOMPARE(prompt.messages(), QStringList());
    QStringList stored;
    for (const char *col : {"LINE1", "LINE4", "LINE6", "VIEW1", "TOUCH", "POS_PRINT", "HIDE_DATE"})
        stored << column(t, col);
    QStringList expected;
    for (int i : shown)
        expected << QString::number(i);
    QCOMPARE(stored, expected);
    // Item 0 is stored as an empty text, so the unknown class name is gone from the file as well.
    QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QString());
}

// The update failing leaves the row and the installation file as they were; the file failing
// leaves the row. The sweep reaches every statement of the save.
void TestPosPrintSettings::failingSaveLeavesTheRow()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    const QString before = settingsRow(t);
    PosPrintSettingsValues v;
    // Starts from loaded values, so the save fails through the injected fault and not through a
    // margin that was left empty.
    QVERIFY(PosPrintSettings::load(t.db(), AppFolder, v));
    v.slipLayout = 5;
    v.customerSlipLayout = 4;
    v.touch = 1;
    v.top = QStringLiteral("9");
    QString message;
    PosPrintSettings::SaveResult r{};
    // The result and the message live outside the lambda so that check can look at them after each
    // run. The message is cleared first, or the text of an earlier failure could pass for a new
    // one.
    auto save = [&] {
        message.clear();
        r = PosPrintSettings::save(t.db(), AppFolder, v, &message);
        return r == PosPrintSettings::SaveResult::Saved;
    };
    // The two stores move together: after a failure neither has changed, after a success both
    // have.
    auto check = [&](int, bool saved) {
        if (!saved) {
            QCOMPARE(int(r), int(PosPrintSettings::SaveResult::Failed));
            QCOMPARE(message, SaveFailed);
            QCOMPARE(settingsRow(t), before);
            QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QString());
        } else {
            QCOMPARE(column(t, "LINE6"), QStringLiteral("5"));
            QCOMPARE(column(t, "TOUCH"), QStringLiteral("1"));
            QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QStringLiteral("TfPos_Slip_Detail25_label"));
        }
    };
    TANDORO_SWEEP_FAULTS(save, check);

    // The installation file cannot be written (a folder stands in its place): the row stays.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '4', TOUCH = '0', PRN_TOP = 3")));
    // The successful run of the sweep has changed the row, so a new snapshot is needed; the
    // earlier one no longer fits.
    const QString again = settingsRow(t);
    // The file exists by now because the successful run wrote it. A folder of the same name then
    // makes opening it for writing fail.
    QVERIFY(QFile::remove(AppFolder + QStringLiteral("tandoro.ini")));
    QVERIFY(QDir(AppFolder).mkdir(QStringLiteral("tandoro.ini")));
    v.customerSlipLayout = 1;
    QCOMPARE(int(PosPrintSettings::save(t.db(), AppFolder, v, &message)), int(PosPrintSettings::SaveResult::Failed));
    QCOMPARE(message, SaveFailed);
    QCOMPARE(settingsRow(t), again);
}

// In the window: the message, the edit state and the typed values stay for another try.
void TestPosPrintSettings::failingWindowSaveStaysInEdit()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = openWindow();
    w->SpeedButton3->click();
    w->RadioGroup8->button(2)->click();
    w->Edit12->setText(QStringLiteral("5"));
    {
        // The fault lives just inside this block, so the second click on save below runs without
        // it.
        FaultInjection fault(1);
        w->SpeedButton8->click();
        // Shows that the fault was really met and the message did not come from something else.
        QVERIFY(fault.fired());
    }
    QCOMPARE(prompt.messages(), QStringList{SaveFailed});
    QCOMPARE(settingsRow(t), before);
    QCOMPARE(w->state(), QStringLiteral("edit"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->RadioGroup8->itemIndex(), 2);
    QCOMPARE(w->Edit12->text(), QStringLiteral("5"));
    // The window is still in edit with the values typed before, so a second click is all the user
    // needs.
    w->SpeedButton8->click(); // the next try saves
    QCOMPARE(column(t, "LINE6"), QStringLiteral("2"));
    QVERIFY(!w->isVisible());
}

// A tandoro.ini that does not read back whole is never rewritten: the save stops with a message
// that names the file, the row and every byte of the file stay. A clean file keeps its other keys.
void TestPosPrintSettings::damagedIniFileIsLeftWhole_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    const QByteArray good = "[Print]\r\nCustomerSlipLayout=TfprnDO4s_cus\r\nCustomerLayouts=A5\r\n";
    // A byte array made from a plain literal ends at the first NUL, so two of the contents give
    // their length. For the NUL inside a value that is 9 for the section line, 19 for the key with
    // its equals sign, 4 for the value and 2 for the line end: 34.
    const struct {
        const char *name;
        QByteArray content;
        bool damaged;
    } files[] = {
        {"binary bytes", good + QByteArray("\x00\x01\x02\xff\xfe=\x07\r\n", 9), true},
        {"NUL inside a value", QByteArray("[Print]\r\nCustomerSlipLayout=Tf\x00x\r\n", 34), true},
        {"not UTF-8", good + "Note=\xc3\x28\r\n", true},
        {"10 MB line", good + "Note=" + QByteArray(10 * 1024 * 1024, 'a') + "\r\n", true},
        {"garbage around a good section", "some words\r\n" + good + "more words\r\n", true},
        {"unclosed section", "[Print\r\nCustomerSlipLayout=TfprnDO4s_cus\r\n", true},
        {"clean with a comment and another section", "; shop A\r\n" + good + "[Other]\r\nKey=v\r\n", false},
        // Qt's own reading takes it for a format error: left as it is, with the message.
        {"byte-order mark in front", "\xef\xbb\xbf" + good, true},
    };
    for (const QString &b : TestDb::backends())
        for (const auto &f : files)
            QTest::addRow("%s: %s", qPrintable(b), f.name) << b << f.content << f.damaged;
}

void TestPosPrintSettings::damagedIniFileIsLeftWhole()
{
    QFETCH(QString, backend);
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    TANDORO_OPEN_DB(t, backend);
    counter(t);
    const QString path = AppFolder + QStringLiteral("tandoro.ini");
    // Reads the file from disk on each call. A file that cannot be opened gives an empty array,
    // which does not equal any of the contents used here.
    auto fileBytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        // The block closes the file, and so flushes it, before the window reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), qint64(content.size()));
    }
    // The check for a damaged file must agree with what the save does later.
    QCOMPARE(InstallSettings::isClean(AppFolder), !damaged);
    const QString before = settingsRow(t);
    ScriptedPrompt prompt;
    auto w = openWindow();
    w->SpeedButton3->click();
    w->RadioGroup8->button(5)->click();
    w->customerLayoutGroup->button(2)->click(); // Zellko
    w->SpeedButton8->click();
    if (damaged) {
        QCOMPARE(prompt.messages().size(), 1);
        const QString message = prompt.messages().first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(QStringLiteral("เสียหาย")),
                 qPrintable(message.left(300)));
        // A bound on the length keeps the content out of the message; one of the files has a line
        // of 10 MB.
        QVERIFY(message.size() < 400);
        QCOMPARE(w->state(), QStringLiteral("edit"));
        QCOMPARE(settingsRow(t), before);
        QVERIFY(fileBytes() == content);
        // The refusal sits in the writing function itself, so a caller that does not go through
        // the window is stopped too.
        QCOMPARE(InstallSettings::writeCustomerSlipLayout(AppFolder, QStringLiteral("TfprnDO4sf_Zellko")),
                 InstallSettings::WriteResult::Damaged);
        QVERIFY(fileBytes() == content);
    } else {
        QCOMPARE(prompt.messages(), QStringList());
        QVERIFY(!w->isVisible());
        QCOMPARE(column(t, "LINE6"), QStringLiteral("5"));
        QCOMPARE(InstallSettings::customerSlipLayout(AppFolder), QStringLiteral("TfprnDO4sf_Zellko"));
        QCOMPARE(InstallSettings::customerLayouts(AppFolder), QStringLiteral("A5"));
        // Read with QSettings and not with InstallSettings, to show that a section the program did
        // not ask for has survived the rewrite.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Other/Key")).toString(),
                 QStringLiteral("v"));
        QVERIFY(InstallSettings::isClean(AppFolder));
    }
}

// English captions; the slip items keep their words; the left label keeps its own range text.
void TestPosPrintSettings::englishCaptions()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    counter(t);
    // Set before the window is made. The second window below is opened anew after the language
    // changes, and the first one is not expected to follow.
    UiLanguage = QStringLiteral("1");
    ScriptedPrompt prompt;
    auto w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Set Printing"));
    QCOMPARE(w->Label1->text(), QStringLiteral("Print Top  0.00-50.00"));
    QCOMPARE(w->Label2->text(), QStringLiteral("Print Left 0.00-20.00"));
    QCOMPARE(w->GroupBox2->title(), QStringLiteral(" Position print bill "));
    QCOMPARE(w->RadioGroup8->title(), QStringLiteral("Type of Bill (FORM)"));
    QCOMPARE(w->RadioGroup8->button(5)->text(), QStringLiteral("6.  Customer "));
    QCOMPARE(w->RadioGroup9->button(0)->text(), QStringLiteral("Temp Order"));
    QCOMPARE(w->RadioGroup1->title(), QStringLiteral("Touch Screen"));
    QCOMPARE(w->SpeedButton11->text(), QStringLiteral("&Refresh"));
    QCOMPARE(w->SpeedButton2->text(), QStringLiteral("E&xit"));
    // The range stays 0.00-30.00 in English too, and the message says so.
    w->SpeedButton3->click();
    // Above the limit of 30.00 by half a unit, so the save answers with the English message.
    w->Edit13->setText(QStringLiteral("30.5"));
    w->SpeedButton8->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Print Left must be a number from 0.00 to 30.00")});
    // Other languages keep the Thai window.
    UiLanguage = QStringLiteral("2");
    auto lao = openWindow();
    QCOMPARE(lao->Label2->text(), QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )"));
    QCOMPARE(lao->RadioGroup8->title(), QStringLiteral(" รูปแบบใบสำคัญ ระบบหน้าร้าน (POS)   "));
}

// The start form's set-up button opens the window the point of sale registers.
void TestPosPrintSettings::startFormOpensIt()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    counter(t);
    // The registry is one object for the whole program, so it is emptied before and after, and
    // forms of one test do not reach another.
    FormRegistry::instance().clear();
    registerPosForms();
    ScriptedPrompt prompt;
    TOrbelPOS start(t.folder(), false);
    // Enabled by hand because click() does nothing on a disabled button.
    start.Button2->setEnabled(true);
    start.Button2->click();
    // The click hands back no pointer, so the new window is looked for among the visible top-level
    // windows.
    Tref_pos_sys *opened = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<Tref_pos_sys *>(w); s && s->isVisible())
            opened = s;
    QVERIFY(opened);
    QCOMPARE(opened->RadioGroup8->itemIndex(), 4);
    QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));
    // A QPointer turns null when its object is deleted, which makes the deletion visible without
    // touching the dead window.
    QPointer<Tref_pos_sys> guard(opened);
    opened->SpeedButton2->click();
    // Delete-on-close goes through deleteLater(), so the window is gone only after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    prompt.answerYes(true);
    FormRegistry::instance().clear();
}

// The test class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at
// the end.
QTEST_MAIN(TestPosPrintSettings)
#include "tst_posprintsettings.moc"
