/*
 * Drives the step from a trade document to its printed layout at two levels: the pure choice made
 * by chooseTradePrint, and the same choice reached through the buttons of a Tmobile window. Window
 * tests store a document, point the shared variables at the test database, open the form and press
 * a button. They then read back the shared print variables and the form that lastPrintForm
 * returns. The shared variables carry state between steps, so they are set before the form opens
 * or the button is pressed, and init and cleanup separate the rows. Previews release their form
 * through the event loop, which is why the tests hold it in a QPointer and wait for null.
 */
#include "core/clock.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/query.h"
#include "printforms/cfPrnDO8.h"
#include "printforms/printformbase.h"
#include "sales/cmobile.h"
#include "sales/printdispatch.h"
#include "support/namedchild.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace
{

// Number of the sale that addSavedSale inserts. The SQL there repeats it as a literal, so both
// must change together.
const QString DocNo = QStringLiteral("IVAA2000003");

// Copies the test database's kind, connection string and folder into the shared variables.
// openForm passes the window no database, so this has to run after the database is open and before
// the form is made.
void setup(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder();
}

// A stored tax invoice of customer 00012: 3 x 100.00 less 10 % at 7 % VAT (270.00 + 18.90),
// 8.90 paid in advance, so 280.00 is due.
bool addSavedSale(TestDb &t)
{
    // The chain stops at the first failure, and the seed comes first because the inserts build on
    // its data. Worked through: 3 x 100 = 300, less 10 % is 270; 7 % of that is 18.90; together
    // 288.90, and less the 8.90 in earn leaves 280.00.
    return SalesFixture::seed(t.db()) &&
           t.exec(QStringLiteral(
               "insert into invoice (inv_no, inv_type, cust_no, cust_name, inv_date, earn, total, tax, sum_total) "
               "values ('IVAA2000003', '2', '00012', 'ร้านดี', '01/07/2567', 8.9, 270, 18.9, 288.9)")) &&
           t.exec(QStringLiteral(
               "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, "
               "price, tax_rate, stk_post) values ('IVAA2000003', 'P1', 'น้ำปลา', 3, 'ขวด', 100, 10, 270, 7, 1)"));
}

// DocumentKind is set before construction because the form gets its kind from there and not from
// an argument. The menu kind is not always the kind shown: with HAVE_VAT '1', menu kind 1 opens as
// 2 and menu kind 7 as 8. Callers end the window with close() and do not delete it.
Tmobile *openForm(int menuKind)
{
    DocumentKind = menuKind;
    auto *f = new Tmobile;
    f->show();
    return f;
}

} // namespace

// One test object serves all rows, and it has no members: what a row leaves behind lives in shared
// variables and top-level widgets, which init and cleanup deal with.
class TestPrintDispatch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutTable_data();
    void layoutTable();
    void windowPrints_data();
    void windowPrints();
    // Qt Test pairs a _data slot with its test by name, so the deposit slots standing between this
    // one and buttonsByKindAndState do no harm. Renaming one of a pair without the other would
    // leave the test without its rows.
    void buttonsByKindAndState_data();
    void depositButton_data();
    void depositButton();
    void buttonsByKindAndState();
    void boxLabelButtons_data();
    void boxLabelButtons();
    void quotationPreviews_data();
    void quotationPreviews();
};

// Runs before every data row. The empty printer setup drops the one windowPrints installs, whose
// PDF path lies in the folder of a database that is gone by then.
void TestPrintDispatch::init()
{
    signIn();
    PrintFormBase::setPrinterSetup({});
}

// Also runs after a row that failed halfway, when a preview may still be open.
void TestPrintDispatch::cleanup()
{
    // topLevelWidgets returns a list of its own, so rejecting a dialog inside the loop does not
    // disturb the iteration.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dlg = qobject_cast<QPrintPreviewDialog *>(top))
            dlg->reject();
    // The print form goes away through the event loop, not inside reject(), so the check has to
    // wait while events run. A form left over here would break the next row that expects fPrnDO8
    // to be null from the start.
    QTRY_VERIFY(fPrnDO8.isNull());
}

