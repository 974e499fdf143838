/*
 * Runs one print scenario for each backend row, driving real widgets against a seeded database. A
 * sale window is opened and its document-set button clicked, then a separate settings window saves
 * another layout, and the same button is clicked again. The captured prompt messages are the only
 * evidence: none at first, exactly one after the save.
 */
#include "core/clock.h"
#include "core/sharedvars.h"
#include "coreui/cRef_Print.h"
#include "coreui/windowkit.h"
#include "helper_salesfixture.h"
#include "printforms/printformbase.h"
#include "sales/cmobile.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// A print-settings save is read by the next print of an open trade-document window, without a
// restart of the program.
class TestPrintSettingsNext : public QObject
{
    Q_OBJECT
private slots:
    void nextPrintFollowsTheSave_data();
    void nextPrintFollowsTheSave();
};

// Qt Test runs this slot first; its rows must supply the "backend" column that QFETCH reads.
void TestPrintSettingsNext::nextPrintFollowsTheSave_data()
{
    addBackendRows();
}

void TestPrintSettingsNext::nextPrintFollowsTheSave()
{
    QFETCH(QString, backend);
    signIn();
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // The amounts agree with the line below: 3 x 100 = 300, 7% tax is 21, sum 321.
    QVERIFY(t.exec(QStringLiteral(
        "insert into invoice (inv_no, inv_type, cust_no, cust_name, inv_date, earn, total, tax, sum_total) "
        "values ('IVAA2000003', '2', '00012', 'ร้านดี', '01/07/2567', 0, 300, 21, 321)")));
    QVERIFY(t.exec(QStringLiteral(
        "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, "
        "price, tax_rate, stk_post) values ('IVAA2000003', 'P1', 'น้ำปลา', 3, 'ขวด', 100, 0, 300, 7, 1)")));
    // Layout 1 and "do not print": the document-set button prints nothing and says nothing.
    QVERIFY(t.exec(QStringLiteral("update kelvosys set HAVE_VAT = '1', TYPE_VAT = '0', LINE5 = '1', VIEW1 = '2'")));
    useDatabase(t);
    ScriptedPrompt prompt;
    DocumentKind = 1;
    auto *sale = new Tmobile;
    sale->show();
    auto *setButton = sale->findChild<QPushButton *>(QStringLiteral("SpeedButton7"));
    QVERIFY(setButton && setButton->isEnabled());
    setButton->click();
    QCOMPARE(prompt.messages(), QStringList{});

    // The slip layout "7    Paper Slip 3"  Detail" has no document set.
    TRef_Print settings;
    settings.show();
    settings.editButton()->click();
    // Button id 6 selects layout 7, replacing the LINE5 value of 1 set earlier.
    settings.backLayoutGroup()->button(6)->click();
    settings.saveButton()->click();
    QCOMPARE(prompt.messages(), QStringList{});
    // The sale window has stayed open since before the save, so stale settings held by it would
    // leave the message list empty.
    setButton->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่รองรับการทำงานนี้...")});
    sale->close();
    delete sale;
    Clock::setFixed({});
}

QTEST_MAIN(TestPrintSettingsNext)
#include "tst_printsettingsnext.moc"
