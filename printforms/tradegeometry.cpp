// Where the items of the stationery and goods-out layouts stand. Positions are millimetres.

#include "printforms/saleslayout.h"

namespace
{

// Shorthand for left, top, width and height; the last two are sizes, not a right and bottom edge.
// M(144.2, 0.8, 27.0, 7.1) therefore ends at 171.2 across and 7.9 down.
QRectF M(double x, double y, double w, double h)
{
    return {x, y, w, h};
}

// Number masks with thousands separators and two decimals. This one has eight integer places and
// Money3 has nine; the digit in the name is not the number of decimals.
const QString Money2 = QStringLiteral("##,###,##0.00");
const QString Money3 = QStringLiteral("###,###,##0.00");

} // namespace

// Fills the report with a page header, a detail band and a page footer. It draws no lines, boxes
// or column captions, only values and one fixed text. Items given {} as text start empty and have
// to be filled by name. The SalesLayout argument is unnamed because these positions do not depend
// on it.
void BuildDunmoorLayout(ReportForm &report, const SalesLayout &)
{
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont value(cordia, 14);
    const ReportFont bold(cordia, 14, true);
    // Letter paper is 279.4 mm high. The header (70.4) and footer (51.3) leave 157.7 mm before
    // margins, which is room for nine detail rows of 16.9 mm.
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    // Positions count from the top of the band, not of the page, so each band starts again near
    // zero. An item has to end within the band height: QRMemo1 ends at 31.0 + 38.1 = 69.1 of 70.4.
    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 70.4);
    // Stands here without a caption; in the goods-out layouts the same item name sits beside the
    // "เลขที่" (number) caption.
    h.addLabel(QStringLiteral("QRLabel57"), M(144.2, 0.8, 27.0, 7.1), {}, bold);
    h.addLabel(QStringLiteral("INV_DATE"), M(144.5, 10.3, 25.4, 7.1), {}, bold);
    h.addLabel(QStringLiteral("QRLabel3"), M(5.0, 21.2, 20.4, 6.6), QStringLiteral("สำนักงานใหญ่"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 14, true));
    // The tall wrapped box takes a multi-line text: 38.1 mm holds five lines of the 7.1 mm used
    // for single lines here. Its right edge, 124.8, stays clear of REF_ORDER at 130.4.
    h.addLabel(QStringLiteral("QRMemo1"), M(19.8, 31.0, 105.0, 38.1), {}, value).setWordWrap(true);
    h.addLabel(QStringLiteral("REF_ORDER"), M(130.4, 50.0, 34.4, 7.9), {}, value);
    h.addLabel(QStringLiteral("CUST_CRE"), M(183.4, 50.3, 20.1, 7.1), {}, value);

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 16.9);
    // A label, not a field: no data column is bound to it, so its text has to be supplied while
    // printing.
    d.addLabel(QStringLiteral("QRLabel99"), M(3.7, 0.3, 22.5, 7.1), {}, value, Qt::AlignRight);
    // For a field the first string names the item and the second the data column it shows. The {}
    // after it means no number mask, as suits text.
    d.addField(QStringLiteral("PRO_NAME"), M(30.4, 0.0, 103.2, 7.1), QStringLiteral("PRO_NAME"), {}, value);
    d.addField(QStringLiteral("UNIT_PRICE"), M(146.6, 0.0, 19.6, 7.1), QStringLiteral("UNIT_PRICE"), Money2, value,
               Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), M(174.9, 0.0, 24.3, 7.1), QStringLiteral("PRICE"), Money3, value,
               Qt::AlignRight);
    // Smaller type for the two extra lines under the product name, which follow each other at a
    // pitch of 5.8 mm.
    const ReportFont lot(cordia, 12);
    d.addLabel(QStringLiteral("QRLabel40"), M(30.4, 5.8, 79.1, 6.1), {}, lot);
    d.addLabel(QStringLiteral("QRLabel41"), M(30.4, 11.6, 79.1, 6.1), {}, lot);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), 51.3);
    f.addLabel(QStringLiteral("QRLabel23"), M(7.7, 2.6, 136.3, 7.1), {}, ReportFont(cordia, 14, false, true));
    // Right-aligned to end at 169.3 + 30.2 = 199.5, practically under the PRICE column, which ends
    // at 199.2. Move the two together or the figures no longer line up.
    f.addLabel(QStringLiteral("QRLabel53"), M(169.3, 2.6, 30.2, 7.1), {}, value, Qt::AlignRight);
}

