#pragma once

#include "sales/linesave.h"

#include <QAbstractTableModel>
#include <QHash>

// The sale form's lines grid: the rows of its lines statement held as read, set from a read of
// the document or from the line save that has just read them for its totals. Cells show the
// values as the database gave them, as a query model of the same statement shows them.
class DocumentLinesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(DocumentLineRows rows);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    DocumentLineRows m_rows;
    int m_columns = 0;
    QHash<int, QVariant> m_headers;
};
