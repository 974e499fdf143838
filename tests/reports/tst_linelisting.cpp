// Purchase and sale line listings: filters, calculated fields, totals, layouts and CSV file, on
// SQLite and PostgreSQL.

#include "core/clock.h"
#include "core/csvexport.h"
#include "core/sharedvars.h"
#include "coreui/formregistry.h"
#include "helper_reporttest.h"
#include "platform/db/query.h"
#include "platform/report/reportform.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/linelisting.h"
#include "reports/linelistinglayouts.h"
#include "reports/registerforms.h"
#include "reports/reportsql.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include "coreui/thaidateedit.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Purchases and sales of two offices over January to March 2567 (2024).
const char *const kFixture = R"SQL(
update kelvosys set have_vat = '1';
insert into order0 (inv_no, of_no, inv_date, cust_no, cust_name, ref_order, cust_disc, discount) values
 ('RCAA4000001', '000', '31/01/2567', 'S01', 'ร้านหนึ่ง', 'PO-1', 0, 10),
 ('RCAA4000002', '001', '01/02/2567', 'S02', 'ร้านสอง', 'PO-2', 5, 2.5),
 ('RCAA4000003', '000', '29/02/2567', 'S01', 'ร้านหนึ่ง', NULL, 0, 0),
 ('RCAA4000004', '000', '01/03/2567', 'S01', 'ร้านหนึ่ง', NULL, 0, 4),
 ('RCAA3000001', '000', '15/02/2567', 'S03', 'ร้านสาม', NULL, 0, NULL),
 ('RCAA4000005', '001', '10/02/2567', 'S02', 'ร้านสอง', NULL, 0, 1);
insert into order1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, price, discount, tax, total) values
 ('RCAA4000001', '000', 'S01', 'A', 'น้ำปลา, ขวดใหญ่', 'L1', 3, 'ขวด', 33.3333, 99.9999, 0, 2.346, 102.3459),
 ('RCAA4000001', '000', 'S01', 'B', 'Bob''s tea', '', 2, 'box', 50, 90, 10, 6.3, 96.3),
 ('RCAA4000002', '000', 'S02', 'A', 'น้ำปลา, ขวดใหญ่', 'L2', 1, 'ขวด', 100, 100, 0, 7, 107),
 ('RCAA4000002', '001', 'S02', 'B', 'Bob''s tea', '', 1, 'box', 20, 20, 0, 1.4, 21.4),
 ('RCAA4000003', '000', 'S01', 'A', 'น้ำปลา, ขวดใหญ่', 'L1', 5, 'ขวด', 10, 50, 0, 3.5, 53.5),
 ('RCAA4000004', '000', 'S01', 'A', 'น้ำปลา, ขวดใหญ่', 'L1', 1, 'ขวด', 10, 10, 0, 0.7, 10.7),
 ('RCAA3000001', '000', 'S03', 'A', 'น้ำปลา, ขวดใหญ่', 'L3', 4, 'ขวด', 10, 40, 0, 0, 40);
insert into invoice (inv_no, of_no, inv_date, cust_no, cust_name, discount) values
 ('IVAA2000001', '000', '15/02/2567', 'C01', 'ลูกค้าหนึ่ง', 1),
 ('IVAA1000001', '000', '15/02/2567', 'C01', 'ลูกค้าหนึ่ง', 0),
 ('IVAA2000002', '002', '01/03/2567', 'C02', 'ลูกค้าสอง', 0);
insert into invoice1 (inv_no, of_no, cust_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, price, discount, tax, total) values
 ('IVAA2000001', '000', 'C01', 'A', 'น้ำปลา, ขวดใหญ่', 2, 'ขวด', 10.5, 21, 0, 1.47, 22.47),
 ('IVAA1000001', '000', 'C01', 'A', 'น้ำปลา, ขวดใหญ่', 3, 'ขวด', 10, 30, 0, 0, 30),
 ('IVAA2000002', '002', 'C02', 'A', 'น้ำปลา, ขวดใหญ่', 1, 'ขวด', 10, 10, 0, 0.7, 10.7);
)SQL";

QDate g(int y, int m, int d)
{
    return QDate(y, m, d);
} // Gregorian; 2024 is 2567

// Returns column 0 of each row in result order. A document with two lines appears twice, so
// comparing the list checks the line count and the sort order as well as the filter.
QStringList docNumbers(const ResultTable &t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.text(r, 0);
    return out;
}

