// Product sets and the product finder on the large shop (2,000,000 sale lines, 50,000 products):
// adding a 20-line set to a sale through ProductSetInsert against the bare statements it needs,
// and the finder's search and value lists against a hand-written query each.
//
//   bench_productsets [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//
// SQLite copies the cached shop of /tmp/tandoro-bench/ (made by bench_sales with the same plan, or
// here); PostgreSQL generates it once per run. SETBENCH_SALES / SETBENCH_RECEIPTS shrink the shop.
#include "core/stockbalance.h"
#include "masterdata/productfinder.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/lineamounts.h"
#include "sales/linesave.h"
#include "sales/productsetinsert.h"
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

// With the defaults this is 400,000 sales of 5 lines, the 2,000,000 sale lines the benchmarks are
// meant to run against. The plan also feeds the cache key, so a shop shrunk through the
// environment gets a cache file of its own instead of reusing the large one.
ShopPlan largePlan()
{
    ShopPlan plan;
    plan.salesDocuments = envInt("SETBENCH_SALES", 400000);
    plan.receiptDocuments = envInt("SETBENCH_RECEIPTS", 40000);
    plan.linesPerDocument = 5;
    plan.firstDate = QDate(2023, 1, 1);
    plan.days = 3 * 365;
    plan.receiptQuantityFactor = 24;
    return plan;
}

// Exactly one of db and dir is set, depending on the backend, while conn is opened in both cases
// and is what the benchmarks use. Members are destroyed in reverse order, so conn goes before the
// folder or the test database that holds its data; keep it declared after both.
struct Shop {
    std::unique_ptr<TestDb> db;         // postgres: this run's database
    std::unique_ptr<QTemporaryDir> dir; // sqlite: this run's copy
    std::unique_ptr<Connection> conn;
    QStringList setProducts; // 20 stock-kept products with plenty left
    // setNo has to match the 'BENCHSET' literals that prepareShop writes into suit and suit1,
    // since the benchmarks look the set up by this value.
    QString brand, setNo = QStringLiteral("BENCHSET");
    // Number of the last sale header made by newDocument. It lives with the shop, not with a
    // benchmark, because both set benchmarks write to the same database and must not repeat a
    // document number.
    int documents = 0;
};
// Shops by backend name, shared by the set and finder benchmarks so that the costly build is not
// repeated for each of them. main hands over a callback that empties the map, because entries left
// to static destruction would close their databases after the application object is gone.
std::map<QString, std::unique_ptr<Shop>> g_shops;

// Adds to the generated shop what the benchmarks need: a 20-line set of products with enough
// stock, and a brand to search for. Returns false with *error filled at the first step that fails;
// rows written before that stay, but makeShop then drops the whole shop.
bool prepareShop(Shop *s, QString *error)
{
    const QSqlDatabase db = s->conn->db();
    QSqlQuery q(db);
    // Only stock-kept products without a default lot qualify, because the bare benchmark sums
    // stock over rows with an empty lot and writes its sale lines with none.
    if (!q.exec(QStringLiteral("select pro_no from product where cut_stock = '1' and (lot_default = '' or lot_default "
                               "is null) order by pro_no"))) {
        *error = q.lastError().text();
        return false;
    }
    QStringList all;
    while (q.next())
        all << q.value(0).toString();
    // The step of 97 spreads the set over the product table instead of taking 20 neighbours: the
    // candidates are rows 0, 97, 194 and so on. If all of them had stock, the last one taken would
    // be row 19 * 97 = 1843; a product short of stock just moves the search further on.
    for (int i = 0; i < all.size() && s->setProducts.size() < 20; i += 97) {
        const auto r = StockBalance::remainingWithOpening(db, all.at(i), QString(), error);
        if (!r)
            return false;
        // Each set insert sells 1 of each product and nothing is put back between iterations, so
        // the stock shrinks as the benchmarks run. A floor of 2000 covers 2000 inserts, counted
        // over SetBare and SetInsert together, before a product could run short.
        if (*r >= Money::fromInt(2000))
            s->setProducts << all.at(i);
    }
    if (s->setProducts.size() < 20) {
        *error = QStringLiteral("too few products with stock");
        return false;
    }
    if (!q.exec(QStringLiteral("insert into suit (suit_no, suit_name) values ('BENCHSET', 'bench')"))) {
        *error = q.lastError().text();
        return false;
    }
    // The set lines are copied from the product rows, with quantity 1 and the product's sale price
    // as both unit price and sum. An insert that matched no product would still succeed here; the
    // check for 20 lines in BM_SetInsert would then catch it.
    for (const QString &p : s->setProducts) {
        Query i(db,
                QStringLiteral(
                    "insert into suit1 (suit_no, pro_no, pro_name, pro_qty, pro_unit, pro_group, earn, warn_date, "
                    "unit_price, "
                    "discount, sum, tax_rate, tax, total, cut_stock, stk_post) select 'BENCHSET', pro_no, pro_name, 1, "
                    "pro_unit, pro_group, 0, '', pro_sprice, 0, pro_sprice, tax_rate, 0, 0, cut_stock, 1 from product "
                    "where pro_no = :p"));
        i.bind(QStringLiteral(":p"), p);
        if (!i.exec()) {
            *error = i.errorText();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("select pro_brand from product where pro_brand is not null order by pro_no")) ||
        !q.next()) {
        *error = QStringLiteral("no brand");
        return false;
    }
    // The first non-null brand in product order, so the same shop gives the same search on each
    // run.
    s->brand = q.value(0).toString();
    return true;
}

