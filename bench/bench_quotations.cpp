// The quotation list of the trade-document form's search page on a shop with many quotations:
// the paged grid the window shows (count and the first screen, and a jump to the last screen)
// against the bare statements, the list read whole as a plain grid would read it, and the
// transfer of one quotation into a sale against the same statements written by hand.
//
//   bench_quotations [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//
// The shop: ShopGen's catalogue (50,000 products, 20,000 customers) without trade documents, and
// 100,000 quotations (half without VAT, half with) of three lines each. QUOTEBENCH_QUOTATIONS
// changes the count. The plans of the list's statements are printed at the start.
#include "core/documentnumbering.h"
#include "core/pagedsqlmodel.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/quotationtransfer.h"
#include "support/benchcommon.h"
#include "support/shopgen.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace
{
using BenchCommon::envInt;

// Passed to listTable, quotation and headerInput as well as to DocumentNumbering::store, so the
// list, the transfer and the stored series must go on using the same kind.
constexpr int FormKind = 2; // a VAT-registered shop's sale form lists the quotations with VAT
constexpr int Screen = 30;  // rows a grid shows at 1366x768

// Members are destroyed in reverse order of declaration, so conn goes before db, the database it
// is connected to.
struct Shop {
    std::unique_ptr<TestDb> db;
    std::unique_ptr<Connection> conn;
    int quotations = 0;
    // Counts the numbers BM_TransferBare has handed out. It lives with the shop and not in the
    // benchmark function, because the library may call that function several times with growing
    // iteration counts, and a restart from 1 would write IVBB1000001 again.
    int transfers = 0;
    QString quotationNo; // the one transferred
};
std::map<QString, std::unique_ptr<Shop>> g_shops;

// Runs one statement and writes error only when it fails. The message keeps the first 200
// characters of the SQL, as the inserts built here are long.
bool run(const QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        *error = q.lastError().text() + QStringLiteral(" in ") + sql.left(200);
        return false;
    }
    return true;
}

// Fills both quotation tables with set-based inserts, the database itself counting from 1 to n. i
// = 1 becomes QTAA8000001 for customer 10000002, i = 2 QTAA7000001 for 10000003, i = 3
// QTAA8000002. Both dialects must yield the same numbers, because makeShop and listStatements name
// some of them. Six digits hold the counter for up to 1,999,998 quotations.
bool addQuotations(const QSqlDatabase &db, int n, QString *error)
{
    const bool pg = Dialect::of(db).kind() == DbKind::PostgreSQL;
    // Quotation i: kind 7 or 8 by parity, counter (i + 1) / 2, a customer and staff of the catalogue.
    const QString numbers =
        pg ? QStringLiteral("select i, 'QTAA' || (7 + i % 2) || lpad(((i + 1) / 2)::text, 6, '0') as no, "
                            "(10000001 + i % 20000)::text as cust from generate_series(1, %1) as g(i)")
                 .arg(n)
           : QStringLiteral("with recursive s(i) as (select 1 union all select i + 1 from s where i < %1) "
                            "select i, 'QTAA' || (7 + i % 2) || substr('000000' || ((i + 1) / 2), -6, 6) as no, "
                            "cast(10000001 + i % 20000 as text) as cust from s")
                 .arg(n);
    // Days run from 01 to 28: i = 27 gives 28/06/2568 and i = 28 gives 01/06/2568. The SQLite form
    // puts a 0 in front and keeps the last two characters, so 5 becomes 05 and 12 stays 12.
    const QString date = pg ? QStringLiteral("lpad((1 + i % 28)::text, 2, '0') || '/06/2568'")
                            : QStringLiteral("substr('0' || (1 + i % 28), -2, 2) || '/06/2568'");
    // The order matters: the lines are selected from the headers just inserted, and analyze comes
    // last so that the planner's statistics describe the filled tables. The amounts agree: three
    // lines of 100 plus 7 tax make the header's 300, 21 and 321. inv_type is the fifth character
    // of the number, 7 or 8. The first failure ends the chain with its text in error.
    return run(db,
               QStringLiteral("insert into quotation (inv_no, of_no, inv_type, cust_no, cust_name, inv_date, inv_time, "
                              "sale_no, sale_name, tax_rate, total, discount, tax, sum_total, cust_cre) "
                              "select no, '000', substr(no, 5, 1), cust, 'ลูกค้า ' || cust, %2, '10:00:00', 'E001', "
                              "'พนักงาน', 7, 300, 0, 21, 321, 'สด' from (%1) q")
                   .arg(numbers, date),
               error) &&
           run(db,
               QStringLiteral("insert into quotation1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, "
                              "pro_qty, pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, "
                              "fg_bill, p_bill, tax_rate, tax, total, cut_stock, stk_post) "
                              "select q.inv_no, '000', q.inv_date, q.inv_time, q.cust_no, 'P' || l.n, 'สินค้า ' || l.n, "
                              "1, 'ชิ้น', 100, 1, '', 0, '0', 100, 50, 0, '', 7, 7, 107, '1', 4 "
                              "from quotation q cross join (select 1 as n union all select 2 union all select 3) l"),
               error) &&
           run(db, QStringLiteral("analyze quotation"), error) && run(db, QStringLiteral("analyze quotation1"), error);
}

