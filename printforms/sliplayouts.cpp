// The members of the counter-slip family. Positions in millimetres from each band's top-left
// corner; the printed column of the 2.5-inch roll is 0.3-48.1 mm, of the 3-inch roll 2.4-59.0 mm.

#include "printforms/sliplayout.h"

#include <QHash>

namespace
{

using R = SlipRole;

// Base of all item helpers. The rectangle is left, top, width, height, so a right edge is the
// first number plus the third. The helpers below take an item by value and return the changed
// copy, which lets them be nested in any order as long as they set different fields.
SlipItem it(SlipRole role, const char *name, QRectF rect, double pt = 12, bool bold = false)
{
    SlipItem s;
    s.role = role;
    s.name = QLatin1String(name);
    s.rect = rect;
    s.pt = pt;
    s.bold = bold;
    return s;
}

SlipItem fixed(const char *name, QRectF rect, const QString &thai, const QString &english, double pt = 12,
               bool bold = false)
{
    // An empty English wording is allowed and means that the Thai text prints in both languages.
    SlipItem s = it(R::Fixed, name, rect, pt, bold);
    s.text = thai;
    s.english = english;
    return s;
}

SlipItem rule(const char *name, QRectF rect)
{
    // The point size of a rule is left at its default, since a line is drawn without a font.
    return it(R::Rule, name, rect);
}

SlipItem right(SlipItem s)
{
    // Aligns within the item's own rectangle, so amounts line up only if their right edges agree.
    // Of nested right and centre the outer one wins.
    s.align = Qt::AlignRight;
    return s;
}

SlipItem centre(SlipItem s)
{
    s.align = Qt::AlignHCenter;
    return s;
}

SlipItem eucrosia(SlipItem s)
{
    s.eucrosia = true;
    return s;
}

SlipItem wrap(SlipItem s, bool grow = false)
{
    // Sets both flags, so a plain wrap() around a growing item would take its growth away again.
    s.wrap = true;
    s.grow = grow;
    return s;
}

// A value of any length: wrapped within its width, the band growing with it (the roll is cut
// to what was printed).
SlipItem grows(SlipItem s)
{
    return wrap(s, true);
}

// A short value in a narrow field: one line, cut at the field's edge.
SlipItem cut(SlipItem s)
{
    // Has no effect on an item that also wraps, because the form tests wrap first.
    s.cut = true;
    return s;
}

SlipItem underline(SlipItem s)
{
    s.underline = true;
    return s;
}

SlipRow row(SlipFigure f, const char *caption, const char *value, const QString &thai, const QString &english)
{
    // The initialiser follows the field order of SlipRow; the two names and the two wordings are
    // of the same types, so a swap would compile.
    return {f, QLatin1String(caption), QLatin1String(value), thai, english};
}

// The VAT row of the VAT kinds: the rate is the bill's own, filled in at set-up.
SlipRow vatRow()
{
    // Both captions are only the design's wording: the set-up writes a new one whenever the row is
    // shown. The older slip shares this row and, as its language is fixed to Thai, never shows the
    // English one.
    return row(SlipFigure::Vat, "QRLabel29", "QRLabel54", QStringLiteral("ภาษี 7 %"), QStringLiteral("Vat 7 %"));
}

// One string with its own line breaks, so each condition starts on a new line and long ones wrap
// further within the item's width.
const QString ExchangeTerms =
    QStringLiteral("กรณีสินค้ามีปัญหา ยินดีรับเปลี่ยนสินค้า \n"
                   "ภายใน  7 วันทำการ สินค้า กล่อง อุปกรณ์ จะต้องอยู่ในสภาพสมบูรณ์100% ไม่รับเปลี่ยนสินค้ากรณีดังนี้\n"
                   "1. ซื้อไปแล้วสินค้าไม่มีปัญหา แต่ลูกค้าไม่พึงพอใจในตัวผลิตภัณฑ์สินค้าเอง\n"
                   "2. ลูกค้าต้องการเปลี่ยนสินค้า ข้ามรุ่น หรือลูกค้าซื้อสินค้าผิดรุ่นไปเอง");

// The 2.5-inch detail slip; the label slip is drawn from it.
SlipLayout detail25()
{
    // Every field not set here keeps its default from SlipLayout. label25 starts from this result,
    // so a change to the line positions, the rows or the shared settings changes the label slip as
    // well.
    SlipLayout l;
    l.className = QStringLiteral("TfPos_Slip_Detail25_add");
    l.roll80 = false;
    l.bottomMarginMm = 9.906;
    l.shopAddress = SlipLayout::ShopAddress::TrimmedTelFax;
    l.footer = SlipLayout::Footer::NotTaxInvoice;
    l.columnLeftMm = 0.3;
    // The widest items reach this edge exactly: the address starts at 1.3 and is 46.8 wide, which
    // ends at 48.1.
    l.columnRightMm = 48.1;
    // Covers the column captions, which end at 51.6 + 5.6 = 57.2 mm.
    l.headerMm = 58.2;
    l.header = {
        it(R::Logo, "QRImage1", {1.1, 1.3, 13.2, 13.2}),
        right(it(R::Number, "QRDBText1", {21.7, 1.1, 25.7, 6.1}, 12, true)),
        right(it(R::Date, "QRDBText3", {22.0, 6.1, 25.4, 6.1}, 12, true)),
        right(it(R::Time, "QRSysData1", {33.4, 10.8, 14.0, 5.0}, 11, true)),
        grows(it(R::ShopName, "QRLabel20", {1.1, 14.8, 46.6, 6.1})),
        grows(it(R::ShopAddress, "QRMemo1", {1.3, 20.1, 46.8, 13.0}, 10, true)),
        rule("QRShape1", {0.3, 33.3, 47.1, 2.4}),
        eucrosia(fixed("QRLabel4", {1.1, 34.9, 7.6, 5.6}, QStringLiteral("ลูกค้า"), QStringLiteral("Cust."), 11)),
        // One line of its font high (the table's 5.6 mm holds 5.0 of text): a wrapped name then
        // pushes the address down by its added lines, as far below as one line leaves it.
        wrap(it(R::CustomerName, "QRDBText8", {9.3, 34.9, 38.1, 5.0}, 11, true), true),
        grows(it(R::CustomerAddress, "QRMemo2", {1.3, 38.9, 46.8, 9.3}, 10, true)),
        rule("QRShape3", {0.3, 48.7, 47.1, 2.4}),
        underline(
            fixed("QRLabel13", {1.3, 51.6, 14.0, 5.6}, QStringLiteral("รายการ"), QStringLiteral("Descript"), 11, true)),
        right(underline(fixed("QRLabel14", {30.9, 51.6, 16.7, 5.6}, QStringLiteral("จำนวนเงิน"),
                              QStringLiteral("Amount"), 11, true))),
    };
    // Two printed rows per bill line: the name, then quantity, unit, price and amount from 4.2 to
    // 9.2 mm. The set-up also multiplies this height by the number of lines to size the roll.
    l.lineMm = 9.3;
    l.line = {
        grows(it(R::LineName, "QRDBText4", {1.3, 0.0, 45.5, 5.6}, 11, true)),
        right(it(R::LineQty, "QRDBText2", {0.3, 4.2, 6.6, 5.0}, 10, true)),
        cut(it(R::LineUnit, "QRDBText7", {7.4, 4.2, 7.9, 5.0}, 10, true)),
        fixed("QRLabel2", {15.4, 4.2, 4.0, 5.0}, QStringLiteral("x"), QStringLiteral("Qty."), 10, true),
        // Right of the caption "x" / "Qty." also for a five-digit unit price.
        right(it(R::LineUnitPrice, "QRDBText6", {20.2, 4.2, 11.4, 5.0}, 10, true)),
        right(it(R::LineAmount, "QRDBText5", {29.6, 4.2, 17.5, 5.0}, 10, true)),
    };
    l.rowTopMm = 2.4;
    l.rowPitchMm = 5.15;
    l.captionLeft = 10.3;
    // Captions end at 27.0 and values start at 27.5, so the right-aligned texts of both columns
    // cannot touch. Values end at 47.6.
    l.captionWidth = 16.7;
    l.valueLeft = 27.5;
    l.valueWidth = 20.1;
    l.rowValueBold = true;
    // Printed in this order. The VAT row sits between discount and grand total, so the figures
    // read as a sum; on a kind without VAT it is dropped and the rows below move up one pitch.
    l.rows = {
        row(SlipFigure::Total, "QRLabel19", "QRLabel56", QStringLiteral("รวมเงิน"), QStringLiteral("Total")),
        row(SlipFigure::Discount, "QRLabel8", "QRLabel9", QStringLiteral("ส่วนลด"), QStringLiteral("Discount")),
        vatRow(),
        row(SlipFigure::Grand, "QRLabel10", "QRLabel11", QStringLiteral("เป็นเงิน"), QStringLiteral("Grand Total")),
        row(SlipFigure::Cash, "QRLabel3", "QRLabel57", QStringLiteral("รับมา"), QStringLiteral("Cash")),
        row(SlipFigure::Change, "QRLabel6", "QRLabel58", QStringLiteral("เงินทอน"), QStringLiteral("Change")),
    };
    // The rectangle starts above the band and runs from -1.0 to 1.4, which keeps it clear of the
    // first row at 2.4.
    l.summaryHead = {rule("QRShape2", {0.8, -1.0, 46.3, 2.4})};
    // These tops count from the end of the rows. On a bill with VAT the six rows end at 2.4 + 6 x
    // 5.15 = 33.3, so the footer stands at 37.1 and the band is 33.3 + 11.9 = 45.2 mm high.
    l.tail = {
        rule("QRShape4", {0.8, 1.2, 46.3, 2.4}),
        centre(it(R::Footer, "QRLabel12", {0.3, 3.8, 46.3, 6.1})),
    };
    l.tailMm = 11.9;
    return l;
}

SlipLayout label25()
{
    // Works on a copy, so the changes below leave the detail slip as it is. Roll width, bottom
    // margin, address style, footer rule, rows and line positions are taken over.
    SlipLayout l = detail25();
    l.className = QStringLiteral("TfPos_Slip_Detail25_label");
    l.marginsFromSettings = false; // printed at the paper's corner
    // About 10 mm less than the detail slip, because there is no customer address and the column
    // captions move up from 51.6 to 41.8.
    l.headerMm = 48.2;
    // The whole list is replaced and not edited. That also frees the name QRMemo2, which the
    // detail slip uses for the customer's address and the terms below take over.
    l.header = {
        it(R::Logo, "QRImage1", {1.1, 1.3, 13.2, 13.2}),
        right(it(R::Number, "QRDBText1", {21.7, 1.1, 25.7, 6.1})),
        right(it(R::Date, "QRDBText3", {22.0, 6.1, 25.4, 6.1})),
        // Room for the time in a face wider than Arial where Arial is not installed.
        right(it(R::Time, "QRSysData1", {31.4, 11.4, 16.0, 5.0}, 10)),
        grows(eucrosia(it(R::ShopName, "QRLabel20", {1.1, 14.8, 46.6, 6.1}, 12, true))),
        grows(it(R::ShopAddress, "QRMemo1", {1.3, 20.1, 46.8, 13.5}, 10)),
        rule("QRShape1", {0.3, 33.3, 47.1, 2.4}),
        eucrosia(fixed("QRLabel4", {1.1, 34.9, 7.6, 5.6}, QStringLiteral("ลูกค้า"), QStringLiteral("Cust."), 11)),
        wrap(it(R::CustomerName, "QRDBText8", {9.3, 34.9, 38.1, 5.6}, 11), true),
        rule("QRShape3", {0.3, 39.4, 47.1, 2.4}),
        eucrosia(underline(fixed("QRLabel13", {1.3, 41.8, 14.0, 5.6}, QStringLiteral("รายการ"),
                                 QStringLiteral("Descript"), 11, true))),
        right(underline(fixed("QRLabel14", {30.9, 41.8, 16.7, 5.6}, QStringLiteral("จำนวนเงิน"),
                              QStringLiteral("Amount"), 11, true))),
    };
    // Index 3 is the time item. Inserting or moving an entry before it in the list above would
    // give the family to another item.
    l.header[3].family = QStringLiteral("Arial");
    // By reference, so the copied line items themselves change; only their weight differs from the
    // detail slip.
    for (SlipItem &s : l.line)
        s.bold = false;
    l.rowValueBold = false;
    l.rowCaptionEucrosia = true;
    // Without English wording, so the terms print in Thai under either language. The item grows,
    // as their wrapped length depends on the font.
    SlipItem terms = wrap(fixed("QRMemo2", {2.9, 9.2, 45.0, 37.8}, ExchangeTerms, {}, 10), true);
    // Appended, so the copied rule and footer stay in front of it.
    l.tail.append(terms);
    // Replaces the copied 11.9: the terms are designed down to 9.2 + 37.8 = 47.0 mm below the
    // rows.
    l.tailMm = 51.8;
    return l;
}

SlipLayout sum25()
{
    // Leaves lineMm at 0 and the line list empty, which together make a summary slip: no detail
    // band is built and the roll's length does not depend on the number of lines.
    SlipLayout l;
    l.className = QStringLiteral("TfPos_Slip_Sum25");
    l.roll80 = false;
    l.bottomMarginMm = 10;
    l.shopAddress = SlipLayout::ShopAddress::Trimmed;
    // A fixed choice, so neither the purpose nor the language changes the closing line.
    l.footer = SlipLayout::Footer::DeliveryNote;
    l.columnLeftMm = 0.5;
    l.columnRightMm = 48.2;
    // Ends exactly with the lower rule, 32.3 + 2.4 = 34.7.
    l.headerMm = 34.7;
    l.header = {
        it(R::Logo, "QRImage1", {0.8, 1.3, 13.2, 13.2}),
        right(it(R::Number, "QRDBText1", {23.0, 1.1, 24.9, 6.1})),
        right(it(R::Date, "QRDBText3", {23.3, 6.6, 24.6, 6.1})),
        grows(it(R::ShopName, "QRLabel20", {0.8, 15.9, 46.6, 6.1})),
        grows(it(R::ShopAddress, "QRLabel5", {0.5, 20.9, 46.6, 4.8}, 9)),
        rule("QRShape1", {0.8, 25.4, 47.4, 2.4}),
        fixed("QRLabel4", {0.8, 27.3, 7.6, 6.1}, QStringLiteral("ลูกค้า"), QStringLiteral("Cust.")),
        wrap(it(R::CustomerName, "QRDBText8", {8.7, 27.3, 38.9, 6.1}), true),
        rule("QRShape3", {0.8, 32.3, 47.4, 2.4}),
    };
    l.rowTopMm = 3.4;
    l.rowPitchMm = 4.8;
    l.captionLeft = 15.0;
    l.captionWidth = 12.0;
    l.valueLeft = 27.8;
    l.valueWidth = 20.1;
    // The row captioned as total shows the grand total, that is the amount after discount and VAT
    // and the one the change was reckoned from. Without a VAT row these three stand on every kind
    // and end at 3.4 + 3 x 4.8 = 17.8 mm.
    l.rows = {
        row(SlipFigure::Grand, "QRLabel19", "QRLabel56", QStringLiteral("รวมเงิน"), QStringLiteral("Total")),
        row(SlipFigure::Cash, "QRLabel3", "QRLabel57", QStringLiteral("รับมา"), QStringLiteral("Cash")),
        row(SlipFigure::Change, "QRLabel6", "QRLabel58", QStringLiteral("เงินทอน"), QStringLiteral("Change")),
    };
    l.tail = {
        rule("QRShape2", {0.5, 2.6, 47.4, 2.4}),
        centre(it(R::Footer, "QRLabel1", {1.1, 4.7, 46.6, 6.1})),
    };
    // Leaves a little paper below the footer, which ends at 4.7 + 6.1 = 10.8.
    l.tailMm = 11.6;
    return l;
}

// The 3-inch detailed and summary slips of both programs.
SlipLayout slipDetail()
{
    SlipLayout l;
    l.className = QStringLiteral("TfPos_Slip_Detail");
    l.roll80 = true;
    l.bottomMarginMm = 10;
    // This style carries no telephone; the header below has an item of its own for it.
    l.shopAddress = SlipLayout::ShopAddress::Trimmed;
    l.footer = SlipLayout::Footer::ByPurpose;
    // Lets the layout option hide the document number. No other layout in this table sets it, so
    // they print theirs in any case.
    l.numberOption = true;
    l.columnLeftMm = 2.4;
    l.columnRightMm = 59.0;
    l.headerMm = 46.8;
    l.header = {
        it(R::Logo, "QRImage1", {3.2, 1.3, 15.6, 16.7}),
        right(it(R::Number, "QRDBText1", {33.3, 1.1, 25.7, 6.1}, 12, true)),
        right(it(R::Date, "QRDBText3", {33.6, 6.1, 25.4, 6.1}, 12, true)),
        right(it(R::Time, "QRSysData1", {39.0, 11.4, 20.0, 5.6}, 12, true)),
        grows(it(R::ShopName, "QRLabel20", {3.2, 19.3, 55.0, 6.1}, 12, true)),
        grows(it(R::ShopAddress, "QRLabel5", {2.9, 24.6, 55.6, 5.0}, 12, true)),
        it(R::ShopTel, "QRLabel7", {2.9, 29.1, 55.6, 5.0}, 12, true),
        rule("QRShape1", {2.9, 32.8, 56.1, 1.5}),
        fixed("QRLabel4", {3.2, 34.4, 9.0, 5.6}, QStringLiteral("ลูกค้า"), QStringLiteral("Cust."), 12, true),
        wrap(it(R::CustomerName, "QRDBText8", {12.4, 34.4, 46.3, 5.6}, 12, true), true),
        rule("QRShape3", {2.9, 38.9, 56.1, 1.5}),
        underline(
            fixed("QRLabel13", {2.9, 41.0, 20.0, 5.6}, QStringLiteral("รายการ"), QStringLiteral("Descript"), 12, true)),
        right(underline(fixed("QRLabel14", {44.7, 41.0, 14.0, 5.6}, QStringLiteral("จำนวนเงิน"),
                              QStringLiteral("Amount"), 12, true))),
    };
    // The second row of a line ends at 6.3 + 5.6 = 11.9 mm. Five lines add 61 mm to the roll.
    l.lineMm = 12.2;
    // Unlike on the narrow slip, a long unit wraps and lets the band grow instead of being cut.
    // The unit price is left-aligned so that it follows the "x" directly, which ends at 20.1 + 2.4
    // = 22.5.
    l.line = {
        grows(it(R::LineName, "QRDBText4", {2.9, 0.0, 55.6, 6.1}, 14, true)),
        right(it(R::LineQty, "QRDBText2", {2.6, 6.1, 5.6, 5.6}, 12, true)),
        wrap(it(R::LineUnit, "QRDBText7", {9.0, 6.3, 10.1, 5.6}, 12, true), true),
        fixed("QRLabel2", {20.1, 5.8, 2.4, 5.6}, QStringLiteral("x"), {}, 12, true),
        it(R::LineUnitPrice, "QRDBText6", {22.5, 6.3, 16.4, 5.6}, 12, true),
        right(it(R::LineAmount, "QRDBText5", {39.2, 6.1, 19.6, 5.6}, 12, true)),
    };
    l.rowTopMm = 2.4;
    l.rowPitchMm = 5.1;
    l.captionLeft = 21.7;
    l.captionWidth = 16.7;
    // Values end at 38.9 + 20.1 = 59.0, the right edge of the printed column.
    l.valueLeft = 38.9;
    l.valueWidth = 20.1;
    l.rowValueBold = true;
    // Same six figures and item names as on the narrow detail slip. Names need to be unique only
    // within one layout, as each form holds a single one.
    l.rows = {
        row(SlipFigure::Total, "QRLabel19", "QRLabel56", QStringLiteral("รวมเงิน"), QStringLiteral("Total")),
        row(SlipFigure::Discount, "QRLabel8", "QRLabel9", QStringLiteral("ส่วนลด"), QStringLiteral("Discount")),
        vatRow(),
        row(SlipFigure::Grand, "QRLabel10", "QRLabel11", QStringLiteral("เป็นเงิน"), QStringLiteral("Grand Total")),
        row(SlipFigure::Cash, "QRLabel3", "QRLabel57", QStringLiteral("รับมา"), QStringLiteral("Cash.")),
        row(SlipFigure::Change, "QRLabel6", "QRLabel58", QStringLiteral("เงินทอน"), QStringLiteral("Change")),
    };
    l.summaryHead = {rule("QRShape2", {2.9, 0.0, 56.1, 1.5})};
    // The line of thanks has no English wording and so prints in Thai in both languages; it ends
    // at 15.8 mm, within the tail's 17.0.
    l.tail = {
        rule("QRShape4", {2.9, 0.9, 56.1, 1.5}),
        centre(it(R::Footer, "QRLabel12", {2.6, 3.9, 56.1, 6.1}, 12, true)),
        centre(fixed("QRLabel1", {2.6, 9.7, 56.1, 6.1}, QStringLiteral("ขอบพระคุณทุกท่านที่มาอุดหนุน"), {}, 12, true)),
    };
    l.tailMm = 17.0;
    return l;
}

SlipLayout slipSum()
{
    // The wide counterpart of sum25: again no line band, and the same three figures with the grand
    // total under the total's caption.
    SlipLayout l;
    l.className = QStringLiteral("TfPos_Slip_Sum");
    l.roll80 = true;
    l.bottomMarginMm = 10;
    l.shopAddress = SlipLayout::ShopAddress::Trimmed;
    // Here the purpose decides the closing line, and the language has a say only for purposes
    // other than Document and Receipt.
    l.footer = SlipLayout::Footer::ByPurposeSummary;
    l.columnLeftMm = 2.9;
    l.columnRightMm = 59.0;
    l.headerMm = 34.7;
    l.header = {
        it(R::Logo, "QRImage1", {3.2, 1.3, 13.2, 13.2}),
        right(it(R::Number, "QRDBText1", {32.0, 1.1, 26.7, 6.1})),
        right(it(R::Date, "QRDBText3", {32.3, 6.6, 26.5, 6.1})),
        grows(it(R::ShopName, "QRLabel20", {3.2, 15.1, 55.0, 6.1}, 12, true)),
        grows(it(R::ShopAddress, "QRLabel5", {2.9, 20.6, 55.6, 4.8}, 9)),
        rule("QRShape1", {2.9, 25.1, 56.1, 1.5}),
        eucrosia(fixed("QRLabel4", {3.4, 27.0, 8.0, 6.1}, QStringLiteral("ลูกค้า"), QStringLiteral("Cust."), 12, true)),
        wrap(it(R::CustomerName, "QRDBText8", {11.6, 27.0, 47.1, 6.1}), true),
        rule("QRShape3", {2.9, 32.0, 56.1, 1.5}),
    };
    l.rowTopMm = 3.4;
    l.rowPitchMm = 4.8;
    l.captionLeft = 21.7;
    l.captionWidth = 16.7;
    l.valueLeft = 38.9;
    l.valueWidth = 20.1;
    // Affects the captions alone; the form sets the values in CordiaUPC in every layout.
    l.rowCaptionEucrosia = true;
    l.rows = {
        row(SlipFigure::Grand, "QRLabel19", "QRLabel56", QStringLiteral("รวมเงิน"), QStringLiteral("Total")),
        row(SlipFigure::Cash, "QRLabel3", "QRLabel57", QStringLiteral("รับมา"), QStringLiteral("Cash.")),
        row(SlipFigure::Change, "QRLabel6", "QRLabel58", QStringLiteral("เงินทอน"), QStringLiteral("Change")),
    };
    l.tail = {
        rule("QRShape2", {2.9, 2.6, 56.1, 1.5}),
        centre(it(R::Footer, "QRLabel12", {3.4, 4.7, 55.0, 6.1})),
    };
    l.tailMm = 11.6;
    return l;
}

// The older generation's VAT slip: title by kind and purpose, the shop's tax number, the
// customer block, the VAT of the bill and its grand total in Thai words.
SlipLayout olderVat()
{
    SlipLayout l;
    l.className = QStringLiteral("tPos_Slip_Detail_Vat");
    l.roll80 = true;
    // Switches the form to the older rules: Thai wording throughout, no cash or change figures,
    // and a VAT row that stands even when the bill has no VAT to show.
    l.olderGeneration = true;
    l.bottomMarginMm = 5.08;
    // The address already ends with the telephone, so the header has no separate item for it. The
    // footer rule keeps its default without effect, because the tail has no footer item.
    l.shopAddress = SlipLayout::ShopAddress::AsStoredWithTel;
    l.columnLeftMm = 2.4;
    l.columnRightMm = 59.0;
    l.headerMm = 76.7;
    // Must match the header below. Without the block the items under it rise by 16.1 + 0.8 = 16.9
    // mm: the captions go from 71.7 to 54.8 and end at 59.8, within this height.
    l.headerShrunkMm = 61.1;
    // The customer block must stay above the last rule and the column captions, since the set-up
    // moves up whatever has a larger top than the block.
    l.header = {
        centre(eucrosia(it(R::Title, "QRLabel12", {2.6, 0.5, 56.1, 5.6}, 12, true))),
        right(it(R::Number, "QRDBText1", {33.3, 6.3, 25.7, 6.1})),
        right(it(R::Date, "QRDBText3", {33.6, 11.4, 25.4, 6.1})),
        it(R::Logo, "QRImage1", {3.2, 6.6, 13.2, 13.2}),
        grows(centre(eucrosia(it(R::ShopName, "QRLabel20", {2.4, 19.6, 55.0, 5.6}, 12, true)))),
        grows(centre(eucrosia(it(R::ShopAddress, "QRRichText1", {2.4, 24.6, 55.6, 16.4})))),
        centre(eucrosia(it(R::ShopTaxId, "QRLabel9", {2.4, 40.7, 56.1, 4.5}, 10))),
        rule("QRShape1", {2.9, 45.5, 56.1, 2.4}),
        eucrosia(fixed("QRLabel4", {3.2, 47.6, 7.6, 5.6}, QStringLiteral("ลูกค้า"), {})),
        eucrosia(wrap(it(R::CustomerName, "QRDBText8", {11.4, 47.6, 47.4, 5.3}, 11), true)),
        grows(eucrosia(it(R::CustomerBlock, "QRRichText2", {2.6, 53.4, 55.6, 16.1}))),
        rule("QRShape5", {2.9, 68.8, 56.1, 1.6}),
        underline(eucrosia(fixed("QRLabel1", {2.9, 71.7, 10.0, 5.0}, QStringLiteral("จำนวน"), {}, 11, true))),
        underline(eucrosia(fixed("QRLabel5", {24.3, 71.7, 12.0, 5.0}, QStringLiteral("รายการ"), {}, 11, true))),
        underline(eucrosia(fixed("QRLabel7", {44.0, 71.7, 14.9, 5.0}, QStringLiteral("จำนวนเงิน"), {}, 11, true))),
    };
    l.lineMm = 5.0;
    // One row per bill line with quantity, name and amount. The name may fill the gap up to 45.0,
    // where the amount starts, and wraps beyond that.
    l.line = {
        it(R::LineQty, "QRDBText2", {2.9, 0.0, 6.3, 5.0}),
        grows(it(R::LineName, "QRDBText4", {10.3, 0.0, 34.7, 5.0})),
        right(it(R::LineAmount, "QRDBText5", {45.0, 0.0, 13.5, 5.0})),
    };
    l.rowTopMm = 2.4;
    l.rowPitchMm = 5.4;
    l.captionLeft = 19.8;
    l.captionWidth = 18.6;
    l.valueLeft = 38.9;
    l.valueWidth = 20.1;
    l.rowCaptionEucrosia = true;
    // Since the VAT row always stands here, the rows end at 2.4 + 3 x 5.4 = 18.6 mm on every bill,
    // and the band is 18.6 + 16.6 = 35.2 mm high before any growth.
    l.rows = {
        row(SlipFigure::Total, "QRLabel128", "QRLabel56", QStringLiteral("รวมเงิน"), {}),
        vatRow(),
        row(SlipFigure::Grand, "QRLabel11", "QRLabel53", QStringLiteral("เป็นเงิน"), {}),
    };
    l.summaryHead = {rule("QRShape2", {2.9, 0.0, 56.1, 1.5})};
    // Grows because the length of the words follows the amount; a large total can need a second
    // line.
    SlipItem words = grows(right(it(R::Words, "QRMemo1", {2.9, 3.4, 55.8, 5.0}, 10)));
    l.tail = {
        rule("QRShape6", {2.9, 0.2, 56.1, 1.5}),
        words,
        rule("QRShape7", {2.9, 8.1, 56.1, 1.5}),
    };
    l.tailMm = 16.6;
    return l;
}

const QHash<QString, SlipLayout> &layouts()
{
    // Built on the first call and not changed afterwards, so references and pointers into it stay
    // valid until the program ends.
    static const QHash<QString, SlipLayout> all = [] {
        QHash<QString, SlipLayout> h;
        // A new slip has to be added to this list to be found. The class name is the key, so a
        // repeated name would replace the earlier layout.
        for (const SlipLayout &l : {detail25(), label25(), sum25(), slipDetail(), slipSum(), olderVat()})
            h.insert(l.className, l);
        return h;
    }();
    return all;
}

} // namespace

const SlipLayout *FindSlipLayout(const QString &className)
{
    auto i = layouts().constFind(className);
    // The pointer leads into the static table: the caller must not delete it and may keep it, as
    // SlipForm does with its reference. The name must match exactly, including case.
    return i == layouts().constEnd() ? nullptr : &i.value();
}

QStringList SlipLayoutNames()
{
    QStringList names = layouts().keys();
    // A hash gives its keys in no fixed order, so they are sorted to return the same list each
    // time.
    names.sort();
    return names;
}
