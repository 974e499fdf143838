/*
 * Checks how a product's balances, lots, prices, captions, usage text and picture are read, shown
 * and saved. The database tests run once per backend: they fill the tables through addProduct()
 * and addLine(), call open() where the form is used, and then drive TRef_Part_Sql through its
 * click handlers. Results are compared on the form, in the tables or straight from StockBalance
 * and ProductView. The last two tests work on ProductPicture alone, in a temporary folder without
 * a database. init() resets the shared state before each row, so a row must set up what it needs
 * itself.
 */
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "masterdata/cRef_Part_Sql.h"
#include "masterdata/productview.h"
#include "platform/db/query.h"
#include "support/dbread.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The product register's lots, prices, stock, level captions, mixed-item page, usage text and
// picture, against real databases.
class TestProductPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // QtTest pairs slots by name: the _data slot fills the table of rows, and the slot without the
    // suffix runs once for each row.
    void balances_data();
    void balances();
    void lotLists_data();
    void lotLists();
    void firstAndLastLines_data();
    void firstAndLastLines();
    void purchasePriceShown_data();
    void purchasePriceShown();
    void chosenLotIsSaved_data();
    void chosenLotIsSaved();
    void averageFallback_data();
    void averageFallback();
    void levelCaptions_data();
    void levelCaptions();
    void mixPage_data();
    void mixPage();
    void usageText_data();
    void usageText();
    void pictureStaging_data();
    void pictureStaging();
    void pictureNamesStayInside_data();
    void pictureNamesStayInside();
    void pictureLinksAreNotFollowed_data();
    void pictureLinksAreNotFollowed();

private:
    // Kept out of the slots section because QtTest would run a private slot as a test of its own.
    static void backendRows();
};

namespace
{

// The form is created without a connection argument, so these globals have to point at the test
// database before a TRef_Part_Sql is made. init() resets the shared variables first, which is why
// each test calls this again.
void open(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
}

// The defaults are figures the tests count on: opening quantity 5, stored purchase price 4.25 and
// sale prices 10, 9, 8, 7 and 6 for the five levels. A different value in a result therefore shows
// that it came from a purchase line or a lot. A failed insert is recorded as a test failure but
// returns only from this helper, not from the calling test.
void addProduct(TestDb &t, const QString &code, const QString &cut = "1", const QString &type = "0",
                const QString &lot = QString(), int opening = 5)
{
    Query q(t.db(),
            QStringLiteral("insert into product (pro_no, pro_name, pro_unit, pro_total, cut_stock, tax_rate, "
                           "type_price, lot_default, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
                           "values (:n, 'สินค้า', 'ชิ้น', :o, :c, 7, :t, :l, 4.25, 10, 9, 8, 7, 6)"));
    q.bind(":n", code).bind(":o", opening).bind(":c", cut).bind(":t", type).bind(":l", lot);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

// lot nullptr: NULL attrib.
void addLine(TestDb &t, const char *table, const QString &code, const char *lot, const QString &qty,
             const QString &price = "0", int stkPost = 2, const QString &sale = "0")
{
    // The table name goes into the text because SQL cannot bind an identifier. The one sale value
    // is bound to all five price columns, so a test can read whichever level it likes and expect
    // the same number.
    Query q(t.db(),
            QStringLiteral("insert into %1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post, pro_sprice, "
                           "pro_sp2, pro_sp3, pro_sp4, pro_sp5) values ('D1', :n, :a, :q, :p, :s, :x, :x, :x, :x, :x)")
                .arg(QLatin1String(table)));
    // A typed null QVariant writes NULL, while "" is written as an empty string. The tests use
    // both forms, since a line without a lot can be stored either way.
    q.bind(":n", code).bind(":a", lot ? QVariant(QString::fromUtf8(lot)) : QVariant(QMetaType(QMetaType::QString)));
    q.bind(":q", qty).bind(":p", price).bind(":s", stkPost).bind(":x", sale);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

// An empty optional turns into text that no amount can equal, so a failed read shows up as an
// ordinary mismatch instead of an access to a missing value.
QString plain(const std::optional<Money> &m)
{
    return m ? m->toString(2) : QStringLiteral("<error>");
}

// A box of the product register by the column it shows (its object name).
QLineEdit *edit(QWidget *w, const QString &column)
{
    QLineEdit *box = w->findChild<QLineEdit *>(column);
    Q_ASSERT(box);
    return box;
}

} // namespace

void TestProductPages::backendRows()
{
    addBackendRows();
}

// QtTest calls this before each data row, not just once per test. The shared variables and the
// setting on Query outlive a single row, so they are put back here before the test calls open().
void TestProductPages::init()
{
    ResetSharedVariables();
    Query::failAfter(0);
}

// The three rows describe the same stock, so balances() can use one set of expected figures. They
// show that stk_post has no influence on the balance, and that 6 sold with a credit note of -2
// counts like 4 sold.
void TestProductPages::balances_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("receivedPost"); // stk_post of the goods-received lines
    QTest::addColumn<int>("soldPost");     // of the sale lines
    QTest::addColumn<bool>("credit");      // the 4 sold as 6 sold and a credit note of -2
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": posted")) << b << 2 << 1 << false;
        QTest::newRow(qPrintable(b + ": not posted")) << b << 0 << 0 << false;
        QTest::newRow(qPrintable(b + ": other posts, credit note")) << b << 1 << 2 << true;
    }
}

