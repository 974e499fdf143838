/*
 * Strips a fraction's trailing zeros, then a bare point; the guard keeps "100" whole.
 */
#include "core/numbertext.h"

QString withoutTrailingZeros(const QString &text)
{
    if (!text.contains(u'.') || text.contains(u'e', Qt::CaseInsensitive))
        return text;
    QString s = text;
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}