// Table for chooseTradePrint alone, with no database and no window. Each row gives kind, purpose,
// layout code and options, followed by the expected choice. Values are streamed in column order,
// and a string literal becomes a QString while the int columns need plain ints.
void TestPrintDispatch::layoutTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("outcome"); // print / message / nothing
    QTest::addColumn<QString>("form");
    // "1" or "0" is the value the choice asks for; an empty flag means the choice sets none, and
    // windowPrints shows that the shared flag then keeps its earlier value.
    QTest::addColumn<QString>("flag");
    // Class of the form that counts the pages beforehand, empty where the layout does no counting.
    QTest::addColumn<QString>("counting");
    // The same as kind in each row: the choice hands the document kind through unchanged.
    QTest::addColumn<int>("printKind");
    QTest::addColumn<QString>("created"); // what this program creates for it

    const QString DO8 = QStringLiteral("TfPrnDO8");
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // purpose 2 receipt, 1 delivery, 0 document set
    row("0 receipt") << 2 << 2 << "0"
                     << ""
                     << "print"
                     << "TfprnDO4s"
                     << "1"
                     << "" << 2 << "TfprnDO4s";
    row("1 delivery") << 1 << 1 << "1"
                      << ""
                      << "print" << DO8 << "1"
                      << "" << 1 << DO8;
    // Same form as the delivery above but without a flag: for the document set, code 1 leaves the
    // item code flag alone.
    row("1 set: no flag, kind 2") << 2 << 0 << "1"
                                  << ""
                                  << "print" << DO8 << ""
                                  << "" << 2 << DO8;
    row("1 receipt layout1-b") << 2 << 2 << "1"
                               << "layout1-b"
                               << "print"
                               << "TfPrnDO8b"
                               << "1"
                               << "" << 2 << "TfPrnDO8b";
    // The option is found as the second entry of a comma-separated list. It changes more than the
    // form: a set under plain code 1 has no flag, while with layout1-b it gets "1".
    row("1 set layout1-b") << 2 << 0 << "1"
                           << "set-a,layout1-b"
                           << "print"
                           << "TfPrnDO8b"
                           << "1"
                           << "" << 2 << "TfPrnDO8b";
    row("2 set") << 2 << 0 << "2"
                 << ""
                 << "print"
                 << "TfprnDO4s"
                 << "0"
                 << "" << 2 << "TfprnDO4s";
    // Code 3 shares its form class with code 1 for a delivery; the flag "0" instead of "1" is what
    // tells the two apart.
    row("3 delivery: DO8 with codes") << 2 << 1 << "3"
                                      << ""
                                      << "print" << DO8 << "0"
                                      << "" << 2 << DO8;
    row("3 receipt") << 1 << 2 << "3"
                     << ""
                     << "print"
                     << "TfPrnDO9"
                     << ""
                     << "" << 1 << "TfPrnDO9";
    row("4 delivery") << 2 << 1 << "4"
                      << ""
                      << "print"
                      << "TfPrnSTORE9s"
                      << ""
                      << "" << 2 << "TfPrnSTORE9s";
    row("5 set") << 2 << 0 << "5"
                 << ""
                 << "print"
                 << "TfPrnSTORE8"
                 << ""
                 << "" << 2 << "TfPrnSTORE8";
    row("6 receipt") << 1 << 2 << "6"
                     << ""
                     << "print"
                     << "TfPos_Slip_Detail"
                     << ""
                     << "" << 1 << "TfPos_Slip_Detail";
    row("6 delivery") << 2 << 1 << "6"
                      << ""
                      << "print"
                      << "TfPos_Slip_Detail"
                      << ""
                      << "" << 2 << "TfPos_Slip_Detail";
    // The slips exist for receipt and delivery but not for a set, and the user is told so: the
    // outcome is a message, not silence.
    row("6 set: message") << 2 << 0 << "6"
                          << ""
                          << "message"
                          << ""
                          << ""
                          << "" << 2 << "";
    row("7 delivery") << 2 << 1 << "7"
                      << ""
                      << "print"
                      << "TfPos_Slip_Sum"
                      << ""
                      << "" << 2 << "TfPos_Slip_Sum";
    row("7 receipt") << 1 << 2 << "7"
                     << ""
                     << "print"
                     << "TfPos_Slip_Sum"
                     << ""
                     << "" << 1 << "TfPos_Slip_Sum";
    row("7 set: message") << 2 << 0 << "7"
                          << ""
                          << "message"
                          << ""
                          << ""
                          << "" << 2 << "";
    row("8 receipt counted") << 2 << 2 << "8"
                             << ""
                             << "print"
                             << "TfPrnDO8Xnew_page"
                             << ""
                             << "TfPrnDO8Xnew_page" << 2 << "TfPrnDO8Xnew_page";
    // The counting form and the printing form differ here: pages are counted with
    // TfPrnDO8Xnew_page and printed with TfPrnDO8Xnew. In the receipt row above both are the same
    // class, so one must not be derived from the other.
    row("8 set counts with the paged layout") << 2 << 0 << "8"
                                              << ""
                                              << "print"
                                              << "TfPrnDO8Xnew"
                                              << ""
                                              << "TfPrnDO8Xnew_page" << 2 << "TfPrnDO8Xnew";
    row("9 delivery") << 1 << 1 << "9"
                      << ""
                      << "print"
                      << "TfPrnDO8new"
                      << "0"
                      << "" << 1 << "TfPrnDO8new";
    // The same form as the delivery row above, but the receipt leaves the flag alone where the
    // delivery sets "0".
    row("9 receipt") << 1 << 2 << "9"
                     << ""
                     << "print"
                     << "TfPrnDO8new"
                     << ""
                     << "" << 1 << "TfPrnDO8new";
    row("10 delivery counted") << 2 << 1 << "10"
                               << ""
                               << "print"
                               << "TfprnDO4sf_page"
                               << ""
                               << "TfprnDO4sf_page" << 2 << "TfprnDO4sf_page";
    // Under code 10 the delivery is counted and uses the _page class; the receipt uses the plain
    // class and counts nothing.
    row("10 receipt") << 2 << 2 << "10"
                      << ""
                      << "print"
                      << "TfprnDO4sf"
                      << ""
                      << "" << 2 << "TfprnDO4sf";
    row("11 delivery") << 2 << 1 << "11"
                       << ""
                       << "print"
                       << "TfPrnDO8b"
                       << ""
                       << "" << 2 << "TfPrnDO8b";
    // The spaces around the option are deliberate: an entry has to match after trimming.
    row("12 receipt custom") << 2 << 2 << "12"
                             << " receipt-custom "
                             << "print"
                             << "TfprnDO4s_cus"
                             << "1"
                             << "" << 2 << "TfprnDO4s_cus";
    // Code 12 has no default layout. Without a matching option a receipt or delivery gives
    // nothing, while a document set gives a message, as the "12 set, no options" row shows.
    row("12 receipt, no options") << 2 << 2 << "12"
                                  << ""
                                  << "nothing"
                                  << ""
                                  << ""
                                  << "" << 2 << "";
    // Here delivery-b is taken although it stands second in the list: its form differs from the
    // one delivery-c gives when alone, two rows below. The chooser's own order decides, not the
    // order in which the setting lists the options.
    row("12 delivery, first option wins") << 2 << 1 << "12"
                                          << "delivery-c,delivery-b"
                                          << "print"
                                          << "TfPrnDO8new_Wendrik"
                                          << ""
                                          << "" << 2 << "TfPrnDO8new_Wendrik";
    row("12 delivery-a") << 1 << 1 << "12"
                         << "delivery-a"
                         << "print"
                         << "TfPrnDO89_Taluga"
                         << ""
                         << "" << 1 << "TfPrnDO89_Taluga";
    row("12 delivery-c") << 2 << 1 << "12"
                         << "delivery-c"
                         << "print"
                         << "TfPrnDODunmoor8Xnew"
                         << ""
                         << "" << 2 << "TfPrnDODunmoor8Xnew";
    // An option for another purpose does not count: set-a selects a layout for the document set
    // and leaves the delivery with nothing.
    row("12 delivery, no options") << 2 << 1 << "12"
                                   << "set-a"
                                   << "nothing"
                                   << ""
                                   << ""
                                   << "" << 2 << "";
    row("12 set-a") << 2 << 0 << "12"
                    << "set-a"
                    << "print"
                    << "TfPrnNalvo8new"
                    << ""
                    << "" << 2 << "TfPrnNalvo8new";
    row("12 set, no options: message") << 2 << 0 << "12"
                                       << ""
                                       << "message"
                                       << ""
                                       << ""
                                       << "" << 2 << "";
    row("13: nothing") << 2 << 1 << "13"
                       << ""
                       << "nothing"
                       << ""
                       << ""
                       << "" << 2 << "";
    row("empty: nothing") << 2 << 2 << ""
                          << ""
                          << "nothing"
                          << ""
                          << ""
                          << "" << 2 << "";
    // Codes are compared as text, not as numbers. Converting them to int would turn "01" into 1
    // and make this row print.
    row("01 is not 1") << 2 << 2 << "01"
                       << ""
                       << "nothing"
                       << ""
                       << ""
                       << "" << 2 << "";
    // The counterpart to "01": a trailing space is dropped before the comparison, so "1 " still
    // selects code 1.
    row("padded code") << 2 << 1 << "1 "
                       << ""
                       << "print" << DO8 << "1"
                       << "" << 2 << DO8;
    // Code 6 would give a sale the detailed slip. For kind 8 the quotation layout is chosen
    // instead, whatever the code.
    row("quotation ignores the layout code") << 8 << 1 << "6"
                                             << ""
                                             << "print"
                                             << "TfPrnQUO3"
                                             << ""
                                             << "" << 8 << "TfPrnQUO3";
}

