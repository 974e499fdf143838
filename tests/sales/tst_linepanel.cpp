/*
 * Drives the line panel of the sale form against real databases, and checks the models behind it
 * directly where no window is needed. Most tests run once per backend: a data function supplies
 * the rows, the test opens its own TestDb, inserts what it needs, and then calls a model or opens
 * the form through openForm and works its widgets by object name. The form takes its database,
 * document kind and layouts from globals, and the print tests read globals back, so these must be
 * set before the form is created or the button is clicked. Windows outlive a check that fails half
 * way, which is why closing them is also left to a step run after every row.
 */
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "printforms/printformbase.h"
#include "sales/cmobile.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/namedchild.h"
#include "support/requiretool.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

// The line panel of the sale form: the lot list, the net purchase price of a lot, the
// customer's earlier prices, and the extra prints of the document shown.
class TestLinePanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init and cleanup run around every data row, and a slot
    // ending in _data fills the table for the test of the same name. Renaming a test means
    // renaming its _data slot too.
    void init();
    void cleanup();
    void lotListOrder_data();
    void lotListOrder();
    void lotListReadsByPage_data();
    void lotListReadsByPage();
    void netPurchasePrice_data();
    void netPurchasePrice();
    void finder_data();
    void finder();
    void lotPickInWindow_data();
    void lotPickInWindow();
    void earlierPrices_data();
    void earlierPrices();
    void extraPrints_data();
    void extraPrints();
    void extraPrintsNeedSavedDocument_data();
    void extraPrintsNeedSavedDocument();
    void returnNoteAndLabelPdf();
};

namespace
{

// Replaces the whole text at once and then presses Return in the box itself, so the form reacts as
// to a finished entry. Use type instead where the reaction to each letter matters.
void enter(Tmobile *f, const char *box, const QString &text)
{
    QLineEdit *e = w<QLineEdit>(f, box);
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}

// The constructor takes no arguments, so the globals must hold this test's database and menu kind
// before the form is created. The form has no parent; the tests close it, and cleanup closes one
// left open by a failed check.
Tmobile *openForm(TestDb &t, int menuKind)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder();
    DocumentKind = menuKind;
    auto *f = new Tmobile;
    f->show();
    return f;
}

// Goods-received lines of one product; "~" stores a NULL lot.
bool receive(TestDb &t, const QString &proNo, const QStringList &lots)
{
    for (const QString &lot : lots) {
        // The lot is spliced in as an SQL literal, so a lot with a quote in it would break the
        // statement. "~" becomes a bare NULL while an empty string becomes '', which keeps the two
        // kinds of missing lot apart in the table.
        const QString attrib = lot == QLatin1String("~") ? QStringLiteral("NULL") : u'\'' + lot + u'\'';
        // The lines differ only in product and lot. The 2 in stk_post makes them count as
        // received; netPurchasePrice uses 0 there for a line that must not count.
        if (!t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                   "stk_post) values ('RCAA3000001', '%1', %2, 1, 5, 0, 2)")
                        .arg(proNo, attrib)))
            return false;
    }
    return true;
}

// Gives the texts in display order, so a comparison checks order and number format along with
// content.
QStringList itemsOf(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Typed key by key, Thai letters too (keyClicks takes ASCII only).
void type(QWidget *box, const QString &text)
{
    // The character travels in the event's text, with no real key code. Each one is its own press
    // and release, so a search runs after every character: "น้ำต" is four events, the tone mark
    // and the vowel included.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// visualRect answers in viewport coordinates, so the click has to go to the viewport and not to
// the table. The grid must be visible and the row scrolled into view for the click to land on it.
void clickRow(QTableView *grid, int row)
{
    const QRect r = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// A delivery order (kind 1) and a tax invoice (kind 2) of customer 00012, two lines each.
bool addSavedSales(TestDb &t)
{
    // The base data goes in first; the documents below are added on top of it.
    if (!SalesFixture::seed(t.db()))
        return false;
    // The fifth character of the number is the document kind, so IVAA1000003 yields kind 1 and
    // IVAA2000003 kind 2.
    for (const char *no : {"IVAA1000003", "IVAA2000003"}) {
        const QString n = QLatin1String(no);
        const QString kind = n.mid(4, 1);
        if (!t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, cust_no, cust_name, inv_date, earn, total, "
                                   "tax, sum_total, remark) values ('%1', '%2', '00012', 'ร้านดี', '01/07/2567', 0, "
                                   "320, 22.4, 342.4, '2 กล่อง ส่งด่วน')")
                        .arg(n, kind)))
            return false;
        // Each string is a run of SQL values from pro_no to price, put in unquoted. The two
        // prices, 300 and 20, make the header's total of 320; 7 percent of that is the tax of
        // 22.4, which gives 342.4.
        for (const char *line : {"'P1', 'น้ำปลา', 3, 'ขวด', 100, 0, 300", "'P2', 'น้ำตาล', 1, 'ถุง', 20, 0, 20"})
            if (!t.exec(QStringLiteral("insert into invoice1 (inv_no, cust_no, pro_no, pro_name, pro_qty, pro_unit, "
                                       "unit_price, discount, price, tax_rate, stk_post) values ('%1', '00012', %2, "
                                       "7, 1)")
                            .arg(n, QString::fromUtf8(line))))
                return false;
    }
    return true;
}

} // namespace

