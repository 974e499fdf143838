/*
 * Formats report values as text under a display mask. format() sends nulls to an empty string,
 * date masks to Qt's date formatting and the rest to formatNumber(), which splits the mask into up
 * to three sections: positive, negative and zero. Numbers stay decimal digit strings throughout,
 * so no binary rounding creeps in. Plain decimals take the quick route in formatPlain(); what that
 * declines goes through parseDecimal() and applySection(), and both routes must give the same text
 * for the same input. Parsed masks are cached per thread.
 */
#include "platform/report/displaymask.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace displaymask
{

// Splits decimal text into sign, integer digits and fraction digits, with any exponent worked in.
// Outputs are written only on success. The integer part has no leading zeros and is never empty,
// while the fraction keeps its trailing zeros: "-007.50" gives negative, "7" and "50", and ".5"
// gives "0" and "5". A lone sign or point is refused because at least one digit must be seen.
bool parseDecimal(const QString &input, bool *negative, QString *intDigits, QString *fracDigits)
{
    const QString t = input.trimmed();
    auto ascii = [&](int k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        neg = t[i] == u'-';
        ++i;
    }
    // Every number of every page comes through here: the digit runs are cut out whole rather
    // than built a character at a time.
    const int intFrom = i;
    while (ascii(i))
        ++i;
    QString ip = t.mid(intFrom, i - intFrom), fp;
    bool seenDigit = i > intFrom;
    if (i < t.size() && t[i] == u'.') {
        const int fracFrom = ++i;
        while (ascii(i))
            ++i;
        fp = t.mid(fracFrom, i - fracFrom);
        seenDigit = seenDigit || i > fracFrom;
    }
    if (!seenDigit)
        return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool eneg = false;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
            eneg = t[i] == u'-';
            ++i;
        }
        QString ed;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ed += t[i++];
        // Four exponent digits at most, which bounds the shifting loops below to 9999 steps.
        if (ed.isEmpty() || ed.size() > 4)
            return false;
        int e = ed.toInt();
        // The point is moved by passing digits across it one at a time, with zeros once a side
        // runs out: "1.5e-3" goes from 1|5 to |15, |015 and |0015, and "1.5e2" ends as 150.
        if (eneg) {
            while (e-- > 0) {
                fp.prepend(ip.isEmpty() ? QChar(u'0') : ip.back());
                if (!ip.isEmpty())
                    ip.chop(1);
            }
        } else {
            while (e-- > 0) {
                ip += fp.isEmpty() ? QChar(u'0') : fp.front();
                if (!fp.isEmpty())
                    fp.remove(0, 1);
            }
        }
    }
    // Trailing characters make the whole text not a number, so "12 kg" is refused rather than read
    // as 12.
    if (i != t.size())
        return false;
    qsizetype zeros = 0;
    while (zeros + 1 < ip.size() && ip.at(zeros) == u'0')
        ++zeros;
    if (zeros > 0)
        ip.remove(0, zeros);
    if (ip.isEmpty())
        ip = QStringLiteral("0");
    *negative = neg;
    *intDigits = ip;
    *fracDigits = fp;
    return true;
}

namespace
{

// One section of a mask, taken apart. "#,##0.0#" gives minInt 1, minFrac 1, maxFrac 2 and
// thousands set. valid means at least one placeholder was seen; without one the section is literal
// text.
struct NumberMask {
    QString prefix, suffix;
    int minInt = 0;  // '0' placeholders before the point
    int minFrac = 0; // up to the last '0' after the point
    int maxFrac = 0; // all placeholders after the point
    bool thousands = false;
    bool valid = false;
};

// Walks the section once through three states: before, inside and after the number. Literals go to
// prefix or suffix accordingly, so "(0.00)" gets the prefix "(" and the suffix ")".
NumberMask parseMask(const QString &mask)
{
    NumberMask m;
    bool inNumber = false, afterNumber = false, afterPoint = false;
    QChar quote;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        // Inside quotes everything but the matching quote is literal, including 0, # and the other
        // kind of quote.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (inNumber || afterNumber ? m.suffix : m.prefix) += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            if (inNumber)
                afterNumber = true, inNumber = false;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#';
        // Once the number has ended, later placeholders are ordinary text: in "0 x0" the suffix is
        // " x0". A comma anywhere in the number turns on grouping, whatever its position.
        if (!afterNumber && (placeholder || c == u',' || (c == u'.' && !afterPoint))) {
            inNumber = true;
            m.valid = m.valid || placeholder;
            if (c == u'.')
                afterPoint = true;
            else if (c == u',')
                m.thousands = true;
            else if (afterPoint) {
                ++m.maxFrac;
                // A '0' also makes the '#' places before it compulsory: "0.#0" has minFrac 2,
                // while "0.0#" has minFrac 1.
                if (c == u'0')
                    m.minFrac = m.maxFrac;
            } else if (c == u'0') {
                ++m.minInt;
            }
            continue;
        }
        if (inNumber) {
            inNumber = false;
            afterNumber = true;
        }
        (afterNumber ? m.suffix : m.prefix) += c;
    }
    return m;
}

