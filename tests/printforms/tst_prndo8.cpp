/*
 * Drives the invoice form and its relatives from a stored document to laid-out pages, a preview, a
 * printout and a PDF, and checks what appears. Most tests store customers, settings and one sale,
 * adjust a setting or shared variable, then build a PrintRequest, prepare the form and read its
 * pages by item name. Settings, language and logo must be in place before the form is prepared.
 * Customer and line texts come from the database, while the main form's totals come from the
 * request. Some tests go through the callers' entry points and also check that the form is
 * released.
 */
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "core/tovifunc.h"
#include "printfixture.h"
#include "printforms/cfPrnDO8.h"
#include "printforms/cfPrn_Loan.h"
#include "printforms/cfprnDO4s_cus.h"
#include "printforms/tradedocumentprint.h"
#include "support/scriptedprompt.h"

namespace
{

const QString DocNo = QStringLiteral("IVAA2000123");

// Layout positions in the form are counted in 96ths of an inch, while the pages are measured in
// millimetres: px(96) is 25.4.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}

// 3 x 100 less 10 % is 270. The last two values are the lot and the serial number, which print as
// extra lines of the row when FG_SN is on.
QList<Build::SaleLine> workedLines()
{
    return {{"P0001", "น้ำปลาตราปลาหมึก 700 มล.", "3", "ขวด", "100", "10", "270", "LOT-A1", "SN-778899"}};
}

} // namespace

class TestPrnDO8 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void titlesByKindAndPurpose_data();
    void titlesByKindAndPurpose();
    void officeCustomerLinesAndTotals_data();
    void officeCustomerLinesAndTotals();
    void amountInWords_data();
    void amountInWords();
    void stationeryDocumentSetAndDates_data();
    void stationeryDocumentSetAndDates();
    void logo_data();
    void logo();
    void lotAndSerialLines_data();
    void lotAndSerialLines();
    void longEmptyAndMissingDocuments_data();
    void longEmptyAndMissingDocuments();
    void callerProtocol_data();
    void callerProtocol();
    void failedQueryReleasesForm_data();
    void failedQueryReleasesForm();
    void startupFormsAndReceiptTotals_data();
    void startupFormsAndReceiptTotals();
    void pdfSmoke();
};

// Runs before each test row. The forms talk through global variables, so a language or layout list
// set by one row would otherwise reach the next. Clearing the printer setup matters too: the logo
// test installs one that refers to a local string, and a failed check there returns before its own
// clean-up.
void TestPrnDO8::init()
{
    ResetSharedVariables();
    PrintFormBase::setPrinterSetup({});
}

// The stored header is always kind 2. A test that asks for kind 1 changes the request alone, and
// the titles follow the request.
#define OPEN_DOC(t, backend, cust, lines) OPEN_STORED_DOC(t, backend, DocNo, 2, cust, lines)

