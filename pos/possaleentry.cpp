// The sale screens' other entry roads: the salesperson prompt, the product list page, the
// quick-sale keys, the dialogs of F1 and F2, and the on-screen keypad of touch mode.
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/cpassword_pos.h"
#include "pos/cshow_fevorite.h"
#include "pos/cshow_product.h"
#include "pos/cv_keyboard.h"
#include "pos/poslookups.h"
#include "pos/pospictures.h"
#include "pos/possalescreen.h"
#include "pos/postext.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace
{
// A label that acts as a button (the "F1" and "F2" labels).
class ClickLabel : public QLabel
{
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> click)
        : QLabel(text, parent), m_click(std::move(click))
    {
        setCursor(Qt::PointingHandCursor);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setAlignment(Qt::AlignCenter);
        setMinimumWidth(36);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_click();
    }

private:
    std::function<void()> m_click;
};
} // namespace

bool PosSaleScreen::touchMode() const
{
    return m_settings.touch == QLatin1String("1");
}

void PosSaleScreen::buildEntryUi()
{
    const bool simple = m_screen == PosScreen::Simple;

    // Entry panel: the product list button beside the product field, the F1 and F2 labels.
    auto *entry = qobject_cast<QHBoxLayout *>(Edit4->parentWidget()->layout());
    const int at = entry->indexOf(Edit4) + 1;
    Button8 = Widgets::button(Edit4->parentWidget(), QStringLiteral("Button8"),
                              simple ? QStringLiteral("F8  ค้&น") : QStringLiteral("F8  ค้น&หา"));
    Button8->setFocusPolicy(Qt::NoFocus);
    Label27 = new ClickLabel(QStringLiteral("F1"), Edit4->parentWidget(), [this] { ShowProductSearch(); });
    Label27->setObjectName(QStringLiteral("Label27"));
    Label27->setToolTip(QStringLiteral("สินค้า / ราคา"));
    Label29 = new ClickLabel(QStringLiteral("F2"), Edit4->parentWidget(), [this] { ShowFavourites(); });
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setToolTip(QStringLiteral("สิ่งที่ชื่นชอบ"));
    entry->insertWidget(at, Button8);
    entry->insertWidget(at + 1, Label27);
    entry->insertWidget(at + 2, Label29);
    if (simple)
        Label29->hide();
    // With the keys beside it the entry row is narrower: the code and the names keep room to be read.
    Edit4->setMinimumWidth(simple ? 220 : 150);
    Edit9->setMinimumWidth(110);
    Edit13->setMinimumWidth(90);
    connect(Button8, &QPushButton::clicked, this, &PosSaleScreen::OpenProductList);

    // Quick-sale keys on the left of the line grid.
    PageControl2 = new QTabWidget(pageMain);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setFocusPolicy(Qt::NoFocus);
    const int keys = simple ? 28 : 20;
    const QSize keySize = simple ? QSize(78, 75) : QSize(100, 80);
    const int perRow = simple ? 4 : 2;
    QWidget *page = nullptr;
    QGridLayout *grid = nullptr;
    for (int n = 1; n <= keys; ++n) {
        const int pageKeys = simple ? 28 : 10;
        if ((n - 1) % pageKeys == 0) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabSheet%1").arg((n - 1) / pageKeys + 1));
            grid = new QGridLayout(page);
            grid->setSpacing(2);
            grid->setContentsMargins(2, 2, 2, 2);
            PageControl2->addTab(
                page, simple ? QString()
                             : QStringLiteral("%1 (F%2)").arg((n - 1) / pageKeys + 1).arg((n - 1) / pageKeys + 6));
        }
        auto *key = new QToolButton(page);
        // Simple screen: keys 21 .. 28 are Image37 .. Image44.
        key->setObjectName(QStringLiteral("Image%1").arg(simple && n > 20 ? n + 16 : n));
        key->setFixedSize(keySize);
        key->setIconSize(keySize - QSize(6, 6));
        key->setFocusPolicy(Qt::NoFocus);
        const int index = (n - 1) % pageKeys;
        grid->addWidget(key, index / perRow, index % perRow);
        connect(key, &QToolButton::clicked, this, [this, n] { QuickKeyClick(n); });
        quickKeys << key;
    }
    if (simple)
        PageControl2->tabBar()->hide();
    // The keys take the window's left edge from top to bottom, the rest of the window beside
    // them; they belong to the sale page and show only with it.
    auto *root = qobject_cast<QVBoxLayout *>(layout());
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    QList<std::pair<QLayoutItem *, int>> rootItems;
    for (int i = 0; i < root->count(); ++i)
        rootItems.append({root->itemAt(i), root->stretch(i)});
    while (root->count() > 0)
        root->takeAt(0);
    for (const auto &[item, stretch] : rootItems) {
        right->addItem(item);
        right->setStretch(right->count() - 1, stretch);
    }
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(PageControl2, 0, Qt::AlignTop);
    body->addLayout(right, 1);
    root->addLayout(body);
    connect(PageControl1, &QStackedWidget::currentChanged, this,
            [this] { PageControl2->setVisible(PageControl1->currentWidget() == pageMain); });

    // Product list page.
    pageFindProduct = new QWidget;
    pageFindProduct->setObjectName(QStringLiteral("find_product"));
    auto *find = new QGridLayout(pageFindProduct);
    Image35 = Widgets::label(pageFindProduct, QStringLiteral("Image35"), QString());
    Image35->setFixedSize(220, 220);
    Image35->setFrameShape(QFrame::Box);
    Image35->setScaledContents(true);
    Label21 = Widgets::label(pageFindProduct, QStringLiteral("Label21"), QString());
    Label21->hide();
    auto *side = new QVBoxLayout;
    side->addWidget(Image35);
    side->addWidget(Label21);
    side->addStretch();
    find->addLayout(side, 0, 0, 4, 1);
    auto *radios = new QHBoxLayout;
    m_productOrderCaption = Widgets::label(pageFindProduct, QStringLiteral("RadioGroup1"), QStringLiteral("ค้นหาโดย"));
    radios->addWidget(m_productOrderCaption);
    const char *items[] = {"รหัสสินค้า", "ชื่อสินค้า"};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(items[i]), pageFindProduct);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        connect(r, &QRadioButton::clicked, this, &PosSaleScreen::RadioGroup1Click);
        radios->addWidget(r);
        RadioGroup1 << r;
    }
    RadioGroup1[1]->setChecked(true);
    radios->addStretch();
    m_productListOrder = Widgets::label(pageFindProduct, QStringLiteral("Label14_list"), QString());
    radios->addWidget(m_productListOrder);
    find->addLayout(radios, 0, 1);
    auto *searchRow = new QHBoxLayout;
    m_productSearchCaption =
        Widgets::label(pageFindProduct, QStringLiteral("Label19"), QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
    MaskEdit1 = Widgets::lineEdit(pageFindProduct, QStringLiteral("MaskEdit1"));
    searchRow->addWidget(m_productSearchCaption);
    searchRow->addWidget(MaskEdit1, 1);
    find->addLayout(searchRow, 1, 1);
    DBGrid5 = Widgets::grid(pageFindProduct, QStringLiteral("DBGrid5"));
    m_productList = new ProductRowsModel(4, this);
    DBGrid5->setModel(m_productList);
    DBGrid5->verticalHeader()->hide();
    DBGrid5->horizontalHeader()->setStretchLastSection(true);
    {
        const int widths[] = {150, 280, 120};
        for (int i = 0; i < 3; ++i)
            DBGrid5->horizontalHeader()->resizeSection(i, widths[i]);
    }
    find->addWidget(DBGrid5, 2, 1);
    auto *buttons = new QHBoxLayout;
    Button5 = Widgets::button(pageFindProduct, QStringLiteral("Button5"), QStringLiteral("กลับ / ใช้งาน"));
    Button6 = Widgets::button(pageFindProduct, QStringLiteral("Button6"), QStringLiteral("ESC ยกเลิก"));
    Button13 = Widgets::button(pageFindProduct, QStringLiteral("Button13"), QStringLiteral("Refresh"));
    buttons->addWidget(Button13);
    buttons->addStretch();
    buttons->addWidget(Button5);
    buttons->addWidget(Button6);
    find->addLayout(buttons, 3, 1);
    find->setColumnStretch(1, 1);
    PageControl1->addWidget(pageFindProduct);
    connect(MaskEdit1, &QLineEdit::textEdited, this, &PosSaleScreen::MaskEdit1Change);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &PosSaleScreen::MaskEdit1KeyPress);
    connect(DBGrid5, &QTableView::clicked, this, &PosSaleScreen::DBGrid5CellClick);
    connect(Button5, &QPushButton::clicked, this, &PosSaleScreen::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &PosSaleScreen::Button6Click);
    connect(Button13, &QPushButton::clicked, this, &PosSaleScreen::Button13Click);
}

