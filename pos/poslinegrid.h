#pragma once

#include "pos/posbill.h"

#include <QList>
#include <QRect>

class QObject;
class QStandardItemModel;
class QStyledItemDelegate;
class QTableView;
class QWidget;

// The bill's line grid of a sale screen (DBGrid1) and the cell drawing the counter's grids share.
class PosLineGrid
{
public:
    explicit PosLineGrid(QWidget *parent);
    PosLineGrid(const PosLineGrid &) = delete;
    PosLineGrid &operator=(const PosLineGrid &) = delete;

    QTableView *view() const { return m_view; }
    int rowCount() const;
    // The lines shown again: the titles in the screen's language, then the rows, the last selected.
    void show(const QList<SaleLineRow> &lines, bool english);
    // One new line, without reading the others again.
    void append(const SaleLineRow &line);
    // The current row, or the last one without a current row; -1 without lines.
    int currentOrLastRow() const;
    qint64 lineAt(int row) const; // the stored line of a row (0: not known yet)
    QString textAt(int row, int column) const;
    void selectRow(int row);
    void moveBy(int delta); // the previous (-1) or next (1) line
    // The product-code column on screen, which a keypad must not cover.
    QRect codeColumnOnScreen() const;

    // Amounts ("###,###,##0.00") or plain quantities, right-aligned, drawn from cached text.
    static QStyledItemDelegate *amountDelegate(bool money, QObject *parent);

private:
    void addRow(const SaleLineRow &line);
    void showLast();
    QTableView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
};
