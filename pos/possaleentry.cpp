// The sale screens' other entry roads: the salesperson prompt, the product list page's
// forwards, the quick-sale keys, the dialogs of F1 and F2, and the on-screen keypad of touch mode.
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/cpassword_pos.h"
#include "pos/cshow_fevorite.h"
#include "pos/cshow_product.h"
#include "pos/cv_keyboard.h"
#include "pos/posbillchangespanel.h"
#include "pos/poscashpage.h"
#include "pos/poslinegrid.h"
#include "pos/poslookups.h"
#include "pos/pospictures.h"
#include "pos/posproductlistpage.h"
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

void PosSaleScreen::buildEntryUi()
{
    const bool simple = m_screen == PosScreen::Simple;

    // Entry panel: the product list button beside the product field, the F1 and F2 labels.
    auto *entry = qobject_cast<QHBoxLayout *>(Edit4->parentWidget()->layout());
    const int at = entry->indexOf(Edit4) + 1;
    Button8 = Widgets::button(Edit4->parentWidget(), QStringLiteral("Button8"),
                              PosKeyMap::caption(PosAction::ProductList, m_screen, false));
    Button8->setFocusPolicy(Qt::NoFocus);
    Label27 = new ClickLabel(PosKeyMap::caption(PosAction::ProductSearch, m_screen, false), Edit4->parentWidget(),
                             [this] { ShowProductSearch(); });
    Label27->setObjectName(QStringLiteral("Label27"));
    Label27->setToolTip(QStringLiteral("สินค้า / ราคา"));
    Label29 = new ClickLabel(PosKeyMap::caption(PosAction::Favourites, m_screen, false), Edit4->parentWidget(),
                             [this] { ShowFavourites(); });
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
            const PosAction tab = (n - 1) / pageKeys == 0 ? PosAction::QuickKeysPage1 : PosAction::QuickKeysPage2;
            PageControl2->addTab(page, simple ? QString() : PosKeyMap::caption(tab, m_screen, false));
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

    // Product list page.
    m_productPage = new PosProductListPage(m_screen);
    pageFindProduct = m_productPage;
    Image35 = m_productPage->Image35;
    Label21 = m_productPage->Label21;
    RadioGroup1 = m_productPage->RadioGroup1;
    MaskEdit1 = m_productPage->MaskEdit1;
    DBGrid5 = m_productPage->DBGrid5;
    Button5 = m_productPage->Button5;
    Button6 = m_productPage->Button6;
    Button13 = m_productPage->Button13;
    PageControl1->addWidget(pageFindProduct);
}

// ---------------------------------------------------------------- touch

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

// ---------------------------------------------------------------- customer and header

void PosSaleScreen::focusCustomerField()
{
    // The text is selected, so the next customer number typed replaces the "0" left by the last
    // bill instead of being appended to it; Enter alone still takes the walk-in customer.
    Edit1->setFocus();
    Edit1->selectAll();
}

void PosSaleScreen::showCustomer(const PosCustomer &c)
{
    Edit2->setText(c.name);
    Edit12->setText(c.card);
    Edit3->setText(c.add1.trimmed() + QStringLiteral(" ") + c.add2.trimmed());
    QString line = c.add4.trimmed();
    if (!c.tel.isEmpty())
        line += QStringLiteral(" Tel ") + c.tel;
    if (!c.fax.isEmpty())
        line += QStringLiteral(" fax ") + c.fax;
    Edit8->setText(line);
    Edit7->setText(c.discount.toPlainText());
    Label39->setText(c.credit);
    Label37->setText(bill()->dueDate());
}

void PosSaleScreen::startBillFor(const PosCustomer &c)
{
    bill()->startBill(c, LoginStaffNo, LoginStaffName);
    Edit9->setText(LoginStaffName); // the prompt below may name another salesperson
    m_session.newSale();
    Label17->setText(QStringLiteral("# 0"));
    Label17->show();
    Label23->setText(bill()->tempNo());
    showCustomer(c);
    Button4->setEnabled(false);
    Button14->setEnabled(true);
    for (QLineEdit *e : {Edit1, Edit2, Edit12, Edit3})
        e->setReadOnly(true);
    for (QLineEdit *e : {Edit4, Edit5, Edit7, Edit8})
        e->setEnabled(true);
    Button8->setEnabled(true);
    Label29->setEnabled(true);
    Edit4->clear();
    Edit5->setText(QStringLiteral("1"));

    if (!askSalesperson()) {
        // Refused: back to no bill, nothing stored.
        ClearSaleScreen();
        Edit1->clear();
        focusCustomerField();
        return;
    }
    QString message;
    if (bill()->CreateBillHeader(&message) != PosBill::HeaderStatus::Created) {
        Prompt::current().warn(message);
        // Nothing was stored: back to no bill, the customer text stays for another Enter.
        const QString typed = Edit1->text();
        ClearSaleScreen();
        Edit1->setText(typed);
        focusCustomerField();
        return;
    }
    Label23->setText(bill()->billNo());
    reloadLines();
    showTotals();
    Button1->setEnabled(false);
    Button10->setEnabled(true);
    Button14->setEnabled(true);
    PageControl2->setEnabled(true);
    Edit4->setFocus();
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_product"));
}

void PosSaleScreen::Edit1KeyPress()
{
    if (Edit1->isReadOnly())
        return;
    if (Edit1->text().isEmpty()) {
        if (touchMode())
            OpenKeypad(QStringLiteral("lo_cust"));
        return;
    }
    QString error;
    const auto c = PosBill::findCustomer(m_database1.db(), Edit1->text(), &error);
    if (!c) {
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("ไม่พบข้อมูลนี้...") : error);
        Edit1->clear();
        return;
    }
    startBillFor(*c);
}

