// The credit-note window on a large shop: the "ดูทั้งหมด" pick list of every line of the VAT
// series (a paged grid), the credited-quantity check of a credit line and the old-value sum of a
// credit note, each against the bare statements a plain implementation would run.
//
//   bench_creditnote [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop is the one of bench_sales (400,000 sales of five lines, 2,000,000 invoice1 lines).
// SQLite reads the cached file of that shop in place when it is there (nothing is committed to it:
// the few credit lines the benchmarks need are written in a transaction rolled back at the end);
// PostgreSQL generates it for the run. SALESBENCH_SALES / SALESBENCH_RECEIPTS make it smaller.
// The plans of the statements (indexes used) are printed on stderr at the start.

#include "core/pagedsqlmodel.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "sales/creditnote.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using BenchCommon::envInt;

struct Line {
    QString invNo, proNo, attrib;
};

struct Shop {
    std::unique_ptr<TestDb> pg;
    std::unique_ptr<Connection> conn;
    QString head = QStringLiteral("IVAA2");
    QList<Line> saleLines; // lines of tax invoices to credit, spread over the series
    QString creditNote;    // a credit note of 5 lines referring to 3 invoices
    qint64 seriesLines = 0;
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

void explain(const QSqlDatabase &db, const QString &what, const QString &sql, const QVariantList &values)
{
    const bool pg = Dialect::of(db).kind() == DbKind::PostgreSQL;
    // The driver cannot prepare an EXPLAIN on PostgreSQL: the sample values (ours) go in as text.
    QString text = sql;
    for (const QVariant &v : values) {
        const int at = text.indexOf(u'?');
        const QString literal =
            v.typeId() == QMetaType::Int
                ? v.toString()
                : QLatin1Char('\'') + v.toString().replace(u'\'', QStringLiteral("''")) + QLatin1Char('\'');
        text.replace(at, 1, literal);
    }
    QSqlQuery q(db);
    if (!q.exec((pg ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + text)) {
        std::fprintf(stderr, "plan of %s: %s\n", qPrintable(what), qPrintable(q.lastError().text()));
        return;
    }
    std::fprintf(stderr, "plan of %s:\n", qPrintable(what));
    while (q.next())
        std::fprintf(stderr, "    %s\n", qPrintable(q.value(pg ? 0 : 3).toString()));
}

bool prepareShop(Shop *s, QString *error)
{
    const QSqlDatabase db = s->conn->db();
    Query q(db);
    if (!q.exec(QStringLiteral("begin")))
        return false;
    // Tax-invoice lines spread over the series.
    if (!q.exec(QStringLiteral("select inv_no, pro_no, attrib from invoice1 where inv_no like 'IVAA2%' and auto % 997 "
                               "= 0 order by auto"))) {
        *error = q.errorText();
        return false;
    }
    while (q.next() && s->saleLines.size() < 2000)
        s->saleLines << Line{q.text(0), q.text(1), q.text(2)};
    if (s->saleLines.size() < 10) {
        *error = QStringLiteral("too few tax-invoice lines");
        return false;
    }
    if (q.exec(QStringLiteral("select count(*) from invoice1 where inv_no like 'IVAA2%'")) && q.next())
        s->seriesLines = q.value(0).toLongLong();
    // A credit note whose five lines refer to three invoices (A, B, A, C, B).
    s->creditNote = QStringLiteral("IVAA2999990");
    Query h(db, QStringLiteral("insert into invoice (inv_no, inv_type, cust_no, total, tax, sum_total) values "
                               "(:n, '0', '0', 0, 0, 0)"));
    h.bind(QStringLiteral(":n"), s->creditNote);
    if (!h.exec()) {
        *error = h.errorText();
        return false;
    }
    for (int i : {0, 1, 0, 2, 1}) {
        const Line &l = s->saleLines.at(i * 3);
        Query w(db,
                QStringLiteral("insert into invoice1 (inv_no, inv_ref, pro_no, attrib, pro_qty, unit_price, "
                               "discount, price, tax_rate, stk_post) values (:n, :r, :p, :a, -1, 10, 0, -10, 7, 1)"));
        w.bind(QStringLiteral(":n"), s->creditNote).bind(QStringLiteral(":r"), l.invNo);
        w.bind(QStringLiteral(":p"), l.proNo).bind(QStringLiteral(":a"), l.attrib);
        if (!w.exec()) {
            *error = w.errorText();
            return false;
        }
    }
    const Line &l = s->saleLines.first();
    explain(db, QStringLiteral("credited-quantity check: sold"),
            QStringLiteral(" select sum(pro_qty) from invoice1 where inv_no = ? and pro_no = ? and coalesce(attrib,'') "
                           "= ? "),
            {l.invNo, l.proNo, l.attrib});
    explain(db, QStringLiteral("credited-quantity check: credited"),
            QStringLiteral(" select sum(pro_qty) from invoice1 where inv_ref = ? and pro_no = ? and "
                           "coalesce(attrib,'') = ? and auto <> ? "),
            {l.invNo, l.proNo, l.attrib, 0});
    explain(
        db, QStringLiteral("old value"),
        QStringLiteral(" select sum(price) from invoice1 where inv_no in (select inv_ref from invoice1 where inv_no "
                       "= ? and inv_ref <> '') "),
        {s->creditNote});
    explain(db, QStringLiteral("pick list page"),
            QStringLiteral("select * from ") + CreditNoteLines::pickTable(db, s->head) +
                QStringLiteral(" order by auto limit 200 offset 1000000"),
            {});
    return true;
}

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    const ShopPlan plan = BenchCommon::largeSalesPlan();
    QString error, kind, connection;
    bool ok = true;
    if (backend == QLatin1String("sqlite")) {
        QString cache =
            QStringLiteral("/tmp/tandoro-bench/shop-") + BenchCommon::shopCacheKey(plan) + QStringLiteral(".s3db");
        if (!QFile::exists(cache)) {
            // The same plan under an older schema serves as well: these statements read only
            // invoice and invoice1, whose columns and indexes they use are in every version.
            const QString key = BenchCommon::shopCacheKey(plan);
            const QStringList older =
                QDir(QStringLiteral("/tmp/tandoro-bench"))
                    .entryList({QStringLiteral("shop-") + key.left(key.lastIndexOf(u'-')) + QStringLiteral("-*.s3db")},
                               QDir::Files, QDir::Time);
            if (!older.isEmpty())
                cache = QStringLiteral("/tmp/tandoro-bench/") + older.first();
        }
        if (!QFile::exists(cache)) {
            std::fprintf(stderr, "sqlite: %s is missing: run bench_sales once to build it\n", qPrintable(cache));
            return nullptr;
        }
        kind = QStringLiteral("3");
        connection = QStringLiteral("Data Source=") + cache;
        std::fprintf(stderr, "sqlite: reading %s in place\n", qPrintable(cache));
    } else {
        ShopData data;
        s->pg = BenchCommon::generateShop(backend, plan, &data);
        if (!s->pg)
            return nullptr;
        kind = s->pg->databaseKind();
        connection = s->pg->connectionString();
    }
    s->conn = std::make_unique<Connection>();
    ok = s->conn->open(kind, connection);
    if (!ok)
        error = s->conn->errorText();
    if (ok)
        ok = prepareShop(s.get(), &error);
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    std::fprintf(stderr, "%s: %lld lines in the series, %lld sample lines\n", qPrintable(backend), s->seriesLines,
                 qlonglong(s->saleLines.size()));
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// "ดูทั้งหมด" as the window runs it: the paged model opened and its first page shown (what the user
// waits for), with farPage then a page far down the list as a jump of the scroll bar asks for.
void BM_PickAllPaged(benchmark::State &state, QString backend, bool farPage)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    for (auto _ : state) {
        PagedSqlModel m(db, Dialect::of(db), CreditNoteLines::pickTable(db, s->head), QStringLiteral("auto"),
                        CreditNoteLines::pickColumns());
        m.setCountSource(CreditNoteLines::pickCountSource(db, s->head));
        m.reload();
        benchmark::DoNotOptimize(m.index(0, 0).data());
        if (farPage)
            benchmark::DoNotOptimize(m.index(m.rowCount() / 2, 0).data());
    }
}

// The bare statement of the pick list read whole, as a grid that loads every row does.
void BM_PickAllBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const QString sql =
        QStringLiteral(" select invoice.inv_no,invoice.inv_date,invoice1.pro_no,invoice1.pro_name,invoice1.attrib,"
                       "invoice1.pro_qty,invoice1.pro_unit,invoice1.unit_price,invoice1.discount,invoice1.price,"
                       "invoice1.pro_sale,invoice1.pro_result,invoice1.tax_rate,invoice1.cut_stock "
                       " from invoice1, invoice where invoice.inv_no = invoice1.inv_no and %1 = '2' "
                       " order by invoice.inv_no , invoice1.pro_no ")
            .arg(Dialect::of(db).substr(QStringLiteral("invoice.inv_no"), 5, 1));
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(sql);
        qint64 rows = 0;
        while (q.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

// The check a confirm runs: sold and already credited of the product and lot of the invoice.
void BM_CreditableCheck(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    int i = 0;
    for (auto _ : state) {
        const Line &l = s->saleLines.at(i++ % s->saleLines.size());
        const auto q = CreditNoteLines::creditable(db, l.invNo, l.proNo, l.attrib, 0);
        if (!q) {
            state.SkipWithError("check failed");
            break;
        }
        benchmark::DoNotOptimize(q->remaining());
    }
}

// The same two sums as bare prepared statements.
void BM_CreditableBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    QSqlQuery sold(db), credited(db);
    sold.prepare(QStringLiteral("select sum(pro_qty) from invoice1 where inv_no = ? and pro_no = ? and attrib = ?"));
    credited.prepare(
        QStringLiteral("select sum(pro_qty) from invoice1 where inv_ref = ? and pro_no = ? and attrib = ?"));
    int i = 0;
    for (auto _ : state) {
        const Line &l = s->saleLines.at(i++ % s->saleLines.size());
        for (QSqlQuery *q : {&sold, &credited}) {
            q->bindValue(0, l.invNo);
            q->bindValue(1, l.proNo);
            q->bindValue(2, l.attrib);
            q->exec();
            q->next();
            benchmark::DoNotOptimize(q->value(0));
            q->finish();
        }
    }
}

// The old value of a credit note of five lines over three invoices: one statement.
void BM_OldValue(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    for (auto _ : state) {
        const auto v = RecalculateCreditNoteTotals::oldValue(db, s->creditNote);
        if (!v) {
            state.SkipWithError("old value failed");
            break;
        }
        benchmark::DoNotOptimize(*v);
    }
}

// The bare way: the credit note's lines, then the lines of each distinct referred invoice summed
// in the program.
void BM_OldValueBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    QSqlQuery lines(db), refLines(db);
    lines.prepare(QStringLiteral("select inv_ref from invoice1 where inv_no = ? order by auto"));
    refLines.prepare(QStringLiteral(" select price, inv_no  from invoice1  where inv_no = ? "));
    for (auto _ : state) {
        lines.bindValue(0, s->creditNote);
        lines.exec();
        QStringList refs;
        while (lines.next())
            if (!refs.contains(lines.value(0).toString()))
                refs << lines.value(0).toString();
        Money sum;
        for (const QString &r : refs) {
            refLines.bindValue(0, r);
            refLines.exec();
            while (refLines.next())
                sum += Money::fromVariant(refLines.value(0));
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    return BenchCommon::run(
        argc, argv,
        [](const QString &b) {
            const std::string n = b.toStdString();
            benchmark::RegisterBenchmark(("PickAllFirstPage/" + n).c_str(), BM_PickAllPaged, b, false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("PickAllPaged/" + n).c_str(), BM_PickAllPaged, b, true)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("PickAllBare/" + n).c_str(), BM_PickAllBare, b)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
            benchmark::RegisterBenchmark(("CreditableCheck/" + n).c_str(), BM_CreditableCheck, b)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("CreditableBare/" + n).c_str(), BM_CreditableBare, b)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("OldValue/" + n).c_str(), BM_OldValue, b)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("OldValueBare/" + n).c_str(), BM_OldValueBare, b)
                ->Unit(benchmark::kMicrosecond);
        },
        [] { g_shops.clear(); });
}
