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
#include "core/supervisorapproval.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "masterdata/productpick.h"
#include "platform/db/query.h"
#include "printforms/printrequest.h"
#include "printforms/tradedocumentprint.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"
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

    // document page
    TabSheet1 = new QWidget(PageControl1);
    auto *doc = new QVBoxLayout(TabSheet1);
    auto *head = new QGridLayout;
    auto lab = [&](const QString &name, const QString &caption) {
        auto *l = new QLabel(caption, TabSheet1);
        l->setObjectName(name);
        m_labels.insert(name, l);
        return l;
    };
    Edit2 = Widgets::lineEdit(TabSheet1, QStringLiteral("Edit2"));
    Edit2->setMaxLength(13);
    Button10 = Widgets::button(TabSheet1, QStringLiteral("Button10"), QStringLiteral("ค้น/เพิ่ม"));
    Edit3 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit3"));
    Edit4 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit4"));
    Edit9 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit9"));
    Edit11 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit11"));
    Edit12 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit12"));
    Edit13 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit13"));
    Edit14 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit14"));
    Edit23 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit23"));
    Edit24 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("Edit24"));
    DBEdit2 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("DBEdit2"));
    DBEdit1 = Widgets::lineEdit(TabSheet1, QStringLiteral("DBEdit1"));
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    DBEdit4 = Widgets::readOnlyLineEdit(TabSheet1, QStringLiteral("DBEdit4"));
    DBEdit3 = Widgets::lineEdit(TabSheet1, QStringLiteral("DBEdit3"));
    DBEdit3->setMaxLength(20);
    ComboBox3 = new QComboBox(TabSheet1);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    Button26 = Widgets::button(TabSheet1, QStringLiteral("Button26"), QStringLiteral("ค้น"));
    DBEdit6 = Widgets::lineEdit(TabSheet1, QStringLiteral("DBEdit6"));

    head->addWidget(lab(QStringLiteral("Label17"), QStringLiteral("รหัสผู้ขาย")), 0, 0);
    head->addWidget(Edit2, 0, 1);
    head->addWidget(Button10, 0, 2);
    head->addWidget(lab(QStringLiteral("Label2"), QStringLiteral("ชื่อผู้ขาย")), 1, 0);
    head->addWidget(Edit3, 1, 1, 1, 2);
    head->addWidget(lab(QStringLiteral("Label67"), QStringLiteral("สาขา")), 1, 3);
    head->addWidget(Edit23, 1, 4);
    head->addWidget(lab(QStringLiteral("Label68"), QStringLiteral("เลขผู้เสียภาษี")), 1, 5);
    head->addWidget(Edit24, 1, 6);
    head->addWidget(lab(QStringLiteral("Label31"), QStringLiteral("ที่อยู่")), 2, 0);
    head->addWidget(Edit4, 2, 1, 1, 2);
    head->addWidget(Edit9, 2, 3, 1, 2);
    head->addWidget(lab(QStringLiteral("Label32"), QStringLiteral("จังหวัด")), 3, 0);
    head->addWidget(Edit11, 3, 1);
    head->addWidget(lab(QStringLiteral("Label33"), QStringLiteral("รหัสไปรษณีย์")), 3, 2);
    head->addWidget(Edit12, 3, 3);
    head->addWidget(lab(QStringLiteral("Label34"), QStringLiteral("โทร")), 3, 4);
    head->addWidget(Edit13, 3, 5);
    head->addWidget(lab(QStringLiteral("Label35"), QStringLiteral("แฟกซ์")), 3, 6);
    head->addWidget(Edit14, 3, 7);
    head->addWidget(lab(QStringLiteral("Label3"), QStringLiteral("เลขที่ใบสำคัญ")), 0, 5);
    head->addWidget(DBEdit2, 0, 6);
    head->addWidget(lab(QStringLiteral("Label5"), QStringLiteral("วันที่")), 0, 7);
    head->addWidget(DBEdit1, 0, 8);
    head->addWidget(lab(QStringLiteral("Label7"), QStringLiteral("เครดิต")), 2, 5);
    head->addWidget(ComboBox1, 2, 6);
    head->addWidget(lab(QStringLiteral("Label4"), QStringLiteral("วันครบกำหนด")), 2, 7);
    head->addWidget(DBEdit4, 2, 8);
    head->addWidget(lab(QStringLiteral("Label6"), QStringLiteral("พนักงาน")), 4, 0);
    head->addWidget(ComboBox3, 4, 1);
    head->addWidget(Button26, 4, 2);
    head->addWidget(lab(QStringLiteral("Label8"), QStringLiteral("อ้างอิงใบสั่งซื้อ")), 4, 3);
    head->addWidget(DBEdit3, 4, 4, 1, 2);
    doc->addLayout(head);

    DBGrid2 = new QTableWidget(0, 9, TabSheet1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Lot-S/N"),
                                        QStringLiteral("วันหมดอายุ"), QStringLiteral("จำนวน"), QStringLiteral("หน่วย"),
                                        QStringLiteral("ราคา/หน่วย"), QStringLiteral("ส่วนลด %"),
                                        QStringLiteral("จำนวนเงิน")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    doc->addWidget(DBGrid2, 1);

    auto *bottom = new QHBoxLayout;
    Panel9 = new QFrame(TabSheet1);
    auto *p9 = new QHBoxLayout(Panel9);
    BitBtn1 = Widgets::button(Panel9, QStringLiteral("BitBtn1"), QStringLiteral("&1.เพิ่มรายการ"));
    BitBtn3 = Widgets::button(Panel9, QStringLiteral("BitBtn3"), QStringLiteral("&2.แก้ไขรายการ"));
    BitBtn2 = Widgets::button(Panel9, QStringLiteral("BitBtn2"), QStringLiteral("&3.ลบรายการ"));
    p9->addWidget(BitBtn1);
    p9->addWidget(BitBtn3);
    p9->addWidget(BitBtn2);
    bottom->addWidget(Panel9);
    auto *totals = new QGridLayout;
    totals->addWidget(lab(QStringLiteral("Label53"), QStringLiteral("รวมเงิน")), 0, 0);
    Label55 = lab(QStringLiteral("Label55"), QString());
    totals->addWidget(Label55, 0, 1);
    Label24 = lab(QStringLiteral("Label24"), QStringLiteral("ส่วนลดรวม"));
    totals->addWidget(Label24, 1, 0);
    totals->addWidget(DBEdit6, 1, 1);
    Label50 = lab(QStringLiteral("Label50"), QStringLiteral("ส่วนลด บาท"));
    totals->addWidget(Label50, 1, 2);
    Label44 = lab(QStringLiteral("Label44"), QStringLiteral("บาท"));
    totals->addWidget(Label44, 1, 3);
    Label60 = lab(QStringLiteral("Label60"), QStringLiteral("ภาษี"));
    totals->addWidget(Label60, 2, 0);
    Label16 = lab(QStringLiteral("Label16"), QString());
    totals->addWidget(Label16, 2, 1);
    Label62 = lab(QStringLiteral("Label62"), QStringLiteral("บาท"));
    totals->addWidget(Label62, 2, 2);
    totals->addWidget(lab(QStringLiteral("Label11"), QStringLiteral("รวมทั้งสิ้น")), 3, 0);
    Label19 = lab(QStringLiteral("Label19"), QString());
    totals->addWidget(Label19, 3, 1);
    bottom->addLayout(totals);
    Panel3 = lab(QStringLiteral("Panel3"), QString());
    QFont big = Panel3->font();
    big.setPointSize(big.pointSize() * 2);
    Panel3->setFont(big);
    Panel3->setMinimumWidth(260);
    Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEdit6->setMaximumWidth(140);
    bottom->addWidget(Panel3);
    doc->addLayout(bottom);
    PageControl1->addWidget(TabSheet1);

    // line panel, laid over the line grid
    Panel8 = new QFrame(TabSheet1);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFrameShape(QFrame::Box);
    Panel8->setAutoFillBackground(true);
    auto *p8 = new QGridLayout(Panel8);
    auto *rg1 = new QGroupBox(QStringLiteral("ค้นหาโดย"), Panel8);
    RadioGroup1 = radioGroup(rg1, {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")});
    MaskEdit1 = Widgets::lineEdit(Panel8, QStringLiteral("MaskEdit1"));
    DBGrid3 = new QTableView(Panel8);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    DBEdit17 = Widgets::lineEdit(Panel8, QStringLiteral("DBEdit17"));
    DBEdit17->setMaxLength(20);
    DBEdit18 = Widgets::lineEdit(Panel8, QStringLiteral("DBEdit18"));
    DBEdit18->setMaxLength(20);
    Button23 = Widgets::button(Panel8, QStringLiteral("Button23"), QStringLiteral("เปิด Lot-S/N"));
    DBGrid6 = new QListWidget(Panel8);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    Edit8 = Widgets::lineEdit(Panel8, QStringLiteral("Edit8"));
    DBEdit19 = Widgets::lineEdit(Panel8, QStringLiteral("DBEdit19"));
    Edit1 = Widgets::readOnlyLineEdit(Panel8, QStringLiteral("Edit1"));
    Label15 = new QLabel(Panel8);
    Edit5 = Widgets::lineEdit(Panel8, QStringLiteral("Edit5"));
    Edit7 = Widgets::lineEdit(Panel8, QStringLiteral("Edit7"));
    Edit10 = Widgets::lineEdit(Panel8, QStringLiteral("Edit10"));
    Edit6 = Widgets::lineEdit(Panel8, QStringLiteral("Edit6"));
    Edit16 = Widgets::lineEdit(Panel8, QStringLiteral("Edit16"));
    Edit17 = Widgets::lineEdit(Panel8, QStringLiteral("Edit17"));
    Edit20 = Widgets::lineEdit(Panel8, QStringLiteral("Edit20"));
    Edit21 = Widgets::lineEdit(Panel8, QStringLiteral("Edit21"));
    Edit22 = Widgets::lineEdit(Panel8, QStringLiteral("Edit22"));
    Label59 = new QLabel(Panel8);
    Label61 = new QLabel(Panel8);
    Label63 = new QLabel(Panel8);
    Label65 = new QLabel(Panel8);
    Label66 = new QLabel(Panel8);
    Shape4 = new QFrame(Panel8);
    Shape4->setFixedSize(16, 16);
    Shape4->setAutoFillBackground(true);
    Label25 = new QLabel(Panel8);
    Button2 = Widgets::button(Panel8, QStringLiteral("Button2"), QStringLiteral("ตกลง"));
    Button1 = Widgets::button(Panel8, QStringLiteral("Button1"), QStringLiteral("จบ/ยกเลิก"));
    Button11 = Widgets::button(Panel8, QStringLiteral("Button11"), QStringLiteral("Refresh"));
    Button12 = Widgets::button(Panel8, QStringLiteral("Button12"), QStringLiteral("ราคาเดิม"));
    auto pl = [&](const QString &name, const QString &caption) {
        auto *l = new QLabel(caption, Panel8);
        l->setObjectName(name);
        m_labels.insert(name, l);
        return l;
    };
    p8->addWidget(rg1, 0, 0, 1, 4);
    p8->addWidget(pl(QStringLiteral("Label14"), QStringLiteral("ค้นหา")), 1, 0);
    p8->addWidget(MaskEdit1, 1, 1, 1, 2);
    p8->addWidget(Button11, 1, 3);
    p8->addWidget(DBGrid3, 2, 0, 6, 4);
    p8->addWidget(pl(QStringLiteral("Label1"), QStringLiteral("Lot No./SN")), 0, 4);
    p8->addWidget(DBEdit17, 0, 5);
    p8->addWidget(DBEdit18, 0, 6);
    p8->addWidget(Button23, 0, 7);
    p8->addWidget(pl(QStringLiteral("Label58"), QStringLiteral("วันหมดอายุ")), 1, 4);
    p8->addWidget(Edit8, 1, 5);
    p8->addWidget(pl(QStringLiteral("Label26"), QStringLiteral("รับประกัน")), 1, 6);
    p8->addWidget(DBEdit19, 1, 7);
    p8->addWidget(pl(QStringLiteral("Label54"), QStringLiteral("คงเหลือ")), 2, 4);
    p8->addWidget(Edit1, 2, 5);
    p8->addWidget(Label15, 2, 6, 1, 2);
    p8->addWidget(pl(QStringLiteral("Label22"), QStringLiteral("จำนวน")), 3, 4);
    p8->addWidget(Edit5, 3, 5);
    p8->addWidget(pl(QStringLiteral("Label30"), QStringLiteral("หน่วย")), 3, 6);
    p8->addWidget(Edit7, 3, 7);
    p8->addWidget(pl(QStringLiteral("Label27"), QStringLiteral("ราคาซื้อ")), 4, 4);
    p8->addWidget(Edit10, 4, 5);
    p8->addWidget(pl(QStringLiteral("Label23"), QStringLiteral("ส่วนลด %")), 4, 6);
    p8->addWidget(Edit6, 4, 7);
    auto *prices = new QGridLayout;
    const std::array<QLabel *, 5> lv = {Label59, Label61, Label63, Label65, Label66};
    const std::array<QLineEdit *, 5> pv = {Edit16, Edit17, Edit20, Edit21, Edit22};
    for (int i = 0; i < 5; ++i) {
        prices->addWidget(lv[i], 0, i);
        prices->addWidget(pv[i], 1, i);
    }
    p8->addWidget(pl(QStringLiteral("Label29"), QStringLiteral("ราคาขาย")), 5, 4);
    p8->addLayout(prices, 6, 4, 1, 4);
    auto *flag = new QHBoxLayout;
    flag->addWidget(Shape4);
    flag->addWidget(Label25);
    p8->addLayout(flag, 7, 4, 1, 2);
    p8->addWidget(Button12, 7, 6);
    p8->addWidget(Button2, 8, 5);
    p8->addWidget(Button1, 8, 6);
    p8->addWidget(DBGrid6, 2, 8, 6, 1);
    Panel8->setGeometry(10, 150, 980, 380);
    Panel8->hide();

    // earlier prices of the supplier
    Panel18 = new QFrame(Panel8);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel18->setFrameShape(QFrame::Box);
    Panel18->setAutoFillBackground(true);
    auto *p18 = new QVBoxLayout(Panel18);
    DBGrid5 = new QListWidget(Panel18);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    Button14 = Widgets::button(Panel18, QStringLiteral("Button14"), QStringLiteral("ใช้ราคานี้"));
    Button13 = Widgets::button(Panel18, QStringLiteral("Button13"), QStringLiteral("ยกเลิก"));
    p18->addWidget(new QLabel(QStringLiteral("ราคาเดิม"), Panel18));
    p18->addWidget(DBGrid5);
    p18->addWidget(Button14);
    p18->addWidget(Button13);
    Panel18->setGeometry(380, 20, 200, 250);
    Panel18->hide();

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
    auto *l13 = new QLabel(QStringLiteral("ค้นหา ..."), Inv_Seek);
    m_labels.insert(QStringLiteral("Label13"), l13);
    seekRow->addWidget(l13);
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
    auto *l43 = new QLabel(QStringLiteral("ค้นหา"), fine_cust_mobile);
    m_labels.insert(QStringLiteral("Label43"), l43);
    fcRow->addWidget(l43);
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
    connect(ComboBox1, &QComboBox::activated, this, &Tinstock::ComboBox1Click);
    connect(DBEdit1, &QLineEdit::editingFinished, this, &Tinstock::DBEdit1Exit);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tinstock::Edit2KeyPress);
    connect(Button10, &QPushButton::clicked, this, &Tinstock::Button10Click);
    connect(Button26, &QPushButton::clicked, this, &Tinstock::Button26Click);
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
    connect(BitBtn1, &QPushButton::clicked, this, &Tinstock::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tinstock::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tinstock::BitBtn2Click);
    connect(MaskEdit1, &QLineEdit::textEdited, this, &Tinstock::MaskEdit1Change);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &Tinstock::MaskEdit1KeyPress);
    connect(DBGrid3, &QTableView::clicked, this, &Tinstock::LookupLineProduct);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) {
        Button11Click();
        MaskEdit1->setFocus();
    });
    connect(Button2, &QPushButton::clicked, this, &Tinstock::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tinstock::Button1Click);
    connect(Button11, &QPushButton::clicked, this, &Tinstock::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &Tinstock::Button12Click);
    connect(Button14, &QPushButton::clicked, this, &Tinstock::Button14Click);
    connect(Button13, &QPushButton::clicked, this, &Tinstock::Button13Click);
    connect(Button23, &QPushButton::clicked, this, &Tinstock::Button23Click);
    for (int i = 0; i < 5; ++i)
        connect(pv[i], &QLineEdit::editingFinished, this, [this, i] { SalePriceExit(i); });
    connect(Button16, &QPushButton::clicked, this, &Tinstock::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &Tinstock::Button17Click);
    connect(Button15, &QPushButton::clicked, this, &Tinstock::Button15Click);
    connect(Edit18, &QLineEdit::returnPressed, Edit19, qOverload<>(&QWidget::setFocus));
    connect(Edit19, &QLineEdit::returnPressed, Button16, qOverload<>(&QWidget::setFocus));
    connect(Timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
    // Enter moves along the line panel
    connect(DBEdit17, &QLineEdit::returnPressed, DBEdit18, qOverload<>(&QWidget::setFocus));
    connect(DBEdit18, &QLineEdit::returnPressed, Edit5, qOverload<>(&QWidget::setFocus));
    connect(Edit8, &QLineEdit::returnPressed, DBEdit19, qOverload<>(&QWidget::setFocus));
    connect(DBEdit19, &QLineEdit::returnPressed, Edit5, qOverload<>(&QWidget::setFocus));
    connect(Edit5, &QLineEdit::returnPressed, this,
            [this] { (StockFlag == QLatin1String("1") ? Edit10 : Edit7)->setFocus(); });
    connect(Edit7, &QLineEdit::returnPressed, Edit10, qOverload<>(&QWidget::setFocus));
    connect(Edit10, &QLineEdit::returnPressed, Edit6, qOverload<>(&QWidget::setFocus));
    connect(Edit6, &QLineEdit::returnPressed, Edit16, qOverload<>(&QWidget::setFocus));
    connect(Edit16, &QLineEdit::returnPressed, Edit17, qOverload<>(&QWidget::setFocus));
    connect(Edit17, &QLineEdit::returnPressed, Edit20, qOverload<>(&QWidget::setFocus));
    connect(Edit20, &QLineEdit::returnPressed, Edit21, qOverload<>(&QWidget::setFocus));
    connect(Edit21, &QLineEdit::returnPressed, Edit22, qOverload<>(&QWidget::setFocus));
    connect(Edit22, &QLineEdit::returnPressed, Button2, qOverload<>(&QWidget::setFocus));
    connect(DBEdit1, &QLineEdit::returnPressed, ComboBox1, qOverload<>(&QWidget::setFocus));
    connect(DBEdit3, &QLineEdit::returnPressed, DBEdit6, qOverload<>(&QWidget::setFocus));
    connect(DBEdit6, &QLineEdit::returnPressed, this, [this] {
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
    Panel8->hide();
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

    PageControl1->setCurrentWidget(TabSheet1);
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
    Panel3->clear();
    const bool showDiscount = !docKindInfo(m_kind).vat;
    Label24->setVisible(showDiscount);
    DBEdit6->setVisible(showDiscount);
    Label50->setVisible(docKindOf(m_kind) != DocKind::PurchaseVat);
    Label44->setVisible(docKindOf(m_kind) != DocKind::PurchaseVat);

    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    Button10->setEnabled(false);
    Button26->setEnabled(false);
    SpeedButton9->setEnabled(true); // off again below when the series is empty
    SpeedButton7->setEnabled(false);
    SpeedButton10->setEnabled(!receipt);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
    SpeedButton6->setEnabled(false);
    Button88->setEnabled(false);

    ComboBox1->clear();
    if (UiIsEnglish()) {
        ComboBox1->addItems(CreditTerms::english());
        ComboBox1->setCurrentIndex(0);
    } else {
        ComboBox1->addItems(CreditTerms::thai());
        ComboBox1->addItem(QString());
    }
    ComboBox1->setEditText(QStringLiteral("    "));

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
    DBGrid3->setModel(m_partModel);

    ComboBox3->clear();
    for (const auto &s : SupplierLookup(db()).staff())
        ComboBox3->addItem(s.second);
    ComboBox3->setEditText(QString());

    CountSeriesDocuments();
    ShowDocument(m_store->lastKey());

    const bool mayChange = UserType.toInt() <= 3;
    SpeedButton3->setVisible(mayChange);
    SpeedButton4->setVisible(mayChange);
    Panel2->show();
    SpeedButton4->setEnabled(m_hasHeader);
    UpdateNavigation();
    ComboBox1->setEditText(m_header.cust_cre);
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
    Button10->setText(QStringLiteral("&Search"));
    Button26->setText(QStringLiteral("?"));
    BitBtn1->setText(QStringLiteral("&1.Add"));
    BitBtn3->setText(QStringLiteral("&2.Edit"));
    BitBtn2->setText(QStringLiteral("&3.Delete"));
    const QMap<QString, QString> labels = {{QStringLiteral("Label17"), QStringLiteral("Supplier No.")},
                                           {QStringLiteral("Label2"), QStringLiteral("Supplier Name")},
                                           {QStringLiteral("Label31"), QStringLiteral("Address")},
                                           {QStringLiteral("Label32"), QStringLiteral("Province")},
                                           {QStringLiteral("Label33"), QStringLiteral("Zip")},
                                           {QStringLiteral("Label34"), QStringLiteral("Tel")},
                                           {QStringLiteral("Label35"), QStringLiteral("Fax")},
                                           {QStringLiteral("Label67"), QStringLiteral("Branch")},
                                           {QStringLiteral("Label68"), QStringLiteral("Tax ID.")},
                                           {QStringLiteral("Label3"), QStringLiteral("Bill No.")},
                                           {QStringLiteral("Label5"), QStringLiteral("Bill Date")},
                                           {QStringLiteral("Label7"), QStringLiteral("Credit")},
                                           {QStringLiteral("Label4"), QStringLiteral("Due Date")},
                                           {QStringLiteral("Label6"), QStringLiteral("Sales")},
                                           {QStringLiteral("Label8"), QStringLiteral("Referenace")},
                                           {QStringLiteral("Label53"), QStringLiteral("Sum")},
                                           {QStringLiteral("Label44"), QStringLiteral("Bath")},
                                           {QStringLiteral("Label62"), QStringLiteral("Bath")},
                                           {QStringLiteral("Label50"), QStringLiteral("Discount Bath")},
                                           {QStringLiteral("Label60"), QStringLiteral("Tax")},
                                           {QStringLiteral("Label11"), QStringLiteral("Grand Total")},
                                           {QStringLiteral("Label24"), QStringLiteral("Sum Discount")},
                                           {QStringLiteral("Label13"), QStringLiteral("Search ...")},
                                           {QStringLiteral("Label43"), QStringLiteral("Search")},
                                           {QStringLiteral("Label14"), QStringLiteral("Search")},
                                           {QStringLiteral("Label1"), QStringLiteral("Lot No./SN")},
                                           {QStringLiteral("Label58"), QStringLiteral("Expire Date")},
                                           {QStringLiteral("Label54"), QStringLiteral("Balance")},
                                           {QStringLiteral("Label22"), QStringLiteral("Qty")},
                                           {QStringLiteral("Label30"), QStringLiteral("Unit")},
                                           {QStringLiteral("Label27"), QStringLiteral("Purchase Price")},
                                           {QStringLiteral("Label23"), QStringLiteral("Disc %")},
                                           {QStringLiteral("Label29"), QStringLiteral("Sale Price")}};
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
        if (QLabel *l = m_labels.value(it.key()))
            l->setText(it.value());
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Product No"), QStringLiteral("Product Name"),
                                        QStringLiteral("Lot No - S/N"), QStringLiteral("Expire"), QStringLiteral("Qty"),
                                        QStringLiteral("Unit"), QStringLiteral("Unit Price"), QStringLiteral("Disc %"),
                                        QStringLiteral("Price")});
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
    Button1->setText(QStringLiteral("Cancel"));
    Button2->setText(QStringLiteral("Post"));
    Button23->setText(QStringLiteral("Open Lot-S/N"));
    Button12->setText(QStringLiteral("Old Price"));
    Button13->setText(QStringLiteral("Cancel"));
    Button14->setText(QStringLiteral("Use"));
    RadioGroup1->button(0)->setText(QStringLiteral("Product No."));
    RadioGroup1->button(1)->setText(QStringLiteral("Product Name"));
    RadioGroup1->button(2)->setText(QStringLiteral("Group"));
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
        Button10->setEnabled(true);
        Button26->setEnabled(true);
        BitBtn1->hide();
        BitBtn2->hide();
        BitBtn3->hide();
        Panel9->show();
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
    Edit4->setText(sup.add1);
    Edit9->setText(sup.add2);
    Edit11->setText(sup.add4);
    Edit12->setText(sup.zip);
    Edit13->setText(sup.tel);
    Edit14->setText(sup.fax);
    ShowHeaderFields();
    RecalculateDocumentTotals();
    CurrentDocumentNo = h->inv_no;
}

