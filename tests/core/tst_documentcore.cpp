/*
 * Checks the fixed tables and the arithmetic behind trade documents, then the way of a record into
 * a database and back. A slot with a _data twin runs once for each row the twin adds, and QFETCH
 * and QTEST read that row's columns by name. The slots for totals share workedLines(), whose
 * amounts make the order of rounding visible in the result. The database slots run per backend
 * row: they open a test database, write with bound values and read back through the free function
 * fetchOne. A failed check leaves the slot at once, so later steps can build on earlier ones.
 */
#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/documentrecord.h"
#include "core/documenttotals.h"
#include "core/editmode.h"
#include "core/money.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "support/testdb.h"

#include <QtTest>

namespace
{

// Keeps the amounts in the tables readable. Money::fromString gives zero for text that is no
// amount, so a mistyped literal does not fail here; it shows up later as a wrong figure.
Money M(const char *s)
{
    return Money::fromString(QString::fromLatin1(s));
}

// Three lines that fall on different satang under the different roundings: a half-satang line
// amount, a line of 1.5 satang and a four-decimal discount.
QList<TotalsLine> workedLines()
{
    // Before any rounding the lines come to 3 x 10.005 less 10% = 27.0135, 1 x 0.015 = 0.015 and 2
    // x 4.4445 less 2.5% = 8.666775, together 35.695275. The expected totals further down rest on
    // these figures, so a changed line means working them all out again.
    return {{M("3"), M("10.005"), M("10"), M("7")},
            {M("1"), M("0.015"), M("0"), M("7")},
            {M("2"), M("4.4445"), M("2.5"), M("7")}};
}

} // namespace

// QTest data columns take types known to Qt's meta-type system, which these declarations provide
// for the enums. The macro has to stand at global scope and before the first addColumn that names
// the type.
Q_DECLARE_METATYPE(TotalsPolicy)
Q_DECLARE_METATYPE(VatPricing)
Q_DECLARE_METATYPE(DocFamily)
Q_DECLARE_METATYPE(DocSide)

class TestDocumentCore : public QObject
{
    Q_OBJECT
private slots:
    void kindTable_data();
    void kindTable();
    void kindNumbersOutsideTheTable();
    void sideTable_data();
    void sideTable();
    void moneyRoundedOnce_data();
    void moneyRoundedOnce();
    void totalsPolicies_data();
    void totalsPolicies();
    void floatingPrintTotals();
    void totalsByClass();
    void editModesAsText();
    void fetchOne_data();
    void fetchOne();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
};

