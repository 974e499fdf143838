#pragma once

#include "sales/productsetinsert.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Choosing a product set and adding all its lines to the open sale or quotation.
class Tfsuit : public QWidget
{
    Q_OBJECT
public:
    // `doc` names the open document (its set code is chosen here); `inserted` is called after the
    // lines and totals are committed, for the document window to show them.
    Tfsuit(const QSqlDatabase &db, const ProductSetInsertInput &doc, std::function<void()> inserted,
           QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPushButton *Button2 = nullptr; // use the set
    QPushButton *Button3 = nullptr; // close without change

    ProductSetInsert::Result lastResult() const { return m_last; }

public slots:
    void ComboBox1Change();
    void Button2Click();
    void Button3Click();

private:
    QSqlDatabase m_db;
    ProductSetInsertInput m_doc;
    std::function<void()> m_inserted;
    QStandardItemModel *m_lines = nullptr;
    ProductSetInsert::Result m_last;
};
