#include "masterdata/csearch.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"

#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

Tsearch::Tsearch(QWidget *parent) : QWidget(parent)
{
    using namespace Widgets;
    setObjectName(QStringLiteral("search"));
    const bool en = UiIsEnglish();
    setWindowTitle(en ? QStringLiteral("SEARCH") : QStringLiteral(" ค้นหาสินค้า"));
    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    main->addLayout(left, 3);
    auto *crit = new QGridLayout;
    left->addLayout(crit);
    const auto quick = labelledLineEdit(crit, 0, 0, QStringLiteral("Edit1"),
                                        en ? QStringLiteral("Barcode") : QStringLiteral("รหัสสินค้า"), 15);
    Label1 = quick.label;
    Edit1 = quick.edit;
    const auto brand = labelledLineEdit(crit, 1, 0, QStringLiteral("Edit2"),
                                        en ? QStringLiteral("BRAND") : QStringLiteral("ยี่ห้อ (Brand)"), 40);
    Label2 = brand.label;
    Edit2 = brand.edit;
    const auto model = labelledLineEdit(crit, 2, 0, QStringLiteral("Edit3"),
                                        en ? QStringLiteral("TYPE") : QStringLiteral("รุ่น (Type)"), 100);
    Label3 = model.label;
    Edit3 = model.edit;
    const auto use = labelledLineEdit(crit, 3, 0, QStringLiteral("Edit4"),
                                      en ? QStringLiteral("Compatible With") : QStringLiteral("ใช้งานกับ"), 100);
    Label4 = use.label;
    Edit4 = use.edit;
    int i = 0;
    for (QPushButton **b : {&SpeedButton1, &SpeedButton2, &SpeedButton3}) {
        *b = button(this, QStringLiteral("SpeedButton%1").arg(i + 1), QStringLiteral("?"));
        crit->addWidget(*b, i + 1, 2);
        connect(*b, &QPushButton::clicked, this, [this, i] { OpenValueList(i); });
        ++i;
    }
    auto *bar = new QHBoxLayout;
    left->addLayout(bar);
    Button1 = button(this, QStringLiteral("Button1"), en ? QStringLiteral("Clear") : QStringLiteral("Clear "));
    Button2 = button(this, QStringLiteral("Button2"), en ? QStringLiteral("Start") : QStringLiteral("เริ่มการค้นหา"));
    bar->addWidget(Button1);
    bar->addWidget(Button2);
    bar->addStretch();
    DBGrid1 = grid(this, QStringLiteral("DBGrid1"));
    m_resultModel = new QStandardItemModel(0, 2, this);
    m_resultModel->setHorizontalHeaderLabels(en ? QStringList{"Product No", "Product Name"}
                                                : QStringList{"รหัสอะไหล่ / สินค้า", "ชื่ออะไหล่ / สินค้า"});
    DBGrid1->setModel(m_resultModel);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    left->addWidget(DBGrid1, 1);
    Label5 = label(this, QStringLiteral("Label5"), QStringLiteral("***"));
    left->addWidget(Label5);
    Button3 = button(this, QStringLiteral("Button3"), en ? QStringLiteral("Select") : QStringLiteral("เลือกใช้ข้อมูลนี้"));
    left->addWidget(Button3);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QVBoxLayout(Panel1);
    DBGrid2 = grid(Panel1, QStringLiteral("DBGrid2"));
    m_valueModel = new QStandardItemModel(0, 1, this);
    m_valueModel->setHorizontalHeaderLabels({en ? QStringLiteral("Detail") : QStringLiteral("ยี่ห้อ")});
    DBGrid2->setModel(m_valueModel);
    DBGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pl->addWidget(DBGrid2, 1);
    Button4 = button(Panel1, QStringLiteral("Button4"), en ? QStringLiteral("OK") : QStringLiteral("<<<   ตกลง"));
    pl->addWidget(Button4);
    main->addWidget(Panel1, 2);

    connect(Edit1, &QLineEdit::returnPressed, this, &Tsearch::Edit1KeyPress);
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        connect(e, &QLineEdit::returnPressed, this, &Tsearch::RunSearch);
    connect(Button1, &QPushButton::clicked, this, &Tsearch::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tsearch::RunSearch);
    connect(Button3, &QPushButton::clicked, this, &Tsearch::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tsearch::Button4Click);
    connect(DBGrid2, &QTableView::doubleClicked, this, &Tsearch::DBGrid2DblClick);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &x) { DBGrid1CellClick(x.row()); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &x) { DBGrid1DblClick(x.row()); });
    resize(900, 520);

    Panel1->hide();
    Button3->setEnabled(false);
    m_conn.open(DatabaseKind, ConnectionString);
}

Tsearch::~Tsearch()
{
    m_conn.close();
}