void Tinstock::ShowHeaderFields()
{
    Edit2->setText(InstockSupplierNo);
    Edit3->setText(InstockSupplierName);
    Edit23->setText(InstockSupplierAttn);
    Edit24->setText(InstockSupplierCard);
    DBEdit2->setText(CurrentNo);
    DBEdit1->setText(DocDate);
    if (Mode == QLatin1String("normal")) {
        DBEdit6->setText(m_header.cust_disc.toString(2));
        ComboBox1->setEditText(m_header.cust_cre);
        ComboBox3->setEditText(InstockStaffName);
        DBEdit3->setText(m_header.ref_order);
    }
    DBEdit4->setText(DueDate);
    Edit8->setText(m_line.exp_date);
}

void Tinstock::ClearHeaderFields()
{
    for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, Edit23, Edit24, DBEdit2, DBEdit1,
                         DBEdit3, DBEdit4})
        e->clear();
    InstockSupplierNo.clear();
    InstockSupplierName.clear();
    InstockSupplierAttn.clear();
    InstockSupplierCard.clear();
    InstockSupplierBirth.clear();
    ComboBox1->setEditText(QString());
    DBEdit6->setText(QStringLiteral("0"));
}

void Tinstock::LockHeaderFields()
{
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6})
        e->setReadOnly(true);
    ComboBox1->setEnabled(false);
    ComboBox3->setEnabled(false);
    DBEdit2->setReadOnly(true);
    DBEdit4->setReadOnly(true);
}

