/*
 * Builds three letter-size documents as band reports: a billing note, a receipt and a list of
 * billing notes. Each constructor first turns invoices or groups into rows of named values, then
 * lays out the bands, whose detail fields fetch those values by the same names. After that
 * preview() shows the finished form or hands it to a hook shared by all prints. Captions and
 * office texts are read while the bands are built, so a later change of language or office data
 * does not reach a print that already exists.
 */
#include "sales/billingprints.h"

#include "core/billingkeys.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "platform/report/displaymask.h"
#include "printforms/printformtext.h"

namespace
{
// Holds the one hook for the whole process. The local static is created on the first call, so it
// is ready whatever the order in which other static objects start, and the reference lets
// setPreviewHook assign to it.
BillingPrint::PreviewHook &previewHook()
{
    static BillingPrint::PreviewHook hook;
    return hook;
}
const QString kThai = QStringLiteral("EucrosiaUPC");
const QString kArial = QStringLiteral("Arial");

bool english()
{
    return UiIsEnglish();
}
QString pick(const char16_t *thai, const char *en)
{
    // The Thai text is UTF-16 and the English one is read as Latin-1, so an English caption has to
    // stay within Latin-1 characters.
    return english() ? QString::fromLatin1(en) : QString::fromUtf16(thai);
}
QString money(Money m, const QString &mask)
{
    // Passes the amount on with four decimals and leaves the number of decimals shown to the mask.
    return displaymask::formatNumber(m.toString(4), mask);
}

// The names given here are the ones invoiceDetail asks for; renaming one means changing both.
// Amounts go in as text with four decimals, and the field's own mask shapes them for print.
void invoiceRows(MemoryDataSet &rows, const QList<BillingInvoiceRow> &invoices)
{
    for (const BillingInvoiceRow &r : invoices)
        rows.append({{QStringLiteral("Inv_No"), r.inv_no},
                     {QStringLiteral("Inv_Date"), r.inv_date},
                     {QStringLiteral("Due_Date"), r.due_date},
                     {QStringLiteral("Sum_Total"), r.sum_total.toString(4)}});
}

// The detail band of both documents: running number, invoice, dates, amount.
void invoiceDetail(ReportForm &r, const ReportFont &font, double height)
{
    // The left edges 24, 74, 114 and 154 repeat those in invoiceColumns, so a column has to be
    // moved in both places. Cells start 0.5 down and are height - 1 tall: a band of 7 gives cells
    // of 6 with a 0.5 gap above and below.
    ReportBand &detail = r.addBand(BandType::Detail, QStringLiteral("DetailBand1"), height);
    detail.addDetailNumber(QStringLiteral("QRExpr1"), {8, 0.5, 12, height - 1}, font, Qt::AlignHCenter);
    detail.addField(QStringLiteral("QRDBText1"), {24, 0.5, 45, height - 1}, QStringLiteral("Inv_No"), {}, font);
    detail.addField(QStringLiteral("QRDBText2"), {74, 0.5, 35, height - 1}, QStringLiteral("Inv_Date"), {}, font);
    detail.addField(QStringLiteral("QRDBText3"), {114, 0.5, 35, height - 1}, QStringLiteral("Due_Date"), {}, font);
    detail.addField(QStringLiteral("QRDBText4"), {154, 0.5, 40, height - 1}, QStringLiteral("Sum_Total"),
                    QStringLiteral("##,###,##0.00"), font, Qt::AlignRight);
}

// The caption of the invoice column is a parameter because the note and the receipt word it
// differently; the other captions are common to both.
void invoiceColumns(ReportForm &r, const ReportFont &bold, const QString &invoiceCaption, double height)
{
    ReportBand &cols = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), height);
    // The box is inset by 0.5 and its captions by 1.5, so both follow the band height: at 9 the
    // box runs from 0.5 to 8.5 and the text from 1.5 to 7.5.
    cols.addBox(QStringLiteral("QRShapeCols"), {5, 0.5, 194, height - 1});
    cols.addLabel(QStringLiteral("QRLabelItem"), {8, 1.5, 12, height - 3}, pick(u"ที่", "Item"), bold, Qt::AlignHCenter);
    cols.addLabel(QStringLiteral("QRLabelInvNo"), {24, 1.5, 48, height - 3}, invoiceCaption, bold);
    cols.addLabel(QStringLiteral("QRLabelInvDate"), {74, 1.5, 38, height - 3}, pick(u"วันที่สั่งซื้อ", "Invoice Date"), bold);
    cols.addLabel(QStringLiteral("QRLabelDue"), {114, 1.5, 38, height - 3}, pick(u"กำหนดชำระ", "Due Date"), bold);
    cols.addLabel(QStringLiteral("QRLabelAmount"), {154, 1.5, 40, height - 3}, pick(u"เป็นเงิน", "Total"), bold,
                  Qt::AlignRight);
}
} // namespace

