/*
 * Lays out the trade-document forms from a stored document and compares the captions, figures,
 * page breaks and positions found on the pages with expected values. Most tests run on the same
 * track: OPEN_DOC stores a document, settings and shared variables are adjusted, prepared lays out
 * a form for a screenRequest, and the page list is searched by item name. What the layout is to
 * use has to be in place before prepared is called. The stored lines and the request carry
 * different figures on purpose, so a printed number shows which source it came from. One last test
 * writes PDFs and runs only on demand.
 */
#include <QPrinter>
#include <QtTest>

#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "printfixture.h"
#include "printforms/saleslayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/pagetext.h"

// The paged Letter document, the big-font document set and the shops' own layouts, read back
// from the pages they lay out.

namespace
{

// Printed with separators: the tests look for IVAA-2-000123 in QRLabel57.
const QString DocNo = QStringLiteral("IVAA2000123");

// Two lines that differ in every respect the layouts treat specially: the first has a discount and
// both lot texts, the second a fractional quantity and no lot text. The amounts are 3 x 100 less
// 10 % = 270 and 2.5 x 40 = 100.
QList<Build::SaleLine> twoLines()
{
    return {{"P0001", "น้ำปลาตราปลาหมึก 700 มล.", "3", "ขวด", "100", "10", "270", "LOT-A1", "SN-778899"},
            {"P0002", "ข้าวหอมมะลิ", "2.5", "ถุง", "40", "0", "100", "", ""}};
}

// The figures the trade-document form shows; they differ from any recomputation of the lines.
PrintRequest screenRequest(int kind, int purpose)
{
    // The stored lines add up to 370, the request says 270.50. A layout that prints the request's
    // figures and one that computes its own therefore cannot pass for each other.
    PrintRequest r;
    r.documentNo = DocNo;
    r.documentKind = kind;
    r.purpose = PrintPurpose(purpose);
    r.totalBeforeVat = Money::fromString("270.5");
    r.totalAfterDiscount = Money::fromString("270.5");
    // One satang more than vatText: TfPrnDO8new is expected to print 18.94 and TfPrnDO8Xnew 18.95,
    // which shows which of the two fields each one reads.
    r.totalVat = Money::fromString("18.95");
    r.vatText = QStringLiteral("18.94");
    r.grandTotal = Money::fromString("289.44");
    // Ten less than the grand total. The tests expect 279.44 in QRLabel53, so a form that printed
    // grandTotal there would show 289.44 and fail.
    r.setAmountDue(Money::fromString("279.44"));
    return r;
}

// Mixes the line heights in a pattern of six: index 0 has both texts, 2 and 4 only the lot, 3 only
// the serial number, 1 and 5 neither. Page breaks then fall after uneven heights.
QList<Build::SaleLine> lotLines(int n)
{
    QList<Build::SaleLine> out = manyLines(n);
    for (int i = 0; i < out.size(); i += 2)
        out[i].attrib = QStringLiteral("LOT-%1").arg(i);
    for (int i = 0; i < out.size(); i += 3)
        out[i].attrib2 = QStringLiteral("SN-%1").arg(i);
    return out;
}

} // namespace

// The tests hand their choices to the forms partly through global variables, so each relies on
// init to start from a known state and sets what it needs after that.
class TestTradeLayouts : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void titles_data();
    void titles();
    void settings_data();
    void settings();
    void paging_data();
    void paging();
    void documentSetBreaksWithItsCountingLayout_data();
    void documentSetBreaksWithItsCountingLayout();
    void ownTotals_data();
    void ownTotals();
    void stationeryMemoAndQuantities_data();
    void stationeryMemoAndQuantities();
    void goodsOutPapers_data();
    void goodsOutPapers();
    void boxLabels_data();
    void boxLabels();
    void wayBillInEntryOrder_data();
    void wayBillInEntryOrder();
    void pdfOfEachLayout();
};

// Runs before every data row. The printer callback is cleared too, and HaveVat is set last because
// the reset comes first and would otherwise have the final word.
void TestTradeLayouts::init()
{
    ResetSharedVariables();
    PrintFormBase::setPrinterSetup({});
    HaveVat = QStringLiteral("1");
}

// A macro and not a function, because QVERIFY returns from the function it stands in and t must
// live until the test ends. The remark is emptied so that the closing line can print; S07 is the
// salesperson that boxLabels adds and goodsOutPapers expects. The final semicolon comes from the
// caller.
#define OPEN_DOC(t, backend, kind, cust, lines)                                                                        \
    TANDORO_OPEN_DB(t, backend);                                                                                       \
    QVERIFY(storeDocument(t, DocNo, kind, cust, lines));                                                               \
    QVERIFY(t.exec(QStringLiteral("update invoice set SALE_NO = 'S07', REMARK = ''")));                                \
    useDatabase(t)

