/*
 * Runs the product register: one product at a time, read through m_cursor, shown on five stacked
 * pages and written through m_store. ShowProductRecord() refills the pages after a cursor move.
 * Adding, copying and editing take ProductEditState away from "normal", unlock the boxes and
 * remember the current key; PostClick() gathers the boxes into a ProductRecord and saves it,
 * CancelClick() returns to the remembered product. A chosen picture stays staged until the save.
 * The event filter checks boxes as they lose the focus and steers the Enter key. Cursor, store and
 * view work on m_conn and must go before it closes.
 */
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
#include "masterdata/productfieldspage.h"
#include "masterdata/productmixpage.h"
#include "masterdata/productpicturepage.h"
#include "masterdata/productsearchpage.h"
#include "masterdata/productusagepage.h"
#include "masterdata/stickerjob.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

namespace
{

// The pages of the page stack.
enum Page { MainPage, SearchPage, MixPage, UsagePage, PicturePage };

// For lot prices and balances, where 12.5000 reads 12.5; prices from the product row go through
// fixed2() instead.
QString plainMoney(Money m)
{
    return withoutTrailingZeros(m.toString(4));
}

// "########0.00"
QString fixed2(Money m)
{
    return m.toString(2);
}

} // namespace

TRef_Part_Sql::TRef_Part_Sql(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Ref_Part_Sql"));
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("reg_product_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    // The connection is opened first, since the cursor, the store, the view and the search page
    // made in buildUi() are built on it.
    m_cursor =
        std::make_unique<KeyCursor>(m_conn.db(), m_conn.dialect(), QStringLiteral("product"), QStringLiteral("pro_no"));
    m_store = std::make_unique<ProductStore>(m_conn.db());
    m_view = std::make_unique<ProductView>(m_conn.db());
    m_pictureFiles = std::make_unique<ProductPicture>(pictureFolder());
    buildUi();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    searchModel()->setOrderColumn(QStringLiteral("pro_no"));
    // Counted once and kept, as the position line shows it with each product; ReloadProducts() and
    // a save count again.
    m_productCount = m_cursor->count();
    QApplication::restoreOverrideCursor();
    setWindowTitle(QStringLiteral(" ทะเบียน สินค้า"));
}

// On a close this is the second releaseModel(), after the one in closeEvent(), so releasing has to
// bear being repeated. A window destroyed without being closed gets its one release here.
TRef_Part_Sql::~TRef_Part_Sql()
{
    // The search list's rows go before the connection they were read through.
    m_searchPage->releaseModel();
}

void TRef_Part_Sql::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    buildToolbar(outer);

    // The pages are added in the order of the Page enum, whose values serve as stack indexes; a
    // page inserted elsewhere would send setCurrentIndex() to the wrong one.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(m_pages, 1);

    // Main page: scrolls when the window is smaller than its boxes.
    m_main = new ProductFieldsPage;
    // A pointer into the main page, used throughout the class; it has to be set before
    // connectPages() and is good for as long as the page lives.
    m_box = &m_main->boxes();
    m_mainScroll = new QScrollArea;
    m_mainScroll->setObjectName(QStringLiteral("SpareScroll"));
    m_mainScroll->setWidgetResizable(true);
    m_mainScroll->setFrameShape(QFrame::NoFrame);
    m_mainScroll->setWidget(m_main);
    m_pages->addWidget(m_mainScroll);
    m_searchPage = new ProductSearchPage(m_conn.db(), m_conn.dialect());
    m_pages->addWidget(m_searchPage);
    m_mix = new ProductMixPage;
    m_pages->addWidget(m_mix);
    m_usage = new ProductUsagePage;
    m_pages->addWidget(m_usage);
    m_picturePage = new ProductPicturePage;
    m_pages->addWidget(m_picturePage);
    connectPages();

    // Open as large as the boxes of the main page (the work area bounds it); the scroll area
    // alone would ask for a few rows only.
    const QSize scrollHint = m_mainScroll->sizeHint();
    const QSize boxes = m_main->sizeHint();
    // With a scroll hint 300 wide and boxes 800 wide, the window opens 500 wider than its own
    // hint; boxes smaller than the scroll hint add 0 and do not shrink it.
    resize(sizeHint() +
           QSize(qMax(0, boxes.width() - scrollHint.width()), qMax(0, boxes.height() - scrollHint.height())));
}

void TRef_Part_Sql::buildToolbar(QBoxLayout *outer)
{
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
    // The index is the direction: 0 first, 1 prior, 2 next, 3 last, and the connections below
    // count on it.
    for (int i = 0; i < 4; ++i)
        m_navigator[i] = button(navNames[i], QLatin1String(navCaps[i]));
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
}

