/*
 * Checks, row by row, which action and which consumed flag PosKeyMap::resolve returns for a key,
 * and that PosKeyMap::caption starts with the name of that key. The data functions describe a
 * situation as a small State. The test functions rebuild a State from the row's columns, and
 * keyState() turns it into the PosKeyState that resolve() takes. No window or key event is
 * involved: keys travel as plain int codes with a separate number pad flag.
 */
#include "pos/poskeymap.h"

#include <QtTest>

// QTest columns carry their values as meta types, so these enums are declared as such. The macro
// specialises a global Qt template and therefore has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(PosAction)
Q_DECLARE_METATYPE(PosPage)
Q_DECLARE_METATYPE(PosFocus)
Q_DECLARE_METATYPE(PosScreen)

// The function keys of the sale screens: what each key does where, what the cash page locks,
// which keys reach the focused field, and that each on-screen key's caption names its key.
class TestPosKeyMap : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with its table by name: the one ending in _data runs first, then the
    // test slot runs once per row. Renaming one of a pair means renaming the other.
    void resolve_data();
    void resolve();
    void captionsNameTheirKeys_data();
    void captionsNameTheirKeys();
};

namespace
{

// The defaults describe the detailed sale page with an open bill that has lines, so each situation
// below sets just what differs from that.
struct State {
    PosPage page = PosPage::Main;
    PosFocus focus = PosFocus::Other;
    bool billOpen = true;
    bool lines = true;
    PosScreen screen = PosScreen::Detailed;
};

PosKeyState keyState(const State &s)
{
    PosKeyState k;
    k.screen = s.screen;
    k.page = s.page;
    k.focus = s.focus;
    k.billOpen = s.billOpen;
    // Lines can't exist without a bill. A State with billOpen false and lines still at its default
    // true gives billHasLines false.
    k.billHasLines = s.billOpen && s.lines;
    // Customer search is the opposite of an open bill here, which is what separates the two F5
    // rows: FindCustomer without a bill, None with one.
    k.customerSearchEnabled = !s.billOpen;
    return k;
}

} // namespace

