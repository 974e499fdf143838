// The counter's scan on a large shop: one scanned code to one stored, priced line with the bill's
// totals rewritten (AddSaleLine: product look-up, stock test, price level, cost, insert, totals,
// header update, in one transaction), the same with the sale screen repainting its line grid,
// against the bare statements such a scan cannot do without; the scan that takes a mixed-item
// group across a tier, against its bare statements; and the totals of a long bill.
//
//   bench_pos [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//   SHOPGEN_PRODUCTS / SHOPGEN_SALES override the shop's size.

#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "pos/cpos_sql.h"
#include "pos/cshow_product.h"
#include "pos/posbill.h"
#include "pos/poslists.h"
#include "pos/poslookups.h"
#include "support/benchcommon.h"
#include "support/scriptedprompt.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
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
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

using BenchCommon::envInt;

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    ShopPlan plan;
    plan.products = envInt("SHOPGEN_PRODUCTS", plan.products);
    plan.salesDocuments = envInt("SHOPGEN_SALES", 40000);
    plan.receiptDocuments = envInt("SHOPGEN_RECEIPTS", 10000);
    plan.mixGroups = 20; // 200 products in mixed-item groups of 10, tiers 3 / 6 / 12
    plan.mixGroupProducts = 10;
    s->db = BenchCommon::generateShop(backend, plan, &s->data);
    if (!s->db)
        return nullptr;
    // The till checks stock on every scan; a large opening quantity keeps every scan sellable.
    s->db->exec(QStringLiteral("update kelvosys set POS_CHK_STK = '1', HAVE_VAT = '1', TYPE_VAT = '0'"));
    s->db->exec(QStringLiteral("update product set PRO_TOTAL = 100000000"));
    s->db->exec(QStringLiteral("update que set que_inv_v = 'IVAA2900000'"));
    std::fprintf(stderr, "%s: %lld products, %lld document lines generated in %.2f s\n", qPrintable(backend),
                 qlonglong(s->data.productCodes.size()), qlonglong(s->data.lines), s->data.seconds);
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
    OfficeCode = QStringLiteral("000");
    VatRateText = QStringLiteral("7");
    LoginStaffNo = QStringLiteral("E001");
    LoginStaffName = QStringLiteral("bench");
}

QString code(Shop *s, int i)
{
    const QStringList &c = s->data.productCodes;
    return c.at(int((qint64(i) * 7919) % c.size()));
}

std::unique_ptr<PosBill> newBill(const QSqlDatabase &db, QString *error)
{
    PosScreenSettings settings;
    if (!PosScreenSettings::load(db, &settings, error))
        return nullptr;
    auto bill = std::make_unique<PosBill>(db, PosScreen::Detailed, settings);
    const auto c = PosBill::findCustomer(db, QStringLiteral("0"));
    if (!c)
        return nullptr;
    bill->startBill(*c, LoginStaffNo, LoginStaffName);
    if (bill->CreateBillHeader(error) != PosBill::HeaderStatus::Created)
        return nullptr;
    return bill;
}

// AddSaleLine on bills of 50 lines: what one scan costs without the screen.
void BM_AddSaleLine(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    Connection conn;
    conn.open(s->db->databaseKind(), s->db->connectionString());
    QString error;
    auto bill = newBill(conn.db(), &error);
    int i = 0, failed = 0;
    for (auto _ : state) {
        if (bill->lineCount() >= 50) {
            state.PauseTiming();
            bill = newBill(conn.db(), &error);
            state.ResumeTiming();
        }
        QElapsedTimer t;
        t.start();
        const LineResult r = bill->AddSaleLine(code(s, i++), QStringLiteral("1"), QStringLiteral("0"), {});
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!r.stored())
            ++failed;
    }
    if (failed)
        state.SkipWithError(qPrintable(QStringLiteral("%1 scans not stored").arg(failed)));
}

