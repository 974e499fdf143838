// Products by expiry date: searches, orders, what is left of a lot on each receipt, printout and
// CSV, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/cexpire_product.h"
#include "reports/expiryreport.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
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

// Lot L1 of P1 on two receipts (10, then 5) with 12 sold: the first gives up 10, the second 2.
// Lot L2 oversold; P2 without lot (a sale with a lot does not count against it); two equal
// lines of P3 on one receipt; P4 without expiry date.
const char *const kFixture = R"SQL(
insert into order1 (inv_no, pro_no, pro_name, attrib, pro_unit, exp_date, pro_qty, stk_post) values
 ('RCAA3000001', 'P1', 'นม', 'L1', 'กล่อง', '01/03/2567', 10, 2),
 ('RCAA3000001', 'P2', 'ขนม', '', 'ห่อ', '05/03/2567', 6, 2),
 ('RCAA3000002', 'P1', 'นม', 'L1', 'กล่อง', '15/03/2567', 5, 2),
 ('RCAA3000002', 'P1', 'นม', 'L2', 'กล่อง', '10/03/2567', 4, 0),
 ('RCAA3000003', 'P3', 'นมเปรี้ยว', 'L3', 'ขวด', '20/03/2567', 2, 2),
 ('RCAA3000003', 'P3', 'นมเปรี้ยว', 'L3', 'ขวด', '20/03/2567', 3, 2),
 ('RCAA3000004', 'P4', 'นม', 'L4', 'กล่อง', '', 3, 2);
insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values
 ('IVAA1000001', 'P1', 'L1', 7, 1), ('IVAA1000002', 'P1', 'L1', 5, 1), ('IVAA1000002', 'P1', 'L2', 6, 1),
 ('IVAA1000003', 'P2', '', 1, 1), ('IVAA1000003', 'P2', 'X', 2, 1);
)SQL";

// Shortens a line to the last digit of the receipt number, product code, lot and what is left, as
// in "2 P1 L1 3". A product without a lot shows two spaces in a row: "1 P2  5".
QStringList rowsOf(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(t.text(r, 6).right(1), t.text(r, 0), t.text(r, 2), t.money(r, 5).toPlainText());
    return out;
}

} // namespace

// lotsAndSearches() checks RunExpiryQuery() and the single-lot calculation against each other;
// window() then takes the same fixture through the search boxes, grid, printout and CSV file.
class TestExpiryReport : public QObject
{
    Q_OBJECT
private slots:
    // The fixed day, 5 March 2024, is the date window() expects in the first date box when it
    // opens.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void lotsAndSearches_data();
    void lotsAndSearches();
    void window_data();
    void window();
};

void TestExpiryReport::lotsAndSearches_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("ordered");
    const QDate a(2024, 3, 1), b(2024, 3, 31);
    for (const QString &be : TestDb::backends()) {
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(be + u' ' + QLatin1String(n))) << be;
        };
        // P1 L1 sold 7 + 5 = 12: the first receipt ends at 10 - 10 = 0 and the second at 5 - 2 =
        // 3. L2 ends at 4 - 6 = -2, P2 at 6 - 1 = 5, and the two P3 lines merge into 2 + 3 = 5.
        row("all by expiry") << 2 << "" << 2 << a << b << "1 P1 L1 0|1 P2  5|2 P1 L2 -2|2 P1 L1 3|3 P3 L3 5" << true;
        // The name must match in full, so the longer product name that begins with the same
        // letters stays out. Row order is not compared here, since the rows share one name and
        // sort by name.
        row("name as typed") << 0 << "นม" << 0 << a << b << "1 P1 L1 0|2 P1 L1 3|2 P1 L2 -2" << false;
        // A percent sign typed by the user acts as a wildcard and brings in P3 as well.
        row("typed wildcard") << 0 << "นม%" << 0 << a << b << "1 P1 L1 0|2 P1 L1 3|2 P1 L2 -2|3 P3 L3 5" << false;
        row("code") << 1 << "P2" << 1 << a << b << "1 P2  5" << true;
        // An empty name finds nothing; listing everything is what option 2 is for.
        row("empty name") << 0 << "" << 0 << a << b << "" << true;
        // Both ends of the range count, so equal dates still find that day's lot.
        row("one day") << 2 << "" << 1 << QDate(2024, 3, 5) << QDate(2024, 3, 5) << "1 P2  5" << true;
        row("start after end") << 2 << "" << 0 << b << a << "" << true;
    }
}

