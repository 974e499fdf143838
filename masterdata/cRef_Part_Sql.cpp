#include "masterdata/cRef_Part_Sql.h"

#include "core/labelsheets.h"
#include "core/lang.h"
#include "core/numbertext.h"
#include "core/pagedsqlmodel.h"
#include "core/pricelevels.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "core/stockbalance.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "masterdata/cLabel_drug.h"
#include "masterdata/stickerjob.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>
#include <QValidator>

namespace
{

const QStringList kPriceColumns{"pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
const QStringList kSearchColumns{"pro_no", "pro_name", "pro_group"};

// Stored numbers as typed: "7.0000" -> "7", "12.5000" -> "12.5".
QString plainNumber(const QVariant &v)
{
    return withoutTrailingZeros(v.toString());
}

QString plainMoney(Money m)
{
    return withoutTrailingZeros(m.toString(4));
}

// "########0.00"
QString fixed2(Money m)
{
    return m.toString(2);
}

// The group box takes at most three typed characters, but a longer group set by the window (a
// stored one, one chosen from the list) stays whole: Qt's maxLength would cut that too.
class TypedLengthValidator : public QValidator
{
public:
    TypedLengthValidator(const int *limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString &input, int &) const override { return input.size() <= *m_limit ? Acceptable : Invalid; }

private:
    const int *m_limit;
};

struct Box {
    const char *column;
    const char *thai;
    const char *english;
    int maxLength;
};

// Enter order of the boxes of the main page, as the register moves through them.
const Box kBoxes[] = {
    {"pro_no", "รหัสสินค้า", "Product No.", 13},
    {"pro_name", "ชื่อสินค้า", "Product Name", 40},
    {"pro_unit", "หน่วยนับ", "Unit", 10},
    {"pro_group", "กลุ่มสินค้า", "Group", 5},
    {"tax_rate", "อัตราภาษี %", "Tax rate", 5},
    {"cut_stock", "การตัด STOCK", "Auto Stock", 1},
    {"pro_brand", "ยี่ห้อ", "Brand", 40},
    {"pro_type", "รุ่น", "Model", 100},
    {"pro_bprice", "ราคาซื้อ(สุดท้าย)", "Purchase Price", 15},
    {"pro_sprice", "ราคาขาย", "Sale Price", 15},
    {"pro_sp2", "ราคาขาย 2", "Sale Price 2", 15},
    {"pro_sp3", "ราคาขาย 3", "Sale Price 3", 15},
    {"pro_sp4", "ราคาขาย 4", "Sale Price 4", 15},
    {"pro_sp5", "ราคาขาย 5", "Sale Price 5", 15},
    {"pro_rorder", "จำนวนต่ำสุด", "Incoming orders", 15},
    {"inven_no", "ที่จัดเก็บ", "ที่จัดเก็บ", 100},
    {"type_price", "ราคาสินค้าขึ้นอยู่กับ", "Pricing", 1},
};

} // namespace

TRef_Part_Sql::TRef_Part_Sql(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Part_Sql"));
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("reg_product_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    m_cursor =
        std::make_unique<KeyCursor>(m_conn.db(), m_conn.dialect(), QStringLiteral("product"), QStringLiteral("pro_no"));
    m_store = std::make_unique<ProductStore>(m_conn.db());
    m_view = std::make_unique<ProductView>(m_conn.db());
    m_pictureFiles = std::make_unique<ProductPicture>(pictureFolder());
    buildUi();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_searchModel->setOrderColumn(QStringLiteral("pro_no"));
    m_productCount = m_cursor->count();
    QApplication::restoreOverrideCursor();
    setWindowTitle(QStringLiteral(" ทะเบียน สินค้า"));
}

TRef_Part_Sql::~TRef_Part_Sql()
{
    if (m_searchGrid)
        m_searchGrid->setModel(nullptr);
    delete m_searchModel;
}

void TRef_Part_Sql::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    outer->addLayout(tools);
    auto button = [&](const char *name, const QString &caption) {
        QPushButton *b = Widgets::button(this, QLatin1String(name), caption);
        tools->addWidget(b);
        return b;
    };
    m_add = button("AddButton", QStringLiteral("เ&พิ่ม"));
    m_addCopy = button("AddCopyButton", QStringLiteral("เพิ่ม Copy ข้อมูล"));
    m_edit = button("EditButton", QStringLiteral("แ&ก้ไข"));
    m_delete = button("DeleteButton", QStringLiteral("ล&บ"));
    m_refresh = button("RefreshButton", QStringLiteral("Refresh"));
    const char *navNames[] = {"NavFirst", "NavPrior", "NavNext", "NavLast"};
    const char *navCaps[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i)
        m_navigator << button(navNames[i], QLatin1String(navCaps[i]));
    m_cancel = button("CancelButton", QStringLiteral("&ยกเลิก"));
    m_post = button("PostButton", QStringLiteral("บัน&ทึก"));
    m_exit = button("ExitButton", QStringLiteral("เ&ลิก"));
    tools->addStretch(1);
    connect(m_add, &QPushButton::clicked, this, &TRef_Part_Sql::AddClick);
    connect(m_addCopy, &QPushButton::clicked, this, &TRef_Part_Sql::AddCopyClick);
    connect(m_edit, &QPushButton::clicked, this, &TRef_Part_Sql::EditClick);
    connect(m_delete, &QPushButton::clicked, this, &TRef_Part_Sql::DeleteClick);
    connect(m_refresh, &QPushButton::clicked, this, &TRef_Part_Sql::RefreshClick);
    connect(m_cancel, &QPushButton::clicked, this, &TRef_Part_Sql::CancelClick);
    connect(m_post, &QPushButton::clicked, this, &TRef_Part_Sql::PostClick);
    connect(m_exit, &QPushButton::clicked, this, &TRef_Part_Sql::ExitClick);
    connect(m_navigator[0], &QPushButton::clicked, this, &TRef_Part_Sql::navigateFirst);
    connect(m_navigator[1], &QPushButton::clicked, this, &TRef_Part_Sql::navigatePrior);
    connect(m_navigator[2], &QPushButton::clicked, this, &TRef_Part_Sql::navigateNext);
    connect(m_navigator[3], &QPushButton::clicked, this, &TRef_Part_Sql::navigateLast);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(m_pages, 1);

    // Main page: scrolls when the window is smaller than its boxes.
    auto *spare = new QWidget;
    spare->setObjectName(QStringLiteral("Spare"));
    auto *mainScroll = new QScrollArea;
    mainScroll->setObjectName(QStringLiteral("SpareScroll"));
    mainScroll->setWidgetResizable(true);
    mainScroll->setFrameShape(QFrame::NoFrame);
    mainScroll->setWidget(spare);
    auto *grid = new QGridLayout(spare);
    int row = 0;
    for (const Box &b : kBoxes) {
        const Widgets::LabelledEdit box =
            Widgets::labelledLineEdit(grid, row, 0, QLatin1String(b.column), QString::fromUtf8(b.thai), b.maxLength);
        box.edit->installEventFilter(this);
        m_edits.insert(QLatin1String(b.column), box.edit);
        m_labels.insert(QLatin1String(b.column), box.label);
        ++row;
    }
    m_maxHint = Widgets::label(spare, QStringLiteral("MaxHintLabel"), QStringLiteral("( ไม่เกิน 13 หลัก )"));
    grid->addWidget(m_maxHint, 0, 2);
    const QString priceHint =
        QStringLiteral("สินค้าทีเลือกตัดสต๊อค (1) แก้ไขราคาซื้อ หรือราคาขายได้ที่ เมนู ซื้อ -  รับสินค้าเข้าสต๊อค เท่านั้น");
    for (const QString &c : kPriceColumns)
        m_edits.value(c)->setToolTip(priceHint);

    m_cutStockList = new QComboBox;
    m_cutStockList->setObjectName(QStringLiteral("CutStockList"));
    m_cutStockList->addItems(QStringList{"0 = ไม่ตัด Stock", "1 = ตัด Stock"});
    grid->addWidget(m_cutStockList, 5, 2);
    connect(m_cutStockList, &QComboBox::activated, this, &TRef_Part_Sql::CutStockListChange);

    m_priceTypeList = new QComboBox;
    m_priceTypeList->setObjectName(QStringLiteral("PriceTypeList"));
    m_priceTypeList->addItems(QStringList{"0 = ราคาตามจำนวน", "1 = ราคาตามเกรดลูกค้า"});
    grid->addWidget(m_priceTypeList, 16, 2);
    connect(m_priceTypeList, &QComboBox::activated, this, &TRef_Part_Sql::PriceTypeListChange);

    m_usedWith = new QPlainTextEdit;
    m_usedWith->setObjectName(QStringLiteral("pro_search"));
    m_usedWith->setMaximumHeight(60);
    m_usedWith->installEventFilter(this);
    connect(m_usedWith, &QPlainTextEdit::textChanged, this, [this] {
        // A memo of at most 100 characters.
        const QString t = m_usedWith->toPlainText();
        if (t.size() > 100)
            m_usedWith->setPlainText(t.left(100));
    });
    m_labels.insert(QStringLiteral("pro_search"),
                    Widgets::label(spare, QStringLiteral("lbl_pro_search"), QStringLiteral("ใช้งานกับ")));
    grid->addWidget(m_labels.value(QStringLiteral("pro_search")), row, 0);
    grid->addWidget(m_usedWith, row, 1);
    ++row;

    m_labels.insert(QStringLiteral("lot_default"), Widgets::label(spare, QStringLiteral("lbl_lot_default"),
                                                                  QStringLiteral(" ค่าปริยายที่เลือกใช้ในการขาย")));
    m_lotDefault = new QComboBox;
    m_lotDefault->setObjectName(QStringLiteral("lot_default"));
    m_lotDefault->setEditable(true);
    m_lotDefault->lineEdit()->setMaxLength(20);
    grid->addWidget(m_labels.value(QStringLiteral("lot_default")), row, 0);
    grid->addWidget(m_lotDefault, row, 1);
    m_lotLabel = Widgets::label(spare, QStringLiteral("LotLabel"), QString());
    grid->addWidget(m_lotLabel, row, 2);
    ++row;

    m_autoDigitLabel =
        Widgets::label(spare, QStringLiteral("lbl_AutoDigit13"), QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"));
    m_autoDigit = new QComboBox;
    m_autoDigit->setObjectName(QStringLiteral("AutoDigit13"));
    m_autoDigit->addItems(QStringList{"ไม่กำหนด", "กำหนด"});
    grid->addWidget(m_autoDigitLabel, row, 0);
    grid->addWidget(m_autoDigit, row, 1);
    ++row;

    m_search = Widgets::button(spare, QStringLiteral("SearchButton"), QStringLiteral("ค้นหา"));
    connect(m_search, &QPushButton::clicked, this, &TRef_Part_Sql::SearchClick);
    grid->addWidget(m_search, row, 0);
    m_position = Widgets::label(spare, QStringLiteral("PositionLabel"), QString());
    grid->addWidget(m_position, row, 1);
    auto *labels = new QHBoxLayout;
    m_printEan13 = new QPushButton(QStringLiteral("พิมพ์บาร์โค๊ด Ean 13"));
    m_printEan13->setObjectName(QStringLiteral("PrintEan13Button"));
    m_printOther = new QPushButton(QStringLiteral("พิมพ์บาร์โค๊ด อื่น ๆ"));
    m_printOther->setObjectName(QStringLiteral("PrintOtherButton"));
    m_printA12 = new QPushButton(QStringLiteral("พิมพ์ฉลากสินค้า (A12)"));
    m_printA12->setObjectName(QStringLiteral("PrintLabelA12Button"));
    for (QPushButton *b : {m_printEan13, m_printOther, m_printA12})
        labels->addWidget(b);
    labels->addStretch(1);
    grid->addLayout(labels, ++row, 0, 1, 2);
    connect(m_printEan13, &QPushButton::clicked, this, &TRef_Part_Sql::PrintEan13Click);
    connect(m_printOther, &QPushButton::clicked, this, &TRef_Part_Sql::PrintOtherClick);
    connect(m_printA12, &QPushButton::clicked, this, &TRef_Part_Sql::PrintLabelA12Click);
    grid->setRowStretch(row + 1, 1);

    // Level captions beside the five sale prices; the lot label beside the lot list.
    const char *levelBoxes[] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    for (int i = 0; i < 5; ++i) {
        m_levelCaptions[i] = Widgets::label(spare, QStringLiteral("LevelCaption%1").arg(i + 1), QString());
        grid->addWidget(m_levelCaptions[i], 9 + i, 2);
        Q_UNUSED(levelBoxes[i]);
    }

    // Right of the boxes: stock, usage text, picture and the other pages.
    auto *side = new QVBoxLayout;
    auto *stock = new QGridLayout;
    stock->addWidget(Widgets::label(spare, QStringLiteral("AllLotsCaption"), QStringLiteral("รวมทั้งหมดทุก LOT")), 0, 0);
    m_allLotsBalance = Widgets::label(spare, QStringLiteral("AllLotsBalance"), QString());
    m_allLotsBalance->setFrameShape(QFrame::StyledPanel);
    stock->addWidget(m_allLotsBalance, 0, 1);
    m_lotBalanceCaption = Widgets::label(spare, QStringLiteral("LotBalanceCaption"), QStringLiteral("Lot No. - S/N :"));
    stock->addWidget(m_lotBalanceCaption, 1, 0);
    m_lotBalance = Widgets::label(spare, QStringLiteral("LotBalance"), QString());
    m_lotBalance->setFrameShape(QFrame::StyledPanel);
    stock->addWidget(m_lotBalance, 1, 1);
    side->addLayout(stock);
    const char *usageNames[] = {"HowLabel", "HowLevel1", "HowLevel2", "HowLevel3"};
    for (int i = 0; i < 4; ++i) {
        m_usage[i] = Widgets::label(spare, QLatin1String(usageNames[i]), QString());
        m_usage[i]->setWordWrap(true);
        if (i == 0) {
            side->addWidget(m_usage[i]);
        } else {
            auto *line = new QHBoxLayout;
            line->addWidget(
                Widgets::label(spare, QStringLiteral("HowLevelCaption%1").arg(i), QStringLiteral("ระดับ %1").arg(i)));
            line->addWidget(m_usage[i], 1);
            side->addLayout(line);
        }
    }
    m_picture = new ClickablePicture(spare);
    m_picture->setObjectName(QStringLiteral("PictureBox"));
    m_picture->setFixedSize(180, 150);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setCursor(Qt::PointingHandCursor);
    side->addWidget(m_picture);
    m_pictureName = Widgets::label(spare, QStringLiteral("PictureNameLabel"), QString());
    side->addWidget(m_pictureName);
    m_mixButton =
        Widgets::button(spare, QStringLiteral("MixItemButton"), QStringLiteral("การขายแบบคละชิ้น /  ขายแบบมีโปรโมชั่น"));
    m_usageButton = Widgets::button(spare, QStringLiteral("UsageButton"), QStringLiteral("วิธีใช้งาน"));
    m_pictureButton = Widgets::button(spare, QStringLiteral("PictureButton"), QStringLiteral("เพิ่ม / แก้ไขรูป"));
    for (QPushButton *b : {m_mixButton, m_usageButton, m_pictureButton}) {
        b->setMinimumWidth(b->sizeHint().width()); // the long caption is never cut
        side->addWidget(b);
    }
    m_help = new ClickablePicture(spare);
    m_help->setObjectName(QStringLiteral("HelpImage"));
    m_help->setCursor(Qt::PointingHandCursor);
    side->addWidget(m_help);
    side->addStretch(1);
    grid->addLayout(side, 0, 3, row + 1, 1);
    grid->setColumnStretch(1, 1);
    connect(m_mixButton, &QPushButton::clicked, this, &TRef_Part_Sql::MixItemClick);
    connect(m_usageButton, &QPushButton::clicked, this, &TRef_Part_Sql::UsageClick);
    connect(m_pictureButton, &QPushButton::clicked, this, &TRef_Part_Sql::PictureClick);
    connect(m_picture, &ClickablePicture::clicked, this, &TRef_Part_Sql::PictureClick);
    connect(m_help, &ClickablePicture::clicked, this, &TRef_Part_Sql::HelpClick);
    connect(m_lotDefault, &QComboBox::currentTextChanged, this, &TRef_Part_Sql::LotDefaultChange);
    m_pages->addWidget(mainScroll);

    connect(m_edits.value(QStringLiteral("pro_unit")), &QLineEdit::textChanged, this, [this](const QString &unit) {
        // The unit stands beside the reorder point.
        m_labels.value(QStringLiteral("pro_rorder"))->setToolTip(unit);
    });

    // Search page
    auto *find = new QWidget;
    find->setObjectName(QStringLiteral("Tab_find"));
    auto *fl = new QVBoxLayout(find);
    m_searchTitle = Widgets::label(find, QStringLiteral("SearchTitleLabel"), QStringLiteral("รายการที่ค้นหา"));
    fl->addWidget(m_searchTitle);
    auto *keys = new QHBoxLayout;
    m_searchByLabel = Widgets::label(find, QStringLiteral("SearchByLabel"), QStringLiteral("ค้นหาโดย"));
    keys->addWidget(m_searchByLabel);
    const char *keyCaps[] = {"รหัส", "ชื่อ", "กลุ่ม"};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(QString::fromUtf8(keyCaps[i]));
        rb->setObjectName(QStringLiteral("SearchKey_") + kSearchColumns.at(i));
        keys->addWidget(rb);
        m_searchRadios << rb;
        connect(rb, &QRadioButton::clicked, this, &TRef_Part_Sql::SearchColumnClick);
    }
    fl->addLayout(keys);
    m_searchBox = Widgets::lineEdit(find, QStringLiteral("SearchBox"), 40);
    m_searchBox->installEventFilter(this);
    connect(m_searchBox, &QLineEdit::textChanged, this, &TRef_Part_Sql::SearchTextChange);
    fl->addWidget(m_searchBox);
    m_searchModel = new PagedSqlModel(m_conn.db(), m_conn.dialect(), QStringLiteral("product"),
                                      QStringLiteral("pro_no"), kSearchColumns);
    m_searchModel->setHeaders(QStringList{"รหัส", "ชื่อ", "กลุ่ม"});
    m_searchGrid = Widgets::grid(find, QStringLiteral("SearchGrid"));
    m_searchGrid->setModel(m_searchModel);
    m_searchGrid->installEventFilter(this);
    connect(m_searchGrid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        m_searchBox->setText(m_searchModel->valueAt(i.row(), m_searchModel->orderColumn()).toString());
    });
    fl->addWidget(m_searchGrid, 1);
    m_back = Widgets::button(find, QStringLiteral("DetailButton"), QStringLiteral("กลับ"));
    connect(m_back, &QPushButton::clicked, this, &TRef_Part_Sql::DetailClick);
    fl->addWidget(m_back);
    m_pages->addWidget(find);
    m_pages->addWidget(buildMixPage());
    m_pages->addWidget(buildUsagePage());
    m_pages->addWidget(buildPicturePage());