void PosSaleScreen::applyEntryEnglishCaptions()
{
    Button8->setText(QStringLiteral("F8 Search"));
    Button6->setText(QStringLiteral("Cancel / Back"));
    Button5->setText(QStringLiteral("Back / Use"));
    Button13->setText(QStringLiteral("Refresh"));
    m_productSearchCaption->setText(QStringLiteral("Search"));
    m_productOrderCaption->setText(QStringLiteral(" Search By "));
    RadioGroup1[0]->setText(QStringLiteral("Product No"));
    RadioGroup1[1]->setText(QStringLiteral("Product Name"));
}

// ---------------------------------------------------------------- keys and touch

bool PosSaleScreen::handleEntryKey(int key)
{
    const bool linesOpen = m_bill && m_bill->hasHeader();
    switch (key) {
    case Qt::Key_Escape:
        if (PageControl1->currentWidget() != pageFindProduct)
            return false;
        Button6Click();
        return true;
    case Qt::Key_F1:
        ShowProductSearch();
        return true;
    case Qt::Key_F2:
        if (!Button4->isEnabled())
            ShowFavourites();
        return true;
    case Qt::Key_F6:
        if (linesOpen)
            PageControl2->setCurrentIndex(0);
        return true;
    case Qt::Key_F7:
        if (linesOpen && m_screen == PosScreen::Detailed)
            PageControl2->setCurrentIndex(1);
        return true;
    case Qt::Key_F8:
        OpenProductList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (DBGrid5->hasFocus()) {
            DBGrid5KeyPress();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool PosSaleScreen::touchClick(QObject *watched)
{
    if (!touchMode())
        return false;
    if (watched == Edit1 && Edit1->isEnabled() && !Edit1->isReadOnly())
        Edit1Click();
    else if (watched == Edit4 && Edit4->isEnabled() && !Edit4->isReadOnly())
        Edit4Click();
    else if (watched == Edit5 && Edit5->isEnabled())
        Edit5Click();
    else if (watched == Edit7 && Edit7->isEnabled())
        Edit7Click();
    else if (Edit22 && watched == Edit22)
        Edit22Click();
    else if (watched == Edit6)
        Edit6Click();
    return false; // the click still reaches the field
}

void PosSaleScreen::Edit1Click()
{
    if (touchMode() && !Edit1->isReadOnly())
        OpenKeypad(QStringLiteral("lo_cust"));
}

void PosSaleScreen::Edit4Click()
{
    if (touchMode() && !Edit4->isReadOnly())
        OpenKeypad(QStringLiteral("lo_product"));
}

void PosSaleScreen::Edit5Click()
{
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_qty"));
}

void PosSaleScreen::Edit7Click()
{
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_discount_per"));
}

void PosSaleScreen::Edit22Click()
{
    if (touchMode() && PricePanel && PricePanel->isVisible())
        OpenKeypad(QStringLiteral("lo_price"));
}

void PosSaleScreen::Edit6Click()
{
    if (touchMode() && cashPageShown())
        OpenKeypad(QStringLiteral("lo_cash"));
}

// ---------------------------------------------------------------- salesperson and customer

bool PosSaleScreen::askSalesperson()
{
    if (m_settings.posPass == QLatin1String("0"))
        return true; // the logged-in staff member sells
    Tpassword_pos prompt(this);
    prompt.exec();
    SalespersonAccepted = prompt.accepted();
    if (!SalespersonAccepted)
        return false;
    // The salesperson goes into this bill and this screen only; the cashier's login stays.
    m_bill->setSalesperson(prompt.salesperson().per_no, prompt.salesperson().name);
    Edit9->setText(prompt.salesperson().name);
    return true;
}

void PosSaleScreen::OpenBillForCustomer()
{
    if (Edit1->isReadOnly() || Edit1->text().isEmpty())
        return;
    QString error;
    const auto c = PosBill::findCustomer(m_database1.db(), Edit1->text(), &error);
    if (!c) {
        // The keypad's customer code stays in the field to be corrected.
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("ไม่พบข้อมูลนี้...") : error);
        return;
    }
    startBillFor(*c);
}

// ---------------------------------------------------------------- product list page

void PosSaleScreen::loadProductList()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool byCode = RadioGroup1[0]->isChecked();
    QString error;
    if (!m_productList->load(m_database1.db(),
                             QStringLiteral(" select pro_no, pro_name, pro_brand, inven_no  from product ") +
                                 (byCode ? QStringLiteral(" order by pro_no") : QStringLiteral(" order by pro_name")),
                             &error))
        Prompt::current().warn(error);
    const bool english = uiLang() != UiLang::Thai;
    m_productList->setTitles(english ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"),
                                                   QStringLiteral("ยี่ห้อ"), QStringLiteral("ที่จัดเก็บ")}
                                     : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                                   QStringLiteral("ยี่ห้อ"), QStringLiteral("ที่จัดเก็บ")});
    if (m_productList->rowCount() > 0)
        DBGrid5->selectRow(0);
    QApplication::restoreOverrideCursor();
}