// The same scan typed into the detailed screen's product field with Enter, until the new line is
// in the grid and the totals are repainted.
void BM_ScanOnScreen(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    auto *w = new Tpos_sql;
    w->show();
    QApplication::processEvents();
    auto startBill = [&]() {
        w->ClearSaleScreen();
        w->Edit1->setText(QStringLiteral("0"));
        w->Edit1KeyPress();
        QApplication::processEvents();
    };
    startBill();
    int i = 0, failed = 0;
    for (auto _ : state) {
        if (w->bill()->lineCount() >= 50) {
            state.PauseTiming();
            startBill();
            state.ResumeTiming();
        }
        const int before = w->bill()->lineCount();
        QElapsedTimer t;
        t.start();
        w->Edit4->setText(code(s, i++));
        w->Edit4KeyPress();
        QApplication::processEvents();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (w->bill()->lineCount() != before + 1)
            ++failed;
    }
    w->ClearSaleScreen();
    delete w;
    if (failed || !prompt.entries.isEmpty())
        state.SkipWithError(qPrintable(
            QStringLiteral("%1 scans not stored; %2").arg(failed).arg(prompt.texts().join(QLatin1Char('|')))));
}

// The statements a scan needs at the least: the product row by its code, one line insert and one
// header update, in a transaction.
void BM_BareStatements(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    Connection conn;
    conn.open(s->db->databaseKind(), s->db->connectionString());
    const QSqlDatabase db = conn.db();
    Query(db).exec(QStringLiteral("insert into invoice (inv_no) values ('BARE0000001')"));
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Transaction tx(db);
        Query p(db, QStringLiteral("select pro_no, pro_name, pro_sprice from product where pro_no = :mPro_No"));
        p.bind(QStringLiteral(":mPro_No"), code(s, i++));
        p.exec();
        p.next();
        const QString no = p.text(0), name = p.text(1), price = p.text(2);
        p.finish();
        Query ins(db, QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price) "
                                     "values ('BARE0000001', :a, :b, 1, :c, :c)"));
        ins.bind(QStringLiteral(":a"), no).bind(QStringLiteral(":b"), name).bind(QStringLiteral(":c"), price);
        ins.exec();
        Query up(db, QStringLiteral("update invoice set sum_total = :c where inv_no = 'BARE0000001'"));
        up.bind(QStringLiteral(":c"), price);
        up.exec();
        tx.commit();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

// A code of the shop's that belongs to no mixed-item group.
QString plainCode(Shop *s, int &i)
{
    static QSet<QString> grouped;
    if (grouped.isEmpty())
        for (const QStringList &g : std::as_const(s->data.mixGroups))
            for (const QString &c : g)
                grouped.insert(c);
    QString c;
    do
        c = code(s, i++);
    while (grouped.contains(c));
    return c;
}

// A bill of 29 lines, 11 of them of one mixed-item group (its second tier, 6 .. 11), takes its
// 30th line from the group: the scan stores the line and reprices all 12 lines of the group to
// the third tier with the header, in one transaction. Between the timed scans the line is
// deleted again (the group back to its second tier).
void BM_ScanCrossingTier(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    if (s->data.mixGroups.isEmpty() || s->data.mixGroups.first().isEmpty()) {
        state.SkipWithError("the shop has no mixed-item groups");
        return;
    }
    pointAt(s);
    ScriptedPrompt prompt;
    Connection conn;
    if (!BenchCommon::openOrSkip(state, conn, *s->db))
        return;
    Query(conn.db()).exec(QStringLiteral("update kelvosys set AUTO_MIX = '1'"));
    QString error;
    auto bill = newBill(conn.db(), &error);
    Query(conn.db()).exec(QStringLiteral("update kelvosys set AUTO_MIX = '0'"));
    if (!bill) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QStringList &group = s->data.mixGroups.first();
    int next = 0, failed = 0;
    for (int i = 0; i < 18; ++i)
        failed += !bill->AddSaleLine(plainCode(s, next), QStringLiteral("1"), QStringLiteral("0"), {}).stored();
    for (int i = 0; i < 11; ++i)
        failed += !bill->AddSaleLine(group.at(i % group.size()), QStringLiteral("1"), QStringLiteral("0"), {}).stored();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const LineResult r = bill->AddSaleLine(group.first(), QStringLiteral("1"), QStringLiteral("0"), {});
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.PauseTiming();
        if (!r.stored() || !r.linesRepriced || bill->lineCount() != 30)
            ++failed;
        const QList<SaleLineRow> lines = PosLists::billLines(conn.db(), bill->billNo());
        if (lines.isEmpty() || !bill->DeleteSaleLine(lines.last().autoId).done())
            ++failed;
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError(qPrintable(QStringLiteral("%1 scans or deletions failed").arg(failed)));
}

