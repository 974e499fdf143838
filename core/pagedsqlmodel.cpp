#include "core/pagedsqlmodel.h"

#include "platform/db/query.h"

#include <algorithm>

PagedSqlModel::PagedSqlModel(const QSqlDatabase &db, Dialect dialect, const QString &table, const QString &keyColumn,
                             const QStringList &columns, QObject *parent)
    : QAbstractTableModel(parent), m_db(db), m_dialect(dialect), m_table(table), m_key(keyColumn), m_columns(columns),
      m_order(keyColumn)
{
}

void PagedSqlModel::setOrderColumn(const QString &column)
{
    m_order = column;
    reload();
}

void PagedSqlModel::setHeaders(const QStringList &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

QString PagedSqlModel::orderExpr() const
{
    // Empty and missing values sort together the same way on every database; the key is never
    // empty, and bare it keeps its index.
    if (m_order.compare(m_key, Qt::CaseInsensitive) == 0)
        return m_key;
    // On PostgreSQL the text columns sort in binary order, like SQLite: the grid is then in the
    // same order on both, and a prefix search can start at the prefix in the index (a language
    // collation may sort a value before its own prefix, e.g. Thai leading vowels).
    if (m_dialect.kind() == DbKind::PostgreSQL)
        return QStringLiteral("(coalesce(%1,'') collate \"C\")").arg(m_order);
    return QStringLiteral("coalesce(%1,'')").arg(m_order);
}

void PagedSqlModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_anchors.clear();
    m_lastFoundRow = -1;
    m_rows = 0;
    m_orderColumn = m_keyColumn = -1;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(m_order, Qt::CaseInsensitive) == 0)
            m_orderColumn = i;
        if (m_columns.at(i).compare(m_key, Qt::CaseInsensitive) == 0)
            m_keyColumn = i;
    }
    Query q(m_db);
    if (q.exec(QStringLiteral("select count(*) from ") + (m_countSource.isEmpty() ? m_table : m_countSource)) &&
        q.next())
        m_rows = q.value(0).toInt();
    endResetModel();
}

QString PagedSqlModel::orderValue(const QVariantList &row) const
{
    return row.value(m_orderColumn).toString(); // coalesce(...,''): a NULL sorts as ''
}

void PagedSqlModel::addAnchor(int row, const QString &order, const QString &key) const
{
    if (m_anchors.size() > 200)
        m_anchors.clear();
    m_anchors.insert(row, Anchor{order, key});
}