void PosSaleScreen::OpenProductList()
{
    if (m_cashLocked)
        return; // the product list sells: not while the cash is being taken
    PageControl1->setCurrentWidget(pageFindProduct);
    if (!RadioGroup1[1]->isChecked()) {
        RadioGroup1[1]->setChecked(true);
        loadProductList();
    }
    if (m_screen == PosScreen::Simple) {
        const QModelIndex i = DBGrid5->currentIndex();
        MaskEdit1->setText(i.isValid() ? m_productList->cell(i.row(), 1) : QString());
    }
    MaskEdit1->setFocus();
    MaskEdit1->selectAll(); // the name shown is replaced by the first letter typed
}

void PosSaleScreen::RadioGroup1Click()
{
    loadProductList();
    MaskEdit1->setFocus();
}

void PosSaleScreen::Button13Click()
{
    loadProductList();
    // The order of the list, on the list page itself: the totals bar keeps its VAT figure.
    m_productListOrder->setText(RadioGroup1[1]->isChecked() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
}

void PosSaleScreen::MaskEdit1Change()
{
    const int row = m_productList->locate(RadioGroup1[0]->isChecked() ? 0 : 1, MaskEdit1->text());
    if (row < 0)
        return; // no match: the list stays where it was
    DBGrid5->selectRow(row);
    DBGrid5->scrollTo(m_productList->index(row, 0));
}

void PosSaleScreen::MaskEdit1KeyPress()
{
    const QModelIndex i = DBGrid5->currentIndex();
    const bool byName = RadioGroup1[1]->isChecked();
    if (i.isValid()) {
        MaskEdit1->setText(m_productList->cell(i.row(), byName ? 1 : 0));
        ShowProductPicture(i.row());
    }
    if (byName)
        DBGrid5->setFocus();
    else
        Button5->setFocus();
}

void PosSaleScreen::DBGrid5CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    MaskEdit1->setText(m_productList->cell(index.row(), RadioGroup1[1]->isChecked() ? 1 : 0));
    ShowProductPicture(index.row());
}

