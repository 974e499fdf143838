/*
 * Builds a small sales history in a test database, prints the credit note made from it and
 * compares texts, figures and places on the laid-out page with fixed expectations. storeCreditNote
 * writes two invoices and the note, useDatabase points the program at that database, and
 * printedNote hands the figures over through print variables before it creates and prepares the
 * form. Settings and UiLanguage therefore have to be in place before printedNote is called. Two
 * data-driven tests read the page list; the last test writes a PDF and reads its text back.
 */
#include <QProcess>
#include <QtTest>

#include "platform/report/reportoutput.h"
#include "printfixture.h"
#include "printforms/cfprnNOTE8_1_1.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "support/pagetext.h"
#include "support/requiretool.h"

// The credit note printed as credit note / tax invoice: its lines grouped by the invoice they
// correct, the old value of those invoices once each, the credit-note form's figures with their
// words, titles, captions and pre-printed stationery.

namespace
{
// The number as stored. On paper it is split around its fifth character and reads IVAA-2-000003.
const QString NoteNo = QStringLiteral("IVAA2000003");

// Invoices A (two lines, 2,000.00) and B (300.00), and the credit note against them: its lines
// are stored A, B, A and credit 1,000.00 in all, 7 % on every line.
bool storeCreditNote(TestDb &t, const QString &custNo, const QString &ofNo)
{
    using Build::SaleLine;
    if (!addCustomers(t) || !standardSettings(t))
        return false;
    // The invoices go in before the note, whose lines name them by number and carry the old total
    // of the line they correct.
    if (!Build::saleWithLines(t.db(), {"IVAA2000001", 2, custNo},
                              {{"P1", "น้ำปลา", "5", "ขวด", "300", "0", "1500", "", ""},
                               {"P2", "ข้าวสาร", "1", "ถุง", "500", "0", "500", "", ""}}) ||
        !Build::saleWithLines(t.db(), {"IVAA2000002", 2, custNo},
                              {{"P3", "น้ำตาล", "3", "ถุง", "100", "0", "300", "", ""}}))
        return false;
    // Credit lines hold negative quantities and amounts: -2 × 300 = -600 here, then -1 × 100 =
    // -100 and -0.6 × 500 = -300, which makes -1,000 in all.
    SaleLine a1{"P1", "น้ำปลา", "-2", "ขวด", "300", "0", "-600", "", ""};
    a1.invRef = QStringLiteral("IVAA2000001"), a1.invDate = QStringLiteral("02/03/2568"), a1.oldTotal = "1500";
    SaleLine b{"P3", "น้ำตาล", "-1", "ถุง", "100", "0", "-100", "", ""};
    b.invRef = QStringLiteral("IVAA2000002"), b.invDate = QStringLiteral("03/03/2568"), b.oldTotal = "300";
    // Stored after the line for invoice B, so the page can only show A, A, B if the form regroups
    // the lines.
    SaleLine a2{"P2", "ข้าวสาร", "-0.6", "ถุง", "500", "0", "-300", "", ""};
    a2.invRef = QStringLiteral("IVAA2000001"), a2.invDate = QStringLiteral("02/03/2568"), a2.oldTotal = "500";
    Build::SaleHeader h{NoteNo, 0, custNo};
    h.ofNo = ofNo;
    // The reason for the credit is added by a separate update once the note exists; it is the text
    // expected later in REF_ORDER.
    return Build::saleWithLines(t.db(), h, {a1, b, a2}) &&
           t.exec(QStringLiteral("update invoice set ref_order = 'สินค้าชำรุด คืนบางส่วน', sale_no = 'S01' where "
                                 "inv_no = '%1'")
                      .arg(NoteNo));
}

// What the credit-note form hands over: credit 1,000.00, VAT 70.00, grand total 1,070.00, negative.
PrintRequest noteRequest()
{
    PrintRequest r;
    r.documentNo = NoteNo;
    r.documentKind = 0;
    r.purpose = PrintPurpose::Document;
    // These figures are fixed and not added up from the stored lines. With prices that include VAT
    // the page therefore still shows -70.00, while the form's own amount is 1,000 × 7 / 107 =
    // 65.42, negative.
    r.totalBeforeVat = Money::fromString("-1000");
    r.setVat(Money::fromString("-70"));
    r.grandTotal = Money::fromString("-1070");
    r.setAmountDue(r.grandTotal);
    return r;
}

// Returns null if the factory gives no object or one of another class. A failed prepare() is only
// logged and the form is returned all the same, so the comparisons in the caller have to catch it.
std::unique_ptr<TfprnNOTE8_1_1> printedNote()
{
    noteRequest().applyToPrintVariables();
    std::unique_ptr<TfprnNOTE8_1_1> f(
        qobject_cast<TfprnNOTE8_1_1 *>(CreatePrintForm(QStringLiteral("TfprnNOTE8_1_1"))));
    if (f && !f->prepare())
        qWarning() << "prepare failed:" << f->errorText();
    return f;
}

} // namespace

