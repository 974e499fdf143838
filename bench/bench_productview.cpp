// The product register showing one product record on a large shop: its lots, the lot's or the
// last purchase price, the lot's sale prices, the level thresholds, the mixed-item tiers and both
// stock balances, through the classes the window runs, against hand-written statements giving
// the same values. Every statement seeks the (pro_no, attrib, ...) indexes of the line tables.
//
//   bench_productview [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop is that of bench_sales: 50,000 products, 2,000,000 invoice1 lines and 200,000 order1
// lines; SQLite uses (or builds) the same cached file in /tmp/tandoro-bench/. PRODUCTBENCH_SALES /
// PRODUCTBENCH_RECEIPTS override the document counts.

#include "core/pricelevels.h"
#include "core/stockbalance.h"
#include "masterdata/productview.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using BenchCommon::envInt;

ShopPlan largePlan()
{
    ShopPlan plan;
    // Line counts are documents times linesPerDocument: 400,000 × 5 = 2,000,000 sale lines and
    // 40,000 × 5 = 200,000 receipt lines. An override changes the plan, from which the cache
    // file's name is derived.
    plan.salesDocuments = envInt("PRODUCTBENCH_SALES", 400000);
    plan.receiptDocuments = envInt("PRODUCTBENCH_RECEIPTS", 40000);
    plan.linesPerDocument = 5;
    plan.firstDate = QDate(2023, 1, 1);
    plan.days = 3 * 365;
    plan.receiptQuantityFactor = 24;
    return plan;
}

// The same key as the sales benchmark: one cached file serves both.

struct Shop {
    // Set only for a backend other than sqlite; dir is set only for sqlite. Members are destroyed
    // in reverse order, so conn goes before the directory or the database it works on.
    std::unique_ptr<TestDb> pg;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Connection> conn;
    QStringList products; // products with goods-received lines, spread over the catalogue
    // Runs parallel to products: lots[i] belongs to products[i], so both lists must keep the same
    // length and order.
    QStringList lots;     // a lot of each (empty: lines without lot)
};

// Owns the shops; the benchmarks hold plain pointers into it. main hands over a callback that
// clears it, because a static map would otherwise outlive the QCoreApplication.
std::map<QString, std::unique_ptr<Shop>> g_shops;

// Generates the shop in a throwaway database and writes it to path by way of a .part file.
// makeShop takes the mere existence of path as a complete shop, so an interrupted build must never
// leave anything under that name.
bool buildSqliteCache(const QString &path, const ShopPlan &plan, QString *error)
{
    TestDb t(QStringLiteral("sqlite"));
    if (!t.ok()) {
        *error = t.errorText();
        return false;
    }
    // A negative cache_size counts KiB, so this allows SQLite about 2 GB of page cache during
    // generation.
    QSqlQuery(t.db()).exec(QStringLiteral("pragma cache_size = -2000000"));
    if (!ShopGen::generate(t, plan, nullptr, error))
        return false;
    const QString tmp = path + QStringLiteral(".part");
    // vacuum into refuses a target that already has content, so a leftover from an interrupted run
    // has to go first.
    QFile::remove(tmp);
    QSqlQuery v(t.db());
    if (!v.exec(
            QStringLiteral("vacuum into '%1'").arg(QString(tmp).replace(QLatin1Char('\''), QStringLiteral("''"))))) {
        *error = v.lastError().text();
        return false;
    }
    return QFile::rename(tmp, path);
}

