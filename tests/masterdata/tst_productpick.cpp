/*
 * Checks, on each database backend the test support offers, what a product pick hands to the sale
 * form: which stored product a typed code names, and the lot, quantity, price, discount, balance
 * and cost that go with it. Three tests fill a database with the small stock of shop() and compare
 * the results with figures worked out by hand. The last one seeds a product of its own and
 * compares two ways of reading the same facts. Each row opens its database, seeds it and then
 * calls the code under test, in that order; shop() also sets the price scale, so thresholds are
 * read after it.
 */
#include "core/stockbalance.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "support/testdb.h"

#include <QtTest>

class TestProductPick : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: resolveCode_data() fills a table, then resolveCode() runs
    // once for each of its rows. A column fetched in a test must have been added in its _data slot
    // under the same name and type, or the fetch fails.
    void resolveCode_data();
    void resolveCode();
    void forSale_data();
    void forSale();
    void lotForSale_data();
    void lotForSale();
    void saleFactsAsReadApart_data();
    void saleFactsAsReadApart();
};

namespace
{

// Runs one statement and answers with a bool instead of using QVERIFY, which would leave just this
// helper and let the caller go on. The callers wrap the result in QVERIFY themselves or chain it
// with &&.
bool exec(TestDb &t, const QString &sql)
{
    Query q(t.db(), sql);
    if (!q.exec()) {
        // The database's own error text is reported here, because the caller sees no more than
        // false.
        qWarning("%s", qPrintable(q.errorText()));
        return false;
    }
    return true;
}

// P1 by quantity (levels 20 .. 16 at 1, 10, 20, 30, 40; its newest receipt without lot sells at 22), G1 by grade, both
// stock-kept with an opening quantity of 5 and a default lot; P1 received twice without lot and once in L1, sold 2 of
// L1.
bool shop(TestDb &t)
{
    // The four product rows share this column list, so each of them must give its 17 values in
    // exactly this order.
    const QString product =
        QStringLiteral("insert into product (pro_no, pro_name, pro_group, pro_mix, pro_unit, pro_bprice, pro_sprice, "
                       "pro_sp2, pro_sp3, "
                       "pro_sp4, pro_sp5, cut_stock, tax_rate, type_price, lot_default, warn_term, pro_total) values ");
    // The && chain stops at the first statement that fails, so the last warning names the cause.
    // AB and ab differ in letter case alone, for resolveCode(). R1 and R2 bring in 10 each at a
    // net 10 and 12 x 0.5 = 6, hence the average cost of 8. R3 puts 4 into L1 and S1 takes 2 out,
    // which leaves 2 before the opening 5. Changing any of these figures changes the expected
    // values in the tables below.
    return exec(t,
                product + QStringLiteral(
                              "('P1', 'น้ำปลา', 'G', 'M1', 'ขวด', -3, 20, 19, 18, 17, 16, '1', 7, '0', '', '7', 5)")) &&
           exec(t, product + QStringLiteral(
                                 "('G1', 'ซีอิ๊ว', 'G', '', 'ขวด', 8, 30, 29, 28, 27, 26, '1', 0, '1', 'L1', '', 5)")) &&
           exec(t,
                product + QStringLiteral("('AB', 'upper', 'G', '', 'ชิ้น', 1, 1, 1, 1, 1, 1, '0', 7, '0', '', '', 0)")) &&
           exec(t,
                product + QStringLiteral("('ab', 'lower', 'G', '', 'ชิ้น', 1, 1, 1, 1, 1, 1, '0', 7, '0', '', '', 0)")) &&
           exec(t, QStringLiteral("update scale set SCALE1 = 1, SCALE2 = 10, SCALE3 = 20, SCALE4 = 30, SCALE5 = 40")) &&
           exec(t,
                QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post) "
                               "values ('R1', 'P1', '', 10, 10, 0, 2)")) &&
           exec(t,
                QStringLiteral(
                    "insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post, pro_sprice) "
                    "values ('R2', 'P1', '', 10, 12, 50, 2, 22)")) &&
           exec(t,
                QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post, "
                               "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
                               "values ('R3', 'P1', 'L1', 4, 9, 10, 2, 25, 24, 23, 22, 21)")) &&
           exec(
               t,
               QStringLiteral(
                   "insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values ('S1', 'P1', 'L1', 2, 1)"));
}

} // namespace

