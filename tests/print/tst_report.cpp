/*
 * Checks the report engine from number masks up to finished PDFs. Most tests build a ReportForm
 * out of bands, give it rows, call prepare() and then search the resulting PageList for texts and
 * items, comparing positions in millimetres. The PDF tests go one stage further: they write a file
 * and let the poppler command line tools read it back, or compare it with the picture Qt draws.
 * Several of them fill a PageList by hand, so that the writer is tested without the layout. The
 * tests share helper functions but no data, since each builds its own form and pages.
 */
#include <QFontInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include "platform/report/dataset.h"
#include "platform/report/displaymask.h"
#include "platform/report/drawntext.h"
#include "platform/report/pdfdocument.h"
#include "platform/report/reportform.h"
#include "platform/report/reportoutput.h"
#include "support/requiretool.h"

namespace
{

// Rows count from 1, and the number is padded to three digits, so row 7 holds NAME "row 007" and
// AMOUNT "7.2500". The padding lets a test look up one exact row. The amounts add up to n(n+1)/2 +
// n/4, and n = 0 gives a data set without rows.
std::shared_ptr<MemoryDataSet> numberedRows(int n)
{
    auto ds = std::make_shared<MemoryDataSet>();
    for (int i = 1; i <= n; ++i)
        ds->append({{QStringLiteral("NAME"), QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0'))},
                    {QStringLiteral("AMOUNT"), QStringLiteral("%1.2500").arg(i)}});
    return ds;
}

// Letter, 10 mm margins; header 20, detail 5, footer 15 -> 44 details per page.
void buildListing(ReportForm &r)
{
    // A Letter sheet is 279.4 mm high. Less the two margins, the header and the footer, 224.4 mm
    // remain, and 224.4 / 5 = 44.88 gives the 44 whole details. Tests below rely on this split, so
    // a changed height here changes their page numbers too.
    r.page = PageSetup::letter().margins(10, 10, 10, 10);
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("PageHeader"), 20);
    h.addLabel(QStringLiteral("Title"), {0, 0, 195, 8}, QStringLiteral("รายงานรายการขาย - จำหน่าย"),
               ReportFont(QStringLiteral("CordiaUPC"), 18, true), Qt::AlignHCenter);
    ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 5);
    d.addDetailNumber(QStringLiteral("No"), {0, 0, 10, 5});
    // The field names are written in lower case while numberedRows() stores them in capitals; the
    // rows are found all the same because lookup ignores case.
    d.addField(QStringLiteral("Name"), {12, 0, 80, 5}, QStringLiteral("name"));
    d.addField(QStringLiteral("Amount"), {100, 0, 40, 5}, QStringLiteral("amount"), QStringLiteral("###,###,##0.00"),
               {}, Qt::AlignRight);
    ReportBand &s = r.addBand(BandType::Summary, QStringLiteral("Summary"), 10);
    s.addLabel(QStringLiteral("SumCaption"), {60, 2, 30, 6}, QStringLiteral("รวม"));
    // No mask and no group are given: the tests expect "5,075.00" for a hundred rows, so a sum
    // without a mask is still grouped and shown with two decimals, and it runs over the whole data
    // set.
    s.addSum(QStringLiteral("SumAmount"), {100, 2, 40, 6}, QStringLiteral("AMOUNT"));
    ReportBand &f = r.addBand(BandType::PageFooter, QStringLiteral("PageFooter"), 15);
    // %1 becomes the page number and %2 the number of pages. The total is filled in even when the
    // form makes a single pass, as detailFlowsOverPages() expects.
    f.addPageNumber(QStringLiteral("PageNo"), {150, 5, 45, 6}, QStringLiteral("หน้า %1/%2"), {}, Qt::AlignRight);
}

// The text runs the first page draws for one item, top to bottom.
QList<DrawnText> drawnRuns(const PageList &pl, const QString &itemName)
{
    // A run knows its item by index into the page's item list, which is how it is matched to a
    // name. The page list must hold at least one page, since first() is called on it unchecked.
    QList<DrawnText> out;
    for (const DrawnText &run : reportoutput::drawnTexts(pl.pages.first()))
        if (pl.pages.first().items[run.item].itemName == itemName)
            out << run;
    return out;
}

// What pdftotext reads from one page of a PDF (1-based), blanks simplified; empty on failure.
QString pdfPageText(const QString &pdf, int page)
{
    // The same number is given as first and last page, and "-" sends the text to standard output.
    // simplified() turns line ends and the closing form feed into single blanks, so callers
    // compare against their texts joined by one blank.
    QProcess x;
    x.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), pdf, QStringLiteral("-")});
    // waitForFinished() also returns false when the program could not be started, so a missing
    // tool ends here as an empty text.
    if (!x.waitForFinished(10000) || x.exitCode() != 0)
        return {};
    return QString::fromUtf8(x.readAllStandardOutput()).simplified();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table of rows, and the slot of the same name without the
// ending then runs once for each row. A new test therefore has to be declared here as well as
// defined.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void mask_data();
    void mask();
    void detailFlowsOverPages();
    void groupsWithSums();
    void sumsOfDecimalTexts();
    void beforePrintChangesBands();
    void emptyAndNoDataSet();
    void modelDataSetFromSql();
    void twoPassGivesTotalPages();
    void cancelFromSetup();
    void wordWrapStretchesBand();
    void textHeldToItem_data();
    void textHeldToItem();
    void wrapAtTheTextsOwnWidth_data();
    void wrapAtTheTextsOwnWidth();
    void stretchPushesWhatFollows();
    void slipFitsHeight();
    void pdfPageSizes_data();
    void pdfPageSizes();
    void thaiGlyphs_data();
    void thaiGlyphs();
    void imageAndPreview();
    void thaiSamplePdf();
    void pdfTextReadsBack_data();
    void pdfTextReadsBack();
    void pdfGlyphsWhereQtPutsThem_data();
    void pdfGlyphsWhereQtPutsThem();
    void pdfLooksLikeThePage();
    void pdfPagesMeetFacesApart();
};

// The values come as text, double, int, date and null on purpose, because the formatter has to
// treat them differently: text is exact, a double must first be turned into decimal digits, and
// what is not a number passes through.
void TestReport::mask_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    const QString money = QStringLiteral("###,###,##0.00");
    QTest::newRow("grouping") << QVariant("1234567.5") << money << "1,234,567.50";
    QTest::newRow("exact text") << QVariant("1234.5000") << money << "1,234.50";
    // Halves are rounded away from zero: 2.345 gives 2.35, where rounding to the even digit would
    // give 2.34. The next row holds the same rule for negative values, -0.005 giving -0.01.
    QTest::newRow("half away up") << QVariant("2.345") << money << "2.35";
    QTest::newRow("half away neg") << QVariant("-0.005") << money << "-0.01";
    // A negative value that rounds to nothing also loses its sign, so no "-0.00" is printed.
    QTest::newRow("neg rounds to zero") << QVariant("-0.004") << money << "0.00";
    QTest::newRow("zero") << QVariant("0") << money << "0.00";
    QTest::newRow("below one") << QVariant("0.5") << money << "0.50";
    // Rounding up the last decimal runs through all the nines and adds a digit in front, which
    // then needs a second grouping comma.
    QTest::newRow("carry") << QVariant("999999.995") << money << "1,000,000.00";
    QTest::newRow("negative big") << QVariant("-1234567.891") << money << "-1,234,567.89";
    // The double nearest to 1.005 lies slightly below it, so rounding its binary value would give
    // 1.00. Expecting 1.01 means that the shortest decimal text of the double, "1.005", is what
    // gets rounded.
    QTest::newRow("double shortest") << QVariant(1.005) << money << "1.01";
    QTest::newRow("double 0.1+0.2") << QVariant(0.30000000000000004) << money << "0.30";
    QTest::newRow("integer mask") << QVariant("1234.5") << "#,##0"
                                  << "1,235";
    QTest::newRow("no grouping") << QVariant("1234567.5") << "#######0.00"
                                 << "1234567.50";
    // A # after the point asks for a digit only if there is one: 12.5 keeps one decimal, and in
    // the next row 12 loses the point together with the decimals.
    QTest::newRow("optional decimals") << QVariant("12.5") << "0.##"
                                       << "12.5";
    QTest::newRow("optional decimals int") << QVariant("12") << "0.##"
                                           << "12";
    // Text between single quotes is copied as it stands, here a blank and a percent sign; the
    // value is not multiplied by 100.
    QTest::newRow("literal suffix") << QVariant("7") << "0' %'"
                                    << "7 %";
    // A semicolon starts a second section used for negative values. It brings its own marking, so
    // the brackets replace the minus sign. A third section, in the next row, is used for zero.
    QTest::newRow("sections neg") << QVariant("-5") << "#,##0.00;(#,##0.00)"
                                  << "(5.00)";
    QTest::newRow("sections zero") << QVariant("0") << "#,##0.00;(#,##0.00);'-'"
                                   << "-";
    // The shortest text of this double has an exponent, which must be spelled out into plain
    // digits before the mask is applied.
    QTest::newRow("exponent") << QVariant(1e-5) << "0.00000"
                              << "0.00001";
    QTest::newRow("int value") << QVariant(42) << money << "42.00";
    QTest::newRow("blanks and plus") << QVariant(" +0012.5 ") << money << "12.50";
    QTest::newRow("point first") << QVariant("-.5") << money << "-0.50";
    QTest::newRow("point last") << QVariant("7.") << money << "7.00";
    // With # before the point no zero is demanded there, so 0.25 prints as ".25". The row after it
    // shows the limit: when no digit at all would be left, as for 0.4 under "#", a "0" is printed.
    QTest::newRow("below one, no digit asked") << QVariant("0.25") << "#.##"
                                               << ".25";
    QTest::newRow("below one rounds to none") << QVariant("0.4") << "#"
                                              << "0";
    QTest::newRow("carry into a new group") << QVariant("999.5") << "#,##0"
                                            << "1,000";
    // Zeros in the mask force digits, and the forced ones are grouped like real ones: 42.06 rounds
    // to 42.1 and is filled up to 000,042.1.
    QTest::newRow("zeros asked, grouped") << QVariant("42.06") << "000,000.0"
                                          << "000,042.1";
    // Sixty nines and a half round up to a 1 followed by sixty zeros. Neither a 64-bit integer nor
    // a double could hold this exactly, so the rounding has to work on the digits as text.
    QTest::newRow("longer than a buffer")
        << QVariant(QString(60, u'9') + QStringLiteral(".5")) << "0" << QStringLiteral("1") + QString(60, u'0');
    // The minus sign goes in front of the quoted prefix, not between the prefix and the digits.
    QTest::newRow("prefix and suffix") << QVariant("-1234.5") << QStringLiteral("'฿'#,##0.00' บาท'")
                                       << QStringLiteral("-฿1,234.50 บาท");
    QTest::newRow("not a number") << QVariant("abc") << money << "abc";
    QTest::newRow("null") << QVariant() << money << "";
    // A date that is already text is left alone, even under a date mask. Only a real QDate, as in
    // the next row, is formatted, and there mm stands for the month.
    QTest::newRow("date text passthrough") << QVariant("05/03/2568") << "dd/mm/yyyy"
                                           << "05/03/2568";
    QTest::newRow("qdate") << QVariant(QDate(2025, 3, 5)) << "dd/mm/yyyy"
                           << "05/03/2025";
    QTest::newRow("no mask double") << QVariant(100.25) << ""
                                    << "100.25";
    // Without a mask a text keeps its trailing zeros, while the double in the row above is shown
    // with no more digits than it needs.
    QTest::newRow("no mask text") << QVariant("3.0000") << ""
                                  << "3.0000";
}

