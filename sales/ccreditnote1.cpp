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
#include "core/widgetfactory.h"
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

namespace
{

const QStringList &thaiTerms()
{
    static const QStringList t = {
        QStringLiteral("สด"),     QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."),  QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."),  QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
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

void colour(QFrame *shape, EditMode mode)
{
    const char *c = mode == EditMode::Add ? "blue" : mode == EditMode::Edit ? "green" : "yellow";
    shape->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(QLatin1String(c)));
}

// Thai captions of the window and their English forms, by object name.
struct Caption {
    const char *name, *thai, *english;
};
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
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("creditnote1"));
    m_conn.open(DatabaseKind, ConnectionString);
    buildUi();
}

Tcreditnote1::~Tcreditnote1() = default;

void Tcreditnote1::buildUi()
{
    const auto edit = [this](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        member = Widgets::lineEdit(parent, name, maxLength);
        member->installEventFilter(this);
        return member;
    };
    const auto label = [this](const char *name, QWidget *parent) {
        QLabel *l = Widgets::label(parent, QLatin1String(name), thaiOf(name));
        m_captionLabels << l;
        return l;
    };
    const auto shape = [](QWidget *parent, const QString &name) {
        auto *f = new QFrame(parent);
        f->setObjectName(name);
        f->setFixedSize(18, 18);
        colour(f, EditMode::Normal);
        return f;
    };
    auto *root = new QVBoxLayout(this);
    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(QStringLiteral("Panel2"));
    m_toolbar->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    auto *tb = new QHBoxLayout(m_toolbar);
    tb->setContentsMargins(4, 4, 4, 4);
    auto addTool = [&](QPushButton *&member, const char *name, const char *caption, auto slot) {
        member = Widgets::button(m_toolbar, QLatin1String(name), QString::fromUtf8(caption));
        tb->addWidget(member);
        connect(member, &QPushButton::clicked, this, slot);
    };
    addTool(m_searchButton, "SpeedButton5", "ค้นหา", &Tcreditnote1::SpeedButton5Click);
    addTool(m_addButton, "SpeedButton1", "เ&พิ่ม", &Tcreditnote1::SpeedButton1Click);
    addTool(m_carryButton, "SpeedButton11", "ฝาก&ต่อ", &Tcreditnote1::SpeedButton11Click);
    m_navigator = new QWidget(m_toolbar);
    m_navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto *navl = new QHBoxLayout(m_navigator);
    navl->setContentsMargins(0, 0, 0, 0);
    const char *navNames[][2] = {{"Button20", "|<"}, {"Button18", "<"}, {"Button19", ">"}, {"Button21", ">|"}};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = Widgets::button(m_navigator, QLatin1String(navNames[i][0]), QLatin1String(navNames[i][1]));
        navl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(i); });
    }
    tb->addWidget(m_navigator);
    addTool(m_cancelButton, "SpeedButton6", "ไ&ม่บันทึก", &Tcreditnote1::SpeedButton6Click);
    addTool(m_saveButton, "SpeedButton8", "บัน&ทึก", &Tcreditnote1::SpeedButton8Click);
    addTool(m_printButton, "SpeedButton9", "ใบลดหนี้", &Tcreditnote1::SpeedButton9Click);
    addTool(m_exitButton, "SpeedButton2", "เ&ลิก", &Tcreditnote1::SpeedButton2Click);
    tb->addStretch();
    tb->addWidget(m_headerShape = shape(m_toolbar, QStringLiteral("Shape2")));
    root->addWidget(m_toolbar);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(m_pages, 1);

    // ---- main page ----
    m_mainPage = new QWidget(m_pages);
    m_mainPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *main = new QVBoxLayout(m_mainPage);
    auto *hdr = new QGridLayout;
    main->addLayout(hdr);
    int row = 0;
    hdr->addWidget(label("LabelCust", m_mainPage), row, 0);
    hdr->addWidget(edit(m_customerCodeBox, QStringLiteral("Edit2"), m_mainPage, 13), row, 1);
    hdr->addWidget(label("LabelNo", m_mainPage), row, 3);
    hdr->addWidget(edit(m_numberBox, QStringLiteral("DBEdit2"), m_mainPage, 11), row, 4);
    ++row;
    hdr->addWidget(label("LabelName", m_mainPage), row, 0);
    hdr->addWidget(edit(m_customerNameBox, QStringLiteral("Edit3"), m_mainPage), row, 1, 1, 2);
    hdr->addWidget(label("LabelDate", m_mainPage), row, 3);
    hdr->addWidget(edit(m_dateBox, QStringLiteral("DBEdit1"), m_mainPage, 10), row, 4);
    connect(m_dateBox, &QLineEdit::editingFinished, this, &Tcreditnote1::DBEdit1Exit);
    ++row;
    hdr->addWidget(label("LabelAddress", m_mainPage), row, 0);
    hdr->addWidget(edit(m_address1Box, QStringLiteral("Edit4"), m_mainPage), row, 1);
    hdr->addWidget(edit(m_address2Box, QStringLiteral("Edit9"), m_mainPage), row, 2);
    hdr->addWidget(label("LabelCredit", m_mainPage), row, 3);
    m_term = new QComboBox(m_mainPage);
    m_term->setObjectName(QStringLiteral("ComboBox1"));
    m_term->setEditable(true);
    m_term->addItems(thaiTerms());
    m_term->installEventFilter(this);
    connect(m_term, &QComboBox::activated, this, [this] {
        RefreshDueDate();
        m_salesperson->setFocus();
    });
    hdr->addWidget(m_term, row, 4);
    ++row;
    hdr->addWidget(label("LabelProvince", m_mainPage), row, 0);
    hdr->addWidget(edit(m_provinceBox, QStringLiteral("Edit11"), m_mainPage), row, 1);
    auto *zipRow = new QHBoxLayout;
    zipRow->addWidget(label("LabelZip", m_mainPage));
    zipRow->addWidget(edit(m_zipBox, QStringLiteral("Edit12"), m_mainPage, 5));
    hdr->addLayout(zipRow, row, 2);
    hdr->addWidget(label("LabelDue", m_mainPage), row, 3);
    hdr->addWidget(edit(m_dueDateBox, QStringLiteral("DBEdit4"), m_mainPage, 10), row, 4);
    ++row;
    hdr->addWidget(label("LabelTel", m_mainPage), row, 0);
    hdr->addWidget(edit(m_telBox, QStringLiteral("Edit13"), m_mainPage, 25), row, 1);
    auto *faxRow = new QHBoxLayout;
    faxRow->addWidget(label("LabelFax", m_mainPage));
    faxRow->addWidget(edit(m_faxBox, QStringLiteral("Edit14"), m_mainPage, 25));
    hdr->addLayout(faxRow, row, 2);
    hdr->addWidget(label("LabelSales", m_mainPage), row, 3);
    m_salesperson = new QComboBox(m_mainPage);
    m_salesperson->setObjectName(QStringLiteral("ComboBox3"));
    m_salesperson->setEditable(true);
    m_salesperson->installEventFilter(this);
    hdr->addWidget(m_salesperson, row, 4);
    ++row;
    hdr->addWidget(label("Label8", m_mainPage), row, 0);
    hdr->addWidget(edit(m_referenceBox, QStringLiteral("DBEdit3"), m_mainPage, 20), row, 1, 1, 2);
    hdr->addWidget(label("LabelDiscount", m_mainPage), row, 3);
    hdr->addWidget(edit(m_billDiscountBox, QStringLiteral("DBEdit6"), m_mainPage), row, 4);
    hdr->setColumnStretch(1, 2);
    hdr->setColumnStretch(2, 2);
    hdr->setColumnStretch(4, 1);

    auto *linesRow = new QHBoxLayout;
    main->addLayout(linesRow, 1);
    m_linesGrid = Widgets::grid(m_mainPage, QStringLiteral("DBGrid2"));
    m_linesModel = new QSqlQueryModel(this);
    m_linesGrid->setModel(m_linesModel);
    for (int column : {4, 5, 6, 7, 8})
        m_linesGrid->setItemDelegateForColumn(column, Widgets::amountDelegate(m_linesGrid));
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
    const auto total = [&](const char *caption, QLineEdit *&member, const char *name) {
        QLabel *l = label(caption, m_mainPage);
        bar->addWidget(l);
        member = Widgets::readOnlyLineEdit(m_mainPage, QLatin1String(name));
        member->setAlignment(Qt::AlignRight);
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
    big.setPointSize(big.pointSize() * 3 / 2);
    big.setBold(true);
    m_grandTotal->setFont(big);
    m_grandTotal->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("-999,999,999.99")) + 12);
    bar->addWidget(m_grandTotal);
    bar->addStretch();
    m_pages->addWidget(m_mainPage);

    // ---- document search page ----
    m_searchPage = new QWidget(m_pages);
    m_searchPage->setObjectName(QStringLiteral("Inv_Seek"));
    auto *sp = new QVBoxLayout(m_searchPage);
    auto *crit = new QHBoxLayout;
    m_searchBy = new QButtonGroup(this);
    m_searchBy->setObjectName(QStringLiteral("RadioGroup3"));
    auto *searchByLabel = Widgets::label(m_searchPage, QStringLiteral("LabelSearchBy"), QStringLiteral("  ค้นหาโดย  "));
    m_searchByLabels << searchByLabel;
    crit->addWidget(searchByLabel);
    const QStringList critNames = {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")};
    for (int i = 0; i < critNames.size(); ++i) {
        auto *r = new QRadioButton(critNames[i], m_searchPage);
        r->setObjectName(QStringLiteral("RadioGroup3_%1").arg(i));
        m_searchBy->addButton(r, i);
        crit->addWidget(r);
    }
    m_searchBy->button(0)->setChecked(true);
    connect(m_searchBy, &QButtonGroup::idClicked, this, &Tcreditnote1::RadioGroup3Click);
    crit->addWidget(label("LabelSearchFor", m_searchPage));
    crit->addWidget(edit(m_searchTextBox, QStringLiteral("Edit19"), m_searchPage), 1);
    m_searchBackButton = Widgets::button(m_searchPage, QStringLiteral("Button6"), QStringLiteral("กลับรายการหลัก"));
    connect(m_searchBackButton, &QPushButton::clicked, this, &Tcreditnote1::Button6Click);
    crit->addWidget(m_searchBackButton);
    sp->addLayout(crit);
    m_searchGrid = Widgets::grid(m_searchPage, QStringLiteral("DBGrid4"));
    m_searchModel = new QSqlQueryModel(this);
    m_searchGrid->setModel(m_searchModel);
    m_searchGrid->installEventFilter(this);
    connect(m_searchGrid, &QTableView::clicked, this, &Tcreditnote1::DBGrid4CellClick);
    sp->addWidget(m_searchGrid, 1);
    m_pages->addWidget(m_searchPage);

    // ---- customer search page ----
    m_custPage = new QWidget(m_pages);
    m_custPage->setObjectName(QStringLiteral("fine_cust"));
    auto *cp = new QVBoxLayout(m_custPage);
    auto *ccrit = new QHBoxLayout;
    m_custSearchBy = new QButtonGroup(this);
    m_custSearchBy->setObjectName(QStringLiteral("RadioGroup2"));
    m_searchByLabels << Widgets::label(m_custPage, QStringLiteral("LabelCustBy"), QStringLiteral("ค้นหาโดย"));
    ccrit->addWidget(m_searchByLabels.last());
    auto *byCode = new QRadioButton(QStringLiteral("รหัส"), m_custPage);
    auto *byName = new QRadioButton(QStringLiteral("ชื่อ"), m_custPage);
    byCode->setObjectName(QStringLiteral("RadioGroup2_0"));
    byName->setObjectName(QStringLiteral("RadioGroup2_1"));
    m_custSearchBy->addButton(byCode, 0);
    m_custSearchBy->addButton(byName, 1);
    byName->setChecked(true);
    ccrit->addWidget(byCode);
    ccrit->addWidget(byName);
    ccrit->addWidget(label("LabelCustSearch", m_custPage));
    ccrit->addWidget(edit(m_customerSearchBox, QStringLiteral("Edit26"), m_custPage), 1);
    m_useCustomerButton = Widgets::button(m_custPage, QStringLiteral("Button7"), QStringLiteral("ใช้ข้อมูลนี้"));
    m_customerCancelButton = Widgets::button(m_custPage, QStringLiteral("Button3"), QStringLiteral("ยกเลิก"));
    connect(m_useCustomerButton, &QPushButton::clicked, this, &Tcreditnote1::Button7Click);
    connect(m_customerCancelButton, &QPushButton::clicked, this, &Tcreditnote1::Button3Click);
    connect(m_custSearchBy, &QButtonGroup::idClicked, this, [this] {
        m_customerSearchBox->clear();
        m_customerSearchBox->setFocus();
    });
    ccrit->addWidget(m_useCustomerButton);
    ccrit->addWidget(m_customerCancelButton);
    cp->addLayout(ccrit);
    m_custGrid = Widgets::grid(m_custPage, QStringLiteral("DBGrid1"));
    m_custModel = new QSqlQueryModel(this);
    m_custGrid->setModel(m_custModel);
    connect(m_custGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        const int col = m_custSearchBy->checkedId() == 0 ? 0 : 1;
        m_customerSearchBox->setText(m_custModel->index(i.row(), col).data().toString());
    });
    cp->addWidget(m_custGrid, 1);
    m_pages->addWidget(m_custPage);

    // ---- line panel, over the main page ----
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
    connect(m_productSearchBy, &QButtonGroup::idClicked, this, &Tcreditnote1::RadioGroup1Click);
    modes->addStretch();
    lp->addLayout(modes, 1, 0, 1, 6);
    m_pickGrid = Widgets::grid(m_linePanel, QStringLiteral("DBGrid3"));
    m_pickGrid->setMinimumHeight(180);
    m_pickOneModel = new QSqlQueryModel(this);
    m_pickGrid->setItemDelegateForColumn(4, Widgets::amountDelegate(m_pickGrid));
    connect(m_pickGrid, &QTableView::clicked, this, &Tcreditnote1::DBGrid3CellClick);
    lp->addWidget(m_pickGrid, 2, 0, 1, 6);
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
        lp->addWidget(edit(this->*member, QLatin1String(name), m_linePanel), 3 + i % 3, (i / 3) * 2 + 1);
    }
    // The quantity sold is the referred line's: shown, never typed.
    m_soldBox->setReadOnly(true);
    m_picture = new QLabel(m_linePanel);
    m_picture->setObjectName(QStringLiteral("Image2"));
    m_picture->setFixedSize(96, 72);
    m_picture->setFrameShape(QFrame::Box);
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

    Widgets::setOpensMaximised(this);
    resize(1000, 620);
}