void TestProductPick::resolveCode_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code"); // empty: none
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": the same code")) << b << "P1"
                                                         << "P1";
        QTest::newRow(qPrintable(b + ": letter case aside")) << b << "p1"
                                                             << "P1";
        QTest::newRow(qPrintable(b + ": exact wins over case")) << b << "ab"
                                                                << "ab";
        // Both AB and ab match when case is ignored and neither matches exactly. Capital A comes
        // before small a in character code, so AB is the one expected.
        QTest::newRow(qPrintable(b + ": case only: the first by code")) << b << "Ab"
                                                                        << "AB";
        // P is the beginning of P1, so a lookup by prefix would wrongly find a product here.
        QTest::newRow(qPrintable(b + ": no such product")) << b << "P"
                                                           << "";
        // Pasted into the statement between quotes, this text would make the condition true for
        // every row and return some product. Finding none shows that it was compared as a plain
        // value.
        QTest::newRow(qPrintable(b + ": quote in the code is a value")) << b << "P1' or '1'='1"
                                                                        << "";
    }
}

// A typed or scanned code names one stored product or none: nothing near it is ever taken.
void TestProductPick::resolveCode()
{
    QFETCH(QString, backend);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    QString error;
    // "No product" becomes an empty string here, to match the empty code column of the table.
    QCOMPARE(ProductPick::resolveCode(t.db(), typed, &error).value_or(QString()), code);
    // Needed beside the comparison above: a failed query could also yield no code, and the rows
    // that expect none would then pass for the wrong reason.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestProductPick::forSale_data()
{
    // Amounts are kept as text in this table and turned into Money in the test, so a figure such
    // as 1.5 does not pass through a floating-point column.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("cost");
    for (const QString &b : TestDb::backends()) {
        // received 20 without lot + 5 opening; a negative buying price shows as 0
        QTest::newRow(qPrintable(b + ": sale, quantity 1 takes level 1 of the newest receipt without lot"))
            << b << "P1" << 1 << false << ""
            << ""
            << "1"
            << "22"
            << "5"
            << "25"
            << "0";
        // Same product and quantity as the row above, with kind 3 in place of 1: the price is 20
        // from the product row and not 22 from receipt R2.
        QTest::newRow(qPrintable(b + ": quotation offers the product's level 1")) << b << "P1" << 3 << false << ""
                                                                                  << ""
                                                                                  << "1"
                                                                                  << "20"
                                                                                  << "5"
                                                                                  << "25"
                                                                                  << "0";
        // default lot L1: received 4, sold 2, opening 5; grade C of the product row
        QTest::newRow(qPrintable(b + ": grade C from the default lot")) << b << "G1" << 2 << false << "C"
                                                                        << "L1"
                                                                        << "1"
                                                                        << "28"
                                                                        << "5"
                                                                        << "5"
                                                                        << "8";
        // G1 sells at 30, 29, 28, 27 and 26. Grade C above takes the third of these, 28; Z matches
        // no grade, so the first, 30, is expected instead of an error or a zero price.
        QTest::newRow(qPrintable(b + ": unknown grade falls back to level 1")) << b << "G1" << 2 << false << "Z"
                                                                               << "L1"
                                                                               << "1"
                                                                               << "30"
                                                                               << "5"
                                                                               << "5"
                                                                               << "8";
        // an edited line keeps its lot, quantity, price and discount
        QTest::newRow(qPrintable(b + ": editing keeps the line's own values")) << b << "P1" << 1 << true << ""
                                                                               << "L1"
                                                                               << "12"
                                                                               << "99"
                                                                               << "1.5"
                                                                               << "7"
                                                                               << "0";
    }
}

// The sale form's line panel opens with the price level, the discount, the lot and the balance
// of the picked product.
void TestProductPick::forSale()
{
    QFETCH(QString, backend);
    QFETCH(QString, code);
    QFETCH(int, kind);
    QFETCH(bool, editing);
    QFETCH(QString, grade);
    QFETCH(QString, lot);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, discount);
    QFETCH(QString, remaining);
    QFETCH(QString, cost);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    SalePickInput in;
    in.kind = kind;
    in.code = code;
    in.editing = editing;
    // The edit values are filled in for every row, also when editing is false. The rows for new
    // lines therefore show as well that these values are ignored: they expect quantity 1 and not
    // 12.
    in.editLot = QStringLiteral("L1");
    in.editQuantity = Money::fromInt(12);
    in.editUnitPrice = Money::fromInt(99);
    in.editDiscount = Money::fromString(QStringLiteral("1.5"));
    // The source of the 5 in the discount column. An edited line keeps its own 1.5 instead.
    in.customerDiscount = Money::fromInt(5);
    in.grade = grade;
    // Must follow shop(), which sets the scale to 1, 10, 20, 30, 40. If the read fails, default
    // thresholds are used and the row goes on.
    in.thresholds = PriceLevels::readThresholds(t.db()).value_or(PriceLevels::Thresholds{});
    const SalePick p = ProductPick::forSale(t.db(), in);
    QVERIFY2(p.ok, qPrintable(p.error));
    QCOMPARE(p.product.proNo, code);
    QCOMPARE(p.lot, lot);
    // Holds for each row, as both P1 and G1 are stored with cut_stock '1'.
    QVERIFY(p.stockTracked);
    QCOMPARE(p.quantity, Money::fromString(quantity));
    // The quantity the line had before the edit is reported apart from the current one; a new line
    // has none, so zero is expected.
    QCOMPARE(p.oldQuantity, editing ? Money::fromInt(12) : Money());
    QCOMPARE(p.unitPrice, Money::fromString(price));
    QCOMPARE(p.discount, Money::fromString(discount));
    QCOMPARE(p.remaining, Money::fromString(remaining));
    QCOMPARE(p.cost, Money::fromString(cost));

    // The same input with an unknown code. This runs after each row, so it covers new and edited
    // lines and all three kinds.
    in.code = QStringLiteral("NONE");
    const SalePick none = ProductPick::forSale(t.db(), in);
    QVERIFY(!none.ok);
    // An unknown product gives ok = false with no error text, so a caller can tell it from a
    // failed query, whose text the check on p.error above would print.
    QVERIFY(none.error.isEmpty());
}

