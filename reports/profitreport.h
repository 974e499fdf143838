#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Profit before VAT of every sale line of a date range: the sale amount after the line discount
// against the purchase cost of the quantity sold.
struct ProfitParams {
    QDate from;
    QDate to;
    QString office;      // office value; empty = all offices
    QString namePrefix;  // empty = every product; else pro_name like prefix + "%"
    bool byName = false; // the product condition is on
    QString lotPrefix;
    bool byLot = false;
    bool orderByProduct = false;
};

class ProfitReport
{
public:
    explicit ProfitReport(const QSqlDatabase &db) : m_db(db) {}

    // The result fields in their fixed order: the CSV columns.
    static QStringList fields();
    static QString lineSql(const QSqlDatabase &db, const ProfitParams &p);

    // Net average purchase price of the product's lines without lot (0 without lines or quantity).
    Money NetAveragePurchaseCost(const QString &proNo, QString *error = nullptr) const;
    // Net price of the lot's first goods-received line (0 without a line).
    Money LotPurchaseCost(const QString &proNo, const QString &lot, QString *error = nullptr) const;

    // The run: the lines, their costs (two grouped statements over the products of the range)
    // and the total difference. False on a database error or a cancel; the result is then empty.
    bool RunProfitQuery(const ProfitParams &p, ResultTable &out, Money &difference, const ReportProgress &progress = {},
                        QString *error = nullptr, bool *cancelled = nullptr) const;

    // unit_price less discount percent (only a discount above 0 counts).
    static Money netSalePrice(const Money &unitPrice, const Money &discount);

private:
    QSqlDatabase m_db;
};