// Compares the whole choice with the row. QTEST looks its expected value up in the column named by
// its second argument, which is why only the columns used directly are fetched.
void TestPrintDispatch::layoutTable()
{
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, line5);
    QFETCH(QString, options);
    QFETCH(QString, outcome);
    const TradePrintChoice c = chooseTradePrint(kind, PrintPurpose(purpose), line5, options);
    // The outcome is turned into text so that a failing row shows a readable word. Any value other
    // than Print and Message reads as "nothing".
    const QString got = c.outcome == TradePrintChoice::Outcome::Print     ? QStringLiteral("print")
                        : c.outcome == TradePrintChoice::Outcome::Message ? QStringLiteral("message")
                                                                          : QStringLiteral("nothing");
    QCOMPARE(got, outcome);
    QTEST(c.formClass, "form");
    QTEST(c.itemCodeFlag, "flag");
    QTEST(c.countingClass, "counting");
    QTEST(c.documentKind, "printKind");
    QCOMPARE(int(c.purpose), purpose);
    QTEST(c.printClass(), "created");
    // Kind 8 with purpose 1 gives true, kind 2 with purpose 1 gives false, so in this table the
    // quotation row is the one that must ask for a preview regardless of VIEW1.
    QCOMPARE(c.alwaysPreview, kind >= 7 && purpose == 1);
    if (!c.countingClass.isEmpty()) // every counting layout is its own
        QCOMPARE(c.countingPrintClass(), c.countingClass);
}

