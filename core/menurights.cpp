/*
 * Ties the numbered user rights to main-menu items and captions through one static table, where
 * right n is row n - 1. Lookups go both ways: itemsOfRight splits a row's item list, and
 * rightOfItem searches those lists. The two item lists for login and logout are written out
 * separately and must use the same item names as the table, or an item there is governed by no
 * right.
 */
#include "core/menurights.h"

#include <array>

namespace
{
// An empty items string marks a right without a menu item, and an empty english string one without
// an English caption.
struct RightDef {
    const char16_t *thai;
    const char16_t *english;
    const char *items; // comma-separated menu items
};

// Row order is the right number, so inserting or moving a row shifts the meaning of the rights
// after it; row 9 must stay the one EditSaleRight names. One row too few still compiles and leaves
// null pointers in the last entry.
const std::array<RightDef, MenuRights::Count> &defs()
{
    static const std::array<RightDef, MenuRights::Count> d = {{
        {u"กำหนดเลขใบสำคัญ", u"Bill", "mmCheck_Head"},
        {u"เลือกฐานข้อมูล", u"Choose Database", "mmlan"},
        {u"EXPORT ข้อมูลไป สนง.ใหญ่", u"Export data", ""},
        {u"ลดขนาดข้อมูล", u"Cut Database", "mmcut"},
        {u"ค้นหาสินค้า", u"Search", "mmsearch"},
        {u"ซื้อ / รับสินค้าเข้า", u"In Stock <Buy>", "mminstock"},
        {u"เปิดลิ้นชักเก็บเงิน", u"", "mmcash"},
        {u"ขาย - จำหน่าย", u"Out Stock <Sale>", "mmoutstock"},
        {u"แก้ไขการ ขาย - จำหน่าย", u"", ""},
        {u"ใบลดหนี้", u"Credit Note", "mmcredit_note"},
        {u"ใบสั่งซื้อ", u"Purchase Order", "mmorder"},
        {u"ใบเสนอราคา", u"Quotation", "mmquotation"},
        {u"ใบวางบิล", u"Billing Note", "mmpbill"},
        {u"ใบรับวางบิล", u"Planing Bill", "mmrbill"},
        {u"ขาย - จำหน่ายหน้าร้าน POS", u"P.O.S", ""},
        {u"ทะเบียนสินค้า/จัดชุด", u"Product", "mmref_product,mmref_how,mmproduct_group"},
        {u"ทะเบียนลูกค้า (Customer)", u"Customer", "mmref_customer"},
        {u"ทะเบียนผู้ขาย  (Supplyer)", u"Supplier", "mmref_supply"},
        {u"ทะเบียนพนักงาน", u"Sales", "mmref_sale"},
        {u"ระดับราคาสินค้า", u"Level Price", "mmref_scale,mmref_scale_mix"},
        {u"กำหนดปุ่มขายด่วน", u"Hot Sale", "mmref_short"},
        {u"ตั้งค่าการพิมพ์", u"Set Printing", "mmref_print"},
        {u"สถานประกอบการ / ลงทะเบียน", u"Set Office", "mmref_office"},
        {u"ตั้งค่าระบบการทำงาน / ลงทะเบียน", u"Set System", "mmref_sys"},
        {u"รายงานสินค้า", u"Report Product",
         "mmrep_product,mmrep_in_stock,mmrep_out_stock,mmrep_in_stock_sn,mmrep_out_stock_sn"},
        {u"รายงาน ซื้อ - ขาย", u"Report Buy-Sale", "mmrep_buy,mmrep_sale"},
        {u"รายงานทะเบียนลูกค้า ผู้ขาย พนักงาน", u"Report customer", "mmrep_cust,mmrep_supply,mmrep_sale_person"},
        {u"รายงานรายรับ รายจ่าย", u"Report Debit,Credit", "mmrep_in_out,mmrep_profit"},
        {u"รายงานวิเคราะห์การขาย", u"Report Analysis",
         "mmrep_stockcard,mmrep_ana_name,mmrep_ana_cust,mmrep_history_cust,mmrep_ana_group_supply,mmrep_ana_group"},
        {u"พิมพ์เช็ค", u"Print Cheque", "mmprint_barcode,mmprint_cheque"},
    }};
    return d;
}
} // namespace

