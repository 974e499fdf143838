// Billing groups on a large shop: processing a month of credit sales into billing groups through
// CustomerBilling against one hand-written grouped statement that gives the same rows.
//
//   bench_billing [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop: 20,000 customers and three years of sales, 400,000 headers (BILLINGBENCH_SALES
// overrides) with billing keys, due dates by the customer's term and mixed money statuses. Before
// the runs each backend prints the plan of the statement (the due-date index must be in it) and
// checks that both sides give the same groups and totals.

#include "core/billingkeys.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "sales/customerbilling.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

// The billing side takes the period as dd/mm/yyyy with the Buddhist year; March 2567 is March
// 2024. handWritten repeats the period, the series and the status as constants of its own, so a
// change here must be made there as well, or shop() will refuse the backend.
const QString kFrom = QStringLiteral("01/03/2567"), kTo = QStringLiteral("31/03/2567");
const QChar kSeries = u'2';
const int kStatus = 0;

// Members are destroyed in reverse order, so the connection closes before the database it points
// to goes away. Keep conn after db.
struct Shop {
    std::unique_ptr<TestDb> db;
    std::unique_ptr<Connection> conn;
};
// Filled by shop() through oncePerBackend and emptied by the callback that main passes to run.
std::map<QString, std::unique_ptr<Shop>> g_shops;

// What a developer would write by hand for the same rows, with the constants inlined.
QString handWritten(const QSqlDatabase &db)
{
    const bool sqlServer = Dialect::of(db).isSqlServer();
    // Turns dd/mm/yyyy into yyyymmdd so that text comparison follows time: 15/03/2567 becomes
    // 25670315. SQL Server has neither substr nor the || operator, hence the two spellings.
    const QString key =
        sqlServer ? QStringLiteral("(substring(due_date,7,4)+substring(due_date,4,2)+substring(due_date,1,2))")
                  : QStringLiteral("(substr(due_date,7,4)||substr(due_date,4,2)||substr(due_date,1,2))");
    const QString six = sqlServer ? QStringLiteral("substring(p_bill,6,1)") : QStringLiteral("substr(p_bill,6,1)");
    // Bills with fg_bill 1 add 0 but still keep their group in the list: totals of 100 with flag
    // 0, 25 with no flag and 50 with flag 1 give 125. The sort order matters, because shop()
    // compares the two results position by position.
    return QStringLiteral(
               "select p_bill, cust_no, cust_name, sum(case when coalesce(fg_bill,0) <> 1 then sum_total else 0 end)"
               " from invoice where ") +
           key + QStringLiteral(" between '25670301' and '25670331' and fg_ok = 0 and ") + six +
           QStringLiteral(" = '2' group by p_bill, cust_no, cust_name order by cust_name, p_bill");
}

// rows may be null, in which case the result is read through without being collected. error must
// point to a string, since it is written on failure.
bool runHandWritten(const QSqlDatabase &db, QStringList *rows, QString *error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(handWritten(db))) {
        *error = q.lastError().text();
        return false;
    }
    while (q.next())
        if (rows)
            *rows << q.value(0).toString() + u'|' + Money::fromVariant(q.value(3)).toString(2);
    // Writes a group as key, bar and total with two decimals, the same form shop() gives the
    // groups of CustomerBilling. Column 3 is the sum.
    return true;
}

void explain(const QString &backend, const QSqlDatabase &db)
{
    QSqlQuery q(db);
    const QString sql =
        (backend == QLatin1String("sqlite") ? QStringLiteral("explain query plan ") : QStringLiteral("explain ")) +
        handWritten(db);
    // A plan that cannot be had is skipped silently; the benchmarks do not need it.
    if (!q.exec(sql))
        return;
    std::fprintf(stderr, "%s plan:\n", qPrintable(backend));
    // The readable text is in the last column for both: SQLite's detail column comes last, and
    // PostgreSQL has a single one.
    while (q.next())
        std::fprintf(stderr, "  %s\n", qPrintable(q.value(q.record().count() - 1).toString()));
}

