/*
 * Stores small sales documents in a test database, lays them out through the print forms and
 * compares named items on the resulting pages with expected texts, page counts and positions. The
 * _data slots fill tables of forms and settings; the slot of the same name runs once per row,
 * opens the document, sets the shared variables, calls prepared() and reads the page list. Forms
 * take input from two places, the stored invoice and a PrintRequest, and the numbers differ on
 * purpose so that a printed figure shows where it came from. HaveVat, UiLanguage, PrintPageCount
 * and PrintAmountDue are shared between tests, so init() resets the state before each row.
 * Printing, previewing and PDF export are run as well, with output sent to files instead of a
 * printer.
 */
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "core/lang.h"
#include "core/tovifunc.h"
#include "printfixture.h"
#include "printforms/saleslayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/pagetext.h"
#include "support/scriptedprompt.h"

// The members of the sales-layout family, read back from the pages they lay out.

namespace
{

// The pages show this number split with dashes: IVAA2000123 is printed as IVAA-2-000123, which
// layoutsKindsAndLanguages() checks at its end.
const QString DocNo = QStringLiteral("IVAA2000123");

// The first line is worth 270: 3 at 100 with a discount of 10. The second has zero quantity, price
// and amount and no lot or serial text, so the document total stays 270.00 while a line without
// figures still goes through the layout.
QList<Build::SaleLine> workedLines()
{
    return {{"P0001", "น้ำปลาตราปลาหมึก 700 มล.", "3", "ขวด", "100", "10", "270", "LOT-A1", "SN-778899"},
            {"P0002", "ข้าวหอมมะลิ", "0", "ถุง", "0", "0", "0", "", ""}};
}

// The figures a trade-document form shows, made to differ from the stored lines' recomputation
// (270.00 + 18.90 = 288.90) so that each figure tells its source.
PrintRequest screenRequest(int kind, int purpose)
{
    // The request stands for what the entry form would hand over. 270.50 + 18.94 = 289.44 is the
    // grand total, and 289.44 less the stored deposit of 10 is the 279.44 due. Changing one of
    // these numbers means changing the expected columns of several tables.
    PrintRequest r;
    r.documentNo = DocNo;
    r.documentKind = kind;
    // The tables pass the purpose as a plain number: 0 in the document-set rows, 1 in the delivery
    // and tax invoice rows, 2 in the receipt rows.
    r.purpose = PrintPurpose(purpose);
    r.itemCodeFlag = QStringLiteral("1");
    r.totalBeforeVat = Money::fromString("270.5");
    r.totalBillDiscount = Money();
    r.totalAfterDiscount = Money::fromString("270.5");
    r.totalVat = Money::fromString("18.95");
    // One hundredth below totalVat, so a page tells which of the two fields was printed. Most rows
    // expect 18.94, while the Wendrik tax invoice expects 18.95.
    r.vatText = QStringLiteral("18.94");
    r.grandTotal = Money::fromString("289.44");
    r.setAmountDue(Money::fromString("279.44"));
    return r;
}

} // namespace

// Qt Test finds the tests through the private slots and pairs a slot with its _data slot by name
// alone. Renaming one without the other leaves the test without its rows, and QFETCH then fails.
class TestSalesLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, not once per function, so a row may change the
    // shared variables without restoring them.
    void init();
    void layoutsKindsAndLanguages_data();
    void layoutsKindsAndLanguages();
    void workedCases_data();
    void workedCases();
    void pagedDocuments_data();
    void pagedDocuments();
    void halfLetterLinesAndStationery_data();
    void halfLetterLinesAndStationery();
    void customerDeliveryAndDocumentSet_data();
    void customerDeliveryAndDocumentSet();
    void logoAndRelease_data();
    void logoAndRelease();
    void pdfOfEveryMember();
    void valuesAtTheirTablePositions_data();
    void valuesAtTheirTablePositions();
};

void TestSalesLayouts::init()
{
    ResetSharedVariables();
    // logoAndRelease() installs a printer setup that writes to a file in its own temporary folder.
    // An empty setup here keeps that redirection from reaching the rows that follow.
    PrintFormBase::setPrinterSetup({});
    // Rows start as a VAT shop. workedCases() and halfLetterLinesAndStationery() set their own
    // value after opening the document.
    HaveVat = QStringLiteral("1");
}

// A macro rather than a function, because QVERIFY returns from the function it stands in and t has
// to live on in the test slot. It expands to several statements, so it must not be the body of an
// if without braces. The update has no where clause and gives every stored invoice an empty
// remark, a deposit of 10 and a total of 289.44; tests that need other values update the invoice
// again afterwards.
#define OPEN_DOC(t, backend, kind, lines)                                                                              \
    OPEN_STORED_DOC(t, backend, DocNo, kind, "C001", lines);                                                           \
    QVERIFY(t.exec(QStringLiteral("update invoice set SALE_NO = 'S07', REMARK = '', EARN = 10, SUM_TOTAL = 289.44")))

