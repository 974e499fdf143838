// The sale screens' slots that forward to the pages and the bill-changes panel, and the lock of
// the bill while the cash page shows.
#include "core/lang.h"
#include "core/prompt.h"
#include "pos/posbillchangespanel.h"
#include "pos/poscashpage.h"
#include "pos/poscustomerpage.h"
#include "pos/poslinegrid.h"
#include "pos/posproductlistpage.h"
#include "pos/posreprintpage.h"
#include "pos/possalescreen.h"
#include "pos/postext.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

// ---------------------------------------------------------------- cash page

void PosSaleScreen::Button20Click()
{
    // Enter in Edit6 leads here too, but only when that field holds text; a press of the button
    // comes here with an empty field as well.
    m_cashPage->takeAmount();
}

void PosSaleScreen::Button21Click()
{
    m_cashPage->clearAmount();
}

void PosSaleScreen::Button11Click()
{
    // Back to the sale: the bill may change there, so the cash is taken again at the next F12.
    m_cashPage->clearCash();
    PageControl1->setCurrentWidget(pageMain);
    // The page change has just run lockBillForCash(false), which enables Edit4 again if the bill
    // is open. Asked for earlier, the focus would be refused, because a disabled widget cannot
    // take it.
    Edit4->setFocus();
}

void PosSaleScreen::Button12Click()
{
    // When settle() returns false the cash page stays up with the bill still locked, and nothing
    // is printed or cleared.
    if (!m_cashPage->settle())
        return;
    AskPrintAndReset();
    // ClearSaleScreen puts the line discount back to 0 on the simple screen only, so the detailed
    // screen does it here.
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- reprint page

void PosSaleScreen::Button1Click()
{
    if (m_screen == PosScreen::Detailed)
        Label1->setEnabled(false);
    ShowReprintList();
}

void PosSaleScreen::ShowReprintList()
{
    if (m_session.hasCustomer())
        return; // an open bill stays on screen; the list is for bills already ended
    m_reprintPage->load(m_database1.db(), posCaptionsInEnglish());
    PageControl1->setCurrentWidget(pagePrint);
    DBGrid2->setFocus();
}

void PosSaleScreen::Button2Click()
{
    const auto chosen = m_reprintPage->chosen();
    if (!chosen)
        return;
    Label37->setText(chosen->dueDate);
    Label39->setText(chosen->credit);
    // PrintSlip sets the number, the kind and the cash amounts but no totals, so the totals of the
    // chosen bill have to be in place before it runs.
    m_reprintPage->setPrintTotals(m_database1.db(), chosen->no);
    m_cashPage->showReprinted();
    PrintSlip(chosen->no); // a reprinted slip shows 0 received and 0 change
    Button3->setFocus();
}

void PosSaleScreen::Button3Click()
{
    m_reprintPage->clear();
    PageControl1->setCurrentWidget(pageMain);
    Label1->setEnabled(true);
    ClearSaleScreen();
}

// ---------------------------------------------------------------- customer page

void PosSaleScreen::ShowCustomerList()
{
    // The F-key action calls this slot directly, without the button, so the button's enabled state
    // is tested here to hold for both ways in.
    if (!Button4->isEnabled())
        return;
    PageControl1->setCurrentWidget(pageFindCust);
    m_customerPage->open(m_database1.db(), posCaptionsInEnglish());
}

void PosSaleScreen::RadioGroup2Click()
{
    m_customerPage->load(m_database1.db(), posCaptionsInEnglish());
    Edit10->setFocus();
}

void PosSaleScreen::Edit10Change()
{
    m_customerPage->locateTyped();
}

void PosSaleScreen::Button9Click()
{
    // The choice is read while the list is still shown. The main page comes back even when no row
    // is chosen; only the bill is then not started.
    const auto number = m_customerPage->selectedNumber();
    PageControl1->setCurrentWidget(pageMain);
    if (!number)
        return;
    QString error;
    const auto c = PosBill::customerByNumber(m_database1.db(), *number, &error);
    if (!c) {
        // An empty error means the query worked but found no such customer; otherwise the
        // database's own text is shown.
        Prompt::current().warn(
            error.isEmpty() ? posText(QStringLiteral("ไม่พบลูกค้านี้"), QStringLiteral("Cannot find data...")) : error);
        return;
    }
    Edit1->setText(c->no);
    startBillFor(*c);
}

void PosSaleScreen::Button17Click()
{
    PageControl1->setCurrentWidget(pageMain);
    focusCustomerField();
}

// ---------------------------------------------------------------- bill changes

void PosSaleScreen::enableBillChanges()
{
    const bool lines = m_session.billOpen() && m_lines->rowCount() > 0;
    // Changes need an open bill with lines and no cash lock, while the arrows need only the lines.
    // With 3 lines on the cash page the panel gets false and the arrows stay enabled.
    m_billChanges->enable(lines && !m_session.cashLocked());
    for (QToolButton *arrow : {Image23, Image24})
        arrow->setEnabled(lines);
}

bool PosSaleScreen::cashPageShown() const
{
    return PageControl1->currentWidget() == pageCash;
}

void PosSaleScreen::lockBillForCash(bool locked)
{
    // Page changes that leave the lock as it was, such as from the main page to the product list,
    // stop here and do not touch the entry fields.
    if (!m_session.setCashLocked(locked))
        return;
    if (locked)
        m_billChanges->lock();
    // The entry fields come back only for a bill that is still open.
    const bool entry = !locked && m_session.billOpen();
    for (QWidget *w : {static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit5), static_cast<QWidget *>(Edit7),
                       static_cast<QWidget *>(Button8)})
        w->setEnabled(entry);
    // Comes after setCashLocked, because it reads cashLocked() to decide whether the panel may
    // work again.
    enableBillChanges();
}

