/*
 * Fills a read-only table with usage instructions and reports clicks by row number. The page keeps
 * its own copy of the rows in the order of the table, so the number carried by rowClicked can be
 * passed to row() to get the record behind it. Each showRows() replaces both the copy and the
 * table.
 */
#include "masterdata/productusagepage.h"

#include "core/lang.h"
#include "coreui/widgetfactory.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QStringList thaiCaptions()
{
    return {"รหัสใช้งาน",         "ประเภทการใช้งาน",   "วิธีใช้งาน (ระดับ 1)",
            "วิธีใช้งาน (ระดับ 2)", "วิธีใช้งาน (ระดับ 3)", "ความถี่ในการใช้งาน"};
}

} // namespace

ProductUsagePage::ProductUsagePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tab_how"));
    auto *l = new QVBoxLayout(this);
    m_header = Widgets::label(this, QStringLiteral("UsageHeaderLabel"), QString());
    l->addWidget(m_header);
    m_grid = Widgets::grid(this, QStringLiteral("UsageGrid"));
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(thaiCaptions());
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_grid, 1);
    m_back = Widgets::button(this, QStringLiteral("UsageBackButton"), QStringLiteral("กลับหน้ารายละเอียดสินค้า"));
    l->addWidget(m_back, 0, Qt::AlignLeft);
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &i) { emit rowClicked(i.row()); });
    connect(m_back, &QPushButton::clicked, this, &ProductUsagePage::backClicked);
}

void ProductUsagePage::setHeader(const QString &text)
{
    m_header->setText(text);
}

void ProductUsagePage::showRows(const QList<HowRow> &rows)
{
    // The copy and the model change together; pointers handed out earlier by row() must not be
    // used after this.
    m_rows = rows;
    // Removes the data rows but keeps the six columns, whose captions are then set again for the
    // current language.
    m_model->setRowCount(0);
    m_model->setHorizontalHeaderLabels(UiIsEnglish()
                                           ? QStringList{"How No", "How Type", "How To (Level 1)", "How To (Level 2)",
                                                         "How To (Level 3)", "Timming to Use"}
                                           : thaiCaptions());
    for (const HowRow &r : m_rows) {
        QList<QStandardItem *> items{new QStandardItem(r.code), new QStandardItem(r.type)};
        // The texts follow code and type, so the first one lands in the third column.
        for (const QString &t : r.texts)
            items << new QStandardItem(t);
        m_model->appendRow(items);
    }
}

const HowRow *ProductUsagePage::row(int index) const
{
    // An index such as -1, or one past the end, gives nullptr, so callers must test the result.
    return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr;
}