// Holds one row per kind number from 0 to 8. Values are matched to columns by position, so a new
// column has to be added at the same place in each row. withVat is the number of the VAT partner:
// 1 gives 2, 3 gives 4, and a kind that already has VAT gives itself.
void TestDocumentCore::kindTable_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<DocFamily>("family");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("que");
    QTest::addColumn<int>("withVat");
    QTest::addColumn<DocSide>("side");
    QTest::addColumn<bool>("movesStock");
    QTest::addColumn<int>("quotationKind"); // -1 none
    QTest::addColumn<int>("saleKind");      // -1 none
    // Kinds 0 and 2 share the tables, the digit "2" and the column QUE_INV_V. They differ in that
    // kind 0 moves no stock and has no quotation partner, so code must not tell them apart by
    // digit.
    QTest::newRow("credit note") << 0 << true << DocFamily::Sale << "invoice"
                                 << "invoice1"
                                 << "2"
                                 << "QUE_INV_V" << 0 << DocSide::Sale << false << -1 << -1;
    // The last two values describe a pair, not the row alone: kind 1 and kind 7 both carry 7 and
    // 1, kind 2 and kind 8 both carry 8 and 2.
    QTest::newRow("delivery order") << 1 << false << DocFamily::Sale << "invoice"
                                    << "invoice1"
                                    << "1"
                                    << "QUE_INV_N" << 2 << DocSide::Sale << true << 7 << 1;
    QTest::newRow("tax invoice") << 2 << true << DocFamily::Sale << "invoice"
                                 << "invoice1"
                                 << "2"
                                 << "QUE_INV_V" << 2 << DocSide::Sale << true << 8 << 2;
    QTest::newRow("receipt flat-rate") << 3 << false << DocFamily::Purchase << "order0"
                                       << "order1"
                                       << "3"
                                       << "QUE_ORD_N" << 4 << DocSide::Purchase << true << -1 << -1;
    QTest::newRow("receipt VAT") << 4 << true << DocFamily::Purchase << "order0"
                                 << "order1"
                                 << "4"
                                 << "QUE_ORD_V" << 4 << DocSide::Purchase << true << -1 << -1;
    // Kinds 5 and 6 belong to the purchase side but are stored in tmpord and tmpord1 and move no
    // stock, so the side alone does not tell which table a document is in.
    QTest::newRow("purchase order") << 5 << false << DocFamily::PurchaseOrder << "tmpord"
                                    << "tmpord1"
                                    << "5"
                                    << "QUE_QUO2_N" << 6 << DocSide::Purchase << false << -1 << -1;
    QTest::newRow("purchase order VAT") << 6 << true << DocFamily::PurchaseOrder << "tmpord"
                                        << "tmpord1"
                                        << "6"
                                        << "QUE_QUO2_V" << 6 << DocSide::Purchase << false << -1 << -1;
    QTest::newRow("quotation") << 7 << false << DocFamily::Quotation << "quotation"
                               << "quotation1"
                               << "7"
                               << "QUE_QUO_N" << 8 << DocSide::Sale << false << 7 << 1;
    QTest::newRow("quotation VAT") << 8 << true << DocFamily::Quotation << "quotation"
                                   << "quotation1"
                                   << "8"
                                   << "QUE_QUO_V" << 8 << DocSide::Sale << false << 8 << 2;
}

// Compares each property of a kind with its data row, then checks that the row agrees with its
// partner kind and with its side. The final check compares addresses: both overloads of
// docKindInfo must return a reference to the same table entry, and an equal copy would fail.
void TestDocumentCore::kindTable()
{
    QFETCH(int, number);
    const auto k = docKindOf(number);
    QVERIFY(k);
    const DocKindInfo &i = docKindInfo(*k);
    QCOMPARE(i.number(), number);
    QTEST(i.vat, "vat");
    QTEST(i.family, "family");
    QTEST(i.headerTable, "header");
    QTEST(i.lineTable, "lines");
    QTEST(i.digit, "digit");
    QTEST(i.queColumn, "que");
    QTEST(int(i.withVat()), "withVat");
    // The expected value comes from the number itself here: 1 and 2 are stock sales, 3 and 4 are
    // goods receipts, and the other kinds are neither.
    QCOMPARE(i.isStockSale(), number == 1 || number == 2);
    QCOMPARE(i.isGoodsReceipt(), number == 3 || number == 4);
    QTEST(i.side, "side");
    QTEST(i.movesStock(), "movesStock");
    QCOMPARE(i.isPurchase(), i.side == DocSide::Purchase);
    QCOMPARE(i.isSaleOrQuotation(), i.side == DocSide::Sale);
    // Both partners are optional. An empty one is turned into -1, which is free as a marker
    // because the kind numbers start at 0.
    QTEST(i.quotationKind ? int(*i.quotationKind) : -1, "quotationKind");
    QTEST(i.saleKind ? int(*i.saleKind) : -1, "saleKind");
    // A quotation kind and its sale kind name each other, with the same VAT.
    if (i.quotationKind) {
        // The two checks above have already matched both partners with the data row, where they
        // are either both set or both -1. That is why saleKind can be dereferenced below after
        // testing quotationKind only. For number 1 the path is 1 to 7 and back to 1.
        const DocKindInfo &q = docKindInfo(*i.quotationKind);
        QVERIFY(q.isQuotation());
        QCOMPARE(q.saleKind, i.saleKind);
        QCOMPARE(q.vat, i.vat);
        QCOMPARE(docKindInfo(*i.saleKind).quotationKind, i.quotationKind);
    }
    // The side's stock tables are where the side's stock documents are stored.
    const DocSideInfo &side = i.sideInfo();
    QCOMPARE(side.side, i.side);
    // The condition is needed because orders and quotations have tables of their own: kind 5 is on
    // the purchase side, whose stock header table is order0, while its own header table is tmpord.
    if (i.movesStock()) {
        QCOMPARE(side.stockHeaderTable, i.headerTable);
        QCOMPARE(side.stockLineTable, i.lineTable);
    }
    // the same row by number, as stored values are looked up
    QCOMPARE(&docKindInfo(number), &i);
}

