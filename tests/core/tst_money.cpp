/*
 * Checks Money, a fixed-point amount kept as a whole number of ten-thousandths, along with the
 * helper withoutTrailingZeros. Most slots are driven by tables of text: the slot parses the input,
 * applies one operation and compares the result as text, so no binary fraction blurs the
 * comparison. The tables concentrate on ties, signs, range limits and zero divisors. Parsing is
 * covered first and in most detail, since the other slots create their amounts through fromString.
 */
#include "core/money.h"
#include "core/numbertext.h"

#include <QtTest>

// Nothing is shared between the slots; each builds its amounts from its own data row or from
// literals.
class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void parseAndShow_data();
    void parseAndShow();
    void arithmetic_data();
    void arithmetic();
    void fromDatabaseValues();
    void fromDoubles_data();
    void fromDoubles();
    void roundingModes_data();
    void roundingModes();
    void ratioRoundedOnce_data();
    void ratioRoundedOnce();
    void trailingZeros_data();
    void trailingZeros();
    void plainText_data();
    void plainText();
    void formatted_data();
    void formatted();
    void lessPercent_data();
    void lessPercent();
};

// Columns are the input, whether parse accepts it, the value with four decimals and the value as
// shown to a user. Refused texts still list 0.0000 and 0.00, because fromString turns them into
// zero.
void TestMoney::parseAndShow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("display");
    QTest::newRow("grouped") << "1,234,567.5" << true << "1234567.5000"
                             << "1,234,567.50";
    // The stored value keeps 0.0050; only the display rounds to the satang. For negative amounts
    // the tie moves away from zero too, so -0.005 is shown as -0.01.
    QTest::newRow("half up to satang") << "0.005" << true << "0.0050"
                                       << "0.01";
    QTest::newRow("negative half away") << "-0.005" << true << "-0.0050"
                                        << "-0.01";
    // A fifth decimal is accepted and rounded into the fourth: 2.00005 becomes 2.0001, which the
    // display shows as 2.00.
    QTest::newRow("fifth decimal rounds") << "2.00005" << true << "2.0001"
                                          << "2.00";
    QTest::newRow("blanks") << "  12 " << true << "12.0000"
                            << "12.00";
    QTest::newRow("zero") << "0" << true << "0.0000"
                          << "0.00";
    // Exponents are understood, and a value too small for four decimals is a valid zero, unlike
    // the refused texts further down.
    QTest::newRow("exponent from a driver") << "1e-05" << true << "0.0000"
                                            << "0.00";
    QTest::newRow("word") << "abc" << false << "0.0000"
                          << "0.00";
    QTest::newRow("empty") << "" << false << "0.0000"
                           << "0.00";
    QTest::newRow("two dots") << "1.2.3" << false << "0.0000"
                              << "0.00";
    // The largest amount that parses is just below 10 to the power of 14. Its display rounds up to
    // a value that parse itself would refuse, so displayed text cannot always be read back.
    QTest::newRow("largest stored value") << "99999999999999.9999" << true << "99999999999999.9999"
                                          << "100,000,000,000,000.00";
    QTest::newRow("largest negative") << "-99999999999999.9999" << true << "-99999999999999.9999"
                                      << "-100,000,000,000,000.00";
    // Texts from a scanner, a Thai keyboard or a pasted cell: none of them is an amount.
    QTest::newRow("thai digit") << QString::fromUtf8("๒") << false << "0.0000"
                                << "0.00";
    QTest::newRow("thai digits with ascii") << QString::fromUtf8("1๒3") << false << "0.0000"
                                            << "0.00";
    QTest::newRow("thai decimals") << QString::fromUtf8("1.๕") << false << "0.0000"
                                   << "0.00";
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣") << false << "0.0000"
                                        << "0.00";
    QTest::newRow("fullwidth digit") << QString::fromUtf8("５") << false << "0.0000"
                                     << "0.00";
    QTest::newRow("superscript two") << QString::fromUtf8("²") << false << "0.0000"
                                     << "0.00";
    QTest::newRow("fifteen digits") << "999999999999999" << false << "0.0000"
                                    << "0.00";
    // This is the first whole number outside the range; the row with 1e14 reaches the same value
    // through an exponent.
    QTest::newRow("ten to the fourteenth") << "100000000000000" << false << "0.0000"
                                           << "0.00";
    // The range has to be tested after rounding: the text is below the limit, but to four decimals
    // it becomes 100000000000000.
    QTest::newRow("rounds up out of range") << "99999999999999.99995" << false << "0.0000"
                                            << "0.00";
    QTest::newRow("negative fifteen digits") << "-999999999999999" << false << "0.0000"
                                             << "0.00";
    QTest::newRow("twenty digits") << "12345678901234567890" << false << "0.0000"
                                   << "0.00";
    // A huge exponent has to be refused without overflowing on the way.
    QTest::newRow("huge exponent") << "1e300" << false << "0.0000"
                                   << "0.00";
    QTest::newRow("exponent out of range") << "1e14" << false << "0.0000"
                                           << "0.00";
    QTest::newRow("exponent without digits") << "1e" << false << "0.0000"
                                             << "0.00";
    QTest::newRow("thai digit exponent") << QString::fromUtf8("1e๒") << false << "0.0000"
                                         << "0.00";
    QTest::newRow("infinity") << "inf" << false << "0.0000"
                              << "0.00";
    QTest::newRow("not a number") << "nan" << false << "0.0000"
                                  << "0.00";
    QTest::newRow("hex") << "0x10" << false << "0.0000"
                         << "0.00";
    QTest::newRow("two signs") << "--5" << false << "0.0000"
                               << "0.00";
    QTest::newRow("sign alone") << "-" << false << "0.0000"
                                << "0.00";
    QTest::newRow("trailing letter") << "12a" << false << "0.0000"
                                     << "0.00";
    // Commas group whole digits by three, or the text is no number: dropping a comma or a blank
    // read "1,5" as 15 and "0,5" as 5.
    QTest::newRow("grouped with satang") << "1,250.50" << true << "1250.5000"
                                         << "1,250.50";
    QTest::newRow("one group") << "12,345" << true << "12345.0000"
                               << "12,345.00";
    QTest::newRow("grouped negative") << "-1,234" << true << "-1234.0000"
                                      << "-1,234.00";
    QTest::newRow("grouped with blanks around") << " 1,000 " << true << "1000.0000"
                                                << "1,000.00";
    // Grouped text may carry four decimals and reach up to the largest amount.
    QTest::newRow("as shown") << "99,999,999,999,999.9999" << true << "99999999999999.9999"
                              << "100,000,000,000,000.00";
    QTest::newRow("comma as decimal point") << "1,5" << false << "0.0000"
                                            << "0.00";
    QTest::newRow("comma after two digits") << "12,5" << false << "0.0000"
                                            << "0.00";
    QTest::newRow("comma after zero") << "0,5" << false << "0.0000"
                                      << "0.00";
    // A group of three digits is not enough: the first group may not be a lone zero, so "0,500" is
    // not read as 500.
    QTest::newRow("leading zero group") << "0,500" << false << "0.0000"
                                        << "0.00";
    QTest::newRow("group of four") << "1,2345" << false << "0.0000"
                                   << "0.00";
    QTest::newRow("group of two after three") << "1,000,00" << false << "0.0000"
                                              << "0.00";
    // Once a comma appears, the part before it may have three digits at most.
    QTest::newRow("first group of four") << "1234,567" << false << "0.0000"
                                         << "0.00";
    QTest::newRow("comma first") << ",5" << false << "0.0000"
                                 << "0.00";
    QTest::newRow("comma after the sign") << "-,500" << false << "0.0000"
                                          << "0.00";
    QTest::newRow("two commas") << "1,,000" << false << "0.0000"
                                << "0.00";
    QTest::newRow("comma last") << "1," << false << "0.0000"
                                << "0.00";
    QTest::newRow("comma in the decimals") << "1.234,5" << false << "0.0000"
                                           << "0.00";
    // Grouping and an exponent are each accepted alone but not together.
    QTest::newRow("grouped exponent") << "1,000e3" << false << "0.0000"
                                      << "0.00";
    // Blanks are ignored at the ends only. Inside the text a blank or tab makes it invalid, even
    // where it would separate groups of three.
    QTest::newRow("blank inside") << "1 5" << false << "0.0000"
                                  << "0.00";
    QTest::newRow("blank as group separator") << "1 000" << false << "0.0000"
                                              << "0.00";
    QTest::newRow("blank before a group") << "1, 000" << false << "0.0000"
                                          << "0.00";
    QTest::newRow("tab inside") << "1\t5" << false << "0.0000"
                                << "0.00";
    QTest::newRow("blank after the sign") << "- 5" << false << "0.0000"
                                          << "0.00";
}

