// A counter slip after the sale on a large shop: set-up and layout of one bill (its four reads,
// the figures, the roll) against the bare reads of the same bill, for a short and a long bill.
//
//   bench_slips [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_PRODUCTS / SHOPGEN_SALES override the shop's size.

#include "core/sharedvars.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "printforms/salesprintdata.h"
#include "printforms/tradedocumentprint.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

// Filled by shop() and emptied by the cleanup passed to BenchCommon::run, while the application
// still exists.
std::map<QString, std::unique_ptr<TestDb>> g_shops;

// The bill of `lines` lines stored as SLIP + the count.
QString billOf(TestDb &db, int lines)
{
    // Padded to seven digits: 10 lines give SLIP0000010, 60 give SLIP0000060.
    const QString no = QStringLiteral("SLIP%1").arg(lines, 7, 10, QLatin1Char('0'));
    // Google Benchmark may call a benchmark function several times, and the layouts and bare reads
    // share their bills, so an existing one is reused. Inserting it again would double its lines.
    if (Query q(db.db(), QStringLiteral("select count(*) from invoice where inv_no = :n"));
        q.bind(":n", no).exec() && q.next() && q.value(0).toInt())
        return no;
    db.exec(QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, tax_rate, total, "
                           "tax, sum_total) values ('%1', '2', '31/12/2569', '0', 'เงินสด', 7, 0, 0, 0)")
                .arg(no));
    // Each line is 2 pieces at 17.5, hence the price of 35. The codes P0, P1 and so on are too
    // short to coincide with a generated code.
    for (int i = 0; i < lines; ++i)
        db.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                               "discount, tax_rate, price) values ('%1', 'P%2', 'สินค้าทดสอบ %2', 2, 'ชิ้น', 17.5, 0, "
                               "7, 35)")
                    .arg(no)
                    .arg(i));
    return no;
}

// The environment is read on the first call for a backend; later calls return the stored shop, or
// null if it could not be made.
TestDb *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&]() -> std::unique_ptr<TestDb> {
        ShopPlan plan;
        // The plan's own default is the fallback, so an unset variable leaves the number of
        // products unchanged.
        plan.products = BenchCommon::envInt("SHOPGEN_PRODUCTS", plan.products);
        plan.salesDocuments = BenchCommon::envInt("SHOPGEN_SALES", 20000);
        plan.receiptDocuments = BenchCommon::envInt("SHOPGEN_RECEIPTS", 2000);
        ShopData data;
        auto db = BenchCommon::generateShop(backend, plan, &data);
        if (db)
            std::fprintf(stderr, "%s: %lld document lines generated in %.2f s\n", qPrintable(backend),
                         qlonglong(data.lines), data.seconds);
        return db;
    });
}

void BM_SlipLayout(benchmark::State &state, QString backend, QString layout)
{
    TestDb *db = shop(backend);
    if (BenchCommon::skipWithoutShop(state, db))
        return;
    // The shared variables are set once ahead of the loop and stay outside the measured time; the
    // bill has to exist before the first prepare().
    BenchCommon::pointAt(*db);
    CurrentDocumentNo = billOf(*db, int(state.range(0)));
    PrintDocumentKind = 2;
    PrintPurposeNumber = 2;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // A new form for each iteration, so its creation is measured with prepare(). It is
        // destroyed after the time has been taken.
        std::unique_ptr<PrintFormBase> slip(CreatePrintForm(layout));
        const bool ok = slip->prepare();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(slip->errorText()));
            break;
        }
    }
}

// The four reads alone, on one open connection.
void BM_BareReads(benchmark::State &state, QString backend)
{
    TestDb *db = shop(backend);
    if (BenchCommon::skipWithoutShop(state, db))
        return;
    // Opened before the loop, so connecting is not part of the bare reads' time.
    Connection conn;
    if (!BenchCommon::openOrSkip(state, conn, *db))
        return;
    const QString no = billOf(*db, int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Loaded into a new object each time, so no iteration starts with the data of the one
        // before.
        SalesPrintData data;
        QString error;
        const bool ok = data.load(conn.db(), no, &error);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed.
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    auto registerBackend = [](const QString &b) {
        const std::string n = b.toStdString();
        // Three layouts and the bare reads, each with 10 and 60 lines, make eight benchmarks per
        // backend. Equal line counts mean the same bill, so a layout compares directly with the
        // bare reads.
        for (const char *layout : {"TfPos_Slip_Detail", "TfPos_Slip_Detail25_add", "TfPos_Slip_Sum25"})
            benchmark::RegisterBenchmark((std::string(layout) + "/" + n).c_str(), BM_SlipLayout, b,
                                         QString::fromLatin1(layout))
                ->Arg(10)
                ->Arg(60)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareReads/" + n).c_str(), BM_BareReads, b)
            ->Arg(10)
            ->Arg(60)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    return BenchCommon::run(argc, argv, registerBackend, [] { g_shops.clear(); });
}
