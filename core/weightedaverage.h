#pragma once

#include "core/money.h"

// The average price of goods-received lines weighted by their quantities,
// sum(quantity x price x (100 - discount) / 100) / sum(quantity), kept exact until one rounding
// at the end. Dividing a sum already rounded to four decimals moves the result by up to a few
// ten-thousandths once the quantity is below one (0.25 at 48.625 would give 48.6252).
//
// Statements hand it the lines grouped by price and discount with their summed quantity: the sum
// of four-decimal quantities is exact on every database, the sum of products is not on SQLite.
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
