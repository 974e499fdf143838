#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Products ranked by the quantity or amount bought (kind 0, goods-received lines) or sold (kind 1,
// sale lines) in a date range of the lines' own dates.
struct RankingParams {
    int kind = 0;
    QDate from;
    QDate to;
    QString haveVat; // picks the series digit; any other value: no series condition
    bool byAmount = false;
};

class BestRanking
{
public:
    static QStringList fields();
    static QString rankingSql(const QSqlDatabase &db, const RankingParams &p);
    // The ranking, the all-time sums of each ranked product (one grouped statement) and the
    // grand total of the amounts. False on a database error or a cancel; the result is then empty.
    static bool run(const QSqlDatabase &db, const RankingParams &p, ResultTable &out, Money &grandTotal,
                    const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
};
