#pragma once

#include "core/money.h"
#include "sales/lineamounts.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// One line of a product set as the set register stored it.
struct ProductSetLine {
    qint64 autoId = 0;
    QString pro_no, pro_name, pro_unit, warn_date, cut_stock;
    Money pro_qty, unit_price, earn, discount, tax_rate;
};

struct ProductSetInsertInput {
    int kind = 1; // 1, 2 sale; 7, 8 quotation
    QString typeVat = QStringLiteral("0");
    QString setNo;
    QString docNumber, branch, docDate, docTime, customerNo;
    Money billDiscount, deposit; // as typed on the document, for the header totals
};

// Adding every line of a product set to an open sale or quotation: the stock of the set's
// stock-tracked products checked under a lock on the products, the lines and the header totals,
// all in one transaction.
class ProductSetInsert
{
public:
    enum class Status { Ok, NotEnough, Failed };
    struct Result {
        Status status = Status::Failed;
        QString message;
        QString error;
        int lines = 0;
        DocumentTotals totals;
    };
    static Result apply(const QSqlDatabase &db, const ProductSetInsertInput &in);

    // The set codes in code order, and a set's lines in the order they were entered.
    static std::optional<QStringList> setCodes(const QSqlDatabase &db, QString *error = nullptr);
    static std::optional<QList<ProductSetLine>> lines(const QSqlDatabase &db, const QString &setNo,
                                                      QString *error = nullptr);
    static QString notEnoughMessage(const QString &proNo);
};