// Builds or copies the data, opens a connection on it and prepares the set. The steps are chained
// through ok, so after a failure the later ones are skipped, the message goes to stderr and null
// is returned; the benchmarks test for that before they touch the shop.
std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    const ShopPlan plan = largePlan();
    QString error, kind, cs;
    bool ok = true;
    if (backend == QLatin1String("sqlite")) {
        const QString folder = QStringLiteral("/tmp/tandoro-bench");
        QDir().mkpath(folder);
        const QString cache =
            folder + QStringLiteral("/shop-") + BenchCommon::shopCacheKey(plan) + QStringLiteral(".s3db");
        if (!QFile::exists(cache)) {
            TestDb t(QStringLiteral("sqlite"));
            // A negative cache_size is in KiB, so this allows about 2 GB of page cache while the
            // shop is generated. It applies to this connection alone, not to the one the
            // benchmarks measure.
            QSqlQuery(t.db()).exec(QStringLiteral("pragma cache_size = -2000000"));
            ok = t.ok() && ShopGen::generate(t, plan, nullptr, &error);
            QSqlQuery v(t.db());
            // The database is written under a .part name and renamed once complete. A run stopped
            // halfway therefore leaves no file under the cache name, which the exists test above
            // would take for a finished shop.
            ok = ok && v.exec(QStringLiteral("vacuum into '%1'").arg(cache + QStringLiteral(".part"))) &&
                 QFile::rename(cache + QStringLiteral(".part"), cache);
        }
        s->dir = std::make_unique<QTemporaryDir>();
        const QString file = s->dir->filePath(QStringLiteral("data.s3db"));
        // The benchmarks add a set, sale headers and sale lines, so they work on a copy. The
        // cached file stays as generated, and the next run starts from the same data and stock.
        ok = ok && QFile::copy(cache, file);
        kind = QStringLiteral("3");
        cs = QStringLiteral("Data Source=") + file;
    } else {
        s->db = std::make_unique<TestDb>(backend);
        ok = s->db->ok() && ShopGen::generate(*s->db, plan, nullptr, &error);
        kind = s->db->databaseKind();
        cs = s->db->connectionString();
    }
    if (ok) {
        s->conn = std::make_unique<Connection>();
        // Both branches end in a kind and a connection string, so from here on the two backends
        // take the same path through the program's own Connection.
        ok = s->conn->open(kind, cs);
        if (!ok)
            error = s->conn->errorText();
    }
    ok = ok && prepareShop(s.get(), &error);
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// A fresh sale header for the next set.
QString newDocument(Shop *s, QString *error)
{
    // The counter is padded to nine digits, so the first document is ST000000001 and the next
    // ST000000002. It goes up before the insert, so a failed number is not tried again.
    const QString no = QStringLiteral("ST%1").arg(++s->documents, 9, 10, QLatin1Char('0'));
    Query q(s->conn->db(),
            QStringLiteral("insert into invoice (inv_no, inv_date, sum_total) values (:n, '15/06/2569', 0)"));
    q.bind(QStringLiteral(":n"), no);
    if (!q.exec()) {
        *error = q.errorText();
        return {};
    }
    return no;
}

