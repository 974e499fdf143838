/*
 * Checks the arithmetic and the storage of document lines: totals and line amounts as pure
 * calculations, then price choice, stock checks, group repricing and rollback against real
 * databases. The calculation tests feed table rows to compute() and compare four decimals. The
 * database tests build products and receipts, send a LineSaveInput through LineSave::save, and
 * then read the tables or the header back to see what was stored. Document kinds run through all
 * of it: the row names tie 1 to a delivery order, 2 to a tax invoice and 8 to a VAT quotation.
 * Shared variables are reset before every row, so no case depends on an earlier one.
 */
#include "core/clock.h"
#include "core/pricelevels.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "helper_salesfixture.h"
#include "platform/db/query.h"
#include "sales/documentheader.h"
#include "sales/lineamounts.h"
#include "sales/linesave.h"
#include "sales/salesmessages.h"
#include "support/builders.h"
#include "support/faultinjection.h"
#include "support/testdb.h"

#include <QtTest>

// Qt Test pairs each slot with the _data slot of the same name, which fills the table the test
// then fetches one row at a time. A column name in QFETCH or QTEST must match the addColumn name
// exactly, and so must its type.
class TestLines : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row, not once per test function. The language is fixed after the
    // reset because later cases compare message texts from SalesMsg.
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("0");
    }
    void totals_data();
    void totals();
    void lineAmounts_data();
    void lineAmounts();
    void priceLevels_data();
    void priceLevels();
    void saveWithStockCheck_data();
    void saveWithStockCheck();
    void mixRepricing_data();
    void mixRepricing();
    void failedSaveRollsBack_data();
    void failedSaveRollsBack();
    void savedLinesAsStored_data();
    void savedLinesAsStored();
};

namespace
{
// Builds amounts from text, so that a value such as 1.255 never passes through binary floating
// point.
Money M(const char *t)
{
    return Money::fromString(QLatin1String(t));
}
// Gives a line to be added with a tax rate of 7. Callers change only what their case is about,
// such as the mode and autoId for an edit, or autoMix for group repricing. The document number
// must already have a header row in the table of its kind, which the database tests insert first.
LineSaveInput lineInput(int kind, const QString &doc, const QString &pro, const char *qty, const char *price)
{
    LineSaveInput in;
    in.kind = kind;
    in.mode = EditMode::Add;
    in.docNumber = doc;
    in.branch = QStringLiteral("000");
    in.docDate = QStringLiteral("15/07/2567");
    in.customerNo = QStringLiteral("00012");
    in.line.pro_no = pro;
    in.line.pro_name = QStringLiteral("x");
    in.line.pro_qty = M(qty);
    in.line.unit_price = M(price);
    in.line.tax_rate = Money::fromInt(7);
    return in;
}
} // namespace