void TestLinePanel::init()
{
    signIn();
    // The printer hook and the layouts are shared by all tests in the process, so each row starts
    // with both empty.
    PrintFormBase::setPrinterSetup({});
    CustomerLayouts.clear();
}

// Qt Test calls this even when a check failed and the test returned early, so a form or preview
// left open does not reach the next row.
void TestLinePanel::cleanup()
{
    // Previews are closed before the forms, and the second loop asks for the top-level widgets
    // again, so it does not work from a list made before the previews went away.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dlg = qobject_cast<QPrintPreviewDialog *>(top))
            dlg->reject();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<Tmobile *>(top))
            top->close();
    // Drops a hook such as the one returnNoteAndLabelPdf installs; otherwise later prints would go
    // on writing to its file.
    PrintFormBase::setPrinterSetup({});
}

void TestLinePanel::lotListOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("received"); // lots of the product's receipts, in order; "~" NULL
    QTest::addColumn<QStringList>("shown");
    for (const QString &b : TestDb::backends()) {
        // Starts a row with the backend already streamed in, so each use supplies only the
        // remaining columns, in the order they were added.
        auto row = [&](const char *n) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + n)) << b; };
        // Six lines give four rows: A-1 came twice and is shown once, and the NULL and the empty
        // lot fall together into the single empty row at the top.
        row("each lot once in lot order, lines without lot first as one row")
            << QStringList{"B-2", "A-1", "~", "A-1", "", "C-3"} << QStringList{"", "A-1", "B-2", "C-3"};
        // Text order compares character by character, so L10 comes before L2 because 1 is less
        // than 2 at the second place.
        row("serial numbers by text") << QStringList{"L2", "L10", "L1"} << QStringList{"L1", "L10", "L2"};
        row("only lines without lot") << QStringList{"~", ""} << QStringList{""};
        row("never received") << QStringList{} << QStringList{};
    }
}

// The lot list holds the product's lots only, each once, in lot order on both databases.
void TestLinePanel::lotListOrder()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, received);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(receive(t, QStringLiteral("P"), received));
    // The other product's lots would sort just before A-1 and after C-3, so a missing product
    // filter would show at either end of the list.
    QVERIFY(receive(t, QStringLiteral("OTHER"), {QStringLiteral("A-0"), QStringLiteral("Z-9")}));
    LotListModel m(t.db());
    QString error;
    QVERIFY2(m.load(QStringLiteral("P"), &error), qPrintable(error));
    // QTEST compares with the named column of the current row, here the expected list.
    QTEST(m.lots(), "shown");
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Serial Number (S/N)"));
}

void TestLinePanel::lotListReadsByPage_data()
{
    addBackendRows();
}

// A product sold by serial number: the list opens on its first page and reads the rest as
// needed; locating a serial (letter case aside) reads only up to it.
void TestLinePanel::lotListReadsByPage()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QStringList values;
    // Numbers are padded to four digits, SN0001 to SN0450, so that text order and number order
    // agree and a serial's position can be worked out.
    for (int i = 1; i <= 450; ++i)
        values << QStringLiteral("('RCAA3000001', 'P', 'SN%1', 1, 5, 0, 2)").arg(i, 4, 10, QLatin1Char('0'));
    // One line without lot adds the empty row at the top; with the 450 serials that makes 451
    // rows.
    values << QStringLiteral("('RCAA3000001', 'P', '', 1, 5, 0, 2)");
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                  "stk_post) values ") +
                   values.join(u',')));
    LotListModel m(t.db());
    QVERIFY(m.load(QStringLiteral("P")));
    // The first read brings the row without lot and one page of lots, hence the extra 1.
    QCOMPARE(m.rowCount(), 1 + LotListModel::PageSize);
    QVERIFY(m.canFetchMore());
    QCOMPARE(m.lotAt(0), QString());
    QCOMPARE(m.lotAt(1), QStringLiteral("SN0001"));
    // The empty lot holds row 0, so serial number n sits at row n and SN0333 at row 333.
    QCOMPARE(m.locate(QStringLiteral("sn0333")), 333);
    QCOMPARE(m.lotAt(333), QStringLiteral("SN0333"));
    // Exactly one more page was read. This holds only while SN0333 falls in the second page and
    // that page is full, that is for a PageSize from 167 to 225; changing PageSize beyond that
    // calls for another serial here.
    QCOMPARE(m.rowCount(), 1 + 2 * LotListModel::PageSize);
    // A serial that does not exist can only be ruled out by reading to the end, so nothing is left
    // to fetch afterwards.
    QCOMPARE(m.locate(QStringLiteral("SN9999")), -1);
    QVERIFY(!m.canFetchMore());
    const QStringList all = m.lots();
    QCOMPARE(all.size(), 451);
    QCOMPARE(all.last(), QStringLiteral("SN0450"));
    // As a set the lots still number 451, so no lot was read twice where two pages meet.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 451);
}