// A sale takes goods out, so its sign is -1, and a purchase brings them in with +1. stockPost is 1
// for sales and 2 for purchases.
void TestDocumentCore::sideTable_data()
{
    QTest::addColumn<DocSide>("side");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("stockPost");
    QTest::addColumn<int>("sign");
    QTest::newRow("sale") << DocSide::Sale << "invoice"
                          << "invoice1" << 1 << -1;
    QTest::newRow("purchase") << DocSide::Purchase << "order0"
                              << "order1" << 2 << 1;
}

// Also checks that the entry carries the side it was asked for, so swapped entries in the side
// table are caught even before their values are compared.
void TestDocumentCore::sideTable()
{
    QFETCH(DocSide, side);
    const DocSideInfo &i = docSideInfo(side);
    QCOMPARE(i.side, side);
    QTEST(i.stockHeaderTable, "header");
    QTEST(i.stockLineTable, "lines");
    QTEST(i.stockPost, "stockPost");
    QTEST(i.stockSign, "sign");
}

// The two lookups treat a bad number differently: docKindOf returns nothing, while docKindInfo
// still returns a usable entry whose known flag is false.
void TestDocumentCore::kindNumbersOutsideTheTable()
{
    // -1 lies just below the first kind number, 9 just above the last one, and 42 well outside.
    for (int n : {-1, 9, 42}) {
        QVERIFY(!docKindOf(n));
        const DocKindInfo &i = docKindInfo(n);
        QVERIFY(!i.known);
        QVERIFY(!i.vat);
        QVERIFY(!i.isStockSale()); // a bad number moves no stock
        QVERIFY(!i.movesStock());
        QVERIFY(!i.quotationKind && !i.saleKind);
        QVERIFY(i.digit.isEmpty());
        // The fallback entry still names a real table, so a caller cannot recognise a bad number
        // by an empty table name and has to look at known.
        QCOMPARE(i.headerTable, QStringLiteral("invoice"));
    }
}