// The same choices seen through the window, one set of rows per database backend. VIEW1 decides
// what follows the choice: "0" previews, "1" prints and "2" shows nothing.
void TestPrintDispatch::windowPrints_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QString>("view1");
    QTest::addColumn<QString>("outcome"); // preview / print / message / nothing
    QTest::addColumn<int>("printKind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("flag"); // PrintItemCodeFlag afterwards ("keep" was there before)
    // Looked for on the pages of a preview; an empty title skips that check.
    QTest::addColumn<QString>("title");
    // Compared for preview rows only, since after the other outcomes the window holds no print
    // form to ask.
    QTest::addColumn<QString>("created");
    const QString DO8 = QStringLiteral("TfPrnDO8");
    for (const QString &b : TestDb::backends()) {
        // Streams the backend as the first value, so every row below starts with the button
        // column. newRow copies the tag, so the temporary string behind qPrintable may end with
        // the statement.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("receipt preview") << "SpeedButton10"
                               << "1"
                               << "0"
                               << "preview" << 2 << 2 << "1"
                               << "ใบเสร็จรับเงิน/ใบกำกับภาษี" << DO8;
        row("delivery preview, product codes") << "SpeedButton9"
                                               << "3"
                                               << "0"
                                               << "preview" << 2 << 1 << "0"
                                               << "ใบส่งสินค้า/ใบกำกับภาษี" << DO8;
        row("set preview keeps the flag") << "SpeedButton7"
                                          << "1"
                                          << "0"
                                          << "preview" << 2 << 0 << "keep"
                                          << "" << DO8;
        row("counted paged layout") << "SpeedButton9"
                                    << "8"
                                    << "0"
                                    << "preview" << 2 << 1 << "keep"
                                    << "ใบส่งสินค้า/ใบกำกับภาษี"
                                    << "TfPrnDO8Xnew_page";
        row("half letter with item numbers") << "SpeedButton10"
                                             << "0"
                                             << "0"
                                             << "preview" << 2 << 2 << "1"
                                             << "ใบเสร็จรับเงิน/ใบกำกับภาษี"
                                             << "TfprnDO4s";
        row("delivery printed") << "SpeedButton9"
                                << "1"
                                << "1"
                                << "print" << 2 << 1 << "1"
                                << "" << DO8;
        // Nothing is shown, yet the flag changes from "keep" to "1": the hand-over to the shared
        // variables comes regardless of VIEW1.
        row("VIEW1 2: nothing") << "SpeedButton10"
                                << "1"
                                << "2"
                                << "nothing" << 2 << 2 << "1"
                                << "" << DO8;
        // Code 8 is a counted layout, so PrintPageCount must become 1 even though neither a
        // preview nor a PDF appears.
        row("VIEW1 2 still counts, shows nothing") << "SpeedButton9"
                                                   << "8"
                                                   << "2"
                                                   << "nothing" << 2 << 1 << "keep"
                                                   << ""
                                                   << "TfPrnDO8Xnew_page";
        row("set with a slip layout: message") << "SpeedButton7"
                                               << "6"
                                               << "0"
                                               << "message" << 2 << 0 << "keep"
                                               << ""
                                               << "";
        row("set with the summary slip: message") << "SpeedButton7"
                                                  << "7"
                                                  << "0"
                                                  << "message" << 2 << 0 << "keep"
                                                  << ""
                                                  << "";
        row("detailed slip, receipt") << "SpeedButton10"
                                      << "6"
                                      << "0"
                                      << "preview" << 2 << 2 << "keep"
                                      << "< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"
                                      << "TfPos_Slip_Detail";
        row("detailed slip, delivery") << "SpeedButton9"
                                       << "6"
                                       << "0"
                                       << "preview" << 2 << 1 << "keep"
                                       << "< ใบส่งสินค้า >"
                                       << "TfPos_Slip_Detail";
        row("summary slip, receipt") << "SpeedButton10"
                                     << "7"
                                     << "0"
                                     << "preview" << 2 << 2 << "keep"
                                     << "< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"
                                     << "TfPos_Slip_Sum";
        row("summary slip, delivery, printed") << "SpeedButton9"
                                               << "7"
                                               << "1"
                                               << "print" << 2 << 1 << "keep"
                                               << ""
                                               << "TfPos_Slip_Sum";
        // This row ends at the early return for code 12, so its kind, purpose and flag are not
        // compared.
        row("layout 12 without options: nothing") << "SpeedButton9"
                                                  << "12"
                                                  << "0"
                                                  << "nothing" << 2 << 1 << "keep"
                                                  << ""
                                                  << "";
    }
}

