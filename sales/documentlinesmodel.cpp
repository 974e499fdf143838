/*
 * Shows line rows that were read elsewhere as a Qt table model, running no query of its own.
 * setRows and clear replace the content inside a model reset, so attached views drop their old
 * indexes. The column count is kept apart from the rows, which lets a document without lines still
 * show its headers.
 */
#include "sales/documentlinesmodel.h"

void DocumentLinesModel::setRows(DocumentLineRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The statement's columns, whether or not it found lines.
    m_columns = 9;
    endResetModel();
}

// Drops the header texts too, which setRows() keeps. With no columns left, setHeaderData() refuses
// every section until setRows() has run again.
void DocumentLinesModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_columns = 0;
    m_headers.clear();
    endResetModel();
}

int DocumentLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DocumentLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DocumentLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QList<QVariant> &row = m_rows.at(index.row());
    // A row with fewer values than the column count gives empty cells at its end.
    return index.column() < row.size() ? row.at(index.column()) : QVariant();
}

QVariant DocumentLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const auto it = m_headers.constFind(section);
        if (it != m_headers.cend())
            return *it;
    }
    // A section without a text of its own gets Qt's default, its number counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DocumentLinesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_headers.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}
