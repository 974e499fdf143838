// The credit-note window's lines: the panel that credits a line of an earlier document.
#include "sales/ccreditnote1.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/tradedocumentprint.h"
#include "sales/saleformreads.h"
#include "sales/salesmessages.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

// Builds the line-entry panel as a direct child of the window and adds it to no layout here.
// EditDocumentLine therefore has to set its position and size itself, and endLineEntry hides it
// again.
void Tcreditnote1::buildLinePanel()
{
    const auto edit = [this](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        return enterBox(member, name, parent, maxLength);
    };
    const auto label = [this](const char *name, QWidget *parent) { return captionLabel(name, parent); };
    // Over the main page.
    m_linePanel = new QFrame(this);
    m_linePanel->setObjectName(QStringLiteral("Panel8"));
    m_linePanel->setFrameShape(QFrame::Box);
    m_linePanel->setAutoFillBackground(true);
    auto *lp = new QGridLayout(m_linePanel);
    lp->addWidget(label("LabelRef", m_linePanel), 0, 0);
    lp->addWidget(edit(m_refBox, QStringLiteral("MaskEdit2"), m_linePanel, 11), 0, 1);
    m_productCodeLabel = Widgets::label(m_linePanel, QStringLiteral("Label14"), QStringLiteral("รหัสสินค้า "));
    lp->addWidget(m_productCodeLabel, 0, 2);
    lp->addWidget(edit(m_productCodeBox, QStringLiteral("MaskEdit1"), m_linePanel, 15), 0, 3);
    m_findButton = Widgets::button(m_linePanel, QStringLiteral("Button10"), QStringLiteral("ค้นหา"));
    m_showAllButton = Widgets::button(m_linePanel, QStringLiteral("Button11"), QStringLiteral("ดูทั้งหมด"));
    connect(m_findButton, &QPushButton::clicked, this, &Tcreditnote1::Button10Click);
    connect(m_showAllButton, &QPushButton::clicked, this, &Tcreditnote1::Button11Click);
    lp->addWidget(m_findButton, 0, 4);
    lp->addWidget(m_showAllButton, 0, 5);
    auto *modes = new QHBoxLayout;
    m_productSearchBy = new QButtonGroup(this);
    m_productSearchBy->setObjectName(QStringLiteral("RadioGroup1"));
    m_searchByLabels << Widgets::label(m_linePanel, QStringLiteral("LabelFindBy"), QStringLiteral("ค้นหาโดย"));
    modes->addWidget(m_searchByLabels.last());
    const QStringList pmodes = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(pmodes[i], m_linePanel);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_productSearchBy->addButton(r, i);
        modes->addWidget(r);
    }
    m_productSearchBy->button(0)->setChecked(true);
    // idClicked fires when the user clicks a choice, not on setChecked. When EditDocumentLine puts
    // the choice back to 0, RadioGroup1Click does not run and cannot move the focus.
    connect(m_productSearchBy, &QButtonGroup::idClicked, this, &Tcreditnote1::RadioGroup1Click);
    modes->addStretch();
    lp->addLayout(modes, 1, 0, 1, 6);
    m_pickGrid = Widgets::grid(m_linePanel, QStringLiteral("DBGrid3"));
    m_pickGrid->setMinimumHeight(180);
    m_pickOneModel = new QSqlQueryModel(this);
    // The delegate belongs to the view and not to a model, so setting it once serves both models
    // that Button10Click and Button11Click swap in. Column 4 is the quantity in either one.
    m_pickGrid->setItemDelegateForColumn(4, Widgets::amountDelegate(m_pickGrid));
    connect(m_pickGrid, &QTableView::clicked, this, &Tcreditnote1::DBGrid3CellClick);
    lp->addWidget(m_pickGrid, 2, 0, 1, 6);
    // Each entry ties a caption and an object name to the member that will hold the box. The order
    // decides the place: entry 4, the unit price, goes to row 3 + 4 % 3 = 4, with its caption in
    // column 2 and its box in column 3.
    const std::tuple<const char *, QLineEdit * Tcreditnote1::*, const char *> boxes[] = {
        {"LabelOldValue", &Tcreditnote1::m_oldValueBox, "Edit5"},
        {"LabelSold", &Tcreditnote1::m_soldBox, "Edit8"},
        {"LabelCredited", &Tcreditnote1::m_creditedBox, "Edit15"},
        {"LabelUnit", &Tcreditnote1::m_unitBox, "Edit7"},
        {"LabelUnitPrice", &Tcreditnote1::m_unitPriceBox, "Edit10"},
        {"LabelDisc", &Tcreditnote1::m_discountBox, "Edit6"}};
    for (int i = 0; i < 6; ++i) {
        const auto &[cap, member, name] = boxes[i];
        lp->addWidget(label(cap, m_linePanel), 3 + i % 3, (i / 3) * 2);
        // this->*member denotes the member itself and not a copy of its pointer, so the box that
        // enterBox makes can be stored in it through the reference.
        lp->addWidget(edit(this->*member, QLatin1String(name), m_linePanel), 3 + i % 3, (i / 3) * 2 + 1);
    }
    // The quantity sold is the referred line's: shown, never typed.
    m_soldBox->setReadOnly(true);
    m_picture = new QLabel(m_linePanel);
    m_picture->setObjectName(QStringLiteral("Image2"));
    m_picture->setFixedSize(96, 72);
    m_picture->setFrameShape(QFrame::Box);
    // Scales pictures of any size into the fixed 96 by 72 frame, so a large product photo cannot
    // stretch the panel.
    m_picture->setScaledContents(true);
    lp->addWidget(m_picture, 3, 4, 2, 1);
    m_pictureCaption = Widgets::label(m_linePanel, QStringLiteral("Label13"), QString());
    lp->addWidget(m_pictureCaption, 5, 4);
    m_lineOkButton = Widgets::button(m_linePanel, QStringLiteral("Button2"), QStringLiteral("ตกลง"));
    m_lineCancelButton = Widgets::button(m_linePanel, QStringLiteral("Button1"), QStringLiteral("ยกเลิก"));
    connect(m_lineOkButton, &QPushButton::clicked, this, &Tcreditnote1::Button2Click);
    connect(m_lineCancelButton, &QPushButton::clicked, this, &Tcreditnote1::Button1Click);
    lp->addWidget(m_lineOkButton, 3, 5);
    lp->addWidget(m_lineCancelButton, 4, 5);
    m_linePanel->hide();
}

