#include "core/money.h"

#include <QLocale>
#include <cmath>

namespace
{

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// num / den rounded to a whole number (den != 0).
__int128 divRound(__int128 num, __int128 den, Rounding mode = Rounding::HalfAwayFromZero)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool neg = num < 0;
    const __int128 n = neg ? -num : num;
    __int128 q = n / den;
    const __int128 twice = (n % den) * 2;
    if (twice > den || (twice == den && (mode == Rounding::HalfAwayFromZero || (q % 2) == 1)))
        ++q;
    return neg ? -q : q;
}

} // namespace

std::optional<Money> Money::parse(const QString &input)
{
    const QString t = input.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only ASCII digits count: QChar::isDigit() also takes Thai and other digits, whose code
    // points are no decimal value ("๒" would read as 3618).
    const auto ascii = [](QChar c) { return c >= u'0' && c <= u'9'; };
    bool neg = false;
    int i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        i = 1;
    }
    // The whole part is plain digits or digits grouped by three with commas ("12,345"). A comma
    // anywhere else ("1,5", "12,5", ",5", "1,,000", "0,500") or a blank between digits makes the
    // text no number: dropping it would read "1,5" as 15.
    const int wholeStart = i;
    __int128 whole = 0;
    int digits = 0;
    int group = 0; // digits since the last comma (or since the start)
    bool grouped = false;
    for (; i < t.size(); ++i) {
        if (ascii(t[i])) {
            whole = whole * 10 + (t[i].unicode() - '0');
            if (whole >= MaxWhole)
                return std::nullopt;
            ++digits;
            ++group;
        } else if (t[i] == u',') {
            const bool fits = grouped ? group == 3 : group >= 1 && group <= 3 && t[wholeStart] != u'0';
            if (!fits)
                return std::nullopt;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return std::nullopt;
    __int128 frac = 0;
    int fracDigits = 0;
    int roundDigit = 0;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        for (; i < t.size() && ascii(t[i]); ++i, ++digits) {
            const int d = t[i].unicode() - '0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundDigit = d;
                ++fracDigits;
            }
        }
    }
    // Exponent forms ("1e-05") come from doubles printed by drivers.
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E') && digits > 0 && !grouped) {
        int k = i + 1;
        if (k < t.size() && (t[k] == u'-' || t[k] == u'+'))
            ++k;
        const int expStart = k;
        while (k < t.size() && ascii(t[k]))
            ++k;
        if (k != t.size() || k == expStart)
            return std::nullopt;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) >= double(MaxWhole))
            return std::nullopt;
        return fromDouble(d);
    }
    if (i != t.size() || digits == 0)
        return std::nullopt;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    __int128 raw = whole * Scale + frac;
    if (roundDigit >= 5)
        raw += 1;
    if (raw >= __int128(MaxWhole) * Scale)
        return std::nullopt;
    return fromRaw(qint64(neg ? -raw : raw));
}

Money Money::fromString(const QString &text)
{
    return parse(text).value_or(Money());
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return Money();
    // A value of whole ten-thousandths (what SQLite hands back for most stored amounts) is that
    // count: below 10^9 the text below would read the same, its last two decimals zeros.
    if (std::fabs(value) < 1e9) {
        const double scaled = value * double(Scale);
        if (scaled == std::trunc(scaled))
            return fromRaw(qint64(scaled));
    }
    // Through the shortest decimal text, so 0.1 + 0.2 style noise does not move the fourth decimal.
    return fromString(QString::number(value, 'f', 6));
}

Money Money::fromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromInt(value.toLongLong());
    case QMetaType::QString:
        // Exact numeric text from the driver: read in place, no conversion of the variant.
        return fromString(*static_cast<const QString *>(value.constData()));
    default:
        if (value.typeId() == qMetaTypeId<Money>())
            return value.value<Money>();
        return fromString(value.toString());
    }
}

Money Money::fromRatio(__int128 num, __int128 den, int decimals, Rounding mode)
{
    if (den == 0)
        return Money();
    const qint64 unit = pow10(4 - qMin(decimals, 4)); // raw units per last kept decimal
    return fromRaw(qint64(divRound(num, den * unit, mode) * unit));
}

Money Money::mulDiv(Money a, Money b, Money divisor, int decimals, Rounding mode)
{
    // raw of (a/S * b/S) / (c/S) is a*b/c
    return fromRatio(__int128(a.m_raw) * b.m_raw, divisor.m_raw, decimals, mode);
}

Money Money::product(Money a, Money b, int decimals, Rounding mode)
{
    return fromRatio(__int128(a.m_raw) * b.m_raw, Scale, decimals, mode);
}

Money Money::percentOf(Money a, Money pct, int decimals, Rounding mode)
{
    return fromRatio(__int128(a.m_raw) * pct.m_raw, __int128(Scale) * 100, decimals, mode);
}

