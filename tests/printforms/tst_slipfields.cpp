// The counter slips on a shop's real data: long Thai product names, a company customer with a
// four-line address, a long shop name and address. Every printed string is measured as drawn
// (the font's own metrics of the very lines the page draws) against its field, the slip's
// printed column, the paper and every other printed string and rule.

#include "core/documenttotals.h"
#include "core/sharedvars.h"
#include "core/totalsline.h"
#include "platform/db/query.h"
#include "platform/report/reportoutput.h"
#include "printforms/cfPos_Slip_Detail_Vat.h"
#include "printforms/sliplayout.h"
#include "printforms/tradedocumentprint.h"
#include "support/builders.h"
#include "support/logofile.h"
#include "support/printcheck.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace
{

// Shared by the stored lines, the stored header and CurrentDocumentNo, which must agree for the
// slip to find the bill.
const QString No = QStringLiteral("IVAA2000145");
// Stored both in the customer record and in the invoice header, then searched for on the printed
// page.
const QString CompanyName = QStringLiteral("บริษัท สมหวังการค้าและบริการ จำกัด (สำนักงานใหญ่)");

// Names as a shop's register holds them, 30 to 40 characters.
const QStringList ProductNames = {
    QStringLiteral("น้ำยาล้างจานซันไลต์เลมอนเทอร์โบ 550 มล."),  QStringLiteral("ผงซักฟอกบรีสเอกเซลซิกเนเจอร์ 2700 กรัม"),
    QStringLiteral("นมถั่วเหลืองไวตามิ้ลค์สูตรหวานน้อย 300มล"),    QStringLiteral("ข้าวหอมมะลิตราหงษ์ทองคัดพิเศษ 5 กิโลกรัม"),
    QStringLiteral("น้ำมันพืชกุ๊กถั่วเหลืองขวดใหญ่ 1 ลิตร"),         QStringLiteral("ยาสีฟันคอลเกตโททอลโปรเฟสชันนัล 150 กรัม"),
    QStringLiteral("กระดาษทิชชูสก๊อตต์เอ็กซ์ตร้าแพ็ค 24 ม้วน"),     QStringLiteral("ซอสปรุงรสฝาเขียวตราภูเขาทอง 600 มล."),
    QStringLiteral("บะหมี่กึ่งสำเร็จรูปมาม่ารสต้มยำกุ้งน้ำข้น"),       QStringLiteral("แชมพูซันซิลสูตรผมดำเงางาม 425 มล. แพ็คคู่"),
    QStringLiteral("กาแฟสำเร็จรูปเนสกาแฟเรดคัพถุงเติม 360 ก."), QStringLiteral("นมสด UHT รสจืดตราหนองโพ 1000 มล. ยกลัง"),
};

// Quantity, unit price and line discount per cent of line i: small and large figures alike.
struct LineFigures {
    // Kept as text and turned into Money by storeBill, so that a figure such as 14.50 does not
    // pass through binary floating point.
    QString qty, unitPrice, discount;
};
LineFigures figuresOf(int i)
{
    static const QList<LineFigures> f = {{"2", "45", "0"},    {"1", "389", "5"},  {"12", "14.50", "0"},
                                         {"3", "1250", "0"},  {"1.5", "65", "0"}, {"24", "89.75", "10"},
                                         {"1", "12345", "0"}, {"6", "32", "0"}};
    return f[i % f.size()];
}

// The bill as the counter stores it: its lines, a bill discount, the header's figures by the
// counter's own rule. Returns false when a statement fails.
bool storeBill(TestDb &t, int lines)
{
    // Collects the same figures that go into the database, so the header's totals match the stored
    // lines. The ten-line bill's net amounts add up to 19416.20 before the bill discount of 50.
    QList<TotalsLine> totals;
    for (int i = 0; i < lines; ++i) {
        const LineFigures l = figuresOf(i);
        const Money qty = Money::fromString(l.qty), unit = Money::fromString(l.unitPrice),
                    disc = Money::fromString(l.discount), rate = Money::fromInt(7);
        totals.append({qty, unit, disc, rate});
        Query q(t.db(), QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, "
                                       "unit_price, discount, tax_rate, price) values (:n, :p, :name, :q, :unit, "
                                       ":u, :d, 7, :price)"));
        q.bind(QStringLiteral(":n"), No)
            .bind(QStringLiteral(":p"), QStringLiteral("885%1").arg(i, 10, 10, QLatin1Char('0')))
            .bind(QStringLiteral(":name"), ProductNames[i % ProductNames.size()])
            .bind(QStringLiteral(":q"), qty.toSql())
            .bind(QStringLiteral(":unit"), i % 3 ? QStringLiteral("ชิ้น") : QStringLiteral("แพ็ค 6 ขวด"))
            .bind(QStringLiteral(":u"), unit.toSql())
            .bind(QStringLiteral(":d"), disc.toSql())
            .bind(QStringLiteral(":price"), Money::netOfDiscount(qty, unit, disc, 4).toSql());
        // Stops at the first failed insert; the lines already stored remain, and the caller's
        // QVERIFY ends the test.
        if (!q.exec())
            return false;
    }
    // The lines carry 7 % and prices without VAT, in step with TYPE_VAT = '0' in shopAndCustomer.
    // Changing one without the other would store a header that does not fit the settings.
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::Counter, {TotalsClass::Vat, VatPricing::Exclusive}, totals, Money::fromInt(50));
    Query h(t.db(), QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, inv_time, cust_no, cust_name, "
                                   "tax_rate, total, discount, tax, sum_total) values (:n, 2, '31/12/2569', "
                                   "'18:42:07', 'C0001', :name, 7, :t, :d, :tax, :s)"));
    h.bind(QStringLiteral(":n"), No)
        .bind(QStringLiteral(":name"), CompanyName)
        .bind(QStringLiteral(":t"), f.sum.toSql())
        .bind(QStringLiteral(":d"), f.billDiscount.toSql())
        .bind(QStringLiteral(":tax"), f.vat.toSql())
        .bind(QStringLiteral(":s"), f.grand.toSql());
    return h.exec();
}