// The amounts are computed while the rows are built, and the slot only compares their text. Each
// row uses a value where a second rounding, another tie rule or a zero divisor would change the
// result.
void TestDocumentCore::moneyRoundedOnce_data()
{
    QTest::addColumn<Money>("result");
    QTest::addColumn<QString>("expected");
    using R = Rounding;
    // 0.0999 x 0.05 = 0.004995: to four decimals first it would be 0.0050 and then 0.01
    QTest::newRow("product once, not twice") << Money::product(M("0.0999"), M("0.05"), 2) << "0.0000";
    // 1.005 is an exact tie between 1.00 and 1.01. The default rule goes away from zero to 1.01,
    // while HalfEven picks the even last digit, 1.00.
    QTest::newRow("product half away") << Money::product(M("1.005"), M("1"), 2) << "1.0100";
    QTest::newRow("product half even") << Money::product(M("1.005"), M("1"), 2, R::HalfEven) << "1.0000";
    QTest::newRow("percent") << Money::percentOf(M("200"), M("7"), 2) << "14.0000";
    // 50% of 0.0025 is 0.00125, a tie in the fourth decimal: 0.0013 away from zero, 0.0012 to
    // even.
    QTest::newRow("percent tie away") << Money::percentOf(M("0.0025"), M("50"), 4) << "0.0013";
    QTest::newRow("percent tie even") << Money::percentOf(M("0.0025"), M("50"), 4, R::HalfEven) << "0.0012";
    // The VAT inside a price is price x rate / (100 + rate): 107 x 7 / 107 = 7, and 100 x 7 / 107
    // = 6.54205..., shown as 6.5421. Its counterpart withoutVat gives 93.4579 for 100, and the two
    // add up to 100 again.
    QTest::newRow("VAT inside 107") << Money::vatInside(M("107"), M("7"), 2) << "7.0000";
    QTest::newRow("VAT inside 100") << Money::vatInside(M("100"), M("7"), 4) << "6.5421";
    QTest::newRow("without VAT 107") << Money::withoutVat(M("107"), M("7"), 2) << "100.0000";
    QTest::newRow("without VAT 100") << Money::withoutVat(M("100"), M("7"), 4) << "93.4579";
    // With a rate of -100 the divisor 100 + rate is zero, and the result is defined as zero.
    QTest::newRow("rate -100 divides by nothing") << Money::vatInside(M("100"), M("-100"), 4) << "0.0000";
    // 3 x 10.005 = 30.015 less 10% is 27.0135. Rounding happens after the discount; with 30.015
    // taken to 30.02 first, the four-decimal result would be 27.0180.
    QTest::newRow("net of discount") << Money::netOfDiscount(M("3"), M("10.005"), M("10"), 4) << "27.0135";
    QTest::newRow("net of discount to satang") << Money::netOfDiscount(M("3"), M("10.005"), M("10"), 2) << "27.0100";
    QTest::newRow("mulDiv") << Money::mulDiv(M("10"), M("1"), M("3")) << "3.3333";
    QTest::newRow("mulDiv by 0") << Money::mulDiv(M("10"), M("1"), Money()) << "0.0000";
    QTest::newRow("negative half away") << Money::product(M("-1.005"), M("1"), 2) << "-1.0100";
}

void TestDocumentCore::moneyRoundedOnce()
{
    QFETCH(Money, result);
    QTEST(result.toString(4), "expected");
}

// The same three lines go through each policy with VAT on top and VAT inside. In all rows sum +
// vat = grand, and with VAT inside the grand total equals the sum of the same policy with VAT on
// top.
void TestDocumentCore::totalsPolicies_data()
{
    QTest::addColumn<TotalsPolicy>("policy");
    QTest::addColumn<VatPricing>("pricing");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    using P = TotalsPolicy;
    using V = VatPricing;
    // The sum fits gross amounts taken to the satang before the discount: 30.02 - 3.0020, 0.02 and
    // 8.89 - 0.2223 give 27.0180 + 0.0200 + 8.6677 = 35.7057. The VAT fits line nets taken to the
    // satang: 7% of 27.02, 0.02 and 8.67 is 1.8914 + 0.0014 + 0.6069 = 2.4997.
    QTest::newRow("sale form, VAT on top") << P::SaleForm << V::Exclusive << "35.7057"
                                           << "2.4997"
                                           << "38.2054";
    QTest::newRow("sale form, VAT inside") << P::SaleForm << V::Inclusive << "33.3695"
                                           << "2.3362"
                                           << "35.7057";
    // Here the line nets keep four decimals without a rounded gross amount: 27.0135 + 0.0150 +
    // 8.6668 = 35.6953. The VAT is a whole satang amount, 2.50.
    QTest::newRow("purchase form, VAT on top") << P::PurchaseForm << V::Exclusive << "35.6953"
                                               << "2.5000"
                                               << "38.1953";
    // 35.6953 / 1.07 = 33.36009..., to the satang 33.36. The VAT is what remains, 35.6953 -
    // 33.3600 = 2.3353, so the two parts still add up to the grand total.
    QTest::newRow("purchase form, VAT inside") << P::PurchaseForm << V::Inclusive << "33.3600"
                                               << "2.3353"
                                               << "35.6953";
    // The sum equals that of the sale form, but the VAT is in whole satang: 7% of 35.7057 is
    // 2.499399, so 2.50.
    QTest::newRow("counter, VAT on top") << P::Counter << V::Exclusive << "35.7057"
                                         << "2.5000"
                                         << "38.2057";
    QTest::newRow("counter, VAT inside") << P::Counter << V::Inclusive << "33.3700"
                                         << "2.3357"
                                         << "35.7057";
    // The figures match the exact total 35.695275 to four decimals: 7% of it is 2.49866925, shown
    // as 2.4987.
    QTest::newRow("exact print, VAT on top") << P::ExactPrint << V::Exclusive << "35.6953"
                                             << "2.4987"
                                             << "38.1940";
    QTest::newRow("exact print, VAT inside") << P::ExactPrint << V::Inclusive << "33.3601"
                                             << "2.3352"
                                             << "35.6953";
}