// Opens a shop for the backend, picks the products to show and gives half of them a lot. Each step
// runs only while ok holds; a failure is printed and gives null, which BM_ShowRecord passes to
// skipWithoutShop.
std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    const ShopPlan plan = largePlan();
    QString error, kind, connection;
    bool ok = true;
    if (backend == QLatin1String("sqlite")) {
        const QString folder = QStringLiteral("/tmp/tandoro-bench");
        QDir().mkpath(folder);
        const QString cache =
            folder + QStringLiteral("/shop-") + BenchCommon::shopCacheKey(plan) + QStringLiteral(".s3db");
        if (!QFile::exists(cache))
            ok = buildSqliteCache(cache, plan, &error);
        if (ok) {
            // The benchmark works on a private copy, since the lot update below writes to order1
            // and the cached file is shared with the sales benchmark.
            s->dir = std::make_unique<QTemporaryDir>();
            const QString file = s->dir->filePath(QStringLiteral("data.s3db"));
            ok = QFile::copy(cache, file);
            kind = QStringLiteral("3");
            connection = QStringLiteral("Data Source=") + file;
        }
    } else {
        s->pg = std::make_unique<TestDb>(backend);
        std::fprintf(stderr, "postgres: generating the large shop ...\n");
        ok = s->pg->ok() && ShopGen::generate(*s->pg, plan, nullptr, &error);
        kind = s->pg->databaseKind();
        connection = s->pg->connectionString();
    }
    if (ok) {
        s->conn = std::make_unique<Connection>();
        ok = s->conn->open(kind, connection);
        if (!ok)
            error = s->conn->errorText();
    }
    if (ok) {
        // Some products get a lot on their lines, so both kinds of record are shown.
        QSqlQuery q(s->conn->db());
        ok = q.exec(QStringLiteral("select distinct pro_no from order1 order by pro_no"));
        QStringList all;
        while (ok && q.next())
            all << q.value(0).toString();
        // Takes at most 256 codes at an even stride. With 50,000 codes the step is 195 and the
        // last pick is index 49,725; with fewer than 512 the step is 1, so a list of 256 or less
        // is taken whole.
        for (int i = 0; i < all.size() && s->products.size() < 256; i += qMax(1, int(all.size() / 256)))
            s->products << all.at(i);
        // Every second product gets LOT-A on its lowest-numbered receipt line only; its other
        // lines keep their attrib.
        for (int i = 0; ok && i < s->products.size(); i += 2) {
            QSqlQuery u(s->conn->db());
            u.prepare(QStringLiteral("update order1 set attrib = 'LOT-A' where auto = (select min(auto) from order1 "
                                     "where pro_no = ?)"));
            u.addBindValue(s->products.at(i));
            ok = u.exec();
        }
        // The even indexes here must match the step of the update loop above, or a product would
        // be asked for a lot it does not have.
        for (int i = 0; i < s->products.size(); ++i)
            s->lots << (i % 2 == 0 ? QStringLiteral("LOT-A") : QString());
        if (!ok)
            error = q.lastError().text();
    }
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    QSqlQuery c(s->conn->db());
    c.exec(QStringLiteral("select (select count(*) from invoice1), (select count(*) from order1)"));
    c.next();
    std::fprintf(stderr, "%s: %lld sale lines, %lld receipt lines, %lld products shown\n", qPrintable(backend),
                 c.value(0).toLongLong(), c.value(1).toLongLong(), qlonglong(s->products.size()));
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// What the register computes for one record, as one figure to compare.
struct Shown {
    int lots = 0;
    Money purchase, sale1, threshold2, tier1, all, lot;
    // Compares every field, so a field added here must be filled alike by throughClasses and
    // HandWritten::show, or the check before the timing fails.
    bool operator==(const Shown &) const = default;
};

// Builds a new ProductView for each record, so its construction is part of the measured time.
// Absent optional results become default values, as HandWritten::one does for an empty result.
Shown throughClasses(const QSqlDatabase &db, const QString &code, const QString &lot)
{
    ProductView v(db);
    Shown s;
    s.lots = v.lots(code).size();
    s.purchase = lot.isEmpty() ? v.lastPurchasePrice(code) : v.lotPurchasePrice(code, lot);
    // Without a lot sale1 keeps its default, and HandWritten::show leaves it alone in that case
    // too.
    if (!lot.isEmpty())
        s.sale1 = v.lotPrices(code, lot).value_or(std::array<Money, 5>{})[0];
    // Index 1 is the second threshold, the counterpart of scale2 in the hand-written statement.
    s.threshold2 = PriceLevels::readThresholds(db).value_or(PriceLevels::Thresholds{})[1];
    s.tier1 = v.mixTiers(QStringLiteral("M01")).quantities[0];
    s.all = StockBalance::registerBalance(db, code).value_or(Money());
    s.lot = StockBalance::registerLotBalance(db, code, lot).value_or(Money());
    return s;
}