void TestReport::mask()
{
    QFETCH(QVariant, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    QCOMPARE(displaymask::format(value, mask), expected);
}

// A hundred rows split into 44, 44 and 12, which gives three pages with room for the summary on
// the last one.
void TestReport::detailFlowsOverPages()
{
    ReportForm r;
    buildListing(r);
    r.setDataSet(numberedRows(100));
    QVERIFY(r.prepare());
    const PageList &pl = r.pages();
    QCOMPARE(pl.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        QVERIFY2(pl.pages[p].containsText(QStringLiteral("รายงานรายการขาย - จำหน่าย")), qPrintable(QString::number(p)));
        QVERIFY(pl.pages[p].containsText(QStringLiteral("หน้า %1/3").arg(p + 1)));
    }
    // Every row once, in order, numbered, never over the footer.
    int lastPage = 0;
    // Position of the row before. Each row must stand on a later page or further down the same
    // page, which proves the order; the single hit asked for below proves that no row is lost or
    // printed twice at a page break.
    double lastTop = 0;
    for (int i = 1; i <= 100; ++i) {
        const QList<TextHit> hits = pl.findAllText(QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0')));
        QCOMPARE(hits.size(), 1);
        const TextHit &h = hits.first();
        QVERIFY(h.page > lastPage || (h.page == lastPage && h.rect.top() > lastTop));
        // The footer begins at 254.4 mm. Row 44 ends at 30 + 44 * 5 = 250 mm, while a 45th would
        // end at 255 mm and run into it. The 1e-6 only absorbs floating point error.
        QVERIFY2(h.rect.bottom() <= 279.4 - 10 - 15 + 1e-6, "detail stays above the page footer");
        QVERIFY(h.rect.top() >= 10 + 20 - 1e-6);
        lastPage = h.page;
        lastTop = h.rect.top();
    }
    // Page indexes count from 0, so the 45th row on page 1 is the first detail of the second
    // sheet.
    QCOMPARE(pl.findText(QStringLiteral("row 044")).page, 0);
    QCOMPARE(pl.findText(QStringLiteral("row 045")).page, 1);
    QCOMPARE(pl.findText(QStringLiteral("row 045")).rect.top(), 30.0); // right under the header
    const QList<TextHit> numbers = pl.findItem(QStringLiteral("No"));
    // The detail number keeps counting over the page breaks, so the last one is 100 and not 12.
    QCOMPARE(numbers.size(), 100);
    QCOMPARE(numbers.last().item->text, QStringLiteral("100"));
    // Summary after the last row on the last page: sum of i + 0.25 for 1..100 = 5075.00
    const TextHit sum = pl.findText(QStringLiteral("5,075.00"));
    // The last page holds rows 89 to 100. Row 100 starts at 30 + 11 * 5 = 85 mm, and the sum, 2 mm
    // inside the summary band, follows at 92 mm.
    QCOMPARE(sum.page, 2);
    QVERIFY(sum.rect.top() > lastTop);
    // Page -1 is how findText() reports that a text is not there. The largest amount in these rows
    // is 100.25.
    QCOMPARE(pl.findText(QStringLiteral("1,234.25")).page, -1);
    QCOMPARE(pl.findText(QStringLiteral("3.25")).item->alignment, Qt::Alignment(Qt::AlignRight));
    // Footer at the bottom of each page.
    for (const TextHit &h : pl.findItem(QStringLiteral("PageNo")))
        QCOMPARE(h.rect.top(), 279.4 - 10 - 15 + 5);
}

void TestReport::groupsWithSums()
{
    auto ds = std::make_shared<MemoryDataSet>();
    // Rows with the same number stand together, so each key forms one run and the report gets
    // three groups.
    const QList<QPair<QString, QString>> rows = {{"A", "10.5000"}, {"A", "0.2500"},   {"B", "100.0000"},
                                                 {"B", "0.0050"},  {"B", "-50.0000"}, {"C", "1234.5000"}};
    for (const auto &row : rows)
        ds->append({{"inv_no", row.first}, {"price", row.second}});
    ReportForm r;
    r.page = PageSetup::a4().margins(10, 10, 10, 10);
    r.setDataSet(ds);
    // The callback returns the key of the current row. The group comes back by reference, and its
    // header and footer bands are then filled like other bands.
    ReportGroup &g = r.addGroup(
        QStringLiteral("Doc"), [](ReportForm &f) { return f.value(QStringLiteral("inv_no")); },
        QStringLiteral("GroupHeader"), 6, QStringLiteral("GroupFooter"), 6);
    g.header->addField(QStringLiteral("GHNo"), {0, 0, 40, 6}, QStringLiteral("inv_no"));
    ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("Detail"), 5);
    d.addField(QStringLiteral("Price"), {50, 0, 40, 5}, QStringLiteral("PRICE"), QStringLiteral("#,##0.00"));
    // Callback-computed footer text next to the built-in sum: both see the group's last row.
    g.footer->addExpression(QStringLiteral("GFLast"), {0, 0, 40, 6},
                            [&r] { return QStringLiteral("end ") + r.text(QStringLiteral("inv_no")); });
    // The last argument names the group, which makes the sum start again for each key. The "Total"
    // sum in the summary has no group name and so covers all rows.
    g.footer->addSum(QStringLiteral("GFSum"), {50, 0, 40, 6}, QStringLiteral("price"), QStringLiteral("#,##0.00"),
                     QStringLiteral("Doc"));
    ReportBand &s = r.addBand(BandType::Summary, QStringLiteral("Summary"), 6);
    s.addSum(QStringLiteral("Total"), {50, 0, 40, 6}, QStringLiteral("price"), QStringLiteral("#,##0.0000"));
    QVERIFY(r.prepare());
    const PageList &pl = r.pages();
    QCOMPARE(pl.pageCount(), 1);
    QStringList footers;
    for (const TextHit &h : pl.findItem(QStringLiteral("GFSum")))
        footers << h.item->text;
    QCOMPARE(footers, QStringList({"10.75", "50.01", "1,234.50"}));
    QStringList ends;
    for (const TextHit &h : pl.findItem(QStringLiteral("GFLast")))
        ends << h.item->text;
    QCOMPARE(ends, QStringList({"end A", "end B", "end C"}));
    QCOMPARE(pl.findItem(QStringLiteral("GHNo")).size(), 3);
    QCOMPARE(pl.findItem(QStringLiteral("Total")).first().item->text, QStringLiteral("1,295.2550"));
    // Order: header B below footer A, below the last A line.
    const double endA = pl.findText(QStringLiteral("end A")).rect.top();
    QVERIFY(pl.findText(QStringLiteral("0.25")).rect.top() < endA);
    QVERIFY(pl.findText(QStringLiteral("B")).rect.top() > endA);
    // With a top margin of 10 mm, the header of A takes 6 mm and its two rows 10 mm, so the footer
    // of A starts at 26 mm. It is 6 mm high, and the header of B follows directly at 32 mm.
    QCOMPARE(pl.findText(QStringLiteral("B")).rect.top(), endA + 6);
}

// A sum reads every value as exact decimal text, in whatever form the data set holds it.
void TestReport::sumsOfDecimalTexts()
{
    auto ds = std::make_shared<MemoryDataSet>();
    // The list covers blanks around the number, a plus sign, an exponent, leading zeros, a point
    // at either end, a text that is no number and an empty one. The two tiny values test rounding:
    // 0.00005 counts as 0.0001 and -0.00004 as 0. The exact total of 46.35001 would print as
    // 46.3500, so each value is brought to four decimals before it is added.
    for (const char *v : {"12.5", " 7.25 ", "+1", "1e1", "0.00005", "-0.00004", "0010.1", "5.", ".5", "x", ""})
        ds->append({{"price", QString::fromLatin1(v)}});
    ReportForm r;
    r.setDataSet(ds);
    // The detail band has no items, but the rows are still walked through and added up.
    r.addBand(BandType::Detail, QStringLiteral("Detail"), 5);
    r.addBand(BandType::Summary, QStringLiteral("Summary"), 6)
        .addSum(QStringLiteral("Total"), {50, 0, 40, 6}, QStringLiteral("price"), QStringLiteral("#,##0.0000"));
    QVERIFY(r.prepare());
    // 12.5 + 7.25 + 1 + 10 + 0.0001 + 0 + 10.1 + 5 + 0.5; "x" and "" add nothing
    QCOMPARE(r.pages().findItem(QStringLiteral("Total")).first().item->text, QStringLiteral("46.3501"));
}

// Covers both kinds of hook: the one on the form runs once per prepare(), before the layout, and
// the one on the band runs for each row and may change items, height and whether the band prints
// at all.
void TestReport::beforePrintChangesBands()
{
    ReportForm r;
    r.page = PageSetup::letter().margins(0, 10, 0, 2.5);
    r.setDataSet(numberedRows(5));
    int setups = 0;
    r.beforePrint = [&](ReportForm &rep, bool &) {
        ++setups;
        // The hook changes the form's own items, and the pages are built from them afterwards. The
        // changed caption is printed in place of the one given when the label was added.
        rep.item(QStringLiteral("Caption"))->text = QStringLiteral("ใบส่งของ");
        rep.item(QStringLiteral("Hidden"))->visible = false;
    };
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 10);
    h.addLabel(QStringLiteral("Caption"), {0, 0, 100, 8}, QStringLiteral("ใบส่งของชั่วคราว"));
    h.addLabel(QStringLiteral("Hidden"), {100, 0, 50, 8}, QStringLiteral("secret"));
    ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5.3);
    d.addField(QStringLiteral("Name"), {0, 0, 50, 5}, QStringLiteral("NAME"));
    // The label starts at 5.3 mm, exactly where the normal band ends. It needs the taller band of
    // 11.6 mm, in which it ends at 10.3 mm.
    d.addLabel(QStringLiteral("QRLabel40"), {10, 5.3, 50, 5}, QStringLiteral("lot"));
    d.beforePrint = [&](ReportBand &band, bool &printBand) {
        // currentRow() counts from 0, so 2 is the row named "row 003".
        const int row = band.form().currentRow();
        printBand = row != 2; // third row skipped
        const bool lot = row == 1;
        // Visibility and height are set for both cases, because the same band and item objects
        // serve all rows. Setting them just for the lot row would leave the rows after it tall and
        // with a lot label.
        band.item(QStringLiteral("QRLabel40"))->visible = lot;
        band.heightMm = lot ? 11.6 : 5.3;
    };
    QVERIFY(r.prepare());
    QCOMPARE(setups, 1);
    const PageList &pl = r.pages();
    QVERIFY(pl.findText(QStringLiteral("ใบส่งของ")).found());
    QVERIFY(!pl.findText(QStringLiteral("ใบส่งของชั่วคราว")).found());
    QVERIFY(!pl.findText(QStringLiteral("secret")).found());
    QVERIFY(!pl.findText(QStringLiteral("row 003")).found());
    QCOMPARE(pl.findItem(QStringLiteral("QRLabel40")).size(), 1);
    QCOMPARE(pl.findText(QStringLiteral("row 001")).rect.top(), 20.0);
    // The first row starts below the 10 mm margin and the 10 mm header and takes 5.3 mm. QCOMPARE
    // compares doubles with a small relative tolerance, so such sums need no slack of their own.
    QCOMPARE(pl.findText(QStringLiteral("row 002")).rect.top(), 25.3);
    QCOMPARE(pl.findText(QStringLiteral("lot")).rect.top(), 25.3 + 5.3);
    // Row 3 was refused by the hook and takes up no space: row 4 starts at 25.3 + 11.6 = 36.9 mm,
    // directly under the tall second row.
    QCOMPARE(pl.findText(QStringLiteral("row 004")).rect.top(), 25.3 + 11.6); // the taller line pushed it down
    QCOMPARE(pl.findText(QStringLiteral("row 005")).rect.top(), 25.3 + 11.6 + 5.3);
    // Preparing again runs the set-up again and gives the same pages.
    QVERIFY(r.prepare());
    QCOMPARE(setups, 2);
    // One hit shows that the second run replaced the pages instead of adding to them.
    QCOMPARE(r.pages().findAllText(QStringLiteral("row 004")).size(), 1);
}

