#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The purchase or sale line listing: every line of the documents of a date range, with the gross
// amount, the VAT column and the run totals. Reads only.
struct LineListingParams {
    bool sales = false; // false: order0/order1, true: invoice/invoice1
    QDate from;
    QDate to;
    QString office;  // office value; empty = all offices
    QString vatFlag; // have_vat of the settings row, read by the window: picks the series
    QString haveVat; // the shared HaveVat: whether the VAT column is filled
    // The serial-number listing: its own field order with S_PRICE, and on sales optionally only
    // the lines of one second serial number (the text is trimmed; the discount total ignores it).
    bool serialListing = false;
    bool serialOnly = false;
    QString serial2 = {};
};

struct LineListingTotals {
    Money sum;      // Total_price over the lines
    Money discount; // header discounts of the matching documents
    Money afterDiscount;
    Money vat; // Total_rate_vat over the lines
    Money grandTotal;
};

class LineListing
{
public:
    // The result fields in their fixed order: the CSV columns.
    static QStringList fields(bool serialListing = false);
    static QString lineSql(const QSqlDatabase &db, const LineListingParams &p);
    static QString discountSql(const QSqlDatabase &db, const LineListingParams &p);

    // " select have_vat from kelvosys ": the VAT flag of the window.
    static QString readVatFlag(const QSqlDatabase &db, QString *error = nullptr);
    // Every distinct office code of the side's header table, ascending.
    static QStringList officeCodes(const QSqlDatabase &db, bool sales, QString *error = nullptr);

    // Runs both statements into `out` and `totals`. False on a database error (error set) or
    // when progress cancelled (*cancelled set); the result is then empty and the totals zero.
    static bool run(const QSqlDatabase &db, const LineListingParams &p, ResultTable &out, LineListingTotals &totals,
                    const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
};