// The expected prices are worked out from the five lines that netPurchasePrice inserts; change the
// two together.
void TestLinePanel::netPurchasePrice_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("price");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *n) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + n)) << b; };
        // first receipt by auto: 20 less 10 %; the later, smaller receipt at 30 does not count
        row("lot bought at a discount: its first receipt") << "L2"
                                                           << "18";
        // (10 + 12 less 50 %) / 2, lines with an empty and a NULL lot alike
        row("no lot: mean of the receipts without lot") << ""
                                                        << "8";
        // A lot without receipt gives a price of zero and not an error, since the test also
        // requires that a result came back.
        row("lot never received") << "L9"
                                  << "0";
        // a purchase-order line of the lot is not a receipt
        row("lot only on a line not received") << "L3"
                                               << "0";
    }
}

// The purchase price net of discount that the lot pick shows and the line keeps.
void TestLinePanel::netPurchasePrice()
{
    QFETCH(QString, backend);
    QFETCH(QString, lot);
    TANDORO_OPEN_DB(t, backend);
    // The placeholders are lot, quantity, unit price, discount in percent and stk_post, in that
    // order.
    const QString line = QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                        "stk_post) values ('RCAA3000001', 'P', %1, %2, %3, %4, %5)");
    // Entered first, so it has the lower auto and decides the price of L2: 20 less 10 percent is
    // 18.
    QVERIFY(t.exec(line.arg("'L2'", "5", "20", "10", "2")));
    QVERIFY(t.exec(line.arg("'L2'", "1", "30", "0", "2")));
    // Quantities do not weigh in the mean. The two lines without lot cost 10 and 6 net, so the
    // answer is 16 / 2 = 8; weighted by their quantities 2 and 1 it would be 26 / 3.
    QVERIFY(t.exec(line.arg("''", "2", "10", "0", "2")));
    QVERIFY(t.exec(line.arg("NULL", "1", "12", "50", "2")));
    // The 0 in stk_post is the only thing that keeps this line from giving L3 a price of 40.
    QVERIFY(t.exec(line.arg("'L3'", "1", "40", "0", "0")));
    QString error;
    const auto p = ProductPick::LotNetPurchasePrice(t.db(), QStringLiteral("P"), lot, &error);
    QVERIFY2(p, qPrintable(error));
    QFETCH(QString, price);
    QCOMPARE(*p, Money::fromString(price));
}

void TestLinePanel::finder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("searchBy"); // RadioGroup1: 0 code, 1 name, 2 group
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // code of the row the list moves to
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *n) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + n)) << b; };
        // B10 and B11 both begin with B1, and the list must stop at the first of them.
        row("first code that begins with the text") << 0 << "B1"
                                                    << "B10";
        // A20 and C01 both match and the earlier one wins. B10 begins with the same three
        // characters and differs only at the fourth, so the whole typed text has to count.
        row("by name") << 1 << "น้ำต"
                       << "A20";
        row("by group") << 2 << "ดื่ม"
                        << "B10";
        // An empty code stands for no current row in the list.
        row("letter case counts: nothing found") << 0 << "b1"
                                                 << "";
    }
}