// Layout x kind x purpose x language: title, subtitle, closing line and the fourth signature;
// C001 has contact and tax number (full tax invoice), C002 no contact (abbreviated).
void TestTradeLayouts::titles_data()
{
    // The values of each row are streamed in the order of these columns, so a new column needs a
    // value at the same place in every row.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("cust");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("sig4");
    QTest::addColumn<QString>("vat");
    const QString got = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
    const QString gotEn = QStringLiteral("** Received above goods in good order and condition");
    for (const QString &b : TestDb::backends()) {
        // Starts a row and streams the backend at once, returning the row for the remaining
        // columns. The backend in the name keeps the tags of the two runs apart.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // A document of kind 1 has no VAT to show, hence None in the last column although the
        // request carries a VAT text.
        row("DO8new delivery order") << "TfPrnDO8new" << 1 << 1 << "0"
                                     << "C001"
                                     << "ใบส่งของ" << None << got << "ผู้มีอำนาจ" << None;
        row("DO8new receipt") << "TfPrnDO8new" << 1 << 2 << "0"
                              << "C001"
                              << "ใบเสร็จรับเงิน"
                              << "RECEIPT" << got << "ผู้จัดการ" << None;
        // Only the return has its own closing line; the other purposes share the text held in got.
        row("DO8new return") << "TfPrnDO8new" << 1 << 3 << "0"
                             << "C001"
                             << "ใบรับคืนสินค้า" << None << "** รับคืนสินค้าตามรายการข้างบนนี้แล้ว"
                             << "ผู้จัดการ" << None;
        row("DO8new full tax invoice") << "TfPrnDO8new" << 2 << 1 << "0"
                                       << "C001"
                                       << "ใบส่งสินค้า/ใบกำกับภาษี"
                                       << "TAX INVOICE" << got << "ผู้จัดการ"
                                       << "18.94";
        row("DO8new abbreviated tax invoice") << "TfPrnDO8new" << 2 << 1 << "0"
                                              << "C002"
                                              << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"
                                              << "TAX INVOICE" << got << "ผู้จัดการ"
                                              << "18.94";
        row("DO8new abbreviated receipt") << "TfPrnDO8new" << 2 << 2 << "0"
                                          << "C002"
                                          << "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"
                                          << "RECEIPT/TAX INVOICE" << got << "ผู้จัดการ"
                                          << "18.94";
        row("DO8new english delivery") << "TfPrnDO8new" << 1 << 1 << "1"
                                       << "C001"
                                       << "DELIVERY ORDER" << None << gotEn << "Authorized" << None;
        row("DO8new english receipt/tax invoice") << "TfPrnDO8new" << 2 << 2 << "1"
                                                  << "C001"
                                                  << "RECEIPT/TAX INVOICE" << None << gotEn << "Manager"
                                                  << "18.94";
        // Language "2" has no captions of its own in this layout and falls back to the Thai ones,
        // not to English.
        row("DO8new lao: thai captions") << "TfPrnDO8new" << 2 << 1 << "2"
                                         << "C001"
                                         << "ใบส่งสินค้า/ใบกำกับภาษี"
                                         << "TAX INVOICE" << got << "ผู้จัดการ"
                                         << "18.94";
        // Purpose 0 drops the title, subtitle, closing line and signature but keeps the values, so
        // the VAT still prints.
        row("DO8new document set") << "TfPrnDO8new" << 2 << 0 << "0"
                                   << "C001" << None << None << None << None << "18.94";
        row("DO8Xnew document set: the VAT total") << "TfPrnDO8Xnew" << 2 << 0 << "0"
                                                   << "C001" << None << None << None << None << "18.95";
        row("DO8Xnew tax invoice") << "TfPrnDO8Xnew" << 2 << 1 << "0"
                                   << "C002"
                                   << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"
                                   << "TAX INVOICE" << got << "ผู้จัดการ"
                                   << "18.95";
        // its own VAT: 270.00 x 7 % and 100.00 x 7 %
        row("Taluga delivery: no subtitle") << "TfPrnDO89_Taluga" << 1 << 1 << "0"
                                            << "C001"
                                            << "ใบส่งของ" << None << got << "ผู้มีอำนาจ" << None;
        row("Taluga receipt without VAT") << "TfPrnDO89_Taluga" << 1 << 2 << "0"
                                          << "C001"
                                          << "ใบแจ้งหนี้/ใบเสร็จรับเงิน/ใบกำกับสินค้า" << None << got << "ผู้จัดการ" << None;
        row("Taluga english receipt") << "TfPrnDO89_Taluga" << 1 << 2 << "1"
                                      << "C001"
                                      << "RECEIPT" << None << gotEn << "Manager" << None;
        // Computed from the stored lines and not taken from the request: 18.90 + 7.00 = 25.90.
        row("Taluga abbreviated tax invoice") << "TfPrnDO89_Taluga" << 2 << 1 << "0"
                                              << "C002"
                                              << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ" << None << got << "ผู้จัดการ"
                                              << "25.90";
        // values only, whatever is asked
        row("Dunmoor ignores kind and purpose") << "TfPrnDODunmoor8Xnew" << 2 << 2 << "0"
                                                << "C001" << None << None << None << None << None;
        // Values-only paper has no captions to translate, so English leaves the same five items
        // unprinted.
        row("Dunmoor english") << "TfPrnDODunmoor8Xnew" << 1 << 1 << "1"
                               << "C001" << None << None << None << None << None;
    }
}

void TestTradeLayouts::titles()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, lang);
    QFETCH(QString, cust);
    OPEN_DOC(t, backend, kind, cust, twoLines());
    // Has to be set before prepared, where the captions are chosen.
    UiLanguage = lang;
    auto f = prepared(screenRequest(kind, purpose), form);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    // QTEST reads the expected value from the named column itself, which is why title, subtitle,
    // closing, sig4 and vat are not fetched above.
    QTEST(textOn(pl, "QRLabel1"), "title");
    QTEST(textOn(pl, "QRLabel27"), "subtitle");
    QTEST(textOn(pl, "QRLabel48"), "closing");
    QTEST(textOn(pl, "QRLabel58"), "sig4");
    QTEST(textOn(pl, "QRLabel54"), "vat");
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("IVAA-2-000123"));
}

