#include "purchasing/cInstock.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/formregistry.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/pagedsqlmodel.h"
#include "core/pricelevels.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/supervisorapproval.h"
#include "core/tovifunc.h"
#include "core/widgetfactory.h"
#include "core/windowkit.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "printforms/printrequest.h"
#include "printforms/tradedocumentprint.h"
#include "purchasing/purchasedocumentpage.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"
#include "purchasing/purchaselinepanel.h"
#include "purchasing/purchaselinesave.h"
#include "purchasing/supplierlookup.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// The text of a money box as a number (blank or unreadable: 0).
Money boxMoney(const QLineEdit *e)
{
    return Money::parse(e->text()).value_or(Money());
}

QButtonGroup *radioGroup(QGroupBox *box, const QStringList &items)
{
    auto *g = new QButtonGroup(box);
    auto *l = new QHBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), box);
        g->addButton(r, i);
        l->addWidget(r);
    }
    g->button(0)->setChecked(true);
    return g;
}

} // namespace

Tinstock::Tinstock(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("instock"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildUi();
    FormCreate();
}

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
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *tb = new QHBoxLayout(Panel2);
    tb->setContentsMargins(2, 2, 2, 2);
    SpeedButton5 = Widgets::button(Panel2, QStringLiteral("SpeedButton5"), QStringLiteral("ค้นหา"));
    SpeedButton1 = Widgets::button(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("เ&พิ่ม"));
    SpeedButton4 = Widgets::button(Panel2, QStringLiteral("SpeedButton4"), QStringLiteral("แ&ก้ไข"));
    SpeedButton3 = Widgets::button(Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("&ลบ"));
    Button20 = Widgets::button(Panel2, QStringLiteral("Button20"), QStringLiteral("[<"));
    Button18 = Widgets::button(Panel2, QStringLiteral("Button18"), QStringLiteral("<"));
    Button19 = Widgets::button(Panel2, QStringLiteral("Button19"), QStringLiteral(">"));
    Button21 = Widgets::button(Panel2, QStringLiteral("Button21"), QStringLiteral(">]"));
    Button22 = Widgets::button(Panel2, QStringLiteral("Button22"), QStringLiteral("Refresh"));
    SpeedButton6 = Widgets::button(Panel2, QStringLiteral("SpeedButton6"), QStringLiteral("ไ&ม่บันทึก"));
    Button88 = Widgets::button(Panel2, QStringLiteral("Button88"), QStringLiteral("บัน&ทึก"));
    SpeedButton9 = Widgets::button(Panel2, QStringLiteral("SpeedButton9"), QStringLiteral("ใบนำเข้า"));
    SpeedButton10 = Widgets::button(Panel2, QStringLiteral("SpeedButton10"), QStringLiteral("------"));
    SpeedButton7 = Widgets::button(Panel2, QStringLiteral("SpeedButton7"), QStringLiteral("------"));
    SpeedButton2 = Widgets::button(Panel2, QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"));
    for (QPushButton *b :
         {SpeedButton5, SpeedButton1, SpeedButton4, SpeedButton3, Button20, Button18, Button19, Button21, Button22,
          SpeedButton6, Button88, SpeedButton9, SpeedButton10, SpeedButton7, SpeedButton2})
        tb->addWidget(b);
    tb->addStretch();
    // The shop's own picture and the help-video icon close the toolbar; both fit its height.
    Image1 = new ClickablePicture(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    tb->addWidget(Image1);
    Image3 = new ClickablePicture(Panel2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedSize(40, 40);
    Image3->setScaledContents(true);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(tr2(QStringLiteral("วิดีโอช่วยเหลือ"), QStringLiteral("Help video")));
    tb->addWidget(Image3);
    root->addWidget(Panel2);

    auto *pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("PageScroll"));
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    PageControl1 = new QStackedWidget;
    pageScroll->setWidget(PageControl1);
    root->addWidget(pageScroll, 1);

    // document page, and the line panel laid over its line grid
    m_page = new PurchaseDocumentPage(PageControl1);
    PageControl1->addWidget(m_page);
    m_linePanel = new PurchaseLinePanel(m_page);
    m_linePanel->setGeometry(10, 150, 980, 380);
    m_linePanel->hide();

    // supervisor login
    Panel17 = new QFrame(this);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel17->setFrameShape(QFrame::Box);
    Panel17->setAutoFillBackground(true);
    auto *p17 = new QGridLayout(Panel17);
    Edit18 = Widgets::lineEdit(Panel17, QStringLiteral("Edit18"));
    Edit19 = Widgets::lineEdit(Panel17, QStringLiteral("Edit19"));
    Edit19->setEchoMode(QLineEdit::Password);
    Button16 = Widgets::button(Panel17, QStringLiteral("Button16"), QStringLiteral("เข้าใช้งาน"));
    Button17 = Widgets::button(Panel17, QStringLiteral("Button17"), QStringLiteral("เลิก"));
    Button15 = Widgets::button(Panel17, QStringLiteral("Button15"),
                               QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
    p17->addWidget(new QLabel(QStringLiteral("ผู้มีอำนาจ"), Panel17), 0, 0);
    p17->addWidget(Edit18, 0, 1);
    p17->addWidget(new QLabel(QStringLiteral("รหัสผ่าน"), Panel17), 1, 0);
    p17->addWidget(Edit19, 1, 1);
    p17->addWidget(Button16, 2, 0);
    p17->addWidget(Button17, 2, 1);
    p17->addWidget(Button15, 3, 0, 1, 2);
    Panel17->setGeometry(4, 4, 420, 150);
    Panel17->hide();

    Panel19 = new QLabel(QStringLiteral("บันทึกเสร็จแล้ว"), this);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    Panel19->setAutoFillBackground(true);
    Panel19->setGeometry(400, 300, 240, 40);
    Panel19->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);

    // search page
    Inv_Seek = new QWidget(PageControl1);
    auto *seek = new QVBoxLayout(Inv_Seek);
    auto *rg3 = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), Inv_Seek);
    RadioGroup3 = radioGroup(rg3, {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อผู้ขาย")});
    seek->addWidget(rg3);
    auto *seekRow = new QHBoxLayout;
    m_searchCaption = Widgets::label(Inv_Seek, QStringLiteral("Label13"), QStringLiteral("ค้นหา ..."));
    seekRow->addWidget(m_searchCaption);
    Edit15 = Widgets::lineEdit(Inv_Seek, QStringLiteral("Edit15"));
    seekRow->addWidget(Edit15);
    Button25 = Widgets::button(Inv_Seek, QStringLiteral("Button25"), QStringLiteral("ดูรายการ"));
    Button24 = Widgets::button(Inv_Seek, QStringLiteral("Button24"), QStringLiteral("ดูทั้งหมด"));
    Button6 = Widgets::button(Inv_Seek, QStringLiteral("Button6"), QStringLiteral("กลับ"));
    seekRow->addWidget(Button25);
    seekRow->addWidget(Button24);
    seekRow->addWidget(Button6);
    seek->addLayout(seekRow);
    DBGrid4 = new QTableWidget(0, 3, Inv_Seek);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setHorizontalHeaderLabels({QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อผู้ขาย")});
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid4->horizontalHeader()->setStretchLastSection(true);
    seek->addWidget(DBGrid4, 1);
    PageControl1->addWidget(Inv_Seek);

    // supplier list page
    fine_cust_mobile = new QWidget(PageControl1);
    auto *fc = new QVBoxLayout(fine_cust_mobile);
    auto *rg2 = new QGroupBox(QStringLiteral("ค้นหาโดย"), fine_cust_mobile);
    RadioGroup2 = radioGroup(rg2, {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    fc->addWidget(rg2);
    auto *fcRow = new QHBoxLayout;
    m_supplierSearchCaption = Widgets::label(fine_cust_mobile, QStringLiteral("Label43"), QStringLiteral("ค้นหา"));
    fcRow->addWidget(m_supplierSearchCaption);
    Edit26 = Widgets::lineEdit(fine_cust_mobile, QStringLiteral("Edit26"));
    fcRow->addWidget(Edit26);
    Button7 = Widgets::button(fine_cust_mobile, QStringLiteral("Button7"), QStringLiteral("ใช้ข้อมูลนี้"));
    Button3 = Widgets::button(fine_cust_mobile, QStringLiteral("Button3"), QStringLiteral("ยกเลิก"));
    fcRow->addWidget(Button7);
    fcRow->addWidget(Button3);
    fc->addLayout(fcRow);
    DBGrid1 = new QTableView(fine_cust_mobile);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    fc->addWidget(DBGrid1, 1);
    PageControl1->addWidget(fine_cust_mobile);

    // handlers
    connect(SpeedButton1, &QPushButton::clicked, this, &Tinstock::SpeedButton1Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tinstock::SpeedButton4Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tinstock::SpeedButton6Click);
    connect(Button88, &QPushButton::clicked, this, &Tinstock::Button88Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tinstock::SpeedButton3Click);
    connect(Button20, &QPushButton::clicked, this, &Tinstock::Button20Click);
    connect(Button18, &QPushButton::clicked, this, &Tinstock::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &Tinstock::Button19Click);
    connect(Button21, &QPushButton::clicked, this, &Tinstock::Button21Click);
    connect(Button22, &QPushButton::clicked, this, &Tinstock::Button22Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tinstock::SpeedButton5Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tinstock::SpeedButton2Click);
    connect(Image3, &ClickablePicture::clicked, this,
            [this] { WindowKit::showHelpVideo(this, QStringLiteral("in_stock")); });
    connect(SpeedButton9, &QPushButton::clicked, this, &Tinstock::SpeedButton9Click);
    connect(m_page->termBox(), &QComboBox::activated, this, &Tinstock::ComboBox1Click);
    connect(m_page->dateBox(), &QLineEdit::editingFinished, this, &Tinstock::DBEdit1Exit);
    connect(m_page->supplierCodeBox(), &QLineEdit::returnPressed, this, &Tinstock::Edit2KeyPress);
    connect(m_page->supplierFindButton(), &QPushButton::clicked, this, &Tinstock::Button10Click);
    connect(m_page->staffFindButton(), &QPushButton::clicked, this, &Tinstock::Button26Click);
    connect(Edit26, &QLineEdit::returnPressed, this, &Tinstock::Edit26KeyPress);
    connect(Button7, &QPushButton::clicked, this, &Tinstock::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &Tinstock::Button3Click);
    connect(Edit15, &QLineEdit::returnPressed, this, &Tinstock::Edit15KeyPress);
    connect(Button24, &QPushButton::clicked, this, &Tinstock::Button24Click);
    connect(Button25, &QPushButton::clicked, this, &Tinstock::Button25Click);
    connect(Button6, &QPushButton::clicked, this, &Tinstock::Button6Click);
    connect(DBGrid4, &QTableWidget::cellClicked, this, [this](int row, int) {
        const int col = qMax(0, RadioGroup3->checkedId());
        if (auto *it = DBGrid4->item(row, col))
            Edit15->setText(it->text());
    });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &ix) {
        if (!m_custModel)
            return;
        Edit26->setText(m_custModel
                            ->valueAt(ix.row(), RadioGroup2->checkedId() == 0 ? QStringLiteral("cust_no")
                                                                              : QStringLiteral("cust_name"))
                            .toString());
    });
    connect(m_page->lineAddButton(), &QPushButton::clicked, this, &Tinstock::BitBtn1Click);
    connect(m_page->lineEditButton(), &QPushButton::clicked, this, &Tinstock::BitBtn3Click);
    connect(m_page->lineDeleteButton(), &QPushButton::clicked, this, &Tinstock::BitBtn2Click);
    connect(m_linePanel->productCodeBox(), &QLineEdit::textEdited, this, &Tinstock::MaskEdit1Change);
    connect(m_linePanel->productCodeBox(), &QLineEdit::returnPressed, this, &Tinstock::MaskEdit1KeyPress);
    connect(m_linePanel, &LineEntryPanel::productChosen, this, [this](bool byClick) {
        if (byClick)
            LookupLineProduct();
    });
    connect(m_linePanel->searchBy(), &QButtonGroup::idClicked, this, [this](int) {
        Button11Click();
        m_linePanel->productCodeBox()->setFocus();
    });
    connect(m_linePanel->okButton(), &QPushButton::clicked, this, &Tinstock::Button2Click);
    connect(m_linePanel->closeButton(), &QPushButton::clicked, this, &Tinstock::Button1Click);
    connect(m_linePanel->productRefreshButton(), &QPushButton::clicked, this, &Tinstock::Button11Click);
    connect(m_linePanel->earlierPriceButton(), &QPushButton::clicked, this, &Tinstock::Button12Click);
    connect(m_linePanel->lotButton(), &QPushButton::clicked, this, &Tinstock::Button23Click);
    for (int i = 0; i < PurchaseLinePanel::PriceLevels; ++i)
        connect(m_linePanel->salePriceBox(i), &QLineEdit::editingFinished, this, [this, i] { SalePriceExit(i); });
    connect(Button16, &QPushButton::clicked, this, &Tinstock::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &Tinstock::Button17Click);
    connect(Button15, &QPushButton::clicked, this, &Tinstock::Button15Click);
    connect(Edit18, &QLineEdit::returnPressed, Edit19, qOverload<>(&QWidget::setFocus));
    connect(Edit19, &QLineEdit::returnPressed, Button16, qOverload<>(&QWidget::setFocus));
    connect(Timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
    connect(m_page->billDiscountBox(), &QLineEdit::returnPressed, this, [this] {
        if (Mode != QLatin1String("normal"))
            Button88->setFocus();
    });
}

// ---------------------------------------------------------------- set-up

void Tinstock::FormCreate()
{
    m_firstActivation = true;
    move(2, 1);
    Panel2->hide();
    PageControl1->hide();
    if (!m_conn.open(DatabaseKind, ConnectionString))
        Prompt::current().warn(m_conn.errorText());
}

void Tinstock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation)
        QTimer::singleShot(0, this, [p = QPointer<Tinstock>(this)] {
            if (p)
                p->FormActivate();
        });
}

void Tinstock::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    Panel17->hide();
    m_linePanel->hide();
    LockHeaderFields();

    SettingsRow settings;
    settings.load(db());
    m_haveVat = settings.value(QStringLiteral("HAVE_VAT"));
    m_typeVat = settings.value(QStringLiteral("TYPE_VAT"));
    m_view1 = settings.value(QStringLiteral("VIEW1"));
    m_kind = PurchaseKind::finalKind(DocumentKind, m_haveVat);
    if (!docKindInfo(m_kind).isPurchase())
        m_kind = PurchaseKind::finalKind(int(DocKind::PurchaseFlatRate), m_haveVat);
    DocumentKind = m_kind;
    setProperty("Tag", m_kind);
    ApplyEnglishCaptions();
    Mode = QStringLiteral("normal");
    m_store = std::make_unique<PurchaseHeaderStore>(db(), m_kind);
    m_lineStore = std::make_unique<PurchaseLineStore>(db(), m_kind, m_typeVat);

    if (const auto thresholds = PriceLevels::readThresholds(db()))
        m_scale = *thresholds;
    InstockFormIsOpen = true;
    // The shop picture is decoration: without its file the place stays blank.
    Image1->load(AppFolder + QStringLiteral("business.jpg"), QString());
    Image3->load(AppFolder + QStringLiteral("pict_help.jpg"), QStringLiteral("?"));

    PageControl1->setCurrentWidget(m_page);
    const bool receipt = docKindInfo(m_kind).isGoodsReceipt();
    if (receipt)
        setWindowTitle(docKindOf(m_kind) == DocKind::PurchaseFlatRate ? QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ")
                                                                      : QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม"));
    else
        setWindowTitle(tr2(QStringLiteral("ใบสั่งซื้อสินค้า"), QStringLiteral("Purchase Order")));
    SpeedButton9->setText(receipt ? tr2(QStringLiteral("ใบนำเข้า"), QStringLiteral("Purchase"))
                                  : tr2(QStringLiteral("ใบสั่งซื้อ"), QStringLiteral("Purchase Order")));
    Widgets::fitToCaption(SpeedButton9);
    SpeedButton10->setText(QStringLiteral("------"));
    SpeedButton7->setText(QStringLiteral("------"));
    SpeedButton10->hide();
    SpeedButton7->hide();
    SpeedButton3->hide();
    SpeedButton1->show();
    SpeedButton9->show();
    m_page->bigTotal()->clear();
    m_page->showForKind(m_kind);

    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    m_page->supplierFindButton()->setEnabled(false);
    m_page->staffFindButton()->setEnabled(false);
    SpeedButton9->setEnabled(true); // off again below when the series is empty
    SpeedButton7->setEnabled(false);
    SpeedButton10->setEnabled(!receipt);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
    SpeedButton6->setEnabled(false);
    Button88->setEnabled(false);

    m_page->termBox()->clear();
    if (UiIsEnglish()) {
        m_page->termBox()->addItems(CreditTerms::english());
        m_page->termBox()->setCurrentIndex(0);
    } else {
        m_page->termBox()->addItems(CreditTerms::thai());
        m_page->termBox()->addItem(QString());
    }
    m_page->termBox()->setEditText(QStringLiteral("    "));

    m_custModel = new PagedSqlModel(db(), Dialect::of(db()), QStringLiteral("supply"), QStringLiteral("cust_no"),
                                    {QStringLiteral("cust_no"), QStringLiteral("cust_name")}, this);
    m_custModel->setHeaders({tr2(QStringLiteral("รหัส"), QStringLiteral("Supplier No")),
                             tr2(QStringLiteral("ชื่อ"), QStringLiteral("Supplier Name"))});
    m_custModel->setOrderColumn(QStringLiteral("cust_name"));
    DBGrid1->setModel(m_custModel);
    m_partModel =
        new PagedSqlModel(db(), Dialect::of(db()), QStringLiteral("product"), QStringLiteral("pro_no"),
                          {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")}, this);
    m_partModel->setHeaders({tr2(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No.")),
                             tr2(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")),
                             tr2(QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group"))});
    m_partModel->reload();
    m_linePanel->setProductModel(m_partModel);
    m_linePanel->setSource(db(), docKindInfo(m_kind).lineTable);

    m_page->staffBox()->clear();
    for (const auto &s : SupplierLookup(db()).staff())
        m_page->staffBox()->addItem(s.second);
    m_page->staffBox()->setEditText(QString());

    CountSeriesDocuments();
    ShowDocument(m_store->lastKey());

    const bool mayChange = UserType.toInt() <= 3;
    SpeedButton3->setVisible(mayChange);
    SpeedButton4->setVisible(mayChange);
    Panel2->show();
    SpeedButton4->setEnabled(m_hasHeader);
    UpdateNavigation();
    m_page->termBox()->setEditText(m_header.cust_cre);
    PageControl1->show();
}

void Tinstock::ApplyEnglishCaptions()
{
    if (!UiIsEnglish())
        return;
    SpeedButton1->setText(QStringLiteral("&Add"));
    SpeedButton4->setText(QStringLiteral("&Edit"));
    SpeedButton3->setText(QStringLiteral("&Delete"));
    SpeedButton6->setText(QStringLiteral("&Cancel"));
    Button88->setText(QStringLiteral("&Post"));
    SpeedButton2->setText(QStringLiteral("E&xit"));
    m_page->applyEnglishCaptions();
    m_linePanel->applyEnglishCaptions();
    m_searchCaption->setText(QStringLiteral("Search ..."));
    m_supplierSearchCaption->setText(QStringLiteral("Search"));
    Button24->setText(QStringLiteral("Show All"));
    Button25->setText(QStringLiteral("Process"));
    Button6->setText(QStringLiteral("Exit"));
    const QStringList by3 = {QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Supplier Name")};
    for (int i = 0; i < 3; ++i)
        RadioGroup3->button(i)->setText(by3.at(i));
    RadioGroup3->button(0)->setChecked(true);
    DBGrid4->setHorizontalHeaderLabels(by3);
    Button7->setText(QStringLiteral("Use Data"));
    Button3->setText(QStringLiteral("Cancel"));
    RadioGroup2->button(0)->setText(QStringLiteral("Supplier No."));
    RadioGroup2->button(1)->setText(QStringLiteral("Supplier Name"));
}

void Tinstock::SetToolbarState(int state)
{
    const bool orders = !docKindInfo(m_kind).isGoodsReceipt();
    // Only a stored document that is shown can be printed.
    auto print = [this](QPushButton *b, bool on) { b->setEnabled(on && m_hasHeader); };
    switch (state) {
    case 1:
        for (QPushButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5})
            b->setEnabled(false);
        SpeedButton6->setEnabled(true);
        Button88->setEnabled(true);
        print(SpeedButton9, false);
        SpeedButton10->setEnabled(false);
        SpeedButton7->setEnabled(false);
        m_page->supplierFindButton()->setEnabled(true);
        m_page->staffFindButton()->setEnabled(true);
        m_page->showLineButtons(false);
        for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22})
            b->setEnabled(false);
        break;
    case 4:
    case 5:
        for (QPushButton *b : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2, SpeedButton5})
            b->setEnabled(true);
        SpeedButton6->setEnabled(false);
        Button88->setEnabled(false);
        print(SpeedButton9, state == 5 || orders);
        SpeedButton10->setEnabled(state == 5 && docKindOf(m_kind) == DocKind::PurchaseOrderVat);
        SpeedButton7->setEnabled(state == 5 && docKindOf(m_kind) == DocKind::PurchaseOrderVat);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- documents

void Tinstock::CountSeriesDocuments()
{
    DocumentCount = m_store ? m_store->count() : 0;
}

void Tinstock::UpdateNavigation()
{
    const bool any = m_hasHeader;
    for (QPushButton *b : {Button20, Button18, Button19, Button21})
        b->setEnabled(any);
    SpeedButton3->setEnabled(any);
    if (!any)
        return;
    Button18->setEnabled(m_store->priorKey(CurrentNo).has_value());
    Button19->setEnabled(m_store->nextKey(CurrentNo).has_value());
}

void Tinstock::ShowDocument(const std::optional<QString> &invNo)
{
    if (!invNo) {
        // An empty series shows no document, so there is nothing to print.
        m_hasHeader = false;
        SpeedButton9->setEnabled(false);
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

void Tinstock::LoadDocument(const QString &invNo)
{
    if (Mode == QLatin1String("add")) {
        CurrentNo = TempNo;
        return;
    }
    if (Mode == QLatin1String("edit"))
        return;
    const std::optional<PurchaseHeader> h = m_store->load(invNo);
    if (!h) {
        ShowDocument(std::nullopt);
        return;
    }
    m_header = *h;
    m_hasHeader = true;
    CurrentNo = h->inv_no;
    DocDate = h->inv_date;
    DueDate = h->due_date;
    Position = m_store->positionOf(CurrentNo);
    ReloadDocumentLines();
    InstockStaffNo = h->sale_no;
    InstockStaffName = h->sale_name;
    const std::optional<SupplierRow> s = SupplierLookup(db()).byNumber(h->cust_no);
    const SupplierRow sup = s.value_or(SupplierRow{});
    InstockSupplierNo = s ? sup.no : h->cust_no;
    InstockSupplierName = s ? sup.name : h->cust_name;
    InstockSupplierAttn = sup.attn;
    InstockSupplierCard = s ? sup.card : h->cust_card;
    InstockSupplierBirth = sup.birth;
    m_page->showSupplierAddress(sup);
    ShowHeaderFields();
    RecalculateDocumentTotals();
    CurrentDocumentNo = h->inv_no;
}

void Tinstock::ShowHeaderFields()
{
    m_page->showSupplierHead(InstockSupplierNo, InstockSupplierName, InstockSupplierAttn, InstockSupplierCard);
    m_page->numberBox()->setText(CurrentNo);
    m_page->dateBox()->setText(DocDate);
    if (Mode == QLatin1String("normal")) {
        m_page->billDiscountBox()->setText(m_header.cust_disc.toString(2));
        m_page->termBox()->setEditText(m_header.cust_cre);
        m_page->staffBox()->setEditText(InstockStaffName);
        m_page->orderRefBox()->setText(m_header.ref_order);
    }
    m_page->dueDateBox()->setText(DueDate);
    m_linePanel->expiryBox()->setText(m_line.exp_date);
}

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

void Tinstock::SpeedButton1Click()
{
    Mode = QStringLiteral("add");
    m_page->staffBox()->setEditText(QString());
    InstockStaffName.clear();
    UnlockHeaderFields();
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
    TempNo = DocumentNumbering::tempNumber();
    DocDate = FormatThaiDate(Clock::today());
    DueDate.clear();
    m_page->numberBox()->setText(TempNo);
    m_page->dateBox()->setText(DocDate);
    m_lines.clear();
    fillLineGrid();
    m_header.tax_rate = docKindInfo(m_kind).vat ? Money::fromString(VatRateText) : Money();
    // The new document has no lines yet: none of the previous document's totals stays on show.
    m_totals = PurchaseTotals();
    m_page->clearTotals();
    CurrentNo = TempNo;
    SpeedButton10->setEnabled(false);
    m_page->supplierCodeBox()->setFocus();
    if (SkinRent == QLatin1String("1")) {
        SupplierRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Supply_Sql"));
        StaffRegisterMode = QStringLiteral("1");
        openRegister(QStringLiteral("TRef_Sale_Sql"));
        Button88->setFocus();
    }
}

void Tinstock::SpeedButton4Click()
{
    if (!m_hasHeader)
        return;
    SetToolbarState(1);
    Mode = QStringLiteral("edit");
    UnlockHeaderFields();
    m_page->staffBox()->setFocus();
}

void Tinstock::SpeedButton6Click()
{
    if (Mode == QLatin1String("add")) {
        Position = PreviousPosition;
        DocumentCount -= 1;
    }
    const QString shown = m_hasHeader ? m_header.inv_no : QString();
    Mode = QStringLiteral("normal");
    LockHeaderFields();
    // Back to the document shown before (by its number; the series may have changed meanwhile).
    ShowDocument(!shown.isEmpty() && m_store->exists(shown) ? std::optional<QString>(shown) : m_store->lastKey());
    PageControl1->setCurrentWidget(m_page);
    showBrowseButtons();
    Button22->setEnabled(true);
    SetToolbarState(4);
    SpeedButton4->setEnabled(m_hasHeader);
    UpdateNavigation();
    m_page->supplierCodeBox()->setFocus();
}

void Tinstock::Button20Click()
{
    ShowDocument(m_store->firstKey());
    UpdateNavigation();
}

void Tinstock::Button18Click()
{
    if (const auto k = m_store->priorKey(CurrentNo))
        ShowDocument(k);
    UpdateNavigation();
}

void Tinstock::Button19Click()
{
    if (const auto k = m_store->nextKey(CurrentNo))
        ShowDocument(k);
    UpdateNavigation();
}

void Tinstock::Button21Click()
{
    ShowDocument(m_store->lastKey());
    UpdateNavigation();
}

void Tinstock::Button22Click()
{
    CountSeriesDocuments();
    ShowDocument(m_store->lastKey());
    UpdateNavigation();
}

void Tinstock::SpeedButton5Click()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(Inv_Seek);
    Edit15->clear();
    Edit15->setFocus();
}

void Tinstock::SpeedButton2Click()
{
    close();
}

void Tinstock::closeEvent(QCloseEvent *event)
{
    InstockFormIsOpen = false;
    PickListTarget::clearIf(this);
    releaseDatabase();
    QWidget::closeEvent(event);
}

void Tinstock::releaseDatabase()
{
    // Everything that holds the connection goes before it is closed.
    DBGrid1->setModel(nullptr);
    m_linePanel->release();
    delete m_custModel;
    delete m_partModel;
    m_custModel = m_partModel = nullptr;
    m_store.reset();
    m_lineStore.reset();
    m_conn.close();
}

void Tinstock::ComboBox1Click()
{
    if (Mode == QLatin1String("normal"))
        return;
    InstockStaffName = m_page->staffBox()->currentText();
    InstockStaffNo = SupplierLookup(db()).StaffNoForName(InstockStaffName);
    RefreshDueDate();
    m_page->dueDateBox()->setFocus();
}

void Tinstock::DBEdit1Exit()
{
    if (Mode == QLatin1String("normal"))
        return;
    DocDate = m_page->dateBox()->text();
    RefreshDueDate();
}

void Tinstock::RefreshDueDate()
{
    try {
        DueDate = DueDateForTerm(DocDate, m_page->termBox()->currentText());
    } catch (const ConversionError &e) {
        Prompt::current().warn(e.message());
        DueDate = BlankThaiDate();
    }
    m_page->dueDateBox()->setText(DueDate);
}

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

bool Tinstock::SaveDocumentHeader()
{
    Prompt &p = Prompt::current();
    // The header discount is stored as typed: text that is no number is refused, never stored as 0.
    if (!m_page->billDiscountBox()->text().trimmed().isEmpty() && !IsNumeric(m_page->billDiscountBox()->text())) {
        PageControl1->setCurrentWidget(m_page);
        m_page->billDiscountBox()->setFocus();
        return false;
    }
    const bool adding = Mode == QLatin1String("add");
    PurchaseHeaderSaveInput in;
    in.kind = m_kind;
    in.adding = adding;
    in.record = m_header;
    in.dateText = m_page->dateBox()->text();
    in.termText = m_page->termBox()->currentText();
    in.staffName = m_page->staffBox()->currentText();
    in.supplierNo = InstockSupplierNo;
    in.supplierName = InstockSupplierName;
    in.supplierCard = InstockSupplierCard;
    in.supplierDiscount = boxMoney(m_page->billDiscountBox());
    in.orderRef = m_page->orderRefBox()->text();
    in.officeCode = OfficeCode;
    in.vatRateText = VatRateText;
    in.typeVat = m_typeVat;
    in.time = Clock::now().time().toString(QStringLiteral("H:mm:ss"));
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
    if (r.toHeaderPage)
        PageControl1->setCurrentWidget(m_page);
    for (const QString &m : std::as_const(r.messages))
        p.warn(m);
    if (r.focusTerm)
        m_page->termBox()->setFocus();
    if (r.status != PurchaseHeaderSave::Status::Ok) // rolled back: the window keeps its mode and what was typed
        return false;
    const PurchaseHeader &h = r.saved;
    if (adding)
        NewNo = h.inv_no;
    SetToolbarState(5);
    showBrowseButtons();
    LockHeaderFields();
    Button22->setEnabled(true);
    CurrentDocumentNo = h.inv_no;
    Mode = QStringLiteral("normal");
    CountSeriesDocuments();
    ShowDocument(h.inv_no);
    SpeedButton9->setEnabled(m_hasHeader); // the first document of a series is printable now
    SpeedButton4->setEnabled(true);
    UpdateNavigation();
    return true;
}

// The shown document on its goods-receipt or purchase-order layout, always previewed; printing is
// done from the preview. The number is the shown document's own, never another window's.
void Tinstock::SpeedButton9Click()
{
    if (!m_hasHeader || Mode != QLatin1String("normal"))
        return;
    PrintRequest r;
    r.documentNo = m_header.inv_no;
    r.documentKind = m_kind;
    r.purpose = 1;
    r.applyToPrintVariables();
    const QString layout =
        docKindInfo(m_kind).isGoodsReceipt() ? QStringLiteral("TfPrnIN3") : QStringLiteral("TfPrnORD3");
    m_lastPrint = RunPrintForm([&layout] { return CreatePrintForm(layout); }, QStringLiteral("0"), nullptr);
}

void Tinstock::SpeedButton3Click()
{
    if (!m_hasHeader)
        return;
    Prompt &p = Prompt::current();
    if (!p.askYesNo(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ?")))
        return;
    if (!m_lines.isEmpty() || m_store->hasLines(m_header.inv_no)) {
        p.inform(Msg::deleteHasLines());
    } else if (p.askYesNo(Msg::deleteConfirm())) {
        switch (m_store->remove(m_header.inv_no)) {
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
    SetToolbarState(4);
    SpeedButton4->setEnabled(m_hasHeader);
    UpdateNavigation();
}

// ---------------------------------------------------------------- supplier and staff

void Tinstock::applySupplier(const SupplierRow &s, bool withDiscount)
{
    fillSupplier(s, withDiscount);
    if (Mode == QLatin1String("add"))
        m_page->orderRefBox()->clear(); // while editing the typed reference stays
    ShowHeaderFields();
}

// The supplier into the shared variables and the address boxes, the due date from its term.
void Tinstock::fillSupplier(const SupplierRow &s, bool withDiscount)
{
    InstockSupplierNo = s.no;
    InstockSupplierName = s.name;
    InstockSupplierCard = s.card;
    InstockSupplierBirth = s.birth;
    InstockSupplierAttn = s.attn;
    m_page->showSupplierAddress(s);
    m_page->billDiscountBox()->setText((withDiscount ? s.disc : Money()).toString(2));
    m_page->termBox()->setEditText(s.cre);
    RefreshDueDate();
}

void Tinstock::Edit2KeyPress()
{
    if (Mode == QLatin1String("normal"))
        return;
    const QString text = m_page->supplierCodeBox()->text();
    if (text.isEmpty()) {
        Panel2->hide();
        PageControl1->setCurrentWidget(fine_cust_mobile);
        RadioGroup2->button(1)->setChecked(true);
        m_custModel->setOrderColumn(QStringLiteral("cust_name"));
        Edit26->setFocus();
        return;
    }
    if (text == QLatin1String("+"))
        return;
    const std::optional<SupplierRow> s = SupplierLookup(db()).byNumber(text);
    if (!s) {
        Prompt::current().warn(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        m_page->supplierCodeBox()->clear();
        m_page->supplierCodeBox()->setFocus();
        return;
    }
    applySupplier(*s, !docKindInfo(m_kind).vat);
    m_page->staffBox()->setFocus();
}

void Tinstock::Edit26KeyPress()
{
    const bool byNumber = RadioGroup2->checkedId() == 0;
    const QString col = byNumber ? QStringLiteral("cust_no") : QStringLiteral("cust_name");
    if (m_custModel->orderColumn() != col)
        m_custModel->setOrderColumn(col);
    const int row = m_custModel->findPrefix(Edit26->text());
    if (row >= 0) {
        DBGrid1->selectRow(row);
        Edit26->setText(m_custModel->valueAt(row, col).toString());
    }
    Button7->setFocus();
}

void Tinstock::Button7Click()
{
    PageControl1->setCurrentWidget(m_page);
    Panel2->show();
    SupplierLookup look(db());
    const std::optional<SupplierRow> s =
        RadioGroup2->checkedId() == 0 ? look.byNumber(Edit26->text()) : look.byNamePattern(Edit26->text());
    if (!s) {
        Prompt::current().warn(tr2(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data..")));
        m_page->supplierCodeBox()->clear();
        m_page->supplierCodeBox()->setFocus();
        return;
    }
    m_page->supplierCodeBox()->setText(s->no);
    applySupplier(*s, docKindOf(m_kind) != DocKind::PurchaseVat);
    m_page->staffBox()->setFocus();
    if (Mode == QLatin1String("edit"))
        RefreshDueDate();
}

void Tinstock::Button3Click()
{
    PageControl1->setCurrentWidget(m_page);
    Panel2->show();
    m_page->supplierCodeBox()->setFocus();
}

void Tinstock::openRegister(const QString &key)
{
    PickListTarget::setActive(this);
    QPointer<QWidget> w = FormRegistry::instance().create(key, this);
    if (!w) {
        SupplierRegisterMode = QStringLiteral("0");
        StaffRegisterMode = QStringLiteral("0");
        return;
    }
    if (auto *dlg = qobject_cast<QDialog *>(w.data())) {
        dlg->exec();
        if (dlg)
            dlg->deleteLater();
        return;
    }
    // A register window: modal until it closes.
    w->setWindowFlag(Qt::Window, true);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop loop;
    connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    loop.exec();
}

void Tinstock::Button10Click()
{
    m_page->staffBox()->setFocus();
    SupplierRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Supply_Sql"));
}

void Tinstock::Button26Click()
{
    StaffRegisterMode = QStringLiteral("1");
    openRegister(QStringLiteral("TRef_Sale_Sql"));
}

void Tinstock::acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row)
{
    if (registerName == QLatin1String("supplier")) {
        const SupplierRow s = SupplierRow::fromRecord(row);
        m_page->showSupplierHead(s.no, s.name, s.attn, s.card);
        fillSupplier(s, true);
    } else if (registerName == QLatin1String("staff")) {
        for (int i = 0; i < row.count(); ++i) {
            const QString f = row.fieldName(i).toLower();
            if (f == QLatin1String("sale_no"))
                InstockStaffNo = row.value(i).toString();
            else if (f == QLatin1String("sale_name"))
                InstockStaffName = row.value(i).toString();
        }
        m_page->staffBox()->setEditText(InstockStaffName);
    }
}

// ---------------------------------------------------------------- search

// The documents of the series whose column (by the search key chosen) begins with prefix.
void Tinstock::showSearchRows(const QString &prefix)
{
    static const QStringList cols = {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")};
    m_searchRows = m_store->search(cols.value(RadioGroup3->checkedId(), cols.first()), prefix);
    m_searchOpen = true;
    DBGrid4->setRowCount(int(m_searchRows.size()));
    for (int i = 0; i < m_searchRows.size(); ++i) {
        DBGrid4->setItem(i, 0, new QTableWidgetItem(m_searchRows.at(i).invNo));
        DBGrid4->setItem(i, 1, new QTableWidgetItem(m_searchRows.at(i).invDate));
        DBGrid4->setItem(i, 2, new QTableWidgetItem(m_searchRows.at(i).custName));
    }
}

void Tinstock::Edit15KeyPress()
{
    Button25Click();
    Button25->setFocus();
}

void Tinstock::Button24Click()
{
    showSearchRows(QString());
}

void Tinstock::Button25Click()
{
    if (Edit15->text().isEmpty()) {
        Prompt::current().inform(tr2(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data...")));
        return;
    }
    showSearchRows(Edit15->text());
    DBGrid4->setFocus();
}

void Tinstock::Button6Click()
{
    if (m_searchOpen && !m_searchRows.isEmpty()) {
        const int row = qMax(0, DBGrid4->currentRow());
        const QString key = m_searchRows.value(row).invNo;
        m_searchOpen = false;
        m_searchRows.clear();
        DBGrid4->setRowCount(0);
        ShowDocument(key);
        UpdateNavigation();
    } else {
        Prompt::current().inform(tr2(QStringLiteral("ไม่พบรายการที่ค้นหา...."), QStringLiteral("Not Found...")));
    }
    Panel2->show();
    PageControl1->setCurrentWidget(m_page);
}

// ---------------------------------------------------------------- lines

void Tinstock::ReloadDocumentLines()
{
    m_lines = CurrentNo.isEmpty() ? QList<PurchaseLine>() : m_lineStore->lines(CurrentNo);
    fillLineGrid();
}

void Tinstock::fillLineGrid()
{
    m_page->showLines(m_lines);
}

int Tinstock::currentLineRow() const
{
    return m_page->currentLineRow(int(m_lines.size()));
}

void Tinstock::RecalculateDocumentTotals()
{
    QList<TotalsLine> lines;
    for (const PurchaseLine &l : m_lines)
        lines.append({l.pro_qty, l.unit_price, l.discount, l.tax_rate});
    const Money bill = boxMoney(m_page->billDiscountBox());
    m_totals = PurchaseTotals::compute(m_kind, m_typeVat, bill, lines);
    m_page->showTotals(m_totals, docKindInfo(m_kind).vat);
    setDocumentTotals(m_totals.sum, m_totals.vat, m_totals.discount, m_totals.sum - m_totals.discount,
                      m_totals.grandTotal);
}

void Tinstock::setStockShape(bool updateStock)
{
    m_linePanel->showStockUpdate(updateStock);
}

void Tinstock::BitBtn1Click()
{
    if (!m_hasHeader || Mode != QLatin1String("normal"))
        return; // lines only for a saved header
    LineMode = QStringLiteral("add");
    StartNewLine();
    OpenLinePanel(true);
}

void Tinstock::StartNewLine()
{
    if (LineMode != QLatin1String("add"))
        return;
    Panel2->setEnabled(false);
    m_linePanel->show();
    m_linePanel->raise();
    const std::array<Money, 5> keepPrices = m_line.salePrices;
    const QString keepType = m_line.type_price;
    const QString keepExp = m_line.exp_date;
    m_line = PurchaseLine();
    m_line.inv_no = CurrentNo;
    m_line.salePrices = keepPrices;
    m_line.type_price = keepType;
    m_line.exp_date = keepExp;
    m_lineProduct.reset();
    m_linePanel->productCodeBox()->setFocus();
}

void Tinstock::OpenLinePanel(bool newLine)
{
    m_linePanel->show();
    m_linePanel->raise();
    m_linePanel->closeLotList();
    m_linePanel->closeEarlierPrices();
    m_linePanel->searchBy()->button(0)->setChecked(true);
    m_linePanel->earlierPriceButton()->setEnabled(true);
    LineStartProduct = m_line.pro_no;
    m_linePanel->showLevelCaptions(false, m_scale);
    m_linePanel->clearSalePrices();
    if (m_partModel->orderColumn() != QLatin1String("pro_no"))
        m_partModel->setOrderColumn(QStringLiteral("pro_no"));
    for (QPushButton *b : {SpeedButton5, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2})
        b->setEnabled(false);
    // StockFlag follows the kind (set whenever the product box is entered).
    StockFlag = docKindInfo(m_kind).isGoodsReceipt() ? QStringLiteral("1") : QStringLiteral("0");
    setStockShape(StockFlag == QLatin1String("1"));
    if (!newLine) {
        m_linePanel->productCodeBox()->setText(m_line.pro_no);
        const int row = m_partModel->findPrefix(m_line.pro_no);
        if (row >= 0)
            m_linePanel->productGrid()->selectRow(row);
        LookupLineProduct();
        m_linePanel->productCodeBox()->setFocus();
        return;
    }
    m_linePanel->okButton()->setEnabled(true);
    m_linePanel->quantityBox()->setText(QStringLiteral("1"));
    m_linePanel->unitPriceBox()->setText(QStringLiteral("0"));
    m_linePanel->discountBox()->setText(QStringLiteral("0"));
    m_linePanel->productCodeBox()->clear();
    m_linePanel->lotBox()->clear();
    m_linePanel->secondBox()->clear();
    m_linePanel->remainingBox()->clear();
    m_linePanel->unitBox()->clear();
    m_linePanel->warrantyBox()->clear();
    m_linePanel->productCodeBox()->setFocus();
}

QString Tinstock::currentListProduct() const
{
    return m_linePanel->productUnderCursor();
}

void Tinstock::MaskEdit1Change()
{
    m_linePanel->findProduct(m_linePanel->productCodeBox()->text());
}

void Tinstock::MaskEdit1KeyPress()
{
    if (m_linePanel->productCodeBox()->text().isEmpty())
        return;
    MaskEdit1Change();
    OldQuantity = boxMoney(m_linePanel->quantityBox());
    LookupLineProduct();
    m_linePanel->lotBox()->setFocus();
}

void Tinstock::Button11Click()
{
    m_linePanel->reloadProducts();
}

void Tinstock::LookupLineProduct()
{
    // The product of the picked row by its code: names and groups are not unique.
    const QString code = currentListProduct();
    if (code.isEmpty())
        return;
    const std::optional<ProductRow> pr = ProductPick::product(db(), code);
    if (!pr)
        return;
    m_lineProduct = pr;
    const int mode = m_linePanel->searchBy()->checkedId();
    m_line.pro_no = pr->proNo;
    m_line.pro_name = pr->proName;
    m_line.tax_rate = pr->taxRate;
    m_linePanel->showLevelCaptions(pr->typePrice == QLatin1String("1"), m_scale);
    if (LineMode != QLatin1String("edit")) {
        ProductLotDefault = pr->lotDefault;
        m_line.attrib.clear();
        m_line.pro_unit = pr->proUnit;
        m_line.cut_stock = pr->cutStock;
        m_line.type_price = pr->typePrice;
        const int row = currentLineRow();
        m_line.pro_qty = pr->proNo != LineStartProduct || row < 0 ? Money::fromInt(1) : m_lines.at(row).pro_qty;
        m_line.unit_price = pr->bprice;
        m_line.discount = Money();
        m_line.of_no = OfficeCode;
        m_line.salePrices = pr->salePrices;
    } else {
        const int row = currentLineRow();
        if (row >= 0) {
            const PurchaseLine &g = m_lines.at(row);
            m_line.attrib = g.attrib;
            m_line.pro_unit = g.pro_unit;
            m_line.cut_stock = g.cut_stock;
            m_line.pro_qty = g.pro_qty;
            m_line.unit_price = g.unit_price;
            m_line.salePrices = g.salePrices;
            m_line.type_price = g.type_price;
            m_line.discount = g.discount;
        }
        m_line.s_price = Money();
        m_line.of_no = m_header.of_no;
    }
    m_linePanel->setSalePrices(m_line.salePrices);
    setStockShape(m_line.cut_stock != QLatin1String("0"));
    OldQuantity = m_line.pro_qty;
    LineBalance = m_lineStore->remainingQuantity(m_line.pro_no, m_line.attrib) + pr->proTotal;
    m_linePanel->remainingBox()->setText(LineBalance.toString(2));
    m_linePanel->remainingLabel()->setText(QStringLiteral("คงเหลือ : ") + LineBalance.toString(2));
    m_linePanel->quantityBox()->setText(m_line.pro_qty.toString(2));
    m_linePanel->unitBox()->setText(m_line.pro_unit);
    m_linePanel->unitPriceBox()->setText(m_line.unit_price.toString(2));
    m_linePanel->discountBox()->setText(m_line.discount.toString(2));
    m_linePanel->expiryBox()->setText(m_line.exp_date);
    m_linePanel->productCodeBox()->setText(mode == 1 ? pr->proName : (mode == 2 ? pr->proGroup : pr->proNo));
    m_linePanel->lotBox()->setText(m_line.attrib);
    m_linePanel->secondBox()->setText(m_line.attrib2);
    m_linePanel->warrantyBox()->setText(pr->warnTerm);
}

void Tinstock::SalePriceExit(int index)
{
    QLineEdit *box = m_linePanel->salePriceBox(index);
    const auto typed = Money::parse(box->text());
    // Unreadable text becomes 0, but not without a word: "1,5" is no price of 15 or of 0.
    if (!typed && !box->text().trimmed().isEmpty())
        Prompt::current().warn(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    Money v = typed.value_or(Money());
    if (v.isNegative())
        v = Money();
    m_line.salePrices[index] = v;
    box->setText(v.toString(2));
    if (index == 0 && LineMode == QLatin1String("add"))
        for (int i = 1; i < PurchaseLinePanel::PriceLevels; ++i) {
            m_linePanel->salePriceBox(i)->setText(box->text());
            m_line.salePrices[i] = v;
        }
}

// Editing or deleting a line without the right asks for the password on its panel first.
void Tinstock::askSalePassword()
{
    Edit18->clear();
    Edit19->clear();
    Edit18->show();
    Edit19->show();
    Button15->hide();
    Panel17->show();
    Panel17->raise();
    Edit18->setFocus();
}

void Tinstock::BitBtn3Click()
{
    if (!CanEditSale) {
        askSalePassword();
        return;
    }
    const int row = currentLineRow();
    if (row < 0) {
        Prompt::current().inform(tr2(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No data...")));
        return;
    }
    LineMode = QStringLiteral("edit");
    Panel2->setEnabled(false);
    m_line = m_lines.at(row);
    OpenLinePanel(false);
}

void Tinstock::Button2Click()
{
    const bool adding = LineMode == QLatin1String("add");
    if (!docKindInfo(m_kind).isGoodsReceipt())
        m_linePanel->lotBox()->clear(); // purchase-order lines carry no lot
    if (!SaveDocumentLine())
        return; // the panel stays open with what was typed
    if (SkinRent == QLatin1String("1")) {
        if (adding && m_linePanel->isVisible())
            StartNewLine();
        else
            LineMode = QStringLiteral("normal");
    } else if (SkinRent == QLatin1String("0") || SkinRent.isEmpty()) {
        LineMode = QStringLiteral("normal");
    }
    if (LineMode == QLatin1String("normal")) {
        m_linePanel->hide();
        Panel2->setEnabled(true);
        for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
            b->setEnabled(true);
        SpeedButton9->setEnabled(m_hasHeader);
    }
    m_linePanel->lotBox()->clear();
}

bool Tinstock::SaveDocumentLine()
{
    Prompt &p = Prompt::current();
    const bool adding = LineMode == QLatin1String("add");
    PurchaseLineSaveInput in;
    in.kind = m_kind;
    in.typeVat = m_typeVat;
    in.adding = adding;
    in.line = m_line;
    in.productPicked = m_lineProduct.has_value();
    if (m_lineProduct)
        in.cutStock = m_lineProduct->cutStock;
    in.codeText = m_linePanel->productCodeBox()->text();
    in.quantityText = m_linePanel->quantityBox()->text();
    in.amountText = m_linePanel->remainingBox()->text();
    in.discountText = m_linePanel->discountBox()->text();
    in.unitPriceText = m_linePanel->unitPriceBox()->text();
    for (int i = 0; i < PurchaseLinePanel::PriceLevels; ++i)
        in.salePriceTexts[i] = m_linePanel->salePriceBox(i)->text();
    in.unit = m_linePanel->unitBox()->text();
    in.expiryPeriod = m_linePanel->warrantyBox()->text();
    in.expDate = m_linePanel->expiryBox()->text();
    in.lot = m_linePanel->lotBox()->text();
    in.lot2 = m_linePanel->secondBox()->text();
    in.docNumber = CurrentNo;
    in.docDate = DocDate;
    in.docTime = m_header.inv_time;
    in.supplierNo = InstockSupplierNo;
    in.officeCode = OfficeCode;
    in.today = FormatThaiDate(Clock::today());
    in.oldQuantity = OldQuantity;
    in.balance = LineBalance;
    in.billDiscount = boxMoney(m_page->billDiscountBox());
    in.productLotDefault = ProductLotDefault;
    PurchaseLineSave::Result r = PurchaseLineSave::save(db(), in);
    if (r.status == PurchaseLineSave::Status::NeedsLotDefault) {
        if (p.askYesNo(tr2(QStringLiteral("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "),
                           QStringLiteral("Use Lot No. or S/N as lot default ?... ")))) {
            NewLotDefault = in.lot;
        } else {
            NewLotDefault = ProductLotDefault;
            p.inform(tr2(QStringLiteral("ใช้  ") + NewLotDefault + QStringLiteral("  เป็น Lot Default..."),
                         QStringLiteral("Use  ") + NewLotDefault + QStringLiteral("  as Lot Default...")));
        }
        in.lotDefault = NewLotDefault;
        r = PurchaseLineSave::save(db(), in);
    }
    if (r.status != PurchaseLineSave::Status::Ok) {
        // Rolled back whole: line, product and header totals; the panel keeps what was typed.
        if (!r.message.isEmpty())
            p.warn(r.message);
        return false;
    }
    const PurchaseLine &l = r.saved;
    const PurchaseTotals &t = r.totals;
    m_line = l;
    const int keepRow = m_page->linesGrid()->currentRow();
    ReloadDocumentLines();
    RecalculateDocumentTotals();
    if (adding)
        m_page->linesGrid()->selectRow(int(m_lines.size()) - 1);
    else if (keepRow >= 0)
        m_page->linesGrid()->selectRow(keepRow);
    m_header.total = t.sum;
    m_header.discount = t.discount;
    m_header.tax = t.vat;
    m_header.sum_total = t.grandTotal;
    Panel19->setText(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."));
    Panel19->show();
    Panel19->raise();
    Timer1->start();
    return true;
}

void Tinstock::Button1Click()
{
    LineMode = QStringLiteral("normal");
    Panel2->setEnabled(true);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        b->setEnabled(true);
    m_linePanel->hide();
    m_page->linesGrid()->setFocus();
}

void Tinstock::BitBtn2Click()
{
    Prompt &p = Prompt::current();
    if (!CanEditSale) {
        askSalePassword();
        return;
    }
    const int row = currentLineRow();
    if (row < 0) {
        p.inform(tr2(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data...")));
        return;
    }
    const PurchaseLine l = m_lines.at(row);
    const PurchaseLineSave::Result c = PurchaseLineSave::checkRemove(db(), m_kind, m_typeVat, l);
    if (c.status != PurchaseLineSave::Status::Ok) {
        p.warn(c.message);
        return;
    }
    if (!p.askYesNo(tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?"))))
        return;
    PurchaseLine target = l;
    target.inv_no = CurrentNo;
    const PurchaseLineSave::Result r =
        PurchaseLineSave::remove(db(), m_kind, m_typeVat, target, boxMoney(m_page->billDiscountBox()));
    if (r.status == PurchaseLineSave::Status::Ok) {
        ReloadDocumentLines();
        RecalculateDocumentTotals();
        p.inform(tr2(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted...")));
    } else {
        p.warn(r.message);
        if (r.status == PurchaseLineSave::Status::Failed) {
            ReloadDocumentLines();
            RecalculateDocumentTotals();
        }
    }
}

void Tinstock::Button12Click()
{
    const QString pro = m_line.pro_no.isEmpty() ? currentListProduct() : m_line.pro_no;
    m_linePanel->openEarlierPrices(pro, InstockSupplierNo);
}

void Tinstock::Button14Click()
{
    m_linePanel->useEarlierPrice();
}

void Tinstock::Button13Click()
{
    m_linePanel->closeEarlierPrices();
}

void Tinstock::Button23Click()
{
    if (m_linePanel->lotListOpen()) {
        m_linePanel->closeLotList();
        return;
    }
    const QString pro = currentListProduct().isEmpty() ? m_line.pro_no : currentListProduct();
    m_linePanel->openLotList(pro, LineMode == QLatin1String("edit") ? m_line.attrib : QString());
    m_linePanel->lotGrid()->setFocus();
}

// ---------------------------------------------------------------- supervisor

void Tinstock::Button16Click()
{
    const SupervisorApproval::Result r = SupervisorApproval::check(db(), Edit18->text(), Edit19->text());
    Edit19->clear();
    if (r.granted) {
        CanEditSale = true;
        Edit18->hide();
        Edit19->hide();
        Button15->show();
        Button15->raise();
        return;
    }
    // A failed sign-in withdraws an unlock given before.
    CanEditSale = false;
    Prompt::current().warn(r.message);
    Edit18->setFocus();
}

void Tinstock::Button17Click()
{
    CanEditSale = false;
    Panel17->hide();
}

void Tinstock::Button15Click()
{
    CanEditSale = false;
    Panel17->hide();
}

void Tinstock::Timer1Timer()
{
    Panel19->hide();
    m_linePanel->productCodeBox()->clear();
    Timer1->stop();
}