// A plain scan: this runs for every number on every page, where a regular expression cost more
// than the whole layout.
bool hasNonZeroDigit(const QString &digits)
{
    for (const QChar c : digits)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

// Rounds digits half away from zero to `decimals` places.
void roundDigits(QString &ip, QString &fp, int decimals)
{
    if (fp.size() <= decimals)
        return;
    // Only the first dropped digit decides, which is enough for rounding half away from zero on
    // the digits alone; the sign plays no part.
    const bool up = fp[decimals] >= u'5';
    fp.truncate(decimals);
    if (!up)
        return;
    // Integer and fraction are joined so that a carry can run across the point: 9.995 to two
    // places becomes "999", then "000" with a 1 put in front, and is split again into 10 and 00.
    QString all = ip + fp;
    int k = all.size() - 1;
    while (k >= 0) {
        if (all[k] == u'9') {
            all[k] = u'0';
            --k;
        } else {
            all[k] = QChar(all[k].unicode() + 1);
            break;
        }
    }
    if (k < 0)
        all.prepend(u'1');
    ip = all.left(all.size() - decimals);
    fp = all.right(decimals);
}

// Applies one section to digits from parseDecimal(). addSign is false for the negative and zero
// sections, whose own text has to show the sign: -5 under "0.00;(0.00)" prints "(5.00)".
QString applySection(bool negative, QString ip, QString fp, const NumberMask &m, bool addSign)
{
    if (!m.valid) // a section of literal text only, e.g. "-" for zero
        return m.prefix + m.suffix;
    roundDigits(ip, fp, m.maxFrac);
    while (fp.size() > m.minFrac && fp.endsWith(u'0'))
        fp.chop(1);
    while (fp.size() < m.minFrac)
        fp += u'0';
    while (ip.size() > 1 && ip.front() == u'0')
        ip.remove(0, 1);
    // Tested after rounding, so -0.004 under "0.00" prints "0.00" and not "-0.00".
    const bool zero = !hasNonZeroDigit(ip) && !hasNonZeroDigit(fp);
    // Without a '0' before the point a zero integer part is dropped, so 0.5 under "#.##" prints
    // ".5".
    if (ip == u"0" && m.minInt == 0)
        ip.clear();
    while (ip.size() < m.minInt)
        ip.prepend(u'0');
    const bool sign = addSign && negative && !zero;
    QString out;
    out.reserve(1 + m.prefix.size() + ip.size() + ip.size() / 3 + 1 + fp.size() + m.suffix.size());
    if (sign)
        out += u'-';
    out += m.prefix;
    if (ip.isEmpty() && fp.isEmpty()) {
        out += u'0'; // "#" with a value below one still shows a digit
    } else {
        const bool group = m.thousands && ip.size() > 3;
        for (int k = 0; k < ip.size(); ++k) {
            // A comma goes in wherever a multiple of three digits remains: in 1234567 before the
            // digits at index 1 and 4.
            if (group && k > 0 && (ip.size() - k) % 3 == 0)
                out += u',';
            out += ip[k];
        }
        if (!fp.isEmpty()) {
            out += u'.';
            out += fp;
        }
    }
    out += m.suffix;
    return out;
}

// A report formats thousands of numbers with a handful of masks: parse each mask once.
struct ParsedMask {
    NumberMask sections[3];
    bool present[3] = {false, false, false};
    int count = 0;
};

const ParsedMask &parsedMask(const QString &mask)
{
    // Thread-local, so no lock is needed. The returned reference points into the hash and holds
    // only until the next call with another mask, which may insert or clear.
    thread_local QHash<QString, ParsedMask> cache;
    auto it = cache.constFind(mask);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 256)
        cache.clear();
    ParsedMask p;
    const QStringList parts = mask.split(u';');
    p.count = int(parts.size());
    for (int k = 0; k < 3 && k < parts.size(); ++k) {
        // An empty section counts as absent, and the value then falls back to another section: in
        // "0.00;;-" negatives use the first one with a minus sign, and zero prints "-".
        p.present[k] = !parts[k].isEmpty();
        p.sections[k] = parseMask(parts[k]);
    }
    if (parts.isEmpty())
        p.sections[0] = parseMask(QString());
    return *cache.insert(mask, p);
}

} // namespace