// Stationery, document set, logo, dates and the detail heights by lot texts.
void TestTradeLayouts::settings_data()
{
    // Each row changes a few settings and lists items that must be on the page and items that must
    // not.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("DO8new plain paper") << "TfPrnDO8new" << 1 << "LINE1 = '1'"
                                  << QStringList{"QRShape10", "QRShape4", "QRShape9",  "QRLabel2", "QRLabel7",
                                                 "QRShape5",  "QRLabel1", "QRLabel18", "INV_DATE", "DUE_DATE"}
                                  << QStringList{"QRImage1"};
        // LINE1 = '0' stands for pre-printed paper: boxes and most captions are left out, while
        // the title, the shop's name and the closing line still print.
        row("DO8new stationery") << "TfPrnDO8new" << 1 << "LINE1 = '0'"
                                 << QStringList{"QRLabel1", "QRLabel20", "QRLabel30", "QRLabel25", "QRLabel48"}
                                 << QStringList{"QRShape10", "QRShape4", "QRShape9", "QRShape1",
                                                "QRLabel2",  "QRLabel7", "QRShape5", "QRLabel28"};
        // The document set leaves boxes and captions out even with LINE1 = '1', so purpose 0
        // outweighs the paper setting. TAX_RATE and the amount stay.
        row("DO8new document set") << "TfPrnDO8new" << 0 << "LINE1 = '1'"
                                   << QStringList{"QRLabel20", "QRLabel18", "QRLabel30",
                                                  "QRLabel43", "TAX_RATE",  "QRLabel53"}
                                   << QStringList{"QRLabel1",  "QRShape10", "QRShape9",  "QRLabel7",
                                                  "QRLabel48", "QRLabel25", "QRLabel26", "QRLabel32"};
        row("DO8new logo hidden, no file needed")
            << "TfPrnDO8new" << 1 << "LINE4 = '0'" << QStringList{"QRLabel20", "QRLabel53"} << QStringList{"QRImage1"};
        // The value '0' hides the dates. The document number stays, which shows that the header
        // itself was printed.
        row("DO8new dates hidden") << "TfPrnDO8new" << 1 << "HIDE_DATE = '0'" << QStringList{"QRLabel57"}
                                   << QStringList{"INV_DATE", "DUE_DATE"};
        row("DO8Xnew logo hidden, no file needed")
            << "TfPrnDO8Xnew" << 0 << "LINE4 = '0'" << QStringList{"QRLabel20", "QRLabel53"} << QStringList{"QRImage1"};
        row("Taluga stationery keeps its three boxes")
            << "TfPrnDO89_Taluga" << 1 << "LINE1 = '0'" << QStringList{"QRShape1", "QRShape8", "QRShape9", "QRLabel1"}
            << QStringList{"QRShape10", "QRShape4", "QRShape6", "QRLabel27"};
        row("Taluga logo hidden, no file needed")
            << "TfPrnDO89_Taluga" << 1 << "LINE4 = '0'" << QStringList{"QRLabel53"} << QStringList{"QRImage1"};
        // The logo and plain paper are both asked for, yet this layout prints neither logo nor
        // captions.
        row("Dunmoor reads no logo, prints values")
            << "TfPrnDODunmoor8Xnew" << 1 << "LINE4 = '1', LINE1 = '1'"
            << QStringList{"QRLabel57", "INV_DATE", "QRMemo1", "QRLabel3", "QRLabel53"}
            << QStringList{"QRImage1", "QRLabel1", "QRLabel20", "PRO_NO", "DISCOUNT"};
        row("Dunmoor date hidden") << "TfPrnDODunmoor8Xnew" << 1 << "HIDE_DATE = '0'" << QStringList{"QRLabel57"}
                                   << QStringList{"INV_DATE"};
    }
}

void TestTradeLayouts::settings()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, purpose);
    QFETCH(QString, settings);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    OPEN_DOC(t, backend, 2, "C001", twoLines());
    // The text is the assignment list of an SQL update, so a row can change several settings at
    // once, separated by commas. It has to be stored before the form is prepared.
    QVERIFY(Build::setSettings(t.db(), settings));
    auto f = prepared(screenRequest(2, purpose), form);
    QVERIFY(f);
    // An empty error text is part of the expectation: the rows named "no file needed" rely on it.
    QCOMPARE(f->errorText(), QString());
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    // The item name goes into the message, since one row checks up to ten of them in a single
    // loop.
    for (const QString &s : shown)
        QVERIFY2(printed(pl, s), qPrintable(s));
    for (const QString &a : absent)
        QVERIFY2(!printed(pl, a), qPrintable(a));
}

// Lines with both lot texts, one and none are 16.9, 11.6 and 5.3 mm apart; FG_SN "0" keeps
// every line to 5.3 mm.
void TestTradeLayouts::paging_data()
{
    // A page count left in PrintPageCount by an earlier document must not show on this one,
    // whether it is too high, too low or zero.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("stale"); // PrintPageCount left by another document
    QTest::addColumn<QStringList>("pageLabels");
    QTest::addColumn<bool>("everyPage"); // figures on every page
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // With a leftover count of 3 the label must read "Page 1/1", not "Page 1/3".
        row("DO8new one page after a three-page count") << "TfPrnDO8new" << 10 << 3 << QStringList{"Page 1/1"} << false;
        row("DO8new one page, no count at all") << "TfPrnDO8new" << 10 << 0 << QStringList{"Page 1/1"} << false;
        row("DO8new three pages after a one-page count")
            << "TfPrnDO8new" << 40 << 1 << QStringList{"Page 1/3", "Page 2/3", "Page 3/3"} << false;
        row("DO8Xnew three pages") << "TfPrnDO8Xnew" << 40 << 0 << QStringList{"Page 1/3", "Page 2/3", "Page 3/3"}
                                   << false;
        // The list has one entry for each expected page even where the layout prints no page
        // label: {None} means one page, three times None means three.
        row("Dunmoor one page after a three-page count")
            << "TfPrnDODunmoor8Xnew" << 10 << 3 << QStringList{None} << false;
        row("Dunmoor three pages") << "TfPrnDODunmoor8Xnew" << 60 << 1 << QStringList{None, None, None} << false;
        row("Taluga three pages: figures on each")
            << "TfPrnDO89_Taluga" << 40 << 0 << QStringList{None, None, None} << true;
    }
}