    // Open as large as the boxes of the main page (the work area bounds it); the scroll area
    // alone would ask for a few rows only.
    const QSize scrollHint = mainScroll->sizeHint();
    const QSize boxes = spare->sizeHint();
    resize(sizeHint() +
           QSize(qMax(0, boxes.width() - scrollHint.width()), qMax(0, boxes.height() - scrollHint.height())));
}

QWidget *TRef_Part_Sql::buildMixPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_mix"));
    auto *l = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    m_mixHeader = Widgets::label(page, QStringLiteral("MixHeaderLabel"), QString());
    top->addWidget(m_mixHeader, 1);
    m_mixHelp = new ClickablePicture(page);
    m_mixHelp->setObjectName(QStringLiteral("MixHelpImage"));
    m_mixHelp->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_mixHelp);
    l->addLayout(top);
    auto *g = new QGridLayout;
    g->addWidget(Widgets::label(page, QStringLiteral("MixGroupLabel"), QStringLiteral("รหัสกลุ่ม")), 0, 0);
    m_mixGroup = new QComboBox(page);
    m_mixGroup->setObjectName(QStringLiteral("pro_mix"));
    m_mixGroup->setEditable(true);
    m_mixGroup->setInsertPolicy(QComboBox::NoInsert);
    m_mixGroup->lineEdit()->setValidator(new TypedLengthValidator(&m_mixGroupTypedLimit, m_mixGroup));
    m_mixGroup->installEventFilter(this);
    connect(m_mixGroup->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
        // What the user shortened cannot grow past three characters again.
        m_mixGroupTypedLimit = std::max<int>(3, std::min<int>(m_mixGroupTypedLimit, t.size()));
    });
    m_mixGroup->lineEdit()->installEventFilter(this);
    g->addWidget(m_mixGroup, 0, 1);
    for (int i = 0; i < 3; ++i) {
        m_tierCaptions[i] =
            Widgets::label(page, QStringLiteral("TierCaption%1").arg(i + 1), QStringLiteral("จำนวน >= "));
        m_tierPriceBoxes[i] = Widgets::lineEdit(page, QStringLiteral("price%1_mix").arg(i + 1), 15);
        m_tierPriceBoxes[i]->installEventFilter(this);
        m_tierUnits[i] = Widgets::label(page, QStringLiteral("TierUnit%1").arg(i + 1), QString());
        g->addWidget(m_tierCaptions[i], i + 1, 0);
        g->addWidget(m_tierPriceBoxes[i], i + 1, 1);
        g->addWidget(m_tierUnits[i], i + 1, 2);
    }
    g->setColumnStretch(3, 1);
    l->addLayout(g);
    m_mixBack = Widgets::button(page, QStringLiteral("MixBackButton"), QStringLiteral("กลับหน้ารายละเอียดสินค้า"));
    l->addWidget(m_mixBack, 0, Qt::AlignLeft);
    l->addStretch(1);
    connect(m_mixGroup, &QComboBox::activated, this, &TRef_Part_Sql::MixGroupChosen);
    connect(m_mixBack, &QPushButton::clicked, this, &TRef_Part_Sql::MixBackClick);
    connect(m_mixHelp, &ClickablePicture::clicked, this, &TRef_Part_Sql::MixHelpClick);
    return page;
}

