#include "sales/cmobile.h"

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
#include "masterdata/earlierprices.h"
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

const QStringList &thaiTerms()
{
    static const QStringList t = {
        QStringLiteral("สด"),     QStringLiteral("1 ว."),    QStringLiteral("3 ว."),   QStringLiteral("7 ว."),
        QStringLiteral("15 ว."),  QStringLiteral("30 ว."),   QStringLiteral("45 ว."),  QStringLiteral("60 ว."),
        QStringLiteral("90 ว."),  QStringLiteral("120 ว. "), QStringLiteral("150 ว."), QStringLiteral("180 ว."),
        QStringLiteral("210 ว."), QStringLiteral("240 ว."),  QStringLiteral("270 ว."), QStringLiteral("300 ว."),
        QStringLiteral("330 ว."), QStringLiteral("365 ว."),  QStringLiteral("0 ด."),   QStringLiteral("1 ด."),
        QStringLiteral("2 ด."),   QStringLiteral("3 ด."),    QStringLiteral("4 ด."),   QStringLiteral("5 ด."),
        QStringLiteral("6 ด.")};
    return t;
}

const QStringList &englishTerms()
{
    static const QStringList t = {
        QStringLiteral("Cash"),   QStringLiteral("3 D."),  QStringLiteral("7 D."),  QStringLiteral("15 D."),
        QStringLiteral("30 D."),  QStringLiteral("45 D."), QStringLiteral("60 D."), QStringLiteral("90 D."),
        QStringLiteral("120 D."), QStringLiteral("0 M."),  QStringLiteral("1 M."),  QStringLiteral("2 M."),
        QStringLiteral("3 M."),   QStringLiteral("4 M."),  QStringLiteral("5 M."),  QStringLiteral("6 M.")};
    return t;
}

QString plain(Money m)
{
    return m.toString(2);
}

} // namespace

Tmobile::Tmobile(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mobile"));
    m_conn.open(DatabaseKind, ConnectionString);
    buildUi();
    m_toolbar->hide();
    m_pageScroll->hide();
    // Search and browsing need the right to change sales.
    m_searchButton->setVisible(CanEditSale);
    m_navigator->setEnabled(CanEditSale);
    const bool loan = CustomerLayoutCode(QStringLiteral("loan"));
    m_depositPrintButton->setText(loan ? QStringLiteral("ใบยืมของ") : QStringLiteral("ใบ&รับมัดจำ"));
}

Tmobile::~Tmobile()
{
    // Freed without being closed (the program ends with the form open): the models still go
    // before the connection.
    PickListTarget::clearIf(this);
    releaseConnection();
}

