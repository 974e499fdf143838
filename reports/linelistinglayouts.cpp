/*
 * Turns a finished line listing into one of five printed forms by adding bands to a ReportForm. A
 * column table chosen by layout number fixes the fields, captions and widths, and the column
 * header, detail and document footer all take their positions from it. Titles, run totals and
 * captions are fixed while the form is built, whereas rows and document sums are worked out as it
 * prints. Those sums live in one shared object: the group header clears it, each detail row adds
 * to it and the group footer prints it.
 */
#include "reports/linelistinglayouts.h"

#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"

#include <memory>

namespace
{

// Shared by the detail figures, the document sums and the run totals, so a printed sum has the
// same form as the lines above it.
const QString kMask = QStringLiteral("##,###,##0.00");
const QString kCordia = QStringLiteral("CordiaUPC");

// One printed column. The width is in the page's millimetres, and number selects right alignment
// and the numeric mask. Both captions are carried because the language is chosen later, by the
// builder.
struct Col {
    QString field;
    QString thai;
    QString english;
    double width;
    bool number;
};

// Sums of one document for the per-document footer, kept while the detail rows pass.
struct DocSums {
    // Running sums of the group being printed. invNo and invDate are copied from each detail row,
    // so at the footer they hold the text of the document's last row.
    Money qty, gross, amount, vat, net;
    QString invNo, invDate;
};

// Returns the columns from left to right. The builder derives each x position from this order, so
// inserting or widening a column moves everything to its right, including the document sums.
QList<Col> columnsOf(int button, bool sales, bool serialNumbers)
{
    // Used by the landscape set alone; the other sets have no party column.
    const QString party = sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย");
    const QString partyEn = sales ? QStringLiteral("Cust.") : QStringLiteral("Supp.");
    const Col office{QStringLiteral("of_no"), QStringLiteral("สนง."), QStringLiteral("Off."), 10, false};
    const Col date{QStringLiteral("inv_date"), QStringLiteral("วันที่"), QStringLiteral("Date"), 18, false};
    const Col qty{QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), QStringLiteral("Qty"), 15, true};
    const Col gross{QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), QStringLiteral("Price"), 20, true};
    const Col disc{QStringLiteral("DISCOUNT"), QStringLiteral("ลด %"), QStringLiteral("Disc%"), 11, true};
    const Col amount{QStringLiteral("Total_price"), QStringLiteral("รวม"), QStringLiteral("Sub Total"), 20, true};
    const Col vat{QStringLiteral("Total_rate_vat"), QStringLiteral("ภาษี"), QStringLiteral("Tax"), 17, true};
    const Col net{QStringLiteral("total"), QStringLiteral("รวมสุทธิ"), QStringLiteral("Total"), 20, true};
    // Tested before the switch, so a serial-number listing gets this set whatever the button. It
    // has no tt_price column, which is why the footer code must cope with a field it cannot find.
    if (serialNumbers)
        return {office,
                {QStringLiteral("inv_no"), QStringLiteral("ใบสำคัญ"), QStringLiteral("Bill No."), 23, false},
                date,
                {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 33, false},
                {QStringLiteral("ATTRIB"), QStringLiteral("S/N 1"), QStringLiteral("S/N 1"), 20, false},
                {QStringLiteral("ATTRIB2"), QStringLiteral("S/N 2"), QStringLiteral("S/N 2"), 20, false},
                qty,
                amount,
                vat,
                net};
    switch (button) {
    // The landscape set is the widest at 258, and leaves 83 of that to the product name.
    case 3:
    case 4:
        return {office,
                {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 24, false},
                date,
                {QStringLiteral("CUST_NO"), party, partyEn, 20, false},
                {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 83, false},
                qty,
                gross,
                disc,
                amount,
                vat,
                net};
    // REF_ORDER takes the place of the gross price here.
    case 5:
        return {office,
                {QStringLiteral("inv_no"), QStringLiteral("ใบสำคัญ"), QStringLiteral("Bill No."), 23, false},
                date,
                {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 45, false},
                {QStringLiteral("REF_ORDER"), QStringLiteral("อ้างถึง"), QStringLiteral("Ref."), 18, false},
                qty,
                disc,
                amount,
                vat,
                net};
    // Serves layouts 1 and 2. Layout 2 still needs the product and gross columns in the list,
    // although it prints neither, because they hold the positions of the columns after them.
    default:
        return {office, {QStringLiteral("inv_no"), QStringLiteral("ใบสำคัญ"), QStringLiteral("Bill No."), 23, false},
                date,   {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 45, false},
                qty,    gross,
                disc,   amount,
                vat,    net};
    }
}

} // namespace