// What crossing a tier needs at the least: the bare scan (product, insert, header) and one
// update for each of the group's 12 lines, in a transaction.
void BM_BareCrossingTier(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    Connection conn;
    if (!BenchCommon::openOrSkip(state, conn, *s->db))
        return;
    const QSqlDatabase db = conn.db();
    Query(db).exec(QStringLiteral("insert into invoice (inv_no) values ('BARE0000002')"));
    for (int i = 0; i < 11; ++i)
        Query(db).exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty, unit_price, price) values "
                                      "('BARE0000002', 'X', 1, 1, 1)"));
    QList<qint64> ids;
    {
        Query q(db, QStringLiteral("select auto from invoice1 where inv_no = 'BARE0000002' order by auto"));
        q.exec();
        while (q.next())
            ids << q.value(0).toLongLong();
    }
    ids << ids.last();
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Transaction tx(db);
        Query p(db, QStringLiteral("select pro_no, pro_name, pro_sprice from product where pro_no = :mPro_No"));
        p.bind(QStringLiteral(":mPro_No"), code(s, i++));
        p.exec();
        p.next();
        const QString no = p.text(0), name = p.text(1), price = p.text(2);
        p.finish();
        Query ins(db, QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price) "
                                     "values ('BARE0000002', :a, :b, 1, :c, :c)"));
        ins.bind(QStringLiteral(":a"), no).bind(QStringLiteral(":b"), name).bind(QStringLiteral(":c"), price);
        ins.exec();
        for (qint64 id : std::as_const(ids)) {
            Query u(db, QStringLiteral("update invoice1 set unit_price = :u, price = :u, tax = 0, total = :u "
                                       "where auto = :a"));
            u.bind(QStringLiteral(":u"), price).bind(QStringLiteral(":a"), id);
            u.exec();
        }
        Query up(db, QStringLiteral("update invoice set sum_total = :c where inv_no = 'BARE0000002'"));
        up.bind(QStringLiteral(":c"), price);
        up.exec();
        tx.commit();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.PauseTiming();
        Query del(db, QStringLiteral("delete from invoice1 where inv_no = 'BARE0000002' and auto > :a"));
        del.bind(QStringLiteral(":a"), ids.last());
        del.exec();
        state.ResumeTiming();
    }
}

// The totals of a long bill from its stored lines.
void BM_TotalsOfLongBill(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    Connection conn;
    conn.open(s->db->databaseKind(), s->db->connectionString());
    QString error;
    auto bill = newBill(conn.db(), &error);
    const int lines = int(state.range(0));
    for (int i = 0; i < lines; ++i)
        bill->AddSaleLine(code(s, i), QStringLiteral("1"), QStringLiteral("0"), {});
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const auto totals = bill->RecalculateDocumentTotals(&error);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!totals || totals->lines != lines) {
            state.SkipWithError("wrong totals");
            break;
        }
    }
}

// The product search dialog (F1) on the whole shop: its own connection, every product read in
// code order, the remainders of the rows it shows summed, the window painted.
void BM_ProductSearchDialog(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            Tshow_product d;
            d.show();
            QApplication::processEvents();
            rows = d.model()->rowCount();
            if (d.model()->blocksSummed() < 1)
                state.SkipWithError("no remainders summed");
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["products"] = rows;
}

