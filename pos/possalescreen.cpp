/*
 * Builds one till window, simple or detailed, and carries a sale through it: a customer starts the
 * bill, Edit4KeyPress adds lines, EndSale goes to the cash page or straight to AskPrintAndReset,
 * and ClearSaleScreen readies the window for the next customer. The sale's state sits in
 * m_session, which the cash, reprint and bill-changes parts are handed as well. Keys pressed in
 * child widgets pass through eventFilter to PosKeyMap, which turns them into actions. A change of
 * page also sets or lifts the cash lock. The widgets must exist before connectPages runs, and the
 * bill is opened at the first show.
 */
#include "pos/possalescreen.h"

#include "core/helpfiles.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "pos/posbillchangespanel.h"
#include "pos/poscashpage.h"
#include "pos/poscustomerpage.h"
#include "pos/poslinegrid.h"
#include "pos/poslists.h"
#include "pos/pospictures.h"
#include "pos/posplacement.h"
#include "pos/posproductlistpage.h"
#include "pos/posreprintpage.h"
#include "pos/posslip.h"
#include "pos/postext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// A caption the window changes for English: kept in its member.
QLabel *caption(QLabel *&member, QWidget *parent, const char *name, const QString &text)
{
    // The assignment is also the return value, so one call can create the label, keep it and hand
    // it to addWidget.
    return member = Widgets::label(parent, QLatin1String(name), text);
}

QString shown(Money m)
{
    // Two decimals, to match the "0.00" that the labels start with and that ClearSaleScreen puts
    // back.
    return m.toDisplay(2);
}

} // namespace

PosSaleScreen::PosSaleScreen(PosScreen screen, QWidget *parent) : QWidget(parent), m_screen(screen), m_session(screen)
{
    // An accepted close deletes the object, so the window must be created with new and its pointer
    // not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // FormCreate works on widgets and pages that buildUi creates, so the two cannot change places.
    buildUi();
    FormCreate();
}

PosSaleScreen::~PosSaleScreen()
{
    // The pages go after the session and the line grid: no page change reaches them any more.
    disconnect(PageControl1, nullptr, this, nullptr);
    m_session.closeBill();
    // The product page lets go of the database before the connection closes under it. After an
    // accepted close, closeEvent has already made both calls, so both must bear being repeated; a
    // window destroyed without a close event gets them only here.
    m_productPage->releaseDatabase();
    m_database1.close();
}

ProductListModel *PosSaleScreen::productList() const
{
    return m_productPage->productList();
}

