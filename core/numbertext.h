#pragma once

#include <QString>

// Decimal text without the zeros that end its fraction, the way a person writes the number:
// "12.5000" -> "12.5", "7.0000" -> "7". Text without a decimal point, or in exponent form
// ("1e-05"), comes back as it is.
QString withoutTrailingZeros(const QString &text);
