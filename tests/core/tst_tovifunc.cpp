// Amounts in words, Buddhist-era dates, credit terms and the small text helpers.

#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "core/valuetext.h"
#include "support/scriptedprompt.h"

#include <QTest>

namespace
{

// The expected texts are written with [blank] for each blank, as the print-out reference does,
// so a lost or extra blank is visible in the table.
QString b(const QString &marked)
{
    QString s = marked;
    return s.replace(QStringLiteral("[blank]"), QStringLiteral(" "));
}

// A language other than th and lo falls through to English, so a mistyped code in a row would run
// the English words instead of failing outright. A ConversionError thrown by the three functions
// passes through to the caller, which amountErrors() relies on.
QString words(const QString &lang, const QString &amount)
{
    if (lang == QLatin1String("th"))
        return AmountToThaiWords(amount);
    if (lang == QLatin1String("lo"))
        return AmountToLaoWords(amount);
    return AmountToEnglishWords(amount);
}

// Compared letter for letter, with the doubled and odd blanks inside. Incomplete is expected for
// text that is short or an empty date mask, Wrong for text of full length that gives no date.
const QString Incomplete = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
const QString Wrong = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
const QString NotNumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");

} // namespace

// The functions under test take their input as arguments; what they share is UiLanguage, which
// picks the language of some messages, and the prompt that receives them. A ScriptedPrompt is
// therefore put up before a call that may show a message, and read after it.
class TestTovifunc : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row. valueHead() ends with UiLanguage set to English and begins by
    // expecting a Thai message, so from its second row on it would fail without this reset.
    void init() { ResetSharedVariables(); }

    void amountWords_data();
    void amountWords();
    void amountErrors_data();
    void amountErrors();

    void formatThaiDate_data();
    void formatThaiDate();
    void parseThaiDate_data();
    void parseThaiDate();
    void isValidThaiDate_data();
    void isValidThaiDate();
    void conversionErrors();
    void monthDates_data();
    void monthDates();
    void dueDateForTerm_data();
    void dueDateForTerm();
    void expiryDateForPeriod_data();
    void expiryDateForPeriod();

    void isNumeric_data();
    void isNumeric();
    void textHelpers();
    void valueHead_data();
    void valueHead();
    void controlCharacters_data();
    void controlCharacters();
};

