#pragma once

#include "core/money.h"
#include "core/pagedsqlmodel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the sale screens' dialogs and pages read: the salesperson of a user name, a customer's
// favourites, the quick-sale keys and the product lists. Read only.
namespace PosLookups
{

struct Salesperson {
    QString per_no, name;
};
enum class Found { Yes, No, Error };
// The staff member whose user name in market is the trimmed text.
Found salesperson(const QSqlDatabase &db, const QString &userName, Salesperson *out, QString *error = nullptr);

struct Favourites {
    QString cust_name, cust_favorite;
};
// cust_name and cust_favorite of the customer number; nullopt when there is none (or on error).
std::optional<Favourites> favourites(const QSqlDatabase &db, const QString &custNo, QString *error = nullptr);

struct QuickKey {
    QString de_no, de_pro_no, de_pict;
};
// Every declare_product row by key number "001".."028"; nullopt on a database error.
std::optional<QList<QuickKey>> quickKeys(const QSqlDatabase &db, QString *error = nullptr);
// The product code of one key; empty when the key has no row.
QString quickKeyProduct(const QSqlDatabase &db, const QString &keyNo, QString *error = nullptr);
// A key's number as stored: 1 -> "001".
QString quickKeyNumber(int key);

} // namespace PosLookups

// The product list page's list: code, name, brand and storage place of every product, by code or
// by name (then code). The rows are read a page at a time as the view shows them and a typed
// start is found by query, so a shop of many products opens at once.
class ProductListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ProductListModel(QObject *parent = nullptr);
    // Reads the list again from the database, by code or by name; false with error on failure.
    bool reload(const QSqlDatabase &db, bool byCode, QString *error = nullptr);
    void setTitles(const QStringList &titles);
    QString cell(int row, int column) const;
    // The first row (in list order) whose column, the one the list is ordered by, begins with the
    // text, letter case counting; -1 when none.
    int locate(int column, const QString &prefix) const;
    // Empties the list and lets go of its connection, before the connection is closed.
    void release();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PagedSqlModel *m_rows = nullptr; // made on the first reload, again when the connection changes
    QString m_connection;
    bool m_byCode = false;
    QStringList m_titles;
};

// The product search list: code, name, default lot and what remains of the default lot (received
// lines with stk_post 2 less sale lines with stk_post 1, without the opening quantity). The rows
// are read a page at a time as the view shows them, and the remainders are summed only for the
// rows a view shows, a block of rows at a time with one grouped statement, so a shop of many
// products opens at once.
class ProductSearchModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int Block = 64;
    ProductSearchModel(const QSqlDatabase &db, QObject *parent = nullptr);
    // by code (0) or by name (1)
    bool reload(int order, QString *error = nullptr);
    void setTitles(const QStringList &titles);
    QString cell(int row, int column) const;
    // The first row (in list order) whose column, the one the list is ordered by, begins with the
    // text, letter case counting; -1 when none.
    int locate(int column, const QString &prefix) const;
    // The remainder of a row, summed with its block when not known yet; nullopt on a database error.
    std::optional<Money> remaining(int row) const;
    int blocksSummed() const { return m_blocksSummed; }
    // The statement that sums one block of products (count codes).
    static QString blockSql(int count);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool sumBlock(int block) const;
    QSqlDatabase m_db;
    PagedSqlModel *m_rows = nullptr;
    int m_order = 0;
    QStringList m_titles;
    mutable QHash<int, std::optional<Money>> m_remaining; // by row
    mutable QSet<int> m_blockDone;
    mutable int m_blocksSummed = 0;
};
