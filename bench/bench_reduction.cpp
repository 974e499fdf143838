// The data reduction on a large shop (2,000,000 sale lines and 200,000 goods-receipt lines over
// three years, 50,000 products) at a cut-off in the middle of the period: the reduction the window
// runs against hand-written set-based statements with the same result (one insert ... select of
// every carry-forward line from grouped sums, the four deletes, the pro_total reset).
//
//   bench_reduction [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//   REDUCTIONBENCH_SALES / REDUCTIONBENCH_RECEIPTS override the document counts.
//
// Every run works on a fresh copy of the generated shop (SQLite: a file copy; PostgreSQL: a
// database made from the generated one as template); the copy is made outside the timing.

#include "core/datareduction.h"
#include "core/tovifunc.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using BenchCommon::envInt;

// The number of the carry-forward document. endState spells it out again in its first statement,
// so both must change together.
const QString kNumber = QStringLiteral("MOUI4000001");

// Read anew on each call, by source for the data and by cutoff for the date, so both see the same
// period. By default 400,000 sales and 40,000 receipts of 5 lines each give the 2,000,000 and
// 200,000 lines.
ShopPlan plan()
{
    ShopPlan p;
    p.customers = 2000;
    p.salesDocuments = envInt("REDUCTIONBENCH_SALES", 400000);
    p.receiptDocuments = envInt("REDUCTIONBENCH_RECEIPTS", 40000);
    p.linesPerDocument = 5;
    p.firstDate = QDate(2023, 1, 1);
    p.days = 3 * 365;
    p.receiptQuantityFactor = 24;
    return p;
}

// The middle of the period as yyyymmdd text in the Buddhist era, which is the Christian year plus
// 543. 1095 / 2 = 547 days after 2023-01-01 is 2024-07-01, hence 25670701. Month and day are
// padded to two digits so that comparing the texts compares the dates.
QString cutoff()
{
    const ShopPlan p = plan();
    const QDate mid = p.firstDate.addDays(p.days / 2);
    return QStringLiteral("%1%2%3")
        .arg(mid.year() + 543)
        .arg(mid.month(), 2, 10, QLatin1Char('0'))
        .arg(mid.day(), 2, 10, QLatin1Char('0'));
}

// Today is a fixed date well after the cut-off. The carry-forward document is dated with it, so
// the deletes by date do not catch the document just written.
ReductionRequest request()
{
    return {cutoff(), kNumber, QStringLiteral("1"), QStringLiteral("1"), QDate(2026, 12, 31)};
}

// Owns the generated shop for the whole run, since the copies are made from it. Its connection is
// closed after generation; the TestDb object stays.
struct Source {
    std::unique_ptr<TestDb> db;    // the generated shop
    std::unique_ptr<TestDb> admin; // postgres: a connection elsewhere, to copy the shop
    QString file;                  // sqlite: the generated file
    QString pgName;
};

std::map<QString, std::unique_ptr<Source>> g_sources;

// Connection string for a database made here by name, with the server and login taken from the
// PGTEST_ variables. The port has no default.
QString pgConnection(const QString &database)
{
    return QStringLiteral("Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
        .arg(qEnvironmentVariable("PGTEST_HOST", QStringLiteral("127.0.0.1")), qEnvironmentVariable("PGTEST_PORT"),
             database, qEnvironmentVariable("PGTEST_USER", QStringLiteral("tandoro")),
             qEnvironmentVariable("PGTEST_PASS", QStringLiteral("tandoro")));
}

Source *source(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_sources, backend, [&]() -> std::unique_ptr<Source> {
        auto s = std::make_unique<Source>();
        ShopData data;
        s->db = BenchCommon::generateShop(backend, plan(), &data);
        if (!s->db)
            return nullptr;
        std::fprintf(stderr, "%s: %lld lines generated in %.1f s, cut-off %s\n", qPrintable(backend), data.lines,
                     data.seconds, qPrintable(cutoff()));
        // The file is closed before the first QFile::copy, so that no open connection is writing
        // to it while it is copied.
        if (backend == QLatin1String("sqlite")) {
            s->file = s->db->sqliteFile();
            s->db->connection().close();
        } else {
            const QString cs = s->db->connectionString();
            // Cuts the name out of the connection string: everything after Database= up to the
            // next semicolon.
            s->pgName = cs.section(QStringLiteral("Database="), 1).section(u';', 0, 0);
            // PostgreSQL refuses to use a database as a template while another session is
            // connected to it. The shop's own connection is therefore closed, and admin, connected
            // elsewhere, issues the CREATE and DROP statements.
            s->db->connection().close();
            s->admin = std::make_unique<TestDb>(backend);
        }
        return s;
    });
}

