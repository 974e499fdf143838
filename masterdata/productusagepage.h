#pragma once

#include "masterdata/pricestores.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The product register's usage page: every usage instruction of table how, to pick the
// product's one from.
class ProductUsagePage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductUsagePage(QWidget *parent = nullptr);

    QTableView *grid() const { return m_grid; }
    QPushButton *backButton() const { return m_back; }
    void setHeader(const QString &text);
    // The rows listed under captions in the user's language.
    void showRows(const QList<HowRow> &rows);
    // The listed row, nullptr outside them.
    const HowRow *row(int index) const;

signals:
    void rowClicked(int row);
    void backClicked();

private:
    QLabel *m_header = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_model = nullptr;
    QPushButton *m_back = nullptr;
    QList<HowRow> m_rows;
};