namespace MenuRights
{

// Each name here also appears in a row of defs(), so rightOfItem finds a right for it. A new item
// needs an entry in both places.
QStringList workItems()
{
    return {QStringLiteral("mmCheck_Head"),
            QStringLiteral("mmcut"),
            QStringLiteral("mmsearch"),
            QStringLiteral("mminstock"),
            QStringLiteral("mmoutstock"),
            QStringLiteral("mmcredit_note"),
            QStringLiteral("mmorder"),
            QStringLiteral("mmquotation"),
            QStringLiteral("mmpbill"),
            QStringLiteral("mmrbill"),
            QStringLiteral("mmcash"),
            QStringLiteral("mmref_product"),
            QStringLiteral("mmref_how"),
            QStringLiteral("mmproduct_group"),
            QStringLiteral("mmref_customer"),
            QStringLiteral("mmref_supply"),
            QStringLiteral("mmref_sale"),
            QStringLiteral("mmref_scale"),
            QStringLiteral("mmref_scale_mix"),
            QStringLiteral("mmref_short"),
            QStringLiteral("mmref_print"),
            QStringLiteral("mmref_office"),
            QStringLiteral("mmref_sys"),
            QStringLiteral("mmrep_product"),
            QStringLiteral("mmrep_buy"),
            QStringLiteral("mmrep_sale"),
            QStringLiteral("mmrep_cust"),
            QStringLiteral("mmrep_supply"),
            QStringLiteral("mmrep_sale_person"),
            QStringLiteral("mmrep_in_out"),
            QStringLiteral("mmrep_profit"),
            QStringLiteral("mmrep_stockcard"),
            QStringLiteral("mmrep_ana_name"),
            QStringLiteral("mmrep_ana_cust"),
            QStringLiteral("mmrep_ana_group_supply"),
            QStringLiteral("mmrep_history_cust"),
            QStringLiteral("mmrep_ana_group"),
            QStringLiteral("mmprint_barcode"),
            QStringLiteral("mmprint_cheque"),
            QStringLiteral("mmlan")};
}

// All four belong to right 25, whose fifth item, mmrep_product, is in workItems instead. One right
// can therefore span both lists, which have no item in common.
QStringList rightItems()
{
    return {QStringLiteral("mmrep_in_stock"), QStringLiteral("mmrep_in_stock_sn"), QStringLiteral("mmrep_out_stock"),
            QStringLiteral("mmrep_out_stock_sn")};
}

QStringList itemsOfRight(int n)
{
    if (n < 1 || n > Count)
        return {};
    // SkipEmptyParts makes an empty items string an empty list rather than a list with one empty
    // name. Blanks are not trimmed, so the table must have none around its commas. Right 20 gives
    // mmref_scale and mmref_scale_mix.
    return QString::fromLatin1(defs()[n - 1].items).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int rightOfItem(const QString &item)
{
    // Whole names are compared, so mmref_scale does not match mmref_scale_mix. The lowest right
    // wins if an item were listed twice; mmref_how gives 16.
    for (int n = 1; n <= Count; ++n)
        if (itemsOfRight(n).contains(item))
            return n;
    return 0;
}

QString caption(int n)
{
    // A number outside 1 to Count gives a null string instead of reading past the table.
    return (n < 1 || n > Count) ? QString() : QString::fromUtf16(defs()[n - 1].thai);
}

QString englishCaption(int n)
{
    // Rights 7 and 9 have no English text and come back empty, just like a number out of range.
    return (n < 1 || n > Count) ? QString() : QString::fromUtf16(defs()[n - 1].english);
}

} // namespace MenuRights