void TRef_Part_Sql::connectPages()
{
    const ProductBoxes &b = *m_box;
    for (QLineEdit *e : b.lineEdits())
        e->installEventFilter(this);
    b.usedWith->installEventFilter(this);
    // activated reports a choice by the user alone, so this slot and the next may set their lists
    // themselves without being called again.
    connect(b.cutStockList, &QComboBox::activated, this, &TRef_Part_Sql::CutStockListChange);
    connect(b.priceTypeList, &QComboBox::activated, this, &TRef_Part_Sql::PriceTypeListChange);
    // Unlike activated, this signal also comes when code changes the text, which is why
    // LotDefaultChange() looks at m_showing.
    connect(b.lotDefault, &QComboBox::currentTextChanged, this, &TRef_Part_Sql::LotDefaultChange);
    connect(b.search, &QPushButton::clicked, this, &TRef_Part_Sql::SearchClick);
    connect(b.printEan13, &QPushButton::clicked, this, &TRef_Part_Sql::PrintEan13Click);
    connect(b.printOther, &QPushButton::clicked, this, &TRef_Part_Sql::PrintOtherClick);
    connect(b.printA12, &QPushButton::clicked, this, &TRef_Part_Sql::PrintLabelA12Click);
    connect(b.mixButton, &QPushButton::clicked, this, &TRef_Part_Sql::MixItemClick);
    connect(b.usageButton, &QPushButton::clicked, this, &TRef_Part_Sql::UsageClick);
    connect(b.pictureButton, &QPushButton::clicked, this, &TRef_Part_Sql::PictureClick);
    connect(b.picture, &ClickablePicture::clicked, this, &TRef_Part_Sql::PictureClick);
    connect(b.help, &ClickablePicture::clicked, this, &TRef_Part_Sql::HelpClick);

    connect(m_searchPage, &ProductSearchPage::keyClicked, this, &TRef_Part_Sql::SearchColumnClick);
    connect(m_searchPage, &ProductSearchPage::textChanged, this, &TRef_Part_Sql::SearchTextChange);
    connect(m_searchPage, &ProductSearchPage::backClicked, this, &TRef_Part_Sql::DetailClick);
    // The page outlives m_view after a close, and a late signal would have MixGroupChosen() load
    // tiers through a null pointer.
    connect(m_mix, &ProductMixPage::groupChosen, this, [this] {
        if (!m_closed)
            MixGroupChosen();
    });
    connect(m_mix, &ProductMixPage::backClicked, this, &TRef_Part_Sql::MixBackClick);
    connect(m_mix, &ProductMixPage::helpClicked, this, &TRef_Part_Sql::MixHelpClick);
    connect(m_usage, &ProductUsagePage::rowClicked, this, &TRef_Part_Sql::UsageGridClick);
    connect(m_usage, &ProductUsagePage::backClicked, this, &TRef_Part_Sql::UsageBackClick);
    connect(m_picturePage, &ProductPicturePage::fileClicked, this, &TRef_Part_Sql::PictureFileClick);
    connect(m_picturePage, &ProductPicturePage::useClicked, this, &TRef_Part_Sql::UsePictureClick);
    connect(m_picturePage, &ProductPicturePage::cancelClicked, this, &TRef_Part_Sql::PictureCancelClick);
}

void TRef_Part_Sql::showEvent(QShowEvent *event)
{
    FormActivate();
    QWidget::showEvent(event);
}

// The body runs at the first showing alone; showing the window again keeps the product and the
// state it had.
void TRef_Part_Sql::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    SetBrowseToolbar();
    LockProductFields();
    setEditState(QStringLiteral("normal"));
    m_pages->setCurrentIndex(MainPage);
    ApplyEnglishCaptions();
    // With another language the caption stays " ทะเบียน สินค้า".
    if (UiIsThai())
        setWindowTitle(QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ"));
    else if (UiIsEnglish())
        setWindowTitle(QStringLiteral(" Reference Product"));
    m_box->lotDefault->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor->first();
    QApplication::restoreOverrideCursor();
    m_box->autoDigit->setCurrentIndex(0);
    m_box->help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    m_mix->helpImage()->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    // Read at the start even if the first product is priced by grade, since PostClick() hands
    // m_thresholds to the store.
    ShowScaleLabels();
    m_mix->groupBox()->addItems(m_view->mixGroups());
    ShowProductRecord();
}

