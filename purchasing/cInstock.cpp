/*
 * Runs the purchase document window, which serves goods receipts and purchase orders, the document
 * kind deciding captions, tables and print layout. The constructor builds the widgets and opens
 * the connection, and the first showing then loads settings, creates the stores for that kind and
 * shows the last document of the series. Browsing passes a key to ShowDocument, which either
 * empties the form or has LoadDocument fill m_header, the shared Instock variables and the fields
 * on screen. Adding and editing put m_session in an entry mode in which LoadDocument refuses to
 * run, so save and cancel must end the entry before they show a document. Changes of mode also go
 * through SetToolbarState, and UpdateNavigation follows it because it refines the buttons for the
 * document shown.
 */
#include "purchasing/cInstock.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/pagedsqlmodel.h"
#include "core/pricelevels.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "documentui/documentheaderpanel.h"
#include "documentui/documentsearchpage.h"
#include "documentui/documenttoolbar.h"
#include "documentui/partypickpage.h"
#include "documentui/supervisorpanel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "printforms/printrequest.h"
#include "printforms/tradedocumentprint.h"
#include "purchasing/purchasedocumentpage.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchaselinepanel.h"
#include "purchasing/supplierlookup.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// The widgets must exist before FormCreate, which hides the toolbar and the pages. Everything that
// needs the database waits for FormActivate.
Tinstock::Tinstock(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("instock"));
    // Closing destroys the window, so closeEvent and the destructor both run their cleanup on the
    // same object, and each step there has to bear being repeated.
    setAttribute(Qt::WA_DeleteOnClose);
    buildUi();
    FormCreate();
}

// Also covers a window destroyed without being closed. InstockFormIsOpen is cleared only when this
// window was activated, because FormActivate is where it is raised; a window that never got that
// far leaves the flag as it found it.
Tinstock::~Tinstock()
{
    releaseDatabase();
    PickListTarget::clearIf(this);
    if (!m_firstActivation)
        InstockFormIsOpen = false;
}

