/*
 * Finds what a layout item printed through PageList::findItem and gives it back as plain strings
 * for a test to compare.
 */
#include "support/pagetext.h"

#include "core/tovifunc.h"
#include "platform/report/pagelist.h"

const QString None = QStringLiteral("<none>");

QString textOn(const PageList &pl, const QString &item, int page)
{
    // When the item printed twice on the page, the first hit wins.
    for (const TextHit &h : pl.findItem(item))
        if (h.page == page)
            return h.item->text;
    return None;
}

bool printed(const PageList &pl, const QString &item, int page)
{
    for (const TextHit &h : pl.findItem(item))
        if (h.page == page)
            return true;
    return false;
}

QString itemText(const PageList &pl, const QString &item)
{
    const QList<TextHit> hits = pl.findItem(item);
    return hits.isEmpty() ? None : hits.first().item->text;
}

QStringList perPage(const PageList &pl, const QString &item)
{
    QStringList out;
    for (int p = 0; p < pl.pageCount(); ++p)
        out << textOn(pl, item, p);
    return out;
}

QStringList allTexts(const PageList &pl, const QString &item)
{
    QStringList out;
    for (const TextHit &h : pl.findItem(item))
        out << h.item->text;
    return out;
}

QString wordsOfAmount(const QString &amount, bool english)
{
    return QLatin1Char('<') + (english ? AmountToEnglishWords(amount) : AmountToThaiWords(amount)) + QLatin1Char('>');
}