// Out of adding or editing a header: its save buttons off, the line buttons back.
void Tinstock::showBrowseButtons()
{
    Button10->setEnabled(false);
    Button26->setEnabled(false);
    BitBtn1->show();
    BitBtn2->show();
    BitBtn3->show();
    Panel9->show();
}

void Tinstock::UnlockHeaderFields()
{
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6})
        e->setReadOnly(false);
    ComboBox1->setEnabled(true);
    ComboBox3->setEnabled(true);
    DBEdit2->setReadOnly(true);
    DBEdit4->setReadOnly(true);
}

void Tinstock::SpeedButton1Click()
{
    Mode = QStringLiteral("add");
    ComboBox3->setEditText(QString());
    InstockStaffName.clear();
    UnlockHeaderFields();
    PreviousPosition = Position;
    Position = DocumentCount;
    DocumentCount += 1;
    SetToolbarState(1);
    ClearHeaderFields();
    ComboBox3->setEditText(LoginStaffName);
    m_header = PurchaseHeader();
    m_header.of_no = OfficeCode;
    m_header.inv_type = QString::number(m_kind);
    m_header.fg_ok = 0;
    TempNo = DocumentNumbering::tempNumber();
    DocDate = FormatThaiDate(Clock::today());
    DueDate.clear();
    DBEdit2->setText(TempNo);
    DBEdit1->setText(DocDate);
    m_lines.clear();
    fillLineGrid();
    m_header.tax_rate = docKindInfo(m_kind).vat ? Money::fromString(VatRateText) : Money();
    // The new document has no lines yet: none of the previous document's totals stays on show.
    m_totals = PurchaseTotals();
    Label55->clear();
    Label16->clear();
    Label19->clear();
    Panel3->clear();
    CurrentNo = TempNo;
    SpeedButton10->setEnabled(false);
    Edit2->setFocus();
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
    ComboBox3->setFocus();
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
    PageControl1->setCurrentWidget(TabSheet1);
    showBrowseButtons();
    Button22->setEnabled(true);
    SetToolbarState(4);
    SpeedButton4->setEnabled(m_hasHeader);
    UpdateNavigation();
    Edit2->setFocus();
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
    DBGrid3->setModel(nullptr);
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
    InstockStaffName = ComboBox3->currentText();
    InstockStaffNo = SupplierLookup(db()).StaffNoForName(InstockStaffName);
    RefreshDueDate();
    DBEdit4->setFocus();
}

