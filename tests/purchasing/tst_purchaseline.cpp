/*
 * Saves, edits and deletes purchase lines through PurchaseLineStore on a test database and
 * compares what reaches the line, its product and the header totals. The database tests run once
 * per backend row: they open a database, add what they need and, where lines are involved, save a
 * header first, because a line carries the header's number. The document kind given to the store
 * steers the result: 3 and 4 receive goods and touch stock and product, while 5 and 6 are orders
 * that do not. Two tests sweep a fault over the statements of a save or a delete to show that it
 * is one transaction. The arithmetic of PurchaseTotals is tested apart, without a database.
 */
#include "helper_fixtures.h"
#include "support/builders.h"

#include "core/supervisorapproval.h"
#include "platform/db/query.h"
#include "purchasing/purchaseline.h"
#include "purchasing/purchasetotals.h"
#include "support/faultinjection.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QtTest>

// Qt Test runs the private slots as tests. A slot named like a test plus _data runs before it and
// supplies its rows, so the two names must stay in step, or QFETCH finds no columns.
class TestPurchaseLine : public QObject
{
    Q_OBJECT
private slots:
    void receiptLineUpdatesProduct_data();
    void receiptLineUpdatesProduct();
    void failedSaveRollsBackWhole_data();
    void failedSaveRollsBackWhole();
    void orderLineLeavesProduct_data();
    void orderLineLeavesProduct();
    void lineChecks_data();
    void lineChecks();
    void deleteNeedsStock_data();
    void deleteNeedsStock();
    void oldPricesOfSupplier_data();
    void oldPricesOfSupplier();
    void totals_data();
    void totals();
    void supervisor_data();
    void supervisor();
};

// A saved header of the kind with supplier S01, and the line store for it.
static QString savedHeader(TestDb &t, int kind, const QString &first = QStringLiteral("000001"))
{
    PurchaseHeaderStore s(t.db(), kind);
    PurchaseHeader h = Fx::header(kind);
    // The header starts without a bill discount, in step with the Money() that the line saves
    // below pass to the store. A discount left here would disagree with the sums the tests expect.
    h.cust_disc = Money();
    // A header that was not saved gives an empty number, which a test can check before it hangs
    // lines on it.
    if (s.saveNew(h, first) != PurchaseHeaderStore::SaveResult::Saved)
        return {};
    return h.inv_no;
}

// Builds a line in memory only. Price, tax, total and autoId stay unset, since the store works
// them out on saving: quantity 10 at 12 with rate 7 becomes price 120, tax 8.4 and total 128.4.
// The lot goes into attrib.
static PurchaseLine line(const QString &invNo, const QString &proNo, const QString &lot, int qty, int price)
{
    PurchaseLine l;
    l.inv_no = invNo;
    l.of_no = QStringLiteral("000");
    l.inv_date = QStringLiteral("01/03/2568");
    l.cust_no = QStringLiteral("S01");
    l.pro_no = proNo;
    l.pro_name = QStringLiteral("สินค้า");
    l.attrib = lot;
    l.pro_qty = Money::fromInt(qty);
    l.pro_unit = QStringLiteral("ชิ้น");
    l.unit_price = Money::fromInt(price);
    l.type_price = QStringLiteral("1");
    // The order matters: the first price ends up in the product's pro_sprice and the fifth in
    // pro_sp5. The fifth has a fraction, so a column or conversion that drops decimals shows up.
    l.salePrices = {Money::fromInt(30), Money::fromInt(29), Money::fromInt(28), Money::fromInt(27),
                    Money::fromString(QStringLiteral("26.5"))};
    l.tax_rate = Money::fromInt(7);
    l.cut_stock = QStringLiteral("1");
    return l;
}

void TestPurchaseLine::receiptLineUpdatesProduct_data()
{
    // Supplies the backend column that the test fetches, so the same expectations hold for the SQL
    // of each backend listed.
    addBackendRows();
}

