#include "pos/poslookups.h"

#include "core/numbertext.h"
#include "platform/db/query.h"

#include <QHash>

namespace PosLookups
{

Found salesperson(const QSqlDatabase &db, const QString &userName, Salesperson *out, QString *error)
{
    Query q(db, QStringLiteral("select per_no, name from market where usrname = :mUser"));
    q.bind(QStringLiteral(":mUser"), userName.trimmed());
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return Found::Error;
    }
    if (!q.next())
        return Found::No;
    *out = {q.text(0), q.text(1)};
    return Found::Yes;
}

std::optional<Favourites> favourites(const QSqlDatabase &db, const QString &custNo, QString *error)
{
    Query q(db, QStringLiteral("select cust_name, cust_favorite from customer where cust_no = :mCust_No"));
    q.bind(QStringLiteral(":mCust_No"), custNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return Favourites{q.text(0), q.text(1)};
}

std::optional<QList<QuickKey>> quickKeys(const QSqlDatabase &db, QString *error)
{
    Query q(db, QStringLiteral(" select de_no, de_pro_no, de_pict from declare_product order by de_no "));
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QList<QuickKey> out;
    while (q.next())
        out.append({q.text(0).trimmed(), q.text(1).trimmed(), q.text(2).trimmed()});
    return out;
}

QString quickKeyProduct(const QSqlDatabase &db, const QString &keyNo, QString *error)
{
    Query q(db, QStringLiteral(" select de_pro_no from declare_product where de_no = :mDe_No "));
    q.bind(QStringLiteral(":mDe_No"), keyNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return QString();
    }
    return q.next() ? q.text(0).trimmed() : QString();
}

QString quickKeyNumber(int key)
{
    return QStringLiteral("%1").arg(key, 3, 10, QLatin1Char('0'));
}

} // namespace PosLookups

ProductRowsModel::ProductRowsModel(int columns, QObject *parent) : QAbstractTableModel(parent), m_columns(columns) {}

bool ProductRowsModel::load(const QSqlDatabase &db, const QString &sql, QString *error, int readColumns)
{
    Query q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        if (error)
            *error = q.errorText();
        return false;
    }
    std::vector<QStringList> rows;
    const int read = readColumns < 0 ? m_columns : readColumns;
    while (q.next()) {
        QStringList r;
        r.reserve(read);
        for (int c = 0; c < read; ++c)
            r << q.text(c);
        rows.push_back(std::move(r));
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    return true;
}

void ProductRowsModel::setTitles(const QStringList &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

QString ProductRowsModel::cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns)
        return QString();
    return m_rows[size_t(row)].value(column);
}

int ProductRowsModel::locate(int column, const QString &prefix) const
{
    if (prefix.isEmpty())
        return -1;
    for (size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].value(column).startsWith(prefix, Qt::CaseSensitive))
            return int(r);
    return -1;
}

int ProductRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProductRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ProductRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant ProductRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

ProductSearchModel::ProductSearchModel(const QSqlDatabase &db, QObject *parent) : ProductRowsModel(4, parent), m_db(db)
{
}

bool ProductSearchModel::reload(int order, QString *error)
{
    const QString sql = QStringLiteral(" select pro_no, pro_name, lot_default from product ") +
                        (order == 1 ? QStringLiteral(" order by pro_name") : QStringLiteral(" order by pro_no"));
    m_remaining.clear();
    m_blockDone.clear();
    const bool ok = load(m_db, sql, error, 3); // the fourth column is summed, not read
    m_remaining.assign(m_rows.size(), std::nullopt);
    m_blockDone.assign((m_rows.size() + Block - 1) / Block, 0);
    m_blocksSummed = 0;
    return ok;
}

QString ProductSearchModel::blockSql(int count)
{
    QStringList a, b;
    for (int i = 0; i < count; ++i) {
        a << QStringLiteral(":a%1").arg(i);
        b << QStringLiteral(":b%1").arg(i);
    }
    // Received less sold per product and lot, one grouped sum over both line tables. A line
    // without a lot (empty or NULL) belongs to a product without a default lot.
    return QStringLiteral("select pro_no, coalesce(attrib, ''), sum(q) from ("
                          "select pro_no, attrib, pro_qty as q from order1 where stk_post = 2 and pro_no in (%1) "
                          "union all "
                          "select pro_no, attrib, -pro_qty as q from invoice1 where stk_post = 1 and pro_no in (%2)"
                          ") lines group by pro_no, coalesce(attrib, '')")
        .arg(a.join(QLatin1Char(',')), b.join(QLatin1Char(',')));
}

bool ProductSearchModel::sumBlock(int block) const
{
    const int first = block * Block;
    const int count = std::min<int>(Block, int(m_rows.size()) - first);
    if (count <= 0)
        return true;
    Query q(m_db, blockSql(count));
    for (int i = 0; i < count; ++i) {
        const QString code = m_rows[size_t(first + i)].value(0);
        q.bind(QStringLiteral(":a%1").arg(i), code).bind(QStringLiteral(":b%1").arg(i), code);
    }
    if (!q.exec()) {
        return false;
    }
    QHash<QPair<QString, QString>, Money> sums;
    while (q.next())
        sums.insert({q.text(0), q.text(1)}, Money::fromVariant(q.value(2)));
    for (int i = 0; i < count; ++i) {
        const QStringList &r = m_rows[size_t(first + i)];
        m_remaining[size_t(first + i)] = sums.value({r.value(0), r.value(2)});
    }
    m_blockDone[size_t(block)] = 1;
    ++m_blocksSummed;
    return true;
}

std::optional<Money> ProductSearchModel::remaining(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return std::nullopt;
    const size_t block = size_t(row / Block);
    if (block >= m_blockDone.size() || size_t(row) >= m_remaining.size())
        return std::nullopt; // the list is being read
    if (!m_blockDone[block] && !sumBlock(int(block)))
        return std::nullopt;
    return m_remaining[size_t(row)];
}

QVariant ProductSearchModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.column() == 3) {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        const auto r = remaining(index.row());
        return r ? QVariant(withoutTrailingZeros(r->toString(4))) : QVariant();
    }
    return ProductRowsModel::data(index, role);
}