// Both entry points are tested on the same text: parse tells a refused text from a real zero,
// fromString does not. Code that has to report bad input therefore needs parse.
void TestMoney::parseAndShow()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(Money::parse(text).has_value(), valid);
    const Money m = Money::fromString(text);
    QTEST(m.toString(4), "plain");
    QTEST(m.toDisplay(), "display");
}

// Each row gives two operands and an operator as text. Products and quotients are rounded to four
// decimals, for example 2 / 3 = 0.66666... to 0.6667.
void TestMoney::arithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    QTest::newRow("price x qty") << "25.25"
                                 << "*"
                                 << "3"
                                 << "75.7500";
    QTest::newRow("vat 7% exclusive") << "99.99"
                                      << "*"
                                      << "0.07"
                                      << "6.9993";
    QTest::newRow("inclusive base") << "107"
                                    << "/"
                                    << "1.07"
                                    << "100.0000";
    QTest::newRow("third") << "100"
                           << "/"
                           << "3"
                           << "33.3333";
    QTest::newRow("negative third") << "-100"
                                    << "/"
                                    << "3"
                                    << "-33.3333";
    QTest::newRow("two thirds rounds") << "2"
                                       << "/"
                                       << "3"
                                       << "0.6667";
    // Division by zero is defined as zero and raises no error.
    QTest::newRow("divide by zero") << "5"
                                    << "/"
                                    << "0"
                                    << "0.0000";
    // In ten-thousandths this is 999999999999999 x 10000, just under 10 to the power of 19 and
    // more than a signed 64-bit number holds, so the product needs a wider type in between.
    QTest::newRow("large") << "99999999999.9999"
                           << "*"
                           << "1"
                           << "99999999999.9999";
    QTest::newRow("subtract") << "0.1"
                              << "-"
                              << "0.3"
                              << "-0.2000";
}