void Tcreditnote1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        FormActivate();
}

void Tcreditnote1::closeEvent(QCloseEvent *event)
{
    CreditNoteFormIsOpen = false;
    m_linesModel->clear();
    m_searchModel->clear();
    m_custModel->clear();
    m_pickOneModel->clear();
    m_pickGrid->setModel(nullptr);
    delete m_pickAllModel;
    m_pickAllModel = nullptr;
    m_list = DocumentList();
    m_conn.close();
    QWidget::closeEvent(event);
}

void Tcreditnote1::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_linePanel->hide();
    LockHeaderFields();
    m_kind = int(DocKind::CreditNote);
    DocumentKind = m_kind;
    SetHeaderMode(EditMode::Normal);
    ApplyEnglishCaptions();
    const bool en = UiLanguage == QLatin1String("1");
    setWindowTitle(en ? QStringLiteral("Credit Note") : QStringLiteral("ใบลดหนี้"));
    // The reference box's caption of kind 0; UiLanguage "2" keeps the design caption.
    if (UiLanguage == QLatin1String("0"))
        for (QLabel *l : m_captionLabels)
            if (l->objectName() == QLatin1String("Label8"))
                l->setText(QStringLiteral("อ้างถึงใบสั่งซื้อ"));
    for (QLineEdit *b : {m_dateBox, m_numberBox, m_referenceBox, m_dueDateBox, m_billDiscountBox})
        b->clear();
    m_term->setEditText(QString());
    m_salesperson->setEditText(QString());

    SettingsRow settings;
    QString error;
    if (!settings.load(db(), &error))
        Prompt::current().warn(error);
    m_officeNo = settings.value(QStringLiteral("OF_NO")).trimmed();
    m_view1 = settings.value(QStringLiteral("VIEW1")).trimmed();
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT")).trimmed();
    m_record.of_no = m_officeNo;
    m_head = settings.value(QStringLiteral("PREFIX2")) + QStringLiteral("2");
    CreditNoteFormIsOpen = true;
    showMainPage();

    m_cancelButton->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_grandTotal->clear();
    m_term->setEditText(QStringLiteral("    "));
    showCustomers();
    if (en) {
        m_term->clear();
        m_term->addItems(englishTerms());
        m_term->setCurrentIndex(0);
    }
    m_salesperson->clear();
    m_salesperson->addItems(CreditNoteReads::staffNames(db()));
    m_salesperson->setCurrentIndex(0);
    m_list = DocumentList(db(), m_kind, m_head);
    ReloadDocumentList();
    SetToolbarState(4);
    m_printButton->setEnabled(true);
    m_numberBox->setFocus();
}

