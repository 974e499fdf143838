/*
 * Holds the widgets for entering one document line: a product finder, the boxes for lot, quantity
 * and price, a lot list, and a panel of earlier prices. Choices in the product and lot lists leave
 * as signals, while an earlier price is written straight into the unit price box. setSource() and
 * setProductModel() supply the data, and release() lets go of it again. Before that the methods
 * still run, but find nothing. The lot list and the earlier prices share one place, so opening
 * either hides the other.
 */
#include "documentui/lineentrypanel.h"

#include "core/lang.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "coreui/widgetfactory.h"
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

LineEntryPanel::LineEntryPanel(QWidget *parent) : LineEntryPanel(parent, Arrangement::Shared) {}

// Any other arrangement leaves the controls made but in no layout, so the code that asks for it
// has to place them. m_extra and m_status are created in arrangeShared(), not here.
LineEntryPanel::LineEntryPanel(QWidget *parent, Arrangement arrangement) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel8"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    makeControls();
    if (arrangement == Arrangement::Shared)
        arrangeShared();
}

LineEntryPanel::~LineEntryPanel() = default;

// In the order Tab goes through them.
void LineEntryPanel::makeControls()
{
    // finder
    m_searchBy = new QButtonGroup(this);
    m_searchBy->setObjectName(QStringLiteral("RadioGroup1"));
    m_searchByCaption = Widgets::label(this, QStringLiteral("Label12"), QStringLiteral("ค้นหาโดย"));
    const QStringList modeCaptions = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")};
    for (int i = 0; i < modeCaptions.size(); ++i) {
        auto *r = new QRadioButton(modeCaptions.at(i), this);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The ids index the column array in searchColumn(), so both lists must keep the same
        // order: 0 number, 1 name, 2 group.
        m_searchBy->addButton(r, i);
    }
    m_searchBy->button(0)->setChecked(true);
    m_codeCaption = Widgets::label(this, QStringLiteral("Label14"), QStringLiteral("ค้นหา"));
    m_codeBox = Widgets::lineEdit(this, QStringLiteral("MaskEdit1"), 50);
    m_refresh = Widgets::button(this, QStringLiteral("Button11"), QStringLiteral("Refresh"));
    m_productGrid = new QTableView(this);
    m_productGrid->setObjectName(QStringLiteral("DBGrid3"));
    m_productGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_productGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_productGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_productGrid->setMinimumHeight(120);
    // Enter pressed in the grid reaches eventFilter() only through this call; the lot grid and the
    // earlier prices need the same.
    m_productGrid->installEventFilter(this);

    // boxes
    auto box = [this](const QString &name, int maxLength = 0) { return Widgets::lineEdit(this, name, maxLength); };
    auto caption = [this](const QString &name, const QString &text) { return Widgets::label(this, name, text); };
    m_lotCaption = caption(QStringLiteral("Label1"), QStringLiteral("Lot No./SN"));
    m_lotBox = box(QStringLiteral("DBEdit17"), 20);
    m_secondCaption = caption(QStringLiteral("Label9"), QString());
    m_secondBox = box(QStringLiteral("DBEdit18"), 20);
    m_lotButton = Widgets::button(this, QStringLiteral("Button23"), QStringLiteral("เปิด Lot-S/N"));
    m_remainingCaption = caption(QStringLiteral("Label54"), QStringLiteral("คงเหลือ"));
    m_remainingBox = Widgets::readOnlyLineEdit(this, QStringLiteral("Edit1"));
    m_remainingLabel = caption(QStringLiteral("Label15"), QString());
    m_quantityCaption = caption(QStringLiteral("Label22"), QStringLiteral("จำนวน"));
    m_quantityBox = box(QStringLiteral("Edit5"));
    m_unitCaption = caption(QStringLiteral("Label30"), QStringLiteral("หน่วย"));
    m_unitBox = box(QStringLiteral("Edit7"));
    m_unitPriceCaption = caption(QStringLiteral("Label27"), QStringLiteral("ราคา/หน่วย"));
    m_unitPriceBox = box(QStringLiteral("Edit10"));
    m_discountCaption = caption(QStringLiteral("Label23"), QStringLiteral("ส่วนลด %"));
    m_discountBox = box(QStringLiteral("Edit6"));
    m_stockLabel = caption(QStringLiteral("Label25"), QString());
    m_stockLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_earlierButton = Widgets::button(this, QStringLiteral("Button12"), QStringLiteral("ราคาเดิม"));
    m_ok = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("ตกลง"));
    m_close = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("จบ/ยกเลิก"));

    // the lot list and the earlier prices
    m_lotGrid = new QTableView(this);
    m_lotGrid->setObjectName(QStringLiteral("DBGrid6"));
    m_lotGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lotGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lotGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lotGrid->horizontalHeader()->setStretchLastSection(true);
    m_lotGrid->verticalHeader()->hide();
    m_lotGrid->setMinimumWidth(180);
    m_lotGrid->setFixedHeight(150);
    m_lotGrid->installEventFilter(this);
    m_lotGrid->hide();
    // The price list and its two buttons are children of this frame, so hiding or showing the
    // frame takes them along.
    m_earlierPanel = new QFrame(this);
    m_earlierPanel->setObjectName(QStringLiteral("Panel18"));
    m_earlierPanel->setFrameShape(QFrame::Box);
    auto *p18 = new QGridLayout(m_earlierPanel);
    p18->addWidget(new QLabel(QStringLiteral("ราคาเดิม"), m_earlierPanel), 0, 0, 1, 2);
    m_earlierGrid = new QListWidget(m_earlierPanel);
    m_earlierGrid->setObjectName(QStringLiteral("DBGrid5"));
    m_earlierGrid->setFixedHeight(80);
    m_earlierGrid->installEventFilter(this);
    p18->addWidget(m_earlierGrid, 1, 0, 1, 2);
    m_useEarlier = Widgets::button(m_earlierPanel, QStringLiteral("Button14"), QStringLiteral("ใช้ราคานี้"));
    m_cancelEarlier = Widgets::button(m_earlierPanel, QStringLiteral("Button13"), QStringLiteral("ยกเลิก"));
    p18->addWidget(m_useEarlier, 2, 0);
    p18->addWidget(m_cancelEarlier, 2, 1);
    m_earlierPanel->hide();
    // The lot grid is made after all the boxes and would come late in the Tab order; this puts it
    // right after the lot box.
    QWidget::setTabOrder(m_lotBox, m_lotGrid);

    // The argument tells a mouse click (true) from the Enter key (false), which eventFilter()
    // reports with the same signal.
    connect(m_productGrid, &QTableView::clicked, this, [this] { emit productChosen(true); });
    connect(m_lotGrid, &QTableView::clicked, this, [this] { emit lotChosen(true); });
    connect(m_useEarlier, &QPushButton::clicked, this, &LineEntryPanel::useEarlierPrice);
    connect(m_cancelEarlier, &QPushButton::clicked, this, &LineEntryPanel::closeEarlierPrices);
    // A single click only moves the cursor in the list; a double click does the same as the Use
    // button.
    connect(m_earlierGrid, &QListWidget::itemDoubleClicked, this, &LineEntryPanel::useEarlierPrice);
}

