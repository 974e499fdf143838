#include "masterdata/cRef_declare.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TRef_declare::TRef_declare(QWidget *parent) : QWidget(parent)
{
    using namespace Widgets;
    setObjectName(QStringLiteral("Ref_declare"));
    const bool en = UiIsEnglish();
    setWindowTitle(en ? QStringLiteral(" Hot Button Sale ") : QStringLiteral(" กำหนด ปุ่มขายด่วน สำหรับสินค้า"));
    auto *main = new QVBoxLayout(this);
    Toolbar = new QWidget(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    auto *bar = new QHBoxLayout(Toolbar);
    bar->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = button(Toolbar, QStringLiteral("BitBtn1"),
                     en ? QStringLiteral("Set Product") : QStringLiteral("&กำหนดสินค้าให้ ปุ่ม"));
    BitBtn2 = button(Toolbar, QStringLiteral("BitBtn2"),
                     en ? QStringLiteral("Clear Product") : QStringLiteral("กำหนดให้เป็นว่าง"));
    BitBtn3 = button(Toolbar, QStringLiteral("BitBtn3"), en ? QStringLiteral("Exit") : QStringLiteral("เลิก"));
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    bar->addWidget(BitBtn3);
    bar->addStretch();
    main->addWidget(Toolbar);

    auto *body = new QHBoxLayout;
    main->addLayout(body, 1);
    DBGrid1 = grid(this, QStringLiteral("DBGrid1"));
    m_keyModel = new QStandardItemModel(0, 5, this);
    m_keyModel->setHorizontalHeaderLabels(
        en ? QStringList{"Button No", "Button Name", "Product No", "Product Picture", "Product Name"}
           : QStringList{"ปุ่มที่", "ชื่อปุ่ม", "รหัสสินค้า", "ชื่อแฟ้มรูปภาพ", "ชื่อสินค้า"});
    DBGrid1->setModel(m_keyModel);
    DBGrid1->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    body->addWidget(DBGrid1, 3);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QGridLayout(Panel1);
    const auto a =
        labelledLineEdit(pl, 0, 0, QStringLiteral("Edit1"),
                         en ? QStringLiteral("Assign Name") : QStringLiteral("กำหนดชื่อให้ปุ่ม"), DeclareStore::AliasLength);
    Label1 = a.label;
    Edit1 = a.edit;
    const auto b = labelledLineEdit(pl, 1, 0, QStringLiteral("Edit2"),
                                    en ? QStringLiteral("Assign Product") : QStringLiteral("กำหนดชื่อสินค้าให้ปุ่ม"),
                                    DeclareStore::ProductNameLength);
    Label2 = b.label;
    Edit2 = b.edit;
    DBGrid2 = grid(Panel1, QStringLiteral("DBGrid2"));
    m_productModel = new QStandardItemModel(0, 2, this);
    m_productModel->setHorizontalHeaderLabels(en ? QStringList{"Product No", "Product Name"}
                                                 : QStringList{"รหัสสินค้า", "ชื่อสินค้า"});
    DBGrid2->setModel(m_productModel);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    pl->addWidget(DBGrid2, 2, 0, 1, 2);
    auto *pb = new QHBoxLayout;
    pl->addLayout(pb, 3, 0, 1, 2);
    pb->addStretch();
    BitBtn4 = button(Panel1, QStringLiteral("BitBtn4"), en ? QStringLiteral("Save") : QStringLiteral("&บันทึก"));
    BitBtn5 = button(Panel1, QStringLiteral("BitBtn5"), en ? QStringLiteral("Cancel") : QStringLiteral("&ยกเลิก"));
    pb->addWidget(BitBtn4);
    pb->addWidget(BitBtn5);
    body->addWidget(Panel1, 2);

    connect(BitBtn1, &QPushButton::clicked, this, &TRef_declare::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRef_declare::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRef_declare::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TRef_declare::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TRef_declare::BitBtn5Click);
    connect(Edit1, &QLineEdit::textEdited, this, &TRef_declare::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
    connect(Edit2, &QLineEdit::returnPressed, BitBtn4, [this] { BitBtn4->setFocus(); });
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid2CellClick(i.row()); });
    resize(1000, 560);

    m_conn.open(DatabaseKind, ConnectionString);
    FormActivate();
}

TRef_declare::~TRef_declare()
{
    m_conn.close();
}

void TRef_declare::FormActivate()
{
    Panel1->hide();
    Toolbar->show();
    loadKeys(0);
    QString err;
    const auto products = DeclareStore::products(db(), &err);
    if (!products) {
        Prompt::current().warn(err);
        return;
    }
    m_products = *products;
    m_productModel->removeRows(0, m_productModel->rowCount());
    for (const auto &[no, name] : m_products)
        m_productModel->appendRow({new QStandardItem(no), new QStandardItem(name)});
}

void TRef_declare::loadKeys(int current)
{
    QString err;
    const auto keys = DeclareStore::keys(db(), &err);
    if (!keys) {
        Prompt::current().warn(err);
        return;
    }
    m_keys = *keys;
    m_keyModel->removeRows(0, m_keyModel->rowCount());
    for (const QuickKeyRow &k : m_keys)
        m_keyModel->appendRow({new QStandardItem(k.de_show), new QStandardItem(k.de_aliase),
                               new QStandardItem(k.de_pro_no), new QStandardItem(k.de_pict),
                               new QStandardItem(k.de_pro_name)});
    if (!m_keys.isEmpty())
        DBGrid1->setCurrentIndex(m_keyModel->index(qBound(0, current, int(m_keys.size()) - 1), 0));
}

int TRef_declare::currentKey() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TRef_declare::startJob(bool clear)
{
    const int k = currentKey();
    if (k < 0)
        return;
    m_remembered = k;
    m_job = m_keys[k];
    if (clear) {
        m_job.de_aliase = QStringLiteral("ว่าง");
        m_job.de_pro_no.clear();
        m_job.de_pro_name.clear();
    }
    Toolbar->hide();
    Panel1->show();
    Edit1->setText(m_job.de_aliase);
    Edit2->setText(m_job.de_pro_name);
    Edit1->setFocus();
}

void TRef_declare::BitBtn1Click()
{
    startJob(false);
}
void TRef_declare::BitBtn2Click()
{
    startJob(true);
}
void TRef_declare::BitBtn3Click()
{
    close();
}

void TRef_declare::Edit1Change(const QString &text)
{
    m_job.de_aliase = text;
}

void TRef_declare::DBGrid2CellClick(int row)
{
    if (row < 0 || row >= m_products.size())
        return;
    m_job.de_pro_no = m_products[row].first;
    m_job.de_pro_name = m_products[row].second;
    Edit2->setText(m_job.de_pro_name);
}

void TRef_declare::BitBtn4Click()
{
    if (m_remembered < 0)
        return;
    QString err;
    if (!DeclareStore::save(db(), m_job, &err)) {
        Prompt::current().warn(err);
        return;
    }
    loadKeys(m_remembered);
    Panel1->hide();
    Toolbar->show();
}

void TRef_declare::BitBtn5Click()
{
    Panel1->hide();
    Toolbar->show();
}