void TestMoney::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    const Money x = Money::fromString(a), y = Money::fromString(b);
    // An operator that is neither * nor / counts as subtraction, so a new one needs its own branch
    // here.
    Money r = op == QLatin1String("*") ? x * y : op == QLatin1String("/") ? x / y : x - y;
    QTEST(r.toString(4), "result");
}

// Covers the types a database value may arrive in: text, double, integer and null. A null counts
// as zero.
void TestMoney::fromDatabaseValues()
{
    QCOMPARE(Money::fromVariant(QVariant(QStringLiteral("100.2500"))).toString(2), QStringLiteral("100.25"));
    // In binary 0.1 + 0.2 is slightly more than 0.3, and the conversion has to remove that noise.
    QCOMPARE(Money::fromVariant(QVariant(0.1 + 0.2)).toString(4), QStringLiteral("0.3000"));
    QCOMPARE(Money::fromVariant(QVariant(qint64(7))).toString(2), QStringLiteral("7.00"));
    QCOMPARE(Money::fromVariant(QVariant()).raw(), 0);
    // As a double 2.675 lies slightly below the tie and would round to 2.67. Read from text it is
    // exact, so the tie goes to 2.68.
    QCOMPARE(Money::fromString(QStringLiteral("2.675")).rounded(2).toString(2), QStringLiteral("2.68"));
    QCOMPARE(Money::fromString(QStringLiteral("-2.675")).rounded(2).toString(2), QStringLiteral("-2.68"));
}