void Tmobile::buildUi()
{
    // Every box of the window passes its Enter key through eventFilter.
    const auto edit = [this](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        member = Widgets::lineEdit(parent, name, maxLength);
        member->installEventFilter(this);
        return member;
    };
    const auto button = [](QPushButton *&member, const QString &name, const QString &caption, QWidget *parent) {
        return member = Widgets::button(parent, name, caption);
    };
    auto *root = new QVBoxLayout(this);
    m_closeStrip = new QFrame(this);
    m_closeStrip->setObjectName(QStringLiteral("Panel5"));
    m_closeStrip->setFixedHeight(8);
    m_closeStrip->setStyleSheet(QStringLiteral("QFrame#Panel5 { background: red; }"));
    m_closeStrip->setCursor(Qt::PointingHandCursor);
    m_closeStrip->installEventFilter(this);
    root->addWidget(m_closeStrip);
    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(QStringLiteral("Panel2"));
    m_toolbar->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    // Two rows: the work buttons, then the print buttons; one row is wider than a 1366 screen.
    auto *toolRows = new QVBoxLayout(m_toolbar);
    toolRows->setContentsMargins(4, 4, 4, 4);
    auto *tb = new QHBoxLayout;
    auto *printRow = new QHBoxLayout;
    toolRows->addLayout(tb);
    toolRows->addLayout(printRow);
    auto addTool = [&](QPushButton *&member, const QString &name, const QString &caption, auto slot) {
        QPushButton *b = button(member, name, caption, m_toolbar);
        tb->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    addTool(m_searchButton, QStringLiteral("SpeedButton5"), QStringLiteral("ค้นหา"), &Tmobile::SpeedButton5Click)
        ->setToolTip(QStringLiteral("ค้นหา / โอนใบเสนอราคา เป็นใบขาย"));
    addTool(m_addButton, QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"), &Tmobile::SpeedButton1Click);
    addTool(m_editButton, QStringLiteral("SpeedButton4"), QStringLiteral("แ&ก้ไข"), &Tmobile::SpeedButton4Click);
    addTool(m_deleteButton, QStringLiteral("SpeedButton3"), QStringLiteral("&ลบ"), &Tmobile::SpeedButton3Click);
    auto *nav = m_navigator = new QWidget(m_toolbar);
    nav->setObjectName(QStringLiteral("DBNavigator1"));
    auto *navl = new QHBoxLayout(nav);
    navl->setContentsMargins(0, 0, 0, 0);
    const std::tuple<QPushButton * Tmobile::*, const char *, const char *> navButtons[] = {
        {&Tmobile::m_firstButton, "Button20", "|<"},
        {&Tmobile::m_priorButton, "Button18", "<"},
        {&Tmobile::m_nextButton, "Button19", ">"},
        {&Tmobile::m_lastButton, "Button21", ">|"}};
    for (int i = 0; i < 4; ++i) {
        const auto &[member, name, caption] = navButtons[i];
        QPushButton *b = button(this->*member, QLatin1String(name), QLatin1String(caption), nav);
        navl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(i); });
    }
    tb->addWidget(nav);
    addTool(m_refreshButton, QStringLiteral("Button22"), QStringLiteral("Refresh"), &Tmobile::Button22Click);
    addTool(m_cancelButton, QStringLiteral("SpeedButton6"), QStringLiteral("ไ&ม่บันทึก"), &Tmobile::SpeedButton6Click);
    addTool(m_saveButton, QStringLiteral("Button88"), QStringLiteral("บัน&ทึก"), &Tmobile::Button88Click);
    // Print buttons. Debit notice and return receipt have no print form yet and stay disabled;
    // the others follow the toolbar state (SetToolbarState).
    const std::tuple<QPushButton * Tmobile::*, const char *, const char *> printButtons[] = {
        {&Tmobile::m_depositPrintButton, "SpeedButton8", "ใบ&รับมัดจำ"},
        {&Tmobile::m_deliveryPrintButton, "SpeedButton9", "ใบส่งสิน&ค้า/ใบกำกับ"},
        {&Tmobile::m_receiptPrintButton, "SpeedButton10", "ใบเสร็&จ/ใบกำกับ"},
        {&Tmobile::m_documentSetButton, "SpeedButton7", "เอกสารชุด"},
        {&Tmobile::m_debitNoticeButton, "Button31", "ใ&บแจ้งหนี้"},
        {&Tmobile::m_returnReceiptButton, "Button29", "ใ&บรับคืน"}};
    for (const auto &[member, n, c] : printButtons) {
        QPushButton *b = button(this->*member, QLatin1String(n), QString::fromUtf8(c), m_toolbar);
        b->setProperty("printButton", true);
        printRow->addWidget(b);
    }
    printRow->addStretch();
    m_documentSetButton->setToolTip(QStringLiteral("สำหรับผู้ที่เพิ่มรูปแบบรายงาน เท่านั้น.."));
    connect(m_receiptPrintButton, &QPushButton::clicked, this, &Tmobile::SpeedButton10Click);
    connect(m_deliveryPrintButton, &QPushButton::clicked, this, &Tmobile::SpeedButton9Click);
    connect(m_documentSetButton, &QPushButton::clicked, this, &Tmobile::SpeedButton7Click);
    connect(m_depositPrintButton, &QPushButton::clicked, this, &Tmobile::SpeedButton8Click);
    connect(m_debitNoticeButton, &QPushButton::clicked, this, &Tmobile::Button31Click);
    connect(m_returnReceiptButton, &QPushButton::clicked, this, &Tmobile::Button29Click);
    addTool(m_exitButton, QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"), &Tmobile::SpeedButton2Click);
    tb->addStretch();
    root->addWidget(m_toolbar);

    // The pages scroll where the work area is lower or narrower than the form.
    m_pageScroll = new QScrollArea(this);
    m_pageScroll->setObjectName(QStringLiteral("PageScroll"));
    m_pageScroll->setWidgetResizable(true);
    m_pageScroll->setFrameShape(QFrame::NoFrame);
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pageScroll->setWidget(m_pages);
    root->addWidget(m_pageScroll, 1);

    // ---- main page ----
    m_mainPage = new QWidget(m_pages);
    m_mainPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *main = new QVBoxLayout(m_mainPage);
    auto *hdr = new QGridLayout;
    main->addLayout(hdr);
    auto label = [this](QLabel *&member, const QString &name, const QString &text) {
        return member = Widgets::label(m_mainPage, name, text);
    };
    int row = 0;
    hdr->addWidget(label(m_customerCodeLabel, QStringLiteral("LabelCust"), QStringLiteral("รหัสลูกค้า")), row, 0);
    hdr->addWidget(edit(m_customerCodeBox, QStringLiteral("Edit2"), m_mainPage, 13), row, 1);
    QPushButton *b10 = button(m_customerFindButton, QStringLiteral("Button10"), QStringLiteral("ค้น/เพิ่ม"), m_mainPage);
    connect(b10, &QPushButton::clicked, this, &Tmobile::Button10Click);
    hdr->addWidget(b10, row, 2);
    hdr->addWidget(label(m_numberLabel, QStringLiteral("LabelNo"), QStringLiteral("เลขที่")), row, 3);
    hdr->addWidget(edit(m_numberBox, QStringLiteral("DBEdit2"), m_mainPage, 11), row, 4);
    ++row;
    hdr->addWidget(label(m_customerNameLabel, QStringLiteral("LabelName"), QStringLiteral("ชื่อลูกค้า")), row, 0);
    hdr->addWidget(edit(m_customerNameBox, QStringLiteral("Edit3"), m_mainPage), row, 1, 1, 2);
    hdr->addWidget(label(m_dateLabel, QStringLiteral("LabelDate"), QStringLiteral("วันที่")), row, 3);
    QLineEdit *date = edit(m_dateBox, QStringLiteral("DBEdit1"), m_mainPage, 10);
    connect(date, &QLineEdit::editingFinished, this, &Tmobile::DBEdit1Exit);
    hdr->addWidget(date, row, 4);
    ++row;
    hdr->addWidget(edit(m_gradeBox, QStringLiteral("Edit20"), m_mainPage, 1), row, 0);
    hdr->addWidget(edit(m_attentionBox, QStringLiteral("Edit23"), m_mainPage), row, 1);
    hdr->addWidget(edit(m_cardBox, QStringLiteral("Edit24"), m_mainPage, 13), row, 2);
    hdr->addWidget(label(m_creditLabel, QStringLiteral("LabelCredit"), QStringLiteral("กำหนดชำระ")), row, 3);
    m_term = new QComboBox(m_mainPage);
    m_term->setObjectName(QStringLiteral("ComboBox1"));
    m_term->setEditable(true);
    m_term->addItems(thaiTerms());
    m_term->installEventFilter(this);
    connect(m_term, &QComboBox::activated, this, &Tmobile::ComboBox1Click);
    hdr->addWidget(m_term, row, 4);
    ++row;
    hdr->addWidget(edit(m_address1Box, QStringLiteral("Edit4"), m_mainPage), row, 0, 1, 2);
    hdr->addWidget(edit(m_address2Box, QStringLiteral("Edit9"), m_mainPage), row, 2);
    hdr->addWidget(label(m_dueDateLabel, QStringLiteral("LabelDue"), QStringLiteral("ครบกำหนด")), row, 3);
    hdr->addWidget(edit(m_dueDateBox, QStringLiteral("DBEdit4"), m_mainPage, 10), row, 4);
    ++row;
    hdr->addWidget(edit(m_provinceBox, QStringLiteral("Edit11"), m_mainPage), row, 0);
    hdr->addWidget(edit(m_zipBox, QStringLiteral("Edit12"), m_mainPage, 5), row, 1);
    hdr->addWidget(edit(m_telBox, QStringLiteral("Edit13"), m_mainPage, 25), row, 2);
    hdr->addWidget(label(m_salespersonLabel, QStringLiteral("LabelSales"), QStringLiteral("พนักงานขาย")), row, 3);
    hdr->addWidget(edit(m_salespersonBox, QStringLiteral("ComboBox3"), m_mainPage, 80), row, 4);
    QPushButton *b27 = button(m_staffFindButton, QStringLiteral("Button27"), QStringLiteral("ค้น"), m_mainPage);
    connect(b27, &QPushButton::clicked, this, &Tmobile::Button27Click);
    hdr->addWidget(b27, row, 5);
    ++row;
    hdr->addWidget(edit(m_faxBox, QStringLiteral("Edit14"), m_mainPage, 25), row, 0);
    hdr->addWidget(edit(m_remarkBox, QStringLiteral("Edit21"), m_mainPage, 120), row, 1, 1, 2);
    hdr->addWidget(label(m_orderRefLabel, QStringLiteral("LabelRef"), QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่")), row, 3);
    hdr->addWidget(edit(m_orderRefBox, QStringLiteral("DBEdit3"), m_mainPage, 50), row, 4);
    QLineEdit *disc = edit(m_customerDiscountBox, QStringLiteral("DBEdit6"), m_mainPage);
    disc->hide();
    // The customer's boxes carry no captions of their own; say in each empty box what it holds.
    for (const auto &[n, th, en] : {std::tuple{m_gradeBox, "เกรด", "Grade"},
                                    {m_attentionBox, "ผู้ติดต่อ", "Attention"},
                                    {m_cardBox, "เลขบัตร", "Card No."},
                                    {m_address1Box, "ที่อยู่", "Address"},
                                    {m_address2Box, "ที่อยู่ (ต่อ)", "Address"},
                                    {m_provinceBox, "จังหวัด", "Province"},
                                    {m_zipBox, "รหัสไปรษณีย์", "Zip"},
                                    {m_telBox, "โทร", "Tel"},
                                    {m_faxBox, "แฟกซ์", "Fax"},
                                    {m_remarkBox, "หมายเหตุ", "Remark"}}) {
        QLineEdit *box = n;
        box->setPlaceholderText(tr2(QString::fromUtf8(th), QString::fromUtf8(en)));
        box->setToolTip(box->placeholderText());
    }

    m_bigTotal = new QLabel(QStringLiteral("0.00"), m_mainPage);
    m_bigTotal->setObjectName(QStringLiteral("Panel3"));
    m_bigTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = m_bigTotal->font();
    big.setPointSize(big.pointSize() * 2);
    m_bigTotal->setFont(big);
    main->addWidget(m_bigTotal);

    auto *linesRow = new QHBoxLayout;
    main->addLayout(linesRow, 1);
    m_linesGrid = new QTableView(m_mainPage);
    m_linesGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_linesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_linesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_linesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_linesModel = new QSqlQueryModel(this);
    m_linesGrid->setModel(m_linesModel);
    for (int column : {3, 5, 7})
        m_linesGrid->setItemDelegateForColumn(column, Widgets::amountDelegate(m_linesGrid));
    connect(m_linesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tmobile::DataSource4DataChange);
    linesRow->addWidget(m_linesGrid, 1);
    auto *lineButtons = new QVBoxLayout;
    linesRow->addLayout(lineButtons);
    const std::tuple<QPushButton * Tmobile::*, const char *, const char *> lineButtonDefs[] = {
        {&Tmobile::m_lineAddButton, "BitBtn1", "เพิ่ม"},
        {&Tmobile::m_lineEditButton, "BitBtn3", "แก้ไข"},
        {&Tmobile::m_lineDeleteButton, "BitBtn2", "ลบ"},
        {&Tmobile::m_productSetButton, "BitBtn4", "เพิ่มสินค้าจัดชุด"},
        {&Tmobile::m_shortLabelButton, "BitBtn5", "ใบปะหน้ากล่อง(สั้น)"},
        {&Tmobile::m_longLabelButton, "BitBtn6", "ใบปะหน้ากล่อง(ยาว)"}};
    for (const auto &[member, n, c] : lineButtonDefs) {
        QPushButton *b = button(this->*member, QLatin1String(n), QString::fromUtf8(c), m_mainPage);
        lineButtons->addWidget(b);
    }
    lineButtons->addStretch();
    connect(m_lineAddButton, &QPushButton::clicked, this, &Tmobile::BitBtn1Click);
    connect(m_lineEditButton, &QPushButton::clicked, this, &Tmobile::BitBtn3Click);
    connect(m_lineDeleteButton, &QPushButton::clicked, this, &Tmobile::BitBtn2Click);
    connect(m_productSetButton, &QPushButton::clicked, this, &Tmobile::BitBtn4Click);
    // The box labels wait for a document with lines.
    for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
        n->setEnabled(false);
    connect(m_shortLabelButton, &QPushButton::clicked, this, &Tmobile::BitBtn5Click);
    connect(m_longLabelButton, &QPushButton::clicked, this, &Tmobile::BitBtn6Click);

    auto *bar = new QHBoxLayout;
    main->addLayout(bar);
    bar->addWidget(label(m_netCaption, QStringLiteral("Label56"), QStringLiteral("รวม")));
    m_labelNet = label(m_labelNet, QStringLiteral("Label55"), QString());
    bar->addWidget(m_labelNet);
    bar->addWidget(label(m_billDiscountCaption, QStringLiteral("Label57"), QStringLiteral("ส่วนลดรวม(บาท)")));
    QLineEdit *billDisc = edit(m_billDiscountBox, QStringLiteral("Edit8"), m_mainPage);
    connect(billDisc, &QLineEdit::editingFinished, this, &Tmobile::Edit8Exit);
    bar->addWidget(billDisc);
    m_labelVatCaption = label(m_labelVatCaption, QStringLiteral("Label60"), QStringLiteral("ภาษี"));
    m_labelVat = label(m_labelVat, QStringLiteral("Label16"), QString());
    m_labelVatBaht = label(m_labelVatBaht, QStringLiteral("Label62"), QStringLiteral("บาท"));
    bar->addWidget(m_labelVatCaption);
    bar->addWidget(m_labelVat);
    bar->addWidget(m_labelVatBaht);
    bar->addWidget(label(m_depositCaption, QStringLiteral("Label58"), QStringLiteral("มัดจำ (บาท)")));
    QLineEdit *dep = edit(m_depositBox, QStringLiteral("Edit16"), m_mainPage);
    connect(dep, &QLineEdit::editingFinished, this, &Tmobile::Edit16Exit);
    bar->addWidget(dep);
    bar->addWidget(label(m_dueCaption, QStringLiteral("Label59"), QStringLiteral("รวมสุทธิ")));
    m_labelDue = label(m_labelDue, QStringLiteral("Label50"), QString());
    bar->addWidget(m_labelDue);
    // Room for the largest amount, so a total is never cut off by the entry boxes beside it.
    for (QLabel *amount : {m_labelNet, m_labelVat, m_labelDue}) {
        amount->setMinimumWidth(amount->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.99")));
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_pages->addWidget(m_mainPage);

    // ---- document search page ----
    m_searchPage = new QWidget(m_pages);
    m_searchPage->setObjectName(QStringLiteral("Inv_Seek"));
    auto *sp = new QVBoxLayout(m_searchPage);
    auto *crit = new QHBoxLayout;
    m_searchBy = new QButtonGroup(this);
    m_searchBy->setObjectName(QStringLiteral("RadioGroup3"));
    const QStringList critNames = {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ชื่อ"), QStringLiteral("วันที่"),
                                   QStringLiteral("เวลา "), QStringLiteral("จำนวนเงิน")};
    for (int i = 0; i < critNames.size(); ++i) {
        auto *r = new QRadioButton(critNames[i], m_searchPage);
        r->setObjectName(QStringLiteral("RadioGroup3_%1").arg(i));
        m_searchBy->addButton(r, i);
        crit->addWidget(r);
    }
    m_searchBy->button(0)->setChecked(true);
    connect(m_searchBy, &QButtonGroup::idClicked, this, &Tmobile::RadioGroup3Click);
    sp->addLayout(crit);
    auto *srow = new QHBoxLayout;
    srow->addWidget(edit(m_searchTextBox, QStringLiteral("Edit15"), m_searchPage));
    QPushButton *b24 = button(m_showAllButton, QStringLiteral("Button24"), QStringLiteral("ดูทั้งหมด"), m_searchPage);
    QPushButton *b25 =
        button(m_showFoundButton, QStringLiteral("Button25"), QStringLiteral("ดูรายการที่ค้นหา"), m_searchPage);
    QPushButton *b6 = button(m_searchBackButton, QStringLiteral("Button6"), QStringLiteral("กลับ"), m_searchPage);
    connect(b24, &QPushButton::clicked, this, &Tmobile::Button24Click);
    connect(b25, &QPushButton::clicked, this, &Tmobile::Button25Click);
    connect(b6, &QPushButton::clicked, this, &Tmobile::Button6Click);
    srow->addWidget(b24);
    srow->addWidget(b25);
    srow->addWidget(b6);
    sp->addLayout(srow);
    m_searchGrid = new QTableView(m_searchPage);
    m_searchGrid->setObjectName(QStringLiteral("DBGrid4"));
    m_searchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_searchGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_searchModel = new QSqlQueryModel(this);
    m_searchGrid->setModel(m_searchModel);
    connect(m_searchGrid, &QTableView::clicked, this, &Tmobile::DBGrid4CellClick);
    sp->addWidget(m_searchGrid, 1);
    buildQuotationList(sp);
    m_pages->addWidget(m_searchPage);

    // ---- customer search page ----
    m_custPage = new QWidget(m_pages);
    m_custPage->setObjectName(QStringLiteral("fine_cust_mobile"));
    auto *cp = new QVBoxLayout(m_custPage);
    auto *ccrit = new QHBoxLayout;
    m_custSearchBy = new QButtonGroup(this);
    m_custSearchBy->setObjectName(QStringLiteral("RadioGroup2"));
    auto *byCode = new QRadioButton(QStringLiteral("รหัส"), m_custPage);
    auto *byName = new QRadioButton(QStringLiteral("ชื่อ"), m_custPage);
    m_custSearchBy->addButton(byCode, 0);
    m_custSearchBy->addButton(byName, 1);
    byName->setChecked(true);
    ccrit->addWidget(byCode);
    ccrit->addWidget(byName);
    ccrit->addWidget(edit(m_customerSearchBox, QStringLiteral("Edit26"), m_custPage));
    QPushButton *b7 = button(m_useCustomerButton, QStringLiteral("Button7"), QStringLiteral("ใช้ข้อมูลนี้"), m_custPage);
    QPushButton *b3 = button(m_customerCancelButton, QStringLiteral("Button3"), QStringLiteral("ยกเลิก"), m_custPage);
    connect(b7, &QPushButton::clicked, this, &Tmobile::Button7Click);
    connect(b3, &QPushButton::clicked, this, &Tmobile::Button3Click);
    connect(m_custSearchBy, &QButtonGroup::idClicked, this, [this] {
        auto *e = m_customerSearchBox;
        e->clear();
        e->setFocus();
    });
    ccrit->addWidget(b7);
    ccrit->addWidget(b3);
    cp->addLayout(ccrit);
    m_custGrid = new QTableView(m_custPage);
    m_custGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_custGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_custGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_custModel = new QSqlQueryModel(this);
    m_custGrid->setModel(m_custModel);
    connect(m_custGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        const int col = m_custSearchBy->checkedId() == 0 ? 0 : 1;
        m_customerSearchBox->setText(m_custModel->index(i.row(), col).data().toString());
    });
    cp->addWidget(m_custGrid, 1);
    m_pages->addWidget(m_custPage);

    // ---- line-entry panel, over the main page ----
    m_linePanel = new QFrame(this);
    m_linePanel->setObjectName(QStringLiteral("Panel8"));
    m_linePanel->setFrameShape(QFrame::Box);
    m_linePanel->setAutoFillBackground(true);
    auto *lp = new QGridLayout(m_linePanel);
    m_productSearchBy = new QButtonGroup(this);
    m_productSearchBy->setObjectName(QStringLiteral("RadioGroup1"));
    auto *modes = new QHBoxLayout;
    modes->addWidget(new QLabel(QStringLiteral("ค้นหาโดย")));
    const QStringList pmodes = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(pmodes[i], m_linePanel);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_productSearchBy->addButton(r, i);
        modes->addWidget(r);
    }
    m_productSearchBy->button(0)->setChecked(true);
    connect(m_productSearchBy, &QButtonGroup::idClicked, this, &Tmobile::RadioGroup1Click);
    lp->addLayout(modes, 0, 0, 1, 4);
    QLineEdit *pbox = edit(m_productCodeBox, QStringLiteral("MaskEdit1"), m_linePanel, 50);
    pbox->setToolTip(QStringLiteral("กด Enter ในขณะที่ข้อมูล ว่าง เพื่อป้อนรายการสินค้าที่ไม่มีใน Stock"));
    lp->addWidget(pbox, 1, 0, 1, 2);
    auto *freeLabel = new QLabel(QStringLiteral("ชื่อสินค้าที่ไม่มีใน Stock"), m_linePanel);
    freeLabel->setObjectName(QStringLiteral("Label34"));
    m_freeNameLabel = freeLabel;
    lp->addWidget(freeLabel, 1, 2);
    lp->addWidget(edit(m_freeNameBox, QStringLiteral("Edit17"), m_linePanel, 50), 1, 3);
    m_productGrid = new QTableView(m_linePanel);
    m_productGrid->setObjectName(QStringLiteral("DBGrid3"));
    m_productGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_productGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_productGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_productGrid->setMinimumHeight(120);
    connect(m_productGrid, &QTableView::clicked, this, &Tmobile::DBGrid3CellClick);
    lp->addWidget(m_productGrid, 2, 0, 1, 4);
    const QStringList boxNames = {QStringLiteral("DBEdit17"), QStringLiteral("DBEdit18"), QStringLiteral("DBEdit19"),
                                  QStringLiteral("Edit1"),    QStringLiteral("Edit5"),    QStringLiteral("Edit7"),
                                  QStringLiteral("Edit10"),   QStringLiteral("Edit6")};
    QLineEdit *Tmobile::*const boxMembers[] = {&Tmobile::m_lotBox,           &Tmobile::m_secondDescriptionBox,
                                               &Tmobile::m_purchasePriceBox, &Tmobile::m_remainingBox,
                                               &Tmobile::m_quantityBox,      &Tmobile::m_unitBox,
                                               &Tmobile::m_unitPriceBox,     &Tmobile::m_discountBox};
    const QStringList boxCaptions = {QStringLiteral("Lot No./SN"), QStringLiteral("รายละเอียด 2"),
                                     QStringLiteral("ราคาซื้อ"),     QStringLiteral("คงเหลือ"),
                                     QStringLiteral("จำนวน"),      QStringLiteral("หน่วย"),
                                     QStringLiteral("ราคา/หน่วย"),  QStringLiteral("ส่วนลด %")};
    for (int i = 0; i < boxNames.size(); ++i) {
        lp->addWidget(new QLabel(boxCaptions[i], m_linePanel), 3 + i / 2, (i % 2) * 2);
        lp->addWidget(edit(this->*boxMembers[i], boxNames[i], m_linePanel, i < 2 ? 40 : 0), 3 + i / 2, (i % 2) * 2 + 1);
    }
    connect(m_quantityBox, &QLineEdit::editingFinished, this, &Tmobile::Edit5Exit);
    // Finder: typing moves the product list; Enter in the list takes its product.
    connect(m_productCodeBox, &QLineEdit::textEdited, this, &Tmobile::MaskEdit1Change);
    m_productGrid->installEventFilter(this);
    button(m_productRefreshButton, QStringLiteral("Button11"), QStringLiteral("Refresh"), m_linePanel);
    connect(m_productRefreshButton, &QPushButton::clicked, this, &Tmobile::Button11Click);
    lp->addWidget(m_productRefreshButton, 0, 4);
    // Lots received for the product, read as the grid scrolls.
    button(m_lotButton, QStringLiteral("Button23"), QStringLiteral("เปิด Lot-S/N"), m_linePanel);
    connect(m_lotButton, &QPushButton::clicked, this, &Tmobile::Button23Click);
    lp->addWidget(m_lotButton, 3, 4);
    m_lotGrid = new QTableView(m_linePanel);
    m_lotGrid->setObjectName(QStringLiteral("DBGrid6"));
    m_lotGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lotGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lotGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lotGrid->horizontalHeader()->setStretchLastSection(true);
    m_lotGrid->verticalHeader()->hide();
    m_lotGrid->setMinimumWidth(180);
    m_lotGrid->setFixedHeight(150);
    m_lotModel = new LotListModel(db(), this);
    m_lotGrid->setModel(m_lotModel);
    m_lotGrid->installEventFilter(this);
    connect(m_lotGrid, &QTableView::clicked, this, &Tmobile::DBGrid6CellClick);
    lp->addWidget(m_lotGrid, 4, 4, 5, 1, Qt::AlignTop);
    m_lotGrid->hide();
    QWidget::setTabOrder(m_lotBox, m_lotGrid);
    button(m_earlierPriceButton, QStringLiteral("Button12"), QStringLiteral("ราคาเดิม"), m_linePanel);
    connect(m_earlierPriceButton, &QPushButton::clicked, this, &Tmobile::Button12Click);
    lp->addWidget(m_earlierPriceButton, 8, 1);
    m_remainingLabel = new QLabel(m_linePanel);
    m_remainingLabel->setObjectName(QStringLiteral("Label15"));
    m_stockLabel = new QLabel(m_linePanel);
    m_stockLabel->setObjectName(QStringLiteral("Label25"));
    m_vatLabel = new QLabel(m_linePanel);
    m_vatLabel->setObjectName(QStringLiteral("Label52"));
    m_stockLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lp->addWidget(m_remainingLabel, 7, 0);
    lp->addWidget(m_stockLabel, 7, 1);
    lp->addWidget(m_vatLabel, 7, 2);
    QPushButton *ok = button(m_lineOkButton, QStringLiteral("Button2"), QStringLiteral("ตกลง"), m_linePanel);
    QPushButton *close = button(m_lineCloseButton, QStringLiteral("Button1"), QStringLiteral("จบ/ยกเลิก"), m_linePanel);
    connect(ok, &QPushButton::clicked, this, &Tmobile::Button2Click);
    connect(close, &QPushButton::clicked, this, &Tmobile::Button1Click);
    lp->addWidget(ok, 8, 2);
    lp->addWidget(close, 8, 3);
    // Earlier prices of the customer; OK and cancel are hidden while they are open.
    m_earlierPricePanel = new QFrame(m_linePanel);
    m_earlierPricePanel->setObjectName(QStringLiteral("Panel18"));
    m_earlierPricePanel->setFrameShape(QFrame::Box);
    auto *p18 = new QGridLayout(m_earlierPricePanel);
    p18->addWidget(new QLabel(QStringLiteral("ราคาเดิม"), m_earlierPricePanel), 0, 0, 1, 2);
    m_earlierPriceGrid = new QListWidget(m_earlierPricePanel);
    m_earlierPriceGrid->setObjectName(QStringLiteral("DBGrid5"));
    m_earlierPriceGrid->setFixedHeight(80);
    m_earlierPriceGrid->installEventFilter(this);
    p18->addWidget(m_earlierPriceGrid, 1, 0, 1, 2);
    button(m_useEarlierPriceButton, QStringLiteral("Button14"), QStringLiteral("ใช้ราคานี้"), m_earlierPricePanel);
    button(m_earlierPriceCancelButton, QStringLiteral("Button13"), QStringLiteral("ยกเลิก"), m_earlierPricePanel);
    connect(m_useEarlierPriceButton, &QPushButton::clicked, this, &Tmobile::Button14Click);
    connect(m_earlierPriceCancelButton, &QPushButton::clicked, this, &Tmobile::Button13Click);
    connect(m_earlierPriceGrid, &QListWidget::itemDoubleClicked, this, &Tmobile::Button14Click);
    p18->addWidget(m_useEarlierPriceButton, 2, 0);
    p18->addWidget(m_earlierPriceCancelButton, 2, 1);
    // Beside the boxes, where the lot list would be (the two are never open together).
    lp->addWidget(m_earlierPricePanel, 4, 4, 5, 1, Qt::AlignTop);
    m_earlierPricePanel->hide();
    m_linePanel->hide();

    buildSupervisorPanel();

    m_savedNotice = new QLabel(SalesMsg::lineSaved(), this);
    m_savedNotice->setObjectName(QStringLiteral("Panel19"));
    m_savedNotice->setAutoFillBackground(true);
    m_savedNotice->hide();
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &Tmobile::Timer1Timer);
    // A large document form: it takes the whole work area.
    Widgets::setOpensMaximised(this);
    resize(1000, 640);
}

void Tmobile::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        FormActivate();
}

void Tmobile::closeEvent(QCloseEvent *event)
{
    DocumentFormIsOpen = false;
    PickListTarget::clearIf(this);
    releaseConnection();
    QWidget::closeEvent(event);
}

// Every model and list that reads through the form's connection lets go of it first: closing a
// connection still held makes its queries cease to work.
void Tmobile::releaseConnection()
{
    if (m_conn.name().isEmpty())
        return; // released already, or never opened
    m_linesModel->clear();
    m_searchModel->clear();
    m_custModel->clear();
    m_productGrid->setModel(nullptr);
    delete m_productModel;
    m_productModel = nullptr;
    m_lotGrid->setModel(nullptr);
    delete m_lotModel;
    m_lotModel = nullptr;
    releaseQuotationList();
    m_list = DocumentList();
    m_conn.close();
}

QString Tmobile::headTextOfKind() const
{
    return m_head;
}

void Tmobile::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_supervisorPanel->hide();
    m_linePanel->hide();
    LockHeaderFields();
    m_kind = DocumentKind;
    SettingsRow settings;
    settings.load(db());
    m_haveVat = settings.value(QStringLiteral("HAVE_VAT"));
    // A VAT-registered shop sells and quotes in the VAT kinds.
    if (const auto k = docKindOf(m_kind); k && m_haveVat == QLatin1String("1") && docKindInfo(*k).isSaleOrQuotation())
        m_kind = int(docKindInfo(*k).withVat());
    DocumentKind = m_kind;
    OpenDocumentKind = m_kind;
    m_line5 = settings.value(QStringLiteral("LINE5"));
    m_view1 = settings.value(QStringLiteral("VIEW1"));
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT"));
    m_autoMix = settings.value(QStringLiteral("AUTO_MIX"));
    m_head = DocumentNumbering::seriesHead(db(), m_kind);
    m_editMode = EditMode::Normal;
    m_branch = BranchCode;
    m_stockSource = StockSource == QLatin1String("0") ? QStringLiteral("0") : BranchCode;
    if (const auto t = PriceLevels::readThresholds(db()))
        m_thresholds = *t;
    DocumentFormIsOpen = true;
    m_list = DocumentList(db(), m_kind, m_head);
    showMainPage();
    ApplyEnglishCaptions();

    const bool en = UiLanguage == QLatin1String("1");
    const bool thai = UiLanguage == QLatin1String("0");
    if (docKindOf(m_kind) == DocKind::SaleDeliveryOrder) {
        if (thai || en) {
            setWindowTitle(en ? QStringLiteral("Temp  DELIVERY  ORDER")
                              : QStringLiteral("ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER"));
            m_deliveryPrintButton->setText(en ? QStringLiteral("Delivery") : QStringLiteral("ใบส่งของ"));
            m_receiptPrintButton->setText(en ? QStringLiteral("Receive") : QStringLiteral("ใบเสร็จ"));
            m_documentSetButton->setText(QStringLiteral("------"));
        }
    } else if (docKindOf(m_kind) == DocKind::SaleTaxInvoice) {
        if (thai || en) {
            setWindowTitle(en ? QStringLiteral("TAX INVOICE ") : QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE "));
            m_deliveryPrintButton->setText(en ? QStringLiteral("Tax Invoice") : QStringLiteral("ใบส่งสินค้า/กำกับ"));
            m_receiptPrintButton->setText(en ? QStringLiteral("Receipt Tax") : QStringLiteral("ใบเสร็จ/กำกับ"));
            m_documentSetButton->setText(en ? QStringLiteral("Suite") : QStringLiteral("เอกสารชุด"));
        }
        m_returnReceiptButton->hide();
    } else {
        setWindowTitle(en ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา"));
        m_deliveryPrintButton->setText(en ? QStringLiteral("Quotation") : QStringLiteral("ใบเสนอราคา"));
        for (QPushButton *n : {m_receiptPrintButton, m_documentSetButton, m_depositPrintButton, m_returnReceiptButton})
            n->hide();
    }
    if (docKindInfo(m_kind).isQuotation()) {
        // The quotation becomes a sale from the sale form's search page, not from here: say where.
        const QString road = tr2(QStringLiteral("เปลี่ยนใบเสนอราคาเป็นใบขาย: ที่หน้าขายสินค้า กด ค้นหา → ดูใบเสนอราคา → "
                                                "สร้างใบขายจากใบเสนอราคา"),
                                 QStringLiteral("To turn a quotation into a sale: on the sale form press ค้นหา → "
                                                "ดูใบเสนอราคา → สร้างใบขายจากใบเสนอราคา"));
        setToolTip(road);
        m_searchButton->setToolTip(road);
    }
    if (windowTitle().isEmpty())
        setWindowTitle(docKindInfo(m_kind).isQuotation() ? QStringLiteral("ใบเสนอราคา") : QStringLiteral("ขายสินค้า"));
    const bool vat = docKindInfo(m_kind).vat && docKindOf(m_kind) != DocKind::CreditNote;
    m_labelVat->setVisible(vat);
    m_labelVatCaption->setVisible(vat);
    m_labelVatBaht->setVisible(vat);

    SetToolbarState(4);
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    m_bigTotal->show();
    m_billDiscountBox->setReadOnly(true);
    m_depositBox->setReadOnly(true);
    m_term->setEditText(QStringLiteral("    "));
    if (en) {
        m_term->clear();
        m_term->addItems(englishTerms());
        m_term->setCurrentIndex(0);
    }
    const bool staff = UserType.toInt() <= 3;
    m_deleteButton->setVisible(staff);
    m_editButton->setVisible(staff);
    if (CanEditSale) {
        OpenDocumentList();
        if (m_list.last())
            Data_MasterDataChange();
    }
    m_editButton->setEnabled(m_list.hasRow());
    m_deleteButton->setEnabled(m_list.hasRow());
    m_toolbar->show();
    m_pageScroll->show();
}

void Tmobile::ApplyEnglishCaptions()
{
    if (UiLanguage != QLatin1String("1"))
        return;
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
                                                               {m_showAllButton, "Show All"},
                                                               {m_showFoundButton, "Process"},
                                                               {m_searchBackButton, "Exit"},
                                                               {m_useCustomerButton, "Use Data"},
                                                               {m_customerCancelButton, "Cancel"},
                                                               {m_lineOkButton, "Post"},
                                                               {m_lineCloseButton, "Cancel"}};
    for (const auto &[n, c] : captions)
        n->setText(QLatin1String(c));
    const std::pair<QLabel *, const char *> labels[] = {{m_customerCodeLabel, "Customer No."},
                                                        {m_customerNameLabel, "Customer Name"},
                                                        {m_numberLabel, "Bill No."},
                                                        {m_dateLabel, "Bill Date"},
                                                        {m_creditLabel, "Credit"},
                                                        {m_dueDateLabel, "Due Date"},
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

void Tmobile::SetToolbarState(int state)
{
    m_toolbarState = state;
    const bool browse = state != 1;
    for (QPushButton *n : {m_addButton, m_exitButton, m_searchButton, m_editButton, m_deleteButton})
        n->setEnabled(browse);
    m_cancelButton->setEnabled(!browse);
    m_saveButton->setEnabled(!browse);
    m_navigator->setEnabled(browse && CanEditSale);
    if (state == 1) {
        m_refreshButton->setEnabled(false);
        m_customerFindButton->setEnabled(true);
        m_staffFindButton->setEnabled(true);
        for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton,
                               m_shortLabelButton, m_longLabelButton})
            n->hide();
    } else {
        m_refreshButton->setEnabled(true);
        for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
            n->show();
    }
    // Entry (Add, Edit) disables every print button: an unsaved document has no stored rows to
    // print. Browsing and saved: delivery and receipt on, the document set on tax invoices only.
    // Quotations print their own layout from the delivery button only; the debit-notice and
    // return prints are not written yet: those stay off. The deposit receipt (or loan slip) and the
    // billing notice serve both sales kinds.
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->property("printButton").toBool())
            b->setEnabled(false);
    if (state == 4 || state == 5) {
        const bool sale = docKindInfo(m_kind).isStockSale();
        m_deliveryPrintButton->setEnabled(sale || docKindInfo(m_kind).isQuotation());
        m_receiptPrintButton->setEnabled(sale);
        m_documentSetButton->setEnabled(docKindOf(m_kind) == DocKind::SaleTaxInvoice);
        m_debitNoticeButton->setEnabled(sale); // a quotation has no sale to bill
    }
    enableDocumentActions();
}