// A received line: stk_post 2, the product's buying price, five sale prices, price type and
// default lot take the line's values; the header totals follow; an edit leaves the default lot.
void TestPurchaseLine::receiptLineUpdatesProduct()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    const QString inv = savedHeader(t, 4);
    QVERIFY(!inv.isEmpty());
    // The last argument is the VAT mode: "0" puts VAT on top of the price, "1" takes it out of the
    // price. Here 120 therefore grows to 128.4.
    PurchaseLineStore store(t.db(), 4, QStringLiteral("0"));
    PurchaseLine l = line(inv, QStringLiteral("P1"), QStringLiteral("L1"), 10, 12);
    PurchaseTotals tot;
    // The arguments after the line are the lot to make the product's default, the bill discount,
    // and an optional place for the new document totals.
    QVERIFY2(store.save(true, l, QStringLiteral("L1"), Money(), &tot), qPrintable(store.errorText()));
    // The store writes the new row's id back into the caller's line.
    QVERIFY(l.autoId > 0);
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), QStringLiteral("L1"));
    // The product value comes back as text, so it is parsed and compared as an amount; the way a
    // backend prints decimals then plays no part.
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"))),
             Money::fromInt(12));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_sprice"))),
             Money::fromInt(30));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_sp5"))),
             Money::fromString(QStringLiteral("26.5")));
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("type_price")), QStringLiteral("1"));

    const QList<PurchaseLine> lines = store.lines(inv);
    // Checked first, because at(0) on an empty list would stop the whole test program.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).stk_post, Money::fromInt(2));
    QCOMPARE(lines.at(0).price, Money::fromInt(120));
    QCOMPARE(lines.at(0).tax, Money::fromString(QStringLiteral("8.4")));
    QCOMPARE(lines.at(0).total, Money::fromString(QStringLiteral("128.4")));
    // The totals handed back by save must agree with those stored in the header, which are loaded
    // afresh below.
    QCOMPARE(tot.grandTotal, Money::fromString(QStringLiteral("128.4")));
    const std::optional<PurchaseHeader> h = PurchaseHeaderStore(t.db(), 4).load(inv);
    QCOMPARE(h->total, Money::fromInt(120));
    QCOMPARE(h->tax, Money::fromString(QStringLiteral("8.4")));
    QCOMPARE(h->sum_total, Money::fromString(QStringLiteral("128.4")));

    // Stock of the trade-document form (receipts less sales) and of the register (+ opening).
    QCOMPARE(store.remainingQuantity(QStringLiteral("P1"), QStringLiteral("L1")), Money::fromInt(10));
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("4"))}));
    // 10 received less 4 sold leaves 6.
    QCOMPARE(store.remainingQuantity(QStringLiteral("P1"), QStringLiteral("L1")), Money::fromInt(6));
    // An empty lot does not mean "over all lots": P1 still has 6 in L1, yet the answer is zero.
    QCOMPARE(store.remainingQuantity(QStringLiteral("P1"), QString()), Money());

    // The edit starts from the line as read back, so it carries the stored id and replaces that
    // row.
    PurchaseLine e = lines.at(0);
    e.unit_price = Money::fromInt(11);
    e.salePrices[0] = Money::fromInt(31);
    // The default lot passed here must be ignored, because an edit leaves lot_default alone. The
    // odd value would be easy to spot in the product if it were written.
    QVERIFY(store.save(false, e, QStringLiteral("NEVER"), Money()));
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), QStringLiteral("L1"));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"))),
             Money::fromInt(11));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_sprice"))),
             Money::fromInt(31));
    // Still one line, now 10 at 11, so the header total falls from 120 to 110.
    QCOMPARE(store.lines(inv).size(), 1);
    QCOMPARE(PurchaseHeaderStore(t.db(), 4).load(inv)->total, Money::fromInt(110));
}

void TestPurchaseLine::failedSaveRollsBackWhole_data()
{
    addBackendRows();
}