// Stacks the window from top to bottom: customer and total, entry fields, bill changes, the pages,
// then the totals bar. Both screens get the same widgets; the simple one hides or moves some at
// the end, so other methods can use them without asking which screen it is.
void PosSaleScreen::buildUi()
{
    const bool simple = m_screen == PosScreen::Simple;
    setStyleSheet(QStringLiteral("PosSaleScreen { background: silver; }"));
    auto *root = new QVBoxLayout(this);

    // top panel: customer, bill number, big total
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *top = new QGridLayout(panel1);
    Edit1 = Widgets::lineEdit(panel1, QStringLiteral("Edit1"), 25);
    Edit1->setPlaceholderText(QStringLiteral("รหัสลูกค้า หรือ เบอร์โทรศัพท์"));
    Edit1->setToolTip(QStringLiteral("รหัสลูกค้า หรือ เบอร์โทรศัพท์"));
    Edit2 = Widgets::lineEdit(panel1, QStringLiteral("Edit2"));
    Edit3 = Widgets::lineEdit(panel1, QStringLiteral("Edit3"));
    Edit8 = Widgets::lineEdit(panel1, QStringLiteral("Edit8"));
    Edit12 = Widgets::lineEdit(panel1, QStringLiteral("Edit12"));
    Button4 = Widgets::button(panel1, QStringLiteral("Button4"),
                              PosKeyMap::caption(PosAction::FindCustomer, m_screen, false));
    Button1 = Widgets::button(panel1, QStringLiteral("Button1"), QStringLiteral("&Print พิมพ์"));
    Button14 = Widgets::button(panel1, QStringLiteral("Button14"),
                               PosKeyMap::caption(PosAction::LeaveEntryOrDeleteBill, m_screen, false));
    Button22 = Widgets::button(panel1, QStringLiteral("Button22"), QStringLiteral("สด "));
    Label1 = Widgets::label(panel1, QStringLiteral("Label1"), QStringLiteral("0.00"));
    QFont big = Label1->font();
    big.setPixelSize(simple ? 48 : 80);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label23 = Widgets::label(panel1, QStringLiteral("Label23"), QString());
    Label17 = Widgets::label(panel1, QStringLiteral("Label17"), QStringLiteral("# 0"));
    top->addWidget(caption(m_customerNoCaption, panel1, "Label5", QStringLiteral("รหัสลูกค้า")), 0, 0);
    top->addWidget(Edit1, 0, 1);
    top->addWidget(Button4, 0, 2);
    top->addWidget(Button22, 0, 3);
    top->addWidget(caption(m_customerNameCaption, panel1, "Label3", QStringLiteral("ชื่อลูกค้า")), 1, 0);
    top->addWidget(Edit2, 1, 1, 1, 3);
    top->addWidget(Edit12, 2, 1, 1, 3);
    top->addWidget(caption(m_addressCaption, panel1, "Label4", QStringLiteral("ที่อยู่")), 3, 0);
    top->addWidget(Edit3, 3, 1, 1, 3);
    top->addWidget(Edit8, 4, 1, 1, 3);
    top->addWidget(Button1, 5, 1);
    top->addWidget(Button14, 5, 2);
    Image21 = Widgets::label(panel1, QStringLiteral("Image21"), QString());
    Image21->setScaledContents(true);
    Image21->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the total sizes the cell
    Image500 = new ClickablePicture(panel1);
    Image500->setObjectName(QStringLiteral("Image500"));
    Image500->setAlignment(Qt::AlignCenter);
    Image500->setFixedSize(48, 48);
    Image500->setCursor(Qt::PointingHandCursor);
    Image500->setToolTip(QStringLiteral("วิดีโอแนะนำการใช้งาน"));
    top->addWidget(Label23, 0, 4);
    top->addWidget(Label17, 1, 4);
    top->addWidget(Image21, 2, 4, 4, 1);
    top->addWidget(Label1, 2, 4, 4, 1); // over the background picture
    top->addWidget(Image500, 0, 5, 2, 1, Qt::AlignRight | Qt::AlignTop);
    // Only this column stretches, so a wider window gives its extra room to the total.
    top->setColumnStretch(4, 1);
    root->addWidget(panel1);

    // entry panel: product, quantity, line discount, detail, salesperson
    auto *panel4 = new QWidget(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *entry = new QHBoxLayout(panel4);
    Edit4 = Widgets::lineEdit(panel4, QStringLiteral("Edit4"), 13);
    Edit5 = Widgets::lineEdit(panel4, QStringLiteral("Edit5"));
    Edit7 = Widgets::lineEdit(panel4, QStringLiteral("Edit7"));
    Edit13 = Widgets::lineEdit(panel4, QStringLiteral("Edit13"), 20);
    Edit9 = Widgets::lineEdit(panel4, QStringLiteral("Edit9"));
    entry->addWidget(caption(m_productNoCaption, panel4, "Label20", QStringLiteral("รหัสสินค้า")));
    entry->addWidget(Edit4, 3);
    entry->addWidget(
        caption(m_quantityCaption, panel4, "Label6", PosKeyMap::caption(PosAction::Quantity, m_screen, false)));
    entry->addWidget(Edit5, 1);
    entry->addWidget(
        caption(m_discountCaption, panel4, "Label40", PosKeyMap::caption(PosAction::LineDiscount, m_screen, false)));
    entry->addWidget(Edit7, 1);
    entry->addWidget(caption(m_secondDescriptionCaption, panel4, "Label13", QStringLiteral("รายละเอียด (sn2)")));
    entry->addWidget(Edit13, 2);
    entry->addWidget(caption(m_staffCaption, panel4, "Label12", QStringLiteral("พนักงาน")));
    entry->addWidget(Edit9, 2);
    root->addWidget(panel4);

    // pages without tabs: main (lines), cash, print (reprint list), customers, products
    PageControl1 = new QStackedWidget(this);
    // Pages are compared by widget pointer elsewhere, not by index, so their order here is free.
    // The first one added is the one shown at the start.
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    pageMain = new QWidget;
    pageMain->setObjectName(QStringLiteral("main"));
    auto *mainLayout = new QVBoxLayout(pageMain);
    m_lines = std::make_unique<PosLineGrid>(pageMain);
    DBGrid1 = m_lines->view();
    mainLayout->addWidget(DBGrid1);
    auto *mainButtons = new QHBoxLayout;
    Button10 =
        Widgets::button(pageMain, QStringLiteral("Button10"), PosKeyMap::caption(PosAction::EndSale, m_screen, false));
    // The line up / down arrows under the grid, for a screen worked by touch.
    Image23 = new QToolButton(pageMain);
    Image23->setObjectName(QStringLiteral("Image23"));
    Image23->setArrowType(Qt::UpArrow);
    Image24 = new QToolButton(pageMain);
    Image24->setObjectName(QStringLiteral("Image24"));
    Image24->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {Image23, Image24}) {
        arrow->setFixedSize(48, 36);
        // A tap on an arrow leaves the cursor where it was, so the cashier can go on typing the
        // product code.
        arrow->setFocusPolicy(Qt::NoFocus);
        mainButtons->addWidget(arrow);
    }
    mainButtons->addStretch();
    mainButtons->addWidget(Button10);
    mainLayout->addLayout(mainButtons);
    PageControl1->addWidget(pageMain);

    // The bill changes under the entry fields work on the line grid.
    m_billChanges = new PosBillChangesPanel(m_session, *m_lines, this);
    root->addWidget(m_billChanges);
    // These members are second pointers to the panel's own widgets, kept so that this class can
    // reach them by name. The panel still owns them, and the same goes for the pages below.
    Button7 = m_billChanges->Button7;
    Button15 = m_billChanges->Button15;
    Button16 = m_billChanges->Button16;
    Button24 = m_billChanges->Button24;
    Button25 = m_billChanges->Button25;
    Button26 = m_billChanges->Button26;
    Panel6 = m_billChanges->Panel6;
    Panel2 = m_billChanges->Panel2;
    PricePanel = m_billChanges->PricePanel;
    DBEdit1 = m_billChanges->DBEdit1;
    Edit11 = m_billChanges->Edit11;
    Edit22 = m_billChanges->Edit22;

    // Created without a parent; addWidget on the stacked widget makes it a child of that widget,
    // which then deletes it. The other pages here work the same way.
    m_cashPage = new PosCashPage(m_session);
    pageCash = m_cashPage;
    Label30 = m_cashPage->Label30;
    Label33 = m_cashPage->Label33;
    Edit6 = m_cashPage->Edit6;
    noteKeys = m_cashPage->noteKeys;
    Button20 = m_cashPage->Button20;
    Button21 = m_cashPage->Button21;
    Button11 = m_cashPage->Button11;
    Button12 = m_cashPage->Button12;
    PageControl1->addWidget(pageCash);

    m_reprintPage = new PosReprintPage(m_session);
    pagePrint = m_reprintPage;
    DBGrid2 = m_reprintPage->DBGrid2;
    Button2 = m_reprintPage->Button2;
    Button3 = m_reprintPage->Button3;
    PageControl1->addWidget(pagePrint);

    m_customerPage = new PosCustomerPage;
    pageFindCust = m_customerPage;
    RadioGroup2 = m_customerPage->RadioGroup2;
    Edit10 = m_customerPage->Edit10;
    DBGrid3 = m_customerPage->DBGrid3;
    Button9 = m_customerPage->Button9;
    Button17 = m_customerPage->Button17;
    PageControl1->addWidget(pageFindCust);
    // Added to the window only now, after m_billChanges, which puts the change panel between the
    // entry fields and the pages. The stretch of 1 gives the pages the spare height.
    root->addWidget(PageControl1, 1);

    // totals bar
    auto *panel8 = new QWidget(this);
    panel8->setObjectName(QStringLiteral("Panel8"));
    auto *bar = new QHBoxLayout(panel8);
    Label39 = Widgets::label(panel8, QStringLiteral("Label39"), QString());
    Label37 = Widgets::label(panel8, QStringLiteral("Label37"), QString());
    Label14 = Widgets::label(panel8, QStringLiteral("Label14"), QStringLiteral("0.00"));
    Label11 = Widgets::label(panel8, QStringLiteral("Label11"), QStringLiteral("0.00"));
    Label15 = Widgets::label(panel8, QStringLiteral("Label15"), QStringLiteral("0.00"));
    bar->addWidget(caption(m_creditCaption, panel8, "Label38", QStringLiteral("เครดิต")));
    bar->addWidget(Label39);
    bar->addWidget(caption(m_dueDateCaption, panel8, "Label36", QStringLiteral("วันครบชำระ")));
    bar->addWidget(Label37);
    bar->addWidget(caption(m_vatCaption, panel8, "Label8", QStringLiteral("ภาษี")));
    bar->addWidget(Label14);
    bar->addWidget(caption(m_cashDiscountCaption, panel8, "Label24", QStringLiteral("ลดเงินสด (บาท)")));
    bar->addWidget(Label11);
    bar->addWidget(caption(m_grandTotalCaption, panel8, "Label16", QStringLiteral("รวมเงิน")));
    bar->addWidget(Label15);
    root->addWidget(panel8);

    if (simple) {
        QFont f = font();
        f.setPointSize(f.pointSize() + 4);
        Edit1->setFont(f);
        Edit4->setFont(f);
        Edit2->setFont(f);
        Edit3->hide();
        Edit8->hide();
        Edit12->hide();
        // Hidden but still in use: Edit4KeyPress passes this text as the line discount on both
        // screens, which is why ClearSaleScreen sets it to 0 on this one.
        Edit7->hide();
        Edit13->hide();
        for (QLabel *w : {m_addressCaption, m_discountCaption, m_secondDescriptionCaption})
            w->hide();
        // The salesperson of the bill on the row the address takes on the detailed screen.
        entry->removeWidget(m_staffCaption);
        // removeWidget only takes the field out of the layout; the addWidget call below then moves
        // it over to the top panel.
        entry->removeWidget(Edit9);
        top->addWidget(m_staffCaption, 3, 0);
        top->addWidget(Edit9, 3, 1, 1, 3);
        Edit9->setFont(f);
        Edit9->setFocusPolicy(Qt::NoFocus);
    } else {
        Button22->hide();
    }

    // Has to run before connectPages, which uses the product page, Button5, Button6 and Button13,
    // none of them set above.
    buildEntryUi();
    connectPages();

    // The form sees the keys first: function keys act wherever the focus is.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    resize(1010, 715);
}

