#include "pos/poskeymap.h"

#include <QtCore/qnamespace.h>

namespace
{

// What a key needs before its action applies.
enum Need : unsigned {
    Always = 0,
    NumberPad = 1u << 0,         // the number pad's key only
    OpenBill = 1u << 1,          // a bill whose header is stored
    Lines = 1u << 2,             // with lines in the grid
    NotOnCash = 1u << 3,         // locked while the cash page shows: the change stays the bill's
    OnMain = 1u << 4,            // on the sale page only
    DetailedOnly = 1u << 5,      // the detailed screen only
    SearchEnabled = 1u << 6,     // no bill under way (the customer search is offered)
    SearchDisabled = 1u << 7,    // a bill under way
    OnProducts = 1u << 8,        // on the product list page
    OnCustomers = 1u << 9,       // on the customer page
    InProductGrid = 1u << 10,    // the focus in the product list
    InCustomerGrid = 1u << 11,   // the focus in the customer list
    OutsideLists = 1u << 12,     // the focus in neither the customer nor the reprint list
    OutsideCashField = 1u << 13, // the focus not in the amount received
    GoesOn = 1u << 14,           // when it does not apply, the key reaches the focused field
};

struct KeyRow {
    int key;
    unsigned needs;
    PosAction action;
};

// The rows of one key are tried in order; the first that applies wins.
const KeyRow keyRows[] = {
    {Qt::Key_Escape, OnProducts, PosAction::ProductListBack},
    {Qt::Key_Escape, OnCustomers, PosAction::CustomerListCancel},
    {Qt::Key_Escape, Always, PosAction::LeaveEntryOrDeleteBill},
    {Qt::Key_F1, Always, PosAction::ProductSearch},
    {Qt::Key_F2, SearchDisabled, PosAction::Favourites},
    {Qt::Key_F3, OpenBill | NotOnCash, PosAction::BillDiscountBaht},
    {Qt::Key_F4, OpenBill | NotOnCash, PosAction::BillDiscountPercent},
    {Qt::Key_F5, SearchEnabled, PosAction::FindCustomer},
    {Qt::Key_F6, OpenBill, PosAction::QuickKeysPage1},
    {Qt::Key_F7, OpenBill | DetailedOnly, PosAction::QuickKeysPage2},
    {Qt::Key_F8, NotOnCash, PosAction::ProductList},
    {Qt::Key_F9, OpenBill | NotOnCash, PosAction::Quantity},
    {Qt::Key_F11, OpenBill | NotOnCash, PosAction::LineDiscount},
    {Qt::Key_F12, Always, PosAction::EndSale},
    {Qt::Key_Print, Always, PosAction::ReprintList},
    {Qt::Key_Delete, OpenBill | OnMain, PosAction::DeleteLine},
    {Qt::Key_Up, OpenBill | Lines | OutsideLists | GoesOn, PosAction::PreviousLine},
    {Qt::Key_Down, OpenBill | Lines | OutsideLists | GoesOn, PosAction::NextLine},
    {Qt::Key_Return, InProductGrid | GoesOn, PosAction::TakeListedProduct},
    {Qt::Key_Enter, InProductGrid | GoesOn, PosAction::TakeListedProduct},
    {Qt::Key_Return, InCustomerGrid | GoesOn, PosAction::TakeListedCustomer},
    {Qt::Key_Enter, InCustomerGrid | GoesOn, PosAction::TakeListedCustomer},
    {Qt::Key_Asterisk, NumberPad | OpenBill | OnMain | GoesOn, PosAction::QuantityByPad},
    {Qt::Key_Minus, NumberPad | OpenBill | OnMain | OutsideCashField | GoesOn, PosAction::LineDiscountByPad},
};

bool applies(unsigned needs, bool keypad, const PosKeyState &s)
{
    const bool lists = s.focus == PosFocus::CustomerGrid || s.focus == PosFocus::ReprintGrid;
    const struct {
        Need need;
        bool met;
    } checks[] = {
        {NumberPad, keypad},
        {OpenBill, s.billOpen},
        {Lines, s.billHasLines},
        {NotOnCash, s.page != PosPage::Cash},
        {OnMain, s.page == PosPage::Main},
        {DetailedOnly, s.screen == PosScreen::Detailed},
        {SearchEnabled, s.customerSearchEnabled},
        {SearchDisabled, !s.customerSearchEnabled},
        {OnProducts, s.page == PosPage::Products},
        {OnCustomers, s.page == PosPage::Customers},
        {InProductGrid, s.focus == PosFocus::ProductGrid},
        {InCustomerGrid, s.focus == PosFocus::CustomerGrid},
        {OutsideLists, !lists},
        {OutsideCashField, s.focus != PosFocus::CashField},
    };
    for (const auto &c : checks)
        if ((needs & c.need) && !c.met)
            return false;
    return true;
}

struct CaptionRow {
    PosAction action;
    const char *thai;
    const char *simpleThai; // the simple screen's, where it differs
    const char *english;    // nullptr: the Thai caption in every language
};

const CaptionRow captionRows[] = {
    {PosAction::FindCustomer, "F5 &ค้นหา", nullptr, "F5 Search"},
    {PosAction::LeaveEntryOrDeleteBill, "ESC ลบใบสำคัญ", nullptr, "ESC Delete Bill"},
    {PosAction::EndSale, "F12  &จบการขาย", nullptr, "F12 Post Bill"},
    {PosAction::BillDiscountBaht, "F3  ลดรวมเงิน&สด บาท", nullptr, nullptr},
    {PosAction::BillDiscountPercent, "F4  ลดรวมเงิน&สด เปอร์เซ็นต์", nullptr, nullptr},
    {PosAction::DeleteLine, "DELETE  ลบรายการย่อย", nullptr, nullptr},
    {PosAction::Quantity, "F9, * จำนวน", nullptr, "F9 Qty"},
    {PosAction::LineDiscount, "F11, - ส่วนลด %", nullptr, "F11 Discount %"},
    {PosAction::ProductList, "F8  ค้น&หา", "F8  ค้&น", "F8 Search"},
    {PosAction::ProductSearch, "F1", nullptr, nullptr},
    {PosAction::Favourites, "F2", nullptr, nullptr},
    {PosAction::QuickKeysPage1, "1 (F6)", nullptr, nullptr},
    {PosAction::QuickKeysPage2, "2 (F7)", nullptr, nullptr},
    {PosAction::CustomerListCancel, "ESC ยกเลิก", nullptr, nullptr},
    {PosAction::ProductListBack, "ESC ยกเลิก", nullptr, "Cancel / Back"},
};

} // namespace

PosKeyOutcome PosKeyMap::resolve(int key, bool keypad, const PosKeyState &state)
{
    PosKeyOutcome out;
    bool known = false;
    bool goesOn = true;
    for (const KeyRow &row : keyRows) {
        if (row.key != key)
            continue;
        known = true;
        goesOn = goesOn && (row.needs & GoesOn);
        if (applies(row.needs, keypad, state)) {
            out.action = row.action;
            out.consumed = true;
            return out;
        }
    }
    // A function key that does not apply here is swallowed; a typing key reaches its field.
    out.consumed = known && !goesOn;
    return out;
}

QString PosKeyMap::caption(PosAction action, PosScreen screen, bool english)
{
    for (const CaptionRow &row : captionRows) {
        if (row.action != action)
            continue;
        if (english && row.english)
            return QString::fromUtf8(row.english);
        return QString::fromUtf8(screen == PosScreen::Simple && row.simpleThai ? row.simpleThai : row.thai);
    }
    return {};
}
