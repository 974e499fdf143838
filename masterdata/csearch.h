#pragma once

#include "masterdata/productfinder.h"
#include "platform/db/connection.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The product finder: by brand, model and fit, the chosen code handed to a sale through the clipboard.
class Tsearch : public QWidget
{
    Q_OBJECT
public:
    explicit Tsearch(QWidget *parent = nullptr);
    ~Tsearch() override;

    QSqlDatabase db() const { return m_conn.db(); }
    const QList<ProductFinder::Found> &results() const { return m_found; }
    QStringList valueList() const { return m_values; }

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit1 = nullptr;                                                            // quick look-up code
    QLineEdit *Edit2 = nullptr;                                                            // brand
    QLineEdit *Edit3 = nullptr;                                                            // model
    QLineEdit *Edit4 = nullptr;                                                            // compatible with
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr; // value lists
    QPushButton *Button1 = nullptr;                                                        // clear
    QPushButton *Button2 = nullptr;                                                        // start
    QTableView *DBGrid1 = nullptr;                                                         // results
    QLabel *Label5 = nullptr;                                                              // status line
    QPushButton *Button3 = nullptr;                                                        // use this product
    QFrame *Panel1 = nullptr;                                                              // value list
    QTableView *DBGrid2 = nullptr;
    QPushButton *Button4 = nullptr; // OK

public slots:
    void Edit1KeyPress();
    void RunSearch();
    void Button1Click();
    void OpenValueList(int which); // 0 brand, 1 model, 2 compatible with
    void DBGrid2DblClick();
    void Button4Click();
    void DBGrid1CellClick(int row);
    void Button3Click();
    void DBGrid1DblClick(int row);

private:
    ProductFinder::Criteria criteria() const;
    void choose(int row, bool fromClick);
    QLineEdit *listBox() const;

    Connection m_conn;
    QList<ProductFinder::Found> m_found;
    QStringList m_values;
    int m_list = 0;
    QStandardItemModel *m_resultModel = nullptr;
    QStandardItemModel *m_valueModel = nullptr;
};
