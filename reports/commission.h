#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ReportForm;

// Sales documents of a date range (by document date or due date) with each document's
// commission from its salesperson's rate. Every document of invoice counts: both series,
// credit notes, every office.
struct CommissionParams {
    bool dueDate = false;
    QDate from;
    QDate to;
    bool oneSalesperson = false;
    QString salesperson; // compared exactly with the document's sale_name
};

struct CommissionTotals {
    Money sales;
    Money commission;
};

class Commission
{
public:
    static QStringList fields();
    static QString sql(const QSqlDatabase &db, const CommissionParams &p);
    // TOTAL x SALE_COM / 100, rounded once to four decimals, ties to the even digit.
    static Money valueCom(const Money &total, const Money &rate);
    static bool run(const QSqlDatabase &db, const CommissionParams &p, ResultTable &out, CommissionTotals &totals,
                    const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
    // The distinct non-empty SALE_NAME values of a result, ascending.
    static QStringList salespersonNames(const ResultTable &rows);

    // " select * from Sale order by sale_Name": the staff register.
    static QStringList staffFields();
    static bool staffRegister(const QSqlDatabase &db, ResultTable &out, QString *error = nullptr);
};

struct CommissionLayoutInput {
    const ResultTable *rows = nullptr;
    CommissionTotals totals;
    bool dueDate = false;
    QDate from;
    QDate to;
};

// The commission printout (qMak) and the staff register printout.
void buildCommissionLayout(ReportForm &report, const CommissionLayoutInput &in);
void buildStaffRegisterLayout(ReportForm &report, const ResultTable &rows);
