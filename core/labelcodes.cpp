/*
 * Tests label text against what each symbology carries and fills in the EAN-13 check digit. The
 * functions share no state; normalisedEan13 and ean13 use the same check-digit routine, so a
 * normalised code of 12 or 13 characters that starts with 12 digits passes ean13.
 */
#include "core/labelcodes.h"

#include "platform/codes/checkdigit.h"

namespace LabelCodes
{

namespace
{

bool allDigits(const QString &s)
{
    // An explicit ASCII range, because QChar::isDigit also accepts Thai digits.
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

} // namespace

QString normalisedEan13(const QString &code)
{
    if (code.size() < 12 || !allDigits(code.left(12)))
        return code;
    // For 123456789012 the digit is 8, giving 1234567890128.
    const QChar check(u'0' + barcode::ean13CheckDigit(code.left(12)));
    if (code.size() == 12)
        return code + check;
    QString out = code;
    out[12] = check;
    return out;
}

Check ean13(const QString &code)
{
    if (code.size() != 13)
        return Check::Length;
    if (!allDigits(code))
        return Check::NotDigits;
    // The length and digit tests must come first: at(12) needs a 13th character, and subtracting
    // '0' needs a digit.
    if (barcode::ean13CheckDigit(code.left(12)) != code.at(12).unicode() - '0')
        return Check::CheckDigit;
    return Check::Ok;
}

Check code128(const QString &code)
{
    const int n = int(code.size());
    if (n < 2 || n > 12 || n % 2 != 0)
        return Check::Length;
    for (QChar c : code)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return Check::Characters;
    return Check::Ok;
}

bool isCode39Character(QChar c)
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
        return true;
    return QStringLiteral(" -.$/+%").contains(c);
}

Check code39(const QString &code)
{
    if (code.isEmpty())
        return Check::Length;
    for (QChar c : code)
        if (!isCode39Character(c))
            return Check::Characters;
    return Check::Ok;
}

} // namespace LabelCodes