// A data set without rows and no data set at all are different cases. The first prints no details
// but still gives a page with header, summary and footer; the second prints the detail band once.
void TestReport::emptyAndNoDataSet()
{
    ReportForm r;
    buildListing(r);
    r.setDataSet(std::make_shared<MemoryDataSet>());
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 1);
    QVERIFY(r.pages().findText(QStringLiteral("หน้า 1/1")).found());
    QVERIFY(r.pages().findText(QStringLiteral("0.00")).found()); // the summary's sum
    QCOMPARE(r.pages().findItem(QStringLiteral("No")).size(), 0);

    // Without a data set the detail band prints once (a sheet of labels).
    ReportForm sheet;
    sheet.page = PageSetup::a4();
    ReportBand &b = sheet.addBand(BandType::Detail, QStringLiteral("QRBand1"), 100);
    b.addLabel(QStringLiteral("L"), {0, 0, 50, 10}, QStringLiteral("sticker"));
    // EAN-13 has twelve digits and a check digit. The twelve are given here, and the page item
    // keeps them as they are. The second barcode has a letter among its digits, which this code
    // cannot hold.
    b.addBarcode(QStringLiteral("Bar"), {0, 20, 40, 15}, barcode::Symbology::Ean13)
        .setText(QStringLiteral("590123412345"));
    b.addBarcode(QStringLiteral("BadBar"), {0, 40, 40, 15}, barcode::Symbology::Ean13)
        .setText(QStringLiteral("59012A412345"));
    QVERIFY(sheet.prepare());
    QCOMPARE(sheet.pages().findAllText(QStringLiteral("sticker")).size(), 1);
    const QList<TextHit> bars = sheet.pages().findItem(QStringLiteral("Bar"));
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars.first().item->kind, PageItem::Barcode);
    QCOMPARE(bars.first().item->barcode.data, QStringLiteral("590123412345"));
    QCOMPARE(sheet.pages().findItem(QStringLiteral("BadBar")).size(), 0); // never a wrong symbol
    // A barcode that cannot be made does not stop the report: prepare() still succeeds, the item
    // is left out and one warning starts with the item's name.
    QCOMPARE(sheet.warnings().size(), 1);
    QVERIFY(sheet.warnings().first().startsWith(QLatin1String("BadBar: ")));
}