// Each row is one combination of request, customer and language with everything that it switches
// on the page. Purpose 0 is the document set, 1 the delivery, 2 the receipt and 3 the return. C001
// has a tax number and a contact and gets the full tax invoice; C002 lacks the contact and C999 is
// not registered, so both get the abbreviated title in Thai.
void TestPrnDO8::titlesByKindAndPurpose_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("cust");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("signatures");
    QTest::addColumn<bool>("payment");
    QTest::addColumn<QString>("vatCaption"); // "<none>" when it does not print
    QTest::addColumn<bool>("rateAndPercent");
    QTest::addColumn<QString>("vatAmount");

    const QString s1 = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
    const QString s1en = QStringLiteral("** Received above goods in good order and condition");
    // textOn() returns this text when the item is not printed, so a row can expect absence or
    // wording in the same column.
    const QString none = QStringLiteral("<none>");
    const QStringList three = {"ผู้รับของ", "ผู้ส่งของ", "ผู้จัดการ"};
    const QStringList four = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    const QString vat = QStringLiteral("18.90");
    const QString dO8 = QStringLiteral("TfPrnDO8");
    // A few rows hold less obvious rules. Kind 1 with purpose 3 prints the VAT caption and rate
    // but no VAT amount. The document set does the reverse: no VAT caption, yet the amount 18.90
    // is there. Language 2 still expects the Thai titles, and an English tax invoice is never
    // titled as abbreviated.
    for (const QString &b : TestDb::backends()) {
        // newRow() returns a reference, and an auto return type would try to copy the row object.
        // Handing back its address avoids that, which is why each row below starts with a star.
        // The backend is streamed here, so the rows go on with the form.
        auto row = [&](const char *name) { return &(QTest::newRow(qPrintable(b + ": " + name)) << b); };
        *row("delivery order") << dO8 << 1 << 1 << "C001"
                               << "0"
                               << ""
                               << "ใบส่งของ"
                               << "DELIVERY ORDER" << s1 << three << false << none << false << none;
        *row("delivery order, loan installation") << dO8 << 1 << 1 << "C001"
                                                  << "0"
                                                  << "set-a, loan-slip"
                                                  << "ใบยืมของ" << none << s1 << three << false << none << false << none;
        *row("receipt") << dO8 << 1 << 2 << "C001"
                        << "0"
                        << ""
                        << "ใบเสร็จรับเงิน"
                        << "RECEIPT" << s1 << four << true << none << false << none;
        *row("receipt english") << dO8 << 1 << 2 << "C001"
                                << "1"
                                << ""
                                << "RECEIPT" << none << s1en
                                << QStringList{"Receiver", "Delivered By", "Collector", "Manager"} << true << none
                                << false << none;
        *row("return of a VAT document") << dO8 << 1 << 3 << "C001"
                                         << "0"
                                         << ""
                                         << "ใบรับคืนสินค้า" << none << "** รับคืนสินค้าตามรายการข้างบนนี้แล้ว"
                                         << QStringList{"ผู้รับคืน", "ผู้ส่งคืน", "ผู้จัดการ"} << false << "ภาษี" << true << none;
        *row("return english") << dO8 << 1 << 3 << "C001"
                               << "1"
                               << ""
                               << "Return Receipt" << none << s1en << QStringList{"Receiver", "Delivered By", "Manager"}
                               << false << "Tax" << true << none;
        *row("tax invoice full") << dO8 << 2 << 1 << "C001"
                                 << "0"
                                 << ""
                                 << "ใบส่งสินค้า/ใบกำกับภาษี"
                                 << "TAX INVOICE" << s1 << three << false << "ภาษี" << true << vat;
        *row("tax invoice abbreviated: tax number but no contact")
            << dO8 << 2 << 1 << "C002"
            << "0"
            << ""
            << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"
            << "TAX INVOICE" << s1 << three << false << "ภาษี" << true << vat;
        *row("tax invoice abbreviated: customer not registered")
            << dO8 << 2 << 1 << "C999"
            << "0"
            << ""
            << "ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"
            << "TAX INVOICE" << s1 << three << false << "ภาษี" << true << vat;
        *row("tax invoice english has no abbreviated form")
            << dO8 << 2 << 1 << "C002"
            << "1"
            << ""
            << "TAX INVOICE" << none << s1en << QStringList{"Receiver", "Delivered By", "Manager"} << false << "Tax"
            << true << vat;
        *row("receipt tax invoice full") << dO8 << 2 << 2 << "C001"
                                         << "0"
                                         << ""
                                         << "ใบเสร็จรับเงิน/ใบกำกับภาษี"
                                         << "RECEIPT/TAX INVOICE" << s1 << four << true << "ภาษี" << true << vat;
        *row("receipt tax invoice abbreviated") << dO8 << 2 << 2 << "C002"
                                                << "2"
                                                << ""
                                                << "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ"
                                                << "RECEIPT/TAX INVOICE" << s1 << four << true << "ภาษี" << true << vat;
        *row("document set") << dO8 << 2 << 0 << "C001"
                             << "0"
                             << "" << none << none << none << QStringList{} << false << none << false << vat;
        *row("loan slip, english receipt of a full tax invoice")
            << "TfPrn_Loan" << 2 << 2 << "C001"
            << "1"
            << ""
            << "ใบยืมสินค้า" << none << s1en << QStringList{"Receiver", "Delivered By", "Collector", "Manager"} << true
            << "Tax" << true << vat;
        *row("loan slip, delivery order") << "TfPrn_Loan" << 1 << 1 << "C001"
                                          << "0"
                                          << ""
                                          << "ใบยืมสินค้า" << none << s1 << three << false << none << false << none;
    }
}

void TestPrnDO8::titlesByKindAndPurpose()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(int, purpose);
    QFETCH(QString, cust);
    QFETCH(QString, lang);
    QFETCH(QString, layouts);
    QFETCH(QStringList, signatures);
    QFETCH(bool, payment);
    QFETCH(bool, rateAndPercent);
    OPEN_DOC(t, backend, cust, workedLines());
    UiLanguage = lang;
    // With "set-a, loan-slip" in this variable the kind 1 delivery order is titled as a loan and
    // loses its English subtitle; the rest of the page stays the same.
    CustomerLayouts = layouts;
    auto f = prepared(workedRequest(DocNo, kind, purpose), form);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    QTEST(textOn(pl, "QRLabel1"), "title");
    QTEST(textOn(pl, "QRLabel27"), "subtitle");
    QTEST(textOn(pl, "QRLabel48"), "statement");
    QStringList sigs;
    for (const char *c : {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"})
        if (printed(pl, c))
            sigs << textOn(pl, c);
    QCOMPARE(sigs, signatures);
    // printed() gives a bool that adds 0 or 1, so the count of signature lines can be held against
    // the number of captions.
    int lines = 0;
    for (const char *l : {"QRShape5", "QRShape11", "QRShape15", "QRShape2"})
        lines += printed(pl, l);
    QCOMPARE(lines, int(signatures.size())); // a box shown is its caption and its line
    QCOMPARE(printed(pl, "QRLabel32"), payment);
    QCOMPARE(printed(pl, "QRLabel34"), payment);
    // Languages 0 and 2 both take the Thai branch below. In English the cheque line carries its
    // own dots, and QRLabel35 must stay off the page.
    if (payment && lang == "1") {
        QCOMPARE(textOn(pl, "QRLabel32"), QStringLiteral("Being paid for"));
        QCOMPARE(textOn(pl, "QRLabel34"), QStringLiteral("() Cashier Cheque ") + QString(104, '.'));
        QVERIFY(!printed(pl, "QRLabel35"));
    } else if (payment) {
        QCOMPARE(textOn(pl, "QRLabel33"), QStringLiteral("(  ) เงินสด"));
        QVERIFY(textOn(pl, "QRLabel35").startsWith(QStringLiteral("( ในกรณีชำระด้วยเช็ค")));
    }
    QTEST(textOn(pl, "QRLabel29"), "vatCaption");
    QCOMPARE(printed(pl, "QRLabel26"), rateAndPercent);
    // The document set prints the rate without the % sign beside it, so purpose 0 needs its own
    // condition here.
    QCOMPARE(textOn(pl, "TAX_RATE"), rateAndPercent || purpose == 0 ? QStringLiteral("7") : QStringLiteral("<none>"));
    QTEST(textOn(pl, "QRLabel54"), "vatAmount");
    // the data prints in every variant
    QCOMPARE(textOn(pl, "PRO_NAME"), QStringLiteral("น้ำปลาตราปลาหมึก 700 มล."));
    QCOMPARE(textOn(pl, "QRLabel53"), QStringLiteral("288.90"));
    QCOMPARE(textOn(pl, "QRLabel20"), QStringLiteral("ร้านทันโดโร่ จำกัด"));
}

void TestPrnDO8::officeCustomerLinesAndTotals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": thai")) << b << "0";
        QTest::newRow(qPrintable(b + ": english")) << b << "1";
    }
}

