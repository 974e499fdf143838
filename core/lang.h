#pragma once

#include <QString>

// Thai or English text by UiLanguage: English only when it is exactly "1".
QString tr2(const QString &thai, const QString &english);
bool UiIsEnglish();
// Thai exactly ("0"): "2" (Thai captions, Lao amount words) is neither Thai here nor English.
bool UiIsThai();