bool TRef_Part_Sql::editing() const
{
    return ProductEditState == QLatin1String("add") || ProductEditState == QLatin1String("edit");
}

// State changes go through here so that the mix page follows; assigning ProductEditState directly
// would leave that page in its old mode.
void TRef_Part_Sql::setEditState(const QString &state)
{
    ProductEditState = state;
    m_mix->setEditing(editing());
}

bool TRef_Part_Sql::searchPageShown() const
{
    return m_pages->currentIndex() == SearchPage;
}

void TRef_Part_Sql::msg(const QString &thai, const QString &english)
{
    Prompt::current().inform(tr2(thai, english), windowTitle());
}

// Refills the pages from the cursor's row. The order counts: ShowBalances() reads the lot that
// ShowDefaultLot() puts in its box, and ShowUsageText() reads m_howNo.
void TRef_Part_Sql::ShowProductRecord()
{
    const QSqlRecord r = m_cursor->record();
    auto text = [&](const char *c) { return r.value(QLatin1String(c)).toString(); };
    m_main->showRecord(r);
    // The warranty term and the instruction code are kept aside here for recordFromBoxes() to
    // write back.
    m_warrantyTerm = text("warn_term");
    m_howNo = text("how_no");
    // Refilling the lot box fires LotDefaultChange(). In EditClick() the state is already "edit"
    // by then, so this flag is what stops that slot from working out prices in the middle of the
    // refill.
    m_showing = true;
    ShowDefaultLot(r);
    m_showing = false;
    ShowBalances(text("pro_no"));
    const QString type = text("type_price");
    if (type == QLatin1String("1"))
        ShowGradeLabels();
    else if (type == QLatin1String("0"))
        ShowScaleLabels();
    ShowMixPage(r);
    ShowUsageText();
    ShowProductPicture(text("pro_no"), QStringLiteral("ไม่พบรูป ..."));
    m_box->position->setText(QStringLiteral("  NO. :") + QString::number(m_cursor->position()) + QStringLiteral("/") +
                             QString::number(m_productCount));
}

void TRef_Part_Sql::ShowDefaultLot(const QSqlRecord &r)
{
    const ProductBoxes &b = *m_box;
    const QString code = r.value(QStringLiteral("pro_no")).toString();
    const QString lot = r.value(QStringLiteral("lot_default")).toString();
    b.lotDefault->clear();
    b.lotDefault->addItems(m_view->lots(code));
    // addItems() on the cleared list makes the first lot current, so the saved lot is written over
    // it, also when it is empty.
    b.lotDefault->setEditText(lot);
    m_main->showLotCaptions(lot, ProductFieldsPage::LotCaptions::Shown);
    Money purchase;
    if (!lot.isEmpty()) {
        purchase = m_view->lotPurchasePrice(code, lot);
    } else {
        // With no default lot, cut_stock 0 shows the purchase price stored in the product row;
        // another value shows the last purchase price looked up by code.
        purchase = r.value(QStringLiteral("cut_stock")).toString() == QLatin1String("0")
                       ? Money::fromVariant(r.value(QStringLiteral("pro_bprice")))
                       : m_view->lastPurchasePrice(code);
    }
    b.purchasePrice.edit->setText(fixed2(purchase));
    ShowLotPrices(code, lot.trimmed());
}

// Chooses by the text in the lot box, not by the lot argument: with a text there, the five prices
// are those of the lot, or 0 if none are found; with an empty box they come from the product row.
// Boxes, lot prices and column names are matched by index, so their orders must agree.
void TRef_Part_Sql::ShowLotPrices(const QString &code, const QString &lot)
{
    const auto boxes = m_box->salePrices();
    if (!m_box->lotDefault->currentText().isEmpty()) {
        const auto prices = m_view->lotPrices(code, lot);
        for (int i = 0; i < 5; ++i)
            boxes[i]->setText(prices ? plainMoney((*prices)[i]) : QStringLiteral("0"));
        return;
    }
    const QSqlRecord r = m_cursor->record();
    const char *columns[] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    for (int i = 0; i < 5; ++i)
        boxes[i]->setText(fixed2(Money::fromVariant(r.value(QLatin1String(columns[i])))));
}

void TRef_Part_Sql::ShowBalances(const QString &code)
{
    // Both figures already hold the opening quantity pro_total.
    const auto all = StockBalance::registerBalance(m_conn.db(), code);
    const auto lot = StockBalance::registerLotBalance(m_conn.db(), code, m_box->lotDefault->currentText());
    // A balance that could not be had leaves its box blank, which sets it apart from a true 0.
    m_box->allLotsBalance->setText(all ? plainMoney(*all) : QString());
    m_box->lotBalance->setText(lot ? plainMoney(*lot) : QString());
    m_box->lotBalanceCaption->setText(QStringLiteral("Lot No. - S/N :") +
                                      m_cursor->record().value(QStringLiteral("lot_default")).toString());
}

