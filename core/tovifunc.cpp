/*
 * Spells out amounts in Thai, Lao or English and handles dd/mm/yyyy texts whose year is the
 * Gregorian one plus 543. An amount takes one path: its decimal digits are read exactly, rounded
 * to hundredths in a 64-bit integer, split into millions, thousands and units, and turned into
 * words group by group. The date routines cut day, month and year at positions 0, 3 and 6, so they
 * depend on the zero-padded form. Failures reach the caller either as a thrown ConversionError or
 * as a Prompt message followed by the zero date or false.
 */
#include "core/tovifunc.h"

#include "core/lang.h"
#include "core/money.h"
#include "core/prompt.h"
#include "core/valuetext.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

// ---------------------------------------------------------------------------------------------
// Conversion error

namespace
{

// Used twice: as the what() text of the exception and as the English half of message(). NotANumber
// leaves the switch and takes the final return, so a value is returned on all paths.
QString englishConversionText(ConversionError::Reason reason, const QString &value)
{
    const QString text = ValueText::head(value);
    switch (reason) {
    case ConversionError::Reason::NotAnInteger:
        return QStringLiteral("'%1' is not a valid integer value").arg(text);
    case ConversionError::Reason::OutOfRange:
        return QStringLiteral("The amount %1 is too large to be written in words").arg(text);
    case ConversionError::Reason::NotANumber:
        break;
    }
    return QStringLiteral("'%1' is not a valid number").arg(text);
}

} // namespace

// The base class gets the English text at construction, while the reason and the raw text are kept
// so that message() can choose the language when it is called.
ConversionError::ConversionError(Reason reason, const QString &text)
    : std::runtime_error(englishConversionText(reason, text).toStdString()), m_reason(reason), m_text(text)
{
}

QString ConversionError::message() const
{
    const QString shown = ValueText::head(m_text);
    switch (m_reason) {
    case Reason::NotAnInteger:
        return tr2(QStringLiteral("'%1' ไม่ใช่จำนวนเต็มที่ถูกต้อง").arg(shown), englishConversionText(m_reason, m_text));
    case Reason::OutOfRange:
        return tr2(QStringLiteral("จำนวนเงิน %1 มากเกินกว่าจะแสดงเป็นตัวอักษรได้").arg(shown),
                   englishConversionText(m_reason, m_text));
    case Reason::NotANumber:
        break;
    }
    return tr2(QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(shown), englishConversionText(m_reason, m_text));
}

namespace
{

// ---------------------------------------------------------------------------------------------
// Exact decimal reading of a number text

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, such as Thai ones; the parser
    // takes just 0 to 9.
    return c >= u'0' && c <= u'9';
}

struct Decimal {
    bool negative = false;
    QString whole; // no leading zeros ("" for zero)
    QString frac;  // as written, may be empty
};

// Optional sign, digits with an optional "." and decimals, optional exponent; blanks around.
// No thousands separators: the same texts a plain text-to-number conversion takes.
std::optional<Decimal> parseDecimal(const QString &input)
{
    const QString t = input.trimmed();
    qsizetype i = 0;
    Decimal d;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        d.negative = t[i] == u'-';
        ++i;
    }
    QString whole;
    QString frac;
    while (i < t.size() && isAsciiDigit(t[i]))
        whole += t[i++];
    if (i < t.size() && t[i] == u'.') {
        ++i;
        while (i < t.size() && isAsciiDigit(t[i]))
            frac += t[i++];
    }
    // A lone sign or "." is no number, but ".5" and "5." both pass because one side of the point
    // is enough.
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            negExp = t[i] == u'-';
            ++i;
        }
        QString expDigits;
        while (i < t.size() && isAsciiDigit(t[i]))
            expDigits += t[i++];
        // The cap of four exponent digits keeps toInt in range and limits the zero padding below
        // to some ten thousand characters.
        if (expDigits.isEmpty() || expDigits.size() > 4)
            return std::nullopt;
        const int e = expDigits.toInt();
        QString digits = whole + frac;
        // The exponent moves the point within the digit string, so nothing is rounded. "1.5e3" has
        // digits "15" and point 4, giving "1500"; "1.5e-3" has point -2, giving digits "0015" with
        // an empty whole part.
        qsizetype point = whole.size() + (negExp ? -e : e);
        if (point < 0) {
            digits = QString(-point, u'0') + digits;
            point = 0;
        } else if (point > digits.size()) {
            digits += QString(point - digits.size(), u'0');
        }
        whole = digits.left(point);
        frac = digits.mid(point);
    }
    // Leftover characters make the whole text invalid: "1,500" stops at the comma and is refused.
    if (i != t.size())
        return std::nullopt;
    // With leading zeros gone, the length of the whole part is its true digit count, which the
    // range test in amountWords relies on. "000" becomes the empty text.
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0')
        ++lead;
    d.whole = whole.mid(lead);
    d.frac = frac;
    return d;
}