void TestTovifunc::amountWords_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *lang, const char *amount, const QString &expected) {
        QTest::newRow(name) << QString::fromLatin1(lang) << QString::fromLatin1(amount) << b(expected);
    };
    // The worked results, verbatim.
    row("th 21.00", "th", "21.00", QStringLiteral("[blank]ยี่สิบเอ็ดบาทถ้วน"));
    // The unit one is หนึ่ง when the tens digit is 0 and เอ็ด when it is not: 101 ends in หนึ่ง,
    // while 21 and 11 end in เอ็ด.
    row("th 101.00", "th", "101.00", QStringLiteral("[blank]หนึ่งร้อยหนึ่งบาทถ้วน"));
    // Thai blanks follow the groups. One stands after the millions even if there are none, which
    // gives the leading blank here; another follows the group from hundred thousands to thousands
    // when it has words. So 1500 is blank, one thousand, blank, five hundred, while 21 has the
    // first blank alone.
    row("th 1500.00", "th", "1500.00", QStringLiteral("[blank]หนึ่งพัน[blank]ห้าร้อยบาทถ้วน"));
    row("th 1000000.00", "th", "1000000.00", QStringLiteral("หนึ่งล้าน[blank]บาทถ้วน"));
    row("th 0.50", "th", "0.50", QStringLiteral("[blank]บาท[blank]ห้าสิบสตางค์[blank]"));
    row("th 2405367.89", "th", "2405367.89",
        QStringLiteral("สองล้าน[blank]สี่แสนห้าพัน[blank]สามร้อยหกสิบเจ็ดบาท[blank]แปดสิบเก้าสตางค์[blank]"));
    // Lao reads the thousands as a number of their own, apart from the hundred thousands: 121
    // thousand is หนึ่งแสน and then ซาวเอ็ดพัน. It has ซาว for twenty and puts no blanks between
    // groups, just around the อัด part.
    row("lo 121000.00", "lo", "121000.00", QStringLiteral("หนึ่งแสนซาวเอ็ดพันกีบถ้วน"));
    row("lo 25.50", "lo", "25.50", QStringLiteral("ซาวห้ากีบ[blank]ห้าสิบอัด[blank]"));
    // The two blanks before Baht come from the empty place for tens and units: 101 has one blank,
    // the word one, and one blank again in the same spot.
    row("en 100.00", "en", "100.00", QStringLiteral("[blank]one hundred[blank][blank]Baht Only[blank]"));
    row("en 2405367.89", "en", "2405367.89",
        QStringLiteral("two million[blank][blank]four hundred five thousand[blank][blank]three hundred sixty-seven "
                       "Baht and eighty-nine Stang[blank]"));

    // Zero and below, 0.004 rounding to zero.
    for (const char *z : {"0", "0.00", "0.004", "-5.00", "-0.004", "-1000000000000"}) {
        // Negative amounts count as zero, and this goes before the range: -1000000000000 gives the
        // zero words, while the positive figure is refused as out of range in amountErrors().
        // 0.004 becomes 0.00 before the test for zero, so it gets the zero text too and not an
        // amount without words.
        row(qPrintable(QStringLiteral("th zero %1").arg(QLatin1String(z))), "th", z, QStringLiteral("ศูนย์บาทถ้วน"));
        row(qPrintable(QStringLiteral("lo zero %1").arg(QLatin1String(z))), "lo", z, QStringLiteral("ศูนย์กีบถ้วน"));
        row(qPrintable(QStringLiteral("en zero %1").arg(QLatin1String(z))), "en", z, QStringLiteral("0 Baht only"));
    }

    // Edge cases of the word rules.
    row("th 1", "th", "1.00", QStringLiteral("[blank]หนึ่งบาทถ้วน"));
    row("en 1", "en", "1.00", QStringLiteral("[blank]one Baht Only[blank]"));
    row("th 11", "th", "11.00", QStringLiteral("[blank]สิบเอ็ดบาทถ้วน"));
    row("th 10,000", "th", "10000.00", QStringLiteral("[blank]หนึ่งหมื่น[blank]บาทถ้วน"));
    row("th 7 satang", "th", "0.07", QStringLiteral("[blank]บาท[blank]เจ็ดสตางค์[blank]"));
    row("en 7 satang", "en", "0.07", QStringLiteral("[blank]Baht and seven Stang[blank]"));
    row("th 1 satang", "th", "0.01", QStringLiteral("[blank]บาท[blank]หนึ่งสตางค์[blank]"));
    row("th 0.005 rounds up", "th", "0.005", QStringLiteral("[blank]บาท[blank]หนึ่งสตางค์[blank]"));
    // 2.675 has no exact double; the nearest lies just below it, so rounding that double to two
    // places would give 67. The expected 68 needs the half decided on the decimal digits of the
    // text.
    row("th 2.675 exact half", "th", "2.675", QStringLiteral("[blank]สองบาท[blank]หกสิบแปดสตางค์[blank]"));
    // In Lao the rule for เอ็ด holds within the thousands as well: 21 thousand is ซาวเอ็ดพัน. Thai
    // splits the same digits into ten thousands and thousands, สองหมื่นหนึ่งพัน, and so says หนึ่ง
    // there, as the rows for 21021021.21 show.
    row("lo 21,000", "lo", "21000.00", QStringLiteral("ซาวเอ็ดพันกีบถ้วน"));
    row("en 101", "en", "101.00", QStringLiteral("[blank]one hundred one Baht Only[blank]"));
    row("en 1000", "en", "1000.00", QStringLiteral("[blank]one thousand[blank][blank]Baht Only[blank]"));
    row("en teens satang", "en", "15.13", QStringLiteral("[blank]fifteen Baht and thirteen Stang[blank]"));
    // Zero groups inside millions.
    row("th 10,034,567", "th", "10034567.00", QStringLiteral("สิบล้าน[blank]สามหมื่นสี่พัน[blank]ห้าร้อยหกสิบเจ็ดบาทถ้วน"));
    row("lo 10,034,567", "lo", "10034567.00", QStringLiteral("สิบล้านสามสิบสี่พันห้าร้อยหกสิบเจ็ดกีบถ้วน"));
    row("en 10,034,567", "en", "10034567.00",
        QStringLiteral(
            "ten million[blank][blank]thirty-four thousand[blank][blank]five hundred sixty-seven Baht Only[blank]"));
    row("th 1,000,001", "th", "1000001.00", QStringLiteral("หนึ่งล้าน[blank]หนึ่งบาทถ้วน"));
    row("lo 1,000,001", "lo", "1000001.00", QStringLiteral("หนึ่งล้านหนึ่งกีบถ้วน"));
    row("en 1,000,001", "en", "1000001.00", QStringLiteral("one million[blank][blank]one Baht Only[blank]"));
    // 11 and 21 in every group and in the satang.
    row("th 11s", "th", "11011011.11",
        QStringLiteral("สิบเอ็ดล้าน[blank]หนึ่งหมื่นหนึ่งพัน[blank]สิบเอ็ดบาท[blank]สิบเอ็ดสตางค์[blank]"));
    row("lo 11s", "lo", "11011011.11", QStringLiteral("สิบเอ็ดล้านสิบเอ็ดพันสิบเอ็ดกีบ[blank]สิบเอ็ดอัด[blank]"));
    row("en 11s", "en", "11011011.11",
        QStringLiteral("eleven million[blank][blank]eleven thousand[blank][blank]eleven Baht and eleven Stang[blank]"));
    row("th 21s", "th", "21021021.21",
        QStringLiteral("ยี่สิบเอ็ดล้าน[blank]สองหมื่นหนึ่งพัน[blank]ยี่สิบเอ็ดบาท[blank]ยี่สิบเอ็ดสตางค์[blank]"));
    row("lo 21s", "lo", "21021021.21", QStringLiteral("ซาวเอ็ดล้านซาวเอ็ดพันซาวเอ็ดกีบ[blank]ซาวเอ็ดอัด[blank]"));
    row("en 21s", "en", "21021021.21",
        QStringLiteral("twenty-one million[blank][blank]twenty-one thousand[blank][blank]twenty-one Baht and "
                       "twenty-one Stang[blank]"));
    // Largest amount of the nine-digit mask.
    row("th max nine digits", "th", "999999999.99",
        QStringLiteral("เก้าร้อยเก้าสิบเก้าล้าน[blank]เก้าแสนเก้าหมื่นเก้าพัน[blank]เก้าร้อยเก้าสิบเก้าบาท[blank]"
                       "เก้าสิบเก้าสตางค์[blank]"));
    row("en max nine digits", "en", "999999999.99",
        QStringLiteral("nine hundred ninety-nine million[blank][blank]nine hundred ninety-nine thousand[blank][blank]"
                       "nine hundred ninety-nine Baht and ninety-nine Stang[blank]"));
    // From 1,000,000,000 the millions count grows (no silently cut amount).
    row("th rounds to 1e9", "th", "999999999.995", QStringLiteral("หนึ่งพันล้าน[blank]บาทถ้วน"));
    row("lo 1e9", "lo", "1000000000.00", QStringLiteral("หนึ่งพันล้านกีบถ้วน"));
    // English turns to billion here, while Thai and Lao go on counting millions: one thousand of
    // them for 1,000,000,000.
    row("en 1e9", "en", "1000000000.00", QStringLiteral("one billion[blank][blank]Baht Only[blank]"));
    row("en 1234567890", "en", "1234567890.00",
        QStringLiteral("one billion two hundred thirty-four million[blank][blank]five hundred sixty-seven "
                       "thousand[blank][blank]eight hundred ninety Baht Only[blank]"));
    row("th 2000500000", "th", "2000500000.00", QStringLiteral("สองพันล้าน[blank]ห้าแสน[blank]บาทถ้วน"));
    row("th largest", "th", "999999999999.99",
        QStringLiteral("เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้าน[blank]เก้าแสนเก้าหมื่นเก้าพัน[blank]"
                       "เก้าร้อยเก้าสิบเก้าบาท[blank]เก้าสิบเก้าสตางค์[blank]"));
    // Forms of the text a plain number conversion takes.
    row("th blanks around", "th", " 21.00 ", QStringLiteral("[blank]ยี่สิบเอ็ดบาทถ้วน"));
    row("th no decimals", "th", "21", QStringLiteral("[blank]ยี่สิบเอ็ดบาทถ้วน"));
    row("th leading zeros", "th", "000000021.00", QStringLiteral("[blank]ยี่สิบเอ็ดบาทถ้วน"));
}