// The same values by statements written for the purpose, prepared once.
struct HandWritten {
    explicit HandWritten(const QSqlDatabase &db)
        : lots(db), lotFirst(db), last(db), scale(db), tiers(db), all(db), lotSum(db), noLotSum(db)
    {
        // count(distinct) skips nulls, so coalesce makes null and '' count together as one lot:
        // lines with null, '' and LOT-A give 2.
        lots.prepare(QStringLiteral("select count(distinct coalesce(attrib, '')) from order1 where pro_no = ?"));
        // The lot's prices come from its first line by auto, whereas the price without a lot comes
        // from the last such line.
        lotFirst.prepare(QStringLiteral("select unit_price, pro_sprice from order1 where pro_no = ? and attrib = ? "
                                        "order by auto limit 1"));
        last.prepare(QStringLiteral("select unit_price from order1 where pro_no = ? and (attrib = '' or attrib is "
                                    "null) order by auto desc limit 1"));
        scale.prepare(QStringLiteral("select scale2 from scale order by auto limit 1"));
        tiers.prepare(QStringLiteral("select pro_qty1 from scale_mix where pro_mix = 'M01' order by auto limit 1"));
        // Received minus sold plus pro_total: 24 received, 5 sold and a pro_total of 10 give 29. A
        // sum over no rows is null and would turn the whole figure null, hence the inner coalesce
        // to 0.
        all.prepare(QStringLiteral("select coalesce((select sum(pro_qty) from order1 where pro_no = ?), 0) - "
                                   "coalesce((select sum(pro_qty) from invoice1 where pro_no = ?), 0) + "
                                   "coalesce(pro_total, 0) from product where pro_no = ?"));
        // The same sum limited to one lot; pro_total belongs to the product and is added in full
        // here as well.
        lotSum.prepare(
            QStringLiteral("select coalesce((select sum(pro_qty) from order1 where pro_no = ? and attrib = ?), 0) - "
                           "coalesce((select sum(pro_qty) from invoice1 where pro_no = ? and attrib = ?), 0) + "
                           "coalesce(pro_total, 0) from product where pro_no = ?"));
        // A separate statement is needed because attrib = ? bound to '' would not match the lines
        // where attrib is null.
        noLotSum.prepare(QStringLiteral(
            "select coalesce((select sum(pro_qty) from order1 where pro_no = ? and (attrib = '' or attrib is null)), "
            "0) - "
            "coalesce((select sum(pro_qty) from invoice1 where pro_no = ? and (attrib = '' or attrib is null)), 0) + "
            "coalesce(pro_total, 0) from product where pro_no = ?"));
    }
    // Runs a statement whose values are already bound and reads one column of its first row; no
    // row gives Money(). finish releases the cursor but keeps the statement prepared for the next
    // record.
    static Money one(QSqlQuery &q, int column = 0)
    {
        q.exec();
        const Money m = q.next() ? Money::fromVariant(q.value(column)) : Money();
        q.finish();
        return m;
    }
    // Values are bound by position. Each exec sets addBindValue back to the first placeholder, so
    // every statement must get its full set of values, in order, before it runs.
    Shown show(const QString &code, const QString &lot)
    {
        Shown s;
        lots.addBindValue(code);
        s.lots = int(one(lots).toDouble());
        if (lot.isEmpty()) {
            last.addBindValue(code);
            s.purchase = one(last);
        } else {
            lotFirst.addBindValue(code);
            lotFirst.addBindValue(lot);
            // Run directly instead of through one, which returns a single column: both prices come
            // from the same row in one execution.
            lotFirst.exec();
            if (lotFirst.next()) {
                s.purchase = Money::fromVariant(lotFirst.value(0));
                s.sale1 = Money::fromVariant(lotFirst.value(1));
            }
            lotFirst.finish();
        }
        s.threshold2 = one(scale);
        s.tier1 = one(tiers);
        for (int i = 0; i < 3; ++i)
            all.addBindValue(code);
        s.all = one(all);
        if (lot.isEmpty()) {
            for (int i = 0; i < 3; ++i)
                noLotSum.addBindValue(code);
            s.lot = one(noLotSum);
        } else {
            // The order follows the placeholders: code and lot for order1, code and lot for
            // invoice1, then code for product.
            for (const QString &v : {code, lot, code, lot, code})
                lotSum.addBindValue(v);
            s.lot = one(lotSum);
        }
        return s;
    }
    QSqlQuery lots, lotFirst, last, scale, tiers, all, lotSum, noLotSum;
};

// Compares both ways over all chosen products before timing either, so a difference ends the run
// without a measurement. That pass also reads the same records beforehand for both variants.
void BM_ShowRecord(benchmark::State &state, QString backend, bool classes)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    // The statements are prepared here, outside the timed loop, so the hand-written figure holds
    // only binding, execution and reading.
    HandWritten hand(db);
    // Both ways give the same figures for every product.
    for (int i = 0; i < s->products.size(); ++i)
        if (!(throughClasses(db, s->products[i], s->lots[i]) == hand.show(s->products[i], s->lots[i]))) {
            state.SkipWithError(qPrintable(QStringLiteral("values differ for ") + s->products[i]));
            return;
        }
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Goes round the products in turn; with 256 of them iteration 256 starts again at index 0,
        // so records with and without a lot alternate.
        const int k = i++ % int(s->products.size());
        const Shown shown =
            classes ? throughClasses(db, s->products[k], s->lots[k]) : hand.show(s->products[k], s->lots[k]);
        benchmark::DoNotOptimize(shown.all);
        // The benchmark library expects seconds, hence the division by 1e9. The value counts only
        // because registerAll sets UseManualTime.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    // backend is captured by value because the benchmark runs after registerAll has returned.
    reg("ProductRecordClasses", [backend](benchmark::State &st) { BM_ShowRecord(st, backend, true); });
    reg("ProductRecordHandWritten", [backend](benchmark::State &st) { BM_ShowRecord(st, backend, false); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