class TestCreditNotePrint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each data row, so shared variables set by
    // one row are reset before the next.
    void init() { ResetSharedVariables(); }
    void linesAndFigures_data();
    void linesAndFigures();
    void titlesAndStationery_data();
    void titlesAndStationery();
    void pdf();
};

void TestCreditNotePrint::linesAndFigures_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("ofNo");
    // The three cases are repeated for each backend that TestDb lists; two backends would give six
    // rows.
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": VAT added")) << b << "0"
                                                     << "000";
        QTest::newRow(qPrintable(b + ": VAT included")) << b << "1"
                                                        << "000";
        // A branch without a settings row of its own prints under the main office's row.
        QTest::newRow(qPrintable(b + ": office without settings row")) << b << "0"
                                                                       << "077";
    }
}

// Lines by the invoice they correct, the old value once per invoice, the true value, and the
// handed-over figures with the words of the grand total they show.
void TestCreditNotePrint::linesAndFigures()
{
    QFETCH(QString, backend);
    QFETCH(QString, typeVat);
    QFETCH(QString, ofNo);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(storeCreditNote(t, QStringLiteral("C001"), ofNo));
    // Has to follow storeCreditNote, which calls standardSettings, and to precede the print, which
    // is expected to depend on the value.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat));
    useDatabase(t);
    UiLanguage = QStringLiteral("0");
    auto f = printedNote();
    QVERIFY(f);
    // A reference into the form, so f must stay alive as long as pl is used.
    const PageList &pl = f->pages();
    QCOMPARE(pl.pageCount(), 1);
    // Stored as A, B, A, printed as A, A, B. Inside A the stored order is kept, which the prices
    // below show: -600.00 comes before -300.00.
    QCOMPARE(allTexts(pl, "INV_REF"), (QStringList{"IVAA-2-000001", "IVAA-2-000001", "IVAA-2-000002"}));
    QCOMPARE(allTexts(pl, "LINE_INV_DATE"), (QStringList{"02/03/2568", "02/03/2568", "03/03/2568"}));
    QCOMPARE(allTexts(pl, "PRICE"), (QStringList{"-600.00", "-300.00", "-100.00"}));
    QCOMPARE(allTexts(pl, "PRO_QTY"), (QStringList{"-2.00", "-0.60", "-1.00"}));
    const auto refs = pl.findItem(QStringLiteral("INV_REF"));
    // The lists above follow the order of the page items. The rectangles prove that the same order
    // holds down the paper.
    QVERIFY(refs[0].rect.top() < refs[1].rect.top() && refs[1].rect.top() < refs[2].rect.top());
    // Old value: A (1,500 + 500) and B (300), each once although A is referred to twice.
    QCOMPARE(textOn(pl, "QRLabel40"), QStringLiteral("2,300.00"));
    // True value: old value less the credit, with the VAT part of prices that include it.
    QCOMPARE(textOn(pl, "QRLabel41"), QStringLiteral("1,300.00"));
    // Credit, VAT and grand total are the values from noteRequest(), so they are the same in every
    // row, whatever TYPE_VAT says.
    QCOMPARE(textOn(pl, "QRLabel42"), QStringLiteral("-1,000.00"));
    QCOMPARE(textOn(pl, "QRLabel43"), QStringLiteral("-70.00"));
    QCOMPARE(textOn(pl, "QRLabel44"), QStringLiteral("-1,070.00"));
    // The words leave out the sign: the total is -1,070.00, the text says one thousand and seventy
    // baht exactly.
    QCOMPARE(textOn(pl, "QRLabel45"), QStringLiteral("< หนึ่งพัน เจ็ดสิบบาทถ้วน>"));
    QCOMPARE(textOn(pl, "TAX_RATE"), QStringLiteral("7"));
    QCOMPARE(textOn(pl, "QRLabel57"), QStringLiteral("IVAA-2-000003"));
    QCOMPARE(textOn(pl, "REF_ORDER"), QStringLiteral("สินค้าชำรุด คืนบางส่วน"));
    // The settings row (the office's, else the main office's): shop texts and margins.
    QCOMPARE(textOn(pl, "QRLabel20"), QStringLiteral("ร้านทันโดโร่ จำกัด"));
    QCOMPARE(textOn(pl, "QRLabel29"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0505551000001"));
    // Not further left than 5.6 mm, and in the next line not higher than 7.4 mm; the 0.01 absorbs
    // rounding in the layout.
    QVERIFY(pl.findItem(QStringLiteral("QRLabel20")).first().rect.left() >= 3 + 2.6 - 0.01);
    QVERIFY(pl.findItem(QStringLiteral("QRLabel1")).first().rect.top() >= 5 + 2.4 - 0.01);
    // The form's own VAT follows TYPE_VAT: on top, or the part inside the prices.
    QCOMPARE(f->amounts().vat.toString(2),
             typeVat == QLatin1String("0") ? QStringLiteral("-70.00") : QStringLiteral("-65.42"));
    // The footer stands at the foot of the Letter page.
    QVERIFY(pl.findItem(QStringLiteral("QRLabel44")).first().rect.top() > 279.4 - 78.6 - 12.5);
}

void TestCreditNotePrint::titlesAndStationery_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cust");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("oldCaption");
    QTest::addColumn<QString>("reasonCaption");
    QTest::addColumn<QStringList>("signatures");
    // Either the exact text expected in QRLabel45 or one of the markers "english" and "lao", which
    // titlesAndStationery() handles in branches of their own.
    QTest::addColumn<QString>("words");
    const QStringList thaiSign{"ผู้รับของ", "ผู้คืนของ", "ผู้จัดการ"};
    const QString thaiWords = QStringLiteral("< หนึ่งพัน เจ็ดสิบบาทถ้วน>");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": full tax invoice")) << b << "C001"
                                                            << "0"
                                                            << "1"
                                                            << "ใบลดหนี้ / ใบกำกับภาษี"
                                                            << "มูลค่าสินค้าตามใบกำกับภาษีเดิม"
                                                            << "** เหตุผลในการลดหนี้" << thaiSign << thaiWords;
        QTest::newRow(qPrintable(b + ": customer without contact: abbreviated"))
            << b << "C002"
            << "0"
            << "1"
            << "ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ"
            << "มูลค่าสินค้าตามใบกำกับภาษีเดิม"
            << "** เหตุผลในการลดหนี้" << thaiSign << thaiWords;
        // With LINE1 at "0" the old-value and reason captions are expected as None, while title,
        // signature texts and words stay as on plain paper.
        QTest::newRow(qPrintable(b + ": pre-printed stationery"))
            << b << "C001"
            << "0"
            << "0"
            << "ใบลดหนี้ / ใบกำกับภาษี" << None << None << thaiSign << thaiWords;
    }
    // The two language rows run on the first backend only.
    const QString b = TestDb::backends().first();
    // C002 gets the abbreviated title in Thai, but in English the title is the same plain one, so
    // this row pins that difference too.
    QTest::newRow("English") << b << "C002"
                             << "1"
                             << "1"
                             << "Credit Note / Tax Invoice"
                             << "Old Value"
                             << "** Reference" << QStringList{"Receiver", "Delivered", "Manager"} << "english";
    // Language "2" changes only the amount in words; title, captions and signature texts are still
    // expected in Thai.
    QTest::newRow("Lao words, Thai captions") << b << "C001"
                                              << "2"
                                              << "1"
                                              << "ใบลดหนี้ / ใบกำกับภาษี"
                                              << "มูลค่าสินค้าตามใบกำกับภาษีเดิม"
                                              << "** เหตุผลในการลดหนี้" << thaiSign << "lao";
}

