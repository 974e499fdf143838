#pragma once

#include "core/money.h"
#include "core/sharedvars.h"
#include "printforms/printrequest.h"

#include <QString>

// The sale screen's older name of PrintPurposeNumber, kept while it sets the slip's purpose
// itself rather than handing it to PosSlip. Declared after the type it hides: where this
// header is included, a later header that names the type PrintPurpose does not compile, and
// the purposes are spelled PrintPurpose::Receipt.
inline int &PrintPurpose = PrintPurposeNumber;

// A message of the point of sale in the user's language: English only for UiLanguage "1".
QString posText(const QString &thai, const QString &english);
// The counter's captions and list titles are English in every language but Thai.
bool posCaptionsInEnglish();
// A number as plain text without trailing zeros: 5 -> "5", 2.5 -> "2.5", -0.25 -> "-0.25".
QString plainNumber(Money value);
