#pragma once

#include "core/money.h"
#include "core/stockbalance.h"
#include "platform/db/dbkind.h"
#include "reports/reportprogress.h"
#include "reports/resulttable.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The remaining stock of every product and lot valued at purchase cost.
//
// Stock key: product code and lot (attrib); an empty and a missing lot are the same key. The
// one-key routines answer for one key with their own statements; a run reads the same figures
// for every key at once from a few grouped statements and joins them in memory.
struct StockCostParams {
    QString productName; // empty: every product; else only lines whose pro_name equals it
    enum Order { ByName, ByCode, ByQuantity } order = ByName;
};

// Per-key figures of one run.
struct StockCostFigures {
    QHash<QString, Money> received; // quantity of the stock-moving goods-received lines per key
    QHash<QString, Money> sold;     // quantity of the stock-moving sale lines per key
    QHash<QString, Money> lotPrice; // unit price of a lot's first goods-received line
    QHash<QString, Money> average;  // weighted average price of a product's lines without lot
    static QString key(const QString &proNo, const QString &lot) { return StockBalance::lotKey(proNo, lot); }
    Money remaining(const QString &proNo, const QString &lot) const;
    Money unitCost(const QString &proNo, const QString &lot) const;
};

struct StockCostTotals {
    Money quantity; // sum of m_pro_total over every group
    Money cost;     // sum of m_pro_total x unit cost over every group
};

class StockCost
{
public:
    explicit StockCost(const QSqlDatabase &db) : m_db(db) {}

    // Group rows (grid and printout): pro_no, inv_no, pro_name, attrib, pro_qty, pro_unit,
    // unit_price, pro_sprice of each group's first line, then m_unit_price, m_pro_total, m_cost.
    static QStringList groupFields();
    // Cost view (footer and CSV), in the CSV column order.
    static QStringList costFields();
    // Work-table rows read back: its seven columns.
    static QStringList workFields();

    // One key at a time.
    Money RemainingQuantity(const QString &proNo, const QString &lot, QString *error = nullptr) const;
    Money PlainItemPurchasePrice(const QString &proNo, QString *error = nullptr) const;
    Money UnitCost(const QString &proNo, const QString &lot, QString *error = nullptr) const;

    // The group statement: one row per key, its columns from the key's first line by auto.
    static QString groupSql(const StockCostParams &p, DbKind kind);

    // The run: group rows, their figures and the cost view with its totals. False on a database
    // error (error set) or a cancel (*cancelled); the outputs are then empty.
    bool run(const StockCostParams &p, ResultTable &groups, ResultTable &costView, StockCostTotals &totals,
             const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);

    // The work table temp_report of this connection: a temporary table of the same name and
    // columns, so two users' runs never mix and rows of the shared table never come back.
    QString workTable() const;
    bool prepareWorkTable(QString *error = nullptr);
    // Replaces the work table's rows by the groups, in one transaction (a failed or cancelled
    // fill leaves the table as it was), then reads back the rows with stock, in the order asked.
    bool fillWorkTable(const StockCostParams &p, const ResultTable &groups, ResultTable &readBack,
                       const ReportProgress &progress = {}, QString *error = nullptr, bool *cancelled = nullptr);

private:
    // The figures' two halves: what each key sold, and the rest (read from the receipts).
    static bool readSold(const QSqlDatabase &db, const StockCostParams &p, QHash<QString, Money> &sold, QString *error);
    static bool readReceived(const QSqlDatabase &db, const StockCostParams &p, StockCostFigures &f, QString *error);
    QSqlDatabase m_db;
};