QWidget *TRef_Part_Sql::buildUsagePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_how"));
    auto *l = new QVBoxLayout(page);
    m_usageHeader = Widgets::label(page, QStringLiteral("UsageHeaderLabel"), QString());
    l->addWidget(m_usageHeader);
    m_howGrid = Widgets::grid(page, QStringLiteral("UsageGrid"));
    m_howModel = new QStandardItemModel(0, 6, this);
    m_howModel->setHorizontalHeaderLabels(QStringList{"รหัสใช้งาน", "ประเภทการใช้งาน", "วิธีใช้งาน (ระดับ 1)",
                                                      "วิธีใช้งาน (ระดับ 2)", "วิธีใช้งาน (ระดับ 3)", "ความถี่ในการใช้งาน"});
    m_howGrid->setModel(m_howModel);
    m_howGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_howGrid, 1);
    m_usageBack = Widgets::button(page, QStringLiteral("UsageBackButton"), QStringLiteral("กลับหน้ารายละเอียดสินค้า"));
    l->addWidget(m_usageBack, 0, Qt::AlignLeft);
    connect(m_howGrid, &QTableView::clicked, this, [this](const QModelIndex &i) { UsageGridClick(i.row()); });
    connect(m_usageBack, &QPushButton::clicked, this, &TRef_Part_Sql::UsageBackClick);
    return page;
}

