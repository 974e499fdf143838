/*
 * Chooses the counter's texts by the user interface language, through core's helpers.
 */
#include "pos/postext.h"

#include "core/lang.h"

QString posText(const QString &thai, const QString &english)
{
    return tr2(thai, english);
}

bool posCaptionsInEnglish()
{
    return !UiIsThai();
}
