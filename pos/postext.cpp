#include "pos/postext.h"

#include "core/lang.h"

QString posText(const QString &thai, const QString &english)
{
    return tr2(thai, english);
}

QString plainNumber(Money value)
{
    QString t = value.toString(4);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}
