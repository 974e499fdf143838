#pragma once

#include "sales/headersave.h"

#include <QSqlDatabase>
#include <QStringList>

// Small builders for the sales tests.
namespace SalesFixture {
bool addCustomer(const QSqlDatabase &db, const QString &no, const QString &name, const QString &term,
                 const QString &grade = QStringLiteral("A"), const QString &tel = {});
bool addStaff(const QSqlDatabase &db, const QString &no, const QString &name);
bool addProduct(const QSqlDatabase &db, const QString &no, const QString &cutStock, const QString &priceType,
                const QStringList &prices, const QString &mix = {}, const QString &opening = QStringLiteral("0"),
                const QString &lotDefault = {});
// A goods-received line (stk_post 2) with the five sale prices of the receipt.
bool receive(const QSqlDatabase &db, const QString &proNo, const QString &lot, const QString &qty,
             const QStringList &prices = {});
// Customer 00012 (term "30 ว.", grade C) and salesperson S01 "สมชาย".
bool seed(const QSqlDatabase &db);
HeaderSaveInput headerInput(int kind, const QString &date = QStringLiteral("15/07/2567"),
                            const QString &term = QStringLiteral("30 ว."));
} // namespace SalesFixture
