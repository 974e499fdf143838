// The purchase form's lines: the line panel's handlers, the line save and delete, and the
// supervisor sign-in that line changes may need (the rest of the window is in cInstock.cpp).
#include "purchasing/cInstock.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/pricelevels.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "documentui/documenttoolbar.h"
#include "documentui/supervisorpanel.h"
#include "masterdata/productpick.h"
#include "purchasing/purchasedocumentpage.h"
#include "purchasing/purchaselinepanel.h"
#include "purchasing/purchaselinesave.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

// ---------------------------------------------------------------- lines

void Tinstock::ReloadDocumentLines()
{
    // A document the save just stored without lines has none to read.
    m_lines = m_session.shownNumber().isEmpty() || justStored(m_session.shownNumber())
                  ? QList<PurchaseLine>()
                  : m_lineStore->lines(m_session.shownNumber());
    fillLineGrid();
}

void Tinstock::fillLineGrid()
{
    m_page->showLines(m_lines);
}

// Callers treat a negative row as no line chosen and use any other value directly as an index into
// m_lines, so the grid has to show the lines in list order.
int Tinstock::currentLineRow() const
{
    return m_page->currentLineRow(int(m_lines.size()));
}

// Works from the lines in memory, not from the database. After a save or delete,
// ReloadDocumentLines must run first or the totals describe the old list.
void Tinstock::RecalculateDocumentTotals()
{
    QList<TotalsLine> lines;
    // Each entry is filled by position: quantity, unit price, discount, tax rate. Changing the
    // field order of TotalsLine would mix up the amounts without a compile error.
    for (const PurchaseLine &l : m_lines)
        lines.append({l.pro_qty, l.unit_price, l.discount, l.tax_rate});
    const Money bill = m_page->billDiscount();
    m_totals = PurchaseTotals::compute(m_kind, m_typeVat, bill, lines);
    m_page->showTotals(m_totals, docKindInfo(m_kind).vat);
    // The fourth value is the sum after discount: a sum of 1000 with a discount of 100 passes 900.
    setDocumentTotals(m_totals.sum, m_totals.vat, m_totals.discount, m_totals.sum - m_totals.discount,
                      m_totals.grandTotal);
}

void Tinstock::setStockShape(bool updateStock)
{
    m_linePanel->showStockUpdate(updateStock);
}

void Tinstock::BitBtn1Click()
{
    if (!m_hasHeader || m_session.editMode() != EditMode::Normal)
        return; // lines only for a saved header
    // The mode must be set before StartNewLine, which returns at once in any mode but Add.
    m_session.setLineMode(EditMode::Add);
    StartNewLine();
    OpenLinePanel(true);
}

// Empties m_line for the next entry. It runs when the panel is first opened for adding and again
// after a saved line when the panel stays open, so several lines can be typed in a row.
void Tinstock::StartNewLine()
{
    if (m_session.lineMode() != EditMode::Add)
        return;
    // The toolbar stays disabled while a line is open; Button2Click or Button1Click enables it
    // again.
    m_toolbar->setEnabled(false);
    m_linePanel->show();
    m_linePanel->raise();
    // Sale prices, price type and expiry date carry over from the previous line. They are copied
    // out here because the assignment of a fresh PurchaseLine below wipes them.
    const std::array<Money, 5> keepPrices = m_line.salePrices;
    const QString keepType = m_line.type_price;
    const QString keepExp = m_line.exp_date;
    m_line = PurchaseLine();
    m_line.inv_no = m_session.shownNumber();
    m_line.salePrices = keepPrices;
    m_line.type_price = keepType;
    m_line.exp_date = keepExp;
    // Without a product here the save input says productPicked is false, so the previous line's
    // product cannot be taken for this one.
    m_lineProduct.reset();
    m_linePanel->productCodeBox()->setFocus();
}