void Tcreditnote1::ApplyEnglishCaptions()
{
    if (UiLanguage != QLatin1String("1"))
        return;
    const std::pair<QPushButton *, const char *> buttons[] = {
        {m_searchButton, "&Search"},       {m_addButton, "&Add"},
        {m_cancelButton, "&Cancel"},       {m_saveButton, "&Post"},
        {m_printButton, "&Print Note"},    {m_exitButton, "E&xit"},
        {m_lineAddButton, "&1.Add"},       {m_lineEditButton, "&2.Edit"},
        {m_lineDeleteButton, "&3.Delete"}, {m_searchBackButton, "Exit"},
        {m_useCustomerButton, "Use Data"}, {m_customerCancelButton, "Cancel"},
        {m_lineCancelButton, "Cancel"},    {m_lineOkButton, "Post"},
        {m_findButton, "&Search"},         {m_showAllButton, "&View all"}};
    for (const auto &[b, c] : buttons)
        b->setText(QLatin1String(c));
    for (QLabel *l : m_captionLabels)
        for (const Caption &c : kLabels)
            if (l->objectName() == QLatin1String(c.name))
                l->setText(QString::fromUtf8(c.english));
    const QStringList seek = {QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Cust Name")};
    for (int i = 0; i < 3; ++i)
        m_searchBy->button(i)->setText(seek[i]);
    m_custSearchBy->button(0)->setText(QStringLiteral("Cust No."));
    m_custSearchBy->button(1)->setText(QStringLiteral("Cust Name"));
    m_productSearchBy->button(0)->setText(QStringLiteral("Product No."));
    m_productSearchBy->button(1)->setText(QStringLiteral("Product Name"));
    for (QLabel *l : m_searchByLabels)
        l->setText(QStringLiteral(" Search By "));
}

void Tcreditnote1::SetHeaderMode(EditMode mode)
{
    m_editMode = mode;
    colour(m_headerShape, mode);
}

void Tcreditnote1::setLineButtonsVisible(bool on)
{
    m_lineButtonsFrame->setVisible(on);
}

void Tcreditnote1::SetToolbarState(int state)
{
    const bool browse = state != 1;
    for (QPushButton *b : {m_addButton, m_carryButton, m_searchButton, m_exitButton})
        b->setEnabled(browse);
    m_navigator->setEnabled(browse);
    m_cancelButton->setEnabled(!browse);
    m_saveButton->setEnabled(!browse);
    if (state == 1) {
        m_printButton->setEnabled(false);
        setLineButtonsVisible(false);
    } else if (state == 5) {
        m_printButton->setEnabled(true);
    }
}

void Tcreditnote1::LockHeaderFields()
{
    for (QLineEdit *b : {m_customerCodeBox, m_customerNameBox, m_address1Box, m_address2Box, m_provinceBox, m_zipBox,
                         m_telBox, m_faxBox, m_dateBox, m_numberBox, m_referenceBox, m_dueDateBox, m_billDiscountBox})
        b->setReadOnly(true);
    m_term->setEnabled(false);
    m_salesperson->setEnabled(false);
}

void Tcreditnote1::UnlockHeaderFields()
{
    for (QLineEdit *b : {m_customerCodeBox, m_telBox, m_dateBox, m_referenceBox, m_billDiscountBox})
        b->setReadOnly(false);
    m_numberBox->setReadOnly(true);
    m_dueDateBox->setReadOnly(true);
    m_term->setEnabled(true);
    m_salesperson->setEnabled(true);
}

void Tcreditnote1::showMainPage()
{
    m_pages->setCurrentWidget(m_mainPage);
    m_toolbar->show();
}

void Tcreditnote1::ReloadDocumentList()
{
    m_list = DocumentList(db(), m_kind, m_head);
    m_list.last();
    Data_MasterDataChange();
}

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
    for (QString *s : {&m_custNo, &m_custName, &m_custCard, &m_custBirth, &m_custCre, &m_custAdd1, &m_custAdd2,
                       &m_custProvince, &m_custZip, &m_custTel, &m_custFax})
        s->clear();
    m_custDiscount = Money();
}

