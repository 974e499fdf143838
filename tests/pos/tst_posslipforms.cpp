/*
 * Lays out counter print forms from bills written straight into a test database and compares the
 * text, numbers and positions of the printed items. storeBill writes header, lines and totals,
 * laidOut sets the shared print variables and prepares a form, and the tests look items up by name
 * in its pages. Cash, change, language, bill number and purpose travel through program-wide
 * variables, so they must be set before laidOut runs and the amounts are put back to zero
 * afterwards. Settings and bill must be in the database first as well.
 */
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportoutput.h"
#include "pos/posbill.h"
#include "pos/posslip.h"
#include "printforms/cfPos_Slip_Detail_Vat.h"
#include "printforms/cfpos_slip_tax_sum.h"
#include "printforms/cfprnDO4sf_Zellko.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "support/builders.h"
#include "support/logofile.h"
#include "support/pagetext.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

// The tax-summary slip and the half-page customer document of the counter, and the 3-inch VAT
// slip they share their rules with: figures, captions, words and what a person sees on paper.

namespace
{
// The single bill number used by storeBill, storedSum and laidOut. Each data row opens its
// database anew, so rows can reuse it; a second storeBill in the same test would add its lines to
// the same bill.
const QString BillNo = QStringLiteral("IVAA2000021");

// One bill line as text, in the order the brace lists of the tests use. Amounts stay strings so
// that a value such as 0.333 reaches Money and the database exactly as typed. attrib2 has a
// default, so a line without lot text leaves it out.
struct Line {
    QString qty, name, unitPrice, discount, rate, attrib2 = {};
};

// A bill as the counter leaves it: header, lines, and the totals the counter stores with them.
bool storeBill(const TestDb &t, int kind, const QString &typeVat, const QString &discount, const QList<Line> &lines,
               const QString &time = QStringLiteral("10:15:30"), const QString &taxRate = QStringLiteral("7"))
{
    // The VAT mode goes into the settings here and is passed to totalsOf below, so the stored
    // totals and whatever reads the setting later work from the same mode.
    if (!Build::setSetting(t.db(), QStringLiteral("TYPE_VAT"), typeVat))
        return false;
    // The date is fixed and customer and shop text are constant, so only number, kind, time,
    // discount and rate differ between bills. The total columns are left out here and filled by
    // the update at the end.
    Query h(t.db(), QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, inv_time, cust_no, cust_name, "
                                   "discount, tax_rate) values (:n, :k, '31/12/2569', :t, '0', 'เงินสด', :d, :r)"));
    // A null time is stored as SQL NULL, which is how a test asks for a bill without a time; an
    // empty but non-null string would be stored as text instead.
    h.bind(QStringLiteral(":n"), BillNo)
        .bind(QStringLiteral(":k"), QString::number(kind))
        .bind(QStringLiteral(":t"), time.isNull() ? QVariant() : QVariant(time))
        .bind(QStringLiteral(":d"), discount)
        .bind(QStringLiteral(":r"), taxRate);
    if (!h.exec())
        return false;
    for (const Line &l : lines) {
        // The line amount is worked out with Money rather than floating point and stored beside
        // its inputs: 2 at 26.75 without discount gives 53.50. A form may thus read the price
        // column or recompute it and should arrive at the same figure.
        const Money price = Money::netOfDiscount(Money::fromString(l.qty), Money::fromString(l.unitPrice),
                                                 Money::fromString(l.discount), 2);
        Query q(t.db(), QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty, pro_name, unit_price, discount, "
                                       "tax_rate, price, attrib2) values (:n, 'P1', :q, :name, :u, :d, :r, :p, :a)"));
        q.bind(QStringLiteral(":n"), BillNo)
            .bind(QStringLiteral(":q"), l.qty)
            .bind(QStringLiteral(":name"), l.name)
            .bind(QStringLiteral(":u"), l.unitPrice)
            .bind(QStringLiteral(":d"), l.discount)
            .bind(QStringLiteral(":r"), l.rate)
            .bind(QStringLiteral(":p"), price.toSql())
            .bind(QStringLiteral(":a"), l.attrib2);
        if (!q.exec())
            return false;
    }
    // Totals come from the counter's own PosBill::totalsOf, not from a formula in the test, and it
    // gets only the bill number, so the lines have to be inserted before this call. With an empty
    // line list it must still give a result, or storeBill reports failure.
    const auto totals = PosBill::totalsOf(t.db(), BillNo, kind, typeVat, Money::fromString(discount));
    if (!totals)
        return false;
    Query up(t.db(), QStringLiteral("update invoice set total = :a, tax = :b, sum_total = :c where inv_no = :n"));
    up.bind(QStringLiteral(":a"), totals->total.toSql())
        .bind(QStringLiteral(":b"), totals->tax.toSql())
        .bind(QStringLiteral(":c"), totals->grand.toSql())
        .bind(QStringLiteral(":n"), BillNo);
    return up.exec();
}

