#pragma once

#include <QString>
#include <QVariant>

// Display masks of data fields, in the layouts' notation: "###,###,##0.00", "#,##0",
// "#######0.00", sections "pos;neg;zero", quoted literals, and date masks such as "dd/mm/yyyy".
// Numbers are formatted from their decimal text, so exact money text such as "1234.5000" never
// goes through a double; rounding is half away from zero.
namespace displaymask
{

// Decimal text ("-1234.5", "1e-05", " 12 ") -> canonical sign/digits; false when not a number.
bool parseDecimal(const QString &text, bool *negative, QString *intDigits, QString *fracDigits);

// Formats a decimal text with a numeric mask; returns the text unchanged when it is not a number.
QString formatNumber(const QString &decimalText, const QString &mask);

// Any value: numbers through formatNumber, dates through date masks; an empty mask gives the
// plain text (a double in its shortest exact form).
QString format(const QVariant &value, const QString &mask);

bool isDateMask(const QString &mask);
QString plainText(const QVariant &value);

} // namespace displaymask