void TestTradeLayouts::paging()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, lines);
    QFETCH(int, stale);
    QFETCH(QStringList, pageLabels);
    QFETCH(bool, everyPage);
    OPEN_DOC(t, backend, 2, "C001", manyLines(lines));
    // Replaces the empty remark left by OPEN_DOC, so that the test can see what each layout does
    // with a remark.
    QVERIFY(t.exec(QStringLiteral("update invoice set REMARK = 'ส่งก่อนเที่ยง'")));
    // Set just before prepared, which has to replace it with the document's own count.
    PrintPageCount = stale;
    auto f = prepared(screenRequest(2, 1), form);
    QVERIFY(f);
    const PageList &pl = f->pages();
    // The number of labels doubles as the expected page count. It is compared first, because the
    // lists below are built for that many pages.
    const int pages = pageLabels.size();
    QCOMPARE(pl.pageCount(), pages);
    QCOMPARE(perPage(pl, "QRLabel43"), pageLabels);
    const bool taluga = form == QLatin1String("TfPrnDO89_Taluga");
    // Taluga's own figures: 40 x 10.00 at 7 %
    const QString grand = taluga ? QStringLiteral("428.00") : QStringLiteral("279.44");
    // The words are worked out by the same helper the expectation uses elsewhere, in the current
    // language, from the figure that should stand beside them.
    const QString w = wordsOfAmount(taluga ? QStringLiteral("428.00") : QStringLiteral("279.44"), UiIsEnglish());
    QStringList grands, wordsShown;
    for (int p = 0; p < pages; ++p) {
        // Totals belong on the last page unless the layout repeats them: three pages give None,
        // None, 279.44, or 428.00 three times for the layout that repeats.
        const bool on = everyPage || p == pages - 1;
        grands << (on ? grand : None);
        wordsShown << (on ? w : None);
    }
    QCOMPARE(perPage(pl, "QRLabel53"), grands);
    QCOMPARE(perPage(pl, "QRLabel23"), wordsShown);
    if (form == QLatin1String("TfPrnDO8new")) {
        // the remark stands over the closing line on every page; the captions print on each
        QCOMPARE(perPage(pl, "QRLabel48"), QStringList(pages, QStringLiteral("--- ส่งก่อนเที่ยง")));
        QCOMPARE(perPage(pl, "QRLabel19"), QStringList(pages, QStringLiteral("รวมเงินทั้งสิ้น")));
    }
    // This layout keeps its closing line although a remark is stored, unlike TfPrnDO8new, where
    // the remark takes its place.
    if (form == QLatin1String("TfPrnDO8Xnew"))
        QCOMPARE(perPage(pl, "QRLabel48"), QStringList(pages, QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว")));
}

// The document set breaks where its counting layout does, for documents of several lengths with
// and without lot lines: the count it is handed is its own page count.
void TestTradeLayouts::documentSetBreaksWithItsCountingLayout_data()
{
    // Twelve rows per backend. The lengths include a single line, three neighbouring counts around
    // twenty and documents long enough for several pages, each with and without lot texts.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("lots");
    for (const QString &b : TestDb::backends())
        for (int n : {1, 19, 20, 21, 45, 80})
            for (bool lots : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 lines%3").arg(b).arg(n).arg(lots ? ", lots" : "")))
                    << b << n << lots;
}

void TestTradeLayouts::documentSetBreaksWithItsCountingLayout()
{
    QFETCH(QString, backend);
    QFETCH(int, lines);
    QFETCH(bool, lots);
    OPEN_DOC(t, backend, 2, "C001", lots ? lotLines(lines) : manyLines(lines));
    // Purpose 0 is the document set, the only purpose this test prints.
    const PrintRequest r = screenRequest(2, 0);
    // CountPrintPages is given only a factory for the form, so the request has to reach that form
    // through the shared variables.
    r.applyToPrintVariables();
    const int counted = CountPrintPages([] { return CreatePrintForm(QStringLiteral("TfPrnDO8Xnew_page")); });
    QVERIFY(counted >= 1);
    // The count is not only returned but also left in PrintPageCount, where the document set finds
    // it for its "Page x/y" label.
    QCOMPARE(PrintPageCount, counted);
    auto f = prepared(r, QStringLiteral("TfPrnDO8Xnew"));
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), counted);
    // %1 stands twice in the pattern and one arg fills both: for three pages the last label is
    // "Page 3/3".
    QCOMPARE(textOn(pl, "QRLabel43", counted - 1), QStringLiteral("Page %1/%1").arg(counted));
    // the same lines on the same pages
    auto counting = prepared(r, QStringLiteral("TfPrnDO8Xnew_page"));
    // Equal page counts could still hide a break in a different place, so the product numbers of
    // each page are compared as well, in the order found.
    for (int p = 0; p < counted; ++p) {
        QStringList a, b;
        for (const TextHit &h : pl.findItem(QStringLiteral("PRO_NO")))
            if (h.page == p)
                a << h.item->text;
        for (const TextHit &h : counting->pages().findItem(QStringLiteral("PRO_NO")))
            if (h.page == p)
                b << h.item->text;
        QCOMPARE(a, b);
    }
}

// The shop layout's own totals: fixed point, the words of the absolute value, on every kind.
void TestTradeLayouts::ownTotals_data()
{
    // The rows give quantities and prices as compact text; the expected list holds five printed
    // figures and, as the sixth, the amount whose words must appear.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("discount");     // header DISCOUNT
    QTest::addColumn<QString>("lines");        // qty;price;disc%;rate|...
    QTest::addColumn<QStringList>("expected"); // total, bill discount, after discount, VAT, grand, words of
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // 3 x 10 less 5 % is 28.50, plus 20 makes 48.50; the header discount of 5 leaves 43.50.
        // Kind 1 adds no VAT.
        row("kind 1: 48.50 less 5.00") << 1 << "0"
                                       << "5"
                                       << "3;10;5;7|1;20;0;7"
                                       << QStringList{"48.50", "5.00", "43.50", None, "43.50", "43.50"};
        // The header holds a discount of 10, but kind 2 shows no discount and does not subtract
        // it: 100.00 + 7 % = 107.00.
        row("kind 2 exclusive: 100.00 + 7.00, header discount ignored")
            << 2 << "0"
            << "10"
            << "1;100;0;7" << QStringList{"100.00", None, "100.00", "7.00", "107.00", "107.00"};
        // With TYPE_VAT '1' the price already contains the tax: 107 x 100 / 107 = 100.00, and the
        // remaining 7.00 is VAT.
        row("kind 2 inclusive 107.00") << 2 << "1"
                                       << "0"
                                       << "1;107;0;7"
                                       << QStringList{"100.00", None, "100.00", "7.00", "107.00", "107.00"};
        // VAT goes by the rate of each line: 7 % of 100 is 7.00 and the line of 50 adds nothing,
        // so 150.00 becomes 157.00.
        row("kind 2 rate-0 line adds no VAT")
            << 2 << "0"
            << "0"
            << "1;100;0;7|1;50;0;0" << QStringList{"150.00", None, "150.00", "7.00", "157.00", "157.00"};
        // A discount of 30 on 10 gives -20.00. The figure keeps its sign, while the words are
        // those of 20.00.
        row("kind 1 negative grand total")
            << 1 << "0"
            << "30"
            << "1;10;0;0" << QStringList{"10.00", "30.00", "-20.00", None, "-20.00", "20.00"};
        // each line 0.5 x 0.0025 = 0.00125 keeps 0.0012 (ties to even), four make 0.0048: 0.00, not 0.01
        row("kind 1 halves to even at four places") << 1 << "0"
                                                    << "0"
                                                    << "0.5;0.0025;0;0|0.5;0.0025;0;0|0.5;0.0025;0;0|0.5;0.0025;0;0"
                                                    << QStringList{"0.00", None, "0.00", None, "0.00", "0.00"};
        row("grand total 0: the words of zero") << 1 << "0"
                                                << "0"
                                                << "1;0;0;0" << QStringList{"0.00", None, "0.00", None, "0.00", "0.00"};
    }
}

