// One sale line typed through the trade-document form on a large catalogue: "add line", the
// 13 digits of a product code key by key (the grid follows every key), Enter, the quantity, OK.
//
//   bench_saleform [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_PRODUCTS overrides the catalogue (default 200,000 products).
//
// CodeTyping is the 13 keys alone; TypedLine the whole line, the save included. Every twentieth
// line starts a new document (untimed), so the totals read a document of a usual size.

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "sales/cmobile.h"
#include "support/benchcommon.h"
#include "support/builders.h"
#include "support/scriptedprompt.h"
#include "support/shopgen.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
    QStringList codes; // 13-digit codes spread over the catalogue
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    ShopPlan plan;
    plan.products = BenchCommon::envInt("SHOPGEN_PRODUCTS", 200000);
    plan.customers = 1000;
    s->db = BenchCommon::generateShop(backend, plan, &s->data);
    if (!s->db)
        return nullptr;
    if (!Build::addStaff(s->db->db(), QStringLiteral("S01"), QStringLiteral("สมชาย"))) {
        std::fprintf(stderr, "%s: cannot add the salesperson\n", qPrintable(backend));
        return nullptr;
    }
    const QStringList &all = s->data.productCodes;
    for (int i = 0; i < all.size() && s->codes.size() < 256; i += qMax(1, int(all.size() / 300)))
        if (all.at(i).size() == 13)
            s->codes << all.at(i);
    // Every typed line sells one: the typed products keep stock through every run and repetition
    // (the generator gives each 0 to 500).
    Query stock(s->db->db(), QStringLiteral("update product set pro_total = 1000000 where pro_no = :code"));
    for (const QString &code : std::as_const(s->codes)) {
        stock.bind(QStringLiteral(":code"), code);
        if (!stock.exec()) {
            std::fprintf(stderr, "%s: cannot stock the typed products: %s\n", qPrintable(backend),
                         qPrintable(stock.errorText()));
            return nullptr;
        }
    }
    std::fprintf(stderr, "%s: %lld products\n", qPrintable(backend), qlonglong(all.size()));
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

QLineEdit *box(Tmobile *f, const char *name)
{
    return f->findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *button(Tmobile *f, const char *name)
{
    return f->findChild<QPushButton *>(QLatin1String(name));
}

void enter(Tmobile *f, const char *name, const QString &text)
{
    QLineEdit *e = box(f, name);
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}

// A saved cash-sale header to add lines to.
bool newDocument(Tmobile *f)
{
    button(f, "SpeedButton1")->click();
    enter(f, "Edit2", QStringLiteral("10000001"));
    button(f, "Button88")->click();
    return f->DocumentEditMode() == QLatin1String("normal");
}

void BM_SaleForm(benchmark::State &state, QString backend, bool wholeLine)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    signIn();
    BenchCommon::pointAt(*s->db);
    DocumentKind = 1;
    ScriptedPrompt prompt;
    prompt.answerText(QStringLiteral("000001"));
    auto *f = new Tmobile;
    f->show();
    QApplication::processEvents();
    if (!newDocument(f)) {
        state.SkipWithError("header not saved");
        delete f;
        return;
    }
    int i = 0, lines = 0, failed = 0;
    for (auto _ : state) {
        if (lines == 20) {
            if (!newDocument(f)) {
                state.SkipWithError("header not saved");
                break;
            }
            lines = 0;
        }
        const QString code = s->codes.at(i++ % s->codes.size());
        QLineEdit *codeBox = box(f, "MaskEdit1");
        QElapsedTimer t;
        t.start();
        button(f, "BitBtn1")->click();
        codeBox->setFocus();
        QTest::keyClicks(codeBox, code);
        if (wholeLine) {
            QTest::keyClick(codeBox, Qt::Key_Return);
            box(f, "Edit5")->setText(QStringLiteral("1"));
            button(f, "Button2")->click();
            QApplication::processEvents();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (wholeLine) {
            if (f->DocumentLineMode() != QLatin1String("normal"))
                ++failed;
            ++lines;
        } else {
            button(f, "Button1")->click(); // end the line, untimed
        }
    }
    f->close();
    delete f;
    if (failed)
        state.SkipWithError(qPrintable(
            QStringLiteral("%1 lines not saved: %2").arg(failed).arg(prompt.texts().join(QLatin1Char('|')))));
}

void registerBackend(const QString &backend)
{
    const std::string b = backend.toStdString();
    benchmark::RegisterBenchmark(("CodeTyping/" + b).c_str(), BM_SaleForm, backend, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("TypedLine/" + b).c_str(), BM_SaleForm, backend, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerBackend, [] { g_shops.clear(); });
}