bool Tmobile::showsSavedDocument() const
{
    const QString number = m_numberBox->text().trimmed();
    return m_editMode == EditMode::Normal && (m_toolbarState == 4 || m_toolbarState == 5) && !number.isEmpty() &&
           !number.startsWith(QLatin1String("TEMP"));
}

// The deposit receipt, the return note, the product set and the box labels need a stored
// document on screen; the labels also a line of it.
void Tmobile::enableDocumentActions()
{
    const bool saved = showsSavedDocument();
    m_depositPrintButton->setEnabled(saved && docKindInfo(m_kind).isStockSale());
    m_returnReceiptButton->setEnabled(saved && docKindOf(m_kind) == DocKind::SaleDeliveryOrder);
    m_productSetButton->setEnabled(saved);
    for (QPushButton *n : {m_shortLabelButton, m_longLabelButton})
        n->setEnabled(saved && m_linesModel->rowCount() > 0);
}

PrintRequest Tmobile::shownDocumentRequest(int documentKind, int purpose) const
{
    PrintRequest r;
    r.documentNo = m_numberBox->text().trimmed();
    r.documentKind = documentKind;
    r.purpose = purpose;
    r.totalBeforeVat = m_totals.net;
    r.totalVat = m_totals.vat;
    r.totalBillDiscount = m_totals.billDiscount;
    r.totalAfterDiscount = m_totals.afterDiscount;
    r.grandTotal = m_totals.grand;
    r.vatText = m_labelVat->text();
    r.amountDueText = m_labelDue->text();
    r.amountDue = m_amountDue;
    return r;
}