// Each member by kind, purpose and language: its title, the first column and where every money
// figure comes from (the form's figures 270.50 / 18.94 / 279.44 due, or its own 270.00 / 18.90 / 288.90).
void TestSalesLayouts::layoutsKindsAndLanguages_data()
{
    // Columns are filled by position: the order and types of the << values in each row below must
    // follow these declarations, or Qt Test stops on the mismatch.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<QString>("firstItem"); // the item of the first column
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QString>("wordsOf");     // "" for no words
    QTest::addColumn<QString>("salesperson"); // SALE_NAME or SALE_NO

    const QString code = QStringLiteral("รหัสสินค้า");
    for (const QString &b : TestDb::backends()) {
        // Starts a row with its first column already filled. The backend goes into the row name as
        // well, since the same cases repeat for each backend and the names have to stay distinct.
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("DO8 tax invoice") << "TfPrnDO8" << 2 << 1 << "0"
                               << "1"
                               << "ใบส่งสินค้า/ใบกำกับภาษี"
                               << "TAX INVOICE" << code << "PRO_NO"
                               << "P0001"
                               << "270.50"
                               << "18.94"
                               << "279.44"
                               << "279.44"
                               << "SALE_NAME";
        // The first column is a running number here, and the english row below has the item code
        // flag at 1 with the same result: this layout does not follow the flag.
        row("DO9 receipt: running numbers") << "TfPrnDO9" << 2 << 2 << "0"
                                            << "0"
                                            << "ใบเสร็จรับเงิน/ใบกำกับภาษี"
                                            << "RECEIPT/TAX INVOICE"
                                            << "ลำดับ"
                                            << "QRSysData1"
                                            << "1"
                                            << "270.50"
                                            << "18.94"
                                            << "279.44"
                                            << "279.44"
                                            << "SALE_NO";
        // Kind 1 shows no VAT figure, yet the total and the amount due still come from the
        // request, 270.50 and 279.44, although they do not add up on the page without the VAT.
        row("DO9 english") << "TfPrnDO9" << 1 << 2 << "1"
                           << "1"
                           << "RECEIPT" << None << "No"
                           << "QRSysData1"
                           << "1"
                           << "270.50" << None << "279.44"
                           << "279.44"
                           << "SALE_NO";
        row("DO8b larger type") << "TfPrnDO8b" << 1 << 1 << "0"
                                << "1"
                                << "ใบส่งของ"
                                << "DELIVERY ORDER" << code << "PRO_NO"
                                << "P0001"
                                << "270.50" << None << "279.44"
                                << "279.44"
                                << "SALE_NAME";
        // In English the whole title is one item, so the subtitle is expected to be absent. The
        // Thai kind 2 rows of the letter layouts split it over two items.
        row("DO8b english") << "TfPrnDO8b" << 2 << 2 << "1"
                            << "1"
                            << "RECEIPT/TAX INVOICE" << None << "Code"
                            << "PRO_NO"
                            << "P0001"
                            << "270.50"
                            << "18.94"
                            << "279.44"
                            << "279.44"
                            << "SALE_NAME";
        // In this layout flag 1 gives running numbers and flag 0, in the next row, gives product
        // codes. The two rows together pin down both settings.
        row("DO4s item numbers") << "TfprnDO4s" << 2 << 2 << "0"
                                 << "1"
                                 << "ใบเสร็จรับเงิน/ใบกำกับภาษี" << None << "ลำดับ"
                                 << "QRSysData1"
                                 << "1"
                                 << "270.50"
                                 << "18.94"
                                 << "279.44"
                                 << "279.44"
                                 << "";
        // The column caption stays Thai although the title is English, so the expected caption is
        // not a slip in the table.
        row("DO4s product codes, english") << "TfprnDO4s" << 1 << 1 << "1"
                                           << "0"
                                           << "DELIVERY ORDER" << None << "รหัส"
                                           << "PRO_NO"
                                           << "P0001"
                                           << "270.50" << None << "279.44"
                                           << "279.44"
                                           << "";
        row("DO8Xnew_page delivery order") << "TfPrnDO8Xnew_page" << 1 << 1 << "0"
                                           << "1"
                                           << "ใบส่งสินค้า" << None << code << "PRO_NO"
                                           << "P0001"
                                           << "270.50" << None << "279.44"
                                           << "279.44"
                                           << "SALE_NO";
        row("DO8Xnew_page tax invoice") << "TfPrnDO8Xnew_page" << 2 << 1 << "0"
                                        << "1"
                                        << "ใบส่งสินค้า/ใบกำกับภาษี"
                                        << "TAX INVOICE" << code << "PRO_NO"
                                        << "P0001"
                                        << "270.50"
                                        << "18.94"
                                        << "279.44"
                                        << "279.44"
                                        << "SALE_NO";
        row("DO4sf_page english") << "TfprnDO4sf_page" << 2 << 1 << "1"
                                  << "0"
                                  << "TAX INVOICE" << None << "No"
                                  << "QRSysData1"
                                  << "1"
                                  << "270.50"
                                  << "18.94"
                                  << "279.44"
                                  << "279.44"
                                  << "";
        // This member ignores the request's money: 270.00 from the line, 7 percent of it is 18.90,
        // and the sum is 288.90. The stored deposit of 10 is not taken off.
        row("DO4sf prints its own figures") << "TfprnDO4sf" << 2 << 2 << "0"
                                            << "0"
                                            << "ใบเสร็จรับเงิน/ใบกำกับภาษี" << None << "ลำดับ"
                                            << "QRSysData1"
                                            << "1"
                                            << "270.00"
                                            << "18.90"
                                            << "288.90"
                                            << "288.90"
                                            << "";
        // With purpose 0 the title and the column caption are left out while the line values still
        // print. The caption is missing, but the first column is checked by its item and text as
        // before.
        row("DO4sf document set: recomputed VAT") << "TfprnDO4sf" << 2 << 0 << "0"
                                                  << "1" << None << None << None << "QRSysData1"
                                                  << "1"
                                                  << "270.00"
                                                  << "18.90"
                                                  << "288.90"
                                                  << "288.90"
                                                  << "";
        // Takes the request's grand total of 289.44 and not the 279.44 due, in figures and in
        // words.
        row("Nalvo8new document set: grand total") << "TfPrnNalvo8new" << 2 << 0 << "0"
                                                   << "1" << None << None << None << "PRO_NO"
                                                   << "P0001"
                                                   << "270.50"
                                                   << "18.94"
                                                   << "289.44"
                                                   << "289.44"
                                                   << "SALE_NO";
        row("EARN8 recomputes") << "TfPrnEARN8" << 2 << 2 << "0"
                                << "1"
                                << "ใบรับมัดจำ"
                                << "EARN" << code << "PRO_NO"
                                << "P0001"
                                << "270.00"
                                << "18.90"
                                << "288.90"
                                << "288.90"
                                << "SALE_NO";
        // Without VAT the recomputed total is also the grand total: 270.00 in both places, and the
        // words follow the same figure.
        row("EARN8 english kind 1") << "TfPrnEARN8" << 1 << 1 << "1"
                                    << "1"
                                    << "EARN BILL" << None << "Code"
                                    << "PRO_NO"
                                    << "P0001"
                                    << "270.00" << None << "270.00"
                                    << "270.00"
                                    << "SALE_NO";
        // Kind 1 prints no VAT line here, but the grand total is still the request's 289.44, which
        // includes it.
        row("Wendrik loan wording") << "TfPrnDO8new_Wendrik" << 1 << 1 << "0"
                                    << "1"
                                    << "ใบยืมของ" << None << code << "PRO_NO"
                                    << "P0001"
                                    << "270.50" << None << "289.44"
                                    << "289.44"
                                    << "SALE_NO";
        // The one row of this table that reads totalVat: 18.95 instead of the 18.94 in vatText.
        row("Wendrik tax invoice: VAT total") << "TfPrnDO8new_Wendrik" << 2 << 1 << "0"
                                              << "1"
                                              << "ใบส่งสินค้า/ใบกำกับภาษี"
                                              << "TAX INVOICE" << code << "PRO_NO"
                                              << "P0001"
                                              << "270.50"
                                              << "18.95"
                                              << "289.44"
                                              << "289.44"
                                              << "SALE_NO";
        // The title is Thai even with the English setting, while the column caption does switch to
        // English.
        row("Loan slip english") << "TfPrn_Loan" << 2 << 2 << "1"
                                 << "1"
                                 << "ใบยืมสินค้า" << None << "Code"
                                 << "PRO_NO"
                                 << "P0001"
                                 << "270.50"
                                 << "18.94"
                                 << "279.44"
                                 << "279.44"
                                 << "SALE_NAME";
    }
}