// Caption language, titles and run totals are read once, here, so the totals must be final before
// the call, and a later change of language needs a newly built report.
void buildLineListingLayout(ReportForm &report, int button, const LineListingLayoutInput &in)
{
    // Read once so that all captions of the form agree.
    const bool english = UiIsEnglish();
    const bool landscape = button == 3 || button == 4;
    const bool perDocument = button == 2 || button == 4; // layout mode "2": one line per document
    const bool docFooter = button == 1 || button == 2 || button == 4;
    // Layout 2 leaves the gross price out of its footer; the column header loop below drops the
    // same caption, and the two must stay in step.
    const bool grossInFooter = button != 2;
    report.page = PageSetup::letter().landscape(landscape).margins(10, 10, 10, 10);
    report.printDateTime = in.printedAt;
    report.setDataSet(in.rows);
    // Must follow the page setup, because orientation and margins decide the content width that
    // all rules and right-aligned items use.
    const double width = report.page.contentRectMm().width();
    const QList<Col> cols = columnsOf(button, in.sales, in.serialNumbers);
    // Left edges as a running sum. In layout 1 the widths 10, 23, 18 and 45 put PRO_NAME at 51 and
    // PRO_QTY at 96.
    QList<double> xs;
    double x = 0;
    for (const Col &c : cols) {
        xs << x;
        x += c.width;
    }
    // Finds a column by its exact field name, case included; -1 means that the chosen set lacks
    // it.
    auto colIndex = [&](const QString &field) {
        for (int i = 0; i < cols.size(); ++i)
            if (cols[i].field == field)
                return i;
        return -1;
    };
    const ReportFont caption(kCordia, 14, true);
    const ReportFont body(kCordia, 12);

    // Page header: the title of the side and the print date and time.
    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 16);
    const QString title =
        in.sales ? tr2(QStringLiteral("รายงานรายการขาย - จำหน่าย"), QStringLiteral("Report Sale - Out Stock"))
                 : tr2(QStringLiteral("รายงานรายการซื้อ - นำเข้า"), QStringLiteral("Report Buy - In Stock"));
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 1, width, 9}, title, ReportFont(kCordia, 18, true, false, true),
                  Qt::AlignHCenter);
    // Date and time both come from printedAt, so every page shows the same moment however long
    // printing takes.
    const QString printed =
        FormatThaiDate(in.printedAt.date()) + u' ' + in.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
    head.addLabel(QStringLiteral("QRLabelPrintDate"), {width - 50, 10, 50, 6}, printed, ReportFont(kCordia, 12),
                  Qt::AlignRight);

    // Column header, ruled above and below.
    ReportBand &colHead = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 8);
    colHead.addHorLine(QStringLiteral("QRShapeTop"), {0, 0, width, 0.4});
    for (int i = 0; i < cols.size(); ++i) {
        const Col &c = cols[i];
        // With one line per document the columns before the sums have no values under them, so
        // their captions are skipped. Skipping keeps the index, so the remaining captions still
        // stand at their own x. Layout 4 also keeps the gross price, which its footer prints.
        if (perDocument && !(c.field == QLatin1String("PRO_QTY") || c.field == QLatin1String("Total_price") ||
                             c.field == QLatin1String("Total_rate_vat") || c.field == QLatin1String("total") ||
                             (button == 4 && c.field == QLatin1String("tt_price"))))
            continue;
        // Thai captions stay as drawn except the party caption of layouts 3 and 4.
        colHead.addLabel(QStringLiteral("QRLabelHead_") + c.field, {xs[i], 1, c.width, 6}, english ? c.english : c.thai,
                         caption, c.number ? Qt::AlignRight : Qt::AlignLeft);
    }
    colHead.addHorLine(QStringLiteral("QRShapeBottom"), {0, 7.6, width, 0.4});

    // Per-document sums, reset by the group header and printed by its footer.
    auto sums = std::make_shared<DocSums>();
    // Layouts 3 and 5 have no group, so nothing resets the sums there, and nothing prints them
    // either.
    if (docFooter) {
        ReportGroup &g = report.addGroup(
            QStringLiteral("QRGroupInvNo"), [](ReportForm &r) { return r.value(QStringLiteral("inv_no")); },
            QStringLiteral("GroupHeaderBand1"), 0, QStringLiteral("GroupFooterBand1"), 8);
        // Assigns into the shared object instead of replacing the pointer, since the detail and
        // footer callbacks hold that same object. The reset has to come before the first row of
        // the document is added.
        g.header->beforePrint = [sums](ReportBand &, bool &) { *sums = DocSums(); };
        ReportBand &foot = *g.footer;
        foot.addHorLine(QStringLiteral("QRShapeDocTop"), {0, 0, width, 0.3}).setPen(0.2, Qt::DotLine);
        // The detail rows are hidden here, so the footer itself must name the document. Otherwise
        // number and date already stand on the lines above, and a total caption under the product
        // name is enough.
        if (perDocument) {
            const QString docCaption = button == 4 ? QStringLiteral("เลขใบสำคัญ") : QStringLiteral("ใบสำคัญ");
            foot.addLabel(QStringLiteral("QRLabelDocNo"), {0, 1, 16, 6},
                          english ? QStringLiteral("Bill No.") : docCaption, ReportFont(kCordia, 12, true));
            foot.addExpression(
                QStringLiteral("QRExprDocNo"), {17, 1, 28, 6}, [sums] { return sums->invNo; }, body);
            foot.addLabel(QStringLiteral("QRLabelDocDate"), {46, 1, 12, 6},
                          english ? QStringLiteral("Date") : QStringLiteral("วันที่"), ReportFont(kCordia, 12, true));
            foot.addExpression(
                QStringLiteral("QRExprDocDate"), {58, 1, 20, 6}, [sums] { return sums->invDate; }, body);
        } else {
            // PRO_NAME is in every column set, so the index is valid without a check.
            const int at = colIndex(QStringLiteral("PRO_NAME"));
            foot.addLabel(QStringLiteral("QRLabelDocTotal"), {xs[at], 1, 30, 6},
                          english ? QStringLiteral("Total") : QStringLiteral("รวม "), ReportFont(kCordia, 12, true));
        }
        // Places one sum under its column. The box starts 6 further left but ends at the same
        // right edge, giving a sum more room than a single line: PRO_QTY in layout 1 spans 96 to
        // 111, its sum 90 to 111.
        auto sumItem = [&](const QString &field, Money DocSums::*member) {
            const int i = colIndex(field);
            // Reached for tt_price in the serial-number set.
            if (i < 0)
                return;
            // The callback captures the pointer and the member by value; a reference to this
            // function's locals would dangle by the time the footer prints.
            foot.addExpression(
                QStringLiteral("QRExprDoc_") + field, {xs[i] - 6, 1, cols[i].width + 6, 6},
                [sums, member] { return displaymask::formatNumber((*sums.*member).toString(4), kMask); }, body,
                Qt::AlignRight);
        };
        sumItem(QStringLiteral("PRO_QTY"), &DocSums::qty);
        if (grossInFooter)
            sumItem(QStringLiteral("tt_price"), &DocSums::gross);
        sumItem(QStringLiteral("Total_price"), &DocSums::amount);
        sumItem(QStringLiteral("Total_rate_vat"), &DocSums::vat);
        sumItem(QStringLiteral("total"), &DocSums::net);
        foot.addHorLine(QStringLiteral("QRShapeDocBottom"), {0, 7.4, width, 0.3}).setPen(0.2, Qt::DotLine);
    }

    // Detail: one line per result row; layout mode "2" passes the rows without printing them.
    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    for (int i = 0; i < cols.size(); ++i) {
        const Col &c = cols[i];
        // a text column stops short of the next one, so a cut value never touches its neighbour
        detail.addField(QStringLiteral("QRDBText_") + c.field, {xs[i], 0.5, c.number ? c.width : c.width - 1, 5.5},
                        c.field, c.number ? kMask : QString(), body, c.number ? Qt::AlignRight : Qt::AlignLeft);
    }
    // Runs for every row before the band is printed or suppressed, so hidden rows count too. Two
    // rows with quantities 2 and 3 leave 5 for the footer.
    detail.beforePrint = [sums, perDocument](ReportBand &band, bool &printBand) {
        ReportForm &r = band.form();
        sums->qty += Money::fromVariant(r.value(QStringLiteral("PRO_QTY")));
        sums->gross += Money::fromVariant(r.value(QStringLiteral("tt_price")));
        sums->amount += Money::fromVariant(r.value(QStringLiteral("Total_price")));
        sums->vat += Money::fromVariant(r.value(QStringLiteral("Total_rate_vat")));
        sums->net += Money::fromVariant(r.value(QStringLiteral("total")));
        sums->invNo = r.text(QStringLiteral("inv_no"));
        sums->invDate = r.text(QStringLiteral("inv_date"));
        // Cleared for layouts 2 and 4, so the row is summed above but takes no line on paper.
        printBand = !perDocument;
    };

    // Summary: the run totals between dotted rules; layouts 1 to 4 show them by the VAT flag.
    ReportBand &sum = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 16);
    sum.addHorLine(QStringLiteral("QRShapeSumTop"), {0, 0, width, 0.3}).setPen(0.2, Qt::DotLine);
    struct Total {
        QString name, thai, english;
        Money value;
        bool shown;
    };
    // Any flag other than 0 or 1, an empty one included, shows all five totals, as layout 5 does
    // for every flag.
    const bool all = button == 5 || (in.vatFlag != QLatin1String("0") && in.vatFlag != QLatin1String("1"));
    const bool vatShop = in.vatFlag == QLatin1String("1");
    // Flag 0 shows sum, discount, after discount and grand total; flag 1 shows sum, tax and grand
    // total.
    const QList<Total> totals = {
        {QStringLiteral("Sum"), QStringLiteral("รวม"), QStringLiteral("Sum"), in.totals.sum, true},
        {QStringLiteral("Discount"), QStringLiteral("ส่วนลดรวม"), QStringLiteral("Discount"), in.totals.discount,
         all || !vatShop},
        {QStringLiteral("AfterDisc"), QStringLiteral("หลังส่วนลดรวม"), QStringLiteral("After Disc"),
         in.totals.afterDiscount, all || !vatShop},
        {QStringLiteral("Tax"), QStringLiteral("ภาษี"), QStringLiteral("Tax"), in.totals.vat, all || vatShop},
        {QStringLiteral("GrandTotal"), QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand Total"), in.totals.grandTotal,
         true},
    };
    // The cells divide the width evenly among all totals, hidden ones included, so a total keeps
    // its place whatever the flag; a hidden one leaves a gap. A width of 195 gives cells of 39,
    // with boxes of 37.
    const double cell = width / totals.size();
    for (int i = 0; i < totals.size(); ++i) {
        const Total &t = totals[i];
        sum.addLabel(QStringLiteral("QRLabel") + t.name, {i * cell, 1.5, cell - 2, 6}, english ? t.english : t.thai,
                     ReportFont(kCordia, 12, true), Qt::AlignRight)
            .setVisible(t.shown);
        sum.addLabel(QStringLiteral("QRTotal") + t.name, {i * cell, 7.5, cell - 2, 6},
                     displaymask::formatNumber(t.value.toString(4), kMask), ReportFont(kCordia, 12), Qt::AlignRight)
            .setVisible(t.shown);
    }
    sum.addHorLine(QStringLiteral("QRShapeSumBottom"), {0, 14.5, width, 0.3}).setPen(0.2, Qt::DotLine);

    ReportBand &foot = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    foot.addLabel(QStringLiteral("QRLabelPage"), {width - 30, 1, 15, 6},
                  english ? QStringLiteral("Page") : QStringLiteral("หน้า"), ReportFont(kCordia, 12), Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 14, 1, 14, 6}, QStringLiteral("%1"),
                       ReportFont(kCordia, 12), Qt::AlignRight);
}
