#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <optional>

// What a value exactly halfway between two results becomes.
enum class Rounding {
    HalfAwayFromZero, // 2.675 -> 2.68, -2.675 -> -2.68
    HalfEven,         // 2.665 -> 2.66, 2.675 -> 2.68
};

// Fixed-point amount or quantity with four decimals in a 64-bit integer. Rounding is explicit
// and half away from zero unless a Rounding says otherwise.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 raw)
    {
        Money m;
        m.m_raw = raw;
        return m;
    }
    static constexpr Money fromInt(qint64 units) { return fromRaw(units * Scale); }
    // What a stored amount column (NUMERIC(18,4)) holds: fewer than 15 whole digits. Sums of
    // such values stay far inside the 64-bit raw value.
    static constexpr qint64 MaxWhole = 100000000000000; // 10^14, itself out of range
    // "1,234.56", "-0.5", " 12 " ; more than four decimals are rounded half away from zero.
    // Commas only group whole digits by three ("12,345"). nullopt for anything else: "1,5",
    // "1 5", digits other than ASCII 0-9, signs or letters inside, and values of MaxWhole or more.
    // Every box where a number is typed reads it through here.
    static std::optional<Money> parse(const QString &text);
    static Money fromString(const QString &text); // 0 when not a number
    static Money fromDouble(double value);        // rounded to four decimals
    // A database value: exact text (HighPrecision), a double (SQLite) or an integer.
    static Money fromVariant(const QVariant &value);
    // The exact value num / den, counted in raw units (1e-4), rounded once to `decimals` (0..4).
    // Products and quotients of amounts go through here with 128-bit intermediates, so that
    // nothing is rounded twice. 0 when den is 0.
    static Money fromRatio(__int128 num, __int128 den, int decimals = 4, Rounding mode = Rounding::HalfAwayFromZero);

    // Exact products and quotients of amounts, each rounded once to `decimals` (0..4): rounding
    // first to four decimals and then to two moves a few results by a satang.
    // a x b / divisor; 0 when divisor is 0.
    static Money mulDiv(Money a, Money b, Money divisor, int decimals = 4, Rounding mode = Rounding::HalfAwayFromZero);
    // a x b.
    static Money product(Money a, Money b, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
    // a x pct / 100.
    static Money percentOf(Money a, Money pct, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
    // The VAT inside an amount that includes it: a x rate / (100 + rate); 0 for a rate of -100.
    static Money vatInside(Money a, Money rate, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
    // The amount without the VAT it includes: a x 100 / (100 + rate); 0 for a rate of -100.
    static Money withoutVat(Money a, Money rate, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
    // q x u less pct percent of it, as one exact value.
    static Money netOfDiscount(Money q, Money u, Money pct, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
    // This amount less pct percent of it: a x (100 - pct) / 100, rounded once.
    Money lessPercent(Money pct, int decimals = 4, Rounding mode = Rounding::HalfAwayFromZero) const;

    constexpr qint64 raw() const { return m_raw; }
    Money rounded(int decimals = 2, Rounding mode = Rounding::HalfAwayFromZero) const;
    Money truncated(int decimals) const;
    double toDouble() const { return double(m_raw) / Scale; }
    // Plain text with the given decimals, no grouping ("-1234.50"); what SQL parameters get.
    QString toString(int decimals = 4) const;
    // The number as a person writes it, without the zeros that end its fraction and without
    // grouping: 2 -> "2", 1.5 -> "1.5", -0.25 -> "-0.25", 1234.5 -> "1234.5".
    QString toPlainText() const;
    // Grouped by thousands with the given decimals (rounded half away from zero), what the
    // masks "###,###,##0.00" show: 1234.565 -> "1,234.57", -1234.5 -> "-1,234.50".
    QString formatted(int decimals = 2) const;
    QString toDisplay(int decimals = 2) const { return formatted(decimals); }
    QVariant toSql() const { return toString(4); }
    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }
    Money abs() const { return fromRaw(m_raw < 0 ? -m_raw : m_raw); }

    Money operator-() const { return fromRaw(-m_raw); }
    Money operator+(Money o) const { return fromRaw(m_raw + o.m_raw); }
    Money operator-(Money o) const { return fromRaw(m_raw - o.m_raw); }
    Money &operator+=(Money o)
    {
        m_raw += o.m_raw;
        return *this;
    }
    Money &operator-=(Money o)
    {
        m_raw -= o.m_raw;
        return *this;
    }
    Money operator*(Money o) const; // result rounded to four decimals
    Money operator/(Money o) const; // result rounded to four decimals; x / 0 is 0
    Money operator*(qint64 n) const { return fromRaw(m_raw * n); }
    bool operator==(const Money &) const = default;
    auto operator<=>(const Money &) const = default;

private:
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Money)

// The average price of lines weighted by their quantities,
// sum(quantity x price x (100 - discount) / 100) / sum(quantity), kept exact until one rounding
// at the end. Dividing a sum already rounded to four decimals moves the result by up to a few
// ten-thousandths once the quantity is below one (0.25 at 48.625 would give 48.6252).
class WeightedAverage
{
public:
    void add(Money quantity, Money price, Money discountPercent = Money());
    Money quantity() const;
    // Rounded once to `decimals`; 0 when the quantities sum to zero.
    Money value(int decimals = 4) const;

private:
    __int128 m_sum = 0; // quantity.raw x price.raw x (100 x Scale - discount.raw)
    __int128 m_quantity = 0;
    // Far beyond what a shop buys, where the exact sum would not fit: the same sums in floating point.
    bool m_overflow = false;
    long double m_sumApprox = 0, m_quantityApprox = 0;
};