// Rows in the grid's order (or reversed), from the bound condition on (order, key).
QList<QVariantList> PagedSqlModel::readRows(const QString &where, const QVariantList &bound, bool descending, int limit,
                                            int offset) const
{
    const QString dir = descending ? QStringLiteral(" desc") : QString();
    QString sql = QStringLiteral("select ") + m_columns.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                  m_table + where + QStringLiteral(" order by ") + orderExpr() + dir + QStringLiteral(", ") + m_key +
                  dir;
    if (m_dialect.isSqlServer())
        sql += QStringLiteral(" offset %1 rows fetch next %2 rows only").arg(offset).arg(limit);
    else
        sql += QStringLiteral(" limit %1 offset %2").arg(limit).arg(offset);
    QList<QVariantList> rows;
    Query q(m_db, sql);
    for (int i = 0; i < bound.size(); ++i)
        q.bind(QStringLiteral(":mA%1").arg(i), bound.at(i));
    if (q.exec()) {
        while (q.next()) {
            QVariantList row;
            row.reserve(m_columns.size());
            for (int c = 0; c < m_columns.size(); ++c)
                row << q.value(c);
            rows << row;
        }
    }
    if (descending)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

const QList<QVariantList> &PagedSqlModel::page(int pageNo) const
{
    auto it = m_pages.find(pageNo);
    if (it != m_pages.end())
        return *it;
    if (m_pages.size() > 20)
        m_pages.clear();
    const int start = pageNo * PageSize;
    const int end = std::min(start + PageSize, m_rows); // one past the page's last row
    QList<QVariantList> rows;
    // The nearest row of known place; without one (or farther than the top) the page is read by
    // offset from the top, as a jump of the scroll bar has to be.
    const bool keyed = m_orderColumn >= 0 && m_keyColumn >= 0 && !m_dialect.isSqlServer() && end > start;
    int anchorRow = -1;
    if (keyed && !m_anchors.isEmpty()) {
        auto a = m_anchors.lowerBound(start);
        int best = -1, bestDistance = start; // the top is at distance start
        auto consider = [&](int r) {
            const int d = r < start ? start - r : r >= end ? r - end + 1 : 0;
            if (d < bestDistance) {
                bestDistance = d;
                best = r;
            }
        };
        if (a != m_anchors.end())
            consider(a.key());
        if (a != m_anchors.begin())
            consider(std::prev(a).key());
        anchorRow = best;
    }
    if (anchorRow < 0) {
        rows = readRows(QString(), {}, false, PageSize, start);
    } else {
        const Anchor &an = m_anchors[anchorRow];
        // Ordered by the key alone: the key's own index, one column.
        const bool byKey = m_order.compare(m_key, Qt::CaseInsensitive) == 0;
        // A range on the order column's index, then the rows of the anchor's own value by key
        // (a row-value comparison would keep SQLite from seeking the expression index).
        const QString e = orderExpr();
        const QString before = byKey ? QStringLiteral(" where ") + m_key + QStringLiteral(" < :mA0")
                                     : QStringLiteral(" where ") + e + QStringLiteral(" <= :mA0 and (") + e +
                                           QStringLiteral(" < :mA0 or ") + m_key + QStringLiteral(" < :mA1)");
        const QString from = byKey ? QStringLiteral(" where ") + m_key + QStringLiteral(" >= :mA0")
                                   : QStringLiteral(" where ") + e + QStringLiteral(" >= :mA0 and (") + e +
                                         QStringLiteral(" > :mA0 or ") + m_key + QStringLiteral(" >= :mA1)");
        const QVariantList bound = byKey ? QVariantList{an.key} : QVariantList{an.order, an.key};
        if (anchorRow <= start) {
            rows = readRows(from, bound, false, end - start, start - anchorRow);
        } else if (anchorRow >= end) {
            rows = readRows(before, bound, true, end - start, anchorRow - end);
        } else {
            rows = readRows(before, bound, true, anchorRow - start, 0);
            rows += readRows(from, bound, false, end - anchorRow, 0);
        }
        // Another user's insert or delete since the count: fall back to the plain read.
        if (rows.size() != end - start)
            rows = readRows(QString(), {}, false, PageSize, start);
    }
    if (!rows.isEmpty() && keyed) {
        addAnchor(start, orderValue(rows.first()), rows.first().value(m_keyColumn).toString());
        addAnchor(start + int(rows.size()) - 1, orderValue(rows.last()), rows.last().value(m_keyColumn).toString());
    }
    return *m_pages.insert(pageNo, rows);
}

int PagedSqlModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int PagedSqlModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant PagedSqlModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QList<QVariantList> &rows = page(index.row() / PageSize);
    const int r = index.row() % PageSize;
    if (r >= rows.size())
        return {};
    return rows.at(r).value(index.column());
}

QVariant PagedSqlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_titles.size() ? QVariant(m_titles.at(section)) : QVariant(m_columns.value(section));
}

QString PagedSqlModel::keyAt(int row) const
{
    return valueAt(row, m_key).toString();
}

QVariant PagedSqlModel::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows)
        return {};
    int c = -1;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            c = i;
    return c < 0 ? QVariant() : data(index(row, c));
}

// A row already read (the page the grid shows, the pages about the last match): its place
// needs no statement.
int PagedSqlModel::loadedRowOf(const QString &orderValue, const QString &key) const
{
    if (m_keyColumn < 0 || m_orderColumn < 0)
        return -1;
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        const QList<QVariantList> &rows = it.value();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).value(m_keyColumn).toString() == key && this->orderValue(rows.at(i)) == orderValue)
                return it.key() * PageSize + i;
    }
    return -1;
}

// The place of (orderValue, key) from a row of known place: the rows between the two, counted
// in the database's own order, so the count covers only the way the match moved.
int PagedSqlModel::countFrom(int row, const Anchor &from, const QString &orderValue, const QString &key) const
{
    const bool byKey = m_order.compare(m_key, Qt::CaseInsensitive) == 0;
    const QString e = orderExpr();
    // rows at or after a and before b; empty when b sorts before a
    auto between = [&](const QString &a, const QString &b) {
        const QString where =
            byKey
                ? m_key + QStringLiteral(" >= :%1Key and ").arg(a) + m_key + QStringLiteral(" < :%1Key").arg(b)
                : e + QStringLiteral(" >= :%1Value and ").arg(a) + e + QStringLiteral(" <= :%1Value and (").arg(b) + e +
                      QStringLiteral(" > :%1Value or ").arg(a) + m_key + QStringLiteral(" >= :%1Key) and (").arg(a) +
                      e + QStringLiteral(" < :%1Value or ").arg(b) + m_key + QStringLiteral(" < :%1Key)").arg(b);
        return QStringLiteral("(select count(*) from ") + m_table + QStringLiteral(" where ") + where +
               QStringLiteral(")");
    };
    Query q(m_db, QStringLiteral("select ") + between(QStringLiteral("mA"), QStringLiteral("mB")) +
                      QStringLiteral(" - ") + between(QStringLiteral("mB"), QStringLiteral("mA")));
    if (!byKey) {
        q.bind(QStringLiteral(":mAValue"), from.order);
        q.bind(QStringLiteral(":mBValue"), orderValue);
    }
    q.bind(QStringLiteral(":mAKey"), from.key);
    q.bind(QStringLiteral(":mBKey"), key);
    if (!q.exec() || !q.next())
        return -1;
    return row + q.value(0).toInt();
}

