// Customer and supplier register reports: the seven searches, the three orders, the address
// line of the register list, the favourites note and the CSV file, on SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/crepcust.h"
#include "reports/registerreport.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/windowkit.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace
{

// The seed's walk-in customer "0" (ลูกค้าทั่วไป, group A) stays.
const char *const kFixture = R"SQL(
insert into customer (cust_no, cust_name, cust_group, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, cust_email, cust_cre, cust_disc, cust_favorite) values
 ('C01', 'สมชาย', 'B', '1 ถ.สุขุมวิท', 'คลองเตย', 'กรุงเทพมหานคร', '10110', '02-111', '', 'a@b.th', '30', 5, 'ชอบกาแฟ'),
 ('C02', 'สมหญิง', 'C', '', 'เมือง', 'เชียงใหม่', '', '', '053-1', '', '', 0, 'ชอบชา'),
 ('D10', 'ร้าน 50%', 'B', '9', '', 'กรุงเทพฯ', '', '', '', '', '', 0, ''),
 ('E20', '', 'A', '', '', '', '', '', '', '', '', 0, '');
insert into supply (cust_no, cust_name, cust_group, cust_add1, cust_add4, cust_tel) values
 ('S01', 'บริษัท ก', 'X', 'ซอย 1', 'นนทบุรี', '02-9'),
 ('S02', 'บริษัท ข', 'Y', '', '', '');
)SQL";

// Joins the first column, the customer or supplier number, in result order, so a comparison checks
// both which rows came back and their order. No rows give an empty string.
QString numbers(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, 0);
    return out.join(u',');
}

} // namespace

// searches() calls RunRegisterSearch directly, while windows() drives the customer and supplier
// forms as a user would. Both take their rows from a _data slot that repeats the cases for each
// backend.
class TestRegisterReport : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, so a row starts with the clock at 15
    // February 2024, 10:00, whatever the row before it did.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 2, 15), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void searches_data();
    void searches();
    void windows_data();
    void windows();
};

// The values streamed into a row must follow the order of these columns. option runs from 0 to 6
// and sort from 0 to 2; the expected numbers are listed in the order the sort should give.
void TestRegisterReport::searches_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("suppliers");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("numbers");
    for (const QString &b : TestDb::backends()) {
        // Streams the backend name first, so the rows below begin with the suppliers column.
        // Returning the QTestData reference lets them go on streaming into the same row.
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(b + u' ' + QLatin1String(n))) << b;
        };
        row("name as typed") << false << 0 << "สมชาย" << 0 << "C01";
        // Option 0 compares the whole name, so สม finds nothing although two names begin with it.
        // A % typed by the user, as in the next row, does act as a wildcard.
        row("name without wildcard") << false << 0 << "สม" << 0 << "";
        row("typed wildcard widens") << false << 0 << "สม%" << 1 << "C01,C02";
        // An empty text is searched for as an empty name: E20 is found, not the whole table.
        row("empty name") << false << 0 << "" << 0 << "E20";
        row("part of name") << false << 1 << "หญิง" << 0 << "C02";
        row("percent in a name is text") << false << 1 << "50" << 0 << "D10";
        row("number") << false << 2 << "C01" << 0 << "C01";
        // All five numbers contain a 0, and the walk-in customer of the seed is among them.
        row("part of number") << false << 3 << "0" << 1 << "0,C01,C02,D10,E20";
        row("group by number") << false << 4 << "B" << 1 << "C01,D10";
        // กรุงเทพ is the common part of กรุงเทพมหานคร in C01 and กรุงเทพฯ in D10, so both
        // spellings of the province are found.
        row("part of province") << false << 5 << "กรุงเทพ" << 1 << "C01,D10";
        // Sorted by group: 0 and E20 are in A, C01 and D10 in B, C02 in C.
        row("all, whatever the text") << false << 6 << "zzz" << 2 << "0,E20,C01,D10,C02";
        row("suppliers all by number") << true << 6 << "" << 1 << "S01,S02";
        row("suppliers part of name") << true << 1 << "ข" << 0 << "S02";
    }
}