namespace
{

// formatNumber for a plain decimal ("-1234.5", " 12 "), the form every stored amount takes: the
// same result as the general path below, worked on the digits in place, so a number costs one
// string, the result. False leaves the text to the general path (an exponent, not a number, or
// too long for the buffer).
bool formatPlain(const QString &decimalText, const ParsedMask &parsed, QString *out)
{
    const QStringView t = QStringView(decimalText).trimmed();
    constexpr qsizetype Room = 96;
    // At most 48 characters are taken, so the digits with the carry place and an added zero fill
    // about half of d and leave room for padding.
    if (t.size() > Room / 2)
        return false;
    qsizetype i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        neg = t[i] == u'-';
        ++i;
    }
    auto digit = [&](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    const qsizetype intFrom = i;
    while (digit(i))
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracFrom = i, fracEnd = i;
    if (i < t.size() && t[i] == u'.') {
        fracFrom = ++i;
        while (digit(i))
            ++i;
        fracEnd = i;
    }
    if ((intEnd == intFrom && fracEnd == fracFrom) || i != t.size())
        return false;

    // d[0] is room for a carry; the integer digits follow without leading zeros, then the fraction.
    char16_t d[Room];
    // For "9.995" d holds 0 9 9 9 5, with ipStart 1 and ipLen 1. The point is not stored, so the
    // fraction begins at ipStart + ipLen.
    qsizetype n = 1;
    d[0] = u'0';
    qsizetype from = intFrom;
    while (from + 1 < intEnd && t[from] == u'0')
        ++from;
    // Text such as ".5" has no integer digits; the single zero matches what parseDecimal()
    // returns.
    if (intEnd == intFrom)
        d[n++] = u'0';
    for (qsizetype k = from; k < intEnd; ++k)
        d[n++] = t[k].unicode();
    qsizetype ipStart = 1, ipLen = n - 1;
    qsizetype fpLen = fracEnd - fracFrom;
    for (qsizetype k = fracFrom; k < fracEnd; ++k)
        d[n++] = t[k].unicode();
    auto nonZero = [&](qsizetype a, qsizetype len) {
        for (qsizetype k = a; k < a + len; ++k)
            if (d[k] >= u'1' && d[k] <= u'9')
                return true;
        return false;
    };
    // The section is chosen by the value before rounding: 0.004 under "0.00;;-" is not zero here
    // and prints "0.00", while 0 prints "-". formatNumberGeneral() must choose in the same order,
    // zero before negative.
    const bool isZero = !nonZero(ipStart, ipLen + fpLen);

    const NumberMask *m = &parsed.sections[0];
    bool addSign = true;
    if (isZero && parsed.count >= 3 && parsed.present[2]) {
        m = &parsed.sections[2];
        addSign = false;
    } else if (neg && parsed.count >= 2 && parsed.present[1]) {
        m = &parsed.sections[1];
        addSign = false;
    }
    if (!m->valid) {
        *out = m->prefix + m->suffix;
        return true;
    }
    // Padding the fraction writes into d, so it has to fit behind the n places in use. Wider masks
    // go to the general path, which has no fixed buffer.
    if (m->minFrac > Room - n || m->minInt > Room)
        return false;

    // half away from zero at the mask's last place
    if (fpLen > m->maxFrac) {
        // fpLen > maxFrac guarantees that this digit exists. With "9.995" and "0.00" it is the 5
        // at d[4]; the carry turns the three nines into zeros and reaches d[0], which becomes 1,
        // so the integer part is now 10.
        const bool up = d[ipStart + ipLen + m->maxFrac] >= u'5';
        fpLen = m->maxFrac;
        if (up) {
            qsizetype k = ipStart + ipLen + fpLen - 1;
            while (k >= ipStart && d[k] == u'9')
                d[k--] = u'0';
            if (k >= ipStart) {
                ++d[k];
            } else {
                d[0] = u'1';
                ipStart = 0;
                ++ipLen;
            }
        }
    }
    const qsizetype fpStart = ipStart + ipLen;
    // Trailing zeros are cut back to the compulsory places, then missing places are filled: under
    // "0.0#", 1.50 shows "1.5" and 1 shows "1.0".
    while (fpLen > m->minFrac && d[fpStart + fpLen - 1] == u'0')
        --fpLen;
    while (fpLen < m->minFrac)
        d[fpStart + fpLen++] = u'0';
    const bool zero = !nonZero(ipStart, ipLen + fpLen);
    if (ipLen == 1 && d[ipStart] == u'0' && m->minInt == 0)
        ipLen = 0;
    // Leading zeros asked for by the mask are only counted, not stored in d; the copy loop writes
    // them while k < pad. 7 under "000" has intLen 3 and pad 2.
    const qsizetype pad = qMax<qsizetype>(0, m->minInt - ipLen);
    const qsizetype intLen = ipLen + pad;
    const bool group = m->thousands && intLen > 3;
    const bool sign = addSign && neg && !zero;
    const bool bare = intLen == 0 && fpLen == 0; // "#" with a value below one still shows a digit
    // Must match exactly what is written below, since the string is created uninitialized at this
    // size. -1234567.5 under "#,##0.00" needs 1 for the sign, 7 digits, 2 commas and 3 for ".50",
    // so 13.
    const qsizetype size = (sign ? 1 : 0) + m->prefix.size() +
                           (bare ? 1 : intLen + (group ? (intLen - 1) / 3 : 0) + (fpLen ? 1 + fpLen : 0)) +
                           m->suffix.size();
    QString r(size, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(r.data());
    if (sign)
        *o++ = u'-';
    o = std::copy(m->prefix.utf16(), m->prefix.utf16() + m->prefix.size(), o);
    if (bare) {
        *o++ = u'0';
    } else {
        for (qsizetype k = 0; k < intLen; ++k) {
            if (group && k > 0 && (intLen - k) % 3 == 0)
                *o++ = u',';
            *o++ = k < pad ? u'0' : d[ipStart + k - pad];
        }
        if (fpLen) {
            *o++ = u'.';
            o = std::copy(d + fpStart, d + fpStart + fpLen, o);
        }
    }
    std::copy(m->suffix.utf16(), m->suffix.utf16() + m->suffix.size(), o);
    *out = std::move(r);
    return true;
}

// The route for text that formatPlain() declined. Text that is no number at all comes back
// unchanged instead of as an error.
QString formatNumberGeneral(const QString &decimalText, const ParsedMask &parsed)
{
    bool neg = false;
    QString ip, fp;
    if (!parseDecimal(decimalText, &neg, &ip, &fp))
        return decimalText;
    const NumberMask &pos = parsed.sections[0];
    const bool isZero = !hasNonZeroDigit(ip) && !hasNonZeroDigit(fp);
    if (isZero && parsed.count >= 3 && parsed.present[2])
        return applySection(false, ip, fp, parsed.sections[2], false);
    if (neg && parsed.count >= 2 && parsed.present[1])
        return applySection(neg, ip, fp, parsed.sections[1], false);
    return applySection(neg, ip, fp, pos, true);
}

} // namespace

QString formatNumber(const QString &decimalText, const QString &mask)
{
    if (mask.isEmpty())
        return decimalText;
    const ParsedMask &parsed = parsedMask(mask);
    // The first section decides whether the mask is a number mask; if it holds no placeholder, the
    // text is returned as it came, even when later sections are valid.
    if (!parsed.sections[0].valid)
        return decimalText;
    QString out;
    if (formatPlain(decimalText, parsed, &out))
        return out;
    return formatNumberGeneral(decimalText, parsed);
}

bool isDateMask(const QString &mask)
{
    // Asked for every formatted value: no lower-case copy of the mask.
    for (qsizetype i = 0; i + 1 < mask.size(); ++i) {
        // Setting bit 0x20 folds ASCII capitals to lower case. One doubled d, y, h or n is enough,
        // so "dd/mm/yyyy" is a date mask and "#,##0.00" is not; "mm" or "ss" alone does not count.
        const char16_t a = mask.at(i).unicode() | 0x20, b = mask.at(i + 1).unicode() | 0x20;
        if (a == b && (a == u'd' || a == u'y' || a == u'h' || a == u'n') && mask.at(i).unicode() < 128 &&
            mask.at(i + 1).unicode() < 128)
            return true;
    }
    return false;
}

namespace
{

// Date masks use "mm" for months and "nn" for minutes; Qt uses "MM" and "mm".
QString qtDateFormat(const QString &mask)
{
    QString out;
    const QString m = mask;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m[i].toLower();
        if (c == u'm') {
            // "mm" right after an hour means minutes in the Delphi notation too.
            const bool afterHour = out.endsWith(QLatin1String("h:")) || out.endsWith(QLatin1String("H:"));
            out += afterHour ? u'm' : u'M';
        } else if (c == u'n') {
            out += u'm';
        } else if (c == u'h') {
            // Qt's H is the 24-hour clock, whatever the case used in the mask.
            out += u'H';
        } else if (c == u'd' || c == u'y' || c == u's') {
            out += c;
        } else {
            out += m[i];
        }
    }
    return out;
}

} // namespace

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same double, so 0.1 stays "0.1". Very large or
        // small values come out with an exponent, which formatNumber() handles through the general
        // path.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

QString format(const QVariant &value, const QString &mask)
{
    // A null prints as nothing, so it never reaches the zero section of a mask.
    if (!value.isValid() || value.isNull())
        return {};
    if (mask.isEmpty())
        return plainText(value);
    if (isDateMask(mask)) {
        const QString f = qtDateFormat(mask);
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(f);
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(f);
        return value.toString(); // dates are stored as text already in their printed form
    }
    return formatNumber(plainText(value), mask);
}

} // namespace displaymask
