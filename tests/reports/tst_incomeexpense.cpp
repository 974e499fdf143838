// Income against expense: rounded header totals, every series, the office of the sales headers,
// the end date moved to the month's end, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "reports/cProfit.h"
#include "reports/incomeexpense.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{
// The dates sit on the edges of February: 29/02 is its last day, while 31/01 and 01/03 lie one day
// outside it. Office 009 occurs in order0 but not in invoice.
const char *const kFixture = R"SQL(
insert into invoice (inv_no, of_no, inv_date, sum_total) values
 ('IVAA1000001', '000', '01/02/2567', 100.005), ('IVAA2000001', '001', '10/02/2567', 50.004),
 ('CNAA0000001', '000', '29/02/2567', 10), ('IVAA1000002', '000', '01/03/2567', 999);
insert into order0 (inv_no, of_no, inv_date, sum_total) values
 ('RCAA3000001', '000', '05/02/2567', 300.125), ('RCAA4000001', '009', '06/02/2567', 20), ('RCAA3000002', '000', '31/01/2567', 5);
)SQL";
}

// Qt Test pairs sums() with sums_data() and window() with window_data(), and calls init() and
// cleanup() around each data row, so every row starts with the fixed clock and opens its own
// database.
class TestIncomeExpense : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void sums_data();
    void sums();
    void window_data();
    void window();
};

// The amounts column holds income, expense and income minus expense, separated by blanks in the
// order in which sums() joins them.
void TestIncomeExpense::sums_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("amounts");
    for (const QString &b : TestDb::backends()) {
        // 100.01 + 50.00 + 10 (a credit note counts as income) against 300.13 + 20.
        QTest::newRow(qPrintable(b + " february"))
            << b << QDate(2024, 2, 1) << QDate(2024, 2, 29) << QString() << "160.01 320.13 -160.12";
        // Office 000 drops 50.004 and 20. The rest, 100.005 + 10 = 110.005 and 300.125, ends in an
        // exact half, which has to round up to 110.01 and 300.13.
        QTest::newRow(qPrintable(b + " one office")) << b << QDate(2024, 2, 1) << QDate(2024, 2, 29) << "000"
                                                     << "110.01 300.13 -190.12";
        // Start and end are the same day, so the 5 of 31/01 is found only if both bounds are
        // included.
        QTest::newRow(qPrintable(b + " only purchases"))
            << b << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QString() << "0.00 5.00 -5.00";
        // A period without documents succeeds with zeros.
        QTest::newRow(qPrintable(b + " nothing"))
            << b << QDate(2024, 4, 1) << QDate(2024, 4, 30) << QString() << "0.00 0.00 0.00";
    }
}

void TestIncomeExpense::sums()
{
    QFETCH(QString, backend);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, office);
    QFETCH(QString, amounts);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    IncomeExpense a;
    QString error;
    QVERIFY2(IncomeExpenseSql::SumIncomeExpense(t.db(), from, to, office, a, &error), qPrintable(error));
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(a.income.toDisplay(), a.expense.toDisplay(), a.difference.toDisplay()),
             amounts);
}

void TestIncomeExpense::window_data()
{
    addBackendRows();
}

void TestIncomeExpense::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ResetSharedVariables();
    // Tprofit is constructed without a connection argument, so the shared variables are filled
    // before it exists, and after the reset.
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    UiLanguage = QStringLiteral("0");
    ScriptedPrompt prompt;
    Tprofit w;
    w.show();
    QCOMPARE(w.ComboBox2->count(), 3); // ทั้งหมด, 000, 001: the purchases' office 009 is not offered
    QCOMPARE(w.Label9->text(), QStringLiteral("0.00"));
    // The end date is first put in January, so that the 29 February expected below cannot be a
    // value left from before.
    w.Picker2->setDate(QDate(2024, 1, 1));
    w.Picker1->setDate(QDate(2024, 2, 1));
    w.Picker1Click();
    QCOMPARE(w.Picker2->date(), QDate(2024, 2, 29));
    w.SpeedButton3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(w.Label7->text(), QStringLiteral("320.13"));
    QCOMPARE(w.Label8->text(), QStringLiteral("160.01"));
    QCOMPARE(w.Label9->text(), QStringLiteral("-160.12"));
    // The second run must fail with one message and put 0.00 back, not leave -160.12 from the
    // first run on screen.
    Query::failAfter(1);
    w.SpeedButton3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w.Label9->text(), QStringLiteral("0.00"));
}

QTEST_MAIN(TestIncomeExpense)
#include "tst_incomeexpense.moc"