// Acts on a lot picked or typed while editing, so that captions and prices follow it. Without a
// lot the purchase price is an average, with pro_bprice handed along, where ShowDefaultLot() takes
// the product's own or the last price.
void TRef_Part_Sql::LotDefaultChange(const QString &text)
{
    if (m_showing || !editing())
        return;
    const ProductBoxes &b = *m_box;
    const QString code = b.code.edit->text();
    m_main->showLotCaptions(text, ProductFieldsPage::LotCaptions::Chosen);
    Money purchase;
    if (!text.isEmpty()) {
        purchase = m_view->lotPurchasePrice(code, text);
    } else {
        purchase = m_view->averagePurchasePrice(
            code, Money::fromVariant(m_cursor->record().value(QStringLiteral("pro_bprice"))));
    }
    b.purchasePrice.edit->setText(fixed2(purchase));
    ShowLotPrices(m_cursor->key(), text);
}

void TRef_Part_Sql::ShowScaleLabels()
{
    // If the thresholds cannot be read, the previous ones stay, both in the captions and in
    // m_thresholds.
    const auto t = PriceLevels::readThresholds(m_conn.db());
    if (!t)
        return;
    m_thresholds = *t;
    m_main->showScaleCaptions(m_thresholds);
}

void TRef_Part_Sql::ShowGradeLabels()
{
    m_main->showGradeCaptions();
}

// Built from the boxes, so the other pages also name a product that is still being typed.
QString TRef_Part_Sql::productHeader() const
{
    const QString code = m_box->code.edit->text();
    const QString name = m_box->name.edit->text();
    return tr2(QStringLiteral("รหัสสินค้า  ") + code + QStringLiteral("   ชื่อสินค้า ") + name,
               QStringLiteral("Product No.  ") + code + QStringLiteral("   Product Name ") + name);
}

void TRef_Part_Sql::LoadMixTiers(const QString &group)
{
    m_tiers = m_view->mixTiers(group);
}

void TRef_Part_Sql::ShowMixPage(const QSqlRecord &r)
{
    // The tiers depend on the group, so they are loaded before showRecord() needs them.
    const QString group = r.value(QStringLiteral("pro_mix")).toString();
    m_mix->setGroupText(group);
    LoadMixTiers(group);
    m_mix->showRecord(r, m_tiers);
    m_mix->setHeader(productHeader());
}

void TRef_Part_Sql::MixItemClick()
{
    m_pages->setCurrentIndex(MixPage);
    m_mix->setHeader(productHeader());
    m_mix->backButton()->setFocus();
}

void TRef_Part_Sql::MixBackClick()
{
    m_pages->setCurrentIndex(MainPage);
    m_box->mixButton->setFocus();
}

// A choice made while browsing goes no further. While editing it loads the tiers of the group and
// puts the focus in the first tier price.
void TRef_Part_Sql::MixGroupChosen()
{
    if (!editing())
        return;
    const QString group = m_mix->groupBox()->currentText();
    m_mix->setGroupText(group);
    LoadMixTiers(group);
    m_mix->showChosenTiers(m_tiers);
    m_mix->tierPriceBox(0)->setFocus();
}

void TRef_Part_Sql::ShowUsageText()
{
    if (m_howNo.isEmpty()) {
        m_main->clearUsage();
        return;
    }
    m_main->showUsage(HowStore(m_conn.db()).row(m_howNo));
}

void TRef_Part_Sql::UsageClick()
{
    m_pages->setCurrentIndex(UsagePage);
    m_usage->setHeader(productHeader());
    // Read anew at each visit, so instructions changed elsewhere show up; a failed read gives an
    // empty list.
    m_usage->showRows(HowStore(m_conn.db()).rows().value_or(QList<HowRow>{}));
}

void TRef_Part_Sql::UsageBackClick()
{
    m_pages->setCurrentIndex(MainPage);
    m_box->mixButton->setFocus();
}

// The chosen code waits in m_howNo and reaches the database with the next save. A row number
// without an entry yields null and is ignored.
void TRef_Part_Sql::UsageGridClick(int row)
{
    const HowRow *how = m_usage->row(row);
    if (!editing() || !how)
        return;
    m_howNo = how->code;
    m_main->showUsage(*how);
}

