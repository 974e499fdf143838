/*
 * Runs the credit note window: browsing stored notes, writing a new one under a temporary number,
 * saving, printing and carrying a note forward. The first show calls FormActivate, which reads the
 * settings and opens the document list. Browsing, cancelling, saving and carrying forward end in
 * Data_MasterDataChange, which loads the listed record and its customer, fills the header and,
 * through the totals, reloads the lines. The session's edit mode decides whether the stored or the
 * temporary number is used, so it has to be set before anything is reloaded. closeEvent releases
 * the queries before it closes the connection.
 */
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
#include "sales/paymentterms.h"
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

// Paints a small square as a mode signal: blue while adding, green while editing, yellow
// otherwise.
void Tcreditnote1::colour(QFrame *shape, EditMode mode)
{
    const char *c = mode == EditMode::Add ? "blue" : mode == EditMode::Edit ? "green" : "yellow";
    shape->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(QLatin1String(c)));
}

namespace
{

// Thai captions of the window and their English forms, by object name.
struct Caption {
    // name is the object name of the label and serves as the key; the texts are UTF-8 bytes and
    // need fromUtf8 before they are shown.
    const char *name, *thai, *english;
};
// Used twice: thaiOf reads the Thai text while the window is built, and ApplyEnglishCaptions finds
// the English one through the label's object name. A label whose object name is not listed here
// keeps its text in the English interface.
const Caption kLabels[] = {
    {"LabelCust", "รหัสลูกค้า", "Customer No."},
    {"LabelName", "ชื่อลูกค้า ", "Customer Name"},
    {"LabelAddress", "       ที่อยู่", "Address"},
    {"LabelProvince", "   จังหวัด", "Province"},
    {"LabelZip", "รหัสไปรษณีย์", "Zip"},
    {"LabelTel", "       โทร.", "Tel"},
    {"LabelFax", "โทร. / Fax", "Fax"},
    {"LabelNo", "ใบสำคัญเลขที่", "Bill No."},
    {"LabelDate", "วันที่", "Bill Date"},
    {"LabelCredit", "การชำระเงิน", "Credit"},
    {"LabelDue", "วันครบชำระ", "Due Date"},
    {"LabelSales", "พนักงานขาย", "Sales"},
    {"LabelDiscount", "ส่วนลดรวม (บาท)", "Discount Bath"},
    {"Label8", "เหตุผลในการลดหนี้", "Reference order"},
    {"LabelOld", "มูลค่าเดิม", "Old Total"},
    {"LabelTrue", "มูลค่าที่ถูกต้อง", "True Total"},
    {"LabelCreditTotal", "มูลค่าลดหนี้", "Credit Total"},
    {"Label60", "ภาษี", "Tax"},
    {"LabelGrand", "รวมสุทธิ", "Grand Total"},
    {"LabelSearchFor", "ข้อมูลที่ค้นหา", "Search for..."},
    {"LabelCustSearch", "ข้อมูลการค้นหา", "Search"},
    {"LabelRef", "เลขใบสำคัญ", "Bill No."},
    {"LabelOldValue", "มูลค่าเดิม", "Old"},
    {"LabelSold", "จำนวนที่ขายได้", "Sale"},
    {"LabelCredited", "จำนวนลดหนี้", "Credit"},
    {"LabelUnit", "หน่วยนับ", "Unit"},
    {"LabelUnitPrice", "ราคา/หน่วย", "Unit Price"},
    {"LabelDisc", "ลด %", "Disc %"},
};

// Compares names exactly, case included. An unknown name gives a null string, so a mistyped key
// shows up as a blank caption and not as an error.
QString thaiOf(const char *name)
{
    for (const Caption &c : kLabels)
        if (qstrcmp(c.name, name) == 0)
            return QString::fromUtf8(c.thai);
    return {};
}

} // namespace

Tcreditnote1::Tcreditnote1(QWidget *parent) : QWidget(parent)
{
    // Closing the window also deletes it, so a pointer kept elsewhere is invalid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("creditnote1"));
    m_conn.open(DatabaseKind, ConnectionString);
    buildUi();
}

Tcreditnote1::~Tcreditnote1() = default;

// Creates a line edit, stores it through the reference and returns it, so one expression can
// create a box and place it in a layout. The event filter is what gives the box its Enter key
// handling in eventFilter.
QLineEdit *Tcreditnote1::enterBox(QLineEdit *&member, const QString &name, QWidget *parent, int maxLength)
{
    member = Widgets::lineEdit(parent, name, maxLength);
    member->installEventFilter(this);
    return member;
}

// Creates a label with its Thai text and records it in m_captionLabels; a label made any other way
// is missed by the English pass unless it is added to that list.
QLabel *Tcreditnote1::captionLabel(const char *name, QWidget *parent)
{
    QLabel *l = Widgets::label(parent, QLatin1String(name), thaiOf(name));
    m_captionLabels << l;
    return l;
}