// Whichever statement fails, neither the line, nor the product, nor the header totals change.
void TestPurchaseLine::failedSaveRollsBackWhole()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    const QString inv = savedHeader(t, 3);
    PurchaseLineStore store(t.db(), 3, QStringLiteral("0"));
    PurchaseLine first = line(inv, QStringLiteral("P1"), QString(), 1, 5);
    // This save succeeds and sets the state a failed one must fall back to: one line, a header
    // total of 5 and an empty default lot, since the empty lot passed here replaces the product's
    // old one.
    QVERIFY(store.save(true, first, QString(), Money()));
    // Read after the first line went in, so it is the price that line left behind and not the one
    // the product was created with.
    const QString priceBefore = Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"));

    // Price and lot differ from the first line, so a product update that survives a rollback
    // cannot go unnoticed.
    PurchaseLine l = line(inv, QStringLiteral("P1"), QStringLiteral("L9"), 3, 40);
    auto save = [&] { return store.save(true, l, QStringLiteral("L9"), Money()); };
    // The check macros return from the lambda only, not from the test. On success the header must
    // hold 5 + 3 * 40 = 125.
    auto check = [&](int, bool saved) {
        if (saved) { // the same save goes through once nothing fails
            QVERIFY(l.autoId != 0);
            QCOMPARE(store.lines(inv).size(), 2);
            QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->total, Money::fromInt(125));
            return;
        }
        // The same l is used for each attempt of the sweep. An id left in it by a rolled-back
        // insert would point to a row that does not exist.
        QCOMPARE(l.autoId, 0);
        QCOMPARE(store.lines(inv).size(), 1);
        QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice")), priceBefore);
        QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), QString());
        QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->total, Money::fromInt(5));
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

void TestPurchaseLine::orderLineLeavesProduct_data()
{
    addBackendRows();
}

// Purchase-order lines move no stock, carry no lot and leave the product as it was.
void TestPurchaseLine::orderLineLeavesProduct()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    const QString inv = savedHeader(t, 6);
    PurchaseLineStore store(t.db(), 6, QStringLiteral("1"));
    // With VAT mode "1" the 107 already contains the tax, 107 * 7 / 107 = 7. On top of the price
    // it would be 7.49, so the tax check below also proves the mode.
    PurchaseLine l = line(inv, QStringLiteral("P1"), QStringLiteral("L1"), 1, 107);
    QVERIFY(store.save(true, l, QStringLiteral("L1"), Money()));
    const QList<PurchaseLine> lines = store.lines(inv);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).stk_post, Money());
    // The line came in with lot L1, and so did the default lot argument; the store drops both for
    // an order.
    QCOMPARE(lines.at(0).attrib, QString());
    QCOMPARE(lines.at(0).tax, Money::fromInt(7));
    // OLD, 10 and 20 are the values the product was created with; a receipt would have replaced
    // them with L1, 107 and 30.
    QCOMPARE(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("lot_default")), QStringLiteral("OLD"));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_bprice"))),
             Money::fromInt(10));
    QCOMPARE(Money::fromString(Fx::productValue(t, QStringLiteral("P1"), QStringLiteral("pro_sprice"))),
             Money::fromInt(20));
    QCOMPARE(store.remainingQuantity(QStringLiteral("P1"), QString()), Money());
    // a purchase-order line is deleted without a stock test
    QCOMPARE(store.remove(lines.at(0).autoId, inv, Money()), PurchaseLineStore::DeleteResult::Deleted);
}

void TestPurchaseLine::lineChecks_data()
{
    addBackendRows();
}