// A date text that is too short yields an empty piece from mid(), and toInt refuses that, so it
// throws just as letters do.
int toIntOrThrow(const QString &piece)
{
    bool ok = false;
    const int v = piece.toInt(&ok, 10);
    if (!ok)
        throw ConversionError(ConversionError::Reason::NotAnInteger, piece);
    return v;
}

// ---------------------------------------------------------------------------------------------
// Amounts in words

enum class Lang { Thai, Lao, English };

// Indexed by the digit itself; entry 0 is empty so that a zero adds no word. Lao amounts use this
// table too.
const QStringList &thaiDigits()
{
    static const QStringList w = {QString(),
                                  QStringLiteral("หนึ่ง"),
                                  QStringLiteral("สอง"),
                                  QStringLiteral("สาม"),
                                  QStringLiteral("สี่"),
                                  QStringLiteral("ห้า"),
                                  QStringLiteral("หก"),
                                  QStringLiteral("เจ็ด"),
                                  QStringLiteral("แปด"),
                                  QStringLiteral("เก้า")};
    return w;
}

const QStringList &englishUnder20()
{
    static const QStringList w = {QString(),
                                  QStringLiteral("one"),
                                  QStringLiteral("two"),
                                  QStringLiteral("three"),
                                  QStringLiteral("four"),
                                  QStringLiteral("five"),
                                  QStringLiteral("six"),
                                  QStringLiteral("seven"),
                                  QStringLiteral("eight"),
                                  QStringLiteral("nine"),
                                  QStringLiteral("ten"),
                                  QStringLiteral("eleven"),
                                  QStringLiteral("twelve"),
                                  QStringLiteral("thirteen"),
                                  QStringLiteral("fourteen"),
                                  QStringLiteral("fifteen"),
                                  QStringLiteral("sixteen"),
                                  QStringLiteral("seventeen"),
                                  QStringLiteral("eighteen"),
                                  QStringLiteral("nineteen")};
    return w;
}

// Indexed by the tens digit. Entries 0 and 1 are empty because values below 20 come whole from
// englishUnder20().
const QStringList &englishTens()
{
    static const QStringList w = {QString(),
                                  QString(),
                                  QStringLiteral("twenty"),
                                  QStringLiteral("thirty"),
                                  QStringLiteral("forty"),
                                  QStringLiteral("fifty"),
                                  QStringLiteral("sixty"),
                                  QStringLiteral("seventy"),
                                  QStringLiteral("eighty"),
                                  QStringLiteral("ninety")};
    return w;
}

QString digitWord(int d, Lang lang)
{
    return lang == Lang::English ? englishUnder20().at(d) : thaiDigits().at(d);
}

// Words of 10..99.
QString tensWord(int w, Lang lang)
{
    if (lang == Lang::English) {
        if (w < 20)
            return englishUnder20().at(w);
        const QString tens = englishTens().at(w / 10);
        return w % 10 ? tens + u'-' + englishUnder20().at(w % 10) : tens;
    }
    // A final 1 after a ten has its own word: 21 is "ยี่สิบเอ็ด" in Thai and "ซาวเอ็ด" in Lao. 101
    // has no ten, so it never gets here and ends in the plain "หนึ่ง".
    const int t = w / 10;
    const int u = w % 10;
    QString s;
    if (t == 1)
        s = QStringLiteral("สิบ");
    else if (t == 2)
        s = lang == Lang::Lao ? QStringLiteral("ซาว") : QStringLiteral("ยี่สิบ");
    else
        s = thaiDigits().at(t) + QStringLiteral("สิบ");
    if (u == 1)
        s += QStringLiteral("เอ็ด");
    else if (u > 1)
        s += thaiDigits().at(u);
    return s;
}

