// The analysis reports on a generated shop of 50,000 products and 2,000,000 sale lines over one
// year, each against one hand-written query returning the same rows.
//
//   bench_analysis [--benchmark_filter=...]      SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_SALES_DOCS overrides the number of sale documents (5 lines each; default 400,000).

#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "reports/bestranking.h"
#include "reports/cexport_product.h"
#include "reports/crep_product_cost.h"
#include "reports/productlist.h"
#include "reports/profitreport.h"
#include "reports/reorderpoint.h"
#include "reports/reportsql.h"
#include "reports/stockcost.h"
#include "reports/vatreport.h"
#include "support/benchcommon.h"
#include "support/scriptedprompt.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

// One generated database together with the figures its generator filled in. Of those figures this
// code uses the line count and the seconds, both for the progress message.
struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
};
// Shops by backend name, owned here so that the pointers handed out by shop() stay valid while the
// benchmarks run. A null entry means generation failed for that backend. main passes a callback
// that empties the map, so the databases need not wait for static destruction, which comes after
// the QApplication is gone.
std::map<QString, std::unique_ptr<Shop>> g_shops;

// The periods are in Gregorian dates, while the shop's text dates carry the Buddhist year, 543
// higher: June 2024 is month 6 of 2567. The VAT parameters below name that same month, so a change
// here has to be made there too.
const QDate kMonthFrom(2024, 6, 1), kMonthTo(2024, 6, 30);
const QDate kYearFrom(2024, 1, 1), kYearTo(2024, 12, 31);