void TestSalesLayouts::layoutsKindsAndLanguages()
{
    // Only the values needed in the code are fetched. The QTEST lines below look up their expected
    // column by name, so those columns do not appear here.
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, lang);
    QFETCH(QString, flag);
    QFETCH(QString, firstItem);
    QFETCH(QString, wordsOf);
    QFETCH(QString, salesperson);
    OPEN_DOC(t, backend, kind, workedLines());
    // Set before the form is prepared, as titles, captions and the amount in words depend on it.
    // wordsOfAmount() below gets the same choice through UiIsEnglish().
    UiLanguage = lang;
    PrintRequest r = screenRequest(kind, purpose);
    r.itemCodeFlag = flag;
    auto f = prepared(r, form);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    QTEST(textOn(pl, "QRLabel1"), "title");
    // QRLabel27 has two uses: a subtitle on some layouts and the order reference, such as "Ref.
    // PO-778", on others. A reference is turned into None so the column speaks of subtitles only.
    QTEST(textOn(pl, "QRLabel27").startsWith("Ref. ") ? None : textOn(pl, "QRLabel27"), "subtitle");
    QTEST(textOn(pl, "QRLabel7"), "firstCaption");
    QTEST(textOn(pl, qPrintable(firstItem)), "firstText");
    // the other first-column item never prints beside it
    QVERIFY(!printed(pl, firstItem == "PRO_NO" ? "QRSysData1" : "PRO_NO"));
    QTEST(textOn(pl, "QRLabel56"), "total");
    QTEST(textOn(pl, "QRLabel54"), "vat");
    QTEST(textOn(pl, "QRLabel53"), "grand");
    // The comparison is case-sensitive and relies on the spelling of the form names: the
    // half-letter members begin with Tfprn and keep the words in QRLabel22, the others begin with
    // TfPrn and use QRLabel23.
    const QString wordsItem = form.startsWith("Tfprn") ? "QRLabel22" : "QRLabel23";
    QCOMPARE(textOn(pl, qPrintable(wordsItem)), wordsOf.isEmpty() ? None : wordsOfAmount(wordsOf, UiIsEnglish()));
    // An empty name in the table skips this check. SALE_NO must show the stored code S07,
    // SALE_NAME the name that belongs to it.
    if (!salesperson.isEmpty())
        QCOMPARE(textOn(pl, qPrintable(salesperson)),
                 salesperson == "SALE_NO" ? QStringLiteral("S07") : QStringLiteral("สมหญิง"));
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("IVAA-2-000123"));
}

// The worked documents of the deposit receipt and the half-letter layouts.
void TestSalesLayouts::workedCases_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("header");       // further header columns
    QTest::addColumn<QString>("line");         // qty;price;rate of the one line
    // Five numbers in the order given, read by index in the test. Where they are 1;0;1;1;1 the
    // layout is expected to calculate for itself, since a 1.00 on the page would show that it used
    // the request.
    QTest::addColumn<QStringList>("request");  // total, bill discount, after discount, grand, amount due
    QTest::addColumn<QStringList>("expected"); // item=text pairs
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // 10 x 100 = 1,000.00, less the discount of 50 gives 950.00, and less the deposit of 200
        // leaves 750.00 to pay. No VAT item may appear.
        row("deposit kind 1 with 50.00 discount")
            << "TfPrnEARN8" << 1 << 1 << "0"
            << "DISCOUNT = 50, EARN = 200, SUM_TOTAL = 950"
            << "10;100;0" << QStringList{"1", "0", "1", "1", "1"}
            << QStringList{"QRLabel56=1,000.00", "QRLabel55=50.00",  "QRLabel59=950.00", "QRLabel53=950.00",
                           "QRLabel29=<none>",   "TAX_RATE=<none>",  "QRLabel54=<none>", "QRLabel24=<none>",
                           "QRLabel34=200.00",   "QRLabel39=750.00", "QRLabel1=ใบรับมัดจำ"};
        // The price of 107 already contains 7 percent: 107 x 100 / 107 = 100.00 before VAT and
        // 7.00 VAT. The deposit of 7 then leaves 100.00. The stored discount of 30 must not show
        // up for this kind.
        row("deposit kind 2 prices including VAT")
            << "TfPrnEARN8" << 2 << 2 << "1"
            << "DISCOUNT = 30, EARN = 7, SUM_TOTAL = 107"
            << "1;107;7" << QStringList{"1", "0", "1", "1", "1"}
            << QStringList{"QRLabel56=100.00", "QRLabel54=7.00",   "QRLabel59=100.00", "QRLabel53=107.00",
                           "QRLabel55=<none>", "QRLabel24=ผู้รับเงิน", "QRLabel34=7.00",   "QRLabel39=100.00"};
        // A deposit of zero is still printed, as 0.00 and in words, and the full 107.00 remains
        // payable. The header text replaces the deposit of 10 that OPEN_DOC stores.
        row("deposit 0 in words") << "TfPrnEARN8" << 2 << 2 << "0"
                                  << "EARN = 0, SUM_TOTAL = 107"
                                  << "1;100;7" << QStringList{"1", "0", "1", "1", "1"}
                                  << QStringList{"QRLabel34=0.00", "QRLabel32=<ศูนย์บาทถ้วน>", "QRLabel39=107.00",
                                                 "QRLabel53=107.00"};
        // The figures agree with the request: 500.00, 20.00 off, 480.00. The stored deposit of 10
        // is not deducted a second time from the amount due handed over.
        row("half letter 500.00 less 20.00, last page")
            << "TfprnDO4sf_page" << 1 << 1 << "0"
            << "DISCOUNT = 20"
            << "5;100;0" << QStringList{"500", "20", "480", "480", "480"}
            << QStringList{"QRLabel56=500.00", "QRLabel55=20.00", "QRLabel34=480.00", "QRLabel14=<none>",
                           "QRLabel53=480.00", "QRPage=Page 1/1", "QRLabel54=<none>"};
        // The request holds only ones, so 500.00 and 480.00 can come only from the stored line, 5
        // x 100, and the stored discount of 20. The words have to match the recomputed 480.00.
        row("half letter large type 500.00 less 20.00")
            << "TfprnDO4sf" << 1 << 2 << "0"
            << "DISCOUNT = 20"
            << "5;100;0" << QStringList{"1", "0", "1", "1", "1"}
            << QStringList{"QRLabel56=500.00", "QRLabel53=480.00",
                           "QRLabel22=" + QStringLiteral("<%1>").arg(AmountToThaiWords("480.00")), "QRPage=<none>"};
        // Compare with the next row: the same document and request give 1,000.00 here, because
        // this member leaves the deposit of 300 out of its last figure.
        row("half letter large type with a deposit of 300.00")
            << "TfprnDO4sf" << 1 << 2 << "0"
            << "EARN = 300, SUM_TOTAL = 1000"
            << "10;100;0" << QStringList{"1000", "0", "1000", "1000", "700"}
            << QStringList{"QRLabel53=1,000.00",
                           "QRLabel22=" + QStringLiteral("<%1>").arg(AmountToThaiWords("1000.00"))};
        // The amount due of 700 from the request is printed in figures and in words, while the
        // total above it stays 1,000.00.
        row("half letter with the same deposit prints the amount due")
            << "TfprnDO4s" << 1 << 2 << "0"
            << "EARN = 300, SUM_TOTAL = 1000"
            << "10;100;0" << QStringList{"1000", "0", "1000", "1000", "700"}
            << QStringList{"QRLabel53=700.00", "QRLabel22=" + QStringLiteral("<%1>").arg(AmountToThaiWords("700.00")),
                           "QRLabel56=1,000.00"};
        // Three lines of 3.3333 recompute to 9.9999: the figures printed are the form's 9.99.
        for (const char *form : {"TfPrnDO9", "TfPrnDO8b"})
            row(qPrintable(QStringLiteral("%1 prints the form's figures").arg(form)))
                << form << 1 << 2 << "0"
                << ""
                << "3;3.3333;0" << QStringList{"9.99", "0", "9.99", "9.99", "9.99"}
                << QStringList{"QRLabel56=9.99", "QRLabel59=9.99", "QRLabel53=9.99", "QRLabel55=<none>"};
        // The paged member prints the same 9.99 from the request and, having one page, shows its
        // figures there along with the page number.
        row("paged half letter prints the form's figures")
            << "TfprnDO4sf_page" << 1 << 2 << "0"
            << ""
            << "3;3.3333;0" << QStringList{"9.99", "0", "9.99", "9.99", "9.99"}
            << QStringList{"QRLabel56=9.99", "QRLabel53=9.99", "QRPage=Page 1/1"};
    }
}