void TestReport::modelDataSetFromSql()
{
    // The connection has a name of its own, so the default connection is not touched. An in-memory
    // SQLite database lasts as long as its connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_report_model"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    // The price is a text column, so "1234.5000" arrives with its digits unchanged instead of
    // passing through a double.
    QVERIFY(q.exec(QStringLiteral("create table invoice1 (INV_NO text, PRO_NAME text, PRICE text, auto integer)")));
    QVERIFY(q.exec(QStringLiteral("insert into invoice1 values ('IVAA1000001', 'น้ำปลา', '1234.5000', 1), "
                                  "('IVAA1000001', 'ข้าวสาร', '0.0050', 2)")));
    {
        // The model and the query further down use the connection. They live in this inner block
        // so that they are gone before the database is closed.
        QSqlQueryModel model;
        model.setQuery(QStringLiteral("select * from invoice1 order by auto"), db);
        ModelDataSet ds(&model);
        QCOMPARE(ds.rowCount(), 2);
        QVERIFY(ds.hasField(QStringLiteral("pro_name")));
        QCOMPARE(ds.value(0, QStringLiteral("Pro_Name")).toString(), QStringLiteral("น้ำปลา"));
        ReportForm r;
        r.page = PageSetup::halfLetter();
        // Here the form gets a plain pointer to a local object. ds is declared before r and so is
        // destroyed after it, which keeps the pointer valid for as long as the form exists.
        r.setDataSet(&ds);
        ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("Detail"), 6);
        d.addField(QStringLiteral("N"), {0, 0, 60, 6}, QStringLiteral("PRO_NAME"));
        d.addField(QStringLiteral("P"), {60, 0, 40, 6}, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"));
        QVERIFY(r.prepare());
        QVERIFY(r.pages().findText(QStringLiteral("1,234.50")).found());
        QVERIFY(r.pages().findText(QStringLiteral("0.01")).found());
        QVERIFY(r.pages().findText(QStringLiteral("ข้าวสาร")).found());

        QSqlQuery rows(db);
        QVERIFY(rows.exec(QStringLiteral("select * from invoice1 order by auto")));
        // The same rows read straight from a query into memory. The value comes back as "0.0050"
        // because rounding belongs to the mask, which turned the same price into 0.01 above.
        const MemoryDataSet mem = MemoryDataSet::fromQuery(rows);
        QCOMPARE(mem.rowCount(), 2);
        QCOMPARE(mem.value(1, QStringLiteral("price")).toString(), QStringLiteral("0.0050"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tst_report_model"));
}

// Sixty rows take two pages, 44 and 16. In two-pass mode the form is laid out twice, so that band
// hooks can ask for the number of pages during the second pass.
void TestReport::twoPassGivesTotalPages()
{
    ReportForm r;
    buildListing(r);
    r.twoPass = true;
    r.setDataSet(numberedRows(60));
    QList<int> seen;
    r.band(QStringLiteral("PageFooter"))->beforePrint = [&](ReportBand &b, bool &) {
        // Pass and total are packed into one number. 100 means first pass with the total still 0,
        // and 202 means second pass with two pages known. Two footers per pass give the four
        // entries expected below.
        seen << b.form().pass() * 100 + b.form().totalPages();
        // The hook sets a pattern, not a finished text: the page number and the total are put in
        // after it has run.
        b.item(QStringLiteral("PageNo"))->text = QStringLiteral("%1 of %2");
    };
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 2);
    QCOMPARE(seen, QList<int>({100, 100, 202, 202}));
    QVERIFY(r.pages().findText(QStringLiteral("2 of 2")).found());
    QVERIFY(r.pages().findText(QStringLiteral("1 of 2")).found());
}

// There are two ways to stop a report from its set-up hook: cancel() with a message, or setting
// the second argument to false. Both make prepare() return false.
void TestReport::cancelFromSetup()
{
    ReportForm r;
    buildListing(r);
    r.setDataSet(numberedRows(3));
    r.beforePrint = [](ReportForm &rep, bool &) { rep.cancel(QStringLiteral("logo.bmp not found")); };
    QVERIFY(!r.prepare());
    QCOMPARE(r.errorText(), QStringLiteral("logo.bmp not found"));
    QCOMPARE(r.pageCount(), 0);
    QTemporaryDir dir;
    QString err;
    // An export after a cancelled set-up fails as well and hands on the same message, so a caller
    // that goes straight to the export still learns the reason.
    QVERIFY(!r.exportPdf(dir.filePath(QStringLiteral("x.pdf")), &err));
    QCOMPARE(err, QStringLiteral("logo.bmp not found"));

    ReportForm quiet;
    buildListing(quiet);
    quiet.beforePrint = [](ReportForm &, bool &printReport) { printReport = false; };
    QVERIFY(!quiet.prepare());
}

// The address starts 2 mm into a 10 mm band and is allowed to grow. Without shiftBelowStretch the
// band becomes just high enough for the text, so the first 3 mm of growth use up the free space
// under it.
void TestReport::wordWrapStretchesBand()
{
    ReportForm r;
    // The false switches off fitting the paper to its contents, so the roll is a fixed 297 mm long
    // here.
    r.page = PageSetup::roll80(297, false).margins(1.27, 5, 2, 5);
    r.setDataSet(numberedRows(1));
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 10);
    const QString address =
        QStringLiteral("123/45 ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพมหานคร 10110 โทร. 02-123-4567");
    h.addLabel(QStringLiteral("QRRichText1"), {2.4, 2, 55.6, 5}, address, ReportFont(QStringLiteral("EucrosiaUPC"), 12))
        .setWordWrap(true, true);
    ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("DetailBand2"), 5);
    d.addField(QStringLiteral("N"), {2.9, 0, 40, 5}, QStringLiteral("NAME"));
    QVERIFY(r.prepare());
    const TextHit a = r.pages().findText(address);
    QVERIFY(a.found());
    QVERIFY2(a.rect.height() > 6, "wrapped onto more than one line");
    const TextHit row = r.pages().findText(QStringLiteral("row 001"));
    // The detail starts at the lower edge of the address, a.rect.top() + a.rect.height(); the 5
    // added and taken off again is the top margin. The next check makes sure that this lies below
    // the band's original end at 15 mm.
    QCOMPARE(row.rect.top(), 5 + a.rect.top() - 5 + a.rect.height()); // band grew to fit
    QVERIFY(row.rect.top() > 5 + 10);
}

void TestReport::wrapAtTheTextsOwnWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    // Zero is the delicate case: a rounding error between measuring and wrapping would already
    // push the last word onto a second line. Taking off 0.05 mm must then really cause a break.
    QTest::addColumn<double>("slackMm"); // the item's width less the text's
    QTest::addColumn<bool>("oneLine");
    const QString thai = QStringLiteral("น้ำยาล้างจานซันไลต์ เลมอนเทอร์โบ 550 มล.");
    const QString latin = QStringLiteral("Sunlight Lemon Turbo 550 ml");
    for (const auto &[name, text] : {std::pair{"Thai", thai}, std::pair{"Latin", latin}}) {
        for (const char *family : {"EucrosiaUPC", "Tahoma"}) {
            const QByteArray n = QByteArray(name) + ' ' + family;
            QTest::newRow(n + " as wide") << text << QString::fromLatin1(family) << 0.0 << true;
            QTest::newRow(n + " wider") << text << QString::fromLatin1(family) << 0.01 << true;
            QTest::newRow(n + " a little narrower") << text << QString::fromLatin1(family) << -0.05 << false;
        }
    }
}

// A wrapped text exactly as wide as its item stays one line; a hair narrower item breaks it at a
// word, and nothing of the text is lost.
void TestReport::wrapAtTheTextsOwnWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, slackMm);
    QFETCH(bool, oneLine);
    const ReportFont font(family, 12);
    // A first form measures the text. Its label is declared 1 mm wide, but with autoSize the
    // rectangle on the page takes the width of the text, and that width is used for the wrapped
    // label in the second form.
    double widthMm = 0;
    {
        ReportForm r;
        r.page = PageSetup::roll80(297, false).margins(1.27, 5, 2, 5);
        ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 10);
        h.addLabel(QStringLiteral("L"), {2, 0, 1, 6}, text, font).autoSize = true;
        QVERIFY(r.prepare());
        widthMm = r.pages().findText(text).rect.width();
    }
    ReportForm r;
    r.page = PageSetup::roll80(297, false).margins(1.27, 5, 2, 5);
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 10);
    h.addLabel(QStringLiteral("W"), {2, 0, widthMm + slackMm, 6}, text, font).setWordWrap(true, true);
    QVERIFY(r.prepare());
    // The pointer leads into the page list owned by r, so r must not be prepared again while it is
    // in use.
    const PageItem *item = nullptr;
    for (const PageItem &pi : r.pages().pages.first().items)
        if (pi.itemName == QLatin1String("W"))
            item = &pi;
    QVERIFY(item);
    const QStringList lines = item->drawnLines();
    QCOMPARE(lines.size() == 1, oneLine);
    // A line break can swallow the blank it stands on, so blanks are removed from both sides
    // before the comparison. What remains must match character by character.
    QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
}

void TestReport::textHeldToItem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("lines"); // drawn; 0: more than one
    // This word has no blank in it, so wrapping has to find break places inside the Thai text.
    const QString longWord = QStringLiteral("ผงซักฟอกบรีสเอกเซลซิกเนเจอร์ซักมือสูตรเข้มข้นพิเศษ");
    const QString name = QStringLiteral("น้ำยาล้างจานซันไลต์เลมอนเทอร์โบ 550 มล.");
    QTest::newRow("a word wider than the item wraps inside it") << longWord << true << true << false << 0;
    QTest::newRow("one line cut at the width") << name << false << false << true << 1;
    QTest::newRow("wrapped, cut to the height") << longWord + QLatin1Char(' ') + name << true << false << true << 1;
}

