/*
 * Adds up quantity x price x remaining percentage in raw integers and divides once in value();
 * floating-point sums run alongside for when 128 bits are too few.
 */
#include "core/weightedaverage.h"

namespace
{

constexpr qint64 kHundred = 100 * Money::Scale;

} // namespace

void WeightedAverage::add(Money quantity, Money price, Money discountPercent)
{
    // Fits the raw scale: a discount of 25 leaves 75 x Scale, no discount leaves kHundred itself.
    const __int128 factor = kHundred - __int128(discountPercent.raw());
    __int128 term = 0;
    if (!m_overflow && (__builtin_mul_overflow(__int128(quantity.raw()) * price.raw(), factor, &term) ||
                        __builtin_add_overflow(m_sum, term, &m_sum)))
        m_overflow = true;
    // Grows even after an overflow, because quantity() and the zero test in value() still read it.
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
