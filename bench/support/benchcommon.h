#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace benchmark
{
class State;
}
class Connection;
class TestDb;
struct ShopData;
struct ShopPlan;

// What every bench program does the same way: its start, its backends, its shop database.
namespace BenchCommon
{

// Windows are built offscreen unless QT_QPA_PLATFORM says otherwise; call before the application.
void useOffscreenByDefault();

// A positive whole number from the environment, else the fallback.
int envInt(const char *name, int fallback);

// "sqlite", and "postgres" when the test server is configured.
QStringList backends();

// A fresh database of the backend filled by ShopGen; null, with the reason on stderr, when it
// cannot be made.
std::unique_ptr<TestDb> generateShop(const QString &backend, const ShopPlan &plan, ShopData *data);

// The name of a cached shop file: the plan and the schema, seed and generator it was made from.
QString shopCacheKey(const ShopPlan &plan);
// The large shop of the sales benchmarks (SALESBENCH_SALES / SALESBENCH_RECEIPTS): benchmarks that
// share it share its cached SQLite file.
ShopPlan largeSalesPlan();

// The shared variables a window opens its connection with, pointed at the database.
void pointAt(const TestDb &db);

// What cache holds for the backend, made by make() on the first call; a null one (it could not be
// made) is kept too, so a failed set-up is not tried again by every benchmark.
template <class T, class Make>
T *oncePerBackend(std::map<QString, std::unique_ptr<T>> &cache, const QString &backend, Make make)
{
    auto it = cache.find(backend);
    if (it == cache.end())
        it = cache.emplace(backend, make()).first;
    return it->second.get();
}

// Marks the benchmark skipped when its shop is missing; true when it did.
bool skipWithoutShop(benchmark::State &state, const void *shop);

// Opens a connection of its own on the database; on failure skips the benchmark with the reason.
bool openOrSkip(benchmark::State &state, Connection &conn, const TestDb &db);

// Initialises Google Benchmark (refusing options it does not know), registers the benchmarks of
// every backend, runs them, calls cleanup and shuts down. The exit code of the program.
int run(int &argc, char **argv, const std::function<void(const QString &backend)> &registerBackend,
        const std::function<void()> &cleanup);

} // namespace BenchCommon
