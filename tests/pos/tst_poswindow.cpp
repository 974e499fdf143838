/*
 * Drives the start form and the two sale screens through simulated keys and clicks, then checks
 * widgets, shared variables, database rows and printed output. Most tests run once per database
 * backend: a row names the backend, the test opens a database for it, fills in a shop, and only
 * then creates screens, which must be gone before that database is. Questions and messages go
 * through a scripted prompt whose answers have to be queued before the key that raises them. Slips
 * are caught by a global output hook, which has to be taken off again because it refers to objects
 * of the running test.
 */
#include "core/documentnumbering.h"
#include "core/installsettings.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/serial/serialportmap.h"
#include "pos/corbel_pos.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/posslip.h"
#include "printforms/cfPrnDO8new.h"
#include "printforms/printformtext.h"
#include "support/builders.h"
#include "support/ptypair.h"
#include "support/requiretool.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QProcess>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace Build;

namespace
{

// The slips the screens made, as laid out, with the cash amounts they were given.
struct SlipSink {
    // Plain copies, so a slip can still be checked after the sale has ended and the shared amounts
    // have gone back to zero.
    struct Slip {
        QString billNo;
        Money received, change;
        QStringList texts;
    };
    QList<Slip> slips;
    SlipSink()
    {
        // The shared number and amounts are read at the moment of output, which is what proves
        // that the right bill's values were in place while its slip was made. Only the first
        // page's texts are kept; value(0) gives an empty page instead of failing when there is
        // none.
        PosSlip::setOutputHook([this](PrintFormBase &s, PrintAction) {
            slips.append({CurrentDocumentNo, ReceivedAmount, ChangeAmount, s.pages().pages.value(0).texts()});
        });
    }
    // The hook holds this object's address, so it must be replaced before the object goes. Tests
    // declare the sink before their screens, and so the screens are destroyed first.
    ~SlipSink() { PosSlip::setOutputHook({}); }
};

// Types a code the way a barcode reader does: the characters, then Return. It needs an open bill,
// because Edit4 is disabled without one, and an empty field, because typing adds to what is there.
void scan(PosSaleScreen *w, const QString &code)
{
    w->Edit4->setFocus();
    QTest::keyClicks(w->Edit4, code);
    QTest::keyClick(w->Edit4, Qt::Key_Return);
}

// Counts the stored rows, not the grid's, so a line that is shown but was never saved is noticed.
int lines(const QSqlDatabase &db, const QString &bill)
{
    return scalar(db, QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(bill)).toInt();
}

// Stock and customer for the sale tests. The expected totals are worked out from these figures:
// prices 7 and 189, and a 10 % discount for the customer who is found by telephone number.
// Changing one means recalculating the amounts in the tests.
void shopWithProducts(TestDb &t)
{
    signInAtCounter(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("LINE6"), QStringLiteral("4"))); // the 3-inch VAT slip
    Product water;
    water.no = QStringLiteral("8851234000012");
    water.name = QStringLiteral("น้ำดื่ม");
    water.prices[0] = QStringLiteral("7");
    water.cutStock = QStringLiteral("0");
    QVERIFY(addProduct(t.db(), water));
    // Starts as a copy of the first product, so whatever is not overwritten below, such as
    // cutStock, is the same for both.
    Product rice = water;
    rice.no = QStringLiteral("8851234000029");
    rice.name = QStringLiteral("ข้าว");
    rice.prices[0] = QStringLiteral("189");
    QVERIFY(addProduct(t.db(), rice));
    QVERIFY(
        t.exec(QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 100, SCALE3 = 200, SCALE4 = 300, SCALE5 = 400")));
    QVERIFY(addCustomer(t.db(), {.no = QStringLiteral("00000007"),
                                 .name = QStringLiteral("คุณสมชาย"),
                                 .card = "",
                                 .attn = "",
                                 .add1 = "",
                                 .add2 = "",
                                 .add4 = "",
                                 .tel = QStringLiteral("0891234567"),
                                 .fax = "",
                                 .term = "สด",
                                 .discount = QStringLiteral("10"),
                                 .grade = QStringLiteral("A")}));
}

// Sale screens hold connections: they go before the test database does.
void closeScreens()
{
    // topLevelWidgets() returns a list of its own, so deleting screens does not disturb the loop.
    // The cast leaves other windows alone, among them a start form that lives on a test's stack
    // and must not be deleted.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<PosSaleScreen *>(w))
            delete w;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each row. A
// new backend test therefore needs its own _data slot that calls backends_data(); without it
// QFETCH finds no backend.
class TestPosWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void backends_data();
    void login_data() { backends_data(); }
    void login();
    void wholeSaleOnTheSimpleScreen_data() { backends_data(); }
    void wholeSaleOnTheSimpleScreen();
    void twoScreensKeepTheirOwnBills_data() { backends_data(); }
    void twoScreensKeepTheirOwnBills();
    void deleteAndReprint_data() { backends_data(); }
    void deleteAndReprint();
    void scanOntoDeletedBill_data() { backends_data(); }
    void scanOntoDeletedBill();
    void customerDocumentFromTheSaleScreen_data() { backends_data(); }
    void customerDocumentFromTheSaleScreen();
    void loginWithoutDatabase_data();
    void loginWithoutDatabase();
};

// Runs before each data row, so no port mapping from an earlier test or from the calling shell's
// environment reaches the next one.
void TestPosWindow::init()
{
    SerialPortMap::reset();
    qunsetenv("TANDORO_COM1");
}

// Runs after the test function has returned, also when a check ended it early. The port map may
// still name a pseudo terminal that went with the test's local objects.
void TestPosWindow::cleanup()
{
    closeScreens();
    SerialPortMap::reset();
}

void TestPosWindow::backends_data()
{
    addBackendRows();
}

// The start form: a wrong password is refused with a message, a user without the counter right
// gets nothing, a cashier with it opens the sale screens.
void TestPosWindow::login()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // The clerk's password is right and only ac15 is 0, so the refusal further down can come only
    // from the missing right.
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac15) values "
                                  "('clerk', 'pw', 'เสมียน', '00000002', '2', 0)")));
    // Gives staff number 00000000 the name that LoginStaffName is compared with after the login.
    QVERIFY(addStaff(t.db(), QStringLiteral("00000000"), QStringLiteral("ผู้ดูแลระบบ")));
    ScriptedPrompt prompt;
    TOrbelPOS form(t.folder(), false);
    form.show();
    // Before a login, neither button that opens a sale screen can be used.
    QVERIFY(!form.Button1->isEnabled() && !form.Button4->isEnabled());
    // the paged Letter layout, created idle at the start and never laid out
    QVERIFY(fPrnDO8new && fPrnDO8new->parent() == &form);
    QCOMPARE(fPrnDO8new->pages().pageCount(), 0);
    QVERIFY(!fPrnDO8new->isReleased());

    QTest::keyClicks(form.Edit1, QStringLiteral("admin"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QTest::keyClicks(form.Edit2, QStringLiteral("wrong"));
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    // A refused password empties both fields, which is why the next user can be typed without
    // clearing them first.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("...ไม่ถูกต้อง...")});
    QVERIFY(form.Edit1->text().isEmpty() && form.Edit2->text().isEmpty());
    QVERIFY(!form.Button4->isEnabled());

    prompt.clear();
    QTest::keyClicks(form.Edit1, QStringLiteral("clerk"));
    QTest::keyClicks(form.Edit2, QStringLiteral("pw"));
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    // An empty list means neither a message nor a question: unlike a wrong password, a missing
    // right is passed over in silence.
    QVERIFY(prompt.entries.isEmpty());
    QCOMPARE(form.Edit1->text(), QStringLiteral("clerk")); // nothing happens, the fields keep their text
    QVERIFY(!form.Button4->isEnabled());

    // The clerk's text is still in the fields. setText replaces it, where typed keys would be
    // added to it.
    form.Edit1->setText(QStringLiteral("admin"));
    form.Edit2->setText(QStringLiteral("7391"));
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    QVERIFY(form.Button1->isEnabled() && form.Button2->isEnabled() && form.Button4->isEnabled());
    QCOMPARE(LoginStaffNo, QStringLiteral("00000000"));
    QCOMPARE(LoginStaffName, QStringLiteral("ผู้ดูแลระบบ"));
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    // Each button opens its own class of screen and sets OpenSaleScreen to match: 1 for
    // Tpos_quick, 0 for Tpos_sql.
    QVERIFY(qobject_cast<Tpos_quick *>(form.lastSaleScreen()));
    QCOMPARE(OpenSaleScreen, 1);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(qobject_cast<Tpos_sql *>(form.lastSaleScreen()));
    QCOMPARE(OpenSaleScreen, 0);

    // No to the exit question keeps the program running.
    prompt.clear();
    // close() returns false when the form refuses the close event, so both the return value and
    // the visible window show that No was obeyed.
    prompt.answerYes(false);
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    // These screens belong to no local variable here. They are closed by hand because cleanup()
    // runs only after the local database is gone.
    closeScreens();
}

// Walk-in customer, scanned products, a refused code, quantity, cash with the banknote keys,
// too little cash, the change, the drawer once, the slip and a cleared screen.
void TestPosWindow::wholeSaleOnTheSimpleScreen()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shopWithProducts(t);
    // With 1 the end of a sale leads to the cash page; the tests that set 0 skip it.
    CashPageSetting = 1;
    QTemporaryDir dir;
    PtyPair pty;
    // The drawer is checked through a pseudo terminal pair made by socat. Without the tool the
    // sale is still tested and only the drawer checks are left out, unless the environment demands
    // all tools.
    const bool drawer = PtyPair::socatInstalled();
    if (!drawer && toolsRequired())
        QFAIL("socat is not installed (TANDORO_REQUIRE_TOOLS=1): the drawer is not checked");
    if (drawer) {
        QString why;
        QVERIFY2(pty.start(dir.path(), &why), qPrintable(why));
        // Port number 1 is mapped to one end of the pair and chosen as the drawer's port. The two
        // numbers must agree; what the screen sends is then read from the other end.
        SerialPortMap::setDevice(1, pty.a);
        CashDrawerPort = QStringLiteral("1");
    }
    ScriptedPrompt prompt;
    SlipSink sink;
    // Declared after the database, prompt and sink, so it is destroyed before them.
    std::unique_ptr<Tpos_quick> owner(new Tpos_quick);
    Tpos_quick *w = owner.get();
    w->show();
    // Only the start of the title is fixed. Thai vowel and tone marks count as characters of their
    // own, which makes this text 21 long.
    QCOMPARE(w->windowTitle().left(21), QStringLiteral("ขายโดยภาษีมูลค่าเพิ่ม"));
    QVERIFY(!w->Edit4->isEnabled()); // no bill yet

    prompt.answerText(std::nullopt); // first bill of the series: the default number
    QTest::mouseClick(w->Button22, Qt::LeftButton);
    QVERIFY(w->bill()->hasHeader());
    QCOMPARE(w->Label23->text(), QStringLiteral("IVAA2000001"));
    QVERIFY(w->Edit2->text().startsWith(QStringLiteral("ลูกค้าทั่วไป")));
    QVERIFY(!w->Button22->isEnabled());

    scan(w, QStringLiteral("8851234000012"));
    scan(w, QStringLiteral("8851234000029"));
    // Drops what was recorded so far, so the comparison below sees only what this scan causes.
    prompt.clear();
    scan(w, QStringLiteral("8850000099999")); // not a product
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบรหัสนี้... ")});
    QVERIFY(w->Edit4->text().isEmpty());
    QTest::keyClick(w->Edit4, Qt::Key_F9);
    QVERIFY(w->Edit5->hasFocus() || !w->Edit5->isReadOnly());
    w->Edit5->selectAll();
    QTest::keyClicks(w->Edit5, QStringLiteral("3"));
    QTest::keyClick(w->Edit5, Qt::Key_Return);
    scan(w, QStringLiteral("8851234000012"));
    QCOMPARE(w->Edit5->text(), QStringLiteral("1"));
    // Water was scanned twice and has two lines: a repeated product is not merged into its earlier
    // line. The refused code left none.
    QCOMPARE(lines(t.db(), w->bill()->billNo()), 3);
    QCOMPARE(w->Label17->text(), QStringLiteral("# 3"));
    // 7 + 189 + 21 = 217, VAT 7 % added = 232.19
    QCOMPARE(w->Label1->text(), QStringLiteral("232.19"));
    QCOMPARE(w->DBGrid1->model()->rowCount(), 3);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 2); // on the last line
    // The arrow keys go to the scan field, yet they move the grid's current row, so the cashier
    // need not leave Edit4.
    QTest::keyClick(w->Edit4, Qt::Key_Up);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 1);
    QTest::keyClick(w->Edit4, Qt::Key_Down);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 2);
    // Optional screenshots, written only when the variable names a folder. The backend is part of
    // the file name, so one run does not overwrite another's picture.
    if (qEnvironmentVariableIsSet("TANDORO_POS_SHOT"))
        w->grab().save(qEnvironmentVariable("TANDORO_POS_SHOT") + QStringLiteral("/quick-%1.png").arg(backend));

    prompt.clear();
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
    QCOMPARE(w->Label30->text(), QStringLiteral("232.19"));
    // Clicks a banknote or coin button by its object name. Each click adds its value to Edit6, as
    // 100 and then 20 give 120.
    auto note = [&](const char *name) {
        QTest::mouseClick(w->findChild<QToolButton *>(QLatin1String(name)), Qt::LeftButton);
    };
    note("Image27"); // 100
    note("Image29"); // 20
    QCOMPARE(w->Edit6->text(), QStringLiteral("120"));
    prompt.clear();
    // 120 is less than 232.19, so the payment is refused and the bill stays unpaid.
    QTest::mouseClick(w->Button20, Qt::LeftButton);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral(" จำนวนเงินไม่พอชำระค่าสินค้า.. ")});
    QVERIFY(!w->billPaid());
    QCOMPARE(w->drawerCommandsSent(), 0); // the drawer stays shut while the cash does not cover the bill
    prompt.clear();
    // Finishing is refused as well while the bill is unpaid, with a message of its own and no
    // print question.
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Cash Error...")});

    // The refused 120 is not carried along: the two clicks give 500.25, not 620.25.
    note("Image26"); // 500
    note("Image36"); // 0.25
    QCOMPARE(w->Edit6->text(), QStringLiteral("500.25"));
    QTest::keyClick(w->Edit6, Qt::Key_Return);
    QVERIFY(w->billPaid());
    // 500.25 - 232.19 = 268.06.
    QCOMPARE(w->Label33->text(), QStringLiteral("268.06"));
    if (qEnvironmentVariableIsSet("TANDORO_POS_SHOT"))
        w->grab().save(qEnvironmentVariable("TANDORO_POS_SHOT") + QStringLiteral("/cash-%1.png").arg(backend));
    QTest::keyClick(w->Edit6, Qt::Key_Return); // again: the drawer is not opened a second time
    if (drawer) {
        QCOMPARE(w->drawerCommandsSent(), 1);
        // One byte is expected; toHex() makes it readable in a failure report.
        QCOMPARE(pty.read(1).toHex(), QByteArray("30"));
    }

    // Kept now, because finishing the sale clears the screen and its bill.
    const QString billNo = w->bill()->billNo();
    prompt.clear();
    prompt.answerYes(true); // print
    QTest::mouseClick(w->Button12, Qt::LeftButton);
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ต้องการพิมพ์ หรือไม่")});
    QCOMPARE(sink.slips.size(), 1);
    QCOMPARE(sink.slips[0].billNo, billNo);
    QCOMPARE(sink.slips[0].received, Money::fromString(QStringLiteral("500.25")));
    QCOMPARE(sink.slips[0].change, Money::fromString(QStringLiteral("268.06")));
    QVERIFY(sink.slips[0].texts.contains(QStringLiteral("232.19")));
    QVERIFY(sink.slips[0].texts.contains(QStringLiteral("ข้าว")));
    // Back at zero, so this sale's cash cannot turn up on a later slip.
    QCOMPARE(ReceivedAmount, Money());
    // Cleared for the next bill; the stored bill is whole.
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    QVERIFY(!w->bill()->hasCustomer());
    QCOMPARE(w->Label1->text(), QStringLiteral("0.00"));
    QVERIFY(w->Button22->isEnabled());
    // Compared as Money, so it does not matter with how many decimals a backend returns the sum.
    QCOMPARE(Money::fromString(
                 scalar(t.db(), QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(billNo))),
             Money::fromString(QStringLiteral("232.19")));
    if (drawer)
        QCOMPARE(pty.read(1, 300), QByteArray()); // nothing more reached the drawer
}