void TestCreditNotePrint::titlesAndStationery()
{
    QFETCH(QString, backend);
    QFETCH(QString, cust);
    QFETCH(QString, language);
    QFETCH(QString, line1);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(storeCreditNote(t, cust, QStringLiteral("000")));
    // LINE1 is the switch between plain and pre-printed paper, and is written before the form is
    // prepared.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("LINE1"), line1));
    useDatabase(t);
    UiLanguage = language;
    auto f = printedNote();
    QVERIFY(f);
    const PageList &pl = f->pages();
    QFETCH(QString, title);
    QFETCH(QString, oldCaption);
    QFETCH(QString, reasonCaption);
    QFETCH(QStringList, signatures);
    QFETCH(QString, words);
    QCOMPARE(textOn(pl, "QRLabel1"), title);
    QCOMPARE(textOn(pl, "QRLabel19"), oldCaption);
    QCOMPARE(textOn(pl, "QRLabel18"), reasonCaption);
    QCOMPARE((QStringList{textOn(pl, "QRLabel35"), textOn(pl, "QRLabel36"), textOn(pl, "QRLabel37")}), signatures);
    QVERIFY(!printed(pl, "QRLabel27") && !printed(pl, "QRShape8")); // the third signature place
    // English is compared with what AmountInWordsLabel gives for the positive amount. For Lao only
    // the opening bracket is required, and that the text is neither None nor the Thai wording.
    if (words == QLatin1String("english"))
        QCOMPARE(textOn(pl, "QRLabel45"), AmountInWordsLabel(QStringLiteral("1070.00")));
    else if (words == QLatin1String("lao"))
        QVERIFY(textOn(pl, "QRLabel45").startsWith(QLatin1Char('<')) && textOn(pl, "QRLabel45") != None &&
                textOn(pl, "QRLabel45") != QStringLiteral("< หนึ่งพัน เจ็ดสิบบาทถ้วน>"));
    else
        QCOMPARE(textOn(pl, "QRLabel45"), words);
    // The same flag turns the expectation round: an item in the next list must be printed exactly
    // when the paper is not pre-printed.
    const bool preprinted = line1 == QLatin1String("0");
    // Pre-printed paper: no frames, rules, captions or signature lines; values, figures and the
    // reference-date caption still print.
    for (const char *item : {"QRShape1", "QRShape3", "QRShape4", "QRShape5", "QRShape6", "QRLabel2", "QRLabel7",
                             "QRLabel9", "QRLabel26", "QRLabel24"})
        QVERIFY2(printed(pl, item) == !preprinted, item);
    // These must appear on both kinds of paper, since they carry the data of the note itself.
    for (const char *item : {"QRLabel33", "QRLabel44", "REF_ORDER", "QRLabel57", "CUST_NAME", "QRLabel31"})
        QVERIFY2(printed(pl, item), item);
    // C001 shows its address and telephone number, C002 only a fax number. Both texts begin with a
    // space, which belongs to the expected value.
    QCOMPARE(textOn(pl, "QRLabel31"), cust == QLatin1String("C001") ? QStringLiteral(" เชียงใหม่ 50000 Tel. 053-123456")
                                                                    : QStringLiteral(" Fax. 02-000-0000"));
}

