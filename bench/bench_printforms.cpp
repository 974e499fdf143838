// The Letter sales document of a 200-line sale: set-up, layout and PDF of the print form against
// the time of its two document queries (header and lines) alone; and a paged layout of the same
// sale, its counting pass and the printing run's two layout passes, against one TfPrnDO8 layout.
//
//   bench_printforms [--benchmark_filter=...]    SQLite; PostgreSQL too when PGTEST_PORT is set

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/dataset.h"
#include "platform/report/pdfdocument.h"
#include "platform/shell/shell.h"
#include "printforms/cfPrnDO8.h"
#include "printforms/printrequest.h"
#include "printforms/tradedocumentprint.h"
#include "support/benchcommon.h"
#include "support/testdb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace
{

const QString DocNo = QStringLiteral("IVAA2000200");
constexpr int Lines = 200;

struct Fixture {
    std::unique_ptr<TestDb> db;
    QTemporaryDir dir;
};
std::map<QString, std::unique_ptr<Fixture>> g_fixtures;

Fixture *fixture(const QString &backend)
{
    auto &f = g_fixtures[backend];
    if (f)
        return f.get();
    f = std::make_unique<Fixture>();
    f->db = std::make_unique<TestDb>(backend);
    TestDb &t = *f->db;
    bool ok =
        t.ok() &&
        t.exec(QStringLiteral("update kelvosys set OF_NAME = 'ร้านทันโดโร่ จำกัด', OF_ADD1 = '12 ถนนนิมมาน', "
                              "OF_TAXID = '0505551000001', LINE1 = '1', LINE4 = '0', FG_SN = '1', PRN_TOP = 5")) &&
        t.exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_CARD, CUST_ATTN, CUST_ADD1) values "
                              "('C001', 'บริษัท ทดสอบ จำกัด', '0105551234567', 'คุณสมชาย', '99/9 ถนนพหลโยธิน')")) &&
        t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_card, tax_rate) values "
                              "('%1', '2', '05/03/2568', 'C001', '0105551234567', 7)")
                   .arg(DocNo));
    Query l(t.db());
    ok = ok && l.prepare(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, "
                                        "unit_price, discount, price, attrib, tax_rate) "
                                        "values (:no, :code, :name, 2, 'ชิ้น', 12.5, 0, 25, :lot, 7)"));
    for (int i = 1; ok && i <= Lines; ++i) {
        l.bind(QStringLiteral(":no"), DocNo)
            .bind(QStringLiteral(":code"), QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')))
            .bind(QStringLiteral(":name"), QStringLiteral("สินค้าทดสอบรายการที่ %1").arg(i))
            .bind(QStringLiteral(":lot"), i % 10 == 0 ? QStringLiteral("LOT-%1").arg(i) : QString());
        ok = l.exec();
    }
    if (!ok) {
        std::fprintf(stderr, "%s fixture failed: %s %s\n", qPrintable(backend), qPrintable(t.errorText()),
                     qPrintable(l.errorText()));
        std::exit(1);
    }
    return f.get();
}

void useBackend(Fixture *f)
{
    BenchCommon::pointAt(*f->db);
    AppFolder = f->dir.path();
    PrintRequest r;
    r.documentNo = DocNo;
    r.documentKind = 2;
    r.purpose = PrintPurpose::Receipt;
    r.totalBeforeVat = r.totalAfterDiscount = Money::fromInt(5000);
    r.grandTotal = Money::fromInt(5350);
    r.setVat(Money::fromInt(350));
    r.setAmountDue(Money::fromInt(5350));
    r.applyToPrintVariables();
}

void BM_TwoQueries(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    for (auto _ : state) {
        // Each read to its end before the next runs: on PostgreSQL a forward-only query's rows
        // not yet fetched are dropped when the connection runs another.
        Query h(f->db->db(), QStringLiteral("select * from Invoice where Inv_No = :mInv_No "));
        h.setForwardOnly(true);
        h.bind(QStringLiteral(":mInv_No"), DocNo);
        if (!h.exec())
            state.SkipWithError("query failed");
        const MemoryDataSet header = MemoryDataSet::fromQuery(h);
        Query l(f->db->db(), QStringLiteral("select * from Invoice1 where Inv_No =:mInv_No order by auto "));
        l.setForwardOnly(true);
        l.bind(QStringLiteral(":mInv_No"), DocNo);
        if (!l.exec())
            state.SkipWithError("query failed");
        const MemoryDataSet lines = MemoryDataSet::fromQuery(l);
        if (header.rowCount() != 1 || lines.rowCount() != Lines)
            state.SkipWithError("the document was not read whole");
        benchmark::DoNotOptimize(lines.rowCount() + header.rowCount());
    }
}