// A stored sale shown in the window: the button hands this window's number and figures to the
// print form chosen by the settings as they are when the button is pressed.
void TestPrintDispatch::windowPrints()
{
    QFETCH(QString, backend);
    QFETCH(QString, button);
    QFETCH(QString, line5);
    QFETCH(QString, view1);
    QFETCH(QString, outcome);
    QFETCH(QString, flag);
    QFETCH(QString, title);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSale(t));
    // LINE5 starts as '9' and VIEW1 as '0' so that the opening values differ from the row's. A
    // window that kept the code it read on opening would choose TfPrnDO8new and fail the class
    // check. TYPE_VAT '0' goes with prices that have VAT added on top.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '1', TYPE_VAT = '0', LINE5 = '9', VIEW1 = '0'")));
    setup(t);
    const QString pdf = QDir(t.folder()).filePath("printed.pdf");
    // Direct printing goes to a PDF in the test folder, so no printer is needed and the file's
    // existence tells whether anything was printed. The path is captured by value because the
    // setup is called later, when a form prints.
    PrintFormBase::setPrinterSetup([pdf](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    ScriptedPrompt prompt;
    Tmobile *f = openForm(1);
    // Menu kind 1 has become 2 because HAVE_VAT is '1'; the tax invoice would not be the document
    // shown under kind 1.
    QCOMPARE(f->kind(), 2);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), DocNo);
    QCOMPARE(w<QLabel>(f, "Label50")->text(), QStringLiteral("280.00"));
    // The settings change while the window is open: the next print follows them.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set LINE5 = '%1', VIEW1 = '%2'").arg(line5, view1)));
    // "keep" and -7 are marks that no print writes. If they are still there after the click, the
    // hand-over left the flag or the page count alone.
    PrintItemCodeFlag = QStringLiteral("keep");
    PrintPageCount = -7;
    QPushButton *b = w<QPushButton>(f, qPrintable(button));
    // click() on a disabled button does nothing and reports nothing, so without this check a
    // "nothing" row could pass for the wrong reason.
    QVERIFY(b->isEnabled());
    b->click();

    // An unsupported layout stops with this one message and creates no form. These rows return
    // here, before the hand-over values are compared.
    if (outcome == "message") {
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่รองรับการทำงานนี้...")});
        QVERIFY(!f->lastPrintForm());
        QVERIFY(fPrnDO8.isNull());
        f->close();
        return;
    }
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    // Rows with VIEW1 "2" go on from here to the hand-over checks below; only layout code 12
    // leaves early.
    if (outcome == "nothing") {
        QVERIFY(!f->lastPrintForm());
        QVERIFY(fPrnDO8.isNull());
        QVERIFY(!QFile::exists(pdf));
        if (line5 == "12") { // no layout for the button: the hand-over still ran
            f->close();
            return;
        }
    }
    // The hand-over: this window's number, kind, purpose and figures, as shown.
    QCOMPARE(CurrentDocumentNo, DocNo);
    // The expected values come straight from the row's columns. The kind is the one the window
    // shows, 2, and not the menu kind 1 it was opened with.
    QTEST(PrintDocumentKind, "printKind");
    QTEST(PrintPurposeNumber, "purpose");
    QCOMPARE(PrintItemCodeFlag, flag);
    // Amounts are compared as text with two decimals, the way they are printed: 270.00 + 18.90 =
    // 288.90, less the 8.90 paid leaves 280.00.
    QCOMPARE(TotalBeforeVat.toString(2), QStringLiteral("270.00"));
    QCOMPARE(TotalVat.toString(2), QStringLiteral("18.90"));
    QCOMPARE(GrandTotal.toString(2), QStringLiteral("288.90"));
    QCOMPARE(PrintVatText, w<QLabel>(f, "Label16")->text());
    QCOMPARE(PrintAmountDueText, QStringLiteral("280.00"));
    QCOMPARE(PrintAmountDue.toString(2), QStringLiteral("280.00"));
    // Only the counted layouts count pages; the others leave the page count alone.
    if (line5 == "8")
        QCOMPARE(PrintPageCount, 1);
    else
        QCOMPARE(PrintPageCount, -7);

    if (outcome == "preview") {
        // A QPointer, because the print form is deleted once its preview closes and the test has
        // to see that happen.
        QPointer<PrintFormBase> form = f->lastPrintForm();
        QVERIFY(form);
        QTEST(form->className(), "created");
        QVERIFY(form->previewDialog() && form->previewDialog()->isVisible());
        QCOMPARE(form->request().documentNo, DocNo);
        QTEST(int(form->request().purpose), "purpose");
        QCOMPARE(form->request().amountDueText, QStringLiteral("280.00"));
        QCOMPARE(form->request().grandTotal.toString(2), QStringLiteral("288.90"));
        if (!title.isEmpty())
            QVERIFY(form->pages().findText(title).found());
        // A slip prints the document's own grand total with VAT, cash and change 0.00.
        if (form->className().startsWith(QLatin1String("TfPos_Slip")))
            QVERIFY2(form->pages().findText(QStringLiteral("288.90")).found(), qPrintable(form->pages().dump(0)));
        // The preview outlives the trade-document window and still releases the form.
        f->close();
        // Rejected after the window has closed, which proves that the form's life hangs on its
        // preview and not on the window that made it.
        form->previewDialog()->reject();
        QTRY_VERIFY(form.isNull());
        return;
    }
    if (outcome == "print") {
        QVERIFY(!f->lastPrintForm());
        // size() is 0 for a file that does not exist, so this one comparison covers both a missing
        // and an all but empty PDF.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QTRY_VERIFY(fPrnDO8.isNull());
    }
    f->close();
}