// The statements of the list as the paged grid runs them: the count, the first page, the next
// page from its anchor.
QStringList listStatements(const QSqlDatabase &db)
{
    const QString cols = QuotationTransfer::listColumns().join(QStringLiteral(", "));
    const QString from = QStringLiteral(" from ") + QuotationTransfer::listTable(db, FormKind);
    // Positions matter: BM_ListBare times entries 0 and 1, while the third is there for
    // printPlans. Its anchor QTAA8010000 is the number addQuotations gives i = 19999, so with the
    // default count that plan is for a page inside the list and not at its edge.
    return {QStringLiteral("select count(*)") + from,
            QStringLiteral("select ") + cols + from + QStringLiteral(" order by inv_no, inv_no limit 200 offset 0"),
            QStringLiteral("select ") + cols + from +
                QStringLiteral(" where inv_no >= 'QTAA8010000' order by inv_no, inv_no limit 200 offset 0")};
}

// Asks the database how it would run the list statements. The output goes to stderr, apart from
// results written to stdout.
void printPlans(const QString &backend, const QSqlDatabase &db)
{
    const bool pg = Dialect::of(db).kind() == DbKind::PostgreSQL;
    for (const QString &sql : listStatements(db)) {
        QSqlQuery q(db);
        std::fprintf(stderr, "%s plan of: %s\n", qPrintable(backend), qPrintable(sql));
        // A plan that cannot be had is reported and passed over; the benchmarks still run.
        if (!q.exec((pg ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + sql)) {
            std::fprintf(stderr, "  %s\n", qPrintable(q.lastError().text()));
            continue;
        }
        // PostgreSQL returns its plan as one text column; SQLite's explain query plan has four,
        // with the readable text in the last, index 3.
        while (q.next())
            std::fprintf(stderr, "  %s\n", qPrintable(q.value(pg ? 0 : 3).toString()));
    }
}

// Returns null after printing the reason when a step fails; the benchmarks test for that before
// they touch the shop.
std::unique_ptr<Shop> makeShop(const QString &backend)
{
    auto s = std::make_unique<Shop>();
    ShopPlan plan;
    plan.salesDocuments = 0;
    plan.receiptDocuments = 0;
    s->quotations = envInt("QUOTEBENCH_QUOTATIONS", 100000);
    QString error;
    s->db = std::make_unique<TestDb>(backend);
    // The && chain stops at the first failure. The number is stored here, ahead of the benchmarks,
    // so that the FormKind series has a value before BM_Transfer saves its first invoice.
    bool ok = s->db->ok() && ShopGen::generate(*s->db, plan, nullptr, &error) &&
              addQuotations(s->db->db(), s->quotations, &error) &&
              DocumentNumbering::store(s->db->db(), FormKind, QStringLiteral("IVAA2000000"), &error);
    if (ok) {
        // The benchmarks work through this Connection, opened once the data is in place, and not
        // through the TestDb handle that loaded it.
        s->conn = std::make_unique<Connection>();
        ok = s->conn->open(s->db->databaseKind(), s->db->connectionString());
        if (!ok)
            error = s->conn->errorText();
    }
    if (!ok) {
        std::fprintf(stderr, "%s: shop not ready: %s\n", qPrintable(backend), qPrintable(error));
        return nullptr;
    }
    // A quarter of the count lands midway in the numbers of kind 8: 100,000 quotations give
    // QTAA8025000, with counters running to 050000. With fewer than 4 quotations the counter would
    // be 0, which addQuotations gives to none.
    s->quotationNo = QStringLiteral("QTAA8%1").arg(s->quotations / 4, 6, 10, QLatin1Char('0'));
    printPlans(backend, s->conn->db());
    return s;
}

// The benchmarks of one backend share a shop, so invoices written by one transfer run are still
// there in the next.
Shop *shop(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_shops, backend, [&] { return makeShop(backend); });
}