// Builds the backend's shop, prints the plan and compares both sides before anything is timed. Any
// failure gives null, and the benchmarks then skip the backend.
Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&]() -> std::unique_ptr<Shop> {
        ShopPlan plan;
        plan.salesDocuments = BenchCommon::envInt("BILLINGBENCH_SALES", 400000);
        plan.receiptDocuments = 0;
        // One line per sale is enough, because the statement reads the invoice headers alone. 3 *
        // 365 = 1095 days from 1 January 2023 run to 30 December 2025, so the tested month lies
        // well inside.
        plan.linesPerDocument = 1;
        plan.firstDate = QDate(2023, 1, 1);
        plan.days = 3 * 365;
        plan.billing = true;
        ShopData data;
        auto s = std::make_unique<Shop>();
        s->db = BenchCommon::generateShop(backend, plan, &data);
        if (!s->db)
            return nullptr;
        std::fprintf(stderr, "%s: %d sales in %.1f s\n", qPrintable(backend), plan.salesDocuments, data.seconds);
        s->conn = std::make_unique<Connection>();
        if (!s->conn->open(s->db->databaseKind(), s->db->connectionString()))
            return nullptr;
        explain(backend, s->conn->db());
        // Both sides give the same groups and totals.
        QList<BillingGroupRow> groups;
        Money total;
        QString error;
        QStringList mine, hand;
        if (!CustomerBilling::processGroups(s->conn->db(), kFrom, kTo, kSeries, kStatus, groups, total, &error) ||
            !runHandWritten(s->conn->db(), &hand, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(backend), qPrintable(error));
            return nullptr;
        }
        for (const BillingGroupRow &g : groups)
            mine << g.p_bill + u'|' + g.msum_sum_total.toString(2);
        // The lists must agree in length, order and text, so one differing total or a swapped pair
        // is enough to reject the backend. Times of two sides that disagree would mean nothing.
        if (mine != hand) {
            std::fprintf(stderr, "%s: the two sides differ (%lld / %lld rows)\n", qPrintable(backend),
                         qint64(mine.size()), qint64(hand.size()));
            return nullptr;
        }
        std::fprintf(stderr, "%s: %lld groups due in March 2567, total %s\n", qPrintable(backend),
                     qint64(groups.size()), qPrintable(total.toDisplay()));
        return s;
    });
}

// Measures the grouping on the open connection, without the set-up. The counter shows the number
// of groups from the last iteration.
void BM_ProcessBillingGroups(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    QList<BillingGroupRow> groups;
    Money total;
    for (auto _ : state) {
        if (!CustomerBilling::processGroups(s->conn->db(), kFrom, kTo, kSeries, kStatus, groups, total)) {
            state.SkipWithError("processing failed");
            return;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["groups"] = double(groups.size());
}

void BM_HandWrittenGroupedQuery(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    QString error;
    for (auto _ : state) {
        // A new list in each iteration makes the collecting and formatting of the rows part of the
        // measured time, as the other side also has to build its groups.
        QStringList rows;
        if (!runHandWritten(s->conn->db(), &rows, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    return BenchCommon::run(
        argc, argv,
        [](const QString &backend) {
            const std::string b = backend.toStdString();
            // No iteration count is given, so the library repeats each side until its timing is
            // steady enough. The backend goes in twice: in the name for filtering, and as the
            // argument the benchmark receives.
            benchmark::RegisterBenchmark(("BM_ProcessBillingGroups/" + b).c_str(), BM_ProcessBillingGroups, backend)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_HandWrittenGroupedQuery/" + b).c_str(), BM_HandWrittenGroupedQuery,
                                         backend)
                ->Unit(benchmark::kMillisecond);
        },
        [] { g_shops.clear(); });
}