// Worked cases of the document totals, to the satang.
void TestLines::totals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("lines"); // q*u@d%r;...
    QTest::addColumn<QString>("billDiscount");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QString>("due");
    // 3*10 less 10 percent is 27.00 and 2*1.255 is 2.51, net 29.51. The tax of 7 percent, 2.0657,
    // keeps four decimals and is not rounded to the satang here.
    QTest::newRow("vat added, two lines") << 2 << "0"
                                          << "3*10@10%7;2*1.255@0%7"
                                          << "0"
                                          << "0"
                                          << "29.5100"
                                          << "2.0657"
                                          << "31.5757"
                                          << "31.5757";
    // The price already contains the tax: 107 splits into 100 net and 7 tax, and the grand total
    // stays 107.
    QTest::newRow("vat included") << 2 << "1"
                                  << "1*107@0%7"
                                  << "0"
                                  << "0"
                                  << "100.0000"
                                  << "7.0000"
                                  << "107.0000"
                                  << "107.0000";
    // The net stays at 100 before the bill discount. The discount lowers the grand total to 95,
    // and the deposit lowers only the amount due, to 75.
    QTest::newRow("delivery order, discount, deposit") << 1 << "0"
                                                       << "4*25@0%0"
                                                       << "5"
                                                       << "20"
                                                       << "100.0000"
                                                       << "0.0000"
                                                       << "95.0000"
                                                       << "75.0000";
    // The discount is not held back at zero: with no lines the grand total and the amount due both
    // become -5.
    QTest::newRow("no lines, bill discount") << 1 << "0"
                                             << ""
                                             << "5"
                                             << "0"
                                             << "0.0000"
                                             << "0.0000"
                                             << "-5.0000"
                                             << "-5.0000";
    QTest::newRow("tax invoice ignores bill discount") << 2 << "0"
                                                       << "1*100@0%7"
                                                       << "5"
                                                       << "0"
                                                       << "100.0000"
                                                       << "7.0000"
                                                       << "107.0000"
                                                       << "107.0000";
    // Tax is taken out line by line at each line's own rate. The 50 at rate 0 stays whole and the
    // 107 gives 100 + 7, so net is 150 and tax 7.
    QTest::newRow("zero rate line") << 2 << "1"
                                    << "1*50@0%0;1*107@0%7"
                                    << "0"
                                    << "0"
                                    << "150.0000"
                                    << "7.0000"
                                    << "157.0000"
                                    << "157.0000";
    // The line carries a rate of 7, yet with this tax type no tax is added or taken out.
    QTest::newRow("other TYPE_VAT no vat") << 8 << "2"
                                           << "1*100@0%7"
                                           << "0"
                                           << "0"
                                           << "100.0000"
                                           << "0.0000"
                                           << "100.0000"
                                           << "100.0000";
    // 3*0.335 is 1.005, which becomes 1.01. The line amount is rounded to two decimals, and an
    // exact half goes up, away from zero.
    QTest::newRow("gross rounds half away") << 1 << "0"
                                            << "3*0.335@0%0"
                                            << "0"
                                            << "0"
                                            << "1.0100"
                                            << "0.0000"
                                            << "1.0100"
                                            << "1.0100";
}

void TestLines::totals()
{
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, lines);
    QFETCH(QString, billDiscount);
    QFETCH(QString, deposit);
    QList<TotalsLine> ls;
    // Skipping empty parts makes an empty text mean no lines at all. Without it the split would
    // yield one empty entry, and a[1] would be read past the end of the list.
    for (const QString &l : lines.split(u';', Qt::SkipEmptyParts)) {
        // Cuts "3*10@10%7" into quantity 3, price 10, discount percent 10 and tax rate 7, the
        // order in which TotalsLine takes them.
        const QStringList a = l.split(QRegularExpression(QStringLiteral("[*@%]")));
        ls.append({Money::fromString(a[0]), Money::fromString(a[1]), Money::fromString(a[2]), Money::fromString(a[3])});
    }
    const DocumentTotals t =
        DocumentTotals::compute(kind, typeVat, ls, Money::fromString(billDiscount), Money::fromString(deposit));
    QTEST(t.net.toString(4), "net");
    QTEST(t.vat.toString(4), "vat");
    QTEST(t.grand.toString(4), "grand");
    QTEST(t.amountDue.toString(4), "due");
}

void TestLines::lineAmounts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    QTest::newRow("tax invoice added") << 2 << "0"
                                       << "1.8900"
                                       << "28.8900";
    // Tax contained in 27 is 27*7/107 = 1.76635..., kept to four decimals as 1.7664. The line
    // total stays 27 because nothing is added on top.
    QTest::newRow("tax invoice included") << 2 << "1"
                                          << "1.7664"
                                          << "27.0000";
    QTest::newRow("vat quotation added") << 8 << "0"
                                         << "1.8900"
                                         << "28.8900";
    // The same 27 with tax included gives 1.7700 for kind 8 and not 1.7664: here the contained tax
    // is rounded to two decimals. The two kinds must not be merged into one formula.
    QTest::newRow("vat quotation included") << 8 << "1"
                                            << "1.7700"
                                            << "27.0000";
    QTest::newRow("delivery order") << 1 << "0"
                                    << "0.0000"
                                    << "27.0000";
}

void TestLines::lineAmounts()
{
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    // Each row uses the same line, 3*10 less 10 percent, so the price of 27 is the same for every
    // kind and tax type, and only tax and total differ.
    const LineAmounts a = LineAmounts::compute(kind, typeVat, M("3"), M("10"), M("10"), M("7"));
    QCOMPARE(a.price.toString(4), QStringLiteral("27.0000"));
    QTEST(a.tax.toString(4), "tax");
    QTEST(a.total.toString(4), "total");
}