// Half-letter goods-out paper: quantities only.
void BuildStoreHalfLetterLayout(ReportForm &report, const SalesLayout &)
{
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont data(cordia, 12);
    const ReportFont caption(cordia, 12, true);
    const ReportFont line(cordia, 14);
    // The items reach 209 mm across, so this paper is used at full letter width and half the
    // height.
    report.page = PageSetup::halfLetter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    // The band type decides where it prints. The name says detail, but this is the page header,
    // and the rows come from QRBand2 below.
    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 42.6);
    // keepAspect stops a picture that is not square from being stretched to the 11.6 mm square.
    // The heading lines start at 16.7, 4 mm to the right of it.
    h.addPicture(QStringLiteral("QRImage1"), M(1.1, 0.5, 11.6, 11.6)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel20"), M(16.7, 0.0, 110.0, 6.4), {}, ReportFont(cordia, 14, true));
    h.addLabel(QStringLiteral("QRLabel21"), M(16.7, 5.8, 110.0, 4.8), {}, data);
    h.addLabel(QStringLiteral("QRLabel18"), M(16.7, 10.1, 110.0, 4.8), {}, data);
    h.addLabel(QStringLiteral("QRLabel30"), M(16.7, 14.3, 110.0, 4.8), {}, data);
    h.addLabel(QStringLiteral("QRLabel1"), M(128.0, 0.0, 77.0, 7.0), QStringLiteral("ใบส่งของชั่วคราว"),
               ReportFont(cordia, 16, true, true), Qt::AlignRight);
    // Caption and value share one line: the caption ends at 148 + 16 = 164, where the value
    // begins, and the value ends at 205 like the title above.
    h.addLabel(QStringLiteral("QRLabel2"), M(148.0, 7.4, 16.0, 4.8), QStringLiteral("เลขที่"), caption);
    h.addLabel(QStringLiteral("QRLabel57"), M(164.0, 7.4, 41.0, 4.8), {}, data, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel3"), M(148.0, 12.2, 16.0, 4.8), QStringLiteral("วันที่"), caption);
    h.addLabel(QStringLiteral("INV_DATE"), M(164.0, 12.2, 41.0, 4.8), {}, data, Qt::AlignRight);
    h.addHorLine(QStringLiteral("QRShape9"), M(0.0, 19.6, 209.0, 1.0));
    // Frames the two lines below it: it runs from 20.1 to 34.4, and the second line ends at 27.5 +
    // 4.8 = 32.3.
    h.addBox(QStringLiteral("QRShape10"), M(0.0, 20.1, 209.0, 14.3));
    h.addLabel(QStringLiteral("QRLabel4"), M(1.6, 21.0, 18.0, 4.8), QStringLiteral("ผู้เบิก"), caption);
    h.addLabel(QStringLiteral("CUST_NAME"), M(21.2, 21.0, 180.0, 4.8), {}, data);
    h.addLabel(QStringLiteral("QRLabel5"), M(1.6, 27.5, 18.0, 4.8), QStringLiteral("สังกัด"), caption);
    h.addLabel(QStringLiteral("QRLabel13"), M(21.2, 27.5, 180.0, 4.8), {}, data);
    // The column headings come last in the header, ending at 42.1 of 42.6 mm, so they stand
    // directly above the first row.
    h.addBox(QStringLiteral("QRShape1"), M(0.0, 35.5, 209.0, 6.6));
    // The heading positions 1.6, 30, 142 and 176 are repeated by the detail items. A column moved
    // here must be moved in QRBand2 too.
    h.addLabel(QStringLiteral("QRLabel7"), M(1.6, 36.4, 26.0, 4.8), QStringLiteral("รหัส"), caption);
    h.addLabel(QStringLiteral("QRLabel9"), M(30.0, 36.4, 110.0, 4.8), QStringLiteral("รายการ"), caption);
    h.addLabel(QStringLiteral("QRLabel8"), M(142.0, 36.4, 30.0, 4.8), QStringLiteral("จำนวน"), caption,
               Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel6"), M(176.0, 36.4, 30.0, 4.8), QStringLiteral("หน่วย"), caption,
               Qt::AlignHCenter);

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5.8);
    d.addField(QStringLiteral("PRO_NO"), M(1.6, 0.0, 27.0, 5.8), QStringLiteral("PRO_NO"), {}, line);
    // The item description is a label without a data column, unlike PRO_NO beside it, so it needs
    // its text set for each row.
    d.addLabel(QStringLiteral("QRLabel17"), M(30.0, 0.0, 110.0, 5.8), {}, line);
    // The quantity uses the Money3 mask, so 12 prints as 12.00 and 1234.5 as 1,234.50.
    d.addField(QStringLiteral("PRO_QTY"), M(142.0, 0.0, 30.0, 5.8), QStringLiteral("PRO_QTY"), Money3, line,
               Qt::AlignHCenter);
    d.addField(QStringLiteral("PRO_UNIT"), M(176.0, 0.0, 30.0, 5.8), QStringLiteral("PRO_UNIT"), {}, line,
               Qt::AlignHCenter);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand1"), 23.5);
    f.addHorLine(QStringLiteral("QRShape6"), M(0.0, 0.5, 209.0, 1.0));
    // Each signature line and the caption 1.5 mm below it share the same left edge and width, so
    // the centred text stays in the middle of its line.
    f.addHorLine(QStringLiteral("QRShape15"), M(110.0, 14.0, 42.0, 1.0));
    f.addLabel(QStringLiteral("QRLabel24"), M(110.0, 15.5, 42.0, 5.3), QStringLiteral("เจ้าหน้าที่"), data,
               Qt::AlignHCenter);
    f.addHorLine(QStringLiteral("QRShape5"), M(160.0, 14.0, 42.0, 1.0));
    f.addLabel(QStringLiteral("QRLabel25"), M(160.0, 15.5, 42.0, 5.3), QStringLiteral("ผู้เบิก"), data, Qt::AlignHCenter);
}

