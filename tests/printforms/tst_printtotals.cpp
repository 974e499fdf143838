/*
 * Checks the sums behind the printed totals against hand-worked figures and needs no database or
 * form. The helpers build an input from text, ComputePrintTotals() returns four-decimal amounts
 * and ComputePrintTotalsFloating() returns plain doubles for the same kind of input. The variant
 * decides which document kinds carry VAT, which are plain and whether the sum after discount is
 * filled in. The data-driven tests compare their results with the columns of the row.
 */
#include <QtTest>

#include "platform/report/dataset.h"
#include "printforms/printtotals.h"

namespace
{

// The order is quantity, unit price, discount percent, VAT rate; all four are text, so a swapped
// pair still compiles.
PrintTotalsLine line(const char *qty, const char *price, const char *pct, const char *rate)
{
    return {QString::fromLatin1(qty), QString::fromLatin1(price), QString::fromLatin1(pct), QString::fromLatin1(rate)};
}

PrintTotalsInput input(int kind, const char *typeVat, const QList<PrintTotalsLine> &lines, const char *discount = "0")
{
    PrintTotalsInput in;
    in.kind = kind;
    in.typeVat = QString::fromLatin1(typeVat);
    in.headerDiscount = QString::fromLatin1(discount);
    in.lines = lines;
    return in;
}

Money m(const char *text)
{
    return Money::fromString(QString::fromLatin1(text));
}

} // namespace

// QTest columns hold their values in a QVariant, so both types are declared here, ahead of the
// first addColumn() that names them and outside any namespace.
Q_DECLARE_METATYPE(PrintTotalsInput)
Q_DECLARE_METATYPE(PrintTotalsVariant)

class TestPrintTotals : public QObject
{
    Q_OBJECT
private slots:
    void fixedPoint_data();
    void fixedPoint();
    void floatingHasNoRounding();
    void tiesToEven();
    void fromStoredLines();
    void countedKinds_data();
    void countedKinds();
};

void TestPrintTotals::fixedPoint_data()
{
    QTest::addColumn<PrintTotalsInput>("in");
    QTest::addColumn<PrintTotalsVariant>("variant");
    QTest::addColumn<Money>("running");
    QTest::addColumn<Money>("vat");
    QTest::addColumn<Money>("billDiscount");
    QTest::addColumn<Money>("afterDiscount");
    QTest::addColumn<Money>("grand");
    const auto sales = PrintTotalsVariant::salesDocument();
    const auto receipt = PrintTotalsVariant::halfLetterReceipt();
    const auto purchase = PrintTotalsVariant::purchaseDocument();
    // 3 x 100 less 10 % is 270, and 7 % on top is 18.90. This one line recurs below with other
    // kinds, VAT types and layouts, so a differing result comes from the rule and not from the
    // line.
    const PrintTotalsLine worked = line("3", "100.00", "10", "7");

    QTest::newRow("kind 2 exclusive: 3 x 100 less 10% at 7%")
        << input(2, "0", {worked}) << sales << m("270") << m("18.9") << Money() << m("270") << m("288.9");
    // 270 already holds the VAT: 270 x 100 / 107 = 252.3364, and the remaining 17.6636 is the VAT.
    // The grand total stays 270.
    QTest::newRow("kind 2 inclusive: VAT taken out of the sum")
        << input(2, "1", {worked}) << sales << m("252.3364") << m("17.6636") << Money() << m("252.3364") << m("270");
    QTest::newRow("half-letter receipt keeps after discount 0 for VAT kinds")
        << input(2, "0", {worked}) << receipt << m("270") << m("18.9") << Money() << Money() << m("288.9");
    // Plain kinds take the bill discount off: 2 x 200 + 100 = 500, less 20 is 480. The rates of 7
    // and 10 have no effect.
    QTest::newRow("kind 1: bill discount, no VAT whatever the rates")
        << input(1, "0", {line("2", "200", "0", "7"), line("1", "100", "0", "10")}, "20") << sales << m("500")
        << Money() << m("20") << m("480") << m("480");
    QTest::newRow("kind 2 ignores the header discount") << input(2, "0", {line("1", "100", "0", "7")}, "20") << sales
                                                        << m("100") << m("7") << Money() << m("100") << m("107");
    QTest::newRow("rate 0 line adds to the sum only")
        << input(2, "0", {line("1", "100", "0", "7"), line("1", "50", "0", "0")}) << sales << m("150") << m("7")
        << Money() << m("150") << m("157");
    QTest::newRow("mixed rates sum each line's VAT")
        << input(4, "0", {line("1", "100", "0", "7"), line("1", "100", "0", "10")}) << sales << m("200") << m("17")
        << Money() << m("200") << m("217");
    QTest::newRow("TYPE_VAT empty: no VAT at all")
        << input(2, "", {worked}) << sales << m("270") << Money() << Money() << m("270") << m("270");
    QTest::newRow("no lines") << input(2, "0", {}) << sales << Money() << Money() << Money() << Money() << Money();
    QTest::newRow("no lines, plain kind")
        << input(1, "0", {}) << sales << Money() << Money() << Money() << Money() << Money();
    // Two decimals would turn 9.9999 into 10.00, so this row fails if the sum is rounded early.
    QTest::newRow("four decimals kept: 3 x 3.3333") << input(1, "0", {line("3", "3.3333", "0", "0")}) << sales
                                                    << m("9.9999") << Money() << Money() << m("9.9999") << m("9.9999");
    QTest::newRow("kind 6 is a VAT kind of the purchase layouts")
        << input(6, "0", {worked}) << purchase << m("270") << m("18.9") << Money() << m("270") << m("288.9");
    // The same kind 6 input gives 288.9 with the purchase variant and zeros here, because a kind
    // that is in neither list of a variant is not added up.
    QTest::newRow("kind 6 adds nothing on the sales layouts")
        << input(6, "0", {worked}) << sales << Money() << Money() << Money() << Money() << Money();
    QTest::newRow("kind 7 is plain on the purchase layouts")
        << input(7, "0", {worked}, "70") << purchase << m("270") << Money() << m("70") << m("200") << m("200");
    QTest::newRow("negative discount percent is no discount") << input(1, "0", {line("1", "100", "-5", "0")}) << sales
                                                              << m("100") << Money() << Money() << m("100") << m("100");
}