void PosSaleScreen::DBGrid5KeyPress()
{
    DBGrid5CellClick(DBGrid5->currentIndex());
    Button5->setFocus();
}

void PosSaleScreen::ShowProductPicture(int row)
{
    const PosPictures::Shown s = PosPictures::showProductPicture(Image35, m_productList->cell(row, 0));
    Label21->setText(s.label);
}

void PosSaleScreen::Button5Click()
{
    const QModelIndex i = DBGrid5->currentIndex();
    if (!i.isValid() || m_productList->rowCount() == 0) {
        // Nothing to take (a shop without products): back to the sale page.
        Button6Click();
        return;
    }
    const QString code = m_productList->cell(i.row(), 0);
    if (m_screen == PosScreen::Detailed && RadioGroup1[1]->isChecked())
        MaskEdit1->setText(m_productList->cell(i.row(), 1));
    Edit4->setText(code);
    Edit4KeyPress();
    if (m_screen == PosScreen::Detailed) {
        Edit4->setFocus();
        PageControl1->setCurrentWidget(pageMain);
    } else {
        PageControl1->setCurrentWidget(pageMain);
        if (m_bill->hasHeader())
            Edit4->setText(code); // Enter sells the same product once more
        Edit4->setFocus();
    }
}

void PosSaleScreen::Button6Click()
{
    PageControl1->setCurrentWidget(pageMain);
    Edit4->setFocus();
}

