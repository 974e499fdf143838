#pragma once

#include "pos/posbill.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>
#include <optional>

class ProductListModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;

// The product list page of a sale screen ("find_product", F8): every product by code or name (read
// a page at a time), found by the start of what is typed, its picture beside the list; the chosen
// one is sold.
class PosProductListPage : public QWidget
{
    Q_OBJECT
public:
    PosProductListPage(PosScreen screen, QWidget *parent = nullptr);

    QLabel *Image35 = nullptr, *Label21 = nullptr; // the picture, its note
    QList<QRadioButton *> RadioGroup1;             // by code, by name
    QLineEdit *MaskEdit1 = nullptr;
    QTableView *DBGrid5 = nullptr;
    QPushButton *Button5 = nullptr, *Button6 = nullptr, *Button13 = nullptr; // take, cancel, refresh
    ProductListModel *productList() const { return m_productList; }

    void applyEnglishCaptions();
    void load(const QSqlDatabase &db, bool english);
    void open(const QSqlDatabase &db, bool english); // the page just shown: ordered by name, the name to type
    void refresh(const QSqlDatabase &db, bool english);
    void releaseDatabase();                 // the list lets go of the connection the screen is about to close
    void locateTyped();                     // the first row that begins with the typed text
    void takeTyped();                       // Enter in the search field
    void showRow(const QModelIndex &index); // a row clicked: its text and picture
    void takeSelected();                    // Enter in the list
    void showPicture(int row);
    // The code of the product to sell; nullopt when there is none to take.
    std::optional<QString> chosenCode();

private:
    PosScreen m_screen;
    ProductListModel *m_productList = nullptr;
    QLabel *m_orderCaption = nullptr;  // RadioGroup1
    QLabel *m_searchCaption = nullptr; // Label19
    QLabel *m_listOrder = nullptr;     // the order "Refresh" wrote
};