// A text held to its item prints nothing beyond the item's rectangle, and a cut never parts a
// Thai mark from its consonant.
void TestReport::textHeldToItem()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(bool, stretch);
    QFETCH(bool, cut);
    QFETCH(int, lines);
    ReportForm r;
    r.page = PageSetup::roll80(297, false).margins(1.27, 5, 2, 5);
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 10);
    // The item reaches from 10.3 to 45.0 mm, and the price label added next starts exactly there.
    // Whatever ran over the side would print into the price.
    ReportItem &it = h.addLabel(QStringLiteral("QRDBText4"), {10.3, 0, 34.7, 6.1}, text,
                                ReportFont(QStringLiteral("CordiaUPC"), 12));
    it.setWordWrap(wrap, stretch).setCutToRect(cut);
    h.addLabel(QStringLiteral("QRDBText5"), {45.0, 0, 13.5, 6.1}, QStringLiteral("12,345.00"),
               ReportFont(QStringLiteral("CordiaUPC"), 12), Qt::AlignRight);
    r.firstPageHeader = true;
    QVERIFY(r.prepare());
    const auto hits = r.pages().findItem(QStringLiteral("QRDBText4"));
    QCOMPARE(hits.size(), 1);
    const PageItem &p = *hits.first().item;
    const QStringList drawn = p.drawnLines();
    if (lines > 0)
        QCOMPARE(drawn.size(), lines);
    else
        QVERIFY(drawn.size() > 1);
    // The first line must be the beginning of the text, so a cut takes away from the end and adds
    // nothing, such as dots.
    QVERIFY(text.startsWith(drawn.first()));
    const QList<DrawnText> runs = drawnRuns(r.pages(), QStringLiteral("QRDBText4"));
    QVERIFY(!runs.isEmpty());
    for (const DrawnText &run : runs) {
        // The ink of a glyph can reach outside the line box, so both are joined for the check of
        // the sides. Downwards the ink alone is checked, since the line box may be higher than a
        // low item.
        const QRectF box = run.lineMm | run.inkMm;
        QVERIFY2(box.left() >= p.rect.left() - 0.01 && box.right() <= p.rect.right() + 0.01,
                 qPrintable(QStringLiteral("%1-%2 in %3-%4")
                                .arg(box.left())
                                .arg(box.right())
                                .arg(p.rect.left())
                                .arg(p.rect.right())));
        QVERIFY(run.inkMm.bottom() <= p.rect.bottom() + 0.01);
    }
    for (const QString &l : drawn) {
        QVERIFY(!l.isEmpty());
        // No line starts with a mark that belongs to the consonant before it.
        QVERIFY2(l.front().category() != QChar::Mark_NonSpacing, qPrintable(l));
    }
}

// On a band that shifts, what lies below a growing value moves down with it; what stands beside
// it keeps its place, and the band grows by the same amount.
void TestReport::stretchPushesWhatFollows()
{
    // The margins are zero, so positions in the header band are also positions on the page, which
    // keeps the expected values below short.
    ReportForm r;
    r.page = PageSetup::roll80(297, false).margins(0, 0, 0, 0);
    r.firstPageHeader = true;
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 20);
    h.shiftBelowStretch = true;
    h.addLabel(QStringLiteral("Name"), {10, 2, 30, 5}, QStringLiteral("บริษัท สมหวังการค้าและบริการ จำกัด (สำนักงานใหญ่)"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 11))
        .setWordWrap(true, true);
    h.addLabel(QStringLiteral("Beside"), {45, 2.5, 15, 5}, QStringLiteral("31/12/2569"));
    h.addLabel(QStringLiteral("Below"), {2, 8, 50, 5}, QStringLiteral("เลขที่ 123/45"));
    h.addHorLine(QStringLiteral("Rule"), {2, 14, 56, 1});
    r.addBand(BandType::Detail, QStringLiteral("DetailBand2"), 5)
        .addLabel(QStringLiteral("Row"), {2, 0, 50, 5}, QStringLiteral("row"));
    QVERIFY(r.prepare());
    const PageList &pl = r.pages();
    const QRectF name = pl.findItem(QStringLiteral("Name")).first().rect;
    // Name is declared from 2 to 7 mm. Below starts at 8 mm, under that lower edge, and so moves;
    // Beside starts at 2.5 mm and stays. If the name grew by 6 mm, Below would land at 14 mm, the
    // rule at 20.5 mm and the first detail at 26 mm.
    const double growth = name.height() - 5;
    QVERIFY2(growth > 3, "the name wraps");
    QCOMPARE(pl.findItem(QStringLiteral("Beside")).first().rect.top(), 2.5);
    QCOMPARE(pl.findItem(QStringLiteral("Below")).first().rect.top(), 8 + growth);
    // The rule is declared at 14 mm with a height of 1 mm and is drawn through the middle of that,
    // hence 14.5.
    QCOMPARE(pl.findItem(QStringLiteral("Rule")).first().rect.top(), 14.5 + growth);
    QCOMPARE(pl.findItem(QStringLiteral("Row")).first().rect.top(), 20 + growth);
    // The ink is compared besides the rectangles, because Thai marks stand above and below the
    // letters and could touch the next text even where the rectangles do not overlap.
    QVERIFY(drawnRuns(pl, QStringLiteral("Name")).last().inkMm.bottom() <
            drawnRuns(pl, QStringLiteral("Below")).first().inkMm.top());
}

// A roll made with the default arguments is cut to its contents: the page height is the sum of the
// bands and margins, and thirty rows stay on one page.
void TestReport::slipFitsHeight()
{
    ReportForm r;
    r.page = PageSetup::roll80().margins(1.27, 5.08, 0, 5.08);
    QCOMPARE(r.page.paperMm.width(), 80.0);
    r.setDataSet(numberedRows(30));
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 54.8);
    h.addLabel(QStringLiteral("QRLabel12"), {2.6, 0.5, PageSetup::SlipColumnMm, 5.6}, QStringLiteral("ใบเสร็จรับเงิน Vat"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 12, true), Qt::AlignHCenter);
    r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 7.7)
        .addHorLine(QStringLiteral("QRShape4"), {2.9, 0, 56.1, 1.9});
    r.addBand(BandType::Detail, QStringLiteral("DetailBand2"), 5)
        .addField(QStringLiteral("QRDBText4"), {10.3, -0.3, 34.7, 6.1}, QStringLiteral("NAME"));
    r.addBand(BandType::Summary, QStringLiteral("QRBand1"), 40)
        .addLabel(QStringLiteral("QRLabel11"), {21.7, 14.3, 16.7, 5.3}, QStringLiteral("เป็นเงิน"));
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 1);
    // This comes to 262.66 mm: 5.08 for each margin, 54.8 header, 7.7 column header, 150 for the
    // rows and 40 summary.
    const double expected = 5.08 + 54.8 + 7.7 + 30 * 5 + 40 + 5.08;
    QVERIFY(qAbs(r.pages().pages[0].sizeMm.height() - expected) < 1e-6);
    const QList<TextHit> line = r.pages().findItem(QStringLiteral("QRShape4"));
    QCOMPARE(line.size(), 1);
    QCOMPARE(line.first().rect.top(), 5.08 + 54.8 + 0.95); // a horizontal line runs through the middle
    QVERIFY(qAbs(line.first().rect.left() - (1.27 + 2.9)) < 1e-9);
}

void TestReport::pdfPageSizes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("size");
    QTest::newRow("letter") << 0 << "612 x 792";
    QTest::newRow("half letter") << 1 << "612 x 396";
    QTest::newRow("a4") << 2 << "595 x 842";
    QTest::newRow("a4 landscape") << 3 << "842 x 595";
    QTest::newRow("roll 80 fitted to 100 mm") << 4 << "227 x 283";
    QTest::newRow("roll 63") << 5 << "180 x 842";
}