void TestProductPages::balances()
{
    QFETCH(QString, backend);
    QFETCH(int, receivedPost);
    QFETCH(int, soldPost);
    QFETCH(bool, credit);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1", "1", "0", "L1");
    addLine(t, "order1", "P1", "L1", "10", "0", receivedPost);
    addLine(t, "order1", "P1", nullptr, "3", "0", receivedPost);
    if (credit) {
        addLine(t, "invoice1", "P1", "L1", "6", "0", soldPost);
        addLine(t, "invoice1", "P1", "L1", "-2", "0", soldPost);
    } else {
        addLine(t, "invoice1", "P1", "L1", "4", "0", soldPost);
    }
    // Another product's lines count for nothing here.
    addProduct(t, "P2");
    addLine(t, "order1", "P2", "L1", "100");

    // Opening 5, received 10 and 3, sold 4: 5 + 13 - 4 = 14. The 100 received for P2 would show
    // here if the product were not part of the condition.
    QCOMPARE(plain(StockBalance::registerBalance(t.db(), "P1")), QStringLiteral("14.00"));
    // The opening quantity counts in a lot's balance too: 5 + 10 - 4 = 11.
    QCOMPARE(plain(StockBalance::registerLotBalance(t.db(), "P1", "L1")), QStringLiteral("11.00"));
    // An empty lot stands for the lines without one, NULL attrib included: 5 + 3 = 8. As the
    // opening 5 is in both lot figures, 11 and 8 do not add up to the 14 above.
    QCOMPARE(plain(StockBalance::registerLotBalance(t.db(), "P1", "")), QStringLiteral("8.00"));

    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    // Two products are stored, and the form has to come up on P1, or the balances below would
    // belong to P2. The form shows whole quantities without decimals.
    QCOMPARE(w->currentCode(), QStringLiteral("P1"));
    QCOMPARE(w->allLotsBalanceText(), QStringLiteral("14"));
    QCOMPARE(w->lotBalanceText(), QStringLiteral("11"));
    w->close();
}

void TestProductPages::lotLists_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("unlotted");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": two lots")) << b << false;
        QTest::newRow(qPrintable(b + ": two lots and lines without")) << b << true;
    }
}

void TestProductPages::lotLists()
{
    QFETCH(QString, backend);
    QFETCH(bool, unlotted);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1");
    // L2 is written before L1, and L1 twice, so the expected list holds only if the lots are
    // sorted and each is named once.
    addLine(t, "order1", "P1", "L2", "1");
    addLine(t, "order1", "P1", "L1", "1");
    addLine(t, "order1", "P1", "L1", "1");
    if (unlotted) {
        // The empty string and NULL must merge into a single empty entry, placed before L1.
        addLine(t, "order1", "P1", "", "1");
        addLine(t, "order1", "P1", nullptr, "1");
    }
    const QStringList expected = unlotted ? QStringList{"", "L1", "L2"} : QStringList{"L1", "L2"};
    QCOMPARE(ProductView(t.db()).lots("P1"), expected);

    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QStringList shown;
    for (int i = 0; i < w->lotList()->count(); ++i)
        shown << w->lotList()->itemText(i);
    QCOMPARE(shown, expected);
    w->close();
}