QString TRef_Part_Sql::pictureFolder() const
{
    return StartUp::appFile(QStringLiteral("picture"));
}

// Looks for the product's own file first. If there is none or it does not load, the name line
// shows notFound and temp.jpg takes its place; if that fails too, the picture is blank.
void TRef_Part_Sql::ShowProductPicture(const QString &code, const QString &notFound)
{
    m_box->pictureName->setText(code + QStringLiteral(".jpg"));
    const QString file = m_pictureFiles->fileFor(code);
    QPixmap p;
    if (file.isEmpty() || !p.load(file)) {
        m_box->pictureName->setText(notFound);
        if (!p.load(QDir(pictureFolder()).filePath(QStringLiteral("temp.jpg"))))
            p = QPixmap();
    }
    m_box->picture->setPixmap(p);
}

void TRef_Part_Sql::PictureClick()
{
    m_picturePage->openFolders();
    m_pages->setCurrentIndex(PicturePage);
}

void TRef_Part_Sql::PictureFileClick(const QString &path)
{
    m_picturePage->choose(path);
}

void TRef_Part_Sql::UsePictureClick()
{
    // The main page is back in front before the check, so a refusal is seen there and the old
    // picture stays.
    m_pages->setCurrentIndex(MainPage);
    const QString chosen = m_picturePage->chosen();
    if (chosen.isEmpty() || !ProductPicture::isReadableImage(chosen)) {
        msg(QStringLiteral("ไม่สามารถอ่านรูปที่เลือกได้ ..."), QStringLiteral("Cannot read the chosen picture ..."));
        return;
    }
    QPixmap p(chosen);
    m_box->picture->setPixmap(p);
    m_box->pictureName->setText(m_box->code.edit->text() + QStringLiteral(".jpg"));
    // Only shown until the product is saved; in browsing it is a look, nothing more.
    if (editing())
        m_pictureFiles->stage(chosen);
}

void TRef_Part_Sql::PictureCancelClick()
{
    m_pages->setCurrentIndex(MainPage);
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
    return m_pages->currentIndex() == MixPage;
}

bool TRef_Part_Sql::usagePageShown() const
{
    return m_pages->currentIndex() == UsagePage;
}

bool TRef_Part_Sql::picturePageShown() const
{
    return m_pages->currentIndex() == PicturePage;
}

// Used after a delete and by Refresh: the number of products may have changed, and the cursor
// starts again from the first row.
void TRef_Part_Sql::ReloadProducts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_productCount = m_cursor->count();
    m_cursor->first();
    QApplication::restoreOverrideCursor();
    ShowProductRecord();
}

