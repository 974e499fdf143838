/*
 * Looks up salespeople, favourites and quick keys with single queries, and offers the product
 * table through two models that each wrap an inner PagedSqlModel. In both models reload chooses
 * the order column, cell reads from the inner rows, and locate answers only for the column the
 * rows are ordered by. ProductSearchModel adds a fourth column that is not in the inner model: the
 * remaining stock, summed for a block of rows when one of its cells is first asked for, and kept
 * until the next reload.
 */
#include "pos/poslookups.h"

#include "core/numbertext.h"
#include "platform/db/query.h"

#include <QHash>

namespace PosLookups
{

// Keeps a failed query apart from an unknown user: out is written only for Yes, error only for
// Error. The name is trimmed before the comparison, the stored one is not.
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

// Returns nullopt both for a failed query and for an unknown customer. Only the failure writes
// error, so the caller must pass it in empty to tell the two apart.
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

// An empty table gives an empty list; nullopt means the query failed.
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

// Empty for an unknown key, for a key without a product and on failure; only the last writes
// error.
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

// Pads to three digits: 7 becomes "007" and 12 "012". The width is a minimum, so 1000 stays
// "1000".
QString quickKeyNumber(int key)
{
    return QStringLiteral("%1").arg(key, 3, 10, QLatin1Char('0'));
}

} // namespace PosLookups

ProductListModel::ProductListModel(QObject *parent) : QAbstractTableModel(parent) {}