void TestProductPages::firstAndLastLines_data()
{
    backendRows();
}

// Needs no open(): the connection is handed to ProductView directly and no form is made.
void TestProductPages::firstAndLastLines()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    addProduct(t, "P1");
    // Each earlier line is changed after the later one is written: PostgreSQL then returns it
    // last when no order is asked for.
    addLine(t, "order1", "P1", "L1", "1", "10", 2, "11");
    addLine(t, "order1", "P1", "L1", "1", "20", 2, "21");
    QVERIFY(t.exec("update order1 set pro_qty = 2 where unit_price = 10"));
    // Three lines without a lot, mixing NULL and empty, with the prices 5, 7 and 6 in the order of
    // writing. The updates around them move 7 and 5 but must not change which line counts as the
    // last.
    addLine(t, "order1", "P1", nullptr, "1", "5");
    addLine(t, "order1", "P1", "", "1", "7");
    QVERIFY(t.exec("update order1 set pro_qty = 2 where unit_price = 7"));
    addLine(t, "order1", "P1", nullptr, "1", "6");
    QVERIFY(t.exec("update order1 set pro_qty = 3 where unit_price = 5"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, pro_price3) "
                   "values ('G1', 2, 4, 6, 30, 29, 28)"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, pro_price3) "
                   "values ('G1', 3, 5, 7, 40, 39, 38)"));
    QVERIFY(t.exec("update scale_mix set attrib = 'x' where pro_qty1 = 2"));

    ProductView v(t.db());
    // The first line of the lot decides, so 10 and not 20, although that line was updated after
    // the second was written.
    QCOMPARE(v.lotPurchasePrice("P1", "L1").toString(2), QStringLiteral("10.00"));
    // The sale prices come from the same first line. addLine() gave all its levels 11, while the
    // second line would give 21.
    QCOMPARE(v.lotPrices("P1", "L1").value()[4].toString(2), QStringLiteral("11.00"));
    // The line written last has price 6. Going by the latest update instead would give 5.
    QCOMPARE(v.lastPurchasePrice("P1").toString(2), QStringLiteral("6.00"));
    // With two rows for G1 the first one written supplies both quantities and prices: 2 and 28,
    // not 3 and 38.
    QCOMPARE(v.mixTiers("G1").quantities[0].toString(0), QStringLiteral("2"));
    QCOMPARE(v.mixTiers("G1").prices[2].toString(0), QStringLiteral("28"));
    // Nothing found: zeros.
    QCOMPARE(v.lotPurchasePrice("P1", "L9").toString(2), QStringLiteral("0.00"));
    // Unlike the purchase price, the sale prices of an unknown lot come back as no value rather
    // than as zeros, so a caller can tell the two cases apart.
    QVERIFY(!v.lotPrices("P1", "L9"));
    QCOMPARE(v.lastPurchasePrice("P9").toString(2), QStringLiteral("0.00"));
    QCOMPARE(v.mixTiers("G9").quantities[1].toString(2), QStringLiteral("0.00"));
}

// The expected texts differ in form as well as in value: a sale price taken from the product reads
// "10.00", one taken from a lot's line reads "15".
void TestProductPages::purchasePriceShown_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cutStock");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("sale1");
    QTest::addColumn<QString>("label");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name, const char *cut, const char *lot, const char *p, const char *s,
                       const char *l) {
            QTest::newRow(qPrintable(b + ": " + name)) << b << cut << lot << p << s << QString::fromUtf8(l);
        };
        row("stock kept, no lot: last purchase", "1", "", "7.00", "10.00", "ไม่กำหนด Lot No. หรือ S/N ");
        // With cut_stock 0 the purchase lines are passed over, even though P1 has some, and the
        // product's own 4.25 is shown.
        row("not stock kept: stored price", "0", "", "4.25", "10.00", "ไม่กำหนด Lot No. หรือ S/N ");
        row("default lot: its first line", "1", "L1", "12.00", "15", "Lot No. หรือ S/N  :  L1");
        // A default lot without a purchase line gives zeros; neither the product's prices nor the
        // last purchase steps in.
        row("default lot without line", "1", "L9", "0.00", "0", "Lot No. หรือ S/N  :  L9");
    }
}

