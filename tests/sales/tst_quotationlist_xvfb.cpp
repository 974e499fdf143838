/*
 * Seeds forty quotations, opens the sale form and walks through it with key presses: onto the
 * search page, into the list, down to a quotation and back to the button that turns it into a
 * sale. A screenshot is saved and the layout checked while the list is showing. The new sale is
 * then read from the database and must carry the total of the quotation under the cursor.
 */
#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "coreui/enterkey.h"
#include "helper_salesfixture.h"
#include "sales/cmobile.h"
#include "sales/documentheader.h"
#include "sales/quotationtransfer.h"
#include "support/builders.h"
#include "support/layoutcheck.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// The quotation list of the sale form on a real screen of 1366x768, worked by keyboard only: the
// search page, the list, a quotation chosen with the arrow keys and turned into a sale.
class TestQuotationListScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void byKeyboard_data();
    void byKeyboard();
};

namespace
{

// Tab until the control has the focus; false when the tab chain never reaches it.
bool tabTo(QWidget *target, bool backwards = false)
{
    // Keys go to whichever widget holds the focus, so one must have it before the call. The limit
    // of 40 ends the walk when the chain runs in a circle without the target.
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QApplication::focusWidget() == target;
}

} // namespace

void TestQuotationListScreen::initTestCase()
{
    // Return on a focused button is how this test presses buttons, so the handler must be in place
    // before the first form.
    EnterPressesButton::install();
}

void TestQuotationListScreen::byKeyboard_data()
{
    addBackendRows();
}

void TestQuotationListScreen::byKeyboard()
{
    QFETCH(QString, backend);
    signIn({.at = QDateTime(QDate(2024, 7, 15), QTime(9, 5, 3))});
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("1")));
    for (int i = 1; i <= 40; ++i) {
        // Every fourth number has 7 as its fifth character, the others 8. So 3 gives QTAA8000003,
        // and ten of the forty fall outside the VAT list.
        const QString no = QStringLiteral("QTAA%1%2").arg(i % 4 ? 8 : 7).arg(i, 6, 10, QLatin1Char('0'));
        const QString day = QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        // The total is different for each quotation, 3 giving 3070.5, so the sale shows which one
        // was copied.
        QVERIFY(t.exec(QStringLiteral("insert into quotation (inv_no, cust_no, cust_name, inv_date, inv_time, sale_no, "
                                      "tax_rate, total, discount, tax, sum_total) values ('%1', '00012', "
                                      "'ร้านดี สาขา %2', '%3/07/2567', '10:%3:00', 'S01', 7, %4, 0, %2, %5)")
                           .arg(no, QString::number(i), day, QString::number(i * 1000),
                                QString::number(i * 1000 + 70.5, 'f', 1))));
        QVERIFY(
            t.exec(QStringLiteral("insert into quotation1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                                  "discount, tax_rate, tax, total) values ('%1', 'P1', 'สินค้า', 2, 'ชิ้น', 10, 0, "
                                  "7, 1.4, 21.4)")
                       .arg(no)));
    }
    QVERIFY(DocumentNumbering::store(t.db(), 2, QStringLiteral("IVAA2000041")));
    useDatabase(t);
    // Kind 1 with HAVE_VAT set to 1 ends up as kind 2, whose series was stored above at 41.
    DocumentKind = 1;
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = new Tmobile;
    f->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->findChild<QPushButton *>(QStringLiteral("SpeedButton5"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *list = f->findChild<QPushButton *>(QStringLiteral("Button30"));
    QVERIFY(list->isVisible());
    QVERIFY(tabTo(list));
    QTest::keyClick(list, Qt::Key_Return);
    auto *grid = f->findChild<QTableView *>(QStringLiteral("DBGrid7"));
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->model()->rowCount(), 30); // the 40 less the ten without VAT
    // The cursor starts on QTAA8000001, so two steps down reach the third number.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    const QString chosen = grid->currentIndex().siblingAtColumn(0).data().toString();
    QCOMPARE(chosen, QStringLiteral("QTAA8000003"));
    QTest::qWait(50);
    saveScreenshot(f, QStringLiteral("quotation-list-") + backend);
    QCOMPARE(controlProblems(f, f), QStringList());
    QVERIFY(tabTo(f->findChild<QPushButton *>(QStringLiteral("Button28")), true));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(prompt.messages().last(), QuotationTransfer::doneMessage());
    // The form goes away through the event loop, so the pointer is polled until it turns null.
    QTRY_VERIFY(f.isNull());
    const auto h = DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000042"));
    QVERIFY(h);
    QCOMPARE(h->sum_total, Money::fromString(QStringLiteral("3070.5")));
}

QTEST_MAIN(TestQuotationListScreen)
#include "tst_quotationlist_xvfb.moc"
