/*
 * Holds the fixed lists of payment terms, one per form and language plus one list of accepted
 * terms. Each function builds its list on the first call and returns the same object by const
 * reference from then on, so a caller can keep the reference while the program runs. The functions
 * share no state and can be called in any order.
 */
#include "sales/paymentterms.h"

namespace PaymentTerms
{

// Has 25 entries, from cash through days to months. Positions do not match english(): index 1 is
// "1 ว." here but "3 D." there, so translating by index would change the term.
const QStringList &saleThai()
{
    // A local static is built once, even if several threads make the first call together.
    static const QStringList t = {
        QStringLiteral("สด"),     QStringLiteral("1 ว."),    QStringLiteral("3 ว."),   QStringLiteral("7 ว."),
        QStringLiteral("15 ว."),  QStringLiteral("30 ว."),   QStringLiteral("45 ว."),  QStringLiteral("60 ว."),
        QStringLiteral("90 ว."),  QStringLiteral("120 ว. "), QStringLiteral("150 ว."), QStringLiteral("180 ว."),
        QStringLiteral("210 ว."), QStringLiteral("240 ว."),  QStringLiteral("270 ว."), QStringLiteral("300 ว."),
        QStringLiteral("330 ว."), QStringLiteral("365 ว."),  QStringLiteral("0 ด."),   QStringLiteral("1 ด."),
        QStringLiteral("2 ด."),   QStringLiteral("3 ด."),    QStringLiteral("4 ด."),   QStringLiteral("5 ด."),
        QStringLiteral("6 ด.")};
    return t;
}

// Has 16 entries in the same order as english(), so index 3 is "15 ว." here and "15 D." there. A
// term inserted in only one of the two lists breaks that match.
const QStringList &creditNoteThai()
{
    static const QStringList t = {
        QStringLiteral("สด"),     QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."),  QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."),  QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
    return t;
}

const QStringList &english()
{
    static const QStringList t = {
        QStringLiteral("Cash"),   QStringLiteral("3 D."),  QStringLiteral("7 D."),  QStringLiteral("15 D."),
        QStringLiteral("30 D."),  QStringLiteral("45 D."), QStringLiteral("60 D."), QStringLiteral("90 D."),
        QStringLiteral("120 D."), QStringLiteral("0 M."),  QStringLiteral("1 M."),  QStringLiteral("2 M."),
        QStringLiteral("3 M."),   QStringLiteral("4 M."),  QStringLiteral("5 M."),  QStringLiteral("6 M.")};
    return t;
}

// A separate literal list, not a union computed from the others, so a term added to a form's list
// does not appear here by itself. It also holds English terms that english() does not offer, such
// as "1 D." and "150 D." to "365 D.".
const QStringList &known()
{
    static const QStringList t = {
        QStringLiteral("สด"),     QStringLiteral("Cash"),   QStringLiteral("1 ว."),   QStringLiteral("3 ว."),
        QStringLiteral("7 ว."),   QStringLiteral("15 ว."),  QStringLiteral("30 ว."),  QStringLiteral("45 ว."),
        QStringLiteral("60 ว."),  QStringLiteral("90 ว."),  QStringLiteral("120 ว."), QStringLiteral("150 ว."),
        QStringLiteral("180 ว."), QStringLiteral("210 ว."), QStringLiteral("240 ว."), QStringLiteral("270 ว."),
        QStringLiteral("300 ว."), QStringLiteral("330 ว."), QStringLiteral("365 ว."), QStringLiteral("1 D."),
        QStringLiteral("3 D."),   QStringLiteral("7 D."),   QStringLiteral("15 D."),  QStringLiteral("30 D."),
        QStringLiteral("45 D."),  QStringLiteral("60 D."),  QStringLiteral("90 D."),  QStringLiteral("120 D."),
        QStringLiteral("150 D."), QStringLiteral("180 D."), QStringLiteral("210 D."), QStringLiteral("240 D."),
        QStringLiteral("270 D."), QStringLiteral("300 D."), QStringLiteral("330 D."), QStringLiteral("365 D."),
        QStringLiteral("0 ด."),   QStringLiteral("1 ด."),   QStringLiteral("2 ด."),   QStringLiteral("3 ด."),
        QStringLiteral("4 ด."),   QStringLiteral("5 ด."),   QStringLiteral("6 ด."),   QStringLiteral("0 M."),
        QStringLiteral("1 M."),   QStringLiteral("2 M."),   QStringLiteral("3 M."),   QStringLiteral("4 M."),
        QStringLiteral("5 M."),   QStringLiteral("6 M.")};
    return t;
}

} // namespace PaymentTerms