// ---------------------------------------------------------------- lines

void Tcreditnote1::DataSource4DataChange()
{
    // Starts from a blank record, so every early exit leaves m_line without a line. BitBtn2Click
    // and BitBtn3Click rely on this: they call this method first and take an autoId of 0 to mean
    // that no line is selected.
    m_line = CreditLineRecord();
    const int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= m_linesModel->rowCount())
        return;
    // Column 9 of the line list carries the line's id. The record is read again by that id, so
    // edit and delete work from the stored line and not from the grid's text.
    const qint64 id = m_linesModel->index(row, 9).data().toLongLong();
    if (auto l = CreditNoteReads::line(db(), m_docNumber, id))
        m_line = *l;
}

// Opens the panel for a new line. It does nothing while the document itself is being added or
// edited, or when the list has no document to hold the line.
void Tcreditnote1::BitBtn1Click()
{
    if (m_session.editMode() != EditMode::Normal || !m_list.hasRow())
        return;
    // Lines belong to credit notes: the list also shows the series' tax invoices.
    if (!CreditNoteLines::isCreditNote(db(), m_docNumber)) {
        Prompt::current().warn(CreditNoteMsg::notCreditNote());
        return;
    }
    // The mode has to be set before the panel is used, because DBGrid3CellClick and
    // SaveDocumentLine read it to tell an added line from an edited one. The toolbar stays
    // disabled until endLineEntry turns it back on.
    m_session.setLineMode(EditMode::Add);
    colour(m_lineShape, m_session.lineMode());
    m_toolbar->setEnabled(false);
    m_editedLine = CreditLineRecord();
    m_editedLine.inv_no = m_docNumber;
    m_editedLine.pro_qty = Money::fromInt(1);
    EditDocumentLine(2);
}

