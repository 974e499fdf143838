#pragma once

#include "platform/db/dialect.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The product register with each product's quantity on hand, the goods-received lines of one
// product, and the short list for the barcode-label program.
struct ProductSearch {
    int kind = 0; // 0 name equal, 1 name contains, 2 code equal, 3 code begins with, 4 group equal, 5 all
    QString text;
    int sort = 0; // 0 name, 1 code, 2 group
};

class ProductList
{
public:
    static QStringList fields();        // m_pro_total, m_price_in, then the product columns: the CSV columns
    static QStringList lineFields();    // the goods-received line's columns, then m_pro_total
    static QStringList barcodeFields(); // PRO_NO, PRO_NAME, PRO_SPRICE

    static QString productSql(const Dialect &d, const ProductSearch &s);
    // As the product search, except that "name contains" matches names that begin with the text.
    static QString barcodeSql(const Dialect &d, const ProductSearch &s);
    static QString parameterValue(const ProductSearch &s, bool barcode);

    // The list and every listed product's quantity on hand (two grouped statements).
    static bool RunProductSearch(const QSqlDatabase &db, const ProductSearch &s, ResultTable &out,
                                 const ReportProgress &progress = {}, QString *error = nullptr,
                                 bool *cancelled = nullptr);
    static bool RunBarcodeSearch(const QSqlDatabase &db, const ProductSearch &s, ResultTable &out,
                                 QString *error = nullptr);
    // The goods-received lines of a product, each with the quantity on hand of its lot.
    static bool receivedLines(const QSqlDatabase &db, const QString &proNo, ResultTable &out, QString *error = nullptr);
};