void TestTradeLayouts::ownTotals()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, discount);
    QFETCH(QString, lines);
    QFETCH(QStringList, expected);
    QList<Build::SaleLine> doc;
    // A line such as "3;10;5;7" splits into quantity, price, discount per cent and tax rate. All
    // four parts are required, because v[3] is read without a check.
    for (const QString &l : lines.split('|')) {
        const QStringList v = l.split(';');
        // The stored amount is 999 for every line, so a layout that read it instead of multiplying
        // would miss the expected totals at once.
        doc.append({"P1", "สินค้า", v[0], "ชิ้น", v[1], v[2], "999", "", "", v[3]});
    }
    OPEN_DOC(t, backend, kind, "C001", doc);
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("TYPE_VAT = '%1'").arg(typeVat)));
    QVERIFY(t.exec(QStringLiteral("update invoice set DISCOUNT = ") + discount));
    auto f = prepared(screenRequest(kind, 1), QStringLiteral("TfPrnDO89_Taluga"));
    QVERIFY(f);
    const PageList &pl = f->pages();
    // Compared as one list so that a failure names the first differing position: total, discount,
    // after discount, VAT, grand total, words.
    const QStringList got = {textOn(pl, "QRLabel56"), textOn(pl, "QRLabel55"), textOn(pl, "QRLabel59"),
                             textOn(pl, "QRLabel54"), textOn(pl, "QRLabel53"), textOn(pl, "QRLabel23")};
    QStringList want = expected.mid(0, 5);
    // The sixth entry is an amount, not the text to print; it is turned into words here before the
    // comparison.
    want << wordsOfAmount(expected[5], UiIsEnglish());
    QCOMPARE(got, want);
}

// The values-only stationery: the customer memo and the plain quantities.
void TestTradeLayouts::stationeryMemoAndQuantities_data()
{
    // Each row blanks or fills some fields of the customer and gives the whole memo expected, line
    // breaks and blanks included.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("customer"); // update of C001
    QTest::addColumn<QString>("memo");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // Without the second address line, and with no postcode set here, the memo goes straight
        // from the street to the telephone line and leaves no empty line between them.
        row("contact, no second address line, telephone and tax number")
            << "CUST_ADD2 = ''"
            << "บริษัท ทดสอบ จำกัด (คุณสมชาย)\n 99/9 ถนนพหลโยธิน \nโทร. 053-123456 TaxID. 0105551234567";
        row("four lines") << "CUST_ZIP = '50000'"
                          << "บริษัท ทดสอบ จำกัด (คุณสมชาย)\n 99/9 ถนนพหลโยธิน \nตำบลในเมือง  เชียงใหม่ 50000\n"
                             "โทร. 053-123456 TaxID. 0105551234567";
        // With no contact the brackets after the name go as well, and with no tax number the last
        // line ends after the telephone.
        row("telephone only, no contact") << "CUST_ATTN = '', CUST_CARD = '', CUST_ADD1 = ''"
                                          << "บริษัท ทดสอบ จำกัด\nตำบลในเมือง  เชียงใหม่ 50000\nโทร. 053-123456";
        row("tax number only") << "CUST_TEL = '', CUST_ADD1 = '', CUST_ADD2 = ''"
                               << "บริษัท ทดสอบ จำกัด (คุณสมชาย)\nTaxID. 0105551234567";
    }
}

void TestTradeLayouts::stationeryMemoAndQuantities()
{
    QFETCH(QString, backend);
    QFETCH(QString, customer);
    QFETCH(QString, memo);
    // The lines have both lot texts, none, one and none, in that order. The height checks below
    // depend on it.
    QList<Build::SaleLine> lines = {{"P1", "น้ำดื่ม", "12", "ขวด", "10", "0", "120", "LOT-1", "SN-1"},
                                    {"P2", "น้ำตาล", "2.5", "กก.", "20", "0", "50", "", ""},
                                    {"P3", "เกลือ", "1", "ถุง", "5", "0", "5", "LOT-3", ""},
                                    {"P4", "พริก", "1", "ถุง", "5", "0", "5", "", ""}};
    OPEN_DOC(t, backend, 2, "C001", lines);
    // The column is an assignment list joined into the statement; only C001 is changed, the
    // customer of the stored document.
    QVERIFY(t.exec(QStringLiteral("update customer set ") + customer + QStringLiteral(" where CUST_NO = 'C001'")));
    auto f = prepared(screenRequest(2, 1), QStringLiteral("TfPrnDODunmoor8Xnew"));
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(textOn(pl, "QRMemo1"), memo);
    // Quantities print plain, with their unit: 12 and 2.5, not 12.00 and 2.50.
    QCOMPARE(allTexts(pl, "QRLabel99"), (QStringList{"12 ขวด", "2.5 กก.", "1 ถุง", "1 ถุง"}));
    QCOMPARE(textOn(pl, "QRLabel53"), QStringLiteral("279.44"));
    // band heights: both lot texts, none, one, then the last line
    QList<double> tops;
    // The distance from one name to the next is the height of the upper line: 16.9 mm for both
    // texts, 5.3 for none, 11.6 for one. The last line has no successor, so its height is not
    // measured. A tolerance of 0.05 mm allows for rounding.
    for (const TextHit &h : pl.findItem(QStringLiteral("PRO_NAME")))
        tops << h.rect.top();
    QCOMPARE(tops.size(), 4);
    QVERIFY2(qAbs(tops[1] - tops[0] - 16.9) < 0.05, qPrintable(QString::number(tops[1] - tops[0])));
    QVERIFY2(qAbs(tops[2] - tops[1] - 5.3) < 0.05, qPrintable(QString::number(tops[2] - tops[1])));
    QVERIFY2(qAbs(tops[3] - tops[2] - 11.6) < 0.05, qPrintable(QString::number(tops[3] - tops[2])));
    // Lines without a lot text add no empty item, so four lines give two entries.
    QCOMPARE(allTexts(pl, "QRLabel40"), (QStringList{"LOT-1", "LOT-3"}));
    // the lot switch off: one-line items whatever is stored
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("FG_SN = '0'")));
    // A new form is needed because the pages of f were laid out before the setting changed. The
    // first line still has both texts stored, yet now takes 5.3 mm.
    auto g = prepared(screenRequest(2, 1), QStringLiteral("TfPrnDO8new"));
    tops.clear();
    for (const TextHit &h : g->pages().findItem(QStringLiteral("PRO_NAME")))
        tops << h.rect.top();
    QCOMPARE(tops.size(), 4);
    QVERIFY(qAbs(tops[1] - tops[0] - 5.3) < 0.05);
    QVERIFY(!printed(g->pages(), "QRLabel40"));
}