// The VAT-registered shop these reports are read for.
const ReportSession Shop{
    .haveVat = QStringLiteral("1"), .vatType = QStringLiteral("0"), .officeCode = QStringLiteral("000")};

// A file that cannot be opened yields a marker text instead of an empty array, so a failed
// comparison tells a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test opens its own database, and the _data functions repeat their cases for every backend.
// The index and PDF tests have no _data function and run on SQLite alone. Except for
// textsAsStored() and the index test, which do without it, the tests load kFixture, so a changed
// amount there shifts expected totals in several of them.
class TestLineListing : public QObject
{
    Q_OBJECT
private slots:
    // This moment is also the print time that layoutPages() looks for, as 20/02/2567 09:30:00.
    void init() { Clock::setFixed(QDateTime(g(2024, 2, 20), QTime(9, 30))); }
    void cleanup() { endReportTest(); }
    void filtersAndTotals_data();
    void filtersAndTotals();
    void calculatedFields_data();
    void calculatedFields();
    void textsAsStored_data();
    void textsAsStored();
    void statementsKeepTheDateIndex();
    void windowRunsAndExports_data();
    void windowRunsAndExports();
    void layoutPages_data();
    void layoutPages();
    void pdfSmoke();
};

void TestLineListing::filtersAndTotals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("sales");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("officeText");
    QTest::addColumn<QString>("vatFlag");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QStringList>("docs");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    const QDate feb1 = g(2024, 2, 1), feb29 = g(2024, 2, 29);
    const QString all = QStringLiteral("ทั้งหมด");
    for (const QString &b : TestDb::backends()) {
        // Both bounds included: 01/02 and 29/02 are in, 31/01 and 01/03 out; series 3 left out under flag 1;
        // a document without lines still counts its discount.
        QTest::newRow(qPrintable(b + ": buy feb all"))
            << b << false << feb1 << feb29 << all << "1"
            << "1" << QStringList{"RCAA4000002", "RCAA4000002", "RCAA4000003"} << "170.0000"
            << "3.5000"
            << "11.9000"
            << "178.4000";
        // The office condition takes the line's office for the lines and the header's for the discount.
        QTest::newRow(qPrintable(b + ": buy feb office 000"))
            << b << false << feb1 << feb29 << "000"
            << "1"
            << "1" << QStringList{"RCAA4000002", "RCAA4000003"} << "150.0000"
            << "0.0000"
            << "10.5000"
            << "160.5000";
        // The blanks around 001 must be removed before comparing. The discount is 2.5 of
        // RCAA4000002 plus 1 of RCAA4000005, a document that has no lines, so 20 - 3.5 + 1.4 =
        // 17.9.
        QTest::newRow(qPrintable(b + ": buy feb office trimmed")) << b << false << feb1 << feb29 << "  001 "
                                                                  << "1"
                                                                  << "1" << QStringList{"RCAA4000002"} << "20.0000"
                                                                  << "3.5000"
                                                                  << "1.4000"
                                                                  << "17.9000";
        // Text made of blanks means no office condition, so the figures equal those of the first
        // case.
        QTest::newRow(qPrintable(b + ": buy All and blanks"))
            << b << false << feb1 << feb29 << "   "
            << "1"
            << "1" << QStringList{"RCAA4000002", "RCAA4000002", "RCAA4000003"} << "170.0000"
            << "3.5000"
            << "11.9000"
            << "178.4000";
        // An office that no document uses is no error: the run succeeds with no rows and zero
        // totals.
        QTest::newRow(qPrintable(b + ": buy unknown office")) << b << false << feb1 << feb29 << "999"
                                                              << "1"
                                                              << "1" << QStringList{} << "0.0000"
                                                              << "0.0000"
                                                              << "0.0000"
                                                              << "0.0000";
        // Flat-rate shop: only series 3, no VAT column; a NULL header discount counts as 0.
        QTest::newRow(qPrintable(b + ": buy flat rate")) << b << false << feb1 << feb29 << all << "0"
                                                         << "0" << QStringList{"RCAA3000001"} << "40.0000"
                                                         << "0.0000"
                                                         << "0.0000"
                                                         << "40.0000";
        // Gross amount without rounding, VAT 2.346 counted as 2.35.
        QTest::newRow(qPrintable(b + ": buy one day")) << b << false << g(2024, 1, 31) << g(2024, 1, 31) << all << "1"
                                                       << "1" << QStringList{"RCAA4000001", "RCAA4000001"} << "189.9999"
                                                       << "10.0000"
                                                       << "8.6500"
                                                       << "188.6499";
        // A reversed period is accepted and matches nothing. The bounds are not swapped, otherwise
        // the February rows would appear here.
        QTest::newRow(qPrintable(b + ": start after end")) << b << false << feb29 << feb1 << all << "1"
                                                           << "1" << QStringList{} << "0.0000"
                                                           << "0.0000"
                                                           << "0.0000"
                                                           << "0.0000";
        // IVAA1000001 has the same date and office as IVAA2000001, so the series condition alone
        // keeps it out.
        QTest::newRow(qPrintable(b + ": sales feb")) << b << true << feb1 << feb29 << all << "1"
                                                     << "1" << QStringList{"IVAA2000001"} << "21.0000"
                                                     << "1.0000"
                                                     << "1.4700"
                                                     << "21.4700";
        // The same period with flag 0 gives the other document of that day, which shows that the
        // two flags split the sales between them.
        QTest::newRow(qPrintable(b + ": sales flat")) << b << true << feb1 << feb29 << all << "0"
                                                      << "0" << QStringList{"IVAA1000001"} << "30.0000"
                                                      << "0.0000"
                                                      << "0.0000"
                                                      << "30.0000";
        // Any other flag: no series condition.
        QTest::newRow(qPrintable(b + ": sales any flag"))
            << b << true << feb1 << g(2024, 3, 31) << all << ""
            << "1" << QStringList{"IVAA1000001", "IVAA2000001", "IVAA2000002"} << "61.0000"
            << "1.0000"
            << "2.1700"
            << "62.1700";
    }
}

