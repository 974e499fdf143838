#pragma once

#include <QString>
#include <QStringList>

// The four purchase kinds (3, 4 goods receipts; 5, 6 purchase orders) are rows of the kind table
// (core/documentkind.h).
namespace PurchaseKind
{
// The menu gives 3 or 5; a VAT-registered shop (HAVE_VAT "1") works in 4 or 6.
int finalKind(int menuKind, const QString &haveVat);
} // namespace PurchaseKind

// Credit terms a purchase header accepts, compared exactly.
namespace CreditTerms
{
QStringList thai();    // "สด", "3 ว." .. "6 ด."
QStringList english(); // "Cash", "3 D." .. "6 M."
bool isAccepted(const QString &term);
bool isCash(const QString &term); // "สด" or "Cash": the money counts as received (fg_ok 1)
} // namespace CreditTerms