// SQLite's REAL values: whole ten-thousandths are taken as they are, everything else through
// the six-decimal text.
void TestMoney::fromDoubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::newRow("two decimals") << 12.5 << "12.5000";
    QTest::newRow("negative") << -7.25 << "-7.2500";
    // A negative zero must not show a minus sign.
    QTest::newRow("negative zero") << -0.0 << "0.0000";
    QTest::newRow("four decimals not exact in binary") << 33.3333 << "33.3333";
    // 2.00005 is 20000.5 ten-thousandths, so it is not taken as it is. Its six-decimal text
    // 2.000050 is an exact tie and rounds away from zero.
    QTest::newRow("fifth decimal half rounds away") << 2.00005 << "2.0001";
    // 1 / 128 is 0.0078125, which is below the tie at 0.00785 and rounds down.
    QTest::newRow("sixth decimal only") << 1.0 / 128 << "0.0078";
    QTest::newRow("largest taken whole") << 999999999.9999 << "999999999.9999";
    QTest::newRow("beyond that, through the text") << 5000000000.25 << "5000000000.2500";
    QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3000";
}

// Runs each value through fromDouble and through a QVariant holding a double, so that both ways
// give the same amount.
void TestMoney::fromDoubles()
{
    QFETCH(double, value);
    QTEST(Money::fromDouble(value).toString(4), "plain");
    QTEST(Money::fromVariant(QVariant(value)).toString(4), "plain");
}

// Each value has an expected result for both tie rules. They differ only when the digit before the
// tie is even: 2.665 gives 2.67 or 2.66, but 2.675 gives 2.68 in both.
void TestMoney::roundingModes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("awayFromZero");
    QTest::addColumn<QString>("even");
    QTest::newRow("tie up to even") << "2.675" << 2 << "2.68"
                                    << "2.68";
    QTest::newRow("tie down to even") << "2.665" << 2 << "2.67"
                                      << "2.66";
    QTest::newRow("negative tie down to even") << "-2.665" << 2 << "-2.67"
                                               << "-2.66";
    QTest::newRow("negative tie up to even") << "-2.675" << 2 << "-2.68"
                                             << "-2.68";
    // Anything beyond the exact half is no tie, so both rules round 2.6651 up.
    QTest::newRow("not a tie") << "2.6651" << 2 << "2.67"
                               << "2.67";
    QTest::newRow("whole tie to even") << "4.5" << 0 << "5"
                                       << "4";
    QTest::newRow("whole tie odd") << "5.5" << 0 << "6"
                                   << "6";
    QTest::newRow("four decimals kept") << "1.2345" << 4 << "1.2345"
                                        << "1.2345";
}

// The first two checks share one expected column: calling rounded without a rule must mean half
// away from zero.
void TestMoney::roundingModes()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    const Money m = Money::fromString(value);
    QTEST(m.rounded(decimals).toString(decimals), "awayFromZero");
    QTEST(m.rounded(decimals, Rounding::HalfAwayFromZero).toString(decimals), "awayFromZero");
    QTEST(m.rounded(decimals, Rounding::HalfEven).toString(decimals), "even");
}