// 0..99: tens words from 10, the digit word below, nothing for 0.
QString twoDigitWords(int w, Lang lang)
{
    if (w >= 10)
        return tensWord(w, lang);
    return w > 0 ? digitWord(w, lang) : QString();
}

// Takes 0..999 and gives the empty text for 0. 250 in Thai is "สองร้อย" from the hundreds and
// "ห้าสิบ" from the rest.
QString threeDigitWords(int n, Lang lang)
{
    QString s;
    if (n / 100) {
        s = digitWord(n / 100, lang) + (lang == Lang::English ? QStringLiteral(" hundred ") : QStringLiteral("ร้อย"));
    }
    return s + twoDigitWords(n % 100, lang);
}

// The thousands group (0..999) without the English " thousand ": Thai one word per digit, Lao
// "แสน" and then the two-digit value with "พัน".
QString thousandsWords(int g, Lang lang)
{
    // An empty group must stay silent; otherwise 1,000,005 in English would read a " thousand "
    // with no number before it.
    if (g == 0)
        return {};
    if (lang == Lang::English)
        return threeDigitWords(g, lang) + QStringLiteral(" thousand ");
    const int a = g / 100;
    const int b = g / 10 % 10;
    const int c = g % 10;
    QString s;
    // Thai names each digit's place: group 250, that is 250,000, becomes "สองแสนห้าหมื่น".
    if (lang == Lang::Thai) {
        if (a)
            s += thaiDigits().at(a) + QStringLiteral("แสน");
        if (b)
            s += thaiDigits().at(b) + QStringLiteral("หมื่น");
        if (c)
            s += thaiDigits().at(c) + QStringLiteral("พัน");
        return s;
    }
    // Lao names the hundred thousands and then reads the remaining two digits as one number: group
    // 250 becomes "สองแสนห้าสิบพัน".
    if (a)
        s += thaiDigits().at(a) + QStringLiteral("แสน");
    if (b * 10 + c)
        s += twoDigitWords(b * 10 + c, lang) + QStringLiteral("พัน");
    return s;
}

// Count of millions (1..999,999). Below 1,000 it is the three-digit words of the millions group;
// above, the count's thousands are written as a thousands group would be, so 1,000,000,000 reads
// "หนึ่งพันล้าน" / "one billion".
QString millionsWords(qint64 m, Lang lang)
{
    // The count is at most 999,999 because amountWords caps the amount, so both halves are at most
    // 999 and fit the three-digit routines.
    const int high = int(m / 1000);
    const int low = int(m % 1000);
    if (lang == Lang::English) {
        QString s;
        if (high)
            s += threeDigitWords(high, lang) + QStringLiteral(" billion ");
        if (low)
            s += threeDigitWords(low, lang) + QStringLiteral(" million ");
        return s;
    }
    // "ล้าน" is added once, after both halves: 2,500 million reads "สองพันห้าร้อยล้าน". A count of
    // 0 would leave that word standing alone, so the caller must not pass it.
    return thousandsWords(high, lang) + threeDigitWords(low, lang) + QStringLiteral("ล้าน");
}

constexpr qint64 MaxCents = 99999999999999; // 999,999,999,999.99

