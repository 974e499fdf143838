// The trade-document window's lines: the line-entry panel, the product finder, the lot list and
// the earlier prices.
#include "sales/cmobile.h"
#include "sales/documentlinesmodel.h"

#include "sales/cfsuit.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "documentui/supervisorpanel.h"
#include "masterdata/lotlistmodel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "sales/headersave.h"
#include "sales/printdispatch.h"
#include "sales/quotationtransfer.h"
#include "sales/saleformreads.h"
#include "sales/salelinepanel.h"
#include "sales/salesmessages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

QString plain(Money m)
{
    return m.toString(2);
}

} // namespace

// ---------------------------------------------------------------- lines

void Tmobile::BitBtn1Click()
{
    // A line can only be added to a document that already has its own number, so an empty or TEMP
    // number, or a list without a row, ends the click with no message.
    const QString number = m_header->numberBox()->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")) || !m_list.hasRow())
        return;
    // The mode must be Add before ResetLineVariables runs, because that method returns at once in
    // any other mode and the panel would open on the previous line's values.
    m_session.setLineMode(EditMode::Add);
    ResetLineVariables();
    CurrentDocumentNo = number;
    OpenLineEntryPanel(2);
}

// Opens the product set window for the document on screen. The header values are copied into the
// input now, so the set is added under the number, date, customer, bill discount and deposit held
// at the time of the click.
void Tmobile::BitBtn4Click()
{
    const QString number = m_header->numberBox()->text().trimmed();
    if (!showsSavedDocument() || !m_list.hasRow())
        return;
    ProductSetInsertInput doc;
    doc.kind = m_kind;
    doc.typeVat = m_typeVat;
    doc.docNumber = number;
    doc.branch = m_branch;
    // The set's lines belong to the document: its date and time, not today's.
    doc.docDate = m_docDate;
    doc.docTime = m_docTime;
    doc.customerNo = m_session.party().code;
    doc.billDiscount = m_typedBillDiscount;
    doc.deposit = m_deposit;
    // show() does not block, so the totals are redone in a callback. The QPointer turns null when
    // this window is destroyed, and the callback then returns instead of touching a dead object.
    QPointer<Tmobile> self(this);
    auto *w = new Tfsuit(
        db(), doc,
        [self, number] {
            if (!self)
                return;
            self->m_session.setLineMode(EditMode::Add);
            self->RecalculateDocumentTotals(number);
            self->m_session.setLineMode(EditMode::Normal);
        },
        this);
    // The window has a parent, so Qt::Window is what makes it a top-level window instead of a
    // child drawn inside this one. Modality has to be set before show() to take effect.
    w->setWindowFlags(w->windowFlags() | Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void Tmobile::BitBtn3Click()
{
    if (!CanEditSale) {
        showSupervisorPanel();
        return;
    }
    // Line reads can be skipped while the grid's selection moves (m_skipLineRead), so the line is
    // read here before m_line is tested. An autoId of 0 afterwards means there is no line to work
    // on.
    DataSource4DataChange();
    if (m_line.autoId == 0) {
        if (UiIsThai() || UiIsEnglish())
            Prompt::current().warn(SalesMsg::noLineToEdit());
        return;
    }
    // Editing picks the product again by its code, so a line that has no code is turned away
    // before the mode changes or the toolbar is disabled.
    if (m_line.pro_no.isEmpty()) {
        Prompt::current().warn(SalesMsg::lineNotEditable());
        return;
    }
    m_session.setLineMode(EditMode::Edit);
    // The toolbar stays off for as long as the panel is in use. Button1Click turns it on again on
    // cancel, and Button2Click does so once a save has put the mode back to Normal.
    m_toolbar->setEnabled(false);
    CurrentDocumentNo = m_header->numberBox()->text().trimmed();
    OpenLineEntryPanel(1);
}

void Tmobile::BitBtn2Click()
{
    if (!CanEditSale) {
        showSupervisorPanel();
        return;
    }
    DataSource4DataChange();
    Prompt &p = Prompt::current();
    if (m_line.autoId == 0) {
        p.warn(SalesMsg::noLineToDelete());
        return;
    }
    if (!p.askYesNo(SalesMsg::confirmDeleteLine()))
        return;
    // The delete is addressed by the document number and the line's autoId, not by its row in the
    // grid. The typed bill discount and deposit go along with it, and the totals are recalculated
    // for the same number.
    const QString number = m_header->numberBox()->text();
    const LineSave::Result r =
        LineSave::remove(db(), m_kind, m_typeVat, number, m_line.autoId, m_typedBillDiscount, m_deposit, m_autoMix);
    p.inform(r.message);
    RecalculateDocumentTotals(number);
}

// Starts a blank line for Add: quantity 1 and the customer's own discount. pro_no is left empty,
// so Button2Click refuses the line until a product is picked or a non-stock name is typed.
void Tmobile::ResetLineVariables()
{
    if (m_session.lineMode() != EditMode::Add)
        return;
    m_toolbar->setEnabled(false);
    m_line = DocumentLine();
    m_line.inv_no = m_docNumber;
    m_line.pro_qty = Money::fromInt(1);
    m_line.discount = m_session.party().discount;
}

// Changes only the label. The stock check on saving reads m_lineStockFlag, so a caller has to set
// that flag as well or the panel will show one thing and do another.
void Tmobile::showStockIndicator(bool tracked)
{
    m_linePanel->stockLabel()->setText(tracked ? QStringLiteral("  <Update Stock>")
                                               : QStringLiteral("  <Not Update Stock>"));
    m_linePanel->stockLabel()->setStyleSheet(tracked ? QStringLiteral("background: blue; color: white;")
                                                     : QStringLiteral("background: white;"));
}

// Mode 1 opens the panel on the line held in m_line; another value opens it empty for a new line.
// The caller sets the line mode, m_line and CurrentDocumentNo first, since this method and the
// later save rely on them.
void Tmobile::OpenLineEntryPanel(int mode)
{
    // Each line starts with the lot box open and the lot list and earlier prices closed.
    m_linePanel->closeLotList();
    // LocateProductForLine searches this model when it holds the line's product, so lots read for
    // an earlier line must not stay in it.
    m_linePanel->lotModel()->clear();
    m_linePanel->closeEarlierPrices();
    m_linePanel->lotBox()->setReadOnly(false);
    m_linePanel->lotBox()->setStyleSheet(QString());
    m_linePanel->move(254, 168);
    m_linePanel->adjustSize();
    m_linePanel->show();
    m_linePanel->raise();
    auto *name = m_linePanel->freeNameBox();
    name->clear();
    showLineCodeBoxes();
    m_linePanel->purchasePriceBox()->setText(QStringLiteral("0"));
    // Button 0 is the search by code. With it checked, Enter in the code box looks the text up as
    // a product code instead of searching the list.
    m_linePanel->searchBy()->button(0)->setChecked(true);
    // pickProductForLine compares the code box with this value in Edit mode, so it has to be set
    // before the pick made below.
    m_editedProNo = m_line.pro_no;
    // Built on the first opening only and then reused; the window is its parent and deletes it.
    // Until that first opening the panel has no product model, which is why Button11Click tests
    // for one.
    if (!m_productModel) {
        m_productModel =
            new PagedSqlModel(db(), Dialect::of(db()), QStringLiteral("product"), QStringLiteral("pro_no"),
                              {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group"),
                               QStringLiteral("pro_brand"), QStringLiteral("inven_no")},
                              this);
        m_productModel->setOrderColumn(QStringLiteral("pro_no"));
        m_productModel->setHeaders({tr2(QStringLiteral("รหัสสินค้า"), QStringLiteral("Code")),
                                    tr2(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Name")),
                                    tr2(QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group")),
                                    tr2(QStringLiteral("ยี่ห้อ"), QStringLiteral("Brand")),
                                    tr2(QStringLiteral("ที่จัดเก็บ"), QStringLiteral("Storage"))});
        m_linePanel->setProductModel(m_productModel);
    }
    auto *box = m_linePanel->productCodeBox();
    if (mode == 1) {
        // The pick reads its code from the box, so the box is filled first. A successful pick then
        // writes the remaining boxes, including the discount set on the next line.
        box->setText(m_line.pro_no);
        m_linePanel->discountBox()->setText(m_line.discount.toString(2));
        m_linePanel->productGrid()->setEnabled(false);
        PickProductForLine();
    } else {
        box->clear();
        for (QLineEdit *n : {m_linePanel->lotBox(), m_linePanel->secondBox(), m_linePanel->unitPriceBox()})
            n->clear();
        m_linePanel->quantityBox()->setText(QStringLiteral("1"));
        m_linePanel->unitPriceBox()->setText(QStringLiteral("0"));
        m_linePanel->discountBox()->setText(m_session.party().discount.toString(2));
        m_linePanel->remainingBox()->setText(QStringLiteral("1"));
        m_linePanel->productGrid()->setEnabled(true);
        m_line.warn_term.clear();
    }
    box->setFocus();
}

// Enter in the code box has three outcomes: an empty box starts a non-stock line, a search by code
// picks the product at once, and another search moves to the product list, where DBGrid3KeyPress
// or DBGrid3CellClick makes the pick.
void Tmobile::MaskEdit1KeyPress()
{
    auto *box = m_linePanel->productCodeBox();
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        // A line being edited keeps its product, so an empty box does not turn it into a non-stock
        // line.
        if (m_session.lineMode() != EditMode::Edit)
            PrepareNonStockLine();
        return;
    }
    if (m_linePanel->searchBy()->checkedId() == 0) {
        // The row found for the typed code is the one the pick fills the panel from.
        const auto product = ProductPick::resolveProduct(db(), text);
        if (!product || product->proNo.isEmpty()) {
            Prompt::current().warn(SalesMsg::productNotFound());
            box->selectAll();
            return;
        }
        // The box takes the code as stored in the product row, because the edit check, the lot
        // methods and the save all compare the box with the picked product's code.
        box->setText(product->proNo);
        pickProductForLine(product);
        m_linePanel->quantityBox()->setFocus();
        return;
    }
    // The list read afresh, so a name found nowhere leaves no product under the cursor.
    m_linePanel->reloadProducts();
    m_linePanel->findProduct(text);
    m_linePanel->productGrid()->setFocus();
}

// An item that is not kept in stock: typed name and unit, no stock effect on the product.
void Tmobile::PrepareNonStockLine()
{
    m_linePanel->purchasePriceBox()->setText(QStringLiteral("0"));
    m_linePanel->remainingBox()->setText(QStringLiteral("0"));
    // The disabled code box also matters to MaskEdit1Enter, which sets the stock flag to 1 only
    // while that box is enabled; otherwise the 0 set below could be overwritten.
    for (QLineEdit *n : {m_linePanel->productCodeBox(), m_linePanel->lotBox(), m_linePanel->purchasePriceBox(),
                         m_linePanel->remainingBox()})
        n->setEnabled(false);
    auto *name = m_linePanel->freeNameBox();
    name->clear();
    // The visible name box is the mark of a non-stock line: Button2Click tests its visibility to
    // decide whether a picked product is required. Hiding or showing it elsewhere changes how the
    // line is saved.
    name->show();
    m_linePanel->freeNameLabel()->show();
    m_lineStockFlag = QStringLiteral("0");
    m_lineOldQty = Money();
    m_lineRemainingQty = Money();
    m_linePanel->productGrid()->setEnabled(false);
    m_linePanel->unitBox()->clear();
    m_linePanel->quantityBox()->setText(QStringLiteral("1"));
    m_linePanel->unitPriceBox()->setText(QStringLiteral("0"));
    m_linePanel->discountBox()->setText(QStringLiteral("0"));
    // With no product code, the lot methods return early and Edit5Exit does not replace the typed
    // price with one from the price levels.
    m_line.pro_no.clear();
    m_line.tax_rate = Money::fromDouble(VatRate);
    m_linePanel->vatLabel()->setText(m_line.tax_rate.toString(2) + QStringLiteral(" %"));
    showStockIndicator(false);
    name->setFocus();
}

void Tmobile::DBGrid3CellClick()
{
    const QString code = m_linePanel->productUnderCursor();
    if (code.isEmpty())
        return;
    m_linePanel->productCodeBox()->setText(code);
    // The box now holds a code, so the search goes back to by code; a later Enter then resolves it
    // as one.
    m_linePanel->searchBy()->button(0)->setChecked(true);
    PickProductForLine();
    m_linePanel->quantityBox()->setFocus();
}

void Tmobile::RadioGroup1Click()
{
    m_linePanel->reloadProducts();
    m_linePanel->productCodeBox()->setFocus();
}

bool Tmobile::PickProductForLine()
{
    return pickProductForLine(std::nullopt);
}

// Fills m_line and the panel from the product in the code box. known carries a row already found
// by MaskEdit1KeyPress; the other callers pass nothing. On false, neither m_line nor the price and
// quantity boxes have been filled.
bool Tmobile::pickProductForLine(const std::optional<ProductRow> &known)
{
    // The grade is copied to the session before the pick because prices depend on it here, and
    // RefreshLineForLot and Edit5Exit later read it from the session, not from the box.
    m_session.party().group = m_gradeBox->text().trimmed();
    const QString code = m_linePanel->productCodeBox()->text().trimmed();
    if (m_session.lineMode() == EditMode::Edit && code != m_editedProNo) {
        // The line keeps its product: the pick of another one is refused.
        Prompt::current().warn(SalesMsg::otherProductOnEdit());
        m_linePanel->productCodeBox()->setText(m_editedProNo);
        return false;
    }
    const bool editingOwn = m_session.lineMode() == EditMode::Edit;
    // In Edit mode the line's own lot, quantity, price and discount go in with the request. They
    // must be read before the assignments below, which overwrite m_line with the result.
    SalePickInput in;
    in.kind = m_kind;
    in.code = code;
    in.editing = editingOwn;
    in.editLot = m_line.attrib;
    in.editQuantity = m_line.pro_qty;
    in.editUnitPrice = m_line.unit_price;
    in.editDiscount = m_line.discount;
    in.customerDiscount = m_session.party().discount;
    in.grade = m_session.party().group;
    in.thresholds = m_thresholds;
    in.known = known;
    const SalePick pick = ProductPick::forSale(db(), in);
    if (!pick.ok)
        return false;
    m_line.pro_no = pick.product.proNo;
    m_line.pro_name = pick.product.proName;
    m_line.pro_mix = pick.product.proMix;
    m_line.attrib = pick.lot;
    m_linePanel->lotBox()->setText(pick.lot);
    m_lineStockFlag = pick.stockTracked ? QStringLiteral("1") : QStringLiteral("0");
    showStockIndicator(pick.stockTracked);
    // Edit5Exit reads this: only price type 0 lets a changed quantity replace the unit price.
    m_linePriceType = pick.priceType;
    m_line.tax_rate = pick.product.taxRate;
    m_linePanel->vatLabel()->setText(m_line.tax_rate.toString(2) + QStringLiteral(" %"));
    const Money qty = pick.quantity;
    // Kept apart from the quantity box, which the user may change. Button2Click adds it back to
    // the remaining stock when an edited line is checked.
    m_lineOldQty = pick.oldQuantity;
    m_line.pro_unit = pick.product.proUnit;
    m_line.s_price = pick.cost;
    m_line.warn_term = pick.product.warnTerm;
    const Money price = pick.unitPrice;
    const Money discount = pick.discount;
    m_lineRemainingQty = pick.remaining;

    m_linePanel->remainingBox()->setText(m_lineRemainingQty.toString(2));
    m_linePanel->remainingLabel()->setText(QStringLiteral("คงเหลือ : ") + m_lineRemainingQty.toString(2));
    m_linePanel->quantityBox()->setText(qty.toString(2));
    m_linePanel->unitBox()->setText(m_line.pro_unit);
    m_linePanel->unitPriceBox()->setText(plain(price));
    m_linePanel->discountBox()->setText(discount.toString(2));
    m_linePanel->secondBox()->setText(m_line.attrib2);
    m_linePanel->purchasePriceBox()->setText(m_line.s_price.toString(2));
    return true;
}

// Enter in the lot box: the lot list (when open for this product) moves to the typed lot, and
// the panel is filled for it.
bool Tmobile::LocateProductForLine()
{
    const QString code = m_linePanel->productCodeBox()->text().trimmed();
    if (code.isEmpty() || m_line.pro_no.isEmpty() || m_line.pro_no.compare(code, Qt::CaseInsensitive) != 0)
        return false;
    // The cursor moves only if the open list belongs to this product and has the typed lot. When
    // the lot is not in the list, the refresh below is still made with the text in the box.
    if (m_linePanel->lotModel()->product() == m_line.pro_no) {
        const int row = m_linePanel->lotModel()->locate(m_linePanel->lotBox()->text().trimmed());
        if (row >= 0)
            m_linePanel->lotGrid()->selectRow(row);
    }
    return RefreshLineForLot();
}

// Reads cost, unit, price and remaining stock again for the lot in the box. It needs a picked
// product whose code still matches the code box, ignoring case, and leaves m_line unchanged when
// it returns false.
bool Tmobile::RefreshLineForLot()
{
    const QString code = m_linePanel->productCodeBox()->text().trimmed();
    if (code.isEmpty() || m_line.pro_no.isEmpty() || m_line.pro_no.compare(code, Qt::CaseInsensitive) != 0)
        return false;
    const QString lot = m_linePanel->lotBox()->text().trimmed();
    const bool editingOwn = m_session.lineMode() == EditMode::Edit && m_line.pro_no == m_editedProNo;
    // The price is asked for this quantity and the quantity box is set to it. An edited line of 4
    // stays at 4, while a new line goes back to 1 even if 5 had been typed before the lot was
    // chosen.
    const Money qty = editingOwn ? m_line.pro_qty : Money::fromInt(1);
    const SaleLotPick pick =
        ProductPick::lotForSale(db(), m_line.pro_no, lot, qty, m_thresholds, m_session.party().group);
    if (!pick.ok) {
        if (!pick.error.isEmpty())
            Prompt::current().warn(SalesMsg::saveLocked());
        return false;
    }
    m_line.attrib = lot;
    m_line.pro_unit = pick.unit;
    m_line.warn_term = pick.warnTerm;
    m_line.s_price = pick.cost;
    m_lineRemainingQty = pick.remaining;
    const Money price = pick.unitPrice;

    m_linePanel->remainingBox()->setText(m_lineRemainingQty.toString(2));
    m_linePanel->remainingLabel()->setText(QStringLiteral("คงเหลือ : ") + m_lineRemainingQty.toString(2));
    m_linePanel->quantityBox()->setText(qty.toString(2));
    m_linePanel->unitBox()->setText(m_line.pro_unit);
    m_linePanel->unitPriceBox()->setText(plain(price));
    m_linePanel->purchasePriceBox()->setText(m_line.s_price.toString(2));
    return true;
}

// Leaving the quantity box prices the line again for the typed quantity. This applies only to a
// stock sale with a picked product, price type 0 and a quantity above zero; in other cases the
// price in the box stays as it is.
void Tmobile::Edit5Exit()
{
    if (!m_linePanel->isVisible())
        return;
    const QString qtyText = m_linePanel->quantityBox()->text();
    const auto qty = Money::parse(qtyText);
    if (!qty) {
        Prompt::current().warn(SalesMsg::notANumber());
        return;
    }
    if (*qty > Money() && !m_line.pro_no.isEmpty() && m_linePriceType == QLatin1String("0") &&
        docKindInfo(m_kind).isStockSale()) {
        const auto r = PriceLevels::PriceForQuantity(db(), m_line.pro_no, m_linePanel->lotBox()->text(), qtyText,
                                                     m_thresholds, m_session.party().group);
        // When no price comes back the box is emptied, so the price of another quantity does not
        // stay beside the new one.
        m_linePanel->unitPriceBox()->setText(r.ok && r.price ? plain(*r.price) : QString());
    }
}

// Checks the panel, saves the line, shows the saved document and then either opens the next empty
// line or closes the panel. The checks come before anything is written, and each one that fails
// leaves the panel open.
void Tmobile::Button2Click()
{
    Prompt &p = Prompt::current();
    const bool talk = UiIsThai() || UiIsEnglish();
    auto *name = m_linePanel->freeNameBox();
    const bool nonStock = name->isVisible();
    const QString code = m_linePanel->productCodeBox()->text().trimmed();
    if ((code.isEmpty() || m_line.pro_no.isEmpty() || m_line.pro_no.compare(code, Qt::CaseInsensitive) != 0) &&
        !nonStock) {
        // Nothing picked, or the box holds a code that was never picked.
        if (talk)
            p.warn(code.isEmpty() ? SalesMsg::noProduct() : SalesMsg::productNotFound());
        return;
    }
    if (nonStock && name->text().trimmed().isEmpty()) {
        if (talk)
            p.warn(SalesMsg::noProduct());
        return;
    }
    for (QLineEdit *n : {m_linePanel->quantityBox(), m_linePanel->remainingBox(), m_linePanel->discountBox(),
                         m_linePanel->unitPriceBox()})
        if (!IsNumeric(n->text()))
            return;
    const Money qty = Money::fromString(m_linePanel->quantityBox()->text());
    if (!nonStock && docKindInfo(m_kind).isStockSale() && m_lineStockFlag == QLatin1String("1")) {
        // An edited line's old quantity is already out of the balance, so it counts as available
        // again. With 5 remaining and an old quantity of 3, the line may go up to 8, and 9 is
        // refused. A new line has only the 5.
        const Money available =
            m_session.lineMode() == EditMode::Edit ? m_lineRemainingQty + m_lineOldQty : m_lineRemainingQty;
        if (available < qty) {
            if (talk)
                p.warn(SalesMsg::notEnough());
            return;
        }
    }

    LineSaveInput in;
    in.kind = m_kind;
    in.typeVat = m_typeVat;
    in.autoMix = m_autoMix;
    in.mode = m_session.lineMode();
    // The number was fixed when the panel was opened, so the line goes to that document whatever
    // the header box shows by now.
    in.docNumber = CurrentDocumentNo;
    in.branch = m_branch;
    in.docDate = m_docDate;
    in.docTime = m_docTime;
    in.customerNo = m_session.party().code;
    // The header rewrite after the line keeps the bill discount and deposit the user typed.
    in.billDiscount = m_typedBillDiscount;
    in.deposit = m_deposit;
    // The typed values are laid over a copy. m_line keeps what the pick gave it, so a failed save
    // can be corrected and tried again from the same state.
    in.line = m_line;
    in.line.pro_qty = qty;
    in.line.pro_unit = m_linePanel->unitBox()->text();
    in.line.unit_price = Money::fromString(m_linePanel->unitPriceBox()->text());
    in.line.discount = Money::fromString(m_linePanel->discountBox()->text());
    in.line.attrib = m_linePanel->lotBox()->text();
    in.line.attrib2 = m_linePanel->secondBox()->text();
    try {
        // The expiry date is today plus the product's warn_term. A term that cannot be converted
        // throws, and the line then gets today's date instead of stopping the save.
        in.line.warn_date = ExpiryDateForPeriod(FormatThaiDate(Clock::today()), m_line.warn_term.trimmed());
    } catch (const ConversionError &) {
        in.line.warn_date = FormatThaiDate(Clock::today());
    }
    if (nonStock) {
        in.nonStockName = name->text().trimmed();
        in.line.tax_rate = Money::fromDouble(VatRate);
    }
    const LineSave::Result r = LineSave::save(db(), in);
    if (r.status != LineSave::Status::Ok) {
        // The panel stays open with what was typed, so the user can correct and try again.
        p.warn(r.message);
        return;
    }
    m_savedNotice->setText(SalesMsg::lineSaved());
    // Centred over the window, sized to its text (a fixed spot cut the text off).
    m_savedNotice->setMargin(12);
    m_savedNotice->adjustSize();
    m_savedNotice->move((width() - m_savedNotice->width()) / 2, (height() - m_savedNotice->height()) / 2);
    m_savedNotice->show();
    m_savedNotice->raise();
    m_timer1->start();
    showLineCodeBoxes();
    // The save returned the totals and the lines of the document it wrote: nothing is read again.
    const QString shown = m_header->numberBox()->text();
    // The returned totals and lines belong to the document that was written. If the header shows
    // another number they must not be displayed under it, so that document is shown without them.
    if (shown == in.docNumber)
        showDocumentLines(shown, r.totals, r.lines);
    else
        showDocumentLines(shown, std::nullopt);
    if (m_session.lineMode() == EditMode::Add && m_linesModel->rowCount() > 0) {
        // The new line is only shown: a line is read when it is edited or deleted (BitBtn3Click,
        // BitBtn2Click), and the next line starts empty.
        m_skipLineRead = true;
        m_linesGrid->selectRow(m_linesModel->rowCount() - 1);
        m_skipLineRead = false;
    }
    // With SkinRent at 1, entry goes on with another empty line, and the mode has to remain Add
    // for ResetLineVariables to work. An edit ends after one save whatever the setting.
    if (SkinRent == QLatin1String("1") && m_session.lineMode() == EditMode::Add) {
        ResetLineVariables();
        OpenLineEntryPanel(2);
    } else if (SkinRent == QLatin1String("0") || SkinRent.isEmpty() || m_session.lineMode() == EditMode::Edit) {
        m_session.setLineMode(EditMode::Normal);
    }
    if (m_session.lineMode() == EditMode::Normal) {
        m_linePanel->hide();
        m_toolbar->setEnabled(true);
    }
    m_linePanel->lotBox()->clear();
}

// Leaves line entry without saving. Mode, code boxes and toolbar all have to be put back here,
// because opening the panel for a line changed them.
void Tmobile::Button1Click()
{
    m_session.setLineMode(EditMode::Normal);
    auto *name = m_linePanel->freeNameBox();
    name->clear();
    showLineCodeBoxes();
    m_toolbar->setEnabled(true);
    m_linePanel->hide();
    m_linesGrid->setFocus();
}

void Tmobile::Timer1Timer()
{
    m_savedNotice->hide();
    m_linePanel->productCodeBox()->clear();
    // Stopped until the next successful save starts it again, so one save gives one notice.
    m_timer1->stop();
}

// ---------------------------------------------------------------- finder, lots, earlier prices

void Tmobile::MaskEdit1Enter()
{
    // A sale line moves stock until a product says otherwise; the product already picked into
    // the box keeps its own setting (else a product not kept in stock would be checked
    // against a balance it does not have).
    const QString code = m_linePanel->productCodeBox()->text().trimmed();
    // Picked means that m_line has a product and the box still holds its code, ignoring case. Only
    // then is the flag set by the pick left alone when the cursor comes back to the box.
    const bool picked = !m_line.pro_no.isEmpty() && m_line.pro_no.compare(code, Qt::CaseInsensitive) == 0;
    if (docKindInfo(m_kind).isStockSale() && !picked && m_linePanel->productCodeBox()->isEnabled()) {
        m_lineStockFlag = QStringLiteral("1");
        m_linePanel->stockLabel()->setText(QStringLiteral(" <Update Stock>"));
        m_linePanel->stockLabel()->setStyleSheet(QStringLiteral("background: blue; color: white;"));
    }
    m_linePanel->productGrid()->setEnabled(true);
}

void Tmobile::MaskEdit1Change()
{
    const QString text = m_linePanel->productCodeBox()->text();
    if (!text.isEmpty())
        m_linePanel->findProduct(text);
}

void Tmobile::Button11Click()
{
    if (!m_linePanel->productModel())
        return;
    m_linePanel->reloadProducts();
    m_linePanel->productCodeBox()->setFocus();
}

void Tmobile::DBGrid3KeyPress()
{
    DBGrid3CellClick();
}

QString Tmobile::lineProduct() const
{
    // The lot and the price chosen here go onto the picked product's line: list that product's.
    if (!m_line.pro_no.isEmpty())
        return m_line.pro_no;
    return m_linePanel->productUnderCursor();
}

void Tmobile::LoadLotList(const QString &proNo)
{
    // A line being changed has the cursor on its own lot, even on the row of no lot.
    if (m_session.lineMode() == EditMode::Edit)
        m_linePanel->openLotList(proNo, m_line.attrib, LineEntryPanel::EmptyLot::NoLotRow);
    else
        m_linePanel->openLotList(proNo);
}

// Works as a switch for the lot list. It also makes the lot box writable again, since chooseLot
// locks it once a lot is taken.
void Tmobile::Button23Click()
{
    m_linePanel->lotBox()->setEnabled(true);
    m_linePanel->lotBox()->setReadOnly(false);
    m_linePanel->lotBox()->setStyleSheet(QStringLiteral("background: white;"));
    m_linePanel->lotBox()->setFocus();
    // The lots are read again on closing too (a read that fails is reported either way).
    const bool wasOpen = m_linePanel->lotListOpen();
    LoadLotList(lineProduct());
    if (wasOpen)
        m_linePanel->closeLotList();
    m_linePanel->adjustSize();
}

void Tmobile::chooseLot(bool byClick)
{
    if (!m_linePanel->hasLotUnderCursor())
        return;
    // RefreshLineForLot takes the lot from this box, so the text is set before the call. The box
    // is then read-only, which keeps the chosen lot and the price read for it together until
    // Button23Click unlocks it.
    m_linePanel->lotBox()->setText(m_linePanel->lotUnderCursor());
    m_linePanel->lotBox()->setReadOnly(true);
    m_linePanel->lotBox()->setStyleSheet(QStringLiteral("background: silver;"));
    RefreshLineForLot();
    m_linePanel->closeLotList();
    if (UiIsEnglish())
        m_linePanel->lotButton()->setText(QStringLiteral("Lot No-S/N")); // the sale's caption once a lot is taken
    m_linePanel->adjustSize();
    (byClick ? m_linePanel->quantityBox() : m_linePanel->lotBox())->setFocus();
}

void Tmobile::DBGrid6CellClick()
{
    chooseLot(true);
}

void Tmobile::DBGrid6KeyPress()
{
    chooseLot(false);
}

// The earlier prices are looked up by two keys: the product given by lineProduct and the code in
// the document header.
void Tmobile::Button12Click()
{
    m_linePanel->openEarlierPrices(lineProduct(), m_header->codeBox()->text().trimmed());
    m_linePanel->adjustSize();
}

// Does nothing while the earlier prices are closed, so a price from a list no longer shown is not
// put on the line.
void Tmobile::Button14Click()
{
    if (m_linePanel->earlierPricesOpen())
        m_linePanel->useEarlierPrice();
}

void Tmobile::Button13Click()
{
    m_linePanel->closeEarlierPrices();
}
