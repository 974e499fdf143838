// The Letter members placed by their own position tables: every item stands where its table puts
// it, in millimetres from its band's top-left corner; the report adds the margins.

#include "printforms/saleslayout.h"

#include <algorithm>

namespace
{

using Band = PlacedItem::Band;

// Family names for the two faces of these tables. C and E below wrap them, so a change of name
// here changes the type of all the tables in this file.
const QString Cordia = QStringLiteral("CordiaUPC");
const QString Eucrosia = QStringLiteral("EucrosiaUPC");
// Money2 goes to UNIT_PRICE, and Money3, which has one more leading place, to PRO_QTY and PRICE. A
// mask travels in PlacedItem::text, the same member that holds a label's caption, so code that
// tests text for emptiness must treat fields apart from labels.
const QString Money2 = QStringLiteral("##,###,##0.00");
const QString Money3 = QStringLiteral("###,###,##0.00");
// The frames some tables draw in teal; the number box and the lines stay black.
const QColor Teal(64, 128, 128);

// Builds a CordiaUPC font. The size is in points while positions are in millimetres, so enlarging
// the type does not enlarge the rectangle that holds it.
ReportFont C(double pt, bool bold = false, bool italic = false)
{
    return ReportFont(Cordia, pt, bold, italic);
}
// The EucrosiaUPC counterpart of C, with the same arguments, so a table entry changes face by
// changing one letter.
ReportFont E(double pt, bool bold = false, bool italic = false)
{
    return ReportFont(Eucrosia, pt, bold, italic);
}

// Converts design pixels at 96 to the inch into millimetres: px(96) is 25.4 and px(2) is about
// 0.53. The loan and deposit tables are written in these pixels, and the customer invoice uses
// them for its pens. Millimetre figures must not pass through it.
constexpr double px(double p)
{
    return p * 25.4 / 96.0;
}

// Writing a table down: one call per element, in the table's own terms.
class Table
{
public:
    // Takes the heights of the three bands in millimetres, in the order header, detail, footer.
    // Nothing here checks that the elements added later fit inside them.
    Table(double header, double detail, double footer)
    {
        t.headerMm = header;
        t.detailMm = detail;
        t.footerMm = footer;
    }
    // The band is sticky: elements added after this call belong to it until the next call. A table
    // must therefore switch band before writing the elements of the next one, or they land at the
    // right offset in the wrong band.
    Table &band(Band b)
    {
        m_band = b;
        return *this;
    }
    // An empty caption marks a label that stands for a value. Three of the derived tables pick
    // fonts by that emptiness, so giving such a label a sample text here would turn it into a
    // caption for them.
    Table &text(const QString &name, double x, double y, double w, double h, const QString &caption,
                const ReportFont &font, Qt::Alignment align = Qt::AlignLeft)
    {
        return add(PlacedItem::Text, name, x, y, w, h, caption, font, align);
    }
    // The name has two uses: BuildPositionTableLayout passes it on both as the element's name and
    // as the data field to read. It must therefore match the field's name, as PRO_QTY does. The
    // mask may be empty, as it is for PRO_NAME.
    Table &field(const QString &name, double x, double y, double w, double h, const QString &mask,
                 const ReportFont &font, Qt::Alignment align = Qt::AlignLeft)
    {
        return add(PlacedItem::Field, name, x, y, w, h, mask, font, align);
    }
    // The pen is set on the last item of the list, so it has to follow add directly. Without
    // further arguments a box gets a black pen of 0.2 mm.
    Table &box(const QString &name, double x, double y, double w, double h, const QColor &pen = Qt::black,
               double penMm = 0.2)
    {
        add(PlacedItem::Box, name, x, y, w, h, {}, {}, Qt::AlignLeft);
        t.items.last().color = pen;
        t.items.last().penMm = penMm;
        return *this;
    }
    // The height is that of the rectangle the line lives in, not the thickness of the line. Pen
    // and colour stay at the defaults of PlacedItem.
    Table &hline(const QString &name, double x, double y, double w, double h)
    {
        return add(PlacedItem::HorLine, name, x, y, w, h, {}, {}, Qt::AlignLeft);
    }
    Table &vline(const QString &name, double x, double y, double w, double h)
    {
        return add(PlacedItem::VertLine, name, x, y, w, h, {}, {}, Qt::AlignLeft);
    }
    // Reserves a rectangle under a name and holds no image, because the table stores geometry and
    // text alone.
    Table &picture(const QString &name, double x, double y, double w, double h)
    {
        return add(PlacedItem::Picture, name, x, y, w, h, {}, {}, Qt::AlignLeft);
    }
    // Public so that a builder function can adjust single items through item() before it returns
    // the finished table.
    PositionTable t;

private:
    // The one place where items are made. It stamps the current band on the item and appends it,
    // so the order of the calls is the order in which BuildPositionTableLayout adds elements to
    // their bands. Members not set here, such as autoSize, keep the defaults of PlacedItem.
    Table &add(PlacedItem::Kind kind, const QString &name, double x, double y, double w, double h, const QString &text,
               const ReportFont &font, Qt::Alignment align)
    {
        PlacedItem p;
        p.band = m_band;
        p.kind = kind;
        p.name = name;
        p.mm = QRectF(x, y, w, h);
        p.text = text;
        p.font = font;
        p.align = align;
        t.items.append(p);
        return *this;
    }
    // A table begins in the header, so elements written before the first band call go there.
    Band m_band = Band::Header;
};

// Linear search that gives the first item of that name, or nullptr. The pointer leads into
// t.items, so it must not be kept across an append or a drop. With two items of one name the
// second would be out of reach of place, retype and recolour.
PlacedItem *item(PositionTable &t, const QString &name)
{
    for (PlacedItem &p : t.items)
        if (p.name == name)
            return &p;
    return nullptr;
}

// A table derived from another: the element moves, resizes or changes type.
void place(PositionTable &t, const QString &name, double x, double y, double w, double h)
{
    // An unknown name is passed over in silence. After renaming an element in the parent table,
    // look for the old name in the derived ones, since they would otherwise keep the parent's
    // position without any sign.
    if (PlacedItem *p = item(t, name))
        p->mm = QRectF(x, y, w, h);
}

// Replaces rectangle and font together. Text, band and alignment stay those of the parent, so a
// centred caption is centred again within its new rectangle.
void place(PositionTable &t, const QString &name, double x, double y, double w, double h, const ReportFont &font)
{
    if (PlacedItem *p = item(t, name)) {
        p->mm = QRectF(x, y, w, h);
        p->font = font;
    }
}

// The whole font is replaced, bold and italic included. When several calls name the same element
// the last one wins, so the general calls have to come before the exceptions. Names that are not
// in the table are skipped.
void retype(PositionTable &t, const QStringList &names, const ReportFont &font)
{
    for (const QString &n : names)
        if (PlacedItem *p = item(t, n))
            p->font = font;
}

// Removes all items with one of the names and keeps the rest in their order. Band heights and the
// other positions do not change, so the space of a dropped element stays blank.
void drop(PositionTable &t, const QStringList &names)
{
    t.items.erase(
        std::remove_if(t.items.begin(), t.items.end(), [&](const PlacedItem &p) { return names.contains(p.name); }),
        t.items.end());
}

// Touches the colour alone; the pen width stays. Names that are not found are skipped, as in
// retype.
void recolour(PositionTable &t, const QStringList &names, const QColor &c)
{
    for (const QString &n : names)
        if (PlacedItem *p = item(t, n))
            p->color = c;
}

// The frames that PagedLetterTable draws in teal. Tables derived from it that print in black pass
// this list to recolour, so a frame newly drawn in teal there has to be added here as well.
const QStringList TealFrames = {"QRShape10", "QRShape4", "QRShape1", "QRShape8", "QRShape3", "QRShape6"};
// Receipt statement: the goods listed above have been received correctly. Three tables place it as
// QRLabel48, while the deposit receipt puts a caption of its own under that name.
const QString Received = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว");
// Says that a cheque is to be made out and crossed in the name of the company only.
const QString ChequeNote = QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )");
// Credit card line. The dots are part of the text, so the length of the dotted rule follows the
// font, and the rectangles for it differ: 142.1 mm wide in the paged table, 114.3 mm in the
// customer invoice.
const QString CreditCard = QStringLiteral(
    "(  ) บัตรเครดิต  "
    "...............................................................................................................");