void PosSaleScreen::ShowBillDiscountBaht()
{
    m_billChanges->showBahtDiscount();
}

void PosSaleScreen::ApplyBillDiscountBaht()
{
    m_billChanges->applyBahtDiscount();
}

void PosSaleScreen::ShowBillDiscountPercent()
{
    m_billChanges->showPercentDiscount();
}

void PosSaleScreen::ApplyBillDiscountPercent()
{
    m_billChanges->applyPercentDiscount();
}

void PosSaleScreen::BillDiscountFromKeypad(bool percent, const QString &entry)
{
    m_billChanges->discountFromKeypad(percent, entry);
}

void PosSaleScreen::DeleteSaleLine()
{
    m_billChanges->deleteLine();
}

void PosSaleScreen::Button24Click()
{
    m_billChanges->openPriceChange();
}

void PosSaleScreen::Button25Click()
{
    // The text of the line discount box goes along with the price change.
    m_billChanges->applyPrice(Edit7->text());
}

void PosSaleScreen::Button26Click()
{
    m_billChanges->cancelPrice();
}

// ---------------------------------------------------------------- product list page

void PosSaleScreen::OpenProductList()
{
    if (m_session.cashLocked())
        return; // the product list sells: not while the cash is being taken
    PageControl1->setCurrentWidget(pageFindProduct);
    m_productPage->open(m_database1.db(), posCaptionsInEnglish());
}

void PosSaleScreen::RadioGroup1Click()
{
    m_productPage->load(m_database1.db(), posCaptionsInEnglish());
    MaskEdit1->setFocus();
}

void PosSaleScreen::Button13Click()
{
    m_productPage->refresh(m_database1.db(), posCaptionsInEnglish());
}

void PosSaleScreen::MaskEdit1Change()
{
    m_productPage->locateTyped();
}

void PosSaleScreen::MaskEdit1KeyPress()
{
    m_productPage->takeTyped();
}

void PosSaleScreen::DBGrid5CellClick(const QModelIndex &index)
{
    m_productPage->showRow(index);
}

void PosSaleScreen::DBGrid5KeyPress()
{
    m_productPage->takeSelected();
}

void PosSaleScreen::ShowProductPicture(int row)
{
    m_productPage->showPicture(row);
}

void PosSaleScreen::Button5Click()
{
    const auto code = m_productPage->chosenCode();
    if (!code) {
        // Nothing to take (a shop without products): back to the sale page.
        Button6Click();
        return;
    }
    // Edit4KeyPress sells what stands in Edit4, with the quantity and discount already entered,
    // exactly as if the code had been typed. It also empties the field.
    Edit4->setText(*code);
    Edit4KeyPress();
    if (m_screen == PosScreen::Detailed) {
        Edit4->setFocus();
        PageControl1->setCurrentWidget(pageMain);
    } else {
        // Needed even though a stored line already switches the page: after a refused line
        // Edit4KeyPress leaves the product list showing.
        PageControl1->setCurrentWidget(pageMain);
        if (m_session.billOpen())
            Edit4->setText(*code); // Enter sells the same product once more
        Edit4->setFocus();
    }
}

void PosSaleScreen::Button6Click()
{
    PageControl1->setCurrentWidget(pageMain);
    Edit4->setFocus();
}