// The office text passes through BranchFilterValue() first, so the cases cover that conversion
// together with the SQL condition. Totals are compared with four decimals, because two would hide
// whether 189.9999 had been rounded to 190.
void TestLineListing::filtersAndTotals()
{
    QFETCH(QString, backend);
    QFETCH(bool, sales);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, officeText);
    QFETCH(QString, vatFlag);
    QFETCH(QString, haveVat);
    QFETCH(QStringList, docs);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY2(t.exec(QString::fromUtf8(kFixture)), qPrintable(t.errorText()));

    LineListingParams p{sales, from, to, BranchFilterValue(officeText), vatFlag, haveVat};
    ResultTable rows;
    LineListingTotals totals;
    QString error;
    QVERIFY2(LineListing::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    QCOMPARE(docNumbers(rows), docs);
    // QTEST compares with the data column of the given name, which is why sum, discount, vat and
    // grand are not fetched above.
    QTEST(totals.sum.toString(4), "sum");
    QTEST(totals.discount.toString(4), "discount");
    QTEST(totals.vat.toString(4), "vat");
    QTEST(totals.grandTotal.toString(4), "grand");
    QCOMPARE(totals.afterDiscount, totals.sum - totals.discount);
}

// The two cases differ in haveVat alone. Both keep vatFlag 1, so they select the same document and
// any difference comes from the calculated VAT column.
void TestLineListing::calculatedFields_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<QString>("vatColumn");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": vat shop")) << b << "1"
                                                    << "2.35";
        QTest::newRow(qPrintable(b + ": flat shop")) << b << "0"
                                                     << "0";
    }
}

// Uses the one document of 31/01, whose two lines cover an amount with four decimals and a line
// discount.
void TestLineListing::calculatedFields()
{
    QFETCH(QString, backend);
    QFETCH(QString, haveVat);
    QFETCH(QString, vatColumn);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    LineListingParams p{false, g(2024, 1, 31), g(2024, 1, 31), {}, "1", haveVat};
    ResultTable rows;
    LineListingTotals totals;
    QVERIFY(LineListing::run(t.db(), p, rows, totals));
    // The names and order of the columns must match LineListing::fields(); the lookups by name
    // below would not notice a changed order.
    QCOMPARE(rows.fields(), LineListing::fields());
    QCOMPARE(rows.rowCount(), 2);
    auto f = [&](const char *name) { return rows.fieldIndex(QLatin1String(name)); };
    QCOMPARE(rows.text(0, f("PRO_NO")), QStringLiteral("A"));
    QCOMPARE(rows.money(0, f("tt_price")).toPlainText(), QStringLiteral("99.9999"));
    QCOMPARE(rows.money(0, f("Total_price")).toPlainText(), QStringLiteral("99.9999"));
    // Total_rate_vat is the rounded copy of tax and depends on haveVat: 2.346 becomes 2.35 for a
    // VAT shop and 0 otherwise. The stored tax stays 2.346 in both cases, as checked next.
    QCOMPARE(rows.money(0, f("Total_rate_vat")).toPlainText(), vatColumn);
    QCOMPARE(rows.money(0, f("tax")).toPlainText(), QStringLiteral("2.346"));
    QVERIFY(rows.at(0, f("mvat")).isNull());
    QCOMPARE(rows.text(0, f("REF_ORDER")), QStringLiteral("PO-1"));
    QCOMPARE(rows.text(1, f("PRO_NO")), QStringLiteral("B"));
    // The amount before the line discount: 2 x 50 = 100, of which the stored price of 90 remains
    // after the discount of 10.
    QCOMPARE(rows.money(1, f("tt_price")).toPlainText(), QStringLiteral("100"));
    QCOMPARE(rows.money(1, f("DISCOUNT")).toPlainText(), QStringLiteral("10"));
}