// Opens the panel on the selected line, after reading that line afresh and checking that the
// document is a credit note.
void Tcreditnote1::BitBtn3Click()
{
    DataSource4DataChange();
    if (m_line.autoId == 0) {
        Prompt::current().warn(CreditNoteMsg::noLineToEdit());
        return;
    }
    if (!CreditNoteLines::isCreditNote(db(), m_docNumber)) {
        Prompt::current().warn(CreditNoteMsg::notCreditNote());
        return;
    }
    m_session.setLineMode(EditMode::Edit);
    colour(m_lineShape, m_session.lineMode());
    m_toolbar->setEnabled(false);
    // Works on a copy, because DataSource4DataChange overwrites m_line whenever it runs. The copy
    // keeps the autoId that SaveDocumentLine later passes on as the line to change.
    m_editedLine = m_line;
    EditDocumentLine(1);
}

// Deletes the selected line. The selection and the document kind are checked before the question,
// so the user is not asked to confirm something that would then be refused.
void Tcreditnote1::BitBtn2Click()
{
    DataSource4DataChange();
    Prompt &p = Prompt::current();
    if (m_line.autoId == 0) {
        p.warn(CreditNoteMsg::noLineToDelete());
        return;
    }
    if (!CreditNoteLines::isCreditNote(db(), m_docNumber)) {
        p.warn(CreditNoteMsg::notCreditNote());
        return;
    }
    if (!p.askYesNo(CreditNoteMsg::confirmDelete()))
        return;
    // The document shown, whichever was edited last.
    const CreditNoteLines::Result r = CreditNoteLines::remove(db(), m_docNumber, m_typeVat, m_line.autoId);
    if (r.status != CreditNoteLines::Status::Ok)
        p.warn(r.message);
    // Runs after a failed removal as well as a successful one; only the early returns above skip
    // it.
    RecalculateCreditNoteTotals();
}

// Gives whichever model the grid holds at the moment: the lines of one reference from
// Button10Click, or the whole series from Button11Click.
QAbstractItemModel *Tcreditnote1::pickModel() const
{
    return m_pickGrid->model();
}

// Reads a cell of the current pick model, or an invalid value when the grid has no model. Both
// models must keep the same column order, since callers use fixed numbers: 0 reference, 1 product
// code, 3 lot or serial number, 6 unit, 7 unit price, 8 discount, 9 old value.
QVariant Tcreditnote1::pickValue(int row, int column) const
{
    QAbstractItemModel *m = pickModel();
    return m ? m->index(row, column).data() : QVariant();
}