Money Money::vatInside(Money a, Money rate, int decimals, Rounding mode)
{
    return fromRatio(__int128(a.m_raw) * rate.m_raw, __int128(100) * Scale + rate.m_raw, decimals, mode);
}

Money Money::withoutVat(Money a, Money rate, int decimals, Rounding mode)
{
    return fromRatio(__int128(a.m_raw) * 100 * Scale, __int128(100) * Scale + rate.m_raw, decimals, mode);
}

Money Money::netOfDiscount(Money q, Money u, Money pct, int decimals, Rounding mode)
{
    // q*u*(100 - pct)/100 in raw units: (q*u/1e4) * (100e4 - pct) / 100e4
    const __int128 hundred = __int128(100) * Scale;
    return fromRatio(__int128(q.m_raw) * u.m_raw * (hundred - pct.m_raw), __int128(Scale) * hundred, decimals, mode);
}

Money Money::lessPercent(Money pct, int decimals, Rounding mode) const
{
    const __int128 hundred = __int128(100) * Scale;
    return fromRatio(__int128(m_raw) * (hundred - pct.m_raw), hundred, decimals, mode);
}

Money Money::rounded(int decimals, Rounding mode) const
{
    if (decimals >= 4)
        return *this;
    const qint64 unit = pow10(4 - decimals);
    return fromRaw(qint64(divRound(m_raw, unit, mode) * unit));
}

Money Money::truncated(int decimals) const
{
    if (decimals >= 4)
        return *this;
    const qint64 unit = pow10(4 - decimals);
    return fromRaw((m_raw / unit) * unit);
}

Money Money::operator*(Money o) const
{
    return fromRaw(qint64(divRound((__int128)m_raw * o.m_raw, Scale)));
}

Money Money::operator/(Money o) const
{
    if (o.m_raw == 0)
        return Money();
    return fromRaw(qint64(divRound((__int128)m_raw * Scale, o.m_raw)));
}

namespace
{

// The digits of a raw value, written backwards from `end`: whole part, then `decimals` of the
// fraction (the raw value already rounded to them), with a point when there are any.
char16_t *writeDigits(char16_t *end, quint64 a, int decimals, bool dropTrailingZeros)
{
    char16_t *p = end;
    quint64 frac = a % Money::Scale;
    quint64 whole = a / Money::Scale;
    for (int k = decimals; k < 4; ++k)
        frac /= 10;
    int digits = decimals;
    if (dropTrailingZeros)
        while (digits > 0 && frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
    if (digits > 0) {
        for (int k = 0; k < digits; ++k) {
            *--p = char16_t(u'0' + frac % 10);
            frac /= 10;
        }
        *--p = u'.';
    }
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole);
    return p;
}

// Reports turn every amount into text: built in place, without the temporaries of number()
// and justification.
QString moneyText(qint64 raw, int decimals, bool dropTrailingZeros)
{
    char16_t buf[32];
    char16_t *end = buf + 32;
    const quint64 a = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    char16_t *p = writeDigits(end, a, decimals, dropTrailingZeros);
    if (raw < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

} // namespace

QString Money::toString(int decimals) const
{
    decimals = qBound(0, decimals, 4);
    return moneyText(rounded(decimals).m_raw, decimals, false);
}

QString Money::toPlainText() const
{
    return moneyText(m_raw, 4, true);
}

QString Money::formatted(int decimals) const
{
    QString plain = toString(decimals);
    const bool neg = plain.startsWith(u'-');
    if (neg)
        plain.remove(0, 1);
    const int dot = plain.indexOf(u'.');
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString rest = dot < 0 ? QString() : plain.mid(dot);
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (neg ? QStringLiteral("-") : QString()) + whole + rest;
}

namespace
{

constexpr qint64 kHundred = 100 * Money::Scale;

} // namespace

void WeightedAverage::add(Money quantity, Money price, Money discountPercent)
{
    const __int128 factor = kHundred - __int128(discountPercent.raw());
    __int128 term = 0;
    if (!m_overflow && (__builtin_mul_overflow(__int128(quantity.raw()) * price.raw(), factor, &term) ||
                        __builtin_add_overflow(m_sum, term, &m_sum)))
        m_overflow = true;
    m_quantity += quantity.raw();
    m_sumApprox += (long double)quantity.raw() * price.raw() * (long double)factor;
    m_quantityApprox += quantity.raw();
}

Money WeightedAverage::quantity() const
{
    return Money::fromRaw(qint64(m_quantity));
}

Money WeightedAverage::value(int decimals) const
{
    if (m_quantity == 0)
        return Money();
    if (m_overflow)
        return Money::fromDouble(double(m_sumApprox / (m_quantityApprox * kHundred * Money::Scale)))
            .rounded(qBound(0, decimals, 4));
    // raw of (sum / Scale^2 / 100) / (quantity / Scale) is sum / (quantity x 100 x Scale)
    return Money::fromRatio(m_sum, m_quantity * kHundred, decimals);
}
