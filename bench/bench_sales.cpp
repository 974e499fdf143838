// The trade-document form on a large shop: saving a header and entering one line by product code,
// each through the sales classes the window runs, against the bare statements the step needs.
//
//   bench_sales [--benchmark_filter=...]     SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop: 50,000 products, 20,000 customers and three years of trade, 400,000 sales of five
// lines (2,000,000 invoice1 lines, stk_post 1) and 40,000 goods receipts (200,000 order1 lines,
// stk_post 2). SQLite builds it once into /tmp/tandoro-bench/ (the file name carries the plan and a
// hash of schema and seed) and copies that file for every run; PostgreSQL generates it once per run
// into a database dropped at the end. SALESBENCH_SALES / SALESBENCH_RECEIPTS override the document
// counts (a smaller shop for a quick try).

#include "core/pricelevels.h"
#include "core/stockbalance.h"
#include "masterdata/productpick.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/documentheader.h"
#include "sales/headersave.h"
#include "sales/lineamounts.h"
#include "sales/linesave.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    std::unique_ptr<TestDb> pg;         // postgres: the generated database of this run
    std::unique_ptr<QTemporaryDir> dir; // sqlite: the run's copy of the cached file
    QString kindText, connectionString;
    QStringList stockProducts; // stock-kept products with plenty left, spread over the catalogue
    QString customerNo, customerName, salesName;
    qint64 saleLines = 0, receiptLines = 0;
    std::unique_ptr<Connection> conn; // the connection the window would have
};

std::map<QString, std::unique_ptr<Shop>> g_shops;

bool buildSqliteCache(const QString &path, const ShopPlan &plan, QString *error)
{
    TestDb t(QStringLiteral("sqlite"));
    if (!t.ok()) {
        *error = t.errorText();
        return false;
    }
    // Random product codes go into the line indexes: a page cache of the whole file keeps those
    // inserts in memory (the default 2 MB would re-read pages all the time).
    QSqlQuery(t.db()).exec(QStringLiteral("pragma cache_size = -2000000"));
    ShopData data;
    std::fprintf(stderr, "sqlite: generating the large shop into %s ...\n", qPrintable(path));
    if (!ShopGen::generate(t, plan, &data, error))
        return false;
    std::fprintf(stderr, "sqlite: %lld lines in %.1f s\n", data.lines, data.seconds);
    const QString tmp = path + QStringLiteral(".part");
    QFile::remove(tmp);
    QSqlQuery v(t.db());
    // VACUUM INTO writes a whole, compact copy whatever the journal mode; the path is our own.
    if (!v.exec(
            QStringLiteral("vacuum into '%1'").arg(QString(tmp).replace(QLatin1Char('\''), QStringLiteral("''"))))) {
        *error = v.lastError().text();
        return false;
    }
    if (!QFile::rename(tmp, path)) {
        *error = QStringLiteral("cannot rename ") + tmp;
        return false;
    }
    return true;
}

bool readShopFacts(Shop *s, QString *error)
{
    const QSqlDatabase db = s->conn->db();
    Query q(db);
    // A series that continues after the generated documents, as in a live shop.
    for (const auto &[kindDigit, column] : {std::pair{"1", "QUE_INV_N"}, std::pair{"2", "QUE_INV_V"}}) {
        Query m(db, QStringLiteral("select max(inv_no) from invoice where inv_no like :mHead"));
        m.bind(QStringLiteral(":mHead"), QStringLiteral("IVAA") + QLatin1String(kindDigit) + QLatin1Char('%'));
        if (!m.exec() || !m.next()) {
            *error = m.errorText();
            return false;
        }
        Query u(db, QStringLiteral("update que set %1 = :mLast where que_id = 1").arg(QLatin1String(column)));
        u.bind(QStringLiteral(":mLast"), m.text(0));
        if (!u.exec()) {
            *error = u.errorText();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("select count(*) from invoice1")) || !q.next()) {
        *error = q.errorText();
        return false;
    }
    s->saleLines = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("select count(*) from order1")) || !q.next()) {
        *error = q.errorText();
        return false;
    }
    s->receiptLines = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("select sale_name from sale order by sale_no")) || !q.next()) {
        *error = QStringLiteral("no staff");
        return false;
    }
    s->salesName = q.text(0);
    if (!q.exec(QStringLiteral("select cust_no, cust_name from customer where cust_no <> '0' order by cust_no")) ||
        !q.next()) {
        *error = QStringLiteral("no customer");
        return false;
    }
    s->customerNo = q.text(0);
    s->customerName = q.text(1);
    // Stock-kept products spread over the catalogue whose balance covers many sales of one unit:
    // a run sells some thousands of units over them.
    QStringList all;
    if (!q.exec(QStringLiteral("select pro_no from product where cut_stock = '1' order by pro_no"))) {
        *error = q.errorText();
        return false;
    }
    while (q.next())
        all << q.text(0);
    for (int i = 0; i < all.size() && s->stockProducts.size() < 1000; i += 23) {
        const auto r = StockBalance::remainingWithOpening(db, all.at(i), QString(), error);
        if (!r)
            return false;
        if (*r >= Money::fromInt(400))
            s->stockProducts << all.at(i);
    }
    if (s->stockProducts.size() < 100) {
        *error = QStringLiteral("too few products with stock (%1)").arg(s->stockProducts.size());
        return false;
    }
    return true;
}