void Tcreditnote1::loadCustomer(const QSqlRecord &row)
{
    auto v = [&row](const char *c) {
        const int i = row.indexOf(QLatin1String(c));
        return i < 0 ? QString() : row.value(i).toString();
    };
    m_custNo = v("CUST_NO");
    m_custName = v("CUST_NAME");
    m_custCard = v("CUST_CARD");
    m_custBirth = v("CUST_BIRTH");
    m_custCre = v("CUST_CRE");
    m_custAdd1 = v("CUST_ADD1");
    m_custAdd2 = v("CUST_ADD2");
    m_custProvince = v("CUST_ADD4");
    m_custZip = v("CUST_ZIP");
    m_custTel = v("CUST_TEL");
    m_custFax = v("CUST_FAX");
    m_custDiscount = Money::fromString(v("CUST_DISC"));
    CurrentCustomerNo = m_custNo;
}

void Tcreditnote1::Data_MasterDataChange()
{
    if (m_editMode != EditMode::Normal) {
        if (m_editMode == EditMode::Add)
            m_record.inv_no = m_tempNumber;
        return;
    }
    m_carryButton->setVisible(m_list.hasRow());
    const QString number = m_list.current();
    const auto rec = number.isEmpty() ? std::nullopt : DocumentHeaderStore::load(db(), m_kind, number);
    m_record = rec ? *rec : DocumentHeaderRecord();
    m_docNumber = number;
    clearCustomer();
    if (!m_record.cust_no.isEmpty())
        if (const auto c = SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), m_record.cust_no))
            loadCustomer(*c);
    m_numberBox->setText(number);
    ShowDocumentHeader();
    CurrentCreditNoteNo = number;
}