// The same data is read with serialListing off and on, and both must return identical texts.
void TestLineListing::textsAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("serialListing");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": listing")) << b << false;
        QTest::newRow(qPrintable(b + ": serial listing")) << b << true;
    }
}

void TestLineListing::textsAsStored()
{
    // Every text of the listing is the stored one, null, empty or Thai, whether it repeats the
    // row above, follows a NULL or an empty one or changes back (SQLite hands texts over as UTF-8
    // bytes and the listing shares a text equal to the one above): compared with a plain select.
    QFETCH(QString, backend);
    QFETCH(bool, serialListing);
    TANDORO_OPEN_DB(t, backend);
    // The pool puts a real NULL next to an empty text, and A next to a and to A with a trailing
    // blank. Sharing a text with the row above by a comparison that ignores case, trailing blanks
    // or NULL would return a wrong value here.
    const QList<QVariant> pool{QVariant(),
                               QString(QLatin1String("")),
                               QStringLiteral("ก"),
                               QStringLiteral("น้ำปลา, ขวดใหญ่"),
                               QStringLiteral("Bob's \"tea\""),
                               QStringLiteral("A"),
                               QStringLiteral("a"),
                               QStringLiteral("A "),
                               QStringLiteral(" "),
                               QStringLiteral("x\ty\n"),
                               QStringLiteral("ผงซักฟอกสูตรเข้มข้นพิเศษ 900 กรัม")};
    // value i of a column of the given width, cycling through the pool every `step` rows
    auto text = [&](int i, int step, int width) {
        // With step 4, rows 0 to 3 get NULL, rows 4 to 7 the empty text and rows 8 to 11 the third
        // value; after 11 values the cycle starts again. A NULL is returned as it is, since
        // toString() would turn it into a text.
        QVariant v = pool.at((i / step) % pool.size());
        return v.isNull() ? v : QVariant(v.toString().left(width));
    };
    // Both statements are prepared once and run many times, so each pass binds every placeholder
    // again. Otherwise a value of the previous row could remain.
    Query h(t.db());
    QVERIFY(h.prepare(QStringLiteral("insert into invoice (inv_no, of_no, inv_date, cust_no, ref_order, discount)"
                                     " values (:n, :o, '15/02/2567', 'C', :r, 0)")));
    Query l(t.db());
    QVERIFY(l.prepare(QStringLiteral(
        "insert into invoice1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit,"
        " unit_price, price, discount, tax, total) values (:n, '000', :c, :p, :m, :a, :b, 1, :u, 1, 1, 0, 0, 1)")));
    int line = 0;
    // Document d gets 1 + d % 7 lines. 130 documents are 18 full rounds of 28 lines plus 1 + 2 + 3
    // + 4, which makes 514 lines.
    for (int d = 0; d < 130; ++d) {
        // Padding to six digits keeps text order equal to insertion order, and the 2 after the
        // letters puts each document in the series that flag 1 selects for sales.
        const QString no = QStringLiteral("IVAA2%1").arg(d + 1, 6, 10, QLatin1Char('0'));
        h.bind(QStringLiteral(":n"), no)
            .bind(QStringLiteral(":o"), text(d, 2, 3))
            .bind(QStringLiteral(":r"), text(d, 3, 20));
        QVERIFY2(h.exec(), qPrintable(h.errorText()));
        // The line counter runs on across documents, so repeated texts also cross document
        // borders. The different steps make the columns change value in different rows.
        for (int k = 0; k < 1 + d % 7; ++k, ++line) {
            l.bind(QStringLiteral(":n"), no)
                .bind(QStringLiteral(":c"), text(line, 4, 10))
                .bind(QStringLiteral(":p"), text(line, 1, 15))
                .bind(QStringLiteral(":m"), text(line, 2, 50))
                .bind(QStringLiteral(":a"), text(line, 3, 40))
                .bind(QStringLiteral(":b"), text(line, 5, 40))
                .bind(QStringLiteral(":u"), text(line, 6, 10));
            QVERIFY2(l.exec(), qPrintable(l.errorText()));
        }
    }
    QVERIFY(line > 256); // more than one progress step

    // No office is given, since the header offices come from the pool and include NULL; a
    // condition on one office could drop rows that the plain select returns.
    LineListingParams p{true, g(2024, 2, 1), g(2024, 2, 29), {}, "1", "1"};
    p.serialListing = serialListing;
    ResultTable rows;
    LineListingTotals totals;
    QString error;
    QVERIFY2(LineListing::run(t.db(), p, rows, totals, {}, &error), qPrintable(error));
    // Same order as the columns of the select below, because c is used for both. The listing
    // itself is read by field name and may place them differently.
    const QStringList fields{"inv_no",   "inv_date", "of_no",   "CUST_NO",  "PRO_NO",
                             "PRO_NAME", "ATTRIB",   "ATTRIB2", "PRO_UNIT", "REF_ORDER"};
    // The comparison query repeats the listing's order, document number and then auto, so that row
    // r means the same line on both sides.
    Query q(t.db());
    QVERIFY(q.exec(QStringLiteral("select h.inv_no, h.inv_date, h.of_no, l.cust_no, l.pro_no, l.pro_name, l.attrib,"
                                  " l.attrib2, l.pro_unit, h.ref_order from invoice h inner join invoice1 l"
                                  " on l.inv_no = h.inv_no order by h.inv_no, l.auto")));
    int r = 0;
    for (; q.next(); ++r) {
        // Stops the test when the listing is shorter than the select, before a row beyond its end
        // is read.
        QVERIFY(r < rows.rowCount());
        for (int c = 0; c < fields.size(); ++c) {
            const QVariant want = q.value(c);
            const QVariant got = rows.at(r, rows.fieldIndex(fields.at(c)));
            const QString where = QStringLiteral("row %1 %2").arg(r).arg(fields.at(c));
            QVERIFY2(got.isNull() == want.isNull(), qPrintable(where));
            if (!want.isNull()) {
                QVERIFY2(got.typeId() == QMetaType::QString, qPrintable(where));
                QCOMPARE(got.toString(), want.toString());
                // A null QString compares equal to an empty one, so QCOMPARE above would accept
                // it. This line makes sure an empty stored text stays empty and does not become
                // null.
                QVERIFY2(!got.toString().isNull(), qPrintable(where));
            }
        }
    }
    // The loop alone would miss surplus rows at the end of the listing. The second check makes
    // sure that the join found each inserted line, so nothing was left uncompared.
    QCOMPARE(rows.rowCount(), r);
    QCOMPARE(r, line);
}

