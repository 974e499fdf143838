#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAbstractItemModel;
class QSqlQuery;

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

// Rows held in memory: report work tables, or a query's result taken in one pass.
class MemoryDataSet : public ReportDataSet
{
public:
    MemoryDataSet() = default;
    explicit MemoryDataSet(const QList<QVariantMap> &rows);

    void append(const QVariantMap &row);
    void clear();
    const QList<QVariantMap> &rows() const { return m_rows; }

    // Reads every remaining row of an executed query (forward-only is fine).
    static MemoryDataSet fromQuery(QSqlQuery &query);

    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &field) const override;
    bool hasField(const QString &field) const override;

private:
    void index(const QVariantMap &row);
    QList<QVariantMap> m_rows;
    QHash<QString, QString> m_keys; // lower-case name -> name as stored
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
