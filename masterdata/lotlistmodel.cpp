/*
 * Feeds a one-column table with a product's lots, page by page. load() resets the model, probes
 * for lines without a lot and reads the first page; after that a view, locate() or lots() pulls
 * further pages through canFetchMore() and fetchMore(). readPage() does the reading on both paths
 * and moves m_last and m_atEnd, which decide where the next page starts and whether there is one.
 */
#include "masterdata/lotlistmodel.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

LotListModel::LotListModel(const QSqlDatabase &db, QObject *parent) : QAbstractTableModel(parent), m_db(db) {}

QString LotListModel::pageStatement(const QSqlDatabase &db)
{
    // "select distinct top n" on SQL Server, "... limit n" elsewhere.
    const Dialect d = Dialect::of(db);
    return QStringLiteral("select distinct ") + d.top(PageSize) +
           QStringLiteral(" attrib from order1 where pro_no = :qpro_no and attrib > :qlast order by attrib ") +
           d.limit(PageSize);
}

QString LotListModel::noLotStatement(const QSqlDatabase &)
{
    // Two index seeks: one "attrib = ''" or "attrib is null" filter would walk every lot of the
    // product.
    return QStringLiteral("select 1 where exists (select 1 from order1 where pro_no = :qpro_no and attrib = '') "
                          "or exists (select 1 from order1 where pro_no = :qpro_no2 and attrib is null)");
}

bool LotListModel::load(const QString &proNo, QString *error)
{
    beginResetModel();
    m_pro = proNo;
    m_rows.clear();
    m_last.clear();
    m_error.clear();
    m_atEnd = false;
    bool ok = true;
    Query q(m_db, noLotStatement(m_db));
    q.bind(QStringLiteral(":qpro_no"), proNo).bind(QStringLiteral(":qpro_no2"), proNo);
    if (!q.exec()) {
        m_error = q.errorText();
        ok = false;
    } else if (q.next()) {
        m_rows << QString();
    }
    // Ends the probe's result before readPage() runs the next statement on the same connection.
    q.finish();
    if (ok) {
        const auto page = readPage();
        ok = page.has_value();
        if (ok)
            m_rows += *page;
    }
    // A failed load drops even the empty first row and sets m_atEnd, so no view goes on fetching.
    if (!ok) {
        m_rows.clear();
        m_atEnd = true;
    }
    endResetModel();
    if (!ok && error)
        *error = m_error;
    return ok;
}

void LotListModel::clear()
{
    beginResetModel();
    m_pro.clear();
    m_rows.clear();
    m_last.clear();
    m_atEnd = true;
    endResetModel();
}

// The next page, after m_last; nullopt on a database error (then the list ends there).
std::optional<QStringList> LotListModel::readPage()
{
    if (m_atEnd)
        return QStringList();
    Query q(m_db, pageStatement(m_db));
    // An empty text, never NULL: the first page starts after the lines without lot.
    q.bind(QStringLiteral(":qpro_no"), m_pro)
        .bind(QStringLiteral(":qlast"), m_last.isEmpty() ? QStringLiteral("") : m_last);
    if (!q.exec()) {
        m_error = q.errorText();
        m_atEnd = true;
        return std::nullopt;
    }
    QStringList page;
    while (q.next())
        page << q.text(0);
    // m_last moves on as soon as the page is read, so a caller that does not append the page loses
    // it.
    if (!page.isEmpty())
        m_last = page.constLast();
    // A short page is the last. With 450 lots the pages hold 200, 200 and 50 rows; with 400 a
    // third, empty page ends the list.
    m_atEnd = page.size() < PageSize;
    return page;
}

QString LotListModel::lotAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QString();
}

// If row 3 holds AB1 and row 7 of the same page ab1, a search for ab1 gives 7; were ab1 on a later
// page, it would give 3.
int LotListModel::locate(const QString &lot)
{
    int from = 0;
    int folded = -1;
    for (;;) {
        for (int i = from; i < m_rows.size(); ++i) {
            if (m_rows.at(i) == lot)
                return i;
            if (folded < 0 && m_rows.at(i).compare(lot, Qt::CaseInsensitive) == 0)
                folded = i;
        }
        // A lot equal but for letter case is taken once its page is read, rather than reading
        // every further page for the exact text.
        if (folded >= 0 || !canFetchMore())
            return folded;
        // Rows already compared are skipped; the loop ends because a fetch either adds rows or
        // sets m_atEnd.
        from = int(m_rows.size());
        fetchMore();
    }
}

QStringList LotListModel::lots()
{
    while (canFetchMore())
        fetchMore();
    return m_rows;
}

int LotListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LotListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant LotListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.at(index.row());
}

QVariant LotListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return QStringLiteral("Serial Number (S/N)");
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool LotListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void LotListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_atEnd)
        return;
    // The page is read first because beginInsertRows() needs its size: with 201 rows held and 200
    // read, rows 201 to 400 are announced. An empty page or an error announces nothing.
    const int before = int(m_rows.size());
    const auto page = readPage();
    if (!page || page->isEmpty())
        return;
    beginInsertRows({}, before, before + int(page->size()) - 1);
    m_rows += *page;
    endInsertRows();
}