// Typing in the finder box moves the product list to the first product whose code, name or
// group begins with the text; Enter in the list takes that product into the panel; entering
// the box marks a new sale line as moving stock.
void TestLinePanel::finder()
{
    QFETCH(QString, backend);
    QFETCH(int, searchBy);
    QFETCH(QString, typed);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSales(t));
    // HAVE_VAT decides which of the two saved documents the form opens on: with 0 it is the
    // delivery order, checked below by its number.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0'")));
    const QList<QStringList> products = {{"A10", "ข้าวสาร", "อาหาร"},
                                         {"A20", "น้ำตาลทราย", "อาหาร"},
                                         {"B10", "น้ำดื่ม", "ดื่ม"},
                                         {"B11", "โซดา", "ดื่ม"},
                                         {"C01", "น้ำตาลทรายแดง", "อาหาร"}};
    for (const QStringList &p : products) {
        Build::Product pr = Build::pricedProduct(p[0], QStringLiteral("0"), QStringLiteral("1"), {"10"});
        pr.name = p[1];
        pr.group = p[2];
        QVERIFY(Build::addProduct(t.db(), pr));
    }
    ScriptedPrompt prompt;
    Tmobile *f = openForm(t, 1);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA1000003"));
    // Keyboard focus events are delivered only in an active window, so the focus checks below have
    // to wait for activation.
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    w<QPushButton>(f, "BitBtn1")->click();
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "MaskEdit1"));
    QCOMPARE(w<QLabel>(f, "Label25")->text(), QStringLiteral(" <Update Stock>"));
    auto *grid = w<QTableView>(f, "DBGrid3");
    // Puts the list on a row first. A search that finds nothing must then clear the current row;
    // without this step it would be empty anyway and the check would prove nothing.
    grid->selectRow(0);
    f->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(searchBy))->click();
    QLineEdit *finder = w<QLineEdit>(f, "MaskEdit1");
    finder->setFocus();
    type(finder, typed);
    // With no current row the row number is -1, the index is invalid and its text is empty, which
    // matches the empty expected code.
    QTEST(grid->model()->index(grid->currentIndex().row(), 0).data().toString(), "found");
    QFETCH(QString, found);
    // Without a match there is no product to take: the typed text stays as it is, and the rest of
    // the test does not apply.
    if (found.isEmpty()) {
        QCOMPARE(finder->text(), typed);
        f->close();
        return;
    }
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    // Taking the product replaces the typed beginning with its full code, so B1 becomes B10, and
    // the focus moves on to the quantity.
    QCOMPARE(finder->text(), found);
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit5"));
    w<QPushButton>(f, "Button11")->click(); // reloaded
    QCOMPARE(grid->model()->rowCount(), int(products.size()));
    QCOMPARE(f->focusWidget(), finder);
    // Enter moves of the panel: unit to price to discount, second description to quantity.
    QTest::keyClick(w<QLineEdit>(f, "Edit7"), Qt::Key_Return);
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit10"));
    QTest::keyClick(w<QLineEdit>(f, "Edit10"), Qt::Key_Return);
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit6"));
    QTest::keyClick(w<QLineEdit>(f, "DBEdit18"), Qt::Key_Return);
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit5"));
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    f->close();
}

void TestLinePanel::lotPickInWindow_data()
{
    addBackendRows();
}