void TestLines::priceLevels_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("price"); // "-" no price at all
    for (const QString &b : TestDb::backends()) {
        // Returns the address of the new row because a plain auto return type would drop the
        // reference, and QTestData can't be copied. The callers dereference it and stream their
        // values into the row itself.
        auto row = [&](const char *n) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(n)));
        };
        *row("5.9999 level 1") << b << "Q"
                               << ""
                               << "5.9999"
                               << ""
                               << "10.0000";
        *row("6 level 2") << b << "Q"
                          << ""
                          << "6"
                          << ""
                          << "9.0000";
        *row("48 level 5") << b << "Q"
                           << ""
                           << "48"
                           << ""
                           << "6.0000";
        *row("grade C") << b << "G"
                        << ""
                        << "1"
                        << "C"
                        << "18.0000";
        *row("lot prices") << b << "S"
                           << "L1"
                           << "1"
                           << ""
                           << "31.0000";
        *row("no lot: newest receipt without lot") << b << "S"
                                                   << ""
                                                   << "6"
                                                   << ""
                                                   << "42.0000";
        *row("lot never received: product row") << b << "S"
                                                << "L9"
                                                << "1"
                                                << ""
                                                << "50.0000";
        // No level applies: level 1 of the same price source, never 0.
        *row("below first threshold") << b << "Q"
                                      << ""
                                      << "0.5"
                                      << ""
                                      << "10.0000";
        *row("zero quantity") << b << "Q"
                              << ""
                              << "0"
                              << ""
                              << "10.0000";
        *row("empty grade") << b << "G"
                            << ""
                            << "1"
                            << " "
                            << "20.0000";
        *row("grade outside A..E") << b << "G"
                                   << ""
                                   << "1"
                                   << "F"
                                   << "20.0000";
        *row("other price type") << b << "X"
                                 << ""
                                 << "48"
                                 << "C"
                                 << "70.0000";
        *row("below threshold, lot prices") << b << "S"
                                            << "L1"
                                            << "0.5"
                                            << ""
                                            << "31.0000";
        *row("below threshold, no lot") << b << "S"
                                        << ""
                                        << "0.5"
                                        << ""
                                        << "43.0000";
        *row("unknown product") << b << "NOPE"
                                << ""
                                << "1"
                                << "A"
                                << "-";
    }
}

// Every row gets its own database with the same four products, which differ in where their price
// comes from: Q goes by quantity, G by customer grade, X by neither, and S by the prices on its
// receipts. The thresholds are read once from the database and passed in, so the lookup does not
// fetch them itself.
void TestLines::priceLevels()
{
    QFETCH(QString, backend);
    QFETCH(QString, product);
    QFETCH(QString, lot);
    QFETCH(QString, qty);
    QFETCH(QString, grade);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("Q"), QStringLiteral("0"),
                                                           QStringLiteral("0"), {"10", "9", "8", "7", "6"})));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("G"), QStringLiteral("0"),
                                                           QStringLiteral("1"), {"20", "19", "18", "17", "16"})));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("S"), QStringLiteral("1"),
                                                           QStringLiteral("0"), {"50", "49", "48", "47", "46"})));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("X"), QStringLiteral("0"),
                                                           QStringLiteral("2"), {"70", "69", "68", "67", "66"})));
    // Lot L1 is received twice with different prices, and the rows expect 31 from the first
    // receipt, not 35 from the second.
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QStringLiteral("L1"),
                                                             QStringLiteral("5"), {"31", "30", "29", "28", "27"})}));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QStringLiteral("L1"),
                                                             QStringLiteral("5"), {"35", "34", "33", "32", "31"})}));
    // Without a lot it is the other way round: the later receipt counts. Quantity 6 gives its
    // second price, 42, and quantity 0.5 its first price, 43.
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QString(), QStringLiteral("5"),
                                                             {"40", "39", "38", "37", "36"})}));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("S"), QString(), QStringLiteral("5"),
                                                             {"43", "42", "41", "40", "39"})}));
    const auto th = PriceLevels::readThresholds(t.db());
    QVERIFY(th);
    const PriceLevels::Result r = PriceLevels::PriceForQuantity(t.db(), product, lot, qty, *th, grade);
    // An unknown product is not an error: the result is ok but holds no price, which the table
    // writes as "-". A caller has to test both ok and price.
    QVERIFY2(r.ok, qPrintable(r.error));
    QTEST(r.price ? r.price->toString(4) : QStringLiteral("-"), "price");
    // A quantity that is not a number is an error, unlike a quantity of zero, which gets the level
    // 1 price.
    QVERIFY(!PriceLevels::PriceForQuantity(t.db(), QStringLiteral("Q"), {}, QStringLiteral("abc"), *th, {}).ok);
}