void TestSalesLayouts::workedCases()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, typeVat);
    QFETCH(QString, header);
    QFETCH(QString, line);
    QFETCH(QStringList, request);
    QFETCH(QStringList, expected);
    const QStringList l = line.split(';');
    // Four decimals are kept so the stored amount is not rounded before the form sees it: 3 x
    // 3.3333 is stored as 9.9999, not 10.00.
    const QString amount = (Money::fromString(l[0]) * Money::fromString(l[1])).toString(4);
    const QList<Build::SaleLine> lines = {{"P0001", "สินค้า", l[0], "ชิ้น", l[1], "0", amount, "", "", l[2]},
                                          {"P0002", "สินค้า", l[0], "ชิ้น", l[1], "0", amount, "", "", l[2]}};
    // A quantity of 3 stores the line three times, each worth 9.9999, so the stored lines add up
    // to 29.9997 while the request says 9.99. A form that recalculates would be caught by this.
    // Other quantities store the line once.
    OPEN_DOC(t, backend, kind, (l[0] == "3" ? lines.mid(0, 1) + lines.mid(0, 1) + lines.mid(0, 1) : lines.mid(0, 1)));
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("TYPE_VAT = '%1'").arg(typeVat)));
    // The text is put into the statement as it stands, so it must be a valid list of assignments.
    // An empty one is skipped, since an update with nothing to set is not valid SQL. Running after
    // OPEN_DOC, it overrides the deposit and total stored there.
    if (!header.isEmpty())
        QVERIFY(t.exec(QStringLiteral("update invoice set ") + header));
    // Replaces the value from init(). The kind 2 deposit rows still expect a VAT figure, so on
    // that layout the VAT does not hang on this setting.
    HaveVat = QStringLiteral("0");
    PrintRequest r = screenRequest(kind, purpose);
    r.totalBeforeVat = Money::fromString(request[0]);
    r.totalBillDiscount = Money::fromString(request[1]);
    r.totalAfterDiscount = Money::fromString(request[2]);
    r.grandTotal = Money::fromString(request[3]);
    r.setAmountDue(Money::fromString(request[4]));
    // An amount no row uses. At the end the variable must equal the request's amount due, which
    // shows both that prepared() handed the request over and that laying out the form did not
    // change the value afterwards.
    PrintAmountDue = Money::fromString("-1");
    auto f = prepared(r, form);
    QVERIFY(f);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        QCOMPARE(e.left(eq) + '=' + textOn(pl, qPrintable(e.left(eq))), e);
    }
    // a print form writes nothing back to the hand-over
    QCOMPARE(PrintAmountDue, r.amountDue);
}

// Paged layouts: "Page n/N" of the document printed and the figures on its last page only,
// whatever count an earlier document left; running numbers across the pages.
void TestSalesLayouts::pagedDocuments_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("stale");  // PrintPageCount before the counting pass
    QTest::addColumn<bool>("count"); // run the counting pass first
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // The counting pass has to replace a stored 5 by 1; a leftover would show as "Page 1/5".
        row("letter, one page") << "TfPrnDO8Xnew_page" << 10 << 1 << 5 << true;
        row("letter, two pages") << "TfPrnDO8Xnew_page" << 30 << 2 << 0 << true;
        row("letter, three pages") << "TfPrnDO8Xnew_page" << 40 << 3 << 1 << true;
        // No counting pass runs and the stored count is 1 for a document of three pages. The pages
        // must still read 1/3, 2/3 and 3/3.
        row("letter, stale count of another document") << "TfPrnDO8Xnew_page" << 40 << 3 << 1 << false;
        row("half letter, one page") << "TfprnDO4sf_page" << 5 << 1 << 3 << true;
        row("half letter, three pages") << "TfprnDO4sf_page" << 25 << 3 << 0 << true;
        row("half letter, stale count") << "TfprnDO4sf_page" << 25 << 3 << 9 << false;
        // This layout does not print "Page n/N", so its totals repeat on both pages. It is also
        // the row that has line numbers running over a page break.
        row("numbered letter, two pages") << "TfPrnDO9" << 30 << 2 << 0 << false;
        row("unpaged half letter repeats its figures") << "TfprnDO4sf" << 25 << 3 << 0 << false;
    }
}

