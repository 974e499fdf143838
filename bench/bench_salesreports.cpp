// Sales by time and salesperson, commission by due date and the buy/sale histories on a large
// shop (2,000,000 sale lines over five years, 50,000 products), each against one hand-written
// query returning the same rows; the product pick list as the window opens it.
//
//   bench_salesreports [--benchmark_filter=...]  SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_SALES_DOCS overrides the number of sale documents (5 lines each; default 400,000).

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "reports/commission.h"
#include "reports/history.h"
#include "reports/reportsql.h"
#include "reports/salesbytime.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace
{

// One backend's generated database together with the codes and counts the generator reported;
// byTime() takes its salesperson from data.
struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
};

// Keyed by backend name. A null entry stands for a shop that could not be made, so later
// benchmarks of that backend skip at once instead of generating again.
std::map<QString, std::unique_ptr<Shop>> g_shops;

// Unset, non-numeric, zero and negative values all give the fallback, so a caller gets a positive
// count as long as its fallback is positive.
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Both ranges lie inside the generated span, which starts on 1 January 2020 and runs 1825 days. At
// the default size that is about 219 documents a day: roughly 6,600 documents or 33,000 lines for
// the month, 80,000 documents or 400,000 lines for the year.
const QDate kMonthFrom(2022, 6, 1), kMonthTo(2022, 6, 30);
const QDate kYearFrom(2023, 1, 1), kYearTo(2023, 12, 31);
// The generator draws groups G001 to G060 evenly, so this one holds about a sixtieth of the
// products.
const QString kGroup = QStringLiteral("G001");

// Turns a dd/mm/yyyy text column into yyyymmdd, so that comparing text compares dates:
// '05/06/2565' becomes '25650605'. The result is an expression over the column, which is what the
// database has to compare or index.
QString ymd(const QString &col)
{
    return QStringLiteral("(substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2))").arg(col);
}