void TestPrnDO8::officeCustomerLinesAndTotals()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    QList<Build::SaleLine> lines = workedLines();
    lines.append({"P0002", "ข้าวหอมมะลิ 5 กก.", "1.5", "ถุง", "1234.5", "0", "1851.75", "", "", "7"});
    OPEN_DOC(t, backend, "C001", lines);
    UiLanguage = lang;
    const bool en = lang == "1";
    // The request keeps the totals of the single worked line although two lines worth 2121.75 are
    // stored. The expected 270.00 and 288.90 below therefore prove that the form prints the
    // figures it is given and does not add up the lines. The discount of 12.5 is likewise printed
    // as handed over, with no effect on the other totals.
    PrintRequest r = workedRequest(DocNo, 2, 2);
    r.totalBillDiscount = Money::fromString("12.5");
    auto f = prepared(r);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    // office
    QCOMPARE(textOn(pl, "QRLabel21"), QStringLiteral("12 ถนนนิมมาน ตำบลสุเทพ เชียงใหม่ 50200 "));
    QCOMPARE(textOn(pl, "QRLabel22"), QStringLiteral(" Tel. 053-111111 Email : shop@example.com"));
    QCOMPARE(textOn(pl, "QRLabel30"),
             en ? QStringLiteral("Tax Id.  0505551000001") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  0505551000001"));
    // customer and document box: the name comes from the register, the tax number from the header
    QCOMPARE(textOn(pl, "CUST_NO"), QStringLiteral("C001"));
    QCOMPARE(textOn(pl, "CUST_ATTN"), QStringLiteral("คุณสมชาย"));
    QCOMPARE(textOn(pl, "CUST_NAME"), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    QCOMPARE(textOn(pl, "CUST_CARD"), QStringLiteral("0105551234567"));
    QCOMPARE(textOn(pl, "QRLabel13"), QStringLiteral("99/9 ถนนพหลโยธิน ตำบลในเมือง"));
    QCOMPARE(textOn(pl, "QRLabel18"), QStringLiteral(" เชียงใหม่ 50000 Tel. 053-123456"));
    QVERIFY(!pl.findTextContaining(QStringLiteral("ไม่พิมพ์")).size()); // the third address parts never print
    QCOMPARE(textOn(pl, "REF_ORDER"), QStringLiteral("PO-778"));
    // Years print in the Buddhist era, 543 ahead: 2568 is 2025. The due date below is 30 days on,
    // 5 March to 4 April, which fits the 30-day term.
    QCOMPARE(textOn(pl, "INV_DATE"), QStringLiteral("05/03/2568"));
    // The stored number IVAA2000123 prints in groups of four, one and six characters.
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("IVAA-2-000123"));
    QCOMPARE(textOn(pl, "SALE_NAME"), QStringLiteral("สมหญิง"));
    QCOMPARE(textOn(pl, "CUST_CRE"), QStringLiteral("30 ว."));
    QCOMPARE(textOn(pl, "DUE_DATE"), QStringLiteral("04/04/2568"));
    QCOMPARE(textOn(pl, "QRLabel2"), en ? QStringLiteral("No.") : QStringLiteral("เลขที่"));
    QCOMPARE(textOn(pl, "QRLabel9"), en ? QStringLiteral("Description") : QStringLiteral("รายการ"));
    QCOMPARE(textOn(pl, "QRLabel19"), en ? QStringLiteral("Grand Total") : QStringLiteral("รวมเงินทั้งสิ้น"));
    // each line, in auto order
    const QList<TextHit> codes = pl.findItem("PRO_NO");
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes[0].item->text, QStringLiteral("P0001"));
    QCOMPARE(codes[1].item->text, QStringLiteral("P0002"));
    QVERIFY(codes[0].rect.top() < codes[1].rect.top());
    QStringList line2;
    // Index 1 is the second detail row. Quantity and money are shown with two decimals and grouped
    // thousands, the discount percent without decimals.
    for (const char *c : {"PRO_NAME", "PRO_QTY", "PRO_UNIT", "UNIT_PRICE", "DISCOUNT", "PRICE"})
        line2 << pl.findItem(c).at(1).item->text;
    QCOMPARE(line2, QStringList({"ข้าวหอมมะลิ 5 กก.", "1.50", "ถุง", "1,234.50", "0", "1,851.75"}));
    QCOMPARE(pl.findItem("DISCOUNT").at(0).item->text, QStringLiteral("10"));
    QCOMPARE(pl.findItem("PRICE").at(0).item->text, QStringLiteral("270.00"));
    // totals: the document form's figures
    QCOMPARE(textOn(pl, "QRLabel56"), QStringLiteral("270.00"));
    QCOMPARE(textOn(pl, "QRLabel55"), QStringLiteral("12.50"));
    QCOMPARE(textOn(pl, "QRLabel59"), QStringLiteral("270.00"));
    QCOMPARE(textOn(pl, "QRLabel54"), QStringLiteral("18.90"));
    QCOMPARE(textOn(pl, "QRLabel53"), QStringLiteral("288.90"));
    // margins: top PRN_TOP, bottom 12.5 - PRN_TOP, left PRN_LEFT
    QCOMPARE(pl.setup.marginsMm.top(), 5.0);
    // PRN_TOP is 5 in these settings, so 12.5 - 5 leaves 7.5: moving the print down makes the
    // bottom margin smaller by the same amount.
    QCOMPARE(pl.setup.marginsMm.bottom(), 7.5);
    QCOMPARE(pl.setup.marginsMm.left(), 3.0);
    // QRLabel1 sits 94 units below the top margin: 94 x 25.4 / 96 = 24.87 mm, so 29.87 mm from the
    // paper's edge.
    QCOMPARE(pl.findItem("QRLabel1").first().rect.top(), 5.0 + px(94));
}