// Reads back the grand total that storeBill wrote, so it is meaningful only after storeBill has
// succeeded. Tests derive the change from it instead of repeating the VAT arithmetic.
Money storedSum(const TestDb &t)
{
    return Money::fromString(
        Build::scalar(t.db(), QStringLiteral("select sum_total from invoice where inv_no = '%1'").arg(BillNo)));
}

// Writes a fixed shop header and printer settings; only the telephone varies. Fax is empty, so
// passing an empty tel leaves the shop with neither number. LINE4 is set to 0 here, so a test that
// wants the logo must set it after this call.
bool shopSettings(const TestDb &t, const QString &tel = QStringLiteral("043-123456"))
{
    return Build::setSettings(t.db(), QStringLiteral("OF_NAME = 'ร้านสุขใจพาณิชย์', OF_ADD1 = '99/9 หมู่ 3 ถนนมิตรภาพ', "
                                                     "OF_ADD2 = 'ต.ในเมือง', OF_ADD4 = 'ขอนแก่น', OF_ZIP = '40000', "
                                                     "OF_TEL = '%1', OF_FAX = '', OF_EMAIL = '', OF_TAXID = "
                                                     "'0405559000123', LINE1 = '1', LINE4 = '0', PRN_TOP = 2, "
                                                     "PRN_LEFT = 1, HIDE_DATE = '1'")
                                          .arg(tel));
}

// A fresh form of the class, laid out for the bill with the counter's print variables.
std::unique_ptr<PrintFormBase> laidOut(const QString &form, int kind, int purpose)
{
    // These three are set before the form is created and stay set after the return. A later form
    // created directly therefore still sees the same kind and purpose.
    CurrentDocumentNo = BillNo;
    PrintDocumentKind = kind;
    PrintPurposeNumber = purpose;
    // The 3-inch VAT slip is created by the counter itself; the others by their class name.
    std::unique_ptr<PrintFormBase> f(form == QLatin1String("TfPos_Slip_Detail_Vat") ? new TfPos_Slip_Detail_Vat
                                                                                    : CreatePrintForm(form));
    // A failed prepare only logs a warning and the form is still returned, so a caller's check for
    // null proves creation alone. Failures show up in the text comparisons or in an explicit check
    // of errorText. A null form is passed on without being touched.
    if (f && !f->prepare())
        qWarning() << "prepare failed:" << f->errorText();
    return f;
}

// Expected amount in words, in angle brackets as the forms print it, chosen by the current
// UiLanguage: 1 gives English, 0 Thai, anything else None. UiLanguage must be set before the call,
// and Lao words on the half-page form need their own branch in the test.
QString words(const QString &amount)
{
    if (UiLanguage == QLatin1String("1"))
        return QLatin1Char('<') + AmountToEnglishWords(amount) + QLatin1Char('>');
    if (UiLanguage == QLatin1String("0"))
        return QLatin1Char('<') + AmountToThaiWords(amount) + QLatin1Char('>');
    return None;
}
} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row. QFETCH
// finds a column by name and type, so renaming or retyping one means changing both slots. pdfs has
// no table and runs once.
class TestPosSlipForms : public QObject
{
    Q_OBJECT
private slots:
    void taxSummary_data();
    void taxSummary();
    void grandTotalIsTheStoredSum_data();
    void grandTotalIsTheStoredSum();
    void vatCaptionFollowsTheBill_data();
    void vatCaptionFollowsTheBill();
    void halfPage_data();
    void halfPage();
    void logoOnlyWhenShown_data();
    void logoOnlyWhenShown();
    void emptyBill_data();
    void emptyBill();
    void pdfs();
};