void TestLines::saveWithStockCheck_data()
{
    addBackendRows();
}

// Lines of a stock-kept product: the balance is checked again inside the save, the stock effect is
// stored, and the header totals follow every line.
void TestLines::saveWithStockCheck()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // The last argument is the opening balance of 2. It is not part of remaining(), which sees
    // only the 3 received, but remainingWithOpening() adds it and gives 5.
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("0"),
                                                       {"10", "9", "8", "7", "6"}, {}, QStringLiteral("2"))));
    // The 7 is stored as the product's CUT_STOCK, a value that is neither 0 nor 1.
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("N1"), QStringLiteral("7"),
                                                           QStringLiteral("0"), {"4", "4", "4", "4", "4"})));
    QVERIFY(Build::receiptWithLines(t.db(), {Build::received(QStringLiteral("P1"), QString(), QStringLiteral("3"))}));
    // The 100 received under L1 must not help a line without a lot: stock is counted for each lot
    // on its own, so P1 without a lot still has 3.
    QVERIFY(Build::receiptWithLines(
        t.db(), {Build::received(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("100"))}));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no) values ('IVAA2000001')")));
    QVERIFY(t.exec(QStringLiteral("insert into quotation (inv_no) values ('QTAA8000001')")));
    QCOMPARE(*StockBalance::remaining(t.db(), QStringLiteral("P1"), QString()), Money::fromInt(3));
    QCOMPARE(*StockBalance::remainingWithOpening(t.db(), QStringLiteral("P1"), QString()), Money::fromInt(5));

    // 5 available (3 received + 2 opening): 5 passes, one more is refused.
    LineSave::Result r =
        LineSave::save(t.db(), lineInput(2, QStringLiteral("IVAA2000001"), QStringLiteral("P1"), "5", "10"));
    QVERIFY2(r.status == LineSave::Status::Ok, qPrintable(r.error));
    // 5*10 = 50 plus 7 percent tax is 53.50, so the totals handed back already include the line
    // just saved.
    QCOMPARE(r.totals.grand.toString(4), QStringLiteral("53.5000"));
    r = LineSave::save(t.db(), lineInput(2, QStringLiteral("IVAA2000001"), QStringLiteral("P1"), "1", "10"));
    QCOMPARE(int(r.status), int(LineSave::Status::NotEnough));
    QCOMPARE(r.message, SalesMsg::notEnough());
    // 3 received less 5 sold is -2. The opening 2 is left out of this figure, so a negative value
    // here does not mean that the stock was oversold. The refused line of 1 has not changed it.
    QCOMPARE(*StockBalance::remaining(t.db(), QStringLiteral("P1"), QString()), Money::fromInt(-2));
    QCOMPARE(*StockBalance::remaining(t.db(), QStringLiteral("P1"), QStringLiteral("L1")), Money::fromInt(100));

    // Changing the line from 5 to 5 passes (0 remaining + 5 old); another product on the line is refused.
    Query a(t.db(),
            QStringLiteral(
                "select auto, stk_post, cut_stock, price, tax, total from invoice1 where inv_no = 'IVAA2000001'"));
    QVERIFY(a.exec() && a.next());
    QCOMPARE(Money::fromVariant(a.value(1)), Money::fromInt(1));
    QCOMPARE(a.text(2), QStringLiteral("1"));
    QCOMPARE(Money::fromVariant(a.value(4)).toString(4), QStringLiteral("3.5000"));
    // An edit is matched to its stored row through autoId. The price drops to 9 here, which is why
    // the net further down counts 5*9 and not 5*10.
    LineSaveInput e = lineInput(2, QStringLiteral("IVAA2000001"), QStringLiteral("P1"), "5", "9");
    e.mode = EditMode::Edit;
    e.line.autoId = a.value(0).toLongLong();
    QCOMPARE(int(LineSave::save(t.db(), e).status), int(LineSave::Status::Ok));
    e.line.pro_no = QStringLiteral("N1");
    QCOMPARE(int(LineSave::save(t.db(), e).status), int(LineSave::Status::OtherProduct));

    // A code no product has is refused; a CUT_STOCK other than 0/1 is stored as "0" and never checked.
    QCOMPARE(int(LineSave::save(t.db(), lineInput(2, QStringLiteral("IVAA2000001"), QStringLiteral("NOPE"), "1", "1"))
                     .status),
             int(LineSave::Status::ProductNotFound));
    QCOMPARE(int(LineSave::save(t.db(), lineInput(2, QStringLiteral("IVAA2000001"), QStringLiteral("N1"), "50", "4"))
                     .status),
             int(LineSave::Status::Ok));
    // An item not kept in stock and a quotation line: no stock check, stk_post 1 and 4.
    LineSaveInput ns = lineInput(2, QStringLiteral("IVAA2000001"), QString(), "1", "100");
    ns.nonStockName = QStringLiteral("ค่าขนส่ง");
    QCOMPARE(int(LineSave::save(t.db(), ns).status), int(LineSave::Status::Ok));
    // 999 is far above the balance of P1 and still passes, since a quotation takes nothing from
    // stock.
    QCOMPARE(int(LineSave::save(t.db(), lineInput(8, QStringLiteral("QTAA8000001"), QStringLiteral("P1"), "999", "10"))
                     .status),
             int(LineSave::Status::Ok));
    Query c(
        t.db(),
        QStringLiteral(
            "select pro_no, cut_stock, stk_post, pro_name from invoice1 where inv_no = 'IVAA2000001' order by auto"));
    QVERIFY(c.exec());
    QStringList got;
    while (c.next())
        got << c.text(0) + u'|' + c.text(1) + u'|' + Money::fromVariant(c.value(2)).toString(0);
    // Three rows prove that the refused saves, too little stock, another product and an unknown
    // code, left nothing behind. The odd split of the last text is only adjacent literals, which
    // join to "||1".
    QCOMPARE(got, (QStringList{"P1|1|1", "N1|0|1",
                               "|"
                               "|1"}));
    Query q(t.db(), QStringLiteral("select stk_post from quotation1"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(Money::fromVariant(q.value(0)), Money::fromInt(4));
    // Header totals agree with the lines: 5*9 + 50*4 + 100 = 345 net, VAT 24.15.
    const auto h = DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000001"));
    QCOMPARE(h->total.toString(4), QStringLiteral("345.0000"));
    QCOMPARE(h->tax.toString(4), QStringLiteral("24.1500"));
    QCOMPARE(h->sum_total.toString(4), QStringLiteral("369.1500"));
    // Deleting the lines leaves zero totals.
    Query ids(t.db(), QStringLiteral("select auto from invoice1 where inv_no = 'IVAA2000001'"));
    QVERIFY(ids.exec());
    // The ids are collected before the first removal so that the query is not being stepped
    // through while its rows are deleted.
    QList<qint64> all;
    while (ids.next())
        all << ids.value(0).toLongLong();
    for (qint64 id : all)
        QCOMPARE(
            int(LineSave::remove(t.db(), 2, QStringLiteral("0"), QStringLiteral("IVAA2000001"), id, {}, {}).status),
            int(LineSave::Status::Ok));
    // The header row itself survives the removal of its last line, and its total goes back to
    // zero.
    QCOMPARE(DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000001"))->sum_total, Money());
}

void TestLines::mixRepricing_data()
{
    addBackendRows();
}

// Group with tiers 3, 6, 12: G = 4 -> price1_mix (9), G = 6 -> price2_mix (8) for every line of the
// group; down to G = 2 every line returns to its level price (level 1 below the first threshold).
void TestLines::mixRepricing()
{
    // The saves share one document, and each builds on the lines before it. Their order matters,
    // because the group quantity G is the sum over all lines of the group stored so far.
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"10", "9.5", "9", "8.5", "8"}, QStringLiteral("M1"))));
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"12", "11", "10", "9", "8"}, QStringLiteral("M1"))));
    QVERIFY(
        Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("C"), QStringLiteral("0"), QStringLiteral("0"),
                                                       {"5", "5", "5", "5", "5"}, QStringLiteral("M2"))));
    QVERIFY(t.exec(
        QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values ('M1', 3, 6, 12)")));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no) values ('IVAA1000001')")));
    // The price of 1 passed in is a marker: if it is still there after the save, the line was not
    // repriced. Repricing needs autoMix set to "1" and the group code on the line itself.
    auto save = [&](const char *pro, const char *qty) {
        LineSaveInput in = lineInput(1, QStringLiteral("IVAA1000001"), QLatin1String(pro), qty, "1");
        in.autoMix = QStringLiteral("1");
        in.line.pro_mix = QLatin1String(pro) == QLatin1String("C") ? QStringLiteral("M2") : QStringLiteral("M1");
        return LineSave::save(t.db(), in);
    };
    // Ordering by auto lists the lines as they were added, so a position in the list stands for a
    // certain save.
    auto prices = [&] {
        Query q(t.db(), QStringLiteral("select unit_price from invoice1 order by auto"));
        q.exec();
        QStringList p;
        while (q.next())
            p << Money::fromVariant(q.value(0)).toString(2);
        return p;
    };
    QCOMPARE(int(save("A", "2").status), int(LineSave::Status::Ok));
    QCOMPARE(prices(), (QStringList{"10.00"})); // G = 2 < 3: level price of A (Q = 2 -> level 1)
    // A and B together reach G = 2 + 2 = 4, so the line of A saved earlier changes from 10 to 9 as
    // well.
    save("B", "2");
    QCOMPARE(prices(), (QStringList{"9.00", "9.00"}));
    // G = 6 meets the second tier exactly, which shows that a tier starts at its own quantity and
    // not above it.
    save("A", "2");
    QCOMPARE(prices(), (QStringList{"8.00", "8.00", "8.00"}));
    save("C", "1"); // a group without tiers is not repriced
    QCOMPARE(prices().last(), QStringLiteral("1.00"));
    // Three lines of 2 at 8 make 48, and C adds 1*1. The header therefore follows the new prices
    // of the older lines too.
    QCOMPARE(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000001"))->sum_total.toString(2),
             QStringLiteral("49.00"));
}