// The grand total decides whether words are printed, and the amount due decides which. A grand
// total of 0 with 50 due leaves the label empty, while 100 with -5 due prints the words for zero.
// In the English row the amount due of 1500.005 is spelled out, not the grand total of 1500, and
// its tie goes up to 1500.01.
void TestPrnDO8::amountInWords_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("expected"); // amount text given to the words routine; "" for an empty label
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": thai")) << b << "0"
                                                << "288.9"
                                                << "288.9"
                                                << "288.90";
        QTest::newRow(qPrintable(b + ": english")) << b << "1"
                                                   << "1500"
                                                   << "1500.005"
                                                   << "1500.01";
        QTest::newRow(qPrintable(b + ": lao")) << b << "2"
                                               << "21"
                                               << "21"
                                               << "21.00";
        QTest::newRow(qPrintable(b + ": deposit covers the total")) << b << "0"
                                                                    << "100"
                                                                    << "-5"
                                                                    << "-5.00";
        QTest::newRow(qPrintable(b + ": grand total 0")) << b << "0"
                                                         << "0"
                                                         << "50"
                                                         << "";
    }
}

void TestPrnDO8::amountInWords()
{
    QFETCH(QString, backend);
    QFETCH(QString, lang);
    QFETCH(QString, grand);
    QFETCH(QString, due);
    QFETCH(QString, expected);
    OPEN_DOC(t, backend, "C001", workedLines());
    UiLanguage = lang;
    PrintRequest r = workedRequest(DocNo, 2, 1);
    r.grandTotal = Money::fromString(grand);
    r.setAmountDue(Money::fromString(due));
    auto f = prepared(r);
    const QString label = textOn(f->pages(), "QRLabel23");
    if (expected.isEmpty()) {
        QCOMPARE(label, QStringLiteral("<none>"));
        return;
    }
    // The expected text is made with the words functions themselves, so this comparison proves the
    // choice of language and amount, not the wording. The two checks below hold fixed Thai text
    // for that.
    const QString words = lang == "1"   ? AmountToEnglishWords(expected)
                          : lang == "2" ? AmountToLaoWords(expected)
                                        : AmountToThaiWords(expected);
    QCOMPARE(label, QLatin1Char('<') + words + QLatin1Char('>'));
    if (QTest::currentDataTag() == backend + ": thai")
        QVERIFY(label.contains(QStringLiteral("สองร้อยแปดสิบแปดบาท")) && label.contains(QStringLiteral("เก้าสิบสตางค์")));
    // A negative amount is spelled as zero baht, with no word for the minus.
    if (due.startsWith('-'))
        QCOMPARE(label, QStringLiteral("<ศูนย์บาทถ้วน>"));
}

// LINE1 "0" means pre-printed paper: frames and captions stay off and the data still prints, while
// "1" and "7" both give the drawn layout. Purpose 0 drops frames, captions and title even on plain
// paper. HIDE_DATE "0" is the value that hides the dates; "1" and an empty text both show them.
void TestPrnDO8::stationeryDocumentSetAndDates_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("hideDate");
    QTest::addColumn<bool>("frames");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<bool>("title");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": plain paper")) << b << "1" << 1 << "1" << true << true << true;
        QTest::newRow(qPrintable(b + ": pre-printed stationery")) << b << "0" << 1 << "1" << false << false << true;
        QTest::newRow(qPrintable(b + ": document set on plain paper"))
            << b << "1" << 0 << "1" << false << false << false;
        QTest::newRow(qPrintable(b + ": hidden dates")) << b << "1" << 1 << "0" << true << true << true;
        QTest::newRow(qPrintable(b + ": other LINE1 keeps the drawn layout"))
            << b << "7" << 1 << "" << true << true << true;
    }
}