void TestProductPages::purchasePriceShown()
{
    QFETCH(QString, backend);
    QFETCH(QString, cutStock);
    QFETCH(QString, lot);
    QFETCH(QString, purchase);
    QFETCH(QString, sale1);
    QFETCH(QString, label);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1", cutStock, "0", lot);
    addLine(t, "order1", "P1", nullptr, "1", "3");
    addLine(t, "order1", "P1", "", "1", "7");
    // Written last on purpose: the row that expects 7.00 as the last purchase shows that lines
    // with a lot are skipped there, otherwise it would be 12.00.
    addLine(t, "order1", "P1", "L1", "1", "12", 2, "15");
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QCOMPARE(edit(w, "pro_bprice")->text(), purchase);
    QCOMPARE(edit(w, "pro_sprice")->text(), sale1);
    QCOMPARE(w->lotLabelText(), label);
    w->close();
}

void TestProductPages::chosenLotIsSaved_data()
{
    backendRows();
}

void TestProductPages::chosenLotIsSaved()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1");
    // The two L1 lines have different prices, so the values 12 and 15 below can only come from the
    // first of them. L2 is there to make the choice a real one.
    addLine(t, "order1", "P1", "L1", "1", "12", 2, "15");
    addLine(t, "order1", "P1", "L1", "1", "13", 2, "16");
    addLine(t, "order1", "P1", "L2", "1", "20", 2, "25");
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    w->EditClick();
    // Changing the lot in edit fills the price boxes at once, before anything is saved.
    w->lotList()->setCurrentText("L1");
    QCOMPARE(edit(w, "pro_bprice")->text(), QStringLiteral("12.00"));
    QCOMPARE(edit(w, "pro_sp5")->text(), QStringLiteral("15"));
    w->PostClick();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('|')));
    // Saving makes the chosen lot the product's default and overwrites the stored prices, which
    // addProduct() had set to 4.25 for purchase, 10 for the first sale price and 6 for the fifth.
    QCOMPARE(cell(t, "select lot_default from product where pro_no = 'P1'"), QStringLiteral("L1"));
    QCOMPARE(num(t, "select pro_bprice from product where pro_no = 'P1'"), QStringLiteral("12.00"));
    QCOMPARE(num(t, "select pro_sprice from product where pro_no = 'P1'"), QStringLiteral("15.00"));
    QCOMPARE(num(t, "select pro_sp5 from product where pro_no = 'P1'"), QStringLiteral("15.00"));
    w->close();
}

void TestProductPages::averageFallback_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("lines"); // quantity:price of lines without lot
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("exact"); // to four decimals: the sum divided whole, rounded once
    for (const QString &b : TestDb::backends()) {
        // Weighted by quantity: (2 x 10 + 3 x 20) / 5 = 16, where a plain mean of the two prices
        // would be 15.
        QTest::newRow(qPrintable(b + ": weighted")) << b << QStringList{"2:10", "3:20"} << "16.00"
                                                    << "16.0000";
        // One line gives its own price back, 48.625. In two decimals the form rounds the half
        // upwards, to 48.63.
        QTest::newRow(qPrintable(b + ": a quarter")) << b << QStringList{"0.25:48.625"} << "48.63"
                                                     << "48.6250";
        // The sum is 0.0003 x 1.0001 + 0.0001 x 2 = 0.00050003, and divided by 0.0004 that is
        // 1.250075, so 1.2501. Rounding the sum to four decimals before dividing would lose the
        // last part and give 1.2500.
        QTest::newRow(qPrintable(b + ": below a ten-thousandth of the sum"))
            << b << QStringList{"0.0003:1.0001", "0.0001:2"} << "1.25"
            << "1.2501";
        QTest::newRow(qPrintable(b + ": no line without lot")) << b << QStringList{} << "4.25"
                                                               << "4.2500";
        // Quantities 2 and -2 leave nothing to divide by, so the fallback price is returned as if
        // there were no lines.
        QTest::newRow(qPrintable(b + ": quantities sum to zero")) << b << QStringList{"2:10", "-2:10"} << "4.25"
                                                                  << "4.2500";
    }
}