QString amountWords(const QString &amountText, Lang lang)
{
    const std::optional<Decimal> d = parseDecimal(amountText);
    if (!d)
        throw ConversionError(ConversionError::Reason::NotANumber, amountText);

    const QString zeroWords = lang == Lang::Thai  ? QStringLiteral("ศูนย์บาทถ้วน")
                              : lang == Lang::Lao ? QStringLiteral("ศูนย์กีบถ้วน")
                                                  : QStringLiteral("0 Baht only");
    if (d->negative)
        return zeroWords; // every negative amount rounds to zero or below
    // Twelve digits at most keep toLongLong and the multiplication by 100 well inside 64 bits. The
    // sign was handled first, so a huge negative amount gives the zero words and does not throw.
    if (d->whole.size() > 12)
        throw ConversionError(ConversionError::Reason::OutOfRange, amountText.trimmed());

    // Half away from zero on the exact decimal digits, never through a double.
    const QString frac3 = (d->frac + QStringLiteral("000")).left(3);
    // The padding makes "2.5" read as "500", so 2.50 gives 250 hundredths. The third decimal alone
    // decides the rounding: 1.005 gives 100, and its 5 lifts that to 101.
    qint64 cents = (d->whole.isEmpty() ? 0 : d->whole.toLongLong()) * 100 + frac3.left(2).toInt();
    if (frac3.at(2) >= u'5')
        ++cents;
    // Also catches small positive amounts that round away, such as 0.004.
    if (cents <= 0)
        return zeroWords;
    // Rounding can pass the limit after the digit count was accepted: 999,999,999,999.995 becomes
    // 100,000,000,000,000 hundredths, one more than MaxCents.
    if (cents > MaxCents)
        throw ConversionError(ConversionError::Reason::OutOfRange, amountText.trimmed());

    // 1,234,567.89 splits into 1 million, thousands group 234, units group 567 and fraction 89.
    const qint64 whole = cents / 100;
    const int fraction = int(cents % 100);
    const int thousandsGroup = int(whole / 1000 % 1000);
    const int unitsGroup = int(whole % 1000);

    const QString millionsPart = whole >= 1000000 ? millionsWords(whole / 1000000, lang) : QString();
    const QString thousandsPart = thousandsWords(thousandsGroup, lang);

    QString units;
    if (unitsGroup) {
        units = threeDigitWords(unitsGroup, lang) + (lang == Lang::Thai  ? QStringLiteral("บาท")
                                                     : lang == Lang::Lao ? QStringLiteral("กีบ")
                                                                         : QStringLiteral(" Baht"));
    } else {
        // With no units to read, the currency name must still follow the larger groups, as in
        // 2,000. The English form drops its leading blank here because the final join puts one in
        // front.
        units = lang == Lang::Thai  ? QStringLiteral("บาท")
                : lang == Lang::Lao ? QStringLiteral("กีบ")
                                    : QStringLiteral("Baht");
    }
    if (fraction == 0) {
        units += lang == Lang::English ? QStringLiteral(" Only ") : QStringLiteral("ถ้วน");
    } else {
        // The fraction is read as a two-digit number, not digit by digit: .25 in English adds "
        // and twenty-five Stang ".
        units += (lang == Lang::English ? QStringLiteral(" and ") : QStringLiteral(" ")) +
                 twoDigitWords(fraction, lang) +
                 (lang == Lang::Thai  ? QStringLiteral("สตางค์ ")
                  : lang == Lang::Lao ? QStringLiteral("อัด ")
                                      : QStringLiteral(" Stang "));
    }

    // Lao runs its parts together, while Thai and English set a blank between them: 2,001,500 in
    // Thai is "สองล้าน หนึ่งพัน ห้าร้อยบาทถ้วน".
    if (lang == Lang::Lao)
        return millionsPart + thousandsPart + units;
    QString s = millionsPart;
    if (!thousandsPart.isEmpty())
        s += u' ' + thousandsPart;
    return s + u' ' + units;
}

// ---------------------------------------------------------------------------------------------
// Dates

QString dmy(int day, int month, int buddhistYear)
{
    // Day and month are padded to two digits so that the fixed-position readers find them again;
    // the year is written as given.
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(buddhistYear);
}

// "n ว." / "n D." style labels: the number and the unit text after the blank.
bool splitLabel(const QString &label, int *n, QString *unit)
{
    // Exactly one blank is accepted, and three digits at most keep toInt from overflowing. The
    // outputs are already written when a leading zero makes the result false, so callers must go
    // by the return value.
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,3}) (\\S+)$"));
    const QRegularExpressionMatch m = re.match(label);
    if (!m.hasMatch())
        return false;
    *n = m.captured(1).toInt();
    *unit = m.captured(2);
    return m.captured(1) == QString::number(*n); // no leading zeros: "030 D." is no term
}

} // namespace

QString AmountToThaiWords(const QString &amountText)
{
    return amountWords(amountText, Lang::Thai);
}

QString AmountToLaoWords(const QString &amountText)
{
    return amountWords(amountText, Lang::Lao);
}