void TestTovifunc::amountWords()
{
    QFETCH(QString, lang);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    QCOMPARE(words(lang, amount), expected);
}

void TestTovifunc::amountErrors_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("reason");
    const int nan = int(ConversionError::Reason::NotANumber);
    const int range = int(ConversionError::Reason::OutOfRange);
    QTest::newRow("empty") << QString() << nan;
    QTest::newRow("letters") << QStringLiteral("abc") << nan;
    // Grouping commas are refused here although IsNumeric() accepts 1,250.50, so a text that
    // passes IsNumeric() may still throw when it is put into words.
    QTest::newRow("thousands separator") << QStringLiteral("1,500.00") << nan;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << nan;
    QTest::newRow("sign only") << QStringLiteral("-") << nan;
    QTest::newRow("1e12") << QStringLiteral("1000000000000.00") << range;
    // The range is checked on the rounded amount: 999999999999.995 is below the limit as written
    // but becomes 1,000,000,000,000.00.
    QTest::newRow("rounds to 1e12") << QStringLiteral("999999999999.995") << range;
}

void TestTovifunc::amountErrors()
{
    QFETCH(QString, amount);
    QFETCH(int, reason);
    for (const char *lang : {"th", "lo", "en"}) {
        try {
            words(QLatin1String(lang), amount);
            QFAIL("no conversion error");
        } catch (const ConversionError &e) {
            QCOMPARE(int(e.reason()), reason);
            QVERIFY(!e.message().isEmpty());
        }
    }
}