void TestReport::pdfPageSizes()
{
    QFETCH(int, which);
    QFETCH(QString, size);
    TANDORO_REQUIRE_TOOL("pdfinfo");
    ReportForm r;
    switch (which) {
    case 0:
        r.page = PageSetup::letter();
        break;
    case 1:
        r.page = PageSetup::halfLetter();
        break;
    case 2:
        r.page = PageSetup::a4();
        break;
    case 3:
        r.page = PageSetup::a4().landscape();
        break;
    case 4:
        // The paper is fitted to 5 + 90 + 5 = 100 mm, or 283 points, with the 90 mm band added
        // after the switch.
        r.page = PageSetup::roll80().margins(0, 5, 0, 5);
        break;
    case 5:
        r.page = PageSetup::roll63(297, false);
        break;
    }
    r.addBand(BandType::Detail, QStringLiteral("D"), 90)
        .addLabel(QStringLiteral("L"), {5, 5, 50, 8}, QStringLiteral("ทดสอบ"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    QString err;
    // prepare() is not called first, so the export has to lay the form out by itself.
    QVERIFY2(r.exportPdf(pdf, &err), qPrintable(err));
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(p.waitForFinished(10000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Qt writes the MediaBox in whole points.
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+%1 pts").arg(size))), qPrintable(out));
    // The line end in the pattern matters: without it a count of 10 or more pages beginning with 1
    // would match too.
    QVERIFY(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// The first name is the one a report asks for, the second the family that must be used in its
// place. These rows depend on those families being installed on the machine that runs the test.
void TestReport::thaiGlyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("CordiaUPC") << "CordiaUPC"
                               << "Umpush";
    QTest::newRow("EucrosiaUPC") << "EucrosiaUPC"
                                 << "Kinnari";
    QTest::newRow("AngsanaUPC") << "AngsanaUPC"
                                << "Kinnari";
    QTest::newRow("BrowalliaUPC") << "BrowalliaUPC"
                                  << "Garuda";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Loma";
}

void TestReport::thaiGlyphs()
{
    QFETCH(QString, family);
    QFETCH(QString, installed);
    const QFont f = ReportFont(family, 14, true).resolve();
    // QFontInfo tells which family is really in use, while QFont::family() would just repeat the
    // one asked for.
    QCOMPARE(QFontInfo(f).family(), installed);
    QTextLayout layout(QStringLiteral("หนึ่งร้อยบาทถ้วน ใบเสร็จรับเงิน/ใบกำกับภาษี น้ำปลา ๒๕๖๘"), f);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 g : run.glyphIndexes()) {
            // Glyph 0 is what a font uses for a character it does not have, usually shown as an
            // empty box. The sample text has stacked vowels and tone marks, sara am and Thai
            // digits.
            QVERIFY2(g != 0, "no missing glyph");
            ++glyphs;
        }
    // Guards against a layout without any glyphs, for which the loop above would pass without
    // checking anything.
    QVERIFY(glyphs > 30);
}

void TestReport::imageAndPreview()
{
    ReportForm r;
    buildListing(r);
    r.setDataSet(numberedRows(50));
    int previews = 0;
    r.afterPreview = [&](ReportForm &) { ++previews; };
    // Page 1 is the second page, and 100 is the resolution in dots per inch: 8.5 by 11 inches give
    // 850 by 1100 pixels. Here, too, no prepare() comes first; the pages read below were made by
    // this call.
    const QImage img = r.renderPage(1, 100);
    QCOMPARE(img.size(), QSize(850, 1100));
    // Ink where the page number stands, none in the empty right margin.
    const TextHit pageNo = r.pages().findText(QStringLiteral("หน้า 2/2"));
    QCOMPARE(pageNo.page, 1);
    // Counts the dark pixels in a rectangle given in millimetres. Pixels are read without
    // clipping, so the rectangle must lie on the page.
    auto ink = [&](const QRectF &mm) {
        const QRect px(QPointF(mm.left() / 25.4 * 100, mm.top() / 25.4 * 100).toPoint(),
                       QPointF(mm.right() / 25.4 * 100, mm.bottom() / 25.4 * 100).toPoint());
        int n = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    QVERIFY(ink(pageNo.rect) > 20);
    // The right margin begins at 215.9 - 10 = 205.9 mm. The strip from 207 to 215 mm covers pixel
    // columns 815 to 846, still inside the 850 of the image.
    QCOMPARE(ink(QRectF(207, 20, 8, 250)), 0);

    std::unique_ptr<QPrintPreviewDialog> dlg(r.createPreviewDialog());
    QVERIFY(dlg);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    auto *w = dlg->findChild<QPrintPreviewWidget *>();
    QVERIFY(w);
    // The preview fills its pages some time after the window appears, so the count is polled
    // instead of being read once.
    QTRY_COMPARE(w->pageCount(), 2);
    dlg->accept();
    // Closing the dialog must call afterPreview, and exactly once.
    QCOMPARE(previews, 1);
}

void TestReport::thaiSamplePdf()
{
    // A slip-like page for a person to look at (pdftoppm); kept when TANDORO_REPORT_SAMPLE_DIR is set.
    ReportForm r;
    r.page = PageSetup::roll80().margins(1.27, 5.08, 0, 5.08);
    auto ds = std::make_shared<MemoryDataSet>();
    ds->append({{"PRO_QTY", "2"}, {"PRO_NAME", "น้ำปลาตราปลาหมึก 700 มล."}, {"PRICE", "107.0000"}});
    // The printed price is summed as it stands and not multiplied by the quantity: 107 + 1234.5
    // gives the 1,341.50 looked for below. The amount in words further down is a fixed text for
    // that same sum.
    ds->append({{"PRO_QTY", "1"}, {"PRO_NAME", "ข้าวหอมมะลิ 5 กก."}, {"PRICE", "1234.5000"}});
    r.setDataSet(ds);
    ReportBand &h = r.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 40);
    h.addLabel(QStringLiteral("QRLabel12"), {2.6, 0.5, 56.1, 5.6}, QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 12, true), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel20"), {2.4, 8, 55, 5.6}, QStringLiteral("ร้านทันโดโร่ สาขาสำนักงานใหญ่"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 12, true), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRRichText1"), {2.4, 14, 55.6, 10},
               QStringLiteral("99/9 ถนนพหลโยธิน ตำบลในเมือง อำเภอเมือง จังหวัดเชียงใหม่ โทร. 053-123456"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 12), Qt::AlignHCenter)
        .setWordWrap(true, true);
    h.addBarcode(QStringLiteral("Bar"), {10, 26, 40, 12}, barcode::Symbology::Code128)
        .setText(QStringLiteral("IVAA2000123"));
    ReportBand &c = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 7.7);
    c.addHorLine(QStringLiteral("QRShape4"), {2.9, 0, 56.1, 1.9});
    c.addLabel(QStringLiteral("QRLabel1"), {2.9, 1.3, 8.2, 5.6}, QStringLiteral("จำนวน"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 11, true));
    c.addLabel(QStringLiteral("QRLabel5"), {24.3, 1.3, 8.7, 5.6}, QStringLiteral("รายการ"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 11, true));
    c.addLabel(QStringLiteral("QRLabel7"), {46.3, 1.3, 12.4, 5.6}, QStringLiteral("จำนวนเงิน"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 11, true));
    c.addHorLine(QStringLiteral("QRShape3"), {2.9, 5.3, 56.1, 2.1});
    ReportBand &d = r.addBand(BandType::Detail, QStringLiteral("DetailBand2"), 5);
    d.addField(QStringLiteral("QRDBText2"), {2.9, -0.3, 6.3, 6.1}, QStringLiteral("PRO_QTY"));
    d.addField(QStringLiteral("QRDBText4"), {10.3, -0.3, 34.7, 6.1}, QStringLiteral("PRO_NAME"));
    d.addField(QStringLiteral("QRDBText5"), {45.0, 0, 13.5, 6.1}, QStringLiteral("PRICE"),
               QStringLiteral("###,###,##0.00"), {}, Qt::AlignRight);
    ReportBand &s = r.addBand(BandType::Summary, QStringLiteral("QRBand1"), 25);
    s.addHorLine(QStringLiteral("QRShape2"), {2.9, 0.3, 56.1, 1.9});
    s.addLabel(QStringLiteral("QRLabel11"), {21.7, 2.4, 16.7, 5.3}, QStringLiteral("เป็นเงิน"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 12), Qt::AlignRight);
    s.addSum(QStringLiteral("QRLabel53"), {38.9, 2.4, 20.1, 6.1}, QStringLiteral("PRICE"));
    s.addLabel(QStringLiteral("QRMemo1"), {3.2, 9, 55.3, 14.3}, QStringLiteral("<หนึ่งพันสามร้อยสี่สิบเอ็ดบาทห้าสิบสตางค์>"),
               ReportFont(QStringLiteral("CordiaUPC"), 10))
        .setWordWrap(true);
    s.addBox(QStringLiteral("Frame"), {1, 0, 59, 24});
    QVERIFY(r.prepare());
    QVERIFY(r.pages().findText(QStringLiteral("1,341.50")).found());
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_REPORT_SAMPLE_DIR");
    // Without the variable the file goes into the temporary directory, which is deleted at the end
    // of the test. A directory named there must already exist, as nothing creates it.
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    const QString pdf = dir + QStringLiteral("/report-sample-slip.pdf");
    QString err;
    QVERIFY2(r.exportPdf(pdf, &err), qPrintable(err));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // The font check is an extra. Without pdffonts the test ends here as passed, the file having
    // already been written and its size checked.
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        return;
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(p.waitForFinished(10000));
    const QString fonts = QString::fromUtf8(p.readAllStandardOutput());
    // Kinnari stands in for EucrosiaUPC and Umpush for CordiaUPC, the same pairs as in
    // thaiGlyphs_data().
    QVERIFY2(fonts.contains(QLatin1String("Kinnari")) && fonts.contains(QLatin1String("Umpush")), qPrintable(fonts));
}

void TestReport::pdfTextReadsBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("viaPrinter");
    QTest::newRow("CordiaUPC") << "CordiaUPC" << false << false;
    QTest::newRow("EucrosiaUPC bold") << "EucrosiaUPC" << true << false;
    QTest::newRow("AngsanaUPC") << "AngsanaUPC" << false << false;
    QTest::newRow("BrowalliaUPC") << "BrowalliaUPC" << false << false;
    QTest::newRow("TH SarabunPSK") << "TH SarabunPSK" << false << false;
    QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << false;
    QTest::newRow("Arial") << "Arial" << false << false;
    // The other rows use writePdf(); this one sends the same pages through a QPrinter set to write
    // a PDF, and the text must read back just as well.
    QTest::newRow("printer to PDF file") << "EucrosiaUPC" << false << true;
}