void Tmobile::LockHeaderFields()
{
    for (QLineEdit *n : {m_customerCodeBox, m_telBox, m_customerNameBox, m_address1Box, m_address2Box, m_provinceBox,
                         m_zipBox, m_faxBox, m_remarkBox, m_dateBox, m_numberBox, m_orderRefBox, m_dueDateBox,
                         m_customerDiscountBox, m_gradeBox, m_attentionBox, m_cardBox, m_salespersonBox})
        n->setReadOnly(true);
}

void Tmobile::UnlockHeaderFields()
{
    for (QLineEdit *n :
         {m_customerCodeBox, m_telBox, m_remarkBox, m_dateBox, m_orderRefBox, m_customerDiscountBox, m_salespersonBox})
        n->setReadOnly(false);
    m_numberBox->setReadOnly(true);
    m_dueDateBox->setReadOnly(true);
}

void Tmobile::OpenDocumentList(const QString &at)
{
    const QString keep = m_list.current();
    m_list = DocumentList(db(), m_kind, m_head);
    // The shown document stays current only when the one asked for is not stored.
    if (!at.isEmpty() && m_list.locate(at))
        return;
    if (!keep.isEmpty())
        m_list.locate(keep);
}

void Tmobile::showMainPage()
{
    m_pages->setCurrentWidget(m_mainPage);
}

void Tmobile::SpeedButton10Click()
{
    printDocument(2);
}

void Tmobile::SpeedButton9Click()
{
    printDocument(1);
}

void Tmobile::SpeedButton7Click()
{
    printDocument(0);
}

void Tmobile::printDocument(int purpose)
{
    const QString number = m_numberBox->text().trimmed();
    // A document that was never saved has nothing stored to print.
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")))
        return;
    // Print settings take effect at the next print, so the layout code and the preview switch
    // are read now rather than kept from the window's opening.
    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error)) {
        Prompt::current().warn(error);
        return;
    }
    m_line5 = settings.value(QStringLiteral("LINE5")).trimmed();
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    const TradePrintChoice choice = chooseTradePrint(m_kind, purpose, m_line5, CustomerLayouts);

    // The print form reads the figures exactly as this window shows them.
    PrintRequest r;
    r.documentNo = number;
    r.documentKind = choice.documentKind;
    r.purpose = choice.purpose;
    r.itemCodeFlag = choice.itemCodeFlag;
    r.totalBeforeVat = m_totals.net;
    r.totalVat = m_totals.vat;
    r.totalBillDiscount = m_totals.billDiscount;
    r.totalAfterDiscount = m_totals.afterDiscount;
    r.grandTotal = m_totals.grand;
    r.vatText = m_labelVat->text();
    r.amountDueText = m_labelDue->text();
    r.amountDue = m_amountDue;
    r.applyToPrintVariables();

    if (choice.outcome == TradePrintChoice::Outcome::Message) {
        Prompt::current().warn(tradePrintNotSupportedMessage());
        return;
    }
    if (choice.outcome == TradePrintChoice::Outcome::Nothing)
        return;
    const QString layout = choice.printClass();
    if (layout.isEmpty())
        return;
    // The counting pass runs whatever VIEW1 says; the paged layouts read PrintPageCount.
    if (const QString counting = choice.countingPrintClass(); !counting.isEmpty())
        CountPrintPages([&counting] { return CreatePrintForm(counting); });
    // The preview is a window of its own: the print form outlives this window if need be and
    // releases itself when the preview closes.
    m_lastPrint = PrintTradeDocument(r, choice.alwaysPreview ? QStringLiteral("0") : m_view1, layout, nullptr);
}

// Deposit receipt, or the loan slip under the option loan-slip; always previewed.
void Tmobile::SpeedButton8Click()
{
    const QString number = m_numberBox->text().trimmed();
    if (!showsSavedDocument() || !docKindInfo(m_kind).isStockSale())
        return;
    const QString layout = depositPrintClass(CustomerLayouts);
    if (layout == QLatin1String("TfPrnEARN8")) {
        // The receipt prints the stored deposit and balance: a deposit on screen that is not
        // saved would print beside figures it does not match.
        QString error;
        const std::optional<Money> stored = SaleFormReads::storedDeposit(db(), number, &error);
        if (!stored) {
            Prompt::current().warn(error);
            return;
        }
        if (*stored != m_deposit) {
            Prompt::current().warn(depositNotSavedMessage());
            return;
        }
    }
    // Kind 1 prints as delivery order (1, 1), kind 2 as tax-invoice receipt (2, 2).
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(m_kind, m_kind), QStringLiteral("0"), layout, nullptr);
}

// The box labels act on the document shown, by its number in the request (not on what another
// window left in CurrentDocumentNo), and always preview; the label releases itself when its
// preview closes.
void Tmobile::BitBtn5Click()
{
    const int rows = m_linesModel->rowCount();
    if (rows == 0 || !showsSavedDocument())
        return;
    int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= rows)
        row = 0;
    PrintSelectedLine = m_linesModel->index(row, 8).data().toInt();
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(1, 1), QStringLiteral("0"), QStringLiteral("Tfprncover4s"));
}

void Tmobile::BitBtn6Click()
{
    if (m_linesModel->rowCount() == 0 || !showsSavedDocument())
        return;
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(1, 1), QStringLiteral("0"), QStringLiteral("Tfprncover8"));
}

// Return note of the delivery order shown: the letter layout with purpose 3, by VIEW1 as the
// settings hold it now.
void Tmobile::Button29Click()
{
    if (!showsSavedDocument() || !docKindInfo(m_kind).isStockSale())
        return;
    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error)) {
        Prompt::current().warn(error);
        return;
    }
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    m_lastPrint = PrintTradeDocument(shownDocumentRequest(1, 3), m_view1, QStringLiteral("TfPrnDO8"));
}

// Billing notice: a counting pass for "Page n/N", then by VIEW1. The form reads this document's
// figures from the request, as shown here at the click.
void Tmobile::Button31Click()
{
    const QString number = m_numberBox->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")) || (m_kind != 1 && m_kind != 2))
        return;
    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error)) {
        Prompt::current().warn(error);
        return;
    }
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    PrintRequest r;
    r.documentNo = number;
    r.documentKind = m_kind;
    r.purpose = 4;
    r.totalBeforeVat = m_totals.net;
    r.totalVat = m_totals.vat;
    r.totalBillDiscount = m_totals.billDiscount;
    r.totalAfterDiscount = m_totals.afterDiscount;
    r.grandTotal = m_totals.grand;
    r.vatText = m_labelVat->text();
    r.amountDueText = m_labelDue->text();
    r.amountDue = m_amountDue;
    r.applyToPrintVariables();
    const QString layout = QStringLiteral("TfPrnDO8_Rukka");
    CountPrintPages([&layout] { return CreatePrintForm(layout); });
    m_lastPrint = PrintTradeDocument(r, m_view1, layout, nullptr);
}