// Several sale windows: each keeps its own bill, number, totals and cash amounts.
void TestPosWindow::twoScreensKeepTheirOwnBills()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shopWithProducts(t);
    // Without VAT the totals below are plain sums of the lines, and the numbers come from series
    // 1, which is why the counter is stored for that series.
    QVERIFY(setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")));
    QVERIFY(DocumentNumbering::store(t.db(), 1, QStringLiteral("IVAA1000010")));
    CashPageSetting = 0; // no cash page: the end of the sale goes straight to the print question
    ScriptedPrompt prompt;
    SlipSink sink;
    std::unique_ptr<Tpos_sql> ownA(new Tpos_sql);
    std::unique_ptr<Tpos_quick> ownB(new Tpos_quick);
    Tpos_sql *a = ownA.get();
    Tpos_quick *b = ownB.get();
    a->show();
    b->show();
    QCOMPARE(a->kind(), 1);

    // A: a registered customer by telephone number, whose 10 % discount goes into every line.
    QTest::keyClicks(a->Edit1, QStringLiteral("0891234567"));
    // The entry is a telephone number, and Return finds the customer, fills in name and discount
    // and takes the next number, 11 after the stored 10.
    QTest::keyClick(a->Edit1, Qt::Key_Return);
    QCOMPARE(a->Edit2->text(), QStringLiteral("คุณสมชาย"));
    QCOMPARE(a->Edit7->text(), QStringLiteral("10"));
    QCOMPARE(a->Label23->text(), QStringLiteral("IVAA1000011"));
    scan(a, QStringLiteral("8851234000029"));

    // B: the walk-in customer, in between.
    QTest::mouseClick(b->Button22, Qt::LeftButton);
    // The number follows A's although A's bill is still open: the counter is shared, and a number
    // is taken when the bill is opened.
    QCOMPARE(b->Label23->text(), QStringLiteral("IVAA1000012"));
    scan(b, QStringLiteral("8851234000012"));
    scan(b, QStringLiteral("8851234000012"));

    // A goes on: a line discount typed for one line after F11.
    QTest::keyClick(a->Edit4, Qt::Key_F11);
    a->Edit7->selectAll();
    QTest::keyClicks(a->Edit7, QStringLiteral("50"));
    QTest::keyClick(a->Edit7, Qt::Key_Return);
    // The blanks around the text are deliberate: the stored value is expected without them.
    a->Edit13->setText(QStringLiteral("  SN-001  "));
    scan(a, QStringLiteral("8851234000012"));
    // 189 - 18.90 = 170.10 and 7 - 3.50 = 3.50, together 173.60. B's two lines stay at 7 each.
    QCOMPARE(a->Label1->text(), QStringLiteral("173.60")); // 189 - 10 % + 7 - 50 %
    QCOMPARE(b->Label1->text(), QStringLiteral("14.00"));
    QCOMPARE(
        scalar(t.db(), QStringLiteral(
                           "select attrib2 from invoice1 where inv_no = 'IVAA1000011' and pro_no = '8851234000012'")),
        QStringLiteral("SN-001"));

    // B ends first; A's bill is untouched and prints its own number afterwards.
    prompt.answerYes(true).answerYes(true);
    QTest::keyClick(b->Edit4, Qt::Key_F12);
    prompt.answerYes(true).answerYes(true);
    QTest::mouseClick(a->Button10, Qt::LeftButton);
    QCOMPARE(sink.slips.size(), 2);
    QCOMPARE(sink.slips[0].billNo, QStringLiteral("IVAA1000012"));
    QCOMPARE(sink.slips[1].billNo, QStringLiteral("IVAA1000011"));
    QVERIFY(sink.slips[1].texts.contains(QStringLiteral("173.60")));
    QCOMPARE(lines(t.db(), QStringLiteral("IVAA1000011")), 2);
    QCOMPARE(lines(t.db(), QStringLiteral("IVAA1000012")), 2);
    // The typed discount does not stay for the next customer.
    QCOMPARE(a->Edit7->text(), QStringLiteral("0"));
}