std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    s->backend = backend;
    const ShopPlan plan = BenchCommon::largeSalesPlan();
    QString error;
    bool ok = true;
    QElapsedTimer t;
    t.start();
    if (backend == QLatin1String("sqlite")) {
        const QString folder = QStringLiteral("/tmp/tandoro-bench");
        QDir().mkpath(folder);
        const QString cache =
            folder + QStringLiteral("/shop-") + BenchCommon::shopCacheKey(plan) + QStringLiteral(".s3db");
        if (!QFile::exists(cache))
            ok = buildSqliteCache(cache, plan, &error);
        if (ok) {
            s->dir = std::make_unique<QTemporaryDir>();
            const QString file = s->dir->filePath(QStringLiteral("data.s3db"));
            ok = QFile::copy(cache, file);
            if (!ok)
                error = QStringLiteral("cannot copy ") + cache;
            s->kindText = QStringLiteral("3");
            s->connectionString = QStringLiteral("Data Source=") + file;
            std::fprintf(stderr, "sqlite: using %s\n", qPrintable(cache));
        }
    } else {
        s->pg = std::make_unique<TestDb>(backend);
        ShopData data;
        std::fprintf(stderr, "postgres: generating the large shop ...\n");
        ok = ShopGen::generate(*s->pg, plan, &data, &error);
        if (ok) {
            std::fprintf(stderr, "postgres: %lld lines in %.1f s\n", data.lines, data.seconds);
            s->kindText = s->pg->databaseKind();
            s->connectionString = s->pg->connectionString();
        }
    }
    if (ok) {
        s->conn = std::make_unique<Connection>();
        ok = s->conn->open(s->kindText, s->connectionString);
        if (!ok)
            error = s->conn->errorText();
    }
    if (ok)
        ok = readShopFacts(s.get(), &error);
    // An experiment, not the schema: the stock sums served from the index alone.
    if (ok && qEnvironmentVariableIntValue("SALESBENCH_COVERING") == 1) {
        QSqlQuery q(s->conn->db());
        for (const char *t : {"invoice1", "order1"}) {
            ok = ok && q.exec(QStringLiteral("create index ix_%1_stock_cover on %1 (pro_no, attrib, stk_post, pro_qty)")
                                  .arg(QLatin1String(t)));
            ok = ok && q.exec(QStringLiteral("analyze %1").arg(QLatin1String(t)));
        }
        if (!ok)
            error = q.lastError().text();
        else
            std::fprintf(stderr, "%s: covering stock indexes added (experiment)\n", qPrintable(backend));
    }
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    std::fprintf(stderr, "%s: shop ready in %.1f s: %lld sale lines, %lld receipt lines, %lld test products\n",
                 qPrintable(backend), t.nsecsElapsed() / 1e9, s->saleLines, s->receiptLines,
                 qlonglong(s->stockProducts.size()));
    return s;
}

Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// ---------------------------------------------------------------------------------------------
// Header save

// What the header boxes hold when Save is pressed on a new cash sale.
HeaderSaveInput headerInput(const Shop *s)
{
    HeaderSaveInput in;
    in.kind = 1;
    in.mode = EditMode::Add;
    in.dateText = QStringLiteral("15/06/2569");
    in.termText = QStringLiteral("สด");
    in.salesName = s->salesName;
    in.customerNo = s->customerNo;
    in.customerName = s->customerName;
    in.typeVat = QStringLiteral("0");
    in.officeCode = QStringLiteral("000");
    in.vatRateText = QStringLiteral("7");
    return in;
}

