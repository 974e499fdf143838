/*
 * Drives the main menu through its QActions and checks which form factory runs, what the global
 * mode variables hold at that moment, and what the user is told. Tests build a TMAIN over an empty
 * temporary folder, allow the menu items and trigger them. Forms come from the FormRegistry
 * singleton, where recording factories note their key and a snapshot of the modes in g_opened.
 * Registry, mode variables and g_opened are global, so init() resets them between tests. Forms are
 * registered before the items are allowed, because an allowed item without its form stays
 * disabled.
 */
#include "core/menurights.h"
#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/cpassword_advance.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "support/menuinstallation.h"
#include "support/scriptedprompt.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace
{
// What a window would read of the mode variables when it is created.
QString modeSnapshot()
{
    // Markers are filled from the lowest number up, so the order of the arg() calls must follow
    // the text: one number, four strings in a single pass, then the rest one by one. After a sale
    // click on sentinels the result is "DK=1 PR=x CR=x SR=x SU=x BK=-1 RB=x VS=-1 RT=x".
    return QStringLiteral("DK=%1 PR=%2 CR=%3 SR=%4 SU=%5 BK=%6 RB=%7 VS=%8 RT=%9")
        .arg(DocumentKind)
        .arg(ProductRegisterMode, CustomerRegisterMode, StaffRegisterMode, SupplierRegisterMode)
        .arg(BestKind)
        .arg(ReportBuyOrSale)
        .arg(VatReportSide)
        .arg(ReportByTimeMode);
}

// Gives every mode variable a value that no tested item writes, so a variable the click left alone
// is visible in the snapshot. Must be called after the main window is built and right before the
// click.
void setSentinels()
{
    // Zero would not do as the sentinel: the credit note item really sets DocumentKind to 0.
    DocumentKind = -1;
    ProductRegisterMode = CustomerRegisterMode = StaffRegisterMode = SupplierRegisterMode = QStringLiteral("x");
    BestKind = VatReportSide = -1;
    ReportBuyOrSale = ReportByTimeMode = QStringLiteral("x");
}

// One call of a recording factory: the registry key asked for and the modes as they were during
// that call.
struct Opened {
    QString key;
    QString modes;
};
// In order of creation. It lives at file scope because the factories that fill it are kept by the
// registry and outlast the function that adds them.
QList<Opened> g_opened;

// Covers every key the main window knows with a plain widget, so all items that need a form can be
// enabled and a click can be traced to its key.
void registerRecordingForms()
{
    // The key is captured by copy, since the factory runs long after this loop has ended.
    for (const QString &key : TMAIN::formKeys())
        FormRegistry::instance().add(key, [key](QWidget *parent) {
            // Recorded before the widget is made: a mode variable that the menu set only after
            // opening would still show its sentinel here.
            g_opened.append({key, modeSnapshot()});
            auto *w = new QWidget(parent);
            // Lets a test recognise, from the sub-window's widget, which factory produced it.
            w->setObjectName(key);
            return w;
        });
}

// A work window with the size it asks for.
class SizedWindow : public QWidget
{
public:
    // A default QSize is invalid, which Qt layouts read as having no preferred size; the fixed
    // size row relies on that.
    QSize wanted;
    QSize sizeHint() const override { return wanted; }
};

// Receives the URLs that QDesktopServices would otherwise pass to the desktop. Qt calls the
// handler by method name, so open() has to be a slot and the class needs Q_OBJECT.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

// QtTest runs the private slots in order of declaration. A slot ending in _data supplies the rows
// for the slot of the same name, and init() and cleanup() surround every row, not just every
// function.
class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Needed because the mode variables, HaveVat and UiLanguage are globals that earlier tests
        // change.
        ResetSharedVariables();
        FormRegistry::instance().clear();
        g_opened.clear();
    }
    // Factories may capture locals of the test by reference, as workWindowsOpenInsideTheArea()
    // does, so they must be gone before another test could call them.
    void cleanup() { FormRegistry::instance().clear(); }

    void menuHasEveryItemWithItsHandler();
    void workItemsOffUntilLoginAndUnregisteredStayOff();
    void itemsSetModeVariablesBeforeOpening_data();
    void itemsSetModeVariablesBeforeOpening();
    void documentWindowsExistOnce();
    void workWindowsOpenInsideTheArea_data();
    void workWindowsOpenInsideTheArea();
    void disabledSubmenuBlocksItsItems();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void helpFilesOpenUnderProgramFolder();
    void loginItemOpensLoginWindowModally();
    void exitAsksTheCloseQuestion();