// A lot received before is refused on adding, accepted on editing; an edit may not take away
// more than is left; purchase orders accept both.
void TestPurchaseLine::lineChecks()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    QVERIFY(Build::addProduct(
        t.db(), Build::boughtProduct(QStringLiteral("P2"), QStringLiteral("น้ำปลา")))); // same name, another product
    const QString inv = savedHeader(t, 3);
    PurchaseLineStore store(t.db(), 3, QStringLiteral("0"));
    PurchaseLine l = line(inv, QStringLiteral("P1"), QStringLiteral("L1"), 10, 5);
    QVERIFY(store.save(true, l, QStringLiteral("L1"), Money()));
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("7"))}));
    using C = PurchaseLineStore::Check;
    // The amounts passed to check are, in order, the line's old quantity, what is left of the lot
    // now, and the new quantity.
    const Money ten = Money::fromInt(10), one = Money::fromInt(1);
    QCOMPARE(store.check(true, QString(), QString(), one, Money(), one), C::NoProduct);
    QCOMPARE(store.check(true, QStringLiteral("P1"), QStringLiteral("L1"), one, Money(), one), C::DuplicateLot);
    // Lots are compared with regard to case, on each backend: l1 is not L1.
    QCOMPARE(store.check(true, QStringLiteral("P1"), QStringLiteral("l1"), one, Money(), one), C::Ok);
    // The same lot number may exist under another product. P2 shares its name with P1, so this
    // also shows that the match goes by product number.
    QCOMPARE(store.check(true, QStringLiteral("P2"), QStringLiteral("L1"), one, Money(), one), C::Ok);
    QCOMPARE(store.check(true, QStringLiteral("P1"), QString(), one, Money(), one), C::Ok);
    const Money balance = store.remainingQuantity(QStringLiteral("P1"), QStringLiteral("L1"));
    QCOMPARE(balance, Money::fromInt(3));
    // What is left after an edit is balance less old plus new quantity: 3 - 10 + 7 = 0 is still
    // allowed, whereas 3 - 10 + 6 = -1 is short by one.
    QCOMPARE(store.check(false, QStringLiteral("P1"), QStringLiteral("L1"), ten, balance, Money::fromInt(7)), C::Ok);
    QCOMPARE(store.check(false, QStringLiteral("P1"), QStringLiteral("L1"), ten, balance, Money::fromInt(6)),
             C::QuantityShort);
    // An order store on the same database accepts the known lot and also the edit from 10 to 1,
    // which a receipt would refuse because it leaves -6.
    PurchaseLineStore orders(t.db(), 5, QStringLiteral("0"));
    QCOMPARE(orders.check(true, QStringLiteral("P1"), QStringLiteral("L1"), one, Money(), one), C::Ok);
    QCOMPARE(orders.check(false, QStringLiteral("P1"), QStringLiteral("L1"), ten, balance, one), C::Ok);
    QCOMPARE(store.lotList(QStringLiteral("P1")), QStringList{QStringLiteral("L1")});
    QCOMPARE(store.product(QStringLiteral("P2"))->proNo, QStringLiteral("P2"));
    // The lookup takes a product number; a name, even one that exists, finds nothing.
    QVERIFY(!store.product(QStringLiteral("น้ำปลา")));
}

void TestPurchaseLine::deleteNeedsStock_data()
{
    addBackendRows();
}

// A received line of 10 of which 8 went out stays; once the sale is gone it can be deleted, and
// the header totals follow.
void TestPurchaseLine::deleteNeedsStock()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    const QString inv = savedHeader(t, 3);
    PurchaseLineStore store(t.db(), 3, QStringLiteral("0"));
    PurchaseLine a = line(inv, QStringLiteral("P1"), QStringLiteral("L1"), 10, 5);
    PurchaseLine b = line(inv, QStringLiteral("P1"), QStringLiteral("L2"), 2, 5);
    QVERIFY(store.save(true, a, QStringLiteral("L1"), Money()));
    QVERIFY(store.save(true, b, QStringLiteral("L2"), Money()));
    QVERIFY(Build::saleLines(t.db(), {Build::sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("8"))}));
    // Removing the line would take back 10 while only 10 - 8 = 2 are left in L1.
    QCOMPARE(store.remove(a.autoId, inv, Money()), PurchaseLineStore::DeleteResult::NotEnoughStock);
    QCOMPARE(store.lines(inv).size(), 2);
    // The id must belong to the given document. The lot is still short at this point, and the
    // answer is nevertheless NotFound.
    QCOMPARE(store.remove(a.autoId, QStringLiteral("RCAA3999999"), Money()), PurchaseLineStore::DeleteResult::NotFound);
    // With the sale lines gone the balance of L1 is back at 10, so from here on only an injected
    // fault can stop the delete.
    QVERIFY(t.exec(QStringLiteral("delete from invoice1")));
    const Money sumBefore = PurchaseHeaderStore(t.db(), 3).load(inv)->sum_total;
    PurchaseTotals tot;
    // Kept outside the lambda, because the sweep passes on a mere yes or no and the check needs to
    // tell Failed from the other refusals.
    PurchaseLineStore::DeleteResult result{};
    auto remove = [&] {
        result = store.remove(a.autoId, inv, Money::fromInt(1), &tot);
        return result == PurchaseLineStore::DeleteResult::Deleted;
    };
    auto check = [&](int, bool removed) {
        if (!removed) {
            QCOMPARE(result, PurchaseLineStore::DeleteResult::Failed);
            QCOMPARE(store.lines(inv).size(), 2);
            // The header is compared too, as a delete that kept the line but had already rewritten
            // the totals would be half done.
            QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->sum_total, sumBefore);
            return;
        }
        QCOMPARE(store.lines(inv).size(), 1);
        // Line b remains with 2 * 5 = 10, and the bill discount of 1 passed to remove brings it to
        // 9.
        QCOMPARE(tot.grandTotal, Money::fromInt(9));
        QCOMPARE(PurchaseHeaderStore(t.db(), 3).load(inv)->sum_total, Money::fromInt(9));
    };
    TANDORO_SWEEP_FAULTS(remove, check);
}