void Tcreditnote1::ShowDocumentHeader()
{
    m_customerCodeBox->setText(m_custNo);
    m_customerNameBox->setText(m_custName);
    m_address1Box->setText(m_custAdd1);
    m_address2Box->setText(m_custAdd2);
    m_provinceBox->setText(m_custProvince);
    m_zipBox->setText(m_custZip);
    m_telBox->setText(m_custTel);
    m_faxBox->setText(m_custFax);
    m_numberBox->setText(m_editMode == EditMode::Normal ? m_docNumber : m_tempNumber);
    m_dateBox->setText(m_record.inv_date);
    if (m_editMode == EditMode::Normal) {
        m_term->setEditText(m_record.cust_cre);
        m_salesperson->setEditText(m_record.sale_name);
        m_referenceBox->setText(m_record.ref_order);
        m_billDiscountBox->setText(m_record.discount.toString(2));
    } else {
        m_billDiscountBox->setText(m_record.cust_disc.toString(2));
    }
    m_dueDateBox->setText(m_record.due_date);
    RecalculateCreditNoteTotals();
}

void Tcreditnote1::reloadLines()
{
    Query q(db(), CreditNoteReads::linesSql());
    q.bind(QStringLiteral(":m_inv_no"), m_editMode == EditMode::Normal ? m_docNumber : m_tempNumber);
    q.exec();
    m_linesModel->setQuery(std::move(q.raw()));
    while (m_linesModel->canFetchMore())
        m_linesModel->fetchMore();
    const bool en = UiLanguage == QLatin1String("1");
    const QStringList th = {QStringLiteral("อ้างถึง"),          QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                            QStringLiteral("รายละเอียด / SN"), QStringLiteral("ขายได้"),   QStringLiteral("ลดหนี้"),
                            QStringLiteral("ราคา/หน่วย"),      QStringLiteral("ลด%"),     QStringLiteral("เป็นเงิน")};
    const QStringList eng = {
        QStringLiteral("Invoice Ref"),  QStringLiteral("Product No"), QStringLiteral("Product Name"),
        QStringLiteral("Lot No - S/N"), QStringLiteral("Sale"),       QStringLiteral("Credit"),
        QStringLiteral("Unit Price"),   QStringLiteral("Disc %"),     QStringLiteral("Amount")};
    for (int i = 0; i < th.size(); ++i)
        m_linesModel->setHeaderData(i, Qt::Horizontal, en ? eng[i] : th[i]);
    m_linesGrid->setColumnHidden(9, true);
    m_linesGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    if (m_linesModel->rowCount() > 0 && !m_linesGrid->currentIndex().isValid())
        m_linesGrid->selectRow(0);
    DataSource4DataChange();
}

void Tcreditnote1::RecalculateCreditNoteTotals()
{
    reloadLines();
    const QString number = m_editMode == EditMode::Normal ? m_docNumber : m_tempNumber;
    QString error;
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

void Tcreditnote1::RefreshDueDate()
{
    try {
        m_record.due_date = DueDateForTerm(m_record.inv_date.trimmed(), m_term->currentText().trimmed());
    } catch (const ConversionError &) {
        m_record.due_date.clear();
    }
    m_dueDateBox->setText(m_record.due_date);
}

void Tcreditnote1::DBEdit1Exit()
{
    if (m_editMode == EditMode::Normal)
        return;
    m_record.inv_date = m_dateBox->text();
    RefreshDueDate();
}

QStringList Tcreditnote1::CheckFirstNumber(const QString &typed) const
{
    return HeaderSave::checkFirstNumber(typed);
}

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
        for (const QString &m : CheckFirstNumber(**firstCounter))
            p.warn(m);
    }
    return true;
}

bool Tcreditnote1::NextDocumentNumber()
{
    std::optional<QString> first;
    m_numberUsable = false;
    if (!prepareFirstNumber(&first))
        return false;
    const NextNumber n = DocumentNumbering::next(db(), m_kind, first);
    m_nextNumber = n.number;
    m_numberUsable = n.ok && n.valid;
    if (!m_numberUsable) {
        if (!n.ok || n.numberingFailed)
            Prompt::current().warn(CreditNoteMsg::numberingFailed());
        Prompt::current().warn(CreditNoteMsg::numberUnusable());
    }
    return m_numberUsable;
}

void Tcreditnote1::NewCreditNote()
{
    SetHeaderMode(EditMode::Add);
    m_salesperson->setEditText(QString());
    UnlockHeaderFields();
    SetToolbarState(1);
    for (QLineEdit *b : {m_dateBox, m_numberBox, m_referenceBox, m_dueDateBox, m_billDiscountBox, m_customerCodeBox,
                         m_customerNameBox, m_address1Box, m_address2Box, m_provinceBox, m_zipBox, m_telBox, m_faxBox})
        b->clear();
    m_term->setEditText(QString());
    clearCustomer();
    m_tempNumber = DocumentNumbering::tempNumber();
    m_record = DocumentHeaderRecord();
    m_record.inv_no = m_tempNumber;
    m_record.of_no = m_officeNo;
    m_record.inv_date = FormatThaiDate(Clock::now().date());
    m_record.cust_disc = Money();
    m_record.tax_rate = Money::fromInt(7);
    m_record.inv_type = QStringLiteral("0");
    m_record.fg_ok = 0;
    m_numberBox->setText(m_tempNumber);
    m_dateBox->setText(m_record.inv_date);
    m_billDiscountBox->setText(QStringLiteral("0"));
    RecalculateCreditNoteTotals();
    m_customerCodeBox->setFocus();
}