// The customer is added only if the settings were stored. Its number C0001 is the cust_no that
// storeBill writes into the header; LINE4 = '1' turns the logo on, hence the logo file saved by
// the test.
bool shopAndCustomer(TestDb &t)
{
    return Build::setSettings(
               t.db(), QStringLiteral("OF_NAME = 'บริษัท ทันโดโร่ ซูเปอร์สโตร์ จำกัด (สำนักงานใหญ่)', "
                                      "OF_ADD1 = 'เลขที่ 188/8 หมู่ 4 ถนนเชียงใหม่-หางดง', "
                                      "OF_ADD2 = 'ตำบลป่าแดด อำเภอเมืองเชียงใหม่', OF_ADD3 = 'อาคารทันโดโร่ ชั้น 2', "
                                      "OF_ADD4 = 'จังหวัดเชียงใหม่', OF_ZIP = '50100', OF_TEL = '053-271234, 081-9876543', "
                                      "OF_FAX = '053-271235', OF_TAXID = '0505561004321', LINE4 = '1', "
                                      "PRN_TOP = 5, PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'")) &&
           Build::addCustomer(t.db(), {.no = "C0001",
                                       .name = CompanyName,
                                       .card = "0505560001234",
                                       .attn = "คุณสมหญิง ใจดีมาก ฝ่ายจัดซื้อ",
                                       .add1 = "เลขที่ 123/45 หมู่ 6 ถนนเชียงใหม่-ลำปาง",
                                       .add2 = "ตำบลหนองป่าครั่ง อำเภอเมืองเชียงใหม่",
                                       .add3 = "อาคารสมหวังทาวเวอร์ ชั้น 5",
                                       .add4 = "จังหวัดเชียงใหม่",
                                       .zip = "50000",
                                       .tel = "053-123456, 081-2345678",
                                       .fax = "053-123457"});
}

// The printed column of a slip (mm from the paper's left edge, margin included).
QPair<double, double> columnOf(const QString &layout, const PageList &pl)
{
    // The layout's column offsets count from the margin, the checks from the paper's edge, so the
    // margin is added to both sides.
    const double margin = pl.setup.marginsMm.left();
    if (const SlipLayout *l = FindSlipLayout(layout))
        return {margin + l->columnLeftMm, margin + l->columnRightMm};
    // Used when FindSlipLayout has no entry for the name. With a left margin of 3 mm the column
    // runs from 5.4 to 62 mm.
    return {margin + 2.4, margin + 59.0}; // the 3-inch VAT slips
}

} // namespace

// One test over many data rows: it stores a shop, a customer and a bill, lays the slip out, checks
// the drawn text against the slip's column and then writes a PDF of the same pages.
class TestSlipFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void heldToTheirFields_data();
    void heldToTheirFields();
};

// Qt Test calls this before every data row, so a language set by one row does not reach the next.
void TestSlipFields::init()
{
    signIn(); // Thai captions and no customer layouts, as every test here starts
}

