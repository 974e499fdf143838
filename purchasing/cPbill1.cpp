/*
 * Lays out a printable list of supplier bills with a grand total and shows it as a preview. The
 * constructor turns the bills into rows of a memory data set and then builds the bands once, with
 * labels in the language active at that moment. The detail band draws its values from those rows
 * by field name, while the heading month and the grand total are fixed texts made during the
 * build. The preview goes to a window, or to a hook shared by all reports if one is set.
 */
#include "purchasing/cPbill1.h"

#include "core/billingkeys.h"
#include "core/lang.h"
#include "platform/report/displaymask.h"

namespace
{
// A static inside a function is created on first use, so the hook can be set at any time, even
// during start-up. An empty hook means the normal preview window.
TrPbill1::PreviewHook &previewHook()
{
    static TrPbill1::PreviewHook hook;
    return hook;
}
const QString kFont = QStringLiteral("EucrosiaUPC");
} // namespace

// The hook stays in force for every later report; passing an empty function brings the preview
// window back.
void TrPbill1::setPreviewHook(PreviewHook hook)
{
    previewHook() = std::move(hook);
}

QString TrPbill1::thaiMonthName(const QString &twoDigits)
{
    return BillingKeys::thaiMonthName(twoDigits);
}

TrPbill1::TrPbill1(const QList<SupplierBillRow> &bills, const Money &grandTotal, const QString &headingKey)
{
    // The field names must agree with those used in the detail band of build. Amounts are stored
    // as text with four decimals, and the mask of the band shapes what is printed.
    for (const SupplierBillRow &b : bills)
        m_rows.append({{QStringLiteral("p_bill"), b.p_bill},
                       {QStringLiteral("CUST_NAME"), b.cust_name},
                       {QStringLiteral("mmsum_total"), b.mmsum_total.toString(4)}});
    build(headingKey, grandTotal);
}

void TrPbill1::build(const QString &key, const Money &grandTotal)
{
    ReportForm &r = m_report;
    r.page = PageSetup::letter().margins(5.1, 9.9, 5.1, 9.9);
    r.firstPageHeader = true;
    r.lastPageFooter = true;
    // The report is handed the address of m_rows, so the rows must outlive it. They do, because
    // m_rows is declared before m_report and is therefore destroyed after it.
    r.setDataSet(&m_rows);
    const ReportFont base(kFont, 14);
    const ReportFont bold(kFont, 14, true);
    const bool english = UiIsEnglish();

    ReportBand &head = r.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 28.8);
    head.addLabel(QStringLiteral("QRLabel1"), {53, 5, 100, 9},
                  english ? QStringLiteral("Report Planning Bill") : QStringLiteral("รายงานรับ วางบิล"),
                  ReportFont(kFont, 18, true), Qt::AlignHCenter);
    // Positions 1-2 of the key hold the year and 3-4 the month; position 0 is skipped. A key
    // beginning "05512" gives yy "55" and mm "12", so the English heading reads "Month 12 Year
    // 2555".
    const QString mm = key.mid(3, 2), yy = key.mid(1, 2);
    const QString heading = english ? QStringLiteral("Month ") + mm + QStringLiteral(" Year 25") + yy
                                    : QStringLiteral("เดือน ") + thaiMonthName(mm) + QStringLiteral(" พ.ศ. 25") + yy;
    // Widths written as a difference are right edge minus left edge: 133.8 - 74.3 = 59.5.
    head.addLabel(QStringLiteral("QRLabelMonth"), {74.3, 15.1, 133.8 - 74.3, 8}, heading, ReportFont(kFont, 16),
                  Qt::AlignHCenter);
    head.addHorLine(QStringLiteral("QRShape1"), {9.5, 28.0, 198.1 - 9.5, 0.8});

    ReportBand &cols = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 11.1);
    cols.addLabel(QStringLiteral("QRLabelItem"), {13.5, 2.1, 15, 7},
                  english ? QStringLiteral("Item") : QStringLiteral("ที่"), bold);
    cols.addLabel(QStringLiteral("QRLabelBillNo"), {34.7, 2.1, 40, 7},
                  english ? QStringLiteral("Bill No") : QStringLiteral("เลขใบวางบิล"), bold);
    cols.addLabel(QStringLiteral("QRLabelSupply"), {84.7, 2.1, 60, 7},
                  english ? QStringLiteral("Supply") : QStringLiteral("ชื่อผู้ขาย"), bold);
    cols.addLabel(QStringLiteral("QRLabelTotal"), {155.3, 2.1, 40, 7},
                  english ? QStringLiteral("Total") : QStringLiteral("จำนวนเงิน"), bold, Qt::AlignRight);
    cols.addHorLine(QStringLiteral("QRShape2"), {9.5, 10.0, 198.1 - 9.5, 0.6});

    ReportBand &detail = r.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 8.2);
    // The line number is counted by the report; the rows carry no such field.
    detail.addDetailNumber(QStringLiteral("QRSysData1"), {8.7, 0.5, 19.5 - 8.7, 7}, base, Qt::AlignHCenter);
    detail.addField(QStringLiteral("QRDBText1"), {34.7, 0.5, 69.1 - 34.7, 7}, QStringLiteral("p_bill"), {}, base);
    detail.addField(QStringLiteral("QRDBText2"), {84.7, 0.5, 160.4 - 84.7, 7}, QStringLiteral("CUST_NAME"), {}, base);
    detail.addField(QStringLiteral("QRDBText3"), {163.0, 0.5, 196.1 - 163.0, 7}, QStringLiteral("mmsum_total"),
                    QStringLiteral("###,###,###.00"), base, Qt::AlignRight);

    ReportBand &sum = r.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 17.2);
    sum.addHorLine(QStringLiteral("QRShape3"), {8.7, 0, 198.7 - 8.7, 0.4});
    sum.addLabel(QStringLiteral("QRLabelGrand"), {142.9, 2, 20, 7},
                 english ? QStringLiteral("Grand Total") : QStringLiteral("รวมเป็นเงิน"), bold);
    // The total is the one passed in, not a sum over the rows here. Being a label and not a field,
    // it has to be formatted by hand.
    sum.addLabel(QStringLiteral("QRLabelGrandTotal"), {163.0, 2, 196.1 - 163.0, 7},
                 displaymask::formatNumber(grandTotal.toString(4), QStringLiteral("##,###,##0.00")), base,
                 Qt::AlignRight);
    sum.addHorLine(QStringLiteral("QRShape4"), {8.7, 9.9, 198.7 - 8.7, 0.4});

    ReportBand &foot = r.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 13.8);
    foot.addHorLine(QStringLiteral("QRShape5"), {9.5, 5.1, 176.7 - 9.5, 0.4});
    foot.addLabel(QStringLiteral("QRLabelPage"), {166, 6, 20, 7},
                  english ? QStringLiteral("Page") : QStringLiteral("หน้า"), base, Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysData2"), {188.4, 6, 197.7 - 188.4, 7}, QStringLiteral("%1"), base,
                       Qt::AlignRight);
}

void TrPbill1::preview(QWidget *parent)
{
    // With a hook set no window opens, and the hook is called only if the report could be
    // prepared.
    if (previewHook()) {
        if (m_report.prepare())
            previewHook()(m_report);
        return;
    }
    m_report.preview(parent);
}
