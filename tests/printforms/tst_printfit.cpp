/*
 * Builds a worst-case trade document, lays it out through several print forms and checks the
 * finished pages for text that collides or leaves its place. One data row stands for a database
 * backend, form, line count and language. The test stores the document, hands the same figures
 * over in a PrintRequest, counts the pages with a first form and prepares a second one for the
 * checks. The stored amounts and the requested ones are worked out separately from the same
 * generated lines, so the two calculations have to change together.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "printfixture.h"
#include "printforms/tradedocumentprint.h"
#include "support/printcheck.h"

// The half-letter and A4 documents on a document a shop really prints: a company customer with
// a long name, contact, tax number and a four-part address, Thai product names of 30-40
// characters with lots, line and bill discounts, 7 % VAT, 10 and 45 lines. Every value must
// stay in its field: no two texts touch, no caption is overprinted, no text crosses a rule or
// leaves the paper.

namespace
{
const QString DocNo = QStringLiteral("IVAA2000101");

// The texts are UTF-8 bytes and are read with fromUtf8(). realisticLines() picks them with i % 6,
// so that divisor has to follow the number of names.
const char *const ProductNames[] = {
    "นมสด UHT รสจืด ตราหนองโพ 1000 มล. แพ็ค 12", "ปูนซีเมนต์ผสมเสร็จ ตราเสือ ถุง 50 กก.",
    "น้ำมันพืชถั่วเหลือง ตราองุ่น ขวด 1 ลิตร",          "สายไฟฟ้า THW 1x2.5 ตร.มม. สีดำ ม้วน 100 ม.",
    "กระดาษถ่ายเอกสาร A4 80 แกรม ตราดับเบิ้ลเอ",   "ข้าวหอมมะลิ 100% ตราฉัตร ถุง 5 กิโลกรัม",
};

// The company customer and a shop with every office line filled.
bool storeShop(TestDb &t)
{
    return Build::addCustomer(t.db(), {.no = "C101",
                                       .name = "บริษัท สมหวังการค้าและวัสดุก่อสร้าง จำกัด (สำนักงานใหญ่)",
                                       .card = "0505561234567",
                                       .attn = "คุณสมศักดิ์ ใจดีมากมาย",
                                       .add1 = "เลขที่ 199/45 หมู่ 7 ถนนเชียงใหม่-ลำปาง",
                                       .add2 = "ตำบลท่าศาลา อำเภอเมืองเชียงใหม่",
                                       .add3 = "",
                                       .add4 = "จังหวัดเชียงใหม่",
                                       .zip = "50000",
                                       .tel = "053-241234",
                                       .fax = "053-241235",
                                       .term = "30 วัน"}) &&
           Build::setSettings(
               t.db(),
               QStringLiteral(
                   "OF_NAME = 'ห้างหุ้นส่วนจำกัด ทันโดโร่ซุปเปอร์สโตร์', OF_ADD1 = '88/8 หมู่ 3 ถนนซุปเปอร์ไฮเวย์', "
                   "OF_ADD2 = 'ตำบลช้างเผือก อำเภอเมือง', OF_ADD3 = '', OF_ADD4 = 'จังหวัดเชียงใหม่', OF_ZIP = '50300', "
                   "OF_TEL = '053-111111, 081-9999999', OF_FAX = '053-111112', OF_EMAIL = 'sales@tandoro-store.co.th', "
                   "OF_TAXID = '0503550001234', LINE1 = '1', LINE4 = '0', HIDE_DATE = '1', FG_SN = '1', PRN_TOP = 5, "
                   "PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'"));
}

// n lines with a lot on every third, a line discount on every fourth; `price` per unit.
QList<Build::SaleLine> realisticLines(int n, const QString &price)
{
    // The result depends on the arguments alone, so storing the lines and building the request can
    // each call this and get equal lines. Quantities run from 2 to 6 and repeat. At i = 1 and
    // price 1250 the quantity is 3, the gross 3750, and 5 % off leaves 3562.50.
    QList<Build::SaleLine> out;
    for (int i = 0; i < n; ++i) {
        const bool disc = i % 4 == 1;
        const Money qty = Money::fromString(QString::number(2 + i % 5));
        const Money gross = qty * Money::fromString(price);
        const Money net = disc ? gross - gross * Money::fromString("0.05") : gross;
        out.append({QStringLiteral("8850%1").arg(1000123 + i), QString::fromUtf8(ProductNames[i % 6]), qty.toString(2),
                    QStringLiteral("แพ็ค"), price, disc ? QStringLiteral("5") : QStringLiteral("0"), net.toString(2),
                    i % 3 == 0 ? QStringLiteral("LOT-6803-%1").arg(i + 1) : QString(), QString()});
    }
    return out;
}

// The figures the document form shows for those lines, less the bill discount, 7 % VAT on top.
PrintRequest requestFor(const QList<Build::SaleLine> &lines, int purpose, const Money &billDiscount)
{
    // The amounts are read back from their two-decimal text, the same text that is stored, so no
    // hidden fraction enters the sum. VAT is taken once on the discounted sum and rounded once,
    // not line by line.
    Money sum;
    for (const Build::SaleLine &l : lines)
        sum += Money::fromString(l.amount);
    const Money after = sum - billDiscount;
    const Money vat = (after * Money::fromString("0.07")).rounded(2);
    PrintRequest r;
    r.documentNo = DocNo;
    r.documentKind = 2;
    r.purpose = PrintPurpose(purpose);
    r.itemCodeFlag = QStringLiteral("1");
    r.totalBeforeVat = sum;
    r.totalBillDiscount = billDiscount;
    r.totalAfterDiscount = after;
    r.setVat(vat);
    r.grandTotal = after + vat;
    r.setAmountDue(after + vat);
    return r;
}

bool storeDocument(TestDb &t, int lines, const QString &price, const Money &discount)
{
    const QList<Build::SaleLine> l = realisticLines(lines, price);
    Money sum;
    for (const Build::SaleLine &x : l)
        sum += Money::fromString(x.amount);
    const Money vat = ((sum - discount) * Money::fromString("0.07")).rounded(2);
    Query q(t.db());
    // The chain stops at the first step that fails: customer and settings, then the sale, then the
    // figures written over its header. The update has no where clause, so it counts on this sale
    // being the sole row in invoice. total is the sum before the bill discount, sum_total the sum
    // after it with VAT added.
    return storeShop(t) && Build::saleWithLines(t.db(), {DocNo, 2, "C101", "0505561234567"}, l) &&
           q.prepare(QStringLiteral("update invoice set cust_name = :n, ref_order = :r, discount = :d, total = :t, "
                                    "tax = :v, sum_total = :s, remark = :m, sale_no = '00000001'")) &&
           q.bind(QStringLiteral(":n"), QStringLiteral("บริษัท สมหวังการค้าและวัสดุก่อสร้าง จำกัด (สำนักงานใหญ่)"))
               .bind(QStringLiteral(":r"), QStringLiteral("PO-2568/000123 ใบสั่งซื้อเลขที่ 45"))
               .bind(QStringLiteral(":d"), discount.toString(2))
               .bind(QStringLiteral(":t"), sum.toString(2))
               .bind(QStringLiteral(":v"), vat.toString(2))
               .bind(QStringLiteral(":s"), (sum - discount + vat).toString(2))
               .bind(QStringLiteral(":m"), QStringLiteral("ส่งของก่อนเที่ยง โทรแจ้งก่อนส่ง"))
               .exec();
}

QString keepDir()
{
    // An unset variable gives an empty string, which keep() takes as the sign to write nothing.
    return QString::fromLocal8Bit(qgetenv("TANDORO_PRINTFORMS_SAMPLE_DIR"));
}

// Writes the PDF and the first and last page as pictures when samples are kept.
void keep(PrintFormBase &f, const QString &name)
{
    const QString dir = keepDir();
    if (dir.isEmpty())
        return;
    const QString pdf = dir + QLatin1Char('/') + name + QStringLiteral(".pdf");
    QString err;
    QVERIFY2(f.report().exportPdf(pdf, &err), qPrintable(err));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return;
    const int last = f.pages().pageCount();
    // For a one-page document both passes draw page 1 and write the same file name.
    for (int page : {1, last}) {
        QProcess p;
        // -f and -l name the same page, and -singlefile stops pdftoppm from adding its own page
        // number, so the -p suffix in the name is what keeps the two pictures apart.
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-f"),
                 QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf,
                 dir + QLatin1Char('/') + name + QStringLiteral("-p%1").arg(page)});
        QVERIFY(p.waitForFinished(30000));
    }
}
} // namespace

class TestPrintFit : public QObject
{
    Q_OBJECT
private slots:
    void valuesStayInTheirFields_data();
    void valuesStayInTheirFields();
};

void TestPrintFit::valuesStayInTheirFields_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("language");
    const char *forms[] = {"TfprnDO4s_cus",   "TfprnDO4sf_Zellko", "TfprnDO4s", "TfprnDO4sf",
                           "TfprnDO4sf_page", "Tfprncover4s",      "TPrnDO2",   "TPrnDO1"};
    // Eight forms, two lengths and two languages give 32 rows for each backend. The four values
    // are streamed in the order of the columns above.
    for (const QString &b : TestDb::backends())
        for (const char *f : forms)
            for (int n : {10, 45})
                for (const char *lang : {"0", "1"})
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 %3 lines %4")
                                                 .arg(b, QLatin1String(f))
                                                 .arg(n)
                                                 .arg(QLatin1String(*lang == '1' ? "English" : "Thai"))))
                        << b << QString::fromLatin1(f) << n << QString::fromLatin1(lang);
}

void TestPrintFit::valuesStayInTheirFields()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, lines);
    QFETCH(QString, language);
    TANDORO_OPEN_DB(t, backend);
    // 45 lines at 1,250.00 make a five-digit VAT
    const QString price = lines == 45 ? QStringLiteral("1250") : QStringLiteral("845.50");
    // With 45 lines at 1250 the line amounts add up to 222,312.50; less 150 and at 7 % that makes
    // 15,551.38 VAT.
    const Money discount = Money::fromString("150");
    QVERIFY(storeDocument(t, lines, price, discount));
    useDatabase(t);
    UiLanguage = language;
    HaveVat = QStringLiteral("1"); // a VAT shop: the VAT row prints beside the other figures
    // The lowest auto value in invoice1 marks the first stored line as the selected one; it is
    // looked up, not assumed to be 1.
    PrintSelectedLine = Build::scalar(t.db(), QStringLiteral("select min(auto) from invoice1")).toInt();
    const PrintRequest r = requestFor(realisticLines(lines, price), 2, discount);
    r.applyToPrintVariables();
    // The counting pass builds a form of its own from the factory. The print variables are filled
    // again after it, so the form under test starts from the request and not from what that pass
    // left behind.
    CountPrintPages([&form] { return CreatePrintForm(form); });
    r.applyToPrintVariables();
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(form));
    QVERIFY(f);
    QVERIFY2(f->prepare(), qPrintable(f->errorText()));
    // The backend is not part of the sample name, so a later backend overwrites the files of an
    // earlier one.
    keep(*f, QStringLiteral("%1-%2-%3").arg(form).arg(lines).arg(language));
    // a saved copy is named after the printed title and the number
    const ReportItem *title = f->report().item(QStringLiteral("QRLabel1"));
    // A missing or hidden title leaves this empty, and the page title is then the bare number.
    // simplified() turns line breaks and runs of spaces into single spaces.
    const QString kind = title && title->visible ? title->text.simplified() : QString();
    QCOMPARE(f->pages().title, kind.isEmpty() ? DocNo : kind + QLatin1Char(' ') + DocNo);
    // the VAT rate and its "%" read as one figure
    const QStringList faults = printedTextProblems(f->pages());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPrintFit)
#include "tst_printfit.moc"
