/*
 * Maps the shared UiLanguage string to a language, reading it afresh on each call, so a changed
 * setting takes effect at the next call.
 */
#include "core/lang.h"

#include "core/sharedvars.h"

bool UiIsEnglish()
{
    return UiLanguage == QLatin1String("1");
}

bool UiIsThai()
{
    return uiLang() == UiLang::Thai;
}

UiLang uiLang()
{
    if (UiLanguage == QLatin1String("0"))
        return UiLang::Thai;
    if (UiIsEnglish())
        return UiLang::English;
    if (UiLanguage == QLatin1String("2"))
        return UiLang::Lao;
    return UiLang::Other;
}

QString tr2(const QString &thai, const QString &english)
{
    return UiIsEnglish() ? english : thai;
}