// Explains the statement that lineSql() builds instead of a copy of it, so a change to the date
// condition there that loses the index fails here. The tables need no rows for this.
void TestLineListing::statementsKeepTheDateIndex()
{
    // The listing's date filter is the schema's indexed expression: the plan searches the index.
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    LineListingParams p{true, g(2024, 2, 1), g(2024, 2, 29), {}, "1", "1"};
    Query q(t.db());
    QVERIFY(q.prepare(QStringLiteral("explain query plan ") + LineListing::lineSql(t.db(), p)));
    // The bounds are year, month and day as one text with the Buddhist year: 1 February 2024 is
    // 25670201, as 2024 + 543 = 2567.
    q.bind(QStringLiteral(":mBegin"), QStringLiteral("25670201"))
        .bind(QStringLiteral(":mEnd"), QStringLiteral("25670229"));
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
    QString plan;
    // Column 3 of SQLite's query plan holds the readable detail, where the name of the index
    // appears.
    while (q.next())
        plan += q.text(3) + u'\n';
    QVERIFY2(plan.contains(QStringLiteral("ix_invoice_inv_date_ymd")), qPrintable(plan));
}

void TestLineListing::windowRunsAndExports_data()
{
    addBackendRows();
}

// Follows two windows through opening, running and exporting. The order matters: the buttons are
// checked before and after the first run, and the failing export comes last because it redirects
// AppFolder.
void TestLineListing::windowRunsAndExports()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t, Shop);
    // The successful export needs this folder; the last part of the test shows what happens
    // without it.
    QVERIFY(QDir(t.folder()).mkpath(QStringLiteral("CSV")));
    ScriptedPrompt prompt;
    // The registry is one shared instance, so it is emptied before the forms are registered and
    // then created by name.
    FormRegistry::instance().clear();
    registerReportForms();

    // Two listings from the two menu items keep their own modes.
    ReportBuyOrSale = QStringLiteral("0");
    // The mode is taken from ReportBuyOrSale when the window is created. The variable changes
    // before the second window, yet the first must still report purchases.
    std::unique_ptr<QWidget> w1(FormRegistry::instance().create(QStringLiteral("Trbuy_sale_lod")));
    ReportBuyOrSale = QStringLiteral("1");
    std::unique_ptr<QWidget> w2(FormRegistry::instance().create(QStringLiteral("Trbuy_sale_lod")));
    auto *buy = qobject_cast<Trbuy_sale_lod *>(w1.get());
    auto *sale = qobject_cast<Trbuy_sale_lod *>(w2.get());
    QVERIFY(buy && sale);
    buy->show();
    sale->show();
    QVERIFY(!buy->isSales());
    QVERIFY(sale->isSales());
    QCOMPARE(buy->windowTitle(), QStringLiteral("รายการซื้อ-นำเข้า"));
    // The fixture's purchases use offices 000 and 001, which with the entry for all offices makes
    // three. Office 002 occurs in sales alone and must not be offered here.
    QCOMPARE(buy->officeBox()->count(), 3);
    QCOMPARE(buy->officeBox()->itemText(0), QStringLiteral("ทั้งหมด"));
    QCOMPARE(buy->officeBox()->itemText(2), QStringLiteral("001"));
    // Printing and exporting stay disabled until a run has delivered rows; both are checked again
    // as enabled after the click.
    QVERIFY(!buy->reportButton(1)->isEnabled());
    QVERIFY(!buy->csvButton()->isEnabled());
    QCOMPARE(buy->totalLabel(0)->text(), QStringLiteral("0.00"));
    // VAT flag "1": discount and after-discount hidden, VAT shown.
    QVERIFY(buy->totalLabel(1)->isHidden());
    QVERIFY(!buy->totalLabel(3)->isHidden());

    buy->beginPicker()->setDate(g(2024, 1, 31));
    buy->endPicker()->setDate(g(2024, 2, 29));
    buy->runButton()->click();
    // Two lines of 31/01 and three of February. RCAA3000001 is left out by flag 1, and RCAA4000005
    // has no lines.
    QCOMPARE(buy->result().rowCount(), 5);
    QCOMPARE(buy->totalLabel(0)->text(), QStringLiteral("360.00"));
    QCOMPARE(buy->totalLabel(4)->text(), QStringLiteral("367.05"));
    // 359.9999 - 13.5 + 20.55 = 367.0499. The discount is subtracted although its label is hidden,
    // and rounding to 367.05 happens for display only.
    QCOMPARE(buy->totals().grandTotal.toString(4), QStringLiteral("367.0499"));
    QVERIFY(buy->reportButton(5)->isEnabled());
    QVERIFY(buy->csvButton()->isEnabled());
    QCOMPARE(buy->grid()->model()->rowCount(), 5);
    QCOMPARE(buy->grid()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("ผู้ขาย"));
    // The grid shows the stored 99.9999 with two decimals, while the CSV file below keeps all
    // four.
    QCOMPARE(buy->grid()->model()->index(0, 6).data().toString(), QStringLiteral("100.00"));

    sale->beginPicker()->setDate(g(2024, 2, 1));
    sale->endPicker()->setDate(g(2024, 2, 29));
    sale->runButton()->click();
    QCOMPARE(sale->result().rowCount(), 1);
    // Running the sales window must not touch the rows held by the purchase window.
    QCOMPARE(buy->result().rowCount(), 5);

    // CSV: fixed Thai name in AppFolder/CSV, fields in order headed by the grid's captions (field
    // names where the grid does not show a field), Thai text in code page 874, quotes doubled.
    prompt.clear();
    buy->csvButton()->click();
    const QString path = QDir(t.folder()).filePath(QStringLiteral("CSV/รายการซื้อ.csv"));
    QCOMPARE(CsvExportPath(buy->csvFileName()), path);
    const QByteArray bytes = readFile(path);
    // Splitting at the line feed leaves the carriage return at the end of each piece, which is why
    // the expected lines end in \r.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 7); // header, five rows, nothing after the last CR LF
    QCOMPARE(lines.at(0), EncodeCp874(QStringLiteral("'เลขใบสำคัญ','วันที่','สนง','cust_disc','AUTO','ผู้ขาย','PRO_NO',"
                                                     "'รายการสินค้า','ATTRIB','ATTRIB2','จำนวน','PRO_UNIT','UNIT_PRICE',"
                                                     "'price','ลด%','เป็นเงิน','รวม','tax','รวมสุทธิ','อ้างถึง','mvat',"
                                                     "'มูลค่าภาษี'")) +
                              "\r");
    // Each value is enclosed in single quotes, so the comma in the product name does not split the
    // field. Numbers are written as stored, and the NULL mvat becomes an empty pair of quotes just
    // before the rounded VAT of 2.35.
    QVERIFY(lines.at(1).startsWith("'RCAA4000001','31/01/2567','000','0','1','S01','A','" +
                                   EncodeCp874(QStringLiteral("น้ำปลา, ขวดใหญ่")) + "','L1','','3','" +
                                   EncodeCp874(QStringLiteral("ขวด")) +
                                   "','33.3333','99.9999','0','99.9999',"
                                   "'99.9999','2.346','102.3459','PO-1','','2.35'\r"));
    QVERIFY(lines.at(2).contains("'Bob''s tea'"));
    QCOMPARE(prompt.messages().size(), 2); // the export's own message, then the window's confirmation
    QCOMPARE(prompt.messages().at(1), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));

    // A failed write (no CSV folder) shows only the export's message, no confirmation.
    AppFolder = t.folder() + QStringLiteral("/missing/");
    prompt.clear();
    sale->csvButton()->click();
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่สามารถดำเนิการได้...")});
}