void TestRegisterReport::searches()
{
    QFETCH(QString, backend);
    QFETCH(bool, suppliers);
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(int, sort);
    // This local hides the helper of the same name, which is why the calls below are written
    // ::numbers.
    QFETCH(QString, numbers);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    ResultTable out;
    QString error;
    QVERIFY2(RegisterReport::RunRegisterSearch(t.db(),
                                               suppliers ? RegisterReport::Suppliers : RegisterReport::Customers,
                                               option, text, sort, out, &error),
             qPrintable(error));
    if (sort == 2) { // no second key: compare within each group
        // Rows of the same group may come in any order, so both lists are sorted before they are
        // compared. What is checked of the order itself is that the first row belongs to group A.
        QStringList got = ::numbers(out).split(u','), want = numbers.split(u',');
        QCOMPARE(got.size(), want.size());
        QCOMPARE(out.text(0, out.fieldIndex(QStringLiteral("CUST_GROUP"))), QStringLiteral("A"));
        got.sort();
        want.sort();
        QCOMPARE(got, want);
    } else {
        QCOMPARE(::numbers(out), numbers);
    }
}

// Language 2 expects the same Thai texts as language 0, since windows() switches its expected
// strings on language 1 alone.
void TestRegisterReport::windows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + " thai")) << b << "0";
        QTest::newRow(qPrintable(b + " lao amounts, thai texts")) << b << "2";
        QTest::newRow(qPrintable(b + " english")) << b << "1";
    }
}

