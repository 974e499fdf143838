#pragma once

#include "pos/posbill.h"

#include <QString>

// What a key of the sale screens does.
enum class PosAction {
    None,
    ProductListBack,        // Esc on the product list page
    CustomerListCancel,     // Esc on the customer page
    LeaveEntryOrDeleteBill, // Esc elsewhere: gives up the entry being typed, else asks about the bill
    FindCustomer,           // F5
    PreviousLine,           // Up
    NextLine,               // Down
    TakeListedProduct,      // Enter in the product list
    TakeListedCustomer,     // Enter in the customer list
    ReprintList,            // Print
    EndSale,                // F12
    BillDiscountBaht,       // F3
    BillDiscountPercent,    // F4
    DeleteLine,             // Delete
    Quantity,               // F9: in touch mode through the keypad
    QuantityByPad,          // * of the number pad: straight into the field
    LineDiscount,           // F11: in touch mode through the keypad
    LineDiscountByPad,      // - of the number pad
    ProductSearch,          // F1
    Favourites,             // F2
    QuickKeysPage1,         // F6
    QuickKeysPage2,         // F7
    ProductList,            // F8
};

// The page of the sale screen and where the focus is, as far as the keys care.
enum class PosPage { Main, Cash, Reprint, Customers, Products };
enum class PosFocus { Other, ProductGrid, CustomerGrid, ReprintGrid, CashField };

struct PosKeyState {
    PosScreen screen = PosScreen::Detailed;
    PosPage page = PosPage::Main;
    PosFocus focus = PosFocus::Other;
    bool billOpen = false;              // the bill's header is stored
    bool billHasLines = false;          // and the line grid shows lines
    bool customerSearchEnabled = false; // F5 is offered: no bill under way
};

struct PosKeyOutcome {
    PosAction action = PosAction::None; // None: nothing to do
    bool consumed = false;              // false: the key goes on to the focused field
};

// The function keys of the sale screens as one table: the keyboard handler asks it what a key
// does, the on-screen keys take their captions from it.
namespace PosKeyMap
{

// keypad: the key came from the number pad.
PosKeyOutcome resolve(int key, bool keypad, const PosKeyState &state);
// The caption of the on-screen key or field label of an action; Thai, or English where the
// screen has an English caption for it. Empty for an action without one.
QString caption(PosAction action, PosScreen screen, bool english);

} // namespace PosKeyMap