// Cheque line with blanks for bank, branch, number and date, all in one string, so the blanks
// cannot be moved apart from each other.
const QString Cheque = QStringLiteral(
    "(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ ลงวันที่ ................");

// The detail band of the paged Letter document.
void pagedDetail(Table &t, const ReportFont &f)
{
    // Shared by the paged, loan and deposit tables, which differ in the font they pass. It leaves
    // the builder in the detail band, so the caller must select the footer afterwards. The two
    // labels start 5.8 and 11.6 mm down, at the left edge of PRO_NAME, as further lines below it.
    t.band(Band::Detail)
        .field("PRO_NO", 3.7, 0.0, 29.6, 6.1, {}, f)
        .field("PRO_NAME", 34.4, 0.0, 75.4, 6.1, {}, f)
        .field("PRO_QTY", 110.6, 0.0, 18.3, 6.1, Money3, f, Qt::AlignHCenter)
        .field("PRO_UNIT", 130.2, 0.0, 16.9, 6.1, {}, f, Qt::AlignHCenter)
        .field("UNIT_PRICE", 148.2, 0.0, 19.6, 6.1, Money2, f, Qt::AlignRight)
        // Unformatted: the percentage in its shortest form, the same on every database.
        .field("DISCOUNT", 170.4, 0.0, 7.4, 6.1, QStringLiteral("0.####"), f, Qt::AlignHCenter)
        .field("PRICE", 180.4, 0.0, 21.7, 6.1, Money3, f, Qt::AlignRight)
        .text("QRLabel40", 34.4, 5.8, 75.1, 6.1, {}, f)
        .text("QRLabel41", 34.4, 11.6, 75.1, 6.1, {}, f);
}

} // namespace

// Turns a finished position table into report bands: it sets the page, creates the three bands
// with the heights of the table, then adds one element per item. It reads the table alone for
// geometry and leaves labels with empty text empty.
void BuildPositionTableLayout(ReportForm &report, const SalesLayout &layout)
{
    const PositionTable &t = layout.table;
    // The tables are drawn for this width. Letter is 215.9 mm wide and the frames of the customer
    // invoice, for example, end at 1.6 + 202.4 = 204.0 mm, which leaves little room for margins.
    report.page = PageSetup::letter();
    // The header holds the customer box and column captions and the footer the totals and
    // signatures, so a document of a single page needs both on that page.
    report.firstPageHeader = true;
    report.lastPageFooter = true;
    // The array is indexed by PlacedItem::Band, so its order must follow the values of that enum:
    // header, detail, footer. The pointers are used after all three bands exist, which relies on
    // the report keeping a band in place when another is added. The band names are how other code
    // can find them.
    ReportBand *bands[3] = {&report.addBand(BandType::PageHeader, QStringLiteral("QRBand1"), t.headerMm),
                            &report.addBand(BandType::Detail, QStringLiteral("QRBand2"), t.detailMm),
                            &report.addBand(BandType::PageFooter, QStringLiteral("QRBand3"), t.footerMm)};
    for (const PlacedItem &p : t.items) {
        ReportBand &b = *bands[p.band];
        switch (p.kind) {
        case PlacedItem::Text:
            // The autoSize flag of an item takes effect here and in no other case of the switch,
            // so setting it on a field, box or line changes nothing.
            b.addLabel(p.name, p.mm, p.text, p.font, p.align).setAutoSize(p.autoSize);
            break;
        case PlacedItem::Field:
            // For a field p.text is the mask, not a caption. The name is passed twice, first for
            // the element and then for the data it shows.
            b.addField(p.name, p.mm, p.name, p.text, p.font, p.align);
            break;
        case PlacedItem::Box:
            // Boxes and lines take pen and colour from the item, whereas the cases for labels and
            // fields do not pass the colour on.
            b.addBox(p.name, p.mm, p.penMm).setColor(p.color);
            break;
        case PlacedItem::HorLine:
            b.addHorLine(p.name, p.mm, p.penMm).setColor(p.color);
            break;
        case PlacedItem::VertLine:
            b.addVertLine(p.name, p.mm, p.penMm).setColor(p.color);
            break;
        case PlacedItem::Picture:
            b.addPicture(p.name, p.mm);
            break;
        }
    }
}

