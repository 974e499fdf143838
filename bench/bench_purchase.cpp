// The purchase form (goods receipts, kind 3): saving a new header and saving a line with the
// grid's read of the document's lines after it, each through the purchasing classes the window
// runs, against the bare statements the step needs.
//
//   bench_purchase [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop: the default catalogue (50,000 products) with PURCHBENCH_RECEIPTS (20,000) goods
// receipts of five lines, generated afresh for every run.

#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "purchasing/purchaseheader.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchaseline.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

constexpr int kKind = 3; // goods receipt, flat-rate tax

struct Shop {
    std::unique_ptr<TestDb> db;
    ShopData data;
    std::unique_ptr<Connection> conn; // the connection the window would have
    QString supplierNo, supplierName, staffName;
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    ShopPlan plan;
    plan.receiptDocuments = BenchCommon::envInt("PURCHBENCH_RECEIPTS", 20000);
    plan.linesPerDocument = 5;
    auto s = std::make_unique<Shop>();
    s->db = BenchCommon::generateShop(backend, plan, &s->data);
    if (!s->db)
        return nullptr;
    s->conn = std::make_unique<Connection>();
    if (!s->conn->open(s->db->databaseKind(), s->db->connectionString())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(backend), qPrintable(s->conn->errorText()));
        return nullptr;
    }
    QSqlQuery q(s->conn->db());
    if (!q.exec(QStringLiteral("select cust_no, cust_name from supply order by cust_no")) || !q.next()) {
        std::fprintf(stderr, "%s: no supplier\n", qPrintable(backend));
        return nullptr;
    }
    s->supplierNo = q.value(0).toString();
    s->supplierName = q.value(1).toString();
    if (!q.exec(QStringLiteral("select sale_name from sale order by sale_no")) || !q.next()) {
        std::fprintf(stderr, "%s: no staff\n", qPrintable(backend));
        return nullptr;
    }
    s->staffName = q.value(0).toString();
    std::fprintf(stderr, "%s: shop of %lld lines in %.1f s\n", qPrintable(backend), s->data.lines, s->data.seconds);
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// What the header boxes give the save on a new cash receipt (Tinstock's header save).
PurchaseHeaderSaveInput headerInput(const Shop *s)
{
    PurchaseHeaderSaveInput in;
    in.kind = kKind;
    in.adding = true;
    in.officeCode = QStringLiteral("000");
    in.time = QStringLiteral("10:00:00");
    in.dateText = QStringLiteral("15/06/2569");
    in.dueDate = in.dateText;
    in.termText = QStringLiteral("สด");
    in.staffName = s->staffName;
    in.supplierNo = s->supplierNo;
    in.supplierName = s->supplierName;
    in.typeVat = QStringLiteral("0");
    in.vatRateText = QStringLiteral("7");
    return in;
}

// The window's header save of a new document, PurchaseHeaderSave::save: the checks, then one
// transaction (the number and the staff number read under the que lock, que update, header insert
// that hands back the stored row); a new series asks its first number and saves again.
bool saveHeaderAsWindow(const Shop *s, QString *number, QString *error)
{
    PurchaseHeaderSaveInput in = headerInput(s);
    PurchaseHeaderSave::Result r = PurchaseHeaderSave::save(s->conn->db(), in);
    if (r.status == PurchaseHeaderSave::Status::NeedsFirstNumber) {
        in.firstCounter = QStringLiteral("500001"); // a series that starts after the generated numbers
        r = PurchaseHeaderSave::save(s->conn->db(), in);
    }
    if (r.status != PurchaseHeaderSave::Status::Ok) {
        *error = QStringLiteral("header save failed: ") + r.messages.join(u'|') + u' ' + r.error;
        return false;
    }
    if (number)
        *number = r.saved.inv_no;
    return true;
}

void BM_HeaderSave(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    for (auto _ : state) {
        QString error;
        QElapsedTimer t;
        t.start();
        const bool ok = saveHeaderAsWindow(s, nullptr, &error);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

// A stored row of the table as the template of the bare statements' values.
bool templateRow(const QSqlDatabase &db, const QString &table, QSqlRecord *row, QString *error)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(Dialect::of(db).limitSelect(QStringLiteral("* from %1 order by inv_no").arg(table), 1)) || !q.next()) {
        *error = q.lastError().text();
        return false;
    }
    *row = q.record();
    row->remove(row->indexOf(QStringLiteral("auto")));
    return true;
}