// Passes a bill discount of 5 in each case to show that it leaves the grand total of a VAT
// document unchanged, whatever the policy. At the counter it is reported in billDiscount but still
// not taken off: 35.7057 + 2.5000 = 38.2057.
void TestDocumentCore::totalsPolicies()
{
    QFETCH(TotalsPolicy, policy);
    QFETCH(VatPricing, pricing);
    const DocumentFigures<Money> f = computeTotals(policy, {TotalsClass::Vat, pricing}, workedLines(), M("5"));
    QCOMPARE(f.lines, 3);
    QTEST(f.sum.toString(4), "sum");
    QTEST(f.vat.toString(4), "vat");
    QTEST(f.grand.toString(4), "grand");
    // a VAT document takes no bill discount, except at the counter, which keeps it beside the VAT
    QCOMPARE(f.billDiscount, policy == TotalsPolicy::Counter ? M("5") : Money());
}

// Checks the variant that works in doubles and rounds nothing: sum and VAT keep all their
// decimals. QCOMPARE on doubles allows a small relative error, so binary noise does not fail the
// test.
void TestDocumentCore::floatingPrintTotals()
{
    QList<FloatingTotalsLine> lines;
    for (const TotalsLine &l : workedLines())
        lines.append({l.qty.toDouble(), l.unitPrice.toDouble(), l.discountPct.toDouble(), l.taxRate.toDouble()});
    const auto on = computeFloatingTotals({TotalsClass::Vat, VatPricing::Exclusive}, lines, 0);
    QCOMPARE(on.sum, 35.695275);
    QCOMPARE(on.vat, 2.49866925);
    const auto in = computeFloatingTotals({TotalsClass::Vat, VatPricing::Inclusive}, lines, 0);
    QCOMPARE(in.grand, 35.695275);
    // 35.695275 x 7 / 107 has no last decimal, so the value is compared with a shortened literal
    // inside a fixed tolerance.
    QVERIFY(qAbs(in.vat - 2.3352049065420) < 1e-12);
}

// Covers what the class of a document changes in its totals. The counter is left out of the loop
// and has its own check for a bill without lines.
void TestDocumentCore::totalsByClass()
{
    const QList<TotalsLine> lines = workedLines();
    for (TotalsPolicy p : {TotalsPolicy::SaleForm, TotalsPolicy::PurchaseForm, TotalsPolicy::ExactPrint}) {
        // without VAT the bill discount comes off the sum
        const auto plain = computeTotals(p, {TotalsClass::Plain, VatPricing::Exclusive}, lines, M("5"));
        QCOMPARE(plain.vat, Money());
        QCOMPARE(plain.afterDiscount, plain.sum - M("5"));
        QCOMPARE(plain.grand, plain.afterDiscount);
        // a kind a layout does not know adds nothing, but shows its last line
        const auto none = computeTotals(p, {TotalsClass::None, VatPricing::Exclusive}, lines, M("5"));
        QCOMPARE(none.sum, Money());
        QCOMPARE(none.grand, Money());
        // The last line comes to 8.6677 in the sale form, from 8.89 - 0.2223, and to 8.6668 in the
        // others, from 8.666775. It is filled in although sum and grand stay zero.
        QCOMPARE(none.lineNet, p == TotalsPolicy::SaleForm ? M("8.6677") : M("8.6668"));
        // prices of unknown VAT type: no VAT counted
        QCOMPARE(computeTotals(p, {TotalsClass::Vat, VatPricing::None}, lines, Money()).vat, Money());
    }
    // an empty bill at the counter has no totals, not a negative discount
    const auto empty = computeTotals(TotalsPolicy::Counter, {TotalsClass::Plain, VatPricing::Exclusive}, {}, M("5"));
    // The discount of 5 was passed in, yet both figures are zero: without lines the discount is
    // dropped instead of giving a total of -5.
    QCOMPARE(empty.grand, Money());
    QCOMPARE(empty.billDiscount, Money());
    QCOMPARE(totalsClassOf(2), TotalsClass::Vat);
    QCOMPARE(totalsClassOf(3), TotalsClass::Plain);
    QCOMPARE(vatPricingOf(QStringLiteral("1")), VatPricing::Inclusive);
    QCOMPARE(vatPricingOf(QStringLiteral(" ")), VatPricing::None);
}

