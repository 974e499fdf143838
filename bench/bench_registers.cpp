// The product and customer registers on a large shop (50,000 products, 20,000 customers):
// opening the window until its first row is on screen, and the prefix search of its search page,
// against the bare indexed query a prefix search cannot beat.
//
//   bench_registers [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_PRODUCTS / SHOPGEN_CUSTOMERS override the catalogue size.

#include "core/pagedsqlmodel.h"
#include "core/sharedvars.h"
#include "masterdata/cRef_Cust_Sql.h"
#include "masterdata/cRef_Part_Sql.h"
#include "platform/db/query.h"
#include "support/benchcommon.h"
#include "support/scriptedprompt.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
    QStringList codePrefixes;  // 7-character product code prefixes, spread over the catalogue
    QStringList namePrefixes;  // product name beginnings
    QStringList customerNames; // customer name beginnings
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

using BenchCommon::envInt;

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    ShopPlan plan;
    plan.products = envInt("SHOPGEN_PRODUCTS", plan.products);
    plan.customers = envInt("SHOPGEN_CUSTOMERS", plan.customers);
    s->db = BenchCommon::generateShop(backend, plan, &s->data);
    if (!s->db)
        return nullptr;
    std::fprintf(stderr, "%s: %lld products, %lld customers generated in %.2f s\n", qPrintable(backend),
                 qlonglong(s->data.productCodes.size()), qlonglong(s->data.customerCodes.size()), s->data.seconds);
    // Keys drawn evenly from the sorted codes: the search lands all over the catalogue.
    const QStringList &codes = s->data.productCodes;
    for (int i = 0; i < 64; ++i)
        s->codePrefixes << codes.at(int((qint64(i) * 7919 % 64) * (codes.size() - 1) / 63)).left(7);
    Query q(s->db->db());
    if (q.exec(QStringLiteral("select pro_name from product order by pro_no")))
        for (int i = 0; q.next() && s->namePrefixes.size() < 64; ++i)
            if (i % 97 == 0)
                s->namePrefixes << q.text(0).left(6);
    Query c(s->db->db());
    if (c.exec(QStringLiteral("select cust_name from customer order by cust_no")))
        for (int i = 0; c.next() && s->customerNames.size() < 64; ++i)
            if (i % 53 == 0)
                s->customerNames << c.text(0).left(5);
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

void pointAt(Shop *s)
{
    BenchCommon::pointAt(*s->db);
    UiLanguage = QStringLiteral("0");
}

// Closes a register the way the user does and lets the deferred delete run.
void closeWindow(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// (a) Construct, show, paint: until the first product is in the code box.
void BM_ProductRegisterOpen(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    const QString first = s->data.productCodes.value(0);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *w = new TRef_Part_Sql;
        w->show();
        QApplication::processEvents();
        const bool shown = w->boxes().code.edit->text() == first;
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        closeWindow(w);
        if (!shown) {
            state.SkipWithError("first row not shown");
            break;
        }
    }
    if (!prompt.entries.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("unexpected message: ") + prompt.texts().join(QLatin1Char('|'))));
}

// (b) On the search page, a code prefix typed into the search box: the grid moves to the first
// match and repaints.
void BM_ProductPrefixSearch(benchmark::State &state, QString backend, QString column)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    auto *w = new TRef_Part_Sql;
    w->show();
    QApplication::processEvents();
    w->SearchClick();
    auto *radio = w->findChild<QRadioButton *>(QStringLiteral("SearchKey_") + column);
    radio->click();
    QApplication::processEvents();
    auto *box = w->findChild<QLineEdit *>(QStringLiteral("SearchBox"));
    auto *grid = w->findChild<QTableView *>(QStringLiteral("SearchGrid"));
    const QStringList &prefixes = column == QLatin1String("pro_no") ? s->codePrefixes : s->namePrefixes;
    int i = 0, misses = 0;
    for (auto _ : state) {
        const QString prefix = prefixes.at(i++ % prefixes.size());
        QElapsedTimer t;
        t.start();
        box->setText(prefix);
        QApplication::processEvents();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        const QModelIndex cur = grid->currentIndex();
        if (!cur.isValid() || !w->searchModel()->valueAt(cur.row(), column).toString().startsWith(prefix))
            ++misses;
    }
    closeWindow(w);
    if (misses)
        state.SkipWithError(qPrintable(QStringLiteral("%1 searches did not land on a match").arg(misses)));
}

// (c) The bare query: the first code at or after the prefix, on a connection of its own.
void BM_BareSelect(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    Connection conn;
    if (!BenchCommon::openOrSkip(state, conn, *s->db))
        return;
    Query q(conn.db(),
            conn.dialect().limitSelect(QStringLiteral("pro_no from product where pro_no >= :mKey order by pro_no"), 1));
    int i = 0, misses = 0;
    for (auto _ : state) {
        const QString prefix = s->codePrefixes.at(i++ % s->codePrefixes.size());
        QElapsedTimer t;
        t.start();
        q.bind(QStringLiteral(":mKey"), prefix);
        const bool found = q.exec() && q.next();
        const QString key = found ? q.text(0) : QString();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!key.startsWith(prefix))
            ++misses;
    }
    if (misses)
        state.SkipWithError("bare select found no match");
}

