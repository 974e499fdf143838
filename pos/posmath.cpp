/*
 * Each function builds one exact 128-bit numerator and divisor from the raw amounts, and
 * Money::fromRatio does the only division and rounding.
 */
#include "pos/posmath.h"

namespace posmath {

using i128 = __int128;

Money mul(Money a, Money b, int decimals, Rounding mode)
{
    // Both factors carry the scale, so one is divided out: 1.5 x 2.25 is 15000 x 22500 / 10000 =
    // 33750 raw, or 3.375.
    return Money::fromRatio(i128(a.raw()) * b.raw(), Money::Scale, decimals, mode);
}

Money percentOf(Money a, Money pct, int decimals, Rounding mode)
{
    return Money::fromRatio(i128(a.raw()) * pct.raw(), i128(Money::Scale) * 100, decimals, mode);
}

Money vatInside(Money a, Money rate, int decimals, Rounding mode)
{
    // A rate of -100 gives 0 (fromRatio's zero divisor).
    return Money::fromRatio(i128(a.raw()) * rate.raw(), i128(100) * Money::Scale + rate.raw(), decimals, mode);
}

Money withoutVat(Money a, Money rate, int decimals, Rounding mode)
{
    // 107 at rate 7: 1070000 x 1000000 / 1070000 = 1000000 raw, or 100.
    return Money::fromRatio(i128(a.raw()) * 100 * Money::Scale, i128(100) * Money::Scale + rate.raw(), decimals, mode);
}

Money netOfDiscount(Money q, Money u, Money pct, int decimals, Rounding mode)
{
    // q*u*(100 - pct)/100, all in raw units: (q*u/1e4) * (100e4 - pct) / 100e4
    const i128 hundred = i128(100) * Money::Scale;
    return Money::fromRatio(i128(q.raw()) * u.raw() * (hundred - pct.raw()), i128(Money::Scale) * hundred, decimals, mode);
}

} // namespace posmath