// The lot button lists the picked product's lots; a click or Enter in the list fills the panel
// for that lot with the balance the product pick shows and the line save checks (opening
// quantity included); editing a line opens the list on its lot.
void TestLinePanel::lotPickInWindow()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // Product S starts with an opening quantity of 5, the last argument. That 5 belongs to no lot
    // and is added to every balance below.
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"50", "49", "48", "47", "46"}, {}, QStringLiteral("5"))));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QStringLiteral("L1"),
                                                             QStringLiteral("5"), {"31", "30", "29", "28", "27"})}));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QString(), QStringLiteral("4"))}));
    // Lot L2 supplies the figures checked after the click: 20 less 10 percent is the purchase
    // price of 18.00, pro_sprice is the sale price of 60.00, and 3 pieces plus the opening 5 make
    // 8.00.
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                  "stk_post, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
                                  "values ('RCAA3000002', 'S', 'L2', 3, 20, 10, 2, 60, 0, 0, 0, 0)")));
    ScriptedPrompt prompt;
    // The answer is queued before any button is pressed, because click() returns only after its
    // handlers have run and the test cannot reply in between.
    prompt.answerText(QStringLiteral("000001"));
    Tmobile *f = openForm(t, 1);
    w<QPushButton>(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("00012"));
    w<QPushButton>(f, "Button88")->click();
    // Read only now, because saving the head replaces the TEMP number and the line is looked up by
    // the final one.
    const QString number = f->DocNumber();
    QVERIFY(!number.startsWith(QLatin1String("TEMP")));

    w<QPushButton>(f, "BitBtn1")->click();
    enter(f, "MaskEdit1", QStringLiteral("S"));
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("9.00")); // 4 without lot + 5 opening
    auto *grid = w<QTableView>(f, "DBGrid6");
    auto *lotButton = w<QPushButton>(f, "Button23");
    QVERIFY(!grid->isVisible());
    lotButton->click();
    QVERIFY(grid->isVisible());
    QCOMPARE(lotButton->text(), QStringLiteral("ปิด Lot-S/N"));
    // The three rows are the empty lot, L1 and L2, so a row number below picks a known lot.
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->model()->index(2, 0).data().toString(), QStringLiteral("L2"));

    clickRow(grid, 2);
    QLineEdit *lotBox = w<QLineEdit>(f, "DBEdit17");
    QCOMPARE(lotBox->text(), QStringLiteral("L2"));
    // A picked lot locks the box against typing; opening the list again, or editing a saved line,
    // unlocks it.
    QVERIFY(lotBox->isReadOnly());
    QCOMPARE(w<QLineEdit>(f, "DBEdit19")->text(), QStringLiteral("18.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("8.00")); // 3 of the lot + 5 opening
    QCOMPARE(w<QLineEdit>(f, "Edit10")->text(), QStringLiteral("60.00"));
    QCOMPARE(w<QLineEdit>(f, "Edit5")->text(), QStringLiteral("1.00"));
    // Picking a lot closes the list and turns the button's caption back, so the next click on it
    // opens the list again.
    QVERIFY(!grid->isVisible());
    QCOMPARE(lotButton->text(), QStringLiteral("เปิด Lot-S/N"));
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit5"));

    // By keyboard: Enter on the row without lot; the balance is the product pick's again.
    lotButton->click();
    QVERIFY(!lotBox->isReadOnly());
    grid->setFocus();
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(lotBox->text(), QString());
    // Back to 4 pieces without lot plus the opening 5; the balance of L2 must not linger.
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("9.00"));
    // On the row without lot the focus goes to the lot box, and not to the quantity as it does
    // after picking a lot.
    QCOMPARE(f->focusWidget(), lotBox);

    lotButton->click();
    clickRow(grid, 1);
    QCOMPARE(lotBox->text(), QStringLiteral("L1"));
    QCOMPARE(w<QLineEdit>(f, "Edit1")->text(), QStringLiteral("10.00"));
    // 7 is more than the 5 pieces received of L1 but less than the 10 shown, so the save goes
    // through only if its check counts the opening quantity as well.
    w<QLineEdit>(f, "Edit5")->setText(QStringLiteral("7"));
    w<QLineEdit>(f, "Edit10")->setText(QStringLiteral("31"));
    w<QPushButton>(f, "Button2")->click();
    // Only the shortage message is ruled out here; other messages would not fail this check.
    QVERIFY2(!prompt.messages().contains(SalesMsg::notEnough()), qPrintable(prompt.messages().join('\n')));
    QCOMPARE(Build::scalar(t.db(), QStringLiteral("select attrib from invoice1 where inv_no = '%1'").arg(number)),
             QStringLiteral("L1"));

    // Editing that line opens the list on its lot.
    auto *lines = w<QTableView>(f, "DBGrid2");
    lines->selectRow(0);
    w<QPushButton>(f, "BitBtn3")->click();
    QCOMPARE(f->DocumentLineMode(), QStringLiteral("edit"));
    QVERIFY(!grid->isVisible());
    QVERIFY(!lotBox->isReadOnly());
    lotButton->click();
    QVERIFY(grid->isVisible());
    // The saved line carries L1, which is row 1, after the row without lot.
    QCOMPARE(grid->currentIndex().row(), 1);
    saveScreenshot(f, QStringLiteral("linepanel-lots-") + backend);
    f->close();
}

void TestLinePanel::earlierPrices_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("menuKind");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": sale, from its sale lines")) << b << 1;
        QTest::newRow(qPrintable(b + ": quotation, from its quotation lines")) << b << 7;
    }
}