// Cash and change are separate inputs, not derived from the price, so the rows show that the slip
// prints what the counter handed over. The main cases run on every backend; language and missing
// time run on the first one only.
void TestPosSlipForms::taxSummary_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("shown"); // price, cash, change
    QTest::addColumn<QStringList>("captions");
    const QStringList thai{"ราคา", "รับเงิน", "ทอนเงิน"};
    for (const QString &b : TestDb::backends()) {
        // With TYPE_VAT 0 the VAT is added on top: 100 at 7 % gives 107.00, and 200 less 107
        // leaves 93.
        QTest::newRow(qPrintable(b + ": VAT bill, cash 200"))
            << b << 2 << "0"
            << "100"
            << "0"
            << "200"
            << "93"
            << "10:15:30" << QStringList{"107.00", "200.00", "93.00"} << thai;
        // Kind 1 adds no VAT, so only the bill discount counts: 110 less 10 is 100.00, paid
        // exactly, which leaves 0.00 change.
        QTest::newRow(qPrintable(b + ": bill discount on a bill without VAT"))
            << b << 1 << "10"
            << "110"
            << "0"
            << "100"
            << "0"
            << "10:15:30" << QStringList{"100.00", "100.00", "0.00"} << thai;
        // Cash and change are both zero here. The slip must print 0.00 for each, not a change of
        // -107.00 worked out from the total.
        QTest::newRow(qPrintable(b + ": reprint")) << b << 2 << "0"
                                                   << "100"
                                                   << "0"
                                                   << "0"
                                                   << "0"
                                                   << "10:15:30" << QStringList{"107.00", "0.00", "0.00"} << thai;
    }
    const QString b = TestDb::backends().first();
    QTest::newRow("English") << b << 2 << "0"
                             << "100"
                             << "1"
                             << "200"
                             << "93"
                             << "10:15:30" << QStringList{"107.00", "200.00", "93.00"}
                             << QStringList{"Total", "Cash", "Change"};
    QTest::newRow("Lao setting: Thai captions, no words")
        << b << 2 << "0"
        << "100"
        << "2"
        << "200"
        << "93"
        << "10:15:30" << QStringList{"107.00", "200.00", "93.00"} << thai;
    // QString() is a null string, which storeBill turns into SQL NULL; the test then expects None
    // in the time field.
    QTest::newRow("bill stored without time") << b << 2 << "0"
                                              << "100"
                                              << "0"
                                              << "200"
                                              << "93" << QString() << QStringList{"107.00", "200.00", "93.00"} << thai;
}

// Grand total, cash and change instead of the VAT lines; the bill's time; captions and words.
void TestPosSlipForms::taxSummary()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, discount);
    QFETCH(QString, unitPrice);
    QFETCH(QString, lang);
    QFETCH(QString, cash);
    QFETCH(QString, change);
    QFETCH(QString, time);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    QVERIFY(storeBill(t, kind, "0", discount, {{"1", "น้ำดื่ม", unitPrice, "0", "7"}}, time));
    UiLanguage = lang;
    // Set before laidOut, because the slip takes cash and change from these shared amounts; the
    // bill in the database has no column for them in storeBill.
    ReceivedAmount = Money::fromString(cash);
    ChangeAmount = Money::fromString(change);
    auto f = laidOut(QStringLiteral("Tfpos_slip_tax_sum"), kind, 2);
    QVERIFY(f);
    QCOMPARE(f->className(), QStringLiteral("Tfpos_slip_tax_sum"));
    const PageList &p = f->pages();
    QFETCH(QStringList, shown);
    QFETCH(QStringList, captions);
    QCOMPARE((QStringList{itemText(p, "QRLabel53"), itemText(p, "QRLabel54"), itemText(p, "QRLabel56")}), shown);
    QCOMPARE((QStringList{itemText(p, "QRLabel128"), itemText(p, "QRLabel29"), itemText(p, "QRLabel11")}), captions);
    // The expected words are built from the expected price, not from the printed one. Removing
    // commas alters the local list, which does no harm here because the comparison with shown has
    // already been made.
    QCOMPARE(itemText(p, "QRMemo1"), words(displaymask::formatNumber(shown[0].remove(','), "########0.00")));
    QCOMPARE(itemText(p, "QRDBText6"), time.isEmpty() ? None : time);
    QCOMPARE(itemText(p, "QRDBText1"), BillNo);
    // No VAT lines on this slip, and nothing wider than the roll's printed column.
    QVERIFY(p.findText(QStringLiteral("ภาษี 7 %")).page < 0);
    // Right edges are measured against the printed column of the roll, with 0.01 of slack for
    // rounding in the layout. An item may occur more than once, so each hit is checked.
    for (const char *item : {"QRLabel53", "QRLabel54", "QRLabel56", "QRMemo1", "QRLabel20", "QRDBText6"})
        for (const TextHit &h : p.findItem(QLatin1String(item)))
            QVERIFY2(h.rect.right() <= 1 + 2.9 + PageSetup::SlipColumnMm + 0.01, item);
    // The amounts are shared by the whole process, so they go back to zero before the next row or
    // test.
    ReceivedAmount = ChangeAmount = Money();
}