QString insertSql(const QString &table, const QSqlRecord &row)
{
    QStringList cols, marks;
    for (int i = 0; i < row.count(); ++i) {
        cols << row.fieldName(i);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(table, cols.join(u','), marks.join(u','));
}

// The bare statements of a header save, prepared once: the locked read of the last number, the
// header insert (the same columns), the que update, in one transaction.
void BM_HeaderBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const Dialect d = Dialect::of(db);
    QSqlRecord row;
    QString error;
    if (!templateRow(db, docKindInfo(kKind).headerTable, &row, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const int numberAt = row.indexOf(QStringLiteral("inv_no"));
    QSqlQuery last(db), ins(db), upd(db);
    if (!last.prepare(
            QStringLiteral("select QUE_ORD_N from que%1 where que_id = 1%2").arg(d.lockHint(), d.forUpdate())) ||
        !ins.prepare(insertSql(docKindInfo(kKind).headerTable, row)) ||
        !upd.prepare(QStringLiteral("update que set QUE_ORD_N = ? where que_id = 1"))) {
        state.SkipWithError(qPrintable(QStringLiteral("prepare failed: ") + last.lastError().text() +
                                       ins.lastError().text() + upd.lastError().text()));
        return;
    }
    // Numbers go on from the series' stored last number, as the window's save does: with
    // interleaved repetitions both paths draw from the one series and never collide.
    const QString head = DocumentNumbering::seriesHead(db, kKind, &error);
    if (head.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        bool ok;
        {
            Transaction tx(db);
            ok = tx.isActive() && last.exec() && last.next();
            const QString stored = ok ? last.value(0).toString() : QString();
            last.finish();
            const QString number = DocumentNumbering::isUsable(head, stored)
                                       ? DocumentNumbering::nextAfter(head, stored)
                                       : DocumentNumbering::firstNumber(head, QStringLiteral("900000"));
            ok = ok && !number.isEmpty();
            for (int i = 0; ok && i < row.count(); ++i)
                ins.bindValue(i, i == numberAt ? QVariant(number) : row.value(i));
            ok = ok && ins.exec();
            upd.bindValue(0, number);
            ok = ok && upd.exec() && tx.commit();
            if (!ok)
                error = last.lastError().text() + ins.lastError().text() + upd.lastError().text() + tx.errorText();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

// The open document the lines go to: a new one every tenth line.
struct OpenDocument {
    QString number;
    int lines = 0;
    bool next(const Shop *s, QString *error)
    {
        if (!number.isEmpty() && lines < 10)
            return true;
        lines = 0;
        return saveHeaderAsWindow(s, &number, error);
    }
};

// One received line as the line panel's OK saves it: the panel's checks, PurchaseLineStore::save
// (line insert, product prices, header totals from the lines, one transaction), then the grid's
// read of the document's lines. gridRead false: the save alone.
void BM_LineSave(benchmark::State &state, QString backend, bool gridRead)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    PurchaseLineStore store(db, kKind, QStringLiteral("0"));
    OpenDocument doc;
    int k = 0;
    QString error;
    for (auto _ : state) {
        state.PauseTiming();
        const bool docOk = doc.next(s, &error);
        state.ResumeTiming();
        if (!docOk) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        const QString code = s->data.productCodes.at((k++ * 97) % s->data.productCodes.size());
        PurchaseLine l;
        l.inv_no = doc.number;
        l.of_no = QStringLiteral("000");
        l.inv_date = QStringLiteral("15/06/2569");
        l.inv_time = QStringLiteral("10:00:00");
        l.cust_no = s->supplierNo;
        l.pro_no = code;
        l.pro_name = QStringLiteral("สินค้า");
        l.pro_qty = Money::fromInt(12);
        l.pro_unit = QStringLiteral("ชิ้น");
        l.unit_price = Money::fromString(QStringLiteral("15.50"));
        l.type_price = QStringLiteral("0");
        l.salePrices = {Money::fromInt(20), Money::fromInt(19), Money::fromInt(18), Money::fromInt(17),
                        Money::fromInt(16)};
        l.warn_date = l.inv_date;
        l.exp_date = l.inv_date;
        l.tax_rate = Money::fromInt(7);
        l.cut_stock = QStringLiteral("1");
        QElapsedTimer t;
        t.start();
        bool ok = store.check(true, l.pro_no, l.attrib, Money(), Money(), l.pro_qty) == PurchaseLineStore::Check::Ok;
        ok = ok && store.save(true, l, QString(), Money());
        if (ok && gridRead)
            ok = !store.lines(doc.number).isEmpty();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(QStringLiteral("line save failed: ") + store.errorText()));
            break;
        }
        ++doc.lines;
    }
}

// The bare statements of a received line, prepared once: the line insert (the same columns), the
// product's prices, the document's lines for the totals, the header update, one transaction; then
// the grid's read of every column of the document's lines.
void BM_LineBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const QString lineTable = docKindInfo(kKind).lineTable, headTable = docKindInfo(kKind).headerTable;
    QSqlRecord row;
    QString error;
    if (!templateRow(db, lineTable, &row, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const int numberAt = row.indexOf(QStringLiteral("inv_no")), codeAt = row.indexOf(QStringLiteral("pro_no"));
    QSqlQuery ins(db), prod(db), tot(db), head(db), grid(db);
    for (QSqlQuery *q : {&ins, &prod, &tot, &head, &grid})
        q->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!ins.prepare(insertSql(lineTable, row)) ||
        !prod.prepare(QStringLiteral("update product set pro_bprice = ?, pro_sprice = ?, pro_sp2 = ?, pro_sp3 = ?, "
                                     "pro_sp4 = ?, pro_sp5 = ?, type_price = ?, lot_default = ? where pro_no = ?")) ||
        !tot.prepare(
            QStringLiteral("select pro_qty, unit_price, discount, tax_rate from %1 where inv_no = ? order by auto")
                .arg(lineTable)) ||
        !head.prepare(QStringLiteral("update %1 set total = ?, discount = ?, tax = ?, sum_total = ? where inv_no = ?")
                          .arg(headTable)) ||
        !grid.prepare(QStringLiteral("select * from %1 where inv_no = ? order by auto").arg(lineTable))) {
        state.SkipWithError("prepare failed");
        return;
    }
    OpenDocument doc;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool docOk = doc.next(s, &error);
        state.ResumeTiming();
        if (!docOk) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        const QString code = s->data.productCodes.at((k++ * 97) % s->data.productCodes.size());
        QElapsedTimer t;
        t.start();
        bool ok;
        {
            Transaction tx(db);
            ok = tx.isActive();
            for (int i = 0; ok && i < row.count(); ++i)
                ins.bindValue(i, i == numberAt ? QVariant(doc.number) : i == codeAt ? QVariant(code) : row.value(i));
            ok = ok && ins.exec();
            const QVariantList p{QStringLiteral("15.5000"),
                                 QStringLiteral("20.0000"),
                                 QStringLiteral("19.0000"),
                                 QStringLiteral("18.0000"),
                                 QStringLiteral("17.0000"),
                                 QStringLiteral("16.0000"),
                                 QStringLiteral("0"),
                                 QString(),
                                 code};
            for (int i = 0; i < p.size(); ++i)
                prod.bindValue(i, p.at(i));
            ok = ok && prod.exec();
            tot.bindValue(0, doc.number);
            ok = ok && tot.exec();
            QList<TotalsLine> tl;
            while (ok && tot.next())
                tl.append({Money::fromVariant(tot.value(0)), Money::fromVariant(tot.value(1)),
                           Money::fromVariant(tot.value(2)), Money::fromVariant(tot.value(3))});
            tot.finish();
            const PurchaseTotals pt = PurchaseTotals::compute(kKind, QStringLiteral("0"), Money(), tl);
            int i = 0;
            for (const Money &m : {pt.sum, pt.discount, pt.vat, pt.grandTotal})
                head.bindValue(i++, m.toSql());
            head.bindValue(4, doc.number);
            ok = ok && head.exec() && tx.commit();
            if (!ok)
                error = ins.lastError().text() + prod.lastError().text() + tot.lastError().text() +
                        head.lastError().text() + tx.errorText();
        }
        grid.bindValue(0, doc.number);
        ok = ok && grid.exec();
        int n = 0;
        const int cols = ok ? grid.record().count() : 0;
        while (ok && grid.next()) {
            for (int c = 0; c < cols; ++c)
                benchmark::DoNotOptimize(grid.value(c));
            ++n;
        }
        grid.finish();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok || n == 0) {
            state.SkipWithError(qPrintable(QStringLiteral("bare line failed: ") + error + grid.lastError().text()));
            break;
        }
        ++doc.lines;
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    reg("PurchaseHeaderBare", [backend](benchmark::State &st) { BM_HeaderBare(st, backend); });
    reg("PurchaseHeaderSave", [backend](benchmark::State &st) { BM_HeaderSave(st, backend); });
    reg("PurchaseLineBare", [backend](benchmark::State &st) { BM_LineBare(st, backend); });
    reg("PurchaseLineSaveOnly", [backend](benchmark::State &st) { BM_LineSave(st, backend, false); });
    reg("PurchaseLineSave", [backend](benchmark::State &st) { BM_LineSave(st, backend, true); });
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