void TestPrintDispatch::buttonsByKindAndState_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    QTest::addColumn<QString>("haveVat");
    // The names must stand in the order of the list the test walks through, because the two string
    // lists are compared element by element.
    QTest::addColumn<QStringList>("enabled"); // print buttons enabled while browsing
    for (const QString &b : TestDb::backends()) {
        // no delivery order stored: the deposit receipt has no document to act on
        QTest::newRow(qPrintable(b + ": delivery order"))
            << b << 1 << "0" << QStringList{"SpeedButton9", "SpeedButton10", "Button31"};
        QTest::newRow(qPrintable(b + ": tax invoice"))
            << b << 1 << "1"
            << QStringList{"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton7", "Button31"};
        // A quotation offers a single print button, the one that stands for the delivery note on a
        // sale.
        QTest::newRow(qPrintable(b + ": quotation")) << b << 7 << "1" << QStringList{"SpeedButton9"};
    }
}

// Browsing enables the print buttons of the kind; Add (a TEMP number) disables them all and
// a click on them then prints nothing; Cancel brings them back.
void TestPrintDispatch::buttonsByKindAndState()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    QFETCH(QString, haveVat);
    QFETCH(QStringList, enabled);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSale(t));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '%1', LINE5 = '1', VIEW1 = '0'").arg(haveVat)));
    setup(t);
    ScriptedPrompt prompt;
    Tmobile *f = openForm(menuKind);
    const QStringList all = {"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton7", "Button31", "Button29"};
    // Reads the buttons afresh at each call, so one lambda serves while browsing, during Add and
    // after Cancel.
    auto on = [&] {
        QStringList out;
        for (const QString &n : all)
            if (w<QPushButton>(f, qPrintable(n))->isEnabled())
                out << n;
        return out;
    };
    QCOMPARE(on(), enabled);

    w<QPushButton>(f, "SpeedButton1")->click();
    QVERIFY(w<QLineEdit>(f, "DBEdit2")->text().startsWith(QLatin1String("TEMP")));
    QCOMPARE(on(), QStringList{});
    // A mark that no button hands over: if it survives the calls below, none of them got as far as
    // setting the purpose.
    PrintPurposeNumber = -1;
    // The handlers are called directly because click() would stop at the disabled button. This way
    // the handlers' own refusal of a TEMP document is tested as well.
    f->SpeedButton9Click();
    f->SpeedButton10Click();
    f->Button31Click();
    QVERIFY(!CurrentDocumentNo.startsWith(QLatin1String("TEMP")));
    QCOMPARE(PrintPurposeNumber, -1);
    QVERIFY(!f->lastPrintForm());
    QVERIFY(fPrnDO8.isNull());

    w<QPushButton>(f, "SpeedButton6")->click();
    QCOMPARE(on(), enabled);
    QVERIFY(prompt.messages().isEmpty());
    // The billing notice of the sale shown (the tax invoice of the fixture): counted, then
    // previewed (VIEW1 "0") for purpose 4.
    if (haveVat == QLatin1String("1") && enabled.contains(QStringLiteral("Button31"))) {
        // Reached by the tax invoice row alone: the delivery order row has HAVE_VAT "0" and the
        // quotation row has no Button31. The change from -7 to 1 shows that the notice was counted
        // before its preview.
        PrintPageCount = -7;
        f->Button31Click();
        QCOMPARE(PrintPurposeNumber, 4);
        QCOMPARE(PrintPageCount, 1);
        QPointer<PrintFormBase> form = f->lastPrintForm();
        QVERIFY(form);
        QCOMPARE(form->className(), QStringLiteral("TfPrnDO8_Rukka"));
        QCOMPARE(form->pages().findItem(QStringLiteral("QRLabel1")).value(0).item->text, QStringLiteral("ใบแจ้งหนี้"));
        if (form->previewDialog())
            form->previewDialog()->close();
    }
    f->close();
}

// Rows for the deposit button. The options decide between deposit receipt and loan slip, and VIEW1
// varies to show that it has no say here.
void TestPrintDispatch::depositButton_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("view1");
    QTest::addColumn<QString>("storedEarn"); // EARN changed behind the window; "" leaves it
    QTest::addColumn<QString>("created");    // "" when nothing is created
    QTest::addColumn<QString>("title");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("deposit receipt previews whatever VIEW1 says") << ""
                                                            << "1"
                                                            << ""
                                                            << "TfPrnEARN8"
                                                            << "ใบรับมัดจำ";
        row("VIEW1 2 still previews") << ""
                                      << "2"
                                      << ""
                                      << "TfPrnEARN8"
                                      << "ใบรับมัดจำ";
        // The space after the comma is part of the case: loan-slip must be recognised as the
        // second entry once it is trimmed.
        row("loan installation prints the loan slip") << "set-a, loan-slip"
                                                      << "1"
                                                      << ""
                                                      << "TfPrn_Loan"
                                                      << "ใบยืมสินค้า";
        row("layout code loan prints the loan slip too") << "loan"
                                                         << "1"
                                                         << ""
                                                         << "TfPrn_Loan"
                                                         << "ใบยืมสินค้า";
        // The window shows 8.90 while the table is changed to 20. As the receipt is made from the
        // stored document, the button must refuse and ask for a save first.
        row("deposit on screen not the stored one: save first") << ""
                                                                << "0"
                                                                << "20"
                                                                << ""
                                                                << "";
    }
}