// Full cross product: three forms, two kinds and two VAT modes give 12 rows for each backend. Text
// literals in the stream become QString, so they match the QString columns.
void TestPosSlipForms::grandTotalIsTheStoredSum_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("item"); // where the form prints its grand total
    for (const QString &b : TestDb::backends())
        for (const char *form : {"TfPos_Slip_Detail_Vat", "Tfpos_slip_tax_sum", "TfprnDO4sf_Zellko"})
            for (int kind : {1, 2})
                for (const char *typeVat : {"0", "1"})
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1: %2, kind %3, TYPE_VAT %4").arg(b, form).arg(kind).arg(typeVat)))
                        << b << form << kind << typeVat << "QRLabel53";
}

// Lines whose amounts and VAT round at the satang: the figure printed is the bill's stored
// sum_total, and the cash less it is the change the counter gave.
void TestPosSlipForms::grandTotalIsTheStoredSum()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, item);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    // Only kind 1 gets a bill discount, so the deduction and the VAT calculation are exercised on
    // separate bills.
    const QString discount = kind == 1 ? QStringLiteral("0.50") : QStringLiteral("0");
    // 1.5 at 0.35 is 0.525, half a satang. Rounded up line by line, three of them make 1.59;
    // summed first they make 1.575, which rounds to 1.58. A form that added up in a different
    // order from the counter could thus be a satang off. The last line has rate 0, which puts two
    // rates on one bill.
    QVERIFY(storeBill(t, kind, typeVat, discount,
                      {{"1.5", "ถั่วลิสง", "0.35", "0", "7"},
                       {"1.5", "ถั่วเขียว", "0.35", "0", "7"},
                       {"1.5", "ถั่วดำ", "0.35", "0", "7"},
                       {"0.333", "น้ำตาล", "21.25", "3", "7"},
                       {"2", "ข้าว", "17.45", "0", "0"}}));
    const Money sum = storedSum(t);
    // Guards the comparison below: if the stored sum were zero, a form that found no bill and
    // printed 0.00 would pass too.
    QVERIFY(sum > Money());
    ReceivedAmount = Money::fromInt(500);
    // Change is taken from the stored sum, so the subtraction further down holds only if the
    // printed total is that same sum. The lines come to well under 500, which keeps the change
    // positive.
    ChangeAmount = ReceivedAmount - sum;
    auto f = laidOut(form, kind, 2);
    QVERIFY(f);
    const QString printedTotal = itemText(f->pages(), item);
    QCOMPARE(printedTotal, FormatPrintMoney(sum));
    // Only the tax-summary slip is checked for cash and change. The printed texts are turned back
    // into Money, so the check is that the three figures on the paper agree with each other.
    if (form == QLatin1String("Tfpos_slip_tax_sum"))
        QCOMPARE(Money::fromString(itemText(f->pages(), "QRLabel54")) - Money::fromString(printedTotal),
                 Money::fromString(itemText(f->pages(), "QRLabel56")));
    ReceivedAmount = ChangeAmount = Money();
}