void Tcreditnote1::buildUi()
{
    const auto edit = [this](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        return enterBox(member, name, parent, maxLength);
    };
    const auto label = [this](const char *name, QWidget *parent) { return captionLabel(name, parent); };
    const auto shape = [](QWidget *parent, const QString &name) {
        auto *f = new QFrame(parent);
        f->setObjectName(name);
        f->setFixedSize(18, 18);
        colour(f, EditMode::Normal);
        return f;
    };
    auto *root = new QVBoxLayout(this);
    using Tool = DocumentToolbar::Tool;
    m_toolbar = new DocumentToolbar(this);
    // Creates a toolbar button, stores it in the given member and connects its click. The slot
    // parameter is auto because it takes a pointer to a member function.
    auto addTool = [this](QPushButton *&member, Tool tool, const char *name, const char *caption, auto slot) {
        member = m_toolbar->addTool(tool, QLatin1String(name), QString::fromUtf8(caption));
        connect(member, &QPushButton::clicked, this, slot);
    };
    addTool(m_searchButton, Tool::Search, "SpeedButton5", "ค้นหา", &Tcreditnote1::SpeedButton5Click);
    addTool(m_addButton, Tool::Add, "SpeedButton1", "เ&พิ่ม", &Tcreditnote1::SpeedButton1Click);
    addTool(m_carryButton, Tool::CarryForward, "SpeedButton11", "ฝาก&ต่อ", &Tcreditnote1::SpeedButton11Click);
    m_toolbar->addNavigator();
    connect(m_toolbar, &DocumentToolbar::navigate, this, &Tcreditnote1::navigate);
    addTool(m_cancelButton, Tool::Cancel, "SpeedButton6", "ไ&ม่บันทึก", &Tcreditnote1::SpeedButton6Click);
    addTool(m_saveButton, Tool::Save, "SpeedButton8", "บัน&ทึก", &Tcreditnote1::SpeedButton8Click);
    addTool(m_printButton, Tool::Print, "SpeedButton9", "ใบลดหนี้", &Tcreditnote1::SpeedButton9Click);
    addTool(m_exitButton, Tool::Exit, "SpeedButton2", "เ&ลิก", &Tcreditnote1::SpeedButton2Click);
    m_toolbar->addStretch();
    m_toolbar->addWidget(m_headerShape = shape(m_toolbar, QStringLiteral("Shape2")));
    root->addWidget(m_toolbar);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(m_pages, 1);

    // ---- main page ----
    m_mainPage = new QWidget(m_pages);
    m_mainPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *main = new QVBoxLayout(m_mainPage);
    DocumentHeaderPanel::Captions captions;
    captions.code = thaiOf("LabelCust");
    captions.name = thaiOf("LabelName");
    captions.address = thaiOf("LabelAddress");
    captions.province = thaiOf("LabelProvince");
    captions.zip = thaiOf("LabelZip");
    captions.tel = thaiOf("LabelTel");
    captions.fax = thaiOf("LabelFax");
    captions.number = thaiOf("LabelNo");
    captions.date = thaiOf("LabelDate");
    captions.term = thaiOf("LabelCredit");
    captions.due = thaiOf("LabelDue");
    m_header = new DocumentHeaderPanel(PartyKind::Customer, DocumentHeaderPanel::Layout::Captioned, captions, this,
                                       m_mainPage);
    // The panel makes its own labels, so they are added here to take part in the English pass.
    m_captionLabels << m_header->labels();
    main->addWidget(m_header);
    m_header->termBox()->addItems(PaymentTerms::creditNoteThai());
    // activated fires on a user's choice and not when code fills or sets the box, so loading a
    // document neither recalculates its due date nor moves the focus.
    connect(m_header->termBox(), &QComboBox::activated, this, [this] {
        RefreshDueDate();
        m_salesperson->setFocus();
    });
    // editingFinished also comes when the box loses the focus, so a date left by Tab or mouse is
    // taken over too. DBEdit1Exit ignores it while browsing.
    connect(m_header->dateBox(), &QLineEdit::editingFinished, this, &Tcreditnote1::DBEdit1Exit);
    QGridLayout *hdr = m_header->grid();
    hdr->addWidget(label("LabelSales", m_header), 4, 3);
    m_salesperson = new QComboBox(m_header);
    m_salesperson->setObjectName(QStringLiteral("ComboBox3"));
    // Editable, so a stored salesperson who is no longer among the staff names can still be
    // displayed through setEditText.
    m_salesperson->setEditable(true);
    m_salesperson->installEventFilter(this);
    hdr->addWidget(m_salesperson, 4, 4);
    hdr->addWidget(label("Label8", m_header), 5, 0);
    // The limit of 20 characters is the same as the cut applied to the reference when the note is
    // saved.
    hdr->addWidget(edit(m_referenceBox, QStringLiteral("DBEdit3"), m_header, 20), 5, 1, 1, 2);
    hdr->addWidget(label("LabelDiscount", m_header), 5, 3);
    hdr->addWidget(edit(m_billDiscountBox, QStringLiteral("DBEdit6"), m_header), 5, 4);
    hdr->setColumnStretch(1, 2);
    hdr->setColumnStretch(2, 2);
    hdr->setColumnStretch(4, 1);
    // Tab walks the header row by row, the customer's boxes and the document's together.
    const QList<QWidget *> tabs = {m_header->codeBox(),    m_header->numberBox(),   m_header->nameBox(),
                                   m_header->dateBox(),    m_header->address1Box(), m_header->address2Box(),
                                   m_header->termBox(),    m_header->provinceBox(), m_header->zipBox(),
                                   m_header->dueDateBox(), m_header->telBox(),      m_header->faxBox(),
                                   m_salesperson,          m_referenceBox,          m_billDiscountBox};
    for (qsizetype i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1], tabs[i]);

    auto *linesRow = new QHBoxLayout;
    main->addLayout(linesRow, 1);
    m_linesGrid = Widgets::grid(m_mainPage, QStringLiteral("DBGrid2"));
    m_linesModel = new QSqlQueryModel(this);
    m_linesGrid->setModel(m_linesModel);
    // Columns 4 to 8 are sold quantity, credited quantity, unit price, discount percent and
    // amount, as titled in reloadLines. A change to the column order of the lines query has to be
    // followed here.
    for (int column : {4, 5, 6, 7, 8})
        m_linesGrid->setItemDelegateForColumn(column, Widgets::amountDelegate(m_linesGrid));
    // The selection model exists for this model only after setModel above, so the connect has to
    // follow it.
    connect(m_linesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tcreditnote1::DataSource4DataChange);
    linesRow->addWidget(m_linesGrid, 1);
    m_lineButtonsFrame = new QFrame(m_mainPage);
    m_lineButtonsFrame->setObjectName(QStringLiteral("Shape1"));
    m_lineButtonsFrame->setFrameShape(QFrame::Box);
    auto *lb = new QVBoxLayout(m_lineButtonsFrame);
    m_lineAddButton = Widgets::button(m_lineButtonsFrame, QStringLiteral("BitBtn1"), QStringLiteral("เพิ่ม"));
    m_lineEditButton = Widgets::button(m_lineButtonsFrame, QStringLiteral("BitBtn3"), QStringLiteral("แก้ไข"));
    m_lineDeleteButton = Widgets::button(m_lineButtonsFrame, QStringLiteral("BitBtn2"), QStringLiteral("ลบ"));
    for (QPushButton *b : {m_lineAddButton, m_lineEditButton, m_lineDeleteButton})
        lb->addWidget(b);
    lb->addWidget(m_lineShape = shape(m_lineButtonsFrame, QStringLiteral("Shape3")));
    lb->addStretch();
    connect(m_lineAddButton, &QPushButton::clicked, this, &Tcreditnote1::BitBtn1Click);
    connect(m_lineEditButton, &QPushButton::clicked, this, &Tcreditnote1::BitBtn3Click);
    connect(m_lineDeleteButton, &QPushButton::clicked, this, &Tcreditnote1::BitBtn2Click);
    linesRow->addWidget(m_lineButtonsFrame);

    auto *bar = new QHBoxLayout;
    main->addLayout(bar);
    // Adds a caption and a read-only amount box to the totals bar and stores the box through the
    // reference. It returns the caption, because the VAT caption is kept for later use.
    const auto total = [&](const char *caption, QLineEdit *&member, const char *name) {
        QLabel *l = label(caption, m_mainPage);
        bar->addWidget(l);
        member = Widgets::readOnlyLineEdit(m_mainPage, QLatin1String(name));
        member->setAlignment(Qt::AlignRight);
        // The minimum width is measured from a long sample amount in the box's own font plus 12
        // pixels, so the bar does not shift as the figures grow.
        member->setMinimumWidth(member->fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999.99")) + 12);
        bar->addWidget(member);
        return l;
    };
    total("LabelOld", m_oldValueTotal, "Edit1");
    total("LabelTrue", m_trueValueTotal, "Edit17");
    total("LabelCreditTotal", m_creditValueTotal, "Edit16");
    m_vatCaption = total("Label60", m_vatTotal, "Edit18");
    bar->addWidget(label("LabelGrand", m_mainPage));
    m_grandTotal = new QLabel(m_mainPage);
    m_grandTotal->setObjectName(QStringLiteral("Panel3"));
    m_grandTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grandTotal->setFrameShape(QFrame::Panel);
    QFont big = m_grandTotal->font();
    // One and a half times the normal size in whole points: 9 becomes 13, as the half is dropped.
    big.setPointSize(big.pointSize() * 3 / 2);
    big.setBold(true);
    m_grandTotal->setFont(big);
    m_grandTotal->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("-999,999,999.99")) + 12);
    bar->addWidget(m_grandTotal);
    bar->addStretch();
    m_pages->addWidget(m_mainPage);

    // ---- document search page ----
    DocumentSearchPage::Setup search;
    // The position of a criterion is its button id; the English texts in ApplyEnglishCaptions are
    // assigned to ids 0 to 2 in this same order.
    search.criteria = {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")};
    search.textBoxName = QStringLiteral("Edit19");
    search.searchByCaption = QStringLiteral("  ค้นหาโดย  ");
    search.textCaption = thaiOf("LabelSearchFor");
    search.textCaptionName = QStringLiteral("LabelSearchFor");
    search.oneRow = true;
    search.backCaption = QStringLiteral("กลับรายการหลัก");
    search.factoryGrid = true;
    m_searchPage = new DocumentSearchPage(search, m_pages);
    m_searchByLabels << m_searchPage->searchByLabel();
    m_captionLabels << m_searchPage->textCaptionLabel();
    // The filter on the text box and the grid lets Enter start the search or take the current row,
    // see eventFilter.
    m_searchPage->textBox()->installEventFilter(this);
    m_searchPage->grid()->installEventFilter(this);
    connect(m_searchPage, &DocumentSearchPage::criterionClicked, this, &Tcreditnote1::RadioGroup3Click);
    connect(m_searchPage, &DocumentSearchPage::backClicked, this, &Tcreditnote1::Button6Click);
    connect(m_searchPage, &DocumentSearchPage::rowClicked, this, &Tcreditnote1::DBGrid4CellClick);
    m_pages->addWidget(m_searchPage);

    // ---- customer search page ----
    PartyPickPage::Setup pick;
    pick.pageName = QStringLiteral("fine_cust");
    pick.byCaption = QStringLiteral("ค้นหาโดย");
    pick.textCaption = thaiOf("LabelCustSearch");
    pick.factoryGrid = true;
    m_custPage = new PartyPickPage(PartyKind::Customer, pick, m_pages);
    m_searchByLabels << m_custPage->byLabel();
    m_captionLabels << m_custPage->textCaptionLabel();
    m_custPage->textBox()->installEventFilter(this);
    connect(m_custPage, &PartyPickPage::useClicked, this, &Tcreditnote1::Button7Click);
    connect(m_custPage, &PartyPickPage::cancelClicked, this, &Tcreditnote1::Button3Click);
    m_pages->addWidget(m_custPage);

    buildLinePanel();

    Widgets::setOpensMaximised(this);
    resize(1000, 620);
}