// Each mode must survive the way to text and back. Text that is not exactly a known mode,
// including a null string, falls back to Normal.
void TestDocumentCore::editModesAsText()
{
    for (EditMode m : {EditMode::Normal, EditMode::Add, EditMode::Edit})
        QCOMPARE(editModeOf(editModeText(m)), m);
    QCOMPARE(editModeText(EditMode::Add), QStringLiteral("add"));
    QCOMPARE(editModeOf(QStringLiteral("ADD")), EditMode::Normal); // stored values are lower case
    QCOMPARE(editModeOf(QString()), EditMode::Normal);
}

void TestDocumentCore::fetchOne_data()
{
    addBackendRows();
}

// Covers the three outcomes of fetchOne: a row, no row, and a failed query. An empty result alone
// does not tell the last two apart; the ok flag does.
void TestDocumentCore::fetchOne()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QStringLiteral("insert into customer (cust_no, cust_name, cust_disc) values ('C1', 'ร้าน ก', 2.5)")));
    Query q(t.db(), QStringLiteral("select cust_no, cust_name, cust_disc from customer where cust_no = :m"));
    q.bind(QStringLiteral(":m"), QStringLiteral("C1"));
    QString error;
    bool ok = false;
    // The leading :: is required, because inside this class the plain name means the test slot.
    const auto row = ::fetchOne(q, &error, &ok);
    QVERIFY2(row, qPrintable(error));
    QVERIFY(ok);
    QCOMPARE(row->text(QStringLiteral("CUST_NAME")), QStringLiteral("ร้าน ก")); // names in any case
    QCOMPARE(Money::fromVariant(row->value(QStringLiteral("cust_disc"))), M("2.5"));
    QCOMPARE(row->text(0), QStringLiteral("C1"));
    // Asking for a column that was not selected is no failure: has() is false and value() is an
    // invalid QVariant.
    QVERIFY(!row->has(QStringLiteral("cust_tel")));
    QVERIFY(!row->value(QStringLiteral("cust_tel")).isValid());

    // The same query object is bound again and run a second time, so fetchOne must leave it
    // reusable.
    q.bind(QStringLiteral(":m"), QStringLiteral("nobody"));
    QVERIFY(!::fetchOne(q, &error, &ok));
    QVERIFY(ok); // no row is no error

    Query bad(t.db(), QStringLiteral("select x from no_such_table"));
    // Emptied first, so that the text checked below can only come from the failing query.
    error.clear();
    QVERIFY(!::fetchOne(bad, &error, &ok));
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
}

void TestDocumentCore::recordsRoundTrip_data()
{
    fetchOne_data();
}