void TestPosSlipForms::vatCaptionFollowsTheBill_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("vat");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": 7 %")) << b << "7"
                                               << "0"
                                               << "ภาษี 7 %"
                                               << "7.00";
        QTest::newRow(qPrintable(b + ": 10 %")) << b << "10"
                                                << "0"
                                                << "ภาษี 10 %"
                                                << "10.00";
    }
    QTest::newRow("English, 10 %") << TestDb::backends().first() << "10"
                                   << "1"
                                   << "Vat 10 %"
                                   << "10.00";
}

// The 3-inch VAT slip names the rate its VAT was taken at.
void TestPosSlipForms::vatCaptionFollowsTheBill()
{
    QFETCH(QString, backend);
    QFETCH(QString, rate);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    // The rate goes in twice, once for the line and once as the last argument for the header.
    // Without that argument the header would keep the default 7 while the line says 10.
    QVERIFY(storeBill(t, 2, "0", "0", {{"1", "น้ำดื่ม", "100", "0", rate}}, "09:00:00", rate));
    UiLanguage = lang;
    auto f = laidOut(QStringLiteral("TfPos_Slip_Detail_Vat"), 2, 2);
    QVERIFY(f);
    QFETCH(QString, caption);
    QFETCH(QString, vat);
    QCOMPARE(itemText(f->pages(), "QRLabel29"), caption);
    QCOMPARE(itemText(f->pages(), "QRLabel54"), vat);
}

// Both lines come to 53.50, so the goods are worth 107.00. With VAT included that splits into
// 100.00 and 7.00, since 107 x 7 / 107 is 7; without VAT a discount of 10 leaves 97.00. None marks
// a figure, title or signature that is left blank rather than printed as zero.
void TestPosSlipForms::halfPage_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeVat");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("posPrint");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("figures"); // total, discount, VAT, grand total
    QTest::addColumn<QStringList>("signatures");
    const QStringList thaiSign{"ผู้รับเงิน", "ผู้รับของ"};
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": VAT included, receipt"))
            << b << 2 << "1"
            << "0"
            << "1"
            << "0"
            << "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ" << QStringList{"100.00", None, "7.00", "107.00"} << thaiSign;
        QTest::newRow(qPrintable(b + ": no VAT, bill discount 10.00"))
            << b << 1 << "0"
            << "10"
            << "1"
            << "0"
            << "ใบเสร็จรับเงิน" << QStringList{"107.00", "10.00", None, "97.00"} << thaiSign;
        // Same bill as the receipt row, but with POS_PRINT 2 title and signatures are blank while
        // the figures stay the same.
        QTest::newRow(qPrintable(b + ": document set (POS_PRINT 2)"))
            << b << 2 << "1"
            << "0"
            << "2"
            << "0" << None << QStringList{"100.00", None, "7.00", "107.00"} << QStringList{None, None};
    }
    const QString b = TestDb::backends().first();
    QTest::newRow("delivery order, Thai")
        << b << 1 << "0"
        << "0"
        << "0"
        << "0"
        << "ใบส่งของชั่วคราว" << QStringList{"107.00", None, None, "107.00"} << QStringList{"ผู้ส่งของ", "ผู้รับของ"};
    QTest::newRow("English receipt") << b << 2 << "1"
                                     << "0"
                                     << "1"
                                     << "1"
                                     << "RECEIPT/TAX INVOICE" << QStringList{"100.00", None, "7.00", "107.00"}
                                     << QStringList{"Delivered By", "Receiver"};
    // Language 2 keeps the Thai title and signatures; only the amount in words changes, to Lao.
    QTest::newRow("Lao words") << b << 2 << "1"
                               << "0"
                               << "1"
                               << "2"
                               << "ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ" << QStringList{"100.00", None, "7.00", "107.00"}
                               << thaiSign;
}