// Esc deletes the open bill after the confirmation; the print page prints an earlier bill again
// with 0 received and 0 change.
void TestPosWindow::deleteAndReprint()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shopWithProducts(t);
    // VAT is left on here, so the bills are numbered from series 2 and the first one gets 21.
    QVERIFY(DocumentNumbering::store(t.db(), 2, QStringLiteral("IVAA2000020")));
    CashPageSetting = 0;
    ScriptedPrompt prompt;
    SlipSink sink;
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    // A first bill for a customer picked from the list (F5), searched by the start of the name.
    QVERIFY(addCustomer(t.db(), {.no = QStringLiteral("00000008"),
                                 .name = QStringLiteral("Somsak"),
                                 .card = "",
                                 .attn = "",
                                 .add1 = "",
                                 .add2 = "",
                                 .add4 = "",
                                 .fax = "",
                                 .term = "สด",
                                 .discount = QStringLiteral("0"),
                                 .grade = QStringLiteral("B")}));
    QTest::keyClick(w->Edit1, Qt::Key_F5);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageFindCust);
    QTest::keyClicks(w->Edit10, QStringLiteral("som"));
    QVERIFY(!w->DBGrid3->currentIndex().isValid()); // the search is case-sensitive
    w->Edit10->clear();
    QTest::keyClicks(w->Edit10, QStringLiteral("Som"));
    // The row is read through column 0, whichever column is current.
    QCOMPARE(w->DBGrid3->model()->index(w->DBGrid3->currentIndex().row(), 0).data().toString(),
             QStringLiteral("00000008"));
    // Esc leaves the list without choosing, so no bill is opened and no number is used up. That is
    // why the first bill below still gets 21.
    QTest::keyClick(w->Edit10, Qt::Key_Escape);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    QVERIFY(!w->bill()->hasCustomer());
    // The list is opened again and nothing is typed, yet Button9 takes the customer found by the
    // earlier search.
    QTest::mouseClick(w->Button4, Qt::LeftButton);
    QTest::mouseClick(w->Button9, Qt::LeftButton);
    QCOMPARE(w->Edit2->text(), QStringLiteral("Somsak"));
    QCOMPARE(w->Label23->text(), QStringLiteral("IVAA2000021"));
    QVERIFY(!w->Button4->isEnabled());
    scan(w, QStringLiteral("8851234000012"));
    // Yes ends the sale, No declines the slip. The bill is stored all the same and is the one
    // reprinted at the end.
    prompt.answerYes(true).answerYes(false);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    QVERIFY(sink.slips.isEmpty());

    // A second bill, deleted with Esc.
    w->Edit1->setText(QStringLiteral("0"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    QCOMPARE(w->Label23->text(), QStringLiteral("IVAA2000022"));
    scan(w, QStringLiteral("8851234000029"));
    prompt.clear();
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_Escape);
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ยืนยันการลบใบสำคัญ .. ")});
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ลบข้อมูลแล้ว...")});
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice where inv_no = 'IVAA2000022'")),
             QStringLiteral("0"));
    QCOMPARE(lines(t.db(), QStringLiteral("IVAA2000022")), 0);
    // The counter goes back to 21 along with the deleted newest bill, so number 22 leaves no gap.
    QCOMPARE(*DocumentNumbering::readLast(t.db(), 2), QStringLiteral("IVAA2000021"));
    QVERIFY(!w->bill()->hasCustomer());
    QVERIFY(w->Edit1->hasFocus() || w->Edit1->text().isEmpty());

    // Reprint the first bill from the print page.
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    QCOMPARE(w->PageControl1->currentWidget(), w->pagePrint);
    // Only the first bill is left to choose, since the second was deleted.
    QCOMPARE(w->DBGrid2->model()->rowCount(), 1);
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 0));
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QCOMPARE(sink.slips.size(), 1);
    QCOMPARE(sink.slips[0].billNo, QStringLiteral("IVAA2000021"));
    QCOMPARE(sink.slips[0].received, Money());
    QCOMPARE(sink.slips[0].change, Money());
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
}