private:
    // Returns a main window that stopped early in start-up. The prompt is created by the caller
    // first and emptied here, so a test sees only the messages its own clicks cause.
    std::unique_ptr<TMAIN> startWithoutDatabase(ScriptedPrompt &prompt)
    {
        // Kept in a member because tests write files there after this helper returns. Assigning a
        // new one deletes the folder of the previous test.
        m_dir = std::make_unique<QTemporaryDir>();
        auto main = std::make_unique<TMAIN>(m_dir->path()); // no app_path.txt: start-up stops early
        prompt.clear();
        // The trailing slash is part of the value: file names are appended directly, as in folder
        // + "paper/paper_short_3.html".
        AppFolder = m_dir->path() + QStringLiteral("/");
        return main;
    }
    // Grants permission for all items, including submenus and help entries. Permission alone does
    // not enable an item whose form is not registered.
    static void allowAll(TMAIN &main)
    {
        for (const QString &item : main.menuItemNames())
            main.setItemAllowed(item, true);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainMenu::menuHasEveryItemWithItsHandler()
{
    ScriptedPrompt prompt;
    auto main = startWithoutDatabase(prompt);
    const QStringList names = main->menuItemNames();
    QCOMPARE(names.size(), 81);
    for (const QString &name : names) {
        QAction *a = main->findChild<QAction *>(name);
        QVERIFY2(a, qPrintable(name));
        // Lookup by object name and lookup through menuItem() must lead to the same action, since
        // the tests use names throughout.
        QCOMPARE(a, main->menuItem(name));
        // An item needs a handler unless it carries a submenu, its name starts with mmrep_m_, or
        // it is N27. mmoutstock meets none of the three, so itemRuns() must be true for it.
        const bool opens = !a->menu() && !name.startsWith(QLatin1String("mmrep_m_")) && name != QLatin1String("N27");
        QCOMPARE(TMAIN::itemRuns(name), opens);
    }
    QVERIFY(!TMAIN::itemRuns(QStringLiteral("mmnothing")));
    // text() keeps the & that marks the shortcut letter, so it belongs in the expected caption.
    QCOMPARE(main->menuItem(QStringLiteral("mmEXIT"))->text(), QStringLiteral("เ&ลิกการทำงาน ( EXIT )"));
    QCOMPARE(main->menuItem(QStringLiteral("mmrep_profit"))->text(),
             QStringLiteral(" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"));
    QCOMPARE(main->menuItem(QStringLiteral("mmpbill"))->text(), QStringLiteral("ใบวางบิล  (ลูกหนี้)"));
    // The parent matters beyond layout: blocking mmrep_buy has to block this item too, which
    // disabledSubmenuBlocksItsItems() checks.
    QVERIFY(main->menuItem(QStringLiteral("mmrep_in_stock"))->parent() ==
            main->findChild<QMenu *>(QStringLiteral("mmrep_buy")));
    // Every work item has a right, and every item a right names is in the menu.
    for (const QString &item : MenuRights::workItems())
        QVERIFY2(MenuRights::rightOfItem(item) > 0, qPrintable(item));
    // Rights are numbered from 1 up to and including Count; 0 from rightOfItem() would mean that
    // no right covers the item.
    for (int n = 1; n <= MenuRights::Count; ++n)
        for (const QString &item : MenuRights::itemsOfRight(n))
            QVERIFY2(names.contains(item), qPrintable(item));
}

void TestMainMenu::workItemsOffUntilLoginAndUnregisteredStayOff()
{
    ScriptedPrompt prompt;
    registerDummyForms();
    FormRegistry::instance().clear();
    // Tmobile serves both the sale and the quotation item, so this single form must enable two
    // items while mminstock, which needs Tinstock, stays off.
    FormRegistry::instance().add(QStringLiteral("Tmobile"), [](QWidget *p) { return new QWidget(p); });
    auto main = startWithoutDatabase(prompt);
    // Holds even for mmoutstock, whose form is registered: before login the missing permission is
    // enough to keep it off.
    for (const QString &item : MenuRights::workItems())
        QVERIFY2(!main->menuItem(item)->isEnabled(), qPrintable(item));
    allowAll(*main);
    // Only what is registered (or opens no window of the registry) can be clicked.
    QVERIFY(main->menuItem(QStringLiteral("mmoutstock"))->isEnabled());
    QVERIFY(main->menuItem(QStringLiteral("mmquotation"))->isEnabled());
    QVERIFY(!main->menuItem(QStringLiteral("mminstock"))->isEnabled());
    QVERIFY(!main->menuItem(QStringLiteral("mmref_customer"))->isEnabled());
    // mmlan opens a help page and mmlogin1 a modal dialog, so neither depends on the registry.
    QVERIFY(main->menuItem(QStringLiteral("mmlan"))->isEnabled());
    QVERIFY(main->menuItem(QStringLiteral("mmlogin1"))->isEnabled());
    // trigger() on a disabled QAction does not emit triggered(), so no handler runs and the area
    // stays empty.
    main->menuItem(QStringLiteral("mmref_customer"))->trigger();
    QCOMPARE(main->mdiArea()->subWindowList().size(), 0);
    // A library registering later: the menu follows once asked.
    FormRegistry::instance().add(QStringLiteral("TRef_Cust_Sql"), [](QWidget *p) { return new QWidget(p); });
    main->refreshMenuStates();
    QVERIFY(main->menuItem(QStringLiteral("mmref_customer"))->isEnabled());
}

// A row gives the item to click, the value of HaveVat, the registry key that must be asked for,
// and the full snapshot expected at that moment.
void TestMainMenu::itemsSetModeVariablesBeforeOpening_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("modes");
    // SU is written as a fixed x because no row changes it. The markers after it are therefore one
    // lower than in modeSnapshot(): BK is %5 here and %6 there.
    const QString base = QStringLiteral("DK=%1 PR=%2 CR=%3 SR=%4 SU=x BK=%5 RB=%6 VS=%7 RT=%8");
    auto m = [&](const char *dk, const char *pr, const char *cr, const char *sr, const char *bk, const char *rb,
                 const char *vs, const char *rt) {
        return base.arg(QLatin1String(dk), QLatin1String(pr), QLatin1String(cr), QLatin1String(sr), QLatin1String(bk),
                        QLatin1String(rb), QLatin1String(vs), QLatin1String(rt));
    };
    // For items that open their window without writing a mode variable.
    const QString untouched = m("-1", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("sale") << "mmoutstock"
                          << "0"
                          << "Tmobile" << m("1", "x", "x", "x", "-1", "x", "-1", "x");
    // HaveVat differs from the row above but DK is still 1: the menu writes the same kind for both
    // shops.
    QTest::newRow("sale, VAT shop: the form adds 1") << "mmoutstock"
                                                     << "1"
                                                     << "Tmobile" << m("1", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("quotation") << "mmquotation"
                               << "1"
                               << "Tmobile" << m("7", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("goods receipt") << "mminstock"
                                   << "0"
                                   << "Tinstock" << m("3", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("purchase order") << "mmorder"
                                    << "0"
                                    << "Tinstock" << m("5", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("credit note") << "mmcredit_note"
                                 << "0"
                                 << "Tcreditnote1" << m("0", "x", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("products") << "mmref_product"
                              << "0"
                              << "TRef_Part_Sql" << m("-1", "1", "x", "x", "-1", "x", "-1", "x");
    QTest::newRow("customers") << "mmref_customer"
                               << "0"
                               << "TRef_Cust_Sql" << m("-1", "x", "0", "x", "-1", "x", "-1", "x");
    // SU stays at its sentinel, unlike PR, CR and SR for the other reference windows.
    QTest::newRow("suppliers") << "mmref_supply"
                               << "0"
                               << "TRef_Supply_Sql" << untouched;
    QTest::newRow("staff") << "mmref_sale"
                           << "0"
                           << "TRef_Sale_Sql" << m("-1", "x", "x", "0", "-1", "x", "-1", "x");
    // This and the next row share one form, and only BK tells the window which report to show. The
    // purchase and sales pairs do the same through RB, and the two VAT rows through VS.
    QTest::newRow("best buy") << "mmrep_best_buy"
                              << "0"
                              << "TBest_Buy" << m("-1", "x", "x", "x", "0", "x", "-1", "x");
    QTest::newRow("best sale") << "mmrep_best_sale"
                               << "0"
                               << "TBest_Buy" << m("-1", "x", "x", "x", "1", "x", "-1", "x");
    QTest::newRow("purchases") << "mmrep_in_stock"
                               << "0"
                               << "Trbuy_sale_lod" << m("-1", "x", "x", "x", "-1", "0", "-1", "x");
    QTest::newRow("purchases by S/N") << "mmrep_in_stock_sn"
                                      << "0"
                                      << "Trbuy_sale_lod_sn" << m("-1", "x", "x", "x", "-1", "0", "-1", "x");
    QTest::newRow("sales") << "mmrep_out_stock"
                           << "0"
                           << "Trbuy_sale_lod" << m("-1", "x", "x", "x", "-1", "1", "-1", "x");
    QTest::newRow("sales by S/N") << "mmrep_out_stock_sn"
                                  << "0"
                                  << "Trbuy_sale_lod_sn" << m("-1", "x", "x", "x", "-1", "1", "-1", "x");
    QTest::newRow("input VAT") << "mmrep_tax_in_stock"
                               << "0"
                               << "TsTax" << m("-1", "x", "x", "x", "-1", "x", "0", "x");
    QTest::newRow("output VAT") << "mmrep_tax_out_stock"
                                << "0"
                                << "TsTax" << m("-1", "x", "x", "x", "-1", "x", "1", "x");
    QTest::newRow("sales by time") << "mmrep_out_stock_date"
                                   << "0"
                                   << "Trbuy_sale_name" << m("-1", "x", "x", "x", "-1", "x", "-1", "1");
    QTest::newRow("stock card") << "mmrep_stockcard"
                                << "0"
                                << "TrStock_Card_All" << untouched;
    QTest::newRow("cheques") << "mmprint_cheque"
                             << "0"
                             << "Tprn_cheque" << untouched;
    QTest::newRow("cash drawer") << "mmcash"
                                 << "0"
                                 << "TPoke" << untouched;
}

// Clicks one item per row and compares what the factory recorded with the row.
void TestMainMenu::itemsSetModeVariablesBeforeOpening()
{
    QFETCH(QString, item);
    QFETCH(QString, haveVat);
    QFETCH(QString, key);
    QFETCH(QString, modes);
    ScriptedPrompt prompt;
    registerRecordingForms();
    auto main = startWithoutDatabase(prompt);
    allowAll(*main);
    HaveVat = haveVat;
    // Last step before the click, so nothing start-up wrote can be mistaken for the work of the
    // item.
    setSentinels();
    main->menuItem(item)->trigger();
    // Checked before indexing: QCOMPARE leaves the function on failure, so g_opened[0] is read
    // only when it exists.
    QCOMPARE(g_opened.size(), 1);
    QCOMPARE(g_opened[0].key, key);
    QCOMPARE(g_opened[0].modes, modes);
    // A work window opens inside the main window.
    QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(main->mdiArea()->subWindowList()[0]->widget()->objectName(), key);
    QCOMPARE(prompt.messages(), QStringList());
}

// Follows one main window through a series of clicks, so the counts build on each other and steps
// cannot be moved freely.
void TestMainMenu::documentWindowsExistOnce()
{
    ScriptedPrompt prompt;
    registerRecordingForms();
    auto main = startWithoutDatabase(prompt);
    allowAll(*main);
    QMdiArea *mdi = main->mdiArea();
    main->show();

    main->menuItem(QStringLiteral("mmoutstock"))->trigger();
    QCOMPARE(mdi->subWindowList().size(), 1);
    QMdiSubWindow *sale = mdi->subWindowList()[0];
    sale->showMinimized();
    QVERIFY(sale->isMinimized());
    // A value no item writes. If the second click set the modes again, it would become 1.
    DocumentKind = 42;
    // A second click restores the open window and leaves the kind alone.
    main->menuItem(QStringLiteral("mmoutstock"))->trigger();
    QCOMPARE(mdi->subWindowList().size(), 1);
    QVERIFY(!sale->isMinimized());
    QCOMPARE(mdi->activeSubWindow(), sale);
    QCOMPARE(DocumentKind, 42);
    // The quotation item refuses while the sales window is open.
    main->menuItem(QStringLiteral("mmquotation"))->trigger();
    // Sale and quotation share Tmobile, so the open window cannot simply be raised for the other
    // kind; the user is told to close it first.
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น")});
    QCOMPARE(mdi->subWindowList().size(), 1);
    // Still one factory call after three clicks: restoring and refusing both happen without
    // creating a window.
    QCOMPARE(g_opened.size(), 1);

    // The same rule for the purchase window and the credit note.
    main->menuItem(QStringLiteral("mminstock"))->trigger();
    main->menuItem(QStringLiteral("mminstock"))->trigger();
    // Drops the quotation's refusal, so the count below belongs to mmorder alone.
    prompt.clear();
    main->menuItem(QStringLiteral("mmorder"))->trigger();
    QCOMPARE(prompt.messages().size(), 1);
    main->menuItem(QStringLiteral("mmcredit_note"))->trigger();
    main->menuItem(QStringLiteral("mmcredit_note"))->trigger();
    // Sale, goods receipt and credit note, one window each despite the repeated clicks.
    QCOMPARE(mdi->subWindowList().size(), 3);

    // Once closed, the next click opens a new one; other items open a new window per click.
    sale->close();
    // A closed sub-window is deleted later, and no event loop runs here. Without this call it
    // would still be in the list and the count would stay 3. The sale pointer must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(mdi->subWindowList().size(), 2);
    main->menuItem(QStringLiteral("mmquotation"))->trigger();
    QCOMPARE(g_opened.last().modes.left(4), QStringLiteral("DK=7"));
    main->menuItem(QStringLiteral("mmref_customer"))->trigger();
    main->menuItem(QStringLiteral("mmref_customer"))->trigger();
    // Two windows remained, the quotation adds one and the customer item one per click: 2 + 1 + 2
    // = 5.
    QCOMPARE(mdi->subWindowList().size(), 5);
}

void TestMainMenu::workWindowsOpenInsideTheArea_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("fixed"); // invalid: resizable
    QTest::addColumn<bool>("asksMaximised");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("small") << QSize(300, 200) << QSize() << false << false;
    // Far larger than the 1000 x 700 main window, so the size hint has to be cut down to fit.
    QTest::newRow("wider and taller than the area") << QSize(3000, 2000) << QSize() << false << false;
    QTest::newRow("fixed size") << QSize() << QSize(300, 130) << false << false;
    QTest::newRow("asks to be maximised") << QSize(300, 200) << QSize() << true << true;
}

// Opens the same form twice and checks that both frames lie within the work area, then that
// closing the inner window removes its frame.
void TestMainMenu::workWindowsOpenInsideTheArea()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, fixed);
    QFETCH(bool, asksMaximised);
    QFETCH(bool, maximised);
    ScriptedPrompt prompt;
    QPointer<SizedWindow> window;
    FormRegistry::instance().add(QStringLiteral("TRef_Cust_Sql"), [&](QWidget *parent) {
        // The second click overwrites this pointer, so from then on it refers to the window opened
        // last. The first one belongs to its frame alone.
        window = new SizedWindow;
        window->setParent(parent);
        // Set before the factory returns, because the frame is sized from sizeHint() once the main
        // window has the widget.
        window->wanted = wanted;
        if (fixed.isValid())
            window->setFixedSize(fixed);
        Widgets::setOpensMaximised(window, asksMaximised);
        return window.data();
    });
    auto main = startWithoutDatabase(prompt);
    allowAll(*main);
    main->resize(1000, 700);
    main->show();
    // The area has its real size only once the window is on screen; measuring earlier could
    // compare against a provisional layout.
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    // Two windows: the area's own placement moves the second one along.
    for (int i = 0; i < 2; ++i)
        main->menuItem(QStringLiteral("mmref_customer"))->trigger();
    QCOMPARE(main->mdiArea()->subWindowList().size(), 2);
    // Sub-window geometry is relative to the viewport, so its rectangle, starting at 0,0, can be
    // compared directly.
    const QRect area = main->mdiArea()->viewport()->rect();
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList()) {
        QVERIFY2(
            area.contains(sub->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(sub->x()).arg(sub->y()).arg(sub->width()).arg(sub->height())));
        // Only the inner widget is compared, as the frame adds its title bar and borders to the
        // 300 x 130.
        if (fixed.isValid())
            QCOMPARE(sub->widget()->size(), fixed);
    }
    // The active one: the work area keeps one window maximised at a time.
    QCOMPARE(main->mdiArea()->activeSubWindow()->isMaximized(), maximised);
    // The window's own close (its quit button) takes the frame with it.
    QPointer<QMdiSubWindow> sub = main->mdiArea()->subWindowList().last();
    QVERIFY(window);
    window->close();
    // The frame goes away through the event loop, so this waits until the guarded pointer turns
    // null instead of checking once.
    QTRY_VERIFY(!sub);
    QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
}

void TestMainMenu::disabledSubmenuBlocksItsItems()
{
    ScriptedPrompt prompt;
    registerRecordingForms();
    auto main = startWithoutDatabase(prompt);
    allowAll(*main);
    main->setItemAllowed(QStringLiteral("mmrep_buy"), false);
    // The item's own action stays enabled; itemReachable() also takes the menus above it into
    // account, and the handler must rely on that.
    QVERIFY(main->menuItem(QStringLiteral("mmrep_in_stock"))->isEnabled());
    QVERIFY(!main->itemReachable(QStringLiteral("mmrep_in_stock")));
    // Tried both ways, through the action and by a direct call, since an enabled action still
    // reaches the handler.
    main->menuItem(QStringLiteral("mmrep_in_stock"))->trigger();
    main->runItem(QStringLiteral("mmrep_in_stock"));
    // A disabled item does nothing even when its handler is called directly.
    main->setItemAllowed(QStringLiteral("mmoutstock"), false);
    main->runItem(QStringLiteral("mmoutstock"));
    QCOMPARE(g_opened.size(), 0);
    // Normally this item writes "0" here. The block must come before the modes are set, not just
    // before the window opens.
    QCOMPARE(ReportBuyOrSale, QString());
    main->setItemAllowed(QStringLiteral("mmrep_buy"), true);
    // Allowing the submenu again is enough; the item itself was not touched in between.
    main->menuItem(QStringLiteral("mmrep_in_stock"))->trigger();
    QCOMPARE(g_opened.size(), 1);
}

void TestMainMenu::captionsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // The order must match the items list in captionsByLanguage(), which pairs them by index.
    QTest::addColumn<QStringList>("captions"); // mmlogin, mmoutstock, mmrep_in_stock_sn, mmlogin1, N14
    QTest::newRow("Thai") << "0"
                          << "Serento  Tandoro 7.89  โปรแกรมบริหารร้านค้า"
                          << QStringList{"เริ่ม / เลิก", "ขาย / จำหน่าย", "รายการซื้อ โดย S/N", "Login / Logout",
                                         "ต้นทุนสินค้าคงเหลือ 2"};
    // Only the first two captions change in English; the other three are the same for all
    // languages.
    QTest::newRow("English") << "1"
                             << "Serento  Tandoro 7.88"
                             << QStringList{"Start", "Out Stock / SALE", "รายการซื้อ โดย S/N", "Login / Logout",
                                            "ต้นทุนสินค้าคงเหลือ 2"};
    QTest::newRow("Thai with Lao words") << "2"
                                         << "Serento  Tandoro 7.89  โปรแกรมบริหารร้านค้า"
                                         << QStringList{"เริ่ม / เลิก", "ขาย / จำหน่าย", "รายการซื้อ โดย S/N",
                                                        "Login / Logout", "ต้นทุนสินค้าคงเหลือ 2"};
}

void TestMainMenu::captionsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    ScriptedPrompt prompt;
    auto main = startWithoutDatabase(prompt);
    UiLanguage = language;
    // Both calls are made for every language, in this order. In the rows for 0 and 2 the second
    // one must therefore leave the Thai captions standing.
    main->ApplyCaption();
    main->ApplyEnglishCaptions();
    QCOMPARE(main->windowTitle(), title);
    const QStringList items = {QStringLiteral("mmlogin"), QStringLiteral("mmoutstock"),
                               QStringLiteral("mmrep_in_stock_sn"), QStringLiteral("mmlogin1"), QStringLiteral("N14")};
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(main->menuItem(items[i])->text(), captions[i]);
}