void TestPurchaseLine::oldPricesOfSupplier_data()
{
    addBackendRows();
}

// Past buying prices are listed per product and supplier, without repeats and in rising order, and
// from the documents of the store's own kind.
void TestPurchaseLine::oldPricesOfSupplier()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::boughtProduct(QStringLiteral("P1"), QStringLiteral("น้ำปลา"))));
    const QString inv = savedHeader(t, 3);
    PurchaseLineStore store(t.db(), 3, QStringLiteral("0"));
    // Saved out of order and with 12 twice, so the expected list of 10 and 12 proves both the
    // sorting and the merging.
    for (int price : {12, 10, 12}) {
        PurchaseLine l = line(inv, QStringLiteral("P1"), QString(), 1, price);
        QVERIFY(store.save(true, l, QString(), Money()));
    }
    PurchaseLine other = line(inv, QStringLiteral("P1"), QString(), 1, 99);
    // Only the line names S02; its header still belongs to S01. That 99 is missing below shows
    // that the supplier is taken from the line.
    other.cust_no = QStringLiteral("S02");
    QVERIFY(store.save(true, other, QString(), Money()));
    QCOMPARE(store.oldPrices(QStringLiteral("P1"), QStringLiteral("S01")),
             (QList<Money>{Money::fromInt(10), Money::fromInt(12)}));
    QVERIFY(store.oldPrices(QStringLiteral("P1"), QStringLiteral("S03")).isEmpty());
    QVERIFY(PurchaseLineStore(t.db(), 5, QStringLiteral("0"))
                .oldPrices(QStringLiteral("P1"), QStringLiteral("S01"))
                .isEmpty());
}