void TestPrnDO8::stationeryDocumentSetAndDates()
{
    QFETCH(QString, backend);
    QFETCH(QString, line1);
    QFETCH(int, purpose);
    QFETCH(QString, hideDate);
    QFETCH(bool, frames);
    QFETCH(bool, captions);
    QFETCH(bool, title);
    OPEN_DOC(t, backend, "C001", workedLines());
    // The settings written here replace the standard ones and must come before prepared(). The
    // later check that QRLabel30 does not print depends on the empty OF_TAXID.
    QVERIFY(Build::setSettings(t.db(),
                               QStringLiteral("LINE1 = '%1', HIDE_DATE = '%2', OF_TAXID = ''").arg(line1, hideDate)));
    auto f = prepared(workedRequest(DocNo, 2, purpose));
    const PageList &pl = f->pages();
    for (const char *s : {"QRShape10", "QRShape3", "QRShape4", "QRShape7", "QRShape6"})
        QCOMPARE(printed(pl, s), frames);
    for (const char *c : {"QRLabel3", "QRLabel4", "QRLabel42", "QRLabel7", "QRLabel12", "QRLabel28", "QRLabel19"})
        QVERIFY2(printed(pl, c) == captions, c);
    QCOMPARE(printed(pl, "QRShape5"), captions);      // signature lines go with the captions
    QCOMPARE(printed(pl, "QRLabel25"), purpose != 0); // their captions stay on stationery
    QCOMPARE(printed(pl, "QRLabel1"), title);
    QCOMPARE(printed(pl, "QRLabel27"), title);
    QCOMPARE(textOn(pl, "QRLabel20"), QStringLiteral("ร้านทันโดโร่ จำกัด")); // office lines and data always
    QVERIFY(printed(pl, "QRLabel21"));
    QVERIFY(!printed(pl, "QRLabel30")); // no office tax number: empty line
    QCOMPARE(textOn(pl, "CUST_NAME"), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    QCOMPARE(textOn(pl, "QRLabel53"), QStringLiteral("288.90"));
    const bool dates = hideDate != "0";
    QCOMPARE(printed(pl, "INV_DATE"), dates);
    QCOMPARE(printed(pl, "DUE_DATE"), dates);
    if (!dates)
        QCOMPARE(textOn(pl, "QRLabel3"), QStringLiteral("วันที่"));
}

// LINE4 is read in two ways. The invoice form hides the logo for "0", and an empty setting still
// asks for it; the two slips show it for "1" only. The outcome "stops" covers a wanted logo whose
// file is missing or is no picture.
void TestPrnDO8::logo_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<QString>("file");    // "", "picture", "garbage"
    QTest::addColumn<QString>("outcome"); // "shown", "hidden", "stops"
    for (const QString &b : TestDb::backends()) {
        const auto row = [&b](const char *form, const char *line4, const char *file, const char *outcome) {
            QTest::addRow("%s: %s, LINE4 '%s', file '%s'", qPrintable(b), form, line4, file)
                << b << QString::fromLatin1(form) << QString::fromLatin1(line4) << QString::fromLatin1(file)
                << QString::fromLatin1(outcome);
        };
        row("TfPrnDO8", "0", "", "hidden");
        row("TfPrnDO8", "1", "picture", "shown");
        row("TfPrnDO8", "", "picture", "shown");
        row("TfPrnDO8", "1", "", "stops");
        row("TfPrnDO8", "", "", "stops");
        row("TfPrnDO8", "1", "garbage", "stops");
        // The other print roads: half-letter customer copy, credit note, purchase order, slips.
        for (const char *form :
             {"TfprnDO4s_cus", "TfprnNOTE8_1_1", "TfPrnORD3", "TfPrnDO8new", "TfPrnDO8Xnew", "TfPrnDO89_Taluga"}) {
            row(form, "0", "", "hidden");
            row(form, "1", "picture", "shown");
            row(form, "1", "", "stops");
        }
        for (const char *form : {"TfPos_Slip_Detail_Vat", "TfPos_Slip_Detail"}) {
            row(form, "0", "", "hidden");
            row(form, "", "", "hidden"); // the slips print it only for "1"
            row(form, "1", "picture", "shown");
            row(form, "1", "garbage", "stops");
        }
    }
}

