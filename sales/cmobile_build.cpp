// The trade-document window's widgets and their captions.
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
#include "masterdata/earlierprices.h"
#include "masterdata/lotlistmodel.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "printforms/printformtext.h"
#include "printforms/tradedocumentprint.h"
#include "sales/headersave.h"
#include "sales/paymentterms.h"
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

// Builds the window's whole widget tree in one pass and wires it to the slots of Tmobile, then can
// replace the Thai captions with English ones. The red strip and the toolbar stand above a scroll
// area whose stack holds the main page, the document search page and the customer search page. The
// line panel, the supervisor panel and the saved notice belong to the window itself and lie
// outside those pages. Each control that is used later is kept in a member, so buildUi has to run
// before ApplyEnglishCaptions or any slot that reads those pointers. termChoices supplies the
// entries of the term box.
const QStringList &Tmobile::termChoices(bool english)
{
    // The list is handed out by reference, so both functions must return lists that outlive this
    // call; one built on the spot would leave the caller with a dangling reference.
    return english ? PaymentTerms::english() : PaymentTerms::saleThai();
}

// Reads m_kind and db() while it builds the line panel, so both must be usable by then. Widgets
// get a Qt parent, here or when a container takes them in, and that parent deletes them; the
// members are plain pointers that own nothing.
void Tmobile::buildUi()
{
    // Every box of the window passes its Enter key through eventFilter.
    const auto edit = [this](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        // The member is taken by reference and filled before the box is returned, so a box can be
        // created, stored and placed in a layout in one expression.
        member = Widgets::lineEdit(parent, name, maxLength);
        member->installEventFilter(this);
        return member;
    };
    // Only creates and stores the button; unlike addTool below it connects nothing, so its callers
    // add the clicked connection themselves.
    const auto button = [](QPushButton *&member, const QString &name, const QString &caption, QWidget *parent) {
        return member = Widgets::button(parent, name, caption);
    };
    auto *root = new QVBoxLayout(this);
    m_closeStrip = new QFrame(this);
    m_closeStrip->setObjectName(QStringLiteral("Panel5"));
    m_closeStrip->setFixedHeight(8);
    // The selector names the frame, so the colour depends on the object name set above and does
    // not spread to other frames.
    m_closeStrip->setStyleSheet(QStringLiteral("QFrame#Panel5 { background: red; }"));
    m_closeStrip->setCursor(Qt::PointingHandCursor);
    // A QFrame has no clicked signal, so a press on the strip can reach the window only through
    // the event filter.
    m_closeStrip->installEventFilter(this);
    root->addWidget(m_closeStrip);

    // Two rows: the work buttons, then the print buttons; one row is wider than a 1366 screen.
    using Tool = DocumentToolbar::Tool;
    m_toolbar = new DocumentToolbar(this);
    // Creates a toolbar button, stores it in its member and connects it in one step. The slot is a
    // template parameter, and the returned button allows a further call on the result, as the
    // search button does for its tooltip.
    auto addTool = [this](QPushButton *&member, Tool tool, const QString &name, const QString &caption, auto slot) {
        member = m_toolbar->addTool(tool, name, caption);
        connect(member, &QPushButton::clicked, this, slot);
        return member;
    };
    addTool(m_searchButton, Tool::Search, QStringLiteral("SpeedButton5"), QStringLiteral("ค้นหา"),
            &Tmobile::SpeedButton5Click)
        ->setToolTip(QStringLiteral("ค้นหา / โอนใบเสนอราคา เป็นใบขาย"));
    // The ampersand marks the Alt shortcut. In these Thai captions it stands before the consonant,
    // not before the leading vowel, so Add answers to Alt+พ.
    addTool(m_addButton, Tool::Add, QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"),
            &Tmobile::SpeedButton1Click);
    addTool(m_editButton, Tool::Edit, QStringLiteral("SpeedButton4"), QStringLiteral("แ&ก้ไข"),
            &Tmobile::SpeedButton4Click);
    addTool(m_deleteButton, Tool::Delete, QStringLiteral("SpeedButton3"), QStringLiteral("&ลบ"),
            &Tmobile::SpeedButton3Click);
    m_toolbar->addNavigator();
    // The navigator reports through one signal of the toolbar that carries the step, so it needs
    // no button members here and navigate takes an argument.
    connect(m_toolbar, &DocumentToolbar::navigate, this, &Tmobile::navigate);
    addTool(m_refreshButton, Tool::Refresh, QStringLiteral("Button22"), QStringLiteral("Refresh"),
            &Tmobile::Button22Click);
    addTool(m_cancelButton, Tool::Cancel, QStringLiteral("SpeedButton6"), QStringLiteral("ไ&ม่บันทึก"),
            &Tmobile::SpeedButton6Click);
    addTool(m_saveButton, Tool::Save, QStringLiteral("Button88"), QStringLiteral("บัน&ทึก"), &Tmobile::Button88Click);
    // Print buttons. Debit notice and return receipt have no print form yet and stay disabled;
    // the others follow the toolbar state (SetToolbarState).
    const std::tuple<QPushButton * Tmobile::*, const char *, const char *, void (Tmobile::*)()> printButtons[] = {
        {&Tmobile::m_depositPrintButton, "SpeedButton8", "ใบ&รับมัดจำ", &Tmobile::SpeedButton8Click},
        {&Tmobile::m_deliveryPrintButton, "SpeedButton9", "ใบส่งสิน&ค้า/ใบกำกับ", &Tmobile::SpeedButton9Click},
        {&Tmobile::m_receiptPrintButton, "SpeedButton10", "ใบเสร็&จ/ใบกำกับ", &Tmobile::SpeedButton10Click},
        {&Tmobile::m_documentSetButton, "SpeedButton7", "เอกสารชุด", &Tmobile::SpeedButton7Click},
        {&Tmobile::m_debitNoticeButton, "Button31", "ใ&บแจ้งหนี้", &Tmobile::Button31Click},
        {&Tmobile::m_returnReceiptButton, "Button29", "ใ&บรับคืน", &Tmobile::Button29Click}};
    // Each row pairs a pointer to a button member with its name, caption and slot. Writing through
    // this->*member fills the real member, so a new print button needs a member, a slot and one
    // row in the table.
    for (const auto &[member, n, c, slot] : printButtons) {
        // The names are plain ASCII, but the captions are Thai in UTF-8 and have to go through
        // fromUtf8; read as Latin-1 they would turn into garbage.
        this->*member = m_toolbar->addPrintButton(QLatin1String(n), QString::fromUtf8(c));
        connect(this->*member, &QPushButton::clicked, this, slot);
    }
    m_documentSetButton->setToolTip(QStringLiteral("สำหรับผู้ที่เพิ่มรูปแบบรายงาน เท่านั้น.."));
    addTool(m_exitButton, Tool::Exit, QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"),
            &Tmobile::SpeedButton2Click);
    m_toolbar->addStretch();
    root->addWidget(m_toolbar);

    // The pages scroll where the work area is lower or narrower than the form.
    m_pageScroll = new QScrollArea(this);
    m_pageScroll->setObjectName(QStringLiteral("PageScroll"));
    // Lets the pages grow with the viewport. Without it they would stay at their own size hint and
    // leave the rest of a large window empty.
    m_pageScroll->setWidgetResizable(true);
    m_pageScroll->setFrameShape(QFrame::NoFrame);
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The stack was created without a parent; the scroll area takes ownership of it here.
    m_pageScroll->setWidget(m_pages);
    // The stretch of 1 gives the pages all the height that the strip and the toolbar leave over.
    root->addWidget(m_pageScroll, 1);

    // ---- main page ----
    m_mainPage = new QWidget(m_pages);
    m_mainPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *main = new QVBoxLayout(m_mainPage);
    m_header = new DocumentHeaderPanel(PartyKind::Customer, DocumentHeaderPanel::Layout::Compact,
                                       DocumentHeaderPanel::captionsFor(PartyKind::Customer), this, m_mainPage);
    main->addWidget(m_header);
    // The window adds its own boxes to the panel's grid. A grid layout draws two items in the same
    // cell on top of each other, so the cells used below must stay free in the Compact layout of
    // the panel.
    QGridLayout *hdr = m_header->grid();
    // The term box starts with the Thai terms whatever the language is; ApplyEnglishCaptions
    // changes captions only and leaves these entries alone.
    m_header->termBox()->addItems(termChoices(false));
    // activated comes only from a choice made by the user. Setting the box from code, for instance
    // to show a stored document, does not run ComboBox1Click.
    connect(m_header->termBox(), &QComboBox::activated, this, &Tmobile::ComboBox1Click);
    // editingFinished comes on Enter as well as when the focus leaves the box, so the slot must
    // accept being reached either way.
    connect(m_header->dateBox(), &QLineEdit::editingFinished, this, &Tmobile::DBEdit1Exit);
    auto label = [this](QLabel *&member, const QString &name, const QString &text) {
        return member = Widgets::label(m_header, name, text);
    };
    hdr->addWidget(button(m_customerFindButton, QStringLiteral("Button10"), QStringLiteral("ค้น/เพิ่ม"), m_header), 0, 2);
    connect(m_customerFindButton, &QPushButton::clicked, this, &Tmobile::Button10Click);
    // The last argument limits the typed length: one character for the grade, and 13 for the card
    // number two boxes further on.
    hdr->addWidget(edit(m_gradeBox, QStringLiteral("Edit20"), m_header, 1), 2, 0);
    hdr->addWidget(edit(m_attentionBox, QStringLiteral("Edit23"), m_header), 2, 1);
    hdr->addWidget(edit(m_cardBox, QStringLiteral("Edit24"), m_header, 13), 2, 2);
    hdr->addWidget(label(m_salespersonLabel, QStringLiteral("LabelSales"), QStringLiteral("พนักงานขาย")), 4, 3);
    // Wide enough for a person's name, because this box holds names; a staff code typed here is
    // exchanged for the name.
    hdr->addWidget(edit(m_salespersonBox, QStringLiteral("ComboBox3"), m_header, 80), 4, 4);
    hdr->addWidget(button(m_staffFindButton, QStringLiteral("Button27"), QStringLiteral("ค้น"), m_header), 4, 5);
    connect(m_staffFindButton, &QPushButton::clicked, this, &Tmobile::Button27Click);
    // Spans columns 1 and 2, so the remark is as wide as the two boxes above it together.
    hdr->addWidget(edit(m_remarkBox, QStringLiteral("Edit21"), m_header, 120), 5, 1, 1, 2);
    hdr->addWidget(label(m_orderRefLabel, QStringLiteral("LabelRef"), QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่")), 5, 3);
    hdr->addWidget(edit(m_orderRefBox, QStringLiteral("DBEdit3"), m_header, 50), 5, 4);
    // Created and hidden without a place in the grid. The member is still a valid box that code
    // can read and write, and Tab passes over it while it is hidden.
    edit(m_customerDiscountBox, QStringLiteral("DBEdit6"), m_header)->hide();
    // Tab walks the header row by row, the customer's boxes and the document's together.
    const QList<QWidget *> tabs = {m_header->codeBox(),
                                   m_customerFindButton,
                                   m_header->numberBox(),
                                   m_header->nameBox(),
                                   m_header->dateBox(),
                                   m_gradeBox,
                                   m_attentionBox,
                                   m_cardBox,
                                   m_header->termBox(),
                                   m_header->address1Box(),
                                   m_header->address2Box(),
                                   m_header->dueDateBox(),
                                   m_header->provinceBox(),
                                   m_header->zipBox(),
                                   m_header->telBox(),
                                   m_salespersonBox,
                                   m_staffFindButton,
                                   m_header->faxBox(),
                                   m_remarkBox,
                                   m_orderRefBox,
                                   m_customerDiscountBox};
    // Each call puts one widget straight after its predecessor, so the pairs must be set from
    // front to back: the 21 entries give 20 calls, the first linking the code box to the customer
    // find button. A new header box has to be entered in the list at its place, or Tab reaches it
    // out of turn.
    for (qsizetype i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1], tabs[i]);
    // The customer's boxes carry no captions of their own; say in each empty box what it holds.
    for (const auto &[n, th, en] : {std::tuple{m_gradeBox, "เกรด", "Grade"},
                                    {m_attentionBox, "ผู้ติดต่อ", "Attention"},
                                    {m_cardBox, "เลขบัตร", "Card No."},
                                    {m_header->address1Box(), "ที่อยู่", "Address"},
                                    {m_header->address2Box(), "ที่อยู่ (ต่อ)", "Address"},
                                    {m_header->provinceBox(), "จังหวัด", "Province"},
                                    {m_header->zipBox(), "รหัสไปรษณีย์", "Zip"},
                                    {m_header->telBox(), "โทร", "Tel"},
                                    {m_header->faxBox(), "แฟกซ์", "Fax"},
                                    {m_remarkBox, "หมายเหตุ", "Remark"}}) {
        QLineEdit *box = n;
        // Both wordings are passed to tr2 here, which is why these boxes have no entry in
        // ApplyEnglishCaptions.
        box->setPlaceholderText(tr2(QString::fromUtf8(th), QString::fromUtf8(en)));
        // A placeholder vanishes as soon as the box holds text; the tooltip keeps the same words
        // available for a filled box.
        box->setToolTip(box->placeholderText());
    }

    m_bigTotal = new QLabel(QStringLiteral("0.00"), m_mainPage);
    m_bigTotal->setObjectName(QStringLiteral("Panel3"));
    m_bigTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = m_bigTotal->font();
    // Doubles the point size the label already has, so the total grows with the application font:
    // 9 points become 18.
    big.setPointSize(big.pointSize() * 2);
    m_bigTotal->setFont(big);
    main->addWidget(m_bigTotal);

    auto *linesRow = new QHBoxLayout;
    // The row with the grid has the stretch factor, so extra height goes to the document's lines
    // and not to the header or the totals.
    main->addLayout(linesRow, 1);
    m_linesGrid = new QTableView(m_mainPage);
    m_linesGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_linesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_linesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place; a line is changed through the buttons beside the grid and
    // the line panel.
    m_linesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_linesModel = new DocumentLinesModel(this);
    m_linesGrid->setModel(m_linesModel);
    // These are column positions in DocumentLinesModel, counted from 0. If the model's columns are
    // moved or a new one is put in front, the numbers must change with them, or the amount format
    // lands on the wrong column.
    for (int column : {3, 5, 7})
        m_linesGrid->setItemDelegateForColumn(column, Widgets::amountDelegate(m_linesGrid));
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would hang on the old one. For the same reason, setting another model later would silently
    // cut this connection.
    connect(m_linesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tmobile::DataSource4DataChange);
    linesRow->addWidget(m_linesGrid, 1);
    auto *lineButtons = new QVBoxLayout;
    linesRow->addLayout(lineButtons);
    const std::tuple<QPushButton * Tmobile::*, const char *, const char *, void (Tmobile::*)()> lineButtonDefs[] = {
        {&Tmobile::m_lineAddButton, "BitBtn1", "เพิ่ม", &Tmobile::BitBtn1Click},
        {&Tmobile::m_lineEditButton, "BitBtn3", "แก้ไข", &Tmobile::BitBtn3Click},
        {&Tmobile::m_lineDeleteButton, "BitBtn2", "ลบ", &Tmobile::BitBtn2Click},
        {&Tmobile::m_productSetButton, "BitBtn4", "เพิ่มสินค้าจัดชุด", &Tmobile::BitBtn4Click},
        {&Tmobile::m_shortLabelButton, "BitBtn5", "ใบปะหน้ากล่อง(สั้น)", &Tmobile::BitBtn5Click},
        {&Tmobile::m_longLabelButton, "BitBtn6", "ใบปะหน้ากล่อง(ยาว)", &Tmobile::BitBtn6Click}};
    // Works like the print button table, except that the button lambda creates the widget, so this
    // loop also places it in the layout.
    for (const auto &[member, n, c, slot] : lineButtonDefs) {
        lineButtons->addWidget(button(this->*member, QLatin1String(n), QString::fromUtf8(c), m_mainPage));
        connect(this->*member, &QPushButton::clicked, this, slot);
    }
    // Pushes the buttons to the top of their column instead of spreading them over the height of
    // the grid.
    lineButtons->addStretch();
    // The box labels wait for a document with lines.
    for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
        n->setEnabled(false);

    auto *bar = new QHBoxLayout;
    main->addLayout(bar);
    auto barLabel = [this](QLabel *&member, const QString &name, const QString &text) {
        return member = Widgets::label(m_mainPage, name, text);
    };
    bar->addWidget(barLabel(m_netCaption, QStringLiteral("Label56"), QStringLiteral("รวม")));
    // An amount has a label apart from its caption and starts empty. The captions can then be
    // translated without touching the figures.
    bar->addWidget(barLabel(m_labelNet, QStringLiteral("Label55"), QString()));
    bar->addWidget(barLabel(m_billDiscountCaption, QStringLiteral("Label57"), QStringLiteral("ส่วนลดรวม(บาท)")));
    bar->addWidget(edit(m_billDiscountBox, QStringLiteral("Edit8"), m_mainPage));
    connect(m_billDiscountBox, &QLineEdit::editingFinished, this, &Tmobile::Edit8Exit);
    bar->addWidget(barLabel(m_labelVatCaption, QStringLiteral("Label60"), QStringLiteral("ภาษี")));
    bar->addWidget(barLabel(m_labelVat, QStringLiteral("Label16"), QString()));
    bar->addWidget(barLabel(m_labelVatBaht, QStringLiteral("Label62"), QStringLiteral("บาท")));
    bar->addWidget(barLabel(m_depositCaption, QStringLiteral("Label58"), QStringLiteral("มัดจำ (บาท)")));
    bar->addWidget(edit(m_depositBox, QStringLiteral("Edit16"), m_mainPage));
    connect(m_depositBox, &QLineEdit::editingFinished, this, &Tmobile::Edit16Exit);
    bar->addWidget(barLabel(m_dueCaption, QStringLiteral("Label59"), QStringLiteral("รวมสุทธิ")));
    bar->addWidget(barLabel(m_labelDue, QStringLiteral("Label50"), QString()));
    // Room for the largest amount, so a total is never cut off by the entry boxes beside it.
    for (QLabel *amount : {m_labelNet, m_labelVat, m_labelDue}) {
        // Measured in the label's own font, so a larger font reserves more room. It is a minimum
        // and not a fixed width: a longer amount such as 1,234,567,890.00 can still widen the
        // label.
        amount->setMinimumWidth(amount->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The first page added to a stack becomes its current page, so the window opens on the main
    // page; adding another page before this one would change that.
    m_pages->addWidget(m_mainPage);

    // ---- document search page ----
    DocumentSearchPage::Setup search;
    // The criteria are document number, name, date, time and amount, in this order. Code that
    // tells them apart by position depends on it.
    search.criteria = {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ชื่อ"), QStringLiteral("วันที่"),
                       QStringLiteral("เวลา "), QStringLiteral("จำนวนเงิน")};
    search.showAllCaption = QStringLiteral("ดูทั้งหมด");
    search.showFoundCaption = QStringLiteral("ดูรายการที่ค้นหา");
    m_searchPage = new DocumentSearchPage(search, m_pages);
    // This box is made by the page and not by the edit lambda above, so the event filter that
    // handles Enter has to be installed separately. The text box of the customer page needs the
    // same.
    m_searchPage->textBox()->installEventFilter(this);
    connect(m_searchPage, &DocumentSearchPage::criterionClicked, this, &Tmobile::RadioGroup3Click);
    connect(m_searchPage, &DocumentSearchPage::showAllClicked, this, &Tmobile::Button24Click);
    connect(m_searchPage, &DocumentSearchPage::showFoundClicked, this, &Tmobile::Button25Click);
    connect(m_searchPage, &DocumentSearchPage::backClicked, this, &Tmobile::Button6Click);
    connect(m_searchPage, &DocumentSearchPage::rowClicked, this, &Tmobile::DBGrid4CellClick);
    // The quotation list goes into the spare area of this page, so finding a document and copying
    // a quotation into a sale share one page. It can be built only once the page exists.
    buildQuotationList(m_searchPage->extraArea());
    m_pages->addWidget(m_searchPage);

    // ---- customer search page ----
    PartyPickPage::Setup pick;
    pick.pageName = QStringLiteral("fine_cust_mobile");
    m_custPage = new PartyPickPage(PartyKind::Customer, pick, m_pages);
    m_custPage->textBox()->installEventFilter(this);
    connect(m_custPage, &PartyPickPage::useClicked, this, &Tmobile::Button7Click);
    connect(m_custPage, &PartyPickPage::cancelClicked, this, &Tmobile::Button3Click);
    m_pages->addWidget(m_custPage);

    // ---- line-entry panel, over the main page ----
    m_linePanel = new SaleLinePanel(db(), docKindInfo(m_kind).lineTable, this, this);
    connect(m_linePanel->searchBy(), &QButtonGroup::idClicked, this, &Tmobile::RadioGroup1Click);
    connect(m_linePanel->quantityBox(), &QLineEdit::editingFinished, this, &Tmobile::Edit5Exit);
    // Finder: typing moves the product list; a click or Enter in the list takes its product.
    connect(m_linePanel->productCodeBox(), &QLineEdit::textEdited, this, &Tmobile::MaskEdit1Change);
    // The panel sends one signal for both ways of choosing a product, and its flag selects the
    // slot: true for a mouse click, false for Enter. The lot list below follows the same pattern.
    connect(m_linePanel, &LineEntryPanel::productChosen, this,
            [this](bool byClick) { byClick ? DBGrid3CellClick() : DBGrid3KeyPress(); });
    connect(m_linePanel->productRefreshButton(), &QPushButton::clicked, this, &Tmobile::Button11Click);
    connect(m_linePanel->lotButton(), &QPushButton::clicked, this, &Tmobile::Button23Click);
    connect(m_linePanel, &LineEntryPanel::lotChosen, this,
            [this](bool byClick) { byClick ? DBGrid6CellClick() : DBGrid6KeyPress(); });
    // The earlier prices are used and closed by the panel itself.
    connect(m_linePanel->earlierPriceButton(), &QPushButton::clicked, this, &Tmobile::Button12Click);
    connect(m_linePanel->okButton(), &QPushButton::clicked, this, &Tmobile::Button2Click);
    connect(m_linePanel->closeButton(), &QPushButton::clicked, this, &Tmobile::Button1Click);

    // Receives a function instead of a connection, so it gets whatever db() returns at the time it
    // asks, while the line panel was given its connection once.
    m_supervisorPanel = new SupervisorPanel([this] { return db(); }, this);

    m_savedNotice = new QLabel(SalesMsg::lineSaved(), this);
    m_savedNotice->setObjectName(QStringLiteral("Panel19"));
    // The notice lies over other widgets without a layout of its own; without a filled background
    // they would show through the text.
    m_savedNotice->setAutoFillBackground(true);
    m_savedNotice->hide();
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Sets the interval without starting the timer. Once started it fires every half second until
    // it is stopped, since it is not a single-shot timer.
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &Tmobile::Timer1Timer);
    // A large document form: it takes the whole work area.
    Widgets::setOpensMaximised(this);
    // The size for a window that is not maximised.
    resize(1000, 640);
}

// Overwrites the captions set by buildUi and can be called repeatedly with the same result. The
// search button and the print buttons other than the return receipt have no entry, so this method
// leaves their captions as they are.
void Tmobile::ApplyEnglishCaptions()
{
    // Works in one direction only: when the language is Thai nothing is touched, so a window
    // already in English would not be turned back.
    if (!UiIsEnglish())
        return;
    // The shortcuts are kept apart by group: the toolbar uses letters, such as Alt+A for Add and
    // Alt+X for Exit, and the line buttons use Alt+1 to Alt+6. Two visible buttons with the same
    // letter would make the shortcut ambiguous, so check the whole list before adding one.
    const std::pair<QPushButton *, const char *> captions[] = {{m_addButton, "&Add"},
                                                               {m_editButton, "&Edit"},
                                                               {m_deleteButton, "&Delete"},
                                                               {m_cancelButton, "&Cancel"},
                                                               {m_saveButton, "&Post"},
                                                               {m_exitButton, "E&xit"},
                                                               {m_returnReceiptButton, "Return Receipt"},
                                                               {m_customerFindButton, "&Search"},
                                                               {m_staffFindButton, "?"},
                                                               {m_lineAddButton, "&1.Add"},
                                                               {m_lineEditButton, "&2.Edit"},
                                                               {m_lineDeleteButton, "&3.Delete"},
                                                               {m_productSetButton, "&4.Product Sets"},
                                                               {m_shortLabelButton, "&5.Packing Label(short)"},
                                                               {m_longLabelButton, "&6.Packing Label(long)"},
                                                               {m_searchPage->showAllButton(), "Show All"},
                                                               {m_searchPage->showFoundButton(), "Process"},
                                                               {m_searchPage->backButton(), "Exit"},
                                                               {m_custPage->useButton(), "Use Data"},
                                                               {m_custPage->cancelButton(), "Cancel"},
                                                               {m_linePanel->okButton(), "Post"},
                                                               {m_linePanel->closeButton(), "Cancel"}};
    // Latin-1 is enough because the English captions are plain ASCII; a caption with other
    // characters would need fromUtf8, as in buildUi.
    for (const auto &[n, c] : captions)
        n->setText(QLatin1String(c));
    // A second table is needed because QLabel and QPushButton share no base class with setText.
    // Only captions belong in it: an entry for m_labelNet, m_labelVat or m_labelDue would
    // overwrite the amount shown.
    const std::pair<QLabel *, const char *> labels[] = {{m_header->codeLabel(), "Customer No."},
                                                        {m_header->nameLabel(), "Customer Name"},
                                                        {m_header->numberLabel(), "Bill No."},
                                                        {m_header->dateLabel(), "Bill Date"},
                                                        {m_header->termLabel(), "Credit"},
                                                        {m_header->dueLabel(), "Due Date"},
                                                        {m_salespersonLabel, "Sales"},
                                                        {m_orderRefLabel, "Referenace"},
                                                        {m_netCaption, "Total"},
                                                        {m_billDiscountCaption, "Discount"},
                                                        {m_labelVatCaption, "Tax"},
                                                        {m_labelVatBaht, "Baht"},
                                                        {m_depositCaption, "Earn"},
                                                        {m_dueCaption, "Grand Total"}};
    for (const auto &[n, c] : labels)
        n->setText(QLatin1String(c));
}