// One credit note as a person sees it: a PDF with its Thai text, turned into a picture.
void TestCreditNotePrint::pdf()
{
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    QVERIFY(storeCreditNote(t, QStringLiteral("C001"), QStringLiteral("000")));
    useDatabase(t);
    UiLanguage = QStringLiteral("0");
    auto f = printedNote();
    QVERIFY(f);
    // Setting TANDORO_PRINT_OUT to a folder keeps the PDF there; otherwise it goes to the test
    // database's folder.
    const QString out = qEnvironmentVariable("TANDORO_PRINT_OUT", t.folder());
    const QString file = out + QStringLiteral("/creditnote.pdf");
    QString error;
    // Written before the tool is asked for, so the PDF output is exercised even where pdftotext is
    // not installed.
    QVERIFY2(reportoutput::writePdf(f->pages(), file, &error), qPrintable(error));
    TANDORO_REQUIRE_TOOL("pdftotext");
    QProcess x;
    // The "-" makes pdftotext write to standard output, where it is read after the process has
    // ended.
    x.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY(x.waitForFinished(10000));
    const QString text = QString::fromUtf8(x.readAllStandardOutput());
    // Searching the extracted text shows that the Thai is stored in the PDF as readable characters
    // and not merely drawn as shapes.
    for (const QString &s :
         {QStringLiteral("ใบลดหนี้ / ใบกำกับภาษี"), QStringLiteral("มูลค่าสินค้าตามใบกำกับภาษีเดิม"),
          QStringLiteral("หนึ่งพัน เจ็ดสิบบาทถ้วน"), QStringLiteral("IVAA-2-000001"), QStringLiteral("-1,070.00")})
        QVERIFY2(text.contains(s), qPrintable(s));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below;
// without it the program does not link.
QTEST_MAIN(TestCreditNotePrint)
#include "tst_creditnoteprint.moc"