QWidget *TRef_Part_Sql::buildPicturePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tab_picture"));
    auto *l = new QHBoxLayout(page);
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderTree = new QTreeView(page);
    m_folderTree->setObjectName(QStringLiteral("FolderList"));
    m_folderTree->setModel(m_folders);
    for (int c = 1; c < 4; ++c)
        m_folderTree->hideColumn(c);
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilters(QStringList{"*.jpg"});
    m_files->setNameFilterDisables(false);
    m_fileList = new QListView(page);
    m_fileList->setObjectName(QStringLiteral("FileList"));
    m_fileList->setModel(m_files);
    l->addWidget(m_folderTree, 1);
    l->addWidget(m_fileList, 1);
    auto *right = new QVBoxLayout;
    m_preview = Widgets::label(page, QStringLiteral("PreviewBox"), QString());
    m_preview->setFixedSize(240, 200);
    m_preview->setScaledContents(true);
    m_preview->setFrameShape(QFrame::StyledPanel);
    right->addWidget(m_preview);
    m_usePicture = Widgets::button(page, QStringLiteral("UsePictureButton"), QStringLiteral("กลับ/ใช้รูปนี้"));
    m_pictureCancel = Widgets::button(page, QStringLiteral("PictureCancelButton"), QStringLiteral("กลับ/ยกเลิก"));
    right->addWidget(m_usePicture);
    right->addWidget(m_pictureCancel);
    right->addStretch(1);
    l->addLayout(right);
    connect(m_folderTree, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        const QString dir = m_folders->filePath(i);
        m_fileList->setRootIndex(m_files->setRootPath(dir));
    });
    connect(m_fileList, &QListView::clicked, this,
            [this](const QModelIndex &i) { PictureFileClick(m_files->filePath(i)); });
    connect(m_usePicture, &QPushButton::clicked, this, &TRef_Part_Sql::UsePictureClick);
    connect(m_pictureCancel, &QPushButton::clicked, this, &TRef_Part_Sql::PictureCancelClick);
    return page;
}

void TRef_Part_Sql::showEvent(QShowEvent *event)
{
    FormActivate();
    QWidget::showEvent(event);
}

void TRef_Part_Sql::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    SetBrowseToolbar();
    LockProductFields();
    ProductEditState = QStringLiteral("normal");
    m_pages->setCurrentIndex(0);
    ApplyEnglishCaptions();
    if (UiLanguage == QLatin1String("0"))
        setWindowTitle(QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ"));
    else if (UiLanguage == QLatin1String("1"))
        setWindowTitle(QStringLiteral(" Reference Product"));
    m_lotDefault->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor->first();
    QApplication::restoreOverrideCursor();
    m_autoDigit->setCurrentIndex(0);
    m_help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    m_mixHelp->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    ShowScaleLabels();
    m_mixGroup->addItems(m_view->mixGroups());
    ShowProductRecord();
}

bool TRef_Part_Sql::editing() const
{
    return ProductEditState == QLatin1String("add") || ProductEditState == QLatin1String("edit");
}

bool TRef_Part_Sql::searchPageShown() const
{
    return m_pages->currentIndex() == 1;
}

void TRef_Part_Sql::msg(const QString &thai, const QString &english)
{
    Prompt::current().inform(tr2(thai, english), windowTitle());
}

QString TRef_Part_Sql::positionText() const
{
    return m_position->text();
}

void TRef_Part_Sql::ShowProductRecord()
{
    const QSqlRecord r = m_cursor->record();
    auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString(); };
    for (const char *c : {"pro_no", "pro_name", "pro_unit", "pro_group", "pro_brand", "pro_type", "inven_no"})
        m_edits.value(QLatin1String(c))->setText(text(c));
    m_edits.value(QStringLiteral("tax_rate"))->setText(plainNumber(r.value(QStringLiteral("tax_rate"))));
    m_edits.value(QStringLiteral("pro_rorder"))->setText(plainNumber(r.value(QStringLiteral("pro_rorder"))));
    m_usedWith->setPlainText(text("pro_search"));
    m_warrantyTerm = text("warn_term");
    const QString cut = text("cut_stock");
    m_edits.value(QStringLiteral("cut_stock"))->setText(cut);
    if (cut == QLatin1String("0") || cut == QLatin1String("1"))
        m_cutStockList->setCurrentIndex(cut.toInt());
    const QString type = text("type_price");
    m_edits.value(QStringLiteral("type_price"))->setText(type);
    if (type == QLatin1String("0") || type == QLatin1String("1"))
        m_priceTypeList->setCurrentIndex(type.toInt());
    for (const QString &c : kPriceColumns)
        m_edits.value(c)->setText(plainNumber(r.value(c)));
    m_howNo = text("how_no");
    m_showing = true;
    ShowDefaultLot(r);
    m_showing = false;
    ShowBalances(text("pro_no"));
    if (type == QLatin1String("1"))
        ShowGradeLabels();
    else if (type == QLatin1String("0"))
        ShowScaleLabels();
    ShowMixPage(r);
    ShowUsageText();
    ShowProductPicture(text("pro_no"), QStringLiteral("ไม่พบรูป ..."));
    m_position->setText(QStringLiteral("  NO. :") + QString::number(m_cursor->position()) + QStringLiteral("/") +
                        QString::number(m_productCount));
}

void TRef_Part_Sql::ShowDefaultLot(const QSqlRecord &r)
{
    const QString code = r.value(QStringLiteral("pro_no")).toString();
    const QString lot = r.value(QStringLiteral("lot_default")).toString();
    m_lotDefault->clear();
    m_lotDefault->addItems(m_view->lots(code));
    m_lotDefault->setEditText(lot);
    const bool thai = UiLanguage == QLatin1String("0");
    m_labels.value(QStringLiteral("pro_bprice"))
        ->setText(thai ? QStringLiteral("ราคาซื้อ(สุดท้าย)") : QStringLiteral("Purchase Price"));
    Money purchase;
    if (!lot.isEmpty()) {
        m_lotLabel->setText((thai ? QStringLiteral("Lot No. หรือ S/N  :  ") : QStringLiteral("Lot No. or S/N  :  ")) +
                            lot);
        purchase = m_view->lotPurchasePrice(code, lot);
    } else {
        m_lotLabel->setText(thai ? QStringLiteral("ไม่กำหนด Lot No. หรือ S/N ")
                                 : QStringLiteral("Not defined Lot No. or S/N "));
        purchase = r.value(QStringLiteral("cut_stock")).toString() == QLatin1String("0")
                       ? Money::fromVariant(r.value(QStringLiteral("pro_bprice")))
                       : m_view->lastPurchasePrice(code);
    }
    m_edits.value(QStringLiteral("pro_bprice"))->setText(fixed2(purchase));
    ShowLotPrices(code, lot.trimmed());
}

void TRef_Part_Sql::ShowLotPrices(const QString &code, const QString &lot)
{
    static const char *boxes[] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    if (!m_lotDefault->currentText().isEmpty()) {
        const auto prices = m_view->lotPrices(code, lot);
        for (int i = 0; i < 5; ++i)
            m_edits.value(QLatin1String(boxes[i]))->setText(prices ? plainMoney((*prices)[i]) : QStringLiteral("0"));
        return;
    }
    const QSqlRecord r = m_cursor->record();
    for (int i = 0; i < 5; ++i)
        m_edits.value(QLatin1String(boxes[i]))->setText(fixed2(Money::fromVariant(r.value(QLatin1String(boxes[i])))));
}

void TRef_Part_Sql::ShowBalances(const QString &code)
{
    // Both figures already hold the opening quantity pro_total.
    const auto all = StockBalance::registerBalance(m_conn.db(), code);
    const auto lot = StockBalance::registerLotBalance(m_conn.db(), code, m_lotDefault->currentText());
    m_allLotsBalance->setText(all ? plainMoney(*all) : QString());
    m_lotBalance->setText(lot ? plainMoney(*lot) : QString());
    m_lotBalanceCaption->setText(QStringLiteral("Lot No. - S/N :") +
                                 m_cursor->record().value(QStringLiteral("lot_default")).toString());
}

