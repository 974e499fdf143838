// Received products by lot or serial number: searches, balances over every line, the lots of a
// product, a lot on two receipts counted once in the lot total, both layouts and the CSV, on
// SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/cfind_product_true.h"
#include "reports/receivedproducts.h"
#include "support/scriptedprompt.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace
{

// Here stk_post does not filter, unlike in the product list: P1 has 1 + 1 + 2 + 5 = 9 in and 1 + 2
// + 1 = 4 out, which leaves 5. S1 is on two receipts with 1 + 2 in and 1 out, and P2 has one
// receipt in each of two units, which makes two product rows.
const char *const kFixture = R"SQL(
insert into order0 (inv_no, of_no) values ('RCAA3000001', '000'), ('RCAA3000002', '001');
insert into order1 (inv_no, of_no, pro_no, pro_name, pro_unit, attrib, pro_qty, stk_post) values
 ('RCAA3000001', '000', 'P1', 'ปากกา', 'แท่ง', 'S1', 1, 2),
 ('RCAA3000001', '000', 'P1', 'ปากกา', 'แท่ง', 'S2', 1, 2),
 ('RCAA3000002', '001', 'P1', 'ปากกา', 'แท่ง', 'S1', 2, 2),
 ('RCAA3000002', '001', 'P1', 'ปากกา', 'แท่ง', '', 5, 0),
 ('RCAA3000001', '000', 'P2', 'ดินสอ', 'แท่ง', '', 3, 2),
 ('RCAA3000002', '001', 'P2', 'ดินสอ', 'กล่อง', '', 1, 2);
insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values
 ('IVAA1000001', 'P1', 'S1', 1, 1), ('IVAA1000001', 'P1', '', 2, 1), ('CNAA0000001', 'P1', 'S2', 1, 0);
)SQL";

// Writes every cell of every row, so an added or moved column fails the comparison. An empty lot
// shows as two blanks in a row.
QString rows(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.fieldCount(); ++c) {
            const QVariant v = t.at(r, c);
            // Money has its own text form without padding zeros; any other type goes through
            // QVariant.
            cells << (v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toPlainText() : v.toString());
        }
        out << cells.join(u' ');
    }
    return out.join(u'|');
}

} // namespace

// searches() checks the two result tables directly, and window() checks what the form, the reports
// and the CSV make of them.
class TestReceivedProducts : public QObject
{
    Q_OBJECT
private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void searches_data();
    void searches();
    void window_data();
    void window();
};

void TestReceivedProducts::searches_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("products");
    QTest::addColumn<QString>("lots");
    // Columns are product, receipt, lot, in, out and balance. Both S1 lines show the lot's whole
    // figures, 3 in and 1 out, not the share of their receipt.
    const QString p1Lots =
        QStringLiteral("P1 RCAA3000001 S1 3 1 2|P1 RCAA3000001 S2 1 1 0|P1 RCAA3000002 S1 3 1 2|P1 RCAA3000002  5 2 3");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(b + u' ' + QLatin1String(n))) << b;
        };
        row("name as typed") << 0 << "ปากกา" << 0 << ""
                             << "P1 ปากกา แท่ง 5" << p1Lots;
        // "1" stands at the end of P1, so a search by the beginning of the code would find
        // nothing.
        row("code contains") << 3 << "1" << 1 << ""
                             << "P1 ปากกา แท่ง 5" << p1Lots;
        // Two units of P2 are two rows; its first lines have no lot and are read distinct.
        row("all by name") << 4 << "x" << 0 << ""
                           << "P2 ดินสอ กล่อง 4|P2 ดินสอ แท่ง 4|P1 ปากกา แท่ง 5"
                           << "P2 RCAA3000001  4 0 4|P2 RCAA3000002  4 0 4";
        // One office lists its lines; the balances still count every office.
        row("one office") << 4 << "" << 1 << "000"
                          << "P1 ปากกา แท่ง 5|P2 ดินสอ แท่ง 4"
                          << "P1 RCAA3000001 S1 3 1 2|P1 RCAA3000001 S2 1 1 0";
        // "P" is just the start of both codes and finds nothing with kind 2. The search must still
        // succeed, with both tables empty.
        row("nothing") << 2 << "P" << 0 << ""
                       << ""
                       << "";
    }
}

