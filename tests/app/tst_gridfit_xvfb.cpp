/*
 * Measures real windows on screen to see that text fits and that no scroll bars appear where there
 * is room. The first test fills a bare grid made by the widget factory and compares column widths
 * with font metrics. The second starts the main window at 1366 x 768, opens a register from the
 * menu and compares its size with what its contents ask for. Both need the window exposed and
 * events processed before measuring, because layouts and column widths settle only then.
 */
#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "masterdata/registerforms.h"
#include "support/menuinstallation.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

// What a clerk reads in the grids and how large the registers open, at the shop's screen size.
class TestGridFitXvfb : public QObject
{
    Q_OBJECT
private slots:
    void codesNamesAndHeadersWhole_data();
    void codesNamesAndHeadersWhole();
    void windowOpensAsLargeAsItsContents_data();
    void windowOpensAsLargeAsItsContents();
};

void TestGridFitXvfb::codesNamesAndHeadersWhole_data()
{
    // The two names put the longer text once in the name column and once in the code column, so
    // neither can pass just by being the wider one.
    QTest::addColumn<QString>("name");
    QTest::newRow("name wider than the code") << QStringLiteral("นมสด UHT รสจืด 225 มล.");
    QTest::newRow("name narrower than the code") << QStringLiteral("น้ำ 1 ลิตร");
}

void TestGridFitXvfb::codesNamesAndHeadersWhole()
{
    QFETCH(QString, name);
    QWidget window;
    window.resize(900, 300);
    auto *layout = new QVBoxLayout(&window);
    QTableView *grid = Widgets::grid(&window, QStringLiteral("Grid"));
    layout->addWidget(grid);
    // Starts with no rows, so the column widths cannot be right from the beginning and have to
    // follow the rows added later.
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อสินค้า"),
                                     QStringLiteral("ขนาด / ปริมาณ / น้อย"), QStringLiteral("จำนวน")});
    grid->setModel(&model);
    // A window's own width stays.
    grid->setColumnWidth(3, 77);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rows come after the window is shown, as a search fills its list.
    for (int i = 0; i < 12; ++i)
        model.appendRow({new QStandardItem(QStringLiteral("885123400%1").arg(1000 + i)), new QStandardItem(name),
                         new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("12"))});
    QTest::qWait(50);
    // Taken before the checks, so a failing row still leaves a picture.
    saveScreenshot(&window, QStringLiteral("grid_columns"));

    const QFontMetrics cells(grid->font());
    const QFontMetrics headers(grid->horizontalHeader()->font());
    // The codes run from 8851234001000 to 8851234001011 as i goes from 0 to 11; the last one is
    // measured here.
    QVERIFY2(grid->columnWidth(0) >= cells.horizontalAdvance(QStringLiteral("8851234001011")),
             qPrintable(QString::number(grid->columnWidth(0))));
    // The cells of this column hold just "1", so only the header can call for this width.
    QVERIFY(grid->columnWidth(2) >= headers.horizontalAdvance(QStringLiteral("ขนาด / ปริมาณ / น้อย")));
    QVERIFY(grid->columnWidth(1) >= cells.horizontalAdvance(name));
    QCOMPARE(grid->columnWidth(3), 77);
    // The name takes what is left: the columns fill the grid without a horizontal scroll bar.
    int used = 0;
    for (int c = 0; c < 4; ++c)
        used += grid->columnWidth(c);
    // Allows two pixels of slack: with a viewport 880 wide, the columns must add up to at least
    // 878. The scroll bar check below bounds the sum from the other side.
    QVERIFY2(used >= grid->viewport()->width() - 2,
             qPrintable(QStringLiteral("%1 of %2").arg(used).arg(grid->viewport()->width())));
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    // Holds for the short name too, which shows that the column is stretched and not just fitted
    // to its text.
    QVERIFY(grid->columnWidth(1) > grid->columnWidth(0));
}

void TestGridFitXvfb::windowOpensAsLargeAsItsContents_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QSize>("least"); // the size the window gives itself for its grids
    QTest::newRow("quick-sale keys") << QStringLiteral("mmref_short") << QSize(1000, 560);
    // A default QSize is invalid, which turns off the fixed minimum check for this row.
    QTest::newRow("product register") << QStringLiteral("mmref_product") << QSize();
}

void TestGridFitXvfb::windowOpensAsLargeAsItsContents()
{
    QFETCH(QString, item);
    QFETCH(QSize, least);
    ResetSharedVariables();
    // A failed check returns at once and skips the clear at the end, so the registry is also
    // emptied here.
    FormRegistry::instance().clear();
    registerMasterdataForms();
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.startAsAdministrator({1366, 768});
    QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    QAction *action = main->menuItem(item);
    QVERIFY(action);
    action->trigger();
    QTest::qWait(200);
    QMdiSubWindow *sub = main->mdiArea()->activeSubWindow();
    // activeSubWindow() is null when the menu item opened nothing; without this check the lines
    // below would use a null pointer.
    QVERIFY(sub && sub->widget());
    QTest::qWait(100);
    saveScreenshot(main.get(), QStringLiteral("opens_") + item);
    QWidget *w = sub->widget();
    const QSize area = main->mdiArea()->viewport()->size();
    // At least the window's own idea of its contents, as far as the work area allows.
    const QSize contents = w->sizeHint().expandedTo(w->minimumSizeHint());
    // The work area caps the demand: in an area 1366 wide, contents of 1500 need only 1346, while
    // contents of 1000 need the full 1000. Height works the same way with a margin of 40.
    QVERIFY2(w->width() >= qMin(contents.width(), area.width() - 20) &&
                 w->height() >= qMin(contents.height(), area.height() - 40),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(w->width())
                            .arg(w->height())
                            .arg(contents.width())
                            .arg(contents.height())));
    // Guards against a size hint that is itself too small, as the check above would then pass for
    // a cramped window.
    if (least.isValid())
        QVERIFY2(w->width() >= least.width() && w->height() >= least.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    // Nothing of a page scrolls while the screen has room.
    for (QScrollArea *scroll : w->findChildren<QScrollArea *>())
        if (scroll->isVisible())
            QVERIFY2(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(scroll->objectName()));
    // The grids show every column whole: no horizontal scroll bar.
    for (QTableView *grid : w->findChildren<QTableView *>())
        if (grid->isVisible())
            QVERIFY2(!grid->horizontalScrollBar()->isVisible(), qPrintable(grid->objectName()));
    FormRegistry::instance().clear();
}

QTEST_MAIN(TestGridFitXvfb)
#include "tst_gridfit_xvfb.moc"