// The back office deleted the open bill: the scan is refused with a message, nothing is stored,
// and the screen is back at "no bill", ready for the next customer.
void TestPosWindow::scanOntoDeletedBill()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shopWithProducts(t);
    ScriptedPrompt prompt;
    std::unique_ptr<Tpos_sql> owner(new Tpos_sql);
    Tpos_sql *w = owner.get();
    w->show();
    prompt.answerText(std::nullopt);
    w->Edit1->setText(QStringLiteral("0"));
    // Calls the key handler directly; the number 0 is already in the field.
    w->Edit1KeyPress();
    QVERIFY(w->bill()->hasHeader());
    const QString no = w->Label23->text();
    scan(w, QStringLiteral("8851234000012"));
    QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
    // Both deletes go through the test's own connection, so the screen is not told and still shows
    // its one line.
    QVERIFY(t.exec(QStringLiteral("delete from invoice1 where inv_no = '%1'").arg(no)));
    QVERIFY(t.exec(QStringLiteral("delete from invoice where inv_no = '%1'").arg(no)));

    prompt.clear();
    scan(w, QStringLiteral("8851234000029"));
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบบิลนี้แล้ว (ถูกลบไปแล้ว) ... รายการนี้ไม่ได้บันทึก เริ่มบิลใหม่")});
    // Counted over the whole tables, so a line stored without its header, or under another number,
    // would show up too.
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice1")), QStringLiteral("0"));
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice")), QStringLiteral("0"));
    QVERIFY(!w->bill()->hasCustomer());
    QVERIFY(w->Label23->text().isEmpty());
    QCOMPARE(w->Label17->text(), QStringLiteral("# 0"));
    QCOMPARE(w->Label1->text(), QStringLiteral("0.00"));
    QCOMPARE(w->DBGrid1->model()->rowCount(), 0);
    QVERIFY(!w->Edit4->isEnabled());
    QVERIFY(w->Edit1->isEnabled() && !w->Edit1->isReadOnly());

    // The next customer gets a bill of its own.
    prompt.clear();
    w->Edit1->setText(QStringLiteral("0"));
    w->Edit1KeyPress();
    QVERIFY(w->bill()->hasHeader());
    scan(w, QStringLiteral("8851234000029"));
    QCOMPARE(lines(t.db(), w->bill()->billNo()), 1);
    QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
}

