/*
 * Gives the report engine rows of named fields from two sources: values copied into memory, and a
 * live item model. The in-memory set maps each name to a column index once and stores rows as
 * plain lists of cells, filled from maps or from a query. The model set reads the header names at
 * construction and asks the model for each value later. In both, an unknown field or a row out of
 * range yields an invalid QVariant.
 */
#include "platform/report/dataset.h"

#include "platform/db/query.h"

#include <QAbstractItemModel>
#include <QSqlQuery>
#include <QSqlRecord>

MemoryDataSet::MemoryDataSet(const QList<QVariantMap> &rows)
{
    for (const QVariantMap &r : rows)
        append(r);
}

int MemoryDataSet::addColumn(const QString &name)
{
    const auto it = m_columns.constFind(name);
    if (it != m_columns.constEnd())
        return *it;
    const int c = int(m_columns.size());
    m_columns.insert(name, c);
    m_lower.insert(name.toLower(), c);
    // A remembered answer may be out of date now: a spelling that was not found before can match
    // the new column.
    m_asked.clear();
    return c;
}

void MemoryDataSet::append(const QVariantMap &row)
{
    QList<QVariant> cells;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        const int c = addColumn(it.key());
        // Rows grow only as far as their own highest column; value() treats the missing tail as
        // null.
        if (c >= cells.size())
            cells.resize(c + 1);
        cells[c] = it.value();
    }
    m_rows.append(std::move(cells));
}

void MemoryDataSet::clear()
{
    m_rows.clear();
    m_columns.clear();
    m_lower.clear();
    m_asked.clear();
}

template <class Q> MemoryDataSet MemoryDataSet::read(Q &query)
{
    MemoryDataSet ds;
    QList<int> target; // query column -> data set column
    int width = 0;
    while (query.next()) {
        // Columns are taken from the first row, so a result without rows leaves a set in which
        // hasField() is false for every name. For columns id, name, id the targets are 0, 1, 0 and
        // the width is 2, so the second id overwrites the first.
        if (target.isEmpty()) {
            const QSqlRecord rec = query.record();
            for (int i = 0; i < rec.count(); ++i)
                target.append(ds.addColumn(rec.fieldName(i)));
            width = int(ds.m_columns.size());
        }
        QList<QVariant> cells(width);
        for (int i = 0; i < target.size(); ++i)
            cells[target.at(i)] = query.value(i);
        ds.m_rows.append(std::move(cells));
    }
    return ds;
}

MemoryDataSet MemoryDataSet::fromQuery(QSqlQuery &query)
{
    return read(query);
}

MemoryDataSet MemoryDataSet::fromQuery(Query &query)
{
    return read(query);
}

int MemoryDataSet::column(const QString &field) const
{
    const auto direct = m_columns.constFind(field);
    if (direct != m_columns.constEnd())
        return *direct;
    const auto asked = m_asked.constFind(field);
    if (asked != m_asked.constEnd())
        return *asked;
    const int c = m_lower.value(field.toLower(), -1);
    // Misses are stored as -1 too, so an unknown field is lower-cased only once. This writes to
    // the set inside a const call, so one set must not be read from two threads at the same time.
    m_asked.insert(field, c);
    return c;
}

QVariant MemoryDataSet::value(int row, const QString &field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const int c = column(field);
    const QList<QVariant> &cells = m_rows.at(row);
    return c < 0 || c >= cells.size() ? QVariant() : cells.at(c);
}

bool MemoryDataSet::hasField(const QString &field) const
{
    return column(field) >= 0;
}

ModelDataSet::ModelDataSet(QAbstractItemModel *model) : m_model(model)
{
    if (!m_model)
        return;
    // Lazy models such as QSqlQueryModel report only the rows fetched so far, and rowCount() would
    // stop short without this loop.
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
    // EditRole asks for the underlying value rather than the text a view would show, so the report
    // can apply its own mask.
    return m_model->data(m_model->index(row, c), Qt::EditRole);
}

bool ModelDataSet::hasField(const QString &field) const
{
    return column(field) >= 0;
}