bool ProductListModel::reload(const QSqlDatabase &db, bool byCode, QString *error)
{
    beginResetModel();
    // The inner model is tied to the connection it was made with, so another connection name needs
    // a new one. On the same connection only the order changes.
    if (!m_rows || m_connection != db.connectionName()) {
        delete m_rows;
        m_connection = db.connectionName();
        m_rows = new PagedSqlModel(db, Dialect::of(db), QStringLiteral("product"), QStringLiteral("pro_no"),
                                   {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_brand"),
                                    QStringLiteral("inven_no")},
                                   this);
    }
    m_byCode = byCode;
    m_rows->setOrderColumn(byCode ? QStringLiteral("pro_no") : QStringLiteral("pro_name"));
    endResetModel();
    // Zero rows alone do not show a failure, so the count is then run directly: if it succeeds,
    // the table really is empty and the result is true.
    if (m_rows->rowCount() > 0)
        return true;
    // An empty list, or one that could not be counted: say which.
    Query q(db);
    if (!q.exec(QStringLiteral("select count(*) from product"))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

void ProductListModel::setTitles(const QStringList &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

QString ProductListModel::cell(int row, int column) const
{
    // Also covers the time without an inner model: rowCount() is 0 then, so m_rows is not touched.
    if (row < 0 || row >= rowCount() || column < 0 || column > 3)
        return QString();
    return m_rows->data(m_rows->index(row, column)).toString();
}

int ProductListModel::locate(int column, const QString &prefix) const
{
    // findPrefix gets no column, so a search in any but the ordered one is refused. Ordered by
    // code, column 0 is searched and column 1 gives -1.
    if (!m_rows || prefix.isEmpty() || column != (m_byCode ? 0 : 1))
        return -1;
    return m_rows->findPrefix(prefix);
}

// Drops the inner model inside a reset, so views let go of their indexes first. The model then has
// no rows until reload builds a new one.
void ProductListModel::release()
{
    if (!m_rows)
        return;
    beginResetModel();
    delete m_rows;
    m_rows = nullptr;
    m_connection.clear();
    endResetModel();
}

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows below a cell, hence 0 for a valid parent.
    return parent.isValid() || !m_rows ? 0 : m_rows->rowCount();
}

int ProductListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant ProductListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // value() gives an empty title for a section beyond the list, so titles may be set late or be
    // too few.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The inner model exists from the start and is never replaced, so this class does not test m_rows
// for null.
ProductSearchModel::ProductSearchModel(const QSqlDatabase &db, QObject *parent)
    : QAbstractTableModel(parent), m_db(db),
      m_rows(new PagedSqlModel(db, Dialect::of(db), QStringLiteral("product"), QStringLiteral("pro_no"),
                               {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("lot_default")},
                               this))
{
}

bool ProductSearchModel::reload(int order, QString *error)
{
    beginResetModel();
    // Anything but 1 means by code. The value doubles as the column number, which locate compares
    // directly.
    m_order = order == 1 ? 1 : 0;
    // The sums are kept by row number, and a new order puts other products in those rows. Clearing
    // them also makes the stock be read afresh.
    m_remaining.clear();
    m_blockDone.clear();
    m_blocksSummed = 0;
    m_rows->setOrderColumn(m_order == 1 ? QStringLiteral("pro_name") : QStringLiteral("pro_no"));
    endResetModel();
    if (m_rows->rowCount() > 0)
        return true;
    // An empty list, or one that could not be counted: say which.
    Query q(m_db);
    if (!q.exec(QStringLiteral("select count(*) from product"))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

void ProductSearchModel::setTitles(const QStringList &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

QString ProductSearchModel::cell(int row, int column) const
{
    // Column 3 is not in the inner model; data gets it from remaining instead.
    if (row < 0 || row >= rowCount() || column < 0 || column > 2)
        return QString();
    return m_rows->data(m_rows->index(row, column)).toString();
}

int ProductSearchModel::locate(int column, const QString &prefix) const
{
    if (prefix.isEmpty() || column != m_order)
        return -1;
    return m_rows->findPrefix(prefix);
}

int ProductSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows->rowCount();
}

int ProductSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant ProductSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Each of the two lists has its own placeholder names, so the codes are bound twice: for a count
// of 2, :a0,:a1 and :b0,:b1. The count must be at least 1, as an empty "in ()" is not standard
// SQL; sumBlock sees to that.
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

// Sums one block of rows with a single query. If a block were 50 rows and the list 120, block 2
// would start at row 100 and hold 20.
bool ProductSearchModel::sumBlock(int block) const
{
    const int first = block * Block;
    const int count = std::min<int>(Block, rowCount() - first);
    if (count <= 0)
        return true;
    QStringList codes, lots;
    for (int i = 0; i < count; ++i) {
        codes << cell(first + i, 0);
        lots << cell(first + i, 2);
    }
    Query q(m_db, blockSql(count));
    for (int i = 0; i < count; ++i)
        q.bind(QStringLiteral(":a%1").arg(i), codes.at(i)).bind(QStringLiteral(":b%1").arg(i), codes.at(i));
    // The block is not marked as done on failure, so the next request for one of its rows tries
    // again.
    if (!q.exec())
        return false;
    // Keyed by product and lot, and only the product's default lot is looked up. With default lot
    // A, 10 received and 3 sold in A and 5 received in B, the row gets 7. A missing default lot
    // reads as an empty string and meets the '' group of the query.
    QHash<QPair<QString, QString>, Money> sums;
    while (q.next())
        sums.insert({q.text(0), q.text(1)}, Money::fromVariant(q.value(2)));
    // A product without any posted line has no group and gets a default Money, so it too counts as
    // summed.
    for (int i = 0; i < count; ++i)
        m_remaining.insert(first + i, sums.value({codes.at(i), lots.at(i)}));
    m_blockDone.insert(block);
    ++m_blocksSummed;
    return true;
}

std::optional<Money> ProductSearchModel::remaining(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const int block = row / Block;
    // The first request for a row sums its whole block; the rows beside it are then answered from
    // memory.
    if (!m_blockDone.contains(block) && !sumBlock(block))
        return std::nullopt;
    return m_remaining.value(row);
}

QVariant ProductSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Showing this column can run a query from inside data(), though at most one for each block
    // that succeeds.
    if (index.column() == 3) {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QVariant();
        const auto r = remaining(index.row());
        // A failed sum leaves the cell blank, so it cannot be taken for a stock of zero.
        return r ? QVariant(withoutTrailingZeros(r->toString(4))) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    return cell(index.row(), index.column());
}