void TestSalesLayouts::pagedDocuments()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(int, stale);
    QFETCH(bool, count);
    OPEN_DOC(t, backend, 2, manyLines(lines));
    const PrintRequest r = screenRequest(2, 1);
    // CreatePrintForm() gets only a form name, so the request has to be in the shared variables
    // before the counting pass creates a form.
    r.applyToPrintVariables();
    // Set after the hand-over and right before counting, so the number under test is the one the
    // next steps find.
    PrintPageCount = stale;
    if (count) {
        // The count is both returned and stored in PrintPageCount; the next line checks the stored
        // one.
        QCOMPARE(CountPrintPages([&form] { return CreatePrintForm(form); }), pages);
        QCOMPARE(PrintPageCount, pages);
    }
    auto f = prepared(r, form);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), pages);
    // The cast is not checked at run time. It holds as long as the forms named in the table are
    // SalesLayoutForm objects; a form of another class in a new row would make it undefined
    // behaviour.
    const SalesLayout &layout = static_cast<SalesLayoutForm *>(f.get())->layout();
    // Half-letter and letter layouts keep the page number and the amount in words in differently
    // named items, so the names are picked from the paper size of the layout itself.
    const bool half = layout.paper == SalesPaper::HalfLetter;
    const char *pageItem = half ? "QRPage" : "QRLabel43";
    const char *words = half ? "QRLabel22" : "QRLabel23";
    QStringList pageTexts, grand, total, wordsShown, captions;
    for (int p = 0; p < pages; ++p) {
        if (layout.pages == PageNumbers::PageOfCount)
            pageTexts << QStringLiteral("Page %1/%2").arg(p + 1).arg(pages);
        else
            pageTexts << None;
        // A layout with page numbers shows its totals on the last page only, so with three pages
        // the expected grand totals are none, none, 279.44. Other layouts repeat them on each
        // page.
        const bool figures = layout.pages != PageNumbers::PageOfCount || p == pages - 1;
        grand << (figures ? QStringLiteral("279.44") : None);
        total << (figures ? QStringLiteral("270.50") : None);
        // This member calculates its own totals, so the request's figures do not apply. The text
        // on the first page becomes the expected text for the others: the check is that the pages
        // agree, not what the amount is.
        if (form == "TfprnDO4sf") {
            grand.last() = QStringLiteral("10.00") /* own figures: 25 lines of 10 x 1 less nothing */;
            grand.last() = textOn(pl, "QRLabel53", 0);
            total.last() = textOn(pl, "QRLabel56", 0);
        }
        // One digit per page, joined below into a pattern: three pages give 001 when the words
        // belong to the last page only and 111 when they repeat.
        wordsShown << QString::number(printed(pl, words, p) ? 1 : 0);
        captions << textOn(pl, "QRLabel19", p);
    }
    QCOMPARE(perPage(pl, pageItem), pageTexts);
    QCOMPARE(perPage(pl, "QRLabel53"), grand);
    QCOMPARE(perPage(pl, "QRLabel56"), total);
    if (layout.pages == PageNumbers::PageOfCount)
        QCOMPARE(wordsShown.join(""), QString(pages - 1, '0') + '1');
    else
        QCOMPARE(wordsShown.join(""), QString(pages, '1'));
    // captions and signatures print on every page
    QVERIFY(!captions.contains(None));
    QCOMPARE(pl.findItem(half ? "QRLabel25" : "QRLabel25").size(), pages);
    if (count)
        QCOMPARE(PrintPageCount, pages); // the printing run leaves the stored count alone
    else
        QCOMPARE(PrintPageCount, stale);
    // running line numbers over all pages
    if (layout.firstColumn == FirstColumn::RunningNumber) {
        const QList<TextHit> numbers = pl.findItem("QRSysData1");
        QCOMPARE(numbers.size(), lines);
        for (int i = 0; i < lines; ++i)
            QCOMPARE(numbers[i].item->text, QString::number(i + 1));
        QCOMPARE(numbers.last().page, pages - 1);
    }
}

void TestSalesLayouts::halfLetterLinesAndStationery_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("haveVat");
    // The LINE1 setting: with 1 the form draws its own frames and shop heading, with 0 it leaves
    // them to pre-printed paper.
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    // Goes into both the stored invoice and the request, so the row does not depend on which of
    // them the layout reads.
    QTest::addColumn<QString>("headerDiscount");
    QTest::addColumn<QStringList>("expected");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        row("no discount: no caption, no figure")
            << "TfprnDO4s"
            << "0"
            << "1" << 1 << 1 << "0"
            << QStringList{"QRLabel31=<none>", "QRLabel55=<none>", "QRLabel14=<none>", "QRLabel29=<none>",
                           "TAX_RATE=<none>"};
        // On this member QRLabel34 stays empty even with a discount, unlike TfprnDO4sf_page, which
        // prints the amount after discount there in workedCases().
        row("header discount 20.00") << "TfprnDO4s"
                                     << "0"
                                     << "1" << 1 << 1 << "20"
                                     << QStringList{"QRLabel31=ส่วนลด", "QRLabel55=20.00", "QRLabel34=<none>"};
        // A discount of 20 is stored and handed over, yet neither caption nor figure may print
        // once HaveVat is 1.
        row("VAT shop: never a discount, VAT from the form")
            << "TfprnDO4s"
            << "1"
            << "1" << 2 << 1 << "20" << QStringList{"QRLabel31=<none>",    "QRLabel55=<none>", "QRLabel54=18.94",
                                                    "QRLabel29=ภาษี [VAT]", "QRLabel26=%",      "TAX_RATE=7"};
        // On pre-printed paper the frames, the shop label and the VAT caption with its percent
        // sign go, but the rate itself, the title and the signature caption must still be printed.
        row("VAT shop on stationery: rate without caption")
            << "TfprnDO4s"
            << "1"
            << "0" << 2 << 1 << "0"
            << QStringList{"QRLabel29=<none>", "QRLabel26=<none>", "TAX_RATE=7",
                           "QRShape10=<none>", "QRLabel4=<none>",  "QRLabel1=ใบส่งสินค้า/ใบกำกับภาษี",
                           "QRLabel25=ผู้รับของ", "QRShape5=<none>"};
        // Purpose 0 drops the title and the signature captions even though LINE1 is 1. The shop
        // name and its tax number stay on this member.
        row("document set: data only") << "TfprnDO4s"
                                       << "1"
                                       << "1" << 2 << 0 << "0"
                                       << QStringList{"QRLabel1=<none>", "QRLabel4=<none>", "QRLabel25=<none>",
                                                      "QRLabel20=ร้านทันโดโร่ จำกัด",
                                                      "QRLabel30=เลขประจำตัวผู้เสียภาษี  0505551000001"};
        // Several stored values share one item: the serial number follows the product name and the
        // contact person follows the address in brackets. With an empty remark QRLabel32 holds
        // just its leading dashes.
        row("name and lot text, attention in brackets")
            << "TfprnDO4s"
            << "1"
            << "1" << 2 << 1 << "0"
            << QStringList{"QRLabel17=น้ำปลาตราปลาหมึก 700 มล. SN-778899",
                           "QRLabel13=99/9 ถนนพหลโยธิน ตำบลในเมือง เชียงใหม่ 50000  (คุณสมชาย)", "QRLabel27=Ref. PO-778",
                           "QRLabel18=Tel. 053-111111 Email : shop@example.com", "QRLabel32=--- "};
        // HaveVat 0 removes the VAT figure and rate although the document is kind 2. QRLabel32
        // carries the salesperson's name here, not the remark as on TfprnDO4s.
        row("large type: name as stored") << "TfprnDO4sf_page"
                                          << "0"
                                          << "1" << 2 << 1 << "0"
                                          << QStringList{"QRLabel17=น้ำปลาตราปลาหมึก 700 มล. SN-778899",
                                                         "QRLabel54=<none>",
                                                         "TAX_RATE=<none>",
                                                         "QRLabel32=สมหญิง",
                                                         "QRLabel33=จำนวน",
                                                         "REMARK=<none>"};
    }
}