// The finder over the boxes on the left, the lot list or the earlier prices beside the boxes.
void LineEntryPanel::arrangeShared()
{
    auto *g = new QGridLayout(this);
    auto *modes = new QHBoxLayout;
    modes->addWidget(m_searchByCaption);
    for (QAbstractButton *r : m_searchBy->buttons())
        modes->addWidget(r);
    modes->addStretch();
    g->addLayout(modes, 0, 0, 1, 4);
    g->addWidget(m_codeCaption, 1, 0);
    g->addWidget(m_codeBox, 1, 1, 1, 2);
    g->addWidget(m_refresh, 1, 3);
    g->addWidget(m_productGrid, 2, 0, 1, 4);
    // Spare height goes to the product list, and the search line keeps its natural height.
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);

    auto *b = new QGridLayout;
    b->addWidget(m_lotCaption, 0, 0);
    b->addWidget(m_lotBox, 0, 1);
    b->addWidget(m_secondCaption, 0, 2);
    b->addWidget(m_secondBox, 0, 3);
    b->addWidget(m_lotButton, 0, 4);
    b->addWidget(m_remainingCaption, 1, 0);
    b->addWidget(m_remainingBox, 1, 1);
    b->addWidget(m_remainingLabel, 1, 2, 1, 3);
    b->addWidget(m_quantityCaption, 2, 0);
    b->addWidget(m_quantityBox, 2, 1);
    b->addWidget(m_unitCaption, 2, 2);
    b->addWidget(m_unitBox, 2, 3);
    b->addWidget(m_unitPriceCaption, 3, 0);
    b->addWidget(m_unitPriceBox, 3, 1);
    b->addWidget(m_discountCaption, 3, 2);
    b->addWidget(m_discountBox, 3, 3);
    // Starts empty and spans all five columns, so further fields can be put between the price
    // boxes and the status row without moving anything else.
    m_extra = new QGridLayout;
    m_extra->setContentsMargins(0, 0, 0, 0);
    b->addLayout(m_extra, 4, 0, 1, 5);
    m_status = new QHBoxLayout;
    m_status->addWidget(m_stockLabel);
    b->addLayout(m_status, 5, 0, 1, 3);
    b->addWidget(m_earlierButton, 5, 3);
    b->addWidget(m_ok, 6, 1);
    b->addWidget(m_close, 6, 3);
    // Row 7 is empty and takes the spare height, which keeps the boxes together at the top.
    b->setRowStretch(7, 1);
    g->addLayout(b, 0, 4, 3, 1);

    // Beside the boxes: the lot list, or the earlier prices (never both).
    auto *side = new QVBoxLayout;
    // A hidden widget takes no room in the layout, so whichever of the two is shown stands at the
    // top, held there by the stretch.
    side->addWidget(m_lotGrid);
    side->addWidget(m_earlierPanel);
    side->addStretch();
    g->addLayout(side, 0, 5, 3, 1);
}