// The goods-out papers: captions by kind, purpose and language, stationery and document set, and
// not one figure of the priced document anywhere on the page.
void TestTradeLayouts::goodsOutPapers_data()
{
    // The expected list names items and their text in one string, so a row can check any item
    // without a column of its own.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QStringList>("expected"); // item=text, "<none>" for not printed
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // QRLabel17 joins the product name and the serial number; QRLabel13 joins the address
        // parts into one text.
        row("STORE9s delivery note") << "TfPrnSTORE9s" << 1 << 1 << "0"
                                     << "1"
                                     << QStringList{"QRLabel1=ใบส่งของ",
                                                    "QRLabel4=ชื่อลูกค้า",
                                                    "QRLabel24=ผู้ส่งของ",
                                                    "QRLabel25=ผู้รับของ",
                                                    "QRLabel13=99/9 ถนนพหลโยธิน ตำบลในเมือง เชียงใหม่ 50000",
                                                    "QRLabel17=น้ำปลาตราปลาหมึก 700 มล. SN-778899",
                                                    "QRLabel30=เลขประจำตัวผู้เสียภาษี  0505551000001",
                                                    "QRLabel18=Tel. 053-111111 Email : shop@example.com",
                                                    "PRO_NO=P0001",
                                                    "QRLabel57=IVAA-2-000123"};
        row("STORE9s requisition, english")
            << "TfPrnSTORE9s" << 2 << 2 << "1"
            << "1" << QStringList{"QRLabel1=REQUISITION",  "QRLabel4=Name",    "QRLabel24=Officer",
                                  "QRLabel25=Predecessor", "QRLabel5=Address", "QRLabel8=Qty"};
        // The purpose decides here: kind 1 with purpose 1 is a delivery note, with purpose 2 a
        // requisition.
        row("STORE9s requisition of kind 1")
            << "TfPrnSTORE9s" << 1 << 2 << "0"
            << "1" << QStringList{"QRLabel1=ใบเบิกสินค้า", "QRLabel4=ผู้เบิก", "QRLabel24=เจ้าหน้าที่"};
        // Kind 2 is a requisition even with purpose 1. On pre-printed paper the title, the
        // signature caption and the shop's name remain, while the boxes and column captions go.
        row("STORE9s stationery") << "TfPrnSTORE9s" << 2 << 1 << "0"
                                  << "0"
                                  << QStringList{"QRLabel1=ใบเบิกสินค้า",      "QRLabel4=<none>", "QRLabel2=<none>",
                                                 "QRShape10=<none>",        "QRShape5=<none>", "QRLabel24=เจ้าหน้าที่",
                                                 "QRLabel20=ร้านทันโดโร่ จำกัด"};
        // Purpose 0 removes the title and captions although LINE1 is '1'; the shop's tax number
        // and the customer's name still print.
        row("STORE9s document set") << "TfPrnSTORE9s" << 2 << 0 << "0"
                                    << "1"
                                    << QStringList{
                                           "QRLabel1=<none>",       "QRLabel4=<none>",
                                           "QRLabel24=<none>",      "QRLabel7=<none>",
                                           "QRShape10=<none>",      "QRLabel30=เลขประจำตัวผู้เสียภาษี  0505551000001",
                                           "CUST_NAME=ชื่อในหัวเอกสาร"};
        // This paper takes the address in two parts, with postcode and telephone in the second,
        // and shows the two lot texts as separate items.
        row("STORE8 delivery note") << "TfPrnSTORE8" << 1 << 1 << "0"
                                    << "1"
                                    << QStringList{"QRLabel1=ใบส่งของ",
                                                   "QRLabel48=** ได้รับสินค้าตามรายการข้างบนนี้แล้ว",
                                                   "QRLabel25=ผู้รับของ",
                                                   "QRLabel58=ผู้ส่งของ",
                                                   "QRLabel44=<none>",
                                                   "QRLabel24=<none>",
                                                   "QRShape11=<none>",
                                                   "CUST_NO=C001",
                                                   "SALE_NO=S07",
                                                   "REF_ORDER=PO-778",
                                                   "QRLabel13=99/9 ถนนพหลโยธิน ตำบลในเมือง",
                                                   "QRLabel18= เชียงใหม่ 50000 Tel. 053-123456",
                                                   "QRLabel40=LOT-A1",
                                                   "QRLabel41=SN-778899"};
        row("STORE8 requisition, any kind")
            << "TfPrnSTORE8" << 2 << 2 << "0"
            << "1" << QStringList{"QRLabel1=ใบเบิก", "QRLabel25=ผู้เบิก", "QRLabel58=เจ้าหน้าที่"};
        row("STORE8 english") << "TfPrnSTORE8" << 2 << 1 << "1"
                              << "1" << QStringList{"QRLabel1=REQUISITION",
                                                    "QRLabel4=Name",
                                                    "QRLabel58=Predecessor",
                                                    "QRLabel44=<none>",
                                                    "QRLabel6=Cust No",
                                                    "QRLabel48=** Received above goods in good order and condition"};
        // The captions and boxes go, but the lines of the document still have to be there.
        row("STORE8 document set") << "TfPrnSTORE8" << 2 << 0 << "0"
                                   << "1"
                                   << QStringList{"QRLabel1=<none>", "QRLabel7=<none>",          "QRShape4=<none>",
                                                  "QRShape5=<none>", "QRLabel20=ร้านทันโดโร่ จำกัด", "PRO_NO=P0001"};
    }
}