// Letter goods-out paper: quantities only, with the customer code, reference and salesperson.
void BuildStoreLetterLayout(ReportForm &report, const SalesLayout &)
{
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont data(cordia, 12);
    const ReportFont caption(cordia, 14, true);
    const ReportFont line(cordia, 12);
    // The header (91.0) and footer (63.8) leave 124.6 mm of the 279.4 mm page before margins, so
    // five rows of 21.7 mm fit.
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), 91.0);
    h.addPicture(QStringLiteral("QRImage1"), M(3.4, 4.5, 15.9, 15.9)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel1"), M(59.0, 2.4, 82.8, 8.2), QStringLiteral("ใบส่งของ"),
               ReportFont(QStringLiteral("EucrosiaUPC"), 18, true), Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel27"), M(59.0, 9.0, 82.8, 6.1), {}, data, Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel2"), M(160.0, 1.9, 13.0, 6.6), QStringLiteral("เลขที่"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel57"), M(173.3, 2.4, 28.0, 6.6), {}, caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel3"), M(160.0, 8.5, 13.0, 6.6), QStringLiteral("วันที่"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("INV_DATE"), M(175.7, 9.0, 25.5, 6.6), {}, caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel20"), M(22.2, 14.6, 181.8, 9.3), {}, ReportFont(cordia, 18, true));
    h.addLabel(QStringLiteral("QRLabel21"), M(22.2, 22.8, 180.0, 6.1), {}, ReportFont(cordia, 12, true));
    h.addLabel(QStringLiteral("QRLabel22"), M(22.2, 28.6, 180.0, 6.1), {}, ReportFont(cordia, 12, true));
    h.addLabel(QStringLiteral("QRLabel30"), M(22.2, 34.4, 180.0, 6.1), {}, ReportFont(cordia, 12, true));
    h.addBox(QStringLiteral("QRShape10"), M(1.6, 40.7, 201.1, 36.0));
    // Splits the box into customer data on the left, whose values end at 21 + 114 = 135, and
    // reference data on the right, which starts at 138. Widening a left value by more than 1 mm
    // would run it into this line.
    h.addVertLine(QStringLiteral("QRShape3"), M(136.0, 40.7, 0.5, 36.0));
    h.addLabel(QStringLiteral("QRLabel6"), M(2.6, 41.5, 18.0, 6.6), QStringLiteral("รหัสลูกค้า"), caption);
    h.addLabel(QStringLiteral("CUST_NO"), M(21.0, 42.1, 40.0, 6.1), {}, data);
    h.addLabel(QStringLiteral("QRLabel4"), M(2.9, 47.9, 16.0, 6.6), QStringLiteral("ชื่อลูกค้า"), caption);
    h.addLabel(QStringLiteral("CUST_NAME"), M(21.0, 48.7, 114.0, 6.1), {}, data);
    h.addLabel(QStringLiteral("QRLabel5"), M(3.2, 54.5, 16.0, 6.6), QStringLiteral("ที่อยู่"), caption);
    h.addLabel(QStringLiteral("QRLabel13"), M(21.0, 55.3, 114.0, 6.1), {}, data);
    h.addLabel(QStringLiteral("QRLabel18"), M(21.0, 61.4, 114.0, 6.1), {}, data);
    h.addLabel(QStringLiteral("QRLabel14"), M(138.0, 41.5, 22.0, 6.6), QStringLiteral("อ้างถึง"), caption);
    h.addLabel(QStringLiteral("REF_ORDER"), M(162.0, 42.1, 40.0, 6.1), {}, data);
    h.addLabel(QStringLiteral("QRLabel17"), M(138.0, 47.9, 22.0, 6.6), QStringLiteral("พนักงานขาย"), caption);
    h.addLabel(QStringLiteral("SALE_NO"), M(162.0, 48.7, 40.0, 6.1), {}, data);
    // Frame for the column headings, from 78.0 to 90.4; it closes the 91.0 mm header so that the
    // rows follow directly.
    h.addBox(QStringLiteral("QRShape4"), M(1.6, 78.0, 201.1, 12.4));
    h.addLabel(QStringLiteral("QRLabel7"), M(4.0, 81.2, 26.0, 6.6), QStringLiteral("รหัสสินค้า"), caption);
    h.addLabel(QStringLiteral("QRLabel9"), M(35.7, 81.2, 100.0, 6.6), QStringLiteral("รายการ"), caption,
               Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel8"), M(140.0, 81.2, 30.0, 6.6), QStringLiteral("จำนวน"), caption,
               Qt::AlignHCenter);
    h.addLabel(QStringLiteral("QRLabel37"), M(172.0, 81.2, 30.0, 6.6), QStringLiteral("หน่วย"), caption,
               Qt::AlignHCenter);

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 21.7);
    d.addField(QStringLiteral("PRO_NO"), M(3.7, 0.0, 29.6, 6.1), QStringLiteral("PRO_NO"), {}, line);
    // Here the product name is bound straight to its column, while the half-letter and way bill
    // layouts use the label QRLabel17 for it.
    d.addField(QStringLiteral("PRO_NAME"), M(34.4, 0.0, 104.0, 6.1), QStringLiteral("PRO_NAME"), {}, line);
    d.addField(QStringLiteral("PRO_QTY"), M(140.0, 0.0, 30.0, 6.1), QStringLiteral("PRO_QTY"), Money3, line,
               Qt::AlignHCenter);
    d.addField(QStringLiteral("PRO_UNIT"), M(172.0, 0.0, 30.0, 6.1), QStringLiteral("PRO_UNIT"), {}, line,
               Qt::AlignHCenter);
    // Two further lines under the product name, with the item names the Dunmoor layout also uses.
    // The lower one ends at 14.3 + 6.1 = 20.4, which is why the band is 21.7 mm high although one
    // line needs only 6.1.
    d.addLabel(QStringLiteral("QRLabel40"), M(34.4, 7.7, 104.0, 6.1), {}, line);
    d.addLabel(QStringLiteral("QRLabel41"), M(34.4, 14.3, 104.0, 6.1), {}, line);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), 63.8);
    f.addHorLine(QStringLiteral("QRShape7"), M(1.6, 0.3, 200.6, 1.0));
    f.addLabel(QStringLiteral("QRLabel48"), M(3.7, 5.6, 155.6, 6.6),
               QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"), ReportFont(cordia, 12, true));
    // Four parallel arrays describe the signature places from left to right; entry i of each
    // belongs to the same place, so reorder them together. The item numbers do not follow the
    // positions.
    const double sx[4] = {5.3, 55.6, 107.2, 158.5};
    const QString lines[4] = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
    const QString caps[4] = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    // These narrow literals become QString as UTF-8, so the source file must stay in that encoding
    // for the Thai text to survive.
    const QString thai[4] = {"ผู้รับของ", "เจ้าหน้าที่", "ผู้รับเงิน", "ผู้ส่งของ"};
    for (int i = 0; i < 4; ++i) {
        // For i = 0 the line QRShape5 runs from 5.3 to 47.6 with QRLabel25 centred below it; for i
        // = 3 it ends at 158.5 + 42.3 = 200.8, still under the rule above.
        f.addHorLine(lines[i], M(sx[i], 40.0, 42.3, 1.0));
        f.addLabel(caps[i], M(sx[i], 42.0, 42.3, 6.6), thai[i], caption, Qt::AlignHCenter);
    }
}

