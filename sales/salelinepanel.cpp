#include "sales/salelinepanel.h"

#include "coreui/widgetfactory.h"
#include "masterdata/lotlistmodel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

SaleLinePanel::SaleLinePanel(const QSqlDatabase &db, QObject *enterFilter, QWidget *parent) : QFrame(parent)
{
    const auto edit = [enterFilter](QLineEdit *&member, const QString &name, QWidget *parent, int maxLength = 0) {
        member = Widgets::lineEdit(parent, name, maxLength);
        member->installEventFilter(enterFilter);
        return member;
    };
    setObjectName(QStringLiteral("Panel8"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *lp = new QGridLayout(this);
    m_productSearchBy = new QButtonGroup(this);
    m_productSearchBy->setObjectName(QStringLiteral("RadioGroup1"));
    auto *modes = new QHBoxLayout;
    modes->addWidget(new QLabel(QStringLiteral("ค้นหาโดย")));
    const QStringList pmodes = {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("กลุ่มสินค้า")};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(pmodes[i], this);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_productSearchBy->addButton(r, i);
        modes->addWidget(r);
    }
    m_productSearchBy->button(0)->setChecked(true);
    lp->addLayout(modes, 0, 0, 1, 4);
    QLineEdit *pbox = edit(m_productCodeBox, QStringLiteral("MaskEdit1"), this, 50);
    pbox->setToolTip(QStringLiteral("กด Enter ในขณะที่ข้อมูล ว่าง เพื่อป้อนรายการสินค้าที่ไม่มีใน Stock"));
    lp->addWidget(pbox, 1, 0, 1, 2);
    m_freeNameLabel = new QLabel(QStringLiteral("ชื่อสินค้าที่ไม่มีใน Stock"), this);
    m_freeNameLabel->setObjectName(QStringLiteral("Label34"));
    lp->addWidget(m_freeNameLabel, 1, 2);
    lp->addWidget(edit(m_freeNameBox, QStringLiteral("Edit17"), this, 50), 1, 3);
    m_productGrid = new QTableView(this);
    m_productGrid->setObjectName(QStringLiteral("DBGrid3"));
    m_productGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_productGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_productGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_productGrid->setMinimumHeight(120);
    lp->addWidget(m_productGrid, 2, 0, 1, 4);
    const std::tuple<QLineEdit * SaleLinePanel::*, const char *, const char *> boxes[] = {
        {&SaleLinePanel::m_lotBox, "DBEdit17", "Lot No./SN"},
        {&SaleLinePanel::m_secondDescriptionBox, "DBEdit18", "รายละเอียด 2"},
        {&SaleLinePanel::m_purchasePriceBox, "DBEdit19", "ราคาซื้อ"},
        {&SaleLinePanel::m_remainingBox, "Edit1", "คงเหลือ"},
        {&SaleLinePanel::m_quantityBox, "Edit5", "จำนวน"},
        {&SaleLinePanel::m_unitBox, "Edit7", "หน่วย"},
        {&SaleLinePanel::m_unitPriceBox, "Edit10", "ราคา/หน่วย"},
        {&SaleLinePanel::m_discountBox, "Edit6", "ส่วนลด %"}};
    for (int i = 0; i < 8; ++i) {
        const auto &[member, name, caption] = boxes[i];
        lp->addWidget(new QLabel(QString::fromUtf8(caption), this), 3 + i / 2, (i % 2) * 2);
        lp->addWidget(edit(this->*member, QLatin1String(name), this, i < 2 ? 40 : 0), 3 + i / 2, (i % 2) * 2 + 1);
    }
    m_productGrid->installEventFilter(enterFilter);
    m_productRefreshButton = Widgets::button(this, QStringLiteral("Button11"), QStringLiteral("Refresh"));
    lp->addWidget(m_productRefreshButton, 0, 4);
    // Lots received for the product, read as the grid scrolls.
    m_lotButton = Widgets::button(this, QStringLiteral("Button23"), QStringLiteral("เปิด Lot-S/N"));
    lp->addWidget(m_lotButton, 3, 4);
    m_lotGrid = new QTableView(this);
    m_lotGrid->setObjectName(QStringLiteral("DBGrid6"));
    m_lotGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lotGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lotGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lotGrid->horizontalHeader()->setStretchLastSection(true);
    m_lotGrid->verticalHeader()->hide();
    m_lotGrid->setMinimumWidth(180);
    m_lotGrid->setFixedHeight(150);
    m_lotModel = new LotListModel(db, this);
    m_lotGrid->setModel(m_lotModel);
    m_lotGrid->installEventFilter(enterFilter);
    lp->addWidget(m_lotGrid, 4, 4, 5, 1, Qt::AlignTop);
    m_lotGrid->hide();
    QWidget::setTabOrder(m_lotBox, m_lotGrid);
    m_earlierPriceButton = Widgets::button(this, QStringLiteral("Button12"), QStringLiteral("ราคาเดิม"));
    lp->addWidget(m_earlierPriceButton, 8, 1);
    m_remainingLabel = new QLabel(this);
    m_remainingLabel->setObjectName(QStringLiteral("Label15"));
    m_stockLabel = new QLabel(this);
    m_stockLabel->setObjectName(QStringLiteral("Label25"));
    m_vatLabel = new QLabel(this);
    m_vatLabel->setObjectName(QStringLiteral("Label52"));
    m_stockLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lp->addWidget(m_remainingLabel, 7, 0);
    lp->addWidget(m_stockLabel, 7, 1);
    lp->addWidget(m_vatLabel, 7, 2);
    m_okButton = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("ตกลง"));
    m_closeButton = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("จบ/ยกเลิก"));
    lp->addWidget(m_okButton, 8, 2);
    lp->addWidget(m_closeButton, 8, 3);
    // Earlier prices of the customer; OK and cancel are hidden while they are open.
    m_earlierPricePanel = new QFrame(this);
    m_earlierPricePanel->setObjectName(QStringLiteral("Panel18"));
    m_earlierPricePanel->setFrameShape(QFrame::Box);
    auto *p18 = new QGridLayout(m_earlierPricePanel);
    p18->addWidget(new QLabel(QStringLiteral("ราคาเดิม"), m_earlierPricePanel), 0, 0, 1, 2);
    m_earlierPriceGrid = new QListWidget(m_earlierPricePanel);
    m_earlierPriceGrid->setObjectName(QStringLiteral("DBGrid5"));
    m_earlierPriceGrid->setFixedHeight(80);
    m_earlierPriceGrid->installEventFilter(enterFilter);
    p18->addWidget(m_earlierPriceGrid, 1, 0, 1, 2);
    m_useEarlierPriceButton =
        Widgets::button(m_earlierPricePanel, QStringLiteral("Button14"), QStringLiteral("ใช้ราคานี้"));
    m_earlierPriceCancelButton =
        Widgets::button(m_earlierPricePanel, QStringLiteral("Button13"), QStringLiteral("ยกเลิก"));
    p18->addWidget(m_useEarlierPriceButton, 2, 0);
    p18->addWidget(m_earlierPriceCancelButton, 2, 1);
    // Beside the boxes, where the lot list would be (the two are never open together).
    lp->addWidget(m_earlierPricePanel, 4, 4, 5, 1, Qt::AlignTop);
    m_earlierPricePanel->hide();
    hide();
}

void SaleLinePanel::releaseModels()
{
    m_productGrid->setModel(nullptr);
    m_lotGrid->setModel(nullptr);
    delete m_lotModel;
    m_lotModel = nullptr;
}
