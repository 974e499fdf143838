// Where the items of the sales layouts stand: the Letter page and the half-letter page, with the
// switches of each member. Positions are design pixels at 96 per inch.

#include "printforms/saleslayout.h"

namespace
{

// Converts design pixels to millimetres: 96 pixels make one inch, so px(96) is 25.4 and the 770
// pixel wide boxes of the Letter page come out at about 203.7 mm. Band heights are passed through
// it by hand. Font sizes and the 0.2 given to some lines are not, because they are no pixel
// measures.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}
// Takes left, top, width and height, not two corners, and converts all four. The right edge of an
// item is therefore x + w: R(10, 150, 770, 152) spans 10 to 780 across and 150 to 302 down.
// Positions count from the top left of the band the item is added to.
QRectF R(double x, double y, double w, double h)
{
    return {px(x), px(y), px(w), px(h)};
}

// Both patterns have two decimals. Money3 differs from Money2 only by one more digit place in
// front, so the 3 in its name does not mean three decimals. The builders use Money2 for the unit
// price and Money3 for the quantity and the line amount.
const QString Money2 = QStringLiteral("##,###,##0.00");
const QString Money3 = QStringLiteral("###,###,##0.00");

} // namespace

// Builds the full Letter page in three bands: header, detail, footer. The switches in
// layout.letter add, drop or reshape single items, while the remaining items keep their fixed
// coordinates, so turning a block off leaves its space blank instead of moving the rest up. Labels
// added with an empty text hold no data yet; only their name, place and font are set here. Each
// band is completed before the next is added, and its reference is not used afterwards.
void BuildLetterSalesLayout(ReportForm &report, const SalesLayout &layout)
{
    const SalesLayout::Letter &g = layout.letter;
    // Four fonts carry the page: values, captions, footer figures and detail lines. Captions are
    // bold whatever the layout says; the other three take their weight from a switch of their own,
    // so making the figures bold leaves the detail lines as they are.
    const ReportFont data(g.fontFamily, g.dataPt, g.dataBold);
    const ReportFont caption(g.captionFamily, g.captionPt, true);
    const ReportFont figure(g.figureFamily, g.figurePt, g.figuresBold);
    const ReportFont line(g.fontFamily, g.linePt, g.lineBold);
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    // The column caption box is the lowest item and ends at 310 + 30 = 340, which leaves 4 pixels
    // before the first detail line. Anything added below it needs a taller band. The height must
    // go through px like the rectangles, or 344 would be taken as millimetres.
    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), px(344));
    // Without this block the logo, the address lines, the title and QRLabel27 do not exist in the
    // report at all; they are not merely blank or hidden. Code that looks them up by name has to
    // allow for that.
    if (g.headerBlock) {
        h.addPicture(QStringLiteral("QRImage1"), R(10, 6, 60, 60)).keepAspect = true;
        h.addLabel(QStringLiteral("QRLabel20"), R(84, 4, 520, 30), {}, ReportFont(g.fontFamily, 18, g.dataBold));
        h.addLabel(QStringLiteral("QRLabel21"), R(84, 34, 600, 20), {}, data);
        h.addLabel(QStringLiteral("QRLabel22"), R(84, 54, 600, 20), {}, data);
        // The switch decides where QRLabel30 stands and what QRLabel18 is. With it on, QRLabel18
        // is a fixed caption in this block and QRLabel30 starts to its right, at 236. With it off,
        // QRLabel30 takes the whole row from 84, and the name QRLabel18 goes to the second address
        // line of the customer box further down.
        if (g.officeTaxCaption) {
            h.addLabel(QStringLiteral("QRLabel18"), R(84, 74, 150, 20), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), data);
            h.addLabel(QStringLiteral("QRLabel30"), R(236, 74, 300, 20), {}, data);
        } else {
            h.addLabel(QStringLiteral("QRLabel30"), R(84, 74, 600, 20), {}, data);
        }
        h.addLabel(QStringLiteral("QRLabel1"), R(10, 94, 770, 32), QStringLiteral("ใบส่งของชั่วคราว"),
                   ReportFont(g.fontFamily, g.titlePt, true), Qt::AlignHCenter);
        h.addLabel(QStringLiteral("QRLabel27"), R(10, 124, 770, 22), {}, caption, Qt::AlignHCenter);
    }

    // customer and document box
    h.addBox(QStringLiteral("QRShape10"), R(10, 150, 770, 152));
    // The divider at 515 sets the limit for the left half: value labels that start at 110 and are
    // 400 wide end at 510. The right half starts at 518 for the boxes and 524 for the captions.
    h.addVertLine(QStringLiteral("QRShape3"), R(515, 150, 2, 152));
    if (g.pageLabel)
        h.addLabel(QStringLiteral("QRLabel43"), R(380, 154, 130, 22), QStringLiteral("Page 1/1"),
                   ReportFont(g.fontFamily, 16, true), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel6"), R(16, 154, 92, 22), QStringLiteral("รหัสลูกค้า"), caption);
    h.addLabel(QStringLiteral("CUST_NO"), R(110, 156, 110, 20), {}, data);
    if (g.customerTaxFields) {
        // The width depends on the page label, which shares this row from x 380. With it, 225 +
        // 150 ends at 375 and stays clear of it; without it, 225 + 285 runs to 510, just short of
        // the divider. An attnPt of zero or less means the ordinary data font; a positive size is
        // set in bold.
        h.addLabel(QStringLiteral("CUST_ATTN"), R(225, 156, g.pageLabel ? 150 : 285, 20), {},
                   g.attnPt > 0 ? ReportFont(g.fontFamily, g.attnPt, true) : data);
        h.addLabel(QStringLiteral("QRLabel42"), R(16, 178, 150, 22), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), caption);
        h.addLabel(QStringLiteral("CUST_CARD"), R(170, 180, 200, 20), {}, data);
    }
    h.addLabel(QStringLiteral("QRLabel4"), R(16, 202, 92, 22), QStringLiteral("ชื่อลูกค้า"), caption);
    h.addLabel(QStringLiteral("CUST_NAME"), R(110, 204, 400, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel5"), R(16, 226, 92, 22), QStringLiteral("ที่อยู่"), caption);
    h.addLabel(QStringLiteral("QRLabel13"), R(110, 228, 400, 20), {}, data).setWordWrap(layout.oneAddressLine);
    // Either way the address covers 228 to 270. Normally that is two labels of 20 pixels, at 228
    // and 250, the second named QRLabel18. When that name serves the office tax caption, QRLabel13
    // is made 42 pixels high instead. The lookup result is used without a check, so QRLabel13 must
    // already have been added under exactly this name.
    if (!g.officeTaxCaption)
        h.addLabel(QStringLiteral("QRLabel18"), R(110, 250, 400, 20), {}, data);
    else
        h.item(QStringLiteral("QRLabel13"))->rect = R(110, 228, 400, 42);
    h.addLabel(QStringLiteral("QRLabel14"), R(16, 274, 92, 22), QStringLiteral("อ้างถึง"), caption);
    h.addLabel(QStringLiteral("REF_ORDER"), R(110, 276, 400, 20), {}, data);

    // The three boxes touch: 152 to 200 holds both the date and the number row, 200 to 224 the
    // salesperson, 224 to 248 the payment terms. The due date row at 250 has no box of its own and
    // is framed by the outer box alone.
    if (g.boxRow) {
        h.addBox(QStringLiteral("QRShape9"), R(518, 152, 260, 48));
        h.addBox(QStringLiteral("QRShape1"), R(518, 200, 260, 24));
        h.addBox(QStringLiteral("QRShape8"), R(518, 224, 260, 24));
    }
    // Only the two captions depend on the header block. Their values, INV_DATE and QRLabel57, are
    // added in both cases.
    if (g.headerBlock) {
        h.addLabel(QStringLiteral("QRLabel3"), R(524, 154, 110, 22), QStringLiteral("วันที่"), caption);
        h.addLabel(QStringLiteral("QRLabel2"), R(524, 178, 110, 22), QStringLiteral("เลขที่"), caption);
    }
    h.addLabel(QStringLiteral("INV_DATE"), R(636, 156, 140, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel57"), R(636, 180, 140, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel17"), R(524, 202, 110, 22), QStringLiteral("พนักงานขาย"), caption);
    // The name of this label comes from the layout, unlike the literal names around it. Whatever
    // fills in the salesperson has to use the same g.salesperson value to find it.
    h.addLabel(g.salesperson, R(636, 204, 140, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel15"), R(524, 226, 110, 22), QStringLiteral("กำหนดชำระเงิน"), caption);
    h.addLabel(QStringLiteral("CUST_CRE"), R(636, 228, 140, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel16"), R(524, 250, 110, 22), QStringLiteral("วันครบกำหนด"), caption);
    h.addLabel(QStringLiteral("DUE_DATE"), R(636, 252, 140, 20), {}, data);

    // column captions
    h.addBox(QStringLiteral("QRShape4"), R(10, 310, 770, 30));
    // Any first column other than the running number gets the product code caption. The detail
    // band tests the same value again to choose its first cell, so a new kind of first column has
    // to be handled in both places.
    const QString first =
        layout.firstColumn == FirstColumn::RunningNumber ? QStringLiteral("ลำดับ") : QStringLiteral("รหัสสินค้า");
    h.addLabel(QStringLiteral("QRLabel7"), R(14, 314, 90, 22), first, caption);
    // From here to the amount, each caption has the same x and width as its detail field: quantity
    // 406 and 72, unit 484 and 52, price 538 and 92, discount 632 and 42, amount 676 and 100.
    // Right-aligned headings line up with their numbers only as long as both are changed together.
    h.addLabel(QStringLiteral("QRLabel9"), R(108, 314, 296, 22), QStringLiteral("รายการ"), caption);
    h.addLabel(QStringLiteral("QRLabel8"), R(406, 314, 72, 22), QStringLiteral("จำนวน"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel37"), R(484, 314, 52, 22), QStringLiteral("หน่วย"), caption);
    h.addLabel(QStringLiteral("QRLabel10"), R(538, 314, 92, 22), QStringLiteral("ราคา/หน่วย"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel11"), R(632, 314, 42, 22), QStringLiteral("ลด%"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel12"), R(676, 314, 100, 22), QStringLiteral("จำนวนเงิน"), caption, Qt::AlignRight);

    // The row height is the third entry of the layout's heights, given in design pixels. The item
    // line takes the first 20 pixels; the two labels under it reach down to 42 and 62, so a row
    // that is to show both needs at least 62.
    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), px(g.heights[2]));
    if (layout.firstColumn == FirstColumn::RunningNumber)
        d.addDetailNumber(QStringLiteral("QRSysData1"), R(14, 0, 92, 20), line);
    else
        d.addField(QStringLiteral("PRO_NO"), R(14, 0, 92, 20), QStringLiteral("PRO_NO"), {}, line);
    d.addField(QStringLiteral("PRO_NAME"), R(108, 0, 296, 20), QStringLiteral("PRO_NAME"), {}, line);
    // The quantity uses a pattern with two fixed decimals, so a quantity of 12 is printed as
    // 12.00.
    d.addField(QStringLiteral("PRO_QTY"), R(406, 0, 72, 20), QStringLiteral("PRO_QTY"), Money3, line, Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), R(484, 0, 52, 20), QStringLiteral("PRO_UNIT"), {}, line);
    d.addField(QStringLiteral("UNIT_PRICE"), R(538, 0, 92, 20), QStringLiteral("UNIT_PRICE"), Money2, line,
               Qt::AlignRight);
    // Unformatted: the percentage in its shortest form, the same on every database.
    d.addField(QStringLiteral("DISCOUNT"), R(632, 0, 42, 20), QStringLiteral("DISCOUNT"), QStringLiteral("0.####"),
               line, Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), R(676, 0, 100, 20), QStringLiteral("PRICE"), Money3, line, Qt::AlignRight);
    // The two extra lines under the item have a fixed size of 12 and do not follow linePt or
    // lineBold. They start at 120, a little to the right of the product name at 108, and end at
    // 404 like it.
    const ReportFont lot(g.fontFamily, 12);
    d.addLabel(QStringLiteral("QRLabel40"), R(120, 22, 284, 20), {}, lot);
    d.addLabel(QStringLiteral("QRLabel41"), R(120, 42, 284, 20), {}, lot);

    // Header and footer together take 344 + 309 = 653 of the 1056 design pixels in an 11 inch
    // page, so at most 403 are left for detail lines, before any margins. Raising either height
    // lowers the number of lines a page can hold.
    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), px(309));
    f.addHorLine(QStringLiteral("QRShape7"), R(10, 0, 770, 4));
    // Both branches use the names QRLabel32, 33, 34, 35 and 39, but for different things. In the
    // deposit block QRLabel34 and QRLabel39 are empty amounts and QRLabel32 is the amount in
    // words; in the payment box the same names carry fixed wording. Code that fills them must look
    // at depositBlock first, or it would overwrite the payment text.
    if (g.depositBlock) {
        // deposit received, in figures and words, and the balance still to pay
        f.addVertLine(QStringLiteral("QRShape1"), R(514, 2, 2, 94));
        f.addLabel(QStringLiteral("QRLabel48"), R(14, 8, 220, 22), QStringLiteral("ได้ชำระมัดจำไว้เป็นจำนวนเงิน"), caption);
        f.addLabel(QStringLiteral("QRLabel34"), R(240, 8, 160, 22), {}, ReportFont(g.figureFamily, 14, true),
                   Qt::AlignRight);
        f.addLabel(QStringLiteral("QRLabel35"), R(410, 8, 60, 22), QStringLiteral("บาท"), caption);
        f.addLabel(QStringLiteral("QRLabel32"), R(14, 32, 490, 22), {}, ReportFont(g.fontFamily, 12, false, true),
                   Qt::AlignHCenter);
        f.addLabel(QStringLiteral("QRLabel33"), R(14, 58, 220, 22), QStringLiteral("คงค้างชำระอีก"), caption);
        f.addLabel(QStringLiteral("QRLabel39"), R(240, 58, 160, 22), {}, ReportFont(g.figureFamily, 14, true),
                   Qt::AlignRight);
        f.addLabel(QStringLiteral("QRLabel42"), R(410, 58, 60, 22), QStringLiteral("บาท"), caption);
    } else {
        // payment box, left of the totals
        f.addLabel(QStringLiteral("QRLabel32"), R(14, 6, 90, 22), QStringLiteral("ชำระเงินโดย"), caption);
        f.addLabel(QStringLiteral("QRLabel35"), R(108, 8, 400, 20),
                   QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"),
                   ReportFont(g.fontFamily, 11));
        f.addLabel(QStringLiteral("QRLabel33"), R(14, 30, 90, 20), QStringLiteral("(  ) เงินสด"), data);
        f.addLabel(QStringLiteral("QRLabel39"), R(108, 30, 100, 20), QStringLiteral("(  ) บัตรเครดิต"), data);
        f.addHorLine(QStringLiteral("QRShape12"), R(210, 36, 296, 12)).setPen(0.2, Qt::DotLine);
        f.addLabel(
            QStringLiteral("QRLabel34"), R(14, 52, 496, 20),
            QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ "
                           "ลงวันที่ ................"),
            data);
    }
    // This row and the total quantity row below both start at x 14, y 76. The two switches are
    // alternatives: with both on, the texts would print over each other.
    if (g.packagesLine) {
        f.addLabel(QStringLiteral("QRLabel43"), R(14, 76, 90, 20), QStringLiteral("จำนวนหีบห่อ"), data);
        f.addLabel(QStringLiteral("QRLabel45"), R(106, 76, 100, 20), QStringLiteral("__________"), data);
        f.addLabel(QStringLiteral("QRLabel46"), R(220, 76, 70, 20), QStringLiteral("ผู้รับของ"), data);
        f.addLabel(QStringLiteral("QRLabel47"), R(292, 76, 200, 20), QStringLiteral("______________________"), data);
    }
    if (layout.totalQuantity) {
        // the quantity of the lines printed so far, so the last page shows the whole document
        f.addLabel(QStringLiteral("QRLabel61"), R(14, 76, 90, 20), QStringLiteral("รวมจำนวน"), data);
        f.addLabel(QStringLiteral("QRLabel62"), R(106, 76, 100, 20), {}, figure, Qt::AlignRight);
        f.addLabel(QStringLiteral("QRLabel63"), R(212, 76, 60, 20), QStringLiteral("หน่วย"), data);
    }
    // totals
    const ReportFont totalCaption(caption.family, g.captionPt, true);
    // The figures stand in rows 22 pixels apart, at 6, 28, 50 and 72, and the last ends at 94,
    // just above the box at 98. No amount is computed here. The sum, discount, VAT and grand total
    // are QRLabel56, 55, 54 and 53 in all three builders, but the amount after discount is
    // QRLabel59 here, QRLabel34 on the half-letter page and QRLabel60 on the bilingual page.
    f.addLabel(QStringLiteral("QRLabel28"), R(520, 6, 150, 22), QStringLiteral("รวมเงิน "), totalCaption);
    f.addLabel(QStringLiteral("QRLabel56"), R(676, 6, 100, 20), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel31"), R(520, 28, 150, 22), QStringLiteral("ส่วนลด"), totalCaption);
    f.addLabel(QStringLiteral("QRLabel55"), R(676, 28, 100, 20), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel38"), R(520, 50, 150, 22), QStringLiteral("ราคาหลังหักส่วนลด"), totalCaption);
    f.addLabel(QStringLiteral("QRLabel59"), R(676, 50, 100, 20), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel29"), R(520, 72, 60, 22), QStringLiteral("ภาษี"), totalCaption);
    // The rate is right-aligned and ends at 622, two pixels before the percent sign, so that 7 and
    // 10 both stand next to it.
    f.addLabel(QStringLiteral("TAX_RATE"), R(582, 74, 40, 20), {}, data, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel26"), R(624, 74, 20, 20), QStringLiteral("%"), data);
    f.addLabel(QStringLiteral("QRLabel54"), R(676, 72, 100, 20), {}, figure, Qt::AlignRight);
    // amount in words and grand total in one box
    f.addBox(QStringLiteral("QRShape6"), R(10, 98, 770, 30));
    f.addLabel(QStringLiteral("QRLabel23"), R(16, 102, 496, 22), {}, ReportFont(g.fontFamily, 12, false, true));
    f.addLabel(QStringLiteral("QRLabel19"), R(520, 102, 150, 22), QStringLiteral("รวมเงินทั้งสิ้น"), totalCaption);
    // The grand total is bold even when figuresBold is off, so it has a font of its own instead of
    // the shared figure font.
    f.addLabel(QStringLiteral("QRLabel53"), R(676, 103, 100, 20), {}, ReportFont(g.figureFamily, g.figurePt, true),
               Qt::AlignRight);
    // The received note is left out with the deposit block because that block already uses the
    // name QRLabel48 for its own caption.
    if (!g.depositBlock)
        f.addLabel(QStringLiteral("QRLabel48"), R(14, 134, 760, 20), QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"),
                   data);
    // signature boxes: receiver, deliverer, collector, manager
    const double sx[4] = {20, 215, 410, 605};
    const QString lines[4] = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
    const QString caps[4] = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    // These literals become QString through the implicit conversion from char pointers, which
    // reads them as UTF-8. The source file has to stay in that encoding for the Thai text to come
    // out right.
    const QString thai[4] = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    for (int i = 0; i < 4; ++i) {
        f.addHorLine(lines[i], R(sx[i], 224, 160, 4), 0.2);
        f.addLabel(caps[i], R(sx[i], 230, 160, 22), thai[i], data, Qt::AlignHCenter);
    }
}

// Builds the half-letter page from layout.half, with the same three kinds of band but its own
// coordinates and names. QRLabel23, for example, is the tax number caption here and the amount in
// words on the Letter page. A half Letter sheet 8.5 inches wide is 528 design pixels high; header
// and footer take 161 + 81, so at most 13 lines of 21 pixels fit, before margins.
void BuildHalfLetterSalesLayout(ReportForm &report, const SalesLayout &layout)
{
    const SalesLayout::Half &g = layout.half;
    const QString cordia = QStringLiteral("CordiaUPC");
    const ReportFont data(cordia, 12);
    const ReportFont caption(cordia, 12, true);
    // The large switch affects the detail lines and the footer figures, which go from 12 to 14 and
    // turn bold. Captions and header values stay at 12, and no rectangle changes, so the larger
    // text has to fit the same cells.
    const ReportFont line(cordia, g.large ? 14 : 12, g.large);
    const ReportFont figure(cordia, g.large ? 14 : 12, g.large);
    report.page = PageSetup::halfLetter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    // The page header is named DetailBand1 in this family, the detail QRBand2, the footer QRBand1.
    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), px(161));
    h.addPicture(QStringLiteral("QRImage1"), R(4, 2, 44, 44)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel20"), R(63, 0, 420, 24), {}, ReportFont(cordia, 14, true));
    h.addLabel(QStringLiteral("QRLabel21"), R(63, 22, 420, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel18"), R(63, 38, 420, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel30"), R(63, 54, 420, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel1"), R(486, 0, 304, 26), QStringLiteral("ใบส่งของชั่วคราว"),
               ReportFont(cordia, 14, true, g.large), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel2"), R(560, 28, 60, 18), QStringLiteral("เลขที่"), caption);
    h.addLabel(QStringLiteral("QRLabel57"), R(620, 28, 170, 18), {}, data, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel3"), R(560, 46, 60, 18), QStringLiteral("วันที่"), caption);
    h.addLabel(QStringLiteral("INV_DATE"), R(620, 46, 170, 18), {}, data, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel27"), R(560, 60, 230, 16), {}, data, Qt::AlignRight);

    // The header is tightly stacked: this line at 74, the customer box from 76 to 136, the column
    // captions from 138 to 160, and the band ends at 161. Making one part taller means moving all
    // that follows and raising the band height.
    h.addHorLine(QStringLiteral("QRShape9"), R(0, 74, 790, 4));
    h.addBox(QStringLiteral("QRShape10"), R(0, 76, 790, 60));
    h.addVertLine(QStringLiteral("QRShape1"), R(544, 76, 2, 60));
    h.addLabel(QStringLiteral("QRLabel4"), R(6, 78, 70, 18), QStringLiteral("ชื่อลูกค้า"), caption);
    h.addLabel(QStringLiteral("CUST_NAME"), R(80, 78, 460, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel23"), R(6, 96, 120, 18), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), caption);
    h.addLabel(QStringLiteral("CUST_CARD"), R(130, 96, 300, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel5"), R(6, 114, 70, 18), QStringLiteral("ที่อยู่"), caption);
    // one line, cut short of the divider
    h.addLabel(QStringLiteral("QRLabel13"), R(80, 115, 460, 18), {}, ReportFont(cordia, 10)).setCutToRect();
    h.addLabel(QStringLiteral("QRLabel15"), R(550, 80, 100, 18), QStringLiteral("กำหนดชำระเงิน"), caption);
    h.addLabel(QStringLiteral("CUST_CRE"), R(652, 80, 134, 18), {}, data);
    h.addLabel(QStringLiteral("QRLabel16"), R(550, 100, 100, 18), QStringLiteral("วันครบกำหนด"), caption);
    h.addLabel(QStringLiteral("DUE_DATE"), R(652, 100, 134, 18), {}, data);

    h.addBox(QStringLiteral("QRShape3"), R(0, 138, 790, 22));
    h.addLabel(QStringLiteral("QRLabel7"), R(4, 140, 62, 18), QStringLiteral("ลำดับ"), caption);
    h.addLabel(QStringLiteral("QRLabel9"), R(120, 140, 270, 18), QStringLiteral("รายการ"), caption);
    h.addLabel(QStringLiteral("QRLabel8"), R(392, 140, 78, 18), QStringLiteral("จำนวน"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel6"), R(476, 140, 50, 18), QStringLiteral("หน่วย"), caption);
    h.addLabel(QStringLiteral("QRLabel10"), R(528, 140, 92, 18), QStringLiteral("ราคา/หน่วย"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel11"), R(622, 140, 52, 18), QStringLiteral("ลด %"), caption, Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel12"), R(676, 140, 110, 18), QStringLiteral("จำนวนเงิน"), caption, Qt::AlignRight);

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), px(21));
    d.addDetailNumber(QStringLiteral("QRSysData1"), R(4, 0, 62, 20), line);
    if (layout.firstColumn != FirstColumn::RunningNumber)
        d.addField(QStringLiteral("PRO_NO"), R(4, 0, 106, 20), QStringLiteral("PRO_NO"), {}, line);
    // The description is a plain label and not a field bound to PRO_NAME as on the Letter page. It
    // prints nothing until its text is set for the line.
    d.addLabel(QStringLiteral("QRLabel17"), R(70, 0, 320, 20), {}, line);
    d.addField(QStringLiteral("PRO_QTY"), R(392, 0, 78, 20), QStringLiteral("PRO_QTY"), Money3, line, Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), R(476, 0, 50, 20), QStringLiteral("PRO_UNIT"), {}, line);
    d.addField(QStringLiteral("UNIT_PRICE"), R(528, 0, 92, 20), QStringLiteral("UNIT_PRICE"), Money2, line,
               Qt::AlignRight);
    d.addField(QStringLiteral("DISCOUNT"), R(622, 0, 52, 20), QStringLiteral("DISCOUNT"), QStringLiteral("0.####"),
               line, Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), R(676, 0, 110, 20), QStringLiteral("PRICE"), Money3, line, Qt::AlignRight);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand1"), px(81));
    f.addHorLine(QStringLiteral("QRShape6"), R(0, 0, 790, 2));
    // All the totals share one row, captions and figures in turn, from x 2 to 786. There is no
    // spare room: the sum ends at 122 and the next caption starts at 128, the discount ends at 254
    // and the next starts at 258. Widening one cell means shifting those to its right.
    f.addLabel(QStringLiteral("QRLabel28"), R(2, 3, 28, 18), QStringLiteral("รวม"), caption);
    f.addLabel(QStringLiteral("QRLabel56"), R(30, 3, 92, 18), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel31"), R(128, 3, 40, 18), QStringLiteral("ส่วนลด"), caption);
    f.addLabel(QStringLiteral("QRLabel55"), R(168, 3, 86, 18), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel14"), R(258, 3, 52, 18), QStringLiteral("ราคาสุทธิ"), caption);
    // each figure keeps a clear gap before the caption that follows it
    f.addLabel(QStringLiteral("QRLabel34"), R(310, 3, 88, 18), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel29"), R(406, 3, 60, 18), QStringLiteral("ภาษี"), caption);
    f.addLabel(QStringLiteral("TAX_RATE"), R(466, 3, 22, 18), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel26"), R(489, 3, 12, 18), QStringLiteral("%"), data);
    f.addLabel(QStringLiteral("QRLabel54"), R(502, 3, 82, 18), {}, figure, Qt::AlignRight);
    f.addLabel(QStringLiteral("QRLabel19"), R(594, 3, 70, 18), QStringLiteral("รวมทั้งสิ้น"), caption);
    f.addLabel(QStringLiteral("QRLabel53"), R(664, 3, 122, 18), {}, ReportFont(cordia, g.large ? 14 : 12, true),
               Qt::AlignRight);
    f.addHorLine(QStringLiteral("QRShape8"), R(0, 22, 790, 2));
    f.addLabel(QStringLiteral("QRLabel22"), R(4, 25, 510, 18), {}, ReportFont(cordia, 12, false, true));
    // The two remark switches are alternatives. Both add a label named QRLabel32 and both use the
    // row at 43. With remark it is a line of text on the left; with remarkField the left side goes
    // to REMARK, and QRLabel32 moves above the left signature, from 36 to 54.
    if (g.remark)
        f.addLabel(QStringLiteral("QRLabel32"), R(4, 43, 510, 18), {}, data);
    if (g.remarkField) {
        f.addLabel(QStringLiteral("QRLabel33"), R(4, 43, 40, 18), QStringLiteral("จำนวน"), caption);
        f.addLabel(QStringLiteral("REMARK"), R(46, 43, 470, 18), {}, data);
        f.addLabel(QStringLiteral("QRLabel32"), R(528, 36, 126, 18), {}, data, Qt::AlignHCenter);
    }
    // Only the line of the left signature is optional. Its caption and the whole right signature
    // are printed in any case.
    if (g.secondSignatureLine)
        f.addHorLine(QStringLiteral("QRShape15"), R(528, 54, 126, 4), 0.2);
    f.addLabel(QStringLiteral("QRLabel24"), R(528, 58, 126, 18), QStringLiteral("ผู้รับเงิน"), data, Qt::AlignHCenter);
    f.addHorLine(QStringLiteral("QRShape5"), R(662, 54, 126, 4), 0.2);
    f.addLabel(QStringLiteral("QRLabel25"), R(662, 58, 126, 18), QStringLiteral("ผู้รับของ"), data, Qt::AlignHCenter);
    // The page label is added for all layouts and only its visible flag depends on the numbering
    // mode. It can thus be found by name even when it is not printed.
    f.addLabel(QStringLiteral("QRPage"), R(4, 61, 200, 18), QStringLiteral("Page 1/1"), ReportFont(cordia, 14, g.large))
        .visible = layout.pages == PageNumbers::PageOfCount;
}

// The older bilingual Letter page: every caption in Thai with its English wording under it.
void BuildBilingualSalesLayout(ReportForm &report, const SalesLayout &layout)
{
    const QString eucrosia = QStringLiteral("EucrosiaUPC"), cordia = QStringLiteral("CordiaUPC");
    const ReportFont data(eucrosia, 14);
    const ReportFont figure(cordia, 14);
    const ReportFont caption(eucrosia, 13, true);
    const ReportFont english(eucrosia, 9);
    report.page = PageSetup::letter();
    report.firstPageHeader = true;
    report.lastPageFooter = true;

    ReportBand &h = report.addBand(BandType::PageHeader, QStringLiteral("DetailBand1"), px(330));
    h.addPicture(QStringLiteral("QRImage1"), R(30, 6, 70, 70)).keepAspect = true;
    h.addLabel(QStringLiteral("QRLabel20"), R(113, 4, 440, 30), {}, ReportFont(eucrosia, 18, true));
    h.addLabel(QStringLiteral("QRLabel21"), R(113, 34, 440, 20), {}, data);
    // the contact line stops short of "เลขที่"
    h.addLabel(QStringLiteral("QRLabel22"), R(113, 54, 440, 20), {}, data).setCutToRect();
    h.addLabel(QStringLiteral("QRLabel30"), R(113, 74, 440, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel1"), R(540, 6, 240, 30), QStringLiteral("ใบส่งของชั่วคราว"),
               ReportFont(eucrosia, 18, true), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel27"), R(540, 36, 240, 20), {}, ReportFont(eucrosia, 12, true), Qt::AlignRight);
    h.addLabel(QStringLiteral("QRLabel2"), R(560, 62, 70, 20), QStringLiteral("เลขที่"), caption);
    h.addLabel(QStringLiteral("INV_NO"), R(632, 62, 148, 20), {}, data);
    h.addLabel(QStringLiteral("QRLabel3"), R(560, 84, 70, 20), QStringLiteral("วันที่"), caption);
    h.addLabel(QStringLiteral("INV_DATE"), R(632, 84, 148, 20), {}, data);

    // customer box: Thai caption, English under it, the value beside
    h.addBox(QStringLiteral("QRShape10"), R(10, 110, 770, 84));
    // Adds the Thai caption at y and the English one 16 pixels below, 28 pixels in all. The last
    // customer row starts at 164 and so ends at 192, two pixels inside the box. Item names are
    // plain ASCII and can go through QLatin1String, but the texts need fromUtf8, since Latin-1
    // would garble the Thai. The lambda holds h by reference and is used only while the header is
    // being built.
    const auto pair = [&](const char *th, const char *thText, const char *en, const char *enText, double x, double y,
                          double w) {
        h.addLabel(QLatin1String(th), R(x, y, w, 18), QString::fromUtf8(thText), caption);
        h.addLabel(QLatin1String(en), R(x, y + 16, w, 12), QString::fromUtf8(enText), english);
    };
    // rows 26 pixels apart from the box's top, so the small caption of the last stays inside the box
    pair("QRLabel4", "ลูกค้า", "QRLabel31", "CUSTOMER  NAME", 16, 112, 110);
    h.addLabel(QStringLiteral("CUST_NAME"), R(130, 114, 420, 20), {}, data).setCutToRect();
    pair("QRLabel5", "ที่อยู่", "QRLabel32", "ADDRESS", 16, 138, 110);
    // The address has a single line here and is cut at its edge, 130 + 640 = 770, where the Letter
    // page has a second line or a taller label for it.
    h.addLabel(QStringLiteral("QRLabel13"), R(130, 140, 640, 20), {}, data).setCutToRect();
    pair("QRLabel6", "รหัสลูกค้า", "QRLabel49", "CUSTOMER NO.", 16, 164, 110);
    h.addLabel(QStringLiteral("CUST_NO"), R(130, 166, 200, 20), {}, data);

    // field row
    h.addBox(QStringLiteral("QRShape8"), R(10, 198, 770, 56));
    // Each row holds the Thai label's name and text, then the English label's name and text, in
    // the order pair takes them. Row i belongs to entry i of fieldValues, so both tables must keep
    // the same order and length. The tax rate stands in the header here; the other two builders
    // have TAX_RATE in the footer.
    const char *fieldCaps[6][4] = {{"QRLabel14", "เลขที่ใบสั่งลูกค้า", "QRLabel39", "PURCHASE ORDER NO."},
                                   {"QRLabel15", "เงื่อนไขการชำระเงิน", "QRLabel40", "TERMS"},
                                   {"QRLabel16", "วันครบกำหนด", "QRLabel41", "DUE DATE"},
                                   {"QRLabel18", "อัตราภาษี", "QRLabel42", "TAX RATE"},
                                   {"QRLabel50", "ส่วนลด", "QRLabel51", "Discount"},
                                   {"QRLabel17", "พนักงานขาย", "QRLabel43", "SALESMAN"}};
    const char *fieldValues[6] = {"REF_ORDER", "CUST_CRE", "DUE_DATE", "TAX_RATE", "CUST_DISC", "SALE_NO"};
    for (int i = 0; i < 6; ++i) {
        // Six columns of 128 pixels, each 124 wide with a gap of 4: the last starts at 14 + 5 *
        // 128 = 654 and ends at 778, inside the box edge at 780. A seventh field would need
        // narrower columns.
        const double x = 14 + i * 128;
        pair(fieldCaps[i][0], fieldCaps[i][1], fieldCaps[i][2], fieldCaps[i][3], x, 200, 124);
        // a value wider than its box is cut at the box's edge
        h.addLabel(QLatin1String(fieldValues[i]), R(x, 230, 124, 20), {}, data, Qt::AlignHCenter).setCutToRect();
    }

    // column captions
    h.addBox(QStringLiteral("QRShape1"), R(10, 262, 770, 40));
    // Chooses both the heading of the first column and the cell under it in the detail band, so
    // the two cannot disagree.
    const bool numbers = layout.firstColumn == FirstColumn::RunningNumber;
    // The x and w values are repeated by hand in the detail band below, for instance 112 and 70
    // for the quantity. Changing a column here without its detail field would put the heading out
    // of line. Quantity and unit come before the description on this page, unlike in the other two
    // builders.
    const struct {
        const char *th, *thText, *en, *enText;
        double x, w;
    } cols[] = {{"QRLabel7", numbers ? "ที่" : "รหัสสินค้า", "QRLabel33", numbers ? "NO." : "PRODUCT_CODE", 14, 96},
                {"QRLabel8", "จำนวน", "QRLabel34", "QUANTITY", 112, 70},
                {"QRLabel37", "หน่วย", "QRLabel35", "UNIT", 186, 54},
                {"QRLabel9", "รายการ", "QRLabel61", "DESCRIPTION", 242, 290},
                {"QRLabel10", "ราคา/หน่วย", "QRLabel62", "UNIT PRICE", 534, 90},
                {"QRLabel11", "ลด %", "QRLabel63", "DISCOUNT", 626, 50},
                {"QRLabel12", "จำนวนเงิน", "QRLabel64", "AMOUNT", 678, 100}};
    for (const auto &c : cols) {
        h.addLabel(QLatin1String(c.th), R(c.x, 264, c.w, 18), QString::fromUtf8(c.thText), caption, Qt::AlignHCenter);
        h.addLabel(QLatin1String(c.en), R(c.x, 284, c.w, 14), QString::fromUtf8(c.enText), english, Qt::AlignHCenter);
    }

    ReportBand &d = report.addBand(BandType::Detail, QStringLiteral("QRBand2"), px(23));
    if (numbers)
        d.addDetailNumber(QStringLiteral("QRSysData1"), R(14, 0, 96, 22), data);
    else
        d.addField(QStringLiteral("PRO_NO"), R(14, 0, 96, 22), QStringLiteral("PRO_NO"), {}, data);
    d.addField(QStringLiteral("PRO_QTY"), R(112, 0, 70, 22), QStringLiteral("PRO_QTY"), Money3, figure, Qt::AlignRight);
    d.addField(QStringLiteral("PRO_UNIT"), R(186, 0, 54, 22), QStringLiteral("PRO_UNIT"), {}, data);
    // A label without a data set column, like the description on the half-letter page: it stays
    // blank until its text is set for the line.
    d.addLabel(QStringLiteral("QRLabel65"), R(242, 0, 290, 22), {}, data);
    d.addField(QStringLiteral("UNIT_PRICE"), R(534, 0, 90, 22), QStringLiteral("UNIT_PRICE"), Money2, figure,
               Qt::AlignRight);
    d.addField(QStringLiteral("DISCOUNT"), R(626, 0, 50, 22), QStringLiteral("DISCOUNT"), QStringLiteral("0.####"),
               figure, Qt::AlignRight);
    d.addField(QStringLiteral("PRICE"), R(678, 0, 100, 22), QStringLiteral("PRICE"), Money3, figure, Qt::AlignRight);

    ReportBand &f = report.addBand(BandType::PageFooter, QStringLiteral("QRBand1"), px(300));
    f.addHorLine(QStringLiteral("QRShape14"), R(10, 0, 770, 4));
    // payment box and received note on the left, figures on the right
    f.addLabel(QStringLiteral("QRLabel66"), R(14, 6, 90, 20), QStringLiteral("ชำระเงินโดย"), caption);
    f.addLabel(QStringLiteral("QRLabel67"), R(108, 8, 400, 18),
               QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"), ReportFont(eucrosia, 11));
    f.addLabel(QStringLiteral("QRLabel68"), R(14, 28, 90, 20), QStringLiteral("(  ) เงินสด"), data);
    f.addLabel(QStringLiteral("QRLabel69"), R(108, 28, 300, 20),
               QStringLiteral("(  ) บัตรเครดิต ............................"), data);
    f.addLabel(QStringLiteral("QRLabel70"), R(14, 50, 496, 20),
               QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ "
                              "ลงวันที่ ................"),
               data);
    f.addLabel(QStringLiteral("QRLabel48"), R(14, 76, 496, 20), QStringLiteral("ข้าพเจ้าได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"),
               data);
    // Each row gives a caption's name and text, the name of the empty amount label beside it, and
    // their common y. QRLabel59 is a caption here, while on the Letter page it is the amount after
    // discount, so code shared between the pages cannot write to it blindly.
    const struct {
        const char *cap, *text, *value;
        double y;
    } figs[] = {{"QRLabel28", "รวม  [ SUB TOTAL ]", "QRLabel56", 6},
                {"QRLabel52", "ส่วนลด  [ DISCOUNT ]", "QRLabel55", 28},
                {"QRLabel59", "ราคาหลังหักส่วนลด", "QRLabel60", 50},
                {"QRLabel29", "ภาษี  [ VAT ]", "QRLabel54", 72}};
    for (const auto &g : figs) {
        f.addLabel(QLatin1String(g.cap), R(520, g.y, 160, 20), QString::fromUtf8(g.text), caption);
        f.addLabel(QLatin1String(g.value), R(680, g.y, 96, 20), {}, figure, Qt::AlignRight);
    }
    f.addBox(QStringLiteral("QRShape7"), R(10, 98, 770, 30));
    f.addLabel(QStringLiteral("QRLabel23"), R(16, 102, 496, 22), {}, ReportFont(eucrosia, 13, false, true));
    f.addLabel(QStringLiteral("QRLabel19"), R(520, 102, 160, 22), QStringLiteral("รวมเงิน  [ GRAND TOTAL ]"), caption);
    f.addLabel(QStringLiteral("QRLabel53"), R(680, 103, 96, 20), {}, ReportFont(cordia, 14, true), Qt::AlignRight);
    // signatures: sender, collector, receiver
    const struct {
        const char *line, *th, *thText, *en, *enText;
        double x;
    } sigs[] = {{"QRShape15", "QRLabel24", "ผู้ส่งของ", "QRLabel46", "SENDER", 30},
                {"QRShape11", "QRLabel44", "ผู้รับเงิน", "QRLabel45", "COLLECTOR", 300},
                {"QRShape5", "QRLabel25", "ผู้รับของ", "QRLabel47", "RECEIVER", 570}};
    for (const auto &s : sigs) {
        f.addHorLine(QLatin1String(s.line), R(s.x, 214, 190, 4), 0.2);
        f.addLabel(QLatin1String(s.th), R(s.x, 220, 190, 20), QString::fromUtf8(s.thText), data, Qt::AlignHCenter);
        f.addLabel(QLatin1String(s.en), R(s.x, 240, 190, 14), QString::fromUtf8(s.enText), english, Qt::AlignHCenter);
    }
}