void LineEntryPanel::addStatusWidget(QWidget *w, bool beforeStockLabel)
{
    // Inserting at the label's own index pushes the label right, so widgets keep the order of the
    // calls: A and then B before the label give A, B, label, and C added after it goes to the end.
    // Needs the shared arrangement, which creates m_status.
    m_status->insertWidget(beforeStockLabel ? m_status->indexOf(m_stockLabel) : m_status->count(), w);
}

// May be called again to change the source. The connection and table name are also kept for
// openEarlierPrices().
void LineEntryPanel::setSource(const QSqlDatabase &db, const QString &lineTable)
{
    m_db = db;
    m_lineTable = lineTable;
    // The view lets go of the old model before it is deleted. On the first call there is nothing
    // to delete, provided the pointer starts as null.
    m_lotGrid->setModel(nullptr);
    delete m_lotModel;
    m_lotModel = new LotListModel(db, this);
    m_lotGrid->setModel(m_lotModel);
}

void LineEntryPanel::setProductModel(PagedSqlModel *model)
{
    // The model is borrowed: the panel never deletes it, so it must stay alive until release() or
    // until another model is set.
    m_productModel = model;
    m_productGrid->setModel(model);
}

// Drops everything here that holds the connection, because Qt expects no QSqlDatabase copy or
// query to be left in use when a connection is removed. The lot model is the panel's own and is
// deleted; the product model is only forgotten. Afterwards findProduct() returns false and the lot
// list opens empty, until new sources are set.
void LineEntryPanel::release()
{
    m_productGrid->setModel(nullptr);
    m_productModel = nullptr;
    m_lotGrid->setModel(nullptr);
    delete m_lotModel;
    m_lotModel = nullptr;
    m_db = QSqlDatabase();
}

// ---------------------------------------------------------------- finder

QString LineEntryPanel::searchColumn() const
{
    static const QString cols[] = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    // checkedId() is -1 when no button is checked; the bound turns that into 0, so the search
    // falls back to pro_no.
    return cols[qBound(0, m_searchBy->checkedId(), 2)];
}