void TestProductPages::averageFallback()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, lines);
    QFETCH(QString, average);
    QFETCH(QString, exact);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1", "1", "0", "L1");
    // A line with a lot at a price far from the others: if it were counted, no row would reach its
    // expected average.
    addLine(t, "order1", "P1", "L1", "1", "99");
    for (const QString &l : lines)
        addLine(t, "order1", "P1", "", l.section(':', 0, 0), l.section(':', 1, 1));
    // The second argument is the price returned when no average can be formed. Four decimals are
    // compared here because the form shows only two.
    QCOMPARE(ProductView(t.db()).averagePurchasePrice("P1", Money::fromString("4.25")).toString(4), exact);
    // Emptying the lot list in edit shows the average (the stored price as its fallback).
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    w->EditClick();
    w->lotList()->setCurrentText("");
    QCOMPARE(edit(w, "pro_bprice")->text(), average);
    // Without a lot the sale price returns to the product's own 10; the L1 line carries 0.
    QCOMPARE(edit(w, "pro_sprice")->text(), QStringLiteral("10.00"));
    w->close();
}

void TestProductPages::levelCaptions_data()
{
    backendRows();
}

void TestProductPages::levelCaptions()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    // The type_price value picks the kind of caption: 1 gives the letters A to E, 0 gives the
    // thresholds from the scale table.
    addProduct(t, "P1", "1", "1");
    addProduct(t, "P2", "1", "0");
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << w->levelCaption(i);
    QCOMPARE(shown, (QStringList{"A", "B", "C", "D", "E"}));
    // Item 0 in edit re-reads the thresholds.
    QVERIFY(t.exec("update scale set scale2 = 6.5"));
    // The scale table was changed while the form was already open, so the 6.5 expected below has
    // to come from a later read.
    w->EditClick();
    w->priceTypeList()->setCurrentIndex(0);
    // Qt does not emit activated() when code sets the index, only when a user picks an item, so
    // the handler is called by hand.
    w->PriceTypeListChange(0);
    QCOMPARE(edit(w, "type_price")->text(), QStringLiteral("0"));
    QCOMPARE(w->levelCaption(1), QStringLiteral("x 6.5"));
    w->CancelClick();
    // Put back before moving to P2. The form last showed 6.5, so "x 6" there means the thresholds
    // were read again for the next product.
    QVERIFY(t.exec("update scale set scale2 = 6"));
    w->navigateNext();
    QCOMPARE(w->levelCaption(0), QStringLiteral("x 1"));
    QCOMPARE(w->levelCaption(1), QStringLiteral("x 6"));
    QCOMPARE(w->levelCaption(4), QStringLiteral("x 48"));
    w->close();
}

void TestProductPages::mixPage_data()
{
    backendRows();
}