void Tinstock::DBEdit1Exit()
{
    if (Mode == QLatin1String("normal"))
        return;
    DocDate = DBEdit1->text();
    RefreshDueDate();
}

void Tinstock::RefreshDueDate()
{
    try {
        DueDate = DueDateForTerm(DocDate, ComboBox1->currentText());
    } catch (const ConversionError &e) {
        Prompt::current().warn(e.message());
        DueDate = BlankThaiDate();
    }
    DBEdit4->setText(DueDate);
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
    if (!DBEdit6->text().trimmed().isEmpty() && !IsNumeric(DBEdit6->text())) {
        PageControl1->setCurrentWidget(TabSheet1);
        DBEdit6->setFocus();
        return false;
    }
    const bool adding = Mode == QLatin1String("add");
    PurchaseHeaderSaveInput in;
    in.kind = m_kind;
    in.adding = adding;
    in.record = m_header;
    in.dateText = DBEdit1->text();
    in.termText = ComboBox1->currentText();
    in.staffName = ComboBox3->currentText();
    in.supplierNo = InstockSupplierNo;
    in.supplierName = InstockSupplierName;
    in.supplierCard = InstockSupplierCard;
    in.supplierDiscount = boxMoney(DBEdit6);
    in.orderRef = DBEdit3->text();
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
        PageControl1->setCurrentWidget(TabSheet1);
    for (const QString &m : std::as_const(r.messages))
        p.warn(m);
    if (r.focusTerm)
        ComboBox1->setFocus();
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
        DBEdit3->clear(); // while editing the typed reference stays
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
    Edit4->setText(s.add1);
    Edit9->setText(s.add2);
    Edit11->setText(s.add4);
    Edit12->setText(s.zip);
    Edit13->setText(s.tel);
    Edit14->setText(s.fax);
    DBEdit6->setText((withDiscount ? s.disc : Money()).toString(2));
    ComboBox1->setEditText(s.cre);
    RefreshDueDate();
}