void TestRegisterReport::windows()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // The session is set before the forms are built, because their titles and labels depend on the
    // language.
    setSession(t, {.language = lang});
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    const bool en = lang == QLatin1String("1");
    ScriptedPrompt prompt;
    Trepcust w;
    w.show();
    // The first search (empty name) finds E20, yet both buttons wait for the next search.
    QCOMPARE(w.result().rowCount(), 1);
    QVERIFY(!w.SpeedButton1->isEnabled() && !w.Button1->isEnabled());
    QCOMPARE(w.windowTitle(), en ? QStringLiteral(" Report Customer / Member") : QStringLiteral(" ทะเบียนลูกค้า"));
    w.RadioGroup1->button(1)->click();
    QCOMPARE(w.Label1->text(), en ? QStringLiteral("Search for...") : QStringLiteral("ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"));
    w.Edit1->setText(QStringLiteral("สม"));
    // Sorting by number fixes C01 before C02; the note, click and address checks below count on
    // that order.
    w.RadioGroup2->button(1)->click();
    w.SpeedButton3->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(numbers(w.result()), QStringLiteral("C01,C02"));
    QVERIFY(w.SpeedButton1->isEnabled() && w.Button1->isEnabled());
    // The note follows the current row: C01 after the search, then C02 once row 1 is made current.
    QCOMPARE(w.DBMemo1->toPlainText(), QStringLiteral("ชอบกาแฟ"));
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(1, 0));
    QCOMPARE(w.DBMemo1->toPlainText(), QStringLiteral("ชอบชา"));
    QCOMPARE(w.DBGrid1->model()->columnCount(), 12);
    QCOMPARE(w.DBGrid1->model()->headerData(4, Qt::Horizontal).toString(),
             en ? QStringLiteral("Address 1") : QStringLiteral("ตำบล  / อำเภอ"));
    w.DBGrid1CellClick(w.DBGrid1->model()->index(1, 1));
    QCOMPARE(w.Edit1->text(), QStringLiteral("สมหญิง"));

    // The register list: two lines a row, the address line without its empty parts.
    QList<PageList> shown;
    // The hook takes the finished pages in place of a real output and keeps a reference to the
    // local list, so it must not run after this function has returned.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.SpeedButton1->click();
    QCOMPARE(shown.size(), 1);
    const QStringList texts = shown.first().texts(0);
    QVERIFY(texts.contains(en ? QStringLiteral("Report CUSTOMER") : QStringLiteral("ทะเบียนลูกค้า")));
    QVERIFY(texts.contains(en ? QStringLiteral("Customer No.") : QStringLiteral("รหัสลูกค้า")));
    // Parts are joined by two blanks and the telephone follows after one. In the next line the
    // first address part is empty, yet เมือง keeps the two blanks before it. The list's contains
    // compares whole texts, so these blanks count.
    QVERIFY(texts.contains(QStringLiteral("1 ถ.สุขุมวิท  คลองเตย  กรุงเทพมหานคร  10110 โทร. 02-111")));
    QVERIFY(texts.contains(QStringLiteral("  เมือง  เชียงใหม่ แฟกซ์ 053-1")));
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_CUST_PDF");
    if (!keep.isEmpty() && lang == QLatin1String("0"))
        QVERIFY(reportoutput::writePdf(shown.first(), keep));

    // CSV and the window's own confirmation after the routine's.
    prompt.clear();
    w.Button1->click();
    QCOMPARE(prompt.messages().size(), 2);
    QVERIFY(prompt.messages().at(1).endsWith(en ? QStringLiteral("Report_Customer.csv Complete...")
                                                : QStringLiteral("รายการทะเบียนลูกค้า.csv เรียบร้อยแล้ว...")));
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/") + w.csvFileName()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The heading, the two customers found above, and the empty piece after the last line break
    // make four. Splitting at the line feed leaves the carriage return on the heading, so the
    // expected bytes end with it.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0),
             en ? EncodeCp874(QStringLiteral("'Customer No.','Customer Name','CUST_CARD','CUST_BIRTH','Address',"
                                             "'Address 1','CUST_ADD3','Province','CUST_ADD5','Zip','Tel','Fax',"
                                             "'Email','cust_favorite','Group','Credit','Discount %'")) +
                      "\r"
                : EncodeCp874(QStringLiteral("'รหัสลูกค้า','ชื่อลูกค้า','CUST_CARD','CUST_BIRTH','ที่อยู่',"
                                             "'ตำบล  / อำเภอ','CUST_ADD3','จังหวัด','CUST_ADD5','รหัสไปรษณีย์',"
                                             "'โทร.','แฟกซ์','E-mail','cust_favorite','กลุ่ม','เครดิต','ส่วนลด %'")) +
                      "\r");

    // The supplier member: nine grid columns, no note, its own texts and file.
    Trepsupply s;
    s.show();
    QVERIFY(s.DBMemo1->isHidden());
    QCOMPARE(s.DBGrid1->model()->columnCount(), 9);
    QCOMPARE(s.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
             en ? QStringLiteral("Supply No") : QStringLiteral("รหัสผู้ขาย"));
    s.RadioGroup1->button(6)->click();
    s.SpeedButton3->click();
    QCOMPARE(numbers(s.result()), QStringLiteral("S01,S02"));
    // The same hook serves the supplier window; emptying the list makes first() the supplier
    // report.
    shown.clear();
    s.SpeedButton1->click();
    QVERIFY(shown.first().texts(0).contains(en ? QStringLiteral("Supply Name") : QStringLiteral("ชื่อผู้ขาย")));
    QVERIFY(shown.first().texts(0).contains(QStringLiteral("ซอย 1  นนทบุรี โทร. 02-9")));
    prompt.clear();
    s.Button1->click();
    QVERIFY(QFile::exists(QDir(t.folder())
                              .filePath(QStringLiteral("CSV/") + (en ? QStringLiteral("Report_Supply.csv")
                                                                     : QStringLiteral("รายงานทะเบียนผู้ขาย.csv")))));

    // A failing search shows the database's text and an empty grid.
    prompt.clear();
    // Makes the search that follows fail. The grid held two suppliers until now, so zero rows
    // shows that the old result was dropped.
    Query::failAfter(1);
    s.SpeedButton3->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(s.DBGrid1->model()->rowCount(), 0);
    QVERIFY(!s.SpeedButton1->isEnabled());
}

// Supplies main() for the test. The moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestRegisterReport)
#include "tst_registerreport.moc"
