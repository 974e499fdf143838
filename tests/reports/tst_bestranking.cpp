// Best-bought and best-selling products: series by the VAT flag, the lines' own dates, both
// orders, the grand total of stored amounts, all-time sums, windows of both kinds, on SQLite and
// PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/bestranking.h"
#include "reports/cBest_Buy.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Amounts with three decimals make rounding visible. In range P1 has 50.005 + 20 = 70.005 and P2
// has 90.005 + 30 = 120.005. The January line of P1 lies before the range and feeds just its
// all-time sums, 107 pieces and 1070.005. The two purchases differ in the series digit, 3 and 4.
const char *const kFixture = R"SQL(
insert into invoice1 (inv_no, inv_date, pro_no, pro_name, pro_qty, total) values
 ('IVAA1000001', '10/02/2567', 'P1', 'กาแฟ', 5, 50.005),
 ('IVAA1000002', '11/02/2567', 'P2', 'ชา', 3, 90.005),
 ('IVAA1000003', '12/02/2567', 'P1', 'กาแฟ', 2, 20),
 ('IVAA2000001', '11/02/2567', 'P3', 'โกโก้', 1, 35),
 ('CNAA1000001', '11/02/2567', 'P2', 'ชา', 1, 30),
 ('IVAA1000004', '01/01/2567', 'P1', 'กาแฟ', 100, 1000);
insert into order1 (inv_no, inv_date, pro_no, pro_name, pro_qty, total) values
 ('RCAA3000001', '10/02/2567', 'P9', 'น้ำตาล', 4, 80),
 ('RCAA4000001', '10/02/2567', 'P8', 'นม', 9, 90);
)SQL";

// Joins code, quantity, amount, all-time quantity and all-time amount, as in "P1 7 70.005 107
// 1070.005". Columns 1 and 4 are skipped. Plain text keeps the stored decimals, so a value rounded
// too early would show.
QString rowsOf(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(t.text(r, 0), t.money(r, 2).toPlainText(), t.money(r, 3).toPlainText(),
                        t.money(r, 5).toPlainText(), t.money(r, 6).toPlainText());
    return out.join(u'|');
}

} // namespace

// ranking() checks the figures straight from BestRanking::run(); windowsOfBothKinds() follows the
// same fixture through two windows into grid, printout and CSV. init() pins the clock before a
// test, and endReportTest() undoes that together with the output hook and the fault counter.
class TestBestRanking : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void ranking_data();
    void ranking();
    void windowsOfBothKinds_data();
    void windowsOfBothKinds();
};

void TestBestRanking::ranking_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<bool>("byAmount");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("total");
    // The start date of the rows but the last; the end date is fixed at 12 February in ranking().
    const QDate a(2024, 2, 10);
    for (const QString &b : TestDb::backends()) {
        // Returns the new row with the backend already streamed in, so the values that follow
        // start at the "kind" column.
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(b + u' ' + QLatin1String(n))) << b;
        };
        // The credit note's line (series digit 1) counts like any other.
        row("sold by quantity") << 1 << "0" << false << a << "P1 7 70.005 107 1070.005|P2 4 120.005 4 120.005"
                                << "190.0100";
        // The same figures in the other order: P2 leads with 120.005 although it sold 4 against 7.
        row("sold by amount") << 1 << "0" << true << a << "P2 4 120.005 4 120.005|P1 7 70.005 107 1070.005"
                              << "190.0100";
        // Flag "1" picks series digit 2 for sales, which leaves the single line of P3.
        row("sold with VAT") << 1 << "1" << false << a << "P3 1 35 1 35"
                             << "35.0000";
        // For purchases the digits differ: flag "0" reads series 3 and flag "1" series 4.
        row("bought without VAT") << 0 << "0" << false << a << "P9 4 80 4 80"
                                  << "80.0000";
        row("bought with VAT") << 0 << "1" << false << a << "P8 9 90 9 90"
                               << "90.0000";
        // An empty flag sets no series limit, so both purchases are ranked, 9 pieces before 4.
        row("no series flag") << 0 << "" << false << a << "P8 9 90 9 90|P9 4 80 4 80"
                              << "170.0000";
        // The start, 13 February, lies after the end. That is an empty result with a zero total,
        // not an error.
        row("empty range") << 1 << "0" << false << QDate(2024, 2, 13) << ""
                           << "0.0000";
    }
}