void BM_CustomerRegisterOpen(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    CustomerRegisterMode.clear();
    ScriptedPrompt prompt;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *w = new TRef_Cust_Sql;
        w->show();
        QApplication::processEvents();
        // The walk-in customer "0" sorts first.
        const bool shown = w->boxText(QStringLiteral("cust_no")) == QLatin1String("0");
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        closeWindow(w);
        if (!shown) {
            state.SkipWithError("first row not shown");
            break;
        }
    }
}

// The customer search page opens on the name; the user types the beginning of a name.
void BM_CustomerNameSearch(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    CustomerRegisterMode.clear();
    ScriptedPrompt prompt;
    auto *w = new TRef_Cust_Sql;
    w->show();
    QApplication::processEvents();
    w->BitBtn1Click();
    QApplication::processEvents();
    auto *box = w->findChild<QLineEdit *>(QStringLiteral("Edit101"));
    auto *grid = w->findChild<QTableView *>(QStringLiteral("DBGrid2"));
    int i = 0, misses = 0;
    for (auto _ : state) {
        const QString prefix = s->customerNames.at(i++ % s->customerNames.size());
        QElapsedTimer t;
        t.start();
        box->setText(prefix);
        QApplication::processEvents();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        const QModelIndex cur = grid->currentIndex();
        if (!cur.isValid() ||
            !w->searchModel()->valueAt(cur.row(), QStringLiteral("cust_name")).toString().startsWith(prefix))
            ++misses;
    }
    closeWindow(w);
    if (misses)
        state.SkipWithError(qPrintable(QStringLiteral("%1 searches did not land on a match").arg(misses)));
}

// Where a search's time goes: the model's own steps, on a connection of its own. Find is
// findPrefix (first match and its row number), Page the grid's read of the page holding that row,
// Count the row count a (re)opened grid takes.
void BM_SearchModelStep(benchmark::State &state, QString backend, QString column, QString step)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    Connection conn;
    if (!BenchCommon::openOrSkip(state, conn, *s->db))
        return;
    PagedSqlModel model(conn.db(), conn.dialect(), QStringLiteral("product"), QStringLiteral("pro_no"),
                        {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")});
    model.setOrderColumn(column);
    const QStringList &prefixes = column == QLatin1String("pro_no") ? s->codePrefixes : s->namePrefixes;
    int i = 0;
    for (auto _ : state) {
        const QString prefix = prefixes.at(i++ % prefixes.size());
        QElapsedTimer t;
        if (step == QLatin1String("Find")) {
            t.start();
            benchmark::DoNotOptimize(model.findPrefix(prefix));
        } else if (step == QLatin1String("Page")) {
            model.reload(); // drops the page cache; the find then gives the page read its start
            const int row = model.findPrefix(prefix);
            t.start();
            benchmark::DoNotOptimize(model.data(model.index(std::max(0, row), 0)));
        } else {
            t.start();
            model.reload();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

// Every register opens a connection of its own: the part of opening that is not the window's.
void BM_ConnectionOpen(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Connection conn;
        const bool ok = conn.open(s->db->databaseKind(), s->db->connectionString());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(conn.errorText()));
            break;
        }
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    reg("ProductRegisterOpen", [backend](benchmark::State &st) { BM_ProductRegisterOpen(st, backend); });
    reg("ProductCodeSearch",
        [backend](benchmark::State &st) { BM_ProductPrefixSearch(st, backend, QStringLiteral("pro_no")); });
    reg("ProductNameSearch",
        [backend](benchmark::State &st) { BM_ProductPrefixSearch(st, backend, QStringLiteral("pro_name")); });
    reg("BareSelect", [backend](benchmark::State &st) { BM_BareSelect(st, backend); });
    reg("ConnectionOpen", [backend](benchmark::State &st) { BM_ConnectionOpen(st, backend); });
    for (const char *column : {"pro_no", "pro_name"})
        for (const char *step : {"Find", "Page", "Count"}) {
            if (QLatin1String(step) == QLatin1String("Count") && QLatin1String(column) == QLatin1String("pro_name"))
                continue;
            reg(std::string("SearchModel") + step + "/" + column, [backend, column, step](benchmark::State &st) {
                BM_SearchModelStep(st, backend, QLatin1String(column), QLatin1String(step));
            });
        }
    reg("CustomerRegisterOpen", [backend](benchmark::State &st) { BM_CustomerRegisterOpen(st, backend); });
    reg("CustomerNameSearch", [backend](benchmark::State &st) { BM_CustomerNameSearch(st, backend); });
}

// The offscreen platform warns on every window shown; that would bury the figures.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    g_previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