// Times ProductSetInsert::apply alone. The sale header it needs is created before the clock
// starts, and the measured span is handed over with SetIterationTime, which counts because
// registerAll asks for manual time.
void BM_SetInsert(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    // Returning before the loop is entered leaves the benchmark reported as skipped, and keeps the
    // null shop from being used below.
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        QString error;
        ProductSetInsertInput in;
        in.kind = 1;
        in.setNo = s->setNo;
        in.docNumber = newDocument(s, &error);
        in.branch = QStringLiteral("000");
        in.docDate = QStringLiteral("15/06/2569");
        in.docTime = QStringLiteral("10:00:00");
        QElapsedTimer t;
        t.start();
        const ProductSetInsert::Result r = ProductSetInsert::apply(s->conn->db(), in);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // A set inserted only in part would look fast, so anything but all 20 lines counts as a
        // failure. The break is needed because SkipWithError does not leave the loop by itself.
        if (r.status != ProductSetInsert::Status::Ok || r.lines != 20) {
            state.SkipWithError(qPrintable(QStringLiteral("set insert failed: ") + r.message + r.error));
            break;
        }
    }
}

// The same work by hand: the set's lines, the products locked, one stock sum pair per product,
// twenty inserts, the totals of the lines and the header update, in one transaction.
void BM_SetBare(benchmark::State &state, QString backend)
{
    // The statements are prepared once, ahead of the loop, so the timed part holds their execution
    // but not their parsing. The header is again made before the clock starts, to match
    // BM_SetInsert.
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const Dialect d = Dialect::of(db);
    QSqlQuery set(db), prod(db), in(db), out(db), ins(db), lines(db), head(db);
    const bool prepared =
        set.prepare(QStringLiteral("select pro_no, pro_name, pro_unit, pro_qty, unit_price, discount, tax_rate, "
                                   "cut_stock from suit1 where suit_no = ? order by auto")) &&
        prod.prepare(QStringLiteral("select pro_no, lot_default, pro_bprice, pro_total from product%1 where pro_no in "
                                    "(select pro_no from suit1 where suit_no = ?)%2")
                         .arg(d.lockHint(), d.forUpdate())) &&
        in.prepare(QStringLiteral(
            "select sum(pro_qty) from order1 where pro_no = ? and stk_post = 2 and (attrib = '' or attrib is null)")) &&
        out.prepare(QStringLiteral("select sum(pro_qty) from invoice1 where pro_no = ? and stk_post = 1 and (attrib = "
                                   "'' or attrib is null)")) &&
        ins.prepare(QStringLiteral("insert into invoice1 (of_no, inv_no, inv_date, inv_time, cust_no, pro_qty, pro_no, "
                                   "pro_name, pro_unit, attrib, "
                                   "earn, warn_date, s_price, unit_price, discount, v_status, price, tax_rate, tax, "
                                   "total, cut_stock, stk_post) "
                                   "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")) &&
        lines.prepare(
            QStringLiteral("select pro_qty, unit_price, discount, tax_rate from invoice1 where inv_no = ?")) &&
        head.prepare(
            QStringLiteral("update invoice set total = ?, discount = ?, tax = ?, sum_total = ? where inv_no = ?"));
    if (!prepared) {
        state.SkipWithError("prepare failed");
        return;
    }
    for (auto _ : state) {
        QString error;
        const QString doc = newDocument(s, &error);
        QElapsedTimer t;
        t.start();
        bool ok;
        {
            // The transaction has a scope of its own, so the commit and the end of tx both fall
            // before the elapsed time is read.
            Transaction tx(db);
            ok = tx.isActive();
            set.addBindValue(s->setNo);
            ok = ok && set.exec();
            struct L {
                QString no, name, unit, cut;
                Money qty, price, disc, rate;
            };
            QList<L> ls;
            // L holds its four strings first and its amounts after them, so cut_stock, column 7,
            // is read ahead of pro_qty, column 3. Keep this list in step with both the select and
            // the struct.
            while (ok && set.next())
                ls.append({set.value(0).toString(), set.value(1).toString(), set.value(2).toString(),
                           set.value(7).toString(), Money::fromVariant(set.value(3)), Money::fromVariant(set.value(4)),
                           Money::fromVariant(set.value(5)), Money::fromVariant(set.value(6))});
            // finish() lets go of the result and any locks it holds, so the statement neither
            // lingers while others write nor blocks its own next run. The other selects in this
            // loop are ended the same way.
            set.finish();
            prod.addBindValue(s->setNo);
            ok = ok && prod.exec();
            QHash<QString, std::pair<Money, Money>> pr; // buy price, opening
            while (ok && prod.next())
                pr.insert(prod.value(0).toString(),
                          {Money::fromVariant(prod.value(2)), Money::fromVariant(prod.value(3))});
            prod.finish();
            for (const L &l : ls) {
                in.addBindValue(l.no);
                // A sum without grouping gives one row even when nothing matches, with NULL in it.
                // next() therefore succeeds for a product that was never received, and a false
                // result here means a real failure.
                ok = ok && in.exec() && in.next();
                const Money got = ok ? Money::fromVariant(in.value(0)) : Money();
                in.finish();
                out.addBindValue(l.no);
                ok = ok && out.exec() && out.next();
                const Money sold = ok ? Money::fromVariant(out.value(0)) : Money();
                out.finish();
                // Stock is received minus sold plus opening: with 3000 received, 999 sold and an
                // opening of 0 there are 2001 left, enough for a quantity of 1. All lines are
                // checked before the first insert, so a shortage stops the set with no line
                // written.
                ok = ok && got - sold + pr.value(l.no).second >= l.qty;
            }
            for (const L &l : ls) {
                const LineAmounts a = LineAmounts::compute(1, QStringLiteral("0"), l.qty, l.price, l.disc, l.rate);
                // The 22 values follow the column order of the prepared insert and are bound by
                // position, so a column added or moved there must be moved here too. The product's
                // buy price goes to s_price, while the set's own price goes to unit_price.
                const QVariantList v{QStringLiteral("000"),
                                     doc,
                                     QStringLiteral("15/06/2569"),
                                     QStringLiteral("10:00:00"),
                                     QString(),
                                     l.qty.toSql(),
                                     l.no,
                                     l.name,
                                     l.unit,
                                     QString(),
                                     Money().toSql(),
                                     QString(),
                                     pr.value(l.no).first.toSql(),
                                     l.price.toSql(),
                                     l.disc.toSql(),
                                     QStringLiteral("0"),
                                     a.price.toSql(),
                                     l.rate.toSql(),
                                     a.tax.toSql(),
                                     a.total.toSql(),
                                     l.cut,
                                     Money::fromInt(1).toSql()};
                for (int k = 0; ok && k < v.size(); ++k)
                    ins.bindValue(k, v.at(k));
                ok = ok && ins.exec();
            }
            lines.addBindValue(doc);
            // The totals are worked out from the lines read back from the table, not from ls. The
            // select sees the rows just inserted because it runs on the same connection, inside
            // the same transaction.
            ok = ok && lines.exec();
            QList<TotalsLine> tl;
            while (ok && lines.next())
                tl.append({Money::fromVariant(lines.value(0)), Money::fromVariant(lines.value(1)),
                           Money::fromVariant(lines.value(2)), Money::fromVariant(lines.value(3))});
            lines.finish();
            const DocumentTotals tot = DocumentTotals::compute(1, QStringLiteral("0"), tl, Money(), Money());
            // Bound in the order of the update's columns: total, discount, tax, sum_total. The
            // document number comes last, for the where clause.
            for (const Money &m : {tot.net, tot.billDiscount, tot.vat, tot.grand})
                head.addBindValue(m.toSql());
            head.addBindValue(doc);
            ok = ok && head.exec() && tx.commit();
            if (!ok)
                error = set.lastError().text() + prod.lastError().text() + in.lastError().text() +
                        ins.lastError().text() + head.lastError().text();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(QStringLiteral("bare set failed: ") + error));
            break;
        }
    }
}