// Button30: the grid's count and the rows of its first screen (or of its last, a jump of the
// scroll bar to the end).
void BM_List(benchmark::State &state, QString backend, bool lastScreen)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // A new model for each iteration, so that no rows held by an earlier one shorten the time.
        // It is destroyed at the end of the loop body, after SetIterationTime, so its clean-up is
        // not counted.
        PagedSqlModel m(db, Dialect::of(db), QuotationTransfer::listTable(db, FormKind), QStringLiteral("inv_no"),
                        QuotationTransfer::listColumns());
        m.reload();
        // With 50,000 rows the last screen starts at row 49,970; max keeps the start at 0 when the
        // list is shorter than a screen.
        const int first = lastScreen ? std::max(0, m.rowCount() - Screen) : 0;
        // Keeps the text of the last row read. Building it makes the model deliver cell values,
        // and if it is still empty after the loop, the list had nothing to show.
        QString seen;
        for (int r = first; r < std::min(m.rowCount(), first + Screen); ++r)
            seen = m.data(m.index(r, 0)).toString() + m.data(m.index(r, 9)).toString();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (seen.isEmpty()) {
            state.SkipWithError("empty list");
            break;
        }
    }
}

// The bare statements: 0 what the grid runs for its first screen (count and first page), 1 the
// filtered list read whole, 2 the statement of every quotation of both kinds read whole.
void BM_ListBare(benchmark::State &state, QString backend, int which)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    // The SQL is put together before the loop and so is not timed, whereas BM_List asks for its
    // table and columns under the clock.
    const QStringList page = listStatements(db);
    const QString cols = QuotationTransfer::listColumns().join(QStringLiteral(", "));
    // With which = 0 this holds the text for both kinds but is not executed.
    const QString whole = which == 1
                              ? QStringLiteral("select ") + cols + QStringLiteral(" from ") +
                                    QuotationTransfer::listTable(db, FormKind) + QStringLiteral(" order by inv_no")
                              : QStringLiteral("select inv_no , cust_no, cust_name,  inv_date, inv_time, "
                                               "tax_rate, total, discount, tax, sum_total, sale_no from "
                                               "quotation order by inv_no");
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        int rows = 0;
        if (which == 0) {
            // Forward-only spares the query from keeping rows already passed. The count is fetched
            // and not just executed, so that its delivery is timed too.
            QSqlQuery c(db);
            c.setForwardOnly(true);
            c.exec(page.at(0));
            c.next();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(page.at(1));
            // The page holds up to 200 rows, of which 30 are counted. next() is evaluated before
            // the count, so a 31st row is fetched and then left.
            while (q.next() && rows < Screen)
                ++rows;
        } else {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(whole);
            while (q.next())
                ++rows;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // A list statement that failed yields no rows either and ends here.
        if (rows == 0) {
            state.SkipWithError("bare list read nothing");
            break;
        }
        state.counters["rows"] = rows;
    }
}

// Button28 without the window: one quotation of three lines into a new tax invoice.
void BM_Transfer(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    // Quotation and header input are read once, outside the timing; the loop then saves the same
    // input on every pass.
    const auto q = QuotationTransfer::quotation(db, FormKind, s->quotationNo);
    if (!q) {
        state.SkipWithError("no quotation");
        return;
    }
    auto in = QuotationTransfer::headerInput(db, FormKind, *q, QDate(2025, 6, 15));
    if (!in || in->salesName.isEmpty() || in->customerNo.isEmpty()) {
        state.SkipWithError("quotation's customer or salesperson missing");
        return;
    }
    // Set by hand as no form supplies them; 000 and 7 match the of_no and tax_rate that
    // addQuotations wrote.
    in->typeVat = QStringLiteral("0");
    in->officeCode = QStringLiteral("000");
    in->vatRateText = QStringLiteral("7");
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const HeaderSave::Result r = QuotationTransfer::save(db, *in, *q, QStringLiteral("000"));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (r.status != HeaderSave::Status::Ok) {
            state.SkipWithError(qPrintable(QStringLiteral("transfer failed: ") + r.messages.join(u'|') + r.error));
            break;
        }
    }
}

