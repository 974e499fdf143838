// The sale form's line panel on a large shop: the lot list and the customer's earlier prices of
// a busy product, through the classes the window runs, against their bare statements.
//
//   bench_linepanel [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//
// SQLite runs on a copy of the large shop bench_sales caches in /tmp/tandoro-bench/ (400,000
// sales, 40,000 receipts; run bench_sales once to make it). PostgreSQL
// generates a smaller shop per run (LINEBENCH_SALES / LINEBENCH_RECEIPTS, default 40,000 and
// 4,000) into a database dropped at the end.
//
// The busy product: LINEBENCH_SERIALS serial numbers received (default 5,000), one receipt line
// each, and LINEBENCH_PRICES sale lines (default 2,000) of one customer at 40 different prices.

#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

using BenchCommon::envInt;

struct Shop {
    QString backend;
    std::unique_ptr<TestDb> pg;
    std::unique_ptr<QTemporaryDir> dir; // sqlite: the run's copy of the cached file
    std::unique_ptr<Connection> conn;
    QSqlDatabase db; // the connection the steps run on
    QString product, customer;
    int serials = 0, prices = 0;
    qint64 saleLines = 0, receiptLines = 0;
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

bool exec(const QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *error = q.lastError().text() + QStringLiteral(" in ") + sql.left(120);
    return false;
}

// The busy product's receipts of serial numbers and the customer's many sale lines of it.
bool addBusyProduct(Shop *s, QString *error)
{
    const QSqlDatabase db = s->db;
    Query q(db, QStringLiteral("select pro_no from product order by pro_no"));
    if (!q.exec() || !q.next()) {
        *error = QStringLiteral("no product");
        return false;
    }
    s->product = q.text(0);
    q.finish();
    Query c(db, QStringLiteral("select cust_no from customer where cust_no <> '0' order by cust_no"));
    if (!c.exec() || !c.next()) {
        *error = QStringLiteral("no customer");
        return false;
    }
    s->customer = c.text(0);
    c.finish();
    s->serials = envInt("LINEBENCH_SERIALS", 5000);
    s->prices = envInt("LINEBENCH_PRICES", 2000);
    for (int from = 0; from < s->serials; from += 500) {
        QStringList rows;
        for (int i = from; i < qMin(s->serials, from + 500); ++i)
            rows << QStringLiteral("('RCBENCH%1', '%2', 'SN%3', 1, 100, 5, 2)")
                        .arg(i / 5, 4, 10, QLatin1Char('0'))
                        .arg(s->product)
                        .arg(i, 6, 10, QLatin1Char('0'));
        if (!exec(db,
                  QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post) "
                                 "values ") +
                      rows.join(u','),
                  error))
            return false;
    }
    for (int from = 0; from < s->prices; from += 500) {
        QStringList rows;
        for (int i = from; i < qMin(s->prices, from + 500); ++i)
            rows << QStringLiteral("('IVBENCH%1', '%2', '%3', 1, %4, 1)")
                        .arg(i, 4, 10, QLatin1Char('0'))
                        .arg(s->customer, s->product)
                        .arg(150 + i % 40);
        if (!exec(db,
                  QStringLiteral("insert into invoice1 (inv_no, cust_no, pro_no, pro_qty, unit_price, stk_post) "
                                 "values ") +
                      rows.join(u','),
                  error))
            return false;
    }
    return true;
}

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    s->backend = backend;
    QString error;
    bool ok = true;
    QString kind, connection;
    if (backend == QLatin1String("sqlite")) {
        const ShopPlan plan = BenchCommon::largeSalesPlan();
        const QString key = BenchCommon::shopCacheKey(plan);
        QString cache = QStringLiteral("/tmp/tandoro-bench/shop-") + key + QStringLiteral(".s3db");
        if (!QFile::exists(cache)) {
            // A shop of the same plan made from an earlier schema still has these tables and
            // indexes; the newest one serves rather than building a gigabyte file again.
            const QString plain = key.left(key.lastIndexOf(u'-'));
            const QFileInfoList older =
                QDir(QStringLiteral("/tmp/tandoro-bench"))
                    .entryInfoList({QStringLiteral("shop-") + plain + QStringLiteral("-*.s3db")}, QDir::Files,
                                   QDir::Time);
            if (!older.isEmpty()) {
                cache = older.first().filePath();
                std::fprintf(stderr, "sqlite: no shop of this schema yet, using the newest of the plan\n");
            } else {
                ok = false;
                error = QStringLiteral("run bench_sales once to build ") + cache;
            }
        }
        if (ok) {
            s->dir = std::make_unique<QTemporaryDir>();
            const QString file = s->dir->filePath(QStringLiteral("data.s3db"));
            ok = QFile::copy(cache, file);
            if (!ok)
                error = QStringLiteral("cannot copy ") + cache;
            kind = QStringLiteral("3");
            connection = QStringLiteral("Data Source=") + file;
            std::fprintf(stderr, "sqlite: using a copy of %s\n", qPrintable(cache));
        }
    } else {
        ShopPlan plan = BenchCommon::largeSalesPlan();
        plan.salesDocuments = envInt("LINEBENCH_SALES", 40000);
        plan.receiptDocuments = envInt("LINEBENCH_RECEIPTS", 4000);
        ShopData data;
        s->pg = BenchCommon::generateShop(backend, plan, &data);
        ok = s->pg != nullptr;
        if (ok) {
            kind = s->pg->databaseKind();
            connection = s->pg->connectionString();
        } else {
            error = QStringLiteral("no shop");
        }
    }
    if (ok) {
        s->conn = std::make_unique<Connection>();
        ok = s->conn->open(kind, connection);
        if (ok)
            s->db = s->conn->db();
        else
            error = s->conn->errorText();
    }
    if (ok)
        ok = addBusyProduct(s.get(), &error);
    if (ok && backend != QLatin1String("sqlite"))
        ok = exec(s->db, QStringLiteral("analyze order1"), &error) &&
             exec(s->db, QStringLiteral("analyze invoice1"), &error);
    if (ok) {
        QSqlQuery q(s->db);
        if (q.exec(QStringLiteral("select count(*) from invoice1")) && q.next())
            s->saleLines = q.value(0).toLongLong();
        if (q.exec(QStringLiteral("select count(*) from order1")) && q.next())
            s->receiptLines = q.value(0).toLongLong();
    }
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    std::fprintf(stderr, "%s: %lld sale lines, %lld receipt lines; busy product %s: %d serials, %d sale lines of %s\n",
                 qPrintable(backend), s->saleLines, s->receiptLines, qPrintable(s->product), s->serials, s->prices,
                 qPrintable(s->customer));
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

