#pragma once

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The lots and serial numbers received for one product (the distinct attrib of its order1
// lines), one column "Serial Number (S/N)", in attrib order. Lines without a lot (empty or NULL
// attrib) give one empty row first. A product sold by serial number can have thousands of
// them, so rows are read a page at a time as the grid scrolls ("attrib > last shown"), each
// page an index range of (pro_no, attrib): opening the list never reads every lot.
class LotListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit LotListModel(const QSqlDatabase &db, QObject *parent = nullptr);

    // Reopens the list for the product; false on a database error (error set, list empty).
    bool load(const QString &proNo, QString *error = nullptr);
    void clear();
    QString product() const { return m_pro; }
    QString lotAt(int row) const;
    // Row of the lot, reading further pages only until it is found: the same text, or the
    // first equal but for letter case on the pages read so far; -1 when the product has none.
    int locate(const QString &lot);
    // Every lot of the product (reads all pages).
    QStringList lots();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

    QString errorText() const { return m_error; }

    static constexpr int PageSize = 200;

    // The page statement and the no-lot probe, for the benchmark's bare comparison.
    static QString pageStatement(const QSqlDatabase &db);
    static QString noLotStatement(const QSqlDatabase &db);

private:
    std::optional<QStringList> readPage();

    QSqlDatabase m_db;
    QString m_pro;
    QStringList m_rows;
    QString m_last; // the last lot read: the next page starts after it
    bool m_atEnd = true;
    QString m_error;
};