void TRef_Part_Sql::LotDefaultChange(const QString &text)
{
    if (m_showing || !editing())
        return;
    const bool thai = UiLanguage == QLatin1String("0");
    const QString code = m_edits.value(QStringLiteral("pro_no"))->text();
    m_labels.value(QStringLiteral("pro_bprice"))
        ->setText(thai ? QStringLiteral("ราคาซื้อ") : QStringLiteral("Purchase price"));
    Money purchase;
    if (!text.isEmpty()) {
        m_lotLabel->setText((thai ? QStringLiteral("Lot No. หรือ S/N  :  ") : QStringLiteral("Lot No. or S/N  :  ")) +
                            text);
        purchase = m_view->lotPurchasePrice(code, text);
    } else {
        m_lotLabel->setText(thai ? QStringLiteral("ไม่กำหนด Lot No. หรือ S/N ")
                                 : QStringLiteral("Not defind Lot No. or S/N "));
        purchase = m_view->averagePurchasePrice(
            code, Money::fromVariant(m_cursor->record().value(QStringLiteral("pro_bprice"))));
    }
    m_edits.value(QStringLiteral("pro_bprice"))->setText(fixed2(purchase));
    ShowLotPrices(m_cursor->key(), text);
}

void TRef_Part_Sql::ShowScaleLabels()
{
    const auto t = PriceLevels::readThresholds(m_conn.db());
    if (!t)
        return;
    m_thresholds = *t;
    for (int i = 0; i < 5; ++i)
        m_levelCaptions[i]->setText(QStringLiteral("x ") + plainMoney(m_thresholds[i]));
}

void TRef_Part_Sql::ShowGradeLabels()
{
    const QStringList grades{"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        m_levelCaptions[i]->setText(grades[i]);
}

QString TRef_Part_Sql::productHeader() const
{
    const QString code = m_edits.value(QStringLiteral("pro_no"))->text();
    const QString name = m_edits.value(QStringLiteral("pro_name"))->text();
    if (UiLanguage == QLatin1String("1"))
        return QStringLiteral("Product No.  ") + code + QStringLiteral("   Product Name ") + name;
    return QStringLiteral("รหัสสินค้า  ") + code + QStringLiteral("   ชื่อสินค้า ") + name;
}

void TRef_Part_Sql::setMixGroupText(const QString &text)
{
    // A group set here stays whole; typing is held to three characters.
    m_mixGroupTypedLimit = std::max<int>(3, text.size());
    m_mixGroup->setEditText(text);
}

void TRef_Part_Sql::LoadMixTiers(const QString &group)
{
    m_tiers = m_view->mixTiers(group);
}

void TRef_Part_Sql::ShowMixPage(const QSqlRecord &r)
{
    const QString group = r.value(QStringLiteral("pro_mix")).toString();
    setMixGroupText(group);
    LoadMixTiers(group);
    for (int i = 0; i < 3; ++i) {
        if (UiLanguage == QLatin1String("0"))
            m_tierCaptions[i]->setText(QStringLiteral("จำนวน >= ") + plainMoney(m_tiers.quantities[i]));
        else if (UiLanguage == QLatin1String("1"))
            m_tierCaptions[i]->setText(QStringLiteral("Qty >= ") + plainMoney(m_tiers.quantities[i]));
        m_tierPriceBoxes[i]->setText(Money::fromVariant(r.value(QStringLiteral("price%1_mix").arg(i + 1))).toString(2));
        m_tierUnits[i]->setText(r.value(QStringLiteral("pro_unit")).toString());
    }
    m_mixHeader->setText(productHeader());
}

void TRef_Part_Sql::MixItemClick()
{
    m_pages->setCurrentIndex(2);
    m_mixHeader->setText(productHeader());
    m_mixBack->setFocus();
}

void TRef_Part_Sql::MixBackClick()
{
    m_pages->setCurrentIndex(0);
    m_mixButton->setFocus();
}

void TRef_Part_Sql::MixGroupChosen()
{
    if (!editing())
        return;
    const QString group = m_mixGroup->currentText();
    setMixGroupText(group);
    LoadMixTiers(group);
    for (int i = 0; i < 3; ++i) {
        m_tierCaptions[i]->setText(QStringLiteral("จำนวน >= ") + plainMoney(m_tiers.quantities[i]));
        m_tierPriceBoxes[i]->setText(plainMoney(m_tiers.prices[i]));
    }
    m_tierPriceBoxes[0]->setFocus();
}

void TRef_Part_Sql::ShowUsageText()
{
    if (m_howNo.isEmpty()) {
        for (QLabel *l : m_usage)
            l->clear();
        return;
    }
    showUsageRow(HowStore(m_conn.db()).row(m_howNo));
}

void TRef_Part_Sql::showUsageRow(const HowRow &row)
{
    m_usage[0]->setText(row.code + QStringLiteral("   ") + row.type + QStringLiteral("   ") + row.texts[3]);
    for (int i = 0; i < 3; ++i)
        m_usage[i + 1]->setText(row.texts[i]);
}

void TRef_Part_Sql::UsageClick()
{
    m_pages->setCurrentIndex(3);
    m_usageHeader->setText(productHeader());
    m_howRows = HowStore(m_conn.db()).rows().value_or(QList<HowRow>{});
    m_howModel->setRowCount(0);
    if (UiLanguage == QLatin1String("1"))
        m_howModel->setHorizontalHeaderLabels(QStringList{"How No", "How Type", "How To (Level 1)", "How To (Level 2)",
                                                          "How To (Level 3)", "Timming to Use"});
    else
        m_howModel->setHorizontalHeaderLabels(QStringList{"รหัสใช้งาน", "ประเภทการใช้งาน", "วิธีใช้งาน (ระดับ 1)",
                                                          "วิธีใช้งาน (ระดับ 2)", "วิธีใช้งาน (ระดับ 3)", "ความถี่ในการใช้งาน"});
    for (const HowRow &r : m_howRows) {
        QList<QStandardItem *> items{new QStandardItem(r.code), new QStandardItem(r.type)};
        for (const QString &t : r.texts)
            items << new QStandardItem(t);
        m_howModel->appendRow(items);
    }
}

void TRef_Part_Sql::UsageBackClick()
{
    m_pages->setCurrentIndex(0);
    m_mixButton->setFocus();
}

void TRef_Part_Sql::UsageGridClick(int row)
{
    if (!editing() || row < 0 || row >= m_howRows.size())
        return;
    m_howNo = m_howRows[row].code;
    showUsageRow(m_howRows[row]);
}

QString TRef_Part_Sql::pictureFolder() const
{
    return StartUp::appFile(QStringLiteral("picture"));
}

void TRef_Part_Sql::ShowProductPicture(const QString &code, const QString &notFound)
{
    m_pictureName->setText(code + QStringLiteral(".jpg"));
    const QString file = m_pictureFiles->fileFor(code);
    QPixmap p;
    if (file.isEmpty() || !p.load(file)) {
        m_pictureName->setText(notFound);
        if (!p.load(QDir(pictureFolder()).filePath(QStringLiteral("temp.jpg"))))
            p = QPixmap();
    }
    m_picture->setPixmap(p);
}

void TRef_Part_Sql::PictureClick()
{
    if (!m_folders->rootPath().size())
        m_folders->setRootPath(QString());
    m_pages->setCurrentIndex(4);
}

void TRef_Part_Sql::PictureFileClick(const QString &path)
{
    m_chosenPicture = path;
    QPixmap p;
    if (ProductPicture::isReadableImage(path))
        p.load(path);
    m_preview->setPixmap(p);
}

void TRef_Part_Sql::UsePictureClick()
{
    m_pages->setCurrentIndex(0);
    if (m_chosenPicture.isEmpty() || !ProductPicture::isReadableImage(m_chosenPicture)) {
        msg(QStringLiteral("ไม่สามารถอ่านรูปที่เลือกได้ ..."), QStringLiteral("Cannot read the chosen picture ..."));
        return;
    }
    QPixmap p(m_chosenPicture);
    m_picture->setPixmap(p);
    m_pictureName->setText(m_edits.value(QStringLiteral("pro_no"))->text() + QStringLiteral(".jpg"));
    // Only shown until the product is saved; in browsing it is a look, nothing more.
    if (editing())
        m_pictureFiles->stage(m_chosenPicture);
}

void TRef_Part_Sql::PictureCancelClick()
{
    m_pages->setCurrentIndex(0);
}

void TRef_Part_Sql::HelpClick()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_part"));
}