void TestPosKeyMap::resolve_data()
{
    // The names and types here must match the QFETCH calls in resolve(), and their order must
    // match the values streamed by the row helper.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("numberPad");
    QTest::addColumn<PosPage>("page");
    QTest::addColumn<PosFocus>("focus");
    QTest::addColumn<bool>("billOpen");
    QTest::addColumn<PosScreen>("screen");
    QTest::addColumn<PosAction>("action");
    QTest::addColumn<bool>("consumed");
    // With action None the last argument tells two cases apart: true means the key is swallowed,
    // false means it goes on to the focused field. Taking key as int also converts Qt::Key to the
    // column's type.
    const auto row = [](const char *name, int key, bool pad, State s, PosAction action, bool consumed) {
        QTest::newRow(name) << key << pad << s.page << s.focus << s.billOpen << s.screen << action << consumed;
    };
    // A const object without an initialiser compiles because State gives each member a default; a
    // new member needs one too.
    const State sale;
    State cash;
    cash.page = PosPage::Cash;
    State cashField = cash;
    cashField.focus = PosFocus::CashField;
    State noBill;
    noBill.billOpen = false;
    State products;
    products.page = PosPage::Products;
    products.focus = PosFocus::ProductGrid;
    State customers;
    customers.page = PosPage::Customers;
    customers.focus = PosFocus::CustomerGrid;
    // Closing the bill also turns customer search on, through keyState().
    customers.billOpen = false;
    State simple;
    simple.screen = PosScreen::Simple;

    // On the sale page with an open bill.
    row("F3 sale", Qt::Key_F3, false, sale, PosAction::BillDiscountBaht, true);
    row("F4 sale", Qt::Key_F4, false, sale, PosAction::BillDiscountPercent, true);
    row("F9 sale", Qt::Key_F9, false, sale, PosAction::Quantity, true);
    row("F11 sale", Qt::Key_F11, false, sale, PosAction::LineDiscount, true);
    // Same key code as the "* typed" row below; just the pad flag differs. True gives
    // QuantityByPad, false lets the character through to the field.
    row("pad * sale", Qt::Key_Asterisk, true, sale, PosAction::QuantityByPad, true);
    row("pad - sale", Qt::Key_Minus, true, sale, PosAction::LineDiscountByPad, true);
    row("Delete sale", Qt::Key_Delete, false, sale, PosAction::DeleteLine, true);
    row("F8 sale", Qt::Key_F8, false, sale, PosAction::ProductList, true);
    row("F12 sale", Qt::Key_F12, false, sale, PosAction::EndSale, true);
    row("Up sale", Qt::Key_Up, false, sale, PosAction::PreviousLine, true);
    row("Down sale", Qt::Key_Down, false, sale, PosAction::NextLine, true);
    row("Esc sale", Qt::Key_Escape, false, sale, PosAction::LeaveEntryOrDeleteBill, true);
    row("F2 sale", Qt::Key_F2, false, sale, PosAction::Favourites, true);
    row("F6 sale", Qt::Key_F6, false, sale, PosAction::QuickKeysPage1, true);
    row("F7 sale", Qt::Key_F7, false, sale, PosAction::QuickKeysPage2, true);
    // The keys of a field reach it: Enter ends the entry of the field, * and - are typed.
    row("Enter sale", Qt::Key_Return, false, sale, PosAction::None, false);
    row("keypad Enter sale", Qt::Key_Enter, true, sale, PosAction::None, false);
    row("* typed", Qt::Key_Asterisk, false, sale, PosAction::None, false);
    row("- typed", Qt::Key_Minus, false, sale, PosAction::None, false);
    row("a letter", Qt::Key_A, false, sale, PosAction::None, false);

    // The cash page locks the bill: the keys that change it are swallowed, not typed into the
    // amount received; ending the sale and Esc still work.
    row("F3 cash", Qt::Key_F3, false, cash, PosAction::None, true);
    row("F4 cash", Qt::Key_F4, false, cash, PosAction::None, true);
    row("F9 cash", Qt::Key_F9, false, cash, PosAction::None, true);
    row("F11 cash", Qt::Key_F11, false, cash, PosAction::None, true);
    row("F8 cash", Qt::Key_F8, false, cash, PosAction::None, true);
    row("Delete cash", Qt::Key_Delete, false, cash, PosAction::None, true);
    // Unlike F3 or Delete on this page, the pad's * and - are not swallowed: with the amount field
    // focused they are left to it.
    row("pad * cash", Qt::Key_Asterisk, true, cashField, PosAction::None, false);
    row("pad - cash", Qt::Key_Minus, true, cashField, PosAction::None, false);
    row("F12 cash", Qt::Key_F12, false, cashField, PosAction::EndSale, true);
    row("Esc cash", Qt::Key_Escape, false, cashField, PosAction::LeaveEntryOrDeleteBill, true);
    row("Enter cash", Qt::Key_Return, false, cashField, PosAction::None, false);

    // Without a bill nothing changes a bill; the customer search is offered instead.
    row("F3 no bill", Qt::Key_F3, false, noBill, PosAction::None, true);
    row("F9 no bill", Qt::Key_F9, false, noBill, PosAction::None, true);
    row("Delete no bill", Qt::Key_Delete, false, noBill, PosAction::None, true);
    // Up is passed on when there is no bill to move through, while F3 in the same state is
    // swallowed.
    row("Up no bill", Qt::Key_Up, false, noBill, PosAction::None, false);
    row("pad * no bill", Qt::Key_Asterisk, true, noBill, PosAction::None, false);
    row("F5 no bill", Qt::Key_F5, false, noBill, PosAction::FindCustomer, true);
    row("F5 bill", Qt::Key_F5, false, sale, PosAction::None, true);
    row("F2 no bill", Qt::Key_F2, false, noBill, PosAction::None, true);
    row("Print no bill", Qt::Key_Print, false, noBill, PosAction::ReprintList, true);

    // The list pages.
    row("Esc products", Qt::Key_Escape, false, products, PosAction::ProductListBack, true);
    row("Enter products", Qt::Key_Return, false, products, PosAction::TakeListedProduct, true);
    row("Delete products", Qt::Key_Delete, false, products, PosAction::None, true);
    row("Esc customers", Qt::Key_Escape, false, customers, PosAction::CustomerListCancel, true);
    // Key_Enter is the keypad's code and Key_Return the main one. The list pages are expected to
    // take the selected entry on either, whatever the pad flag says.
    row("Enter customers", Qt::Key_Enter, false, customers, PosAction::TakeListedCustomer, true);
    // Not consumed, so the focused grid receives the arrow and can move its own selection.
    row("Up customers", Qt::Key_Up, false, customers, PosAction::None, false);

    // The simple screen has one page of quick keys.
    row("F7 simple", Qt::Key_F7, false, simple, PosAction::None, true);
    row("F6 simple", Qt::Key_F6, false, simple, PosAction::QuickKeysPage1, true);
}

