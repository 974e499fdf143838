/*
 * Holds the rows of a report run in memory and shows them through a Qt table model. The table
 * finds fields by lower-case name and keeps each row appended through appendRow as wide as the
 * field list. The model copies no data: it maps its grid columns to table columns and reads cells
 * on demand. Since the table sends no signals, reload() has to follow a change of its fields or
 * rows.
 */
#include "reports/resulttable.h"

#include "platform/report/displaymask.h"

void ResultTable::setFields(const QStringList &fields)
{
    m_fields = fields;
    m_index.clear();
    // Names differing only in case share one key, and the later position replaces the earlier.
    for (int i = 0; i < fields.size(); ++i)
        m_index.insert(fields.at(i).toLower(), i);
    // Old rows were laid out for the old fields, so their positions no longer mean anything.
    m_rows.clear();
}

int ResultTable::fieldIndex(const QString &field) const
{
    // The keys are lower case, so a name found as given is its own lower case: layouts ask for
    // a field on every row, and most name it in lower case already.
    const auto it = m_index.constFind(field);
    if (it != m_index.constEnd())
        return *it;
    return m_index.value(field.toLower(), -1);
}

void ResultTable::appendRow(QList<QVariant> row)
{
    // Short rows are padded with invalid variants and long ones cut, so at() finds a cell for each
    // field.
    row.resize(m_fields.size());
    m_rows.append(std::move(row));
}

QVariant ResultTable::value(int row, const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0 || row < 0 || row >= rowCount())
        return {};
    const QVariant &v = at(row, c);
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toString(4);
    return v;
}

QVariant ResultTable::columnValue(const QVariant &v, bool numeric)
{
    // Tested before the numeric case, so a database NULL stays empty and does not become an
    // amount.
    if (v.isNull() || !v.isValid())
        return {};
    if (numeric)
        return QVariant::fromValue(Money::fromVariant(v));
    if (v.typeId() == QMetaType::QString)
        return v; // already the text: shared, not copied into a new variant
    return v.toString();
}

QVariant ResultTable::columnValue(QVariant &&v, bool numeric)
{
    // Only a non-null text is moved; nulls, numbers and other types take the copying overload
    // below.
    if (!numeric && v.typeId() == QMetaType::QString && !v.isNull())
        return std::move(v);
    return columnValue(std::as_const(v), numeric);
}

ResultModel::ResultModel(const ResultTable *table, QObject *parent) : QAbstractTableModel(parent), m_table(table) {}

void ResultModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    // An emptied map makes tableColumn look fields up by name until reload() fills it again.
    m_map.clear();
    endResetModel();
}

void ResultModel::setTitle(const QString &field, const QString &title)
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0) {
            m_columns[i].title = title;
            // Only the header is announced as changed, so a view keeps its selection and scroll
            // position, which a model reset would lose.
            emit headerDataChanged(Qt::Horizontal, i, i);
        }
}

void ResultModel::reload()
{
    beginResetModel();
    m_map.clear();
    for (const GridColumn &c : m_columns)
        m_map << m_table->fieldIndex(c.field);
    endResetModel();
}

int ResultModel::tableColumn(int column) const
{
    if (m_columns.isEmpty())
        return column;
    // The map is not built yet, so the name is resolved for this call. An unknown field gives -1
    // here and in the map, and data() then returns an empty cell.
    if (m_map.size() != m_columns.size())
        return m_table->fieldIndex(m_columns.at(column).field);
    return m_map.at(column);
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table->rowCount();
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns.isEmpty() ? m_table->fieldCount() : int(m_columns.size());
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int c = tableColumn(index.column());
    if (c < 0)
        return {};
    // The row is used unchecked, hence the need for reload() after the table shrinks.
    const QVariant &v = m_table->at(index.row(), c);
    const bool money = v.metaType() == QMetaType::fromType<Money>();
    switch (role) {
    case Qt::EditRole:
        if (money)
            return v.value<Money>().toPlainText();
        return v;
    case Qt::DisplayRole: {
        if (v.isNull() || !v.isValid())
            return QString();
        // Masks belong to grid columns, so this uses the view's column number, not the table
        // column c.
        const QString mask = m_columns.isEmpty() ? QString() : m_columns.at(index.column()).mask;
        if (money)
            return mask.isEmpty() ? v.value<Money>().toPlainText()
                                  : displaymask::formatNumber(v.value<Money>().toString(4), mask);
        return mask.isEmpty() ? v.toString() : displaymask::format(v, mask);
    }
    case Qt::TextAlignmentRole:
        if (money)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (m_columns.isEmpty())
        return section < m_table->fieldCount() ? m_table->fields().at(section) : QVariant();
    // value() yields a default column, and so an empty title, for a section out of range.
    return m_columns.value(section).title;
}