// ---------------------------------------------------------------- quick-sale keys

void PosSaleScreen::LoadQuickKeyPictures()
{
    for (QToolButton *key : quickKeys)
        key->setIcon(QIcon());
    if (!m_database1.isOpen())
        return;
    QString error;
    const auto rows = PosLookups::quickKeys(m_database1.db(), &error);
    if (!rows) {
        Prompt::current().warn(error);
        return;
    }
    // Key n shows the picture of the row numbered n, the row whose product it sells; a key
    // without a row or without a readable picture stays blank and the others still load.
    QHash<QString, QString> pictures;
    for (const PosLookups::QuickKey &k : *rows)
        pictures.insert(k.de_no, k.de_pict);
    for (int n = 1; n <= quickKeys.size(); ++n) {
        const auto found = pictures.constFind(PosLookups::quickKeyNumber(n));
        if (found == pictures.constEnd())
            continue;
        const QImage picture = PosPictures::readJpeg(PosPictures::quickKeyFile(*found));
        if (!picture.isNull())
            quickKeys[n - 1]->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
}

void PosSaleScreen::QuickKeyClick(int key)
{
    if (!PageControl2->isEnabled() || !m_bill->hasHeader() || m_cashLocked)
        return;
    QString error;
    const QString code = PosLookups::quickKeyProduct(m_database1.db(), PosLookups::quickKeyNumber(key), &error);
    if (!error.isEmpty()) {
        Prompt::current().warn(error);
        return;
    }
    Edit4->setText(code);
    EnterQuickKeyProduct();
}

void PosSaleScreen::EnterQuickKeyProduct()
{
    if (Edit4->text().trimmed().isEmpty())
        Prompt::current().warn(QStringLiteral("ไม่พบรหัสนี้... ")); // a key without a product
    else
        Edit4KeyPress();
    Edit4->setFocus();
    Edit4->clear();
}

// ---------------------------------------------------------------- dialogs

void PosSaleScreen::ShowProductSearch()
{
    {
        Tshow_product search(this);
        search.exec();
    }
    FormActivate();
}

void PosSaleScreen::ShowFavourites()
{
    {
        Tshow_fevorite favourites(Edit1->text(), this);
        favourites.exec();
    }
    FormActivate();
}

// ---------------------------------------------------------------- keypad

void PosSaleScreen::OpenKeypad(const QString &target)
{
    // One keypad at a time: an entry that asks for the next keypad (quantity, then product code,
    // product after product) waits until the current one has closed, so the chain does not nest.
    if (m_keypadOpen) {
        m_nextKeypad = target;
        return;
    }
    m_keypadOpen = true;
    QString next = target;
    while (!next.isEmpty() && !m_closing) {
        m_nextKeypad.clear();
        KeypadTarget = next;
        {
            Tv_keyboard keypad(this, next);
            keypad.exec();
        }
        next = m_nextKeypad;
    }
    m_nextKeypad.clear();
    m_keypadOpen = false;
}

void PosSaleScreen::KeypadEnter(const QString &target, const QString &entry, bool dialogKey)
{
    if (target == QLatin1String("lo_cust")) {
        Edit1->setText(entry);
        OpenBillForCustomer();
    } else if (target == QLatin1String("lo_product")) {
        Edit4->setText(entry);
        EnterProductFromKeypad();
    } else if (target == QLatin1String("lo_qty")) {
        Edit5->setText(entry);
        Edit4->setFocus();
        if (dialogKey && touchMode())
            OpenKeypad(QStringLiteral("lo_product"));
    } else if (target == QLatin1String("lo_discount_per")) {
        Edit7->setText(entry);
        Edit4->setFocus();
    } else if (target == QLatin1String("lo_discount_percent_all")) {
        emit billDiscountFromKeypad(true, entry);
    } else if (target == QLatin1String("lo_discount_bath_all")) {
        emit billDiscountFromKeypad(false, entry);
    } else if (target == QLatin1String("lo_price")) {
        if (Edit22 && PricePanel->isVisible()) {
            Edit22->setText(entry);
            Button25Click();
        }
    } else if (target == QLatin1String("lo_cash")) {
        if (cashPageShown()) {
            Edit6->setText(entry);
            Button20Click();
        }
    }
}

QWidget *PosSaleScreen::keypadField(const QString &target) const
{
    const std::pair<const char *, QWidget *> fields[] = {{"lo_cust", Edit1},
                                                         {"lo_product", Edit4},
                                                         {"lo_qty", Edit5},
                                                         {"lo_discount_per", Edit7},
                                                         {"lo_discount_percent_all", Edit11},
                                                         {"lo_discount_bath_all", DBEdit1},
                                                         {"lo_price", Edit22},
                                                         {"lo_cash", Edit6}};
    for (const auto &[name, field] : fields)
        if (target == QLatin1String(name))
            return field && field->isVisible() ? field : nullptr;
    return nullptr;
}

QRect PosSaleScreen::keypadKeepsClear() const
{
    // The codes of the bill's lines stay in sight while a keypad is open.
    if (!DBGrid1->isVisible())
        return {};
    const QHeaderView *h = DBGrid1->horizontalHeader();
    const QPoint left = DBGrid1->viewport()->mapToGlobal(QPoint(h->sectionViewportPosition(0), 0));
    const QPoint top = DBGrid1->mapToGlobal(QPoint(0, 0));
    return QRect(QPoint(left.x(), top.y()), QSize(h->sectionSize(0), DBGrid1->height()));
}

void PosSaleScreen::keypadClosed()
{
    // The bill-discount panels belong to the keypad's entry while it is open.
    Panel6->hide();
    Panel2->hide();
}

void PosSaleScreen::EnterProductFromKeypad()
{
    const QString code = Edit4->text();
    if (m_cashLocked)
        return;
    if (code == QLatin1String("-")) {
        // "-" ends the keypad's product entry.
        Edit4->clear();
        Edit4->setFocus();
        return;
    }
    if (!code.isEmpty()) {
        Edit4KeyPress();
        if (!m_bill->hasHeader())
            return; // the bill went meanwhile: the screen is back at no bill
        Edit5->setText(QStringLiteral("1"));
        Edit7->setText(m_bill->customer().discount.toPlainText());
        Edit4->clear();
    }
    Edit4->setFocus();
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_product"));
}