// Shared by adding and editing. The caller must have set the line mode and filled m_line first:
// its product code is remembered here and, for an edit, looked up again.
void Tinstock::OpenLinePanel(bool newLine)
{
    m_linePanel->show();
    m_linePanel->raise();
    m_linePanel->closeLotList();
    m_linePanel->closeEarlierPrices();
    m_linePanel->searchBy()->button(0)->setChecked(true);
    m_linePanel->earlierPriceButton()->setEnabled(true);
    // LookupLineProduct compares the picked product with this code to decide whether the quantity
    // starts again at 1.
    LineStartProduct = m_line.pro_no;
    m_linePanel->showLevelCaptions(false, m_scale);
    m_linePanel->clearSalePrices();
    // The panel opens searching by code, and findPrefix below is given a product code, so the list
    // is put in code order first. The check avoids setting an order that is already in place.
    if (m_partModel->orderColumn() != QLatin1String("pro_no"))
        m_partModel->setOrderColumn(QStringLiteral("pro_no"));
    // The same five buttons are enabled again in Button2Click and Button1Click; a button added
    // here must be added there too.
    for (QPushButton *b : {m_searchButton, m_addButton, m_deleteButton, m_editButton, m_exitButton})
        b->setEnabled(false);
    // StockFlag follows the kind (set whenever the product box is entered).
    StockFlag = docKindInfo(m_kind).isGoodsReceipt() ? QStringLiteral("1") : QStringLiteral("0");
    // A first setting by document kind. LookupLineProduct sets it again from the line's cut_stock
    // once a product is known.
    setStockShape(StockFlag == QLatin1String("1"));
    // For an edit the row is selected before the lookup, because LookupLineProduct reads the
    // product under the grid cursor and not the text in the code box. The lookup then fills the
    // other boxes, so the defaults below are skipped.
    if (!newLine) {
        m_linePanel->productCodeBox()->setText(m_line.pro_no);
        const int row = m_partModel->findPrefix(m_line.pro_no);
        if (row >= 0)
            m_linePanel->productGrid()->selectRow(row);
        LookupLineProduct();
        m_linePanel->productCodeBox()->setFocus();
        return;
    }
    m_linePanel->okButton()->setEnabled(true);
    m_linePanel->quantityBox()->setText(QStringLiteral("1"));
    m_linePanel->unitPriceBox()->setText(QStringLiteral("0"));
    m_linePanel->discountBox()->setText(QStringLiteral("0"));
    m_linePanel->productCodeBox()->clear();
    m_linePanel->lotBox()->clear();
    m_linePanel->secondBox()->clear();
    m_linePanel->remainingBox()->clear();
    m_linePanel->unitBox()->clear();
    m_linePanel->warrantyBox()->clear();
    m_linePanel->productCodeBox()->setFocus();
}

QString Tinstock::currentListProduct() const
{
    return m_linePanel->productUnderCursor();
}

void Tinstock::MaskEdit1Change()
{
    m_linePanel->findProduct(m_linePanel->productCodeBox()->text());
}

// Searches again for the typed text before the lookup, since the lookup takes its product from the
// grid cursor. An empty box does nothing, so the product under the cursor is not picked by
// accident.
void Tinstock::MaskEdit1KeyPress()
{
    if (m_linePanel->productCodeBox()->text().isEmpty())
        return;
    MaskEdit1Change();
    // Unreadable text counts as zero. This value lasts only if the lookup finds no product;
    // otherwise LookupLineProduct replaces it with the line's quantity.
    OldQuantity = Money::parse(m_linePanel->quantityBox()->text()).value_or(Money());
    LookupLineProduct();
    m_linePanel->lotBox()->setFocus();
}

void Tinstock::Button11Click()
{
    m_linePanel->reloadProducts();
}