// Ties the widgets' signals to the slots. Call it once per window: a second call would double the
// connections, and one Enter would then run its slot twice.
void PosSaleScreen::connectPages()
{
    connect(Edit1, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit1KeyPress);
    connect(Edit4, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit4KeyPress);
    connect(Edit5, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit5KeyPress);
    connect(Edit7, &QLineEdit::returnPressed, this, &PosSaleScreen::Edit7KeyPress);
    // editingFinished comes with Enter and with loss of focus, so the quantity entry ends however
    // the cashier leaves the box. OpenQuantityEntry opens both boxes, so both are closed here.
    connect(Edit5, &QLineEdit::editingFinished, this, [this]() {
        Edit5->setReadOnly(true);
        Edit7->setReadOnly(true);
    });
    connect(Edit7, &QLineEdit::editingFinished, this, [this]() { Edit7->setReadOnly(true); });
    connect(Image23, &QToolButton::clicked, this, [this] { moveLine(-1); });
    connect(Image24, &QToolButton::clicked, this, [this] { moveLine(1); });
    connect(Button22, &QPushButton::clicked, this, &PosSaleScreen::Button22Click);
    connect(Image500, &ClickablePicture::clicked, this, &PosSaleScreen::Image500Click);
    connect(Button10, &QPushButton::clicked, this, &PosSaleScreen::EndSale);
    connect(Button1, &QPushButton::clicked, this, &PosSaleScreen::Button1Click);
    connect(Button14, &QPushButton::clicked, this, &PosSaleScreen::Button14Click);
    connect(Button4, &QPushButton::clicked, this, &PosSaleScreen::ShowCustomerList);

    // cash page
    connect(Edit6, &QLineEdit::returnPressed, this, [this]() {
        // Enter in an empty cash field does nothing, so it cannot be taken for an amount.
        if (!Edit6->text().isEmpty())
            Button20Click();
    });
    connect(Button20, &QPushButton::clicked, this, &PosSaleScreen::Button20Click);
    connect(Button21, &QPushButton::clicked, this, &PosSaleScreen::Button21Click);
    connect(Button11, &QPushButton::clicked, this, &PosSaleScreen::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &PosSaleScreen::Button12Click);
    connect(m_cashPage, &PosCashPage::totalsShownAgain, this, &PosSaleScreen::showTotals);

    // reprint page
    connect(Button2, &QPushButton::clicked, this, &PosSaleScreen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &PosSaleScreen::Button3Click);
    // A click on a listed bill only shows its due date and credit; the slip is printed by Button2.
    connect(m_reprintPage, &PosReprintPage::billClicked, this, [this](const QString &dueDate, const QString &credit) {
        Label37->setText(dueDate);
        Label39->setText(credit);
    });

    // customer page
    for (QRadioButton *r : std::as_const(RadioGroup2))
        connect(r, &QRadioButton::clicked, this, &PosSaleScreen::RadioGroup2Click);
    connect(Button9, &QPushButton::clicked, this, &PosSaleScreen::Button9Click);
    connect(Button17, &QPushButton::clicked, this, &PosSaleScreen::Button17Click);
    // textEdited reports the user's typing only, so text set from code does not start a search.
    // MaskEdit1 below is connected in the same way.
    connect(Edit10, &QLineEdit::textEdited, this, &PosSaleScreen::Edit10Change);

    // bill changes
    connect(m_billChanges, &PosBillChangesPanel::totalsChanged, this, &PosSaleScreen::showTotals);
    connect(m_billChanges, &PosBillChangesPanel::linesChanged, this, &PosSaleScreen::reloadLines);
    // The flag tells whether the product code is dropped or kept; the cursor goes back to that
    // field in both cases.
    connect(m_billChanges, &PosBillChangesPanel::entryWanted, this, [this](bool cleared) {
        if (cleared)
            Edit4->clear();
        Edit4->setFocus();
    });
    connect(m_billChanges, &PosBillChangesPanel::lineCodeShown, Edit4, &QLineEdit::setText);
    // Puts the entry fields back to quantity 1, discount 0 and no detail, so the next product is
    // not sold with what was typed for the price change.
    connect(m_billChanges, &PosBillChangesPanel::priceChanged, this, [this]() {
        Edit4->clear();
        Edit5->setText(QStringLiteral("1"));
        Edit7->setText(QStringLiteral("0"));
        Edit13->clear();
        Edit4->setFocus();
    });
    connect(m_billChanges, &PosBillChangesPanel::keypadWanted, this, &PosSaleScreen::OpenKeypad);
    // The panel may come without the price change. Only Button24 is tested, so the panel has to
    // provide all three buttons or none.
    if (Button24) {
        connect(Button24, &QPushButton::clicked, this, &PosSaleScreen::Button24Click);
        connect(Button25, &QPushButton::clicked, this, &PosSaleScreen::Button25Click);
        connect(Button26, &QPushButton::clicked, this, &PosSaleScreen::Button26Click);
    }
    connect(Button16, &QPushButton::clicked, this, &PosSaleScreen::DeleteSaleLine);
    // The signal and the slot differ only in the case of their first letter.
    connect(this, &PosSaleScreen::billDiscountFromKeypad, this, &PosSaleScreen::BillDiscountFromKeypad);

    // product list page
    connect(m_productPage->MaskEdit1, &QLineEdit::textEdited, this, &PosSaleScreen::MaskEdit1Change);
    connect(m_productPage->MaskEdit1, &QLineEdit::returnPressed, this, &PosSaleScreen::MaskEdit1KeyPress);
    connect(m_productPage->DBGrid5, &QTableView::clicked, this, &PosSaleScreen::DBGrid5CellClick);
    for (QRadioButton *r : std::as_const(RadioGroup1))
        connect(r, &QRadioButton::clicked, this, &PosSaleScreen::RadioGroup1Click);
    connect(Button5, &QPushButton::clicked, this, &PosSaleScreen::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &PosSaleScreen::Button6Click);
    connect(Button13, &QPushButton::clicked, this, &PosSaleScreen::Button13Click);

    // The one place where the cash lock follows the page. Each way onto or off the cash page
    // passes here, so code that switches pages needs no locking of its own; the quick keys are
    // shown with the main page only.
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this] {
        PageControl2->setVisible(PageControl1->currentWidget() == pageMain);
        lockBillForCash(cashPageShown());
    });
}

