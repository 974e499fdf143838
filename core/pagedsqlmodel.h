#pragma once

#include "platform/db/dialect.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// A read-only grid over "select <columns> from <table> order by <column>, <key>" that reads only
// the pages the view shows, and finds rows by query: a search grid over a large table neither
// loads every row nor scans them. A page is read from the nearest row whose place is known (a
// page read before, the last row found) by key, "where (order, key) > (...)", so that a page
// near a found row costs an index range, not a walk over every row before it.
class PagedSqlModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    PagedSqlModel(const QSqlDatabase &db, Dialect dialect, const QString &table, const QString &keyColumn,
                  const QStringList &columns, QObject *parent = nullptr);

    // Reopens ordered by the column (one of columns()).
    void setOrderColumn(const QString &column);
    QString orderColumn() const { return m_order; }
    void setHeaders(const QStringList &titles);
    // What to count the rows from ("table where ..."), when the table is a derived one whose
    // count an index serves better without its joins; the same rows as the table.
    void setCountSource(const QString &source) { m_countSource = source; }
    void reload();

    // Row of the first row, in the grid's order, whose order column begins with prefix
    // (case-sensitive); -1 when none does. The prefix is a bound parameter.
    int findPrefix(const QString &prefix) const;
    QString keyAt(int row) const;
    QVariant valueAt(int row, const QString &column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int PageSize = 200;

private:
    struct Anchor {
        QString order, key;
    };
    QString orderExpr() const;
    bool keyOrderIsBinary() const; // PostgreSQL: the key sorts by code point
    QString orderValue(const QVariantList &row) const;
    void addAnchor(int row, const QString &order, const QString &key) const;
    QList<QVariantList> readRows(const QString &where, const QVariantList &bound, bool descending, int limit,
                                 int offset) const;
    const QList<QVariantList> &page(int pageNo) const;
    int rowOf(const QString &orderValue, const QString &key) const;
    int loadedRowOf(const QString &orderValue, const QString &key) const;
    int countFrom(int row, const Anchor &from, const QString &orderValue, const QString &key) const;

    QSqlDatabase m_db;
    Dialect m_dialect;
    QString m_table;
    QString m_key;
    QStringList m_columns;
    QStringList m_titles;
    QString m_order;
    QString m_countSource;
    int m_rows = 0;
    int m_orderColumn = -1, m_keyColumn = -1; // places in m_columns
    mutable QHash<int, QList<QVariantList>> m_pages;
    mutable QMap<int, Anchor> m_anchors; // row -> its order value and key
    mutable int m_keyBinary = -1;        // keyOrderIsBinary(), once asked
    mutable int m_lastFoundRow = -1;     // the last row findPrefix placed, and its values
    mutable Anchor m_lastFound;
};