// ---- shared texts ----

QString BillingPrintText::officeNameLine()
{
    return OfficeName.trimmed() + u' ';
}

QString BillingPrintText::officeAddressLine()
{
    QString line = OfficeAddress1.trimmed();
    // A blank part adds neither text nor a space, so a missing middle part leaves no double gap.
    // The list holds pointers to avoid copying the strings.
    for (const QString *part : {&OfficeAddress2, &OfficeAddress4, &OfficeZip})
        if (!part->trimmed().isEmpty())
            line += u' ' + part->trimmed();
    return line;
}

QString BillingPrintText::amountWords(Money total)
{
    // Zero and negative totals have no wording: the label stays on the form but prints blank.
    if (total <= Money())
        return {};
    return AmountInWordsLabel(total.toString(2));
}

void BillingPrint::setPreviewHook(PreviewHook hook)
{
    // Replaces the earlier hook for every print; passing an empty one brings back the normal
    // preview window.
    previewHook() = std::move(hook);
}

void BillingPrint::preview(QWidget *parent)
{
    // With a hook set, no window opens. The hook gets the report only after prepare() succeeds; if
    // that fails the call ends here without falling back to the window.
    if (previewHook()) {
        if (m_report.prepare())
            previewHook()(m_report.name(), m_report);
        return;
    }
    m_report.preview(parent);
}

// ---- billing note ----

TprnBill1::TprnBill1(const BillingPrintData &data) : BillingPrint(QStringLiteral("prnBill1")), m_data(data)
{
    // Rows are filled before the layout is built, and both are done when the constructor returns,
    // so preview() can follow at once.
    invoiceRows(m_rows, m_data.invoices);
    prnBill1BeforePrint();
}

