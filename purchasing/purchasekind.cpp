/*
 * Settles which purchase kind a menu choice works in and which credit terms a header may carry.
 * The functions hold no state.
 */
#include "purchasing/purchasekind.h"

#include "core/documentkind.h"

// Kind 3 with haveVat "1" becomes 4; spaces around the "1" are ignored. A kind that is unknown or
// no purchase comes back unchanged.
int PurchaseKind::finalKind(int menuKind, const QString &haveVat)
{
    const auto k = docKindOf(menuKind);
    if (k && docKindInfo(*k).isPurchase() && haveVat.trimmed() == QLatin1String("1"))
        return int(docKindInfo(*k).withVat());
    return menuKind;
}

QStringList CreditTerms::thai()
{
    return {QStringLiteral("สด"),     QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
            QStringLiteral("30 ว."),  QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
            QStringLiteral("120 ว."), QStringLiteral("0 ด."),  QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
            QStringLiteral("3 ด."),   QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
}

QStringList CreditTerms::english()
{
    return {QStringLiteral("Cash"),   QStringLiteral("3 D."),  QStringLiteral("7 D."),  QStringLiteral("15 D."),
            QStringLiteral("30 D."),  QStringLiteral("45 D."), QStringLiteral("60 D."), QStringLiteral("90 D."),
            QStringLiteral("120 D."), QStringLiteral("0 M."),  QStringLiteral("1 M."),  QStringLiteral("2 M."),
            QStringLiteral("3 M."),   QStringLiteral("4 M."),  QStringLiteral("5 M."),  QStringLiteral("6 M.")};
}

// Either language is accepted whatever the display language is, but the text must match to the
// character: "30 D." passes, "30 D" does not.
bool CreditTerms::isAccepted(const QString &term)
{
    return thai().contains(term) || english().contains(term);
}

// Must stay in step with the first entry of both lists.
bool CreditTerms::isCash(const QString &term)
{
    return term == QStringLiteral("สด") || term == QLatin1String("Cash");
}