// A logo the settings ask for but that cannot be read stops the set-up: nothing is laid out,
// previewed or printed, the message names the file (and no folder of the machine), and the form
// is released. Where the settings hide the logo the file need not exist.
void TestPrnDO8::logo()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(QString, line4);
    QFETCH(QString, file);
    QFETCH(QString, outcome);
    OPEN_DOC(t, backend, "C001", workedLines());
    // PRN_LEFT is 0 so that the position check further down can compare with px() alone.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '%1', PRN_LEFT = 0").arg(line4)));
    const QString path = QDir(t.folder()).filePath("logo.bmp");
    // The rows without a file need it truly absent, so a logo.bmp that the folder may already hold
    // is removed first.
    QFile::remove(path);
    if (file == "picture") {
        QImage img(120, 120, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        QVERIFY(img.save(path, "BMP"));
    } else if (file == "garbage") {
        QFile g(path);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("not a bitmap");
    }
    const PrintRequest request = workedRequest(DocNo, 2, 1);
    // The failing road below creates the form directly and does not go through prepared(), so the
    // request has to reach the print variables here.
    request.applyToPrintVariables();
    if (outcome != "stops") {
        auto f = prepared(request, form);
        QVERIFY2(f->errorText().isEmpty(), qPrintable(f->errorText()));
        const PageList &pl = f->pages();
        QVERIFY(pl.pageCount() >= 1);
        QCOMPARE(printed(pl, "QRImage1"), outcome == "shown");
        if (outcome == "shown")
            QCOMPARE(pl.findItem("QRImage1").first().item->image.width(), 120);
        // A shown logo pushes the shop name to the right: its left edge is at 84 units, 22.2 mm,
        // with the logo and at 10 units, 2.6 mm, without.
        if (form == "TfPrnDO8")
            QCOMPARE(pl.findItem("QRLabel20").first().rect.left(), px(outcome == "shown" ? 84 : 10));
        return;
    }

    std::unique_ptr<PrintFormBase> counted(CreatePrintForm(form));
    QVERIFY(!counted->prepare());
    QCOMPARE(counted->pages().pageCount(), 0);
    const QString message = counted->errorText();
    QVERIFY2(message.contains(QStringLiteral("\"logo.bmp\"")), qPrintable(message));
    QVERIFY2(!message.contains(t.folder()) && !message.contains(QLatin1Char('/')), qPrintable(message));
    // A missing file and a file that is no picture have different messages, so the user can tell
    // what to put right.
    QVERIFY2(message.contains(file.isEmpty() ? QStringLiteral("ไม่พบไฟล์") : QStringLiteral("ไม่ใช่รูปภาพ")),
             qPrintable(message));

    // Through the callers' road: the preview and the printout each show the message and release.
    ScriptedPrompt prompt;
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("out.pdf"));
    // Output goes to a PDF file in place of a printer, and the file's absence at the end shows
    // that nothing was printed. The setup refers to the local pdf, so it is cleared again before
    // that string goes away.
    PrintFormBase::setPrinterSetup([&pdf](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    for (const QString &view1 : {QStringLiteral("0"), QStringLiteral("1")}) {
        // QPointer turns null when the form is destroyed, which is how the release is seen.
        QPointer<PrintFormBase> f = CreatePrintForm(form);
        QVERIFY(!RunPrintForm([&f] { return f.data(); }, view1));
        // A deletion put off with deleteLater() needs an event loop, and none runs here. This call
        // carries out pending deletions at once; without it the null check could come too early.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(f.isNull(), qPrintable(view1));
        // The prompt collects messages over both passes, one from each: 1 after the preview, 2
        // after the printout.
        QCOMPARE(prompt.messages().size(), view1 == "0" ? 1 : 2);
        QCOMPARE(prompt.messages().last(), message);
    }
    PrintFormBase::setPrinterSetup({});
    QVERIFY(!QFileInfo::exists(pdf));
}

// A detail row is 20 units high; the first extra line adds 24 and the second 20 more, giving 44
// and 64. A serial number without a lot moves up into the first extra line. Three blanks count as
// text and still open a line, and FG_SN "0" suppresses both lines although the values are stored.
void TestPrnDO8::lotAndSerialLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("fgSn");
    QTest::addColumn<QString>("attrib");
    QTest::addColumn<QString>("attrib2");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    const QString none = QStringLiteral("<none>");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": both")) << b << "1"
                                                << "LOT-1"
                                                << "SN-1" << 64.0 << "LOT-1"
                                                << "SN-1";
        QTest::newRow(qPrintable(b + ": lot only")) << b << "1"
                                                    << "LOT-1"
                                                    << "" << 44.0 << "LOT-1" << none;
        QTest::newRow(qPrintable(b + ": serial only moves up")) << b << "1"
                                                                << ""
                                                                << "SN-1" << 44.0 << "SN-1" << none;
        QTest::newRow(qPrintable(b + ": blank counts as text")) << b << "1"
                                                                << "   "
                                                                << "" << 44.0 << "   " << none;
        QTest::newRow(qPrintable(b + ": none")) << b << "1"
                                                << ""
                                                << "" << 20.0 << none << none;
        QTest::newRow(qPrintable(b + ": switched off")) << b << "0"
                                                        << "LOT-1"
                                                        << "SN-1" << 20.0 << none << none;
    }
}

void TestPrnDO8::lotAndSerialLines()
{
    QFETCH(QString, backend);
    QFETCH(QString, fgSn);
    QFETCH(QString, attrib);
    QFETCH(QString, attrib2);
    QFETCH(double, height);
    // The second product is there as a ruler: the distance between the tops of the two rows is the
    // full height of the first.
    QList<Build::SaleLine> lines = {{"P1", "มีล็อต", "1", "ชิ้น", "10", "0", "10", attrib, attrib2},
                                    {"P2", "ถัดไป", "1", "ชิ้น", "10", "0", "10", "", ""}};
    OPEN_DOC(t, backend, "C001", lines);
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("FG_SN = '%1'").arg(fgSn)));
    auto f = prepared(workedRequest(DocNo, 2, 1));
    const PageList &pl = f->pages();
    const QList<TextHit> codes = pl.findItem("PRO_NO");
    QCOMPARE(codes.size(), 2);
    QVERIFY(qAbs(codes[1].rect.top() - codes[0].rect.top() - px(height)) < 1e-9);
    QTEST(textOn(pl, "QRLabel40"), "second");
    QTEST(textOn(pl, "QRLabel41"), "third");
}

// A page holds 17 of these lines, so 17 fit on one page and 40 need three: 17, 17 and 6. A
// document without lines and a number that is not stored still give one page.
void TestPrnDO8::longEmptyAndMissingDocuments_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("pages");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": 40 lines")) << b << 40 << true << 3;
        QTest::newRow(qPrintable(b + ": 17 lines fill one page")) << b << 17 << true << 1;
        QTest::newRow(qPrintable(b + ": no lines")) << b << 0 << true << 1;
        QTest::newRow(qPrintable(b + ": number not stored")) << b << 0 << false << 1;
    }
}

