/*
 * Prints a credit note that doubles as a tax invoice on Letter paper. The constructor lays out the
 * named items once; QuickRep1BeforePrint fills them by name for each job, so whatever one job
 * changes has to be set again by the next. It loads the document, puts its lines in order and only
 * then runs ComputeAmounts, which reads the same m_data.lines that the report later prints. Old
 * and true value come from m_amounts, the other money figures from the request. A failed database
 * read or logo sets printReport to false and ends the set-up.
 */
#include "printforms/cfprnNOTE8_1_1.h"

#include "core/lang.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

#include <QSet>

namespace
{
const QString Eucrosia = QStringLiteral("EucrosiaUPC");
const QString Cordia = QStringLiteral("CordiaUPC");

ReportFont caption()
{
    return ReportFont(Eucrosia, 14, true);
}
ReportFont value()
{
    return ReportFont(Cordia, 14);
}
// Smaller than value() for the narrow detail columns; the footer's money figures use it too.
ReportFont lineFont()
{
    return ReportFont(Cordia, 12);
}

// A document number as printed: "AAAA-2-000001".
QString shownNumber(const QString &no)
{
    // A blank number prints as nothing instead of two lone dashes. A short one is not rejected:
    // mid() past the end gives an empty piece, so "ABC" becomes "ABC--".
    if (no.trimmed().isEmpty())
        return {};
    // Pieces of 4, 1 and 6 characters: "AAAA2000001" gives "AAAA-2-000001". Characters after the
    // eleventh are dropped.
    return no.mid(0, 4) + QLatin1Char('-') + no.mid(4, 1) + QLatin1Char('-') + no.mid(5, 6);
}

// The captions that pre-printed stationery (LINE1 "0") already carries, with the frames and rules.
const char *const stationeryItems[] = {
    "QRShape1",  "QRShape2",  "QRShape3",  "QRShape4",  "QRShape5",  "QRShape6",  "QRShape7",  "QRShape8",
    "QRShape9",  "QRLabel2",  "QRLabel3",  "QRLabel4",  "QRLabel5",  "QRLabel6",  "QRLabel7",  "QRLabel8",
    "QRLabel9",  "QRLabel10", "QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel16", "QRLabel17",
    "QRLabel18", "QRLabel19", "QRLabel21", "QRLabel22", "QRLabel23", "QRLabel24", "QRLabel26", "QRLabel27"};
} // namespace

// The layout must exist before the first set-up, since QuickRep1BeforePrint looks the items up by
// name and writes to them directly.
TfprnNOTE8_1_1::TfprnNOTE8_1_1(QObject *parent) : PrintFormBase(QStringLiteral("TfprnNOTE8_1_1"), parent)
{
    buildLayout();
}