void TRef_Part_Sql::MixHelpClick()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_promotion"));
}

bool TRef_Part_Sql::mixPageShown() const
{
    return m_pages->currentIndex() == 2;
}

bool TRef_Part_Sql::usagePageShown() const
{
    return m_pages->currentIndex() == 3;
}

bool TRef_Part_Sql::picturePageShown() const
{
    return m_pages->currentIndex() == 4;
}

QString TRef_Part_Sql::levelCaption(int i) const
{
    return m_levelCaptions[i]->text();
}

QString TRef_Part_Sql::tierCaption(int i) const
{
    return m_tierCaptions[i]->text();
}

QString TRef_Part_Sql::lotLabelText() const
{
    return m_lotLabel->text();
}

QString TRef_Part_Sql::allLotsBalanceText() const
{
    return m_allLotsBalance->text();
}

QString TRef_Part_Sql::lotBalanceText() const
{
    return m_lotBalance->text();
}

QStringList TRef_Part_Sql::usageTexts() const
{
    QStringList out;
    for (QLabel *l : m_usage)
        out << l->text();
    return out;
}

QString TRef_Part_Sql::pictureNameText() const
{
    return m_pictureName->text();
}

QString TRef_Part_Sql::mixHeaderText() const
{
    return m_mixHeader->text();
}

void TRef_Part_Sql::ReloadProducts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_productCount = m_cursor->count();
    m_cursor->first();
    QApplication::restoreOverrideCursor();
    ShowProductRecord();
}

bool TRef_Part_Sql::ProductCodeExists(const QString &code)
{
    if (ProductEditState != QLatin1String("add") || !m_store->codeExists(code))
        return false;
    msg(QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate data ..."));
    return true;
}

void TRef_Part_Sql::setPricesReadOnly(bool readOnly)
{
    for (const QString &c : kPriceColumns)
        m_edits.value(c)->setReadOnly(readOnly);
}

void TRef_Part_Sql::LockProductFields()
{
    for (QLineEdit *e : m_edits)
        e->setReadOnly(true);
    m_usedWith->setReadOnly(true);
    for (QLineEdit *t : m_tierPriceBoxes)
        t->setReadOnly(true);
    // Storage place and price type stay editable in every state.
    m_edits.value(QStringLiteral("inven_no"))->setReadOnly(false);
    m_edits.value(QStringLiteral("type_price"))->setReadOnly(false);
}

void TRef_Part_Sql::UnlockProductFields()
{
    for (QLineEdit *e : m_edits)
        e->setReadOnly(false);
    m_usedWith->setReadOnly(false);
    for (QLineEdit *t : m_tierPriceBoxes)
        t->setReadOnly(false);
    // Stock-tracked products take their prices from goods receipts only.
    setPricesReadOnly(m_cutStockList->currentIndex() == 1);
}

void TRef_Part_Sql::SetEditToolbar()
{
    for (QPushButton *b :
         {m_add, m_exit, m_edit, m_delete, m_search, m_addCopy, m_refresh, m_printEan13, m_printOther, m_printA12})
        b->setEnabled(false);
    m_cancel->setEnabled(true);
    m_post->setEnabled(true);
    m_autoDigit->setVisible(true);
    m_autoDigitLabel->setVisible(true);
    m_lotDefault->setEnabled(true);
    m_pictureButton->setEnabled(true);
    for (QPushButton *b : m_navigator)
        b->setEnabled(false);
}

void TRef_Part_Sql::SetBrowseToolbar()
{
    for (QPushButton *b :
         {m_add, m_exit, m_edit, m_delete, m_search, m_addCopy, m_refresh, m_printEan13, m_printOther, m_printA12})
        b->setEnabled(true);
    m_cancel->setEnabled(false);
    m_post->setEnabled(false);
    m_autoDigit->setVisible(false);
    m_autoDigitLabel->setVisible(false);
    m_lotDefault->setEnabled(false);
    m_pictureButton->setEnabled(false);
    for (QPushButton *b : m_navigator)
        b->setEnabled(true);
}

void TRef_Part_Sql::rememberReturnPosition()
{
    m_returnKey = m_cursor->key();
}

void TRef_Part_Sql::restoreReturnPosition()
{
    if (m_returnKey.isEmpty() || !m_cursor->locate(m_returnKey))
        m_cursor->first();
    ShowProductRecord();
}

// Adding starts only from browsing: the entry page, the row to come back to, the edit toolbar.
bool TRef_Part_Sql::beginAdding()
{
    if (ProductEditState != QLatin1String("normal"))
        return false;
    m_pages->setCurrentIndex(0);
    rememberReturnPosition();
    SetEditToolbar();
    ProductEditState = QStringLiteral("add");
    return true;
}

void TRef_Part_Sql::AddClick()
{
    if (!beginAdding())
        return;
    m_howNo.clear();
    m_edits.value(QStringLiteral("cut_stock"))->setText(QStringLiteral("1"));
    m_cutStockList->setCurrentIndex(1);
    m_edits.value(QStringLiteral("tax_rate"))->setText(VatRateText);
    UnlockProductFields();
    for (const char *c : {"pro_no", "pro_name", "pro_unit", "pro_group", "pro_brand", "pro_type"})
        m_edits.value(QLatin1String(c))->clear();
    m_usedWith->clear();
    setMixGroupText(QString());
    for (QLineEdit *t : m_tierPriceBoxes)
        t->clear();
    m_pictureFiles->discard();
    for (QLabel *l : m_usage)
        l->clear();
    for (const QString &c : kPriceColumns)
        m_edits.value(c)->setText(QStringLiteral("0"));
    m_edits.value(QStringLiteral("pro_rorder"))->setText(QStringLiteral("0"));
    m_edits.value(QStringLiteral("pro_no"))->setFocus();
}

void TRef_Part_Sql::AddCopyClick()
{
    if (!beginAdding())
        return;
    UnlockProductFields();
    // The boxes already show the current row; numbers as plain decimal text.
    const QSqlRecord r = m_cursor->record();
    for (const char *c : {"pro_no", "pro_name", "pro_unit", "pro_group"})
        m_edits.value(QLatin1String(c))->setText(r.value(QLatin1String(c)).toString());
    for (const char *c :
         {"tax_rate", "pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5", "pro_rorder"})
        m_edits.value(QLatin1String(c))->setText(plainNumber(r.value(QLatin1String(c))));
    m_edits.value(QStringLiteral("pro_no"))->setFocus();
}

void TRef_Part_Sql::EditClick()
{
    if (ProductEditState != QLatin1String("normal"))
        return;
    ProductEditState = QStringLiteral("edit");
    rememberReturnPosition();
    EditedProductCode = m_cursor->key();
    ShowProductRecord();
    SetEditToolbar();
    UnlockProductFields();
}

ProductRecord TRef_Part_Sql::recordFromBoxes() const
{
    auto t = [&](const char *c) { return m_edits.value(QLatin1String(c))->text(); };
    ProductRecord r;
    r.code = t("pro_no");
    r.name = t("pro_name");
    r.unit = t("pro_unit");
    r.group = t("pro_group");
    r.brand = t("pro_brand");
    r.model = t("pro_type");
    r.storagePlace = t("inven_no");
    r.usedWith = m_usedWith->toPlainText();
    r.taxRate = t("tax_rate");
    r.cutStock = t("cut_stock");
    r.purchasePrice = t("pro_bprice");
    r.salePrices = {t("pro_sprice"), t("pro_sp2"), t("pro_sp3"), t("pro_sp4"), t("pro_sp5")};
    r.tierPrices = {m_tierPriceBoxes[0]->text(), m_tierPriceBoxes[1]->text(), m_tierPriceBoxes[2]->text()};
    r.reorderPoint = t("pro_rorder");
    r.warrantyTerm = m_warrantyTerm;
    r.priceType = t("type_price");
    r.lotDefault = m_lotDefault->currentText();
    r.mixGroup = m_mixGroup->currentText();
    r.howNo = m_howNo;
    return r;
}

void TRef_Part_Sql::PostClick()
{
    if (!editing())
        return;
    const bool adding = ProductEditState == QLatin1String("add");
    QLineEdit *code = m_edits.value(QStringLiteral("pro_no"));
    const ProductRecord rec = recordFromBoxes();
    switch (m_store->save(adding, EditedProductCode, rec, m_thresholds)) {
    case ProductStore::Result::Ok:
        break;
    case ProductStore::Result::Duplicate:
        msg(QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate data ..."));
        return;
    case ProductStore::Result::EmptyCode:
        msg(QStringLiteral("ข้อมูลไม่ครบ ...."), QStringLiteral("Data not complete ...."));
        code->setFocus();
        return;
    case ProductStore::Result::BadCutStock:
        Prompt::current().inform(QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), windowTitle());
        m_edits.value(QStringLiteral("cut_stock"))->setFocus();
        return;
    case ProductStore::Result::BadTaxRate:
        Prompt::current().inform(QStringLiteral("อัตราภาษีไม่ถูกต้อง..."), windowTitle());
        m_edits.value(QStringLiteral("tax_rate"))->setFocus();
        return;
    case ProductStore::Result::NotANumber:
    case ProductStore::Result::DatabaseError:
        // Nothing was written; the state and the typed values stay for another try.
        msg(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("Cannot save now... "));
        return;
    }
    // The chosen picture is written now that the product is; a renamed product takes its own along.
    if (!m_pictureFiles->commit(adding ? QString() : EditedProductCode, rec.code))
        msg(QStringLiteral("บันทึกข้อมูลแล้ว แต่ไม่สามารถบันทึกรูปสินค้าได้ ") + m_pictureFiles->errorText(),
            QStringLiteral("Saved, but the product picture cannot be written ") + m_pictureFiles->errorText());
    m_pictureFiles->discard();
    LockProductFields();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The counter follows every save: an added product counts at once.
    m_productCount = m_cursor->count();
    // The saved product is shown: a new one by its code, an edited one under its (new) code.
    if (!m_cursor->locate(rec.code))
        m_cursor->first();
    QApplication::restoreOverrideCursor();
    ProductEditState = QStringLiteral("normal");
    SetBrowseToolbar();
    ShowProductRecord();
}

void TRef_Part_Sql::CancelClick()
{
    m_pictureFiles->discard();
    ProductEditState = QStringLiteral("normal");
    SetBrowseToolbar();
    LockProductFields();
    restoreReturnPosition();
}

void TRef_Part_Sql::DeleteClick()
{
    if (ProductEditState != QLatin1String("normal") || !m_cursor->hasRow())
        return;
    const QString question = tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ? การลบจะทำให้ ประวัติการซื้อ - ขาย ทั้งหมด ของสินค้ารายการนี้ "
                                                "หายไปจากระบบ ... ควรสำรองข้อมูลเก็บไว้ก่อน"),
                                 QStringLiteral("Delete ?"));
    if (!Prompt::current().askYesNo(question, windowTitle()))
        return;
    m_pages->setCurrentIndex(0);
    if (!m_store->remove(m_cursor->key())) {
        msg(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot process..."));
        return;
    }
    ReloadProducts();
}