void Tinstock::buildUi()
{
    // A large document form: it takes the whole work area, and its pages scroll where the area
    // is smaller than the form.
    Widgets::setOpensMaximised(this);
    resize(1006, 645);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    // toolbar
    using Tool = DocumentToolbar::Tool;
    m_toolbar = new DocumentToolbar(this);
    m_searchButton = m_toolbar->addTool(Tool::Search, QStringLiteral("SpeedButton5"), QStringLiteral("ค้นหา"));
    m_addButton = m_toolbar->addTool(Tool::Add, QStringLiteral("SpeedButton1"),
                                     tr2(QStringLiteral("เ&พิ่ม"), QStringLiteral("&Add")));
    m_editButton = m_toolbar->addTool(Tool::Edit, QStringLiteral("SpeedButton4"),
                                      tr2(QStringLiteral("แ&ก้ไข"), QStringLiteral("&Edit")));
    m_deleteButton = m_toolbar->addTool(Tool::Delete, QStringLiteral("SpeedButton3"),
                                        tr2(QStringLiteral("&ลบ"), QStringLiteral("&Delete")));
    m_toolbar->addNavigator({QStringLiteral("[<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">]")});
    m_refreshButton = m_toolbar->addTool(Tool::Refresh, QStringLiteral("Button22"), QStringLiteral("Refresh"));
    m_cancelButton = m_toolbar->addTool(Tool::Cancel, QStringLiteral("SpeedButton6"),
                                        tr2(QStringLiteral("ไ&ม่บันทึก"), QStringLiteral("&Cancel")));
    m_saveButton = m_toolbar->addTool(Tool::Save, QStringLiteral("Button88"),
                                      tr2(QStringLiteral("บัน&ทึก"), QStringLiteral("&Post")));
    m_printButton = m_toolbar->addTool(Tool::Print, QStringLiteral("SpeedButton9"), QStringLiteral("ใบนำเข้า"));
    m_printButton2 = m_toolbar->addTool(Tool::Print, QStringLiteral("SpeedButton10"), QStringLiteral("------"));
    m_printButton3 = m_toolbar->addTool(Tool::Print, QStringLiteral("SpeedButton7"), QStringLiteral("------"));
    m_exitButton = m_toolbar->addTool(Tool::Exit, QStringLiteral("SpeedButton2"),
                                      tr2(QStringLiteral("เ&ลิก"), QStringLiteral("E&xit")));
    m_toolbar->addStretch();
    // The shop's own picture and the help-video icon close the toolbar; both fit its height.
    m_shopPicture = new ClickablePicture(m_toolbar);
    m_shopPicture->setObjectName(QStringLiteral("Image1"));
    m_toolbar->addWidget(m_shopPicture);
    m_helpVideo = new ClickablePicture(m_toolbar);
    m_helpVideo->setObjectName(QStringLiteral("Image3"));
    m_helpVideo->setFixedSize(40, 40);
    m_helpVideo->setScaledContents(true);
    m_helpVideo->setAlignment(Qt::AlignCenter);
    m_helpVideo->setCursor(Qt::PointingHandCursor);
    m_helpVideo->setToolTip(tr2(QStringLiteral("วิดีโอช่วยเหลือ"), QStringLiteral("Help video")));
    m_toolbar->addWidget(m_helpVideo);
    root->addWidget(m_toolbar);

    auto *pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("PageScroll"));
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    pageScroll->setWidget(m_pages);
    root->addWidget(pageScroll, 1);

    // document page, and the line panel laid over its line grid
    m_page = new PurchaseDocumentPage(m_pages);
    m_pages->addWidget(m_page);
    // The panel is a child of the document page but in no layout, so it keeps this fixed rectangle
    // and covers the line grid when shown.
    m_linePanel = new PurchaseLinePanel(m_page);
    m_linePanel->setGeometry(10, 150, 980, 380);
    m_linePanel->hide();

    // The panel gets a function instead of a connection because the database is opened only in
    // FormCreate, after this runs; db() is evaluated when the panel calls it.
    m_supervisor = new SupervisorPanel([this] { return db(); }, this);

    m_savedNotice = new QLabel(QStringLiteral("บันทึกเสร็จแล้ว"), this);
    m_savedNotice->setObjectName(QStringLiteral("Panel19"));
    m_savedNotice->setAutoFillBackground(true);
    m_savedNotice->setGeometry(400, 300, 240, 40);
    m_savedNotice->hide();
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    // Single shot: each start gives one timeout after half a second, and the timer has to be
    // started again for another.
    m_timer1->setSingleShot(true);

    // search page: the list shows the documents the store found
    DocumentSearchPage::Setup search;
    search.criteria = {tr2(QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No")),
                       tr2(QStringLiteral("วันที่"), QStringLiteral("Date")),
                       tr2(QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Supplier Name"))};
    search.searchByCaption = QStringLiteral("  ค้นหาโดย  ");
    search.criteriaInBox = true;
    search.textCaption = tr2(QStringLiteral("ค้นหา ..."), QStringLiteral("Search ..."));
    search.textCaptionName = QStringLiteral("Label13");
    search.showFoundCaption = tr2(QStringLiteral("ดูรายการ"), QStringLiteral("Process"));
    search.showAllCaption = tr2(QStringLiteral("ดูทั้งหมด"), QStringLiteral("Show All"));
    search.showFoundFirst = true;
    search.backCaption = tr2(QStringLiteral("กลับ"), QStringLiteral("Exit"));
    m_searchPage = new DocumentSearchPage(search, m_pages);
    // The three columns match the three search criteria, whose texts serve as the column headings
    // too. Adding a criterion means changing the column count and whatever fills the rows.
    m_searchRows = new QStandardItemModel(0, 3, this);
    m_searchRows->setHorizontalHeaderLabels(search.criteria);
    m_searchPage->grid()->setModel(m_searchRows);
    m_searchPage->grid()->horizontalHeader()->setStretchLastSection(true);
    m_pages->addWidget(m_searchPage);

    // supplier list page, over the supplier register
    PartyPickPage::Setup pick;
    pick.pageName = QStringLiteral("fine_cust_mobile");
    pick.byCaption = QStringLiteral("ค้นหาโดย");
    pick.choicesInBox = true;
    pick.textCaption = tr2(QStringLiteral("ค้นหา"), QStringLiteral("Search"));
    pick.captionsOnOneRow = false;
    m_supplierPage = new PartyPickPage(PartyKind::Supplier, pick, m_pages);
    m_supplierPage->grid()->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pages->addWidget(m_supplierPage);

    // handlers
    connect(m_addButton, &QPushButton::clicked, this, &Tinstock::SpeedButton1Click);
    connect(m_editButton, &QPushButton::clicked, this, &Tinstock::SpeedButton4Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &Tinstock::SpeedButton6Click);
    connect(m_saveButton, &QPushButton::clicked, this, &Tinstock::Button88Click);
    connect(m_deleteButton, &QPushButton::clicked, this, &Tinstock::SpeedButton3Click);
    // The signal carries a plain int, which is cast back to a Step. Each step goes to the same
    // handler style as the other buttons, so the handlers stay free of the toolbar's types.
    connect(m_toolbar, &DocumentToolbar::navigate, this, [this](int step) {
        switch (DocumentToolbar::Step(step)) {
        case DocumentToolbar::Step::First:
            Button20Click();
            break;
        case DocumentToolbar::Step::Prior:
            Button18Click();
            break;
        case DocumentToolbar::Step::Next:
            Button19Click();
            break;
        case DocumentToolbar::Step::Last:
            Button21Click();
            break;
        }
    });
    connect(m_refreshButton, &QPushButton::clicked, this, &Tinstock::Button22Click);
    connect(m_searchButton, &QPushButton::clicked, this, &Tinstock::SpeedButton5Click);
    connect(m_exitButton, &QPushButton::clicked, this, &Tinstock::SpeedButton2Click);
    connect(m_helpVideo, &ClickablePicture::clicked, this,
            [this] { WindowKit::showHelpVideo(this, QStringLiteral("in_stock")); });
    connect(m_printButton, &QPushButton::clicked, this, &Tinstock::SpeedButton9Click);
    DocumentHeaderPanel *head = m_page->header();
    // QComboBox::activated fires only when the user picks an entry, so the setEditText calls made
    // while loading a document do not reach ComboBox1Click.
    connect(head->termBox(), &QComboBox::activated, this, &Tinstock::ComboBox1Click);
    connect(head->dateBox(), &QLineEdit::editingFinished, this, &Tinstock::DBEdit1Exit);
    connect(head->codeBox(), &QLineEdit::returnPressed, this, &Tinstock::Edit2KeyPress);
    connect(m_page->supplierFindButton(), &QPushButton::clicked, this, &Tinstock::Button10Click);
    connect(m_page->staffFindButton(), &QPushButton::clicked, this, &Tinstock::Button26Click);
    connect(m_supplierPage->textBox(), &QLineEdit::returnPressed, this, &Tinstock::Edit26KeyPress);
    connect(m_supplierPage, &PartyPickPage::useClicked, this, &Tinstock::Button7Click);
    connect(m_supplierPage, &PartyPickPage::cancelClicked, this, &Tinstock::Button3Click);
    connect(m_searchPage->textBox(), &QLineEdit::returnPressed, this, &Tinstock::Edit15KeyPress);
    connect(m_searchPage, &DocumentSearchPage::showAllClicked, this, &Tinstock::Button24Click);
    connect(m_searchPage, &DocumentSearchPage::showFoundClicked, this, &Tinstock::Button25Click);
    connect(m_searchPage, &DocumentSearchPage::backClicked, this, &Tinstock::Button6Click);
    connect(m_searchPage, &DocumentSearchPage::rowClicked, m_searchPage, &DocumentSearchPage::copyCellToText);
    connect(m_page->lineAddButton(), &QPushButton::clicked, this, &Tinstock::BitBtn1Click);
    connect(m_page->lineEditButton(), &QPushButton::clicked, this, &Tinstock::BitBtn3Click);
    connect(m_page->lineDeleteButton(), &QPushButton::clicked, this, &Tinstock::BitBtn2Click);
    connect(m_linePanel->productCodeBox(), &QLineEdit::textEdited, this, &Tinstock::MaskEdit1Change);
    connect(m_linePanel->productCodeBox(), &QLineEdit::returnPressed, this, &Tinstock::MaskEdit1KeyPress);
    // Only a choice made by click looks the product up at once; other ways of moving through the
    // product list leave the line as it is.
    connect(m_linePanel, &LineEntryPanel::productChosen, this, [this](bool byClick) {
        if (byClick)
            LookupLineProduct();
    });
    // Changing the search field reruns the product refresh first and then returns the focus to the
    // code box, so the user can type straight on.
    connect(m_linePanel->searchBy(), &QButtonGroup::idClicked, this, [this](int) {
        Button11Click();
        m_linePanel->productCodeBox()->setFocus();
    });
    connect(m_linePanel->okButton(), &QPushButton::clicked, this, &Tinstock::Button2Click);
    connect(m_linePanel->closeButton(), &QPushButton::clicked, this, &Tinstock::Button1Click);
    connect(m_linePanel->productRefreshButton(), &QPushButton::clicked, this, &Tinstock::Button11Click);
    connect(m_linePanel->earlierPriceButton(), &QPushButton::clicked, this, &Tinstock::Button12Click);
    connect(m_linePanel->lotButton(), &QPushButton::clicked, this, &Tinstock::Button23Click);
    // The level i is captured by value, giving each price box a handler that knows its own level;
    // a reference would dangle once the loop ends.
    for (int i = 0; i < PurchaseLinePanel::PriceLevels; ++i)
        connect(m_linePanel->salePriceBox(i), &QLineEdit::editingFinished, this, [this, i] { SalePriceExit(i); });
    connect(m_timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
    // Return in the bill discount box moves on to Save, but only during adding or editing; while
    // browsing it does nothing.
    connect(m_page->billDiscountBox(), &QLineEdit::returnPressed, this, [this] {
        if (m_session.editMode() != EditMode::Normal)
            m_saveButton->setFocus();
    });
}

// ---------------------------------------------------------------- set-up

void Tinstock::FormCreate()
{
    // The flag holds back the database part of the set-up until the first showing. Toolbar and
    // pages stay hidden until FormActivate has filled them, so no half-prepared form is seen.
    m_firstActivation = true;
    move(2, 1);
    m_toolbar->hide();
    m_pages->hide();
    if (!m_conn.open(DatabaseKind, ConnectionString))
        Prompt::current().warn(m_conn.errorText());
}

// Activation is queued with a zero timer, so it runs from the event loop after the show event has
// been handled. If the window is shown twice before the timer fires, two calls are queued and
// FormActivate turns the second away. The QPointer guards against a window that has gone
// meanwhile.
void Tinstock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        QTimer::singleShot(0, this, [p = QPointer<Tinstock>(this)] {
            if (p)
                p->FormActivate();
        });
}

// Does the one-time set-up that needs the database. The order matters: settings give the kind, the
// kind gives the session and the stores, and only then can a document be counted, shown and
// navigated.
void Tinstock::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_supervisor->hide();
    m_linePanel->hide();
    LockHeaderFields();

    SettingsRow settings;
    settings.load(db());
    m_haveVat = settings.value(QStringLiteral("HAVE_VAT"));
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT"));
    m_view1 = settings.value(QStringLiteral("VIEW1"));
    // The requested kind is first adjusted to the HAVE_VAT setting. If the result is no purchase
    // kind, the form falls back to the flat-rate purchase, adjusted in the same way, so the rest
    // of the code can rely on m_kind being what finalKind yields for a purchase.
    m_kind = PurchaseKind::finalKind(DocumentKind, m_haveVat);
    if (!docKindInfo(m_kind).isPurchase())
        m_kind = PurchaseKind::finalKind(int(DocKind::PurchaseFlatRate), m_haveVat);
    // The settled kind is written back to the shared DocumentKind, so code reading that variable
    // sees the kind this window works with and not the one first asked for.
    DocumentKind = m_kind;
    setProperty("Tag", m_kind);
    m_session = TradeDocumentSession(m_kind);
    ApplyEnglishCaptions();
    // Both stores are bound to the connection and the kind, and the line store to the VAT type as
    // well, so they cannot be made before the settings are read.
    m_store = std::make_unique<PurchaseHeaderStore>(db(), m_kind);
    m_lineStore = std::make_unique<PurchaseLineStore>(db(), m_kind, m_typeVat);

    // When no thresholds can be read, m_scale keeps the values it already has.
    if (const auto thresholds = PriceLevels::readThresholds(db()))
        m_scale = *thresholds;
    InstockFormIsOpen = true;
    // The shop picture is decoration: without its file the place stays blank.
    m_shopPicture->load(AppFolder + QStringLiteral("business.jpg"), QString());
    m_helpVideo->load(AppFolder + QStringLiteral("pict_help.jpg"), QStringLiteral("?"));

    m_pages->setCurrentWidget(m_page);
    // A goods receipt has two titles, flat-rate tax or value added tax; other kinds share the
    // purchase order title. The print button's caption follows the same split.
    const bool receipt = docKindInfo(m_kind).isGoodsReceipt();
    if (receipt)
        setWindowTitle(docKindOf(m_kind) == DocKind::PurchaseFlatRate ? QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ")
                                                                      : QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"));
    else
        setWindowTitle(tr2(QStringLiteral("ใบสั่งซื้อสินค้า"), QStringLiteral("Purchase Order")));
    m_printButton->setText(receipt ? tr2(QStringLiteral("ใบนำเข้า"), QStringLiteral("Purchase"))
                                   : tr2(QStringLiteral("ใบสั่งซื้อ"), QStringLiteral("Purchase Order")));
    Widgets::fitToCaption(m_printButton);
    m_printButton2->setText(QStringLiteral("------"));
    m_printButton3->setText(QStringLiteral("------"));
    m_printButton2->hide();
    m_printButton3->hide();
    m_deleteButton->hide();
    m_addButton->show();
    m_printButton->show();
    m_page->bigTotal()->clear();
    m_page->showForKind(m_kind);

    m_addButton->setEnabled(true);
    m_exitButton->setEnabled(true);
    m_searchButton->setEnabled(true);
    m_page->supplierFindButton()->setEnabled(false);
    m_page->staffFindButton()->setEnabled(false);
    m_printButton->setEnabled(true); // off again below when the series is empty
    m_printButton3->setEnabled(false);
    m_printButton2->setEnabled(!receipt);
    m_deleteButton->setEnabled(true);
    m_editButton->setEnabled(true);
    m_cancelButton->setEnabled(false);
    m_saveButton->setEnabled(false);

    // The term list is refilled in the user's language, and the Thai list gets an empty entry at
    // its end. The edit text set below replaces whatever text filling the list left in the box.
    m_page->header()->termBox()->clear();
    if (UiIsEnglish()) {
        m_page->header()->termBox()->addItems(CreditTerms::english());
        m_page->header()->termBox()->setCurrentIndex(0);
    } else {
        m_page->header()->termBox()->addItems(CreditTerms::thai());
        m_page->header()->termBox()->addItem(QString());
    }
    m_page->header()->termBox()->setEditText(QStringLiteral("    "));

    // Both list models hold the connection. Although they have this window as parent,
    // releaseDatabase deletes them itself, because Qt would delete children only after the
    // connection has been closed.
    m_custModel = new PagedSqlModel(db(), Dialect::of(db()), QStringLiteral("supply"), QStringLiteral("cust_no"),
                                    {QStringLiteral("cust_no"), QStringLiteral("cust_name")}, this);
    m_custModel->setHeaders({tr2(QStringLiteral("รหัส"), QStringLiteral("Supplier No")),
                             tr2(QStringLiteral("ชื่อ"), QStringLiteral("Supplier Name"))});
    m_custModel->setOrderColumn(QStringLiteral("cust_name"));
    m_supplierPage->grid()->setModel(m_custModel);
    m_partModel =
        new PagedSqlModel(db(), Dialect::of(db()), QStringLiteral("product"), QStringLiteral("pro_no"),
                          {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")}, this);
    m_partModel->setHeaders({tr2(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No.")),
                             tr2(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")),
                             tr2(QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group"))});
    m_partModel->reload();
    m_linePanel->setProductModel(m_partModel);
    m_linePanel->setSource(db(), docKindInfo(m_kind).lineTable);

    // Only the staff names go into the box. The number is looked up from the name again later, so
    // the text in this box is what identifies the person.
    m_page->staffBox()->clear();
    for (const auto &s : SupplierLookup(db()).staff())
        m_page->staffBox()->addItem(s.second);
    m_page->staffBox()->setEditText(QString());

    CountSeriesDocuments();
    ShowDocument(m_store->lastKey());

    const bool mayChange = UserType.toInt() <= 3;
    m_deleteButton->setVisible(mayChange);
    m_editButton->setVisible(mayChange);
    m_toolbar->show();
    // Edit was enabled unconditionally above; now that the last document has been looked for, it
    // stays on only if there is one. UpdateNavigation does the same for Delete and the navigator.
    m_editButton->setEnabled(m_hasHeader);
    UpdateNavigation();
    m_page->header()->termBox()->setEditText(m_header.cust_cre);
    m_pages->show();
}

void Tinstock::ApplyEnglishCaptions()
{
    // The toolbar, the search and supplier pages take their captions in the user's language as
    // they are made; the document page and the line panel here.
    if (!UiIsEnglish())
        return;
    m_page->applyEnglishCaptions();
    m_linePanel->applyEnglishCaptions();
    m_searchPage->criteria()->button(0)->setChecked(true);
    m_supplierPage->useButton()->setText(QStringLiteral("Use Data"));
    m_supplierPage->cancelButton()->setText(QStringLiteral("Cancel"));
    m_supplierPage->choices()->button(0)->setText(QStringLiteral("Supplier No."));
    m_supplierPage->choices()->button(1)->setText(QStringLiteral("Supplier Name"));
}

// Callers pass 1 when entry starts, 4 after a cancel or delete and 5 after a save; other numbers
// are ignored and change nothing. Call it after ShowDocument where possible, because the print
// button depends on m_hasHeader.
void Tinstock::SetToolbarState(int state)
{
    if (state != 1 && state != 4 && state != 5)
        return;
    const ToolbarState st = TradeDocumentSession::toolbarStateOf(state);
    m_session.setToolbarState(st);
    m_toolbar->setState(st);
    // The print buttons are the purchase form's rule: only a stored document that is shown can be
    // printed; a goods receipt only once it was just saved, a purchase order while browsing too.
    const bool saved = st == ToolbarState::Saved;
    const bool orders = !docKindInfo(m_kind).isGoodsReceipt();
    const bool entry = st == ToolbarState::Entry;
    // Three conditions must hold together: no entry in progress, a stored document on show, and
    // either a fresh save or a kind that is no goods receipt. A purchase order therefore keeps its
    // print button after a cancel, while a goods receipt loses it.
    m_printButton->setEnabled(!entry && (saved || orders) && m_hasHeader);
    m_printButton2->setEnabled(saved && docKindOf(m_kind) == DocKind::PurchaseOrderVat);
    m_printButton3->setEnabled(saved && docKindOf(m_kind) == DocKind::PurchaseOrderVat);
    // Entry opens the supplier and staff search and hides the line buttons, since lines belong to
    // a stored header. Leaving entry does not undo this here; showBrowseButtons does.
    if (entry) {
        m_page->supplierFindButton()->setEnabled(true);
        m_page->staffFindButton()->setEnabled(true);
        m_page->showLineButtons(false);
    }
}

// ---------------------------------------------------------------- documents

void Tinstock::CountSeriesDocuments()
{
    // Right after a new document is stored, the count read along with its place is used and no
    // query is made. Before the stores exist the count is 0.
    DocumentCount = m_justStored ? m_justStored->place.count : m_store ? m_store->count() : 0;
}

// First and Last are on whenever a document is shown, Prior and Next only when there is a
// neighbour. In a series of one document, First and Last are enabled and Prior and Next are not.
void Tinstock::UpdateNavigation()
{
    using Step = DocumentToolbar::Step;
    const bool any = m_hasHeader;
    for (Step step : {Step::First, Step::Prior, Step::Next, Step::Last})
        m_toolbar->navigatorButton(step)->setEnabled(any);
    m_deleteButton->setEnabled(any);
    if (!any)
        return;
    const QString shown = m_session.shownNumber();
    // For a document stored a moment ago the neighbours are already known, which saves the two key
    // queries below.
    if (justStored(shown)) {
        m_toolbar->navigatorButton(Step::Prior)->setEnabled(m_justStored->place.hasPrior);
        m_toolbar->navigatorButton(Step::Next)->setEnabled(m_justStored->place.hasNext);
        return;
    }
    m_toolbar->navigatorButton(Step::Prior)->setEnabled(m_store->priorKey(shown).has_value());
    m_toolbar->navigatorButton(Step::Next)->setEnabled(m_store->nextKey(shown).has_value());
}

// The single way to change the document on show. No key means an empty series, and everything
// belonging to a document is reset: header, lines, position, fields and totals. Button states
// other than print are left to the caller, which follows up with UpdateNavigation.
void Tinstock::ShowDocument(const std::optional<QString> &invNo)
{
    if (!invNo) {
        // An empty series shows no document, so there is nothing to print.
        m_hasHeader = false;
        m_session.showStored(QString());
        m_printButton->setEnabled(false);
        m_header = PurchaseHeader();
        m_lines.clear();
        Position = 0;
        ClearHeaderFields();
        fillLineGrid();
        RecalculateDocumentTotals();
        return;
    }
    LoadDocument(*invNo);
}

// Fills the window from one stored document. It returns at once during adding or editing, so that
// a reload cannot overwrite what the user is typing; a caller that wants the document shown must
// end the entry first.
void Tinstock::LoadDocument(const QString &invNo)
{
    if (m_session.editMode() == EditMode::Add)
        return; // the new document's temporary number stays on show
    if (m_session.editMode() == EditMode::Edit)
        return;
    // A document just stored comes from memory, others from the store. If the number no longer
    // exists the form is emptied through ShowDocument, which does not come back here when given no
    // key.
    const std::optional<PurchaseHeader> h = justStored(invNo) ? m_justStored->header : m_store->load(invNo);
    if (!h) {
        ShowDocument(std::nullopt);
        return;
    }
    m_header = *h;
    m_hasHeader = true;
    // The session must know the number before the position is worked out, because the lines below
    // ask it for the number shown.
    m_session.showStored(h->inv_no);
    DocDate = h->inv_date;
    DueDate = h->due_date;
    Position = justStored(m_session.shownNumber()) ? m_justStored->place.position
                                                   : m_store->positionOf(m_session.shownNumber());
    ReloadDocumentLines();
    InstockStaffNo = h->sale_no;
    InstockStaffName = h->sale_name;
    // The supplier register has precedence, so a renamed supplier shows its present name on old
    // documents. If the supplier is no longer registered, number, name and card come from the
    // document header, while contact and birth stay empty.
    const std::optional<SupplierRow> s = SupplierLookup(db()).byNumber(h->cust_no);
    const SupplierRow sup = s.value_or(SupplierRow{});
    InstockSupplierNo = s ? sup.no : h->cust_no;
    InstockSupplierName = s ? sup.name : h->cust_name;
    InstockSupplierAttn = sup.attn;
    InstockSupplierCard = s ? sup.card : h->cust_card;
    InstockSupplierBirth = sup.birth;
    m_page->showSupplierAddress(sup);
    // ShowHeaderFields reads the shared variables set above, so it has to come after them; the
    // totals follow because the lines and the header are both in place by now.
    ShowHeaderFields();
    RecalculateDocumentTotals();
    CurrentDocumentNo = h->inv_no;
}

void Tinstock::ShowHeaderFields()
{
    m_page->showSupplierHead(InstockSupplierNo, InstockSupplierName, InstockSupplierAttn, InstockSupplierCard);
    m_page->header()->numberBox()->setText(m_session.shownNumber());
    m_page->header()->dateBox()->setText(DocDate);
    // During entry these four fields hold what the user typed, and m_header is older than that, so
    // they are refreshed only while browsing.
    if (m_session.editMode() == EditMode::Normal) {
        m_page->billDiscountBox()->setText(m_header.cust_disc.toString(2));
        m_page->header()->termBox()->setEditText(m_header.cust_cre);
        m_page->staffBox()->setEditText(InstockStaffName);
        m_page->orderRefBox()->setText(m_header.ref_order);
    }
    m_page->header()->dueDateBox()->setText(DueDate);
    m_linePanel->expiryBox()->setText(m_line.exp_date);
}

// Clears the shared supplier variables together with the boxes. SaveDocumentHeader takes the
// supplier from those variables, so a leftover value would put the previous supplier on a new
// document.
void Tinstock::ClearHeaderFields()
{
    m_page->clearHeader();
    InstockSupplierNo.clear();
    InstockSupplierName.clear();
    InstockSupplierAttn.clear();
    InstockSupplierCard.clear();
    InstockSupplierBirth.clear();
}

void Tinstock::LockHeaderFields()
{
    m_page->setHeaderEditable(false);
}

// Out of adding or editing a header: its save buttons off, the line buttons back.
void Tinstock::showBrowseButtons()
{
    m_page->supplierFindButton()->setEnabled(false);
    m_page->staffFindButton()->setEnabled(false);
    m_page->showLineButtons(true);
}

void Tinstock::UnlockHeaderFields()
{
    m_page->setHeaderEditable(true);
}

// Starts a new document under a temporary number; nothing is stored until the save. Clearing comes
// before filling, so that the login staff name, the date and the temporary number set afterwards
// stay on show.
void Tinstock::SpeedButton1Click()
{
    m_session.beginAdd(DocumentNumbering::tempNumber());
    m_page->staffBox()->setEditText(QString());
    InstockStaffName.clear();
    UnlockHeaderFields();
    // The new document counts as one past the end. With 12 documents and position 5 on show,
    // PreviousPosition becomes 5, Position 12 and DocumentCount 13; a cancel takes the count back
    // to 12.
    PreviousPosition = Position;
    Position = DocumentCount;
    DocumentCount += 1;
    SetToolbarState(1);
    ClearHeaderFields();
    m_page->staffBox()->setEditText(LoginStaffName);
    m_header = PurchaseHeader();
    m_header.of_no = OfficeCode;
    m_header.inv_type = QString::number(m_kind);
    m_header.fg_ok = 0;
    DocDate = FormatThaiDate(Clock::today());
    DueDate.clear();
    m_page->header()->numberBox()->setText(m_session.tempNumber());
    m_page->header()->dateBox()->setText(DocDate);
    m_lines.clear();
    fillLineGrid();
    // A kind with VAT starts with the current rate, any other with a default Money, so totals
    // worked out for the new header use the rate of its own kind.
    m_header.tax_rate = docKindInfo(m_kind).vat ? Money::fromString(VatRateText) : Money();
    // The new document has no lines yet: none of the previous document's totals stays on show.
    m_totals = PurchaseTotals();
    m_page->clearTotals();
    m_printButton2->setEnabled(false);
    m_page->header()->codeBox()->setFocus();
    // When SkinRent is "1", the supplier and staff registers are opened in turn, each after its
    // mode variable is set, and the focus goes to Save, replacing the focus on the code box set
    // above.
    if (SkinRent == QLatin1String("1")) {
        SupplierRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Supply_Sql"));
        StaffRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Sale_Sql"));
        m_saveButton->setFocus();
    }
}

// Editing keeps the header and fields as loaded and only unlocks them; without a document on show
// it does nothing. Unlike adding, it leaves position and count alone.
void Tinstock::SpeedButton4Click()
{
    if (!m_hasHeader)
        return;
    SetToolbarState(1);
    m_session.beginEdit();
    UnlockHeaderFields();
    m_page->staffBox()->setFocus();
}

// Abandons an entry and goes back to stored data. The count needs correcting only after an add,
// because ShowDocument works out the position again but does not recount the series.
void Tinstock::SpeedButton6Click()
{
    if (m_session.editMode() == EditMode::Add) {
        Position = PreviousPosition;
        DocumentCount -= 1;
    }
    // The number is taken before ShowDocument replaces m_header. Ending the entry comes next, as
    // LoadDocument would otherwise return without restoring the stored values over the typed ones.
    const QString shown = m_hasHeader ? m_header.inv_no : QString();
    m_session.endEntry(false);
    LockHeaderFields();
    // Back to the document shown before (by its number; the series may have changed meanwhile).
    ShowDocument(!shown.isEmpty() && m_store->exists(shown) ? std::optional<QString>(shown) : m_store->lastKey());
    m_pages->setCurrentWidget(m_page);
    showBrowseButtons();
    m_refreshButton->setEnabled(true);
    // The toolbar is told only the state and not whether the series is empty, so Edit and the
    // navigator are corrected after it.
    SetToolbarState(4);
    m_editButton->setEnabled(m_hasHeader);
    UpdateNavigation();
    m_page->header()->codeBox()->setFocus();
}

// In an empty series there is no first key, and ShowDocument then empties the form.
void Tinstock::Button20Click()
{
    ShowDocument(m_store->firstKey());
    UpdateNavigation();
}

// Without an earlier document the present one stays on show; passing an empty key on would clear
// the form instead. The buttons are worked out again either way, since the series may have changed
// since they were last set.
void Tinstock::Button18Click()
{
    if (const auto k = m_store->priorKey(m_session.shownNumber()))
        ShowDocument(k);
    UpdateNavigation();
}

void Tinstock::Button19Click()
{
    if (const auto k = m_store->nextKey(m_session.shownNumber()))
        ShowDocument(k);
    UpdateNavigation();
}

void Tinstock::Button21Click()
{
    ShowDocument(m_store->lastKey());
    UpdateNavigation();
}

// Recounts the series and goes to its last document, not back to the one on show, so documents
// added elsewhere appear.
void Tinstock::Button22Click()
{
    CountSeriesDocuments();
    ShowDocument(m_store->lastKey());
    UpdateNavigation();
}

void Tinstock::SpeedButton5Click()
{
    // The toolbar acts on the document page, so it is hidden while the search page is in front.
    m_toolbar->hide();
    m_pages->setCurrentWidget(m_searchPage);
    m_searchPage->textBox()->clear();
    m_searchPage->textBox()->setFocus();
}

void Tinstock::SpeedButton2Click()
{
    close();
}

// The connection is released here already and not left to the destructor, because WA_DeleteOnClose
// deletes the window some time after this event.
void Tinstock::closeEvent(QCloseEvent *event)
{
    InstockFormIsOpen = false;
    PickListTarget::clearIf(this);
    releaseDatabase();
    QWidget::closeEvent(event);
}

// Runs on closing and again on destruction. The views let go of their models first, then the
// models and stores go, and last the connection. Setting the pointers to null makes the second
// delete harmless.
void Tinstock::releaseDatabase()
{
    // Everything that holds the connection goes before it is closed.
    m_supplierPage->grid()->setModel(nullptr);
    m_linePanel->release();
    delete m_custModel;
    delete m_partModel;
    m_custModel = m_partModel = nullptr;
    m_store.reset();
    m_lineStore.reset();
    m_conn.close();
}

// Besides the due date this takes over the staff member, turning the typed name into a number
// through the lookup. While browsing it leaves the shared variables alone.
void Tinstock::ComboBox1Click()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    InstockStaffName = m_page->staffBox()->currentText();
    InstockStaffNo = SupplierLookup(db()).StaffNoForName(InstockStaffName);
    RefreshDueDate();
    m_page->header()->dueDateBox()->setFocus();
}

// editingFinished also fires when the focus merely leaves the box, so the mode check keeps
// browsing from recalculating a stored document's due date.
void Tinstock::DBEdit1Exit()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    DocDate = m_page->header()->dateBox()->text();
    RefreshDueDate();
}

// Works from DocDate, not from the date box, so callers copy the box into DocDate first. If the
// date or term cannot be converted, the user is warned and the due date becomes the blank date;
// the exception does not leave this method.
void Tinstock::RefreshDueDate()
{
    try {
        DueDate = DueDateForTerm(DocDate, m_page->header()->termBox()->currentText());
    } catch (const ConversionError &e) {
        Prompt::current().warn(e.message());
        DueDate = BlankThaiDate();
    }
    m_page->header()->dueDateBox()->setText(DueDate);
}

// Returns a number only if it was entered and accepted. Cancelling and a refused text both give
// nullopt, the latter after a warning for each reason. FirstNumberText keeps the entered text even
// when it was refused.
std::optional<QString> Tinstock::askFirstNumber()
{
    const std::optional<QString> answer =
        Prompt::current().askText(Msg::firstNumberText(), QStringLiteral("000001"), false, Msg::firstNumberTitle());
    if (!answer)
        return std::nullopt;
    FirstNumberText = *answer;
    const QString &text = FirstNumberText;
    const QStringList refused = PurchaseHeaderSave::checkFirstNumber(text);
    for (const QString &m : refused)
        Prompt::current().warn(m);
    if (!refused.isEmpty())
        return std::nullopt;
    return text;
}

void Tinstock::Button88Click()
{
    SaveDocumentHeader();
}

// Returns true only when the header was stored. On a false return the entry mode and the typed
// text are kept, so the user can correct the input and save again.
bool Tinstock::SaveDocumentHeader()
{
    Prompt &p = Prompt::current();
    // The header discount is stored as typed: text that is no number is refused, never stored as 0.
    if (!m_page->billDiscountBox()->text().trimmed().isEmpty() && !IsNumeric(m_page->billDiscountBox()->text())) {
        m_pages->setCurrentWidget(m_page);
        m_page->billDiscountBox()->setFocus();
        return false;
    }
    // Remembered now because endEntry changes the mode further down, while the steps after the
    // save still need to know whether the document is new.
    const bool adding = m_session.editMode() == EditMode::Add;
    PurchaseHeaderSaveInput in;
    in.kind = m_kind;
    in.adding = adding;
    // The record carries the header as loaded or newly started; what can be typed on screen
    // travels beside it in separate members, so m_header itself is not changed by an attempt that
    // fails.
    in.record = m_header;
    in.dateText = m_page->header()->dateBox()->text();
    in.termText = m_page->header()->termBox()->currentText();
    in.staffName = m_page->staffBox()->currentText();
    in.supplierNo = InstockSupplierNo;
    in.supplierName = InstockSupplierName;
    in.supplierCard = InstockSupplierCard;
    in.supplierDiscount = m_page->billDiscount();
    in.orderRef = m_page->orderRefBox()->text();
    in.officeCode = OfficeCode;
    in.vatRateText = VatRateText;
    in.typeVat = m_typeVat;
    in.time = Clock::now().time().toString(QStringLiteral("H:mm:ss"));
    // The due date is worked out afresh only when validation has nothing to report, because the
    // date and term must be usable for it. Otherwise the input goes on without it and save gives
    // the outcome.
    if (PurchaseHeaderSave::validate(in).isEmpty()) {
        DocDate = in.dateText;
        RefreshDueDate();
        in.dueDate = DueDate;
    }
    PurchaseHeaderSave::Result r = PurchaseHeaderSave::save(db(), in);
    // A new series asks its first number; asked at most twice (again when another user emptied
    // the series meanwhile).
    for (int asked = 0; r.status == PurchaseHeaderSave::Status::NeedsFirstNumber && asked < 2; ++asked) {
        const std::optional<QString> f = askFirstNumber();
        if (!f) {
            p.warn(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
            return false;
        }
        in.firstCounter = *f;
        r = PurchaseHeaderSave::save(db(), in);
    }
    // The page is brought forward before the messages, so the user reads them with the fields in
    // view. The focus is set after them, when the dialogs are gone.
    if (r.toHeaderPage)
        m_pages->setCurrentWidget(m_page);
    for (const QString &m : std::as_const(r.messages))
        p.warn(m);
    if (r.focusTerm)
        m_page->header()->termBox()->setFocus();
    if (r.status != PurchaseHeaderSave::Status::Ok) // rolled back: the window keeps its mode and what was typed
        return false;
    const PurchaseHeader &h = r.saved;
    if (adding)
        m_session.setNextNumber(h.inv_no, true);
    // m_hasHeader still describes the window before the save at this point; in an empty series it
    // is false and the print button goes off. That is why the button is set once more after
    // ShowDocument.
    SetToolbarState(5);
    showBrowseButtons();
    LockHeaderFields();
    m_refreshButton->setEnabled(true);
    CurrentDocumentNo = h.inv_no;
    // Must come before ShowDocument, since LoadDocument does nothing while an entry is open.
    m_session.endEntry(true);
    // The header as stored, handed back by the save, and the document's place in the series, read
    // at once, stand in for reading the new document again: count, header, position, lines (none
    // yet) and neighbours.
    if (adding && r.stored)
        m_justStored = JustStored{*r.stored, m_store->placeOf(h.inv_no)};
    CountSeriesDocuments();
    ShowDocument(h.inv_no);
    m_printButton->setEnabled(m_hasHeader); // the first document of a series is printable now
    m_editButton->setEnabled(true);
    UpdateNavigation();
    // The remembered place holds only for this one refresh. If it were kept, CountSeriesDocuments
    // would go on returning the old count after later additions and deletions.
    m_justStored.reset();
    return true;
}

// The shown document on its goods-receipt or purchase-order layout, always previewed; printing is
// done from the preview. The number is the shown document's own, never another window's.
void Tinstock::SpeedButton9Click()
{
    // Only a stored document is printed, and not during entry, when the screen may differ from
    // what the database holds.
    if (!m_hasHeader || m_session.editMode() != EditMode::Normal)
        return;
    PrintRequest r;
    r.documentNo = m_header.inv_no;
    r.documentKind = m_kind;
    r.purpose = PrintPurpose::Document;
    r.applyToPrintVariables();
    const QString layout =
        docKindInfo(m_kind).isGoodsReceipt() ? QStringLiteral("TfPrnIN3") : QStringLiteral("TfPrnORD3");
    m_lastPrint = RunPrintForm([&layout] { return CreatePrintForm(layout); }, QStringLiteral("0"), nullptr);
}

// Deletes the document on show after two separate questions, the first warning of a gap in the
// numbering. A document that still has lines is refused, so the lines have to be removed first.
void Tinstock::SpeedButton3Click()
{
    if (!m_hasHeader)
        return;
    Prompt &p = Prompt::current();
    if (!p.askYesNo(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ?")))
        return;
    // The lines in memory are checked first, which spares a query when there are some; the store
    // is then asked, as lines may have been added since the document was loaded. The remove itself
    // can report lines too, which covers the time spent on the second question.
    if (!m_lines.isEmpty() || m_store->hasLines(m_header.inv_no)) {
        p.inform(Msg::deleteHasLines());
    } else if (p.askYesNo(Msg::deleteConfirm())) {
        switch (m_store->remove(m_header.inv_no)) {
        // The deleted document's key is gone, so the form moves to the last remaining one, or is
        // emptied if there is none.
        case PurchaseHeaderStore::DeleteResult::Deleted:
            CountSeriesDocuments();
            ShowDocument(m_store->lastKey());
            break;
        case PurchaseHeaderStore::DeleteResult::HasLines:
            p.inform(Msg::deleteHasLines());
            break;
        case PurchaseHeaderStore::DeleteResult::Failed:
            p.warn(PurchaseSaveFailedText());
            break;
        }
    }
    // Reached whether the document was deleted, refused or kept, but not after a no to the first
    // question. Edit and the navigator come after the toolbar state for the same reason as in a
    // cancel: the series may now be empty.
    SetToolbarState(4);
    m_editButton->setEnabled(m_hasHeader);
    UpdateNavigation();
}