void PosSaleScreen::FormCreate()
{
    move(1, 1);
    OpenSaleScreen = m_screen == PosScreen::Detailed ? 0 : 1;
    Button14->setEnabled(false);
    // A failed open is not reported here; FormActivate tests isOpen() at the first show and gives
    // the warning.
    m_database1.open(DatabaseKind, ConnectionString);
    m_cashPage->loadNotePictures();
    LoadQuickKeyPictures();
    PageControl1->setCurrentWidget(pageMain);
    // The simple screen loads its products now, the detailed one at the first show, after its
    // settings have been read.
    if (m_screen == PosScreen::Simple)
        m_productPage->load(m_database1.db(), posCaptionsInEnglish());
}

void PosSaleScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The frame is placed at the first show only, so a window the user has moved stays where it is
    // when shown again.
    if (!m_framePlaced) {
        m_framePlaced = true;
        PosPlacement::placeFrameAt(this, QPoint(1, 1));
    }
    FormActivate();
}

// Runs at each show. The first one reads the settings, opens the bill and clears the screen; later
// ones only close open entries and set the focus, so a sale in progress survives hiding and
// showing the window.
void PosSaleScreen::FormActivate()
{
    // Takes back one busy cursor, if one was set while the window was opening; Qt ignores the call
    // when there is none.
    QApplication::restoreOverrideCursor();
    Edit4->clear();
    const bool first = !m_activated;
    if (first) {
        m_activated = true;
        // The help picture opens the help video; the background goes under the big total. A
        // screen without their files still sells: the help shows "?", the total plain silver.
        Image500->load(QDir(AppFolder).filePath(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
        Image21->setPixmap(
            QPixmap::fromImage(PosPictures::readJpeg(QDir(AppFolder).filePath(QStringLiteral("bg_display.jpg")))));
        QString error;
        // The settings are read only when the database is open. An empty error then means that the
        // open itself failed, so the connection's text is shown. After the warning the window
        // carries on with the settings it has.
        if (!m_database1.isOpen() || !PosScreenSettings::load(m_database1.db(), &m_session.settings(), &error))
            Prompt::current().warn(error.isEmpty() ? m_database1.errorText() : error);
        // Comes before ClearSaleScreen, which works on the session's bill and then starts a new
        // sale in it.
        m_session.openBill(m_database1.db());
        ClearSaleScreen();
        const PosScreenSettings &settings = m_session.settings();
        if (m_screen == PosScreen::Detailed)
            Edit7->setText(QStringLiteral("0"));
        Edit9->setText(LoginStaffName);
        QString caption = settings.hasVat() ? QStringLiteral("ขายโดยภาษีมูลค่าเพิ่ม") : QStringLiteral("ขายโดยภาษีเหมาจ่าย");
        for (const QString &part : {settings.officeName, settings.officeAddress1, settings.officeAddress2})
            caption += QStringLiteral(" ") + part;
        setWindowTitle(caption);
        // Goes with Button7 below: under VAT there is no baht discount, so its figure is hidden
        // too.
        Label11->setVisible(!settings.hasVat());
        PosPass = settings.posPass;
        TouchMode = settings.touch;
        if (m_screen == PosScreen::Detailed)
            m_productPage->load(m_database1.db(), posCaptionsInEnglish());
        // A VAT bill takes no baht discount: its button is not offered.
        Button7->setVisible(!settings.hasVat());
    }
    m_billChanges->hideEntries();
    // Captions change in one direction only. Nothing here puts the Thai texts back, so a window
    // once switched to English keeps it until it is opened anew.
    if (posCaptionsInEnglish())
        applyEnglishCaptions();
    if (!first && UiIsEnglish())
        setWindowTitle(QStringLiteral(" Point Of Sale (P.O.S)") + QStringLiteral("  Serento  Tandoro"));
    // Quantity and discount open for typing only through OpenQuantityEntry and EditLineDiscount,
    // so ordinary typing cannot change them by accident.
    Edit5->setReadOnly(true);
    Edit7->setReadOnly(true);
    Edit9->setReadOnly(true);
    // The cursor follows the state of the sale. The cash page needs its own branch because Edit4
    // is disabled while the bill is locked and could not take the focus.
    if (!m_session.hasCustomer()) {
        Edit1->clear();
        focusCustomerField();
    } else if (cashPageShown()) {
        Edit6->setFocus();
    } else {
        Edit4->setFocus();
    }
}

void PosSaleScreen::applyEnglishCaptions()
{
    const std::pair<QLabel *, const char *> captions[] = {{m_customerNoCaption, "Customer No"},
                                                          {m_customerNameCaption, "Customer Name"},
                                                          {m_addressCaption, "Address"},
                                                          {m_productNoCaption, "Product No"},
                                                          {m_staffCaption, "Sale"},
                                                          {m_creditCaption, "Credit"},
                                                          {m_dueDateCaption, "Due Date"},
                                                          {m_vatCaption, "Tax"},
                                                          {m_cashDiscountCaption, "Discount Bath"},
                                                          {m_grandTotalCaption, "Grand Total"}};
    for (const auto &[label, text] : captions)
        label->setText(QLatin1String(text));
    // These texts come from PosKeyMap, because they depend on the screen as well as the language
    // and so do not fit the fixed table above.
    m_quantityCaption->setText(PosKeyMap::caption(PosAction::Quantity, m_screen, true));
    m_discountCaption->setText(PosKeyMap::caption(PosAction::LineDiscount, m_screen, true));
    Button4->setText(PosKeyMap::caption(PosAction::FindCustomer, m_screen, true));
    Button1->setText(QStringLiteral("&Print Bill"));
    Button14->setText(PosKeyMap::caption(PosAction::LeaveEntryOrDeleteBill, m_screen, true));
    Button10->setText(PosKeyMap::caption(PosAction::EndSale, m_screen, true));
    Button8->setText(PosKeyMap::caption(PosAction::ProductList, m_screen, true));
    m_reprintPage->applyEnglishCaptions();
    m_cashPage->applyEnglishCaptions();
    m_productPage->applyEnglishCaptions();
}

// ---------------------------------------------------------------- keys

bool PosSaleScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from the focused widget. A key that is not consumed goes on to
    // it as usual, so normal typing still works.
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (handleKey(k->key(), k->modifiers()))
            return true;
    }
    // The window's own touchClick is asked first and can stop the event. If it does not, the
    // bill-changes panel is told of the release, but the widget still receives it.
    if (event->type() == QEvent::MouseButtonRelease && touchClick(watched))
        return true;
    if (event->type() == QEvent::MouseButtonRelease)
        m_billChanges->touchClick(watched);
    return QWidget::eventFilter(watched, event);
}