// The base class handles the event first; the one-time setup then runs at the first show and is
// skipped when the window is shown again.
void Tcreditnote1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        FormActivate();
}

// Releases everything that still holds a query before closing the connection, because Qt keeps a
// connection in use as long as a query on it is alive.
void Tcreditnote1::closeEvent(QCloseEvent *event)
{
    CreditNoteFormIsOpen = false;
    m_linesModel->clear();
    m_searchPage->model()->clear();
    m_custPage->model()->clear();
    m_pickOneModel->clear();
    // The grid is detached before its model is deleted, and the pointer is cleared so that later
    // code can tell that the model is gone.
    m_pickGrid->setModel(nullptr);
    delete m_pickAllModel;
    m_pickAllModel = nullptr;
    m_list = DocumentList();
    m_conn.close();
    QWidget::closeEvent(event);
}

// One-time setup. The kind is set before the session and the document list that depend on it, the
// settings are read before the list because they supply the number prefix, and loading the last
// document comes near the end, when the boxes and lists are ready.
void Tcreditnote1::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_linePanel->hide();
    LockHeaderFields();
    m_kind = int(DocKind::CreditNote);
    DocumentKind = m_kind;
    m_session.setKind(m_kind);
    SetHeaderMode(EditMode::Normal);
    ApplyEnglishCaptions();
    const bool en = UiIsEnglish();
    setWindowTitle(en ? QStringLiteral("Credit Note") : QStringLiteral("ใบลดหนี้"));
    // The reference box's caption of kind 0; UiLanguage "2" keeps the design caption.
    if (UiIsThai())
        for (QLabel *l : m_captionLabels)
            if (l->objectName() == QLatin1String("Label8"))
                l->setText(QStringLiteral("อ้างถึงใบสั่งซื้อ"));
    for (QLineEdit *b :
         {m_header->dateBox(), m_header->numberBox(), m_referenceBox, m_header->dueDateBox(), m_billDiscountBox})
        b->clear();
    m_header->termBox()->setEditText(QString());
    m_salesperson->setEditText(QString());

    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error))
        Prompt::current().warn(error);
    // These settings are kept as members: the office number goes into new records, TYPE_VAT into
    // the totals, the save and the print, and VIEW1 decides how a print is run.
    m_officeNo = settings.value(QStringLiteral("OF_NO")).trimmed();
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT")).trimmed();
    m_record.of_no = m_officeNo;
    // The list of this window is limited by this head: a PREFIX2 of AB gives AB2. Unlike the
    // settings above it is not trimmed, so blanks in the setting become part of the head.
    m_head = settings.value(QStringLiteral("PREFIX2")) + QStringLiteral("2");
    CreditNoteFormIsOpen = true;
    showMainPage();

    m_cancelButton->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_grandTotal->clear();
    m_header->termBox()->setEditText(QStringLiteral("    "));
    showCustomers();
    // The Thai terms from buildUi are replaced as a whole. The text in the box is what
    // RefreshDueDate and the save pass on, so in English they receive the English terms.
    if (en) {
        m_header->termBox()->clear();
        m_header->termBox()->addItems(PaymentTerms::english());
        m_header->termBox()->setCurrentIndex(0);
    }
    // Cleared before filling, so that the names are those read now and the first one is
    // preselected.
    m_salesperson->clear();
    m_salesperson->addItems(CreditNoteReads::staffNames(db()));
    m_salesperson->setCurrentIndex(0);
    m_list = DocumentList(db(), m_kind, m_head);
    ReloadDocumentList();
    SetToolbarState(4);
    m_printButton->setEnabled(true);
    m_header->numberBox()->setFocus();
}

