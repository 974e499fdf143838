#pragma once

#include "purchasing/purchaseheader.h"

#include <QSqlDatabase>
#include <QString>

class TestDb;

// Small builders for the purchase tests.
namespace Fx {
bool addProduct(TestDb &t, const QString &code, const QString &name, const QString &typePrice = QStringLiteral("0"),
                const QString &openingQty = QStringLiteral("0"), const QString &group = QStringLiteral("G1"));
bool addSupplier(TestDb &t, const QString &no, const QString &name, const QString &term = QStringLiteral("30 ว."),
                 const QString &disc = QStringLiteral("5"));
bool addStaff(TestDb &t, const QString &no, const QString &name);
bool addUser(TestDb &t, const QString &user, const QString &password, int ac9, int ac1 = 1);
// A sale line of the product and lot that takes stock (stk_post 1).
bool addSaleLine(TestDb &t, const QString &proNo, const QString &lot, const QString &qty);
bool setSetting(TestDb &t, const QString &column, const QString &value);
QString queValue(TestDb &t, const QString &column);
QString productValue(TestDb &t, const QString &proNo, const QString &column);
// A filled header as the form would save it.
PurchaseHeader header(int kind, const QString &custNo = QStringLiteral("S01"));
} // namespace Fx