ProductFinder::Criteria Tsearch::criteria() const
{
    return {Edit2->text(), Edit3->text(), Edit4->text()};
}

void Tsearch::Edit1KeyPress()
{
    QString err;
    const auto text = ProductFinder::quickLookup(db(), Edit1->text().trimmed(), &err);
    Prompt::current().inform(text ? *text : err);
    Edit1->clear();
}

void Tsearch::RunSearch()
{
    QString err;
    const auto found = ProductFinder::search(db(), criteria(), &err);
    if (!found) {
        Prompt::current().warn(err);
        return;
    }
    m_found = *found;
    m_resultModel->removeRows(0, m_resultModel->rowCount());
    for (const auto &f : m_found)
        m_resultModel->appendRow({new QStandardItem(f.no), new QStandardItem(f.name)});
    Button3->setEnabled(!m_found.isEmpty());
}

void Tsearch::Button1Click()
{
    Label5->setText(QStringLiteral("***"));
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    m_found.clear();
    m_resultModel->removeRows(0, m_resultModel->rowCount());
    Button3->setEnabled(false);
}

QLineEdit *Tsearch::listBox() const
{
    return m_list == 0 ? Edit2 : m_list == 1 ? Edit3 : Edit4;
}

void Tsearch::OpenValueList(int which)
{
    m_list = which;
    const ProductFinder::List list = which == 0   ? ProductFinder::List::Brand
                                     : which == 1 ? ProductFinder::List::Model
                                                  : ProductFinder::List::Use;
    QString err;
    const auto values = ProductFinder::values(db(), list, criteria(), &err);
    if (!values) {
        Prompt::current().warn(err);
        return;
    }
    m_values = *values;
    m_valueModel->removeRows(0, m_valueModel->rowCount());
    for (const QString &v : m_values)
        m_valueModel->appendRow(new QStandardItem(v));
    const bool en = UiIsEnglish();
    static const char *th[] = {"ยี่ห้อ", "รุ่น", "ใช้งานกับ"};
    static const char *eng[] = {"BRAND", "TYPE", "USE FOR"};
    m_valueModel->setHorizontalHeaderLabels({en ? QLatin1String(eng[which]) : QString::fromUtf8(th[which])});
    if (!m_values.isEmpty())
        DBGrid2->setCurrentIndex(m_valueModel->index(0, 0));
    Panel1->show();
    if (m_values.size() == 1 && !m_found.isEmpty())
        choose(qMax(0, DBGrid1->currentIndex().row()), false);
    else if (m_values.size() == 1)
        Button3->setEnabled(false);
    else
        Label5->clear();
}

void Tsearch::DBGrid2DblClick()
{
    const QModelIndex i = DBGrid2->currentIndex();
    if (!i.isValid())
        return;
    listBox()->setText(i.data().toString());
    listBox()->setFocus();
}

void Tsearch::Button4Click()
{
    DBGrid2DblClick();
    Button2->setFocus();
}

void Tsearch::choose(int row, bool fromClick)
{
    if (row < 0 || row >= m_found.size())
        return;
    DBGrid1->setCurrentIndex(m_resultModel->index(row, 0));
    SearchProductCode = m_found[row].no;
    SearchProductName = m_found[row].name;
    if (uiLang() == UiLang::Thai)
        Label5->setText(QStringLiteral("รหัส : ") + SearchProductCode + QStringLiteral("   ชื่อ : ") + SearchProductName);
    else if (UiIsEnglish())
        Label5->setText(QStringLiteral("Code : ") + SearchProductCode + QStringLiteral("   Name : ") +
                        SearchProductName);
    if (fromClick)
        Button3->setFocus();
}

void Tsearch::DBGrid1CellClick(int row)
{
    choose(row, true);
}

void Tsearch::Button3Click()
{
    if (m_found.isEmpty())
        return;
    if (uiLang() == UiLang::Thai)
        Prompt::current().inform(QStringLiteral("ข้อมูลรหัสและชื่อสินค้านี้ได้ถูกบันทึกลงใน Clip Board แล้ว \r"
                                                "เมื่อเปิดหน้าขายขึ้นมาในช่องที่ต้องใส่รหัสสินค้า\r"
                                                "คลิก(ขวา)เม้าส์ในช่องรหัสสินค้า คลิก Paste ข้อมูลจะปรากฏ และใช้งานได้..."));
    choose(qMax(0, DBGrid1->currentIndex().row()), false);
    QGuiApplication::clipboard()->setText(SearchProductCode);
}

void Tsearch::DBGrid1DblClick(int row)
{
    choose(row, false);
    QGuiApplication::clipboard()->setText(SearchProductCode);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->showMinimized();
    else
        showMinimized();
}