// Replaces the Thai texts after the widgets exist. Buttons are addressed by pointer, radio buttons
// by id and labels by object name through kLabels; in another language the method returns at once.
void Tcreditnote1::ApplyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    const std::pair<QPushButton *, const char *> buttons[] = {{m_searchButton, "&Search"},
                                                              {m_addButton, "&Add"},
                                                              {m_cancelButton, "&Cancel"},
                                                              {m_saveButton, "&Post"},
                                                              {m_printButton, "&Print Note"},
                                                              {m_exitButton, "E&xit"},
                                                              {m_lineAddButton, "&1.Add"},
                                                              {m_lineEditButton, "&2.Edit"},
                                                              {m_lineDeleteButton, "&3.Delete"},
                                                              {m_searchPage->backButton(), "Exit"},
                                                              {m_custPage->useButton(), "Use Data"},
                                                              {m_custPage->cancelButton(), "Cancel"},
                                                              {m_lineCancelButton, "Cancel"},
                                                              {m_lineOkButton, "Post"},
                                                              {m_findButton, "&Search"},
                                                              {m_showAllButton, "&View all"}};
    for (const auto &[b, c] : buttons)
        b->setText(QLatin1String(c));
    for (QLabel *l : m_captionLabels)
        for (const Caption &c : kLabels)
            if (l->objectName() == QLatin1String(c.name))
                l->setText(QString::fromUtf8(c.english));
    const QStringList seek = {QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Cust Name")};
    for (int i = 0; i < 3; ++i)
        m_searchPage->criteria()->button(i)->setText(seek[i]);
    m_custPage->choices()->button(0)->setText(QStringLiteral("Cust No."));
    m_custPage->choices()->button(1)->setText(QStringLiteral("Cust Name"));
    m_productSearchBy->button(0)->setText(QStringLiteral("Product No."));
    m_productSearchBy->button(1)->setText(QStringLiteral("Product Name"));
    for (QLabel *l : m_searchByLabels)
        l->setText(QStringLiteral(" Search By "));
}

// Changes the session's mode and the coloured square together. Setting the mode directly on the
// session would leave the square showing the old one.
void Tcreditnote1::SetHeaderMode(EditMode mode)
{
    m_session.setEditMode(mode);
    colour(m_headerShape, mode);
}

void Tcreditnote1::setLineButtonsVisible(bool on)
{
    m_lineButtonsFrame->setVisible(on);
}

// Passes the state to the toolbar and adds what the toolbar does not cover. State 1, used for a
// new or carried note, turns printing off and hides the line buttons; state 5, after a save, turns
// printing on. No state shows the line buttons again, so callers do that themselves.
void Tcreditnote1::SetToolbarState(int state)
{
    m_toolbar->setState(TradeDocumentSession::toolbarStateOf(state));
    if (state == 1) {
        m_printButton->setEnabled(false);
        setLineButtonsVisible(false);
    } else if (state == 5) {
        m_printButton->setEnabled(true);
    }
}