void Tinstock::Edit2KeyPress()
{
    if (Mode == QLatin1String("normal"))
        return;
    const QString text = Edit2->text();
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
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    applySupplier(*s, !docKindInfo(m_kind).vat);
    ComboBox3->setFocus();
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
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    SupplierLookup look(db());
    const std::optional<SupplierRow> s =
        RadioGroup2->checkedId() == 0 ? look.byNumber(Edit26->text()) : look.byNamePattern(Edit26->text());
    if (!s) {
        Prompt::current().warn(tr2(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data..")));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    Edit2->setText(s->no);
    applySupplier(*s, docKindOf(m_kind) != DocKind::PurchaseVat);
    ComboBox3->setFocus();
    if (Mode == QLatin1String("edit"))
        RefreshDueDate();
}

void Tinstock::Button3Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
    Edit2->setFocus();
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
    ComboBox3->setFocus();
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
        Edit2->setText(s.no);
        Edit3->setText(s.name);
        Edit23->setText(s.attn);
        Edit24->setText(s.card);
        fillSupplier(s, true);
    } else if (registerName == QLatin1String("staff")) {
        for (int i = 0; i < row.count(); ++i) {
            const QString f = row.fieldName(i).toLower();
            if (f == QLatin1String("sale_no"))
                InstockStaffNo = row.value(i).toString();
            else if (f == QLatin1String("sale_name"))
                InstockStaffName = row.value(i).toString();
        }
        ComboBox3->setEditText(InstockStaffName);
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
    PageControl1->setCurrentWidget(TabSheet1);
}

// ---------------------------------------------------------------- lines

void Tinstock::ReloadDocumentLines()
{
    m_lines = CurrentNo.isEmpty() ? QList<PurchaseLine>() : m_lineStore->lines(CurrentNo);
    fillLineGrid();
}

void Tinstock::fillLineGrid()
{
    DBGrid2->setRowCount(int(m_lines.size()));
    for (int i = 0; i < m_lines.size(); ++i) {
        const PurchaseLine &l = m_lines.at(i);
        const QStringList cells = {l.pro_no,
                                   l.pro_name,
                                   l.attrib,
                                   l.exp_date,
                                   l.pro_qty.toString(2),
                                   l.pro_unit,
                                   l.unit_price.toString(2),
                                   l.discount.toString(2),
                                   l.price.toDisplay()};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid2->setItem(i, c, new QTableWidgetItem(cells.at(c)));
    }
    if (!m_lines.isEmpty() && DBGrid2->currentRow() < 0)
        DBGrid2->selectRow(int(m_lines.size()) - 1);
}

int Tinstock::currentLineRow() const
{
    const int r = DBGrid2->currentRow();
    return r >= 0 && r < m_lines.size() ? r : (m_lines.isEmpty() ? -1 : int(m_lines.size()) - 1);
}

void Tinstock::RecalculateDocumentTotals()
{
    QList<TotalsLine> lines;
    for (const PurchaseLine &l : m_lines)
        lines.append({l.pro_qty, l.unit_price, l.discount, l.tax_rate});
    const Money bill = boxMoney(DBEdit6);
    m_totals = PurchaseTotals::compute(m_kind, m_typeVat, bill, lines);
    Label55->setText(m_totals.sum.toDisplay());
    Label16->setText(m_totals.vat.toDisplay());
    const bool vat = docKindInfo(m_kind).vat;
    Label16->setVisible(vat);
    Label60->setVisible(vat);
    Label62->setVisible(vat);
    Label19->setText(m_totals.grandTotal.toDisplay());
    Panel3->setText(m_totals.grandTotal.toDisplay());
    setDocumentTotals(m_totals.sum, m_totals.vat, m_totals.discount, m_totals.sum - m_totals.discount,
                      m_totals.grandTotal);
}

void Tinstock::setStockShape(bool updateStock)
{
    QPalette pal = Shape4->palette();
    pal.setColor(QPalette::Window, updateStock ? QColor(Qt::blue) : QColor(Qt::white));
    Shape4->setPalette(pal);
    Label25->setText(updateStock ? QStringLiteral("<Update Stock>") : QStringLiteral("<Not Update Stock>"));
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
    Panel8->show();
    Panel8->raise();
    const std::array<Money, 5> keepPrices = m_line.salePrices;
    const QString keepType = m_line.type_price;
    const QString keepExp = m_line.exp_date;
    m_line = PurchaseLine();
    m_line.inv_no = CurrentNo;
    m_line.salePrices = keepPrices;
    m_line.type_price = keepType;
    m_line.exp_date = keepExp;
    m_lineProduct.reset();
    MaskEdit1->setFocus();
}

void Tinstock::OpenLinePanel(bool newLine)
{
    Panel8->show();
    Panel8->raise();
    DBGrid6->hide();
    Panel18->hide();
    RadioGroup1->button(0)->setChecked(true);
    Button12->setEnabled(true);
    LineStartProduct = m_line.pro_no;
    const std::array<QLabel *, 5> lv = {Label59, Label61, Label63, Label65, Label66};
    for (int i = 0; i < 5; ++i)
        lv[i]->setText(QStringLiteral("x ") + m_scale[i].toString(0));
    for (QLineEdit *e : {Edit16, Edit17, Edit20, Edit21, Edit22})
        e->setText(QStringLiteral("0"));
    if (m_partModel->orderColumn() != QLatin1String("pro_no"))
        m_partModel->setOrderColumn(QStringLiteral("pro_no"));
    for (QPushButton *b : {SpeedButton5, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2})
        b->setEnabled(false);
    // StockFlag follows the kind (set whenever the product box is entered).
    StockFlag = docKindInfo(m_kind).isGoodsReceipt() ? QStringLiteral("1") : QStringLiteral("0");
    setStockShape(StockFlag == QLatin1String("1"));
    if (!newLine) {
        MaskEdit1->setText(m_line.pro_no);
        const int row = m_partModel->findPrefix(m_line.pro_no);
        if (row >= 0)
            DBGrid3->selectRow(row);
        LookupLineProduct();
        MaskEdit1->setFocus();
        return;
    }
    Button2->setEnabled(true);
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    MaskEdit1->clear();
    DBEdit17->clear();
    DBEdit18->clear();
    Edit1->clear();
    Edit7->clear();
    DBEdit19->clear();
    MaskEdit1->setFocus();
}

QString Tinstock::currentListProduct() const
{
    const QModelIndex ix = DBGrid3->currentIndex();
    if (!ix.isValid() || !m_partModel)
        return {};
    return m_partModel->keyAt(ix.row());
}

void Tinstock::MaskEdit1Change()
{
    static const QStringList cols = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    const QString col = cols.value(RadioGroup1->checkedId(), cols.first());
    if (m_partModel->orderColumn() != col)
        m_partModel->setOrderColumn(col);
    const int row = m_partModel->findPrefix(MaskEdit1->text());
    if (row >= 0)
        DBGrid3->selectRow(row);
}

void Tinstock::MaskEdit1KeyPress()
{
    if (MaskEdit1->text().isEmpty())
        return;
    MaskEdit1Change();
    OldQuantity = boxMoney(Edit5);
    LookupLineProduct();
    DBEdit17->setFocus();
}

void Tinstock::Button11Click()
{
    static const QStringList cols = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    m_partModel->setOrderColumn(cols.value(RadioGroup1->checkedId(), cols.first()));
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
    const int mode = RadioGroup1->checkedId();
    m_line.pro_no = pr->proNo;
    m_line.pro_name = pr->proName;
    m_line.tax_rate = pr->taxRate;
    const std::array<QLabel *, 5> lv = {Label59, Label61, Label63, Label65, Label66};
    static const QStringList grades = {QStringLiteral("เกรด A"), QStringLiteral("เกรด B"), QStringLiteral("เกรด C"),
                                       QStringLiteral("เกรด D"), QStringLiteral("เกรด E")};
    for (int i = 0; i < 5; ++i)
        lv[i]->setText(pr->typePrice == QLatin1String("1") ? grades.at(i)
                                                           : QStringLiteral("x ") + m_scale[i].toString(0));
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
    const std::array<QLineEdit *, 5> pv = {Edit16, Edit17, Edit20, Edit21, Edit22};
    for (int i = 0; i < 5; ++i)
        pv[i]->setText(m_line.salePrices[i].toString(2));
    setStockShape(m_line.cut_stock != QLatin1String("0"));
    OldQuantity = m_line.pro_qty;
    LineBalance = m_lineStore->remainingQuantity(m_line.pro_no, m_line.attrib) + pr->proTotal;
    Edit1->setText(LineBalance.toString(2));
    Label15->setText(QStringLiteral("คงเหลือ : ") + LineBalance.toString(2));
    Edit5->setText(m_line.pro_qty.toString(2));
    Edit7->setText(m_line.pro_unit);
    Edit10->setText(m_line.unit_price.toString(2));
    Edit6->setText(m_line.discount.toString(2));
    Edit8->setText(m_line.exp_date);
    MaskEdit1->setText(mode == 1 ? pr->proName : (mode == 2 ? pr->proGroup : pr->proNo));
    DBEdit17->setText(m_line.attrib);
    DBEdit18->setText(m_line.attrib2);
    DBEdit19->setText(pr->warnTerm);
}

void Tinstock::SalePriceExit(int index)
{
    const std::array<QLineEdit *, 5> pv = {Edit16, Edit17, Edit20, Edit21, Edit22};
    const auto typed = Money::parse(pv[index]->text());
    // Unreadable text becomes 0, but not without a word: "1,5" is no price of 15 or of 0.
    if (!typed && !pv[index]->text().trimmed().isEmpty())
        Prompt::current().warn(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    Money v = typed.value_or(Money());
    if (v.isNegative())
        v = Money();
    m_line.salePrices[index] = v;
    pv[index]->setText(v.toString(2));
    if (index == 0 && LineMode == QLatin1String("add"))
        for (int i = 1; i < 5; ++i) {
            pv[i]->setText(pv[0]->text());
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
        DBEdit17->clear(); // purchase-order lines carry no lot
    if (!SaveDocumentLine())
        return; // the panel stays open with what was typed
    if (SkinRent == QLatin1String("1")) {
        if (adding && Panel8->isVisible())
            StartNewLine();
        else
            LineMode = QStringLiteral("normal");
    } else if (SkinRent == QLatin1String("0") || SkinRent.isEmpty()) {
        LineMode = QStringLiteral("normal");
    }
    if (LineMode == QLatin1String("normal")) {
        Panel8->hide();
        Panel2->setEnabled(true);
        for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
            b->setEnabled(true);
        SpeedButton9->setEnabled(m_hasHeader);
    }
    DBEdit17->clear();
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
    in.codeText = MaskEdit1->text();
    in.quantityText = Edit5->text();
    in.amountText = Edit1->text();
    in.discountText = Edit6->text();
    in.unitPriceText = Edit10->text();
    const std::array<QLineEdit *, 5> pv = {Edit16, Edit17, Edit20, Edit21, Edit22};
    for (int i = 0; i < 5; ++i)
        in.salePriceTexts[i] = pv[i]->text();
    in.unit = Edit7->text();
    in.expiryPeriod = DBEdit19->text();
    in.expDate = Edit8->text();
    in.lot = DBEdit17->text();
    in.lot2 = DBEdit18->text();
    in.docNumber = CurrentNo;
    in.docDate = DocDate;
    in.docTime = m_header.inv_time;
    in.supplierNo = InstockSupplierNo;
    in.officeCode = OfficeCode;
    in.today = FormatThaiDate(Clock::today());
    in.oldQuantity = OldQuantity;
    in.balance = LineBalance;
    in.billDiscount = boxMoney(DBEdit6);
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
    const int keepRow = DBGrid2->currentRow();
    ReloadDocumentLines();
    RecalculateDocumentTotals();
    if (adding)
        DBGrid2->selectRow(int(m_lines.size()) - 1);
    else if (keepRow >= 0)
        DBGrid2->selectRow(keepRow);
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
    Panel8->hide();
    DBGrid2->setFocus();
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
    const PurchaseLineSave::Result r = PurchaseLineSave::remove(db(), m_kind, m_typeVat, target, boxMoney(DBEdit6));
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
    Panel18->show();
    Panel18->raise();
    DBGrid6->hide();
    DBGrid5->clear();
    const QString pro = m_line.pro_no.isEmpty() ? currentListProduct() : m_line.pro_no;
    for (const Money &m : m_lineStore->oldPrices(pro, InstockSupplierNo))
        DBGrid5->addItem(m.toString(2));
    if (DBGrid5->count() > 0)
        DBGrid5->setCurrentRow(0);
    Button14->setEnabled(DBGrid5->count() > 0);
}

void Tinstock::Button14Click()
{
    if (QListWidgetItem *it = DBGrid5->currentItem())
        Edit10->setText(it->text());
    Panel18->hide();
}

void Tinstock::Button13Click()
{
    Panel18->hide();
}

void Tinstock::Button23Click()
{
    Panel18->hide();
    if (DBGrid6->isVisible()) {
        DBGrid6->hide();
        Button23->setText(tr2(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N")));
        return;
    }
    DBGrid6->clear();
    const QString pro = currentListProduct().isEmpty() ? m_line.pro_no : currentListProduct();
    DBGrid6->addItems(m_lineStore->lotList(pro));
    if (LineMode == QLatin1String("edit"))
        for (int i = 0; i < DBGrid6->count(); ++i)
            if (DBGrid6->item(i)->text().compare(m_line.attrib, Qt::CaseInsensitive) == 0)
                DBGrid6->setCurrentRow(i);
    DBGrid6->show();
    Button23->setText(tr2(QStringLiteral("ปิด Lot-S/N"), QStringLiteral("Close Lot-S/N")));
    DBGrid6->setFocus();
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
    MaskEdit1->clear();
    Timer1->stop();
}