void TestSalesLayouts::halfLetterLinesAndStationery()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QString, haveVat);
    QFETCH(QString, line1);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, headerDiscount);
    QFETCH(QStringList, expected);
    OPEN_DOC(t, backend, kind, workedLines());
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE1 = '%1'").arg(line1)));
    QVERIFY(t.exec(QStringLiteral("update invoice set DISCOUNT = %1").arg(headerDiscount)));
    // Set after the document is opened and before prepared(), because the layout decides on VAT
    // and discount fields while it is being prepared.
    HaveVat = haveVat;
    PrintRequest r = screenRequest(kind, purpose);
    r.totalBillDiscount = Money::fromString(headerDiscount);
    auto f = prepared(r, form);
    const PageList &pl = f->pages();
    QCOMPARE(pl.setup.marginsMm.top(), 5.0);
    QCOMPARE(pl.setup.marginsMm.bottom(), 17.0); // top and bottom add up to 22 mm
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        const QString item = e.left(eq);
        QString got = textOn(pl, qPrintable(item));
        if (item.startsWith("QRShape"))
            got = printed(pl, qPrintable(item)) ? QString() : None;
        QCOMPARE(item + '=' + got, e);
    }
}

void TestSalesLayouts::customerDeliveryAndDocumentSet_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    // 0 and 1 select Thai and English captions. The deposit row with 2 keeps Thai captions and
    // changes the currency word.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QStringList>("expected");
    // The statement expected at the foot of the loan slip when the document has no remark.
    const QString clause = QStringLiteral("** กรรมสิทธิ์ในสินค้าที่มี การยืมตามรายการข้างต้นจะยังไม่โอนเป็นของผู้ยืม จนกระทั่ง "
                                          "ผู้ยืมจะชำระค่าสินค้าครบถ้วนเท่านั้น");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(b + ": " + name)) << b; };
        // An empty remark lets the ownership statement print. Four signature captions are
        // expected, no VAT items, and the phone number in the same item as the address.
        row("loan wording") << "TfPrnDO8new_Wendrik" << 1 << 1 << "0"
                            << "1"
                            << ""
                            << QStringList{"QRLabel48=" + clause,
                                           "QRLabel25=ผู้ส่งของ",
                                           "QRLabel44=ผู้จัดของ",
                                           "QRLabel24=ผู้เช็คของ",
                                           "QRLabel58=ผู้บรรจุ",
                                           "QRLabel29=<none>",
                                           "TAX_RATE=<none>",
                                           "QRLabel43=จำนวนหีบห่อ",
                                           "QRLabel18=เลขประจำตัวผู้เสียภาษี",
                                           "QRLabel30=0505551000001",
                                           "CUST_CARD=0105551234567",
                                           "QRLabel13=99/9 ถนนพหลโยธิน ตำบลในเมือง  เชียงใหม่ 50000 Tel. 053-123456"};
        row("loan wording english") << "TfPrnDO8new_Wendrik" << 1 << 1 << "1"
                                    << "1"
                                    << ""
                                    << QStringList{"QRLabel1=DELIVERY ORDER",
                                                   "QRLabel48=** Received above goods in good order and condition",
                                                   "QRLabel58=Authorized", "QRLabel18=Tax  ID."};
        // Statement and remark share QRLabel48, so a stored remark takes the place of the
        // statement and gets leading dashes.
        row("remark replaces the statement")
            << "TfPrnDO8new_Wendrik" << 2 << 1 << "0"
            << "1"
            << "ส่งก่อนเที่ยง"
            << QStringList{"QRLabel48=--- ส่งก่อนเที่ยง", "QRLabel24=<none>", "QRLabel27=TAX INVOICE", "TAX_RATE=7"};
        // LINE1 0 removes the frames and the shop label, while the captions for the package count
        // and the tax number stay on the page.
        row("pre-printed: boxes go, packages stay") << "TfPrnDO8new_Wendrik" << 2 << 1 << "0"
                                                    << "0"
                                                    << "" << QStringList{"QRShape9=<none>",
                                                                         "QRShape1=<none>",
                                                                         "QRShape10=<none>",
                                                                         "QRLabel43=จำนวนหีบห่อ",
                                                                         "QRLabel18=เลขประจำตัวผู้เสียภาษี",
                                                                         "QRLabel2=<none>"};
        // LINE1 is 1 here, yet frames, logo, title and shop name are all absent: for this purpose
        // the setting does not bring them back. The document number and customer name still print.
        row("document set for pre-printed sets: data only")
            << "TfPrnNalvo8new" << 2 << 0 << "0"
            << "1"
            << ""
            << QStringList{"QRLabel1=<none>",         "QRLabel20=<none>",         "QRImage1=<none>", "QRLabel2=<none>",
                           "QRLabel57=IVAA-2-000123", "QRShape10=<none>",         "QRShape1=<none>", "QRLabel48=<none>",
                           "QRLabel25=<none>",        "CUST_NAME=บริษัท ทดสอบ จำกัด"};
        // The customer name comes from the document header and the tax number is left out. The
        // remaining 279.44 is the stored total of 289.44 less the deposit of 10; the recomputed
        // 288.90 would have given 278.90.
        row("deposit receipt: header name, no tax fields")
            << "TfPrnEARN8" << 2 << 2 << "2"
            << "1"
            << "" << QStringList{"CUST_NAME=ชื่อในหัวเอกสาร", "CUST_CARD=<none>", "CUST_ATTN=<none>",
                                 "QRLabel35=กีบ",           "QRLabel42=กีบ",     "QRLabel48=ได้ชำระมัดจำไว้เป็นจำนวนเงิน",
                                 "QRLabel34=10.00",        "QRLabel39=279.44", "QRLabel40=LOT-A1",
                                 "QRLabel41=SN-778899"};
        row("deposit receipt english") << "TfPrnEARN8" << 1 << 1 << "1"
                                       << "1"
                                       << ""
                                       << QStringList{"QRLabel35=Baht", "QRLabel33=Payable", "QRLabel48=Earn Pay",
                                                      "QRLabel24=<none>"};
    }
}