// Fills m_line and the panel's boxes from the product under the grid cursor. Without a product
// there, or without a record for its code, it returns early and leaves line, boxes and
// m_lineProduct as they were.
void Tinstock::LookupLineProduct()
{
    // The product of the picked row by its code: names and groups are not unique.
    const QString code = currentListProduct();
    if (code.isEmpty())
        return;
    const std::optional<ProductRow> pr = ProductPick::product(db(), code);
    if (!pr)
        return;
    m_lineProduct = pr;
    const int mode = m_linePanel->searchBy()->checkedId();
    // Code, name and tax rate come from the picked product in both modes; the branches below
    // differ in where the remaining values come from.
    m_line.pro_no = pr->proNo;
    m_line.pro_name = pr->proName;
    m_line.tax_rate = pr->taxRate;
    m_linePanel->showLevelCaptions(pr->typePrice == QLatin1String("1"), m_scale);
    // A line that is not being edited takes its unit, prices and price type from the product
    // record, with no lot and no discount.
    if (m_session.lineMode() != EditMode::Edit) {
        ProductLotDefault = pr->lotDefault;
        m_line.attrib.clear();
        m_line.pro_unit = pr->proUnit;
        m_line.cut_stock = pr->cutStock;
        m_line.type_price = pr->typePrice;
        const int row = currentLineRow();
        // The quantity is 1 unless the product is the one the panel opened with and a grid row is
        // current; then that row's quantity is taken.
        m_line.pro_qty = pr->proNo != LineStartProduct || row < 0 ? Money::fromInt(1) : m_lines.at(row).pro_qty;
        m_line.unit_price = pr->bprice;
        m_line.discount = Money();
        m_line.of_no = OfficeCode;
        m_line.salePrices = pr->salePrices;
    } else {
        // An edited line keeps its stored lot, quantity, prices and discount instead of the
        // product's current ones. They are read from m_lines again, so a repeated lookup goes back
        // to the stored values.
        const int row = currentLineRow();
        if (row >= 0) {
            const PurchaseLine &g = m_lines.at(row);
            m_line.attrib = g.attrib;
            m_line.pro_unit = g.pro_unit;
            m_line.cut_stock = g.cut_stock;
            m_line.pro_qty = g.pro_qty;
            m_line.unit_price = g.unit_price;
            m_line.salePrices = g.salePrices;
            m_line.type_price = g.type_price;
            m_line.discount = g.discount;
        }
        m_line.s_price = Money();
        // An edited line takes the office of the document header, while a new line takes the
        // current OfficeCode.
        m_line.of_no = m_header.of_no;
    }
    m_linePanel->setSalePrices(m_line.salePrices);
    setStockShape(m_line.cut_stock != QLatin1String("0"));
    // Kept as the quantity before the user types a new one; SaveDocumentLine hands it over as
    // oldQuantity beside the text of the quantity box.
    OldQuantity = m_line.pro_qty;
    // The store's remaining quantity for this product and lot plus the product's own total: 3 and
    // 10 show as 13.00. On a new line the lot was cleared above, so the query runs with an empty
    // lot.
    LineBalance = m_lineStore->remainingQuantity(m_line.pro_no, m_line.attrib) + pr->proTotal;
    m_linePanel->remainingBox()->setText(LineBalance.toString(2));
    m_linePanel->remainingLabel()->setText(QStringLiteral("คงเหลือ : ") + LineBalance.toString(2));
    m_linePanel->quantityBox()->setText(m_line.pro_qty.toString(2));
    m_linePanel->unitBox()->setText(m_line.pro_unit);
    m_linePanel->unitPriceBox()->setText(m_line.unit_price.toString(2));
    m_linePanel->discountBox()->setText(m_line.discount.toString(2));
    m_linePanel->expiryBox()->setText(m_line.exp_date);
    // The code box shows what the search goes by: the name for mode 1, the group for mode 2,
    // otherwise the code.
    m_linePanel->productCodeBox()->setText(mode == 1 ? pr->proName : (mode == 2 ? pr->proGroup : pr->proNo));
    m_linePanel->lotBox()->setText(m_line.attrib);
    m_linePanel->secondBox()->setText(m_line.attrib2);
    m_linePanel->warrantyBox()->setText(pr->warnTerm);
}

