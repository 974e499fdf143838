#pragma once

#include <QString>

// The check digits of the codes a label carries: plain arithmetic, so rules check a code without
// the drawing part of platform/barcode.
namespace barcode
{

// GS1 modulo-10 check digit over the first 12 digits; -1 when they are not 12 digits.
int ean13CheckDigit(const QString &first12);
// A 12- or 13-digit code with the correct 13th digit (a wrong one is replaced);
// empty when the first 12 characters are not digits.
QString ean13WithCheckDigit(const QString &code);

} // namespace barcode