void TestSalesLayouts::customerDeliveryAndDocumentSet()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, lang);
    QFETCH(QString, line1);
    QFETCH(QString, remark);
    QFETCH(QStringList, expected);
    OPEN_DOC(t, backend, kind, workedLines());
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE1 = '%1', FG_SN = '0'").arg(line1)));
    // The remark is bound as a parameter, so its text needs no quoting, and it replaces the empty
    // remark from OPEN_DOC.
    Query q(t.db());
    QVERIFY(q.prepare(QStringLiteral("update invoice set REMARK = :r")));
    q.bind(QStringLiteral(":r"), remark);
    QVERIFY(q.exec());
    UiLanguage = lang;
    auto f = prepared(screenRequest(kind, purpose), form);
    const PageList &pl = f->pages();
    for (const QString &e : expected) {
        const int eq = e.indexOf('=');
        const QString item = e.left(eq);
        // Frames and pictures carry no text, so they are checked by presence; other items by what
        // they print.
        const QString got = item.startsWith("QRShape") || item.startsWith("QRImage")
                                ? (printed(pl, qPrintable(item)) ? QString() : None)
                                : textOn(pl, qPrintable(item));
        QCOMPARE(item + '=' + got, e);
    }
}

// Every member loads the logo only when LINE4 shows it, and goes after the preview that ran.
void TestSalesLayouts::logoAndRelease_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line4");
    for (const QString &b : TestDb::backends())
        for (const QString &form : SalesLayoutNames()) {
            QTest::newRow(qPrintable(b + ": " + form + " logo off")) << b << form << "0";
            QTest::newRow(qPrintable(b + ": " + form + " logo on")) << b << form << "1";
        }
}

void TestSalesLayouts::logoAndRelease()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QString, line4);
    OPEN_DOC(t, backend, 2, workedLines());
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '%1'").arg(line4)));
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    // The file is written in both cases. With LINE4 at 0 a missing logo is then due to the setting
    // and not to a missing picture.
    QVERIFY(img.save(QDir(t.folder()).filePath("logo.bmp"), "BMP"));
    // Collects the messages the forms raise; the last check of this test demands that there were
    // none.
    ScriptedPrompt prompt;
    // RunPrintForm() is given a factory that knows only the form name, so the request has to be in
    // the shared variables beforehand.
    screenRequest(2, 2).applyToPrintVariables();
    if (line4 == "0") {
        // printed: released once the printout is done
        const QString pdf = QDir(t.folder()).filePath("printed.pdf");
        // Sends the printout to a PDF file, so no printer is needed. The path is captured by value
        // because the setup stays installed after this block has ended, until init() clears it.
        PrintFormBase::setPrinterSetup([pdf](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        });
        // A QPointer turns null when its object is deleted, which is what makes the release
        // visible; a plain pointer would be left dangling.
        QPointer<PrintFormBase> printedForm;
        // In mode "1" the form is printed at once and nothing is returned. In mode "0", used
        // below, the form comes back with its preview still open.
        QVERIFY(!RunPrintForm([&] { return printedForm = CreatePrintForm(form); }, "1"));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        // The form may go only after RunPrintForm() has returned, so the check keeps the event
        // loop running until the pointer is null or the wait times out.
        QTRY_VERIFY(printedForm.isNull());
    }
    QPointer<PrintFormBase> f = RunPrintForm([&form] { return CreatePrintForm(form); }, "0");
    QVERIFY(f);
    QCOMPARE(f->className(), form);
    // Not every member has a logo item. The expectation is taken from the form's own report, so
    // members without one must simply show no logo.
    const bool hasLogo = f->report().item(QStringLiteral("QRImage1")) != nullptr;
    QCOMPARE(printed(f->pages(), "QRImage1"), hasLogo && line4 == "1");
    if (hasLogo)
        QCOMPARE(f->report().item(QStringLiteral("QRImage1"))->image.isNull(), line4 == "0");
    QVERIFY(f->previewDialog());
    // Closing the preview is what releases the form. Skipping this would leave it alive and the
    // wait below would time out.
    f->previewDialog()->reject();
    QTRY_VERIFY(f.isNull());
    QVERIFY(prompt.messages().isEmpty());
}