void TestPrintTotals::fixedPoint()
{
    QFETCH(PrintTotalsInput, in);
    QFETCH(PrintTotalsVariant, variant);
    const PrintTotals t = ComputePrintTotals(in, variant);
    QTEST(t.runningSum, "running");
    QTEST(t.vat, "vat");
    QTEST(t.billDiscount, "billDiscount");
    QTEST(t.afterDiscount, "afterDiscount");
    QTEST(t.grandTotal, "grand");
}

void TestPrintTotals::floatingHasNoRounding()
{
    const auto in = input(2, "1", {line("3", "100.00", "10", "7")});
    const PrintTotalsFloating f = ComputePrintTotalsFloating(in, PrintTotalsVariant::letterRequisitionAndSlips());
    // The exact VAT is about 17.66355, roughly 0.00005 away from 17.6636, so the tolerance of
    // 1e-12 rejects a value rounded to four decimals.
    QVERIFY(qAbs(f.vat - (270.0 - 270.0 * 100 / 107)) < 1e-12);
    QVERIFY(f.vat != 17.6636); // not rounded to four decimals
    QVERIFY(qAbs(f.grandTotal - 270.0) < 1e-9);
    QCOMPARE(f.afterDiscount, f.runningSum);
    // The input is unchanged; this variant leaves the sum after discount at 0 for a VAT kind.
    const PrintTotalsFloating g = ComputePrintTotalsFloating(in, PrintTotalsVariant::halfLetterRequisitionAndLabels());
    QCOMPARE(g.afterDiscount, 0.0);
    const auto plain = input(1, "0", {line("3", "3.3333", "0", "0")}, "0.5");
    const PrintTotalsFloating p = ComputePrintTotalsFloating(plain, PrintTotalsVariant::letterRequisitionAndSlips());
    QCOMPARE(p.runningSum, 3 * 3.3333);
    // 9.9999 - 0.5 = 9.4999; QCOMPARE on doubles allows a tiny relative difference.
    QCOMPARE(p.grandTotal, 3 * 3.3333 - 0.5);
}