void TestTradeLayouts::goodsOutPapers()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, lang);
    QFETCH(QString, line1);
    QFETCH(QStringList, expected);
    OPEN_DOC(t, backend, kind, "C001", twoLines());
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE1 = '%1'").arg(line1)));
    // A discount is stored so that 15.00 would turn up if the paper printed it. The remark is
    // stored too, yet the delivery note's closing line must stay as it is.
    QVERIFY(t.exec(QStringLiteral("update invoice set DISCOUNT = 15, REMARK = 'หมายเหตุ'")));
    UiLanguage = lang;
    auto f = prepared(screenRequest(kind, purpose), form);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    for (const QString &e : expected) {
        // Splits at the first equals sign, so a later one stays in the text. The pair is put
        // together again for the comparison, which lets a failure name the item.
        const int eq = e.indexOf('=');
        QCOMPARE(e.left(eq) + '=' + textOn(pl, e.left(eq)), e);
    }
    // the priced document: stored prices and amounts, the form's figures, words
    const QStringList texts = pl.pages[0].texts();
    // Searches the texts of the whole page, so a price is found under whatever item it is printed.
    // The list covers stored prices and amounts, the request's totals, the discount and the Thai
    // currency word that amounts in words contain; fromUtf8 is needed for the latter.
    for (const char *figure : {"100.00", "40.00", "270.00", "270.50", "18.94", "279.44", "289.44", "15.00", "บาท", "<"})
        for (const QString &text : texts)
            QVERIFY2(!text.contains(QString::fromUtf8(figure)), qPrintable(text));
    // Shows that the lines were printed at all; an empty page would pass the search above.
    QVERIFY(textOn(pl, "PRO_QTY") == QStringLiteral("3.00"));
    for (const char *money : {"UNIT_PRICE", "PRICE", "DISCOUNT", "QRLabel53", "QRLabel56", "QRLabel23", "QRLabel54"})
        QVERIFY2(!printed(pl, money), money);
}

// The short label: recipient, address, province and telephone, sender and salesperson's
// telephone, the remark as stored; pre-printed label stock keeps two captions.
void TestTradeLayouts::boxLabels_data()
{
    // lineGone stands for a line that was selected for the label and then deleted before printing.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<bool>("lineGone"); // the selected line deleted since
    QTest::addColumn<QStringList>("expected");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // The remark keeps its leading and trailing blank, as the expected text shows.
        row("plain label")
            << "1"
            << "0"
            << " 3 กล่อง " << false
            << QStringList{"QRLabel4=ชื่อผู้รับ",        "CUST_NAME=ชื่อในหัวเอกสาร", "QRLabel8=99/9 ถนนพหลโยธิน ตำบลในเมือง",
                           "CUST_ADD4=เชียงใหม่",     "CUST_TEL=053-123456",    "SALE_NAME=สมหญิง",
                           "QRLabel7=081-555-0101", "QRLabel5=จำนวน",         "REMARK= 3 กล่อง ",
                           "QRLabel2=เบอร์โทร."};
        // LINE1 = '0' leaves the captions for address and province and drops those already on the
        // stock. QRLabel7, the salesperson's telephone, goes with them.
        row("label stock: two captions, no salesperson telephone")
            << "0"
            << "0"
            << "2" << false << QStringList{"QRLabel1=ที่อยู่",    "QRLabel11=จังหวัด", "QRLabel2=<none>", "QRLabel3=<none>",
                                           "QRLabel4=<none>", "QRLabel5=<none>", "QRLabel6=<none>", "QRLabel7=<none>",
                                           "REMARK=2",        "SALE_NAME=สมหญิง"};
        row("empty remark leaves the caption alone") << "1"
                                                     << "0"
                                                     << "" << false << QStringList{"QRLabel5=จำนวน", "REMARK=<none>"};
        row("english recipient caption") << "1"
                                         << "1"
                                         << "1" << false << QStringList{"QRLabel4=Cust Name"};
        row("the line deleted since: the label all the same")
            << "1"
            << "0"
            << "1" << true << QStringList{"CUST_NAME=ชื่อในหัวเอกสาร", "REMARK=1"};
    }
}

void TestTradeLayouts::boxLabels()
{
    QFETCH(QString, backend);
    QFETCH(QString, line1);
    QFETCH(QString, lang);
    QFETCH(QString, remark);
    QFETCH(bool, lineGone);
    QFETCH(QStringList, expected);
    // Sixty lines, so that a label printed for each line would show up in the page count.
    OPEN_DOC(t, backend, 1, "C001", manyLines(60));
    QVERIFY(t.exec(
        QStringLiteral("insert into sale (SALE_NO, SALE_NAME, SALE_TEL) values ('S07', 'สมหญิง', '081-555-0101')")));
    // The remark is bound and not joined into the text, which keeps its blanks and would also keep
    // a quote mark intact.
    Query u(t.db());
    u.prepare(QStringLiteral("update invoice set REMARK = :r"));
    u.bind(":r", remark);
    QVERIFY(u.exec());
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE1 = '%1', LINE4 = '1'").arg(line1)));
    // Picks the line with the highest number. value may be read only after next has succeeded, and
    // the && keeps that order.
    Query q(t.db(), QStringLiteral("select max(auto) from invoice1"));
    QVERIFY(q.exec() && q.next());
    PrintSelectedLine = q.value(0).toInt();
    // The lines are deleted after the number has been taken, so PrintSelectedLine then points at a
    // row that no longer exists.
    if (lineGone)
        QVERIFY(t.exec(QStringLiteral("delete from invoice1")));
    UiLanguage = lang;
    PrintRequest r = screenRequest(1, 1);
    auto f = prepared(r, QStringLiteral("Tfprncover4s"));
    QVERIFY(f);
    QCOMPARE(f->errorText(), QString());
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1); // one label, whatever the document holds
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        QCOMPARE(e.left(eq) + '=' + textOn(pl, e.left(eq)), e);
    }
}