void TestProductPick::lotForSale_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("price");
    for (const QString &b : TestDb::backends()) {
        // 10 x 1 and 12 x 0.5 averaged; received 20 without lot + 5 opening, the balance the
        // product pick shows
        QTest::newRow(qPrintable(b + ": no lot: average net cost")) << b << ""
                                                                    << "8"
                                                                    << "25"
                                                                    << "22";
        // 9 less 10 %; 4 received, 2 sold, 5 opening; level 1 of the lot's own receipt
        QTest::newRow(qPrintable(b + ": lot L1: its receipt")) << b << "L1"
                                                               << "8.1"
                                                               << "7"
                                                               << "25";
        // L9 has no receipt, so there is no net cost and no receipt price. What is left is the
        // opening quantity of 5 and level 1 of the product row, 20.
        QTest::newRow(qPrintable(b + ": a lot never received")) << b << "L9"
                                                                << "0"
                                                                << "5"
                                                                << "20";
    }
}

// A lot typed for the picked product: its net cost, its balance and its sale price.
void TestProductPick::lotForSale()
{
    QFETCH(QString, backend);
    QFETCH(QString, lot);
    QFETCH(QString, cost);
    QFETCH(QString, remaining);
    QFETCH(QString, price);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(shop(t));
    const auto th = PriceLevels::readThresholds(t.db()).value_or(PriceLevels::Thresholds{});
    // Quantity 1 stays at the first threshold, so level 1 is the price expected for each lot: 22,
    // 25 or 20.
    const SaleLotPick p = ProductPick::lotForSale(t.db(), QStringLiteral("P1"), lot, Money::fromInt(1), th, {});
    QVERIFY2(p.ok, qPrintable(p.error));
    // The unit and the warning term are those of P1's product row, so they are the same whichever
    // lot is typed, even one never received.
    QCOMPARE(p.unit, QStringLiteral("ขวด"));
    QCOMPARE(p.warnTerm, QStringLiteral("7"));
    QCOMPARE(p.cost, Money::fromString(cost));
    QCOMPARE(p.remaining, Money::fromString(remaining));
    QCOMPARE(p.unitPrice, Money::fromString(price));
}

