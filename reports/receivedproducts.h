#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Products received into stock with their balance, and the lots of one product with what was
// received, sold and is left of each.
struct ReceivedSearch {
    int kind = 0; // 0 name like text, 1 name contains, 2 code like text, 3 code contains, 4 all
    QString text;
    int sort = 0;   // 0 name, 1 code
    QString office; // office value; empty = all offices
};

class ReceivedProducts
{
public:
    static QStringList productFields(); // pro_no, pro_name, pro_unit, mtotal: the CSV columns
    static QStringList lotFields();     // pro_no, inv_no, attrib, min, mout, mtotal

    // Received less sold over every line of the product, whatever its stk_post or office.
    static Money ProductInOutBalance(const QSqlDatabase &db, const QString &proNo, QString *error = nullptr);
    static bool RunReceivedProductSearch(const QSqlDatabase &db, const ReceivedSearch &s, ResultTable &products,
                                         ResultTable &lots, const ReportProgress &progress = {},
                                         QString *error = nullptr, bool *cancelled = nullptr);
    // The lots of a product (lines with a lot only), each with the lot's whole figures.
    static bool lotsOf(const QSqlDatabase &db, const QString &proNo, const QString &office, ResultTable &lots,
                       QString *error = nullptr);
    // The balance of the lots listed, each lot counted once however many receipts carry it.
    static Money lotTotal(const ResultTable &lots);

private:
    static bool fillLotFigures(const QSqlDatabase &db, const QString &proNo, ResultTable &lots, QString *error);
};