// Speaks up only while adding. In an edit the product's own code exists too, so a clash there is
// left to the Duplicate result of save().
bool TRef_Part_Sql::ProductCodeExists(const QString &code)
{
    if (ProductEditState != QLatin1String("add") || !m_store->codeExists(code))
        return false;
    msg(QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate data ..."));
    return true;
}

void TRef_Part_Sql::setPricesReadOnly(bool readOnly)
{
    m_main->setPricesReadOnly(readOnly);
}

void TRef_Part_Sql::LockProductFields()
{
    m_main->lock();
    m_mix->setReadOnly(true);
}

void TRef_Part_Sql::UnlockProductFields()
{
    m_main->unlock();
    m_mix->setReadOnly(false);
}

// With Refresh, Exit and the four navigation buttons off, the toolbar cannot move the cursor away
// from the product being edited.
void TRef_Part_Sql::SetEditToolbar()
{
    for (QPushButton *b : {m_add, m_exit, m_edit, m_delete, m_addCopy, m_refresh})
        b->setEnabled(false);
    m_cancel->setEnabled(true);
    m_post->setEnabled(true);
    m_main->setEditing(true);
    for (QPushButton *b : m_navigator)
        b->setEnabled(false);
}

void TRef_Part_Sql::SetBrowseToolbar()
{
    for (QPushButton *b : {m_add, m_exit, m_edit, m_delete, m_addCopy, m_refresh})
        b->setEnabled(true);
    m_cancel->setEnabled(false);
    m_post->setEnabled(false);
    m_main->setEditing(false);
    for (QPushButton *b : m_navigator)
        b->setEnabled(true);
}

void TRef_Part_Sql::rememberReturnPosition()
{
    // A key and not a position, because rows may come and go before the return.
    m_returnKey = m_cursor->key();
}

void TRef_Part_Sql::restoreReturnPosition()
{
    // No remembered key, as in an empty table, or a key that is gone leads to the first product.
    if (m_returnKey.isEmpty() || !m_cursor->locate(m_returnKey))
        m_cursor->first();
    ShowProductRecord();
}

// Adding starts only from browsing: the entry page, the row to come back to, the edit toolbar.
bool TRef_Part_Sql::beginAdding()
{
    if (ProductEditState != QLatin1String("normal"))
        return false;
    m_pages->setCurrentIndex(MainPage);
    rememberReturnPosition();
    SetEditToolbar();
    setEditState(QStringLiteral("add"));
    return true;
}

void TRef_Part_Sql::AddClick()
{
    if (!beginAdding())
        return;
    // m_howNo lives outside the boxes, so clearing the page alone would leave the last product's
    // instruction in it.
    m_howNo.clear();
    m_main->clearForAdding(VatRateText);
    UnlockProductFields();
    m_mix->clear();
    m_pictureFiles->discard();
    m_box->code.edit->setFocus();
}

void TRef_Part_Sql::AddCopyClick()
{
    if (!beginAdding())
        return;
    // m_howNo, the warranty term and the mix page are left as they stand, so the copy takes them
    // over from the product on screen.
    UnlockProductFields();
    // The boxes already show the current row; numbers as plain decimal text.
    m_main->copyRecord(m_cursor->record());
    m_box->code.edit->setFocus();
}

void TRef_Part_Sql::EditClick()
{
    if (ProductEditState != QLatin1String("normal"))
        return;
    setEditState(QStringLiteral("edit"));
    rememberReturnPosition();
    // The key as it was before editing; save() and the picture's commit() get it beside the new
    // code, which may differ.
    EditedProductCode = m_cursor->key();
    // Shown afresh, so that a picture tried out while browsing gives way to the stored one before
    // the edit begins.
    ShowProductRecord();
    SetEditToolbar();
    UnlockProductFields();
}

// Joins what a save needs from three places: the boxes of the main page, the group and three tier
// prices of the mix page, and the two values kept in members.
ProductRecord TRef_Part_Sql::recordFromBoxes() const
{
    ProductRecord r;
    m_main->readInto(r);
    r.tierPrices = {m_mix->tierPriceBox(0)->text(), m_mix->tierPriceBox(1)->text(), m_mix->tierPriceBox(2)->text()};
    r.warrantyTerm = m_warrantyTerm;
    r.mixGroup = m_mix->groupBox()->currentText();
    r.howNo = m_howNo;
    return r;
}

// Nothing on screen is reset until save() returns Ok: each refusal leaves early with the state,
// the toolbar and the typed values kept, some with the focus on the box at fault.
void TRef_Part_Sql::PostClick()
{
    if (!editing())
        return;
    const bool adding = ProductEditState == QLatin1String("add");
    QLineEdit *code = m_box->code.edit;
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
        m_box->cutStock.edit->setFocus();
        return;
    case ProductStore::Result::BadTaxRate:
        Prompt::current().inform(QStringLiteral("อัตราภาษีไม่ถูกต้อง..."), windowTitle());
        m_box->taxRate.edit->setFocus();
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
    setEditState(QStringLiteral("normal"));
    SetBrowseToolbar();
    ShowProductRecord();
}

void TRef_Part_Sql::CancelClick()
{
    // A picture staged during the edit is dropped, so that a later save cannot write it to another
    // product.
    m_pictureFiles->discard();
    setEditState(QStringLiteral("normal"));
    SetBrowseToolbar();
    LockProductFields();
    restoreReturnPosition();
}

void TRef_Part_Sql::DeleteClick()
{
    // An empty table has no row to delete, and a delete during an edit would pull the product away
    // beneath it.
    if (ProductEditState != QLatin1String("normal") || !m_cursor->hasRow())
        return;
    const QString question = tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ? การลบจะทำให้ ประวัติการซื้อ - ขาย ทั้งหมด ของสินค้ารายการนี้ "
                                                "หายไปจากระบบ ... ควรสำรองข้อมูลเก็บไว้ก่อน"),
                                 QStringLiteral("Delete ?"));
    if (!Prompt::current().askYesNo(question, windowTitle()))
        return;
    m_pages->setCurrentIndex(MainPage);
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
    m_pages->setCurrentIndex(SearchPage);
    for (QPushButton *b : m_navigator)
        b->setEnabled(true);
    // Add, edit, delete and copy work on the main page, which the list now covers; DetailClick()
    // switches them on again.
    for (QPushButton *b : {m_add, m_edit, m_delete, m_addCopy})
        b->setEnabled(false);
    m_searchPage->checkFirstKey();
    SearchColumnClick();
}