// Shows the panel and fills it. Mode 2 gives empty boxes for a new line and returns early; any
// other value loads m_editedLine, so that record must be set before the call.
void Tcreditnote1::EditDocumentLine(int mode)
{
    m_linePanel->move(181, 35);
    // Leaves a margin within the window and caps the size at 960 by 480. A window of 1000 by 500
    // gives a panel of 810 by 455.
    m_linePanel->resize(qMin(width() - 190, 960), qMin(height() - 45, 480));
    m_linePanel->show();
    m_linePanel->raise();
    m_productCodeBox->setEnabled(true);
    m_productSearchBy->button(0)->setChecked(true);
    m_pictureCaption->clear();
    m_picture->clear();
    if (mode == 2) {
        m_lineOkButton->setEnabled(true);
        m_pickGrid->setEnabled(true);
        m_productCodeBox->clear();
        m_productCodeBox->setReadOnly(false);
        m_refBox->clear();
        // These three values, not the text in the boxes, tell SaveDocumentLine which line is
        // credited. Left over from an earlier entry, they would point the new line at the wrong
        // product.
        m_pickRef.clear();
        m_pickProNo.clear();
        m_pickAttrib.clear();
        m_oldValueBox->clear();
        for (QLineEdit *b : {m_soldBox, m_creditedBox, m_unitPriceBox, m_discountBox})
            b->setText(QStringLiteral("0"));
        m_unitBox->clear();
        m_oldValueBox->setFocus();
        return;
    }
    // The reference must be in its box before Button10Click runs, because that method binds the
    // box's text to its query. The call also attaches the model that the loop below searches.
    m_refBox->setText(m_editedLine.inv_ref);
    Button10Click();
    m_productCodeBox->setText(m_editedLine.pro_no);
    // Looks for the row being credited by product code, ignoring case, and by exact lot or serial
    // number. The reference needs no test, since the query was already given it. If nothing
    // matches, the fields are still filled from the stored line.
    for (int r = 0; r < pickModel()->rowCount(); ++r)
        if (pickValue(r, 1).toString().compare(m_editedLine.pro_no, Qt::CaseInsensitive) == 0 &&
            pickValue(r, 3).toString() == m_editedLine.attrib) {
            m_pickGrid->selectRow(r);
            break;
        }
    // The product is looked up here first because LoadProductForLine warns about an unknown code.
    // A line whose product no longer exists can so be opened without that message.
    if (CreditNoteReads::product(db(), m_editedLine.pro_no))
        LoadProductForLine();
    m_productCodeBox->setReadOnly(true);
    m_pickRef = m_editedLine.inv_ref;
    m_pickProNo = m_editedLine.pro_no;
    m_pickAttrib = m_editedLine.attrib;
    m_oldValueBox->setText(m_editedLine.old_total.toString(2));
    const auto q = CreditNoteLines::creditable(db(), m_pickRef, m_pickProNo, m_pickAttrib, m_editedLine.autoId);
    // Prefers the quantity sold that the lookup returns, and falls back on the figure stored in
    // the line when the lookup finds nothing.
    m_soldBox->setText((q ? q->sold : m_editedLine.pro_sale).toString(2));
    // The line stores a credited quantity as a negative number and the box shows it as a positive
    // one: a pro_qty of -3 appears as 3.
    m_creditedBox->setText((-m_editedLine.pro_qty).toString(2));
    // Unit and price must be written after LoadProductForLine, which has just filled both boxes
    // from the product record. In the other order the line's own price would be replaced by the
    // product's current one.
    m_unitBox->setText(m_editedLine.pro_unit);
    m_unitPriceBox->setText(m_editedLine.unit_price.toString(2));
    m_discountBox->setText(m_editedLine.discount.toString(2));
    m_oldValueBox->setFocus();
}

// Shows the picture named after the product code, or temp.jpg with a not-found caption. AppFolder
// is joined without a separator, so it has to end in one. If temp.jpg cannot be loaded either, the
// frame stays empty.
void Tcreditnote1::showPicture(const QString &proNo)
{
    QPixmap pix(AppFolder + QStringLiteral("picture/") + proNo + QStringLiteral(".jpg"));
    if (pix.isNull()) {
        m_pictureCaption->setText(CreditNoteMsg::pictureNotFound());
        pix.load(AppFolder + QStringLiteral("picture/temp.jpg"));
    } else {
        m_pictureCaption->setText(proNo);
    }
    m_picture->setPixmap(pix);
}

// Fills unit, price and picture from the product whose code is in the box. An unknown code gives a
// warning and leaves the boxes as they are. An empty code gives no warning, opens the unit box for
// typing and sets starting values. Both cases disable the pick grid.
void Tcreditnote1::LoadProductForLine()
{
    const QString code = m_productCodeBox->text().trimmed();
    const auto p = code.isEmpty() ? std::nullopt : CreditNoteReads::product(db(), code);
    if (!p) {
        m_pickGrid->setEnabled(false);
        if (!code.isEmpty()) {
            Prompt::current().warn(CreditNoteMsg::itemNotFound());
        } else {
            m_unitBox->clear();
            m_unitBox->setReadOnly(false);
            m_oldValueBox->setText(QStringLiteral("1"));
            m_unitPriceBox->setText(QStringLiteral("0"));
            m_discountBox->setText(QStringLiteral("0"));
        }
        return;
    }
    m_pickGrid->setEnabled(true);
    const int row = m_pickGrid->currentIndex().row();
    // A current grid row decides the picture; the code in the box is used when no row is current.
    showPicture(row >= 0 ? pickValue(row, 1).toString() : code);
    m_unitBox->setReadOnly(true);
    m_unitBox->setText(p->text(QStringLiteral("pro_unit")));
    m_unitPriceBox->setText(Money::fromVariant(p->value(QStringLiteral("pro_sprice"))).toString(2));
}