void TRef_Part_Sql::RefreshClick()
{
    ReloadProducts();
}

void TRef_Part_Sql::ExitClick()
{
    close();
}

void TRef_Part_Sql::navigateFirst()
{
    m_cursor->first();
    ShowProductRecord();
}

void TRef_Part_Sql::navigatePrior()
{
    m_cursor->prior();
    ShowProductRecord();
}

void TRef_Part_Sql::navigateNext()
{
    m_cursor->next();
    ShowProductRecord();
}

void TRef_Part_Sql::navigateLast()
{
    m_cursor->last();
    ShowProductRecord();
}

void TRef_Part_Sql::SearchClick()
{
    m_pages->setCurrentIndex(1);
    for (QPushButton *b : m_navigator)
        b->setEnabled(true);
    for (QPushButton *b : {m_add, m_edit, m_delete, m_addCopy})
        b->setEnabled(false);
    m_searchRadios[0]->setChecked(true);
    SearchColumnClick();
}

void TRef_Part_Sql::SearchColumnClick()
{
    int k = 0;
    for (int i = 0; i < m_searchRadios.size(); ++i)
        if (m_searchRadios[i]->isChecked())
            k = i;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_searchModel->setOrderColumn(kSearchColumns.at(k));
    QApplication::restoreOverrideCursor();
    m_searchBox->clear();
    if (m_searchModel->rowCount() > 0)
        m_searchGrid->selectRow(0);
    m_searchBox->setFocus();
}

void TRef_Part_Sql::SearchTextChange(const QString &text)
{
    const int row = m_searchModel->findPrefix(text);
    if (row < 0)
        return;
    m_searchGrid->selectRow(row);
    m_searchGrid->scrollTo(m_searchModel->index(row, 0));
}

void TRef_Part_Sql::DetailClick()
{
    m_pages->setCurrentIndex(0);
    for (QPushButton *b : {m_add, m_edit, m_delete, m_addCopy})
        b->setEnabled(true);
    const QModelIndex cur = m_searchGrid->currentIndex();
    if (cur.isValid())
        m_cursor->locate(m_searchModel->keyAt(cur.row()));
    ShowProductRecord();
}

void TRef_Part_Sql::CodeEnter()
{
    QLineEdit *code = m_edits.value(QStringLiteral("pro_no"));
    if (m_autoDigit->currentIndex() == 1)
        code->setText(ProductRules::withAutoCheckDigit(code->text()));
    m_edits.value(QStringLiteral("pro_name"))->setFocus();
}

void TRef_Part_Sql::CutStockExit()
{
    if (!editing())
        return;
    QLineEdit *box = m_edits.value(QStringLiteral("cut_stock"));
    if (!ProductRules::isValidCutStock(box->text())) {
        Prompt::current().inform(QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), windowTitle());
        m_cutStockList->setCurrentIndex(1);
        box->setText(QStringLiteral("1"));
        setPricesReadOnly(true);
        box->setFocus();
        return;
    }
    m_cutStockList->setCurrentIndex(box->text().toInt());
    setPricesReadOnly(box->text() == QLatin1String("1"));
}

void TRef_Part_Sql::CutStockListChange(int index)
{
    QLineEdit *box = m_edits.value(QStringLiteral("cut_stock"));
    if (!editing()) {
        if (ProductRules::isValidCutStock(box->text()))
            m_cutStockList->setCurrentIndex(box->text().toInt());
        return;
    }
    box->setText(QString::number(index));
    setPricesReadOnly(index == 1);
}

void TRef_Part_Sql::TaxRateExit()
{
    QLineEdit *box = m_edits.value(QStringLiteral("tax_rate"));
    if (!ProductRules::isValidTaxRate(box->text())) {
        Prompt::current().inform(QStringLiteral("อัตราภาษีไม่ถูกต้อง..."), windowTitle());
        box->setFocus();
    }
}

void TRef_Part_Sql::PriceTypeListChange(int index)
{
    QLineEdit *box = m_edits.value(QStringLiteral("type_price"));
    if (!editing()) {
        if (box->text() == QLatin1String("0") || box->text() == QLatin1String("1"))
            m_priceTypeList->setCurrentIndex(box->text().toInt());
        return;
    }
    box->setText(QString::number(index));
    if (index == 1)
        ShowGradeLabels();
    else
        ShowScaleLabels();
}

