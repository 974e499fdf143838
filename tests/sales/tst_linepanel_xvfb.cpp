/*
 * Works the sale form Tmobile through key presses on a seeded SQLite database and checks where the
 * focus goes and which values a chosen row puts into the edit fields. The product, its lots and
 * one customer's earlier sales are stored first, then the shared variables are set, and only then
 * is the form built. Layout problems found with each list open are gathered and asserted at the
 * end, so a layout fault in the lot list does not stop the price list from being tried and its
 * screenshot saved.
 */
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "sales/cmobile.h"
#include "support/builders.h"
#include "support/layoutcheck.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

// The sale form's line panel on a 1366x768 screen, worked by keyboard: the lot list and the
// earlier prices open in full, nothing cut off, each in Thai and in English.
class TestLinePanelXvfb : public QObject
{
    Q_OBJECT
private slots:
    void lotsAndEarlierPricesByKeyboard_data();
    void lotsAndEarlierPricesByKeyboard();
};

namespace
{
// Space clicks a push button that has the focus, so the form is worked without a mouse event.
void press(QWidget *f, const char *button)
{
    auto *b = w<QPushButton>(f, button);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}
} // namespace

void TestLinePanelXvfb::lotsAndEarlierPricesByKeyboard_data()
{
    addLanguageRows();
}

void TestLinePanelXvfb::lotsAndEarlierPricesByKeyboard()
{
    QFETCH(QString, language);
    signIn();
    UiLanguage = language;
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '0'")));
    QVERIFY(Build::addProduct(t.db(), Build::pricedProduct(QStringLiteral("S"), QStringLiteral("1"),
                                                           QStringLiteral("1"), {"50", "49", "48", "47", "46"})));
    // The counter is padded to four digits: i = 7 gives lot SN-2567-0007.
    QStringList values;
    for (int i = 1; i <= 60; ++i)
        values << QStringLiteral("('RCAA3000001', 'S', 'SN-2567-%1', 1, 20, 10, 2)").arg(i, 4, 10, QLatin1Char('0'));
    QVERIFY(t.exec(QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, "
                                  "stk_post) values ") +
                   values.join(u',')));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, inv_type, cust_no, cust_name, inv_date) values "
                                  "('IVAA1000001', '1', '00012', 'ร้านดี', '01/07/2567')")));
    // Three sales at two distinct prices. The repeated 45 must appear once, hence the count of 2
    // expected from the price list.
    for (const char *price : {"45", "47.5", "45"})
        QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, cust_no, pro_no, pro_qty, unit_price, stk_post) "
                                      "values ('IVAA1000001', '00012', 'S', 1, %1, 1)")
                           .arg(QLatin1String(price))));
    // These shared variables have to point at the seeded database before the form is constructed
    // and shown.
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder();
    DocumentKind = 1;
    ScriptedPrompt prompt;
    auto *f = new Tmobile;
    f->resize(1366, 768);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(w<QLineEdit>(f, "DBEdit2")->text(), QStringLiteral("IVAA1000001"));

    press(f, "BitBtn1");
    QLineEdit *finder = w<QLineEdit>(f, "MaskEdit1");
    // The focus may arrive only after events have run, so this check is retried instead of made
    // once.
    QTRY_COMPARE(f->focusWidget(), finder);
    QTest::keyClicks(finder, QStringLiteral("S"));
    QTest::keyClick(finder, Qt::Key_Return);
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "Edit5"));
    press(f, "Button23");
    auto *lots = w<QTableView>(f, "DBGrid6");
    QVERIFY(lots->isVisible());
    QCOMPARE(f->focusWidget(), w<QLineEdit>(f, "DBEdit17"));
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
    QCOMPARE(f->focusWidget(), lots);
    QTest::keyClick(lots, Qt::Key_Down);
    QTest::keyClick(lots, Qt::Key_Down);
    // Runs the event loop for a moment so that pending layout and painting are done before
    // geometry is checked and the picture taken.
    QTest::qWait(100);
    QStringList problems = controlProblems(f, f);
    saveScreenshot(f, QStringLiteral("linepanel-lots-1366x768-") + language);
    QTest::keyClick(lots, Qt::Key_Return);
    QCOMPARE(w<QLineEdit>(f, "DBEdit17")->text(), QStringLiteral("SN-2567-0002"));
    // The chosen lot was stored at 20 with a discount of 10 percent: 20 - 2 = 18.00.
    QCOMPARE(w<QLineEdit>(f, "DBEdit19")->text(), QStringLiteral("18.00"));

    press(f, "Button12");
    auto *prices = w<QListWidget>(f, "DBGrid5");
    QVERIFY(prices->isVisible());
    QCOMPARE(prices->count(), 2);
    // The price list comes before the focused field in the tab order, so it is reached backwards.
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f->focusWidget(), prices);
    QTest::keyClick(prices, Qt::Key_Down);
    QTest::qWait(100);
    problems << controlProblems(f, f);
    saveScreenshot(f, QStringLiteral("linepanel-prices-1366x768-") + language);
    QTest::keyClick(prices, Qt::Key_Return);
    // The 47.5 stored with the sale is shown with two decimals, and choosing it also closes the
    // list.
    QCOMPARE(w<QLineEdit>(f, "Edit10")->text(), QStringLiteral("47.50"));
    QVERIFY(!prices->isVisible());
    // The whole panel stays on the screen.
    auto *panel = w<QWidget>(f, "Panel8");
    // geometry() is in the parent's coordinates, so comparing it with the form's rect() relies on
    // Panel8 lying directly on the form.
    QVERIFY2(f->rect().contains(panel->geometry()), qPrintable(QStringLiteral("panel %1,%2 %3x%4 outside the window")
                                                                   .arg(panel->x())
                                                                   .arg(panel->y())
                                                                   .arg(panel->width())
                                                                   .arg(panel->height())));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join('\n')));
    f->close();
}

QTEST_MAIN(TestLinePanelXvfb)
#include "tst_linepanel_xvfb.moc"