// Text boxes become read-only, so their contents can still be selected and copied; the salesperson
// box is disabled outright.
void Tcreditnote1::LockHeaderFields()
{
    m_header->lock(true);
    for (QLineEdit *b : {m_referenceBox, m_billDiscountBox})
        b->setReadOnly(true);
    m_salesperson->setEnabled(false);
}

// Counterpart of LockHeaderFields; a field added to one has to be added to the other, or it stays
// locked or open in the wrong mode.
void Tcreditnote1::UnlockHeaderFields()
{
    m_header->unlock(true);
    for (QLineEdit *b : {m_referenceBox, m_billDiscountBox})
        b->setReadOnly(false);
    m_salesperson->setEnabled(true);
}

void Tcreditnote1::showMainPage()
{
    m_pages->setCurrentWidget(m_mainPage);
    m_toolbar->show();
}

// Builds the list anew, so that notes stored since the last read appear, and shows the last one.
void Tcreditnote1::ReloadDocumentList()
{
    m_list = DocumentList(db(), m_kind, m_head);
    m_list.last();
    Data_MasterDataChange();
}

// Step 0 is first, 1 prior, 2 next and anything else last. When the list cannot move, for instance
// prior on the first note, nothing is reloaded.
void Tcreditnote1::navigate(int step)
{
    const bool moved = step == 0   ? m_list.first()
                       : step == 1 ? m_list.prior()
                       : step == 2 ? m_list.next()
                                   : m_list.last();
    if (moved)
        Data_MasterDataChange();
}

void Tcreditnote1::clearCustomer()
{
    m_session.clearParty();
}

// Makes the customer row the session's party and publishes its code in the shared variable
// CurrentCustomerNo. The discount is replaced before the party is stored, because the session
// holds what it is given here.
void Tcreditnote1::loadCustomer(const QSqlRecord &row)
{
    DocumentParty party = DocumentParty::fromRecord(PartyKind::Customer, row);
    // The credit note has always read the customer's discount as text.
    const int disc = row.indexOf(QStringLiteral("CUST_DISC"));
    // A row without the CUST_DISC column has index -1 and is treated as an empty text instead of
    // being read.
    party.discount = Money::fromString(disc < 0 ? QString() : row.value(disc).toString());
    m_session.setParty(party);
    CurrentCustomerNo = party.code;
}

// Shows the document the list stands on. Outside Normal mode it does not load anything, which
// protects a note being written; callers that want the listed document must therefore set Normal
// first.
void Tcreditnote1::Data_MasterDataChange()
{
    if (m_session.editMode() != EditMode::Normal) {
        // While adding, the record is given its temporary number again, so it does not take on the
        // number of a listed note.
        if (m_session.editMode() == EditMode::Add)
            m_record.inv_no = m_tempNumber;
        return;
    }
    m_carryButton->setVisible(m_list.hasRow());
    const QString number = m_list.current();
    // An empty number means an empty list: no lookup is made and a default record blanks the
    // header.
    const auto rec = number.isEmpty() ? std::nullopt : DocumentHeaderStore::load(db(), m_kind, number);
    m_record = rec ? *rec : DocumentHeaderRecord();
    m_docNumber = number;
    // Cleared before the lookup, so a note whose customer is not found shows no customer instead
    // of the previous note's.
    clearCustomer();
    if (!m_record.cust_no.isEmpty())
        if (const auto c = SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), m_record.cust_no))
            loadCustomer(*c);
    m_header->numberBox()->setText(number);
    ShowDocumentHeader();
    CurrentCreditNoteNo = number;
}

// Fills the boxes from three sources: the customer from the session's party, dates and terms from
// m_record, and the number from the edit mode.
void Tcreditnote1::ShowDocumentHeader()
{
    m_header->codeBox()->setText(m_session.party().code);
    m_header->nameBox()->setText(m_session.party().name);
    m_header->address1Box()->setText(m_session.party().address1);
    m_header->address2Box()->setText(m_session.party().address2);
    m_header->provinceBox()->setText(m_session.party().province);
    m_header->zipBox()->setText(m_session.party().zip);
    m_header->telBox()->setText(m_session.party().tel);
    m_header->faxBox()->setText(m_session.party().fax);
    m_header->numberBox()->setText(m_session.editMode() == EditMode::Normal ? m_docNumber : m_tempNumber);
    m_header->dateBox()->setText(m_record.inv_date);
    // Term, salesperson and reference are refreshed only from a stored note. In a new note they
    // are left alone, because the user may have typed them already, and the discount comes from
    // cust_disc.
    if (m_session.editMode() == EditMode::Normal) {
        m_header->termBox()->setEditText(m_record.cust_cre);
        m_salesperson->setEditText(m_record.sale_name);
        m_referenceBox->setText(m_record.ref_order);
        m_billDiscountBox->setText(m_record.discount.toString(2));
    } else {
        m_billDiscountBox->setText(m_record.cust_disc.toString(2));
    }
    m_header->dueDateBox()->setText(m_record.due_date);
    // Also reloads the lines, so header, lines and totals belong to the same number.
    RecalculateCreditNoteTotals();
}