// Gathers what PosKeyMap needs to decide on a key, so the map itself touches no widgets. It is
// built anew for each key press, and what matches no case counts as the main page or as other
// focus.
PosKeyState PosSaleScreen::keyState() const
{
    PosKeyState s;
    s.screen = m_screen;
    const QWidget *page = PageControl1->currentWidget();
    s.page = page == pageCash          ? PosPage::Cash
             : page == pagePrint       ? PosPage::Reprint
             : page == pageFindCust    ? PosPage::Customers
             : page == pageFindProduct ? PosPage::Products
                                       : PosPage::Main;
    s.focus = DBGrid5->hasFocus()   ? PosFocus::ProductGrid
              : DBGrid3->hasFocus() ? PosFocus::CustomerGrid
              : DBGrid2->hasFocus() ? PosFocus::ReprintGrid
              : Edit6->hasFocus()   ? PosFocus::CashField
                                    : PosFocus::Other;
    s.billOpen = m_session.billOpen();
    s.billHasLines = m_lines->rowCount() > 0;
    s.customerSearchEnabled = Button4->isEnabled();
    return s;
}

bool PosSaleScreen::handleKey(int key, Qt::KeyboardModifiers mods)
{
    // Of the modifiers only the number pad flag is passed on; Shift, Ctrl and Alt do not reach the
    // map.
    const PosKeyOutcome o = PosKeyMap::resolve(key, mods & Qt::KeypadModifier, keyState());
    if (o.action != PosAction::None)
        runKeyAction(o.action);
    // Action and consumed are separate answers: a key can run an action and still go on to the
    // widget, or be swallowed without any action.
    return o.consumed;
}