// Prints the plan with the values written into the statement as quoted text instead of bound. A
// failed explain is reported on stderr and does not stop the benchmarks.
void printPlan(Shop *s, const QString &backend, const QString &title, QString sql,
               QList<std::pair<QString, QVariant>> params)
{
    const bool sqlite = backend == QLatin1String("sqlite");
    // Longest names first: a name that begins another one, as :d begins :dEnd, would otherwise be
    // replaced inside the longer name and leave broken SQL.
    std::sort(params.begin(), params.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    // A quote inside a value is doubled to stay within its literal: O'Neil becomes 'O''Neil'.
    for (const auto &[name, value] : params)
        sql.replace(name, u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'');
    Query q(s->db->db());
    if (!q.exec((sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain ")) + sql)) {
        std::fprintf(stderr, "explain failed: %s\n", qPrintable(q.errorText()));
        return;
    }
    std::fprintf(stderr, "%s plan of %s:\n", qPrintable(backend), qPrintable(title));
    // SQLite puts the readable step in the fourth column of its plan rows; PostgreSQL returns a
    // single text column.
    while (q.next())
        std::fprintf(stderr, "  %s\n", qPrintable(q.text(sqlite ? 3 : 0)));
}

// The one-staff variant takes the first of the sorted staff codes, E001 in the generator's
// numbering. It needs a shop with at least one salesperson, because first() on an empty list is
// undefined.
SalesByTimeParams byTime(const Shop *s, bool oneStaff)
{
    SalesByTimeParams p;
    p.from = kMonthFrom;
    p.to = kMonthTo;
    p.haveVat = QStringLiteral("1");
    p.vatType = QStringLiteral("0");
    if (oneStaff) {
        p.staffBy = 1;
        p.staffText = s->data.staffCodes.first();
    }
    return p;
}

// Used for the printed plan and for the timed run alike, so both concern the same parameters.
HistoryParams historyName()
{
    return HistoryParams{HistoryKind::PartyName, 1, kYearFrom, kYearTo};
}
// The group must stay the one handHistory() and explain() bind as :mFilter, or the report and its
// hand-written query would return different rows.
HistoryParams historyGroup()
{
    return HistoryParams{HistoryKind::ProductGroup, 1, kYearFrom, kYearTo, {}, true, kGroup, 0};
}
// The bounds go through the reports' own dateBound(), so the hand-written statements compare with
// the same values. The names must match the placeholders in those statements.
QList<std::pair<QString, QVariant>> range(const QDate &a, const QDate &b)
{
    return {{QStringLiteral(":mBegin"), ReportSql::dateBound(a)}, {QStringLiteral(":mEnd"), ReportSql::dateBound(b)}};
}

// Called once per backend, right after the shop is generated and before any timing of it starts.
void explain(Shop *s, const QString &backend)
{
    const SalesByTimeParams t = byTime(s, false);
    printPlan(s, backend, QStringLiteral("sales by time, a month"), SalesByTime::lineSql(s->db->db(), t),
              SalesByTime::bindings(t));
    printPlan(s, backend, QStringLiteral("commission by due date, a month"),
              Commission::sql(s->db->db(), CommissionParams{true, kMonthFrom, kMonthTo, false, {}}),
              range(kMonthFrom, kMonthTo));
    printPlan(s, backend, QStringLiteral("history by name, sales of a year"), History::sql(s->db->db(), historyName()),
              range(kYearFrom, kYearTo));
    auto g = range(kYearFrom, kYearTo);
    g.append({QStringLiteral(":mFilter"), kGroup});
    printPlan(s, backend, QStringLiteral("history by product group, one group, a year"),
              History::sql(s->db->db(), historyGroup()), g);
}

// Builds the shop on the first request, so a run filtered to one backend does not generate the
// other. The pointer stays valid until main clears g_shops.
Shop *shop(const QString &backend)
{
    auto it = g_shops.find(backend);
    if (it != g_shops.end())
        return it->second.get();
    auto s = std::make_unique<Shop>();
    s->db = std::make_unique<TestDb>(backend);
    ShopPlan plan;
    plan.salesDocuments = envInt("SHOPGEN_SALES_DOCS", 400000);
    // By default 400,000 sales of 5 lines give 2,000,000 sale lines, and 40,000 receipts add
    // 200,000 more; the line count printed below includes both.
    plan.receiptDocuments = plan.salesDocuments / 10;
    plan.linesPerDocument = 5;
    plan.firstDate = QDate(2020, 1, 1);
    plan.days = 5 * 365;
    QString error;
    if (!s->db->ok() || !ShopGen::generate(*s->db, plan, &s->data, &error)) {
        std::fprintf(stderr, "%s: shop not generated: %s %s\n", qPrintable(backend), qPrintable(s->db->errorText()),
                     qPrintable(error));
        g_shops[backend] = nullptr;
        return nullptr;
    }
    std::fprintf(stderr, "%s: %lld lines generated in %.1f s\n", qPrintable(backend), qlonglong(s->data.lines),
                 s->data.seconds);
    explain(s.get(), backend);
    // Taken before the move, which leaves s empty.
    Shop *raw = s.get();
    g_shops[backend] = std::move(s);
    return raw;
}

// Shared loop of the benchmarks here. run returns the number of rows, or a negative number with
// error filled; zero rows is a valid result. The shop is fetched before the loop, so generating it
// is not measured.
template <class Run> void timed(benchmark::State &state, const QString &backend, Run run)
{
    Shop *s = shop(backend);
    if (!s) {
        state.SkipWithError("no shop");
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QString error;
        rows = run(s, &error);
        // Google Benchmark requires leaving the loop after SkipWithError.
        if (rows < 0) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    // The count of the last iteration, shown beside the time so that a report and its hand-written
    // query can be checked for equal row counts.
    state.counters["rows"] = double(rows);
}

// One hand-written statement read to its end, every column touched.
qint64 handQuery(Shop *s, const QString &sql, const QList<std::pair<QString, QVariant>> &binds, QString *error)
{
    Query q(s->db->db());
    // Must be set before the statement is executed; it spares the driver from keeping rows already
    // passed.
    q.raw().setForwardOnly(true);
    q.prepare(sql);
    for (const auto &[n, v] : binds)
        q.bind(n, v);
    if (!q.exec()) {
        *error = q.errorText();
        return -1;
    }
    const int columns = q.raw().record().count();
    qint64 rows = 0;
    while (q.next()) {
        // Reading each value makes the driver convert it, and DoNotOptimize keeps the compiler
        // from dropping the unused result.
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

qint64 runByTime(Shop *s, bool one, QString *error)
{
    ResultTable out;
    SalesByTimeTotals totals;
    return SalesByTime::run(s->db->db(), byTime(s, one), out, totals, {}, error) ? out.rowCount() : -1;
}

// The bindings come from the report itself, so the placeholders :dBegin, :dEnd, :mBegin, :mEnd
// and, for one salesperson, :mSale must keep the report's names.
qint64 handByTime(Shop *s, bool one, QString *error)
{
    const SalesByTimeParams p = byTime(s, one);
    // The date is tested alone and again joined with the time. The fifth character of the number
    // is its kind digit: IVAA2000001 passes, IVAA1000001 does not, which leaves about 30% of the
    // month's generated sales.
    const QString sql =
        QStringLiteral(
            "select l.auto, h.of_no, h.inv_no, h.inv_date, h.inv_time, h.cust_no, h.cust_name, h.cust_disc, h.sale_no, "
            "h.sale_name,"
            " l.pro_no, l.pro_name, l.attrib, l.attrib2, l.pro_qty, l.pro_unit, l.unit_price, l.price, l.discount,"
            " l.pro_qty * l.unit_price, l.price, l.v_status, l.tax_rate, l.tax, l.total, round(l.tax, 2), l.price + "
            "round(l.tax, 2)"
            " from invoice h inner join invoice1 l on l.inv_no = h.inv_no where %1 between :dBegin and :dEnd"
            " and %1 || h.inv_time between :mBegin and :mEnd and substr(h.inv_no,5,1) = '2'%2 order by h.inv_no, "
            "l.auto")
            .arg(ymd(QStringLiteral("h.inv_date")), one ? QStringLiteral(" and h.sale_no = :mSale") : QString());
    return handQuery(s, sql, SalesByTime::bindings(p), error);
}

qint64 runCommission(Shop *s, QString *error)
{
    ResultTable out;
    CommissionTotals totals;
    return Commission::run(s->db->db(), CommissionParams{true, kMonthFrom, kMonthTo, false, {}}, out, totals, {}, error)
               ? out.rowCount()
               : -1;
}

qint64 handCommission(Shop *s, QString *error)
{
    // The outer join keeps invoices whose salesperson is not found; their commission is then null.
    // A total of 1,000 at a rate of 3 gives 30.
    const QString sql =
        QStringLiteral("select invoice.*, sale.*, invoice.total * sale.sale_com / 100 from invoice left outer join sale"
                       " on invoice.sale_no = sale.sale_no where %1 between :mBegin and :mEnd order by invoice.inv_no")
            .arg(ymd(QStringLiteral("invoice.due_date")));
    return handQuery(s, sql, range(kMonthFrom, kMonthTo), error);
}

qint64 runHistory(Shop *s, const HistoryParams &p, QString *error)
{
    ResultTable out;
    HistoryTotals totals;
    return History::run(s->db->db(), p, out, totals, {}, error) ? out.rowCount() : -1;
}

qint64 handHistory(Shop *s, bool group, QString *error)
{
    const QString sql =
        QStringLiteral("select product.pro_no, product.pro_name, l.attrib, l.of_no%1, l.pro_qty, l.price, l.total, "
                       "l.inv_no, l.tax_rate, h.inv_no,"
                       " h.inv_date, h.cust_name, h.cust_no, h.cust_disc, l.total, h.ref_order, h.sale_name, h.total "
                       "from invoice h"
                       " inner join invoice1 l on l.inv_no = h.inv_no inner join product on product.pro_no = l.pro_no"
                       " where %2 between :mBegin and :mEnd%3 and l.stk_post = 1 order by h.inv_no, l.auto")
            .arg(group ? QStringLiteral(", product.pro_group") : QString(), ymd(QStringLiteral("h.inv_date")),
                 group ? QStringLiteral(" and product.pro_group = :mFilter") : QString());
    auto binds = range(kYearFrom, kYearTo);
    if (group)
        binds.append({QStringLiteral(":mFilter"), kGroup});
    return handQuery(s, sql, binds, error);
}

// The product list the window shows: opened in name order, the first screen fetched.
qint64 pickList(Shop *s, QString *error)
{
    QSqlQueryModel model;
    // SQLite's driver cannot tell the size of a result, so the model fetches a first block and
    // counts that; a driver that reports the size gives the whole count. The rows counters of two
    // backends can therefore differ.
    model.setQuery(History::pickList(s->db->db(), HistoryKind::ProductName, 0, true, error));
    // Relies on error being empty on entry, which timed() ensures with a new string for each
    // iteration.
    if (!error->isEmpty())
        return -1;
    return model.rowCount();
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    // The inner lambda copies backend and fn because it runs long after registerAll has returned.
    // Manual time is required, as timed() reports its own measurements.
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(),
                                     [backend, fn](benchmark::State &st) { timed(st, backend, fn); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    reg("SalesByTimeMonthAll", [](Shop *s, QString *e) { return runByTime(s, false, e); });
    reg("SalesByTimeMonthAllHandSql", [](Shop *s, QString *e) { return handByTime(s, false, e); });
    reg("SalesByTimeMonthOneStaff", [](Shop *s, QString *e) { return runByTime(s, true, e); });
    reg("SalesByTimeMonthOneStaffHandSql", [](Shop *s, QString *e) { return handByTime(s, true, e); });
    reg("CommissionMonthByDueDate", [](Shop *s, QString *e) { return runCommission(s, e); });
    reg("CommissionMonthByDueDateHandSql", [](Shop *s, QString *e) { return handCommission(s, e); });
    reg("HistoryByNameSalesYear", [](Shop *s, QString *e) { return runHistory(s, historyName(), e); });
    reg("HistoryByNameSalesYearHandSql", [](Shop *s, QString *e) { return handHistory(s, false, e); });
    reg("HistoryOneProductGroupYear", [](Shop *s, QString *e) { return runHistory(s, historyGroup(), e); });
    reg("HistoryOneProductGroupYearHandSql", [](Shop *s, QString *e) { return handHistory(s, true, e); });
    reg("ProductPickListFirstScreen", [](Shop *s, QString *e) { return pickList(s, e); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ResetSharedVariables();
    registerAll(QStringLiteral("sqlite"));
    if (TestDb::postgresAvailable())
        registerAll(QStringLiteral("postgres"));
    benchmark::RunSpecifiedBenchmarks();
    // Destroys the databases while the application object still exists, instead of leaving them to
    // static destruction after main.
    g_shops.clear();
    benchmark::Shutdown();
    return 0;
}