void Tmobile::navigate(int step)
{
    bool moved = false;
    switch (step) {
    case 0:
        moved = m_list.first();
        break;
    case 1:
        moved = m_list.prior();
        break;
    case 2:
        moved = m_list.next();
        break;
    default:
        moved = m_list.last();
        break;
    }
    if (moved)
        Data_MasterDataChange();
}

void Tmobile::clearCustomer()
{
    m_custNo.clear();
    m_custName.clear();
    m_custAttn.clear();
    m_custCard.clear();
    m_custBirth.clear();
    m_custGroup.clear();
    m_custCre.clear();
    m_custAdd1.clear();
    m_custAdd2.clear();
    m_custProvince.clear();
    m_custZip.clear();
    m_custTel.clear();
    m_custFax.clear();
    m_custDiscount = Money();
}

void Tmobile::loadCustomer(const QSqlRecord &row, bool fromDocument)
{
    auto v = [&row](const char *c) {
        const int i = row.indexOf(QLatin1String(c));
        return i < 0 ? QString() : row.value(i).toString();
    };
    m_custNo = v("CUST_NO");
    m_custName = v("CUST_NAME");
    m_custAttn = v("CUST_ATTN");
    m_custCard = v("CUST_CARD");
    m_custBirth = v("CUST_BIRTH");
    m_custGroup = v("CUST_GROUP");
    m_custAdd1 = v("CUST_ADD1");
    m_custAdd2 = v("CUST_ADD2");
    m_custProvince = v("CUST_ADD4");
    m_custZip = v("CUST_ZIP");
    m_custTel = v("CUST_TEL");
    m_custFax = v("CUST_FAX");
    if (!fromDocument) {
        m_custCre = v("CUST_CRE");
        m_custDiscount = Money::fromVariant(row.value(row.indexOf(QStringLiteral("CUST_DISC"))));
        m_lineDiscount = m_custDiscount;
    }
    CurrentCustomerNo = m_custNo;
}

bool Tmobile::lookupCustomer(const QString &column, const QString &value)
{
    const std::optional<QSqlRecord> row = SaleFormReads::customerRow(db(), column, value);
    if (!row)
        return false;
    loadCustomer(*row, false);
    return true;
}

void Tmobile::acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row)
{
    QSqlRecord upper;
    for (int i = 0; i < row.count(); ++i) {
        QSqlField f(row.fieldName(i).toUpper());
        f.setValue(row.value(i));
        upper.append(f);
    }
    if (registerName == QLatin1String("customer")) {
        loadCustomer(upper, false);
        m_term->setEditText(m_custCre);
        if (m_editMode == EditMode::Add)
            m_orderRefBox->clear();
        ShowDocumentHeader();
    } else if (registerName == QLatin1String("staff")) {
        const int i = upper.indexOf(QStringLiteral("SALE_NAME"));
        const int n = upper.indexOf(QStringLiteral("SALE_NO"));
        m_staffName = i < 0 ? QString() : upper.value(i).toString();
        m_staffNo = n < 0 ? QString() : upper.value(n).toString();
        m_salespersonBox->setText(m_staffName);
    }
}

void Tmobile::RefreshDueDate()
{
    m_docDate = m_dateBox->text();
    try {
        m_docDueDate = DueDateForTerm(m_docDate.trimmed(), m_term->currentText().trimmed());
    } catch (const ConversionError &) {
        m_docDueDate.clear();
    }
    m_record.due_date = m_docDueDate;
    m_dueDateBox->setText(m_docDueDate);
}

void Tmobile::showEmptyDocument()
{
    m_record = DocumentHeaderRecord();
    clearCustomer();
    m_docNumber.clear();
    m_docDate.clear();
    m_docDueDate.clear();
    ShowDocumentHeader();
}

void Tmobile::showChosenCustomer()
{
    m_term->setEditText(m_custCre);
    RefreshDueDate();
    if (m_editMode == EditMode::Add)
        m_orderRefBox->clear();
    ShowDocumentHeader();
}

void Tmobile::showLineCodeBoxes()
{
    m_freeNameBox->hide();
    m_freeNameLabel->hide();
    for (QLineEdit *n : {m_productCodeBox, m_lotBox, m_purchasePriceBox, m_remainingBox})
        n->setEnabled(true);
}

void Tmobile::ShowDocumentHeader()
{
    m_bigTotal->setText(QStringLiteral("0.00"));
    m_customerCodeBox->setText(m_custNo);
    m_customerNameBox->setText(m_custName);
    m_gradeBox->setText(m_custGroup);
    m_attentionBox->setText(m_custAttn);
    m_cardBox->setText(m_custCard);
    m_address1Box->setText(m_custAdd1);
    m_address2Box->setText(m_custAdd2);
    m_provinceBox->setText(m_custProvince);
    m_zipBox->setText(m_custZip);
    m_telBox->setText(m_custTel);
    m_faxBox->setText(m_custFax);
    m_remarkBox->setText(m_record.remark);
    m_numberBox->setText(m_docNumber);
    m_dateBox->setText(m_docDate);
    m_customerDiscountBox->setText(m_lineDiscount.toString(2));
    if (m_editMode == EditMode::Normal)
        m_term->setEditText(m_record.cust_cre);
    else if (!m_custCre.isEmpty())
        m_term->setEditText(m_custCre);
    if (m_editMode == EditMode::Normal)
        m_salespersonBox->setText(m_staffName);
    m_dueDateBox->setText(m_docDueDate);
    if (m_editMode == EditMode::Normal)
        m_orderRefBox->setText(m_record.ref_order);
    m_billDiscountBox->setText(m_typedBillDiscount.toString(2));
    m_depositBox->setText(m_deposit.toString(2));
    RecalculateDocumentTotals(m_docNumber);
}

void Tmobile::RecalculateDocumentTotals(const QString &number)
{
    showDocumentLines(number, std::nullopt);
}

void Tmobile::showDocumentLines(const QString &number, const std::optional<DocumentTotals> &known)
{
    m_docNumber = m_numberBox->text();
    if (m_docNumber.isEmpty())
        m_docNumber = number;
    ReloadDocumentLines();
    const auto t =
        known ? known
              : DocumentTotalsStore::compute(db(), m_kind, m_docNumber, m_typeVat, m_typedBillDiscount, m_deposit);
    if (t) {
        const Money keepDue = m_amountDue;
        m_totals = *t;
        m_amountDue = t->amountDueSet ? t->amountDue : keepDue;
    }
    showTotals();
}

void Tmobile::showTotals()
{
    m_labelNet->setText(m_totals.net.toDisplay());
    m_billDiscountBox->setText(m_totals.billDiscount.toString(2));
    m_labelVat->setText(m_totals.vat.toDisplay());
    m_labelDue->setText(m_amountDue.toDisplay());
    m_bigTotal->setText(m_labelDue->text());
    setDocumentTotals(m_totals.net, m_totals.vat, m_totals.billDiscount, m_totals.afterDiscount, m_totals.grand);
}

void Tmobile::ReloadDocumentLines()
{
    m_linesModel->setQuery(SaleFormReads::documentLines(db(), m_kind, m_numberBox->text()));
    while (m_linesModel->canFetchMore())
        m_linesModel->fetchMore();
    const bool en = UiLanguage == QLatin1String("1");
    const QStringList th = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),  QStringLiteral("Lot/S/N"),
                            QStringLiteral("จำนวน"),   QStringLiteral("หน่วย"),    QStringLiteral("ราคา/หน่วย"),
                            QStringLiteral("ส่วนลด %"), QStringLiteral("จำนวนเงิน")};
    const QStringList eng = {QStringLiteral("Product No"),   QStringLiteral("Product Name"),
                             QStringLiteral("Lot No - S/N"), QStringLiteral("Qty"),
                             QStringLiteral("Unit"),         QStringLiteral("Unit Price"),
                             QStringLiteral("Disc %"),       QStringLiteral("Amount")};
    for (int i = 0; i < 8; ++i)
        m_linesModel->setHeaderData(i, Qt::Horizontal, en ? eng[i] : th[i]);
    m_linesGrid->setColumnHidden(8, true);
    enableDocumentActions();
}

void Tmobile::DataSource4DataChange()
{
    m_line = DocumentLine();
    const int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= m_linesModel->rowCount() || m_skipLineRead)
        return;
    const qint64 id = m_linesModel->index(row, 8).data().toLongLong();
    if (auto line = SaleFormReads::lineById(db(), m_kind, id))
        m_line = std::move(*line);
}

void Tmobile::Data_MasterDataChange()
{
    m_bigTotal->setText(QStringLiteral("0.00"));
    if (m_editMode != EditMode::Normal) {
        if (m_editMode == EditMode::Add)
            m_record.inv_no = m_docTempNumber;
        return;
    }
    const QString number = m_list.current();
    m_numberBox->setText(number);
    const QString keepOffice = m_record.of_no;
    const auto rec = DocumentHeaderStore::load(db(), m_kind, number);
    m_record = rec ? *rec : DocumentHeaderRecord();
    if (!rec)
        m_record.inv_no = number;
    m_docNumber = number;
    m_docDate = m_record.inv_date;
    m_docTime = m_record.inv_time;
    m_docDueDate = m_record.due_date;
    m_docVatRate = m_record.tax_rate;
    m_lineDiscount = m_record.cust_disc;
    m_deposit = m_record.earn;
    m_typedBillDiscount = m_record.discount;
    m_staffNo = m_record.sale_no;
    m_staffName = m_record.sale_name;
    Q_UNUSED(keepOffice);
    clearCustomer();
    if (!m_record.cust_no.isEmpty())
        lookupCustomer(QStringLiteral("cust_no"), m_record.cust_no);
    if (!m_custNo.isEmpty()) {
        m_custCre = m_record.cust_cre;
        m_custDiscount = m_record.cust_disc;
    }
    CurrentCustomerNo = m_custNo;
    ShowDocumentHeader();
    m_bigTotal->setText(m_record.sum_total.toDisplay());
    const bool vat = docKindInfo(m_kind).vat && docKindOf(m_kind) != DocKind::CreditNote;
    m_labelVat->setVisible(vat);
    m_labelVatCaption->setVisible(vat);
    m_labelVatBaht->setVisible(vat);
    CurrentDocumentNo = m_record.inv_no;
}

void Tmobile::setLinesEditable(bool on)
{
    m_billDiscountBox->setReadOnly(!on || m_kind % 2 == 0);
    m_depositBox->setReadOnly(!on);
}

void Tmobile::NewDocument()
{
    m_editMode = EditMode::Add;
    m_custDiscount = Money();
    m_staffName.clear();
    m_staffNo.clear();
    UnlockHeaderFields();
    SetToolbarState(1);
    for (QLineEdit *n : {m_numberBox, m_dateBox, m_orderRefBox, m_dueDateBox, m_remarkBox, m_customerCodeBox,
                         m_customerNameBox, m_gradeBox, m_attentionBox, m_cardBox, m_address1Box, m_address2Box,
                         m_provinceBox, m_zipBox, m_telBox, m_faxBox})
        n->clear();
    clearCustomer();
    m_customerDiscountBox->setText(QStringLiteral("0"));
    m_billDiscountBox->setText(QStringLiteral("0"));
    m_depositBox->setText(QStringLiteral("0"));
    m_term->setEditText(QString());
    m_salespersonBox->setText(LoginStaffName);
    m_docTempNumber = DocumentNumbering::tempNumber();
    m_record = DocumentHeaderRecord();
    m_totals = DocumentTotals();
    m_amountDue = Money();
    m_deposit = Money();
    m_typedBillDiscount = Money();
    m_lineDiscount = Money();
    m_docDate = FormatThaiDate(Clock::today());
    m_numberBox->setText(m_docTempNumber);
    m_dateBox->setText(m_docDate);
    RecalculateDocumentTotals(m_docTempNumber);
    m_docVatRate = m_kind % 2 == 0 ? Money::fromString(VatRateText) : Money();
    m_record.tax_rate = m_docVatRate;
    m_labelNet->clear();
    m_labelVat->clear();
    m_labelDue->clear();
    m_bigTotal->clear();
    setLinesEditable(true);
    m_docNumber = m_docTempNumber;
    m_record.inv_no = m_docTempNumber;
    m_record.inv_type = QString::number(m_kind);
    m_customerCodeBox->setFocus();
}

void Tmobile::SpeedButton1Click()
{
    NewDocument();
    if (SkinRent == QLatin1String("1") && !m_quotationTransfer) {
        QPointer<Tmobile> self(this);
        CustomerRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Cust_Sql"));
        if (!self)
            return;
        StaffRegisterMode = QStringLiteral("2");
        openRegister(QStringLiteral("TRef_Sale_Sql"));
        if (!self)
            return;
        m_customerCodeBox->setFocus();
    }
}