void TprnBill1::prnBill1BeforePrint()
{
    // Runs once, from the constructor. Each addBand call extends the same form, so the method is
    // not meant to be repeated on one object.
    ReportForm &r = m_report;
    r.page = PageSetup::letter().margins(10, 10, 10, 10);
    r.firstPageHeader = true;
    r.lastPageFooter = true;
    // The data set is handed over by address; as a member it lives as long as the print object
    // itself.
    r.setDataSet(&m_rows);
    const ReportFont base(kThai, 14), bold(kThai, 14, true), big(kThai, 20, true);
    const QString name = BillingPrintText::officeNameLine();
    // The total is the group's own sum and is not added up from the printed rows, so the group and
    // the invoices passed in have to belong to the same bill.
    const Money total = m_data.group.msum_sum_total;

    ReportBand &head = r.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 72);
    head.addLabel(QStringLiteral("QRLabelOffice"), {5, 2, 194, 9}, name, ReportFont(kThai, 18, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelAddress"), {5, 11, 194, 7}, BillingPrintText::officeAddressLine(), base,
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelContact"), {5, 17, 194, 7},
                  OfficeContactLine(OfficeTel, OfficeFax, OfficeEmail), base, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelTitle"), {60, 25, 84, 10}, pick(u"ใบวางบิล", "Billing Note"), big,
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelNoCap"), {148, 26, 16, 7}, pick(u"เลขที่", "No."), bold);
    head.addLabel(QStringLiteral("QRLabelBillNo"), {164, 26, 35, 7}, m_data.group.p_bill, base);
    head.addLabel(QStringLiteral("QRLabelDateCap"), {148, 32, 16, 7}, pick(u"วันที่   ", "Date"), bold);
    // Rectangles are left, top, width, height within the band: this box spans 40 to 70 of the
    // 72-high header, and the customer lines from 41 to 68 have to stay inside it.
    head.addBox(QStringLiteral("QRShapeCust"), {5, 40, 194, 30});
    head.addLabel(QStringLiteral("QRLabelCustCap"), {8, 41, 36, 7}, pick(u"บริษัท/ห้าง/ร้าน", "Customer name"), bold);
    head.addLabel(QStringLiteral("QRLabelCustName"), {44, 41, 150, 7}, m_data.customer.name, base);
    head.addLabel(QStringLiteral("QRLabelAddrCap"), {8, 47, 36, 7}, pick(u"ที่อยู่", "Address."), bold);
    head.addLabel(QStringLiteral("QRLabelCustAddr"), {44, 47, 150, 7}, m_data.customer.address, base);
    head.addLabel(QStringLiteral("QRLabelFromCap"), {8, 54, 36, 7}, pick(u"ได้รับบิลจาก", "Receive bill from"), bold);
    // The office name appears a second time, here as the party the bills are received from.
    head.addLabel(QStringLiteral("QRLabelOffice2"), {44, 54, 150, 7}, name, base);
    head.addLabel(QStringLiteral("QRLabelForPay"), {8, 61, 120, 7}, pick(u"เพื่อเตรียมเบิกจ่าย  ดังนี้", "For pay"), bold);

    invoiceColumns(r, bold, pick(u"เลขที่ใบส่งของ", "Invoice No"), 9);
    invoiceDetail(r, base, 7);

    ReportBand &sum = r.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 48);
    sum.addHorLine(QStringLiteral("QRShapeSum"), {5, 0, 194, 0.6});
    sum.addLabel(QStringLiteral("QRLabelWords"), {8, 2, 130, 7}, BillingPrintText::amountWords(total),
                 ReportFont(kThai, 14, false, true));
    sum.addLabel(QStringLiteral("QRLabelTotalCap"), {130, 2, 22, 7}, pick(u"รวมเงิน", "Total"), bold);
    sum.addLabel(QStringLiteral("QRLabelTotal"), {154, 2, 40, 7}, money(total, QStringLiteral("##,###,##0.00")), bold,
                 Qt::AlignRight);
    sum.addLabel(QStringLiteral("QRLabelPayDate"), {8, 14, 60, 7}, pick(u"นัดชำระวันที่", "Pay Date"), bold);
    // Each signature line shares its left edge and width with the centred caption at 38 below it;
    // move the two together.
    sum.addHorLine(QStringLiteral("QRShapeSign1"), {20, 36, 60, 0.4});
    sum.addHorLine(QStringLiteral("QRShapeSign2"), {124, 36, 60, 0.4});
    sum.addLabel(QStringLiteral("QRLabelRecBy"), {20, 38, 60, 7}, pick(u"ผู้รับบิล", "Recive By"), bold, Qt::AlignHCenter);
    sum.addLabel(QStringLiteral("QRLabelSendBy"), {124, 38, 60, 7}, pick(u"ผู้วางบิล", "Send By"), bold, Qt::AlignHCenter);
}

// ---- receipt ----

TReceipt::TReceipt(const BillingPrintData &data) : BillingPrint(QStringLiteral("Receipt")), m_data(data)
{
    invoiceRows(m_rows, m_data.invoices);
    ReceiptBeforePrint();
}