void Tcreditnote1::SpeedButton1Click()
{
    NewCreditNote();
}

void Tcreditnote1::SpeedButton6Click()
{
    SetHeaderMode(EditMode::Normal);
    LockHeaderFields();
    showMainPage();
    setLineButtonsVisible(true);
    SetToolbarState(4);
    m_list.last();
    Data_MasterDataChange();
    m_customerCodeBox->setFocus();
}

void Tcreditnote1::SpeedButton2Click()
{
    close();
}

void Tcreditnote1::SpeedButton8Click()
{
    Prompt &p = Prompt::current();
    const auto billDiscount = Money::parse(m_billDiscountBox->text().trimmed());
    if (!billDiscount) {
        p.warn(SalesMsg::notANumber());
        m_billDiscountBox->setFocus();
        return;
    }
    HeaderSaveInput in;
    in.kind = m_kind;
    in.mode = EditMode::Add;
    in.record = m_record;
    in.record.inv_type = QStringLiteral("0");
    in.shownNumber = m_numberBox->text();
    in.dateText = m_dateBox->text();
    in.termText = m_term->currentText();
    in.salesName = m_salesperson->currentText();
    in.customerNo = m_custNo;
    in.customerName = m_custName;
    in.customerCard = m_custCard;
    in.customerBirth = m_custBirth;
    in.customerDiscount = *billDiscount;
    in.orderRef = m_referenceBox->text().left(20);
    in.typeVat = m_typeVat;
    in.officeCode = m_officeNo;
    in.vatRateText = QStringLiteral("7");

    bool focusTerm = false;
    const QStringList refusals = HeaderSave::validate(db(), in, &focusTerm);
    if (!refusals.isEmpty()) {
        showMainPage();
        for (const QString &m : refusals)
            p.warn(m);
        if (focusTerm)
            m_term->setFocus();
        return;
    }
    showMainPage();
    HeaderSave::Result r;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!prepareFirstNumber(&in.firstCounter))
            return;
        r = HeaderSave::save(db(), in);
        if (r.status != HeaderSave::Status::NeedsFirstNumber)
            break;
    }
    m_nextNumber = r.nextNumber;
    m_numberUsable = r.numberValid;
    for (const QString &m : r.messages)
        p.warn(m);
    if (r.status != HeaderSave::Status::Ok)
        return;
    SetToolbarState(5);
    setLineButtonsVisible(true);
    LockHeaderFields();
    SetHeaderMode(EditMode::Normal);
    m_list = DocumentList(db(), m_kind, m_head);
    if (!m_list.locate(r.saved.inv_no)) {
        p.warn(CreditNoteMsg::notFound());
        m_list.last();
    }
    Data_MasterDataChange();
    m_numberBox->setFocus();
}

// ---------------------------------------------------------------- customer and search

void Tcreditnote1::Edit2KeyPress()
{
    if (m_editMode == EditMode::Normal)
        return;
    const QString code = m_customerCodeBox->text().trimmed();
    if (code == QLatin1String("+"))
        return;
    if (code.isEmpty()) {
        m_toolbar->hide();
        m_pages->setCurrentWidget(m_custPage);
        m_custSearchBy->button(1)->setChecked(true);
        showCustomers();
        m_customerSearchBox->setFocus();
        return;
    }
    const auto row = SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), code);
    if (!row) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        m_customerCodeBox->clear();
        m_customerCodeBox->setFocus();
        return;
    }
    loadCustomer(*row);
    m_term->setEditText(m_custCre);
    m_record.cust_disc = m_custDiscount;
    m_referenceBox->clear();
    m_record.inv_date = m_dateBox->text();
    RefreshDueDate();
    ShowDocumentHeader();
    m_salesperson->setFocus();
}

void Tcreditnote1::showCustomers()
{
    m_custModel->setQuery(SaleFormReads::customersByName(db()));
    const bool en = UiLanguage == QLatin1String("1");
    m_custModel->setHeaderData(0, Qt::Horizontal, en ? QStringLiteral("Customer No") : QStringLiteral("รหัส"));
    m_custModel->setHeaderData(1, Qt::Horizontal, en ? QStringLiteral("Customer Name") : QStringLiteral("ชื่อ"));
}

void Tcreditnote1::Button7Click()
{
    showMainPage();
    const int row = m_custGrid->currentIndex().row();
    const QString code = row >= 0 ? m_custModel->index(row, 0).data().toString() : QString();
    const auto rec = code.isEmpty() ? std::nullopt : SaleFormReads::customerRow(db(), QStringLiteral("cust_no"), code);
    if (!rec) {
        Prompt::current().warn(SalesMsg::customerNotFound());
        return;
    }
    loadCustomer(*rec);
    m_term->setEditText(m_custCre);
    m_record.cust_disc = m_custDiscount;
    m_referenceBox->clear();
    m_record.inv_date = m_dateBox->text();
    RefreshDueDate();
    ShowDocumentHeader();
    m_salesperson->setFocus();
}

void Tcreditnote1::Button3Click()
{
    showMainPage();
    m_customerCodeBox->setFocus();
}

void Tcreditnote1::SpeedButton5Click()
{
    m_toolbar->hide();
    m_pages->setCurrentWidget(m_searchPage);
    Query q(db(), DocumentSearch::sql(db(), m_kind, DocumentSearch::Number, false));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.exec();
    m_searchModel->setQuery(std::move(q.raw()));
    const bool en = UiLanguage == QLatin1String("1");
    const QStringList titles =
        en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Customer Name"), QStringLiteral("Date")}
           : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ลูกค้า"), QStringLiteral("วันที่")};
    for (int i = 0; i < 3; ++i)
        m_searchModel->setHeaderData(i, Qt::Horizontal, titles[i]);
    m_searchGrid->setColumnHidden(3, true);
    m_searchGrid->setColumnHidden(4, true);
    m_searchTextBox->clear();
    m_searchTextBox->setFocus();
}

