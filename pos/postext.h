#pragma once

#include "core/money.h"

#include <QString>

// A message of the point of sale in the user's language: English only for UiLanguage "1".
QString posText(const QString &thai, const QString &english);
// The counter's captions and list titles are English in every language but Thai.
bool posCaptionsInEnglish();
// A number as plain text without trailing zeros: 5 -> "5", 2.5 -> "2.5", -0.25 -> "-0.25".
QString plainNumber(Money value);