template <class F> void timed(benchmark::State &state, Shop *s, F step)
{
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const int rows = step(s->db, s);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (rows < 0) {
            state.SkipWithError("step failed");
            break;
        }
        state.counters["rows"] = rows;
    }
}

// Opening the lot list: the no-lot probe and the first page, as Button23 does.
int lotListOpen(const QSqlDatabase &db, Shop *s)
{
    LotListModel m(db);
    return m.load(s->product) ? m.rowCount() : -1;
}

// Every lot through the model, page by page (scrolling to the end of the grid).
int lotListAll(const QSqlDatabase &db, Shop *s)
{
    LotListModel m(db);
    return m.load(s->product) ? int(m.lots().size()) : -1;
}

// The bare statement of the whole list, every row read.
int lotListBare(const QSqlDatabase &db, Shop *s)
{
    Query q(db, QStringLiteral(" select distinct attrib from order1 where pro_no = :qpro_no order by attrib "));
    q.bind(QStringLiteral(":qpro_no"), s->product);
    if (!q.exec())
        return -1;
    // Each row's value read, as any caller would.
    QStringList rows;
    while (q.next())
        rows << q.text(0);
    return int(rows.size());
}

// The bare first page, as the model reads it.
int lotPageBare(const QSqlDatabase &db, Shop *s)
{
    Query q(db, LotListModel::pageStatement(db));
    q.bind(QStringLiteral(":qpro_no"), s->product).bind(QStringLiteral(":qlast"), QStringLiteral(""));
    if (!q.exec())
        return -1;
    // Each row's value read, as any caller would.
    QStringList rows;
    while (q.next())
        rows << q.text(0);
    return int(rows.size());
}

