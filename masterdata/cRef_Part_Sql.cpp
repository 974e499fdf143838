#include "masterdata/cRef_Part_Sql.h"

#include "core/labelsheets.h"
#include "core/lang.h"
#include "core/numbertext.h"
#include "core/pagedsqlmodel.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/widgetfactory.h"
#include "masterdata/cLabel_drug.h"
#include "masterdata/stickerjob.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QStringList kPriceColumns{"pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
const QStringList kSearchColumns{"pro_no", "pro_name", "pro_group"};

// Stored numbers as typed: "7.0000" -> "7", "12.5000" -> "12.5".
QString plainNumber(const QVariant &v)
{
    return withoutTrailingZeros(v.toString());
}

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
    m_cursor = std::make_unique<KeyCursor>(m_conn.db(), m_conn.dialect(), QStringLiteral("product"),
                                           QStringLiteral("pro_no"));
    m_store = std::make_unique<ProductStore>(m_conn.db());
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

    // Main page
    auto *spare = new QWidget;
    spare->setObjectName(QStringLiteral("Spare"));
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
    m_labels.insert(QStringLiteral("pro_search"), Widgets::label(spare, QStringLiteral("lbl_pro_search"), QStringLiteral("ใช้งานกับ")));
    grid->addWidget(m_labels.value(QStringLiteral("pro_search")), row, 0);
    grid->addWidget(m_usedWith, row, 1);
    ++row;

    m_labels.insert(QStringLiteral("lot_default"),
                    Widgets::label(spare, QStringLiteral("lbl_lot_default"), QStringLiteral(" ค่าปริยายที่เลือกใช้ในการขาย")));
    m_lotDefault = new QComboBox;
    m_lotDefault->setObjectName(QStringLiteral("lot_default"));
    m_lotDefault->setEditable(true);
    m_lotDefault->lineEdit()->setMaxLength(20);
    grid->addWidget(m_labels.value(QStringLiteral("lot_default")), row, 0);
    grid->addWidget(m_lotDefault, row, 1);
    ++row;

    m_autoDigitLabel = Widgets::label(spare, QStringLiteral("lbl_AutoDigit13"), QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"));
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
    m_pages->addWidget(spare);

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
    m_thresholds = m_store->thresholds();
    m_autoDigit->setCurrentIndex(0);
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
    m_lotDefault->clear();
    if (!text("lot_default").isEmpty())
        m_lotDefault->addItem(text("lot_default"));
    m_lotDefault->setEditText(text("lot_default"));
    for (const QString &c : kPriceColumns)
        m_edits.value(c)->setText(plainNumber(r.value(c)));
    m_mixGroup = text("pro_mix");
    for (int i = 0; i < 3; ++i)
        m_tierPrices[i] = plainNumber(r.value(QStringLiteral("price%1_mix").arg(i + 1)));
    m_howNo = text("how_no");
    m_position->setText(QStringLiteral("  NO. :") + QString::number(m_cursor->position()) + QStringLiteral("/")
                        + QString::number(m_productCount));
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
    // Storage place and price type stay editable in every state.
    m_edits.value(QStringLiteral("inven_no"))->setReadOnly(false);
    m_edits.value(QStringLiteral("type_price"))->setReadOnly(false);
}

void TRef_Part_Sql::UnlockProductFields()
{
    for (QLineEdit *e : m_edits)
        e->setReadOnly(false);
    m_usedWith->setReadOnly(false);
    // Stock-tracked products take their prices from goods receipts only.
    setPricesReadOnly(m_cutStockList->currentIndex() == 1);
}

void TRef_Part_Sql::SetEditToolbar()
{
    for (QPushButton *b : {m_add, m_exit, m_edit, m_delete, m_search, m_addCopy, m_refresh, m_printEan13, m_printOther,
                           m_printA12})
        b->setEnabled(false);
    m_cancel->setEnabled(true);
    m_post->setEnabled(true);
    m_autoDigit->setVisible(true);
    m_autoDigitLabel->setVisible(true);
    m_lotDefault->setEnabled(true);
    for (QPushButton *b : m_navigator)
        b->setEnabled(false);
}

void TRef_Part_Sql::SetBrowseToolbar()
{
    for (QPushButton *b : {m_add, m_exit, m_edit, m_delete, m_search, m_addCopy, m_refresh, m_printEan13, m_printOther,
                           m_printA12})
        b->setEnabled(true);
    m_cancel->setEnabled(false);
    m_post->setEnabled(false);
    m_autoDigit->setVisible(false);
    m_autoDigitLabel->setVisible(false);
    m_lotDefault->setEnabled(false);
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
    for (QString &t : m_tierPrices)
        t.clear();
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
    for (const char *c : {"tax_rate", "pro_bprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5",
                          "pro_rorder"})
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
    r.tierPrices = m_tierPrices;
    r.reorderPoint = t("pro_rorder");
    r.warrantyTerm = m_warrantyTerm;
    r.priceType = t("type_price");
    r.lotDefault = m_lotDefault->currentText();
    r.mixGroup = m_mixGroup;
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
    ProductEditState = QStringLiteral("normal");
    SetBrowseToolbar();
    LockProductFields();
    restoreReturnPosition();
}

void TRef_Part_Sql::DeleteClick()
{
    if (ProductEditState != QLatin1String("normal") || !m_cursor->hasRow())
        return;
    const QString question =
        tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ? การลบจะทำให้ ประวัติการซื้อ - ขาย ทั้งหมด ของสินค้ารายการนี้ "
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
    m_edits.value(QStringLiteral("type_price"))->setText(QString::number(index));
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
        checking = false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);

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
        {"pro_name", "pro_unit"},     {"pro_unit", "pro_group"},   {"pro_group", "tax_rate"},
        {"pro_brand", "pro_type"},    {"pro_type", "pro_search"},  {"pro_search", "pro_bprice"},
        {"pro_bprice", "pro_sprice"}, {"pro_sprice", "pro_sp2"},   {"pro_sp2", "pro_sp3"},
        {"pro_sp3", "pro_sp4"},       {"pro_sp4", "pro_sp5"},      {"pro_sp5", "pro_rorder"},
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
        m_conn.close();
    }
    QWidget::closeEvent(event);
}

void TRef_Part_Sql::PrintEan13Click()
{
    const LabelSheets::ProductValues values{edit(QStringLiteral("pro_no"))->text(), edit(QStringLiteral("pro_name"))->text(),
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
    const LabelSheets::ProductValues values{edit(QStringLiteral("pro_no"))->text(), edit(QStringLiteral("pro_name"))->text(),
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