void TestProductPages::mixPage()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    addProduct(t, "P1");
    // The product's own 9.5 differs from the 30 of its group, so the first price box tells which
    // of the two is shown.
    QVERIFY(t.exec("update product set pro_mix = 'G1', price1_mix = 9.5 where pro_no = 'P1'"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, pro_price3) "
                   "values ('G1', 2, 4, 6, 30, 29, 28)"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, pro_price3) "
                   "values ('G2345', 3, 5, 7, 40, 39, 38)"));
    QVERIFY(t.exec("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, pro_price3) "
                   "values ('G12', 1, 1, 1, 50, 49, 48)"));
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QCOMPARE(w->mixGroupBox()->currentText(), QStringLiteral("G1"));
    // The captions come from the group's quantities, counted from 0: tier 1 is pro_qty2, which is
    // 4 for G1.
    QCOMPARE(w->tierCaption(1), QStringLiteral("จำนวน >= 4"));
    QCOMPARE(w->tierPriceBox(0)->text(), QStringLiteral("9.50"));
    // The tier prices can be read but not typed over until EditClick().
    QVERIFY(w->tierPriceBox(0)->isReadOnly());
    w->MixItemClick();
    QVERIFY(w->mixPageShown());
    QCOMPARE(w->mixHeaderText(), QStringLiteral("รหัสสินค้า  P1   ชื่อสินค้า สินค้า"));

    // A chosen group brings its tiers and prices; a longer code from the list stays whole.
    w->EditClick();
    w->mixGroupBox()->setCurrentIndex(w->mixGroupBox()->findText("G2345"));
    w->MixGroupChosen();
    // Five characters, more than can be typed: the limit tested further down must not shorten a
    // code picked from the list.
    QCOMPARE(w->mixGroupBox()->currentText(), QStringLiteral("G2345"));
    QCOMPARE(w->tierCaption(2), QStringLiteral("จำนวน >= 7"));
    QCOMPARE(w->tierPriceBox(1)->text(), QStringLiteral("39"));
    w->mixGroupBox()->setCurrentIndex(w->mixGroupBox()->findText("G12"));
    w->MixGroupChosen();
    QCOMPARE(w->tierPriceBox(0)->text(), QStringLiteral("50"));
    // Typed after the group was chosen, so it has to win over the group's 49 when the product is
    // saved.
    w->tierPriceBox(1)->setText("37.5");
    w->PostClick();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('|')));
    QCOMPARE(cell(t, "select pro_mix from product where pro_no = 'P1'"), QStringLiteral("G12"));
    QCOMPARE(num(t, "select price2_mix from product where pro_no = 'P1'"), QStringLiteral("37.50"));
    // The untouched first box keeps the price that came with G12, and saving replaces the
    // product's earlier 9.5 with it.
    QCOMPARE(num(t, "select price1_mix from product where pro_no = 'P1'"), QStringLiteral("50.00"));

    // Typing is held to three characters; a group without row gives zeros.
    w->EditClick();
    w->mixGroupBox()->lineEdit()->clear();
    // Sent as single key presses so that the limit of the edit field applies as it does for a
    // user; the fourth letter is dropped.
    QTest::keyClicks(w->mixGroupBox()->lineEdit(), "XYZW");
    QCOMPARE(w->mixGroupBox()->currentText(), QStringLiteral("XYZ"));
    // No scale_mix row has the code XYZ. The quantities and prices of G12 must not stay on the
    // page, so each is expected as zero.
    w->MixGroupChosen();
    QCOMPARE(w->tierCaption(0), QStringLiteral("จำนวน >= 0"));
    QCOMPARE(w->tierPriceBox(2)->text(), QStringLiteral("0"));
    w->CancelClick();
    w->MixBackClick();
    QVERIFY(!w->mixPageShown());
    w->close();
}

void TestProductPages::usageText_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("howNo");
    QTest::addColumn<QStringList>("labels");
    for (const QString &b : TestDb::backends()) {
        // The first label joins how_no, how_type and how_to4 with three spaces between them;
        // how_to1 goes to the second label.
        QTest::newRow(qPrintable(b + ": a row")) << b << "H1" << QStringList{"H1   ทา   วันละ 2 ครั้ง", "บาง", "", ""};
        // An unknown code is not shown either: three empty parts with two separators leave six
        // spaces. With no code at all, in the next row, the label is entirely empty.
        QTest::newRow(qPrintable(b + ": a code without row")) << b << "H9" << QStringList{"      ", "", "", ""};
        QTest::newRow(qPrintable(b + ": none")) << b << "" << QStringList{"", "", "", ""};
    }
}

void TestProductPages::usageText()
{
    QFETCH(QString, backend);
    QFETCH(QString, howNo);
    QFETCH(QStringList, labels);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    QVERIFY(t.exec("insert into how (how_no, how_type, how_to1, how_to4) values ('H1', 'ทา', 'บาง', 'วันละ 2 ครั้ง')"));
    // The second row of the usage grid, picked below as index 1. It has no how_to4, so its label
    // ends in the three spaces of the separator.
    QVERIFY(t.exec("insert into how (how_no, how_type) values ('H2', 'กิน')"));
    addProduct(t, "P1");
    QVERIFY(t.exec(QStringLiteral("update product set how_no = '%1' where pro_no = 'P1'").arg(howNo)));
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QCOMPARE(w->usageTexts(), labels);
    // The usage page: a click in browsing changes nothing, in edit it picks the code to save.
    w->UsageClick();
    QVERIFY(w->usagePageShown());
    QCOMPARE(w->usageGrid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("วิธีใช้งาน (ระดับ 1)"));
    w->UsageGridClick(1);
    // Compared with the row's own code, which may be unknown or empty, to show that browsing
    // leaves it alone in each case.
    QCOMPARE(w->usageCode(), howNo);
    w->EditClick();
    w->UsageGridClick(1);
    QCOMPARE(w->usageTexts().first(), QStringLiteral("H2   กิน   "));
    w->PostClick();
    QCOMPARE(cell(t, "select how_no from product where pro_no = 'P1'"), QStringLiteral("H2"));
    w->close();
}