// The bare statements of opening: the no-lot probe and the first page.
int lotOpenBare(const QSqlDatabase &db, Shop *s)
{
    Query p(db, LotListModel::noLotStatement(db));
    p.bind(QStringLiteral(":qpro_no"), s->product).bind(QStringLiteral(":qpro_no2"), s->product);
    if (!p.exec())
        return -1;
    int n = p.next() ? 1 : 0;
    p.finish();
    const int page = lotPageBare(db, s);
    return page < 0 ? -1 : n + page;
}

int earlierPrices(const QSqlDatabase &db, Shop *s)
{
    const auto p = EarlierPrices::of(db, QStringLiteral("invoice1"), s->product, s->customer);
    return p ? int(p->size()) : -1;
}

int earlierPricesBare(const QSqlDatabase &db, Shop *s)
{
    Query q(db, EarlierPrices::statement(QStringLiteral("invoice1")));
    q.bind(QStringLiteral(":mPro_No"), s->product).bind(QStringLiteral(":mCust_No"), s->customer);
    if (!q.exec())
        return -1;
    // Each row's value read, as any caller would.
    QStringList rows;
    while (q.next())
        rows << q.text(0);
    return int(rows.size());
}

// The plans of the statements, printed once per backend: each must read an index range.
void printPlans(Shop *s)
{
    const QSqlDatabase db = s->db;
    const bool pg = s->backend == QLatin1String("postgres");
    auto lit = [&](const QString &v) {
        QSqlField f(QStringLiteral("v"), QMetaType(QMetaType::QString));
        f.setValue(v);
        return db.driver()->formatValue(f);
    };
    const QString page = LotListModel::pageStatement(db)
                             .replace(QStringLiteral(":qpro_no"), lit(s->product))
                             .replace(QStringLiteral(":qlast"), lit(QStringLiteral("SN002000")));
    const QString probe = LotListModel::noLotStatement(db)
                              .replace(QStringLiteral(":qpro_no2"), lit(s->product))
                              .replace(QStringLiteral(":qpro_no"), lit(s->product));
    const QString prices = EarlierPrices::statement(QStringLiteral("invoice1"))
                               .replace(QStringLiteral(":mPro_No"), lit(s->product))
                               .replace(QStringLiteral(":mCust_No"), lit(s->customer));
    const QString cost = QStringLiteral(" Select unit_price, discount from order1  where pro_no = %1 and attrib = %2 "
                                        "and stk_post = 2 order by auto ")
                             .arg(lit(s->product), lit(QStringLiteral("SN001234")));
    for (const QString &sql : {page, probe, prices, cost}) {
        QSqlQuery q(db);
        if (!q.exec((pg ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + sql)) {
            std::fprintf(stderr, "explain failed: %s\n", qPrintable(q.lastError().text()));
            continue;
        }
        std::fprintf(stderr, "%s plan of: %s\n", qPrintable(s->backend), qPrintable(sql.simplified()));
        while (q.next())
            std::fprintf(stderr, "    %s\n", qPrintable(pg ? q.value(0).toString() : q.value(3).toString()));
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, int (*fn)(const QSqlDatabase &, Shop *)) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(),
                                     [backend, fn](benchmark::State &st) { timed(st, shop(backend), fn); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    };
    reg("LotListBare", lotListBare);
    reg("LotPageBare", lotPageBare);
    reg("LotOpenBare", lotOpenBare);
    reg("LotListOpen", lotListOpen);
    reg("LotListAll", lotListAll);
    reg("EarlierPricesBare", earlierPricesBare);
    reg("EarlierPrices", earlierPrices);
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    QStringList backends = BenchCommon::backends();
    if (qEnvironmentVariableIntValue("SALESBENCH_NO_PG") == 1)
        backends.removeAll(QStringLiteral("postgres"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const QString &b : backends)
        registerAll(b);
    benchmark::RunSpecifiedBenchmarks();
    for (auto &[name, s] : g_shops)
        if (s)
            printPlans(s.get());
    g_shops.clear();
    benchmark::Shutdown();
    return 0;
}