// The half-letter customer document printed after a sale on the detailed screen carries that
// bill's VAT, grand total and words, also when another screen's bill was touched last.
void TestPosWindow::customerDocumentFromTheSaleScreen()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shopWithProducts(t);
    // Replaces the slip type 4 that the shop was set up with, so it has to come after that call.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE6 = '5', VIEW1 = '1', LINE4 = '0'")));
    QVERIFY(InstallSettings::setCustomerSlipLayout(AppFolder, QStringLiteral("TfprnDO4s_cus")));
    CashPageSetting = 1;
    // The figures are also read back from the PDF when pdftotext is there. Without it the test
    // stops after the layout's own items, or fails when all tools are demanded.
    const bool readPdf = toolInstalled("pdftotext");
    if (!readPdf && toolsRequired())
        QFAIL("pdftotext is not installed (TANDORO_REQUIRE_TOOLS=1)");
    const QString pdf = t.folder() + QStringLiteral("/customer.pdf");
    QStringList made;
    QHash<QString, QString> printed;
    // The form is only lent for the call, so its texts are copied and the PDF is written here. The
    // lambda refers to local variables, hence the hook is taken off as soon as the sale is done.
    PosSlip::setOutputHook([&](PrintFormBase &f, PrintAction) {
        made << f.className();
        for (const char *item : {"QRLabel56", "QRLabel54", "QRLabel53", "QRLabel23"}) {
            const auto hits = f.pages().findItem(QLatin1String(item));
            printed[QLatin1String(item)] = hits.isEmpty() ? QStringLiteral("<none>") : hits.first().item->text;
        }
        QString error;
        QVERIFY2(f.report().exportPdf(pdf, &error), qPrintable(error));
    });
    ScriptedPrompt prompt;
    prompt.answerText(std::nullopt); // first bill of the series: the default number
    std::unique_ptr<Tpos_sql> ownA(new Tpos_sql);
    std::unique_ptr<Tpos_quick> ownB(new Tpos_quick);
    Tpos_sql *a = ownA.get();
    a->show();
    a->Edit1->setText(QStringLiteral("0"));
    QTest::keyClick(a->Edit1, Qt::Key_Return);
    scan(a, QStringLiteral("8851234000012"));
    scan(a, QStringLiteral("8851234000029"));
    QCOMPARE(a->Label1->text(), QStringLiteral("209.72")); // 7 + 189, VAT 13.72
    // Another screen's bill is the last one computed before A ends its sale.
    Tpos_quick *b = ownB.get();
    b->show();
    QTest::mouseClick(b->Button22, Qt::LeftButton);
    scan(b, QStringLiteral("8851234000012"));
    // 7 + 0.49 VAT. The shared total now belongs to B, so A's document comes out right only if A's
    // figures are put back before printing.
    QCOMPARE(GrandTotal, Money::fromString(QStringLiteral("7.49")));

    prompt.answerYes(true);
    QTest::keyClick(a->Edit4, Qt::Key_F12);
    QTest::keyClicks(a->Edit6, QStringLiteral("300"));
    QTest::keyClick(a->Edit6, Qt::Key_Return);
    // 300 - 209.72 = 90.28.
    QCOMPARE(a->Label33->text(), QStringLiteral("90.28"));
    prompt.answerYes(true); // print
    QTest::mouseClick(a->Button12, Qt::LeftButton);
    PosSlip::setOutputHook({});
    // The whole list is compared: exactly one document was made, and in the layout chosen above.
    QCOMPARE(made, QStringList{QStringLiteral("TfprnDO4s_cus")});
    QCOMPARE(printed.value(QStringLiteral("QRLabel56")), QStringLiteral("196.00"));
    QCOMPARE(printed.value(QStringLiteral("QRLabel54")), QStringLiteral("13.72"));
    QCOMPARE(printed.value(QStringLiteral("QRLabel53")), QStringLiteral("209.72"));
    // The expected words come from the program's own function, so the next check compares them
    // with fixed text: two hundred and nine baht.
    const QString words = AmountInWordsLabel(QStringLiteral("209.72"));
    QCOMPARE(printed.value(QStringLiteral("QRLabel23")), words);
    QVERIFY(words.contains(QStringLiteral("สองร้อยเก้าบาท")));
    if (!readPdf)
        return;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most 20 seconds; a tool that does not start or does not finish fails the test.
    QVERIFY(p.waitForFinished(20000));
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The -layout option spreads text out with blanks and line breaks, so all white space is
    // removed here and from the expected words before they are compared.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString &figure : {QStringLiteral("13.72"), QStringLiteral("209.72"), QStringLiteral("196.00")})
        QVERIFY2(text.contains(figure), qPrintable(figure + QStringLiteral(" in ") + text));
    QVERIFY2(text.contains(QString(words).remove(QRegularExpression(QStringLiteral("\\s")))), qPrintable(text));
    // These are the words for zero baht, which would mean the amount in words was made from an
    // empty total.
    QVERIFY(!text.contains(QStringLiteral("ศูนย์บาทถ้วน")));
}