void TestPrintTotals::tiesToEven()
{
    // 0.0001 x 0.5 = 0.00005: a tie between 0.0000 and 0.0001 goes to the even 0.0000;
    // 0.0003 x 0.5 = 0.00015 goes to 0.0002.
    const auto sales = PrintTotalsVariant::salesDocument();
    // The pair pins the rounding rule from both sides: rounding half up would make the first
    // 0.0001, and cutting digits off would make the second 0.0001.
    QCOMPARE(ComputePrintTotals(input(1, "0", {line("0.5", "0.0001", "0", "0")}), sales).lineAmount, Money());
    QCOMPARE(ComputePrintTotals(input(1, "0", {line("0.5", "0.0003", "0", "0")}), sales).lineAmount, m("0.0002"));
    // 5% of 0.0010 is 0.00005 -> 0; VAT of 0.0050 at 7% exclusive = 0.00035 -> 0.0004
    const PrintTotals t = ComputePrintTotals(input(2, "0", {line("1", "0.0010", "5", "0")}), sales);
    QCOMPARE(t.lineDiscount, Money());
    QCOMPARE(ComputePrintTotals(input(2, "0", {line("1", "0.005", "0", "7")}), sales).vat, m("0.0004"));
    // The VAT accumulates exactly and is stored once per line, not rounded twice.
    const PrintTotals two =
        ComputePrintTotals(input(2, "1", {line("1", "10", "0", "7"), line("1", "10", "0", "7")}), sales);
    QCOMPARE(two.vat, m("0.6542") + m("0.6542")); // 10 - 10 x 100/107 = 0.65420...
}

void TestPrintTotals::fromStoredLines()
{
    // Values as the drivers deliver them: SQLite doubles, PostgreSQL exact text.
    MemoryDataSet ds;
    ds.append({{"pro_qty", 3.0}, {"unit_price", 100.0}, {"discount", 10.0}, {"tax_rate", 7.0}});
    // The text row has rate 0 and adds 50 to the sum but nothing to the VAT: 270 + 50 = 320, VAT
    // 18.9, together 338.9.
    ds.append({{"pro_qty", "1.0000"}, {"unit_price", "50.0000"}, {"discount", "0.0000"}, {"tax_rate", "0.0000"}});
    const PrintTotalsInput in = PrintTotalsInput::fromDataSet(2, QVariant(), QStringLiteral("0"), ds);
    QCOMPARE(in.lines.size(), 2);
    const PrintTotals t = ComputePrintTotals(in, PrintTotalsVariant::salesDocument());
    QCOMPARE(t.runningSum, m("320"));
    QCOMPARE(t.vat, m("18.9"));
    QCOMPARE(t.grandTotal, m("338.9"));
    QCOMPARE(t.lineNet, m("50")); // the last line's values stay
}

void TestPrintTotals::countedKinds_data()
{
    QTest::addColumn<PrintTotalsVariant>("variant");
    QTest::addColumn<QList<int>>("vatKinds");
    QTest::addColumn<QList<int>>("plainKinds");
    // The even kinds listed carry VAT and the odd ones are plain; only the purchase variant goes
    // on from 4 to 8.
    const QList<int> stockVat{2, 4}, stockPlain{1, 3};
    QTest::newRow("half-letter receipt") << PrintTotalsVariant::halfLetterReceipt() << stockVat << stockPlain;
    QTest::newRow("sales document") << PrintTotalsVariant::salesDocument() << stockVat << stockPlain;
    QTest::newRow("letter requisition and slips")
        << PrintTotalsVariant::letterRequisitionAndSlips() << stockVat << stockPlain;
    QTest::newRow("half-letter requisition and labels")
        << PrintTotalsVariant::halfLetterRequisitionAndLabels() << stockVat << stockPlain;
    QTest::newRow("purchase document") << PrintTotalsVariant::purchaseDocument() << QList<int>{2, 4, 6, 8}
                                       << QList<int>{1, 3, 5, 7};
}

// Every stored kind and a few that are none: the credit note and unknown numbers add nothing.
void TestPrintTotals::countedKinds()
{
    QFETCH(PrintTotalsVariant, variant);
    QFETCH(QList<int>, vatKinds);
    QFETCH(QList<int>, plainKinds);
    // The range runs past the lists at both ends, so -1, 0, 9 and 10 must be refused by both
    // functions of each variant. On the variants with the stock lists 5 to 8 must be refused as
    // well.
    for (int kind = -1; kind <= 10; ++kind) {
        QCOMPARE(variant.vatKind(kind), vatKinds.contains(kind));
        QCOMPARE(variant.plainKind(kind), plainKinds.contains(kind));
    }
}

// No widgets or fonts are used, so the guiless main with its plain QCoreApplication is enough and
// no display is needed.
QTEST_GUILESS_MAIN(TestPrintTotals)
#include "tst_printtotals.moc"