void TestLineListing::layoutPages_data()
{
    addBackendRows();
}

// One listing result feeds four layouts, so differences between the pages come from the layouts
// and not from the data.
void TestLineListing::layoutPages()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    // Enough lines of one document to fill the first page of layout 1.
    QString more = QStringLiteral(
        "insert into order1 (inv_no, of_no, pro_no, pro_name, pro_qty, unit_price, price, tax, total) values ");
    QStringList values;
    // The filler lines belong to RCAA4000003, the last document of the period, so its footer moves
    // to page 2. They add 45 to the sum and 45 x 0.07 = 3.15 to the tax.
    for (int i = 0; i < 45; ++i)
        values << QStringLiteral("('RCAA4000003', '000', 'C', 'line %1', 1, 1, 1, 0.07, 1.07)")
                      .arg(i, 2, 10, QLatin1Char('0'));
    QVERIFY(t.exec(more + values.join(u',') + u';'));
    setSession(t, Shop);
    LineListingParams p{false, g(2024, 2, 1), g(2024, 2, 29), {}, "1", "1"};
    LineListingLayoutInput in;
    ResultTable rows;
    QVERIFY(LineListing::run(t.db(), p, rows, in.totals));
    // The input holds a pointer to rows, not a copy, so rows has to stay alive and unchanged while
    // layouts are built from it.
    in.rows = &rows;
    in.vatFlag = "1";
    in.printedAt = Clock::now();

    ReportForm one;
    buildLineListingLayout(one, 1, in);
    // The pages exist only after prepare(), so it comes before any look at pages().
    QVERIFY2(one.prepare(), qPrintable(one.errorText()));
    const PageList &pages = one.pages();
    QCOMPARE(pages.pageCount(), 2);
    // Title, print time and column heading must be repeated on both pages.
    for (int pg = 0; pg < 2; ++pg) {
        QVERIFY(pages.texts(pg).contains(QStringLiteral("รายงานรายการซื้อ - นำเข้า")));
        QVERIFY(pages.texts(pg).contains(QStringLiteral("20/02/2567 09:30:00")));
        QVERIFY(pages.texts(pg).contains(QStringLiteral("ใบสำคัญ")));
    }
    // Page numbers in search results start at 0, while the printed page number checked further
    // down starts at 1.
    QCOMPARE(pages.findText(QStringLiteral("RCAA4000002")).page, 0);
    QCOMPARE(pages.findText(QStringLiteral("line 44")).page, 1);
    // The document footers: one per document, the last one on page 2 with the document sums.
    const QList<TextHit> footers = pages.findItem(QStringLiteral("QRLabelDocTotal"));
    QCOMPARE(footers.size(), 2);
    QCOMPARE(footers.last().page, 1);
    QCOMPARE(pages.findItem(QStringLiteral("QRExprDoc_total")).last().item->text,
             QStringLiteral("101.65")); // 53.5 + 45 x 1.07
    // Summary on the last page only; flag "1" hides the discount totals but keeps sum, tax, grand total.
    QCOMPARE(pages.findText(QStringLiteral("รวมสุทธิ"), 1).page, 1);
    QCOMPARE(pages.findItem(QStringLiteral("QRTotalSum")).size(), 1);
    // 170 of the fixture's February lines plus 45 x 1 of the filler lines.
    QCOMPARE(pages.findItem(QStringLiteral("QRTotalSum")).first().item->text, QStringLiteral("215.00"));
    QCOMPARE(pages.findItem(QStringLiteral("QRTotalDiscount")).size(), 0);
    // 11.90 of the fixture plus 3.15 of the filler lines.
    QCOMPARE(pages.findItem(QStringLiteral("QRTotalTax")).first().item->text, QStringLiteral("15.05"));
    QCOMPARE(pages.findItem(QStringLiteral("QRSysDataPage")).last().item->text, QStringLiteral("2"));

    // Layout 2: one footer per document with its number and date, no lines; layout 5 shows all five totals.
    ReportForm two;
    buildLineListingLayout(two, 2, in);
    QVERIFY(two.prepare());
    QCOMPARE(two.pageCount(), 1);
    // A negative page number means that the text was not found.
    QVERIFY(two.pages().findText(QStringLiteral("line 00")).page < 0);
    const QList<TextHit> docs = two.pages().findItem(QStringLiteral("QRExprDocNo"));
    QCOMPARE(docs.size(), 2);
    QCOMPARE(docs.at(0).item->text, QStringLiteral("RCAA4000002"));
    QCOMPARE(docs.at(1).item->text, QStringLiteral("RCAA4000003"));
    // The second document: 50 of its fixture line plus 45 x 1.
    QCOMPARE(two.pages().findItem(QStringLiteral("QRExprDoc_Total_price")).at(1).item->text, QStringLiteral("95.00"));
    QVERIFY(two.pages().findItem(QStringLiteral("QRExprDoc_tt_price")).isEmpty());
    ReportForm five;
    buildLineListingLayout(five, 5, in);
    QVERIFY(five.prepare());
    QCOMPARE(five.pages().findItem(QStringLiteral("QRTotalDiscount")).size(), 1);
    // 215 less the header discounts of 3.5. The input still carries flag 1, so it is the layout
    // number that brings the discount totals back.
    QCOMPARE(five.pages().findItem(QStringLiteral("QRTotalAfterDisc")).first().item->text, QStringLiteral("211.50"));
    ReportForm three;
    buildLineListingLayout(three, 3, in);
    QVERIFY(three.prepare());
    QVERIFY(three.pages().setup.orientation == QPageLayout::Landscape);
    QVERIFY(three.pages().texts(0).contains(QStringLiteral("ผู้ขาย")));
    QVERIFY(three.pages().texts(0).contains(QStringLiteral("S02")));
}

// Checks that the export succeeds and writes more than 1000 bytes; what the pages contain is
// covered by layoutPages().
void TestLineListing::pdfSmoke()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(t.exec(QString::fromUtf8(kFixture)));
    setSession(t, Shop);
    LineListingParams p{false, g(2024, 1, 31), g(2024, 2, 29), {}, "1", "1"};
    LineListingLayoutInput in;
    ResultTable rows;
    QVERIFY(LineListing::run(t.db(), p, rows, in.totals));
    in.rows = &rows;
    in.vatFlag = "1";
    in.printedAt = Clock::now();
    ReportForm r;
    buildLineListingLayout(r, 1, in);
    const QString pdf = QDir(t.folder()).filePath(QStringLiteral("listing.pdf"));
    QString error;
    QVERIFY2(r.exportPdf(pdf, &error), qPrintable(error));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    const QString keep = qEnvironmentVariable("TANDORO_KEEP_PDF");
    if (!keep.isEmpty()) {
        // QFile::copy() does not overwrite an existing file, so a PDF kept from an earlier run has
        // to be removed first.
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}

// Provides main(). The moc file is included after it because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestLineListing)
#include "tst_linelisting.moc"