// Puts the cursor on the row that the model finds for the prefix. False means either that there is
// no product model or that nothing matched; in the second case the order column may already have
// changed.
bool LineEntryPanel::findProduct(const QString &prefix)
{
    if (!m_productModel)
        return false;
    const QString col = searchColumn();
    // The model is put in the order of the chosen column before the search, and only when that
    // differs, so typing further letters does not set the order again.
    if (m_productModel->orderColumn() != col)
        m_productModel->setOrderColumn(col);
    const int row = m_productModel->findPrefix(prefix);
    if (row < 0)
        return false;
    // selectRow() also moves the current index, which is what productUnderCursor() reads.
    m_productGrid->selectRow(row);
    m_productGrid->scrollTo(m_productModel->index(row, 0));
    return true;
}

void LineEntryPanel::reloadProducts()
{
    if (!m_productModel)
        return;
    const QString col = searchColumn();
    // A changed search column goes through setOrderColumn() instead of reload(), so one call here
    // never does both.
    if (m_productModel->orderColumn() != col)
        m_productModel->setOrderColumn(col);
    else
        m_productModel->reload();
}

QString LineEntryPanel::productUnderCursor() const
{
    // Goes by the current index, not the selection, and returns an empty string when there is no
    // cursor or no model.
    const QModelIndex ix = m_productGrid->currentIndex();
    if (!ix.isValid() || !m_productModel)
        return {};
    return m_productModel->keyAt(ix.row());
}

// ---------------------------------------------------------------- lots

bool LineEntryPanel::lotListOpen() const
{
    // isVisible() is also false while a parent widget is hidden, so the list counts as open only
    // when it is really on the screen.
    return m_lotGrid->isVisible();
}