// The product list page (F8) of the detailed screen, opened after it was last left in code order,
// so that it reads its list again by name (as it does when the screen opens or on "Refresh"), and a
// name typed key by key up to its brand, one that starts about the middle of the list, until the
// grid shows the row it found.
void BM_ProductListPage(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    pointAt(s);
    ScriptedPrompt prompt;
    QString typed;
    {
        Connection conn;
        if (!BenchCommon::openOrSkip(state, conn, *s->db))
            return;
        const bool pg = s->db->kind() == DbKind::PostgreSQL;
        Query q(conn.db(), QStringLiteral("select pro_name from product order by coalesce(pro_name,'')%1, pro_no "
                                          "limit 1 offset %2")
                               .arg(pg ? QStringLiteral(" collate \"C\"") : QString())
                               .arg(s->data.productCodes.size() / 2));
        if (q.exec() && q.next())
            typed = q.text(0).section(QLatin1Char(' '), 0, 1); // the goods and the brand
    }
    if (typed.isEmpty()) {
        state.SkipWithError("no product name in the middle of the list");
        return;
    }
    auto w = std::make_unique<Tpos_sql>();
    w->show();
    QApplication::processEvents();
    int rows = 0, found = -1;
    for (auto _ : state) {
        state.PauseTiming();
        w->Button6Click();
        w->RadioGroup1[0]->setChecked(true);
        w->MaskEdit1->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        w->OpenProductList();
        for (const QChar c : std::as_const(typed)) // Thai letters: no key codes of their own
            QTest::sendKeyEvent(QTest::Click, w->MaskEdit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QApplication::processEvents();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        rows = w->productList()->rowCount();
        found = w->DBGrid5->currentIndex().row();
        if (!w->productList()->cell(found, 1).startsWith(typed)) {
            state.SkipWithError("the typed name was not found");
            break;
        }
    }
    w->Button6Click();
    state.counters["products"] = rows;
    state.counters["row"] = found;
    if (!prompt.entries.isEmpty())
        state.SkipWithError(qPrintable(prompt.texts().join(QLatin1Char('|'))));
}

// What the dialog cannot do without: the count, the first page of the product select and one
// grouped sum of the remainders for the rows of one screen.
void BM_ProductSearchBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        Connection conn;
        conn.open(s->db->databaseKind(), s->db->connectionString());
        Query count(conn.db());
        count.exec(QStringLiteral("select count(*) from product"));
        count.next();
        benchmark::DoNotOptimize(count.value(0));
        count.finish();
        Query q(conn.db());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select pro_no, pro_name, lot_default from product order by pro_no limit 200"));
        QStringList codes;
        while (q.next()) {
            codes << q.text(0);
            benchmark::DoNotOptimize(q.text(1));
            benchmark::DoNotOptimize(q.text(2));
        }
        q.finish();
        Query sum(conn.db(), ProductSearchModel::blockSql(ProductSearchModel::Block));
        for (int i = 0; i < ProductSearchModel::Block; ++i)
            sum.bind(QStringLiteral(":a%1").arg(i), codes.value(i)).bind(QStringLiteral(":b%1").arg(i), codes.value(i));
        sum.exec();
        while (sum.next())
            benchmark::DoNotOptimize(sum.value(2));
        sum.finish();
        conn.close();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    auto registerBackend = [](const QString &b) {
        const std::string n = b.toStdString();
        benchmark::RegisterBenchmark(("AddSaleLine/" + n).c_str(), BM_AddSaleLine, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ScanOnScreen/" + n).c_str(), BM_ScanOnScreen, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareStatements/" + n).c_str(), BM_BareStatements, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ScanCrossingTier/" + n).c_str(), BM_ScanCrossingTier, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareCrossingTier/" + n).c_str(), BM_BareCrossingTier, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TotalsOfLongBill/" + n).c_str(), BM_TotalsOfLongBill, b)
            ->Arg(50)
            ->Arg(300)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ProductSearchDialog/" + n).c_str(), BM_ProductSearchDialog, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ProductSearchBare/" + n).c_str(), BM_ProductSearchBare, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ProductListPage/" + n).c_str(), BM_ProductListPage, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    return BenchCommon::run(argc, argv, registerBackend, [] { g_shops.clear(); });
}