// Prints the execution plan of a report statement on stderr. The named parameters are written into
// the text as quoted literals, so the explain statement runs without binding. A failure is printed
// and otherwise ignored, because the plan is information for the reader and the benchmarks don't
// depend on it.
void printPlan(Shop *s, const QString &backend, const QString &title, QString sql,
               const QList<std::pair<QString, QString>> &params)
{
    const bool sqlite = backend == QLatin1String("sqlite");
    QList<std::pair<QString, QString>> sorted = params;
    // Longer names are replaced first, so that a name which begins another one cannot damage it.
    // With :m and :mEnd, replacing :m first would turn :mEnd into a quoted value followed by End.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    // Quotes inside a value are doubled to keep the literal closed: O'Neil becomes 'O''Neil'.
    for (const auto &[name, value] : sorted)
        sql.replace(name, u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'');
    Query q(s->db->db());
    if (!q.exec((sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain ")) + sql)) {
        std::fprintf(stderr, "explain failed: %s\n", qPrintable(q.errorText()));
        return;
    }
    std::fprintf(stderr, "%s plan of %s:\n", qPrintable(backend), qPrintable(title));
    // SQLite's plan rows are id, parent, an unused column and the detail text, so the readable
    // part is column 3. PostgreSQL returns one text column.
    while (q.next())
        std::fprintf(stderr, "  %s\n", qPrintable(q.text(sqlite ? 3 : 0)));
}

// Called once per backend from shop(), after the data is there, so the planner sees the tables at
// the size the benchmarks use and no measured iteration pays for it.
void explain(Shop *s, const QString &backend)
{
    const QSqlDatabase db = s->db->db();
    // This statement and the next are the stock movements behind the cost list: order1 with
    // stk_post 2 for goods received, invoice1 with stk_post 1 for goods sold. kCostHandSql filters
    // its two movement joins the same way.
    printPlan(
        s, backend, QStringLiteral("the cost run's received sums"),
        QStringLiteral("select pro_no, attrib, sum(pro_qty) from order1 where stk_post = 2 group by pro_no, attrib"),
        {});
    printPlan(
        s, backend, QStringLiteral("the cost run's sold sums"),
        QStringLiteral("select pro_no, attrib, sum(pro_qty) from invoice1 where stk_post = 1 group by pro_no, attrib"),
        {});
    ProfitParams pp;
    pp.from = kMonthFrom;
    pp.to = kMonthTo;
    printPlan(s, backend, QStringLiteral("the month's profit lines"), ProfitReport::lineSql(db, pp),
              {{QStringLiteral(":mBegin"), ReportSql::dateBound(kMonthFrom)},
               {QStringLiteral(":mEnd"), ReportSql::dateBound(kMonthTo)}});
    // The same values as in BM_Best, so that the printed plan belongs to the statement being
    // timed. Keep the two together, as well as the VAT parameters below with those of BM_Vat.
    RankingParams rp{1, kYearFrom, kYearTo, QStringLiteral("1"), false};
    printPlan(s, backend, QStringLiteral("the year's best sellers"), BestRanking::rankingSql(db, rp),
              {{QStringLiteral(":mBegin"), ReportSql::dateBound(kYearFrom)},
               {QStringLiteral(":mEnd"), ReportSql::dateBound(kYearTo)}});
    VatReportParams vp{1, QStringLiteral("6"), QStringLiteral("2567"), {}};
    // The bounds are compared as yyyymmdd text, so the last one need not be a real date: 25670631
    // lies after 30 June and still before 25670701.
    printPlan(s, backend, QStringLiteral("the month's output VAT"), VatReport::reportSql(db, vp),
              {{QStringLiteral(":mBegin"), QStringLiteral("25670601")},
               {QStringLiteral(":mEnd"), QStringLiteral("25670631")}});
}

// Gives the backend's shop, generating it on first use. This happens before the caller's measuring
// loop, so generation is not in the times. The result is null when the shop could not be made, and
// callers pass it through skipWithoutShop before using it.
Shop *shop(const QString &backend)
{
    auto it = g_shops.find(backend);
    // An entry found may hold null, which is then returned as it is, without another attempt at
    // generating.
    if (it != g_shops.end())
        return it->second.get();
    auto s = std::make_unique<Shop>();
    ShopPlan plan;
    plan.products = 50000;
    plan.customers = 20000;
    // With the default, 400,000 documents of 5 lines give the 2,000,000 sale lines. Receipts get a
    // tenth of that, 40,000 documents, and the quantity factor is the same 10 by which they are
    // fewer. The division is an integer one, so an override below 10 leaves no receipts.
    plan.salesDocuments = BenchCommon::envInt("SHOPGEN_SALES_DOCS", 400000);
    plan.receiptDocuments = plan.salesDocuments / 10;
    plan.linesPerDocument = 5;
    plan.receiptQuantityFactor = 10;
    plan.firstDate = kYearFrom;
    // 2024 is a leap year, so 366 days from 1 January reach 31 December, the end of the year
    // period above.
    plan.days = 366;
    s->db = BenchCommon::generateShop(backend, plan, &s->data);
    if (!s->db) {
        // Remembering the failure spares the backend's remaining benchmarks from repeating a long
        // generation that has already failed.
        g_shops[backend] = nullptr;
        return nullptr;
    }
    std::fprintf(stderr, "%s: %lld lines generated in %.1f s\n", qPrintable(backend), qlonglong(s->data.lines),
                 s->data.seconds);
    // The CSV exports go into this folder; BM_ProductList writes its file there by a fixed path.
    QDir(s->db->folder()).mkpath(QStringLiteral("CSV"));
    explain(s.get(), backend);
    // The plain pointer is taken before the move, since s is empty afterwards. The object itself
    // stays where it is; just its ownership passes to the map.
    Shop *raw = s.get();
    g_shops[backend] = std::move(s);
    return raw;
}

// Reads every row and column of a statement, as a window's grid would.
qint64 drain(benchmark::State &state, Query &q, int columns)
{
    // On failure the benchmark is already marked as skipped when -1 comes back, so a caller has
    // nothing to do but return. An empty result gives 0 and is no error.
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.errorText()));
        return -1;
    }
    qint64 rows = 0;
    while (q.next()) {
        // Handing the value to DoNotOptimize keeps the compiler from dropping the fetch of a
        // column nobody uses. The column count comes from the caller and has to match the select
        // list of its statement.
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

// A window over the shop's database, its messages swallowed and its printouts laid out.
template <class W> struct WindowRun {
    // Must be constructed before the window it serves, because the database and the folder are set
    // here. AppFolder is given its trailing slash. The destructor clears the output hook but
    // leaves the database and folder settings for the next run to overwrite.
    explicit WindowRun(Shop *s)
    {
        BenchCommon::pointAt(*s->db);
        AppFolder = s->db->folder() + u'/';
        // The hook replaces the page count on each call, so pages holds the length of the last
        // printout and not a sum. It captures this, which is why the destructor has to remove it:
        // a later printout would otherwise write into a dead object.
        ReportWindow::setOutputHook([this](ReportForm &r, const QString &) { pages = r.pageCount(); });
    }
    ~WindowRun() { ReportWindow::setOutputHook({}); }
    ScriptedPrompt prompt;
    int pages = 0;
};

// The cost window: process, preview of the printed list, CSV of the cost view.
template <class W> void BM_Cost(benchmark::State &state, QString backend)
{
    // Takes the window class as a parameter, so both cost windows go through the same three
    // clicks. Any window used here needs the members Button3, SpeedButton1, Button1 and
    // shownRows().
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    WindowRun<W> run(s);
    W w;
    // Construction and activation happen once, ahead of the loop, and so stay out of the measured
    // time.
    w.ensureActivated();
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The order matters: the rows must be processed before they can be previewed or exported.
        // click() emits its signal before it returns, so directly connected handlers finish inside
        // the measured span.
        w.Button3->click();
        w.SpeedButton1->click();
        w.Button1->click();
        rows = w.shownRows().rowCount();
        // The benchmarks are registered with manual time, so each successful iteration has to
        // report its own, in seconds: 250,000,000 ns becomes 0.25.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    // The prompt swallows the window's messages, so a warning would otherwise pass unnoticed and
    // leave a good-looking time for a failed run. The first one found becomes the benchmark's
    // error.
    for (const ScriptedPrompt::Entry &e : run.prompt.entries)
        if (e.kind == QLatin1String("warn")) {
            state.SkipWithError(qPrintable(e.text));
            return;
        }
    state.counters["rows"] = double(rows);
    state.counters["pages"] = run.pages;
}

// One row for each product and lot, taken from its first receipt line (the smallest auto), with
// null and empty attrib treated alike. Lines without a lot show the average purchase price: 10
// pieces at 5 and 30 at 9 give 320 / 40 = 8. Lines with a lot show their own unit price. nullif
// turns a zero quantity into a null cost instead of a division by zero. The last column is
// received minus sold, with missing movements counted as 0.
const QString kCostHandSql = QStringLiteral(
    "select l.pro_no, l.inv_no, l.pro_name, l.attrib, l.pro_qty, l.pro_unit, l.unit_price, l.pro_sprice,"
    " case when coalesce(l.attrib, '') = '' then a.s / nullif(a.q, 0) else l.unit_price end,"
    " coalesce(r.q, 0) - coalesce(o.q, 0)"
    " from order1 l inner join (select min(auto) as f from order1 group by pro_no, coalesce(attrib, '')) g on g.f = "
    "l.auto"
    " left join (select pro_no, sum(pro_qty * unit_price) as s, sum(pro_qty) as q from order1 where coalesce(attrib, "
    "'') = ''"
    " group by pro_no) a on a.pro_no = l.pro_no"
    " left join (select pro_no, coalesce(attrib, '') as at, sum(pro_qty) as q from order1 where stk_post = 2"
    " group by pro_no, coalesce(attrib, '')) r on r.pro_no = l.pro_no and r.at = coalesce(l.attrib, '')"
    " left join (select pro_no, coalesce(attrib, '') as at, sum(pro_qty) as q from invoice1 where stk_post = 1"
    " group by pro_no, coalesce(attrib, '')) o on o.pro_no = l.pro_no and o.at = coalesce(l.attrib, '')"
    " order by l.pro_name, l.pro_no, l.attrib");

// Measures the statement and the reading of its rows. The window's time also holds the preview and
// the CSV file, so the gap between the two is more than query time. The rows counter lets the two
// results be compared.
void BM_CostHandSql(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        // Must be set before the statement is prepared or run. It tells the driver that no row
        // will be revisited, so it need not keep the rows already read.
        q.raw().setForwardOnly(true);
        q.prepare(kCostHandSql);
        // The 10 is the number of columns in kCostHandSql. The return leaves without an iteration
        // time, which is fine because drain has already marked the run as failed.
        if ((rows = drain(state, q, 10)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The result table, the money total and the error text are created afresh in each iteration, so
// filling the table counts as part of the report's cost and nothing carries over from the run
// before.
void BM_Profit(benchmark::State &state, QString backend, QDate from, QDate to)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    ProfitParams p;
    p.from = from;
    p.to = to;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ResultTable out;
        Money diff;
        QString error;
        if (!ProfitReport(s->db->db()).RunProfitQuery(p, out, diff, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The hand-written counterpart of BM_Profit: the invoice lines of a period, each with the purchase
// price its profit is measured against.
void BM_ProfitHandSql(benchmark::State &state, QString backend, QDate from, QDate to)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // For a line without a lot, min_price is the average purchase price after discount. The
    // percentage stays in the sum and is divided out at the end: 10 pieces at 50 with 10% off give
    // 10 * 50 * 90 = 45,000, then / 10 / 100 = 45. For a lot it is the discounted price of the
    // lot's first receipt line. Both fall back to 0 when there is no receipt. The date is stored
    // as dd/mm/yyyy text, so its parts are rearranged to compare in time order: 05/06/2567 becomes
    // 25670605.
    const QString sql = QStringLiteral(
        "select l.auto, l.of_no, h.inv_no, h.inv_date, h.inv_time, h.cust_no, h.sale_no, h.sale_name, l.pro_no, "
        "l.pro_name, l.attrib,"
        " l.attrib2, l.pro_qty, l.pro_unit, l.unit_price, l.discount, l.v_status, l.price, l.s_price, l.tax_rate, "
        "l.tax, l.total,"
        " case when coalesce(l.attrib, '') = '' then coalesce(a.s / nullif(a.q, 0) / 100, 0)"
        " else coalesce(f.unit_price - f.unit_price * f.discount / 100, 0) end as min_price,"
        " case when l.discount > 0 then l.unit_price - l.unit_price * l.discount / 100 else l.unit_price end as munit"
        " from invoice h inner join invoice1 l on l.inv_no = h.inv_no"
        " left join (select pro_no, sum(pro_qty * unit_price * (100 - coalesce(discount, 0))) as s, sum(pro_qty) as q "
        "from order1"
        " where coalesce(attrib, '') = '' group by pro_no) a on a.pro_no = l.pro_no"
        " left join (select o.pro_no, o.attrib, o.unit_price, o.discount from order1 o inner join (select min(auto) as "
        "m from order1"
        " where attrib <> '' group by pro_no, attrib) g on g.m = o.auto) f on f.pro_no = l.pro_no and f.attrib = "
        "l.attrib"
        " where (substr(h.inv_date,7,4)||substr(h.inv_date,4,2)||substr(h.inv_date,1,2)) between :b and :e"
        " order by h.inv_no, l.auto");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        q.bind(QStringLiteral(":b"), ReportSql::dateBound(from)).bind(QStringLiteral(":e"), ReportSql::dateBound(to));
        if ((rows = drain(state, q, 24)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// Times the ranking for the whole year, including the filling of the result table, which is new in
// each iteration.
void BM_Best(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    RankingParams p{1, kYearFrom, kYearTo, QStringLiteral("1"), false};
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ResultTable out;
        Money total;
        QString error;
        if (!BestRanking::run(s->db->db(), p, out, total, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_BestHandSql(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // The inner select r adds up the period per product number and name, so a product sold under
    // two names gives two rows. The joined select a has neither date nor series condition: its
    // sums cover all of the product's sale lines and repeat on both rows. The fifth character of
    // the invoice number picks the series, so IVAA2999990 passes.
    const QString sql = QStringLiteral(
        "select r.pro_no, r.pro_name, r.sqty, r.st, a.q, a.t from (select pro_no, pro_name, sum(pro_qty) as sqty, "
        "sum(total) as st"
        " from invoice1 where (substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)) between :b and :e"
        " and substr(inv_no,5,1) = '2' group by pro_no, pro_name) r"
        " left join (select pro_no, sum(pro_qty) as q, sum(total) as t from invoice1 group by pro_no) a on a.pro_no = "
        "r.pro_no"
        " order by r.sqty desc");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        q.bind(QStringLiteral(":b"), ReportSql::dateBound(kYearFrom))
            .bind(QStringLiteral(":e"), ReportSql::dateBound(kYearTo));
        if ((rows = drain(state, q, 6)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_Vat(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // Month and Buddhist year are given as text. The hand-written statement spells the same month
    // '06', because it compares with two characters cut out of the stored date.
    VatReportParams p{1, QStringLiteral("6"), QStringLiteral("2567"), {}};
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ResultTable out;
        VatTotals totals;
        QString error;
        if (!VatReport::RunVatReport(s->db->db(), p, out, totals, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_VatHandSql(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // The left join keeps invoices whose customer is no longer on file; those show the name stored
    // on the invoice. Otherwise the name in the customer table wins.
    const QString sql =
        QStringLiteral("select h.inv_date, h.inv_no, h.ref_order, coalesce(c.cust_name, h.cust_name), h.total, "
                       "round(h.tax, 2), c.cust_attn,"
                       " h.cust_no, c.cust_card from invoice h left join customer c on c.cust_no = h.cust_no"
                       " where substr(h.inv_date,7,4) = '2567' and substr(h.inv_date,4,2) = '06' and "
                       "substr(h.inv_no,5,1) = '2' order by h.inv_no");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        if ((rows = drain(state, q, 9)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The product list window: every product, then its CSV file.
void BM_ProductList(benchmark::State &state, QString backend)
{
    // The window is built and switched over once, but the loop calls the search and the export
    // directly, so painting and button handling are not measured.
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    WindowRun<Texport_product> run(s);
    Texport_product w;
    w.ensureActivated();
    w.RadioGroup1Click();
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ProductSearch all{5, {}, 0};
        ResultTable out;
        QString error;
        if (!ProductList::RunProductSearch(s->db->db(), all, out, {}, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        // The model is given the address of out, so out is declared first and is destroyed after
        // it.
        ResultModel model(&out);
        model.reload();
        ExportDataSetToCsv(QDir(s->db->folder()).filePath(QStringLiteral("CSV/products.csv")), model);
        rows = out.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_ProductListHandSql(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // The first two fields are left out and the computed stock figure takes their place. The
    // prefix is needed because pro_no also exists in both joined selects and would be ambiguous
    // without it. The count of 50 given to drain stands for the stock plus 49 names, so it has to
    // follow this list.
    QStringList cols = ProductList::fields().mid(2);
    for (QString &c : cols)
        c.prepend(QStringLiteral("p."));
    const QString sql =
        QStringLiteral("select coalesce(r.q, 0) - coalesce(o.q, 0), ") + cols.join(QStringLiteral(", ")) +
        QStringLiteral(
            " from product p left join (select pro_no, sum(pro_qty) as q from order1 where stk_post = 2 group by "
            "pro_no) r"
            " on r.pro_no = p.pro_no left join (select pro_no, sum(pro_qty) as q from invoice1 where stk_post = 1"
            " group by pro_no) o on o.pro_no = p.pro_no order by p.pro_name");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        if ((rows = drain(state, q, 50)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_Point(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        MovementTotals totals;
        ResultTable all, below;
        QString error;
        // The movement totals feed the product step, and the || stops before that step when
        // loading them fails, so error describes the step that went wrong. The reported rows are
        // those of below, the set that the hand-written statement returns.
        if (!ReorderPoint::LoadMovementTotals(s->db->db(), totals, &error) ||
            !ReorderPoint::products(s->db->db(), false, totals, all, below, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rows = below.rowCount();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

void BM_PointHandSql(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    // Stock on hand is pro_total plus received minus sold, and a product is listed when that is
    // less than its reorder level: 10 + 25 - 30 = 5 is listed at a level of 8, but not at a level
    // of 5. The product numbers are joined in upper case, so movements written in another case
    // still count.
    const QString sql = QStringLiteral("select p.pro_no, p.pro_name, p.pro_total, p.pro_rorder, coalesce(p.pro_total, "
                                       "0) + coalesce(r.q, 0) - coalesce(o.q, 0) as oh"
                                       " from product p left join (select upper(pro_no) as k, sum(pro_qty) as q from "
                                       "order1 where stk_post = 2 group by upper(pro_no)) r"
                                       " on r.k = upper(p.pro_no) left join (select upper(pro_no) as k, sum(pro_qty) "
                                       "as q from invoice1 where stk_post = 1"
                                       " group by upper(pro_no)) o on o.k = upper(p.pro_no)"
                                       " where coalesce(p.pro_total, 0) + coalesce(r.q, 0) - coalesce(o.q, 0) < "
                                       "coalesce(p.pro_rorder, 0) order by p.pro_no");
    qint64 rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Query q(s->db->db());
        q.raw().setForwardOnly(true);
        q.prepare(sql);
        if ((rows = drain(state, q, 5)) < 0)
            return;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// Adds the backend to each name, as in ProfitMonth/sqlite, which lets a filter pick a report or a
// backend. Three fixed iterations keep the slow reports from being repeated until the library is
// satisfied with the timing.
void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    };
    // The lambdas copy the backend name because they run after this function has returned. Both
    // cost windows are to be read against the single CostAllHandSql.
    reg("CostAllPreviewCsv", [backend](benchmark::State &st) { BM_Cost<Trep_product_cost>(st, backend); });
    reg("CostTempAllPreviewCsv", [backend](benchmark::State &st) { BM_Cost<Trep_product_cost_temp>(st, backend); });
    reg("CostAllHandSql", [backend](benchmark::State &st) { BM_CostHandSql(st, backend); });
    reg("ProfitMonth", [backend](benchmark::State &st) { BM_Profit(st, backend, kMonthFrom, kMonthTo); });
    reg("ProfitMonthHandSql", [backend](benchmark::State &st) { BM_ProfitHandSql(st, backend, kMonthFrom, kMonthTo); });
    reg("ProfitYear", [backend](benchmark::State &st) { BM_Profit(st, backend, kYearFrom, kYearTo); });
    reg("ProfitYearHandSql", [backend](benchmark::State &st) { BM_ProfitHandSql(st, backend, kYearFrom, kYearTo); });
    reg("BestSoldYear", [backend](benchmark::State &st) { BM_Best(st, backend); });
    reg("BestSoldYearHandSql", [backend](benchmark::State &st) { BM_BestHandSql(st, backend); });
    reg("OutputVatMonth", [backend](benchmark::State &st) { BM_Vat(st, backend); });
    reg("OutputVatMonthHandSql", [backend](benchmark::State &st) { BM_VatHandSql(st, backend); });
    reg("ProductListAllCsv", [backend](benchmark::State &st) { BM_ProductList(st, backend); });
    reg("ProductListAllHandSql", [backend](benchmark::State &st) { BM_ProductListHandSql(st, backend); });
    reg("ReorderPoint", [backend](benchmark::State &st) { BM_Point(st, backend); });
    reg("ReorderPointHandSql", [backend](benchmark::State &st) { BM_PointHandSql(st, backend); });
}

} // namespace

// The offscreen choice comes before the QApplication, which picks its platform plugin when
// constructed. HaveVat is set after the reset so that the reset cannot undo it.
int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    ResetSharedVariables();
    HaveVat = QStringLiteral("1");
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