// Each member as a person sees it; kept when TANDORO_PRINTFORMS_SAMPLE_DIR is set.
void TestSalesLayouts::pdfOfEveryMember()
{
    // Runs on SQLite only. The document is built step by step because the lines, the settings and
    // the invoice values differ from those of OPEN_DOC.
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(addCustomers(t));
    QVERIFY(standardSettings(t));
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '1', PRN_LEFT = 0")));
    // One fully filled line followed by 12 generated ones, 13 in all.
    QList<Build::SaleLine> lines = workedLines().mid(0, 1);
    lines += manyLines(12);
    QVERIFY(Build::saleWithLines(t.db(), {DocNo, 2, "C001"}, lines));
    QVERIFY(t.exec(
        QStringLiteral("update invoice set SALE_NO = 'S07', EARN = 100, SUM_TOTAL = 289.44, REMARK = 'ส่งก่อนเที่ยง'")));
    useDatabase(t);
    QImage logo(240, 240, QImage::Format_RGB32);
    logo.fill(QColor(200, 60, 40));
    QVERIFY(logo.save(QDir(t.folder()).filePath("logo.bmp"), "BMP"));
    // The folder and the files in it are removed when the test ends. A directory named in the
    // environment is used in its place and keeps the files.
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    // Pictures are made only when the files are kept and pdftoppm is on the search path; without
    // the tool the test still passes with the PDFs alone.
    const bool png = !keep.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    for (const QString &form : SalesLayoutNames()) {
        // Each member is shown with a purpose that suits it: 0 for the document set, 1 for the
        // loan and delivery form, 2 for the others.
        const int purpose = form == "TfPrnNalvo8new" ? 0 : form == "TfPrnDO8new_Wendrik" ? 1 : 2;
        const PrintRequest r = screenRequest(2, purpose);
        r.applyToPrintVariables();
        // Leaves this member's page count in PrintPageCount, replacing the count of the member
        // before it in the loop.
        CountPrintPages([&form] { return CreatePrintForm(form); });
        auto f = prepared(r, form);
        const QString pdf = dir + QLatin1Char('/') + form + QStringLiteral(".pdf");
        QString err;
        QVERIFY2(f->report().exportPdf(pdf, &err), qPrintable(form + ": " + err));
        QVERIFY(QFileInfo(pdf).size() > 2000);
        // nothing prints below the bottom margin
        const PageList &pl = f->pages();
        // Positions are in millimetres from the top of the sheet, so the limit is the page height
        // less the bottom margin. The extra 0.01 absorbs rounding.
        const double bottom = pl.setup.pageSizeMm().height() - pl.setup.marginsMm.bottom() + 0.01;
        for (const Page &p : pl.pages)
            for (const PageItem &it : p.items)
                QVERIFY2(it.rect.bottom() <= bottom, qPrintable(form + ": " + it.itemName));
        if (png) {
            QProcess p;
            // The last argument is a name prefix: pdftoppm adds the page number and the extension
            // itself, so the pictures lie beside the PDF.
            p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                                 pdf, dir + QLatin1Char('/') + form});
            // False if the program does not start or takes longer than 20 seconds; the exit code
            // is meaningful only after this has succeeded.
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(p.exitCode(), 0);
        }
    }
}

// Stationery is filled by position: each value stands where its layout's table puts it, plus
// the margins (PRN_LEFT 3, PRN_TOP 5), on every page; the frames keep their pen colour.
void TestSalesLayouts::valuesAtTheirTablePositions_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    const struct {
        const char *form;
        int purpose;
        // Item name, left and top in millimetres, measured from the margins and not from the edge
        // of the sheet.
        QList<std::tuple<const char *, double, double>> at;
    } rows[] = {
        {"TfPrnDO8Xnew",
         0,
         {{"QRLabel57", 172.5, 1.9},
          {"INV_DATE", 174.1, 7.4},
          {"CUST_NO", 19.3, 41.5},
          {"CUST_NAME", 19.3, 47.9},
          {"QRLabel43", 173.6, 40.7},
          {"SALE_NO", 31.2, 70.6},
          {"CUST_CRE", 97.9, 70.6},
          {"DUE_DATE", 167.5, 70.6}}},
        {"TfPrnNalvo8new",
         0,
         {{"QRLabel57", 173.3, 2.4},
          {"INV_DATE", 175.7, 9.0},
          {"CUST_NO", 19.3, 42.1},
          {"SALE_NO", 31.2, 70.9},
          {"CUST_CRE", 97.9, 70.9},
          {"DUE_DATE", 167.5, 70.9}}},
        {"TfPrnDO8new", 1, {{"QRLabel1", 59.0, 2.4}, {"QRLabel57", 173.3, 2.4}, {"SALE_NO", 31.2, 70.9}}},
        {"TfPrnDO8Xnew_page", 1, {{"QRLabel57", 173.3, 2.4}, {"CUST_CRE", 97.9, 70.9}, {"DUE_DATE", 167.5, 70.9}}},
        {"TfPrnDO89_Taluga",
         1,
         {{"QRLabel57", 177.5, 3.4}, {"INV_DATE", 178.1, 8.7}, {"SALE_NO", 31.2, 66.1}, {"DUE_DATE", 167.5, 66.4}}},
    };
    // Makes one row per item, so a failure names the form and the item that moved instead of
    // stopping at the first one of a layout.
    for (const auto &r : rows)
        for (const auto &[item, left, top] : r.at)
            QTest::addRow("%s %s", r.form, item) << QString(r.form) << r.purpose << QString(item) << left << top;
}

void TestSalesLayouts::valuesAtTheirTablePositions()
{
    QFETCH(QString, form);
    QFETCH(int, purpose);
    QFETCH(QString, item);
    QFETCH(double, left);
    QFETCH(double, top);
    // Thirty lines, so that the document runs over more than one page and the positions can be
    // compared on a following page too.
    OPEN_DOC(t, TestDb::backends().first(), 2, manyLines(30));
    // Gives the salesperson, credit and order reference fields a value, as the table looks for
    // SALE_NO and CUST_CRE on the pages.
    QVERIFY(t.exec(QStringLiteral("update invoice set SALE_NO = 'S07', CUST_CRE = '30', REF_ORDER = 'PO-1'")));
    const PrintRequest r = screenRequest(2, purpose);
    r.applyToPrintVariables();
    CountPrintPages([&form] { return CreatePrintForm(form); });
    auto f = prepared(r, form);
    const PageList &pl = f->pages();
    QVERIFY(pl.pageCount() >= 2);
    // The sums below use 3 and 5 as fixed numbers. Checking the margins first separates a changed
    // setting from an item that has moved.
    QCOMPARE(pl.setup.marginsMm.left(), 3.0);
    QCOMPARE(pl.setup.marginsMm.top(), 5.0);
    const QList<TextHit> hits = pl.findItem(item);
    // As many hits as pages: the item has to be repeated and not just printed on the first page.
    QCOMPARE(hits.size(), pl.pageCount());
    for (const TextHit &h : hits) {
        // For example QRLabel57 of TfPrnDO8Xnew: 3 + 172.5 = 175.5 from the left and 5 + 1.9 = 6.9
        // from the top, each within 0.05 mm. On failure the measured position is shown.
        QVERIFY2(qAbs(h.rect.left() - (3.0 + left)) < 0.05, qPrintable(QString::number(h.rect.left())));
        QVERIFY2(qAbs(h.rect.top() - (5.0 + top)) < 0.05, qPrintable(QString::number(h.rect.top())));
    }
    // Only this layout has its frame colour checked. Each frame must exist before its first hit is
    // read, since first() on an empty list is not allowed.
    if (form == QLatin1String("TfPrnDO89_Taluga"))
        for (const char *frame : {"QRShape10", "QRShape4", "QRShape1", "QRShape8", "QRShape3"}) {
            const QList<TextHit> f = pl.findItem(frame);
            QVERIFY2(!f.isEmpty(), frame);
            QCOMPARE(f.first().item->color, QColor(64, 128, 128));
        }
}

// Supplies main() with the application object the forms and the preview dialog need. The moc
// include after it is required because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestSalesLayouts)
#include "tst_saleslayouts.moc"