void TestTovifunc::formatThaiDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << QStringLiteral("05/03/2567");
    QTest::newRow("31 December 2023") << QDate(2023, 12, 31) << QStringLiteral("31/12/2566");
    QTest::newRow("29 February 2024") << QDate(2024, 2, 29) << QStringLiteral("29/02/2567");
    QTest::newRow("zero date") << ZeroDate() << QStringLiteral("  /  /    ");
    // The day after ZeroDate() is an ordinary date again and is printed, 1899 + 543 = 2442, so the
    // blank mask must hang on the exact day and not on a range of early dates.
    QTest::newRow("day after zero") << QDate(1899, 12, 31) << QStringLiteral("31/12/2442");
    QTest::newRow("invalid") << QDate() << QStringLiteral("  /  /    ");
}

void TestTovifunc::formatThaiDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(FormatThaiDate(date), expected);
    QCOMPARE(ZeroDate(), QDate(1899, 12, 30));
}

void TestTovifunc::parseThaiDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("leap day 2567") << QStringLiteral("29/02/2567") << QDate(2024, 2, 29) << QString();
    QTest::newRow("5 March") << QStringLiteral("05/03/2567") << QDate(2024, 3, 5) << QString();
    QTest::newRow("trailing blank") << QStringLiteral("05/03/2567 ") << QDate(2024, 3, 5) << QString();
    QTest::newRow("no leap day 2566") << QStringLiteral("29/02/2566") << ZeroDate() << Wrong;
    QTest::newRow("short text") << QStringLiteral("1/1/2567") << ZeroDate() << Incomplete;
    QTest::newRow("empty") << QString() << ZeroDate() << Incomplete;
    QTest::newRow("blank date text") << QStringLiteral("  /  /    ") << ZeroDate() << Incomplete;
    // Eleven characters, so it does not count as incomplete, but the parts are taken by position:
    // day " 0", month "/0", year "/256", and no date comes out. A blank at the end is accepted, as
    // it shifts nothing.
    QTest::newRow("leading blank shifts year") << QStringLiteral(" 01/02/2567") << ZeroDate() << Wrong;
    QTest::newRow("31 April") << QStringLiteral("31/04/2567") << ZeroDate() << Wrong;
    QTest::newRow("month 13") << QStringLiteral("01/13/2567") << ZeroDate() << Wrong;
    QTest::newRow("letters") << QStringLiteral("ab/cd/2567") << ZeroDate() << Wrong;
    QTest::newRow("year letters") << QStringLiteral("01/02/25x7") << ZeroDate() << Wrong;
    QTest::newRow("dashes") << QStringLiteral("01-02-2567") << ZeroDate() << Wrong;
}

void TestTovifunc::parseThaiDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QFETCH(QString, message);
    UiLanguage = QStringLiteral("1"); // the messages are Thai whatever the language
    ScriptedPrompt prompt;
    // A failure shows in two ways, ZeroDate() as the result and exactly one message; a good date
    // must leave the prompt without any. The call has to stand before messages() is read.
    QCOMPARE(ParseThaiDate(text), expected);
    QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestTovifunc::isValidThaiDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("31 April") << QStringLiteral("31/04/2567") << false;
    QTest::newRow("29 Feb leap") << QStringLiteral("29/02/2567") << true;
    QTest::newRow("29 Feb common") << QStringLiteral("29/02/2568") << false;
    QTest::newRow("28 Feb common") << QStringLiteral("28/02/2568") << true;
    // 2443 is 1900, which the Gregorian calendar does not count as a leap year. The rule here is
    // divisibility by four alone, 1900 / 4 = 475, so 29 February passes. monthDates() expects the
    // same rule from DaysInMonthThai().
    QTest::newRow("29 Feb 2443, no century rule") << QStringLiteral("29/02/2443") << true;
    QTest::newRow("31 January") << QStringLiteral("31/01/2567") << true;
    QTest::newRow("day 00") << QStringLiteral("00/01/2567") << false;
    QTest::newRow("month 00") << QStringLiteral("01/00/2567") << false;
    QTest::newRow("month 13") << QStringLiteral("01/13/2567") << false;
    QTest::newRow("short") << QStringLiteral("1/1/2567") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("trailing blank") << QStringLiteral("31/12/2566 ") << true;
}

