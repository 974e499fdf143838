/*
 * Gives the bench programs their common frame: settings from the environment, generated databases,
 * skipping on failure, and the run itself. A program calls useOffscreenByDefault() before it
 * creates its application and then hands run() a function that registers its benchmarks for one
 * backend. The benchmarks build their shop when first needed and pass a missing one to
 * skipWithoutShop().
 */
#include "support/benchcommon.h"

#include "core/sharedvars.h"
#include "platform/db/connection.h"
#include "platform/shell/shell.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace BenchCommon
{

// Every bench program keeps freed memory as the two programs do first thing in main.
const bool g_keptMemory = [] {
    // Runs from a static initialiser, so it takes effect before main without a call in each
    // program.
    Shell::keepFreedMemory();
    return true;
}();

void useOffscreenByDefault()
{
    // A platform chosen by the user is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

QStringList backends()
{
    QStringList list{QStringLiteral("sqlite")};
    if (TestDb::postgresAvailable())
        list << QStringLiteral("postgres");
    return list;
}

std::unique_ptr<TestDb> generateShop(const QString &backend, const ShopPlan &plan, ShopData *data)
{
    auto db = std::make_unique<TestDb>(backend);
    QString error = db->errorText();
    // A database that did not open is not handed to the generator; error then still holds the
    // reason copied above.
    if (!db->ok() || !ShopGen::generate(*db, plan, data, &error)) {
        std::fprintf(stderr, "%s: shop not generated: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    return db;
}

void pointAt(const TestDb &db)
{
    DatabaseKind = db.databaseKind();
    ConnectionString = db.connectionString();
}

bool skipWithoutShop(benchmark::State &state, const void *shop)
{
    if (shop)
        return false;
    state.SkipWithError("no shop");
    return true;
}

bool openOrSkip(benchmark::State &state, Connection &conn, const TestDb &db)
{
    // On failure the benchmark is already marked skipped, so the caller just returns.
    if (conn.open(db.databaseKind(), db.connectionString()))
        return true;
    state.SkipWithError(qPrintable(conn.errorText()));
    return false;
}

int run(int &argc, char **argv, const std::function<void(const QString &backend)> &registerBackend,
        const std::function<void()> &cleanup)
{
    // Ratios of a path against its bare statements are only fair when their repetitions are
    // interleaved (cache, WAL and server state then favour neither): on unless asked otherwise.
    std::vector<char *> args(argv, argv + argc);
    // Static and writable because Initialize takes char pointers and this one is placed among the
    // arguments.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Matches the option with any value, so an explicit =false is respected.
    const bool given = std::any_of(args.begin(), args.end(), [](const char *a) {
        return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
    });
    // Goes right after the program name, which must be present.
    if (!given)
        args.insert(args.begin() + 1, interleave);
    // Counted before the closing null is added, as argc does not include it.
    int n = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    argc = n;
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    for (const QString &b : backends())
        registerBackend(b);
    benchmark::RunSpecifiedBenchmarks();
    // Before Shutdown and while the caller's application still exists, so databases can be closed
    // in order.
    if (cleanup)
        cleanup();
    benchmark::Shutdown();
    return 0;
}

QString shopCacheKey(const ShopPlan &s)
{
    // The hash covers the contents of the schema, seed and generator files, so editing one of them
    // gives a new name and an old cached shop is not picked up. A file that cannot be opened adds
    // nothing.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char *f : {"db/schema/sqlite.sql", "db/seed/seed.sql", "bench/support/shopgen.cpp"}) {
        QFile file(TestDb::sourcePath(QLatin1String(f)));
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    return QStringLiteral("s%1-p%2-c%3-d%4-r%5-l%6-f%7-m%9x%10-%8")
        .arg(s.seed)
        .arg(s.products)
        .arg(s.customers)
        .arg(s.salesDocuments)
        .arg(s.receiptDocuments)
        .arg(s.linesPerDocument)
        .arg(s.receiptQuantityFactor)
        .arg(QString::fromLatin1(h.result().toHex().left(10)))
        .arg(s.mixGroups)
        .arg(s.mixGroupProducts);
}

ShopPlan largeSalesPlan()
{
    ShopPlan plan;
    // 2,000,000 sale lines averaging 7.8 pieces take about 15.6 million; 200,000 receipt lines of
    // 7.8 cartons of 24 bring about 37 million.
    plan.salesDocuments = envInt("SALESBENCH_SALES", 400000);
    plan.receiptDocuments = envInt("SALESBENCH_RECEIPTS", 40000);
    plan.linesPerDocument = 5;
    plan.firstDate = QDate(2023, 1, 1);
    plan.days = 3 * 365;
    // Bought by the carton, sold by the piece: receipts cover what three years of sales take.
    plan.receiptQuantityFactor = 24;
    return plan;
}

} // namespace BenchCommon
