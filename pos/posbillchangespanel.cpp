/*
 * Turns the cashier's whole-bill discounts, line deletions and new line prices into calls on the
 * session's PosBill, and shows what comes back. A show or open method reveals an input box; the
 * matching apply method later passes its text to the bill, which is fetched from the session each
 * time and not kept here. Results leave as signals: after a change to lines, the lines are
 * announced first, then the totals, and only then is a message shown. Between opening and applying
 * a price change, m_priceLine remembers which stored line it is for.
 */
#include "pos/posbillchangespanel.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "coreui/widgetfactory.h"
#include "pos/poscountersession.h"
#include "pos/poskeymap.h"
#include "pos/poslinegrid.h"
#include "pos/postext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The session and the grid are held by reference, so both must outlive the panel. The screen kind
// is read once here and decides which widgets exist.
PosBillChangesPanel::PosBillChangesPanel(PosCounterSession &session, PosLineGrid &lines, QWidget *parent)
    : QWidget(parent), m_session(session), m_lines(lines)
{
    setObjectName(QStringLiteral("Panel9"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const PosScreen screen = session.screen();
    Button7 = Widgets::button(this, QStringLiteral("Button7"),
                              PosKeyMap::caption(PosAction::BillDiscountBaht, screen, false));
    Button15 = Widgets::button(this, QStringLiteral("Button15"),
                               PosKeyMap::caption(PosAction::BillDiscountPercent, screen, false));
    Button16 =
        Widgets::button(this, QStringLiteral("Button16"), PosKeyMap::caption(PosAction::DeleteLine, screen, false));
    // Without a focus policy a click on these buttons leaves the keyboard focus where it was, so
    // typing is not diverted to a button.
    for (QPushButton *b : {Button7, Button15, Button16})
        b->setFocusPolicy(Qt::NoFocus);

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto *baht = new QHBoxLayout(Panel6);
    baht->setContentsMargins(0, 0, 0, 0);
    DBEdit1 = Widgets::lineEdit(Panel6, QStringLiteral("DBEdit1"));
    DBEdit1->setText(QStringLiteral("0"));
    baht->addWidget(Widgets::label(Panel6, QStringLiteral("Panel6Caption"), QStringLiteral("ลดเงินสด")));
    baht->addWidget(DBEdit1);
    baht->addWidget(Widgets::label(Panel6, QStringLiteral("Panel6Unit"), QStringLiteral("บาท")));

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *percent = new QHBoxLayout(Panel2);
    percent->setContentsMargins(0, 0, 0, 0);
    Edit11 = Widgets::lineEdit(Panel2, QStringLiteral("Edit11"));
    Edit11->setText(QStringLiteral("0"));
    percent->addWidget(Widgets::label(Panel2, QStringLiteral("Panel2Caption"), QStringLiteral("ลดเปอร์เซ็นต์")));
    percent->addWidget(Edit11);
    percent->addWidget(Widgets::label(Panel2, QStringLiteral("Panel2Unit"), QStringLiteral("%")));

    row->addWidget(Button7);
    row->addWidget(Panel6);
    row->addWidget(Button15);
    row->addWidget(Panel2);
    row->addWidget(Button16);
    // On any other screen Button24, PricePanel and the widgets in it stay null, which is why the
    // methods below test them before use.
    if (screen == PosScreen::Detailed) {
        Button24 = Widgets::button(this, QStringLiteral("Button24"), QStringLiteral("เปลี่ยนราคาขาย (บาท)"));
        Button24->setFocusPolicy(Qt::NoFocus);
        PricePanel = new QWidget(this);
        PricePanel->setObjectName(QStringLiteral("Panel11"));
        auto *price = new QHBoxLayout(PricePanel);
        price->setContentsMargins(0, 0, 0, 0);
        Edit22 = Widgets::lineEdit(PricePanel, QStringLiteral("Edit22"));
        Button25 = Widgets::button(PricePanel, QStringLiteral("Button25"), QStringLiteral("ตกลง"));
        Button26 = Widgets::button(PricePanel, QStringLiteral("Button26"), QStringLiteral("ยกเลิก"));
        price->addWidget(Widgets::label(PricePanel, QStringLiteral("Panel11Caption"), QStringLiteral("ราคาขายใหม่")));
        price->addWidget(Edit22);
        price->addWidget(Button25);
        price->addWidget(Button26);
        row->addWidget(Button24);
        row->addWidget(PricePanel);
        // Enter only moves on to Button25. The price cannot be applied from here because
        // applyPrice() also needs the line's discount text, which this panel does not hold.
        connect(Edit22, &QLineEdit::returnPressed, this, [this]() { Button25->setFocus(); });
    } else {
        // The button is hidden rather than left out, so applyCaptions() can set its text on either
        // screen without a null test.
        Button15->hide();
    }
    row->addStretch();
    hideEntries();

    // In touch mode the buttons go on to the keypad for the amount.
    connect(Button7, &QPushButton::clicked, this, [this]() {
        // Opening can be turned down (no bill, cash locked, a VAT bill, no lines), so the keypad
        // is asked for only if the box really is visible afterwards.
        showBahtDiscount();
        if (m_session.touchMode() && Panel6->isVisible())
            emit keypadWanted(QStringLiteral("lo_discount_bath_all"));
    });
    connect(Button15, &QPushButton::clicked, this, [this]() {
        showPercentDiscount();
        if (m_session.touchMode() && Panel2->isVisible())
            emit keypadWanted(QStringLiteral("lo_discount_percent_all"));
    });
    connect(DBEdit1, &QLineEdit::returnPressed, this, &PosBillChangesPanel::applyBahtDiscount);
    connect(Edit11, &QLineEdit::returnPressed, this, &PosBillChangesPanel::applyPercentDiscount);
    enable(false);
}

void PosBillChangesPanel::applyCaptions(bool english)
{
    const PosScreen screen = m_session.screen();
    Button7->setText(PosKeyMap::caption(PosAction::BillDiscountBaht, screen, english));
    Button15->setText(PosKeyMap::caption(PosAction::BillDiscountPercent, screen, english));
    Button16->setText(PosKeyMap::caption(PosAction::DeleteLine, screen, english));
}

bool PosBillChangesPanel::billOpen() const
{
    return m_session.billOpen();
}

void PosBillChangesPanel::enable(bool lines)
{
    for (QPushButton *b : {Button7, Button15, Button16, Button24})
        if (b)
            b->setEnabled(lines);
}

// Only visibility changes: typed texts and m_priceLine stay as they are.
void PosBillChangesPanel::hideEntries()
{
    for (QWidget *w : {Panel6, Panel2, PricePanel})
        if (w)
            w->hide();
}

// The texts are set back on screen only; the discount held by the bill is not touched here.
void PosBillChangesPanel::reset()
{
    DBEdit1->setText(QStringLiteral("0"));
    Edit11->setText(QStringLiteral("0"));
    hideEntries();
}

void PosBillChangesPanel::lock()
{
    hideEntries();
    m_priceLine = 0;
}

// Closes one box per call, looking at the price box first, then baht, then per cent. Giving up a
// price goes through cancelPrice() and asks for a cleared product field; giving up a discount
// leaves that field's content alone.
bool PosBillChangesPanel::leaveEntry()
{
    if (PricePanel && PricePanel->isVisible()) {
        cancelPrice();
        return true;
    }
    if (Panel6->isVisible()) {
        Panel6->hide();
        PosBill *bill = m_session.bill();
        // Typed text that was never applied is dropped in favour of the bill's own discount: with
        // 20 on the bill and 50 typed, the field goes back to 20. Without a bill it shows a zero
        // amount.
        DBEdit1->setText((bill ? bill->billDiscount() : Money()).toPlainText());
        emit entryWanted(false);
        return true;
    }
    if (Panel2->isVisible()) {
        Panel2->hide();
        emit entryWanted(false);
        return true;
    }
    return false;
}

void PosBillChangesPanel::touchClick(QObject *watched)
{
    if (!m_session.touchMode())
        return;
    if (watched == DBEdit1) {
        showBahtDiscount();
        if (Panel6->isVisible())
            emit keypadWanted(QStringLiteral("lo_discount_bath_all"));
    } else if (watched == Edit11) {
        emit keypadWanted(QStringLiteral("lo_discount_percent_all"));
    }
}

// Returns 0 when the grid has no row or the row's number is still unknown after a reload. rowOut
// is written whenever a row was found, even if the result is 0, and left untouched otherwise.
qint64 PosBillChangesPanel::selectedLine(int *rowOut)
{
    const int row = m_lines.currentOrLastRow();
    if (row < 0)
        return 0;
    qint64 id = m_lines.lineAt(row);
    if (id == 0) {
        // A line appended after a scan may not know its number yet: the stored lines tell it.
        emit linesChanged();
        // This relies on the linesChanged() receiver refilling the grid before emit returns. The
        // reload may leave fewer rows, so the row is checked again before it is selected and read.
        if (row < m_lines.rowCount()) {
            m_lines.selectRow(row);
            id = m_lines.lineAt(row);
        }
    }
    if (rowOut)
        *rowOut = row;
    return id;
}

void PosBillChangesPanel::showBahtDiscount()
{
    if (!billOpen() || m_session.cashLocked())
        return;
    // A VAT bill takes no baht discount, so the cashier is told before typing an amount, and the
    // focus is handed back.
    if (m_session.settings().hasVat()) {
        Prompt::current().warn(PosBill::bahtDiscountOnVatBill());
        emit entryWanted(false);
        return;
    }
    if (m_lines.rowCount() == 0) {
        Panel6->hide();
        return;
    }
    Panel6->show();
    DBEdit1->setFocus();
    // With the old amount selected, the first key typed replaces it.
    DBEdit1->selectAll();
}

// The box is hidden before the checks, so it closes even when there is no bill or the cash page
// has locked it. The lines themselves are not announced as changed, only the totals, and that also
// after a refusal.
void PosBillChangesPanel::applyBahtDiscount()
{
    Panel6->hide();
    PosBill *bill = m_session.bill();
    if (!bill || m_session.cashLocked())
        return;
    const BillEditResult c = bill->ApplyBillDiscountBaht(DBEdit1->text());
    if (!c.message.isEmpty())
        Prompt::current().warn(c.message);
    // The field shows the discount the bill carries, also after a refusal.
    DBEdit1->setText(bill->billDiscount().toPlainText());
    emit totalsChanged();
    emit entryWanted(false);
}

void PosBillChangesPanel::showPercentDiscount()
{
    if (!billOpen() || m_session.cashLocked())
        return;
    if (m_lines.rowCount() == 0) {
        emit entryWanted(false);
        return;
    }
    Panel2->show();
    Edit11->setFocus();
    Edit11->selectAll();
}

void PosBillChangesPanel::applyPercentDiscount()
{
    PosBill *bill = m_session.bill();
    if (!bill || m_session.cashLocked())
        return;
    const BillEditResult c = bill->ApplyBillDiscountPercent(Edit11->text());
    Panel2->hide();
    // The lines are reread only if the bill accepted the change, and before showChange() so that
    // the totals and the message follow a fresh grid.
    if (c.done())
        emit linesChanged();
    showChange(c);
    emit entryWanted(false);
}

// Puts the keypad's entry into the field and then takes the same path as Enter, so both ways of
// typing get the same checks. The lock is tested first so that a locked bill's field keeps its
// text.
void PosBillChangesPanel::discountFromKeypad(bool percent, const QString &entry)
{
    if (m_session.cashLocked())
        return;
    if (percent) {
        Edit11->setText(entry);
        Panel2->hide();
        applyPercentDiscount();
    } else {
        DBEdit1->setText(entry);
        Panel6->hide();
        applyBahtDiscount();
    }
}

// The caller must have an open bill, since the pointer is used here without a test.
void PosBillChangesPanel::showChange(const BillEditResult &c)
{
    // The totals first, so the message stands over the figures it speaks of; a discount the
    // change lowered shows in its field, where the next recomputation reads it.
    DBEdit1->setText(m_session.bill()->billDiscount().toPlainText());
    emit totalsChanged();
    if (c.message.isEmpty())
        return;
    if (c.done())
        Prompt::current().inform(c.message);
    else
        Prompt::current().warn(c.message);
}

void PosBillChangesPanel::deleteLine()
{
    if (!billOpen() || m_lines.rowCount() == 0 || m_session.cashLocked())
        return;
    // The line is fixed before the question is asked, so the answer applies to the line that was
    // current at that moment.
    const qint64 id = selectedLine();
    const Prompt::Answer a = Prompt::current().askYesNoCancel(
        tr2(QStringLiteral("ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK"), QStringLiteral("Delete item now...")),
        tr2(QStringLiteral("ตกลง"), QStringLiteral("Delete")));
    // Yes deletes and rereads the lines whatever the result, No confirms that nothing was removed,
    // and any other answer passes silently. All three end by asking for a cleared product field.
    if (a == Prompt::Answer::Yes) {
        const BillEditResult c = m_session.bill()->DeleteSaleLine(id);
        emit linesChanged();
        showChange(c);
    } else if (a == Prompt::Answer::No) {
        Prompt::current().inform(tr2(QStringLiteral("คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ "),
                                     QStringLiteral("Cancel delete ... ")));
    }
    emit entryWanted(true);
}

void PosBillChangesPanel::openPriceChange()
{
    if (!PricePanel || !billOpen() || m_lines.rowCount() == 0 || m_session.cashLocked())
        return;
    int row = 0;
    // The line's number is kept rather than its row, so moving through the grid while the box is
    // open does not change which line gets the price. A line without a number cannot be repriced,
    // and the box stays shut.
    m_priceLine = selectedLine(&row);
    if (m_priceLine == 0)
        return;
    PricePanel->show();
    // Column 4 holds the unit price and column 0 the product code. The price passes through Money
    // so that the field starts with a plain number.
    Edit22->setText(Money::fromString(m_lines.textAt(row, 4)).toPlainText());
    emit lineCodeShown(m_lines.textAt(row, 0));
    Edit22->setFocus();
    Edit22->selectAll();
    if (m_session.touchMode())
        emit keypadWanted(QStringLiteral("lo_price"));
}

void PosBillChangesPanel::applyPrice(const QString &lineDiscountText)
{
    PosBill *bill = m_session.bill();
    if (!PricePanel || !bill || m_session.cashLocked())
        return;
    const BillEditResult c = bill->ChangeLinePrice(m_priceLine, Edit22->text(), lineDiscountText);
    // After a refusal the box stays open and m_priceLine is kept, so the next attempt still goes
    // to the same line. Any other status closes the box, even if its message is a warning.
    if (c.status == BillEditResult::Refused) {
        // Not a number: the cashier types the price again.
        Prompt::current().warn(c.message);
        Edit22->setFocus();
        Edit22->selectAll();
        return;
    }
    PricePanel->hide();
    m_priceLine = 0;
    emit linesChanged();
    showChange(c);
    // Sent last, because it makes the entry fields start afresh and the totals and message should
    // be dealt with before that.
    emit priceChanged();
}

void PosBillChangesPanel::cancelPrice()
{
    if (PricePanel)
        PricePanel->hide();
    m_priceLine = 0;
    emit entryWanted(true);
}