void Tmobile::SpeedButton4Click()
{
    if (!m_list.hasRow())
        return;
    SetToolbarState(1);
    m_editMode = EditMode::Edit;
    UnlockHeaderFields();
    setLinesEditable(true);
    m_salespersonBox->setFocus();
}

void Tmobile::SpeedButton6Click()
{
    m_quotationTransfer = false;
    m_transferQuotation.reset();
    m_editMode = EditMode::Normal;
    LockHeaderFields();
    showMainPage();
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton})
        n->show();
    setLinesEditable(false);
    SetToolbarState(4);
    if (m_list.last()) {
        Data_MasterDataChange();
    } else {
        showEmptyDocument();
    }
    m_editButton->setEnabled(m_list.hasRow());
}

void Tmobile::SpeedButton5Click()
{
    m_toolbar->hide();
    m_pages->setCurrentWidget(m_searchPage);
    auto *e = m_searchTextBox;
    e->clear();
    e->setFocus();
}

void Tmobile::SpeedButton2Click()
{
    close();
}

void Tmobile::Button22Click()
{
    OpenDocumentList();
    if (m_list.hasRow())
        Data_MasterDataChange();
}

void Tmobile::Button10Click()
{
    m_salespersonBox->setFocus();
    CustomerRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Cust_Sql"));
}

void Tmobile::Button27Click()
{
    m_salespersonBox->setFocus();
    StaffRegisterMode = QStringLiteral("2");
    openRegister(QStringLiteral("TRef_Sale_Sql"));
}

void Tmobile::openRegister(const QString &key)
{
    PickListTarget::setActive(this);
    QPointer<QWidget> w = FormRegistry::instance().create(key, this);
    if (!w) {
        CustomerRegisterMode = QStringLiteral("0");
        StaffRegisterMode = QStringLiteral("0");
        return;
    }
    // A window of its own over this form (a child widget would sit unseen in the form's corner),
    // modal until it closes; its close hands the row back and frees it.
    w->setWindowFlag(Qt::Window, true);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->adjustSize();
    QRect place(QPoint(0, 0), w->size());
    place.moveCenter(window()->frameGeometry().center());
    if (const QScreen *screen = window()->screen()) {
        const QRect avail = screen->availableGeometry();
        place.moveLeft(qMax(avail.left(), qMin(place.left(), avail.right() - place.width())));
        place.moveTop(qMax(avail.top(), qMin(place.top(), avail.bottom() - place.height())));
    }
    w->move(place.topLeft());
    QEventLoop loop;
    connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    w->activateWindow();
    loop.exec();
    // The keyboard comes back to the form (the next register, or the box it focuses).
    window()->activateWindow();
}

void Tmobile::Panel5Click()
{
    close();
}

void Tmobile::ComboBox3Enter()
{
    if (m_editMode == EditMode::Normal) {
        m_orderRefBox->setFocus();
        return;
    }
    QPalette p = m_salespersonBox->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    m_salespersonBox->setPalette(p);
}

void Tmobile::ComboBox3Exit()
{
    m_salespersonBox->setPalette(QPalette());
    resolveSalespersonEntry();
}

void Tmobile::resolveSalespersonEntry()
{
    if (m_editMode == EditMode::Normal)
        return;
    // The box holds the name; a staff code typed into it is turned into that person's name.
    const QString typed = m_salespersonBox->text().trimmed();
    if (typed.isEmpty())
        return;
    if (const auto name = SaleFormReads::staffNameForEntry(db(), typed); name && *name != typed)
        m_salespersonBox->setText(*name);
}

void Tmobile::Button88Click()
{
    // A save reached without leaving these boxes still refuses text that is no number rather
    // than storing 0 for it.
    for (QLineEdit *box : {m_billDiscountBox, m_depositBox})
        if (!box->isReadOnly() && !Money::parse(box->text())) {
            typedAmount(box);
            return;
        }
    HeaderSaveInput in;
    in.kind = m_kind;
    in.mode = m_editMode;
    in.record = m_record;
    in.shownNumber = m_numberBox->text();
    in.dateText = m_dateBox->text();
    in.termText = m_term->currentText();
    resolveSalespersonEntry(); // saved by its shortcut, the box may not have been left
    in.salesName = m_salespersonBox->text();
    in.customerNo = m_custNo;
    in.customerName = m_custName;
    in.customerCard = m_custCard;
    in.customerDiscount = m_custDiscount;
    in.orderRef = m_orderRefBox->text();
    in.remark = m_remarkBox->text();
    in.deposit = Money::fromString(m_depositBox->text());
    in.billDiscount = Money::fromString(m_billDiscountBox->text());
    in.typeVat = m_typeVat;
    in.officeCode = OfficeCode;
    in.vatRateText = VatRateText;

    Prompt &p = Prompt::current();
    // A quotation being copied saves header, number and lines in one transaction.
    const bool transferring = m_quotationTransfer && m_transferQuotation && m_editMode == EditMode::Add;
    bool focusTerm = false;
    QString staffNo;
    const QStringList refusals = HeaderSave::validate(db(), in, &focusTerm, &staffNo);
    if (!refusals.isEmpty()) {
        if (refusals.first() != SalesMsg::badDate() && refusals.first() != SalesMsg::emptyTerm())
            showMainPage();
        for (const QString &m : refusals)
            p.warn(m);
        if (transferring)
            p.warn(QuotationTransfer::notDoneMessage());
        if (focusTerm)
            m_term->setFocus();
        return;
    }
    showMainPage();
    in.staffNo = staffNo;
    HeaderSave::Result r;
    // The series is read once, under its lock inside the save; a series without a number of its
    // head comes back for the first counter, asked once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        r = transferring ? QuotationTransfer::save(db(), in, *m_transferQuotation, m_branch)
                         : HeaderSave::save(db(), in);
        if (in.mode == EditMode::Add && r.seriesUnreadable) {
            m_docNumberValid = false;
            if (!SalesMsg::numberingFailed().isEmpty())
                p.warn(SalesMsg::numberingFailed());
            p.warn(SalesMsg::numberUnusable());
            return;
        }
        if (r.status != HeaderSave::Status::NeedsFirstNumber || in.firstCounter)
            break;
        const auto answer =
            p.askText(SalesMsg::firstNumberText(), QStringLiteral("000001"), false, SalesMsg::firstNumberTitle());
        in.firstCounter = answer.value_or(QStringLiteral("000001"));
        for (const QString &m : HeaderSave::checkFirstNumber(*in.firstCounter))
            p.warn(m);
    }
    if (in.mode == EditMode::Add) {
        m_docNextNumber = r.nextNumber;
        m_docNumberValid = r.numberValid;
    }
    for (const QString &m : r.messages)
        p.warn(m);
    if (r.status != HeaderSave::Status::Ok) {
        m_bigTotal->setText(m_labelDue->text());
        return;
    }
    m_record = r.saved;
    m_quotationTransfer = false;
    m_editMode = EditMode::Normal;
    SetToolbarState(5);
    m_customerFindButton->setEnabled(false);
    m_staffFindButton->setEnabled(false);
    for (QPushButton *n : {m_lineAddButton, m_lineDeleteButton, m_lineEditButton, m_productSetButton})
        n->show();
    LockHeaderFields();
    setLinesEditable(false);
    OpenDocumentList(r.saved.inv_no);
    CurrentDocumentNo = r.saved.inv_no;
    Data_MasterDataChange();
    m_bigTotal->setText(m_labelDue->text());
    if (transferring)
        finishQuotationTransfer(r.saved.inv_no);
}

void Tmobile::SpeedButton3Click()
{
    if (!m_list.hasRow())
        return;
    Prompt &p = Prompt::current();
    if (!p.askYesNo(SalesMsg::deleteAsk()))
        return;
    const QString number = m_numberBox->text();
    if (DocumentDelete::lineCount(db(), m_kind, number) > 0) {
        p.warn(SalesMsg::deleteHasLines());
        SetToolbarState(4);
        return;
    }
    const bool confirm = p.askYesNo(SalesMsg::deleteConfirm());
    QString err;
    const DocumentDelete::Status s = DocumentDelete::remove(db(), m_kind, number, confirm, &err);
    if (s == DocumentDelete::Status::HasLines)
        p.warn(SalesMsg::deleteHasLines());
    else if (s == DocumentDelete::Status::ResetFailed || s == DocumentDelete::Status::Failed)
        p.warn(SalesMsg::resetFailed());
    if (s == DocumentDelete::Status::Deleted) {
        OpenDocumentList();
        if (m_list.last()) {
            Data_MasterDataChange();
        } else {
            m_list.clear();
            showEmptyDocument();
        }
    }
    SetToolbarState(4);
    m_editButton->setEnabled(m_list.hasRow());
}

void Tmobile::Edit2KeyPress()
{
    if (m_editMode == EditMode::Normal)
        return;
    auto *box = m_customerCodeBox;
    const QString code = box->text().trimmed();
    if (code.isEmpty()) {
        m_toolbar->hide();
        m_pages->setCurrentWidget(m_custPage);
        m_custSearchBy->button(1)->setChecked(true);
        m_custModel->setQuery(SaleFormReads::customersByName(db()));
        m_customerSearchBox->setFocus();
        return;
    }
    if (!lookupCustomer(QStringLiteral("cust_no"), code)) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        box->clear();
        box->setFocus();
        return;
    }
    showChosenCustomer();
    m_salespersonBox->setFocus();
}

void Tmobile::Edit13KeyPress()
{
    if (m_editMode == EditMode::Normal)
        return;
    auto *box = m_telBox;
    const QString tel = box->text().trimmed();
    if (tel.isEmpty())
        return;
    if (!lookupCustomer(QStringLiteral("cust_tel"), tel)) {
        Prompt::current().warn(SalesMsg::telNotFound());
        box->clear();
    } else {
        showChosenCustomer();
    }
    m_faxBox->setFocus();
}

void Tmobile::ComboBox1Click()
{
    if (m_editMode == EditMode::Normal)
        return;
    resolveSalespersonEntry();
    m_staffName = m_salespersonBox->text();
    m_staffNo = HeaderSave::StaffNoByName(db(), m_staffName).value_or(QString());
    RefreshDueDate();
    m_dueDateBox->setFocus();
}

void Tmobile::DBEdit1Exit()
{
    if (m_editMode == EditMode::Normal)
        return;
    m_record.inv_date = m_dateBox->text();
    RefreshDueDate();
}

std::optional<Money> Tmobile::typedAmount(QLineEdit *box)
{
    if (box->isReadOnly())
        return std::nullopt;
    const auto v = Money::parse(box->text());
    if (!v) {
        Prompt::current().warn(SalesMsg::dataError());
        box->setText(QStringLiteral("0.00"));
        box->setFocus();
    }
    return v;
}

void Tmobile::Edit8Exit()
{
    const auto v = typedAmount(m_billDiscountBox);
    if (!v)
        return;
    m_typedBillDiscount = v->isNegative() ? Money() : *v;
    RecalculateDocumentTotals(m_numberBox->text());
}

void Tmobile::Edit16Exit()
{
    auto *box = m_depositBox;
    const auto v = typedAmount(box);
    if (!v)
        return;
    m_deposit = v->isNegative() ? Money() : *v;
    if (v->isNegative())
        box->setText(QStringLiteral("0.00"));
    RecalculateDocumentTotals(m_numberBox->text());
}

void Tmobile::Edit26KeyPress()
{
    auto *box = m_customerSearchBox;
    const QString text = box->text();
    for (int r = 0; r < m_custModel->rowCount(); ++r) {
        const QString code = m_custModel->index(r, 0).data().toString();
        const QString name = m_custModel->index(r, 1).data().toString();
        const bool hit =
            m_custSearchBy->checkedId() == 0 ? code.compare(text, Qt::CaseInsensitive) == 0 : name.startsWith(text);
        if (hit) {
            m_custGrid->selectRow(r);
            box->setText(m_custSearchBy->checkedId() == 0 ? code : name);
            break;
        }
    }
    m_useCustomerButton->setFocus();
}

void Tmobile::Button7Click()
{
    m_toolbar->show();
    showMainPage();
    const int row = m_custGrid->currentIndex().row();
    const QString code = row >= 0 ? m_custModel->index(row, 0).data().toString() : QString();
    if (code.isEmpty() || !lookupCustomer(QStringLiteral("cust_no"), code)) {
        Prompt::current().warn(SalesMsg::customerNotFoundSearch());
        auto *box = m_customerCodeBox;
        box->clear();
        box->setFocus();
        return;
    }
    m_term->setEditText(m_custCre);
    RefreshDueDate();
    m_orderRefBox->clear();
    ShowDocumentHeader();
    m_salespersonBox->setFocus();
}