void TReceipt::ReceiptBeforePrint()
{
    ReportForm &r = m_report;
    r.page = PageSetup::letter().margins(10, 10, 10, 10);
    r.firstPageHeader = true;
    r.lastPageFooter = true;
    r.setDataSet(&m_rows);
    const ReportFont base(kArial, 10), bold(kArial, 10, true), big(kArial, 16, true);
    const Money total = m_data.group.msum_sum_total;
    // Caption and number form one string so that they are centred as a single line.
    const QString taxLine =
        (english() ? QStringLiteral("TaxID.  ") : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) + OfficeTaxId;

    ReportBand &head = r.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 76);
    head.addLabel(QStringLiteral("QRLabelOffice"), {5, 2, 194, 8}, BillingPrintText::officeNameLine(),
                  ReportFont(kArial, 14, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelAddress"), {5, 10, 194, 6}, BillingPrintText::officeAddressLine(), base,
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelContact"), {5, 15, 194, 6},
                  OfficeContactLine(OfficeTel, OfficeFax, OfficeEmail), base, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelTaxId"), {5, 20, 194, 6}, taxLine, base, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelTitle"), {60, 27, 84, 9}, pick(u"ใบเสร็จรับเงิน", "RECEIPT"), big,
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelNoCap"), {148, 28, 16, 6}, pick(u"เลขที่", "No."), bold);
    head.addLabel(QStringLiteral("QRLabelBillNo"), {164, 28, 35, 6}, m_data.group.p_bill, base);
    head.addLabel(QStringLiteral("QRLabelDateCap"), {148, 33, 16, 6}, pick(u"วันที่", "Date"), bold);
    head.addBox(QStringLiteral("QRShapeCust"), {5, 39, 194, 29});
    head.addLabel(QStringLiteral("QRLabelCustCap"), {8, 40, 30, 6}, pick(u"นามลูกค้า", "Bill to"), bold);
    // The name has the whole row; the tax number shares the branch row, its caption ending where
    // the number begins, so a long name or caption never runs over the number.
    head.addLabel(QStringLiteral("QRLabelCustName"), {38, 40, 160, 6}, m_data.customer.name, base).setCutToRect();
    head.addLabel(QStringLiteral("QRLabelAddrCap"), {8, 46, 30, 6}, pick(u"ที่อยู่", "Address"), bold);
    head.addLabel(QStringLiteral("QRLabelCustAddr"), {38, 46, 160, 6}, m_data.customer.address, base).setCutToRect();
    head.addLabel(QStringLiteral("QRLabelCustAddr2"), {38, 52, 160, 6}, QString(), base);
    head.addLabel(QStringLiteral("QRLabelAttnCap"), {8, 58, 30, 6}, pick(u"สนง. / สาขา", "Branch"), bold);
    // Across the row the branch takes 38 to 116, the tax caption 118 to 165 and the number 167 to
    // 198; widening one means narrowing its neighbour.
    head.addLabel(QStringLiteral("QRLabelCustAttn"), {38, 58, 78, 6}, m_data.customer.attn, base).setCutToRect();
    head.addLabel(QStringLiteral("QRLabelCustTaxCap"), {118, 58, 47, 6}, pick(u"เลขประจำตัวผู้เสียภาษี", "Tax ID."), bold,
                  Qt::AlignRight);
    head.addLabel(QStringLiteral("QRLabelCustTax"), {167, 58, 31, 6}, m_data.customer.taxId, base).setCutToRect();
    head.addLabel(QStringLiteral("QRLabelDesc"), {8, 69, 150, 6},
                  pick(u"ชำระเงินตามใบส่งของ / ใบกำกับภาษี  ดังนี้", "Description"), bold);

    // Same columns as the billing note, but with lower bands to suit the smaller font: the cells
    // here are 5 high instead of 6.
    invoiceColumns(r, bold, pick(u"เลขที่ใบส่งของ/ใบกำกับภาษี", "Bill No."), 8);
    invoiceDetail(r, base, 6);

    ReportBand &sum = r.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 80);
    sum.addHorLine(QStringLiteral("QRShapeSum"), {5, 0, 194, 0.6});
    // The words wrap onto a second line before "รวมเงิน"; the payment part stands below them.
    sum.addLabel(QStringLiteral("QRLabelWords"), {8, 2, 120, 10}, BillingPrintText::amountWords(total),
                 ReportFont(kArial, 10, false, true))
        .setWordWrap(true);
    // The words beside it end at 8 + 120 = 128, two units before this caption, and at 2 + 10 = 12
    // downwards, two above the payment box.
    sum.addLabel(QStringLiteral("QRLabelTotalCap"), {130, 2, 22, 6}, pick(u"รวมเงิน", "Total"), bold);
    sum.addLabel(QStringLiteral("QRLabelTotal"), {154, 2, 40, 6}, money(total, QStringLiteral("##,###,##0.00")), bold,
                 Qt::AlignRight);
    // The payment part is filled in by hand.
    sum.addBox(QStringLiteral("QRShapePay"), {5, 14, 194, 44});
    // The brackets to tick are joined outside pick(), so they are the same in both languages.
    sum.addLabel(QStringLiteral("QRLabelCash"), {10, 16, 40, 6}, QStringLiteral("[  ] ") + pick(u"เงินสด", "Cash"),
                 bold);
    sum.addLabel(QStringLiteral("QRLabelCard"), {60, 16, 40, 6},
                 QStringLiteral("[  ] ") + pick(u"บัตรเครดิต", "Credit Card"), bold);
    sum.addLabel(QStringLiteral("QRLabelCheque"), {10, 23, 80, 6},
                 QStringLiteral("[  ] ") + pick(u"เช็ค / ดราฟท์     เลขที่", "Cheque / Draft   No."), bold);
    sum.addLabel(QStringLiteral("QRLabelBank"), {100, 23, 40, 6}, pick(u"ธนาคาร", "Bank"), bold);
    sum.addLabel(QStringLiteral("QRLabelBranch"), {10, 30, 40, 6}, pick(u"สาขา", "Branch"), bold);
    sum.addLabel(QStringLiteral("QRLabelChqDate"), {100, 30, 40, 6}, pick(u"ลงวันที่", "Date"), bold);
    sum.addLabel(QStringLiteral("QRLabelAmountCap"), {10, 37, 40, 6}, pick(u"จำนวนเงิน", "Amount"), bold);
    sum.addLabel(QStringLiteral("QRLabelBaht"), {100, 37, 20, 6}, pick(u"บาท", "Bath"), bold);
    // The signatures stand inside the payment box, which ends at 14 + 44 = 58; their captions run
    // from 51 to 57.
    sum.addHorLine(QStringLiteral("QRShapeSign1"), {20, 50, 60, 0.4});
    sum.addHorLine(QStringLiteral("QRShapeSign2"), {124, 50, 60, 0.4});
    sum.addLabel(QStringLiteral("QRLabelCollector"), {20, 51, 60, 6}, pick(u"ผู้รับเงิน", "Collecter"), bold,
                 Qt::AlignHCenter);
    sum.addLabel(QStringLiteral("QRLabelManager"), {124, 51, 60, 6}, pick(u"ผู้จัดการ", "Manager"), bold,
                 Qt::AlignHCenter);
    // The note about payment by cheque is printed in Thai only; in English the label holds a
    // single space.
    sum.addLabel(QStringLiteral("QRLabelChequeNote"), {8, 62, 190, 6},
                 english()
                     ? QStringLiteral(" ")
                     : QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"),
                 base);
}