void TestReceivedProducts::searches()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, sort);
    QFETCH(QString, office);
    QFETCH(QString, products);
    QFETCH(QString, lots);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ResultTable p, l;
    QString error;
    // The search fills the products into p and, into l, the lots of the first product listed. That
    // is why sorting by name expects the lots of P2 and sorting by code those of P1.
    QVERIFY2(ReceivedProducts::RunReceivedProductSearch(t.db(), {kind, text, sort, office}, p, l, {}, &error),
             qPrintable(error));
    // Both sides are split the same way, so an empty table and an empty expectation still compare
    // equal.
    QStringList got = rows(p).split(u'|'), want = products.split(u'|');
    if (sort == 0) { // equal names come in the database's order
        got.sort();
        want.sort();
    }
    QCOMPARE(got, want);
    QCOMPARE(rows(l), lots);
    // The balance in column 3 must equal the routine for a single product, also on the two P2
    // rows, which both show the product's total of 4 and not the quantity of their unit.
    for (int r = 0; r < p.rowCount(); ++r)
        QCOMPARE(ReceivedProducts::ProductInOutBalance(t.db(), p.text(r, 0)), p.money(r, 3));
}

void TestReceivedProducts::window_data()
{
    addBackendRows();
}

void TestReceivedProducts::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The reset comes before the assignments, since after them it would undo them. AppFolder gets
    // a closing slash that the folder name itself lacks.
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder() + QLatin1Char('/');
    UiLanguage = QStringLiteral("0");
    BranchCode = QStringLiteral("000");
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    Tfind_product_true w;
    w.show();
    // The list has one entry more than the fixture's two offices.
    QCOMPARE(w.ComboBox1->count(), 3);
    QVERIFY(!w.SpeedButton8->isEnabled() && !w.Button1->isEnabled());
    // Choice 4 lists everything, so the text field is locked and the label changes to match.
    w.RadioGroup1->button(4)->click();
    QCOMPARE(w.Label1->text(), QStringLiteral("สินค้าทั้งหมด"));
    QVERIFY(!w.Edit1->isEnabled());
    // Sorting by code puts P1 into the first row, which the click below relies on.
    w.RadioGroup2->button(1)->click();
    w.SpeedButton3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(w.DBGrid1->model()->rowCount(), 3);
    QVERIFY(w.SpeedButton8->isEnabled() && w.SpeedButton1->isEnabled() && w.Button1->isEnabled());
    // A click on P1: its lots only, S1 on two receipts with the lot's whole figures.
    w.DBGrid2CellClick(w.DBGrid1->model()->index(0, 0));
    // The P1 line without lot, part of the list after a search, is absent here.
    QCOMPARE(rows(w.lots()), QStringLiteral("P1 RCAA3000001 S1 3 1 2|P1 RCAA3000001 S2 1 1 0|P1 RCAA3000002 S1 3 1 2"));
    // S1 counts once: 2 + 0 = 2. Adding up the three rows would give 4.
    QCOMPARE(ReceivedProducts::lotTotal(w.lots()).toString(0), QStringLiteral("2"));
    QCOMPARE(BranchCode, QStringLiteral("000"));

    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton8->click();
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 2);
    // 13.00 is the sum of the three listed rows, 5 + 4 + 4, so P2 enters it once per unit.
    for (const char *s : {"ทะเบียนสินค้า (เฉพาะที่มีการนำเข้า)", "ปากกา", "กล่อง", "13.00", "หน้า"})
        QVERIFY2(shown.at(0).texts(0).contains(QString::fromUtf8(s)), s);
    const QStringList lot = shown.at(1).texts(0);
    for (const char *s :
         {"รายงานสินค้า ระบุ จำนวนนำเข้า และจำนวนจำหน่าย", "รหัสสินค้า P1", "ชื่อสินค้า ปากกา", "S2", "3.00", "1.00", "แท่ง"})
        QVERIFY2(lot.contains(QString::fromUtf8(s)), s);
    // The printed total must be the one lotTotal() gives, not the sum of the printed rows.
    QCOMPARE(shown.at(1).findItem(QStringLiteral("QRExprTotal")).at(0).item->text, QStringLiteral("2"));
    // Used as a prefix for two files, so a folder needs its closing slash.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_LOT_PDF");
    if (!keep.isEmpty()) {
        QVERIFY(reportoutput::writePdf(shown.at(0), keep + QStringLiteral("1.pdf")));
        QVERIFY(reportoutput::writePdf(shown.at(1), keep + QStringLiteral("2.pdf")));
    }
    w.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายการทะเบียนสินค้าเฉพาะที่มีการนำเข้า.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // One header, three product rows and an empty piece after the last line end.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), EncodeCp874(QStringLiteral("'รหัสสินค้า','ชื่อสินค้า','หน่วยนับ','จำนวนคงเหลือ'")) + "\r");

    prompt.clear();
    // The next statement fails. One message must appear, and the export that the earlier result
    // had enabled must be off.
    Query::failAfter(1);
    w.SpeedButton3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(!w.Button1->isEnabled());
}

QTEST_MAIN(TestReceivedProducts)
#include "tst_receivedproducts.moc"