// The short box label on a half-letter page: recipient, sender and the number of pieces, all in
// the page header; the detail and footer bands print nothing.
void BuildBoxLabelLayout(ReportForm &report, const SalesLayout &)
{
    const ReportFont big(QStringLiteral("EucrosiaUPC"), 16, true);
    report.page = PageSetup::halfLetter();
    // The whole label stands in the page header, so it depends on the header being printed on the
    // first page.
    report.firstPageHeader = true;
    report.lastPageFooter = true;
    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 57.9);
    // Keeps the right edge of each caption at 40 whatever its left: with left 2.0 the width is
    // 38.0. Values start at 42.3, leaving a gap of 2.3 mm. Item names are plain ASCII and can go
    // through Latin-1, but the Thai text needs fromUtf8 or it would be garbled.
    const auto caption = [&](const char *name, double left, double top, const char *text) {
        h.addLabel(QLatin1String(name), M(left, top, 40.0 - left, 7.4), QString::fromUtf8(text), big, Qt::AlignRight);
    };
    caption("QRLabel4", 2.0, 8.2, "ชื่อผู้รับ");
    // The address line starts exactly where this box ends, 8.2 + 7.4 = 15.6, so a taller box means
    // moving everything below it.
    h.addLabel(QStringLiteral("CUST_NAME"), M(42.3, 8.2, 138.6, 7.4), {}, big).setWordWrap(true, true);
    caption("QRLabel1", 2.0, 15.6, "ที่อยู่");
    // Item names are unique only within one layout: QRLabel8 is the address here but the quantity
    // heading on the goods-out papers. Code that sets text by name must know which layout it is
    // filling.
    h.addLabel(QStringLiteral("QRLabel8"), M(42.3, 15.6, 155.0, 7.4), {}, big);
    caption("QRLabel11", 2.0, 22.5, "จังหวัด");
    h.addLabel(QStringLiteral("CUST_ADD4"), M(42.3, 22.5, 67.5, 7.4), {}, big);
    // "เบอร์โทร." ends 2.2 mm before its number, as the captions on the left do
    h.addLabel(QStringLiteral("QRLabel2"), M(112.4, 22.5, 15.0, 7.4), QStringLiteral("เบอร์โทร."), big, Qt::AlignRight);
    h.addLabel(QStringLiteral("CUST_TEL"), M(129.6, 22.5, 67.5, 7.4), {}, big);
    h.addHorLine(QStringLiteral("QRShape1"), M(23.5, 29.6, 179.4, 1.0));
    caption("QRLabel3", 2.0, 34.1, "ชื่อผู้ส่ง");
    h.addLabel(QStringLiteral("SALE_NAME"), M(42.3, 34.1, 67.2, 7.4), {}, big);
    // Same gap as in the recipient's row: 112.7 + 15.0 = 127.7, and the number starts at 129.9.
    h.addLabel(QStringLiteral("QRLabel6"), M(112.7, 34.4, 15.0, 7.4), QStringLiteral("เบอร์โทร."), big, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel7"), M(129.9, 34.4, 74.3, 7.4), {}, big);
    caption("QRLabel5", 2.0, 43.9, "จำนวน");
    // The number of pieces is printed through the item named REMARK, as free text without a number
    // mask.
    h.addLabel(QStringLiteral("REMARK"), M(42.3, 43.9, 102.1, 7.4), {}, big);
    // These two bands get no items but still have their heights, so the three bands together take
    // 57.9 + 5.3 + 31.5 = 94.7 mm.
    report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5.3);
    report.addBand(BandType::PageFooter, QStringLiteral("QRBand1"), 31.5);
}