void TestMainMenu::helpFilesOpenUnderProgramFolder()
{
    ScriptedPrompt prompt;
    auto main = startWithoutDatabase(prompt);
    allowAll(*main);
    UrlCatcher catcher;
    // From here on file URLs reach the catcher instead of starting a player or browser. The slot
    // is found by the name given as text.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString folder = AppFolder;
    // Present: the overview video, the book, one paper page, the LAN page, the product page and
    // one window's video. Missing: the backup video and the other paper pages.
    for (const char *file : {"help_tandoro/over_all.mp4", "tandoro_book/index.html", "paper/paper_short_3.html",
                             "ODBC_SQLite/index.html", "Product/product.html", "help_tandoro/in_stock.mp4"}) {
        const QString path = folder + QString::fromLatin1(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        // Opening for writing creates an empty file, which is enough as only its presence counts.
        // The destructor closes it at the end of each pass.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    main->menuItem(QStringLiteral("N17"))->trigger();
    main->menuItem(QStringLiteral("mmbook"))->trigger();
    main->menuItem(QStringLiteral("N88553A41"))->trigger();
    main->menuItem(QStringLiteral("mmlan"))->trigger();
    main->menuItem(QStringLiteral("Serv"))->trigger();
    // The topic becomes a file name: in_stock leads to help_tandoro/in_stock.mp4.
    main->ShowHelpVideo(QStringLiteral("in_stock"));
    main->ShowHelpVideo(QStringLiteral("../../etc/passwd")); // not a topic: nothing opens
    // Also covers the rejected topic above: it is dropped silently, without even a message about a
    // missing file.
    QCOMPARE(prompt.messages(), QStringList());
    // A missing file is said by its name in the program folder, once per click, and not opened.
    main->menuItem(QStringLiteral("BackupRestore1"))->trigger();
    main->menuItem(QStringLiteral("N881161"))->trigger();
    // The message language is read at the time of the call, so the third message is in English
    // while the two before it are in Thai.
    UiLanguage = QStringLiteral("1");
    main->ShowHelpVideo(QStringLiteral("ref_sys"));
    UiLanguage = QStringLiteral("0");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QStringList paths;
    // Converted back to plain paths so they can be compared with the folder, in the order of the
    // clicks.
    for (const QUrl &u : catcher.urls)
        paths << u.toLocalFile();
    QCOMPARE(paths, (QStringList{folder + "help_tandoro/over_all.mp4", folder + "tandoro_book/index.html",
                                 folder + "paper/paper_short_3.html", folder + "ODBC_SQLite/index.html",
                                 folder + "Product/product.html", folder + "help_tandoro/in_stock.mp4"}));
    QCOMPARE(prompt.messages(), (QStringList{QStringLiteral("ไม่พบแฟ้มช่วยเหลือ help_tandoro/backup.mp4"),
                                             QStringLiteral("ไม่พบแฟ้มช่วยเหลือ paper/paper_long_6.html"),
                                             QStringLiteral("Help file not found: help_tandoro/ref_sys.mp4")}));
    prompt.clear();
    main->menuItem(QStringLiteral("CannotReadThai1"))->trigger();
    QCOMPARE(prompt.messages().size(), 1);
    // This entry shows a text instead of opening a file; only its beginning is compared.
    QVERIFY(prompt.messages()[0].startsWith(QStringLiteral("Read help on Menu Technic at http")));
}

void TestMainMenu::loginItemOpensLoginWindowModally()
{
    ScriptedPrompt prompt;
    auto main = startWithoutDatabase(prompt);
    main->show();
    QString seen;
    // trigger() does not return while the modal dialog is open, so the timer is queued first and
    // fires inside the dialog's own event loop. Capturing by reference works because the locals
    // live until trigger() is back.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<Tpassword_advance *>(QApplication::activeModalWidget());
        // If no login window is modal, seen stays empty and the title check below fails.
        if (w) {
            seen = w->windowTitle();
            // Ends the dialog with nothing typed in; without this click the test would hang in
            // trigger().
            w->findChild<QPushButton *>(QStringLiteral("ButtonGo"))->click();
        }
    });
    main->menuItem(QStringLiteral("mmlogin1"))->trigger();
    QCOMPARE(seen, QStringLiteral("Login -- Logout"));
    QCOMPARE(UserType, QString()); // nobody logged in
}

void TestMainMenu::exitAsksTheCloseQuestion()
{
    ScriptedPrompt prompt;
    auto main = startWithoutDatabase(prompt);
    main->show();
    // The answer has to be set beforehand, as the question is asked and answered within trigger().
    prompt.answerYes(false);
    main->menuItem(QStringLiteral("mmEXIT"))->trigger();
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ต้องการเลิกการทำงาน ?")});
    // Answering no must leave the main window open.
    QVERIFY(main->isVisible());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT classes are defined in this source and not in a header.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