namespace
{
// Titles for columns 0 to 4, the visible ones, in the column order of both pick models.
// Button10Click and Button11Click hide the columns from 5 on.
QStringList pickTitles()
{
    if (UiIsEnglish())
        return {QStringLiteral("Reference"), QStringLiteral("Product No."), QStringLiteral("Product Name"),
                QStringLiteral("Lot No-S/N"), QStringLiteral("QTY")};
    return {QStringLiteral("อ้างถึงเลขใบสำคัญ"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
            QStringLiteral("Lot No. - SN"), QStringLiteral("จำนวน")};
}
} // namespace

// Fills the pick grid with the lines found for the reference in the box. EditDocumentLine also
// calls it directly when it opens an existing line.
void Tcreditnote1::Button10Click()
{
    setCursor(Qt::WaitCursor);
    Query q(db(), CreditNoteLines::pickOneSql(db()));
    q.bind(QStringLiteral(":mHead"), m_head).bind(QStringLiteral(":pinv_no"), m_refBox->text().trimmed());
    q.exec();
    // The model takes over the executed query, so q must not be used after this.
    m_pickOneModel->setQuery(std::move(q.raw()));
    // QSqlQueryModel may load a large result in batches, and rowCount then counts only the rows
    // loaded so far. Without this loop the search in EditDocumentLine could miss a later row.
    while (m_pickOneModel->canFetchMore())
        m_pickOneModel->fetchMore();
    const QStringList titles = pickTitles();
    for (int i = 0; i < titles.size(); ++i)
        m_pickOneModel->setHeaderData(i, Qt::Horizontal, titles[i]);
    m_pickGrid->setModel(m_pickOneModel);
    m_pickShowsAll = false;
    // Hidden columns stay in the model, where DBGrid3CellClick reads the unit, price, discount and
    // old value. They are hidden after setModel, because the columns belong to the model just
    // attached.
    for (int c = 5; c < CreditNoteLines::pickColumns().size(); ++c)
        m_pickGrid->setColumnHidden(c, true);
    unsetCursor();
}

// The paged model is created on the first click and kept; each click reloads it, so lines saved
// since then are included.
void Tcreditnote1::Button11Click()
{
    // Every line of the series: read page by page as the grid shows them.
    if (!m_pickAllModel) {
        m_pickAllModel = new PagedSqlModel(db(), Dialect::of(db()), CreditNoteLines::pickTable(db(), m_head),
                                           QStringLiteral("auto"), CreditNoteLines::pickColumns(), this);
        m_pickAllModel->setCountSource(CreditNoteLines::pickCountSource(db(), m_head));
        m_pickAllModel->setHeaders(pickTitles());
    }
    m_pickAllModel->reload();
    m_pickGrid->setModel(m_pickAllModel);
    m_pickShowsAll = true;
    for (int c = 5; c < CreditNoteLines::pickColumns().size(); ++c)
        m_pickGrid->setColumnHidden(c, true);
}

// Takes the clicked row as the line to credit: keeps its three keys for saving, then fills the
// boxes.
void Tcreditnote1::DBGrid3CellClick()
{
    const int row = m_pickGrid->currentIndex().row();
    if (row < 0)
        return;
    m_pickRef = pickValue(row, 0).toString();
    m_pickProNo = pickValue(row, 1).toString();
    m_pickAttrib = pickValue(row, 3).toString();
    m_refBox->setText(m_pickRef);
    m_productCodeBox->setText(m_pickProNo);
    m_oldValueBox->setText(Money::fromVariant(pickValue(row, 9)).toString(2));
    const bool editing = m_session.lineMode() == EditMode::Edit;
    // When editing, the id of the line being changed goes along with the lookup; a new line has
    // none yet and passes 0.
    const auto q =
        CreditNoteLines::creditable(db(), m_pickRef, m_pickProNo, m_pickAttrib, editing ? m_editedLine.autoId : 0);
    m_soldBox->setText(q ? q->sold.toString(2) : QStringLiteral("0"));
    // While editing, picking another row changes the reference, product, old value and quantity
    // sold, but keeps the line's own quantity, unit, price and discount. A new line takes unit,
    // price and discount from the picked row and starts with 0 credited.
    if (editing) {
        m_creditedBox->setText((-m_editedLine.pro_qty).toString(2));
        m_unitBox->setText(m_editedLine.pro_unit);
        m_unitPriceBox->setText(m_editedLine.unit_price.toString(2));
        m_discountBox->setText(m_editedLine.discount.toString(2));
    } else {
        m_creditedBox->setText(QStringLiteral("0"));
        m_unitBox->setText(pickValue(row, 6).toString());
        m_unitPriceBox->setText(Money::fromVariant(pickValue(row, 7)).toString(2));
        m_discountBox->setText(Money::fromVariant(pickValue(row, 8)).toString(2));
    }
    showPicture(m_pickProNo);
    m_creditedBox->setFocus();
}

void Tcreditnote1::RadioGroup1Click()
{
    const bool en = UiIsEnglish();
    m_productCodeLabel->setText(en                                    ? QStringLiteral("Search for... ")
                                : m_productSearchBy->checkedId() == 0 ? QStringLiteral("รหัสสินค้า ")
                                                                      : QStringLiteral("ชื่อสินค้า "));
    m_productCodeBox->setFocus();
}

// Gathers the panel's state and hands it to CreditNoteLines::save. On any status but Ok it shows
// the returned message and gives false, which makes Button2Click keep the panel open.
bool Tcreditnote1::SaveDocumentLine()
{
    CreditLineInput in;
    in.mode = m_session.lineMode();
    in.creditNoteNo = m_docNumber;
    in.editedAuto = m_editedLine.autoId;
    in.typeVat = m_typeVat;
    in.officeCode = OfficeCode;
    in.refNo = m_pickRef;
    in.proNo = m_pickProNo;
    in.attrib = m_pickAttrib;
    // Amounts are passed on as typed, so nothing in this method notices an unreadable number.
    in.oldValueText = m_oldValueBox->text();
    in.creditedText = m_creditedBox->text();
    in.unitPriceText = m_unitPriceBox->text();
    in.discountText = m_discountBox->text();
    const CreditNoteLines::Result r = CreditNoteLines::save(db(), in);
    if (r.status != CreditNoteLines::Status::Ok) {
        Prompt::current().warn(r.message);
        return false;
    }
    return true;
}

// Ends an entry for both OK and Cancel by undoing what BitBtn1Click and BitBtn3Click set up: line
// mode, colour and toolbar.
void Tcreditnote1::endLineEntry()
{
    m_session.setLineMode(EditMode::Normal);
    colour(m_lineShape, m_session.lineMode());
    m_toolbar->setEnabled(true);
    m_linePanel->hide();
    m_linesGrid->setFocus();
}

void Tcreditnote1::Button2Click()
{
    // A refusal or a failed save keeps the panel and what was typed.
    if (!SaveDocumentLine()) {
        m_creditedBox->setFocus();
        return;
    }
    endLineEntry();
    // Totals are worked out only after the line is stored and the line mode is back to Normal.
    RecalculateCreditNoteTotals();
}

// Nothing has been written at this point, so cancelling needs no new totals.
void Tcreditnote1::Button1Click()
{
    endLineEntry();
}