// The macro supplies main(), and the .moc include brings in the meta-object code that a Q_OBJECT
// class declared in a .cpp needs. Both need no more than the class declaration above, so the slots
// defined after them run like the others.
QTEST_MAIN(TestProductPick)
#include "tst_productpick.moc"

void TestProductPick::saleFactsAsReadApart_data()
{
    QTest::addColumn<QString>("backend");
    // These are SQL literals with their own quotes, put into the statement as they stand. That is
    // the way to tell a NULL lot from an empty one, and why %2 below has no quotes around it while
    // %1 has.
    QTest::addColumn<QString>("lotDefault"); // "NULL" for a NULL column
    QTest::addColumn<QString>("cutStock");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": no lot, NULL")) << b << "NULL"
                                                        << "1";
        QTest::newRow(qPrintable(b + ": no lot, empty")) << b << "''"
                                                         << "1";
        QTest::newRow(qPrintable(b + ": a lot")) << b << "'L1'"
                                                 << "1";
        QTest::newRow(qPrintable(b + ": a Thai lot")) << b << "'ล็อต ๒'"
                                                      << "1";
        // The test inserts no line for L9, so the sums run over nothing and no receipt price
        // exists. Both readings must agree on that case too.
        QTest::newRow(qPrintable(b + ": a lot without lines")) << b << "'L9'"
                                                               << "1";
        // Receipts with prices exist for the empty lot here as well, yet the prices compared are
        // those of the product row, because the product is not kept in stock.
        QTest::newRow(qPrintable(b + ": not kept in stock")) << b << "''"
                                                             << "0";
    }
}