void PosSaleScreen::runKeyAction(PosAction action)
{
    // There is no default branch, so a compiler that checks switches over enums can point out an
    // action added later but not handled here.
    switch (action) {
    case PosAction::None:
        break;
    case PosAction::ProductListBack:
        Button6Click();
        break;
    case PosAction::CustomerListCancel:
        Button17Click();
        break;
    case PosAction::LeaveEntryOrDeleteBill:
        // Esc works in two steps: it first gives up an entry in progress, and only when there is
        // none does it ask about deleting the bill.
        if (!leaveEntryBox())
            Button14Click();
        break;
    case PosAction::FindCustomer:
        ShowCustomerList();
        break;
    case PosAction::PreviousLine:
        moveLine(-1);
        break;
    case PosAction::NextLine:
        moveLine(1);
        break;
    case PosAction::TakeListedProduct:
        DBGrid5KeyPress();
        break;
    case PosAction::TakeListedCustomer:
        // Only moves the focus to the button. The customer is not taken until that button is
        // pressed, so this key alone starts no bill.
        Button9->setFocus();
        break;
    case PosAction::ReprintList:
        ShowReprintList();
        break;
    case PosAction::EndSale:
        EndSale();
        break;
    case PosAction::BillDiscountBaht:
        ShowBillDiscountBaht();
        break;
    case PosAction::BillDiscountPercent:
        ShowBillDiscountPercent(); // both screens: the per-cent entry, never a value applied unseen
        break;
    case PosAction::DeleteLine:
        DeleteSaleLine();
        break;
    case PosAction::Quantity:
        // In touch mode the keypad opens in addition to the box. The ByPad actions open the box
        // alone, whatever the mode.
        if (touchMode())
            OpenKeypad(QStringLiteral("lo_qty"));
        OpenQuantityEntry();
        break;
    case PosAction::QuantityByPad:
        OpenQuantityEntry();
        break;
    case PosAction::LineDiscount:
        if (touchMode())
            OpenKeypad(QStringLiteral("lo_discount_per"));
        EditLineDiscount();
        break;
    case PosAction::LineDiscountByPad:
        EditLineDiscount();
        break;
    case PosAction::ProductSearch:
        ShowProductSearch();
        break;
    case PosAction::Favourites:
        ShowFavourites();
        break;
    case PosAction::QuickKeysPage1:
        PageControl2->setCurrentIndex(0);
        break;
    case PosAction::QuickKeysPage2:
        PageControl2->setCurrentIndex(1);
        break;
    case PosAction::ProductList:
        OpenProductList();
        break;
    }
}

void PosSaleScreen::moveLine(int delta)
{
    // The arrow buttons and the line keys both end here, so the check for an open bill with lines
    // covers both. A delta of -1 goes up, 1 goes down.
    if (!m_session.billOpen() || m_lines->rowCount() == 0)
        return;
    m_lines->moveBy(delta);
}

void PosSaleScreen::Image500Click()
{
    // Without an AppFolder the video is looked for under the working directory.
    HelpFiles::open(AppFolder.isEmpty() ? QDir::currentPath() : AppFolder,
                    m_screen == PosScreen::Detailed ? QStringLiteral("help_tandoro/pos_sql.mp4")
                                                    : QStringLiteral("help_tandoro/pos_quick.mp4"));
}

void PosSaleScreen::OpenQuantityEntry()
{
    if (m_session.cashLocked())
        return;
    Edit4->clear();
    // The box starts at 1 with the text selected, so the first digit typed replaces it: typing 3
    // gives 3, not 13.
    Edit5->setText(QStringLiteral("1"));
    Edit5->setReadOnly(false);
    // Remembers the discount only if its box is still closed, for the reason given in
    // EditLineDiscount by the example there.
    if (Edit7->isReadOnly())
        m_lineDiscountBefore = Edit7->text();
    Edit7->setReadOnly(false);
    Edit5->setFocus();
    Edit5->selectAll();
}

void PosSaleScreen::EditLineDiscount()
{
    if (m_session.cashLocked())
        return;
    // A box that is already open holds a half-typed value, which must not be remembered. With 0
    // before, typing 5 and pressing the key again keeps 0 as the value to restore.
    if (Edit7->isReadOnly())
        m_lineDiscountBefore = Edit7->text(); // what Esc gives back
    Edit7->setReadOnly(false);
    Edit7->setFocus();
    Edit7->selectAll();
}

void PosSaleScreen::Edit5KeyPress()
{
    // The quantity stays in its box and waits for the product: 3, Enter and then a code sells
    // three, after which Edit4KeyPress sets the box back to 1. Moving the focus also closes the
    // box through editingFinished.
    Edit4->clear();
    Edit4->setFocus();
}

void PosSaleScreen::Edit7KeyPress()
{
    // The discount stays as well, but Edit4KeyPress does not reset it after a sale, so it also
    // applies to the lines that follow until it is changed.
    Edit4->clear();
    Edit4->setFocus();
}

// ---------------------------------------------------------------- lines