// A fresh copy of the shop for one run, dropped afterwards.
struct Copy {
    QString backend;
    std::unique_ptr<QTemporaryDir> dir;
    // Empty means there is no database to drop, as with SQLite or after a failed CREATE.
    QString pgName;
    // Borrowed from g_sources, and needed by the destructor for its admin connection, so the
    // Source must outlive the copy.
    Source *src = nullptr;
    Connection conn;

    bool make(Source *s, const QString &b, QString *error)
    {
        src = s;
        backend = b;
        if (b == QLatin1String("sqlite")) {
            dir = std::make_unique<QTemporaryDir>();
            const QString file = dir->filePath(QStringLiteral("data.s3db"));
            if (!QFile::copy(s->file, file)) {
                *error = QStringLiteral("cannot copy ") + s->file;
                return false;
            }
            if (!conn.open(DbKind::SQLite, QStringLiteral("Data Source=") + file)) {
                *error = conn.errorText();
                return false;
            }
            return true;
        }
        // Half of a random UUID's hex digits keeps names of different runs apart, and the leading
        // letter lets the name stand unquoted in SQL.
        pgName = QStringLiteral("r_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        QSqlQuery q(s->admin->db());
        if (!q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(pgName, s->pgName))) {
            *error = q.lastError().text();
            // Cleared so that the destructor does not try to drop it. If the later open fails the
            // name stays, because by then the database exists.
            pgName.clear();
            return false;
        }
        if (!conn.open(DbKind::PostgreSQL, pgConnection(pgName))) {
            *error = conn.errorText();
            return false;
        }
        return true;
    }
    // The connection is closed first: the database can then be dropped, and the SQLite file is
    // released before dir removes its directory.
    ~Copy()
    {
        conn.close();
        if (!pgName.isEmpty()) {
            QSqlQuery q(src->admin->db());
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName));
        }
    }
};