// Places the bands in millimetres; a rectangle is left, top, width and height within its band.
// Values are left empty for QuickRep1BeforePrint to fill. That method, its caption table and
// stationeryItems find items by the names given here, so renaming one means renaming it there too.
void TfprnNOTE8_1_1::buildLayout()
{
    // Starting margins only: the set-up replaces them with the office's PRN_LEFT and PRN_TOP.
    QuickRep1.page = PageSetup::letter().margins(5.08, 1.27, 5.08, 9.906);

    ReportBand &h = QuickRep1.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 80.4);
    h.addPicture(QStringLiteral("QRImage1"), {3.4, 4.5, 15.9, 15.9});
    h.addLabel(QStringLiteral("QRLabel1"), {60.6, 2.4, 89.0, 7.6}, {}, ReportFont(Eucrosia, 18, true),
               Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel11"), {60.6, 9.0, 89.0, 6.0}, {}, caption(), Qt::AlignHCenter);
    // Starts right of the logo, which ends at 3.4 + 15.9 = 19.3. Without a logo the set-up moves
    // this label to the left edge of the address lines.
    h.addLabel(QStringLiteral("QRLabel20"), {22.2, 14.6, 150.0, 7.6}, {}, ReportFont(Eucrosia, 18));
    h.addLabel(QStringLiteral("QRLabel25"), {2.6, 22.8, 200.0, 6.0}, {}, ReportFont(Eucrosia, 14));
    h.addLabel(QStringLiteral("QRLabel28"), {2.6, 28.6, 200.0, 6.0}, {}, ReportFont(Eucrosia, 14));
    h.addLabel(QStringLiteral("QRLabel29"), {2.6, 34.7, 200.0, 5.3}, {}, ReportFont(Eucrosia, 12));

    // customer box and the document block right of its divider
    h.addBox(QStringLiteral("QRShape1"), {0.3, 40.2, 205.1, 27.5});
    // Customer values must end left of this divider at 133.4: CUST_NAME ends at 23.0 + 110.0 =
    // 133.0, so widening it would run into the document block.
    h.addVertLine(QStringLiteral("QRShape2"), {133.4, 40.2, 1.0, 27.5});
    h.addLabel(QStringLiteral("QRLabel2"), {2.6, 41.8, 20.0, 6.0}, QStringLiteral("รหัสลูกค้า"), caption());
    h.addLabel(QStringLiteral("CUST_NO"), {23.0, 41.8, 20.0, 6.0}, {}, value());
    // Cut 1.5 mm short of the tax-id caption beside it: a long contact name never runs into it.
    h.addLabel(QStringLiteral("CUST_ATTN"), {43.5, 41.8, 31.0, 6.0}, {}, ReportFont(Cordia, 14, true)).setCutToRect();
    h.addLabel(QStringLiteral("QRLabel3"), {76.0, 41.8, 28.5, 6.0}, QStringLiteral("เลขประจำตัวผู้เสียภาษี"),
               ReportFont(Eucrosia, 12, true));
    h.addLabel(QStringLiteral("CUST_CARD"), {104.5, 41.8, 29.0, 6.0}, {}, value());
    h.addLabel(QStringLiteral("QRLabel4"), {2.6, 47.1, 20.0, 6.0}, QStringLiteral("ชื่อลูกค้า"), caption());
    h.addLabel(QStringLiteral("CUST_NAME"), {23.0, 47.1, 110.0, 6.0}, {}, value());
    h.addLabel(QStringLiteral("QRLabel5"), {2.6, 53.4, 20.0, 6.0}, QStringLiteral("ที่อยู่"), caption());
    h.addLabel(QStringLiteral("QRLabel30"), {23.0, 53.4, 110.0, 6.0}, {}, value());
    h.addLabel(QStringLiteral("QRLabel31"), {23.0, 59.5, 110.0, 6.0}, {}, value());
    h.addLabel(QStringLiteral("QRLabel6"), {136.0, 42.0, 18.0, 6.0}, QStringLiteral("วันที่"), caption());
    h.addLabel(QStringLiteral("INV_DATE"), {145.0, 42.0, 40.0, 6.0}, {}, value(), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel7"), {136.0, 47.0, 18.0, 6.0}, QStringLiteral("เลขที่"), caption());
    h.addLabel(QStringLiteral("QRLabel57"), {145.0, 47.0, 40.0, 6.0}, {}, value(), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel8"), {136.0, 53.0, 18.0, 6.0}, QStringLiteral("พนักงาน"), caption());
    h.addLabel(QStringLiteral("SALE_NO"), {145.0, 53.0, 40.0, 6.0}, {}, value(), Qt::AlignHCenter);

    // column captions
    h.addBox(QStringLiteral("QRShape3"), {0.3, 67.5, 205.1, 11.4});
    h.addLabel(QStringLiteral("QRLabel9"), {3.2, 70.4, 28.0, 6.0}, QStringLiteral("อ้างถึงใบสำคัญ"), caption());
    h.addLabel(QStringLiteral("QRLabel33"), {32.3, 70.4, 13.0, 6.0}, QStringLiteral("วันที่"), caption());
    h.addLabel(QStringLiteral("QRLabel10"), {45.8, 70.4, 26.0, 6.0}, QStringLiteral("รหัสสินค้า"), caption());
    h.addLabel(QStringLiteral("QRLabel12"), {72.8, 70.4, 40.0, 6.0}, QStringLiteral("รายการ"), caption());
    // A right-aligned caption shares its right edge with the column below: 120.4 + 19.3 = 139.7
    // here, 125.9 + 13.8 = 139.7 for PRO_QTY. Move the two together.
    h.addLabel(QStringLiteral("QRLabel13"), {120.4, 70.4, 19.3, 6.0}, QStringLiteral("จำนวน"), caption(),
               Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel14"), {142.3, 70.4, 12.0, 6.0}, QStringLiteral("หน่วย"), caption());
    h.addLabel(QStringLiteral("QRLabel15"), {154.0, 70.4, 19.8, 6.0}, QStringLiteral("ราคา/หน่วย"), caption(),
               Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel16"), {175.4, 70.4, 8.6, 6.0}, QStringLiteral("ลด%"), caption());
    h.addLabel(QStringLiteral("QRLabel17"), {184.0, 70.4, 18.9, 6.0}, QStringLiteral("จำนวนเงิน"), caption(),
               Qt::AlignRight);

    // Letter is 279.4 mm high. Less 12.5 for the top and bottom margins, 80.4 for the header and
    // 78.6 for the footer, 107.9 remain, room for 17 lines of 6.3. A taller band costs lines per
    // page.
    ReportBand &d = QuickRep1.addBand(BandType::Detail, QStringLiteral("QRBand2"), 6.3);
    // The dashes exist only in the printed text; ComputeAmounts looks the invoice up by the stored
    // value without them.
    d.addExpression(
        QStringLiteral("INV_REF"), {3.2, 0.0, 23.8, 6.3},
        [this]() { return shownNumber(QuickRep1.text(QStringLiteral("INV_REF"))); }, lineFont());
    // The item cannot be called INV_DATE, because the set-up fills the header's item of that name;
    // the field shown is still the line's own INV_DATE.
    d.addField(QStringLiteral("LINE_INV_DATE"), {27.0, 0.0, 17.7, 6.3}, QStringLiteral("INV_DATE"), {}, lineFont(),
               Qt::AlignHCenter);
    d.addField(QStringLiteral("PRO_NO"), {45.8, 0.0, 27.0, 6.3}, QStringLiteral("PRO_NO"), {}, lineFont());
    d.addField(QStringLiteral("PRO_NAME"), {73.0, 0.0, 52.1, 6.3}, QStringLiteral("PRO_NAME"), {}, lineFont());
    d.addField(QStringLiteral("PRO_QTY"), {125.9, 0.0, 13.8, 6.3}, QStringLiteral("PRO_QTY"),
               QStringLiteral("###,###,##0.00"), lineFont(), Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), {141.6, 0.0, 12.4, 6.3}, QStringLiteral("PRO_UNIT"), {}, lineFont(),
               Qt::AlignHCenter);
    d.addField(QStringLiteral("UNIT_PRICE"), {155.8, 0.0, 18.0, 6.3}, QStringLiteral("UNIT_PRICE"),
               QStringLiteral("##,###,##0.00"), lineFont(), Qt::AlignRight);
    d.addExpression(
        QStringLiteral("DISCOUNT"), {175.4, 0.0, 6.9, 6.3},
        [this]() { return PlainStoredNumber(QuickRep1.value(QStringLiteral("DISCOUNT"))); }, lineFont(),
        Qt::AlignHCenter);
    // Prints the stored amount. ComputeAmounts does not use it for the credit lines, whose nets it
    // works out from quantity, unit price and discount.
    d.addField(QStringLiteral("PRICE"), {182.3, 0.0, 20.6, 6.3}, QStringLiteral("PRICE"),
               QStringLiteral("###,###,##0.00"), lineFont(), Qt::AlignRight);

    ReportBand &f = QuickRep1.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 78.6);
    f.addHorLine(QStringLiteral("QRShape4"), {0.3, 0.3, 204.8, 0.4});
    f.addLabel(QStringLiteral("QRLabel18"), {3.7, 5.0, 100.0, 6.0}, QStringLiteral("** เหตุผลในการลดหนี้"), caption());
    // The reason wraps above the grand-total box instead of running under the figures.
    f.addLabel(QStringLiteral("REF_ORDER"), {3.7, 13.0, 112.0, 24.0}, {}, ReportFont(Eucrosia, 14)).setWordWrap(true);
    f.addLabel(QStringLiteral("QRLabel19"), {119.6, 5.0, 56.0, 6.0}, QStringLiteral("มูลค่าสินค้าตามใบกำกับภาษีเดิม"),
               caption());
    // The footer figures share the right edge 203.7: 176.7 + 27.0 here, 175.4 + 28.3 for the wider
    // ones.
    f.addLabel(QStringLiteral("QRLabel40"), {176.7, 5.0, 27.0, 6.0}, {}, lineFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel21"), {152.1, 13.0, 23.0, 6.0}, QStringLiteral("มูลค่าที่ถูกต้อง"), caption());
    f.addLabel(QStringLiteral("QRLabel41"), {175.4, 13.0, 28.3, 6.0}, {}, lineFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel22"), {138.4, 21.0, 37.0, 6.0}, QStringLiteral("มูลค่าใบลดหนี้"), caption());
    f.addLabel(QStringLiteral("QRLabel42"), {176.7, 21.0, 27.0, 6.0}, {}, lineFont(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel23"), {141.0, 28.5, 21.0, 6.0}, QStringLiteral("ภาษี"), caption());
    // Shows the header's TAX_RATE, whereas ComputeAmounts applies the rate stored on each line.
    f.addLabel(QStringLiteral("TAX_RATE"), {163.0, 28.5, 7.5, 6.0}, {}, value(), Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel24"), {170.7, 28.5, 4.5, 6.0}, QStringLiteral("%"), caption());
    f.addLabel(QStringLiteral("QRLabel43"), {175.4, 28.5, 28.3, 6.0}, {}, lineFont(), Qt::AlignRight);
    f.addBox(QStringLiteral("QRShape5"), {0.3, 38.1, 203.7, 9.5});
    // Holds the words for the request's grand total without its sign: -107 is spelled from
    // "107.00", while QRLabel44 beside it shows the signed figure.
    f.addLabel(QStringLiteral("QRLabel45"), {7.7, 39.7, 142.0, 6.5}, {}, ReportFont(Eucrosia, 14, false, true));
    f.addLabel(QStringLiteral("QRLabel26"), {151.6, 39.2, 24.0, 7.0}, QStringLiteral("รวมเงินทั้งสิ้น"),
               ReportFont(Eucrosia, 16, true));
    f.addLabel(QStringLiteral("QRLabel44"), {175.4, 40.0, 28.3, 6.0}, {}, lineFont(), Qt::AlignRight);

    // signature area: the third place has no caption and no line
    f.addLabel(QStringLiteral("QRLabel35"), {20.4, 51.7, 30.0, 6.0}, QStringLiteral("ผู้รับของ"), caption());
    f.addLabel(QStringLiteral("QRLabel36"), {70.9, 51.7, 30.0, 6.0}, QStringLiteral("ผู้คืนของ"), caption());
    f.addLabel(QStringLiteral("QRLabel37"), {174.1, 51.7, 30.0, 6.0}, QStringLiteral("ผู้จัดการ"), caption());
    f.addHorLine(QStringLiteral("QRShape6"), {5.3, 67.0, 42.0, 0.4});
    f.addHorLine(QStringLiteral("QRShape7"), {55.6, 67.0, 42.0, 0.4});
    // Hidden but still created, because stationeryItems names it and the set-up looks it up.
    f.addHorLine(QStringLiteral("QRShape8"), {107.2, 67.0, 42.0, 0.4}).setVisible(false);
    f.addHorLine(QStringLiteral("QRShape9"), {158.5, 67.0, 42.0, 0.4});
    f.addLabel(QStringLiteral("QRLabel27"), {107.2, 51.7, 30.0, 6.0}, {}, caption()).setVisible(false);
}

// Fills m_amounts from m_data.lines, so the lines must be loaded first. The first loop adds up the
// referenced invoices, the second nets and taxes the credit lines, and the closing steps derive
// the totals. On a failed lookup it returns false with the query's message in error; m_amounts is
// then incomplete and must not be printed. With no lines every sum stays zero.
bool TfprnNOTE8_1_1::ComputeAmounts(QString *error)
{
    // The sums below grow by +=, so the figures of the previous job would otherwise carry over.
    m_amounts = Amounts();
    const MemoryDataSet &lines = *m_data.lines;
    // Old value: every invoice the lines refer to, counted once, whatever the order of the lines.
    QSet<QString> seen;
    // One statement serves the whole loop; only the bound invoice number changes from round to
    // round.
    Query q(Database1.db(),
            QStringLiteral(" select price, inv_no  from invoice1 ") + QStringLiteral(" where inv_no =:p_inv_no "));
    for (int r = 0; r < lines.rowCount(); ++r) {
        // Trimmed so that the same number stored with and without padding counts as one invoice.
        const QString ref = displaymask::plainText(lines.value(r, QStringLiteral("INV_REF"))).trimmed();
        // Two lines on invoice A and one on B add A's value once and B's once; without the check A
        // would count twice. A line with no reference adds nothing here but still counts in the
        // second loop.
        if (ref.isEmpty() || seen.contains(ref))
            continue;
        seen.insert(ref);
        q.bind(QStringLiteral(":p_inv_no"), ref);
        if (!q.exec()) {
            *error = q.errorText();
            return false;
        }
        // Adds the stored price of each line of that invoice. A reference that finds no rows adds
        // zero and is not an error.
        while (q.next())
            m_amounts.oldValue += Money::fromVariant(q.value(0));
        // Releases the result before the statement is bound and run again.
        q.finish();
    }
    const QString typeVat = m_data.setting(QStringLiteral("TYPE_VAT")).trimmed();
    const Money hundred = Money::fromInt(100);
    for (int r = 0; r < lines.rowCount(); ++r) {
        const Money amount = Money::fromVariant(lines.value(r, QStringLiteral("PRO_QTY"))) *
                             Money::fromVariant(lines.value(r, QStringLiteral("UNIT_PRICE")));
        const Money pct = Money::fromVariant(lines.value(r, QStringLiteral("DISCOUNT")));
        // Only a positive discount is taken off: -2 at 100.00 with 10 % gives -200 - (-20) = -180.
        // The sign of the amount carries through to the net.
        const Money net = amount - (pct > Money() ? amount * pct / hundred : Money());
        const Money rate = Money::fromVariant(lines.value(r, QStringLiteral("TAX_RATE")));
        // A line with a zero or negative rate adds no VAT under either type.
        if (rate > Money()) {
            // "0" puts VAT on top of the price, "1" takes it out of a price that includes it. At 7
            // %, a net of -100 gives -100 * 7 / 100 = -7 under "0"; a net of -107 gives -107 -
            // (-107 * 100 / 107) = -7 under "1". With another setting the VAT stays zero.
            // Multiplying before dividing leaves the rounding to the last step.
            if (typeVat == QLatin1String("0"))
                m_amounts.vat += net * rate / hundred;
            else if (typeVat == QLatin1String("1"))
                m_amounts.vat += net - net * hundred / (hundred + rate);
        }
        // Under "1" the sum still includes the VAT at this point.
        m_amounts.sumOfNets += net;
    }
    // Has to come before VAT leaves sumOfNets: an old value of 1000 and a net of -107 give 893,
    // but 900 if taken after the next step.
    m_amounts.trueValue = m_amounts.oldValue + m_amounts.sumOfNets;
    // With prices including VAT, -107 - (-7) = -100, so the grand total comes back to -100 + (-7)
    // = -107. Without this step the VAT would count twice and give -114.
    if (typeVat == QLatin1String("1"))
        m_amounts.sumOfNets -= m_amounts.vat;
    m_amounts.grandTotal = m_amounts.sumOfNets + m_amounts.vat;
    return true;
}

// Sets up one job in the order the data allows: captions, document and lines, margins, amounts,
// then texts and figures. Captions, visibility, margins and the office name's position are
// assigned anew on each run, because the items outlive the job. A database failure cancels the
// report with its message and returns before a figure is set.
void TfprnNOTE8_1_1::QuickRep1BeforePrint(ReportForm &report, bool &printReport)
{
    // 1. this print job's kind and purpose: a credit note, printed as credit note / tax invoice
    m_kind = m_request.documentKind;
    m_purpose = PrintPurpose::Document;
    const bool english = UiIsEnglish();
    // Names passed here must exist in buildLayout, because set and the visibility loop use the
    // returned item directly.
    auto item = [&](const char *name) { return report.item(QLatin1String(name)); };
    auto set = [&](const char *name, const QString &text) { item(name)->text = text; };
    struct Caption {
        const char *item;
        const char *thai;
        const char *english;
    };
    // Captions that change with the language. QRLabel24 is left out since "%" reads the same in
    // both; the title and the tax-number line choose their language further down.
    static const Caption captions[] = {
        {"QRLabel2", "รหัสลูกค้า", "Cust No."},
        {"QRLabel4", "ชื่อลูกค้า", "Name"},
        {"QRLabel5", "ที่อยู่", "Address"},
        {"QRLabel6", "วันที่", "Date"},
        {"QRLabel33", "วันที่", "Date"},
        {"QRLabel7", "เลขที่", "No"},
        {"QRLabel8", "พนักงาน", "Sales"},
        {"QRLabel9", "อ้างถึงใบสำคัญ", "Reference"},
        {"QRLabel10", "รหัสสินค้า", "Product No."},
        {"QRLabel12", "รายการ", "Product Name"},
        {"QRLabel13", "จำนวน", "Qty"},
        {"QRLabel14", "หน่วย", "Unit"},
        {"QRLabel15", "ราคา/หน่วย", "Unit Price"},
        {"QRLabel16", "ลด%", "Disc %"},
        {"QRLabel17", "จำนวนเงิน", "Amount"},
        {"QRLabel19", "มูลค่าสินค้าตามใบกำกับภาษีเดิม", "Old Value"},
        {"QRLabel21", "มูลค่าที่ถูกต้อง", "True Value"},
        {"QRLabel22", "มูลค่าใบลดหนี้", "Value credit"},
        {"QRLabel23", "ภาษี", "Tax"},
        {"QRLabel26", "รวมเงินทั้งสิ้น", "Grand Total"},
        {"QRLabel18", "** เหตุผลในการลดหนี้", "** Reference"},
        {"QRLabel35", "ผู้รับของ", "Receiver"},
        {"QRLabel36", "ผู้คืนของ", "Delivered"},
        {"QRLabel37", "ผู้จัดการ", "Manager"},
    };
    // Runs for Thai and English alike, so a change of language between two jobs replaces the
    // earlier captions. The table holds plain char strings, hence fromUtf8 for the Thai.
    for (const Caption &c : captions)
        set(c.item, english ? QString::fromUtf8(c.english) : QString::fromUtf8(c.thai));

    // 2. the credit note, its lines by the invoice they correct, its customer, the office's settings
    QString error;
    // Drops the previous document first, so a failed load leaves none of its values behind.
    m_data = SalesPrintData();
    // The order counts: || stops at a failed open, so load runs only after the database has
    // opened.
    if (!openDatabase(&error) || !m_data.load(Database1.db(), m_request.documentNo, QStringLiteral("Invoice"),
                                              QStringLiteral("Invoice1"), QStringLiteral("customer"), true, &error)) {
        report.cancel(error);
        printReport = false;
        return;
    }
    {
        Query lines(Database1.db(),
                    QStringLiteral("select * from Invoice1 where Inv_No =:mInv_No order by inv_ref, auto "));
        lines.bind(QStringLiteral(":mInv_No"), m_request.documentNo);
        if (!lines.exec()) {
            report.cancel(lines.errorText());
            printReport = false;
            return;
        }
        // Replaces the loaded lines before ComputeAmounts and setDataSet use them, so the sums and
        // the printout cover the same rows.
        m_data.lines = std::make_shared<MemoryDataSet>(MemoryDataSet::fromQuery(lines));
    }
    auto of = [&](const char *c) { return m_data.setting(QLatin1String(c)); };
    auto hd = [&](const char *c) { return m_data.headerText(QLatin1String(c)); };
    // Of these three helpers only cu trims; settings that are compared or joined below are
    // therefore trimmed where they are used.
    auto cu = [&](const char *c) { return m_data.customerText(QLatin1String(c)).trimmed(); };

    // 3. margins; the bottom one never below the paper's edge
    const double top = Money::fromString(of("PRN_TOP")).toDouble();
    const double left = Money::fromString(of("PRN_LEFT")).toDouble();
    // Top and bottom add up to 12.5 as long as the top is no larger: a top of 5 leaves 7.5, a top
    // of 15 leaves 0 and not -2.5. Up to that point, moving the print down takes no room from the
    // lines.
    report.page.margins(left, top, 5.08, std::max(0.0, 12.5 - top));

    // 4. the form's own amounts
    if (!ComputeAmounts(&error)) {
        report.cancel(error);
        printReport = false;
        return;
    }

    // 5. number
    set("QRLabel57", shownNumber(m_request.documentNo));

    // 6. title
    const bool fullTax = !cu("CUST_ATTN").isEmpty() && !cu("CUST_CARD").isEmpty();
    set("QRLabel1", english   ? QStringLiteral("Credit Note / Tax Invoice")
                    : fullTax ? QStringLiteral("ใบลดหนี้ / ใบกำกับภาษี")
                              : QStringLiteral("ใบลดหนี้ / ใบกำกับภาษีอย่างย่อ"));
    set("QRLabel11", QString());

    // 7. stationery: pre-printed paper already has the frames, rules and captions
    const bool preprinted = of("LINE1").trimmed() == QLatin1String("0");
    // Only "0" in LINE1 hides these items; a blank setting shows them. Visibility is assigned
    // either way, since the previous job may have hidden them.
    for (const char *name : stationeryItems)
        item(name)->visible = !preprinted;
    // Must follow the loop, which has just made QRShape8 and QRLabel27 visible on plain paper
    // because both are in the list.
    item("QRShape8")->visible = false; // the third signature place stays empty
    item("QRLabel27")->visible = false;

    // 8. office texts, customer address, logo (read only when it is printed; one that is asked
    // for but unreadable stops the printout)
    set("QRLabel20", of("OF_NAME"));
    set("QRLabel25", of("OF_ADD1").trimmed() + QLatin1Char(' ') + of("OF_ADD2").trimmed() + QLatin1Char(' ') +
                         of("OF_ADD4").trimmed() + QLatin1Char(' ') + of("OF_ZIP").trimmed() + QLatin1Char(' '));
    set("QRLabel28", OfficeContactLine(of("OF_TEL"), of("OF_FAX"), of("OF_EMAIL")));
    // With no tax number the whole line stays empty instead of showing a caption alone.
    const QString taxId = of("OF_TAXID");
    set("QRLabel29", taxId.isEmpty() ? QString()
                     : english       ? QStringLiteral("Tax ID ") + taxId
                               : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + taxId);
    QString address1 = cu("CUST_ADD1");
    if (!cu("CUST_ADD2").isEmpty())
        address1 += QLatin1Char(' ') + cu("CUST_ADD2");
    // Each part brings its own leading space, so a missing one leaves no gap: "Bangkok" and
    // "10110" give " Bangkok 10110", with the first space kept. "Tel." and "Fax." appear only with
    // a number behind them.
    QString address2;
    if (!cu("CUST_ADD4").isEmpty())
        address2 += QLatin1Char(' ') + cu("CUST_ADD4");
    if (!cu("CUST_ZIP").isEmpty())
        address2 += QLatin1Char(' ') + cu("CUST_ZIP");
    if (!cu("CUST_TEL").isEmpty())
        address2 += QStringLiteral(" Tel. ") + cu("CUST_TEL");
    if (!cu("CUST_FAX").isEmpty())
        address2 += QStringLiteral(" Fax. ") + cu("CUST_FAX");
    set("QRLabel30", address1);
    set("QRLabel31", address2);
    // Only "0" in LINE4 turns the logo off; a blank setting asks for it.
    const bool logoShown = of("LINE4").trimmed() != QLatin1String("0");
    if (!PrepareLogo(item("QRImage1"), logoShown, report)) {
        printReport = false;
        return;
    }
    // Set for both cases, because the label keeps its place from the last job; 2.6 lines it up
    // with the address lines.
    item("QRLabel20")->rect.moveLeft(logoShown ? 22.2 : 2.6);

    // header values
    set("CUST_NO", hd("CUST_NO"));
    set("CUST_NAME", hd("CUST_NAME"));
    set("CUST_CARD", hd("CUST_CARD"));
    set("CUST_ATTN", m_data.customerText(QStringLiteral("CUST_ATTN")));
    set("INV_DATE", hd("INV_DATE"));
    set("SALE_NO", hd("SALE_NO"));
    set("REF_ORDER", hd("REF_ORDER"));
    set("TAX_RATE", PlainStoredNumber(m_data.headerValue(QStringLiteral("TAX_RATE"))));

    // 9. figures: old and true value are this form's; credit value, VAT and grand total the
    // credit-note form's, and the words say that grand total (its size: the figure carries the sign)
    set("QRLabel40", FormatPrintMoney(m_amounts.oldValue));
    set("QRLabel41", FormatPrintMoney(m_amounts.trueValue));
    set("QRLabel42", FormatPrintMoney(m_request.totalBeforeVat));
    set("QRLabel43", FormatPrintMoney(m_request.totalVat));
    set("QRLabel44", FormatPrintMoney(m_request.grandTotal));
    set("QRLabel45", AmountInWordsLabel(displaymask::formatNumber(m_request.grandTotal.abs().toString(4),
                                                                  QStringLiteral("#######0.00"))));

    // 10. the report runs over the lines
    report.setDataSet(m_data.lines);
    // Reached only with the lines, amounts and logo in place; the failures above have returned
    // with false.
    printReport = true;
}
