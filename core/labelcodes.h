#pragma once

#include <QString>

// What a label symbol can carry, checked before anything prints: a code that a symbol would
// print as another code (a recomputed check digit, upper-cased or dropped letters) is refused.
namespace LabelCodes
{

enum class Check {
    Ok,
    Length,     // not the length the symbology or sheet takes
    NotDigits,  // EAN-13 with characters other than digits
    CheckDigit, // EAN-13 whose 13th digit is not the check digit of the first 12
    Characters, // a character the symbology cannot carry as it is
};

// The automatic 13th digit: 12 digits get the check digit appended; 13 or more characters whose
// first 12 are digits get the 13th replaced by it (characters after it stay); others unchanged.
QString normalisedEan13(const QString &code);

// Exactly 13 digits whose 13th is the check digit of the first 12.
Check ean13(const QString &code);
// 2, 4, 6, 8, 10 or 12 characters of printable ASCII (what a scanner gives back as typed).
Check code128(const QString &code);
// At least one character of the standard Code 39 set: 0-9, A-Z, space and - . $ / + %.
Check code39(const QString &code);

bool isCode39Character(QChar c);

} // namespace LabelCodes