void TestLines::failedSaveRollsBack_data()
{
    addBackendRows();
}

// A failure at any statement of the line save leaves no line and unchanged header totals.
void TestLines::failedSaveRollsBack()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // Only one price is given, and the product does not keep stock, so the save is not refused for
    // lack of stock and a failure can only come from an injected fault.
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("0"), QStringLiteral("0"), {"10"})));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, sum_total) values ('IVAA1000001', 0)")));
    LineSave::Result r;
    // Leaves the full result in r, where check reads it, and returns just whether the save went
    // through.
    auto save = [&] {
        r = LineSave::save(t.db(), lineInput(1, QStringLiteral("IVAA1000001"), QStringLiteral("P1"), "1", "10"));
        return r.status == LineSave::Status::Ok;
    };
    // The failed and the successful outcome are both checked here. A failing QCOMPARE leaves only
    // this lambda, not the test function around it.
    auto check = [&](int, bool saved) {
        if (!saved)
            QCOMPARE(r.message, SalesMsg::saveLocked());
        Query c(t.db(), QStringLiteral("select count(*) from invoice1"));
        QVERIFY(c.exec() && c.next());
        QCOMPARE(c.value(0).toInt(), saved ? 1 : 0);
        // On success the total is 10 and not 10.70: the line has a tax rate of 7, but a delivery
        // order adds no tax.
        QCOMPARE(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000001"))->sum_total,
                 saved ? Money::fromInt(10) : Money());
    };
    TANDORO_SWEEP_FAULTS(save, check);
}