// What pdftotext reads from a printed PDF is the text that was printed: tone marks, upper and
// lower vowels and sara am included, on every page, also for a text wrapped over lines.
void TestReport::pdfTextReadsBack()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, viaPrinter);
    // A missing tool normally skips the test. With the variable set to exactly "1" it fails
    // instead, so that a machine meant to have the tools cannot skip the check unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        if (qgetenv("TANDORO_REQUIRE_TOOLS") == "1")
            QFAIL("pdftotext required (TANDORO_REQUIRE_TOOLS=1) but not installed");
        QSKIP("pdftotext not installed");
    }
    // One inner list is one page, with the texts from top to bottom. The pages differ in kind:
    // many short texts of mixed script, a wrapped one, and one in plain ASCII.
    const QList<QStringList> printed = {
        {QStringLiteral("ใบกำกับภาษี"), QStringLiteral("ผู้ซื้อ"), QStringLiteral("น้ำ"), QStringLiteral("ที่อยู่"),
         QStringLiteral("ปี่"), QStringLiteral("สั่งซื้อ"), QStringLiteral("ชื่อ"),
         QStringLiteral("ปั้น ฝุ่น ฟ้า กิ๊ฟ จ๋า ญาติ ฐาน ฎีกา ปฏิทิน ฤๅษี"),
         QStringLiteral("Tax Invoice เลขที่ IV2000123 ยอดรวม 1,234.50 บาท"),
         // plain figures and codes between the Thai texts, read from their glyphs alone
         QStringLiteral("28,580.30"), QStringLiteral("IV2000123"), QStringLiteral("น้ำดื่ม")},
        {QStringLiteral("ผู้รับสินค้า"), QStringLiteral("99/9 ถนนพหลโยธิน ตำบลในเมือง อำเภอเมือง จังหวัดเชียงใหม่ โทร. 053-123456 "
                                                   "น้ำปลา ข้าวหอมมะลิ ผู้ซื้อได้ตรวจรับสินค้าถูกต้องแล้ว")},
        // a page with no Thai at all keeps the writer's own stream
        {QStringLiteral("Page 3/3"), QStringLiteral("1,842.54")},
    };
    PageList pages;
    pages.setup = PageSetup::a4();
    for (const QStringList &texts : printed) {
        Page page;
        page.sizeMm = pages.setup.paperMm;
        double y = 10;
        for (const QString &t : texts) {
            PageItem it;
            it.text = t;
            it.font = ReportFont(family, 16, bold);
            // No form lays these pages out, so the resolved font has to be set by hand next to the
            // font description.
            it.qfont = it.font.resolve();
            // The long text wraps in a narrow box.
            it.wordWrap = t.size() > 60;
            it.rect = QRectF(10, y, it.wordWrap ? 60 : 190, it.wordWrap ? 40 : 9);
            // The rectangles are stacked with a 2 mm gap, at 10, 21, 32 mm and so on. The order on
            // the paper therefore equals the order in the list, on which the comparison at the end
            // depends.
            y += it.rect.height() + 2;
            page.items.append(it);
        }
        pages.pages.append(page);
    }
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_REPORT_SAMPLE_DIR");
    // The name of the data row goes into the file name with blanks turned into hyphens, for
    // example report-thai-text-EucrosiaUPC-bold.pdf. Kept samples of different rows thus do not
    // overwrite one another.
    const QString pdf =
        (keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep)) +
        QStringLiteral("/report-thai-text-%1.pdf")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QString err;
    if (viaPrinter) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY2(reportoutput::print(pages, &printer, &err), qPrintable(err));
    } else {
        QVERIFY2(reportoutput::writePdf(pages, pdf, &err), qPrintable(err));
    }
    // Pages count from 0 here and from 1 for pdftotext. A failed run of the tool gives an empty
    // text and so fails the comparison, as all three pages carry text.
    for (int p = 0; p < printed.size(); ++p)
        QCOMPARE(pdfPageText(pdf, p + 1), printed[p].join(QLatin1Char(' ')).simplified());
}

void TestReport::pdfGlyphsWhereQtPutsThem_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    // The texts mix scripts on purpose, since digits and brackets can be shaped differently next
    // to Thai than on their own. The last one ends in blanks, which draw nothing but still count
    // for the advance.
    const QStringList texts = {
        QStringLiteral("P0011 AVATAR Te 1,234,567.89"), // Latin pair kerning
        QStringLiteral("สินค้าทดสอบ 11"),                 // figures after Thai are shaped as Thai
        QStringLiteral("12 ถนนนิมมาน ตำบลสุเทพ"),         // figures before Thai
        QStringLiteral("(11) ก 11"),
        QStringLiteral("IV2000123 ยอดรวม 1,234.50 บาท Tel. 053-111111"),
        QStringLiteral("น้ำปลา ปั้น ฝุ่น ฟ้า กิ๊ฟ จ๋า ญาติ ฐาน ฎีกา ปฏิทิน ฤๅษี"),
        QStringLiteral("ผู้ซื้อ ที่อยู่ สั่งซื้อ ชื่อ ปี่ เสร็จ"),
        QStringLiteral("ภาษี [VAT] AV (11) 7%"),
        QStringLiteral(" trailing blanks  "),
    };
    // Four faces times nine texts give 36 rows. Face, weight and text go into the row's name, so a
    // failure tells at once which combination it was.
    for (const auto &[family, bold] : {std::pair{"CordiaUPC", false}, std::pair{"EucrosiaUPC", true},
                                       std::pair{"MS Sans Serif", false}, std::pair{"TH SarabunPSK", true}})
        for (const QString &t : texts)
            QTest::addRow("%s%s: %s", family, bold ? " bold" : "", qPrintable(t)) << family << bold << t;
}

// The PDF puts a text together from pieces shaped once (a Thai base with its marks, one ASCII
// character, the face's pair kerning): every glyph lands where Qt's shaping of the whole text
// puts it.
void TestReport::pdfGlyphsWhereQtPutsThem()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    const QFont font = ReportFont(family, 16, bold).resolve();
    // With true as third argument the text is shaped in one go, which is the reference. The call
    // after it uses the default and puts the text together from pieces.
    const pdfdocument::PlacedText whole = pdfdocument::place(font, text, true);
    const pdfdocument::PlacedText pieces = pdfdocument::place(font, text);
    QCOMPARE(pieces.glyphs, whole.glyphs);
    // The loop indexes both lists with the same number, so their lengths must agree first.
    QCOMPARE(pieces.atMm.size(), whole.atMm.size());
    // manhattanLength() adds the horizontal and the vertical difference. A thousandth of a
    // millimetre allows for rounding but for no visible shift.
    for (qsizetype i = 0; i < whole.atMm.size(); ++i)
        QVERIFY2((pieces.atMm[i] - whole.atMm[i]).manhattanLength() < 0.001,
                 qPrintable(QStringLiteral("glyph %1 at %2,%3 instead of %4,%5")
                                .arg(i)
                                .arg(pieces.atMm[i].x())
                                .arg(pieces.atMm[i].y())
                                .arg(whole.atMm[i].x())
                                .arg(whole.atMm[i].y())));
    // Advance and height must agree as well, as right-aligned or stacked text would otherwise be
    // misplaced even with correct glyph distances.
    QVERIFY(qAbs(pieces.advanceMm - whole.advanceMm) < 0.001);
    QVERIFY(qAbs(pieces.heightMm - whole.heightMm) < 0.001);
}