// Earlier prices: the prices the customer of the document was given for the product on the
// lines of the form's kind, each once; the chosen one becomes the unit price.
void TestLinePanel::earlierPrices()
{
    QFETCH(QString, backend);
    QFETCH(int, menuKind);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    for (const char *code : {"P", "R"})
        QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QLatin1String(code), QStringLiteral("0"),
                                                               QStringLiteral("1"), {"15", "14", "13", "12", "11"})));
    // The kind picks the tables: the lines live in the head table's name with a 1 added. The other
    // kind's lines table gets decoy prices.
    const bool quotation = menuKind == 7;
    const QString head = quotation ? QStringLiteral("quotation") : QStringLiteral("invoice");
    const QString other = quotation ? QStringLiteral("invoice1") : QStringLiteral("quotation1");
    const QString number = quotation ? QStringLiteral("QTAA7000001") : QStringLiteral("IVAA1000001");
    QVERIFY(t.exec(QStringLiteral("insert into %1 (inv_no, inv_type, cust_no, cust_name, inv_date) values "
                                  "('%2', '%3', '00012', 'ร้านดี', '01/07/2567')")
                       .arg(head, number, QString::number(menuKind))));
    // The customer is stored on the line itself and X has no head, so the prices have to be found
    // from the lines table alone.
    const QString line = QStringLiteral("insert into %1 (inv_no, cust_no, pro_no, pro_qty, unit_price, stk_post) "
                                        "values ('X', '%2', '%3', 1, %4, 0)");
    // Four lines give two prices: 10, 10 and 10.0000 are equal as amounts, so they must be merged
    // by value and not by text.
    for (const char *price : {"10", "12.5", "10", "10.0000"})
        QVERIFY(t.exec(line.arg(head + u'1', "00012", "P", price)));
    // Decoys, each differing from a wanted line in one respect: another customer, a product code
    // that merely begins with R, and the other kind's table. None of 99, 50, 7 or 8 may show up in
    // the form's list.
    QVERIFY(t.exec(line.arg(head + u'1', "00099", "P", "99")));
    QVERIFY(t.exec(line.arg(head + u'1', "00012", "R2", "50")));
    QVERIFY(t.exec(line.arg(other, "00012", "P", "7")));
    QVERIFY(t.exec(line.arg(other, "00012", "R", "8")));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0'")));
    ScriptedPrompt prompt;
    Tmobile *f = openForm(t, menuKind);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), number);
    w<QPushButton>(f, "BitBtn1")->click();
    enter(f, "MaskEdit1", QStringLiteral("P"));
    auto *panel = w<QWidget>(f, "Panel18");
    auto *list = w<QListWidget>(f, "DBGrid5");
    auto *use = w<QPushButton>(f, "Button14");
    w<QPushButton>(f, "Button12")->click();
    QVERIFY(panel->isVisible());
    // The save button is hidden while the price panel is open and comes back when the panel
    // closes.
    QVERIFY(!w<QPushButton>(f, "Button2")->isVisible());
    QCOMPARE(itemsOf(list), (QStringList{"10.00", "12.50"}));
    QVERIFY(use->isEnabled());
    QCOMPARE(f->focusWidget(), use);
    list->setCurrentRow(1);
    use->click();
    QCOMPARE(w<QLineEdit>(f, "Edit10")->text(), QStringLiteral("12.50"));
    QVERIFY(!panel->isVisible());
    QVERIFY(w<QPushButton>(f, "Button2")->isVisible());
    // The price stays when the line is saved.
    w<QPushButton>(f, "Button2")->click();
    // The earlier lines are all under X, so the document's own number finds just the line saved
    // now. Comparing as a number ignores how many decimals the database returns.
    QCOMPARE(
        Build::scalar(t.db(), QStringLiteral("select unit_price from %1 where inv_no = '%2'").arg(head + u'1', number))
            .toDouble(),
        12.5);

    // A product the customer never had on this kind: nothing to use, cancel focused.
    w<QPushButton>(f, "BitBtn1")->click();
    enter(f, "MaskEdit1", QStringLiteral("R"));
    // Remembered so that cancelling can be shown to leave the unit price alone.
    const QString offered = w<QLineEdit>(f, "Edit10")->text();
    w<QPushButton>(f, "Button12")->click();
    QVERIFY(itemsOf(list).isEmpty());
    QVERIFY(!use->isEnabled());
    QCOMPARE(f->focusWidget(), w<QPushButton>(f, "Button13"));
    // Space presses the button that has the focus, just checked to be the cancel button.
    QTest::keyClick(f->focusWidget(), Qt::Key_Space);
    QVERIFY(!panel->isVisible());
    QCOMPARE(w<QLineEdit>(f, "Edit10")->text(), offered);
    // Counterpart to the list above: the 99 is in the table and is found for its own customer, so
    // it was the customer that kept it out.
    QCOMPARE(*EarlierPrices::of(t.db(), head + u'1', QStringLiteral("P"), QStringLiteral("00099")),
             QList<Money>{Money::fromInt(99)});
    f->close();
}

void TestLinePanel::extraPrints_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat"); // "0" the delivery order is shown, "1" the tax invoice
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("created");
    // Kind and purpose follow the print as well as the document: with the tax invoice shown, the
    // deposit receipt asks for 2 and 2, while the box label and the way bill ask for 1 and 1.
    QTest::addColumn<int>("printKind");
    QTest::addColumn<int>("purpose");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *n) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + n)) << b; };
        row("deposit receipt of a tax invoice") << "1"
                                                << ""
                                                << "SpeedButton8"
                                                << "TfPrnEARN8" << 2 << 2;
        row("deposit receipt of a delivery order") << "0"
                                                   << ""
                                                   << "SpeedButton8"
                                                   << "TfPrnEARN8" << 1 << 1;
        // Same button and document as the row before; only the layout option turns the deposit
        // receipt into the loan slip.
        row("loan slip of a delivery order") << "0"
                                             << "loan-slip"
                                             << "SpeedButton8"
                                             << "TfPrn_Loan" << 1 << 1;
        row("short box label of the line under the cursor") << "1"
                                                            << ""
                                                            << "BitBtn5"
                                                            << "Tfprncover4s" << 1 << 1;
        row("way bill") << "1"
                        << ""
                        << "BitBtn6"
                        << "Tfprncover8" << 1 << 1;
        row("return note of a delivery order") << "0"
                                               << ""
                                               << "Button29"
                                               << "TfPrnDO8" << 1 << 3;
    }
}