// The deposit button previews the deposit receipt (or the loan slip) of the stored document.
void TestPrintDispatch::depositButton()
{
    QFETCH(QString, backend);
    QFETCH(QString, options);
    QFETCH(QString, view1);
    QFETCH(QString, storedEarn);
    QFETCH(QString, created);
    QFETCH(QString, title);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSale(t));
    QVERIFY(t.exec(
        QStringLiteral("update kelvosys set HAVE_VAT = '1', TYPE_VAT = '0', LINE5 = '1', VIEW1 = '%1'").arg(view1)));
    setup(t);
    // Set after the sign-in of init and before the button is pressed, so that the row's options
    // are the ones in force.
    CustomerLayouts = options;
    ScriptedPrompt prompt;
    Tmobile *f = openForm(1);
    // Confirms that the window has loaded 8.90 before the update below changes the stored value;
    // done the other way round, the window would load 20 and nothing would differ.
    QCOMPARE(f->DocDeposit().toString(2), QStringLiteral("8.90"));
    if (!storedEarn.isEmpty())
        QVERIFY(t.exec(QStringLiteral("update invoice set EARN = %1").arg(storedEarn)));
    QPushButton *b = w<QPushButton>(f, "SpeedButton8");
    QVERIFY(b->isEnabled());
    b->click();
    // An empty class stands for the refusal: the message and no print form.
    if (created.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{depositNotSavedMessage()});
        QVERIFY(!f->lastPrintForm());
        f->close();
        return;
    }
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    QPointer<PrintFormBase> form = f->lastPrintForm();
    QVERIFY(form);
    QCOMPARE(form->className(), created);
    // Kind 2 with purpose 2: the deposit button hands over the purpose number of a receipt.
    QCOMPARE(PrintDocumentKind, 2);
    QCOMPARE(PrintPurposeNumber, 2);
    QVERIFY(form->previewDialog() && form->previewDialog()->isVisible());
    const PageList &pl = form->pages();
    QVERIFY(pl.findText(title).found());
    if (created == "TfPrnEARN8") {
        QVERIFY(pl.findText(QStringLiteral("8.90")).found());   // the stored deposit
        QVERIFY(pl.findText(QStringLiteral("280.00")).found()); // SUM_TOTAL - EARN
    }
    f->close();
    form->previewDialog()->reject();
    QTRY_VERIFY(form.isNull()); // released after the preview that ran
}

// Two label buttons, each with and without document lines; an empty class means that nothing may
// be created.
void TestPrintDispatch::boxLabelButtons_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QString>("created");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("short label of the current line") << "BitBtn5" << true << "Tfprncover4s";
        row("way bill") << "BitBtn6" << true << "Tfprncover8";
        row("short label: no lines, nothing") << "BitBtn5" << false << "";
        row("way bill: no lines, nothing") << "BitBtn6" << false << "";
    }
}