namespace
{
// The search page's choices (number, date, name) as the document search's criteria.
int criterionOf(int choice)
{
    return choice == 1 ? DocumentSearch::Date : choice == 2 ? DocumentSearch::Name : DocumentSearch::Number;
}
} // namespace

void Tcreditnote1::RadioGroup3Click()
{
    m_searchTextBox->clear();
    m_searchTextBox->setFocus();
}

void Tcreditnote1::Edit19KeyPress()
{
    const QString text = m_searchTextBox->text();
    const int c = criterionOf(m_searchBy->checkedId());
    // Partial match from the start: the first document whose column begins with the text.
    Query q(db(), DocumentSearch::sql(db(), m_kind, c, true));
    q.bind(QStringLiteral(":mHead"), m_head);
    q.bind(QStringLiteral(":mText"), text + QStringLiteral("%"));
    if (q.exec() && q.next() && m_list.locate(q.text(0)))
        Data_MasterDataChange();
    m_searchBackButton->setFocus();
}

void Tcreditnote1::DBGrid4CellClick()
{
    const int row = m_searchGrid->currentIndex().row();
    if (row < 0)
        return;
    const int col = criterionOf(m_searchBy->checkedId()) == DocumentSearch::Date   ? 2
                    : criterionOf(m_searchBy->checkedId()) == DocumentSearch::Name ? 1
                                                                                   : 0;
    m_searchTextBox->setText(m_searchModel->index(row, col).data().toString());
}

void Tcreditnote1::Button6Click()
{
    showMainPage();
}

// ---------------------------------------------------------------- print

void Tcreditnote1::SpeedButton9Click()
{
    const QString number = m_numberBox->text().trimmed();
    if (number.isEmpty() || number.startsWith(QLatin1String("TEMP")))
        return;
    Prompt &p = Prompt::current();
    // Print settings take effect at the next print.
    SettingsRow settings;
    QString error;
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
    r->applyToPrintVariables();
    CurrentCreditNoteNo = number;
    NotePrintKind = 0;
    NotePrintPurpose = 1;
    if (PrintActionForView(m_view1) == PrintAction::Nothing)
        return;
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
    const QString oldNumber = m_numberBox->text().trimmed();
    if (oldNumber.isEmpty() || m_editMode != EditMode::Normal)
        return;
    // Carrying forward zeroes an issued document: only who may change sales does it.
    if (!CanEditSale) {
        p.warn(CreditNoteMsg::noEditRight());
        return;
    }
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
    in.termText = m_term->currentText();
    in.billDiscount = *billDiscount;
    in.salesName = m_salesperson->currentText();
    in.dueDateBox = m_dueDateBox->text();
    in.customerNo = m_custNo.isEmpty() ? m_record.cust_no : m_custNo;
    in.customerName = m_custNo.isEmpty() ? m_record.cust_name : m_custName;
    in.customerCard = m_custNo.isEmpty() ? m_record.cust_card : m_custCard;
    in.customerBirth = m_custBirth;
    in.typeVat = m_typeVat;
    in.mayEditSales = CanEditSale;
    DocumentCarryForward::Result r;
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
    m_list = DocumentList(db(), m_kind, m_head);
    if (r.status == DocumentCarryForward::Status::Ok)
        m_list.locate(r.newNumber);
    else
        m_list.locate(oldNumber);
    Data_MasterDataChange();
    SetToolbarState(5);
}

// ---------------------------------------------------------------- lines

void Tcreditnote1::DataSource4DataChange()
{
    m_line = CreditLineRecord();
    const int row = m_linesGrid->currentIndex().row();
    if (row < 0 || row >= m_linesModel->rowCount())
        return;
    const qint64 id = m_linesModel->index(row, 9).data().toLongLong();
    if (auto l = CreditNoteReads::line(db(), m_docNumber, id))
        m_line = *l;
}

void Tcreditnote1::BitBtn1Click()
{
    if (m_editMode != EditMode::Normal || !m_list.hasRow())
        return;
    // Lines belong to credit notes: the list also shows the series' tax invoices.
    if (!CreditNoteLines::isCreditNote(db(), m_docNumber)) {
        Prompt::current().warn(CreditNoteMsg::notCreditNote());
        return;
    }
    m_lineMode = EditMode::Add;
    colour(m_lineShape, m_lineMode);
    m_toolbar->setEnabled(false);
    m_editedLine = CreditLineRecord();
    m_editedLine.inv_no = m_docNumber;
    m_editedLine.pro_qty = Money::fromInt(1);
    EditDocumentLine(2);
}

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
    m_lineMode = EditMode::Edit;
    colour(m_lineShape, m_lineMode);
    m_toolbar->setEnabled(false);
    m_editedLine = m_line;
    EditDocumentLine(1);
}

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
    RecalculateCreditNoteTotals();
}

QAbstractItemModel *Tcreditnote1::pickModel() const
{
    return m_pickGrid->model();
}

QVariant Tcreditnote1::pickValue(int row, int column) const
{
    QAbstractItemModel *m = pickModel();
    return m ? m->index(row, column).data() : QVariant();
}