void TRef_Part_Sql::SearchColumnClick()
{
    m_searchPage->orderByCheckedKey();
}

void TRef_Part_Sql::SearchTextChange(const QString &text)
{
    m_searchPage->findPrefix(text);
}

void TRef_Part_Sql::DetailClick()
{
    m_pages->setCurrentIndex(MainPage);
    for (QPushButton *b : {m_add, m_edit, m_delete, m_addCopy})
        b->setEnabled(true);
    // An empty list has no key; the cursor then stays where it was.
    if (const auto key = m_searchPage->currentKey())
        m_cursor->locate(*key);
    ShowProductRecord();
}

// Entry 1 of autoDigit asks for the check digit: the code is rewritten before the focus goes on to
// the name.
void TRef_Part_Sql::CodeEnter()
{
    QLineEdit *code = m_box->code.edit;
    if (m_box->autoDigit->currentIndex() == 1)
        code->setText(ProductRules::withAutoCheckDigit(code->text()));
    m_box->name.edit->setFocus();
}

void TRef_Part_Sql::CutStockExit()
{
    if (!editing())
        return;
    QLineEdit *box = m_box->cutStock.edit;
    // A refused value is replaced by 1, the same as choosing entry 1 in the list, so the price
    // boxes become read-only with it.
    if (!ProductRules::isValidCutStock(box->text())) {
        Prompt::current().inform(QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), windowTitle());
        m_box->cutStockList->setCurrentIndex(1);
        box->setText(QStringLiteral("1"));
        setPricesReadOnly(true);
        box->setFocus();
        return;
    }
    // The text doubles as the list index: 0 selects the first entry and leaves the prices open, 1
    // selects the second and locks them.
    m_box->cutStockList->setCurrentIndex(box->text().toInt());
    setPricesReadOnly(box->text() == QLatin1String("1"));
}

void TRef_Part_Sql::CutStockListChange(int index)
{
    QLineEdit *box = m_box->cutStock.edit;
    // A choice made in the list while browsing is turned back to what the box says.
    if (!editing()) {
        if (ProductRules::isValidCutStock(box->text()))
            m_box->cutStockList->setCurrentIndex(box->text().toInt());
        return;
    }
    box->setText(QString::number(index));
    setPricesReadOnly(index == 1);
}

void TRef_Part_Sql::TaxRateExit()
{
    QLineEdit *box = m_box->taxRate.edit;
    // The wrong text stays for correction and the focus comes back, while the other two exit
    // checks put in 1.
    if (!ProductRules::isValidTaxRate(box->text())) {
        Prompt::current().inform(QStringLiteral("อัตราภาษีไม่ถูกต้อง..."), windowTitle());
        box->setFocus();
    }
}

void TRef_Part_Sql::PriceTypeListChange(int index)
{
    QLineEdit *box = m_box->priceType.edit;
    if (!editing()) {
        if (box->text() == QLatin1String("0") || box->text() == QLatin1String("1"))
            m_box->priceTypeList->setCurrentIndex(box->text().toInt());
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
    QLineEdit *box = m_box->priceType.edit;
    // Neither 0 nor 1: the box falls back to 1, and the list and the captions are set to match.
    if (box->text() != QLatin1String("0") && box->text() != QLatin1String("1")) {
        Prompt::current().inform(QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), windowTitle());
        box->setText(QStringLiteral("1"));
        m_box->priceTypeList->setCurrentIndex(1);
        ShowGradeLabels();
        box->setFocus();
        return;
    }
    m_box->priceTypeList->setCurrentIndex(box->text().toInt());
}

namespace
{
// A message box takes the focus: no second check meanwhile.
bool g_checking = false;
} // namespace

