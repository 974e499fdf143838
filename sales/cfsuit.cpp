/*
 * Lets the user pick a product set, preview its lines and insert it into a document. The
 * constructor receives the document's details and a callback, then loads the set codes. Each
 * change of code refills the preview. Accepting copies the document's details, adds the chosen
 * code and hands them to ProductSetInsert::apply; only success runs the callback and closes the
 * window.
 */
#include "sales/cfsuit.h"

#include "core/prompt.h"
#include "coreui/widgetfactory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

Tfsuit::Tfsuit(const QSqlDatabase &db, const ProductSetInsertInput &doc, std::function<void()> inserted,
               QWidget *parent)
    : QWidget(parent), m_db(db), m_doc(doc), m_inserted(std::move(inserted))
{
    setObjectName(QStringLiteral("fsuit"));
    setWindowTitle(QStringLiteral("รายการสินค้าที่จัดเป็นชุด"));
    auto *main = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    main->addLayout(top);
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("รหัสสินค้าที่จัดเป็นชุด"));
    top->addWidget(Label1);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumContentsLength(15);
    top->addWidget(ComboBox1, 1);
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    m_lines = new QStandardItemModel(0, 5, this);
    m_lines->setHorizontalHeaderLabels({QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                        QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("จำนวน"),
                                        QStringLiteral("หน่วยนับ")});
    DBGrid1->setModel(m_lines);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    main->addWidget(DBGrid1, 1);
    auto *buttons = new QHBoxLayout;
    main->addLayout(buttons);
    buttons->addStretch();
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("กลับ -ใช้รายการยานี้"));
    Button3 = Widgets::button(this, QStringLiteral("Button3"), QStringLiteral("กลับ / ยกเลิก"));
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    connect(Button2, &QPushButton::clicked, this, &Tfsuit::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tfsuit::Button3Click);
    resize(720, 420);

    QString err;
    if (const auto codes = ProductSetInsert::setCodes(m_db, &err))
        ComboBox1->addItems(*codes);
    else
        Prompt::current().warn(err);
    // Connected after the codes are added, because filling the box selects its first entry and
    // would already trigger the slot. The explicit call below then loads the first preview once.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Tfsuit::ComboBox1Change);
    ComboBox1Change();
}

// The box is editable, so this also runs for each half-typed code. The old rows go first, so a
// code whose lines cannot be read leaves an empty grid.
void Tfsuit::ComboBox1Change()
{
    m_lines->removeRows(0, m_lines->rowCount());
    const auto lines = ProductSetInsert::lines(m_db, ComboBox1->currentText());
    if (!lines)
        return;
    for (const ProductSetLine &l : *lines) {
        QList<QStandardItem *> row{new QStandardItem(l.pro_no), new QStandardItem(l.pro_name),
                                   new QStandardItem(l.unit_price.toDisplay()),
                                   new QStandardItem(l.pro_qty.toString(2)), new QStandardItem(l.pro_unit)};
        row[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The model takes ownership of the items, so they are not deleted here.
        m_lines->appendRow(row);
    }
}

void Tfsuit::Button2Click()
{
    // Fills a copy and leaves m_doc unchanged, so a refused set can be followed by another choice.
    ProductSetInsertInput in = m_doc;
    in.setNo = ComboBox1->currentText();
    m_last = ProductSetInsert::apply(m_db, in);
    if (m_last.status != ProductSetInsert::Status::Ok) {
        // Nothing was written: the user may choose another set or close.
        Prompt::current().warn(m_last.message);
        return;
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (m_inserted)
        m_inserted();
    close();
}

void Tfsuit::Button3Click()
{
    close();
}