// Each extra print previews the document shown, by its number in the request, whatever
// another window left in CurrentDocumentNo.
void TestLinePanel::extraPrints()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, options);
    QFETCH(QString, button);
    QFETCH(QString, created);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSales(t));
    // With VIEW1 at 0 the print opens a preview, which the checks below need;
    // returnNoteAndLabelPdf sets it to 1 to print the return note directly.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '%1', LINE5 = '1', VIEW1 = '0'").arg(haveVat)));
    CustomerLayouts = options;
    ScriptedPrompt prompt;
    Tmobile *f = openForm(t, 1);
    const QString shown = haveVat == QLatin1String("1") ? QStringLiteral("IVAA2000003") : QStringLiteral("IVAA1000003");
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), shown);
    auto *lines = w<QTableView>(f, "DBGrid2");
    // The second line, product P2, so a label that took the first line by default would be
    // noticed.
    lines->selectRow(1);
    CurrentDocumentNo = QStringLiteral("IVAA2999999"); // another window's document
    // A value no line has, so the check on the label fails if the button leaves the global
    // untouched.
    PrintSelectedLine = -1;
    QPushButton *b = w<QPushButton>(f, qPrintable(button));
    QVERIFY(b->isVisible() && b->isEnabled());
    b->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    // The form goes away with its preview, and a QPointer turns null when that happens, where a
    // plain pointer would dangle.
    QPointer<PrintFormBase> form = f->lastPrintForm();
    QVERIFY(form);
    QTEST(form->className(), "created");
    QCOMPARE(form->request().documentNo, shown);
    QCOMPARE(CurrentDocumentNo, shown);
    QTEST(form->request().documentKind, "printKind");
    QTEST(int(form->request().purpose), "purpose");
    // The purpose goes out twice, in the request and in this global, and both must agree.
    QTEST(PrintPurposeNumber, "purpose");
    // Only the label depends on a single line; it is identified by the auto number of the selected
    // row.
    if (button == QLatin1String("BitBtn5")) {
        QCOMPARE(QString::number(PrintSelectedLine),
                 Build::scalar(t.db(), QStringLiteral("select auto from invoice1 where inv_no = '%1' and pro_no = "
                                                      "'P2'")
                                           .arg(shown)));
    }
    QVERIFY(form->previewDialog() && form->previewDialog()->isVisible());
    form->previewDialog()->reject();
    // The form need not be gone when reject returns, so the check keeps the event loop running
    // until it is.
    QTRY_VERIFY(form.isNull());
    f->close();
}

void TestLinePanel::extraPrintsNeedSavedDocument_data()
{
    addBackendRows();
}

// Under a TEMP number (Add) and with no document of the series at all, the extra prints and
// the product set are off, and their handlers neither print nor open anything.
void TestLinePanel::extraPrintsNeedSavedDocument()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addSavedSales(t));
    // Removes the delivery order, head and lines, and keeps the tax invoice. The first half then
    // has a saved document to start from, and the second half an empty series.
    QVERIFY(t.exec(QStringLiteral("delete from invoice where inv_no = 'IVAA1000003'")));
    QVERIFY(t.exec(QStringLiteral("delete from invoice1 where inv_no = 'IVAA1000003'")));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '1', LINE5 = '1', VIEW1 = '0'")));
    const QStringList names = {"SpeedButton8", "BitBtn4", "BitBtn5", "BitBtn6"};
    // Returns the enabled buttons in the order of names, so the result can be compared with names
    // or with an empty list.
    auto enabled = [&](Tmobile *f) {
        QStringList on;
        for (const QString &n : names)
            if (w<QPushButton>(f, qPrintable(n))->isEnabled())
                on << n;
        return on;
    };
    // Calls the handlers directly, because click() does nothing on a disabled button and would not
    // show that the handlers refuse by themselves. A failed check in here leaves only the lambda:
    // the failure is recorded, but the test carries on after the call.
    auto tryAll = [&](Tmobile *f) {
        // No print uses -1 as its purpose, so any handler that gets as far as setting one is
        // caught.
        PrintPurposeNumber = -1;
        f->SpeedButton8Click();
        f->BitBtn5Click();
        f->BitBtn6Click();
        f->Button29Click();
        f->BitBtn4Click();
        QCOMPARE(PrintPurposeNumber, -1);
        QVERIFY(!f->lastPrintForm());
        QVERIFY(!f->findChild<QWidget *>(QStringLiteral("fsuit")));
    };
    ScriptedPrompt prompt;
    Tmobile *f = openForm(t, 1);
    QCOMPARE(enabled(f), names);
    w<QPushButton>(f, "SpeedButton1")->click();
    QVERIFY(w<QLineEdit>(f, "DBEdit2")->text().startsWith(QLatin1String("TEMP")));
    QCOMPARE(enabled(f), QStringList{});
    tryAll(f);
    // Leaves the unsaved document, and the buttons are on again for the saved one.
    w<QPushButton>(f, "SpeedButton6")->click();
    QCOMPARE(enabled(f), names);
    f->close();

    // The delivery-order series has no document: nothing is shown, nothing to print.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0'")));
    f = openForm(t, 1);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QString());
    QCOMPARE(enabled(f), QStringList{});
    // Checked by itself since names does not hold this button, although tryAll calls its handler
    // both times.
    QVERIFY(!w<QPushButton>(f, "Button29")->isEnabled());
    tryAll(f);
    QVERIFY(prompt.messages().isEmpty());
    f->close();
}