// The half-page document: its own figures, title by kind and POS_PRINT, running numbers, lot
// text and the fixed notice.
void TestPosSlipForms::halfPage()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, typeVat);
    QFETCH(QString, discount);
    QFETCH(QString, posPrint);
    QFETCH(QString, lang);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(shopSettings(t, QString()));
    // HaveVat is another shared variable and is matched to the bill's kind before the form is laid
    // out: 1 for kind 2, otherwise 0.
    HaveVat = kind == 2 ? QStringLiteral("1") : QStringLiteral("0");
    // Only the first line carries lot text, so the bill holds one name with a lot appended and one
    // without.
    QVERIFY(storeBill(t, kind, typeVat, discount,
                      {{"1", "น้ำปลา", "53.50", "0", "7", "LOT-A1"}, {"2", "น้ำตาล", "26.75", "0", "7"}}));
    UiLanguage = lang;
    // The row gives the POS_PRINT setting, and purposeFor turns it into the purpose number laidOut
    // needs, so the rows follow the counter's own mapping instead of fixed purpose numbers.
    auto f = laidOut(QStringLiteral("TfprnDO4sf_Zellko"), kind, PosSlip::purposeFor(posPrint, 1));
    QVERIFY(f);
    const PageList &p = f->pages();
    QCOMPARE(p.pageCount(), 1);
    QFETCH(QString, title);
    QFETCH(QStringList, figures);
    QFETCH(QStringList, signatures);
    QCOMPARE(itemText(p, "QRLabel1"), title);
    QCOMPARE((QStringList{itemText(p, "QRLabel56"), itemText(p, "QRLabel55"), itemText(p, "QRLabel54"),
                          itemText(p, "QRLabel53")}),
             figures);
    QCOMPARE((QStringList{itemText(p, "QRLabel25"), itemText(p, "QRLabel26")}), signatures);
    // words() gives None for language 2, so the Lao text is built here in the same angle brackets.
    // figures[3] is the grand total, after discount and VAT.
    QCOMPARE(itemText(p, "QRLabel23"), lang == QLatin1String("2")
                                           ? QStringLiteral("<") + AmountToLaoWords(figures[3]) + QStringLiteral(">")
                                           : words(figures[3]));
    // Running numbers, the lot text after the name, the notice instead of the remark.
    const auto numbers = p.findItem(QStringLiteral("QRSysData1"));
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(numbers[1].item->text, QStringLiteral("2"));
    QVERIFY(p.findItem(QStringLiteral("PRO_NO")).isEmpty());
    QCOMPARE(p.findItem(QStringLiteral("PRO_NAME")).first().item->text, QStringLiteral("น้ำปลา LOT-A1"));
    QCOMPARE(itemText(p, "QRLabel62"), QStringLiteral("สินค้าซื้อแล้วไม่รับคืน"));
    QCOMPARE(itemText(p, "QRLabel61"), None);
    // A shop without telephone or fax: no contact words at all.
    QCOMPARE(itemText(p, "QRLabel21"), None);
    QVERIFY(p.findTextContaining(QStringLiteral("Tel.")).isEmpty());
    // The footer stays on the half-letter page.
    QVERIFY(p.findItem(QStringLiteral("QRLabel53")).first().rect.bottom() <= 139.7);
}

// The rows pair the setting with the file: LINE4 0 without a logo.bmp, and LINE4 1 with one. The
// picture is expected only in the second case.
void TestPosSlipForms::logoOnlyWhenShown_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("printed");
    for (const char *form : {"Tfpos_slip_tax_sum", "TfprnDO4sf_Zellko", "TfPos_Slip_Detail_Vat"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1: hidden, no file").arg(form))) << form << "0" << false << false;
        QTest::newRow(qPrintable(QStringLiteral("%1: shown, file").arg(form))) << form << "1" << true << true;
    }
}

// A missing logo.bmp never stops a slip that does not show it.
void TestPosSlipForms::logoOnlyWhenShown()
{
    QFETCH(QString, form);
    QFETCH(QString, line4);
    QFETCH(bool, file);
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    // Has to follow shopSettings, which writes LINE4 as 0 and would undo it.
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("LINE4"), line4));
    if (file) {
        QImage logo(32, 32, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QVERIFY(logo.save(t.folder() + QStringLiteral("/logo.bmp")));
    }
    QVERIFY(storeBill(t, 2, "0", "0", {{"1", "น้ำดื่ม", "100", "0", "7"}}));
    auto f = laidOut(form, 2, 2);
    QVERIFY(f);
    // laidOut merely warns when prepare fails, so an error about a missing picture would go
    // unnoticed without this check.
    QVERIFY2(f->errorText().isEmpty(), qPrintable(f->errorText()));
    QFETCH(bool, printed);
    // Counts the picture items: exactly one when shown, none when hidden. The total below is
    // compared in both cases, so the slip has to be complete with or without the picture.
    QCOMPARE(f->pages().findItem(QStringLiteral("QRImage1")).size(), printed ? 1 : 0);
    QCOMPARE(itemText(f->pages(), "QRLabel53"), QStringLiteral("107.00"));
}

