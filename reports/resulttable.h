#pragma once

#include "core/money.h"
#include "platform/report/dataset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// The result set of a report run: named fields in a fixed order (the CSV column order, calculated
// fields included) and the rows as fetched. Numbers are Money, texts QString, empty values null.
// It is what the grid, the printed layouts and the CSV file all read, so they show one result.
class ResultTable : public ReportDataSet
{
public:
    ResultTable() = default;
    explicit ResultTable(const QStringList &fields) { setFields(fields); }

    void setFields(const QStringList &fields);
    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &field) const; // case-insensitive; -1 when unknown
    int fieldCount() const { return int(m_fields.size()); }

    void clearRows() { m_rows.clear(); }
    void reserve(qsizetype n) { m_rows.reserve(n); }
    void appendRow(QList<QVariant> row);
    const QList<QVariant> &row(int r) const { return m_rows.at(r); }
    QList<QVariant> &row(int r) { return m_rows[r]; }
    const QVariant &at(int r, int column) const { return m_rows.at(r).at(column); }
    Money money(int r, int column) const { return Money::fromVariant(at(r, column)); }
    QString text(int r, int column) const { return at(r, column).toString(); }

    int rowCount() const override { return int(m_rows.size()); }
    // Money comes out as its exact decimal text, so display masks never see a double.
    QVariant value(int row, const QString &field) const override;
    bool hasField(const QString &field) const override { return fieldIndex(field) >= 0; }

    // The value of a database column: exact numeric text (or SQLite's double) -> Money for the
    // numeric columns listed, text otherwise; NULL stays null.
    static QVariant columnValue(const QVariant &v, bool numeric);
    // The same for a value fetched for the table alone: a text is moved in, not copied.
    static QVariant columnValue(QVariant &&v, bool numeric);

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    QList<QList<QVariant>> m_rows;
};

// A grid column over a result field: title and display mask ("" = plain text).
struct GridColumn {
    QString field;
    QString title;
    QString mask;
    bool hidden = false;
};

// A result table seen by a QTableView (the given columns, titles and masks) or by the CSV export
// (every field in its order, values in the plain general form, headed by the field names or the
// titles given). The table must outlive the model; call reload() after a run.
class ResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ResultModel(const ResultTable *table, QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    void setTitle(const QString &field, const QString &title);
    const QList<GridColumn> &columns() const { return m_columns; }
    const ResultTable *table() const { return m_table; }
    void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int tableColumn(int column) const;
    const ResultTable *m_table;
    QList<GridColumn> m_columns;
    QList<int> m_map;
};