void Tmobile::Button3Click()
{
    m_toolbar->show();
    showMainPage();
    m_customerCodeBox->setFocus();
}

void Tmobile::RadioGroup3Click()
{
    auto *box = m_searchTextBox;
    box->setText(m_searchBy->checkedId() == DocumentSearch::Number ? m_head : QString());
    box->setFocus();
}

void Tmobile::Button24Click()
{
    Query q(db(), DocumentSearch::sql(db(), m_kind, m_searchBy->checkedId(), false));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.exec();
    m_searchModel->setQuery(std::move(q.raw()));
}

void Tmobile::Button25Click()
{
    const QString text = m_searchTextBox->text();
    if (text.isEmpty()) {
        Prompt::current().warn(SalesMsg::noSearchData());
        return;
    }
    const int c = m_searchBy->checkedId();
    const auto amount = Money::parse(text);
    if (c == DocumentSearch::Amount && !amount) {
        Prompt::current().warn(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        m_searchTextBox->setFocus();
        return;
    }
    Query q(db(), DocumentSearch::sql(db(), m_kind, c, true));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.bind(QStringLiteral(":mText"), c == DocumentSearch::Amount ? QVariant(amount.value_or(Money()).toSql())
                                                                 : QVariant(DocumentSearch::pattern(c, text)));
    q.exec();
    m_searchModel->setQuery(std::move(q.raw()));
    m_searchBackButton->setFocus();
}

void Tmobile::DBGrid4CellClick()
{
    const int row = m_searchGrid->currentIndex().row();
    if (row < 0)
        return;
    m_searchTextBox->setText(m_searchModel->index(row, m_searchBy->checkedId()).data().toString());
}

void Tmobile::Button6Click()
{
    const int row = m_searchGrid->currentIndex().isValid() ? m_searchGrid->currentIndex().row() : 0;
    if (m_searchModel->rowCount() == 0) {
        Prompt::current().warn(SalesMsg::noSearchData());
    } else if (m_list.locate(m_searchModel->index(row, 0).data().toString())) {
        Data_MasterDataChange();
    }
    m_toolbar->show();
    showMainPage();
}

bool Tmobile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == m_productCodeBox)
        MaskEdit1Enter();
    if (watched == m_salespersonBox && event->type() == QEvent::FocusIn)
        ComboBox3Enter();
    if (watched == m_salespersonBox && event->type() == QEvent::FocusOut)
        ComboBox3Exit();
    if (watched == m_closeStrip && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Panel5Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == m_productGrid)
                DBGrid3KeyPress();
            else if (watched == m_lotGrid)
                DBGrid6KeyPress();
            else if (watched == m_earlierPriceGrid)
                Button14Click();
            else if (watched == m_secondDescriptionBox || watched == m_freeNameBox)
                m_quantityBox->setFocus();
            else if (watched == m_unitBox)
                m_unitPriceBox->setFocus();
            else if (watched == m_unitPriceBox)
                m_discountBox->setFocus();
            else if (watched == m_customerCodeBox)
                Edit2KeyPress();
            else if (watched == m_telBox || watched == m_attentionBox)
                Edit13KeyPress();
            else if (watched == m_term) {
                ComboBox1Click();
                return true;
            } else if (watched == m_customerSearchBox)
                Edit26KeyPress();
            else if (watched == m_searchTextBox)
                m_showFoundButton->setFocus();
            else if (watched == m_productCodeBox)
                MaskEdit1KeyPress();
            else if (watched == m_lotBox) {
                LocateProductForLine();
                m_quantityBox->setFocus();
            } else if (watched == m_quantityBox) {
                Edit5Exit();
                (m_lineStockFlag == QLatin1String("1") ? m_unitPriceBox : m_unitBox)->setFocus();
            } else if (watched == m_discountBox)
                m_lineOkButton->setFocus();
            else if (watched == m_customerNameBox || watched == m_gradeBox)
                m_address1Box->setFocus();
            else if (watched == m_address1Box)
                m_address2Box->setFocus();
            else if (watched == m_address2Box)
                m_provinceBox->setFocus();
            else if (watched == m_provinceBox)
                m_zipBox->setFocus();
            else if (watched == m_zipBox)
                m_telBox->setFocus();
            else if (watched == m_numberBox)
                m_dateBox->setFocus();
            else if (watched == m_dateBox) {
                DBEdit1Exit();
                m_term->setFocus();
            } else if (watched == m_dueDateBox)
                m_salespersonBox->setFocus();
            else if (watched == m_salespersonBox)
                m_orderRefBox->setFocus();
            else if ((watched == m_depositBox || watched == m_customerDiscountBox) && m_editMode != EditMode::Normal)
                m_saveButton->setFocus();
            else if (watched == m_billDiscountBox && m_editMode != EditMode::Normal)
                m_saveButton->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- lines

void Tmobile::BitBtn1Click()
{
    const QString number = m_numberBox->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")) || !m_list.hasRow())
        return;
    m_lineMode = EditMode::Add;
    ResetLineVariables();
    CurrentDocumentNo = number;
    OpenLineEntryPanel(2);
}

void Tmobile::BitBtn4Click()
{
    const QString number = m_numberBox->text().trimmed();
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
    doc.customerNo = m_custNo;
    doc.billDiscount = m_typedBillDiscount;
    doc.deposit = m_deposit;
    QPointer<Tmobile> self(this);
    auto *w = new Tfsuit(
        db(), doc,
        [self, number] {
            if (!self)
                return;
            self->m_lineMode = EditMode::Add;
            self->RecalculateDocumentTotals(number);
            self->m_lineMode = EditMode::Normal;
        },
        this);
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
    DataSource4DataChange();
    if (m_line.autoId == 0) {
        if (UiLanguage == QLatin1String("0") || UiLanguage == QLatin1String("1"))
            Prompt::current().warn(SalesMsg::noLineToEdit());
        return;
    }
    if (m_line.pro_no.isEmpty()) {
        Prompt::current().warn(SalesMsg::lineNotEditable());
        return;
    }
    m_lineMode = EditMode::Edit;
    m_toolbar->setEnabled(false);
    CurrentDocumentNo = m_numberBox->text().trimmed();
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
    const QString number = m_numberBox->text();
    const LineSave::Result r =
        LineSave::remove(db(), m_kind, m_typeVat, number, m_line.autoId, m_typedBillDiscount, m_deposit, m_autoMix);
    p.inform(r.message);
    RecalculateDocumentTotals(number);
}

void Tmobile::ResetLineVariables()
{
    if (m_lineMode != EditMode::Add)
        return;
    m_toolbar->setEnabled(false);
    m_line = DocumentLine();
    m_line.inv_no = m_docNumber;
    m_line.pro_qty = Money::fromInt(1);
    m_line.discount = m_custDiscount;
}

void Tmobile::showStockIndicator(bool tracked)
{
    m_stockLabel->setText(tracked ? QStringLiteral("  <Update Stock>") : QStringLiteral("  <Not Update Stock>"));
    m_stockLabel->setStyleSheet(tracked ? QStringLiteral("background: blue; color: white;")
                                        : QStringLiteral("background: white;"));
}

void Tmobile::OpenLineEntryPanel(int mode)
{
    // Each line starts with the lot box open and the lot list and earlier prices closed.
    m_lotGrid->hide();
    m_lotModel->clear();
    hideEarlierPrices();
    m_lotBox->setReadOnly(false);
    m_lotBox->setStyleSheet(QString());
    m_lotButton->setText(tr2(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N")));
    m_linePanel->move(254, 168);
    m_linePanel->adjustSize();
    m_linePanel->show();
    m_linePanel->raise();
    auto *name = m_freeNameBox;
    name->clear();
    showLineCodeBoxes();
    m_purchasePriceBox->setText(QStringLiteral("0"));
    m_productSearchBy->button(0)->setChecked(true);
    m_editedProNo = m_line.pro_no;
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
        m_productGrid->setModel(m_productModel);
    }
    auto *box = m_productCodeBox;
    if (mode == 1) {
        box->setText(m_line.pro_no);
        m_discountBox->setText(m_line.discount.toString(2));
        m_productGrid->setEnabled(false);
        PickProductForLine();
    } else {
        box->clear();
        for (QLineEdit *n : {m_lotBox, m_secondDescriptionBox, m_unitPriceBox})
            n->clear();
        m_quantityBox->setText(QStringLiteral("1"));
        m_unitPriceBox->setText(QStringLiteral("0"));
        m_discountBox->setText(m_custDiscount.toString(2));
        m_remainingBox->setText(QStringLiteral("1"));
        m_productGrid->setEnabled(true);
        m_line.warn_term.clear();
    }
    box->setFocus();
}

void Tmobile::MaskEdit1KeyPress()
{
    auto *box = m_productCodeBox;
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        if (m_lineMode != EditMode::Edit)
            PrepareNonStockLine();
        return;
    }
    const int mode = m_productSearchBy->checkedId();
    if (mode == 0) {
        // The row found for the typed code is the one the pick fills the panel from.
        const auto product = ProductPick::resolveProduct(db(), text);
        if (!product || product->proNo.isEmpty()) {
            Prompt::current().warn(SalesMsg::productNotFound());
            box->selectAll();
            return;
        }
        box->setText(product->proNo);
        pickProductForLine(product);
        m_quantityBox->setFocus();
        return;
    }
    m_productModel->setOrderColumn(mode == 1 ? QStringLiteral("pro_name") : QStringLiteral("pro_group"));
    const int row = m_productModel->findPrefix(text);
    if (row >= 0)
        m_productGrid->selectRow(row);
    m_productGrid->setFocus();
}

// An item that is not kept in stock: typed name and unit, no stock effect on the product.
void Tmobile::PrepareNonStockLine()
{
    m_purchasePriceBox->setText(QStringLiteral("0"));
    m_remainingBox->setText(QStringLiteral("0"));
    for (QLineEdit *n : {m_productCodeBox, m_lotBox, m_purchasePriceBox, m_remainingBox})
        n->setEnabled(false);
    auto *name = m_freeNameBox;
    name->clear();
    name->show();
    m_freeNameLabel->show();
    m_lineStockFlag = QStringLiteral("0");
    m_lineOldQty = Money();
    m_lineRemainingQty = Money();
    m_productGrid->setEnabled(false);
    m_unitBox->clear();
    m_quantityBox->setText(QStringLiteral("1"));
    m_unitPriceBox->setText(QStringLiteral("0"));
    m_discountBox->setText(QStringLiteral("0"));
    m_line.pro_no.clear();
    m_line.tax_rate = Money::fromDouble(VatRate);
    m_vatLabel->setText(m_line.tax_rate.toString(2) + QStringLiteral(" %"));
    showStockIndicator(false);
    name->setFocus();
}

void Tmobile::DBGrid3CellClick()
{
    const int row = m_productGrid->currentIndex().row();
    if (row < 0 || !m_productModel)
        return;
    m_productCodeBox->setText(m_productModel->keyAt(row));
    m_productSearchBy->button(0)->setChecked(true);
    PickProductForLine();
    m_quantityBox->setFocus();
}

void Tmobile::RadioGroup1Click()
{
    if (m_productModel) {
        static const QString cols[] = {QStringLiteral("pro_no"), QStringLiteral("pro_name"),
                                       QStringLiteral("pro_group")};
        m_productModel->setOrderColumn(cols[qBound(0, m_productSearchBy->checkedId(), 2)]);
    }
    m_productCodeBox->setFocus();
}

bool Tmobile::PickProductForLine()
{
    return pickProductForLine(std::nullopt);
}

