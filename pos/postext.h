#pragma once

#include "core/money.h"
#include "core/sharedvars.h"
#include "printforms/printrequest.h"

#include <QString>

// A message of the point of sale in the user's language: English only for UiLanguage "1".
QString posText(const QString &thai, const QString &english);
// The counter's captions and list titles are English in every language but Thai.
bool posCaptionsInEnglish();
