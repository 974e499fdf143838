#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The values of one stock-card run. They belong to the window that made the run: two stock-card
// windows never share them.
struct StockCardRun {
    QString startText; // "dd/mm/yyyy" of the pickers
    QString endText;
    Money openingIn;
    Money openingOut;
    Money opening; // openingIn - openingOut
    Money rangeIn;
    Money rangeOut;
    Money closing;          // opening + rangeIn - rangeOut
    Money valueTotal;       // sum of price over the work table
    Money taxTotal;         // sum of tax over the work table
    int rangeRows = 0;      // rows of the range query
    QString firstRangeDate; // inv_date of the range query's first row (the printout's tax month)
};

struct StockCardInput {
    QDate from;
    QDate to;
    QString proNo;   // as typed, not trimmed
    QString haveVat; // shared HaveVat
    QString vatType; // shared VatType
};

// The stock card with value of one product: opening balance from the lines before the range, the
// work table memory_stock filled with the lines of the range (net value and VAT per line), value
// and tax totals, the read-back in date order and the closing balance.
//
// The work table is a temporary table of the window's own connection that shadows the shared
// memory_stock (same name and columns): a run never sees or clobbers the rows of a run made at the
// same time by another window or workstation, which the one shared table could not guarantee.
class StockCard
{
public:
    explicit StockCard(const QSqlDatabase &db) : m_db(db) {}

    // Read-back fields: the three calculated columns, then the nineteen work-table columns.
    static QStringList readBackFields();
    static QStringList workTableColumns();

    // Net value of a line amount P at rate R: prices include VAT when haveVat and vatType are
    // both "1", and the VAT part is then taken out; otherwise P.
    static Money netValue(const Money &amount, const Money &rate, const QString &haveVat, const QString &vatType);
    // VAT of a line: 0 on series "1" and "3"; on "2" and "4" P x R / 100 (vatType "0") or
    // P x R / (100 + R) (vatType "1"), for any rate.
    static Money vatOf(const Money &amount, const Money &rate, QChar series, const QString &vatType);

    // The work table's name on this connection ("memory_stock"; "#memory_stock" on SQL Server).
    QString workTable() const;
    // Creates the connection's own work table when it is not there yet.
    bool prepareWorkTable(QString *error = nullptr);

    // The whole run. `warning` receives the message of a work table that could not be emptied
    // (the run goes on). False on a database error (error set) or a cancel (*cancelled).
    bool build(const StockCardInput &in, StockCardRun &run, ResultTable &readBack, const ReportProgress &progress = {},
               QString *error = nullptr, QString *warning = nullptr, bool *cancelled = nullptr);

    // The read-back rule, one pass from running totals of zero: min, mout and mbalance of every
    // row by the quantity mode PACK ("1" in/out with the balance from the opening, "0" the
    // quantity in both and a zero balance, anything else empty).
    static void applyReadBack(ResultTable &rows, const QString &packMode, const Money &opening);

    // The lines of the product up to the end bound (purchases or sales), each with before_start
    // = 1 when it lies before the start bound (SQLite and SQL Server; PostgreSQL runs fillSql and
    // openingSql instead). On SQLite most earlier lines come summed instead: before_start = 2, a
    // document number of the series and, last, the summed quantity in ten-thousandths.
    // Parameters :mPro_No, :mBefore, :mBegin (both the start bound) and :mEnd.
    static QString linesSql(const QSqlDatabase &db, bool sales);

    // PostgreSQL: one statement fills the work table with the range lines of both sides, net
    // value and VAT worked out on the server (NUMERIC, each rounded once to four decimals half
    // away from zero, as netValue and vatOf), and returns the rows in read-back order with a
    // last column of 1 on the first line in document order (0 elsewhere). Parameters :mPro_No,
    // :mBegin, :mEnd and :mPro_No2, :mBegin2, :mEnd2.
    static QString fillSql(const QSqlDatabase &db, const QString &haveVat, const QString &vatType);
    // The quantities of the lines before the start bound summed per series digit (both sides):
    // rows of series digit and sum in ten-thousandths (a sum may pass the 10^14 that one stored
    // amount stays below). Parameters :mPro_No, :mBefore, :mPro_No2, :mBefore2.
    static QString openingSql(const QSqlDatabase &db);

    // Every product code that has a sale line, in code order (the window's product list);
    // nothing on a database error.
    QStringList soldProductCodes() const;

private:
    bool buildOnServer(const StockCardInput &in, StockCardRun &run, ResultTable &readBack,
                       const ReportProgress &progress, QString *error, QString *warning, bool *cancelled);

    QSqlDatabase m_db;
};
