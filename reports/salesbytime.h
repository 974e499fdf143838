#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class ReportForm;

// Sale lines of one continuous span of date and time, optionally of one salesperson and one
// office, with the span's totals. Reads only.
struct SalesByTimeParams {
    QDate from;
    QString fromTime = QStringLiteral("00:00:00"); // "hh:mm:ss" as normaliseTime gives it
    QDate to;
    QString toTime = QStringLiteral("23:59:59");
    QString office;  // empty: all offices
    QString haveVat; // "0" series 1, "1" series 2, other: no series condition
    QString vatType; // "1": prices include VAT
    int staffBy = 0; // 0 all, 1 code (exact), 2 name (begins with)
    QString staffText;
};

// The run totals. They stay with the window that ran them: the shared document totals belong
// to the open documents and their print forms.
struct SalesByTimeTotals {
    Money totalPrice;
    Money totalDiscount;
    Money afterDiscount;
    Money totalRateVat;
    Money grandTotal;
};

class SalesByTime
{
public:
    static QStringList fields();
    // A typed time -> "hh:mm:ss": "8:00:00" gives "08:00:00", "8:00" gives "08:00:00"; a text
    // that is no time of day gives an empty text.
    static QString normaliseTime(const QString &typed);
    static QString lineSql(const QSqlDatabase &db, const SalesByTimeParams &p);
    static QString discountSql(const QSqlDatabase &db, const SalesByTimeParams &p);
    static QStringList officeCodes(const QSqlDatabase &db, QString *error = nullptr);
    // Binds what lineSql/discountSql name (for EXPLAIN in tests and benchmarks).
    static QList<std::pair<QString, QVariant>> bindings(const SalesByTimeParams &p);
    // Lines ordered by bill and line key, so the lines of one bill come together.
    static bool run(const QSqlDatabase &db, const SalesByTimeParams &p, ResultTable &out, SalesByTimeTotals &totals,
                    const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
};

struct SalesByTimeLayoutInput {
    const ResultTable *rows = nullptr;
    SalesByTimeTotals totals;
    QString haveVat;
    QDateTime printedAt;
};

// Layout 1..3, mode "1" lines or "2" one line per bill.
void buildSalesByTimeLayout(ReportForm &report, int layout, bool summary, const SalesByTimeLayoutInput &in);