// A fresh form per printout, as the document form does: its own connection, all four queries,
// set-up, layout of every page.
void BM_PrepareLayout(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    int pages = 0;
    for (auto _ : state) {
        TfPrnDO8 form;
        if (!form.prepare())
            state.SkipWithError(qPrintable(form.errorText()));
        pages = form.report().pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_PrepareLayoutPdf(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    const QString pdf = f->dir.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        TfPrnDO8 form;
        QString err;
        if (!form.report().exportPdf(pdf, &err))
            state.SkipWithError(qPrintable(err));
    }
}

// The print with a writer that takes no time: a fresh form laid out, then the file's write, flush
// and rename of a PDF written once before. What no writer can go below.
void BM_PrepareLayoutSave(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    QByteArray bytes;
    {
        TfPrnDO8 form;
        QString err;
        if (!form.prepare() || (bytes = pdfdocument::write(form.report().pages(), &err)).isEmpty())
            state.SkipWithError(qPrintable(form.errorText() + err));
    }
    const QString pdf = f->dir.filePath(QStringLiteral("saved.pdf"));
    for (auto _ : state) {
        TfPrnDO8 form;
        QString err;
        if (!form.prepare() || !Shell::writeFile(pdf, bytes, &err))
            state.SkipWithError(qPrintable(form.errorText() + err));
    }
}

// The file alone, from pages laid out once.
void BM_WritePdfOnly(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    TfPrnDO8 form;
    if (!form.prepare())
        state.SkipWithError(qPrintable(form.errorText()));
    qsizetype bytes = 0;
    for (auto _ : state) {
        QString err;
        const QByteArray pdf = pdfdocument::write(form.report().pages(), &err);
        if (pdf.isEmpty())
            state.SkipWithError(qPrintable(err));
        bytes = pdf.size();
    }
    state.counters["bytes"] = double(bytes);
}

// The file written from pages laid out once: the writer, then the file's write, flush and rename.
void BM_WritePdfFile(benchmark::State &state, QString backend)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    TfPrnDO8 form;
    if (!form.prepare())
        state.SkipWithError(qPrintable(form.errorText()));
    const QString pdf = f->dir.filePath(QStringLiteral("pages.pdf"));
    for (auto _ : state) {
        QString err;
        if (!form.report().exportPdf(pdf, &err))
            state.SkipWithError(qPrintable(err));
    }
}

// What a paged print costs the counter: the counting pass on a fresh instance, then the instance
// that prints, laid out twice so that "Page n/N" is this document's own count.
void BM_CountAndLayoutPaged(benchmark::State &state, QString backend, QString layout)
{
    Fixture *f = fixture(backend);
    useBackend(f);
    int pages = 0;
    for (auto _ : state) {
        if (CountPrintPages([&layout] { return CreatePrintForm(layout); }) < 0)
            state.SkipWithError("counting pass failed");
        std::unique_ptr<PrintFormBase> form(CreatePrintForm(layout));
        if (!form->prepare())
            state.SkipWithError(qPrintable(form->errorText()));
        pages = form->report().pageCount();
    }
    state.counters["pages"] = pages;
}

void registerAll(const QString &backend)
{
    const std::string b = backend.toStdString();
    benchmark::RegisterBenchmark(("TwoQueries/" + b).c_str(), BM_TwoQueries, backend)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PrepareLayout/" + b).c_str(), BM_PrepareLayout, backend)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PrepareLayoutPdf/" + b).c_str(), BM_PrepareLayoutPdf, backend)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PrepareLayoutSave/" + b).c_str(), BM_PrepareLayoutSave, backend)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WritePdfOnly/" + b).c_str(), BM_WritePdfOnly, backend)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("WritePdfFile/" + b).c_str(), BM_WritePdfFile, backend)
        ->Unit(benchmark::kMillisecond);
    for (const char *layout : {"TfPrnDO8Xnew_page", "TfprnDO4sf_page"})
        benchmark::RegisterBenchmark(("CountAndLayoutPaged/" + std::string(layout) + "/" + b).c_str(),
                                     BM_CountAndLayoutPaged, backend, QString::fromLatin1(layout))
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    return BenchCommon::run(argc, argv, registerAll, [] { g_fixtures.clear(); });
}
