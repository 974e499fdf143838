/*
 * Prints a half-letter sales document in two stages. Construction stores the design and builds
 * three bands of named items, many of them empty. For each print job QuickRep1BeforePrint copies
 * kind and purpose from the request, loads the document, computes totals and then writes texts,
 * positions and visibility into those items. The item names join the two stages, so a name changed
 * in buildLayout must also change in the print step and in the name lists. Printed money comes
 * from m_totals when the design has its own totals, otherwise from the request.
 */
#include "printforms/cfprnDO4s_cus.h"

#include "core/documentkind.h"
#include "core/documenttotals.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

#include <algorithm>

// Being a QPointer, it turns null by itself when the form it points to is destroyed.
QPointer<TfprnDO4s_cus> fprnDO4s_cus;

namespace
{
const QString Eucrosia = QStringLiteral("EucrosiaUPC");
const QString Cordia = QStringLiteral("CordiaUPC");
ReportFont captionFont()
{
    return ReportFont(Eucrosia, 12, true);
}
// Header values call this without an argument and stay at 12 points; the detail rows and the
// footer figures use the size of the design instead.
ReportFont valueFont(double pt = 12)
{
    return ReportFont(Cordia, pt);
}
ReportFont shopFont()
{
    return ReportFont(Eucrosia, 12);
}
// Converts pixels at 96 per inch to millimetres, the unit of the item rectangles: px(67) is 67 *
// 25.4 / 96, about 17.7 mm.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}

// The fixed captions: hidden on pre-printed stationery (LINE1 "0") and on the document set.
const char *const fixedCaptions[] = {"QRLabel2",  "QRLabel3",  "QRLabel4",  "QRLabel5",  "QRLabel6",
                                     "QRLabel14", "QRLabel15", "QRLabel7",  "QRLabel9",  "QRLabel8",
                                     "QRLabel16", "QRLabel10", "QRLabel17", "QRLabel12", "QRLabel28",
                                     "QRLabel31", "QRLabel38", "QRLabel29", "QRLabel60", "QRLabel19"};
// Frame and table lines, switched by the same test as the fixed captions. A rule added to
// buildLayout has to be listed here too, or it will still print over pre-printed stationery.
const char *const rules[] = {"QRShape1", "QRShape2", "QRShape3", "QRShape4", "QRShape7", "QRShape8"};
const char *const signatureLines[] = {"QRShape9", "QRShape10"};
} // namespace

// Delegates with a default design. Only this constructor sets the global pointer, so a form built
// through the other one does not replace the instance held there.
TfprnDO4s_cus::TfprnDO4s_cus(QObject *parent)
    : TfprnDO4s_cus(QStringLiteral("TfprnDO4s_cus"), HalfLetterDesign(), parent)
{
    fprnDO4s_cus = this;
}

// The design must be stored before buildLayout runs, because the layout reads the value font size
// from it, and the description column reads its attribute field later.
TfprnDO4s_cus::TfprnDO4s_cus(const QString &className, const HalfLetterDesign &design, QObject *parent)
    : PrintFormBase(className, parent), m_design(design)
{
    buildLayout();
}