// The PDF shows each item where the page's own picture (the preview's painter) shows it and as
// much of it: aligned, wrapped and cut texts, lines, frames, fills, pictures and a barcode.
void TestReport::pdfLooksLikeThePage()
{
    TANDORO_REQUIRE_TOOL("pdftoppm");
    PageList pages;
    pages.setup = PageSetup::a4();
    Page page;
    page.sizeMm = pages.setup.paperMm;
    // Adds one text item to the page being built. The page is copied into the list further down,
    // so items must be added before that point.
    auto text = [&page](const QRectF &r, const QString &t, Qt::Alignment a, bool wrap = false) {
        PageItem it;
        it.text = t;
        it.font = ReportFont(QStringLiteral("EucrosiaUPC"), 14);
        it.qfont = it.font.resolve();
        it.rect = r;
        it.alignment = a;
        it.wordWrap = wrap;
        page.items.append(it);
    };
    text({10, 10, 80, 8}, QStringLiteral("ผู้ซื้อ บริษัท ทดสอบ จำกัด"), Qt::AlignLeft | Qt::AlignTop);
    text({10, 20, 80, 12}, QStringLiteral("28,580.30"), Qt::AlignRight | Qt::AlignVCenter);
    text({10, 35, 80, 14}, QStringLiteral("น้ำปลา 700 มล."), Qt::AlignHCenter | Qt::AlignBottom);
    text({10, 52, 40, 30}, QStringLiteral("99/9 ถนนพหลโยธิน ตำบลในเมือง อำเภอเมือง จังหวัดเชียงใหม่ 50000"), Qt::AlignLeft,
         true);
    text({10, 85, 60, 16}, QStringLiteral("บรรทัดแรก\nSecond line"), Qt::AlignRight);
    text({10, 105, 30, 8}, QStringLiteral("ข้าวหอมมะลิแท้คัดพิเศษตราฉัตรทองถุง 5 กก."), Qt::AlignLeft); // cut at its side
    PageItem line;
    line.kind = PageItem::Line;
    line.rect = QRectF(110, 10, 80, 0);
    line.penWidthMm = 0.5;
    line.penStyle = Qt::DashLine;
    page.items.append(line);
    PageItem box;
    box.kind = PageItem::Box;
    box.rect = QRectF(110, 20, 40, 20);
    box.penWidthMm = 0.6;
    // A dark grey whose value of 40 lies below the limit of 128, so the whole filled area counts
    // as ink in the comparison.
    box.fill = QColor(40, 40, 40);
    page.items.append(box);
    // A copy of the box, which takes over its 0.6 mm pen; the fill is then made transparent so
    // that only the outline is compared.
    PageItem ellipse = box;
    ellipse.kind = PageItem::Ellipse;
    ellipse.rect = QRectF(155, 20, 35, 20);
    ellipse.fill = Qt::transparent;
    page.items.append(ellipse);
    PageItem picture;
    picture.kind = PageItem::Image;
    // The picture is twice as wide as it is high. Kept in proportion it covers 40 x 20 mm of this
    // square, and its see-through half lies between 130 and 150 mm from the left.
    picture.rect = QRectF(110, 50, 40, 40);
    picture.keepAspect = true;
    picture.image = QImage(80, 40, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is cleared before half of it is painted. The
    // painter sits in its own block so that it has finished before the image is copied into the
    // page.
    picture.image.fill(Qt::transparent);
    {
        QPainter p(&picture.image);
        p.fillRect(QRect(0, 0, 40, 40), Qt::black); // the right half stays see-through
    }
    page.items.append(picture);
    PageItem code;
    code.kind = PageItem::Barcode;
    code.rect = QRectF(110, 95, 60, 20);
    code.barcode.symbology = barcode::Symbology::Code128;
    code.barcode.data = QStringLiteral("IV2000123");
    page.items.append(code);
    pages.pages.append(page);

    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("look.pdf"));
    QString err;
    QVERIFY2(reportoutput::writePdf(pages, pdf, &err), qPrintable(err));
    constexpr double Dpi = 100;
    QProcess r;
    // With -singlefile the tool adds no page number to the name, so the output is exactly
    // look.png. The resolution is the one used for the reference picture, which makes pixels
    // comparable.
    r.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, tmp.filePath(QStringLiteral("look"))});
    QVERIFY(r.waitForFinished(20000));
    QCOMPARE(r.exitCode(), 0);
    const QImage printed(tmp.filePath(QStringLiteral("look.png")));
    const QImage drawn = reportoutput::renderPage(pages, 0, Dpi);
    // the paper is written in whole points
    QVERIFY(qAbs(printed.width() - drawn.width()) <= 1 && qAbs(printed.height() - drawn.height()) <= 1);
    auto ink = [](const QImage &img, const QRectF &mm) {
        const double k = Dpi / 25.4;
        // Rounding outwards keeps pixels that lie partly on the edge, and the intersection keeps
        // pixel() from being asked for a place outside the image, as the two pictures may differ
        // in size by a pixel.
        const QRect px = QRect(QPoint(qFloor(mm.left() * k), qFloor(mm.top() * k)),
                               QPoint(qCeil(mm.right() * k), qCeil(mm.bottom() * k)))
                             .intersected(img.rect());
        int n = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    // where the dark pixels of a region lie
    auto inkBox = [](const QImage &img, const QRectF &mm) {
        const double k = Dpi / 25.4;
        const QRect px = QRect(QPoint(qFloor(mm.left() * k), qFloor(mm.top() * k)),
                               QPoint(qCeil(mm.right() * k), qCeil(mm.bottom() * k)))
                             .intersected(img.rect());
        // Starts as a null rectangle, and joining a null rectangle with a pixel gives just that
        // pixel. Where nothing is dark the result stays null.
        QRect box;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    for (const PageItem &it : pages.pages[0].items) {
        // The 1.5 mm around the item catches marks and pens that reach over its edge, and also
        // shows ink that was moved outside.
        const QRectF around = it.rect.adjusted(-1.5, -1.5, 1.5, 1.5);
        const int want = ink(drawn, around);
        const int got = ink(printed, around);
        const QRect wantBox = inkBox(drawn, around);
        const QRect gotBox = inkBox(printed, around);
        const QString what = QStringLiteral("item at %1,%2: %3 dark pixels in the PDF within (%4,%5)-(%6,%7), %8 on "
                                            "the page within (%9,%10)-(%11,%12)")
                                 .arg(it.rect.x())
                                 .arg(it.rect.y())
                                 .arg(got)
                                 .arg(gotBox.left())
                                 .arg(gotBox.top())
                                 .arg(gotBox.right())
                                 .arg(gotBox.bottom())
                                 .arg(want)
                                 .arg(wantBox.left())
                                 .arg(wantBox.top())
                                 .arg(wantBox.right())
                                 .arg(wantBox.bottom());
        // The two pictures come from different renderers that smooth edges differently, so the
        // amounts may differ somewhat: for 1000 dark pixels on the page, 801 to 1249 in the PDF
        // are accepted. Asking for more than none keeps an item that draws nothing from passing.
        QVERIFY2(want > 0 && got > 0.8 * want && got < 1.25 * want, qPrintable(what));
        // QMargins merely serves as a holder for four signed differences. Two pixels at 100 dots
        // per inch are about half a millimetre. This catches a shifted item whose amount of ink is
        // still right.
        const QMargins off(gotBox.left() - wantBox.left(), gotBox.top() - wantBox.top(),
                           gotBox.right() - wantBox.right(), gotBox.bottom() - wantBox.bottom());
        QVERIFY2(qAbs(off.left()) <= 2 && qAbs(off.top()) <= 2 && qAbs(off.right()) <= 2 && qAbs(off.bottom()) <= 2,
                 qPrintable(what));
    }
    // Nothing beyond the cut text's side, and the picture's see-through half shows the paper.
    QCOMPARE(ink(printed, QRectF(41, 104, 30, 10)), 0);
    // The area lies 1 mm inside the transparent half of the picture. Black here would mean that
    // the transparency was lost in the PDF.
    QCOMPARE(ink(printed, QRectF(131, 61, 18, 18)), 0);
}

// Creates the main function that starts the application object and runs the test class. The test
// defined after it runs like the others, because it is declared in the class.
QTEST_MAIN(TestReport)
// Pages are written several at a time, each run of them naming the faces in the order it meets
// them: every page still reads back in its own faces, and each face is embedded once.
void TestReport::pdfPagesMeetFacesApart()
{
    TANDORO_REQUIRE_TOOL("pdftotext");
    TANDORO_REQUIRE_TOOL("pdffonts");
    const QList<ReportFont> faces = {
        ReportFont(QStringLiteral("EucrosiaUPC"), 14), ReportFont(QStringLiteral("Arial"), 12),
        ReportFont(QStringLiteral("MS Sans Serif"), 10, true), ReportFont(QStringLiteral("TH SarabunPSK"), 16)};
    PageList pages;
    pages.setup = PageSetup::a4();
    QList<QStringList> printed;
    // The pages go round the four faces six times. Page p has p % 4 + 1 texts and starts with face
    // p % 4, so page 2 uses the faces 2, 3 and 0 while page 3 uses all four, beginning with the
    // last.
    for (int p = 0; p < 24; ++p) {
        Page page;
        page.sizeMm = pages.setup.paperMm;
        QStringList texts;
        // a page meets some of the faces, starting with a different one
        for (int k = 0; k <= p % faces.size(); ++k) {
            PageItem it;
            it.font = faces[(p + k) % faces.size()];
            it.qfont = it.font.resolve();
            // plain ASCII reads back through its face's own character map, Thai from its span
            it.text = k == 0 ? QStringLiteral("หน้า %1 น้ำปลา ผู้ซื้อ 1,234.50").arg(p + 1)
                             : QStringLiteral("Page %1 face %2 IV2000123 (1,234.50)").arg(p + 1).arg(k + 1);
            // Lines start at 10, 22, 34 and 46 mm and do not overlap, so the text is read back in
            // the order it was added.
            it.rect = QRectF(10, 10 + 12 * k, 190, 10);
            page.items.append(it);
            texts << it.text;
        }
        pages.pages.append(page);
        printed << texts;
    }
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("apart.pdf"));
    QString err;
    QVERIFY2(reportoutput::writePdf(pages, pdf, &err), qPrintable(err));
    // The expected text needs no simplifying here: the texts contain single blanks only and none
    // at their ends.
    for (int p = 0; p < printed.size(); ++p)
        QCOMPARE(pdfPageText(pdf, p + 1), printed[p].join(QLatin1Char(' ')));
    QProcess f;
    f.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(f.waitForFinished(10000));
    QStringList embedded = QString::fromUtf8(f.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    embedded = embedded.mid(2); // the heading and its rule
    // An empty list would make the comparison of counts below succeed as 0 against 0.
    QVERIFY2(!embedded.isEmpty(), qPrintable(embedded.join(QLatin1Char('\n'))));
    // The first column is the font's name. A set drops repeats, so a face embedded twice under one
    // name would leave fewer names than lines.
    QSet<QString> names;
    for (const QString &line : std::as_const(embedded))
        names.insert(line.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(names.size(), embedded.size());
}

#include "tst_report.moc"