bool TRef_Part_Sql::eventFilter(QObject *watched, QEvent *event)
{
    // Focus events can still arrive while the window goes away, when closeEvent() has already
    // dropped the store and the view.
    if (m_closed)
        return QWidget::eventFilter(watched, event);
    const ProductBoxes &b = *m_box;
    // The checks run as the focus leaves but do not swallow the event: it goes on below, so the
    // box still does its own work on losing the focus.
    if (event->type() == QEvent::FocusOut && !g_checking) {
        g_checking = true;
        if (watched == b.taxRate.edit)
            TaxRateExit();
        else if (watched == b.cutStock.edit)
            CutStockExit();
        else if (watched == b.priceType.edit)
            PriceTypeExit();
        g_checking = false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (enterKey(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Enter in the main page's boxes; true when it was taken.
bool TRef_Part_Sql::enterKey(QObject *watched)
{
    const ProductBoxes &b = *m_box;
    if (watched == b.code.edit) {
        CodeEnter();
        return true;
    }
    if (watched == b.taxRate.edit)
        return true; // Enter does nothing here
    if (watched == b.priceType.edit) {
        // Checked before the focus moves, so that it goes on only with a good value. In an edit a
        // typed 5 brings the message and becomes 1, which passes the test below, and the focus
        // goes to the sale price; that move runs PriceTypeExit() once more, now without complaint.
        g_checking = true;
        PriceTypeExit();
        g_checking = false;
        const QString t = b.priceType.edit->text();
        if (t == QLatin1String("0") || t == QLatin1String("1"))
            b.salePrice.edit->setFocus();
        return true;
    }
    if (watched == b.cutStock.edit) {
        // The same guard as for the price type: without it the message box would set off
        // CutStockExit() a second time.
        g_checking = true;
        CutStockExit();
        g_checking = false;
        if (ProductRules::isValidCutStock(b.cutStock.edit->text()))
            b.brand.edit->setFocus();
        return true;
    }
    // A new product starts with one price throughout: 25 typed in the first box is copied to the
    // other four. The function does not return here, so nextAfter() still decides where the focus
    // goes.
    if (watched == b.salePrice.edit && ProductEditState == QLatin1String("add")) {
        const QString p = b.salePrice.edit->text();
        if (!p.isEmpty())
            for (QLineEdit *e : {b.salePrice2.edit, b.salePrice3.edit, b.salePrice4.edit, b.salePrice5.edit})
                e->setText(p);
    }
    // From the reorder point Enter leads to the save button, or in browsing round to the code box.
    if (watched == b.reorderPoint.edit) {
        if (editing())
            m_post->setFocus();
        else
            b.code.edit->setFocus();
        return true;
    }
    // A box without a successor gives false, and the key then gets its normal handling.
    if (QWidget *next = b.nextAfter(watched)) {
        next->setFocus();
        return true;
    }
    return false;
}

void TRef_Part_Sql::ApplyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    m_main->applyEnglishCaptions();
    m_add->setText(QStringLiteral("&Add"));
    m_addCopy->setText(QStringLiteral("&Add Copy"));
    m_edit->setText(QStringLiteral("&Edit"));
    m_delete->setText(QStringLiteral("&Delete"));
    m_cancel->setText(QStringLiteral("&Cancel"));
    m_post->setText(QStringLiteral("&Post"));
    m_exit->setText(QStringLiteral("E&xit"));
    m_searchPage->applyEnglishCaptions();
}

void TRef_Part_Sql::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        // Set first, so that the event filter and the group signal see the window as closed while
        // its parts are torn down; it also keeps a second close from running this again.
        m_closed = true;
        // Qt expects whatever reads through a connection to be gone before that connection is, so
        // the list, the cursor, the store and the view go first.
        m_searchPage->releaseModel();
        m_cursor.reset();
        m_store.reset();
        m_view.reset();
        m_conn.close();
    }
    QWidget::closeEvent(event);
}

// Prints what the boxes show, so values typed but not yet saved go onto the label. refusal()
// answers with the reason as text, and an empty text lets the sheet open.
void TRef_Part_Sql::PrintEan13Click()
{
    const LabelSheets::ProductValues values{m_box->code.edit->text(), m_box->name.edit->text(),
                                            m_box->salePrice.edit->text()};
    const QString refusal = ProductLabels::refusal(LabelSheets::Sheet::ProductEan13, values.code);
    if (!refusal.isEmpty()) {
        Prompt::current().inform(refusal, windowTitle());
        return;
    }
    LabelSheets::open(LabelSheets::Sheet::ProductEan13, values, this);
}

void TRef_Part_Sql::PrintOtherClick()
{
    const LabelSheets::ProductValues values{m_box->code.edit->text(), m_box->name.edit->text(),
                                            m_box->salePrice.edit->text()};
    const QString refusal = ProductLabels::refusal(LabelSheets::Sheet::ProductCode39, values.code);
    if (!refusal.isEmpty()) {
        Prompt::current().inform(refusal, windowTitle());
        return;
    }
    LabelSheets::open(LabelSheets::Sheet::ProductCode39, values, this);
}

void TRef_Part_Sql::PrintLabelA12Click()
{
    // exec() returns when the dialog is closed, so a dialog on the stack, with this window as its
    // parent, is gone again before the slot ends.
    TLabel_drug dialog(currentCode(), this);
    dialog.exec();
}