void TestBestRanking::ranking()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, haveVat);
    QFETCH(bool, byAmount);
    QFETCH(QDate, from);
    QFETCH(QString, rows);
    QFETCH(QString, total);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    RankingParams p{kind, from, QDate(2024, 2, 12), haveVat, byAmount};
    ResultTable out;
    Money grand;
    QString error;
    QVERIFY2(BestRanking::run(t.db(), p, out, grand, {}, &error), qPrintable(error));
    QCOMPARE(rowsOf(out), rows);
    // Four decimals show that stored amounts are added: 70.005 + 120.005 = 190.0100, where the
    // rounded 70.01 and 120.01 would give 190.02.
    QCOMPARE(grand.toString(4), total);
}

void TestBestRanking::windowsOfBothKinds_data()
{
    addBackendRows();
}

void TestBestRanking::windowsOfBothKinds()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t, {.haveVat = QStringLiteral("0")});
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    // The shared BestKind is set just before each window is built, because the window takes its
    // kind from it at that moment.
    BestKind = 1;
    TBest_Buy sold;
    BestKind = 0;
    TBest_Buy bought;
    BestKind = 1; // a later menu click changes neither window
    sold.show();
    bought.show();
    QCOMPARE(sold.windowTitle(), QStringLiteral(" สินค้าที่ขายดี"));
    QCOMPARE(bought.windowTitle(), QStringLiteral(" สินค้าที่ซื้อมาก"));
    QVERIFY(!sold.SpeedButton1->isEnabled() && !sold.Button1->isEnabled());
    for (TBest_Buy *w : {&sold, &bought}) {
        w->Picker1->setDate(QDate(2024, 2, 10));
        w->Picker2->setDate(QDate(2024, 2, 12));
        w->SpeedButton3->click();
    }
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(sold.DBGrid1->model()->rowCount(), 2);
    QCOMPARE(bought.result().text(0, 0), QStringLiteral("P9"));
    // The grid rounds to two decimals for display; the CSV line checked below still carries the
    // stored 70.005.
    QCOMPARE(sold.DBGrid1->model()->index(0, 3).data().toString(), QStringLiteral("70.01"));
    QCOMPARE(sold.DBGrid1->model()->index(0, 2).data().toString(), QStringLiteral("7"));

    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    sold.SpeedButton1->click();
    bought.SpeedButton1->click();
    QCOMPARE(shown.size(), 2);
    const QStringList texts = shown.first().texts(0);
    for (const char *s : {"รายงานสินค้าที่ขายดี", "จำนวนขาย", "รวมเงิน", "7.00", "70.01", "190.01", "รวม", "หน้า"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    QVERIFY(shown.at(1).texts(0).contains(QStringLiteral("รายงานสินค้าที่ซื้อมาก")));
    QVERIFY(shown.at(1).texts(0).contains(QStringLiteral("จำนวนซื้อ")));
    // Set this variable to a file path to keep the printed ranking as a PDF for a look by eye.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_BEST_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    sold.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายงานสินค้าที่ขายดี.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // One caption line, two products, and the empty piece that split() leaves after the last line
    // end. Splitting at the line feed also leaves a carriage return on the lines.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), EncodeCp874(QStringLiteral("'รหัสสินค้า','ชื่อสินค้า','จำนวน','เป็นเงิน','mcount_pro_no',"
                                                     "'msum_pro_qty','msum_total'")) +
                              "\r"); // the grid's captions, field names for the rest
    QVERIFY(lines.at(1).endsWith("'7','70.005','','107','1070.005'\r"));

    // A failing ranking shows the database's text, not an empty list.
    prompt.clear();
    // Makes the next statement fail. The two rows of the earlier run must go too, or the window
    // would show an old ranking under the error.
    Query::failAfter(1);
    sold.SpeedButton3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(sold.DBGrid1->model()->rowCount(), 0);
    QVERIFY(!sold.Button1->isEnabled());
}

QTEST_MAIN(TestBestRanking)
#include "tst_bestranking.moc"
