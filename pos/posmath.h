#pragma once

#include "core/money.h"

// Exact products and quotients of four-decimal amounts, rounded once to the decimals asked for.
// Rounding twice (first to four decimals, then to two) moves a few results by a satang.
namespace posmath {

// a x b, rounded to `decimals` (0..4).
Money mul(Money a, Money b, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
// a x pct / 100.
Money percentOf(Money a, Money pct, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
// The VAT inside an amount that includes it: a x rate / (100 + rate).
Money vatInside(Money a, Money rate, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
// The amount without the VAT it includes: a x 100 / (100 + rate).
Money withoutVat(Money a, Money rate, int decimals, Rounding mode = Rounding::HalfAwayFromZero);
// q x u - q x u x pct / 100 as one exact value, rounded.
Money netOfDiscount(Money q, Money u, Money pct, int decimals, Rounding mode = Rounding::HalfAwayFromZero);

} // namespace posmath