// The stock sums and the receipt prices resolveProduct() reads with the row are the figures
// StockBalance and PriceLevels read apart, for every kind of default lot: NULL and empty lots alike,
// lines with a NULL lot among those without, receipt lines without prices, lines of other statuses.
void TestProductPick::saleFactsAsReadApart()
{
    QFETCH(QString, backend);
    QFETCH(QString, lotDefault);
    QFETCH(QString, cutStock);
    TANDORO_OPEN_DB(t, backend);
    // The opening quantity of 1.5 is a fraction and differs from every line quantity below, so a
    // balance with the opening left out or added twice cannot match by chance.
    QVERIFY(exec(t, QStringLiteral("insert into product (pro_no, pro_name, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
                                   "pro_sp5, cut_stock, type_price, lot_default, pro_total) values ('X1', 'ของ', 5, 4, "
                                   "3, 2, 1, '%1', '0', %2, 1.5)")
                        .arg(cutStock, lotDefault)));
    // One template serves receipts and sales, as order1 and invoice1 share these columns. Its
    // arguments are table, lot, quantity, status, level 1 and level 2 price, all as SQL text.
    const QString line =
        QStringLiteral("insert into %1 (inv_no, pro_no, attrib, pro_qty, stk_post, pro_sprice, pro_sp2) "
                       "values ('D', 'X1', %2, %3, %4, %5, %6)");
    // Every row gets the lines of all four lots, so a reading that mixes up lots finds extra
    // quantities. NULL and '' are stored as separate lines, although both mean goods without lot.
    for (const QString &lot :
         {QStringLiteral("NULL"), QStringLiteral("''"), QStringLiteral("'L1'"), QStringLiteral("'ล็อต ๒'")}) {
        QVERIFY(exec(t, line.arg(QStringLiteral("order1"), lot, QStringLiteral("10.25"), QStringLiteral("2"),
                                 QStringLiteral("21"), QStringLiteral("NULL"))));
        // A later receipt without prices: both readings must treat its NULLs in the same way when
        // they choose the receipt that sets the price.
        QVERIFY(exec(t, line.arg(QStringLiteral("order1"), lot, QStringLiteral("4"), QStringLiteral("2"),
                                 QStringLiteral("NULL"), QStringLiteral("NULL"))));
        // Another status, with the largest quantity and the highest prices. If one reading counted
        // this line and the other did not, the balances would be 99 apart.
        QVERIFY(exec(t, line.arg(QStringLiteral("order1"), lot, QStringLiteral("99"), QStringLiteral("4"),
                                 QStringLiteral("30"), QStringLiteral("29"))));
        QVERIFY(exec(t, line.arg(QStringLiteral("invoice1"), lot, QStringLiteral("3.5"), QStringLiteral("1"),
                                 QStringLiteral("NULL"), QStringLiteral("NULL"))));
        // The counterpart on the sales side: a line of another status, with a quantity of 7 where
        // the line before it has 3.5.
        QVERIFY(exec(t, line.arg(QStringLiteral("invoice1"), lot, QStringLiteral("7"), QStringLiteral("3"),
                                 QStringLiteral("NULL"), QStringLiteral("NULL"))));
    }
    QString error;
    const auto p = ProductPick::resolveProduct(t.db(), QStringLiteral("X1"), &error);
    QVERIFY2(p && p->saleFacts, qPrintable(error));
    // The balance without the opening quantity, to match received less sold. The one with the
    // opening is compared further down.
    const auto apart = StockBalance::remaining(t.db(), QStringLiteral("X1"), p->lotDefault);
    QVERIFY(apart);
    QCOMPARE(p->saleFacts->received - p->saleFacts->sold, *apart);
    const auto prices = PriceLevels::levelPrices(t.db(), QStringLiteral("X1"), p->lotDefault);
    QVERIFY(prices);
    // Receipt prices apply when the product is kept in stock and a receipt has some; otherwise the
    // row's own 5, 4, 3, 2, 1 count. The caller has to make this choice, since saleFacts reports
    // what the receipts say whatever cut_stock is.
    const PriceLevels::Prices fromRow =
        p->cutStock == QLatin1String("1") && p->saleFacts->receiptPrices ? *p->saleFacts->receiptPrices : p->salePrices;
    QCOMPARE(fromRow, *prices);
    // The pick of that row shows the same balance as the one read apart.
    SalePickInput in;
    in.code = QStringLiteral("X1");
    // Hands over the product already resolved, so the pick below is tested with the facts read
    // along with the row.
    in.known = p;
    const SalePick pick = ProductPick::forSale(t.db(), in);
    QVERIFY(pick.ok);
    QCOMPARE(pick.remaining, *StockBalance::remainingWithOpening(t.db(), QStringLiteral("X1"), p->lotDefault));
    // Thresholds and grade are taken from the same input as the pick, and 1 is the quantity of a
    // new line, so a difference in price can come just from how the two read it.
    const auto price = PriceLevels::PriceForQuantity(t.db(), QStringLiteral("X1"), p->lotDefault, QStringLiteral("1"),
                                                     in.thresholds, in.grade);
    QVERIFY(price.ok && price.price);
    QCOMPARE(pick.unitPrice, *price.price);
}