void TestExpiryReport::lotsAndSearches()
{
    QFETCH(QString, backend);
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(int, sort);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, rows);
    QFETCH(bool, ordered);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ExpiryReport r(t.db());
    ExpiryParams p{option, text, from, to, sort};
    ResultTable out;
    QString error;
    QVERIFY2(r.RunExpiryQuery(p, out, {}, &error), qPrintable(error));
    // Splitting an empty string gives a list with one empty entry, which would not equal an empty
    // result, hence the separate case.
    QStringList got = rowsOf(out), want = rows.isEmpty() ? QStringList() : rows.split(u'|');
    if (!ordered) {
        got.sort();
        want.sort();
    }
    QCOMPARE(got, want);
    // The single-lot calculation must agree with the remaining quantity of the report line, given
    // that line's product, lot and receipt.
    for (int i = 0; i < out.rowCount(); ++i)
        QCOMPARE(r.LotRemainingOnDocument(out.text(i, 0), out.text(i, 2), out.text(i, 6)), out.money(i, 5));
}

void TestExpiryReport::window_data()
{
    addBackendRows();
}

void TestExpiryReport::window()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t);
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    Texpire_product w;
    w.show();
    QCOMPARE(w.Picker1->date(), QDate(2024, 3, 5));
    QVERIFY(!w.SpeedButton1->isEnabled() && !w.Button1->isEnabled());
    // Option 2 needs no search text, so the box is switched off and the label says that all
    // products are listed.
    w.RadioGroup1->button(2)->click();
    QCOMPARE(w.Label1->text(), QStringLiteral("สินค้าทั้งหมด"));
    QVERIFY(!w.Edit1->isEnabled());
    w.RadioGroup2->button(2)->click();
    w.Picker1->setDate(QDate(2024, 3, 1));
    w.Picker2->setDate(QDate(2024, 3, 31));
    w.SpeedButton3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QAbstractItemModel *m = w.DBGrid1->model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("จำนวนคงเหลือ"));
    // By expiry date the third row is the oversold lot L2. Its negative remainder is shown as it
    // is, not cut to zero. The grid has this quantity in column 4, while the result table holds it
    // in column 5.
    QCOMPARE(m->index(2, 4).data().toString(), QStringLiteral("-2"));
    QVERIFY(w.SpeedButton1->isEnabled() && w.Button1->isEnabled());

    QList<PageList> shown;
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    // The texts must match whole printed items, including the leading space of the title.
    for (const char *s : {" สินค้าหมดอายุ", "เลขที่ใบสำคัญ", "วันหมดอายุ", "RCAA3000002", "นมเปรี้ยว", "-2", "15/03/2567", "หน้า"})
        QVERIFY2(texts.contains(QString::fromUtf8(s)), s);
    // Set this variable to a file path to keep the printout as a PDF.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_EXPIRE_PDF");
    if (!keep.isEmpty())
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    w.Button1->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/รายงานสินค้าที่หมดอายุ.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Captions, five rows and the empty piece after the last line end make seven.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0), EncodeCp874(QStringLiteral("'รหัสสินค้า','ชื่อสินค้า','Lot No - S/N','หน่วยนับ','วันหมดอายุ',"
                                                     "'จำนวนคงเหลือ','ใบสำคัญ'")) +
                              "\r");
    QVERIFY(lines.at(3).endsWith("'10/03/2567','-2','RCAA3000002'\r"));

    // A failing query shows the database's text.
    prompt.clear();
    // The next statement fails: one message appears, the five old rows disappear and the CSV
    // button goes off with them.
    Query::failAfter(1);
    w.SpeedButton3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    QVERIFY(!w.Button1->isEnabled());
}

QTEST_MAIN(TestExpiryReport)
#include "tst_expiryreport.moc"
