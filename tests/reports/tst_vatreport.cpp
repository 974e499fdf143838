// Monthly VAT reports: VAT series only, a party missing from the register, a one-digit month,
// totals of rounded rows, month totals on every printed page, CSV in both languages, on SQLite
// and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "reports/c_sTax.h"
#include "reports/vatreport.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Dates are day/month/Buddhist year as text, so 03/2567 is March 2024. S99 and C77 have no
// register row, which forces the name on the document to be used. S01 carries a different name on
// its first bill, and the expected rows take the register's name instead. RCAA3000001 and
// IVAA1000001 lie in March but must not appear in any expected result, and RCAA4000003 is one day
// past the month.
const char *const kFixture = R"SQL(
update kelvosys set of_name = 'ร้านทดสอบ', of_taxid = '0105551234567';
insert into supply (cust_no, cust_name, cust_attn, cust_card) values ('S01', 'บริษัท ก', 'สาขา 1', '0105550000001');
insert into customer (cust_no, cust_name, cust_attn, cust_card) values ('C01', 'ลูกค้า ก', 'สนง.ใหญ่', '1234567890123');
insert into order0 (inv_no, of_no, inv_date, ref_order, cust_no, cust_name, total, tax) values
 ('RCAA4000001', '000', '03/03/2567', 'PO1', 'S01', 'ชื่อบนบิล', 100.005, 7.0035),
 ('RCAA4000002', '001', '15/03/2567', '', 'S99', 'ผู้ขายหาย', 200.005, 14.0035),
 ('RCAA3000001', '000', '16/03/2567', '', 'S01', '', 50, 0),
 ('RCAA4000003', '000', '01/04/2567', '', 'S01', '', 70, 4.9);
insert into invoice (inv_no, of_no, inv_date, cust_no, cust_name, total, tax) values
 ('IVAA2000001', '000', '31/03/2567', 'C01', '', 10, 0.7),
 ('IVAA2000002', '002', '01/03/2567', 'C77', 'เดินผ่าน', 20, 1.4),
 ('IVAA1000001', '000', '05/03/2567', 'C01', '', 30, 0);
)SQL";

// Flattens a result into one string so that a single compare covers row order and content. An
// empty field still leaves its separator, so a party without branch and tax id shows three spaces
// before the VAT. A table without rows gives an empty string, which is what the "no documents"
// case expects.
QString rowsOf(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(t.text(r, 1), t.text(r, 3), t.text(r, 6), t.text(r, 8), t.money(r, 9).toString(2));
    return out.join(u'|');
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not once per test function. Each row
// of month_data() or window_data() therefore starts with the clock set again and opens its own
// database in the test body.
class TestVatReport : public QObject
{
    Q_OBJECT
private slots:
    // The window takes its default month and year from this date: March gives "03", and 2024 + 543
    // gives "2567".
    void init() { Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(10, 0))); }
    void cleanup() { endReportTest(); }
    void month_data();
    void month();
    void window_data();
    void window();
};

void TestVatReport::month_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("totals");
    for (const QString &b : TestDb::backends()) {
        // Streams the backend as the first column, so each case below starts at the side column.
        // Values must follow the addColumn order.
        auto row = [&](const char *n) -> QTestData & {
            return QTest::newRow(qPrintable(b + u' ' + QLatin1String(n))) << b;
        };
        // Rounded rows: 100.01 + 200.01, not the 300.01 of the stored values.
        row("input, party missing") << 0 << "03"
                                    << ""
                                    << "RCAA4000001 บริษัท ก สาขา 1 0105550000001 7.00|RCAA4000002 ผู้ขายหาย   14.00"
                                    << "300.02 21.00 321.02";
        // Must give exactly the result of "03" above. The VAT total also comes from rounded rows:
        // 7.00 + 14.00 is 21.00, while the stored 7.0035 + 14.0035 would round to 21.01.
        row("month of one digit") << 0 << "3"
                                  << ""
                                  << "RCAA4000001 บริษัท ก สาขา 1 0105550000001 7.00|RCAA4000002 ผู้ขายหาย   14.00"
                                  << "300.02 21.00 321.02";
        row("one office") << 0 << "3"
                          << "001"
                          << "RCAA4000002 ผู้ขายหาย   14.00"
                          << "200.01 14.00 214.01";
        // Side 1 reads the invoices. The one dated the 31st comes before the one dated the 1st, so
        // the expected order is not by date.
        row("output") << 1 << "03"
                      << ""
                      << "IVAA2000001 ลูกค้า ก สนง.ใหญ่ 1234567890123 0.70|IVAA2000002 เดินผ่าน   1.40"
                      << "30.00 2.10 32.10";
        // An empty month is a success with zero totals, not an error: month() requires
        // RunVatReport to return true here too.
        row("no documents") << 1 << "02"
                            << ""
                            << ""
                            << "0.00 0.00 0.00";
    }
}

void TestVatReport::month()
{
    QFETCH(QString, backend);
    QFETCH(int, side);
    QFETCH(QString, month);
    QFETCH(QString, office);
    QFETCH(QString, rows);
    QFETCH(QString, totals);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    VatReportParams p{side, month, QStringLiteral("2567"), office};
    ResultTable out;
    VatTotals tot;
    QString error;
    // The error text is printed only when the run fails, so a broken statement shows its cause in
    // the test log.
    QVERIFY2(VatReport::RunVatReport(t.db(), p, out, tot, {}, &error), qPrintable(error));
    QCOMPARE(rowsOf(out), rows);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(tot.value.toDisplay(), tot.vat.toDisplay(), tot.grand.toDisplay()), totals);
}

void TestVatReport::window_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + " thai")) << b << "0";
        QTest::newRow(qPrintable(b + " english")) << b << "1";
    }
}