void TestPrnDO8::longEmptyAndMissingDocuments()
{
    QFETCH(QString, backend);
    QFETCH(int, lines);
    QFETCH(bool, stored);
    QFETCH(int, pages);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(addCustomers(t));
    QVERIFY(standardSettings(t));
    if (stored)
        QVERIFY(Build::saleWithLines(t.db(), {DocNo, 2, "C001"}, manyLines(lines)));
    useDatabase(t);
    // The empty documents get a grand total of 0, which removes the words. QRLabel53 is still
    // expected to read 288.90 there, so the printed figure does not come from this field.
    PrintRequest r = workedRequest(DocNo, 2, 1);
    if (lines == 0)
        r.grandTotal = Money();
    auto f = prepared(r);
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), pages);
    for (int p = 0; p < pages; ++p) {
        // page header and footer, with the totals, on every page
        QVERIFY(printed(pl, "QRLabel20", p));
        QVERIFY(printed(pl, "QRLabel1", p));
        QVERIFY(printed(pl, "QRLabel12", p));
        QCOMPARE(textOn(pl, "QRLabel53", p), QStringLiteral("288.90"));
        QVERIFY(printed(pl, "QRShape6", p));
        // The bottom of a detail row must not pass the top of QRShape7 on the same page. Taking
        // the shape at index p works because it prints once on each page, in page order. The 1e-6
        // absorbs floating-point error.
        for (const TextHit &h : pl.findItem("PRO_NO"))
            if (h.page == p)
                QVERIFY(h.rect.bottom() <= pl.findItem("QRShape7").at(p).rect.top() + 1e-6);
    }
    const QList<TextHit> codes = pl.findItem("PRO_NO");
    QCOMPARE(codes.size(), lines);
    // The codes run on across the pages, so a line lost, repeated or moved at a page break breaks
    // the sequence.
    for (int i = 0; i < lines; ++i)
        QCOMPARE(codes[i].item->text, QStringLiteral("P%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    // Pages count from 0, so the 18th line belongs on the second page.
    if (lines == 40)
        QCOMPARE(codes[17].page, 1);
    if (lines == 0)
        QVERIFY(!printed(pl, "QRLabel23")); // grand total 0: no words
    // With no stored header the customer and date are absent, and with no customer to look up the
    // title is the abbreviated one. The number in QRLabel57 still prints, since it comes from the
    // request.
    if (!stored) {
        QVERIFY(!printed(pl, "CUST_NO"));
        QVERIFY(!printed(pl, "CUST_NAME"));
        QVERIFY(!printed(pl, "INV_DATE"));
        QCOMPARE(textOn(pl, "QRLabel1"), QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ"));
        QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("IVAA-2-000123"));
    }
}

void TestPrnDO8::callerProtocol_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("view1");
    for (const QString &b : TestDb::backends()) {
        // The value passed to PrintTradeDocument() decides: "0" previews, "1" prints and "2"
        // builds no form at all. The test stores a different VIEW1 in the database to show that
        // the passed copy wins.
        QTest::newRow(qPrintable(b + ": preview")) << b << "0";
        QTest::newRow(qPrintable(b + ": print")) << b << "1";
        QTest::newRow(qPrintable(b + ": nothing")) << b << "2";
    }
}