void LineEntryPanel::setLotButtonOpen(bool open)
{
    m_lotButton->setText(open ? tr2(QStringLiteral("ปิด Lot-S/N"), QStringLiteral("Close Lot-S/N"))
                              : tr2(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N")));
}

// Shows the lots of a product and tries to put the cursor on the current one. A failed load is
// reported to the user and returned as false, but the list opens all the same. Without a lot model
// the list opens empty and the result is true.
bool LineEntryPanel::openLotList(const QString &proNo, const QString &current, EmptyLot empty)
{
    // The earlier prices stand in the same place, and closing them also brings back the OK and
    // Close buttons.
    closeEarlierPrices();
    bool ok = true;
    if (m_lotModel) {
        QString error;
        ok = m_lotModel->load(proNo, &error);
        if (!ok)
            Prompt::current().warn(error);
        // An empty lot is looked up like any other unless the caller passes NoCursor. So an empty
        // current with NoCursor gives -1 and no row is selected, while "A1" is looked up in either
        // case.
        const int row = current.isEmpty() && empty == EmptyLot::NoCursor ? -1 : m_lotModel->locate(current);
        if (row >= 0) {
            m_lotGrid->selectRow(row);
            m_lotGrid->scrollTo(m_lotModel->index(row, 0));
        }
    }
    m_lotGrid->show();
    setLotButtonOpen(true);
    return ok;
}

void LineEntryPanel::closeLotList()
{
    // Only hides the list: the model and its cursor stay, so lotUnderCursor() can still answer
    // after closing.
    m_lotGrid->hide();
    setLotButtonOpen(false);
}

bool LineEntryPanel::hasLotUnderCursor() const
{
    const int row = m_lotGrid->currentIndex().row();
    // The model is tested first because rowCount() needs it; a row of -1 means that there is no
    // cursor.
    return m_lotModel && row >= 0 && row < m_lotModel->rowCount();
}

QString LineEntryPanel::lotUnderCursor() const
{
    // An empty string alone does not tell a missing cursor from a row whose lot is empty;
    // hasLotUnderCursor() does.
    return hasLotUnderCursor() ? m_lotModel->lotAt(m_lotGrid->currentIndex().row()) : QString();
}

// ---------------------------------------------------------------- earlier prices

bool LineEntryPanel::earlierPricesOpen() const
{
    return m_earlierPanel->isVisible();
}

// Fills the panel with the prices that EarlierPrices::of() returns for this product and party from
// the line table. Returns false only when the reading failed; having no earlier price is a success
// with an empty list.
bool LineEntryPanel::openEarlierPrices(const QString &proNo, const QString &partyNo)
{
    m_lotGrid->hide();
    // OK and Close stay hidden while a price is being chosen, so every way out has to go through
    // closeEarlierPrices(), which shows them again.
    m_ok->hide();
    m_close->hide();
    m_earlierPanel->show();
    m_earlierPanel->raise();
    m_earlierGrid->clear();
    QString error;
    // Without a valid connection an empty list stands in for the result, so no warning appears. An
    // optional without a value is kept for a real failure.
    const auto prices = m_db.isValid() ? EarlierPrices::of(m_db, m_lineTable, proNo, partyNo, &error)
                                       : std::optional<QList<Money>>(QList<Money>());
    if (!prices)
        Prompt::current().warn(error);
    for (const Money &m : prices.value_or(QList<Money>()))
        m_earlierGrid->addItem(EarlierPrices::text(m));
    const bool any = m_earlierGrid->count() > 0;
    if (any)
        m_earlierGrid->setCurrentRow(0);
    // The button is enabled before it gets the focus, since a disabled widget cannot take it. With
    // no price to use, the focus goes to Cancel instead.
    m_useEarlier->setEnabled(any);
    (any ? m_useEarlier : m_cancelEarlier)->setFocus();
    return prices.has_value();
}

void LineEntryPanel::useEarlierPrice()
{
    // isHidden() looks at the panel's own flag, unlike isVisible(), which depends on the parents
    // too. A call while the panel is closed changes nothing and emits nothing.
    if (m_earlierPanel->isHidden())
        return;
    // The price is taken over as the text shown in the list. Without a current row the box keeps
    // what it had.
    if (QListWidgetItem *it = m_earlierGrid->currentItem())
        m_unitPriceBox->setText(it->text());
    closeEarlierPrices();
    m_unitPriceBox->setFocus();
    // Comes last, so a receiver finds the new price in the box and the panel already closed.
    emit earlierPriceUsed();
}

// Also called by openLotList() when no prices are open, which does no harm. OK and Close are shown
// whatever their state was before.
void LineEntryPanel::closeEarlierPrices()
{
    m_earlierPanel->hide();
    m_ok->show();
    m_close->show();
}

// ---------------------------------------------------------------- captions, keys

void LineEntryPanel::applyEnglishCaptions()
{
    // Works in one direction only: in any other language the captions given in makeControls()
    // stay.
    if (!UiIsEnglish())
        return;
    m_searchBy->button(0)->setText(QStringLiteral("Product No."));
    m_searchBy->button(1)->setText(QStringLiteral("Product Name"));
    m_searchBy->button(2)->setText(QStringLiteral("Group"));
    m_codeCaption->setText(QStringLiteral("Search"));
    m_lotCaption->setText(QStringLiteral("Lot No./SN"));
    m_remainingCaption->setText(QStringLiteral("Balance"));
    m_quantityCaption->setText(QStringLiteral("Qty"));
    m_unitCaption->setText(QStringLiteral("Unit"));
    m_unitPriceCaption->setText(QStringLiteral("Unit Price"));
    m_discountCaption->setText(QStringLiteral("Disc %"));
    m_ok->setText(QStringLiteral("Post"));
    m_close->setText(QStringLiteral("Cancel"));
    // This caption depends on whether the list is open, so it is set through the shared method and
    // not as a fixed text.
    setLotButtonOpen(lotListOpen());
    m_earlierButton->setText(QStringLiteral("Old Price"));
    m_cancelEarlier->setText(QStringLiteral("Cancel"));
    m_useEarlier->setText(QStringLiteral("Use"));
}

bool LineEntryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_productGrid) {
                emit productChosen(false);
                // Returning true ends the event here, so the grid does not handle the key as well.
                // Other keys and other widgets go on to the base class.
                return true;
            }
            if (watched == m_lotGrid) {
                emit lotChosen(false);
                return true;
            }
            if (watched == m_earlierGrid) {
                useEarlierPrice();
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}
