#include "platform/report/dataset.h"

#include <QAbstractItemModel>
#include <QSqlQuery>
#include <QSqlRecord>

MemoryDataSet::MemoryDataSet(const QList<QVariantMap> &rows)
{
    for (const QVariantMap &r : rows)
        append(r);
}

void MemoryDataSet::index(const QVariantMap &row)
{
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        m_keys.insert(it.key().toLower(), it.key());
}

void MemoryDataSet::append(const QVariantMap &row)
{
    index(row);
    m_rows.append(row);
}

void MemoryDataSet::clear()
{
    m_rows.clear();
    m_keys.clear();
}

MemoryDataSet MemoryDataSet::fromQuery(QSqlQuery &query)
{
    MemoryDataSet ds;
    while (query.next()) {
        const QSqlRecord rec = query.record();
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), query.value(i));
        ds.append(row);
    }
    return ds;
}

QVariant MemoryDataSet::value(int row, const QString &field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const QVariantMap &r = m_rows.at(row);
    const auto direct = r.constFind(field);
    if (direct != r.constEnd())
        return *direct;
    const auto key = m_keys.constFind(field.toLower());
    return key == m_keys.constEnd() ? QVariant() : r.value(*key);
}

bool MemoryDataSet::hasField(const QString &field) const
{
    return m_keys.contains(field.toLower());
}

ModelDataSet::ModelDataSet(QAbstractItemModel *model) : m_model(model)
{
    if (!m_model)
        return;
    while (m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const QString name = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toLower();
        if (!m_columns.contains(name)) // the first column of a name wins, as in a join
            m_columns.insert(name, c);
    }
}

int ModelDataSet::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int ModelDataSet::column(const QString &field) const
{
    return m_columns.value(field.toLower(), -1);
}

QVariant ModelDataSet::value(int row, const QString &field) const
{
    const int c = column(field);
    if (!m_model || c < 0 || row < 0 || row >= m_model->rowCount())
        return {};
    return m_model->data(m_model->index(row, c), Qt::EditRole);
}

bool ModelDataSet::hasField(const QString &field) const
{
    return column(field) >= 0;
}
