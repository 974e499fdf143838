#include "core/lang.h"

#include "core/sharedvars.h"

bool UiIsEnglish()
{
    return UiLanguage == QLatin1String("1");
}

bool UiIsThai()
{
    return UiLanguage == QLatin1String("0");
}

QString tr2(const QString &thai, const QString &english)
{
    return UiIsEnglish() ? english : thai;
}