void PosSaleScreen::Button22Click()
{
    if (m_session.hasCustomer())
        return;
    Edit1->setText(QStringLiteral("0"));
    QString error;
    const auto c = PosBill::findCustomer(m_database1.db(), Edit1->text(), &error);
    if (!c) {
        Prompt::current().warn(error.isEmpty() ? QStringLiteral("ไม่พบข้อมูลนี้...") : error);
        return;
    }
    Button22->setEnabled(false);
    startBillFor(*c);
    if (!m_session.billOpen()) {
        Button22->setEnabled(true);
        return;
    }
    QString name = c->name + c->add1;
    for (const QString &part : {c->add2, c->add4, c->zip})
        if (!part.isEmpty())
            name += QStringLiteral("  ") + part;
    if (!c->tel.isEmpty())
        name += QStringLiteral(" Tel ") + c->tel;
    Edit2->setText(name);
}

// ---------------------------------------------------------------- salesperson and customer

bool PosSaleScreen::askSalesperson()
{
    if (m_session.settings().posPass == QLatin1String("0"))
        return true; // the logged-in staff member sells
    Tpassword_pos prompt(this);
    prompt.exec();
    SalespersonAccepted = prompt.accepted();
    if (!SalespersonAccepted)
        return false;
    // The salesperson goes into this bill and this screen only; the cashier's login stays.
    bill()->setSalesperson(prompt.salesperson().per_no, prompt.salesperson().name);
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
    if (!PageControl2->isEnabled() || !m_session.billOpen() || m_session.cashLocked())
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

namespace
{

// The keypad's targets by the names the keypad is opened with (KeypadTarget).
enum class KeypadTarget { None, Customer, Product, Quantity, LineDiscount, BillPercent, BillBaht, Price, Cash };

KeypadTarget keypadTargetOf(const QString &name)
{
    const std::pair<const char *, KeypadTarget> names[] = {{"lo_cust", KeypadTarget::Customer},
                                                           {"lo_product", KeypadTarget::Product},
                                                           {"lo_qty", KeypadTarget::Quantity},
                                                           {"lo_discount_per", KeypadTarget::LineDiscount},
                                                           {"lo_discount_percent_all", KeypadTarget::BillPercent},
                                                           {"lo_discount_bath_all", KeypadTarget::BillBaht},
                                                           {"lo_price", KeypadTarget::Price},
                                                           {"lo_cash", KeypadTarget::Cash}};
    for (const auto &[text, target] : names)
        if (name == QLatin1String(text))
            return target;
    return KeypadTarget::None;
}

} // namespace

void PosSaleScreen::KeypadEnter(const QString &target, const QString &entry, bool dialogKey)
{
    switch (keypadTargetOf(target)) {
    case KeypadTarget::None:
        break;
    case KeypadTarget::Customer:
        Edit1->setText(entry);
        OpenBillForCustomer();
        break;
    case KeypadTarget::Product:
        Edit4->setText(entry);
        EnterProductFromKeypad();
        break;
    case KeypadTarget::Quantity:
        Edit5->setText(entry);
        Edit4->setFocus();
        if (dialogKey && touchMode())
            OpenKeypad(QStringLiteral("lo_product"));
        break;
    case KeypadTarget::LineDiscount:
        Edit7->setText(entry);
        Edit4->setFocus();
        break;
    case KeypadTarget::BillPercent:
        emit billDiscountFromKeypad(true, entry);
        break;
    case KeypadTarget::BillBaht:
        emit billDiscountFromKeypad(false, entry);
        break;
    case KeypadTarget::Price:
        if (Edit22 && PricePanel->isVisible()) {
            Edit22->setText(entry);
            Button25Click();
        }
        break;
    case KeypadTarget::Cash:
        if (cashPageShown()) {
            Edit6->setText(entry);
            Button20Click();
        }
        break;
    }
}

QWidget *PosSaleScreen::keypadField(const QString &target) const
{
    QWidget *field = nullptr;
    switch (keypadTargetOf(target)) {
    case KeypadTarget::None:
        return nullptr;
    case KeypadTarget::Customer:
        field = Edit1;
        break;
    case KeypadTarget::Product:
        field = Edit4;
        break;
    case KeypadTarget::Quantity:
        field = Edit5;
        break;
    case KeypadTarget::LineDiscount:
        field = Edit7;
        break;
    case KeypadTarget::BillPercent:
        field = Edit11;
        break;
    case KeypadTarget::BillBaht:
        field = DBEdit1;
        break;
    case KeypadTarget::Price:
        field = Edit22;
        break;
    case KeypadTarget::Cash:
        field = Edit6;
        break;
    }
    return field && field->isVisible() ? field : nullptr;
}

QRect PosSaleScreen::keypadKeepsClear() const
{
    // The codes of the bill's lines stay in sight while a keypad is open.
    return m_lines->codeColumnOnScreen();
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
    if (m_session.cashLocked())
        return;
    if (code == QLatin1String("-")) {
        // "-" ends the keypad's product entry.
        Edit4->clear();
        Edit4->setFocus();
        return;
    }
    if (!code.isEmpty()) {
        Edit4KeyPress();
        if (!m_session.billOpen())
            return; // the bill went meanwhile: the screen is back at no bill
        Edit5->setText(QStringLiteral("1"));
        Edit7->setText(bill()->customer().discount.toPlainText());
        Edit4->clear();
    }
    Edit4->setFocus();
    if (touchMode())
        OpenKeypad(QStringLiteral("lo_product"));
}
