#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAbstractItemModel;
class QSqlQuery;
class Query;

// What the report engine iterates: rows of named fields. Field names are case-insensitive,
// as the database's column names are.
class ReportDataSet
{
public:
    virtual ~ReportDataSet() = default;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, const QString &field) const = 0;
    virtual bool hasField(const QString &field) const = 0;
};

// Rows held in memory: report work tables, or a query's result taken in one pass. Values are
// kept by column, names once for the set: a print form looks up thousands of values.
class MemoryDataSet : public ReportDataSet
{
public:
    MemoryDataSet() = default;
    explicit MemoryDataSet(const QList<QVariantMap> &rows);

    void append(const QVariantMap &row);
    void clear();

    // Reads every remaining row of an executed query (forward-only is fine). Of two columns with
    // one name the later one is read, as a map of the row would hold it.
    static MemoryDataSet fromQuery(QSqlQuery &query);
    // The same through a Query, whose kept statement stays kept for the next reader.
    static MemoryDataSet fromQuery(Query &query);

    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &field) const override;
    bool hasField(const QString &field) const override;

private:
    int column(const QString &field) const;
    int addColumn(const QString &name);
    template <class Q> static MemoryDataSet read(Q &query);
    QList<QList<QVariant>> m_rows;       // a row may be shorter than the columns: the rest is null
    QHash<QString, int> m_columns;       // name as stored -> column
    QHash<QString, int> m_lower;         // lower-case name -> column of the name last added
    mutable QHash<QString, int> m_asked; // other spellings asked for, once lower-cased
};

// Columns of a model (QSqlQueryModel or any table model), named by their horizontal header.
// The model must outlive the data set; all rows are fetched first.
class ModelDataSet : public ReportDataSet
{
public:
    explicit ModelDataSet(QAbstractItemModel *model);

    int rowCount() const override;
    QVariant value(int row, const QString &field) const override;
    bool hasField(const QString &field) const override;

private:
    int column(const QString &field) const;
    QAbstractItemModel *m_model;
    QHash<QString, int> m_columns;
};
