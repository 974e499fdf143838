#pragma once

#include "purchasing/purchaseheader.h"
#include "support/builders.h"

#include <QString>

class TestDb;

// The purchase document the purchase tests start from.
namespace Fx
{
// Supplier with the full address the purchase header copies.
Build::Party supplier(const QString &no, const QString &name, const QString &term = QStringLiteral("30 ว."),
                      const QString &disc = QStringLiteral("5"));
QString queValue(TestDb &t, const QString &column);
QString productValue(TestDb &t, const QString &proNo, const QString &column);
// A filled header as the form would save it.
PurchaseHeader header(int kind, const QString &custNo = QStringLiteral("S01"));
} // namespace Fx