QString AmountToEnglishWords(const QString &amountText)
{
    return amountWords(amountText, Lang::English);
}

// Doubles as the "no date" value: ParseThaiDate returns it on failure, callers compare against it,
// and FormatThaiDate shows it as blanks.
QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

QString BlankThaiDate()
{
    return QStringLiteral("  /  /    ");
}

QString FormatThaiDate(const QDate &date)
{
    if (!date.isValid() || date == ZeroDate())
        return BlankThaiDate();
    return dmy(date.day(), date.month(), date.year() + 543);
}

QDate ParseThaiDate(const QString &text)
{
    // An unfilled date mask trims down to "/  /", four characters, and so gets the message about
    // an incomplete date instead of the one about a wrong date.
    if (text.trimmed().size() != 10) {
        Prompt::current().inform(QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
        return ZeroDate();
    }
    // One exit for the later failures: the message has been shown by the time the caller sees the
    // zero date, so callers need not report it again.
    auto unreadable = [] {
        Prompt::current().inform(QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
        return ZeroDate();
    };
    bool ok = false;
    const int year = text.mid(6, 4).trimmed().toInt(&ok, 10) - 543;
    if (!ok)
        return unreadable();
    // Characters 1-6 are day, slash, month, slash in the Thai short date order.
    static const QRegularExpression dayMonth(QStringLiteral("^\\s*([0-9]{1,2})/([0-9]{1,2})/$"));
    const QRegularExpressionMatch m = dayMonth.match(text.left(6));
    // Rejects Buddhist years up to 543, which would become year 0 or below.
    if (!m.hasMatch() || year < 1)
        return unreadable();
    // The text holds day before month while QDate takes year, month, day, hence capture 2 before
    // capture 1.
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return unreadable();
    return date;
}

int DaysInMonthThai(int month, int buddhistYear)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Besides giving callers a 0 to recognise, this keeps the table index below within bounds.
    if (month < 1 || month > 12)
        return 0;
    // 2567 - 543 is 2024, divisible by 4, so February has 29 days; 2566 gives 2023 and takes 28
    // from the table.
    if (month == 2 && (buddhistYear - 543) % 4 == 0)
        return 29;
    return days[month - 1];
}

bool IsValidThaiDate(const QString &text)
{
    // The length test comes first so that an empty or unfilled date answers false. Ten characters
    // with letters in the number places throw instead.
    if (text.trimmed().size() != 10)
        return false;
    const int year = toIntOrThrow(text.mid(6, 4));
    const int month = toIntOrThrow(text.mid(3, 2));
    const int day = toIntOrThrow(text.mid(0, 2));
    if (month < 1 || month > 12)
        return false;
    return day >= 1 && day <= DaysInMonthThai(month, year);
}

QString MonthStartDate(int month, int buddhistYear)
{
    if (month < 1 || month > 12)
        return {};
    return dmy(1, month, buddhistYear);
}

QString MonthEndDate(int month, int buddhistYear)
{
    // Without this, month 13 would take the 0 from DaysInMonthThai and produce a text starting
    // "00/13/".
    if (month < 1 || month > 12)
        return {};
    return dmy(DaysInMonthThai(month, buddhistYear), month, buddhistYear);
}

QString DueDateForTerm(const QString &date, const QString &term)
{
    if (date.isEmpty())
        return {};
    if (term == QStringLiteral("สด") || term == QLatin1String("Cash"))
        return date;
    int n = 0;
    QString unit;
    if (!splitLabel(term, &n, &unit))
        return date;
    // Only these day counts are terms; another one, such as "20 ว.", falls through and leaves the
    // date unchanged.
    static const QList<int> dayTerms = {1, 3, 7, 15, 30, 45, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 365};
    if ((unit == QStringLiteral("ว.") || unit == QLatin1String("D.")) && dayTerms.contains(n)) {
        const QDate d = ParseThaiDate(date);
        if (d == ZeroDate())
            return BlankThaiDate(); // the user has seen why; a due date in 1900 would be stored otherwise
        // Day terms use real calendar arithmetic: 25/01/2567 plus 30 days is 24/02/2567.
        return FormatThaiDate(d.addDays(n));
    }
    // Month terms fall due on the last day of the target month, whatever the starting day:
    // 15/11/2566 plus 3 gives month 14, so month 2 of 2567, and the result is 29/02/2567.
    if ((unit == QStringLiteral("ด.") || unit == QLatin1String("M.")) && n <= 6) {
        int month = toIntOrThrow(date.mid(3, 2)) + n;
        int year = toIntOrThrow(date.mid(6, 4));
        if (month > 12) {
            month -= 12;
            ++year;
        }
        // One subtraction of 12 is enough for a real month plus at most 6. A month text such as
        // "40" is still above 12 here and gives the blank date.
        if (month < 1 || month > 12)
            return BlankThaiDate();
        return MonthEndDate(month, year);
    }
    return date;
}

QString ExpiryDateForPeriod(const QString &start, const QString &period)
{
    // These conversions run before the test for an empty period, so an unreadable start throws
    // even when there is no period to add.
    const int d = toIntOrThrow(start.mid(0, 2));
    const int m = toIntOrThrow(start.mid(3, 2));
    int y = toIntOrThrow(start.mid(6, 4));
    if (period.isEmpty())
        return start;
    int n = 0;
    QString unit;
    if (!splitLabel(period, &n, &unit))
        return start;

    if (unit == QStringLiteral("ว.")) {
        static const QList<int> dayPeriods = {3, 7, 15, 30, 45, 60, 90, 120, 180};
        if (!dayPeriods.contains(n))
            return start;
        const QDate s = ParseThaiDate(start);
        if (s == ZeroDate())
            return BlankThaiDate();
        return FormatThaiDate(s.addDays(n - 1)); // the start day counts as the first day
    }
    if (unit == QStringLiteral("ด.")) {
        if (n < 1 || n > 6)
            return start;
        if (d < 1 || d > 31 || m < 1 || m > 12)
            return start; // no day to count from
        int t = m + n;
        if (t > 12) {
            t -= 12;
            ++y;
        }
        // A period starting on the 1st ends with the month before the target: 01/03/2567 plus 1
        // month gives 31/03/2567.
        if (d == 1) {
            // When the target is January, the month before it lies in the previous year:
            // 01/12/2567 plus 1 month ends on 31/12/2567.
            if (t == 1)
                return dmy(31, 12, y - 1);
            return dmy(DaysInMonthThai(t - 1, y), t - 1, y);
        }
        // The period ends one day before the same day of the target month: 15/03 plus 2 months
        // gives 14/05.
        if (d <= 27)
            return dmy(d - 1, t, y);
        const int last = DaysInMonthThai(t, y);
        if (d == 28)
            return dmy(last, t, y);
        // Days 29 to 31 are kept but capped at the length of the target month: 31/03 plus 1 month
        // gives 30/04.
        return dmy(qMin(d, last), t, y);
    }
    if (unit == QStringLiteral("ป.")) {
        if (n < 1 || n > 3)
            return start;
        const int ty = y + n;
        // Whole calendar years end on 31 December: 01/01/2567 plus 1 year gives 31/12/2567.
        if (d == 1 && m == 1)
            return dmy(31, 12, ty - 1);
        // 29 February does not exist in a common target year: 29/02/2567 plus 1 year becomes
        // 28/02/2568.
        if (d == 29 && m == 2 && DaysInMonthThai(2, ty) == 28)
            return dmy(28, 2, ty);
        return dmy(d, m, ty);
    }
    return start;
}

bool IsNumber(const QString &text)
{
    // The boxes checked here become Money, read by the one rule every typed number follows.
    return Money::parse(text).has_value();
}

bool IsNumeric(const QString &text)
{
    if (IsNumber(text))
        return true;
    Prompt::current().inform(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    return false;
}

QString ZeroPadLeft(const QString &text, int width)
{
    const QString t = text.trimmed();
    // A blank text stays empty, so a missing code does not turn into a row of zeros; "42" at width
    // 5 becomes "00042".
    if (t.isEmpty())
        return {};
    return t.rightJustified(width, u'0', false);
}

QString PadEightWithZero(const QString &text)
{
    return text.size() == 8 ? text : u'0' + text;
}

QString FirstWord(const QString &text)
{
    // Trimming first matters: with a leading blank left in place, the first word would come out
    // empty.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    return blank < 0 ? t : t.left(blank);
}