// The same end state, written by hand: grouped sums joined to the products in one insert.
bool setBased(const QSqlDatabase &db, const ReductionRequest &r, QString *error)
{
    const Dialect d = Dialect::of(db);
    // Turns the stored date into yyyymmdd text, the form of the cut-off, so that <= compares
    // dates.
    const QString key = d.yyyymmdd(QStringLiteral("inv_date"));
    // All statements share one transaction, and each failure returns before the commit.
    Transaction t(db);
    auto run = [&](const QString &sql, bool withCutoff, bool withNumber) {
        Query q(db, sql);
        if (withCutoff)
            q.bind(QStringLiteral(":c"), r.cutoff);
        if (withNumber)
            q.bind(QStringLiteral(":n"), r.number);
        if (!q.exec()) {
            *error = q.errorText();
            return false;
        }
        return true;
    };
    // The header is dated today, after the cut-off, so neither withHeader nor the delete from
    // order0 picks it up.
    Query h(db, QStringLiteral(
                    "insert into order0 (inv_no, of_no, inv_date, ref_order, cust_cre, money_ok, fp, fg_end, fg_bye,"
                    " tax_rate, total, tax, sum_total, fg_bill, fg_money, fg_ok, cust_disc, earn, discount)"
                    " values (:n, '1', :d, 'ปรับ Stock', 'สด', '0', '0', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    h.bind(QStringLiteral(":n"), r.number).bind(QStringLiteral(":d"), FormatThaiDate(r.today));
    if (!h.exec()) {
        *error = h.errorText();
        return false;
    }
    // Receipt lines whose header goes, whatever their own date.
    const QString withHeader = QStringLiteral("inv_no in (select h.inv_no from order0 h where %1 <= :c)")
                                   .arg(d.yyyymmdd(QStringLiteral("h.inv_date")));
    // Stock at the cut-off: the product's pro_total plus receipts less sales, so 5 + 100 - 80
    // gives 25. coalesce is needed because a product without receipts or sales gets null from the
    // left joins.
    const QString qty = QStringLiteral("(coalesce(p.pro_total, 0) + coalesce(b.q, 0) - coalesce(s.q, 0))");
    const QString price = QStringLiteral("(coalesce(p.pro_bprice, 0) * %1)").arg(qty);
    // The tax is contained in the price: 107 at 7 per cent gives 107 - 107 * 100 / 107 = 7. A rate
    // of zero or null gives 0 and avoids a pointless division.
    const QString tax =
        QStringLiteral("(case when coalesce(p.tax_rate, 0) > 0 then %1 - %1 * 100 / (100 + p.tax_rate) else 0 end)")
            .arg(price);
    // Left joins from product give one line per product, even for one that had no movement. Both
    // sums are grouped before joining, so that receipts and sales of a product do not multiply
    // each other. price and total take the same expression, as the tax is inside it. This has to
    // run before the deletes and the reset, which remove the figures it adds up.
    const QString insert =
        QStringLiteral(
            "insert into order1 (inv_no, inv_date, pro_no, pro_name, pro_unit, tax_rate, cut_stock, pro_qty, "
            "unit_price,"
            " price, tax, total, stk_post, earn, discount, s_price, fg_bill, cust_no, attrib, attrib2, warn_date,"
            " v_status, p_bill)"
            " select :n, :d, p.pro_no, p.pro_name, p.pro_unit, p.tax_rate, p.cut_stock, %1, p.pro_bprice, %2, %3, %2,"
            " 2, 0, 0, 0, 0, '', '', '', '', '', ''"
            " from product p"
            " left join (select pro_no, sum(pro_qty) q from order1 where %4 <= :c or %5 group by pro_no) b"
            " on b.pro_no = p.pro_no"
            " left join (select pro_no, sum(pro_qty) q from invoice1 where %4 <= :c group by pro_no) s on s.pro_no = "
            "p.pro_no")
            .arg(qty, price, tax, key, withHeader);
    {
        // The insert takes the date as well.
        Query q(db, insert);
        q.bind(QStringLiteral(":c"), r.cutoff).bind(QStringLiteral(":n"), r.number);
        q.bind(QStringLiteral(":d"), FormatThaiDate(r.today));
        if (!q.exec()) {
            *error = q.errorText();
            return false;
        }
    }
    // Must come before the loop: withHeader looks the old headers up in order0, and the loop
    // deletes them first.
    if (!run(QStringLiteral("delete from order1 where %1").arg(withHeader), true, false))
        return false;
    for (const char *table : {"order0", "order1", "invoice", "invoice1"})
        if (!run(QStringLiteral("delete from %1 where %2 <= :c").arg(QLatin1String(table), key), true, false))
            return false;
    // The old pro_total is now contained in the carry-forward quantity and would count twice if it
    // stayed.
    if (!run(QStringLiteral("update product set pro_total = 0"), false, false))
        return false;
    if (!t.commit()) {
        *error = t.errorText();
        return false;
    }
    return true;
}

// What both must agree on: carry-forward lines and their quantity, and the rows left.
QString endState(const QSqlDatabase &db)
{
    QStringList out;
    // A failed statement returns its error text as the state, so it shows up in the comparison in
    // main. Otherwise the nine figures are joined in this order.
    for (const char *sql : {"select count(*), sum(pro_qty) from order1 where inv_no = 'MOUI4000001'",
                            "select count(*), sum(pro_qty) from order1", "select count(*) from order0",
                            "select count(*), sum(pro_qty) from invoice1", "select count(*) from invoice",
                            "select count(*) from product where pro_total <> 0"}) {
        Query q(db);
        if (!q.exec(QLatin1String(sql)) || !q.next())
            return q.errorText();
        // One or two columns, depending on the statement. Two fixed decimals keep a number's type
        // or scale from making equal values look different.
        for (int i = 0; i < q.raw().record().count(); ++i)
            out << Money::fromVariant(q.value(i)).toString(2);
    }
    return out.join(u' ');
}

// Filled by BM_Reduction under keys such as "sqlite reduction" and "sqlite set-based"; main builds
// the same keys to compare the two.
std::map<QString, QString> g_results;

void BM_Reduction(benchmark::State &state, QString backend, bool byHand)
{
    Source *s = source(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // On the heap so that reset() below can drop the copy while the timing is paused; a plain
        // local would go after ResumeTiming.
        auto copy = std::make_unique<Copy>();
        QString error;
        if (!copy->make(s, backend, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        // The reduction gets its date indexes before the clock starts, so building them is not in
        // its time. The hand-written statements run without this step.
        if (!byHand && !DataReduction::ensureDateIndexes(copy->conn.db(), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.ResumeTiming();
        const bool ok =
            byHand ? setBased(copy->conn.db(), request(), &error)
                   : DataReduction::run(copy->conn.db(), request(), {}, &error) == DataReduction::Outcome::Done;
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const QString result = endState(copy->conn.db());
        const QString key = backend + (byHand ? QStringLiteral(" set-based") : QStringLiteral(" reduction"));
        // Printed for the first run under a key; later runs just replace the stored state.
        if (g_results[key].isEmpty())
            std::fprintf(stderr, "%s: %s\n", qPrintable(key), qPrintable(result));
        g_results[key] = result;
        copy.reset();
        state.ResumeTiming();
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
            // Two iterations are fixed because each needs a full copy of the shop; otherwise the
            // library would choose the number itself.
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("Reduction/") + b), BM_Reduction, b, false)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("SetBasedStatements/") + b), BM_Reduction, b, true)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(2);
        },
        [] {
            for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
                const QString a = g_results[b + QStringLiteral(" reduction")],
                              h = g_results[b + QStringLiteral(" set-based")];
                // Either state is empty when its benchmark did not run, for instance because of a
                // filter, and then there is nothing to compare.
                if (!a.isEmpty() && !h.isEmpty())
                    std::fprintf(stderr, "%s: end states %s\n", qPrintable(b), a == h ? "equal" : "DIFFER");
            }
            // Released here, after the last copy is gone and while app still exists.
            g_sources.clear();
        });
}
