/*
 * Computes the last digit of an EAN-13 code and completes or corrects codes with it;
 * ean13WithCheckDigit leaves the digit test to ean13CheckDigit.
 */
#include "platform/codes/checkdigit.h"

namespace barcode
{

int ean13CheckDigit(const QString &first12)
{
    if (first12.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = first12.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        const int d = c.unicode() - '0';
        sum += (i % 2 == 0) ? d : 3 * d; // positions 1,3,5.. weight 1; 2,4,6.. weight 3
    }
    // The outer % 10 handles multiples of ten: sum 89 gives 1, sum 90 gives 0 rather than 10.
    return (10 - sum % 10) % 10;
}

QString ean13WithCheckDigit(const QString &code)
{
    if (code.size() != 12 && code.size() != 13)
        return {};
    const QString first12 = code.left(12);
    const int check = ean13CheckDigit(first12);
    if (check < 0)
        return {};
    return first12 + QChar(u'0' + check);
}

} // namespace barcode
