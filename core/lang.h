#pragma once

#include <QString>

// Thai or English text by UiLanguage: English only when it is exactly "1".
QString tr2(const QString &thai, const QString &english);
bool UiIsEnglish();
// Thai exactly ("0"): "2" (Thai captions, Lao amount words) is neither Thai here nor English.
bool UiIsThai();

// What UiLanguage names, for the few places that tell more than English from the rest: "0" Thai,
// "1" English, "2" Lao; any other value is Other (tr2 words it in Thai, but it is not "0").
enum class UiLang { Thai, English, Lao, Other };
UiLang uiLang();
