#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/cPoke.h"
#include "coreui/formregistry.h"
#include "masterdata/registerforms.h"
#include "purchasing/cR_Bill.h"
#include "purchasing/registerforms.h"
#include "reports/registerforms.h"
#include "sales/registerforms.h"
#include "support/dialogcloser.h"
#include "support/layoutcheck.h"
#include "support/menuinstallation.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace
{

// Windows whose layout is still to be reworked, by registry key (and, where only some rows fail,
// a pattern of the row's name), with what is wrong. The test expects them to fail; an entry must
// go as soon as its window passes (the test then fails with XPASS).
struct ExpectedFault {
    const char *key;
    const char *rows; // regular expression over the row name; empty: every row of the window
    const char *reason;
};
// None left: every registered window passes.
const std::vector<ExpectedFault> kExpectedLayoutFaults = {};

const ExpectedFault *expectedFault(const QString &key, const QString &row)
{
    for (const ExpectedFault &f : kExpectedLayoutFaults)
        if (key == QLatin1String(f.key) &&
            (!*f.rows || QRegularExpression(QLatin1String(f.rows)).match(row).hasMatch()))
            return &f;
    return nullptr;
}

// Main-window sizes of the shop PCs.
const QSize kScreens[] = {QSize(1366, 768), QSize(1280, 1024)};

QStringList layoutProblems(QMdiSubWindow *sub, QMdiArea *mdi)
{
    QStringList out;
    QWidget *viewport = mdi->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QRect frame(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    if (!area.contains(frame))
        out << QStringLiteral("window opens outside the work area: %1,%2 %3x%4 in %5x%6")
                   .arg(sub->x())
                   .arg(sub->y())
                   .arg(sub->width())
                   .arg(sub->height())
                   .arg(viewport->width())
                   .arg(viewport->height());
    out << controlProblems(sub, viewport);
    return out;
}

// Every page of the window's stacked panels in turn (a register's search page, ...), then back.
QStringList problemsOnEveryPage(QMdiSubWindow *sub, QMdiArea *mdi)
{
    QStringList out = layoutProblems(sub, mdi);
    for (QStackedWidget *stack : sub->findChildren<QStackedWidget *>()) {
        if (!stack->isVisible() || insideCompound(stack, sub))
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown)
                continue;
            stack->setCurrentIndex(i);
            QTest::qWait(20);
            const QString page = stack->widget(i)->objectName();
            for (const QString &p : layoutProblems(sub, mdi))
                if (!out.contains(p))
                    out << QStringLiteral("page %1: %2").arg(page.isEmpty() ? QString::number(i) : page, p);
        }
        stack->setCurrentIndex(shown);
    }
    return out;
}

void registerAllForms()
{
    registerCoreForms();
    registerMasterdataForms();
    registerSalesForms();
    registerPurchasingForms();
    registerSupplierBillForms();
    registerReportForms();
}

} // namespace

class TestWindowsXvfb : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ResetSharedVariables();
        FormRegistry::instance().clear();
        registerAllForms();
    }
    void cleanup() { FormRegistry::instance().clear(); }
    void everyWindowFitsAndCloses_data();
    void everyWindowFitsAndCloses();
};

void TestWindowsXvfb::everyWindowFitsAndCloses_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    ResetSharedVariables();
    FormRegistry::instance().clear();
    registerAllForms();
    // Every menu item that opens a registered window; a test row fails when a window is
    // registered that no item opens.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    QStringList reached;
    for (const QString &item : TMAIN::menuItemNames()) {
        const QString key = TMAIN::formKeyOf(item);
        if (key.isEmpty() || !FormRegistry::instance().has(key))
            continue;
        reached << key;
        for (const QSize &screen : kScreens)
            for (const char *language : {"0", "1"})
                QTest::addRow("%s %dx%d %s", qPrintable(item), screen.width(), screen.height(),
                              *language == '1' ? "English" : "Thai")
                    << item << key << screen << QString::fromLatin1(language);
    }
    for (const QString &key : FormRegistry::instance().keys())
        if (!reached.contains(key))
            QTest::newRow(qPrintable(QStringLiteral("unreached ") + key))
                << QString() << key << kScreens[0] << QStringLiteral("0");
}

void TestWindowsXvfb::everyWindowFitsAndCloses()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    QVERIFY2(!item.isEmpty(), qPrintable(key + QStringLiteral(" is registered but no menu item opens it")));
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set langque = '%1' where of_id = 1").arg(language)));
    MenuInstallation inst(t);
    ScriptedPrompt prompt;
    auto main = inst.startAsAdministrator(screen);
    QCOMPARE(int(main->startupOutcome()), int(StartUp::Outcome::Ready));
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));

    // A dialog that a window opens on its own would stop the test: it is closed and reported.
    QStringList problems;
    DialogCloser watchdog(&problems, 500);

    QAction *action = main->menuItem(item);
    QVERIFY(action);
    QVERIFY2(main->itemReachable(item), qPrintable(item));
    const auto before = main->mdiArea()->subWindowList();
    action->trigger();
    QTest::qWait(200);
    QList<QMdiSubWindow *> opened;
    for (QMdiSubWindow *s : main->mdiArea()->subWindowList())
        if (!before.contains(s))
            opened << s;
    QCOMPARE(opened.size(), 1);
    QPointer<QMdiSubWindow> sub = opened.first();
    QVERIFY(QTest::qWaitForWindowExposed(sub));
    QTest::qWait(100);
    const QString shot = QStringLiteral("window_%1_%2x%3_%4")
                             .arg(item)
                             .arg(screen.width())
                             .arg(screen.height())
                             .arg(language == QLatin1String("1") ? QStringLiteral("en") : QStringLiteral("th"));
    saveScreenshot(main.get(), shot);
    problems << problemsOnEveryPage(sub, main->mdiArea());

    // Its own quit button closes the whole sub-window.
    QPushButton *quit = nullptr;
    for (QPushButton *b : sub->findChildren<QPushButton *>()) {
        const QString caption = b->text().remove(QLatin1Char('&'));
        if (b->isVisible() && (caption == QStringLiteral("เลิก") || caption == QStringLiteral("Exit") ||
                               caption == QStringLiteral("Quit")))
            quit = b;
    }
    if (quit) {
        quit->click();
    } else {
        sub->close();
    }
    // The frame is gone, not merely emptied or hidden.
    for (int i = 0; i < 40 && sub; ++i)
        QTest::qWait(50);
    if (sub)
        problems << QStringLiteral("closing leaves the frame");
    watchdog.stop();

    if (const ExpectedFault *fault = expectedFault(key, QLatin1String(QTest::currentDataTag())))
        QEXPECT_FAIL("", fault->reason, Continue);
    QVERIFY2(problems.isEmpty(), qPrintable(key + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestWindowsXvfb)
#include "tst_windows_xvfb.moc"