void TestTovifunc::isValidThaiDate()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    ScriptedPrompt prompt;
    QCOMPARE(IsValidThaiDate(text), expected);
    QVERIFY(prompt.entries.isEmpty());
}

void TestTovifunc::conversionErrors()
{
    // Day, month or year characters that are no number reach the caller as ConversionError.
    QVERIFY_THROWS_EXCEPTION(ConversionError, IsValidThaiDate(QStringLiteral("ab/01/2567")));
    // ParseThaiDate() answers the same text with the Wrong message and ZeroDate(); here the
    // misplaced characters reach the number conversion and the exception is left to the caller.
    QVERIFY_THROWS_EXCEPTION(ConversionError, IsValidThaiDate(QStringLiteral(" 01/02/2567")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, DueDateForTerm(QStringLiteral("15/xx/2567"), QStringLiteral("1 ด.")));
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             ExpiryDateForPeriod(QStringLiteral("ab/01/2567"), QStringLiteral("1 ด.")));
    // The start is read before the label is looked at.
    QVERIFY_THROWS_EXCEPTION(ConversionError, ExpiryDateForPeriod(QString(), QString()));
    try {
        IsValidThaiDate(QStringLiteral("01/0x/2567"));
        QFAIL("no conversion error");
    } catch (const ConversionError &e) {
        QCOMPARE(e.reason(), ConversionError::Reason::NotAnInteger);
        QCOMPARE(e.text(), QStringLiteral("0x"));
        // The language changes after the throw and the text still comes out in English: message()
        // is built when asked for and follows the UiLanguage of that moment.
        UiLanguage = QStringLiteral("1");
        QCOMPARE(e.message(), QStringLiteral("'0x' is not a valid integer value"));
    }
    // A month-end term reads only the month and year characters.
    QCOMPARE(DueDateForTerm(QStringLiteral("xx/01/2567"), QStringLiteral("0 ด.")), QStringLiteral("31/01/2567"));
}

void TestTovifunc::monthDates_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("Feb leap") << 2 << 2567 << 29 << QStringLiteral("01/02/2567") << QStringLiteral("29/02/2567");
    QTest::newRow("Feb common") << 2 << 2568 << 28 << QStringLiteral("01/02/2568") << QStringLiteral("28/02/2568");
    QTest::newRow("Feb 2443") << 2 << 2443 << 29 << QStringLiteral("01/02/2443") << QStringLiteral("29/02/2443");
    QTest::newRow("April") << 4 << 2567 << 30 << QStringLiteral("01/04/2567") << QStringLiteral("30/04/2567");
    QTest::newRow("December") << 12 << 2566 << 31 << QStringLiteral("01/12/2566") << QStringLiteral("31/12/2566");
    QTest::newRow("month 13") << 13 << 2566 << 0 << QString() << QString();
    QTest::newRow("month 0") << 0 << 2566 << 0 << QString() << QString();
}

void TestTovifunc::monthDates()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QCOMPARE(DaysInMonthThai(month, year), days);
    QCOMPARE(MonthStartDate(month, year), start);
    QCOMPARE(MonthEndDate(month, year), end);
}

