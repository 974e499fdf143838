// The line listing and the stock card on a large shop (2,000,000 sale lines over five years, one
// product much busier than the rest), each against one hand-written query returning the same rows.
//
//   bench_reports [--benchmark_filter=...]       SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_SALES_DOCS overrides the number of sale documents (5 lines each; default 400,000).

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "reports/linelisting.h"
#include "reports/reportsql.h"
#include "reports/stockcard.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace
{

struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
    QString busy; // the product of the stock card
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

const QDate kMonthFrom(2022, 6, 1), kMonthTo(2022, 6, 30);
const QDate kCardFrom(2023, 1, 1), kCardTo(2023, 12, 31);

// Prints the plan of a statement; PostgreSQL cannot prepare an explain, so the parameters
// (program-made texts: bounds and a product code) go in as literals here.
void printPlan(Shop *s, const QString &backend, const QString &title, QString sql,
               const QList<std::pair<QString, QString>> &params)
{
    const bool sqlite = backend == QLatin1String("sqlite");
    // Longest names first, so ":mBegin" does not eat into ":mBegin1".
    QList<std::pair<QString, QString>> sorted = params;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    for (const auto &[name, value] : sorted)
        sql.replace(name, u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'');
    Query q(s->db->db());
    if (!q.exec((sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain ")) + sql)) {
        std::fprintf(stderr, "explain failed: %s\n", qPrintable(q.errorText()));
        return;
    }
    std::fprintf(stderr, "%s plan of %s:\n", qPrintable(backend), qPrintable(title));
    while (q.next())
        std::fprintf(stderr, "  %s\n", qPrintable(q.text(sqlite ? 3 : 0)));
}

void explain(Shop *s, const QString &backend)
{
    LineListingParams p{true, kMonthFrom, kMonthTo, {}, QStringLiteral("1"), QStringLiteral("1")};
    const QString b = ReportSql::dateBound(kMonthFrom), e = ReportSql::dateBound(kMonthTo);
    printPlan(s, backend, QStringLiteral("the month's sale listing"), LineListing::lineSql(s->db->db(), p),
              {{QStringLiteral(":mBegin"), b}, {QStringLiteral(":mEnd"), e}});
    const QString cb = ReportSql::dateBound(kCardFrom), ce = ReportSql::dateBound(kCardTo);
    if (backend == QLatin1String("postgres")) {
        printPlan(s, backend, QStringLiteral("the stock card's range and work-table fill"),
                  StockCard::fillSql(s->db->db(), QStringLiteral("1"), QStringLiteral("1")),
                  {{QStringLiteral(":mPro_No"), s->busy},
                   {QStringLiteral(":mBegin"), cb},
                   {QStringLiteral(":mEnd"), ce},
                   {QStringLiteral(":mPro_No2"), s->busy},
                   {QStringLiteral(":mBegin2"), cb},
                   {QStringLiteral(":mEnd2"), ce}});
        printPlan(s, backend, QStringLiteral("the stock card's opening balance"), StockCard::openingSql(s->db->db()),
                  {{QStringLiteral(":mPro_No"), s->busy},
                   {QStringLiteral(":mBefore"), cb},
                   {QStringLiteral(":mPro_No2"), s->busy},
                   {QStringLiteral(":mBefore2"), cb}});
        return;
    }
    printPlan(s, backend, QStringLiteral("the stock card's sale lines"), StockCard::linesSql(s->db->db(), true),
              {{QStringLiteral(":mPro_No"), s->busy},
               {QStringLiteral(":mBefore"), cb},
               {QStringLiteral(":mBegin"), cb},
               {QStringLiteral(":mEnd"), ce}});
}

Shop *shop(const QString &backend)
{
    auto it = g_shops.find(backend);
    if (it != g_shops.end())
        return it->second.get();
    auto s = std::make_unique<Shop>();
    s->db = std::make_unique<TestDb>(backend);
    ShopPlan plan;
    plan.products = 5000;
    plan.customers = 5000;
    plan.salesDocuments = envInt("SHOPGEN_SALES_DOCS", 400000);
    plan.receiptDocuments = plan.salesDocuments / 10;
    plan.linesPerDocument = 5;
    plan.firstDate = QDate(2020, 1, 1);
    plan.days = 5 * 365;
    plan.analyze = false;
    QString error;
    if (!s->db->ok() || !ShopGen::generate(*s->db, plan, &s->data, &error)) {
        std::fprintf(stderr, "%s: shop not generated: %s %s\n", qPrintable(backend), qPrintable(s->db->errorText()),
                     qPrintable(error));
        g_shops[backend] = nullptr;
        return nullptr;
    }
    // One busy product: every 40th sale line and every 20th receipt line is of it.
    s->busy = s->data.productCodes.first();
    Query u(s->db->db());
    u.prepare(QStringLiteral("update invoice1 set pro_no = :p where auto % 40 = 0"));
    u.bind(QStringLiteral(":p"), s->busy);
    Query v(s->db->db());
    v.prepare(QStringLiteral("update order1 set pro_no = :p where auto % 20 = 0"));
    v.bind(QStringLiteral(":p"), s->busy);
    if (!u.exec() || !v.exec())
        std::fprintf(stderr, "busy product not made: %s %s\n", qPrintable(u.errorText()), qPrintable(v.errorText()));
    for (const char *table : {"invoice", "invoice1", "order0", "order1"}) {
        Query a(s->db->db());
        a.exec(QStringLiteral("analyze ") + QLatin1String(table));
    }
    std::fprintf(stderr, "%s: %lld lines generated in %.1f s\n", qPrintable(backend), qlonglong(s->data.lines),
                 s->data.seconds);
    explain(s.get(), backend);
    Shop *raw = s.get();
    g_shops[backend] = std::move(s);
    return raw;
}

// What the listing window runs: both statements, the calculated fields and the totals.
void BM_SaleListing(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (!s) {
        state.SkipWithError("no shop");
        return;
    }
    LineListingParams p{true, kMonthFrom, kMonthTo, {}, QStringLiteral("1"), QStringLiteral("1")};
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ResultTable out;
        LineListingTotals totals;
        QString error;
        if (!LineListing::run(s->db->db(), p, out, totals, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// One query that returns the listing's rows with the calculated fields worked out by the database.
// `forwardOnly` false is the first form of this benchmark: its raw().setForwardOnly(true) came
// before prepare(), which takes the kept statement and so ran it scrollable after all.
void BM_SaleListingHandSql(benchmark::State &state, QString backend, bool forwardOnly)
{
    Shop *s = shop(backend);
    if (!s) {
        state.SkipWithError("no shop");
        return;
    }
    const QString sql = QStringLiteral(
        "select h.inv_no, h.inv_date, h.of_no, h.cust_disc, l.auto, l.cust_no, l.pro_no, l.pro_name, l.attrib, "
        "l.attrib2,"
        " l.pro_qty, l.pro_unit, l.unit_price, l.price, l.discount, l.pro_qty * l.unit_price, l.price, l.tax, l.total,"
        " h.ref_order, null, round(l.tax, 2) from invoice h inner join invoice1 l on l.inv_no = h.inv_no"
        " where (substr(h.inv_date,7,4)||substr(h.inv_date,4,2)||substr(h.inv_date,1,2)) between :b and :e"
        " and substr(h.inv_no,5,1) = '2' order by h.inv_no, l.auto");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        if (forwardOnly)
            q.setForwardOnly(true); // as the listing reads
        else
            q.raw().setForwardOnly(true);
        q.prepare(sql);
        q.bind(QStringLiteral(":b"), ReportSql::dateBound(kMonthFrom))
            .bind(QStringLiteral(":e"), ReportSql::dateBound(kMonthTo));
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.errorText()));
            return;
        }
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 22; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The whole stock-card run of the busy product over one year.
void BM_StockCard(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (!s) {
        state.SkipWithError("no shop");
        return;
    }
    StockCard card(s->db->db());
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        StockCardRun run;
        ResultTable out;
        QString error;
        if (!card.build({kCardFrom, kCardTo, s->busy, QStringLiteral("1"), QStringLiteral("1")}, run, out, {},
                        &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        StockCard::applyReadBack(out, QStringLiteral("1"), run.opening);
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The hand queries' year lines of one side of the card (receipts or sales) with net value and VAT.
QString cardYearLines(const char *head, const char *lines, const char *n)
{
    const QString ymd = QStringLiteral("(substr(h.inv_date,7,4)||substr(h.inv_date,4,2)||substr(h.inv_date,1,2))");
    return QStringLiteral(
               "select h.inv_no, h.inv_date, l.inv_time, h.due_date, h.cust_no, h.cust_name, h.sum_total, h.fg_ok,"
               " l.pro_no, l.pro_name, l.pro_qty, l.pro_unit, l.unit_price, l.tax_rate,"
               " l.price * 100 / (100 + l.tax_rate) as net,"
               " case when substr(h.inv_no,5,1) in ('2','4') then l.price * l.tax_rate / (100 + l.tax_rate) else 0 "
               "end as vat, %4 as ymd from %1 l inner join %2 h on h.inv_no = l.inv_no where l.pro_no = :p%3 and"
               " %4 between :b%3 and :e%3")
        .arg(QLatin1String(lines), QLatin1String(head), QLatin1String(n), ymd);
}

// Runs a card hand query and reads every value of its rows; with `opening`, its parts 3 and 4 are
// the sums before the year.
void runCardHandSql(benchmark::State &state, const QString &backend, const QString &sql, bool opening)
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
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        for (const char *n : {"1", "2"}) {
            q.bind(QStringLiteral(":p") + QLatin1String(n), s->busy);
            q.bind(QStringLiteral(":b") + QLatin1String(n), ReportSql::dateBound(kCardFrom));
            q.bind(QStringLiteral(":e") + QLatin1String(n), ReportSql::dateBound(kCardTo));
        }
        for (const char *n : {"3", "4"}) {
            if (!opening)
                break;
            q.bind(QStringLiteral(":p") + QLatin1String(n), s->busy);
            q.bind(QStringLiteral(":o") + QLatin1String(n), ReportSql::dateBound(kCardFrom));
        }
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.errorText()));
            return;
        }
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 16; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// One query: the year's lines of the product in date order with net value and VAT.
void BM_StockCardHandSql(benchmark::State &state, QString backend)
{
    const QString sql = cardYearLines("order0", "order1", "1") + QStringLiteral(" union all ") +
                        cardYearLines("invoice", "invoice1", "2") + QStringLiteral(" order by 17, 3, 1");
    runCardHandSql(state, backend, sql, false);
}

// The card's whole result in one query: the year's lines as above, and the lines before the year
// summed per series digit (what the opening balance takes of them), which the query above leaves out.
void BM_StockCardWholeHandSql(benchmark::State &state, QString backend)
{
    const QString ymd = QStringLiteral("(substr(h.inv_date,7,4)||substr(h.inv_date,4,2)||substr(h.inv_date,1,2))");
    auto before = [&](const char *head, const char *lines, const char *n) {
        return QStringLiteral(
                   "select min(h.inv_no), null, null, null, null, null, null, null, null, null,"
                   " sum(l.pro_qty), null, null, null, null, null, null from %1 l inner join %2 h"
                   " on h.inv_no = l.inv_no where l.pro_no = :p%3 and %4 < :o%3 group by substr(h.inv_no,5,1)")
            .arg(QLatin1String(lines), QLatin1String(head), QLatin1String(n), ymd);
    };
    const QString sql = cardYearLines("order0", "order1", "1") + QStringLiteral(" union all ") +
                        cardYearLines("invoice", "invoice1", "2") + QStringLiteral(" union all ") +
                        before("order0", "order1", "3") + QStringLiteral(" union all ") +
                        before("invoice", "invoice1", "4") + QStringLiteral(" order by 17, 3, 1");
    runCardHandSql(state, backend, sql, true);
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    reg("SaleListingMonth", [backend](benchmark::State &st) { BM_SaleListing(st, backend); });
    reg("SaleListingMonthHandSql", [backend](benchmark::State &st) { BM_SaleListingHandSql(st, backend, false); });
    reg("SaleListingMonthHandSqlForwardOnly",
        [backend](benchmark::State &st) { BM_SaleListingHandSql(st, backend, true); });
    reg("StockCardBusyYear", [backend](benchmark::State &st) { BM_StockCard(st, backend); });
    reg("StockCardBusyYearHandSql", [backend](benchmark::State &st) { BM_StockCardHandSql(st, backend); });
    reg("StockCardBusyYearWholeHandSql", [backend](benchmark::State &st) { BM_StockCardWholeHandSql(st, backend); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ResetSharedVariables();
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
