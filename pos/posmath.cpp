#include "pos/posmath.h"

namespace posmath {

namespace {

using i128 = __int128;

i128 pow10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// num / den rounded to a whole number.
i128 roundDiv(i128 num, i128 den, Tie tie)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool neg = num < 0;
    const i128 n = neg ? -num : num;
    i128 q = n / den;
    const i128 r = n % den;
    const i128 twice = r * 2;
    if (twice > den || (twice == den && (tie == Tie::AwayFromZero || (q % 2) == 1)))
        ++q;
    return neg ? -q : q;
}

// An exact value num / den (in raw units of 1e-4) rounded to `decimals`, back as Money.
Money fromExact(i128 num, i128 den, int decimals, Tie tie)
{
    const i128 step = pow10(4 - decimals); // raw units per last kept decimal
    return Money::fromRaw(qint64(roundDiv(num, den * step, tie) * step));
}

} // namespace

Money mul(Money a, Money b, int decimals, Tie tie)
{
    return fromExact(i128(a.raw()) * b.raw(), Money::Scale, decimals, tie);
}

Money percentOf(Money a, Money pct, int decimals, Tie tie)
{
    return fromExact(i128(a.raw()) * pct.raw(), i128(Money::Scale) * 100, decimals, tie);
}

Money vatInside(Money a, Money rate, int decimals, Tie tie)
{
    const i128 den = i128(100) * Money::Scale + rate.raw();
    if (den == 0)
        return Money();
    return fromExact(i128(a.raw()) * rate.raw(), den, decimals, tie);
}

Money withoutVat(Money a, Money rate, int decimals, Tie tie)
{
    const i128 den = i128(100) * Money::Scale + rate.raw();
    if (den == 0)
        return Money();
    return fromExact(i128(a.raw()) * 100 * Money::Scale, den, decimals, tie);
}

Money netOfDiscount(Money q, Money u, Money pct, int decimals, Tie tie)
{
    // q*u*(100 - pct)/100, all in raw units: (q*u/1e4) * (100e4 - pct) / 100e4
    const i128 hundred = i128(100) * Money::Scale;
    return fromExact(i128(q.raw()) * u.raw() * (hundred - pct.raw()), i128(Money::Scale) * hundred, decimals, tie);
}

} // namespace posmath