void TestProductPages::pictureStaging_data()
{
    backendRows();
}

void TestProductPages::pictureStaging()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    open(t);
    QTemporaryDir program;
    // AppFolder is set with a closing slash and has to be in place before the form is made, so
    // that its pictures are looked for in the temporary folder.
    AppFolder = program.path() + QStringLiteral("/");
    QDir(program.path()).mkdir("picture");
    const QString pictures = program.filePath("picture");
    QImage red(8, 8, QImage::Format_RGB32), blue(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QVERIFY(red.save(pictures + "/P1.jpg"));
    const QString chosen = program.filePath("new.jpg");
    QVERIFY(blue.save(chosen));
    // Creates an empty file: the temporary QFile closes it at the end of the statement. It has the
    // right extension but holds no image.
    QFile(program.filePath("bad.jpg")).open(QIODevice::WriteOnly);
    // JPEG is lossy, so a pixel is tested against a threshold rather than for exact blue. The red
    // picture has next to no blue and stays far below 200.
    auto bluish = [&](const QString &file) { return QColor(QImage(file).pixel(4, 4)).blue() > 200; };
    addProduct(t, "P1", "0");
    ScriptedPrompt prompt;
    QPointer<TRef_Part_Sql> w = new TRef_Part_Sql;
    w->FormActivate();
    QCOMPARE(w->pictureNameText(), QStringLiteral("P1.jpg"));

    // In browsing a chosen picture is only looked at.
    w->PictureClick();
    QVERIFY(w->picturePageShown());
    w->PictureFileClick(chosen);
    w->UsePictureClick();
    // The file on disk is the measure throughout: it must stay red until an edit is saved.
    QVERIFY(!bluish(pictures + "/P1.jpg"));
    // Cancel keeps the old picture.
    w->EditClick();
    w->PictureClick();
    w->PictureFileClick(chosen);
    w->UsePictureClick();
    w->CancelClick();
    QVERIFY(!bluish(pictures + "/P1.jpg"));
    // A file that is no image is refused.
    w->EditClick();
    w->PictureClick();
    w->PictureFileClick(program.filePath("bad.jpg"));
    w->UsePictureClick();
    // The refusal is reported by one message and leaves the edit open, so the next steps choose
    // another picture without a new EditClick().
    QCOMPARE(prompt.messages().size(), 1);
    // Save writes it.
    w->PictureClick();
    w->PictureFileClick(chosen);
    w->UsePictureClick();
    w->PostClick();
    QVERIFY(bluish(pictures + "/P1.jpg"));
    // A rename takes the picture along.
    w->EditClick();
    // No picture is chosen in this edit. The blue one saved before has to move from P1.jpg to
    // P2.jpg because the code changed.
    edit(w, "pro_no")->setText("P2");
    w->PostClick();
    QVERIFY(!QFile::exists(pictures + "/P1.jpg"));
    QVERIFY(bluish(pictures + "/P2.jpg"));
    QCOMPARE(w->pictureNameText(), QStringLiteral("P2.jpg"));
    // Still the one message about bad.jpg, so neither the save nor the rename reported anything.
    QCOMPARE(prompt.messages().size(), 1);
    w->close();
}

void TestProductPages::pictureNamesStayInside_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("parent folder") << "../x";
    QTest::newRow("backslash") << "a\\b";
    // On Windows "C:x" means a file relative to the current folder of drive C, so it would leave
    // the picture folder without containing a slash.
    QTest::newRow("drive") << "C:x";
    QTest::newRow("empty") << "";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("dots only") << "..";
}