void TestPosSlipForms::emptyBill_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("form");
    for (const QString &b : TestDb::backends())
        for (const char *form : {"Tfpos_slip_tax_sum", "TfprnDO4sf_Zellko"})
            QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(form))) << b << form;
}

// A bill without lines prints one page with a zero grand total; so does a number without a bill.
void TestPosSlipForms::emptyBill()
{
    QFETCH(QString, backend);
    QFETCH(QString, form);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    // An empty line list leaves just the header, with totals computed over no lines.
    QVERIFY(storeBill(t, 1, "0", "0", {}));
    auto f = laidOut(form, 1, 2);
    QVERIFY(f);
    QCOMPARE(f->pages().pageCount(), 1);
    QCOMPARE(itemText(f->pages(), "QRLabel53"), QStringLiteral("0.00"));
    // Switches to a number that was never stored. The form is created directly because laidOut
    // would set the number back to BillNo; kind 1 and purpose 2 still stand from the call above.
    // Here prepare itself must succeed, so an unknown bill counts as an empty one, not as an
    // error.
    CurrentDocumentNo = QStringLiteral("IVAA2999999");
    std::unique_ptr<PrintFormBase> none(CreatePrintForm(form));
    QVERIFY(none->prepare());
    QCOMPARE(itemText(none->pages(), "QRLabel53"), QStringLiteral("0.00"));
}

// Each form as a person sees it: a PDF whose text reads back in Thai, and a picture of the page.
void TestPosSlipForms::pdfs()
{
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    signInAtCounter(t);
    QVERIFY(shopSettings(t));
    QVERIFY(Build::setSetting(t.db(), QStringLiteral("LINE4"), QStringLiteral("1")));
    // LINE4 is 1, so the forms show the logo and the file has to be in place before they are laid
    // out.
    QVERIFY(Build::saveLogo(t.folder()));
    QVERIFY(storeBill(t, 2, "1", "0",
                      {{"2", "น้ำดื่ม 600 มล.", "7", "0", "7"},
                       {"1", "ข้าวหอมมะลิ 5 กก.", "189", "5", "7", "LOT-6701"},
                       {"3", "บะหมี่กึ่งสำเร็จรูป รสต้มยำกุ้ง", "7", "0", "7"}}));
    ReceivedAmount = Money::fromInt(500);
    // Needs the bill in the database, since storedSum reads the total that storeBill wrote.
    ChangeAmount = ReceivedAmount - storedSum(t);
    // If TANDORO_SLIP_OUT is set, the files go to that folder and can be looked at after the run;
    // otherwise they go to the test's own folder. Files are named after the form class, so the
    // three forms do not overwrite each other.
    const QString out = qEnvironmentVariable("TANDORO_SLIP_OUT", t.folder());
    for (const char *form : {"Tfpos_slip_tax_sum", "TfprnDO4sf_Zellko", "TfPos_Slip_Detail_Vat"}) {
        auto f = laidOut(QLatin1String(form), 2, 2);
        QVERIFY(f);
        QString error;
        const QString pdf = out + QLatin1Char('/') + QLatin1String(form) + QStringLiteral(".pdf");
        QVERIFY2(reportoutput::writePdf(f->pages(), pdf, &error), qPrintable(error));
        // The size limit catches a PDF that was created but holds next to nothing, which the
        // return value of writePdf alone might not show.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        const QImage page = reportoutput::renderPage(f->pages(), 0, 120);
        QVERIFY(!page.isNull());
        QVERIFY(page.save(out + QLatin1Char('/') + QLatin1String(form) + QStringLiteral(".png")));
    }
    ReceivedAmount = ChangeAmount = Money();
}

// The macro supplies main with the Qt application object and runs the class. As the Q_OBJECT class
// is defined in a source file, its generated .moc has to be included here, after the class.
QTEST_MAIN(TestPosSlipForms)
#include "tst_posslipforms.moc"