// Writes one header and one line record to the sale and the purchase tables and compares what
// comes back. The column list decides what is stored: a field outside the list must read back
// empty, although it is set in the record.
void TestDocumentCore::recordsRoundTrip()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    TradeHeaderRecord h;
    h.inv_no = QStringLiteral("IVAA2000001");
    // The quote marks inside the name would end an SQL literal; as a bound value they are plain
    // text and must come back unchanged.
    h.cust_name = QStringLiteral("ลูกค้า 'ก'");
    h.inv_date = QStringLiteral("01/03/2568");
    h.tax_rate = M("7");
    // Uses all four decimals, so a column or conversion that keeps fewer is noticed.
    h.sum_total = M("1234.5678");
    h.fg_ok = 1;
    h.remark = QStringLiteral("ส่งบ่าย");
    struct Target {
        QString table;
        QStringList columns;
        bool remark;
    };
    for (const Target &target : {Target{QStringLiteral("invoice"), TradeHeaderRecord::saleColumns(), true},
                                 Target{QStringLiteral("order0"), TradeHeaderRecord::columns(), false}}) {
        // The insert text and the bound values are built from the same column list and the same
        // prefix. Both have to agree, or a placeholder is left without its value.
        Query ins(t.db(), ColumnSql::insert(target.table, target.columns, QStringLiteral(":p")));
        h.bind(ins, target.columns, QStringLiteral(":p"));
        QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
        Query sel(t.db(), QStringLiteral("select * from %1 where inv_no = :m").arg(target.table));
        sel.bind(QStringLiteral(":m"), h.inv_no);
        const auto row = ::fetchOne(sel);
        QVERIFY(row);
        const TradeHeaderRecord back = TradeHeaderRecord::fromRow(*row);
        QCOMPARE(back.cust_name, h.cust_name);
        QCOMPARE(back.inv_date, h.inv_date);
        QCOMPARE(back.sum_total, h.sum_total);
        QCOMPARE(back.tax_rate, h.tax_rate);
        QCOMPARE(back.fg_ok, 1);
        QCOMPARE(back.remark, target.remark ? h.remark : QString());
    }

    TradeLineRecord l;
    l.inv_no = h.inv_no;
    l.pro_no = QStringLiteral("P1");
    l.pro_mix = QStringLiteral("G1");
    l.pro_qty = M("2.5");
    l.unit_price = M("10.0050");
    l.type_price = QStringLiteral("1");
    // Five different prices, so that one stored under another's column would show. The last, at
    // index 4, belongs to pro_sp5.
    l.salePrices = {M("12"), M("11.5"), M("11"), M("10.5"), M("10.25")};
    l.exp_date = QStringLiteral("31/12/2569");
    l.stk_post = M("2");
    struct LineTarget {
        QString table;
        QStringList columns;
        bool purchase;
    };
    for (const LineTarget &target : {LineTarget{QStringLiteral("invoice1"), TradeLineRecord::saleColumns(), false},
                                     LineTarget{QStringLiteral("order1"), TradeLineRecord::purchaseColumns(), true}}) {
        // The two line lists differ on purpose: pro_mix is for sales only and pro_sp5 for
        // purchases only. The comparisons after reading back depend on this.
        QCOMPARE(target.columns.first(), QStringLiteral("inv_no"));
        QCOMPARE(target.columns.contains(QStringLiteral("pro_mix")), !target.purchase);
        QCOMPARE(target.columns.contains(QStringLiteral("pro_sp5")), target.purchase);
        Query ins(t.db(), ColumnSql::insert(target.table, target.columns, QStringLiteral(":p")));
        l.bind(ins, target.columns, QStringLiteral(":p"));
        QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
        Query sel(t.db(), QStringLiteral("select * from %1 where inv_no = :m").arg(target.table));
        sel.bind(QStringLiteral(":m"), l.inv_no);
        const auto row = ::fetchOne(sel);
        QVERIFY(row);
        const TradeLineRecord back = TradeLineRecord::fromRow(*row);
        // autoId is not set in the record written, so a positive value has to come from the
        // database.
        QVERIFY(back.autoId > 0);
        QCOMPARE(back.pro_qty, l.pro_qty);
        QCOMPARE(back.unit_price, l.unit_price);
        QCOMPARE(back.stk_post, l.stk_post);
        QCOMPARE(back.pro_mix, target.purchase ? QString() : l.pro_mix);
        QCOMPARE(back.salePrices[4], target.purchase ? M("10.25") : Money());
        QCOMPARE(back.exp_date, target.purchase ? l.exp_date : QString());
    }
}

QTEST_GUILESS_MAIN(TestDocumentCore)
#include "tst_documentcore.moc"