void TestProductPages::pictureNamesStayInside()
{
    QFETCH(QString, code);
    QTemporaryDir program;
    QDir(program.path()).mkdir("picture");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString source = program.filePath("src.jpg");
    QVERIFY(img.save(source));
    ProductPicture p(program.filePath("picture"));
    // An empty path is the answer for a code that cannot serve as a file name in the picture
    // folder.
    QCOMPARE(p.fileFor(code), QString());
    // Staging a good image succeeds, so the failure of commit() in the next step is due to the
    // code alone. The empty first argument means that there is no earlier code to rename from.
    QVERIFY(p.stage(source));
    QVERIFY(!p.commit({}, code));
    // The counterpart: a dash, an underscore and a dot within the code are accepted, so the check
    // does not turn away ordinary codes.
    QVERIFY(p.fileFor("885-1_a.b").startsWith(program.filePath("picture") + "/"));
    // Nothing was written anywhere but the source.
    QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList{"src.jpg"});
    // The listing above covers only files directly in the program folder, where "../x" would have
    // ended up, so the picture folder is checked separately.
    QVERIFY(QDir(program.filePath("picture")).isEmpty());
}

// A picture file that is a link (or no plain file) is never written through: the outside file
// keeps its bytes, the save says why. Both ways a picture is written: a chosen one, a rename.
void TestProductPages::pictureLinksAreNotFollowed_data()
{
    QTest::addColumn<QString>("standIn"); // what stands at picture/P1.jpg
    QTest::addColumn<bool>("rename");     // P0 renamed to P1 instead of a chosen picture
    // Two ways of writing times four things standing at the target make eight rows.
    for (bool rename : {false, true}) {
        const char *how = rename ? "rename: " : "chosen: ";
        QTest::addRow("%slink to a file outside", how) << "outside" << rename;
        QTest::addRow("%slink to a file inside", how) << "inside" << rename;
        QTest::addRow("%sdangling link", how) << "dangling" << rename;
        QTest::addRow("%sfolder", how) << "folder" << rename;
    }
}

void TestProductPages::pictureLinksAreNotFollowed()
{
    QFETCH(QString, standIn);
    QFETCH(bool, rename);
    QTemporaryDir program;
    QDir root(program.path());
    QVERIFY(root.mkdir("picture"));
    const QString pictures = program.filePath("picture");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString source = program.filePath("src.jpg");
    QVERIFY(img.save(source));
    QFile outside(program.filePath("outside.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("keep me");
    outside.close();
    QFile inside(pictures + "/other.jpg");
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("keep me too");
    inside.close();
    const QString target = pictures + "/P1.jpg";
    if (standIn == "outside")
        QVERIFY(QFile::link(outside.fileName(), target));
    else if (standIn == "inside")
        QVERIFY(QFile::link(inside.fileName(), target));
    else if (standIn == "dangling")
        QVERIFY(QFile::link(program.filePath("gone.txt"), target));
    else
        QVERIFY(QDir(pictures).mkdir("P1.jpg"));
    // For a rename the picture already exists under the old code P0, and nothing is staged.
    // Otherwise the source is staged and the old code stays empty.
    if (rename)
        QVERIFY(QFile::copy(source, pictures + "/P0.jpg"));

    ProductPicture p(pictures);
    if (!rename)
        QVERIFY(p.stage(source));
    QVERIFY(!p.commit(rename ? QStringLiteral("P0") : QString(), QStringLiteral("P1")));
    // The message has to name the file that stood in the way.
    QVERIFY(p.errorText().contains("P1.jpg"));
    // Returns a marker text when the file cannot be opened, so a file that has vanished is not
    // mistaken for an empty one.
    auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    QCOMPARE(bytes(outside.fileName()), QByteArray("keep me"));
    QCOMPARE(bytes(inside.fileName()), QByteArray("keep me too"));
    // Writing through the dangling link would have created its target, so the target's own path is
    // checked.
    QVERIFY(!QFile::exists(program.filePath("gone.txt")));
    // The stand-in is left as it was, and a renamed product keeps its own picture.
    QFileInfo after(target);
    // isSymLink() looks at the link itself, so this holds for the dangling link too, where
    // exists() would say false.
    QCOMPARE(after.isSymLink() || after.isDir(), true);
    QCOMPARE(QFile::exists(pictures + "/P0.jpg"), rename);
}

QTEST_MAIN(TestProductPages)
#include "tst_productpages.moc"