void TestMoney::ratioRoundedOnce_data()
{
    // num / den in raw units (1e-4), so num 1 / den 1 is 0.0001.
    QTest::addColumn<qint64>("num");
    // The divisor is a plain number, not an amount. Only the quotient is in ten-thousandths, so
    // 1000000 / 3 gives 333333, which is 33.3333.
    QTest::addColumn<qint64>("den");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("awayFromZero");
    QTest::addColumn<QString>("even");
    // 0.00445 rounded once to 0.00; rounding to four decimals first (0.0045) and then to two would give 0.01.
    QTest::newRow("no double rounding") << qint64(445) << qint64(10) << 2 << "0.0000"
                                        << "0.0000";
    // 250 raw units are 0.0250, halfway between 0.02 and 0.03. The next row has 0.0350, where the
    // even neighbour is the upper one and both rules agree.
    QTest::newRow("satang tie") << qint64(250) << qint64(1) << 2 << "0.0300"
                                << "0.0200";
    QTest::newRow("odd satang tie") << qint64(350) << qint64(1) << 2 << "0.0400"
                                    << "0.0400";
    // 5 / 2 = 2.5 raw units, a tie in the last stored decimal: 3 units away from zero, 2 to even.
    QTest::newRow("raw tie") << qint64(5) << qint64(2) << 4 << "0.0003"
                             << "0.0002";
    QTest::newRow("negative tie") << qint64(-250) << qint64(1) << 2 << "-0.0300"
                                  << "-0.0200";
    // The sign may come from the divisor as well, and the tie has to be treated as for a negative
    // numerator.
    QTest::newRow("negative divisor") << qint64(250) << qint64(-1) << 2 << "-0.0300"
                                      << "-0.0200";
    QTest::newRow("third") << qint64(1000000) << qint64(3) << 4 << "33.3333"
                           << "33.3333";
    QTest::newRow("zero divisor") << qint64(12345) << qint64(0) << 2 << "0.0000"
                                  << "0.0000";
}

// Checks the ratio of the data row under both rules, then a product that is too large for 64 bits.
// That last part is the same for each row.
void TestMoney::ratioRoundedOnce()
{
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(int, decimals);
    QTEST(Money::fromRatio(num, den, decimals).toString(4), "awayFromZero");
    QTEST(Money::fromRatio(num, den, decimals, Rounding::HalfEven).toString(4), "even");
    // The 128-bit numerator: a large amount times a large amount does not overflow on the way.
    const Money big = Money::fromString(QStringLiteral("9999999.9999"));
    // The raw value is 99999999999, and its square is about 10 to the power of 22. The cast must
    // be on a factor: casting the finished product would be too late. Without a decimals argument
    // the result keeps four decimals.
    QCOMPARE(Money::fromRatio(__int128(big.raw()) * big.raw(), big.raw()).toString(4), big.toString(4));
}

// Zeros are removed only behind a decimal point, and the point goes too when nothing is left after
// it: "7.0000" becomes "7". Text with an exponent stays whole, since its last zero belongs to the
// exponent.
void TestMoney::trailingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("fraction kept") << "12.5000"
                                   << "12.5";
    QTest::newRow("whole number") << "7.0000"
                                  << "7";
    QTest::newRow("zero") << "0.0000"
                          << "0";
    QTest::newRow("negative") << "-0.2500"
                              << "-0.25";
    QTest::newRow("no point: zeros are the number") << "1200"
                                                    << "1200";
    QTest::newRow("exponent form left alone") << "1.50e+10"
                                              << "1.50e+10";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMoney::trailingZeros()
{
    QFETCH(QString, text);
    QTEST(withoutTrailingZeros(text), "plain");
}

// toPlainText gives the shortest form: no grouping, no trailing zeros, but no digit of the value
// lost. 0.0001 and -0.0001 are the smallest amounts that can be stored and must not shrink to
// zero.
void TestMoney::plainText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("plain");
    QTest::newRow("whole") << "2"
                           << "2";
    QTest::newRow("half") << "1.5"
                          << "1.5";
    QTest::newRow("negative fraction") << "-0.25"
                                       << "-0.25";
    QTest::newRow("no grouping") << "1234.5"
                                 << "1234.5";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("last decimal kept") << "0.0001"
                                       << "0.0001";
    QTest::newRow("last decimal negative") << "-0.0001"
                                           << "-0.0001";
    QTest::newRow("zeros inside the whole part stay") << "-1200"
                                                      << "-1200";
    QTest::newRow("large") << "12345678901.2340"
                           << "12345678901.234";
}

void TestMoney::plainText()
{
    QFETCH(QString, value);
    const Money m = Money::fromString(value);
    QTEST(m.toPlainText(), "plain");
    // what the plain formatters it replaces gave
    QCOMPARE(m.toPlainText(), withoutTrailingZeros(m.toString(4)));
}