void Tcreditnote1::EditDocumentLine(int mode)
{
    m_linePanel->move(181, 35);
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
    m_refBox->setText(m_editedLine.inv_ref);
    Button10Click();
    m_productCodeBox->setText(m_editedLine.pro_no);
    for (int r = 0; r < pickModel()->rowCount(); ++r)
        if (pickValue(r, 1).toString().compare(m_editedLine.pro_no, Qt::CaseInsensitive) == 0 &&
            pickValue(r, 3).toString() == m_editedLine.attrib) {
            m_pickGrid->selectRow(r);
            break;
        }
    if (CreditNoteReads::product(db(), m_editedLine.pro_no))
        LoadProductForLine();
    m_productCodeBox->setReadOnly(true);
    m_pickRef = m_editedLine.inv_ref;
    m_pickProNo = m_editedLine.pro_no;
    m_pickAttrib = m_editedLine.attrib;
    m_oldValueBox->setText(m_editedLine.old_total.toString(2));
    const auto q = CreditNoteLines::creditable(db(), m_pickRef, m_pickProNo, m_pickAttrib, m_editedLine.autoId);
    m_soldBox->setText((q ? q->sold : m_editedLine.pro_sale).toString(2));
    m_creditedBox->setText((-m_editedLine.pro_qty).toString(2));
    m_unitBox->setText(m_editedLine.pro_unit);
    m_unitPriceBox->setText(m_editedLine.unit_price.toString(2));
    m_discountBox->setText(m_editedLine.discount.toString(2));
    m_oldValueBox->setFocus();
}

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
    showPicture(row >= 0 ? pickValue(row, 1).toString() : code);
    m_unitBox->setReadOnly(true);
    m_unitBox->setText(p->text(QStringLiteral("pro_unit")));
    m_unitPriceBox->setText(Money::fromVariant(p->value(QStringLiteral("pro_sprice"))).toString(2));
}

namespace
{
QStringList pickTitles()
{
    if (UiLanguage == QLatin1String("1"))
        return {QStringLiteral("Reference"), QStringLiteral("Product No."), QStringLiteral("Product Name"),
                QStringLiteral("Lot No-S/N"), QStringLiteral("QTY")};
    return {QStringLiteral("อ้างถึงเลขใบสำคัญ"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
            QStringLiteral("Lot No. - SN"), QStringLiteral("จำนวน")};
}
} // namespace

void Tcreditnote1::Button10Click()
{
    setCursor(Qt::WaitCursor);
    Query q(db(), CreditNoteLines::pickOneSql(db()));
    q.bind(QStringLiteral(":mHead"), m_head).bind(QStringLiteral(":pinv_no"), m_refBox->text().trimmed());
    q.exec();
    m_pickOneModel->setQuery(std::move(q.raw()));
    while (m_pickOneModel->canFetchMore())
        m_pickOneModel->fetchMore();
    const QStringList titles = pickTitles();
    for (int i = 0; i < titles.size(); ++i)
        m_pickOneModel->setHeaderData(i, Qt::Horizontal, titles[i]);
    m_pickGrid->setModel(m_pickOneModel);
    m_pickShowsAll = false;
    for (int c = 5; c < CreditNoteLines::pickColumns().size(); ++c)
        m_pickGrid->setColumnHidden(c, true);
    unsetCursor();
}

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
    const bool editing = m_lineMode == EditMode::Edit;
    const auto q =
        CreditNoteLines::creditable(db(), m_pickRef, m_pickProNo, m_pickAttrib, editing ? m_editedLine.autoId : 0);
    m_soldBox->setText(q ? q->sold.toString(2) : QStringLiteral("0"));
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
    const bool en = UiLanguage == QLatin1String("1");
    m_productCodeLabel->setText(en                                    ? QStringLiteral("Search for... ")
                                : m_productSearchBy->checkedId() == 0 ? QStringLiteral("รหัสสินค้า ")
                                                                      : QStringLiteral("ชื่อสินค้า "));
    m_productCodeBox->setFocus();
}

bool Tcreditnote1::SaveDocumentLine()
{
    CreditLineInput in;
    in.mode = m_lineMode;
    in.creditNoteNo = m_docNumber;
    in.editedAuto = m_editedLine.autoId;
    in.typeVat = m_typeVat;
    in.officeCode = OfficeCode;
    in.refNo = m_pickRef;
    in.proNo = m_pickProNo;
    in.attrib = m_pickAttrib;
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

void Tcreditnote1::endLineEntry()
{
    m_lineMode = EditMode::Normal;
    colour(m_lineShape, m_lineMode);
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
    RecalculateCreditNoteTotals();
}

void Tcreditnote1::Button1Click()
{
    endLineEntry();
}

bool Tcreditnote1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == m_customerCodeBox)
                Edit2KeyPress();
            else if (watched == m_customerSearchBox) {
                const QString text = m_customerSearchBox->text();
                for (int r = 0; r < m_custModel->rowCount(); ++r) {
                    const QString code = m_custModel->index(r, 0).data().toString();
                    const QString name = m_custModel->index(r, 1).data().toString();
                    if (m_custSearchBy->checkedId() == 0 ? code.compare(text, Qt::CaseInsensitive) == 0
                                                         : name.startsWith(text)) {
                        m_custGrid->selectRow(r);
                        break;
                    }
                }
                m_useCustomerButton->setFocus();
            } else if (watched == m_telBox)
                m_faxBox->setFocus();
            else if (watched == m_dateBox) {
                DBEdit1Exit();
                m_dueDateBox->setFocus();
            } else if (watched == m_dueDateBox)
                m_term->setFocus();
            else if (watched == m_term) {
                RefreshDueDate();
                m_salesperson->setFocus();
            } else if (watched == m_salesperson)
                m_referenceBox->setFocus();
            else if (watched == m_referenceBox)
                m_billDiscountBox->setFocus();
            else if (watched == m_billDiscountBox && m_editMode != EditMode::Normal)
                m_saveButton->setFocus();
            else if (watched == m_searchTextBox)
                Edit19KeyPress();
            else if (watched == m_searchGrid) {
                DBGrid4CellClick();
                m_searchBackButton->setFocus();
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
