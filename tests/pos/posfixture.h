#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>

class TestDb;

// Small builders for the point-of-sale tests.
namespace posfixture {

// Shared variables a started point of sale has, pointing at the test database.
void startedOn(TestDb &t);
// Settings row values (column = value as text).
bool setSetting(const QSqlDatabase &db, const QString &column, const QString &value);
struct Product {
    QString no;
    QString name = QStringLiteral("สินค้าทดสอบ");
    QString prices[5] = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6")};
    QString typePrice = QStringLiteral("0");
    QString cutStock = QStringLiteral("1");
    QString taxRate = QStringLiteral("7");
    QString lot;
    QString total = QStringLiteral("0");
    QString buyPrice = QStringLiteral("0");
};
bool addProduct(const QSqlDatabase &db, const Product &p);
bool addReceiptLine(const QSqlDatabase &db, const QString &proNo, const QString &qty, const QString &unitPrice,
                    const QString &lot = {}, const QString &stkPost = QStringLiteral("2"),
                    const QString &discount = QStringLiteral("0"));
bool addCustomer(const QSqlDatabase &db, const QString &no, const QString &name, const QString &grade,
                 const QString &tel = {}, const QString &discount = QStringLiteral("0"));
QString scalar(const QSqlDatabase &db, const QString &sql);

} // namespace posfixture