// Reads the lines of the displayed note into the grid. A note being written has its lines under
// the temporary number, so the mode picks the key.
void Tcreditnote1::reloadLines()
{
    Query q(db(), CreditNoteReads::linesSql());
    q.bind(QStringLiteral(":m_inv_no"), m_session.editMode() == EditMode::Normal ? m_docNumber : m_tempNumber);
    q.exec();
    // The query is moved into the model, which keeps it from then on; q must not be used after
    // this line.
    m_linesModel->setQuery(std::move(q.raw()));
    // The model may fetch rows in portions. Fetching to the end makes rowCount the true number of
    // lines and gives the grid its full length.
    while (m_linesModel->canFetchMore())
        m_linesModel->fetchMore();
    const bool en = UiIsEnglish();
    const QStringList th = {QStringLiteral("อ้างถึง"),          QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                            QStringLiteral("รายละเอียด / SN"), QStringLiteral("ขายได้"),   QStringLiteral("ลดหนี้"),
                            QStringLiteral("ราคา/หน่วย"),      QStringLiteral("ลด%"),     QStringLiteral("เป็นเงิน")};
    const QStringList eng = {
        QStringLiteral("Invoice Ref"),  QStringLiteral("Product No"), QStringLiteral("Product Name"),
        QStringLiteral("Lot No - S/N"), QStringLiteral("Sale"),       QStringLiteral("Credit"),
        QStringLiteral("Unit Price"),   QStringLiteral("Disc %"),     QStringLiteral("Amount")};
    // Titles can be set only once the query has supplied the columns, since the model refuses a
    // title for a column it does not have.
    for (int i = 0; i < th.size(); ++i)
        m_linesModel->setHeaderData(i, Qt::Horizontal, en ? eng[i] : th[i]);
    // The titles cover columns 0 to 8; column 9 is in the query but is not displayed.
    m_linesGrid->setColumnHidden(9, true);
    m_linesGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // Selects the first line when there is no current one, so the line buttons have a row to work
    // on.
    if (m_linesModel->rowCount() > 0 && !m_linesGrid->currentIndex().isValid())
        m_linesGrid->selectRow(0);
    DataSource4DataChange();
}

// Reloads the lines and then reads the totals of the same number from the database, so the figures
// do not depend on what the boxes show. If the read fails, default totals are displayed and the
// error is reported.
void Tcreditnote1::RecalculateCreditNoteTotals()
{
    reloadLines();
    const QString number = m_session.editMode() == EditMode::Normal ? m_docNumber : m_tempNumber;
    QString error;
    // The leading :: is needed because this method has the same name and would otherwise hide the
    // global one.
    const auto t = ::RecalculateCreditNoteTotals::read(db(), number, m_typeVat, &error);
    m_totals = t ? *t : CreditNoteTotals();
    if (!t)
        Prompt::current().warn(error);
    m_oldValueTotal->setText(m_totals.oldValue.toDisplay());
    m_creditValueTotal->setText(m_totals.creditValue.toDisplay());
    m_trueValueTotal->setText(m_totals.trueValue.toDisplay());
    m_vatTotal->setText(m_totals.vat.toDisplay());
    m_vatCaption->show();
    m_grandTotal->setText(m_totals.grand.toDisplay());
}

// Derives the due date from the record's document date and the term in the box. A date or term
// that cannot be converted gives an empty due date instead of an error message, so a half-typed
// date does not interrupt the user.
void Tcreditnote1::RefreshDueDate()
{
    try {
        m_record.due_date = DueDateForTerm(m_record.inv_date.trimmed(), m_header->termBox()->currentText().trimmed());
    } catch (const ConversionError &) {
        m_record.due_date.clear();
    }
    m_header->dueDateBox()->setText(m_record.due_date);
}

void Tcreditnote1::DBEdit1Exit()
{
    if (m_session.editMode() == EditMode::Normal)
        return;
    // The typed date must reach the record first, because RefreshDueDate reads it there and not
    // from the box.
    m_record.inv_date = m_header->dateBox()->text();
    RefreshDueDate();
}

QStringList Tcreditnote1::CheckFirstNumber(const QString &typed) const
{
    return HeaderSave::checkFirstNumber(typed);
}

// Makes sure a number series can be used before a save. It asks for a first number if the series
// is not usable and none was given yet, so a second attempt with the same variable does not ask
// again. False means the series could not be read.
bool Tcreditnote1::prepareFirstNumber(std::optional<QString> *firstCounter)
{
    Prompt &p = Prompt::current();
    const SeriesState s = DocumentNumbering::readSeries(db(), m_kind);
    if (!s.ok) {
        p.warn(CreditNoteMsg::numberingFailed());
        p.warn(CreditNoteMsg::numberUnusable());
        return false;
    }
    if (!s.usable && !*firstCounter) {
        const auto answer =
            p.askText(SalesMsg::firstNumberText(), QStringLiteral("000001"), false, SalesMsg::firstNumberTitle());
        *firstCounter = answer.value_or(QStringLiteral("000001"));
        // Objections to the typed number are displayed but do not stop here; the result is still
        // true, and the numbering call that follows decides.
        for (const QString &m : CheckFirstNumber(**firstCounter))
            p.warn(m);
    }
    return true;
}

// Fetches the next number and keeps it with a flag that tells whether it can be used. The flag is
// true only if the call succeeded and the number is valid.
bool Tcreditnote1::NextDocumentNumber()
{
    std::optional<QString> first;
    // Cleared before the first exit, so a failed preparation cannot leave the flag of an earlier
    // number standing.
    m_numberUsable = false;
    if (!prepareFirstNumber(&first))
        return false;
    const NextNumber n = DocumentNumbering::next(db(), m_kind, first);
    m_nextNumber = n.number;
    m_numberUsable = n.ok && n.valid;
    if (!m_numberUsable) {
        // A call that succeeded but gave an invalid number gets the second message alone; a
        // numbering failure gets both.
        if (!n.ok || n.numberingFailed)
            Prompt::current().warn(CreditNoteMsg::numberingFailed());
        Prompt::current().warn(CreditNoteMsg::numberUnusable());
    }
    return m_numberUsable;
}