bool Tmobile::pickProductForLine(const std::optional<ProductRow> &known)
{
    m_custGroup = m_gradeBox->text().trimmed();
    const QString code = m_productCodeBox->text().trimmed();
    if (m_lineMode == EditMode::Edit && code != m_editedProNo) {
        // The line keeps its product: the pick of another one is refused.
        Prompt::current().warn(SalesMsg::otherProductOnEdit());
        m_productCodeBox->setText(m_editedProNo);
        return false;
    }
    const bool editingOwn = m_lineMode == EditMode::Edit;
    SalePickInput in;
    in.kind = m_kind;
    in.code = code;
    in.editing = editingOwn;
    in.editLot = m_line.attrib;
    in.editQuantity = m_line.pro_qty;
    in.editUnitPrice = m_line.unit_price;
    in.editDiscount = m_line.discount;
    in.customerDiscount = m_custDiscount;
    in.grade = m_custGroup;
    in.thresholds = m_thresholds;
    in.known = known;
    const SalePick pick = ProductPick::forSale(db(), in);
    if (!pick.ok)
        return false;
    m_line.pro_no = pick.product.proNo;
    m_line.pro_name = pick.product.proName;
    m_line.pro_mix = pick.product.proMix;
    m_line.attrib = pick.lot;
    m_lotBox->setText(pick.lot);
    m_lineStockFlag = pick.stockTracked ? QStringLiteral("1") : QStringLiteral("0");
    showStockIndicator(pick.stockTracked);
    m_linePriceType = pick.priceType;
    m_line.tax_rate = pick.product.taxRate;
    m_vatLabel->setText(m_line.tax_rate.toString(2) + QStringLiteral(" %"));
    const Money qty = pick.quantity;
    m_lineOldQty = pick.oldQuantity;
    m_line.pro_unit = pick.product.proUnit;
    m_line.s_price = pick.cost;
    m_line.warn_term = pick.product.warnTerm;
    const Money price = pick.unitPrice;
    const Money discount = pick.discount;
    m_lineRemainingQty = pick.remaining;

    m_remainingBox->setText(m_lineRemainingQty.toString(2));
    m_remainingLabel->setText(QStringLiteral("คงเหลือ : ") + m_lineRemainingQty.toString(2));
    m_quantityBox->setText(qty.toString(2));
    m_unitBox->setText(m_line.pro_unit);
    m_unitPriceBox->setText(plain(price));
    m_discountBox->setText(discount.toString(2));
    m_secondDescriptionBox->setText(m_line.attrib2);
    m_purchasePriceBox->setText(m_line.s_price.toString(2));
    return true;
}

// Enter in the lot box: the lot list (when open for this product) moves to the typed lot, and
// the panel is filled for it.
bool Tmobile::LocateProductForLine()
{
    const QString code = m_productCodeBox->text().trimmed();
    if (code.isEmpty() || m_line.pro_no.isEmpty() || m_line.pro_no.compare(code, Qt::CaseInsensitive) != 0)
        return false;
    if (m_lotModel->product() == m_line.pro_no) {
        const int row = m_lotModel->locate(m_lotBox->text().trimmed());
        if (row >= 0)
            m_lotGrid->selectRow(row);
    }
    return RefreshLineForLot();
}

bool Tmobile::RefreshLineForLot()
{
    const QString code = m_productCodeBox->text().trimmed();
    if (code.isEmpty() || m_line.pro_no.isEmpty() || m_line.pro_no.compare(code, Qt::CaseInsensitive) != 0)
        return false;
    const QString lot = m_lotBox->text().trimmed();
    const bool editingOwn = m_lineMode == EditMode::Edit && m_line.pro_no == m_editedProNo;
    const Money qty = editingOwn ? m_line.pro_qty : Money::fromInt(1);
    const SaleLotPick pick = ProductPick::lotForSale(db(), m_line.pro_no, lot, qty, m_thresholds, m_custGroup);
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

    m_remainingBox->setText(m_lineRemainingQty.toString(2));
    m_remainingLabel->setText(QStringLiteral("คงเหลือ : ") + m_lineRemainingQty.toString(2));
    m_quantityBox->setText(qty.toString(2));
    m_unitBox->setText(m_line.pro_unit);
    m_unitPriceBox->setText(plain(price));
    m_purchasePriceBox->setText(m_line.s_price.toString(2));
    return true;
}

void Tmobile::Edit5Exit()
{
    if (!m_linePanel->isVisible())
        return;
    const QString qtyText = m_quantityBox->text();
    const auto qty = Money::parse(qtyText);
    if (!qty) {
        Prompt::current().warn(SalesMsg::notANumber());
        return;
    }
    if (*qty > Money() && !m_line.pro_no.isEmpty() && m_linePriceType == QLatin1String("0") &&
        docKindInfo(m_kind).isStockSale()) {
        const auto r =
            PriceLevels::PriceForQuantity(db(), m_line.pro_no, m_lotBox->text(), qtyText, m_thresholds, m_custGroup);
        m_unitPriceBox->setText(r.ok && r.price ? plain(*r.price) : QString());
    }
}

void Tmobile::Button2Click()
{
    Prompt &p = Prompt::current();
    const bool talk = UiLanguage == QLatin1String("0") || UiLanguage == QLatin1String("1");
    auto *name = m_freeNameBox;
    const bool nonStock = name->isVisible();
    const QString code = m_productCodeBox->text().trimmed();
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
    for (QLineEdit *n : {m_quantityBox, m_remainingBox, m_discountBox, m_unitPriceBox})
        if (!IsNumeric(n->text()))
            return;
    const Money qty = Money::fromString(m_quantityBox->text());
    if (!nonStock && docKindInfo(m_kind).isStockSale() && m_lineStockFlag == QLatin1String("1")) {
        const Money available = m_lineMode == EditMode::Edit ? m_lineRemainingQty + m_lineOldQty : m_lineRemainingQty;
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
    in.mode = m_lineMode;
    in.docNumber = CurrentDocumentNo;
    in.branch = m_branch;
    in.docDate = m_docDate;
    in.docTime = m_docTime;
    in.customerNo = m_custNo;
    // The header rewrite after the line keeps the bill discount and deposit the user typed.
    in.billDiscount = m_typedBillDiscount;
    in.deposit = m_deposit;
    in.line = m_line;
    in.line.pro_qty = qty;
    in.line.pro_unit = m_unitBox->text();
    in.line.unit_price = Money::fromString(m_unitPriceBox->text());
    in.line.discount = Money::fromString(m_discountBox->text());
    in.line.attrib = m_lotBox->text();
    in.line.attrib2 = m_secondDescriptionBox->text();
    try {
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
    // The save returned the totals of the document it wrote; the grid alone is read again.
    const QString shown = m_numberBox->text();
    showDocumentLines(shown, shown == in.docNumber ? std::optional(r.totals) : std::nullopt);
    if (m_lineMode == EditMode::Add && m_linesModel->rowCount() > 0) {
        // The new line is only shown: a line is read when it is edited or deleted (BitBtn3Click,
        // BitBtn2Click), and the next line starts empty.
        m_skipLineRead = true;
        m_linesGrid->selectRow(m_linesModel->rowCount() - 1);
        m_skipLineRead = false;
    }
    if (SkinRent == QLatin1String("1") && m_lineMode == EditMode::Add) {
        ResetLineVariables();
        OpenLineEntryPanel(2);
    } else if (SkinRent == QLatin1String("0") || SkinRent.isEmpty() || m_lineMode == EditMode::Edit) {
        m_lineMode = EditMode::Normal;
    }
    if (m_lineMode == EditMode::Normal) {
        m_linePanel->hide();
        m_toolbar->setEnabled(true);
    }
    m_lotBox->clear();
}

void Tmobile::Button1Click()
{
    m_lineMode = EditMode::Normal;
    auto *name = m_freeNameBox;
    name->clear();
    showLineCodeBoxes();
    m_toolbar->setEnabled(true);
    m_linePanel->hide();
    m_linesGrid->setFocus();
}

void Tmobile::Timer1Timer()
{
    m_savedNotice->hide();
    m_productCodeBox->clear();
    m_timer1->stop();
}

// ---------------------------------------------------------------- finder, lots, earlier prices

void Tmobile::MaskEdit1Enter()
{
    // A sale line moves stock until a product says otherwise; the product already picked into
    // the box keeps its own setting (else a product not kept in stock would be checked
    // against a balance it does not have).
    const QString code = m_productCodeBox->text().trimmed();
    const bool picked = !m_line.pro_no.isEmpty() && m_line.pro_no.compare(code, Qt::CaseInsensitive) == 0;
    if (docKindInfo(m_kind).isStockSale() && !picked && m_productCodeBox->isEnabled()) {
        m_lineStockFlag = QStringLiteral("1");
        m_stockLabel->setText(QStringLiteral(" <Update Stock>"));
        m_stockLabel->setStyleSheet(QStringLiteral("background: blue; color: white;"));
    }
    m_productGrid->setEnabled(true);
}

void Tmobile::MaskEdit1Change()
{
    const QString text = m_productCodeBox->text();
    if (!m_productModel || text.isEmpty())
        return;
    static const QString cols[] = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    const QString &col = cols[qBound(0, m_productSearchBy->checkedId(), 2)];
    if (m_productModel->orderColumn() != col)
        m_productModel->setOrderColumn(col);
    const int row = m_productModel->findPrefix(text);
    if (row >= 0) {
        m_productGrid->selectRow(row);
        m_productGrid->scrollTo(m_productModel->index(row, 0));
    }
}

void Tmobile::Button11Click()
{
    if (!m_productModel)
        return;
    static const QString cols[] = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    const QString &col = cols[qBound(0, m_productSearchBy->checkedId(), 2)];
    if (m_productModel->orderColumn() != col)
        m_productModel->setOrderColumn(col);
    else
        m_productModel->reload();
    m_productCodeBox->setFocus();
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
    const int row = m_productGrid->currentIndex().row();
    return m_productModel && row >= 0 ? m_productModel->keyAt(row) : QString();
}

void Tmobile::LoadLotList(const QString &proNo)
{
    QString error;
    if (!m_lotModel->load(proNo, &error))
        Prompt::current().warn(error);
}

void Tmobile::Button23Click()
{
    m_lotBox->setEnabled(true);
    m_lotBox->setReadOnly(false);
    m_lotBox->setStyleSheet(QStringLiteral("background: white;"));
    m_lotBox->setFocus();
    hideEarlierPrices();
    LoadLotList(lineProduct());
    if (m_lineMode == EditMode::Edit) {
        const int row = m_lotModel->locate(m_line.attrib);
        if (row >= 0) {
            m_lotGrid->selectRow(row);
            m_lotGrid->scrollTo(m_lotModel->index(row, 0));
        }
    }
    if (m_lotGrid->isVisible()) {
        m_lotGrid->hide();
        m_lotButton->setText(tr2(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N")));
    } else {
        m_lotGrid->show();
        m_lotButton->setText(tr2(QStringLiteral("ปิด Lot-S/N"), QStringLiteral("Close Lot-S/N")));
    }
    m_linePanel->adjustSize();
}

void Tmobile::chooseLot(bool byClick)
{
    const int row = m_lotGrid->currentIndex().row();
    if (row < 0 || row >= m_lotModel->rowCount())
        return;
    m_lotBox->setText(m_lotModel->lotAt(row));
    m_lotBox->setReadOnly(true);
    m_lotBox->setStyleSheet(QStringLiteral("background: silver;"));
    RefreshLineForLot();
    m_lotGrid->hide();
    m_lotButton->setText(tr2(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Lot No-S/N")));
    m_linePanel->adjustSize();
    (byClick ? m_quantityBox : m_lotBox)->setFocus();
}

void Tmobile::DBGrid6CellClick()
{
    chooseLot(true);
}

void Tmobile::DBGrid6KeyPress()
{
    chooseLot(false);
}

void Tmobile::hideEarlierPrices()
{
    m_earlierPricePanel->hide();
    m_lineOkButton->show();
    m_lineCloseButton->show();
}

void Tmobile::Button12Click()
{
    m_lotGrid->hide();
    m_lineOkButton->hide();
    m_lineCloseButton->hide();
    m_earlierPricePanel->show();
    m_earlierPriceGrid->clear();
    QString error;
    const auto prices = EarlierPrices::of(db(), docKindInfo(m_kind).lineTable, lineProduct(),
                                          m_customerCodeBox->text().trimmed(), &error);
    if (!prices)
        Prompt::current().warn(error);
    for (const Money &m : prices.value_or(QList<Money>()))
        m_earlierPriceGrid->addItem(EarlierPrices::text(m));
    const bool any = m_earlierPriceGrid->count() > 0;
    if (any)
        m_earlierPriceGrid->setCurrentRow(0);
    m_useEarlierPriceButton->setEnabled(any);
    m_linePanel->adjustSize();
    (any ? m_useEarlierPriceButton : m_earlierPriceCancelButton)->setFocus();
}

void Tmobile::Button14Click()
{
    if (!m_earlierPricePanel->isVisible())
        return;
    if (QListWidgetItem *it = m_earlierPriceGrid->currentItem())
        m_unitPriceBox->setText(it->text());
    hideEarlierPrices();
    m_unitPriceBox->setFocus();
}

void Tmobile::Button13Click()
{
    hideEarlierPrices();
}