void TRef_Part_Sql::PriceTypeExit()
{
    if (!editing())
        return;
    QLineEdit *box = m_edits.value(QStringLiteral("type_price"));
    if (box->text() != QLatin1String("0") && box->text() != QLatin1String("1")) {
        Prompt::current().inform(QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), windowTitle());
        box->setText(QStringLiteral("1"));
        m_priceTypeList->setCurrentIndex(1);
        ShowGradeLabels();
        box->setFocus();
        return;
    }
    m_priceTypeList->setCurrentIndex(box->text().toInt());
}

bool TRef_Part_Sql::eventFilter(QObject *watched, QEvent *event)
{
    static bool checking = false; // a message box takes the focus: no second check meanwhile
    if (m_closed)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && !checking) {
        checking = true;
        if (watched == m_edits.value(QStringLiteral("tax_rate")))
            TaxRateExit();
        else if (watched == m_edits.value(QStringLiteral("cut_stock")))
            CutStockExit();
        else if (watched == m_edits.value(QStringLiteral("type_price")))
            PriceTypeExit();
        checking = false;
    }
    // Browsing does not change the group: the focus passes on to the first tier price.
    if (event->type() == QEvent::FocusIn && m_mixGroup && watched == m_mixGroup->lineEdit() && !editing()) {
        m_tierPriceBoxes[0]->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);

    if (watched == m_mixGroup || watched == m_mixGroup->lineEdit()) {
        MixGroupChosen();
        return true;
    }
    if (watched == m_tierPriceBoxes[0] || watched == m_tierPriceBoxes[1]) {
        m_tierPriceBoxes[watched == m_tierPriceBoxes[0] ? 1 : 2]->setFocus();
        return true;
    }
    if (watched == m_searchBox) {
        SearchTextChange(m_searchBox->text());
        m_searchGrid->setFocus();
        return true;
    }
    if (watched == m_searchGrid) {
        const QModelIndex cur = m_searchGrid->currentIndex();
        if (cur.isValid())
            m_searchBox->setText(m_searchModel->valueAt(cur.row(), m_searchModel->orderColumn()).toString());
        m_back->setFocus();
        return true;
    }
    const QString name = watched->objectName();
    auto focus = [this](const char *c) {
        if (QLatin1String(c) == QLatin1String("pro_search"))
            m_usedWith->setFocus();
        else
            m_edits.value(QLatin1String(c))->setFocus();
    };
    if (name == QLatin1String("pro_no")) {
        CodeEnter();
        return true;
    }
    if (name == QLatin1String("tax_rate"))
        return true; // Enter does nothing here
    if (name == QLatin1String("type_price")) {
        checking = true;
        PriceTypeExit();
        checking = false;
        const QString t = m_edits.value(QStringLiteral("type_price"))->text();
        if (t == QLatin1String("0") || t == QLatin1String("1"))
            focus("pro_sprice");
        return true;
    }
    if (name == QLatin1String("cut_stock")) {
        checking = true;
        CutStockExit();
        checking = false;
        if (ProductRules::isValidCutStock(m_edits.value(QStringLiteral("cut_stock"))->text()))
            focus("pro_brand");
        return true;
    }
    if (name == QLatin1String("pro_sprice") && ProductEditState == QLatin1String("add")) {
        const QString p = m_edits.value(QStringLiteral("pro_sprice"))->text();
        if (!p.isEmpty())
            for (const char *c : {"pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
                m_edits.value(QLatin1String(c))->setText(p);
    }
    if (name == QLatin1String("pro_rorder")) {
        if (editing())
            m_post->setFocus();
        else
            focus("pro_no");
        return true;
    }
    static const QMap<QString, const char *> next{
        {"pro_name", "pro_unit"},     {"pro_unit", "pro_group"},  {"pro_group", "tax_rate"},
        {"pro_brand", "pro_type"},    {"pro_type", "pro_search"}, {"pro_search", "pro_bprice"},
        {"pro_bprice", "pro_sprice"}, {"pro_sprice", "pro_sp2"},  {"pro_sp2", "pro_sp3"},
        {"pro_sp3", "pro_sp4"},       {"pro_sp4", "pro_sp5"},     {"pro_sp5", "pro_rorder"},
        {"inven_no", "pro_search"}};
    if (next.contains(name)) {
        focus(next.value(name));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TRef_Part_Sql::ApplyEnglishCaptions()
{
    if (UiLanguage != QLatin1String("1"))
        return;
    m_printEan13->setText(QStringLiteral("Barcode EAN13"));
    m_printOther->setText(QStringLiteral("Barcode Other"));
    m_printA12->setText(QStringLiteral("Label (A12)"));
    m_add->setText(QStringLiteral("&Add"));
    m_addCopy->setText(QStringLiteral("&Add Copy"));
    m_edit->setText(QStringLiteral("&Edit"));
    m_delete->setText(QStringLiteral("&Delete"));
    m_cancel->setText(QStringLiteral("&Cancel"));
    m_post->setText(QStringLiteral("&Post"));
    m_exit->setText(QStringLiteral("E&xit"));
    m_search->setText(QStringLiteral("search"));
    m_back->setText(QStringLiteral("Det&ail"));
    m_searchTitle->setText(QStringLiteral("Search"));
    m_labels.value(QStringLiteral("lot_default"))->setText(QStringLiteral("Lot Default"));
    m_autoDigitLabel->setText(QStringLiteral(" Code Ean-13  Auto Fix digit 13 "));
    m_autoDigit->setItemText(0, QStringLiteral("No"));
    m_autoDigit->setItemText(1, QStringLiteral("Yes / Auto"));
    m_searchByLabel->setText(QStringLiteral(" Search By "));
    const QStringList keys{"Product No", "Product Name", "Group"};
    for (int i = 0; i < 3; ++i)
        m_searchRadios[i]->setText(keys.at(i));
    m_searchModel->setHeaders(keys);
    m_maxHint->setText(QStringLiteral("<Max 13 Digit>"));
    for (const Box &b : kBoxes)
        m_labels.value(QLatin1String(b.column))->setText(QString::fromUtf8(b.english));
    m_labels.value(QStringLiteral("pro_search"))->setText(QStringLiteral("Use for"));
    m_priceTypeList->setItemText(0, QStringLiteral("pricing by unit"));
    m_priceTypeList->setItemText(1, QStringLiteral("pricing by customer"));
}

void TRef_Part_Sql::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        m_searchGrid->setModel(nullptr);
        delete m_searchModel;
        m_searchModel = nullptr;
        m_cursor.reset();
        m_store.reset();
        m_view.reset();
        m_conn.close();
    }
    QWidget::closeEvent(event);
}

void TRef_Part_Sql::PrintEan13Click()
{
    const LabelSheets::ProductValues values{edit(QStringLiteral("pro_no"))->text(),
                                            edit(QStringLiteral("pro_name"))->text(),
                                            edit(QStringLiteral("pro_sprice"))->text()};
    const QString refusal = ProductLabels::refusal(LabelSheets::Sheet::ProductEan13, values.code);
    if (!refusal.isEmpty()) {
        Prompt::current().inform(refusal, windowTitle());
        return;
    }
    LabelSheets::open(LabelSheets::Sheet::ProductEan13, values, this);
}

void TRef_Part_Sql::PrintOtherClick()
{
    const LabelSheets::ProductValues values{edit(QStringLiteral("pro_no"))->text(),
                                            edit(QStringLiteral("pro_name"))->text(),
                                            edit(QStringLiteral("pro_sprice"))->text()};
    const QString refusal = ProductLabels::refusal(LabelSheets::Sheet::ProductCode39, values.code);
    if (!refusal.isEmpty()) {
        Prompt::current().inform(refusal, windowTitle());
        return;
    }
    LabelSheets::open(LabelSheets::Sheet::ProductCode39, values, this);
}

void TRef_Part_Sql::PrintLabelA12Click()
{
    TLabel_drug dialog(currentCode(), this);
    dialog.exec();
}