void TestTovifunc::dueDateForTerm_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    auto row = [](const char *name, const QString &date, const QString &term, const QString &expected,
                  const QString &message = QString()) { QTest::newRow(name) << date << term << expected << message; };
    // A month term runs to the end of the month that many months on, whatever the day: 15 January
    // plus one gives 29 February, and 0 gives the end of the starting month. Day terms count exact
    // days instead, 15 January + 30 = 14 February.
    row("worked 1 ด.", QStringLiteral("15/01/2567"), QStringLiteral("1 ด."), QStringLiteral("29/02/2567"));
    row("worked 0 M.", QStringLiteral("15/01/2567"), QStringLiteral("0 M."), QStringLiteral("31/01/2567"));
    row("worked 6 ด. over year end", QStringLiteral("15/09/2567"), QStringLiteral("6 ด."),
        QStringLiteral("31/03/2568"));
    row("worked 30 D.", QStringLiteral("15/01/2567"), QStringLiteral("30 D."), QStringLiteral("14/02/2567"));
    row("cash th", QStringLiteral("15/01/2567"), QStringLiteral("สด"), QStringLiteral("15/01/2567"));
    row("cash en", QStringLiteral("15/01/2567"), QStringLiteral("Cash"), QStringLiteral("15/01/2567"));
    row("empty date", QString(), QStringLiteral("30 ว."), QString());
    row("1 ว.", QStringLiteral("15/01/2567"), QStringLiteral("1 ว."), QStringLiteral("16/01/2567"));
    row("7 D. over year end", QStringLiteral("25/12/2566"), QStringLiteral("7 D."), QStringLiteral("01/01/2567"));
    row("365 ว. leap year", QStringLiteral("01/01/2567"), QStringLiteral("365 ว."), QStringLiteral("31/12/2567"));
    row("150 D.", QStringLiteral("01/01/2568"), QStringLiteral("150 D."), QStringLiteral("31/05/2568"));
    row("1 M. over year end", QStringLiteral("20/12/2566"), QStringLiteral("1 M."), QStringLiteral("31/01/2567"));
    row("2 ด. into leap Feb", QStringLiteral("31/12/2566"), QStringLiteral("2 ด."), QStringLiteral("29/02/2567"));
    row("3 ด. into common Feb", QStringLiteral("10/11/2567"), QStringLiteral("3 ด."), QStringLiteral("28/02/2568"));
    row("0 ด. December", QStringLiteral("01/12/2566"), QStringLiteral("0 ด."), QStringLiteral("31/12/2566"));
    // Terms are matched as whole labels, not read as a number and a unit. 2 D. is not among them,
    // and 030 D. is not taken for 30 D.; such a term leaves the date as it was, just like cash.
    row("unknown 2 D.", QStringLiteral("15/01/2567"), QStringLiteral("2 D."), QStringLiteral("15/01/2567"));
    row("unknown 7 ด.", QStringLiteral("15/01/2567"), QStringLiteral("7 ด."), QStringLiteral("15/01/2567"));
    row("unknown 030 D.", QStringLiteral("15/01/2567"), QStringLiteral("030 D."), QStringLiteral("15/01/2567"));
    row("empty term", QStringLiteral("15/01/2567"), QString(), QStringLiteral("15/01/2567"));
    // 31 February gets as far as the parser, which shows its message and returns ZeroDate().
    // Thirty days must not be added to that: it would come out as 29/01/2443 and look like a real
    // due date, where the blank mask is expected.
    row("unreadable date", QStringLiteral("31/02/2567"), QStringLiteral("30 ว."), QStringLiteral("  /  /    "), Wrong);
}

void TestTovifunc::dueDateForTerm()
{
    QFETCH(QString, date);
    QFETCH(QString, term);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    QCOMPARE(DueDateForTerm(date, term), expected);
    QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestTovifunc::expiryDateForPeriod_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *start, const QString &period, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(start) << period << QString::fromLatin1(expected);
    };
    const QString m1 = QStringLiteral("1 ด.");
    // A period counts the start as its first day. In months that means the same day later, less
    // one: 15 January to 14 February. From the 1st it becomes the last day of the final month, 1
    // December to 31 December.
    row("worked 15/01 1 ด.", "15/01/2567", m1, "14/02/2567");
    row("worked 01/12 1 ด.", "01/12/2566", m1, "31/12/2566");
    row("worked 01/01 1 ป.", "01/01/2567", QStringLiteral("1 ป."), "31/12/2567");
    // Years follow another rule: a day is taken off for a start on 1 January, which ends on 31
    // December, while 5 March and 1 February keep their day and month. A start on 29 February
    // falls back to the 28th when the target year has no leap day.
    row("worked 05/03 1 ป.", "05/03/2567", QStringLiteral("1 ป."), "05/03/2568");
    row("empty label", "05/03/2567", QString(), "05/03/2567");
    // The start is included, so two days are added for three. DueDateForTerm() counts from the day
    // after: there 1 ว. from the 15th gives the 16th.
    row("3 ว.", "15/01/2567", QStringLiteral("3 ว."), "17/01/2567");
    row("30 ว. over year end", "15/12/2566", QStringLiteral("30 ว."), "13/01/2567");
    row("180 ว.", "01/01/2567", QStringLiteral("180 ว."), "28/06/2567");
    row("day 1 to last of March", "01/03/2567", m1, "31/03/2567");
    row("day 1 into leap Feb end", "01/02/2567", m1, "29/02/2567");
    // A start on the 28th goes to the last day of the target month, not to the 27th as taking off
    // a day would give; 28/03 likewise ends on 30/04.
    row("day 28 to last of Feb", "28/01/2567", m1, "29/02/2567");
    row("day 28 to last of April", "28/03/2567", m1, "30/04/2567");
    // For the 29th and the 31st no day is taken off. The day is kept where the target month has
    // it, 29/03 to 29/04, and cut to the month's last day where it does not, 31/03 to 30/04 and
    // 31/01/2568 to 28/02/2568.
    row("day 29 kept", "29/03/2567", m1, "29/04/2567");
    row("day 31 to 30 April", "31/03/2567", m1, "30/04/2567");
    row("day 31 to leap Feb", "31/01/2567", m1, "29/02/2567");
    row("day 31 to common Feb", "31/01/2568", m1, "28/02/2568");
    row("6 ด. over year end", "15/08/2567", QStringLiteral("6 ด."), "14/02/2568");
    row("6 ด. day 1 to December", "01/07/2567", QStringLiteral("6 ด."), "31/12/2567");
    row("leap day, 1 ป.", "29/02/2567", QStringLiteral("1 ป."), "28/02/2568");
    row("leap day, 3 ป.", "29/02/2567", QStringLiteral("3 ป."), "28/02/2570");
    row("1 Jan, 3 ป.", "01/01/2567", QStringLiteral("3 ป."), "31/12/2569");
    row("1 Feb, 2 ป.", "01/02/2567", QStringLiteral("2 ป."), "01/02/2569");
    row("unknown 0", "05/03/2567", QStringLiteral("0"), "05/03/2567");
    row("unknown 2 ว.", "05/03/2567", QStringLiteral("2 ว."), "05/03/2567");
    row("unknown 4 ป.", "05/03/2567", QStringLiteral("4 ป."), "05/03/2567");
    row("unknown 30 D.", "05/03/2567", QStringLiteral("30 D."), "05/03/2567");
}