void PosSaleScreen::Edit4KeyPress()
{
    const QString code = Edit4->text();
    // On the cash page a code is ignored, since a line added there would change the total while
    // the cash is being taken.
    if (code.isEmpty() || cashPageShown())
        return;
    if (!m_session.billOpen()) {
        Edit4->clear();
        return;
    }
    // The fields are handed over as plain text, and the result tells whether the line was stored.
    // They must be read before the resets below.
    const LineResult r = bill()->AddSaleLine(code, Edit5->text(), Edit7->text(), Edit13->text());
    // Goes back to 1 even when the line was refused, so a large quantity cannot slip into the next
    // product.
    Edit5->setText(QStringLiteral("1"));
    Edit4->clear();
    if (r.stored()) {
        // The detail text is cleared only once its line is stored; after a refused code it stays
        // for the next try.
        if (m_screen == PosScreen::Detailed)
            Edit13->clear();
        // The new line is appended to the grid; the rows already shown are read again only when
        // mixed-item pricing changed them.
        if (r.linesRepriced) {
            reloadLines();
        } else {
            m_lines->append(r.line);
            // reloadLines does this itself, but append does not. Without it the first line, taking
            // the row count from 0 to 1, would leave the change buttons disabled.
            enableBillChanges();
        }
        showTotals();
        // Brings the lines into view when the product was picked from the product list.
        PageControl1->setCurrentWidget(pageMain);
    } else if (r.status == LineResult::BillGone) {
        // The bill was deleted meanwhile: nothing was stored, the screen waits for a new bill.
        ClearSaleScreen();
        Prompt::current().warn(r.message);
        focusCustomerField();
        return;
    } else if (!r.message.isEmpty()) {
        // An unknown code, short stock or a failed save: nothing was stored, the message says why.
        Prompt::current().warn(r.message);
    }
    // Stored or refused, the cursor returns to the product code, ready for the next scan.
    Edit4->setFocus();
}

void PosSaleScreen::reloadLines()
{
    // The bill number is asked for only while a bill is open; otherwise an empty list clears the
    // grid. The row count may differ afterwards, so the buttons are brought up to date next.
    m_lines->show(m_session.billOpen() ? PosLists::billLines(m_database1.db(), bill()->billNo()) : QList<SaleLineRow>(),
                  posCaptionsInEnglish());
    enableBillChanges();
}

// Copies the bill's totals to the labels and hands the grand total to the cash page, so the two
// cannot differ. It uses bill() unchecked, so it may be called only while the session has one.
void PosSaleScreen::showTotals()
{
    const BillTotals &t = bill()->totals();
    Label17->setText(QStringLiteral("# %1").arg(t.lines));
    Label11->setText(shown(t.discount));
    Label14->setText(shown(t.tax));
    Label15->setText(shown(t.grand));
    Label1->setText(shown(t.grand));
    m_cashPage->showTotal(t.grand);
}

// ---------------------------------------------------------------- end of sale and cash