// Starts an empty note. The mode becomes Add first, because the reload at the end picks the number
// by mode; with Normal it would show the lines of the note last browsed.
void Tcreditnote1::NewCreditNote()
{
    SetHeaderMode(EditMode::Add);
    m_salesperson->setEditText(QString());
    UnlockHeaderFields();
    SetToolbarState(1);
    for (QLineEdit *b :
         {m_header->dateBox(), m_header->numberBox(), m_referenceBox, m_header->dueDateBox(), m_billDiscountBox,
          m_header->codeBox(), m_header->nameBox(), m_header->address1Box(), m_header->address2Box(),
          m_header->provinceBox(), m_header->zipBox(), m_header->telBox(), m_header->faxBox()})
        b->clear();
    m_header->termBox()->setEditText(QString());
    clearCustomer();
    // The note works under this number until it is saved, so it has to exist before the lines and
    // totals are read.
    m_tempNumber = DocumentNumbering::tempNumber();
    // A fresh record, so nothing from the note shown before slips into the new one. The tax rate
    // of 7 agrees with the rate text handed over at save.
    m_record = DocumentHeaderRecord();
    m_record.inv_no = m_tempNumber;
    m_record.of_no = m_officeNo;
    m_record.inv_date = FormatThaiDate(Clock::now().date());
    m_record.cust_disc = Money();
    m_record.tax_rate = Money::fromInt(7);
    m_record.inv_type = QStringLiteral("0");
    m_record.fg_ok = 0;
    m_header->numberBox()->setText(m_tempNumber);
    m_header->dateBox()->setText(m_record.inv_date);
    m_billDiscountBox->setText(QStringLiteral("0"));
    // Reads lines and totals for the temporary number, which replaces the lines of the note shown
    // before.
    RecalculateCreditNoteTotals();
    m_header->codeBox()->setFocus();
}

void Tcreditnote1::SpeedButton1Click()
{
    NewCreditNote();
}

void Tcreditnote1::SpeedButton6Click()
{
    // Back to Normal before the reload below, which returns early in Add mode and would leave the
    // abandoned entry on the screen. The window then stands on the last note of the list.
    SetHeaderMode(EditMode::Normal);
    LockHeaderFields();
    showMainPage();
    // Needed separately, because state 1 hid these buttons and state 4 does not bring them back.
    setLineButtonsVisible(true);
    SetToolbarState(4);
    m_list.last();
    Data_MasterDataChange();
    m_header->codeBox()->setFocus();
}

void Tcreditnote1::SpeedButton2Click()
{
    close();
}

void Tcreditnote1::SpeedButton8Click()
{
    Prompt &p = Prompt::current();
    // Checked first: a discount that is not a number stops the save before the input is gathered,
    // and the focus goes to the box concerned.
    const auto billDiscount = Money::parse(m_billDiscountBox->text().trimmed());
    if (!billDiscount) {
        p.warn(SalesMsg::notANumber());
        m_billDiscountBox->setFocus();
        return;
    }
    HeaderSaveInput in;
    in.kind = m_kind;
    in.mode = EditMode::Add;
    // The input works on a copy, so a refused or failed save leaves the record on the screen as it
    // was.
    in.record = m_record;
    in.record.inv_type = QStringLiteral("0");
    in.shownNumber = m_header->numberBox()->text();
    in.dateText = m_header->dateBox()->text();
    in.termText = m_header->termBox()->currentText();
    in.salesName = m_salesperson->currentText();
    in.customerNo = m_session.party().code;
    in.customerName = m_session.party().name;
    in.customerCard = m_session.party().card;
    in.customerBirth = m_session.party().birth;
    // The amount comes from the discount box of this note and not from the discount held in the
    // customer's data.
    in.customerDiscount = *billDiscount;
    in.orderRef = m_referenceBox->text().left(20);
    in.typeVat = m_typeVat;
    in.officeCode = m_officeNo;
    in.vatRateText = QStringLiteral("7");

    bool focusTerm = false;
    // Refusals are collected and shown one after another, so the user learns of them in one go;
    // with at least one the save is not tried.
    const QStringList refusals = HeaderSave::validate(db(), in, &focusTerm);
    if (!refusals.isEmpty()) {
        showMainPage();
        for (const QString &m : refusals)
            p.warn(m);
        if (focusTerm)
            m_header->termBox()->setFocus();
        return;
    }
    showMainPage();
    HeaderSave::Result r;
    // The save can report that it needs a first number after all. The second pass then checks the
    // series again and asks if necessary; a number given in the first pass is kept in the input
    // and not asked for again. Other results end the loop at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!prepareFirstNumber(&in.firstCounter))
            return;
        r = HeaderSave::save(db(), in);
        if (r.status != HeaderSave::Status::NeedsFirstNumber)
            break;
    }
    m_nextNumber = r.nextNumber;
    m_numberUsable = r.numberValid;
    // Messages are shown whatever the status, as a successful save can carry some too.
    for (const QString &m : r.messages)
        p.warn(m);
    // On failure the window stays in Add mode with its contents, so the user can correct them and
    // save again.
    if (r.status != HeaderSave::Status::Ok)
        return;
    SetToolbarState(5);
    setLineButtonsVisible(true);
    LockHeaderFields();
    // Has to precede Data_MasterDataChange, which loads the stored note only in Normal mode.
    SetHeaderMode(EditMode::Normal);
    // The old list does not know the new number, so it is built again before locating it. If the
    // number is not found, the user is told and the last note is shown.
    m_list = DocumentList(db(), m_kind, m_head);
    if (!m_list.locate(r.saved.inv_no)) {
        p.warn(CreditNoteMsg::notFound());
        m_list.last();
    }
    Data_MasterDataChange();
    m_header->numberBox()->setFocus();
}

// ---------------------------------------------------------------- print

void Tcreditnote1::SpeedButton9Click()
{
    // Prints the note whose number is in the header box. A number beginning with TEMP belongs to
    // an unsaved note and is passed over without a message.
    const QString number = m_header->numberBox()->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")))
        return;
    Prompt &p = Prompt::current();
    // Print settings take effect at the next print.
    SettingsRow settings;
    QString error;
    // If the settings cannot be read, the print goes on with the view loaded earlier.
    if (settings.load(db(), &error))
        m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    // The figures come from the stored lines, so what is printed and its amount in words agree
    // with what is stored, whatever the boxes show.
    const auto r = CreditNotePrint::request(db(), number, m_typeVat, &error);
    if (!r) {
        p.warn(error);
        return;
    }
    m_lastRequest = r;
    // The print form takes its data from shared variables, so these are set before the form is
    // created. When the view asks for no print, the request has still been recorded.
    r->applyToPrintVariables();
    CurrentCreditNoteNo = number;
    NotePrintKind = 0;
    NotePrintPurpose = int(PrintPurpose::Document);
    if (PrintActionForView(m_view1) == PrintAction::Nothing)
        return;
    // Created here and not inside the lambda, so that a missing form can be reported before the
    // print starts; the lambda then merely hands over this pointer.
    PrintFormBase *form = CreatePrintForm(CreditNotePrint::kLayout);
    if (!form) {
        p.warn(CreditNoteMsg::printFormMissing());
        return;
    }
    m_lastPrint = RunPrintForm([form] { return form; }, m_view1);
}