// The return note (printed, VIEW1 "1") and the short box label (previewed) as a person sees
// them: through pdftoppm, and their Thai text through pdftotext. Kept when
// TANDORO_SALES_SAMPLE_DIR names a folder.
void TestLinePanel::returnNoteAndLabelPdf()
{
    TANDORO_REQUIRE_TOOL("pdftoppm");
    TANDORO_REQUIRE_TOOL("pdftotext");
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(addSavedSales(t));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0', LINE5 = '1', VIEW1 = '1', LINE1 = '1'")));
    // The folder and its files are deleted when the test ends, so the PDFs survive only in the
    // folder named by the variable.
    QTemporaryDir tmp;
    const QString keep = qEnvironmentVariable("TANDORO_SALES_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : keep;
    const QString notePdf = dir + QStringLiteral("/return-note.pdf");
    const QString labelPdf = dir + QStringLiteral("/box-label.pdf");
    // Turns the print job into a PDF file. The path is captured by value because the hook stays
    // installed until cleanup, after the local variables are gone.
    PrintFormBase::setPrinterSetup([notePdf](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(notePdf);
    });
    ScriptedPrompt prompt;
    Tmobile *f = openForm(t, 1);
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA1000003"));
    w<QPushButton>(f, "Button29")->click();
    QVERIFY(!f->lastPrintForm()); // printed, no preview
    // Printing may still be writing the file. Each try builds a new QFileInfo, as an existing one
    // could keep answering with a remembered size; the lower limit rules out a file that has only
    // been started.
    QTRY_VERIFY(QFileInfo(notePdf).size() > 1000);
    w<QPushButton>(f, "BitBtn5")->click();
    QPointer<PrintFormBase> label = f->lastPrintForm();
    QVERIFY(label);
    QString err;
    // The export has to come before reject, since closing the preview ends the form that owns the
    // report.
    QVERIFY2(label->report().exportPdf(labelPdf, &err), qPrintable(err));
    label->previewDialog()->reject();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    f->close();

    // Returns the tool's output, or a marker when it exits with an error. Empty output could not
    // serve as the marker, because pdftoppm prints nothing when it succeeds.
    const auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(20000);
        return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QStringLiteral("<failed>");
    };
    for (const QString &pdf : {notePdf, labelPdf}) {
        // Cutting off ".pdf" gives the name pdftoppm builds on: return-note.pdf becomes
        // return-note-1.png for its first page.
        const QString base = pdf.chopped(4);
        QVERIFY(run(QStringLiteral("pdftoppm"), {"-png", "-r", "70", pdf, base}) != QLatin1String("<failed>"));
        QVERIFY(QFileInfo::exists(base + QStringLiteral("-1.png")));
    }
    const QString note = run(QStringLiteral("pdftotext"), {"-layout", notePdf, "-"});
    QVERIFY2(note.contains(QStringLiteral("ใบรับคืนสินค้า")), qPrintable(note));
    // On paper the number is split by dashes, so IVAA1000003 has to be looked for as
    // IVAA-1-000003.
    QVERIFY2(note.contains(QStringLiteral("IVAA-1-000003")), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("น้ำตาล")), qPrintable(note));
    const QString text = run(QStringLiteral("pdftotext"), {"-layout", labelPdf, "-"});
    // The customer's name and the remark come from the document's head, so the label must have
    // read more than the selected line.
    QVERIFY2(text.contains(QStringLiteral("ร้านดี")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2 กล่อง ส่งด่วน")), qPrintable(text));
}

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the meta-object code for Q_OBJECT would be missing at link time.
QTEST_MAIN(TestLinePanel)
#include "tst_linepanel.moc"
