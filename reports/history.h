#pragma once

#include "core/money.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

class ReportForm;

// The buying and selling history: received purchase lines (stk_post 2) or posted sale lines
// (stk_post 1) of a date range with their product and document, filtered by party name, product
// name, party group or product group. Reads only.
enum class HistoryKind { PartyName, ProductName, SupplierGroup, CustomerGroup, ProductGroup };

struct HistoryParams {
    HistoryKind kind = HistoryKind::PartyName;
    int side = 0; // 0 purchases, 1 sales (fixed by the group-of-parties kinds)
    QDate from;
    QDate to;
    QString office = {};     // empty: all offices
    bool one = false;        // one party / product / group
    QString filterText = {}; // party names are compared as typed; products and groups trimmed
    int sort = 0;
};

struct HistoryTotals {
    Money quantity;
    Money amount;
};

class History
{
public:
    // Side of a kind: -1 when the window switches it, else the fixed side.
    static int fixedSide(HistoryKind kind);
    static QStringList fields(HistoryKind kind, int side);
    static QString sql(const QSqlDatabase &db, const HistoryParams &p);
    static int sortCount(HistoryKind kind);
    // OpenHistoryQuery and ShowHistoryTotals in one: the rows with m_price filled, then the sums.
    static bool run(const QSqlDatabase &db, const HistoryParams &p, ResultTable &out, HistoryTotals &totals,
                    const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);
    static QStringList officeCodes(const QSqlDatabase &db, int side, QString *error = nullptr);

    // The pick list of a kind (party register, product register, groups), ordered by code or name.
    // The query is open and scrollable; a model over it fetches rows as the view needs them.
    static QSqlQuery pickList(const QSqlDatabase &db, HistoryKind kind, int side, bool byName,
                              QString *error = nullptr);
    // pro_name of a product code ("" when there is none).
    static QString ProductNameByCode(const QSqlDatabase &db, const QString &code, QString *error = nullptr);
};

// Printed layouts. `title` and the date texts come from the window.
struct HistoryLayoutInput {
    const ResultTable *rows = nullptr;
    HistoryTotals totals;
    HistoryKind kind = HistoryKind::PartyName;
    int side = 0;
    QString title;
    QDate from;
    QDate to;
};

// Layout 1 of every kind; `withStaff` is layout 2 of the party-name history.
void buildHistoryLayout(ReportForm &report, const HistoryLayoutInput &in, bool withStaff = false);
// The product-group layout grouped on pro_no: detail lines with a sum per product, or only the sums.
void buildHistoryByProductLayout(ReportForm &report, const HistoryLayoutInput &in, bool summary);
