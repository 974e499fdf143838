// Start-up of the two programs against a bare Qt window: the back office's main window (the text
// files, the control file, the database, the menu and its rights) and the counter's start form,
// each from nothing to shown, against a plain QMainWindow with a menu bar shown the same way.
//
//   bench_startup [--benchmark_filter=...]   SQLite; PostgreSQL too when PGTEST_PORT is set
//
// In one process: what the program does after the libraries are loaded. Fonts and plugins are
// loaded by the first iteration of whichever runs first and are then shared by all.

#include "coreui/cMAIN.h"
#include "coreui/cPoke.h"
#include "masterdata/registerforms.h"
#include "pos/corbel_pos.h"
#include "pos/registerforms.h"
#include "printforms/labels/labelsheetforms.h"
#include "purchasing/cR_Bill.h"
#include "purchasing/registerforms.h"
#include "reports/registerforms.h"
#include "sales/registerforms.h"
#include "support/benchcommon.h"
#include "support/menuinstallation.h"
#include "support/testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <type_traits>

namespace
{

struct Installed {
    std::unique_ptr<TestDb> db;
    std::unique_ptr<MenuInstallation> folder;
};

std::map<QString, std::unique_ptr<Installed>> g_installs;

Installed *install(const QString &backend)
{
    return BenchCommon::oncePerBackend(g_installs, backend, [&]() -> std::unique_ptr<Installed> {
        auto in = std::make_unique<Installed>();
        in->db = std::make_unique<TestDb>(backend, true);
        if (!in->db->ok())
            return nullptr;
        in->folder = std::make_unique<MenuInstallation>(*in->db);
        return in;
    });
}

void paint(QWidget &w)
{
    QCoreApplication::processEvents();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    w.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// Shown as the back office shows its main window (maximised), and painted once.
void showAndPaint(QWidget &w)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    paint(w);
}

// From nothing to the window shown and painted, for a window made on the installation folder.
template <class W> void BM_Start(benchmark::State &state, const QString &backend)
{
    Installed *in = install(backend);
    if (BenchCommon::skipWithoutShop(state, in))
        return;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        W window(in->folder->work.path());
        if constexpr (std::is_same_v<W, TMAIN>) {
            if (window.startupOutcome() == StartUp::Outcome::EndProgram) {
                state.SkipWithError("start-up ended the program");
                break;
            }
            showAndPaint(window);
        } else {
            window.show();
            paint(window);
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

void BM_BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Serento  Tandoro 7.88"));
        window.menuBar()->addMenu(QStringLiteral("แฟ้ม"))->addAction(QStringLiteral("ออก"));
        showAndPaint(window);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchCommon::useOffscreenByDefault();
    QApplication app(argc, argv);
    registerCoreForms();
    registerMasterdataForms();
    registerSalesForms();
    registerPurchasingForms();
    registerSupplierBillForms();
    registerReportForms();
    registerLabelSheets();
    registerPosForms();
    benchmark::RegisterBenchmark("BareWindow", BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
    auto registerBackend = [](const QString &b) {
        const std::string n = b.toStdString();
        benchmark::RegisterBenchmark(("BackOfficeStart/" + n).c_str(), BM_Start<TMAIN>, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CounterStart/" + n).c_str(), BM_Start<TOrbelPOS>, b)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    return BenchCommon::run(argc, argv, registerBackend, [] { g_installs.clear(); });
}