// One row per interface language: the value for UiLanguage and the full message expected in it.
void TestPosWindow::loginWithoutDatabase_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("Thai") << "0"
                          << "ยังไม่ได้เชื่อมต่อฐานข้อมูล ... ตรวจสอบแฟ้มควบคุม (data_control.abs) แล้วเริ่มโปรแกรมใหม่";
    QTest::newRow("English")
        << "1"
        << "The database is not connected ... check the control file (data_control.abs) and start again";
}

// After a start that found no usable control file the connection string is empty: the login
// says the database is not connected instead of the connection's developer text.
void TestPosWindow::loginWithoutDatabase()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    // Must come first: it removes the connection values that earlier tests left, and would also
    // undo the two settings below. The form is created after them.
    ResetSharedVariables();
    DatabaseKind = QStringLiteral("3");
    UiLanguage = language;
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    TOrbelPOS form(dir.path(), false);
    form.show();
    QTest::keyClicks(form.Edit1, QStringLiteral("admin"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    QTest::keyClicks(form.Edit2, QStringLiteral("7391"));
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    // The form itself opens without a database; the single message comes with the login attempt,
    // and the sale buttons stay disabled.
    QCOMPARE(prompt.messages(), QStringList{message});
    QVERIFY(!form.Button4->isEnabled() && !form.Button1->isEnabled());
}

// The test class is declared in this source file, so the moc output for its Q_OBJECT is included
// here at the end.
QTEST_MAIN(TestPosWindow)
#include "tst_poswindow.moc"