// Runs for one price level. The index goes straight into m_line.salePrices and the price boxes, so
// it must lie between 0 and PriceLevels - 1.
void Tinstock::SalePriceExit(int index)
{
    QLineEdit *box = m_linePanel->salePriceBox(index);
    const auto typed = Money::parse(box->text());
    // Unreadable text becomes 0, but not without a word: "1,5" is no price of 15 or of 0.
    if (!typed && !box->text().trimmed().isEmpty())
        Prompt::current().warn(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    // An empty box becomes 0 without a warning, and a negative price is raised to 0.
    Money v = typed.value_or(Money());
    if (v.isNegative())
        v = Money();
    m_line.salePrices[index] = v;
    box->setText(v.toString(2));
    // While adding, the first price is copied to all other levels: 120 in box 0 puts 120.00 in
    // each. Leaving box 0 again overwrites levels typed separately in the meantime. An edit
    // changes only the one level.
    if (index == 0 && m_session.lineMode() == EditMode::Add)
        for (int i = 1; i < PurchaseLinePanel::PriceLevels; ++i) {
            m_linePanel->salePriceBox(i)->setText(box->text());
            m_line.salePrices[i] = v;
        }
}

// Editing or deleting a line without the right asks for the password on its panel first.
void Tinstock::askSalePassword()
{
    m_supervisor->open(QPoint(4, 4));
}

void Tinstock::BitBtn3Click()
{
    // Without the right, this click only opens the supervisor panel; the line is not opened for
    // editing here.
    if (!CanEditSale) {
        askSalePassword();
        return;
    }
    const int row = currentLineRow();
    if (row < 0) {
        Prompt::current().inform(tr2(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No data...")));
        return;
    }
    m_session.setLineMode(EditMode::Edit);
    m_toolbar->setEnabled(false);
    // The line must be copied before OpenLinePanel, which takes the start product and the text of
    // the code box from m_line.
    m_line = m_lines.at(row);
    OpenLinePanel(false);
}

void Tinstock::Button2Click()
{
    const bool adding = m_session.lineMode() == EditMode::Add;
    if (!docKindInfo(m_kind).isGoodsReceipt())
        m_linePanel->lotBox()->clear(); // purchase-order lines carry no lot
    if (!SaveDocumentLine())
        return; // the panel stays open with what was typed
    // With "1", a successful add leaves the panel open in Add mode for the next line, while an
    // edit ends. With "0" or an empty value the panel closes after either.
    if (SkinRent == QLatin1String("1")) {
        if (adding && m_linePanel->isVisible())
            StartNewLine();
        else
            m_session.setLineMode(EditMode::Normal);
    } else if (SkinRent == QLatin1String("0") || SkinRent.isEmpty()) {
        m_session.setLineMode(EditMode::Normal);
    }
    // Releases what opening the panel locked, but only once the mode is back to Normal; while more
    // lines are being added the buttons stay disabled.
    if (m_session.lineMode() == EditMode::Normal) {
        m_linePanel->hide();
        m_toolbar->setEnabled(true);
        for (QPushButton *b : {m_addButton, m_exitButton, m_deleteButton, m_editButton, m_searchButton})
            b->setEnabled(true);
        m_printButton->setEnabled(m_hasHeader);
    }
    // Also needed when the panel stays open, so the lot just saved is not left in the box for the
    // next line.
    m_linePanel->lotBox()->clear();
}

// Gathers the boxes as raw text together with the document's state and leaves checking and storing
// to PurchaseLineSave. Returns true only after the store reports Ok and the grid and totals are
// refreshed; on false the caller must keep the panel open.
bool Tinstock::SaveDocumentLine()
{
    Prompt &p = Prompt::current();
    const bool adding = m_session.lineMode() == EditMode::Add;
    PurchaseLineSaveInput in;
    in.kind = m_kind;
    in.typeVat = m_typeVat;
    in.adding = adding;
    in.line = m_line;
    in.productPicked = m_lineProduct.has_value();
    if (m_lineProduct)
        in.cutStock = m_lineProduct->cutStock;
    in.codeText = m_linePanel->productCodeBox()->text();
    in.quantityText = m_linePanel->quantityBox()->text();
    in.amountText = m_linePanel->remainingBox()->text();
    in.discountText = m_linePanel->discountBox()->text();
    in.unitPriceText = m_linePanel->unitPriceBox()->text();
    for (int i = 0; i < PurchaseLinePanel::PriceLevels; ++i)
        in.salePriceTexts[i] = m_linePanel->salePriceBox(i)->text();
    in.unit = m_linePanel->unitBox()->text();
    in.expiryPeriod = m_linePanel->warrantyBox()->text();
    in.expDate = m_linePanel->expiryBox()->text();
    in.lot = m_linePanel->lotBox()->text();
    in.lot2 = m_linePanel->secondBox()->text();
    in.docNumber = m_session.shownNumber();
    in.docDate = DocDate;
    in.docTime = m_header.inv_time;
    in.supplierNo = InstockSupplierNo;
    in.officeCode = OfficeCode;
    in.today = FormatThaiDate(Clock::today());
    in.oldQuantity = OldQuantity;
    in.balance = LineBalance;
    in.billDiscount = m_page->billDiscount();
    in.productLotDefault = ProductLotDefault;
    PurchaseLineSave::Result r = PurchaseLineSave::save(db(), in);
    // The save can come back with a question instead of a result. The same input is then sent
    // again with lotDefault filled: with lot A2 typed and A1 as the product's default, yes sends
    // A2 and no sends A1. The check below judges the second result.
    if (r.status == PurchaseLineSave::Status::NeedsLotDefault) {
        if (p.askYesNo(tr2(QStringLiteral("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "),
                           QStringLiteral("Use Lot No. or S/N as lot default ?... ")))) {
            NewLotDefault = in.lot;
        } else {
            NewLotDefault = ProductLotDefault;
            p.inform(tr2(QStringLiteral("ใช้  ") + NewLotDefault + QStringLiteral("  เป็น Lot Default..."),
                         QStringLiteral("Use  ") + NewLotDefault + QStringLiteral("  as Lot Default...")));
        }
        in.lotDefault = NewLotDefault;
        r = PurchaseLineSave::save(db(), in);
    }
    if (r.status != PurchaseLineSave::Status::Ok) {
        // Rolled back whole: line, product and header totals; the panel keeps what was typed.
        if (!r.message.isEmpty())
            p.warn(r.message);
        return false;
    }
    const PurchaseLine &l = r.saved;
    const PurchaseTotals &t = r.totals;
    m_line = l;
    // Read before the reload, because refilling the grid can move the current row.
    const int keepRow = m_page->linesGrid()->currentRow();
    ReloadDocumentLines();
    RecalculateDocumentTotals();
    // An added line is expected at the end of the reloaded list, so the last row is selected; an
    // edit returns to the row it came from.
    if (adding)
        m_page->linesGrid()->selectRow(int(m_lines.size()) - 1);
    else if (keepRow >= 0)
        m_page->linesGrid()->selectRow(keepRow);
    // Copies the stored totals into the header in memory, so it matches the database without
    // reading the document again.
    m_header.total = t.sum;
    m_header.discount = t.discount;
    m_header.tax = t.vat;
    m_header.sum_total = t.grandTotal;
    m_savedNotice->setText(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."));
    m_savedNotice->show();
    m_savedNotice->raise();
    m_timer1->start();
    return true;
}

// Leaves the line panel without saving. Nothing typed reaches m_lines or the database, and the
// boxes are filled anew when the panel next opens.
void Tinstock::Button1Click()
{
    m_session.setLineMode(EditMode::Normal);
    m_toolbar->setEnabled(true);
    for (QPushButton *b : {m_addButton, m_exitButton, m_deleteButton, m_editButton, m_searchButton})
        b->setEnabled(true);
    m_linePanel->hide();
    m_page->linesGrid()->setFocus();
}

void Tinstock::BitBtn2Click()
{
    Prompt &p = Prompt::current();
    if (!CanEditSale) {
        askSalePassword();
        return;
    }
    const int row = currentLineRow();
    if (row < 0) {
        p.inform(tr2(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data...")));
        return;
    }
    const PurchaseLine l = m_lines.at(row);
    // Checked before the question, so the user is not asked to confirm a delete that would be
    // refused.
    const PurchaseLineSave::Result c = PurchaseLineSave::checkRemove(db(), m_kind, m_typeVat, l);
    if (c.status != PurchaseLineSave::Status::Ok) {
        p.warn(c.message);
        return;
    }
    if (!p.askYesNo(tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?"))))
        return;
    PurchaseLine target = l;
    // Ties the delete to the document on screen, whatever number the loaded line carries.
    target.inv_no = m_session.shownNumber();
    const PurchaseLineSave::Result r =
        PurchaseLineSave::remove(db(), m_kind, m_typeVat, target, m_page->billDiscount());
    if (r.status == PurchaseLineSave::Status::Ok) {
        ReloadDocumentLines();
        RecalculateDocumentTotals();
        p.inform(tr2(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted...")));
    } else {
        p.warn(r.message);
        // After a failed delete the lines are read again so that grid and totals show what is
        // stored. Other refusals only show their message.
        if (r.status == PurchaseLineSave::Status::Failed) {
            ReloadDocumentLines();
            RecalculateDocumentTotals();
        }
    }
}

void Tinstock::Button12Click()
{
    // The line's own product comes first here and the grid cursor is the fallback; the lot list in
    // Button23Click chooses the other way round.
    const QString pro = m_line.pro_no.isEmpty() ? currentListProduct() : m_line.pro_no;
    m_linePanel->openEarlierPrices(pro, InstockSupplierNo);
}

void Tinstock::Button14Click()
{
    m_linePanel->useEarlierPrice();
}

void Tinstock::Button13Click()
{
    m_linePanel->closeEarlierPrices();
}

void Tinstock::Button23Click()
{
    // The same button opens and closes the lot list.
    if (m_linePanel->lotListOpen()) {
        m_linePanel->closeLotList();
        return;
    }
    const QString pro = currentListProduct().isEmpty() ? m_line.pro_no : currentListProduct();
    // Only an edited line passes its present lot; in other modes the list opens with an empty one.
    m_linePanel->openLotList(pro, m_session.lineMode() == EditMode::Edit ? m_line.attrib : QString());
    m_linePanel->lotGrid()->setFocus();
}

// ---------------------------------------------------------------- supervisor

void Tinstock::Button16Click()
{
    m_supervisor->signIn();
}

void Tinstock::Button17Click()
{
    m_supervisor->cancel();
}

void Tinstock::Button15Click()
{
    m_supervisor->withdraw();
}

void Tinstock::Timer1Timer()
{
    m_savedNotice->hide();
    m_linePanel->productCodeBox()->clear();
    // A QTimer repeats unless it is single-shot, so it is stopped here; the next saved line starts
    // it again.
    m_timer1->stop();
}