void TestTovifunc::expiryDateForPeriod()
{
    QFETCH(QString, start);
    QFETCH(QString, period);
    QFETCH(QString, expected);
    ScriptedPrompt prompt;
    QCOMPARE(ExpiryDateForPeriod(start, period), expected);
    QVERIFY(prompt.entries.isEmpty());
}

void TestTovifunc::isNumeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("integer") << QStringLiteral("12") << true;
    QTest::newRow("decimals") << QStringLiteral("12.50") << true;
    QTest::newRow("negative") << QStringLiteral("-3") << true;
    QTest::newRow("point first") << QStringLiteral(".5") << true;
    QTest::newRow("point last") << QStringLiteral("5.") << true;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true;
    QTest::newRow("blanks") << QStringLiteral(" 7 ") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters") << QStringLiteral("abc") << false;
    // Commas pass when they group the digits in threes. 1,5 and 0,5 are refused, so a comma typed
    // for the decimal point is not silently read as a larger number.
    QTest::newRow("thousands grouped") << QStringLiteral("1,000") << true;
    QTest::newRow("grouped with decimals") << QStringLiteral("1,250.50") << true;
    QTest::newRow("comma as decimal point") << QStringLiteral("1,5") << false;
    QTest::newRow("comma after zero") << QStringLiteral("0,5") << false;
    QTest::newRow("blank inside") << QStringLiteral("1 5") << false;
    QTest::newRow("trailing letter") << QStringLiteral("12a") << false;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << false;
    QTest::newRow("point only") << QStringLiteral(".") << false;
    // QChar::isDigit() is true for Thai digits as well, so a check built on it would let this one
    // through.
    QTest::newRow("thai digit") << QString::fromUtf8("๒") << false;
    QTest::newRow("fifteen digits") << QStringLiteral("999999999999999") << false;
    QTest::newRow("fourteen digits") << QStringLiteral("99999999999999") << true;
}

void TestTovifunc::isNumeric()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    ScriptedPrompt prompt;
    QCOMPARE(IsNumeric(text), expected);
    // Each refusal also shows the message, so calling IsNumeric() is not a silent test.
    QCOMPARE(prompt.messages(), expected ? QStringList() : QStringList{NotNumber});
}

