#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The input (side 0, goods receipts) or output (side 1, sales) VAT report of one tax month:
// every document of the VAT series with its value and VAT, named from the party register.
struct VatReportParams {
    int side = 0;
    QString month;  // "3" or "03"
    QString year;   // Buddhist-era year, four digits
    QString office; // office value; empty = all offices
};

struct VatTotals {
    Money value; // sum of total rounded to two decimals row by row
    Money vat;   // sum of tax rounded the same way
    Money grand; // value + vat
};

class VatReport
{
public:
    static QStringList fields();
    // A month of one digit reads as two ("3" -> "03").
    static QString monthText(const QString &month);
    static QString reportSql(const QSqlDatabase &db, const VatReportParams &p);
    // The register is joined with a left join: a document whose party is missing from it stays
    // in the list and the totals, named from its own header.
    static bool RunVatReport(const QSqlDatabase &db, const VatReportParams &p, ResultTable &out, VatTotals &totals,
                             const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
};