// ---------------------------------------------------------------- carry forward

void Tcreditnote1::SpeedButton11Click()
{
    CarryForwardDocument();
}

void Tcreditnote1::CarryForwardDocument()
{
    Prompt &p = Prompt::current();
    const QString oldNumber = m_header->numberBox()->text().trimmed();
    // Works on a stored note only; during adding the header number is a temporary one.
    if (oldNumber.isEmpty() || m_session.editMode() != EditMode::Normal)
        return;
    // Carrying forward zeroes an issued document: only who may change sales does it.
    if (!CanEditSale) {
        p.warn(CreditNoteMsg::noEditRight());
        return;
    }
    // Add mode is switched on during the question, which also turns the square blue. For that
    // reason the early exits below have to set Normal again.
    SetHeaderMode(EditMode::Add);
    if (!p.askYesNo(CreditNoteMsg::carryForwardAsk())) {
        p.inform(CreditNoteMsg::carryForwardCancelled());
        SetHeaderMode(EditMode::Normal);
        return;
    }
    const auto billDiscount = Money::parse(m_billDiscountBox->text().trimmed());
    if (!billDiscount) {
        p.warn(SalesMsg::notANumber());
        SetHeaderMode(EditMode::Normal);
        return;
    }
    SetToolbarState(1);
    CarryForwardInput in;
    in.oldNumber = oldNumber;
    in.today = FormatThaiDate(Clock::now().date());
    in.termText = m_header->termBox()->currentText();
    in.billDiscount = *billDiscount;
    in.salesName = m_salesperson->currentText();
    in.dueDateBox = m_header->dueDateBox()->text();
    // If the customer could not be loaded, the party is empty and the number, name and card stored
    // in the note are used instead.
    in.customerNo = m_session.party().code.isEmpty() ? m_record.cust_no : m_session.party().code;
    in.customerName = m_session.party().code.isEmpty() ? m_record.cust_name : m_session.party().name;
    in.customerCard = m_session.party().code.isEmpty() ? m_record.cust_card : m_session.party().card;
    in.customerBirth = m_session.party().birth;
    in.typeVat = m_typeVat;
    in.mayEditSales = CanEditSale;
    DocumentCarryForward::Result r;
    // Two passes as in the save, but with break instead of return: the steps after the loop must
    // run in either case, or the window would remain in Add mode with its line buttons hidden.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!prepareFirstNumber(&in.firstCounter))
            break;
        r = DocumentCarryForward::run(db(), in);
        if (r.status != DocumentCarryForward::Status::NeedsFirstNumber)
            break;
    }
    for (const QString &m : r.messages)
        p.warn(m);
    SetHeaderMode(EditMode::Normal);
    LockHeaderFields();
    setLineButtonsVisible(true);
    // Built again so that it contains the new number. After a success the new note is shown,
    // otherwise the old one, which reloads its values as they are stored.
    m_list = DocumentList(db(), m_kind, m_head);
    if (r.status == DocumentCarryForward::Status::Ok)
        m_list.locate(r.newNumber);
    else
        m_list.locate(oldNumber);
    Data_MasterDataChange();
    SetToolbarState(5);
}

// Makes Enter move through the form in a fixed order or start the action of a box. Returning true
// consumes the key, so the box does not see it; other keys and other widgets go to the base class.
bool Tcreditnote1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == m_header->codeBox())
                Edit2KeyPress();
            else if (watched == m_custPage->textBox()) {
                // Enter in the customer search box only locates the typed text; taking the
                // customer over is left to the page's button.
                m_custPage->locateTyped(false);
            } else if (watched == m_header->telBox())
                m_header->faxBox()->setFocus();
            else if (watched == m_header->dateBox()) {
                // Since Enter is consumed here, the date is taken over explicitly, before the
                // focus moves on to the due date it determines.
                DBEdit1Exit();
                m_header->dueDateBox()->setFocus();
            } else if (watched == m_header->dueDateBox())
                m_header->termBox()->setFocus();
            else if (watched == m_header->termBox()) {
                // A term typed by hand does not go through the box's activated signal here, so the
                // due date is refreshed directly.
                RefreshDueDate();
                m_salesperson->setFocus();
            } else if (watched == m_salesperson)
                m_referenceBox->setFocus();
            else if (watched == m_referenceBox)
                m_billDiscountBox->setFocus();
            else if (watched == m_billDiscountBox && m_session.editMode() != EditMode::Normal)
                m_saveButton->setFocus();
            else if (watched == m_searchPage->textBox())
                Edit19KeyPress();
            else if (watched == m_searchPage->grid()) {
                // Enter on a found row does the same as a click on it, then moves the focus to the
                // back button.
                DBGrid4CellClick();
                m_searchPage->backButton()->setFocus();
            } else if (watched == m_refBox || watched == m_productCodeBox)
                m_findButton->setFocus();
            else if (watched == m_oldValueBox)
                m_soldBox->setFocus();
            else if (watched == m_soldBox)
                m_creditedBox->setFocus();
            else if (watched == m_creditedBox || watched == m_discountBox)
                m_lineOkButton->setFocus();
            else if (watched == m_unitBox)
                m_unitPriceBox->setFocus();
            else if (watched == m_unitPriceBox)
                m_discountBox->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