// The long box label: the way bill with the shop's header and the goods in the parcel.
void BuildWayBillLayout(ReportForm &report, const SalesLayout &)
{
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont data(cordia, 12);
    const ReportFont caption(cordia, 12, true);
    const ReportFont line(cordia, 12);
    // Between header (63.2) and footer (33.9) the letter page keeps 182.3 mm before margins,
    // enough for 34 rows of 5.3 mm.
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), 63.2);
    h.addPicture(QStringLiteral("QRImage1"), M(1.1, 0.5, 11.6, 11.6)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel20"), M(16.7, 0.0, 120.0, 7.0), {}, ReportFont(cordia, 16, true));
    h.addLabel(QStringLiteral("QRLabel21"), M(16.7, 6.6, 120.0, 5.0), {}, data);
    h.addLabel(QStringLiteral("QRLabel18"), M(16.7, 11.4, 120.0, 5.0), {}, data);
    h.addLabel(QStringLiteral("QRLabel30"), M(16.7, 16.2, 120.0, 5.0), {}, data);
    h.addLabel(QStringLiteral("QRLabel1"), M(138.0, 0.0, 67.0, 8.0), QStringLiteral("ใบส่งของชั่วคราว"),
               ReportFont(cordia, 18, true, true), Qt::AlignRight);
    // Three caption and value pairs at a pitch of 5.3 mm. Captions end at 146 + 20 = 166, where
    // the values start, and the values end at 205 in line with the title.
    h.addLabel(QStringLiteral("QRLabel2"), M(146.0, 8.5, 20.0, 5.3), QStringLiteral("เลขที่ INV"), caption);
    h.addLabel(QStringLiteral("QRLabel57"), M(166.0, 8.5, 39.0, 5.3), {}, data, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel3"), M(146.0, 13.8, 20.0, 5.3), QStringLiteral("วันที่"), caption);
    h.addLabel(QStringLiteral("INV_DATE"), M(166.0, 13.8, 39.0, 5.3), {}, data, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel23"), M(146.0, 19.1, 20.0, 5.3), QStringLiteral("อ้างถึง PO"), caption);
    h.addLabel(QStringLiteral("REF_ORDER"), M(166.0, 19.1, 39.0, 5.3), {}, data, Qt::AlignRight);
    h.addHorLine(QStringLiteral("QRShape10"), M(0.0, 26.0, 205.0, 1.0));
    h.addLabel(QStringLiteral("QRLabel4"), M(1.6, 28.0, 22.0, 6.0), QStringLiteral("ชื่อผู้รับ"),
               ReportFont(cordia, 14, true));
    h.addLabel(QStringLiteral("CUST_NAME"), M(24.0, 28.0, 180.0, 6.0), {}, ReportFont(cordia, 14));
    h.addLabel(QStringLiteral("QRLabel5"), M(1.6, 35.0, 22.0, 6.0), QStringLiteral("ที่อยู่"),
               ReportFont(cordia, 14, true));
    // A wrapped address with room for two 6 mm lines. It ends at 47.0, so the rule at 54.5 leaves
    // 7.5 mm to spare if the box has to grow.
    h.addLabel(QStringLiteral("QRLabel13"), M(24.0, 35.0, 180.0, 12.0), {}, ReportFont(cordia, 14)).setWordWrap(true);
    h.addHorLine(QStringLiteral("QRShape1"), M(0.0, 54.5, 205.0, 1.0));
    h.addLabel(QStringLiteral("QRLabel7"), M(1.6, 56.0, 30.0, 5.3), QStringLiteral("รหัสสินค้า"), caption);
    h.addLabel(QStringLiteral("QRLabel9"), M(34.0, 56.0, 110.0, 5.3), QStringLiteral("ชื่อสินค้า"), caption);
    // Shares left edge, width and right alignment with PRO_QTY in the rows, so heading and figures
    // both end at 174.
    h.addLabel(QStringLiteral("QRLabel8"), M(146.0, 56.0, 28.0, 5.3), QStringLiteral("จำนวน"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel6"), M(176.0, 56.0, 28.0, 5.3), QStringLiteral("หน่วย"), caption, Qt::AlignRight);
    h.addHorLine(QStringLiteral("QRShape9"), M(0.0, 62.0, 205.0, 1.0));

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), 5.3);
    d.addField(QStringLiteral("PRO_NO"), M(1.6, 0.0, 31.0, 5.3), QStringLiteral("PRO_NO"), {}, line);
    // Carries the goods name here, whereas on the letter goods-out paper QRLabel17 is the
    // salesperson caption.
    d.addLabel(QStringLiteral("QRLabel17"), M(34.0, 0.0, 110.0, 5.3), {}, line);
    d.addField(QStringLiteral("PRO_QTY"), M(146.0, 0.0, 28.0, 5.3), QStringLiteral("PRO_QTY"), Money3, line,
               Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), M(176.0, 0.0, 28.0, 5.3), QStringLiteral("PRO_UNIT"), {}, line,
               Qt::AlignRight);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand1"), 33.9);
    f.addHorLine(QStringLiteral("QRShape6"), M(0.0, 0.5, 205.0, 1.0));
    // The two notice lines on the left end at 131.6 and the one on the right starts at 134.0, so
    // longer wording on either side needs the widths shared out again.
    f.addLabel(QStringLiteral("QRLabel10"), M(1.6, 2.0, 130.0, 5.3),
               QStringLiteral("อย่ารับสินค้า ถ้าภาชนะบรรจุฉีกขาดหรือไม่มีใบแสดงสินค้าปะหน้ากล่อง"), data);
    f.addLabel(QStringLiteral("QRLabel11"), M(1.6, 7.3, 130.0, 5.3),
               QStringLiteral("โปรดแจ้งบริษัท ฯ ทราบภายใน 7 วัน มิฉะนั้นจะถือว่าได้รับสินค้าถูกต้อง"), data);
    f.addLabel(QStringLiteral("QRLabel12"), M(134.0, 2.0, 71.0, 5.3), QStringLiteral("สินค้ามีปัญหา กรุณาแจ้งกลับบริษัท ฯ ด่วน"),
               caption, Qt::AlignRight);
    // The signature lines stand at 24.0 to leave space for signing below the notices, which end at
    // 7.3 + 5.3 = 12.6.
    f.addHorLine(QStringLiteral("QRShape15"), M(60.0, 24.0, 50.0, 1.0));
    f.addLabel(QStringLiteral("QRLabel24"), M(60.0, 26.0, 50.0, 5.3), QStringLiteral("ผู้บบรจุ"), data, Qt::AlignHCenter);
    f.addHorLine(QStringLiteral("QRShape5"), M(140.0, 24.0, 50.0, 1.0));
    f.addLabel(QStringLiteral("QRLabel25"), M(140.0, 26.0, 50.0, 5.3), QStringLiteral("ผู้ตรวจสอบ"), data,
               Qt::AlignHCenter);
}