void TestVatReport::window()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // Sixty documents of May: two printed pages.
    QStringList docs;
    // Five padded digits give RCAA4100001 to RCAA4100060, as long as the fixture's numbers. The
    // day 1 + i % 28 stays within 1 to 28, for example 28 for i = 27 and 1 for i = 28. The fixture
    // has nothing in May, so the month holds exactly these sixty.
    for (int i = 1; i <= 60; ++i)
        docs << QStringLiteral("('RCAA41%1', '000', '%2/05/2567', 'S01', 10, 0.7)")
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    QVERIFY(t.exec(QStringLiteral("insert into order0 (inv_no, of_no, inv_date, cust_no, total, tax) values ") +
                   docs.join(u',')));
    setSession(t, {.language = lang, .haveVat = QStringLiteral("0")});
    const bool en = lang == QLatin1String("1");
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    // The window takes no argument for the side; it is chosen through this global, which has to be
    // set before the window is built.
    VatReportSide = 0;
    TsTax w;
    w.show();
    QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("03"));
    QCOMPARE(w.ComboBox2->currentText(), QStringLiteral("2567")); // outside the list, still taken
    QCOMPARE(w.ComboBox3->itemText(0), en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    QCOMPARE(w.ComboBox3->count(), 3); // offices of the sales headers: 000, 002
    // Print and export stay disabled until a search has been run.
    QVERIFY(!w.BitBtn4->isEnabled() && !w.btnexport->isEnabled());
    QCOMPARE(w.windowTitle(), en ? QStringLiteral("Input Tax") : QStringLiteral("ภาษีซื้อ"));
    w.ComboBox1->setCurrentText(QStringLiteral("5"));
    w.SpeedButton2->click();
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.messages().join(u'\n')));
    QCOMPARE(w.DBGrid1->model()->rowCount(), 60);
    // 60 documents of 10 and 0.7 make 600.00 and 42.00, together 642.00.
    QCOMPARE(w.Label7->text(), QStringLiteral("600.00"));
    QCOMPARE(w.Label8->text(), QStringLiteral("42.00"));
    QCOMPARE(w.Label5->text(), QStringLiteral("642.00"));
    QVERIFY(w.BitBtn4->isEnabled() && w.btnexport->isEnabled());

    QList<PageList> shown;
    // The hook receives the report in place of normal output and keeps its pages for the checks
    // below. It holds shown by reference, so it must not be called after this function returns.
    ReportWindow::setOutputHook([&](ReportForm &r, const QString &) { shown << r.pages(); });
    w.BitBtn4->click();
    QCOMPARE(shown.size(), 1);
    // Refers to an element of shown, so printing again while pages is in use could leave it
    // dangling.
    const PageList &pages = shown.first();
    QVERIFY(pages.pageCount() >= 2);
    // Each page must show the totals of the whole month. A subtotal of the page's own rows would
    // be below 600.00, since the sixty rows spread over at least two pages. The tax id is the one
    // the fixture stores in kelvosys.
    for (int pg = 0; pg < pages.pageCount(); ++pg) {
        const QStringList texts = pages.texts(pg);
        QVERIFY(texts.contains(en ? QStringLiteral(" : 642.00 Baht") : QStringLiteral("ยอดรวมทั้งหมด : 642.00 บาท")));
        QVERIFY(texts.contains(QStringLiteral("600.00")));
        QVERIFY(texts.contains(QStringLiteral("42.00")));
        QVERIFY(texts.contains(QStringLiteral("0105551234567")));
    }
    // Optional: with the variable set to a path, the Thai run also writes the printed pages there
    // as a PDF to look at.
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_TAX_PDF");
    if (!keep.isEmpty() && !en)
        QVERIFY(reportoutput::writePdf(pages, keep));

    // The Thai file is written in either language.
    w.btnexport->click();
    QFile f(QDir(t.folder()).filePath(QStringLiteral("CSV/ภาษีซื้อ.csv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // One heading, 60 rows and the empty piece after the final newline make 62.
    QCOMPARE(lines.size(), 62);
    // Compared as CP874 bytes. The split at the newline leaves the carriage return on the line, so
    // the expected heading ends with one.
    QCOMPARE(lines.at(0),
             en ? EncodeCp874(QStringLiteral("'Date','Bill No','Reference','Supply','Value','tax','Branch','CUST_NO',"
                                             "'Tax id.','Vat'")) +
                      "\r"
                : EncodeCp874(QStringLiteral("'วันที่','เลขบิล','รายละเอียด','ชื่อผู้ขาย','มูลค่าสินค้า','tax',"
                                             "'สนง./สาขา','CUST_NO','เลขภาษี','Vat'")) +
                      "\r");
    // Counts what printing and exporting reported, since the list was still empty after the
    // search.
    QCOMPARE(prompt.messages().size(), en ? 1 : 2);

    // A later empty month keeps both buttons; a failing statement shows its error.
    w.ComboBox1->setCurrentText(QStringLiteral("02"));
    w.SpeedButton2->click();
    QCOMPARE(w.DBGrid1->model()->rowCount(), 0);
    QCOMPARE(w.Label5->text(), QStringLiteral("0.00"));
    QVERIFY(w.btnexport->isEnabled());
    // Drops the earlier messages, so the count of one below belongs to the failing search alone.
    prompt.clear();
    // Armed right before the click so that the failure hits this search and not an earlier
    // statement.
    Query::failAfter(1);
    w.SpeedButton2->click();
    QCOMPARE(prompt.messages().size(), 1);
}

// The class is declared in this source file, so its generated moc code has to be included here for
// the test to link.
QTEST_MAIN(TestVatReport)
#include "tst_vatreport.moc"