// The same by hand: the staff look-up, a series under its lock, the header, the series, the
// quotation's lines read and written, one transaction (another series, so that the transfer's own
// stays counting).
void BM_TransferBare(benchmark::State &state, QString backend)
{
    Shop *s = shop(backend);
    if (BenchCommon::skipWithoutShop(state, s))
        return;
    const QSqlDatabase db = s->conn->db();
    const Dialect d = Dialect::of(db);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        bool ok = true;
        QString error;
        {
            // The look-up runs before the transaction opens, and its rows are not read. The block
            // around all this ends before the timer is read, so the destruction of the queries and
            // the transaction is part of the time.
            Query st(db, QStringLiteral("select sale_no from sale where sale_name = :n"));
            st.bind(QStringLiteral(":n"), QStringLiteral("พนักงาน"));
            ok = st.exec();
            Transaction tx(db);
            // Runs a statement and keeps its error text. The calls are guarded by ok, so the first
            // failure decides the message and later statements are not executed.
            auto check = [&](Query &q) {
                if (!q.exec()) {
                    error = q.errorText();
                    return false;
                }
                return true;
            };
            Query last(db, QStringLiteral("select que_inv_n from que") + d.lockHint() +
                               QStringLiteral(" where que_id = '1'") + d.forUpdate());
            ok = ok && check(last) && last.next();
            // The number comes from the shop's counter, 1 giving IVBB1000001, and not from the
            // que_inv_n just read; that read counts for its time and its lock.
            const QString no = QStringLiteral("IVBB1%1").arg(++s->transfers, 6, 10, QLatin1Char('0'));
            Query h(db, QStringLiteral("insert into invoice (inv_no, of_no, inv_type, cust_no, sum_total) values (:n, "
                                       "'000', '1', '10000001', 321)"));
            h.bind(QStringLiteral(":n"), no);
            Query u(db, QStringLiteral("update que set que_inv_n = :n where que_id = '1'"));
            u.bind(QStringLiteral(":n"), no);
            ok = ok && check(h) && check(u);
            Query lines(db, QStringLiteral("select * from quotation1 where inv_no = :q order by auto"));
            lines.bind(QStringLiteral(":q"), s->quotationNo);
            ok = ok && check(lines);
            while (ok && lines.next()) {
                // The query is constructed anew for each line, so a quotation of three lines pays
                // for it three times.
                Query i(db, QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, "
                                           "price, tax_rate, tax, total, stk_post) values (:n, :p, :m, :q, :u, :pr, "
                                           ":r, :t, :o, 1)"));
                i.bind(QStringLiteral(":n"), no).bind(QStringLiteral(":p"), lines.value(QStringLiteral("pro_no")));
                i.bind(QStringLiteral(":m"), lines.value(QStringLiteral("pro_name")));
                i.bind(QStringLiteral(":q"), lines.value(QStringLiteral("pro_qty")));
                i.bind(QStringLiteral(":u"), lines.value(QStringLiteral("unit_price")));
                i.bind(QStringLiteral(":pr"), lines.value(QStringLiteral("price")));
                i.bind(QStringLiteral(":r"), lines.value(QStringLiteral("tax_rate")));
                i.bind(QStringLiteral(":t"), lines.value(QStringLiteral("tax")));
                i.bind(QStringLiteral(":o"), lines.value(QStringLiteral("total")));
                ok = check(i);
            }
            // Reached with ok false after any failure, and then nothing is committed.
            ok = ok && tx.commit();
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!ok) {
            state.SkipWithError(qPrintable(QStringLiteral("bare transfer failed: ") + error));
            break;
        }
    }
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    // Names come out like ListFirstScreen/sqlite, so a filter can pick a measurement or a backend.
    // UseManualTime makes the library report what SetIterationTime was given, which leaves the
    // checks after it out of the result.
    auto reg = [&](const std::string &name, auto fn) {
        benchmark::RegisterBenchmark((name + "/" + b).c_str(), fn)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    // backend is captured by value because these lambdas run later, when registerAll has returned
    // and its reference parameter may be gone.
    reg("ListFirstScreenBare", [backend](benchmark::State &st) { BM_ListBare(st, backend, 0); });
    reg("ListFirstScreen", [backend](benchmark::State &st) { BM_List(st, backend, false); });
    reg("ListLastScreen", [backend](benchmark::State &st) { BM_List(st, backend, true); });
    reg("ListWholeFilteredBare", [backend](benchmark::State &st) { BM_ListBare(st, backend, 1); });
    reg("ListWholeAllKindsBare", [backend](benchmark::State &st) { BM_ListBare(st, backend, 2); });
    reg("TransferBare", [backend](benchmark::State &st) { BM_TransferBare(st, backend); });
    reg("Transfer", [backend](benchmark::State &st) { BM_Transfer(st, backend); });
}
} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QCoreApplication app(argc, argv);
    // Clearing g_shops here closes the connections while app exists. Left to static destruction,
    // that would happen after main, and Qt's SQL classes need a QCoreApplication.
    return BenchCommon::run(argc, argv, registerAll, [] { g_shops.clear(); });
}