void TestSlipFields::heldToTheirFields_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("language");
    const QStringList layouts = {QStringLiteral("TfPos_Slip_Detail_Vat"),   QStringLiteral("tPos_Slip_Detail_Vat"),
                                 QStringLiteral("Tfpos_slip_tax_sum"),      QStringLiteral("TfPos_Slip_Detail"),
                                 QStringLiteral("TfPos_Slip_Detail25_add"), QStringLiteral("TfPos_Slip_Detail25_label"),
                                 QStringLiteral("TfPos_Slip_Sum"),          QStringLiteral("TfPos_Slip_Sum25")};
    // Gives 24 rows per backend: eight layouts, each with 10 lines in Thai and in English and with
    // 45 lines in Thai.
    for (const QString &b : TestDb::backends())
        for (const QString &l : layouts)
            for (int n : {10, 45}) {
                // The two-string arg fills %1 and %2 in one step, and the line count then takes
                // %3.
                QTest::newRow(qPrintable(QStringLiteral("%1: %2, %3 lines").arg(b, l).arg(n))) << b << l << n << "0";
                if (n == 10)
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2, English").arg(b, l))) << b << l << n << "1";
            }
}

void TestSlipFields::heldToTheirFields()
{
    QFETCH(QString, backend);
    QFETCH(QString, layout);
    QFETCH(int, lines);
    QFETCH(QString, language);
    TANDORO_OPEN_DB(t, backend);
    useDatabase(t);
    // Set after init, which starts each row in Thai, and before prepare, which lays out the
    // captions.
    UiLanguage = language;
    QVERIFY(shopAndCustomer(t));
    QVERIFY(Build::saveLogo(AppFolder));
    QVERIFY(storeBill(t, lines));
    // The slip's constructor takes no document, so the number, kind and payment figures are handed
    // over in shared variables and must be set before prepare.
    CurrentDocumentNo = No;
    PrintDocumentKind = 2;
    PrintPurposeNumber = 2;
    // Both payment figures are fixed, not worked out from the bill, so the 10-line and the 45-line
    // slip print the same ones.
    ReceivedAmount = Money::fromString(QStringLiteral("100000"));
    ChangeAmount = Money::fromString(QStringLiteral("1234.56"));
    // CreatePrintForm is not used for this one layout, which is built directly. The unique_ptr
    // owns the form either way, and a null result is caught before prepare is called.
    std::unique_ptr<PrintFormBase> slip(layout == QLatin1String("TfPos_Slip_Detail_Vat") ? new TfPos_Slip_Detail_Vat
                                                                                         : CreatePrintForm(layout));
    QVERIFY(slip);
    QVERIFY2(slip->prepare(), qPrintable(slip->errorText()));
    const PageList &pl = slip->pages();
    // A slip is one page whatever its length, so the 45-line bill may not break either.
    QCOMPARE(pl.pageCount(), 1);
    // Every line and the customer print, whole.
    for (const QString &name : ProductNames.mid(0, qMin(lines, int(ProductNames.size()))))
        QVERIFY2(pl.findText(name).found() || layout.contains(QLatin1String("Sum")), qPrintable(name));
    QVERIFY(pl.findText(CompanyName).found());
    const auto [left, right] = columnOf(layout, pl);
    const QStringList found = printedTextProblems(pl, {.columnLeft = left, .columnRight = right});
    // Logs the whole list, since the check below reports only the count and the first entry.
    for (const QString &p : found)
        qWarning().noquote() << p;
    // Applies to the next check, so nothing that verifies may come between them. If the list comes
    // back empty for these layouts, Qt Test reports an unexpected pass, the sign to remove the
    // exception. Continue lets the PDF be written all the same.
    if (layout == QLatin1String("TfPos_Slip_Detail") || layout.startsWith(QLatin1String("TfPos_Slip_Detail25")))
        QEXPECT_FAIL(QTest::currentDataTag(), "quantity and unit 0.5 mm apart as the table places them", Continue);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: ").arg(found.size()) + found.value(0)));

    // Without the variable the PDF goes to the test database's own folder. A file name looks like
    // TfPos_Slip_Sum-10-0.pdf: layout, lines, language.
    const QString out = qEnvironmentVariable("TANDORO_SLIP_OUT", t.folder());
    QString error;
    const QString file = QStringLiteral("%1/%2-%3-%4.pdf").arg(out, layout).arg(lines).arg(language);
    QVERIFY2(reportoutput::writePdf(pl, file, &error), qPrintable(error));
}

QTEST_MAIN(TestSlipFields)
#include "tst_slipfields.moc"