// The class declares every slot, so the generated main also finds the two savedLinesAsStored slots
// whose bodies follow below.
QTEST_MAIN(TestLines)
#include "tst_lines.moc"

void TestLines::savedLinesAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("before"); // lines already under the number, NULL lot and Thai names among them
    QTest::addColumn<QString>("autoMix");
    QTest::addColumn<bool>("editing");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": first line")) << b << 0 << "0" << false;
        QTest::newRow(qPrintable(b + ": thirteenth line")) << b << 12 << "0" << false;
        QTest::newRow(qPrintable(b + ": with mixed-item repricing")) << b << 3 << "1" << false;
        // Editing needs at least one line already stored, since the test picks the one with the
        // lowest auto.
        QTest::newRow(qPrintable(b + ": a line changed")) << b << 3 << "0" << true;
    }
}

// The lines and totals a save hands back are the document's as a read after the commit finds
// them, value by value, the saved line in its place.
void TestLines::savedLinesAsStored()
{
    QFETCH(QString, backend);
    QFETCH(int, before);
    QFETCH(QString, autoMix);
    QFETCH(bool, editing);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(Build::addProduct(
        t.db(), Build::pricedProduct(QStringLiteral("P1"), QStringLiteral("0"), QStringLiteral("0"), {"10"})));
    const QString doc = QStringLiteral("IVAA1000001");
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, sum_total) values ('%1', 0)").arg(doc)));
    // The remainders mix the cases: i = 0 has an empty name, a NULL lot and a NULL discount, while
    // i = 1 has all three filled. All lines use P1, so the edit case is not refused as a change of
    // product.
    for (int i = 0; i < before; ++i)
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                                      "unit_price, discount, tax_rate, price) values ('%1', 'P1', '%2', %3, %4, "
                                      "'ขวด', 12.5, %5, 7, 22.5)")
                           .arg(doc, i % 2 ? QStringLiteral("น้ำปลาแท้ %1").arg(i) : QString(),
                                i % 3 ? QStringLiteral("'ล็อต %1'").arg(i) : QStringLiteral("NULL"))
                           .arg(i + 1)
                           .arg(i % 4 ? QStringLiteral("2.5") : QStringLiteral("NULL"))));
    LineSaveInput in = lineInput(1, doc, QStringLiteral("P1"), "3", "10.25");
    in.autoMix = autoMix;
    in.line.pro_name = QStringLiteral("น้ำปลา");
    in.line.discount = M("5");
    if (editing) {
        in.mode = EditMode::Edit;
        // The oldest line is edited, which shows whether it keeps its place or moves to the end.
        in.line.autoId = Build::scalar(t.db(), QStringLiteral("select min(auto) from invoice1")).toLongLong();
    }
    const LineSave::Result r = LineSave::save(t.db(), in);
    QVERIFY2(r.status == LineSave::Status::Ok, qPrintable(r.error));
    QVERIFY(r.lines);
    const auto read = LineSave::lineRows(t.db(), 1, doc);
    QVERIFY(read);
    QCOMPARE(r.lines->size(), editing ? before : before + 1);
    // The rows returned by the save must equal a fresh read, including how NULL lots and discounts
    // are represented, so that a caller can show them without asking the database again.
    QCOMPARE(*r.lines, *read);
    // Position 8 of a row holds the line's auto key. A new line must come last with the key the
    // save returned. After an edit the last row is still the one with the highest key, as the
    // changed line stays first.
    QCOMPARE(r.lines->last().at(8).toLongLong(),
             editing ? Build::scalar(t.db(), QStringLiteral("select max(auto) from invoice1")).toLongLong() : r.autoId);
    // Computes the totals anew from the stored lines, with no bill discount and no deposit, so
    // that the figures returned by the save are held against an independent calculation.
    const auto totals = DocumentTotalsStore::compute(t.db(), 1, doc, QStringLiteral("0"), Money(), Money());
    QVERIFY(totals);
    QCOMPARE(r.totals.grand, totals->grand);
    QCOMPARE(r.totals.vat, totals->vat);
}
