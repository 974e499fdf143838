#pragma once

#include "core/money.h"

#include <QString>

// A message of the point of sale in the user's language: English only for UiLanguage "1".
QString posText(const QString &thai, const QString &english);
// A number as plain text without trailing zeros: 5 -> "5", 2.5 -> "2.5", -0.25 -> "-0.25".
QString plainNumber(Money value);