// The box labels: on a document with lines, previewed whatever VIEW1 says and released once
// their preview closes, never while it is open; on one without lines, nothing.
void TestPrintDispatch::boxLabelButtons()
{
    QFETCH(QString, backend);
    QFETCH(QString, button);
    QFETCH(bool, lines);
    QFETCH(QString, created);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSale(t));
    // A second line is needed so that the current line can differ from the first. With one line, a
    // label that ignored the selection would still pass.
    QVERIFY(t.exec(
        QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, "
                       "price, tax_rate, stk_post) values ('IVAA2000003', 'P2', 'น้ำตาล', 1, 'ถุง', 20, 0, 20, 7, 1)")));
    if (!lines)
        QVERIFY(t.exec(QStringLiteral("delete from invoice1")));
    // VIEW1 '1' makes a sale print directly, so a preview under it proves that the labels ignore
    // the setting.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set VIEW1 = '1', LINE5 = '1'")));
    QVERIFY(t.exec(QStringLiteral("update invoice set REMARK = '2 กล่อง'")));
    setup(t);
    ScriptedPrompt prompt;
    Tmobile *f = openForm(1);
    QPushButton *b = w<QPushButton>(f, qPrintable(button));
    QCOMPARE(b->isEnabled(), lines);
    auto *grid = w<QTableView>(f, "DBGrid2");
    if (lines) {
        // Row index 1 is the second line, P2; the short label must take its line from here.
        grid->setCurrentIndex(grid->model()->index(1, 1));
        b->click();
    } else {
        // The buttons are disabled without lines, so the slot is invoked by name to test that the
        // handler itself does nothing on an empty document.
        QMetaObject::invokeMethod(f, button == "BitBtn5" ? "BitBtn5Click" : "BitBtn6Click");
        QVERIFY(!f->lastPrintForm());
        QVERIFY(prompt.messages().isEmpty());
        f->close();
        return;
    }
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    QPointer<PrintFormBase> form = f->lastPrintForm();
    QVERIFY(form);
    QCOMPARE(form->className(), created);
    // Both are 1 for the labels, while the deposit button hands over 2 and 2 for the same stored
    // sale.
    QCOMPARE(PrintDocumentKind, 1);
    QCOMPARE(PrintPurposeNumber, 1);
    QCOMPARE(CurrentDocumentNo, DocNo);
    if (button == "BitBtn5") {
        // The database assigns auto, so the expected value is read back instead of being written
        // as a constant. The short label also prints the remark, "2 กล่อง".
        Query q(t.db(), QStringLiteral("select auto from invoice1 where pro_no = 'P2'"));
        QVERIFY(q.exec() && q.next());
        QCOMPARE(PrintSelectedLine, q.value(0).toInt());
        QVERIFY(form->pages().findText(QStringLiteral("2 กล่อง")).found());
    } else {
        QVERIFY(form->pages().findText(QStringLiteral("น้ำตาล ")).found());
    }
    QCOMPARE(form->pages().pageCount(), 1);
    QVERIFY(form->previewDialog() && form->previewDialog()->isVisible());
    // alive while its preview is open, also after the window that made it has closed
    f->close();
    // Lets the event loop run so that a deletion already queued by closing the window would take
    // effect. Without the wait, the check below could pass on a form about to vanish.
    QTest::qWait(50);
    QVERIFY(form);
    form->previewDialog()->reject();
    QTRY_VERIFY(form.isNull());
}

// Three VIEW1 values per backend. "1" prints a sale directly, so these rows would fail if a
// quotation followed the setting.
void TestPrintDispatch::quotationPreviews_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("view1");
    for (const QString &b : TestDb::backends())
        for (const char *v : {"0", "1", "9"})
            QTest::newRow(qPrintable(b + ": VIEW1 " + v)) << b << QString::fromLatin1(v);
}

// A quotation prints on its own layout from the delivery button, always as a preview, read from
// the quotation tables (1 x 107.00 including 7 % VAT).
void TestPrintDispatch::quotationPreviews()
{
    QFETCH(QString, backend);
    QFETCH(QString, view1);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // LINE5 '6' is the detailed slip for a sale and must have no effect here. TYPE_VAT '1' goes
    // with prices that include VAT: 107.00 is 100.00 plus 7.00.
    QVERIFY(t.exec(
        QStringLiteral("update kelvosys set HAVE_VAT = '1', TYPE_VAT = '1', LINE5 = '6', VIEW1 = '%1'").arg(view1)));
    QVERIFY(
        t.exec(QStringLiteral("insert into quotation (inv_no, inv_type, of_no, cust_no, cust_name, inv_date, tax_rate, "
                              "total, tax, sum_total) values ('QTAA8000001', '8', '000', '00012', 'ร้านดี', "
                              "'01/07/2567', 7, 100, 7, 107)")));
    // The line carries the full 107, whereas the header above splits it into total 100 and tax 7.
    QVERIFY(t.exec(
        QStringLiteral("insert into quotation1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                       "discount, price, tax_rate) values ('QTAA8000001', 'P1', 'น้ำปลา', 1, 'ขวด', 107, 0, 107, 7)")));
    setup(t);
    ScriptedPrompt prompt;
    // Menu kind 7 opens as kind 8 because HAVE_VAT is '1', and the stored inv_type '8' matches
    // that.
    Tmobile *f = openForm(7);
    QCOMPARE(f->kind(), 8);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("QTAA8000001"));
    QVERIFY(w<QPushButton>(f, "SpeedButton9")->isEnabled());
    w<QPushButton>(f, "SpeedButton9")->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    QPointer<PrintFormBase> form = f->lastPrintForm();
    QVERIFY(form);
    QCOMPARE(form->className(), QStringLiteral("TfPrnQUO3"));
    // The request has to carry kind 8 itself, since the form reads the quotation tables and not
    // those of the sales.
    QCOMPARE(form->request().documentKind, 8);
    QCOMPARE(form->request().purpose, PrintPurpose::Document);
    QVERIFY(form->previewDialog() && form->previewDialog()->isVisible());
    QVERIFY(form->pages().findText(QStringLiteral("ใบเสนอราคา")).found());
    QVERIFY(form->pages().findText(QStringLiteral("107.00")).found());
    QVERIFY(form->pages().findText(QStringLiteral("น้ำปลา")).found());
    // As with the sales, the window goes first and the preview second; the form must outlast the
    // one and be released after the other.
    f->close();
    form->previewDialog()->reject();
    QTRY_VERIFY(form.isNull());
}

// Supplies main with a QApplication, which the windows and print previews need. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPrintDispatch)
#include "tst_printdispatch.moc"