void TestTovifunc::textHelpers()
{
    // Blanks at both ends go before the length is counted, so 42 is filled with four zeros. A text
    // of the full width or longer is returned uncut, and one that is empty after trimming stays
    // empty and does not become 000000.
    QCOMPARE(ZeroPadLeft(QStringLiteral("  42  "), 6), QStringLiteral("000042"));
    QCOMPARE(ZeroPadLeft(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    QCOMPARE(ZeroPadLeft(QStringLiteral("123456"), 6), QStringLiteral("123456"));
    QCOMPARE(ZeroPadLeft(QStringLiteral("17"), 8), QStringLiteral("00000017"));
    QCOMPARE(ZeroPadLeft(QString(), 6), QString());
    QCOMPARE(ZeroPadLeft(QStringLiteral("   "), 6), QString());

    // Seven characters get one zero, eight get none. The check is for a length other than eight
    // and not for a shorter one, which is why the eleven characters of 19:05:03 PM grow as well
    // and an empty text becomes 0.
    QCOMPARE(PadEightWithZero(QStringLiteral("9:05:03")), QStringLiteral("09:05:03"));
    QCOMPARE(PadEightWithZero(QStringLiteral("19:05:03")), QStringLiteral("19:05:03"));
    QCOMPARE(PadEightWithZero(QStringLiteral("19:05:03 PM")),
             QStringLiteral("019:05:03 PM")); // once, whatever the length
    QCOMPARE(PadEightWithZero(QString()), QStringLiteral("0"));

    QCOMPARE(FirstWord(QStringLiteral("  สมชาย ใจดี ")), QStringLiteral("สมชาย"));
    QCOMPARE(FirstWord(QStringLiteral("A01")), QStringLiteral("A01"));
    QCOMPARE(FirstWord(QStringLiteral("   ")), QString());
}

// A message quotes a short head of a refused value, on one line, never a half character.
void TestTovifunc::valueHead_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("head");
    // Built from HeadLength, so the rows move with it. At exactly that length nothing is cut and
    // no dots are added; one character more brings them.
    const QString forty(ValueText::HeadLength, u'9');
    // The last ก stands at position HeadLength and carries two marks. The head may run over its
    // limit to keep them, by two characters here, and the ข after them is cut off.
    const QString thai = QString(ValueText::HeadLength - 1, u'ก') + QStringLiteral("กี้ข");
    // The emoji is two UTF-16 units, the first of them at position HeadLength. A cut there would
    // leave half a pair, so the head takes one unit more.
    const QString emoji = QString(ValueText::HeadLength - 1, u'x') + QStringLiteral("\U0001F600y");
    QTest::newRow("short") << QStringLiteral("1O") << QStringLiteral("1O");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("exactly the head") << forty << forty;
    QTest::newRow("one over") << forty + u'1' << forty + QStringLiteral("...");
    QTest::newRow("10 MB") << QString(10 * 1024 * 1024, u'a') << QString(ValueText::HeadLength, u'a') + "...";
    QTest::newRow("line break and NUL") << QStringLiteral("12\n3") + QChar(0) + u'4' << QStringLiteral("12?3?4");
    QTest::newRow("marks stay with their letter") << thai << thai.left(ValueText::HeadLength + 2) + "...";
    QTest::newRow("surrogate pair kept whole") << emoji << emoji.left(ValueText::HeadLength + 1) + "...";
}

void TestTovifunc::valueHead()
{
    QFETCH(QString, value);
    QFETCH(QString, head);
    QCOMPARE(ValueText::head(value), head);
    // The conversion messages quote only the head, in both languages.
    const ConversionError e(ConversionError::Reason::NotANumber, value);
    // text() gives back the whole value; the shortening applies to message() alone, so a caller
    // can still get at the full input.
    QCOMPARE(e.text(), value);
    QCOMPARE(e.message(), QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(head));
    UiLanguage = QStringLiteral("1");
    QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid number").arg(head));
}

void TestTovifunc::controlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("control");
    QTest::newRow("plain") << QStringLiteral("INV-") << false;
    QTest::newRow("Thai with marks") << QStringLiteral("ร้านค้า ดีที่สุด") << false;
    QTest::newRow("blanks") << QStringLiteral("  a b  ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("NUL") << QStringLiteral("AB") + QChar(0) + u'C' << true;
    QTest::newRow("tab") << QStringLiteral("AB\tC") << true;
    QTest::newRow("line feed") << QStringLiteral("AB\nC") << true;
    QTest::newRow("carriage return") << QStringLiteral("AB\rC") << true;
    // The character has to be appended separately: C is a hex digit, so inside one literal \x1bC
    // would be read as a single, longer escape.
    QTest::newRow("escape") << QStringLiteral("AB") + QChar(0x1b) + u'C' << true;
    QTest::newRow("DEL") << QStringLiteral("AB") + QChar(0x7f) + u'C' << true;
    QTest::newRow("C1 control") << QStringLiteral("AB") + QChar(0x85) + u'C' << true;
    // U+2028 is a separator in Unicode and not in the control category, so a test of that category
    // alone would miss it although it breaks a line.
    QTest::newRow("line separator") << QStringLiteral("AB") + QChar(0x2028) + u'C' << true;
}

void TestTovifunc::controlCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, control);
    QCOMPARE(ValueText::hasControl(text), control);
}

// Runs with a QCoreApplication, so the code called from here must not create widgets; messages go
// to the ScriptedPrompt.
QTEST_GUILESS_MAIN(TestTovifunc)
#include "tst_tovifunc.moc"