// ---- billing report ----

TrBillRE::TrBillRE(const BillingPrintData &data) : BillingPrint(QStringLiteral("rBillRE")), m_data(data)
{
    // One row per bill, unlike the other two documents, whose rows are the invoices of a single
    // bill.
    for (const BillingGroupRow &g : m_data.groups)
        m_rows.append({{QStringLiteral("p_Bill"), g.p_bill},
                       {QStringLiteral("CUST_NAME"), g.cust_name},
                       {QStringLiteral("msum_sum_total"), g.msum_sum_total.toString(4)}});
    rBillREBeforePrint();
}

void TrBillRE::rBillREBeforePrint()
{
    ReportForm &r = m_report;
    r.page = PageSetup::letter().margins(5.1, 9.9, 5.1, 9.9);
    r.firstPageHeader = true;
    r.lastPageFooter = true;
    r.setDataSet(&m_rows);
    const ReportFont base(kThai, 14), bold(kThai, 14, true);
    // The heading month comes from the current group's bill number, not from the listed groups.
    // Characters 1 and 2 are the year and 3 and 4 the month: "6703" in those places heads the list
    // with month 03 of the year 2567.
    const QString key = m_data.group.p_bill;
    QString month = BillingKeys::thaiMonthName(key.mid(3, 2));
    if (month.isEmpty())
        month = QStringLiteral("ธันวาคม"); // any key month outside 01..11 heads as December
    // The heading exists in Thai only; in English its label stays empty.
    const QString heading =
        english() ? QString() : QStringLiteral("เดือน ") + month + QStringLiteral(" พ.ศ. 25") + key.mid(1, 2);

    ReportBand &head = r.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 28.8);
    head.addLabel(QStringLiteral("QRLabel1"), {53, 5, 100, 9}, pick(u"รายงานการวางบิล", "Report Billing Note"),
                  ReportFont(kThai, 18, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelMonth"), {54, 15.1, 100, 8}, heading, ReportFont(kThai, 16), Qt::AlignHCenter);
    // The rule closes the header: 28.0 + 0.8 is exactly the band height of 28.8.
    head.addHorLine(QStringLiteral("QRShape1"), {9.5, 28.0, 188.6, 0.8});

    ReportBand &cols = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 11.1);
    cols.addLabel(QStringLiteral("QRLabelItem"), {9, 2.1, 15, 7}, pick(u"ที่", "Item"), bold, Qt::AlignHCenter);
    cols.addLabel(QStringLiteral("QRLabelBillNo"), {34.7, 2.1, 40, 7}, pick(u"เลขใบวางบิล", "Bill No"), bold);
    cols.addLabel(QStringLiteral("QRLabelCust"), {84.7, 2.1, 60, 7}, pick(u"ชื่อลูกค้า", "Customer Name"), bold);
    cols.addLabel(QStringLiteral("QRLabelTotal"), {155.3, 2.1, 40, 7}, pick(u"จำนวนเงิน", "Amount"), bold,
                  Qt::AlignRight);
    cols.addHorLine(QStringLiteral("QRShape2"), {9.5, 10.0, 188.6, 0.6});

    ReportBand &detail = r.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 8.2);
    detail.addDetailNumber(QStringLiteral("QRSysData1"), {8.7, 0.5, 15, 7}, base, Qt::AlignHCenter);
    detail.addField(QStringLiteral("QRDBText1"), {34.7, 0.5, 45, 7}, QStringLiteral("p_Bill"), {}, base);
    // The name ends at 84.7 + 75 = 159.7 and is cut there, so a long one cannot run into the
    // amount that starts at 163.0.
    detail.addField(QStringLiteral("QRDBText2"), {84.7, 0.5, 75, 7}, QStringLiteral("CUST_NAME"), {}, base)
        .setCutToRect();
    detail.addField(QStringLiteral("QRDBText3"), {163.0, 0.5, 33, 7}, QStringLiteral("msum_sum_total"),
                    QStringLiteral("###,###,##0.00"), base, Qt::AlignRight);

    ReportBand &sum = r.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 17.2);
    sum.addHorLine(QStringLiteral("QRShape3"), {8.7, 0, 190, 0.4});
    sum.addLabel(QStringLiteral("QRLabelGrand"), {135, 2, 28, 7}, pick(u"รวมเป็นเงิน", "Grand Total"), bold);
    // Uses the left edge, width and mask of the amount column, so the sum lines up under the
    // figures. The value arrives ready in groupsTotal and is not added up here.
    sum.addLabel(QStringLiteral("QRLabelGrandTotal"), {163.0, 2, 33, 7},
                 money(m_data.groupsTotal, QStringLiteral("###,###,##0.00")), base, Qt::AlignRight);
    sum.addHorLine(QStringLiteral("QRShape4"), {8.7, 9.9, 190, 0.4});

    ReportBand &foot = r.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 13.8);
    // Of the three documents only this list has a page footer. The caption ends at 186, just
    // before the number at 188.4.
    foot.addLabel(QStringLiteral("QRLabelPage"), {166, 6, 20, 7}, pick(u"หน้า", "Page"), base, Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysData2"), {188.4, 6, 9.3, 7}, QStringLiteral("%1"), base, Qt::AlignRight);
}