void TestPosKeyMap::resolve()
{
    QFETCH(int, key);
    QFETCH(bool, numberPad);
    QFETCH(PosPage, page);
    QFETCH(PosFocus, focus);
    QFETCH(bool, billOpen);
    QFETCH(PosScreen, screen);
    QFETCH(PosAction, action);
    QFETCH(bool, consumed);
    // There is no column for lines, so it keeps its default true and billHasLines follows
    // billOpen. A situation that varies another member needs a new column, a fetch and a copy
    // here.
    State s;
    s.page = page;
    s.focus = focus;
    s.billOpen = billOpen;
    s.screen = screen;
    const PosKeyOutcome o = PosKeyMap::resolve(key, numberPad, keyState(s));
    QCOMPARE(o.action, action);
    // Compared separately because None occurs with both values, so the action alone would not show
    // whether the field gets the key.
    QCOMPARE(o.consumed, consumed);
}

void TestPosKeyMap::captionsNameTheirKeys_data()
{
    QTest::addColumn<PosAction>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyName");
    // Set per row because a key resolves to its action only in a fitting state: F5 needs the bill
    // closed, the other rows use an open one.
    QTest::addColumn<bool>("billOpen");
    // The cast matters here: the value is streamed directly, and a bare Qt::Key would not match
    // the int column.
    QTest::newRow("F5") << PosAction::FindCustomer << int(Qt::Key_F5) << "F5" << false;
    QTest::newRow("ESC") << PosAction::LeaveEntryOrDeleteBill << int(Qt::Key_Escape) << "ESC" << true;
    QTest::newRow("F12") << PosAction::EndSale << int(Qt::Key_F12) << "F12" << true;
    QTest::newRow("F3") << PosAction::BillDiscountBaht << int(Qt::Key_F3) << "F3" << true;
    QTest::newRow("F4") << PosAction::BillDiscountPercent << int(Qt::Key_F4) << "F4" << true;
    QTest::newRow("DELETE") << PosAction::DeleteLine << int(Qt::Key_Delete) << "DELETE" << true;
    QTest::newRow("F9") << PosAction::Quantity << int(Qt::Key_F9) << "F9" << true;
    QTest::newRow("F11") << PosAction::LineDiscount << int(Qt::Key_F11) << "F11" << true;
    QTest::newRow("F8") << PosAction::ProductList << int(Qt::Key_F8) << "F8" << true;
    QTest::newRow("F1") << PosAction::ProductSearch << int(Qt::Key_F1) << "F1" << true;
    QTest::newRow("F2") << PosAction::Favourites << int(Qt::Key_F2) << "F2" << true;
}

// The caption of an on-screen key, on both screens and in both languages, names the key the
// table gives its action.
void TestPosKeyMap::captionsNameTheirKeys()
{
    QFETCH(PosAction, action);
    QFETCH(int, key);
    QFETCH(QString, keyName);
    QFETCH(bool, billOpen);
    State s;
    s.billOpen = billOpen;
    // Ties the row to the key table before any caption is read, so a key moved to another action
    // fails here first. This lookup uses the default detailed screen and no pad flag.
    QCOMPARE(PosKeyMap::resolve(key, false, keyState(s)).action, action);
    // Two screens times two languages gives four captions per row. QVERIFY2 returns at the first
    // mismatch and prints the caption it got.
    for (PosScreen screen : {PosScreen::Detailed, PosScreen::Simple})
        for (bool english : {false, true})
            QVERIFY2(PosKeyMap::caption(action, screen, english).startsWith(keyName),
                     qPrintable(PosKeyMap::caption(action, screen, english)));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPosKeyMap)
#include "tst_poskeymap.moc"