// Title at the top, number and date in a box at the top right, the office block, the customer
// box with the page label, the row of three boxes (salesperson, term, due date), the columns.
PositionTable PagedLetterTable()
{
    // The base of four other tables: BigFontSetTable, BigFontPagedTable, DocumentSetTable and
    // BillingNoteTable start from a copy of it. A change here reaches them except where they place
    // or retype the element themselves, and the band heights reach them all.
    Table t(92.3, 16.9, 80.4);
    // Neighbouring frames overlap slightly so that their borders fall together. In the row of
    // three, the first box ends at 1.6 + 66.7 = 68.3 and the second starts at 68.0; the third ends
    // at 138.4 + 64.3 = 202.7, level with the customer box at 1.6 + 201.1. Moving one frame means
    // moving its neighbours.
    t.band(Band::Header)
        .picture("QRImage1", 3.4, 4.5, 15.9, 15.9)
        .text("QRLabel1", 59.0, 2.4, 82.8, 8.2, QStringLiteral("ใบส่งของชั่วคราว"), E(18, true), Qt::AlignHCenter)
        .text("QRLabel27", 59.0, 9.0, 82.8, 6.1, {}, C(12), Qt::AlignHCenter)
        .box("QRShape9", 160.1, 1.1, 42.1, 15.1)
        .text("QRLabel2", 164.0, 1.9, 8.2, 6.6, QStringLiteral("เลขที่"), C(14, true), Qt::AlignRight)
        .text("QRLabel57", 173.3, 2.4, 25.9, 6.6, {}, C(14, true), Qt::AlignRight)
        .text("QRLabel3", 165.4, 8.5, 6.9, 6.6, QStringLiteral("วันที่"), C(14, true), Qt::AlignRight)
        .text("INV_DATE", 175.7, 9.0, 23.5, 6.6, {}, C(14, true), Qt::AlignRight)
        .text("QRLabel20", 22.2, 14.6, 181.8, 9.3, {}, C(18, true))
        .text("QRLabel21", 2.6, 22.8, 199.2, 6.1, {}, C(12, true))
        .text("QRLabel22", 2.6, 28.6, 199.5, 6.1, {}, C(12, true))
        .text("QRLabel18", 2.6, 34.7, 31.0, 6.1, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), C(12, true))
        .text("QRLabel30", 34.4, 34.7, 52.9, 6.1, {}, C(12, true))
        .box("QRShape10", 1.6, 40.7, 201.1, 27.3, Teal)
        .text("QRLabel6", 2.6, 41.5, 15.1, 6.6, QStringLiteral("รหัสลูกค้า"), C(14, true))
        .text("CUST_NO", 19.3, 42.1, 15.9, 6.1, {}, C(12))
        .text("CUST_ATTN", 35.7, 42.1, 24.9, 6.1, {}, C(12))
        .text("QRLabel42", 61.9, 41.8, 34.1, 5.3, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), E(12), Qt::AlignRight)
        .text("CUST_CARD", 98.7, 41.8, 34.4, 6.1, {}, C(12))
        .text("QRLabel43", 173.6, 41.0, 27.8, 7.9, QStringLiteral("Page 1/1"), C(16), Qt::AlignRight)
        .text("QRLabel4", 2.9, 47.9, 13.2, 6.6, QStringLiteral("ชื่อลูกค้า"), C(14, true))
        .text("CUST_NAME", 19.3, 48.7, 142.3, 6.1, {}, C(12))
        .text("QRLabel5", 3.2, 54.5, 7.1, 6.6, QStringLiteral("ที่อยู่"), C(14, true))
        .text("QRLabel13", 15.3, 55.3, 186.0, 6.1, {}, C(12))
        .text("QRLabel14", 2.6, 61.4, 10.3, 6.6, QStringLiteral("อ้างถึง"), C(14, true))
        .text("REF_ORDER", 15.6, 62.2, 107.4, 6.1, {}, C(12))
        .box("QRShape1", 1.6, 67.7, 66.7, 11.9, Teal)
        .text("QRLabel17", 2.9, 70.4, 19.3, 6.6, QStringLiteral("พนักงานขาย"), C(14, true))
        .text("SALE_NO", 31.2, 70.9, 36.2, 6.1, {}, C(12))
        .box("QRShape8", 68.0, 67.7, 70.6, 11.9, Teal)
        .text("QRLabel15", 69.1, 70.4, 26.2, 6.6, QStringLiteral("กำหนดชำระเงิน"), C(14, true))
        .text("CUST_CRE", 97.9, 70.9, 25.1, 6.1, {}, C(12))
        .box("QRShape3", 138.4, 67.7, 64.3, 11.9, Teal)
        .text("QRLabel16", 139.4, 70.4, 22.5, 6.6, QStringLiteral("วันครบกำหนด"), C(14, true))
        .text("DUE_DATE", 167.5, 70.9, 25.1, 6.1, {}, C(12))
        .box("QRShape4", 1.6, 79.1, 201.1, 12.4, Teal)
        .text("QRLabel7", 4.0, 82.3, 15.3, 6.6, QStringLiteral("รหัสสินค้า"), C(14, true))
        .text("QRLabel9", 35.7, 82.0, 67.7, 6.6, QStringLiteral("รายการ"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel8", 112.7, 82.3, 14.0, 6.6, QStringLiteral("จำนวน"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel37", 131.5, 82.3, 14.0, 6.6, QStringLiteral("หน่วย"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel10", 146.8, 82.3, 21.4, 6.6, QStringLiteral("ราคา/หน่วย"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel11", 170.1, 82.3, 7.7, 6.6, QStringLiteral("ลด%"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel12", 182.6, 82.3, 18.5, 6.6, QStringLiteral("จำนวนเงิน"), C(14, true), Qt::AlignRight);
    // This switches the builder to the detail band, so the footer has to be selected again before
    // its first element.
    pagedDetail(t, C(12));
    // The totals are held together by their right edges. The captions end near 173.6, as in 138.4
    // + 35.2, and the figures near 201.4, as in 175.7 + 25.7. When a rectangle there is widened,
    // its left edge has to move by the same amount.
    t.band(Band::Footer)
        .hline("QRShape7", 1.6, 0.3, 200.6, 4.5)
        .text("QRLabel48", 3.7, 5.6, 155.6, 5.6, Received, C(12, true))
        .text("QRLabel28", 160.3, 5.3, 13.2, 7.1, QStringLiteral("รวมเงิน "), C(14, true), Qt::AlignRight)
        .text("QRLabel56", 175.7, 6.3, 25.7, 6.1, {}, C(12), Qt::AlignRight)
        .text("QRLabel32", 3.7, 11.6, 19.1, 6.6, QStringLiteral("ชำระเงินโดย"), C(14, true))
        .text("QRLabel35", 24.9, 12.4, 83.9, 5.3, ChequeNote, E(12))
        .text("QRLabel31", 162.5, 13.5, 11.1, 7.1, QStringLiteral("ส่วนลด"), C(14, true), Qt::AlignRight)
        .text("QRLabel55", 179.9, 14.8, 21.4, 6.1, {}, C(12), Qt::AlignRight)
        .text("QRLabel33", 3.2, 18.0, 15.3, 6.6, QStringLiteral("(  ) เงินสด"), C(14, true))
        .text("QRLabel38", 138.4, 21.7, 35.2, 7.1, QStringLiteral("ราคาหลังหักส่วนลด"), C(14, true), Qt::AlignRight)
        .text("QRLabel59", 175.7, 23.0, 25.7, 6.1, {}, C(12), Qt::AlignRight)
        .text("QRLabel39", 3.2, 24.1, 142.1, 6.6, CreditCard, C(14, true))
        .text("QRLabel29", 140.5, 29.6, 20.1, 6.6, QStringLiteral("ภาษี"), C(14, true), Qt::AlignRight)
        .text("TAX_RATE", 162.5, 29.9, 6.6, 7.1, {}, C(14), Qt::AlignHCenter)
        .text("QRLabel26", 170.1, 29.9, 3.4, 6.6, QStringLiteral("%"), E(14, true))
        .text("QRLabel54", 178.1, 30.7, 23.3, 6.1, {}, C(12), Qt::AlignRight)
        .text("QRLabel34", 3.2, 30.2, 136.8, 6.6, Cheque, C(14, true))
        .box("QRShape6", 1.6, 38.9, 200.3, 10.8, Teal)
        .text("QRLabel23", 7.7, 41.5, 137.1, 5.8, {}, C(12, false, true))
        .text("QRLabel19", 151.3, 40.7, 22.2, 7.1, QStringLiteral("รวมเงินทั้งสิ้น"), C(14, true), Qt::AlignRight)
        .text("QRLabel53", 175.7, 41.5, 25.7, 6.1, {}, C(12), Qt::AlignRight)
        .text("QRLabel25", 16.1, 51.9, 25.7, 6.6, QStringLiteral("ผู้รับของ"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel44", 63.5, 51.9, 27.8, 7.1, QStringLiteral("ผู้ส่งของ"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel24", 113.0, 52.1, 28.3, 6.6, QStringLiteral("ผู้รับเงิน"), C(14, true), Qt::AlignHCenter)
        .text("QRLabel58", 161.4, 52.1, 33.3, 6.6, QStringLiteral("ผู้มีอำนาจ"), C(14, true), Qt::AlignHCenter)
        .hline("QRShape5", 5.3, 68.3, 42.3, 6.3)
        .hline("QRShape11", 55.6, 68.5, 42.1, 6.3)
        .hline("QRShape15", 107.2, 68.5, 42.1, 6.3)
        .hline("QRShape2", 158.5, 68.5, 42.1, 6.3);
    // Returns a copy, so callers may change their table without touching another one.
    return t.t;
}

// The paged table in its big type, with the elements the document set places its own way.
PositionTable BigFontSetTable()
{
    // Works by named exceptions: an element not mentioned below keeps the position and type of the
    // paged table. There is no call to recolour, so the frames stay teal.
    PositionTable t = PagedLetterTable();
    // The rectangle is that of the paged table; the call is there for the change from EucrosiaUPC
    // to CordiaUPC.
    place(t, "QRLabel1", 59.0, 2.4, 82.8, 8.2, C(18, true));
    place(t, "QRLabel57", 172.5, 1.9, 27.0, 7.1, C(14, true));
    place(t, "QRLabel3", 165.4, 7.4, 6.9, 6.6, C(14, true));
    place(t, "INV_DATE", 174.1, 7.4, 25.4, 7.1, C(14, true));
    place(t, "QRShape9", 160.1, 1.1, 42.1, 14.6);
    place(t, "QRLabel20", 22.2, 14.6, 137.1, 9.3, C(18, true));
    place(t, "QRLabel18", 2.9, 34.4, 31.2, 6.1, C(12, true));
    place(t, "QRLabel30", 34.4, 34.4, 52.9, 6.1, C(12, true));
    // Frames go through the overload without a font, which leaves their colour and pen as they
    // are.
    place(t, "QRShape10", 1.6, 40.5, 201.1, 27.5);
    place(t, "QRLabel6", 2.6, 41.5, 15.1, 6.6, E(14, true));
    place(t, "CUST_NO", 19.3, 41.5, 15.9, 7.1, C(14));
    place(t, "CUST_ATTN", 35.7, 41.5, 24.9, 7.9, C(14));
    place(t, "CUST_CARD", 98.7, 41.0, 34.4, 7.9, C(14));
    place(t, "QRLabel43", 173.6, 40.7, 27.8, 7.7, C(14));
    place(t, "QRLabel4", 2.9, 47.9, 12.7, 6.6, E(14, true));
    // The name grows from 12 to 16 points, so its rectangle grows from 6.1 to 7.9 mm. Its top
    // rises from 48.7 to 47.9, level with the caption QRLabel4.
    place(t, "CUST_NAME", 19.3, 47.9, 142.3, 7.9, C(16));
    place(t, "QRLabel5", 3.2, 54.5, 6.9, 6.6, E(14, true));
    place(t, "QRLabel13", 15.3, 54.5, 186.0, 7.9, C(16));
    place(t, "QRLabel14", 2.6, 61.4, 10.3, 6.6, E(14, true));
    place(t, "REF_ORDER", 15.6, 61.1, 107.4, 7.9, C(16));
    place(t, "SALE_NO", 31.2, 70.6, 36.2, 7.1, C(14));
    place(t, "CUST_CRE", 97.9, 70.6, 25.1, 7.1, C(14));
    place(t, "DUE_DATE", 167.5, 70.6, 25.1, 7.1, C(14));
    // These columns change type but keep the rectangles and alignment of pagedDetail, so they stay
    // under the column captions of the header.
    retype(t, {"PRO_QTY", "PRO_UNIT", "UNIT_PRICE", "DISCOUNT", "PRICE"}, C(12, true));
    // The code column is narrowed to make room for bold names. It ends at 3.7 + 27.3 = 31.0, the
    // name starts at 31.2 and ends at 31.2 + 79.4 = 110.6, exactly where PRO_QTY begins. The two
    // lines below the name use the same left edge and must move with it.
    place(t, "PRO_NO", 3.7, 0.0, 27.3, 6.1, C(12, true));
    place(t, "PRO_NAME", 31.2, 0.0, 79.4, 6.1, C(12, true));
    place(t, "QRLabel40", 31.2, 5.8, 79.1, 6.1, C(12, true));
    place(t, "QRLabel41", 31.2, 11.6, 79.1, 6.1, C(12, true));
    place(t, "QRLabel48", 3.7, 5.0, 155.6, 6.6, C(14, true));
    // The result of item() is used without a test, so this element must exist in the paged table.
    // Renaming or dropping it there would make this a null pointer.
    item(t, "QRLabel48")->autoSize = true;
    // The figures become taller and bold but keep their right edge, here 175.7 + 25.7 = 201.4, so
    // the column of totals stays aligned.
    place(t, "QRLabel56", 175.7, 5.6, 25.7, 7.1, C(12, true));
    place(t, "QRLabel55", 179.9, 14.0, 21.4, 7.1, C(12, true));
    place(t, "QRLabel59", 175.7, 22.2, 25.7, 7.1, C(12, true));
    place(t, "TAX_RATE", 162.5, 29.6, 6.6, 7.1, C(12, true));
    place(t, "QRLabel26", 170.1, 29.9, 2.6, 6.6, C(12, true));
    place(t, "QRLabel54", 178.1, 29.9, 23.3, 7.1, C(12, true));
    place(t, "QRLabel23", 7.7, 41.3, 137.1, 7.1, C(14, false, true));
    place(t, "QRLabel53", 175.7, 41.0, 25.7, 7.1, C(12, true));
    // The signature captions get other rectangles while the lines below them stay in place.
    // QRLabel24, for example, has its middle at 122.5 + 6.35 = 128.85, close to that of its line
    // at 107.2 + 21.05 = 128.25.
    place(t, "QRLabel25", 20.4, 51.9, 13.8, 6.6, C(14, true));
    place(t, "QRLabel44", 70.9, 51.9, 27.8, 7.1, C(14, true));
    place(t, "QRLabel24", 122.5, 52.1, 12.7, 6.6, C(14, true));
    place(t, "QRLabel58", 172.8, 52.1, 33.3, 6.6, C(14, true));
    // As with QRLabel48, both names have to be present in the parent table, since the pointer is
    // used directly.
    for (const char *n : {"QRLabel44", "QRLabel58"})
        item(t, QLatin1String(n))->autoSize = true;
    return t;
}

// The paged arrangement in the bold CordiaUPC type of the big-font pair; the same bands as the
// document set, so both break pages at the same lines.
PositionTable BigFontPagedTable()
{
    // Changes type and colour but no position, so band heights and rectangles are exactly those of
    // the paged table. The loop gives the general rule and the calls after it the exceptions.
    PositionTable t = PagedLetterTable();
    for (PlacedItem &p : t.items) {
        if (p.kind != PlacedItem::Text && p.kind != PlacedItem::Field)
            continue;
        // Three cases, tested in this order. Detail items become 12 point bold. Captions, and the
        // rest of the footer, keep their size and turn bold. Header values are raised to at least
        // 14 points and keep their weight: CUST_NAME goes from 12 to 14 regular, while QRLabel20
        // stays 18 bold. The detail test comes first because a field's mask would pass for a
        // caption.
        if (p.band == Band::Detail)
            p.font = C(12, true);
        else if (!p.text.isEmpty() || p.band == Band::Footer)
            p.font = C(p.font.pointSize, true, p.font.italic); // captions and figures bold
        else
            p.font = C(qMax(14.0, p.font.pointSize), p.font.bold);
        p.color = Qt::black;
    }
    // From here on the exceptions, which must follow the loop or it would overwrite them.
    // QRLabel43 shows why: its sample text makes it a caption, so the loop turns it bold, and the
    // call below sets it back to regular.
    retype(t, {"QRLabel1"}, C(18, true));
    retype(t, {"QRLabel27"}, C(16));
    retype(t, {"QRLabel43"}, C(16));
    // Captions and figures of the totals are brought to one size. The loop left the captions at 14
    // points but the figures at 12, since it keeps the size a footer item had.
    retype(t,
           {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53", "QRLabel28", "QRLabel31", "QRLabel38",
            "QRLabel29", "QRLabel19"},
           C(14, true));
    // The loop made this label bold and kept it italic; here it becomes italic without bold.
    retype(t, {"QRLabel23"}, C(14, false, true));
    // The loop passes over boxes, so their teal has to be replaced separately.
    recolour(t, TealFrames, Qt::black);
    return t;
}

// Values only, for stationery that carries the shop, the titles and the captions: the paged
// positions without the office block, the logo, the titles and the number and date captions.
PositionTable DocumentSetTable()
{
    // Since nothing is placed anew, the remaining elements stand where the paged table puts them
    // and the two can be laid over each other. The positions of the stationery thus depend on
    // PagedLetterTable.
    PositionTable t = PagedLetterTable();
    // Dropping removes just the names in this list. The number box QRShape9, the customer captions
    // and the column captions remain, as does the full header height.
    drop(t, {"QRImage1", "QRLabel1", "QRLabel27", "QRLabel2", "QRLabel3", "QRLabel20", "QRLabel21", "QRLabel22",
             "QRLabel18", "QRLabel30", "QRLabel43"});
    for (PlacedItem &p : t.items) {
        if (p.kind != PlacedItem::Text && p.kind != PlacedItem::Field)
            continue;
        // The detail test must come first, because the mask of a field such as PRICE is not empty
        // and would count as a caption. QRLabel48 is a caption by its text but is set in the type
        // of the values. A label with empty text falls to the last branch.
        if (p.band == Band::Detail)
            p.font = C(14);
        else if (!p.text.isEmpty() && p.name != QLatin1String("QRLabel48"))
            p.font = E(14, true); // captions
        else
            p.font = C(14);
    }
    retype(t, {"QRLabel40", "QRLabel41"}, C(12));
    // Brings back the italic that the loop replaced, since it assigns a complete font.
    retype(t, {"QRLabel23"}, C(14, false, true));
    // Number and date have empty text, so the loop set them regular; they are to stand out in
    // bold.
    retype(t, {"QRLabel57", "INV_DATE"}, C(14, true));
    recolour(t, TealFrames, Qt::black);
    return t;
}

// The billing note: the paged positions with its own number, date and tax-ID places, the page
// number under the number box, EucrosiaUPC type with CordiaUPC figures.
PositionTable BillingNoteTable()
{
    // Starts from the paged table, sets new type in a loop, then corrects type and position by
    // name. The band heights are not changed.
    PositionTable t = PagedLetterTable();
    for (PlacedItem &p : t.items) {
        if (p.kind != PlacedItem::Text && p.kind != PlacedItem::Field)
            continue;
        // The condition of the choice is the whole expression before the question mark, since ||
        // binds more tightly. The band is tested because PRO_QTY and other fields carry a mask in
        // text and would otherwise get the bold type of captions.
        p.font = p.text.isEmpty() || p.band == Band::Detail ? E(12) : E(14, true);
    }
    // These calls refine the two fonts given by the loop and so have to come after it. Their order
    // counts too: QRLabel20 appears here and in the next call, and ends up regular.
    retype(t, {"QRLabel1", "QRLabel20"}, E(18, true));
    retype(t, {"QRLabel20"}, E(18));
    // The captions of the totals are in 16 points and the figures, in the next call, in 12 point
    // CordiaUPC. They have separate rectangles, so the difference in size does not move either
    // column.
    retype(t, {"QRLabel28", "QRLabel31", "QRLabel38", "QRLabel29", "QRLabel19"}, E(16, true));
    retype(t, {"QRLabel56", "QRLabel55", "QRLabel59", "QRLabel54", "QRLabel53"}, C(12));
    retype(t, {"TAX_RATE"}, C(14));
    // Restores the italic, which the loop had dropped.
    retype(t, {"QRLabel23"}, E(12, false, true));
    // Some of these figures repeat those of the paged table, as here for QRLabel2. They pin the
    // position: a later move of the element there does not carry over to this table.
    place(t, "QRLabel2", 164.0, 1.9, 8.2, 6.6);
    place(t, "QRLabel57", 175.2, 2.4, 24.0, 6.6);
    place(t, "QRLabel3", 165.6, 8.5, 6.9, 6.6);
    place(t, "INV_DATE", 175.7, 9.0, 23.5, 6.6);
    place(t, "QRShape9", 160.1, 1.1, 42.1, 14.6);
    // the office tax caption in the office lines' size, so the words fit before the number at 31.0
    place(t, "QRLabel18", 2.9, 34.7, 27.8, 6.1, E(12, true));
    // The caption before it ends at 2.9 + 27.8 = 30.7, so the two rectangles do not meet. This
    // overload keeps the font the loop gave.
    place(t, "QRLabel30", 31.0, 34.7, 52.9, 6.1);
    // The page number fits exactly above the customer box: 32.3 + 7.9 = 40.2, where QRShape10
    // starts. Its right edge, 174.4 + 27.8 = 202.2, is that of the number box.
    place(t, "QRLabel43", 174.4, 32.3, 27.8, 7.9, E(18));
    // The top moves up by 0.5 mm and the height grows by as much, so the bottom stays at 68.0 and
    // still meets the row of three boxes.
    place(t, "QRShape10", 1.6, 40.2, 201.1, 27.8);
    place(t, "QRShape1", 1.6, 67.7, 66.7, 11.9);
    place(t, "QRShape8", 68.0, 67.7, 70.6, 11.9);
    place(t, "QRShape3", 138.4, 67.7, 64.3, 11.9);
    // Widened to the left for the larger type. The right edge stays at 161.7 + 11.9 = 173.6, in
    // line with the other captions of the totals.
    place(t, "QRLabel31", 161.7, 13.5, 11.9, 7.1);
    // the signature captions centred over their lines
    place(t, "QRLabel25", 19.1, 52.0, 14.4, 6.6);
    // Check the middle when changing one of these: this caption has it at 65.4 + 11.25 = 76.65,
    // and its line, set below, at 55.6 + 21.0 = 76.6.
    place(t, "QRLabel44", 65.4, 52.0, 22.5, 6.6);
    place(t, "QRLabel24", 115.1, 52.0, 26.4, 6.6);
    place(t, "QRLabel58", 164.6, 52.0, 29.9, 6.6);
    // Brings the four lines to one height and one width while each keeps its own left edge. The
    // paged table has them at 68.3 or 68.5 and 42.3 or 42.1 mm wide, so the captions above are
    // centred on the figures given here.
    for (const char *n : {"QRShape5", "QRShape11", "QRShape15", "QRShape2"})
        if (PlacedItem *p = item(t, QLatin1String(n)))
            p->mm = QRectF(p->mm.x(), 68.4, 42.0, 6.3);
    recolour(t, TealFrames, Qt::black);
    return t;
}

// The shop's own invoice: its table as drawn, the small boxes with a two-pixel pen.
PositionTable CustomerInvoiceTable()
{
    // Written out in full and not derived, so changes to the paged table do not reach it. Its band
    // heights are its own as well, with a header 1.3 mm lower and a footer 1.4 mm higher.
    Table t(91.0, 16.9, 81.8);
    t.band(Band::Header)
        .text("QRLabel20", 22.2, 14.6, 181.8, 7.9, {}, E(18))
        .box("QRShape9", 164.0, 1.6, 39.4, 14.0)
        .box("QRShape10", 1.6, 40.2, 202.4, 32.8, Teal)
        .box("QRShape4", 1.6, 77.5, 202.4, 12.4, Teal)
        .text("QRLabel7", 4.0, 80.7, 14.8, 6.6, QStringLiteral("รหัสสินค้า"), E(14, true))
        .text("QRLabel8", 112.7, 80.7, 14.0, 6.6, QStringLiteral("จำนวน"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel9", 35.7, 80.4, 67.7, 6.6, QStringLiteral("รายการ"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel10", 146.8, 80.7, 21.4, 6.6, QStringLiteral("ราคา/หน่วย"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel11", 170.1, 80.7, 7.9, 6.6, QStringLiteral("ลด%"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel12", 183.9, 80.7, 18.5, 6.6, QStringLiteral("จำนวนเงิน"), E(14, true), Qt::AlignRight)
        .text("QRLabel6", 2.6, 41.8, 15.1, 6.6, QStringLiteral("รหัสลูกค้า"), E(14, true))
        .text("QRLabel13", 15.3, 54.0, 186.0, 5.8, {}, E(13))
        .text("QRLabel14", 2.6, 59.3, 10.3, 6.6, QStringLiteral("อ้างถึง"), E(14, true))
        .text("CUST_NO", 19.3, 42.3, 15.9, 5.8, {}, E(13))
        .text("REF_ORDER", 15.6, 60.1, 116.2, 5.8, {}, E(13))
        .text("QRLabel3", 169.9, 8.2, 6.6, 6.6, QStringLiteral("วันที่"), E(14, true), Qt::AlignRight)
        .text("INV_DATE", 178.1, 8.7, 23.5, 5.3, {}, E(12), Qt::AlignRight)
        .text("QRLabel1", 59.0, 2.4, 82.8, 8.2, QStringLiteral("ใบส่งของชั่วคราว"), E(18, true), Qt::AlignHCenter)
        .text("QRLabel27", 59.0, 9.0, 82.8, 6.1, {}, E(12), Qt::AlignHCenter)
        .text("QRLabel21", 2.6, 22.8, 199.2, 5.3, {}, E(12))
        .text("QRLabel22", 2.6, 28.6, 199.5, 5.3, {}, E(12))
        .text("QRLabel30", 2.6, 34.7, 199.2, 5.3, {}, E(12))
        .text("QRLabel57", 177.5, 3.4, 24.1, 5.3, {}, E(12), Qt::AlignRight)
        .text("QRLabel4", 2.9, 47.1, 12.7, 6.6, QStringLiteral("ชื่อลูกค้า"), E(14, true))
        .text("QRLabel5", 3.2, 53.2, 6.9, 6.6, QStringLiteral("ที่อยู่"), E(14, true))
        .text("CUST_NAME", 19.3, 47.9, 142.3, 5.8, {}, E(13))
        .text("QRLabel2", 168.3, 2.9, 8.2, 6.6, QStringLiteral("เลขที่"), E(14, true), Qt::AlignRight)
        .text("QRLabel37", 131.5, 80.7, 14.0, 6.6, QStringLiteral("หน่วย"), E(14, true), Qt::AlignHCenter)
        .picture("QRImage1", 3.4, 4.5, 15.9, 15.9)
        .text("QRLabel42", 61.9, 41.8, 34.1, 6.6, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), E(14, true), Qt::AlignRight)
        .text("CUST_CARD", 98.7, 42.3, 34.4, 5.8, {}, E(13))
        .text("CUST_ATTN", 35.7, 42.1, 24.9, 5.8, {}, E(13))
        .box("QRShape3", 133.6, 65.4, 70.4, 7.9, Teal, px(2))
        .text("QRLabel16", 138.9, 65.9, 22.5, 6.6, QStringLiteral("วันครบกำหนด"), E(14, true))
        .text("DUE_DATE", 167.5, 66.4, 25.1, 6.3, {}, E(14))
        .box("QRShape8", 67.7, 65.4, 70.4, 7.9, Teal, px(2))
        .text("QRLabel15", 68.8, 65.9, 26.2, 6.6, QStringLiteral("กำหนดชำระเงิน"), E(14, true))
        .text("CUST_CRE", 97.9, 66.4, 25.1, 6.3, {}, E(14))
        .box("QRShape1", 1.6, 65.4, 66.7, 7.9, Teal, px(2))
        .text("QRLabel17", 2.9, 66.1, 18.0, 6.6, QStringLiteral("พนักงานขาย"), E(14, true))
        .text("SALE_NO", 31.2, 66.1, 36.2, 6.3, {}, E(14));
    // The detail is spelled out because its columns mix two faces, while pagedDetail takes one
    // font for all. Left edges and widths of the columns equal those of pagedDetail, so a column
    // moved there has to be moved here too if the forms are to stay alike.
    t.band(Band::Detail)
        .field("PRO_QTY", 110.6, 0.0, 18.3, 7.1, Money3, C(14), Qt::AlignHCenter)
        .field("PRO_NAME", 34.4, 0.0, 75.4, 6.3, {}, E(14))
        .field("UNIT_PRICE", 148.2, 0.0, 19.6, 7.1, Money2, C(14), Qt::AlignRight)
        .field("DISCOUNT", 170.4, 0.0, 7.4, 7.1, QStringLiteral("0.####"), C(14), Qt::AlignHCenter)
        .field("PRICE", 180.4, 0.0, 21.7, 7.1, Money3, C(14), Qt::AlignRight)
        .field("PRO_NO", 3.7, -0.3, 29.6, 7.1, {}, C(14))
        .field("PRO_UNIT", 130.2, 0.3, 16.9, 6.3, {}, E(14), Qt::AlignHCenter)
        .text("QRLabel40", 34.4, 5.8, 75.1, 5.3, {}, E(12))
        .text("QRLabel41", 34.4, 11.6, 75.1, 5.3, {}, E(12));
    // The captions of the totals end near 173.6 and the figures near 202.7, as in 177.0 + 25.7.
    // The tax row is the exception: its caption ends at 165.4 to leave room for the rate and the
    // percent sign before the figure.
    t.band(Band::Footer)
        .hline("QRShape5", 5.3, 70.1, 42.3, 6.3)
        .hline("QRShape11", 55.6, 70.4, 42.1, 6.3)
        .hline("QRShape15", 107.2, 70.4, 42.1, 6.3)
        .hline("QRShape2", 158.5, 70.4, 42.1, 6.3)
        .box("QRShape6", 1.6, 39.2, 201.6, 9.5, Teal)
        .text("QRLabel24", 122.5, 54.0, 12.7, 6.6, QStringLiteral("ผู้รับเงิน"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel23", 7.7, 41.3, 137.1, 5.8, {}, E(13, false, true))
        .text("QRLabel19", 151.3, 40.7, 22.2, 7.1, QStringLiteral("รวมเงินทั้งสิ้น"), E(16, true), Qt::AlignRight)
        .text("QRLabel25", 20.4, 53.7, 13.8, 6.6, QStringLiteral("ผู้รับของ"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel28", 160.3, 5.8, 13.2, 7.1, QStringLiteral("รวมเงิน "), E(16, true), Qt::AlignRight)
        .text("QRLabel29", 145.3, 29.6, 20.1, 6.6, QStringLiteral("ภาษี"), E(14, true), Qt::AlignRight)
        .hline("QRShape7", 1.6, 0.3, 201.9, 4.5)
        .text("QRLabel44", 70.9, 53.7, 12.2, 7.1, QStringLiteral("ผู้ส่งของ"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel53", 177.0, 41.0, 25.7, 7.1, {}, C(14), Qt::AlignRight)
        .text("QRLabel54", 179.4, 30.2, 23.3, 7.1, {}, C(14), Qt::AlignRight)
        .text("QRLabel55", 181.2, 14.3, 21.4, 7.1, {}, C(14), Qt::AlignRight)
        .text("QRLabel56", 177.0, 6.3, 25.7, 7.1, {}, C(14), Qt::AlignRight)
        .text("TAX_RATE", 167.2, 29.9, 6.6, 7.1, {}, C(14), Qt::AlignHCenter)
        .text("QRLabel58", 173.3, 54.0, 14.3, 6.6, QStringLiteral("ผู้มีอำนาจ"), E(14, true), Qt::AlignHCenter)
        .text("QRLabel26", 174.9, 29.9, 3.4, 6.6, QStringLiteral("%"), E(14, true))
        .text("QRLabel31", 161.7, 13.8, 11.9, 7.1, QStringLiteral("ส่วนลด"), E(16, true), Qt::AlignRight)
        .text("QRLabel38", 138.4, 21.7, 35.2, 7.1, QStringLiteral("ราคาหลังหักส่วนลด"), E(16, true), Qt::AlignRight)
        .text("QRLabel59", 177.0, 22.2, 25.7, 7.1, {}, C(14), Qt::AlignRight)
        .text("QRLabel48", 3.7, 5.6, 155.6, 6.6, Received, E(14, true))
        .text("QRLabel32", 3.7, 12.2, 18.5, 6.6, QStringLiteral("ชำระเงินโดย"), E(14, true))
        .text("QRLabel35", 24.9, 13.0, 83.9, 5.3, ChequeNote, E(12))
        .text("QRLabel33", 3.2, 18.5, 16.7, 6.6, QStringLiteral("(  ) เงินสด"), E(14, true))
        .text("QRLabel39", 3.2, 24.6, 114.3, 6.6, CreditCard, E(14, true))
        .text("QRLabel34", 3.2, 30.7, 116.9, 6.6, Cheque, E(14, true));
    // Reaches into the table of the builder and must run before the copy is returned. The label is
    // written a few lines above, which is what makes the unchecked pointer valid.
    item(t.t, "QRLabel48")->autoSize = true;
    return t.t;
}

// The loan delivery note: number and date boxed at the top right, the customer box, the row of
// three boxes, the statement line, the packages line and four signature boxes (design pixels).
PositionTable LoanDeliveryTable()
{
    // Converts a whole rectangle from design pixels: R(6, 152, 760, 105) gives about 1.6, 40.2,
    // 201.1 and 27.8 mm. Use it for pixel figures alone.
    const auto R = [](double x, double y, double w, double h) { return QRectF(px(x), px(y), px(w), px(h)); };
    // In millimetres these are about 92.3, 16.9 and 80.4, the band heights of the paged table.
    Table t(px(349), px(64), px(304));
    const ReportFont cap = E(14, true), val = E(12), fig = C(12);
    // Unpacks a rectangle already in millimetres into the four numbers of Table::text. The element
    // goes to the band selected at that moment, so the place of the band calls among these lines
    // matters.
    const auto text = [&](const char *n, const QRectF &r, const QString &s, const ReportFont &f,
                          Qt::Alignment a = Qt::AlignLeft) {
        t.text(QLatin1String(n), r.x(), r.y(), r.width(), r.height(), s, f, a);
    };
    // The colour is fixed to black, which is why this table needs no recolouring; only the pen
    // width varies.
    const auto box = [&](const char *n, const QRectF &r, double pen = 0.2) {
        t.box(QLatin1String(n), r.x(), r.y(), r.width(), r.height(), Qt::black, pen);
    };
    t.band(Band::Header).picture("QRImage1", px(13), px(17), px(60), px(60));
    text("QRLabel1", R(223, 9, 313, 26), QStringLiteral("ใบส่งของชั่วคราว"), E(18, true), Qt::AlignHCenter);
    text("QRLabel27", R(223, 34, 313, 20), {}, E(12), Qt::AlignHCenter);
    box("QRShape9", R(605, 4, 159, 55));
    text("QRLabel2", R(611, 8, 40, 22), QStringLiteral("เลขที่"), cap, Qt::AlignRight);
    text("QRLabel57", R(655, 9, 104, 21), {}, val, Qt::AlignRight);
    text("QRLabel3", R(611, 32, 40, 22), QStringLiteral("วันที่"), cap, Qt::AlignRight);
    text("INV_DATE", R(655, 33, 104, 21), {}, val, Qt::AlignRight);
    text("QRLabel20", R(84, 55, 687, 30), {}, E(18));
    text("QRLabel21", R(10, 86, 750, 21), {}, val);
    text("QRLabel22", R(10, 108, 750, 21), {}, val);
    text("QRLabel18", R(11, 131, 104, 21), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), val);
    text("QRLabel30", R(117, 131, 200, 21), {}, val);
    // The heavier pen, about 0.8 mm against the usual 0.2, sets the customer box off from the
    // other frames.
    box("QRShape10", R(6, 152, 760, 105), px(3));
    text("QRLabel6", R(12, 157, 62, 22), QStringLiteral("รหัสลูกค้า"), cap);
    text("CUST_NO", R(75, 159, 58, 21), {}, val);
    text("CUST_ATTN", R(135, 159, 95, 21), {}, val);
    text("QRLabel42", R(234, 157, 130, 22), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), cap, Qt::AlignRight);
    text("CUST_CARD", R(370, 159, 140, 21), {}, val);
    text("QRLabel4", R(12, 182, 60, 22), QStringLiteral("ชื่อลูกค้า"), cap);
    text("CUST_NAME", R(75, 184, 538, 21), {}, val);
    text("QRLabel5", R(12, 207, 44, 22), QStringLiteral("ที่อยู่"), cap);
    text("QRLabel13", R(58, 209, 703, 21), {}, val);
    text("QRLabel14", R(12, 231, 44, 22), QStringLiteral("อ้างถึง"), cap);
    text("REF_ORDER", R(58, 233, 400, 21), {}, val);
    // The boxes overlap by one pixel so that their borders coincide: 6 + 252 = 258 with the next
    // at 257, then 257 + 267 = 524 with the next at 523. The last ends at 766, as the customer box
    // does.
    box("QRShape1", R(6, 256, 252, 45));
    text("QRLabel17", R(12, 267, 80, 22), QStringLiteral("พนักงานขาย"), cap);
    text("SALE_NO", R(110, 269, 143, 21), {}, val);
    box("QRShape8", R(257, 256, 267, 45));
    text("QRLabel15", R(263, 267, 100, 22), QStringLiteral("กำหนดชำระเงิน"), cap);
    text("CUST_CRE", R(370, 269, 150, 21), {}, val);
    box("QRShape3", R(523, 256, 243, 45));
    text("QRLabel16", R(529, 267, 88, 22), QStringLiteral("วันครบกำหนด"), cap);
    text("DUE_DATE", R(622, 269, 140, 21), {}, val);
    box("QRShape4", R(6, 299, 760, 47));
    text("QRLabel7", R(15, 312, 58, 22), QStringLiteral("รหัสสินค้า"), cap);
    text("QRLabel9", R(135, 311, 256, 22), QStringLiteral("รายการ"), cap, Qt::AlignHCenter);
    // The column captions are in pixels and the columns below them in millimetres, so compare them
    // after conversion: 418 pixels are 110.6 mm, the left edge of PRO_QTY in pagedDetail.
    text("QRLabel8", R(418, 312, 60, 22), QStringLiteral("จำนวน"), cap, Qt::AlignHCenter);
    text("QRLabel37", R(492, 312, 60, 22), QStringLiteral("หน่วย"), cap, Qt::AlignHCenter);
    text("QRLabel10", R(555, 312, 81, 22), QStringLiteral("ราคา/หน่วย"), cap, Qt::AlignHCenter);
    text("QRLabel11", R(640, 312, 30, 22), QStringLiteral("ลด%"), cap, Qt::AlignHCenter);
    text("QRLabel12", R(688, 312, 72, 22), QStringLiteral("จำนวนเงิน"), cap, Qt::AlignRight);
    // The detail is already in millimetres and does not go through R. It also changes the current
    // band, which the text helper follows, so the footer is selected right after it.
    pagedDetail(t, val);
    t.band(Band::Footer).hline("QRShape7", px(6), 0, px(760), px(4));
    text("QRLabel48", R(14, 19, 587, 21), Received, E(12));
    text("QRLabel32", R(14, 44, 72, 22), QStringLiteral("ชำระเงินโดย"), cap);
    text("QRLabel35", R(94, 47, 317, 20), ChequeNote, E(12));
    text("QRLabel33", R(12, 68, 58, 22), QStringLiteral("(  ) เงินสด"), cap);
    text("QRLabel39", R(12, 91, 440, 22), CreditCard, cap);
    text("QRLabel34", R(12, 114, 500, 22), Cheque, cap);
    // In the paged table QRLabel43 is the page label; here it is the caption for the number of
    // packages. Code that fills labels by name has to know which table it is working on.
    text("QRLabel43", R(14, 119, 90, 21), QStringLiteral("จำนวนหีบห่อ"), val);
    text("QRLabel45", R(106, 119, 100, 21), QStringLiteral("__________"), val);
    text("QRLabel46", R(220, 119, 70, 21), QStringLiteral("ผู้รับของ"), val);
    text("QRLabel47", R(292, 119, 200, 21), QStringLiteral("______________________"), val);
    // totals on the right, as the Letter document places them
    text("QRLabel28", R(606, 20, 50, 27), QStringLiteral("รวมเงิน "), cap, Qt::AlignRight);
    // The totals line up in pixels by their right edges. The figures end at 761, as in 664 + 97,
    // and the captions at 656, as in 606 + 50; in the tax row it is the percent sign that ends
    // there, 643 + 13.
    text("QRLabel56", R(664, 24, 97, 23), {}, fig, Qt::AlignRight);
    text("QRLabel31", R(614, 51, 42, 27), QStringLiteral("ส่วนลด"), cap, Qt::AlignRight);
    text("QRLabel55", R(680, 56, 81, 23), {}, fig, Qt::AlignRight);
    text("QRLabel38", R(523, 82, 133, 27), QStringLiteral("ราคาหลังหักส่วนลด"), cap, Qt::AlignRight);
    text("QRLabel59", R(664, 87, 97, 23), {}, fig, Qt::AlignRight);
    text("QRLabel29", R(531, 112, 76, 25), QStringLiteral("ภาษี"), cap, Qt::AlignRight);
    text("TAX_RATE", R(614, 113, 25, 27), {}, C(14), Qt::AlignHCenter);
    text("QRLabel26", R(643, 113, 13, 25), QStringLiteral("%"), cap);
    text("QRLabel54", R(673, 116, 88, 23), {}, fig, Qt::AlignRight);
    box("QRShape6", R(6, 147, 757, 41));
    text("QRLabel23", R(29, 157, 518, 22), {}, E(12, false, true));
    text("QRLabel19", R(560, 154, 96, 27), QStringLiteral("รวมเงินทั้งสิ้น"), cap, Qt::AlignRight);
    text("QRLabel53", R(664, 157, 97, 23), {}, fig, Qt::AlignRight);
    // Four parallel arrays: one index gives the left edge, the line, the caption's name and its
    // words. Their entries must stay in the same order, and a fifth signature needs an entry in
    // each array and a higher loop limit.
    const double sx[4] = {20, 218, 406, 599};
    const char *lines[4] = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
    const char *caps[4] = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    // Built from plain literals, which QString reads as UTF-8, so the source file has to stay in
    // that encoding.
    const QString thai[4] = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้มีอำนาจ"};
    for (int i = 0; i < 4; ++i) {
        // Caption and line share the left edge and the width of 160 pixels, so centring the text
        // puts it over the middle of the line, at 218 + 80 = 298 for the second one.
        text(caps[i], R(sx[i], 196, 160, 22), thai[i], cap, Qt::AlignHCenter);
        t.hline(QLatin1String(lines[i]), px(sx[i]), px(250), px(160), px(24));
    }
    return t.t;
}

// The deposit receipt: the title on top, the office block, one box with the customer column and
// the document column, the columns; in the footer one box with the deposit block on the left and
// the totals on the right, the grand total and its words under a rule (design pixels).
PositionTable DepositReceiptTable()
{
    // The same conversion as in the loan table: the figures below are design pixels and become
    // millimetres here.
    const auto R = [](double x, double y, double w, double h) { return QRectF(px(x), px(y), px(w), px(h)); };
    // About 91.0, 17.2 and 81.8 mm. These differ from the paged table, so the number of detail
    // lines that fit on a page need not be the same.
    Table t(px(344), px(65), px(309));
    const ReportFont cap = E(14, true), val = E(12), fig = C(12), totalCap = E(16, true);
    const auto text = [&](const char *n, const QRectF &r, const QString &s, const ReportFont &f,
                          Qt::Alignment a = Qt::AlignLeft) {
        t.text(QLatin1String(n), r.x(), r.y(), r.width(), r.height(), s, f, a);
    };
    t.band(Band::Header).picture("QRImage1", px(13), px(17), px(60), px(60));
    text("QRLabel1", R(223, 9, 313, 27), QStringLiteral("ใบส่งของชั่วคราว"), E(18, true), Qt::AlignHCenter);
    text("QRLabel27", R(223, 34, 313, 20), {}, E(12), Qt::AlignHCenter);
    text("QRLabel20", R(84, 55, 669, 30), {}, E(18));
    text("QRLabel21", R(10, 86, 760, 21), {}, val);
    text("QRLabel22", R(10, 108, 760, 21), {}, val);
    text("QRLabel30", R(10, 131, 400, 21), {}, val);
    t.box("QRShape10", px(6), px(152), px(765), px(124), Qt::black, px(3));
    // Divides the box above into its two columns and repeats its top and height, so it has to be
    // changed together with the box. The customer texts end at 100 + 402 = 502, before the line at
    // 505, and the document column starts at 514.
    t.vline("QRShape3", px(505), px(152), px(2), px(124));
    // customer column
    text("QRLabel6", R(14, 156, 84, 22), QStringLiteral("รหัสลูกค้า"), cap);
    text("CUST_NO", R(100, 158, 150, 21), {}, val);
    text("QRLabel4", R(14, 180, 84, 22), QStringLiteral("ชื่อลูกค้า"), cap);
    text("CUST_NAME", R(100, 182, 402, 21), {}, val);
    text("QRLabel5", R(14, 204, 84, 22), QStringLiteral("ที่อยู่"), cap);
    text("QRLabel13", R(100, 204, 402, 21), {}, val);
    // A value line below the address here, though the paged table uses this name for its tax
    // caption. Several names in this table have such a different use.
    text("QRLabel18", R(100, 227, 402, 21), {}, val);
    text("QRLabel14", R(14, 250, 84, 22), QStringLiteral("อ้างถึง"), cap);
    text("REF_ORDER", R(100, 252, 402, 21), {}, val);
    // document column
    text("QRLabel3", R(514, 156, 100, 22), QStringLiteral("วันที่"), cap);
    text("INV_DATE", R(618, 158, 148, 21), {}, val);
    text("QRLabel2", R(514, 180, 100, 22), QStringLiteral("เลขที่"), cap);
    text("QRLabel57", R(618, 182, 148, 21), {}, val);
    text("QRLabel17", R(514, 204, 100, 22), QStringLiteral("พนักงานขาย"), cap);
    text("SALE_NO", R(618, 206, 148, 21), {}, val);
    text("QRLabel15", R(514, 227, 100, 22), QStringLiteral("กำหนดชำระเงิน"), cap);
    text("CUST_CRE", R(618, 229, 148, 21), {}, val);
    text("QRLabel16", R(514, 250, 100, 22), QStringLiteral("วันครบกำหนด"), cap);
    text("DUE_DATE", R(618, 252, 148, 21), {}, val);
    t.box("QRShape4", px(6), px(294), px(765), px(47));
    text("QRLabel7", R(14, 306, 80, 22), QStringLiteral("รหัสสินค้า"), cap);
    text("QRLabel9", R(135, 306, 256, 22), QStringLiteral("รายการ"), cap, Qt::AlignHCenter);
    text("QRLabel8", R(418, 306, 60, 22), QStringLiteral("จำนวน"), cap, Qt::AlignHCenter);
    text("QRLabel37", R(492, 306, 60, 22), QStringLiteral("หน่วย"), cap, Qt::AlignHCenter);
    text("QRLabel10", R(555, 306, 81, 22), QStringLiteral("ราคา/หน่วย"), cap, Qt::AlignHCenter);
    text("QRLabel11", R(640, 306, 30, 22), QStringLiteral("ลด%"), cap, Qt::AlignHCenter);
    text("QRLabel12", R(686, 306, 78, 22), QStringLiteral("จำนวนเงิน"), cap, Qt::AlignRight);
    // Adds the shared columns in millimetres and leaves the detail band selected.
    pagedDetail(t, val);
    // One frame for the whole block, from 7 to 187 pixels. The upright line starts at its top and
    // ends at 7 + 135 = 142, where it meets the rule at 141, so the three must be changed
    // together.
    t.band(Band::Footer).box("QRShape7", px(6), px(7), px(763), px(180));
    t.vline("QRShape1", px(480), px(7), px(2), px(135));
    t.hline("QRShape6", px(6), px(141), px(763), px(2));
    // deposit block
    text("QRLabel48", R(14, 30, 200, 24), QStringLiteral("ได้ชำระมัดจำไว้เป็นจำนวนเงิน"), cap);
    // The amount is right-aligned to 250 + 150 = 400, ten pixels before the unit. The second
    // amount, QRLabel39, has the same edges, so the two figures stand one under the other.
    text("QRLabel34", R(250, 32, 150, 22), {}, C(14, true), Qt::AlignRight);
    text("QRLabel35", R(410, 30, 60, 24), QStringLiteral("บาท"), cap);
    text("QRLabel32", R(25, 74, 445, 21), {}, E(12, false, true), Qt::AlignHCenter);
    text("QRLabel33", R(14, 108, 200, 24), QStringLiteral("คงค้างชำระอีก"), cap);
    text("QRLabel39", R(250, 110, 150, 22), {}, C(14, true), Qt::AlignRight);
    text("QRLabel42", R(410, 108, 60, 24), QStringLiteral("บาท"), cap);
    // totals
    text("QRLabel28", R(490, 12, 160, 27), QStringLiteral("รวมเงิน "), totalCap, Qt::AlignRight);
    // Rows follow at steps of 27 pixels, with tops at 12, 39, 66 and 93 for the captions and three
    // pixels lower for the figures. Figures end at 664 + 100 = 764, inside the frame that ends at
    // 769.
    text("QRLabel56", R(664, 15, 100, 22), {}, fig, Qt::AlignRight);
    text("QRLabel31", R(490, 39, 160, 27), QStringLiteral("ส่วนลด"), totalCap, Qt::AlignRight);
    text("QRLabel55", R(664, 42, 100, 22), {}, fig, Qt::AlignRight);
    text("QRLabel38", R(490, 66, 160, 27), QStringLiteral("ราคาหลังหักส่วนลด"), totalCap, Qt::AlignRight);
    text("QRLabel59", R(664, 69, 100, 22), {}, fig, Qt::AlignRight);
    text("QRLabel29", R(490, 93, 90, 27), QStringLiteral("ภาษี"), totalCap, Qt::AlignRight);
    text("TAX_RATE", R(586, 96, 30, 22), {}, C(14), Qt::AlignHCenter);
    text("QRLabel26", R(618, 96, 16, 22), QStringLiteral("%"), cap);
    text("QRLabel54", R(664, 96, 100, 22), {}, fig, Qt::AlignRight);
    text("QRLabel23", R(25, 155, 460, 22), {}, E(12, false, true));
    // The grand total starts at 150, below the rule at 141, and keeps the right edges of the rows
    // above it.
    text("QRLabel19", R(490, 150, 160, 27), QStringLiteral("รวมเงินทั้งสิ้น"), totalCap, Qt::AlignRight);
    text("QRLabel53", R(664, 153, 100, 22), {}, C(12, true), Qt::AlignRight);
    // Again four arrays read by one index and to be kept in step. The left edges and the last
    // caption differ from those of the loan table, so the two sets are not interchangeable.
    const double sx[4] = {20, 210, 405, 599};
    const char *lines[4] = {"QRShape5", "QRShape11", "QRShape15", "QRShape2"};
    const char *caps[4] = {"QRLabel25", "QRLabel44", "QRLabel24", "QRLabel58"};
    const QString thai[4] = {"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
    for (int i = 0; i < 4; ++i) {
        text(caps[i], R(sx[i], 200, 160, 22), thai[i], cap, Qt::AlignHCenter);
        // The line takes the left edge and width of its caption. Its rectangle ends at 250 + 24 =
        // 274 pixels, within the footer height of 309.
        t.hline(QLatin1String(lines[i]), px(sx[i]), px(250), px(160), px(24));
    }
    return t.t;
}