void PosSaleScreen::EndSale()
{
    Label1->show();
    if (!Prompt::current().askYesNo(
            tr2(QStringLiteral("ต้องการจบรายการขายนี้..."), QStringLiteral("End Process now ?...")),
            tr2(QStringLiteral("จบรายการขาย"), QStringLiteral("End Process"))))
        return;
    // billOpen() is tested first, so lineCount() is not asked of a bill that has not been opened.
    const bool hasLines = m_session.billOpen() && bill()->lineCount() > 0;
    if (hasLines && CashPageSetting != 0) {
        // This page change locks the bill through currentChanged before the cash page starts
        // taking money.
        PageControl1->setCurrentWidget(pageCash);
        Edit4->clear();
        m_cashPage->open();
        return;
    }
    Label33->clear();
    // PrintSlip takes received and change from the session. Without a cash page they are emptied
    // first, so the slip cannot show amounts entered earlier.
    m_session.clearAmounts();
    AskPrintAndReset();
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

void PosSaleScreen::AskPrintAndReset()
{
    Button14->setEnabled(false);
    const bool hasLines = m_session.billOpen() && bill()->lineCount() > 0;
    // With a view1 of 2 the question is left out and nothing is printed here. A bill without lines
    // is not offered for printing either.
    if (hasLines && m_session.settings().view1 != 2) {
        if (Prompt::current().askYesNo(tr2(QStringLiteral("ต้องการพิมพ์ หรือไม่"), QStringLiteral("Print Bill ?่")),
                                       tr2(QStringLiteral("พิมพ์"), QStringLiteral("Print")))) {
            // The print forms take this bill's totals, not those another screen left.
            const BillTotals &t = bill()->totals();
            setDocumentTotals(t.total, t.tax, t.discount, t.net, t.grand);
            PrintSlip(bill()->billNo());
        }
    }
    Button1->setEnabled(true);
    // Comes after the printing, which still reads the bill's number and totals.
    ClearSaleScreen();
    // By now the session holds its new sale, so when the page change lifts the cash lock,
    // billOpen() is judged for that sale and not for the finished bill.
    PageControl1->setCurrentWidget(pageMain);
    focusCustomerField();
}

void PosSaleScreen::PrintSlip(const QString &billNo)
{
    // The print variables are set from this window's own bill right before the slip is made.
    CurrentDocumentNo = billNo;
    // The fifth character of the bill number picks the kind: ABCD2001 gives 2, ABCD1001 gives 1. A
    // number shorter than five characters has nothing there and also gives 1.
    PrintDocumentKind = billNo.mid(4, 1) == QLatin1String("2") ? 2 : 1;
    if (m_screen == PosScreen::Detailed)
        PrintPurposeNumber = int(PrintPurpose::Document);
    ReceivedAmount = m_session.received();
    ChangeAmount = m_session.change();
    PosSlip::print(m_database1.db(), m_screen, this);
    // The amounts are shared variables, set just for this slip and zeroed again so that a later
    // document does not print this sale's cash.
    ReceivedAmount = ChangeAmount = Money();
}

// Puts the window in its waiting state: the customer fields are open, while product entry, quick
// keys, end of sale and deletion are off. It does not move the focus or change the page; callers
// do that.
void PosSaleScreen::ClearSaleScreen()
{
    // The session may have no bill, for instance when the window is cleared before one could be
    // opened.
    if (bill())
        bill()->clear();
    m_session.newSale();
    Label23->clear();
    Label17->setText(QStringLiteral("# 0"));
    for (QLabel *l : {Label1, Label30, Label14, Label11, Label15})
        l->setText(QStringLiteral("0.00"));
    Label37->clear();
    Label39->clear();
    Edit1->setText(QStringLiteral("0"));
    for (QLineEdit *e : {Edit2, Edit3, Edit8, Edit12, Edit4, Edit13})
        e->clear();
    Edit5->setText(QStringLiteral("1"));
    m_billChanges->reset();
    Edit1->setEnabled(true);
    Button4->setEnabled(true);
    Button1->setEnabled(true);
    for (QLineEdit *e : {Edit4, Edit5, Edit7})
        e->setEnabled(false);
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->setReadOnly(false);
    Button14->setEnabled(false);
    Button10->setEnabled(false);
    PageControl2->setEnabled(false);
    Button8->setEnabled(false);
    Label29->setEnabled(false);
    if (m_screen == PosScreen::Simple) {
        // Only the simple screen resets the discount here. On the detailed one the callers that
        // want 0 set it after this call, as EndSale and DeleteDocument do.
        Edit7->setText(QStringLiteral("0"));
        Button22->setEnabled(true);
    }
    // Has to come after newSale(), because reloadLines picks its rows by billOpen() and sets the
    // change buttons to match.
    reloadLines();
}

// ---------------------------------------------------------------- deletion

void PosSaleScreen::Button14Click()
{
    // Without a customer there is nothing to delete. DeleteDocument relies on this test, as it
    // uses bill() unchecked.
    if (!m_session.hasCustomer())
        return;
    const bool thai = UiIsThai();
    if (!thai && !UiIsEnglish())
        return;
    // The buttons say what each answer does, and keeping the bill is the default (Enter and Esc
    // answer it), so a cashier who pressed Esc by habit loses nothing.
    const QString no = m_session.billOpen() ? bill()->billNo() : bill()->tempNo();
    const int count = m_session.billOpen() ? bill()->lineCount() : 0;
    const bool yes = Prompt::current().askChoice(
        tr2(QStringLiteral("ยืนยันการลบใบสำคัญ .. "), QStringLiteral("Confirm delete Bill .. ")),
        tr2(QStringLiteral("ลบทั้งใบ"), QStringLiteral("Delete the whole bill")),
        tr2(QStringLiteral("ไม่ลบ ขายต่อ"), QStringLiteral("Keep the bill")),
        tr2(QStringLiteral("ใบสำคัญ %1 และรายการทั้งหมด %2 รายการ จะถูกลบ"),
            QStringLiteral("Bill %1 and all its %2 lines will be deleted."))
            .arg(no)
            .arg(count),
        PosKeyMap::caption(PosAction::LeaveEntryOrDeleteBill, m_screen, !thai));
    if (yes)
        DeleteDocument();
}

bool PosSaleScreen::leaveEntryBox()
{
    // Esc in a box opened for one entry gives that entry up and goes back to the product code;
    // only Esc with nothing being typed asks about the bill.
    QWidget *focus = focusWidget();
    // The bill-changes panel is asked first; an entry it closes uses up this Esc.
    if (m_billChanges->leaveEntry())
        return true;
    // A read-only box is not being typed in, so Esc there falls through. The quantity goes back to
    // 1, and the discount box, opened along with it, is closed again.
    if (focus == Edit5 && !Edit5->isReadOnly()) {
        Edit5->setText(QStringLiteral("1"));
        Edit5->setReadOnly(true);
        Edit7->setReadOnly(true);
        Edit4->setFocus();
        return true;
    }
    if (focus == Edit7 && !Edit7->isReadOnly()) {
        // Gives back the value remembered when the box was opened, not 0, because a discount may
        // carry over from line to line.
        Edit7->setText(m_lineDiscountBefore);
        Edit7->setReadOnly(true);
        Edit4->setFocus();
        return true;
    }
    for (QLineEdit *e : {Edit4, Edit6, Edit1})
        if (focus == e && !e->isReadOnly() && !e->text().isEmpty()) {
            // Only a filled box uses up the key. With 885 typed, the first Esc empties the field
            // and the second, finding it empty, leads to the question about the bill.
            e->clear();
            // The cash field is more than its text, so the page's own clearing is run too, as with
            // its button.
            if (e == Edit6)
                Button21Click();
            return true;
        }
    return false;
}

void PosSaleScreen::DeleteDocument()
{
    QString message;
    const PosBill::DeleteStatus s = bill()->DeleteDocument(&message);
    // Nothing was deleted, so the page, the lines and the customer stay as they are and the
    // cashier can try again.
    if (s == PosBill::DeleteStatus::Failed) {
        Prompt::current().warn(message);
        return;
    }
    // The bill is gone in this case as well, so the screen is cleared as after a full deletion;
    // only the message is shown as a warning.
    if (s == PosBill::DeleteStatus::DeletedCountersLeft)
        Prompt::current().warn(message);
    else
        Prompt::current().inform(message);
    PageControl1->setCurrentWidget(pageMain);
    ClearSaleScreen();
    // ClearSaleScreen leaves a 0 in this field; it is emptied so the next customer number can be
    // typed straight in.
    Edit1->clear();
    focusCustomerField();
    if (m_screen == PosScreen::Detailed)
        Edit7->setText(QStringLiteral("0"));
}

void PosSaleScreen::closeEvent(QCloseEvent *event)
{
    // Once the close has been confirmed, a further close event does not ask again. A no keeps the
    // window and its sale untouched.
    if (!m_closing && !Prompt::current().askYesNo(QStringLiteral("ต้องการเลิกการทำงาน ?"))) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The same order as in the destructor: the product page gives up the database before the
    // connection is closed.
    m_productPage->releaseDatabase();
    m_database1.close();
    event->accept();
}