// Needs no backend column, since the calculation works on plain values. The values of a row must
// follow the order of the columns.
void TestPurchaseLine::totals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("billDiscount");
    QTest::addColumn<QStringList>("lines"); // qty;price;disc%;rate
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    QTest::newRow("4 inclusive 107") << 4 << "1"
                                     << "0" << QStringList{"1;107;0;7"} << "100"
                                     << "0"
                                     << "7"
                                     << "107";
    // 3 * 33.33 = 99.99, and 7 % of it is 6.9993, which is rounded to 7.
    QTest::newRow("4 exclusive") << 4 << "0"
                                 << "0" << QStringList{"3;33.33;0;7"} << "99.99"
                                 << "0"
                                 << "7"
                                 << "106.99";
    // 7 % of 0.07 is 0.0049, which rounds to nothing on each line. Taken on the sum of 0.14 it
    // would be 0.0098 and give 0.01, so the row fails if the rounding moves to the total.
    QTest::newRow("4 VAT per line to the satang") << 4 << "0"
                                                  << "0" << QStringList{"1;0.07;0;7", "1;0.07;0;7"} << "0.14"
                                                  << "0"
                                                  << "0.00"
                                                  << "0.14";
    // Each 10 contains 10 * 7 / 107 = 0.654, rounded to 0.65, together 1.30. Worked out on 20 at
    // once it would be 1.31.
    QTest::newRow("4 inclusive per line") << 4 << "1"
                                          << "0" << QStringList{"1;10;0;7", "1;10;0;7"} << "18.70"
                                          << "0"
                                          << "1.30"
                                          << "20";
    // The rate belongs to the line: both lines come to 100, but only the second bears tax.
    QTest::newRow("4 zero-rated line") << 4 << "0"
                                       << "0" << QStringList{"2;50;0;0", "1;100;0;7"} << "200"
                                       << "0"
                                       << "7"
                                       << "207";
    QTest::newRow("6 ignores bill discount") << 6 << "0"
                                             << "10" << QStringList{"1;100;0;7"} << "100"
                                             << "0"
                                             << "7"
                                             << "107";
    // Kind 3 bears no VAT, although its lines carry rate 7: 50 + 60 = 110, less the bill discount
    // of 10.
    QTest::newRow("3 bill discount") << 3 << "0"
                                     << "10" << QStringList{"1;50;0;7", "2;30;0;7"} << "110"
                                     << "10"
                                     << "0"
                                     << "100";
    // The line discount is a percentage: 99.99 less 10 % is 89.991, and the third decimal is kept.
    QTest::newRow("5 line discount") << 5 << "0"
                                     << "0" << QStringList{"3;33.33;10;0"} << "89.991"
                                     << "0"
                                     << "0"
                                     << "89.991";
}

// Turns the text of each row into line values, runs the calculation and compares the four sums as
// amounts, so "18.70" and "18.7" mean the same.
void TestPurchaseLine::totals()
{
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, billDiscount);
    QFETCH(QStringList, lines);
    QList<TotalsLine> ls;
    for (const QString &l : lines) {
        // A row needs four parts in the order quantity, price, discount and rate, as they are read
        // by index.
        const QStringList f = l.split(QLatin1Char(';'));
        ls.append({Money::fromString(f[0]), Money::fromString(f[1]), Money::fromString(f[2]), Money::fromString(f[3])});
    }
    const PurchaseTotals t = PurchaseTotals::compute(kind, typeVat, Money::fromString(billDiscount), ls);
    QFETCH(QString, sum);
    QFETCH(QString, discount);
    QFETCH(QString, vat);
    QFETCH(QString, grand);
    QCOMPARE(t.sum, Money::fromString(sum));
    QCOMPARE(t.discount, Money::fromString(discount));
    QCOMPARE(t.vat, Money::fromString(vat));
    QCOMPARE(t.grandTotal, Money::fromString(grand));
}

void TestPurchaseLine::supervisor_data()
{
    addBackendRows();
}

// Only a user with the editing right and the right password unlocks line changes.
void TestPurchaseLine::supervisor()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addUser(t.db(), QStringLiteral("boss"), QStringLiteral("s3cret"), 1));
    // Both users share a password, so the refusal of the clerk can come only from the missing
    // right.
    QVERIFY(Build::addUser(t.db(), QStringLiteral("clerk"), QStringLiteral("s3cret"), 0));
    useDatabase(t);
    auto granted = [&](const char *user, const char *password) {
        return SupervisorApproval::check(t.db(), QString::fromUtf8(user), QString::fromUtf8(password)).granted;
    };
    QVERIFY(granted("boss", "s3cret"));
    QVERIFY(!granted("clerk", "s3cret"));
    QVERIFY(!granted("boss", "wrong"));
    QVERIFY(!granted("nobody", "s3cret"));
    // An empty login must not pass for a user.
    QVERIFY(!granted("", ""));
}

// Runs without a GUI application object, as these tests touch stores and calculations only.
QTEST_GUILESS_MAIN(TestPurchaseLine)
#include "tst_purchaseline.moc"