void TestPrnDO8::callerProtocol()
{
    QFETCH(QString, backend);
    QFETCH(QString, view1);
    OPEN_DOC(t, backend, "C001", workedLines());
    // The setting changes after the document form took its copy: the form must still go.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("VIEW1 = '%1'").arg(view1 == "0" ? "1" : "0")));
    const QString pdf = QDir(t.folder()).filePath("printed.pdf");
    PrintFormBase::setPrinterSetup([pdf](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    ScriptedPrompt prompt;
    PrintRequest r = workedRequest(DocNo, 2, 2);
    r.itemCodeFlag = "1";
    PrintFormBase *form = PrintTradeDocument(r, view1);
    // the hand-over landed in the print variables in every case
    QCOMPARE(CurrentDocumentNo, DocNo);
    QCOMPARE(PrintDocumentKind, 2);
    QCOMPARE(PrintPurposeNumber, 2);
    QCOMPARE(PrintItemCodeFlag, QStringLiteral("1"));
    QCOMPARE(PrintAmountDueText, QStringLiteral("288.90"));
    QCOMPARE(PrintVatText, QStringLiteral("18.90"));
    // The form is reached through its global pointer and held in a QPointer, because the printing
    // call returns null even though the form is still waiting to be destroyed.
    QPointer<TfPrnDO8> last = fPrnDO8;
    if (view1 == "2") {
        QVERIFY(!form);
        QVERIFY(!last);
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QVERIFY(last);
    if (view1 == "0") {
        QVERIFY(form);
        // The call comes back while the preview is still open, so the dialog can be examined and
        // closed from here. The form must keep its database open as long as it shows; reject()
        // ends the preview, after which the form has to go.
        QPrintPreviewDialog *dlg = form->previewDialog();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(form->database().isOpen());
        QVERIFY(last->pages().findText(QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")).found());
        dlg->reject();
    } else {
        QVERIFY(!form);
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }
    QTRY_VERIFY(last.isNull()); // released after the preview or printout that ran
    QVERIFY(prompt.messages().isEmpty());
}

void TestPrnDO8::failedQueryReleasesForm_data()
{
    addBackendRows();
}

void TestPrnDO8::failedQueryReleasesForm()
{
    QFETCH(QString, backend);
    OPEN_DOC(t, backend, "C001", workedLines());
    // Customers, settings and the header remain, so it is the reading of the detail lines that
    // fails.
    QVERIFY(t.exec(QStringLiteral("drop table invoice1")));
    ScriptedPrompt prompt;
    PrintTradeDocument(workedRequest(DocNo, 2, 1), "0");
    QPointer<TfPrnDO8> last = fPrnDO8;
    QCOMPARE(prompt.messages().size(), 1); // the database's error, and nothing previewed
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            !qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
    QTRY_VERIFY(last.isNull());
}

void TestPrnDO8::startupFormsAndReceiptTotals_data()
{
    addBackendRows();
}

void TestPrnDO8::startupFormsAndReceiptTotals()
{
    QFETCH(QString, backend);
    OPEN_DOC(t, backend, "C001", workedLines());
    {
        // The forms are children of this object. Leaving the block destroys it and the forms with
        // it, and the global pointers must be null afterwards.
        QObject program;
        CreateStartupPrintForms(&program);
        QVERIFY(fprnDO4s_cus && fPrn_Loan);
        QCOMPARE(fprnDO4s_cus->parent(), &program);
        QVERIFY(!fprnDO4s_cus->database().isOpen()); // named, not opened
        QVERIFY(!fPrn_Loan->database().isOpen());
    }
    QVERIFY(!fprnDO4s_cus && !fPrn_Loan);

    // The receipt layout recomputes from the stored lines (both drivers' number forms) but prints
    // the caller's figures: VAT, grand total and words from TotalVat and GrandTotal. The counter
    // hands over no shown texts and no amount due, and a deposit's amount due is not the total.
    PrintRequest r = workedRequest(DocNo, 2, 2);
    r.itemCodeFlag = "0";
    r.totalVat = Money::fromString("18.9");
    r.grandTotal = Money::fromString("288.9");
    r.vatText.clear();
    r.amountDueText.clear();
    // 80 is a decoy: if the layout took the amount due, both QRLabel53 and the words would differ
    // from 288.90.
    r.amountDue = Money::fromString("80");
    auto f = prepared(r, "TfprnDO4s_cus");
    auto *receipt = static_cast<TfprnDO4s_cus *>(f.get());
    QCOMPARE(receipt->computedTotals().vat, Money::fromString("18.9"));
    QCOMPARE(receipt->computedTotals().grandTotal, Money::fromString("288.9"));
    // For VAT kinds this layout leaves the sum after discount at 0, so a zero is the right result
    // and not a missing one.
    QCOMPARE(receipt->computedTotals().afterDiscount, Money());
    const PageList &pl = f->pages();
    QCOMPARE(textOn(pl, "QRLabel7"), QStringLiteral("รหัส"));
    QCOMPARE(textOn(pl, "PRO_NO"), QStringLiteral("P0001"));
    QCOMPARE(textOn(pl, "QRLabel54"), QStringLiteral("18.90"));
    QCOMPARE(textOn(pl, "QRLabel53"), QStringLiteral("288.90"));
    QCOMPARE(textOn(pl, "QRLabel23"),
             QLatin1Char('<') + AmountToThaiWords(QStringLiteral("288.90")) + QLatin1Char('>'));
}

void TestPrnDO8::pdfSmoke()
{
    // A full receipt/tax invoice with logo and lot lines, for a person to look at; kept when
    // TANDORO_PRINTFORMS_SAMPLE_DIR is set.
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    QVERIFY(addCustomers(t));
    QVERIFY(standardSettings(t));
    // LINE4 "1" makes the logo compulsory, so logo.bmp has to be saved before the form is
    // prepared.
    QVERIFY(Build::setSettings(t.db(), QStringLiteral("LINE4 = '1', PRN_LEFT = 0")));
    QList<Build::SaleLine> lines = workedLines();
    lines.append({"P0002", "ข้าวหอมมะลิ 5 กก.", "2", "ถุง", "185", "0", "370", "", ""});
    lines.append({"P0003", "น้ำดื่ม 600 มล. แพ็ค 12", "4", "แพ็ค", "52.5", "5", "199.5", "LOT-240301", ""});
    QVERIFY(Build::saleWithLines(t.db(), {DocNo, 2, "C001"}, lines));
    useDatabase(t);
    QImage logo(240, 240, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        QPainter p(&logo);
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(20, 20, 200, 200);
    }
    QVERIFY(logo.save(QDir(t.folder()).filePath("logo.bmp"), "BMP"));
    PrintRequest r = workedRequest(DocNo, 2, 2);
    // 270 + 370 + 199.50 = 839.50; 7 % of it is 58.765, rounded to 58.77, and the total is 898.27.
    // The form does not compute these, so they must be changed by hand with the lines.
    r.totalBeforeVat = Money::fromString("839.5");
    r.totalAfterDiscount = Money::fromString("839.5");
    r.setVat(Money::fromString("58.77"));
    r.grandTotal = Money::fromString("898.27");
    r.setAmountDue(Money::fromString("898.27"));
    auto f = prepared(r);
    // The temporary folder deletes itself at the end, so the files last only when the environment
    // variable names another folder.
    QTemporaryDir tmp;
    const QByteArray keep = qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR");
    const QString dir = keep.isEmpty() ? tmp.path() : QString::fromLocal8Bit(keep);
    const QString pdf = dir + QStringLiteral("/prndo8-sample.pdf");
    QString err;
    QVERIFY2(f->report().exportPdf(pdf, &err), qPrintable(err));
    QVERIFY(QFileInfo(pdf).size() > 2000);
    // Without pdftoppm the test ends here as passed, and the font check below is left out as well;
    // pdffonts belongs to the same set of tools.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-png"), pdf,
                                         dir + QStringLiteral("/prndo8-sample")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFileInfo::exists(dir + QStringLiteral("/prndo8-sample-1.png")));
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    QVERIFY(fonts.waitForFinished(10000));
    const QString out = QString::fromUtf8(fonts.readAllStandardOutput());
    // Both fonts must be listed in the PDF itself: when a font is not installed, Qt quietly
    // substitutes another, and the text would be laid out with other widths.
    QVERIFY2(out.contains(QLatin1String("Kinnari")) && out.contains(QLatin1String("Umpush")), qPrintable(out));
}

// The preview dialog is a widget, so a full QApplication is needed. The moc include belongs here
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPrnDO8)
#include "tst_prndo8.moc"