// Creates every item once, at its default place and mostly with Thai text. The print step changes
// these same items for each job, so coordinates here are starting values for the ones it moves.
void TfprnDO4s_cus::buildLayout()
{
    // The arguments are left, top, right and bottom. Top and bottom add up to 22 mm (5.08 +
    // 16.92), a sum the print step keeps when the settings move the top margin.
    QuickRep1.page = PageSetup::halfLetter().margins(5.08, 5.08, 5.08, 16.92);
    const ReportFont value = valueFont(m_design.valuePt);

    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 42.6);
    // The logo ends at 14.8 mm, which is why the office texts start at 16.7 mm. Without a logo the
    // print step pulls them back to the left.
    h.addPicture(QStringLiteral("QRImage1"), {3.2, 2.6, 11.6, 11.6});
    h.addLabel(QStringLiteral("QRLabel20"), {16.7, 0.5, 120.0, 6.0}, {}, ReportFont(Eucrosia, 14, true));
    h.addLabel(QStringLiteral("QRLabel22"), {16.7, 6.1, 140.0, 5.0}, {}, shopFont());
    h.addLabel(QStringLiteral("QRLabel21"), {16.7, 10.8, 140.0, 5.0}, {}, shopFont());
    // 0.4 mm above the table's top: the vowel under "ผู้" stays clear of the rule below it.
    h.addLabel(QStringLiteral("QRLabel24"), {2.9, 14.9, 70.0, 4.5}, {}, shopFont());
    // The title keeps its right edge; a long one grows to the left.
    h.addLabel(QStringLiteral("QRLabel1"), {120.0, 0.5, 81.6, 6.5}, {}, ReportFont(Eucrosia, 14, true, true),
               Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel2"), {161.7, 7.1, 10.0, 5.0}, QStringLiteral("เลขที่"), captionFont());
    // Receives the document number split into groups of four, one and six characters: 66011000123
    // prints as 6601-1-000123.
    h.addLabel(QStringLiteral("QRLabel57"), {171.5, 7.1, 30.1, 5.0}, {}, valueFont());
    h.addLabel(QStringLiteral("QRLabel3"), {163.0, 14.8, 7.0, 5.0}, QStringLiteral("วันที่"), captionFont());
    h.addLabel(QStringLiteral("INV_DATE"), {169.1, 14.8, 32.5, 5.0}, {}, valueFont());
    // One line each, cut short of the next caption or the divider: the reference before "วันที่", the
    // name before the tax caption, the address before the divider.
    h.addLabel(QStringLiteral("QRLabel32"), {74.1, 15.1, 85.9, 4.5}, {}, ReportFont(Cordia, 10), Qt::AlignRight)
        .setCutToRect();
    h.addHorLine(QStringLiteral("QRShape1"), {2.1, 19.3, 199.5, 0.4});
    h.addLabel(QStringLiteral("QRLabel4"), {2.6, 22.0, 15.4, 5.0}, QStringLiteral("ชื่อลูกค้า"), captionFont());
    h.addLabel(QStringLiteral("CUST_NAME"), {18.0, 22.0, 76.0, 5.0}, {}, valueFont()).setCutToRect();
    h.addLabel(QStringLiteral("QRLabel5"), {95.2, 21.7, 28.6, 5.0}, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), captionFont());
    h.addLabel(QStringLiteral("CUST_CARD"), {123.8, 21.7, 25.2, 5.0}, {}, valueFont()).setCutToRect();
    h.addLabel(QStringLiteral("QRLabel6"), {2.9, 27.5, 6.9, 5.0}, QStringLiteral("ที่อยู่"), captionFont());
    h.addLabel(QStringLiteral("QRLabel13"), {9.8, 27.5, 138.7, 5.0}, {}, valueFont()).setCutToRect();
    h.addVertLine(QStringLiteral("QRShape2"), {149.5, 19.3, 1.0, 14.3});
    h.addLabel(QStringLiteral("QRLabel14"), {152.9, 21.7, 31.0, 5.0}, QStringLiteral("กำหนดชำระเงิน"), captionFont());
    h.addLabel(QStringLiteral("CUST_CRE"), {183.9, 21.7, 17.7, 5.0}, {}, valueFont());
    h.addLabel(QStringLiteral("QRLabel15"), {152.9, 27.5, 25.4, 5.0}, QStringLiteral("วันครบกำหนด"), captionFont());
    h.addLabel(QStringLiteral("DUE_DATE"), {178.3, 27.5, 23.3, 5.0}, {}, valueFont());
    h.addHorLine(QStringLiteral("QRShape3"), {2.1, 33.6, 199.5, 0.4});
    h.addLabel(QStringLiteral("QRLabel7"), {5.8, 35.5, 15.0, 5.0}, QStringLiteral("ลำดับ"), captionFont());
    h.addLabel(QStringLiteral("QRLabel9"), {25.4, 35.5, 60.0, 5.0}, QStringLiteral("รายการ"), captionFont());
    h.addLabel(QStringLiteral("QRLabel8"), {107.4, 35.5, 15.0, 5.0}, QStringLiteral("จำนวน"), captionFont());
    h.addLabel(QStringLiteral("QRLabel16"), {125.9, 35.5, 15.0, 5.0}, QStringLiteral("หน่วย"), captionFont());
    h.addLabel(QStringLiteral("QRLabel10"), {145.5, 35.5, 18.0, 5.0}, QStringLiteral("ราคา/หน่วย"), captionFont());
    h.addLabel(QStringLiteral("QRLabel17"), {166.7, 35.5, 10.0, 5.0}, QStringLiteral("ลด %"), captionFont());
    h.addLabel(QStringLiteral("QRLabel12"), {182.3, 35.5, 19.3, 5.0}, QStringLiteral("จำนวนเงิน"), captionFont());
    h.addHorLine(QStringLiteral("QRShape4"), {2.4, 41.8, 199.2, 0.4});

    ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5.6);
    // The running number and the product code below occupy the same spot. The print step makes
    // exactly one of them visible.
    d.addDetailNumber(QStringLiteral("QRSysData1"), {px(17), 0, 12.0, 5.6}, value);
    d.addField(QStringLiteral("PRO_NO"), {px(17), 0, 22.0, 5.6}, QStringLiteral("PRO_NO"), {}, value);
    // Reads the report's current row when evaluated and joins the name and the design's attribute
    // field with a blank. An empty attribute leaves just a trailing blank.
    d.addExpression(
        QStringLiteral("PRO_NAME"), {px(67), 0, 104.5 - px(67), 5.6},
        [this]() {
            return QuickRep1.text(QStringLiteral("PRO_NAME")) + QLatin1Char(' ') +
                   QuickRep1.text(m_design.attributeField);
        },
        value);
    d.addField(QStringLiteral("PRO_QTY"), {104.5, 0, 18.0, 5.6}, QStringLiteral("PRO_QTY"),
               QStringLiteral("###,###,##0.00"), value, Qt::AlignHCenter);
    d.addField(QStringLiteral("PRO_UNIT"), {125.9, 0, 17.0, 5.6}, QStringLiteral("PRO_UNIT"), {}, value);
    d.addField(QStringLiteral("UNIT_PRICE"), {142.9, 0, 20.3, 5.6}, QStringLiteral("UNIT_PRICE"),
               QStringLiteral("##,###,##0.00"), value, Qt::AlignRight);
    // Goes through PlainStoredNumber instead of a fixed two-decimal mask like the price columns.
    d.addExpression(
        QStringLiteral("DISCOUNT"), {164.6, 0, 11.0, 5.6},
        [this]() { return PlainStoredNumber(QuickRep1.value(QStringLiteral("DISCOUNT"))); }, value, Qt::AlignHCenter);
    d.addField(QStringLiteral("PRICE"), {177.0, 0, 24.6, 5.6}, QStringLiteral("PRICE"),
               QStringLiteral("###,###,##0.00"), value, Qt::AlignRight);

    // Holds the totals, the words, the remark or notice, and the signatures. Being a page footer,
    // its items are filled once per job, before the first page.
    ReportBand &f = QuickRep1.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), 21.4);
    f.addHorLine(QStringLiteral("QRShape7"), {2.1, 0.0, 199.5, 0.4});
    f.addLabel(QStringLiteral("QRLabel28"), {4.0, 1.3, 9.0, 5.0}, QStringLiteral("รวม"), captionFont());
    f.addLabel(QStringLiteral("QRLabel56"), {13.0, 1.3, 26.0, 5.0}, {}, value, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel31"), {42.9, 1.3, 10.3, 5.0}, QStringLiteral("ส่วนลด"), captionFont());
    f.addLabel(QStringLiteral("QRLabel55"), {53.2, 1.3, 24.0, 5.0}, {}, value, Qt::AlignRight);
    // The after-discount pair starts hidden and stays so. Its figure box runs from 92.0 to 113.0
    // mm and would overlap the VAT caption, which begins at 104.3 mm.
    f.addLabel(QStringLiteral("QRLabel38"), {78.0, 1.3, 14.0, 5.0}, QStringLiteral("ราคาสุทธิ"), captionFont())
        .setVisible(false);
    f.addLabel(QStringLiteral("QRLabel59"), {92.0, 1.3, 21.0, 5.0}, {}, value, Qt::AlignRight).setVisible(false);
    f.addLabel(QStringLiteral("QRLabel29"), {104.3, 1.3, 18.5, 5.0}, QStringLiteral("ภาษี"), captionFont(),
               Qt::AlignRight);
    // Holds the tax rate, not the tax amount; the amount goes into QRLabel54 after the percent
    // sign.
    f.addLabel(QStringLiteral("QRLabel58"), {123.3, 1.3, 8.0, 5.0}, {}, value, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel60"), {131.8, 1.3, 4.0, 5.0}, QStringLiteral("%"), captionFont());
    // the VAT figure keeps a clear gap before "รวมทั้งสิ้น", whatever its digits
    f.addLabel(QStringLiteral("QRLabel54"), {136.0, 1.3, 25.0, 5.0}, {}, value, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel19"), {164.0, 1.3, 14.0, 5.0}, QStringLiteral("รวมทั้งสิ้น"), captionFont());
    f.addLabel(QStringLiteral("QRLabel53"), {177.3, 1.3, 24.3, 5.0}, {}, value, Qt::AlignRight);
    f.addHorLine(QStringLiteral("QRShape8"), {2.1, 6.9, 199.5, 0.4});
    f.addLabel(QStringLiteral("QRLabel23"), {4.2, 7.9, 115.0, 5.0}, {}, ReportFont(Eucrosia, 11));
    f.addLabel(QStringLiteral("QRLabel61"), {120.0, 7.9, 81.6, 5.0}, {}, ReportFont(Eucrosia, 11), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel62"), {4.2, 13.0, 100.0, 5.0}, {}, ReportFont(Eucrosia, 11));
    // the signature caption ends where its line begins ("Delivered By" is longer than "ผู้รับเงิน")
    f.addLabel(QStringLiteral("QRLabel25"), {100.0, 13.0, 31.0, 5.0}, {}, captionFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel26"), {168.3, 12.7, 11.6, 5.0}, {}, captionFont());
    f.addHorLine(QStringLiteral("QRShape9"), {132.3, 17.0, 30.0, 0.4});
    f.addHorLine(QStringLiteral("QRShape10"), {179.9, 17.0, 21.7, 0.4});
}

// Fills m_totals for the current job. It reads m_kind and the loaded header, settings and lines,
// so it may run only after the document has been loaded.
void TfprnDO4s_cus::ComputePrintTotals()
{
    if (!m_design.ownTotals) {
        // The leading :: is needed to reach the free function, since the member of the same name
        // hides it inside the class.
        m_totals = ::ComputePrintTotals(
            PrintTotalsInput::fromDataSet(m_kind, m_data.headerValue(QStringLiteral("DISCOUNT")),
                                          m_data.setting(QStringLiteral("TYPE_VAT")), *m_data.lines),
            PrintTotalsVariant::halfLetterReceipt());
        return;
    }
    // A bill of the counter: the counter's own rule, so the grand total is the stored sum_total
    // the change was given from. Kinds 2 and 4 carry VAT, 1 and 3 the bill discount.
    QList<TotalsLine> lines;
    const MemoryDataSet &ds = *m_data.lines;
    // Each stored row becomes one totals line in the order quantity, unit price, discount, tax
    // rate. A document without rows gives an empty list, not an error.
    for (int r = 0; r < ds.rowCount(); ++r)
        lines.append({Money::fromVariant(ds.value(r, QStringLiteral("PRO_QTY"))),
                      Money::fromVariant(ds.value(r, QStringLiteral("UNIT_PRICE"))),
                      Money::fromVariant(ds.value(r, QStringLiteral("DISCOUNT"))),
                      Money::fromVariant(ds.value(r, QStringLiteral("TAX_RATE")))});
    const DocKindInfo &k = docKindInfo(m_kind);
    // Narrower than the flag of the same name in the print step, which looks at k.vat alone. Here
    // the kind must also be a stock sale or a goods receipt; other kinds fall through to
    // TotalsClass::None.
    const bool vatKind = k.vat && (k.isStockSale() || k.isGoodsReceipt());
    const bool plainKind = !k.vat && (k.isStockSale() || k.isGoodsReceipt());
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::Counter,
                      {vatKind     ? TotalsClass::Vat
                       : plainKind ? TotalsClass::Plain
                                   : TotalsClass::None,
                       vatPricingOf(m_data.setting(QStringLiteral("TYPE_VAT")).trimmed())},
                      lines, Money::fromVariant(m_data.headerValue(QStringLiteral("DISCOUNT"))));
    // Starting from a fresh value keeps fields that are not assigned below from carrying figures
    // over from an earlier job.
    m_totals = PrintTotals();
    m_totals.runningSum = f.sum;
    m_totals.vat = f.vat;
    m_totals.billDiscount = f.billDiscount;
    m_totals.afterDiscount = f.afterDiscount;
    m_totals.grandTotal = f.grand;
}

// Runs its steps in a fixed order: kind and purpose, loading, totals, then texts and visibility.
// Later steps deliberately override earlier ones, and both outcomes of a choice are written each
// time, so one form can print different jobs in turn. Setting printReport to false and returning
// stops the job.
void TfprnDO4s_cus::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // 1. kind and purpose of this print job
    m_kind = m_request.documentKind;
    m_purpose = m_request.purpose;
    const bool english = UiIsEnglish();
    // Callers dereference the result at once, so each name passed must belong to an item created
    // in buildLayout.
    auto item = [&](const char *name) { return report.item(QString::fromLatin1(name)); };
    auto set = [&](const char *name, const QString &text) { item(name)->text = text; };
    struct Caption {
        const char *item, *thai, *english;
    };
    // Captions that depend only on the language. The column heading QRLabel7 and the VAT caption
    // QRLabel29 are absent because they also depend on other choices and are set further down.
    static const Caption captions[] = {
        {"QRLabel2", "เลขที่", "No."},
        {"QRLabel3", "วันที่", "Date"},
        {"QRLabel4", "ชื่อลูกค้า", "Cust Name"},
        {"QRLabel5", "เลขประจำตัวผู้เสียภาษี", "Tax ID."},
        {"QRLabel6", "ที่อยู่", "Address"},
        {"QRLabel14", "กำหนดชำระเงิน", "Term"},
        {"QRLabel15", "วันครบกำหนด", "Due Date"},
        {"QRLabel9", "รายการ", "Description"},
        {"QRLabel8", "จำนวน", "Qty"},
        {"QRLabel16", "หน่วย", "Unit"},
        {"QRLabel10", "ราคา/หน่วย", "Unit Price"},
        {"QRLabel17", "ลด %", "Disc %."},
        {"QRLabel12", "จำนวนเงิน", "Amount"},
        {"QRLabel28", "รวม", "Total"},
        {"QRLabel31", "ส่วนลด", "Disc."},
        {"QRLabel19", "รวมทั้งสิ้น", "Grand Total"},
    };
    // The Thai text is written back as well, so a job in Thai after one in English does not keep
    // the English captions.
    for (const Caption &c : captions)
        set(c.item, english ? QString::fromUtf8(c.english) : QString::fromUtf8(c.thai));

    // 2. the document, its lines, its customer and the settings row
    QString error;
    // Clears the previous document before loading, so nothing of it can remain in this job.
    m_data = SalesPrintData();
    // Loading is attempted only if the database opened. Either failure leaves its message in
    // error, which is passed to the report's cancel call.
    if (!openDatabase(&error) || !m_data.load(Database1.db(), m_request.documentNo, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    // Settings and header texts come back as stored, while customer texts are trimmed. Comparisons
    // with a flag such as "0" therefore trim the setting themselves.
    auto of = [&](const char *c) { return m_data.setting(QLatin1String(c)); };
    auto hd = [&](const char *c) { return m_data.headerText(QLatin1String(c)); };
    auto cu = [&](const char *c) { return m_data.customerText(QLatin1String(c)).trimmed(); };
    const double top = Money::fromString(of("PRN_TOP")).toDouble();
    const double left = Money::fromString(of("PRN_LEFT")).toDouble();
    // The bottom margin gives up what the top takes, keeping the printable height constant: a top
    // of 10 leaves 12 mm below. A top beyond 22 would make it negative, so it is held at 0.
    report.page.margins(left, top, 5.08, std::max(0.0, 22.0 - top));
    // Needs m_kind from step 1 and the data just loaded; moving it higher would compute from an
    // empty document.
    ComputePrintTotals();

    // 3. number and reference
    const QString no = m_request.documentNo;
    set("QRLabel57", no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6));
    set("QRLabel32", QStringLiteral("Ref. ") + hd("REF_ORDER"));

    // 4. title and signatures by kind, purpose and language
    const DocKindInfo &k = docKindInfo(m_kind);
    const bool vatKind = k.vat;
    // Both the contact and the tax number must be filled for the full tax-invoice title. With
    // either one missing the Thai title is the abbreviated one; the English title is the same in
    // both cases.
    const bool fullTax = !cu("CUST_ATTN").isEmpty() && !cu("CUST_CARD").isEmpty();
    // The title and left signature stay empty for a purpose none of the branches handles, such as
    // the document set, where both are hidden anyway. The right signature depends on language
    // alone.
    QString title, signLeft, signRight = english ? QStringLiteral("Receiver") : QStringLiteral("ผู้รับของ");
    if (!vatKind && m_purpose == PrintPurpose::Document) {
        title = english ? QStringLiteral("DELIVERY ORDER") : m_design.deliveryTitle;
        signLeft = english ? QStringLiteral("Delivered By") : QStringLiteral("ผู้ส่งของ");
    } else if (!vatKind && m_purpose == PrintPurpose::Receipt) {
        title = english ? QStringLiteral("RECEIPT") : QStringLiteral("ใบเสร็จรับเงิน");
        signLeft = english ? QStringLiteral("Delivered By") : QStringLiteral("ผู้รับเงิน");
    } else if (vatKind && m_purpose == PrintPurpose::Document) {
        title = english   ? QStringLiteral("TAX INVOICE")
                : fullTax ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี")
                          : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ");
        signLeft = english ? QStringLiteral("Delivered By") : QStringLiteral("ผู้ส่งของ");
    } else if (vatKind && m_purpose == PrintPurpose::Receipt) {
        title = english   ? QStringLiteral("RECEIPT/TAX INVOICE")
                : fullTax ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")
                          : QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษีอย่างย่อ");
        signLeft = english ? QStringLiteral("Delivered By") : QStringLiteral("ผู้รับเงิน");
    }
    set("QRLabel1", title);
    set("QRLabel25", signLeft);
    set("QRLabel26", signRight);
    set("QRLabel29", !vatKind ? QString() : english ? QStringLiteral("VAT") : QStringLiteral("ภาษี [VAT]"));

    // 5. stationery, then the document set
    const bool preprinted = of("LINE1").trimmed() == QLatin1String("0");
    const bool documentSet = m_purpose == PrintPurpose::DocumentSet;
    // Sets the default visibility of the captions. Some of them are decided again below, so those
    // lines must stay after this loop.
    for (const char *n : fixedCaptions)
        item(n)->visible = !preprinted && !documentSet;
    for (const char *n : rules)
        item(n)->visible = !preprinted && !documentSet;
    for (const char *n : signatureLines)
        item(n)->visible = !preprinted && !documentSet;
    // The title and the signature captions disappear only on the document set. Unlike the rules
    // and fixed captions, they still print on stationery with LINE1 "0".
    item("QRLabel1")->visible = !documentSet;
    item("QRLabel25")->visible = !documentSet;
    item("QRLabel26")->visible = !documentSet;
    // QRLabel38 is also in fixedCaptions, so the loop above may just have shown it; this line has
    // to come later to hide it again.
    item("QRLabel38")->visible = false; // the after-discount row never prints
    item("QRLabel59")->visible = false;

    // 6. VAT and discount rows
    const bool vatRow = HaveVat.trimmed() == QLatin1String("1");
    // Either a customer discount or a bill discount above zero counts, taken from the stored
    // header and not from the computed totals.
    const bool discounted = Money::fromVariant(m_data.headerValue(QStringLiteral("CUST_DISC"))) > Money() ||
                            Money::fromVariant(m_data.headerValue(QStringLiteral("DISCOUNT"))) > Money();
    // The VAT caption and its percent sign need all four conditions. They are in fixedCaptions
    // too, so the two assignments below replace what the loop gave them.
    const bool vatCaption = vatRow && !documentSet && !preprinted && vatKind;
    item("QRLabel29")->visible = vatCaption;
    item("QRLabel60")->visible = vatCaption;
    // The rate follows the VAT flag alone, so it remains visible as a value on stationery that
    // already carries the caption.
    item("QRLabel58")->visible = vatRow;
    set("QRLabel58", PlainStoredNumber(m_data.headerValue(QStringLiteral("TAX_RATE"))));
    // The discount caption and the VAT row exclude each other. The figure beside it is shown
    // whenever the VAT row is off, even where stationery suppresses the caption.
    item("QRLabel31")->visible = discounted && !documentSet && !vatRow && !preprinted;
    item("QRLabel55")->visible = !vatRow;

    // 7. office texts, shop tax line, customer address, logo (read only when it is printed; one
    // that is asked for but unreadable stops the printout)
    set("QRLabel20", of("OF_NAME"));
    set("QRLabel22", of("OF_ADD1").trimmed() + QLatin1Char(' ') + of("OF_ADD2").trimmed() + QLatin1Char(' ') +
                         of("OF_ADD4").trimmed() + QLatin1Char(' ') + of("OF_ZIP").trimmed() + QLatin1Char(' '));
    set("QRLabel21", OfficeContactLine(of("OF_TEL"), of("OF_FAX"), of("OF_EMAIL")).trimmed());
    const QString taxId = of("OF_TAXID");
    set("QRLabel24", taxId.isEmpty() ? QString()
                     : english       ? QStringLiteral("Tax Id.  ") + taxId
                               : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + taxId);
    // Empty parts are skipped so they leave no double blanks: "12 Moo 3", an empty second part,
    // "Chiang Mai" and "50000" give "12 Moo 3 Chiang Mai 50000". The contact is added in brackets
    // afterwards.
    QString address = cu("CUST_ADD1");
    for (const char *c : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"})
        if (!cu(c).isEmpty())
            address += QLatin1Char(' ') + cu(c);
    // "Address" and "Date" are wider than "ที่อยู่" and "วันที่": their values start after them
    item("QRLabel13")->rect.setLeft(english ? 16.0 : 9.8);
    // Only the left edge moves; the right edge stays at 201.6 mm, so the date box becomes narrower
    // in English.
    item("INV_DATE")->rect.setLeft(english ? 171.5 : 169.1);
    set("QRLabel13", address.trimmed() + QStringLiteral("  (") + m_data.customerText(QStringLiteral("CUST_ATTN")) +
                         QLatin1Char(')'));
    // Only "0" turns the logo off; an empty setting counts as on.
    const bool logoShown = of("LINE4").trimmed() != QLatin1String("0");
    if (!PrepareLogo(item("QRImage1"), logoShown, report)) {
        printReport = false;
        return;
    }
    // With a logo the office texts start at about 16.7 mm, without one at about 2.9 mm. Both cases
    // are written because an earlier job may have left the other position.
    for (const char *n : {"QRLabel20", "QRLabel22", "QRLabel21"})
        item(n)->rect.moveLeft(logoShown ? px(63) : px(11));

    // header values
    set("INV_DATE", hd("INV_DATE"));
    set("CUST_NAME", hd("CUST_NAME"));
    set("CUST_CARD", hd("CUST_CARD"));
    set("CUST_CRE", hd("CUST_CRE"));
    set("DUE_DATE", hd("DUE_DATE"));
    // The value "0" hides the dates; anything else, including an empty setting, shows them. Only
    // the values are affected, not their captions.
    const bool hideDates = of("HIDE_DATE").trimmed() == QLatin1String("0");
    item("INV_DATE")->visible = !hideDates;
    item("DUE_DATE")->visible = !hideDates;

    // first column: running number or product code
    const bool itemNumbers = m_design.alwaysItemNumbers || m_request.itemCodeFlag != QLatin1String("0");
    set("QRLabel7", !itemNumbers ? QStringLiteral("รหัส") : english ? QStringLiteral("No") : QStringLiteral("ลำดับ"));
    item("QRSysData1")->visible = itemNumbers;
    item("PRO_NO")->visible = !itemNumbers;
    // Product codes need more room than running numbers, so the description then starts at about
    // 27.3 mm instead of 17.7 mm.
    item("PRO_NAME")->rect.moveLeft(itemNumbers ? px(67) : px(103));
    // Must follow the move, which shifts the right edge as well: from px(103) the original width
    // would reach about 114 mm, into the quantity column at 104.5 mm.
    item("PRO_NAME")->rect.setRight(104.3);

    // 8. figures and words
    if (m_design.ownTotals) {
        // Tests the computed bill discount, not the stored one. When there is none, the discount
        // figures are blank instead of zero.
        const bool shownDiscount = Money::fromVariant(m_data.headerValue(QStringLiteral("CUST_DISC"))) > Money() ||
                                   m_totals.billDiscount > Money();
        set("QRLabel56", FormatPrintMoney(m_totals.runningSum));
        set("QRLabel54", vatKind ? FormatPrintMoney(m_totals.vat) : QString());
        set("QRLabel55", shownDiscount ? FormatPrintMoney(m_totals.billDiscount) : QString());
        set("QRLabel59", shownDiscount ? FormatPrintMoney(m_totals.runningSum - m_totals.billDiscount) : QString());
        set("QRLabel53", FormatPrintMoney(m_totals.grandTotal));
        set("QRLabel23", AmountInWordsLabel(displaymask::formatNumber(m_totals.grandTotal.toString(4),
                                                                      QStringLiteral("########0.00"))));
    } else {
        // The figures printed are the caller's totals, which both programs hand over (the counter's
        // bill as well as the document form's); the recomputation only decides the discount line.
        set("QRLabel56", FormatPrintMoney(m_request.totalBeforeVat));
        set("QRLabel55", FormatPrintMoney(m_request.totalBillDiscount));
        set("QRLabel59", FormatPrintMoney(m_request.totalAfterDiscount));
        set("QRLabel54", vatKind ? FormatPrintMoney(m_request.totalVat) : QString());
        set("QRLabel53", FormatPrintMoney(m_request.grandTotal));
        set("QRLabel23", AmountInWordsLabel(displaymask::formatNumber(m_request.grandTotal.toString(4),
                                                                      QStringLiteral("########0.00"))));
    }
    // remark, or the layout's fixed notice
    if (m_design.footerNotice.isEmpty()) {
        // The dashes are added only to a remark that exists, so an empty one leaves no stray mark.
        // The remark and the notice use different labels, and each branch clears the other's.
        const QString remark = hd("REMARK");
        set("QRLabel61", remark.isEmpty() ? QString() : QStringLiteral("--- ") + remark);
        set("QRLabel62", QString());
    } else {
        set("QRLabel61", QString());
        set("QRLabel62", m_design.footerNotice);
    }

    // The lines belong to the data loaded in this run, so the report has to be given them again
    // for each job.
    report.setDataSet(m_data.lines);
    printReport = true;
}
