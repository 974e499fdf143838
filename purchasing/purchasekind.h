#pragma once

#include <QString>
#include <QStringList>

// The four purchase kinds: 3 goods receipt with flat-rate tax, 4 goods receipt with VAT (order0 /
// order1), 5 purchase order without VAT, 6 with VAT (tmpord / tmpord1).
namespace PurchaseKind {
// The menu gives 3 or 5; a VAT-registered shop (HAVE_VAT "1") works in 4 or 6.
int finalKind(int menuKind, const QString &haveVat);
bool isReceipt(int kind); // 3, 4: the lines add stock and update the product
bool hasVat(int kind);    // 4, 6
QString headerTable(int kind);
QString lineTable(int kind);
} // namespace PurchaseKind

// Credit terms a purchase header accepts, compared exactly.
namespace CreditTerms {
QStringList thai();    // "สด", "3 ว." .. "6 ด."
QStringList english(); // "Cash", "3 D." .. "6 M."
bool isAccepted(const QString &term);
bool isCash(const QString &term); // "สด" or "Cash": the money counts as received (fg_ok 1)
} // namespace CreditTerms