// The way bill: every line in entry order, over as many pages as it takes, each with the header
// and the footer; no money.
void TestTradeLayouts::wayBillInEntryOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("signatures");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": thai")) << b << "0"
                                                << "ใบส่งของชั่วคราว" << QStringList{"ผู้ส่งสินค้า", "ผู้รับสินค้า"};
        QTest::newRow(qPrintable(b + ": english")) << b << "1"
                                                   << "Way Bill" << QStringList{"Delivered By", "Receiver"};
    }
}

void TestTradeLayouts::wayBillInEntryOrder()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    QFETCH(QString, title);
    QFETCH(QStringList, signatures);
    // Enough lines to need a second page, without which the checks on each page would say little.
    const int n = 70;
    OPEN_DOC(t, backend, 1, "C001", manyLines(n));
    // rewritten rows move to the end of the table's storage: only the entry order keeps them first
    QVERIFY(t.exec(QStringLiteral("update invoice1 set attrib2 = 'SN-1' where pro_no = 'P0001'")));
    // A second rewritten row, next to the first, so that reading in storage order would move both
    // P0001 and P0002 behind P0070.
    QVERIFY(t.exec(QStringLiteral("update invoice1 set pro_unit = 'ชิ้น' where pro_no = 'P0002'")));
    UiLanguage = lang;
    auto f = prepared(screenRequest(1, 1), QStringLiteral("Tfprncover8"));
    QVERIFY(f);
    const PageList &pl = f->pages();
    // The exact number of pages is left open; only the need for more than one is checked.
    QVERIFY2(pl.pageCount() >= 2, qPrintable(QString::number(pl.pageCount())));
    QStringList codes, want;
    // Gathers the codes over the whole document, so a line lost or repeated at a page break makes
    // the lists differ as well as a wrong order does.
    for (const TextHit &h : pl.findItem(QStringLiteral("PRO_NO")))
        codes << h.item->text;
    // Codes are padded to four digits: 1 gives P0001 and 70 gives P0070.
    for (int i = 1; i <= n; ++i)
        want << QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
    QCOMPARE(codes, want);
    // The name and the serial number are joined with a blank that stays when there is no number,
    // so the second text ends in a blank.
    const QStringList names = allTexts(pl, "QRLabel17");
    QCOMPARE(names.value(0), QStringLiteral("สินค้าทดสอบ 1 SN-1"));
    QCOMPARE(names.value(1), QStringLiteral("สินค้าทดสอบ 2 "));
    // Title, document number and signatures are read page by page, since one found on the first
    // page says nothing about the others.
    for (int p = 0; p < pl.pageCount(); ++p) {
        QCOMPARE(textOn(pl, "QRLabel1", p), title);
        QCOMPARE(textOn(pl, "QRLabel57", p), QStringLiteral("IVAA-2-000123"));
        QCOMPARE(textOn(pl, "QRLabel24", p), signatures[0]);
        QCOMPARE(textOn(pl, "QRLabel25", p), signatures[1]);
        QCOMPARE(textOn(pl, "QRLabel23", p), QStringLiteral("อ้างถึง PO"));
    }
    for (const char *money : {"UNIT_PRICE", "PRICE", "QRLabel53", "QRLabel56"})
        QVERIFY(!printed(pl, money));
}

// Each layout as a PDF page image, for a person to look at (kept under the test folder).
void TestTradeLayouts::pdfOfEachLayout()
{
    const QString out = qEnvironmentVariable("TANDORO_PDF_DIR");
    // Skipped before a database is opened, so an ordinary run spends nothing on this test.
    if (out.isEmpty())
        QSKIP("TANDORO_PDF_DIR not set");
    OPEN_DOC(t, QStringLiteral("sqlite"), 2, "C001", twoLines());
    QVERIFY(t.exec(QStringLiteral("update invoice set REMARK = 'ส่งก่อนเที่ยง'")));
    for (const char *form : {"TfPrnDO8new", "TfPrnDO8Xnew", "TfPrnDO89_Taluga", "TfPrnDODunmoor8Xnew", "TfPrnSTORE9s",
                             "TfPrnSTORE8", "Tfprncover4s", "Tfprncover8"}) {
        const QString file = out + QLatin1Char('/') + QLatin1String(form) + QStringLiteral(".pdf");
        // The path is captured by value because the callback is stored and called later, when the
        // form is printed. It is set anew for each layout; otherwise the files would overwrite one
        // another.
        PrintFormBase::setPrinterSetup([file](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
        });
        // RunPrintForm receives only a factory, so the request goes through the shared variables.
        // TfPrnDO8Xnew is printed as the document set, purpose 0, the others with purpose 1.
        screenRequest(2, QByteArray(form) == "TfPrnDO8Xnew" ? 0 : 1).applyToPrintVariables();
        QVERIFY(!RunPrintForm([form] { return CreatePrintForm(QLatin1String(form)); }, "1"));
        // The size in bytes is a rough sign that a page was written and not just an empty file.
        QVERIFY(QFileInfo(file).size() > 1000);
    }
    // Removes the PDF callback, so that later printing does not go to the last file. If a check
    // above ends the test early, the next init does it.
    PrintFormBase::setPrinterSetup({});
}

QTEST_MAIN(TestTradeLayouts)
#include "tst_tradelayouts.moc"