int PagedSqlModel::rowOf(const QString &orderValue, const QString &key) const
{
    int row = loadedRowOf(orderValue, key);
    if (row < 0 && m_lastFoundRow >= 0) {
        // Typing narrows the prefix, so the match moves a little from the last one each key.
        row = countFrom(m_lastFoundRow, m_lastFound, orderValue, key);
    } else if (row < 0) {
        const QString e = orderExpr();
        // The rows before it in the grid's order: ranges of the order index, counted from the index.
        const bool byKey = m_order.compare(m_key, Qt::CaseInsensitive) == 0;
        const QString from = QStringLiteral("(select count(*) from ") + m_table + QStringLiteral(" where ");
        const QString sql = byKey ? QStringLiteral("select count(*) from ") + m_table + QStringLiteral(" where ") +
                                        m_key + QStringLiteral(" < :mKey")
                                  : QStringLiteral("select ") + from + e + QStringLiteral(" < :mValue) + ") + from + e +
                                        QStringLiteral(" = :mValue and ") + m_key + QStringLiteral(" < :mKey)");
        Query q(m_db, sql);
        if (!byKey)
            q.bind(QStringLiteral(":mValue"), orderValue);
        q.bind(QStringLiteral(":mKey"), key);
        if (!q.exec() || !q.next())
            return -1;
        row = q.value(0).toInt();
    }
    if (row >= 0 && row < m_rows) {
        addAnchor(row, orderValue, key);
        m_lastFoundRow = row;
        m_lastFound = Anchor{orderValue, key};
    }
    return row;
}

// The key column sorts in the database's collation (the schema gives it none of its own). C, POSIX
// and C.UTF-8 compare by code point, so a value never sorts before its own prefix there.
bool PagedSqlModel::keyOrderIsBinary() const
{
    if (m_keyBinary < 0) {
        m_keyBinary = 0;
        Query q(m_db);
        if (q.exec(QStringLiteral("select datcollate from pg_database where datname = current_database()")) &&
            q.next()) {
            const QString c = q.text(0);
            m_keyBinary = c == QLatin1String("C") || c == QLatin1String("POSIX") ||
                                  c.compare(QLatin1String("C.UTF-8"), Qt::CaseInsensitive) == 0 ||
                                  c.compare(QLatin1String("C.utf8"), Qt::CaseInsensitive) == 0
                              ? 1
                              : 0;
        }
    }
    return m_keyBinary == 1;
}

int PagedSqlModel::findPrefix(const QString &prefix) const
{
    const QString e = orderExpr();
    QString where;
    if (prefix.isEmpty())
        where = QString();
    else if (m_dialect.kind() == DbKind::SQLite ||
             (m_dialect.kind() == DbKind::PostgreSQL &&
              (m_order.compare(m_key, Qt::CaseInsensitive) != 0 || keyOrderIsBinary())))
        // Binary order: every value that begins with the prefix sorts at or after it, so the
        // range lets an index start there.
        where = QStringLiteral(" where ") + e + QStringLiteral(" >= :mPrefix and ") +
                m_dialect.substr(e, 1, int(prefix.size())) + QStringLiteral(" = :mPrefix");
    else
        // A language collation may sort a value before its own prefix (Thai leading vowels).
        where = QStringLiteral(" where ") + m_dialect.substr(e, 1, int(prefix.size())) + QStringLiteral(" = :mPrefix");
    const QString sql =
        m_dialect.limitSelect(e + QStringLiteral(", ") + m_key + QStringLiteral(" from ") + m_table + where +
                                  QStringLiteral(" order by ") + e + QStringLiteral(", ") + m_key,
                              1);
    Query q(m_db, sql);
    if (!prefix.isEmpty())
        q.bind(QStringLiteral(":mPrefix"), prefix);
    if (!q.exec() || !q.next())
        return -1;
    return rowOf(q.text(0), q.text(1));
}