// Shows grouping and rounding together. The requested decimals are always written out, so 1000
// with two decimals is 1,000.00.
void TestMoney::formatted_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands") << "1234567.891" << 2 << "1,234,567.89";
    QTest::newRow("half a satang up") << "1234.565" << 2 << "1,234.57";
    QTest::newRow("half a satang away from zero") << "-1234.565" << 2 << "-1,234.57";
    QTest::newRow("just below half") << "0.0049" << 2 << "0.00";
    QTest::newRow("a satang from half") << "0.005" << 2 << "0.01";
    QTest::newRow("negative satang") << "-0.005" << 2 << "-0.01";
    // Rounding has to come before grouping: 999999.995 grows by a digit to 1000000.00 and needs a
    // second comma.
    QTest::newRow("carries into a new group") << "999999.995" << 2 << "1,000,000.00";
    // The minus sign must not count as a digit, or -100 would be grouped after the sign.
    QTest::newRow("three digits ungrouped") << "-100" << 2 << "-100.00";
    QTest::newRow("four digits") << "1000" << 2 << "1,000.00";
    QTest::newRow("zero") << "0" << 2 << "0.00";
    // With no decimals the decimal point disappears as well, and the tie 1234.5 goes up to 1,235.
    QTest::newRow("whole baht") << "1234.5" << 0 << "1,235";
    QTest::newRow("four decimals") << "-12345.0001" << 4 << "-12,345.0001";
}

// toDisplay with a decimals argument has to give the same text as formatted, so the table covers
// both.
void TestMoney::formatted()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    const Money m = Money::fromString(value);
    QTEST(m.formatted(decimals), "shown");
    QCOMPARE(m.toDisplay(decimals), m.formatted(decimals));
}

// The result is amount x (100 - percent) / 100, rounded once to the requested decimals. The text
// compared always has four decimals, which is why satang results end in 00.
void TestMoney::lessPercent_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("result");
    QTest::newRow("ten percent") << "100"
                                 << "10" << 4 << "90.0000";
    // 48.625 x 0.875 = 42.546875: once to four decimals, once to the satang (never 42.5469 -> 42.55 twice)
    QTest::newRow("exact, rounded once to four") << "48.625"
                                                 << "12.5" << 4 << "42.5469";
    QTest::newRow("exact, rounded once to the satang") << "48.625"
                                                       << "12.5" << 2 << "42.5500";
    // 19.99 x 0.925 = 18.49075
    QTest::newRow("to the satang") << "19.99"
                                   << "7.5" << 2 << "18.4900";
    // 0.0001 x 0.5 = 0.00005, half away from zero either way
    QTest::newRow("half of the last decimal") << "0.0001"
                                              << "50" << 4 << "0.0001";
    QTest::newRow("half of the last decimal, negative") << "-0.0001"
                                                        << "50" << 4 << "-0.0001";
    QTest::newRow("negative amount") << "-100"
                                     << "10" << 4 << "-90.0000";
    QTest::newRow("no discount") << "12.3456"
                                 << "0" << 4 << "12.3456";
    QTest::newRow("all of it") << "12.3456"
                               << "100" << 4 << "0.0000";
    // The percentage is not limited to 0 to 100: -10 leaves 110 percent of the amount.
    QTest::newRow("a negative percent adds") << "100"
                                             << "-10" << 4 << "110.0000";
    // 12,345,678,901.23 x 66.6667 / 100 = 8,230,456,716.0463...: the product in raw units exceeds 64 bits
    QTest::newRow("large amount") << "12345678901.23"
                                  << "33.3333" << 4 << "8230456716.0463";
}

// The discount is applied in a single call and not as an amount minus a rounded percentage,
// because rounding the discount separately could shift the last decimal.
void TestMoney::lessPercent()
{
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QFETCH(int, decimals);
    QTEST(Money::fromString(amount).lessPercent(Money::fromString(percent), decimals).toString(4), "result");
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