// The save button's logic without widgets (Button88Click) on a new document: the checks, then
// HeaderSave::save (the salesperson's number read with the series under its lock, header insert
// that hands back the stored row and whether the number has lines, que update, one transaction);
// a series without a number of its head comes back for the first-number prompt.
bool saveHeaderAsWindow(const QSqlDatabase &db, const HeaderSaveInput &in, QString *number, QString *error)
{
    bool focusTerm = false;
    const QStringList refusals = HeaderSave::check(in, &focusTerm);
    if (!refusals.isEmpty()) {
        *error = refusals.join(QLatin1Char('|'));
        return false;
    }
    const HeaderSave::Result r = HeaderSave::save(db, in);
    if (r.status != HeaderSave::Status::Ok) {
        *error = r.messages.join(QLatin1Char('|')) + QLatin1Char(' ') + r.error;
        return false;
    }
    if (number)
        *number = r.saved.inv_no;
    return true;
}

void BM_HeaderSave(benchmark::State &state, QString backend, bool wholeButton)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const HeaderSaveInput in = headerInput(s);
    for (auto _ : state) {
        QString error;
        QElapsedTimer t;
        t.start();
        bool ok;
        if (wholeButton) {
            ok = saveHeaderAsWindow(db, in, nullptr, &error);
        } else {
            const HeaderSave::Result r = HeaderSave::save(db, in);
            ok = r.status == HeaderSave::Status::Ok;
            if (!ok)
                error = r.messages.join(QLatin1Char('|')) + QLatin1Char(' ') + r.error;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

// The bare statements: the 35-column insert and the que update in one transaction, prepared once;
// withRead adds the locked read of the last number the save cannot do without.
void BM_HeaderBare(benchmark::State &state, QString backend, bool withRead)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const Dialect d = Dialect::of(db);
    QSqlQuery last(db), ins(db), upd(db);
    const QStringList &cols = DocumentHeaderRecord::saleColumns();
    QStringList marks(QList<QString>(cols.size(), QStringLiteral("?")));
    if (!last.prepare(
            QStringLiteral("select QUE_INV_N from que%1 where que_id = 1%2").arg(d.lockHint(), d.forUpdate())) ||
        !ins.prepare(QStringLiteral("insert into invoice (%1) values (%2)")
                         .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))) ||
        !upd.prepare(QStringLiteral("update que set QUE_INV_N = ? where que_id = 1"))) {
        state.SkipWithError("prepare failed");
        return;
    }
    // A header as the save writes it (cash sale, no lines yet).
    HeaderSaveInput in = headerInput(s);
    QVariantList values{QString(),
                        QStringLiteral("000"),
                        QString(),
                        QString(),
                        QString(),
                        QStringLiteral("1"),
                        in.dateText,
                        QStringLiteral("10:00:00"),
                        QString(),
                        QString(),
                        in.customerNo,
                        in.customerName,
                        QString(),
                        QStringLiteral("E001"),
                        in.salesName,
                        QString(),
                        QStringLiteral("7.0000"),
                        QStringLiteral("0.0000"),
                        QStringLiteral("0.0000"),
                        QStringLiteral("0.0000"),
                        in.dateText,
                        QString(),
                        0,
                        QString(),
                        0,
                        QString(),
                        1,
                        in.termText,
                        QStringLiteral("0.0000"),
                        QStringLiteral("0.0000"),
                        QStringLiteral("0.0000"),
                        QString(),
                        QString(),
                        QString(),
                        QString()};
    Q_ASSERT(values.size() == cols.size());
    // The series continues from que, as the saves interleaved with these repetitions do.
    QString current;
    {
        Query q(db);
        if (!q.exec(QStringLiteral("select QUE_INV_N from que where que_id = 1")) || !q.next()) {
            state.SkipWithError("no que row");
            return;
        }
        current = q.text(0);
    }
    QString error;
    for (auto _ : state) {
        if (!withRead) {
            // Untimed: the saves interleaved with these repetitions move the series on too.
            Query q(db);
            if (q.exec(QStringLiteral("select QUE_INV_N from que where que_id = 1")) && q.next())
                current = q.text(0);
        }
        QElapsedTimer t;
        t.start();
        bool ok;
        {
            Transaction tx(db);
            ok = tx.isActive();
            if (ok && withRead) {
                ok = last.exec() && last.next();
                if (ok)
                    current = last.value(0).toString();
                last.finish();
            }
            const QString number =
                current.left(5) + QString::number(current.mid(5).toInt() + 1).rightJustified(6, u'0');
            values[0] = number;
            values[4] = HeaderSave::billingKey(in.dateText, number, in.customerNo);
            for (int i = 0; ok && i < values.size(); ++i)
                ins.bindValue(i, values.at(i));
            ok = ok && ins.exec();
            upd.bindValue(0, number);
            ok = ok && upd.exec() && tx.commit();
            if (ok)
                current = number;
            else
                error = ins.lastError().text() + upd.lastError().text() + tx.errorText();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Line entry

// The open document the lines go to: a new one every tenth line, so that the totals read a
// document of a usual size rather than one that grows with the iterations.
struct OpenDocument {
    QString number;
    int lines = 0;
    bool next(const Shop *s, QString *error)
    {
        if (!number.isEmpty() && lines < 10)
            return true;
        lines = 0;
        return saveHeaderAsWindow(s->conn->db(), headerInput(s), &number, error);
    }
};

struct LineContext {
    QString docDate = QStringLiteral("15/06/2569"), docTime = QStringLiteral("10:00:00");
    PriceLevels::Thresholds thresholds{};
    QString custGroup = QStringLiteral("A");
};

// What the line panel does from the typed product code to the saved line and the refreshed totals:
// MaskEdit1KeyPress (the code looked up exactly), PickProductForLine (ProductPick::forSale: the
// product row, the price for quantity 1, the stock shown), Button2Click (LineSave::save: product
// locked, stock checked again, line inserted, header totals rewritten, one transaction) and the
// window's refresh after it (the lines grid and the totals shown are the ones the save returned).
// part: 0 all, 1 the pick only (up to the stock shown), 2 LineSave::save only (pick untimed).
bool enterLine(const QSqlDatabase &db, const LineContext &c, const QString &docNumber, const QString &customerNo,
               const QString &typed, int part, qint64 *nanos, QString *error)
{
    QElapsedTimer t;
    t.start();
    qint64 untimed = 0;

    const auto found = ProductPick::resolveProduct(db, typed, error);
    if (!found || found->proNo.isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("product not found: ") + typed;
        return false;
    }
    const QString code = found->proNo;
    SalePickInput pin;
    pin.kind = 1;
    pin.code = code;
    pin.known = found;
    pin.grade = c.custGroup;
    pin.thresholds = c.thresholds;
    const SalePick pick = ProductPick::forSale(db, pin);
    if (!pick.ok) {
        *error = pick.error;
        return false;
    }
    DocumentLine line;
    line.pro_no = pick.product.proNo;
    line.pro_name = pick.product.proName;
    line.pro_mix = pick.product.proMix;
    line.attrib = pick.lot;
    line.tax_rate = pick.product.taxRate;
    line.pro_unit = pick.product.proUnit;
    line.s_price = pick.cost;
    line.unit_price = pick.unitPrice;
    const Money qty = Money::fromInt(1);
    if (pick.remaining < qty) {
        *error = QStringLiteral("no stock for ") + code;
        return false;
    }
    if (part == 1) {
        *nanos = t.nsecsElapsed();
        return true;
    }
    if (part == 2)
        untimed = t.nsecsElapsed();

    LineSaveInput in;
    in.kind = 1;
    in.typeVat = QStringLiteral("0");
    in.autoMix = QStringLiteral("0");
    in.mode = EditMode::Add;
    in.docNumber = docNumber;
    in.branch = QStringLiteral("000");
    in.docDate = c.docDate;
    in.docTime = c.docTime;
    in.customerNo = customerNo;
    in.line = line;
    in.line.pro_qty = qty;
    const LineSave::Result r = LineSave::save(db, in);
    if (r.status != LineSave::Status::Ok) {
        *error = r.message + QLatin1Char(' ') + r.error;
        return false;
    }
    if (part == 2) {
        *nanos = t.nsecsElapsed() - untimed;
        return true;
    }
    // The grid and the totals shown are the lines and totals the save returned, as the window
    // takes them (its grid model holds the rows): nothing is read again.
    if (!r.lines) {
        *error = QStringLiteral("the save returned no lines");
        return false;
    }
    DocumentLineRows shown = *r.lines;
    benchmark::DoNotOptimize(shown);
    *nanos = t.nsecsElapsed();
    return true;
}

void BM_LineEntry(benchmark::State &state, QString backend, int part)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    LineContext c;
    c.thresholds = PriceLevels::readThresholds(db).value_or(PriceLevels::Thresholds{});
    OpenDocument doc;
    int i = 0;
    for (auto _ : state) {
        QString error;
        if (!doc.next(s, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        const QString code = s->stockProducts.at((i++ * 7) % s->stockProducts.size());
        qint64 nanos = 0;
        if (!enterLine(db, c, doc.number, s->customerNo, code, part, &nanos, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        if (part != 1)
            ++doc.lines;
        state.SetIterationTime(nanos / 1e9);
    }
}

// The stock check alone: StockBalance::remainingWithOpening (two index sums and the opening
// quantity), as the pick and the save each run it.
void BM_StockCheck(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    int i = 0;
    for (auto _ : state) {
        const QString code = s->stockProducts.at((i++ * 7) % s->stockProducts.size());
        QElapsedTimer t;
        t.start();
        const auto r = StockBalance::remainingWithOpening(db, code, QString());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!r) {
            state.SkipWithError("stock query failed");
            break;
        }
    }
}

// The bare statements a line needs, prepared once, in one transaction: the product row (code,
// name, unit, price, tax rate, cut-stock, opening quantity), the two stock sums, the line insert,
// the document's lines for the totals and the header update.
void BM_LineBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    QSqlQuery prod(db), in(db), out(db), ins(db), lines(db), head(db);
    const bool prepared =
        prod.prepare(QStringLiteral(
            "select pro_no, pro_name, pro_unit, pro_sprice, tax_rate, cut_stock, pro_total, lot_default, "
            "pro_bprice from product where pro_no = ?")) &&
        in.prepare(QStringLiteral(
            "select sum(pro_qty) from order1 where pro_no = ? and stk_post = 2 and (attrib = '' or attrib is null)")) &&
        out.prepare(QStringLiteral("select sum(pro_qty) from invoice1 where pro_no = ? and stk_post = 1 and (attrib = "
                                   "'' or attrib is null)")) &&
        ins.prepare(QStringLiteral(
            "insert into invoice1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, pro_mix, "
            "attrib, attrib2, pro_qty, pro_unit, unit_price, earn, warn_date, discount, v_status, price, "
            "s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, stk_post) values "
            "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")) &&
        lines.prepare(
            QStringLiteral("select pro_qty, unit_price, discount, tax_rate from invoice1 where inv_no = ?")) &&
        head.prepare(
            QStringLiteral("update invoice set total = ?, discount = ?, tax = ?, sum_total = ? where inv_no = ?"));
    if (!prepared) {
        state.SkipWithError("prepare failed");
        return;
    }
    const LineContext c;
    OpenDocument doc;
    int i = 0;
    for (auto _ : state) {
        QString error;
        if (!doc.next(s, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        const QString code = s->stockProducts.at((i++ * 7) % s->stockProducts.size());
        QElapsedTimer t;
        t.start();
        bool ok;
        {
            Transaction tx(db);
            ok = tx.isActive();
            prod.addBindValue(code);
            ok = ok && prod.exec() && prod.next();
            const QString name = ok ? prod.value(1).toString() : QString();
            const QString unit = ok ? prod.value(2).toString() : QString();
            const Money unitPrice = ok ? Money::fromVariant(prod.value(3)) : Money();
            const Money rate = ok ? Money::fromVariant(prod.value(4)) : Money();
            const QString cut = ok ? prod.value(5).toString() : QString();
            const Money opening = ok ? Money::fromVariant(prod.value(6)) : Money();
            const Money cost = ok ? Money::fromVariant(prod.value(8)) : Money();
            prod.finish();
            in.addBindValue(code);
            ok = ok && in.exec() && in.next();
            const Money received = ok ? Money::fromVariant(in.value(0)) : Money();
            in.finish();
            out.addBindValue(code);
            ok = ok && out.exec() && out.next();
            const Money sold = ok ? Money::fromVariant(out.value(0)) : Money();
            out.finish();
            const Money qty = Money::fromInt(1);
            ok = ok && received - sold + opening >= qty;
            const LineAmounts a = LineAmounts::compute(1, QStringLiteral("0"), qty, unitPrice, Money(), rate);
            const QVariantList v{doc.number,
                                 QStringLiteral("000"),
                                 c.docDate,
                                 c.docTime,
                                 s->customerNo,
                                 code,
                                 name,
                                 QString(),
                                 QString(),
                                 QString(),
                                 qty.toSql(),
                                 unit,
                                 unitPrice.toSql(),
                                 Money::fromInt(1).toSql(),
                                 QString(),
                                 Money().toSql(),
                                 QStringLiteral("0"),
                                 a.price.toSql(),
                                 cost.toSql(),
                                 0,
                                 QString(),
                                 rate.toSql(),
                                 a.tax.toSql(),
                                 a.total.toSql(),
                                 cut,
                                 Money::fromInt(1).toSql()};
            for (int k = 0; ok && k < v.size(); ++k)
                ins.bindValue(k, v.at(k));
            ok = ok && ins.exec();
            lines.addBindValue(doc.number);
            ok = ok && lines.exec();
            QList<TotalsLine> tl;
            while (ok && lines.next())
                tl.append({Money::fromVariant(lines.value(0)), Money::fromVariant(lines.value(1)),
                           Money::fromVariant(lines.value(2)), Money::fromVariant(lines.value(3))});
            lines.finish();
            const DocumentTotals tot = DocumentTotals::compute(1, QStringLiteral("0"), tl, Money(), Money());
            for (const Money &m : {tot.net, tot.billDiscount, tot.vat, tot.grand})
                head.addBindValue(m.toSql());
            head.addBindValue(doc.number);
            ok = ok && head.exec() && tx.commit();
            if (!ok)
                error = prod.lastError().text() + in.lastError().text() + out.lastError().text() +
                        ins.lastError().text() + head.lastError().text() + tx.errorText();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(QStringLiteral("bare line failed: ") + error));
            break;
        }
        ++doc.lines;
    }
}

// The plan of the stock sums, printed once per backend.
void printStockPlans(Shop *s)
{
    const QSqlDatabase db = s->conn->db();
    const bool pg = s->backend == QLatin1String("postgres");
    const QString code = s->stockProducts.value(0);
    for (const auto &[table, post] : {std::pair{"invoice1", "1"}, std::pair{"order1", "2"}}) {
        // The statement StockBalance runs, with the product code as a literal: EXPLAIN takes no
        // parameters on PostgreSQL. The code is one of the generated ones.
        QSqlField f(QStringLiteral("pro_no"), QMetaType(QMetaType::QString));
        f.setValue(code);
        const QString sql =
            QStringLiteral(
                "select sum(pro_qty) from %1 where pro_no = %2 and stk_post = %3 and (attrib = '' or attrib is null)")
                .arg(QLatin1String(table), db.driver()->formatValue(f), QLatin1String(post));
        QSqlQuery q(db);
        if (!q.exec((pg ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + sql)) {
            std::fprintf(stderr, "explain failed: %s\n", qPrintable(q.lastError().text()));
            continue;
        }
        std::fprintf(stderr, "%s plan of: %s\n", qPrintable(s->backend), qPrintable(sql));
        while (q.next())
            std::fprintf(stderr, "    %s\n", qPrintable(pg ? q.value(0).toString() : q.value(3).toString()));
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    // The bare statements first: they continue the series from que, and the saves follow on.
    reg("HeaderBare", [backend](benchmark::State &st) { BM_HeaderBare(st, backend, false); });
    reg("HeaderBareWithRead", [backend](benchmark::State &st) { BM_HeaderBare(st, backend, true); });
    reg("HeaderSaveOnly", [backend](benchmark::State &st) { BM_HeaderSave(st, backend, false); });
    reg("HeaderSave", [backend](benchmark::State &st) { BM_HeaderSave(st, backend, true); });
    reg("LineBare", [backend](benchmark::State &st) { BM_LineBare(st, backend); });
    reg("StockCheck", [backend](benchmark::State &st) { BM_StockCheck(st, backend); });
    reg("LinePick", [backend](benchmark::State &st) { BM_LineEntry(st, backend, 1); });
    reg("LineSaveOnly", [backend](benchmark::State &st) { BM_LineEntry(st, backend, 2); });
    reg("LineEntry", [backend](benchmark::State &st) { BM_LineEntry(st, backend, 0); });
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool explainOnly = qEnvironmentVariableIntValue("SALESBENCH_EXPLAIN") == 1;
    QStringList backends = BenchCommon::backends();
    if (qEnvironmentVariableIntValue("SALESBENCH_NO_PG") == 1)
        backends.removeAll(QStringLiteral("postgres"));
    for (const QString &b : backends) {
        if (explainOnly) {
            if (Shop *s = shop(b))
                printStockPlans(s);
        } else {
            registerAll(b);
        }
    }
    if (!explainOnly) {
        benchmark::RunSpecifiedBenchmarks();
        for (const QString &b : backends)
            if (auto it = g_shops.find(b); it != g_shops.end() && it->second)
                printStockPlans(it->second.get());
    }
    g_shops.clear();
    benchmark::Shutdown();
    return 0;
}