// 0 search by brand, 1 model list of the brand, 2 brand list.
void BM_Finder(benchmark::State &state, QString backend, int what)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const ProductFinder::Criteria c{s->brand, {}, {}};
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        qsizetype n = 0;
        if (what == 0) {
            const auto r = ProductFinder::search(db, c);
            // A failed search becomes -1 and an empty one 0, so the single n <= 0 test below stops
            // the benchmark on both. Timing an empty answer would say nothing about the finder.
            n = r ? r->size() : -1;
        } else {
            const auto r =
                ProductFinder::values(db, what == 1 ? ProductFinder::List::Model : ProductFinder::List::Brand, c);
            n = r ? r->size() : -1;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (n <= 0) {
            state.SkipWithError("finder found nothing");
            break;
        }
    }
}

// The hand-written counterpart of BM_Finder, with the same meaning of what. The statement is
// prepared outside the loop, and the rows are read to the end inside it, so fetching is part of
// the time.
void BM_FinderBare(benchmark::State &state, QString backend, int what)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const bool pg = Dialect::of(db).kind() == DbKind::PostgreSQL;
    // LIKE ignores case for ASCII letters in SQLite but not in PostgreSQL, so ILIKE is used there
    // to ask both for the same kind of match.
    const QString like = pg ? QStringLiteral("ILIKE") : QStringLiteral("LIKE");
    QSqlQuery q(db);
    const QString sql =
        what == 0
            ? QStringLiteral("select pro_no, pro_name from product where pro_brand %1 ? order by pro_no").arg(like)
        : what == 1
            ? QStringLiteral("select distinct pro_type from product where pro_brand %1 ? and pro_type is not null "
                             "order by pro_type")
                  .arg(like)
            : QStringLiteral("select distinct pro_brand from product where pro_brand is not null order by pro_brand");
    if (!q.prepare(sql)) {
        state.SkipWithError("prepare failed");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The brand list has no placeholder, so a value is bound only for the other two queries.
        // Executing restarts positional binding, so each iteration binds from the first
        // placeholder again.
        if (what != 2)
            q.addBindValue(s->brand);
        bool ok = q.exec();
        QStringList rows;
        while (ok && q.next())
            rows << q.value(0).toString();
        q.finish();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok || rows.isEmpty()) {
            state.SkipWithError("bare finder found nothing");
            break;
        }
    }
}

// Names come out as FinderSearchBare/sqlite, which is what --benchmark_filter matches. Each bare
// version is registered just before the one it is compared with, so the two stand next to each
// other in the output.
void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        // Without UseManualTime the library would ignore SetIterationTime and report the whole
        // loop body, including the sale header made for each set.
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    // These lambdas copy backend, and w further down, because they run after registerAll has
    // returned. reg itself may capture by reference, as it is used only within this function.
    reg("SetBare", [backend](benchmark::State &st) { BM_SetBare(st, backend); });
    reg("SetInsert", [backend](benchmark::State &st) { BM_SetInsert(st, backend); });
    const char *names[] = {"Search", "ModelList", "BrandList"};
    for (int w = 0; w < 3; ++w) {
        reg(std::string("Finder") + names[w] + "Bare",
            [backend, w](benchmark::State &st) { BM_FinderBare(st, backend, w); });
        reg(std::string("Finder") + names[w], [backend, w](benchmark::State &st) { BM_Finder(st, backend, w); });
    }
}
} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
