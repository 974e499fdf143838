/*
 * Declares the window that lists received products with their balances and shows the lots of one
 * of them. The window owns two tables, and two models present them to the grids, so a table has to
 * outlive the use of its model. A search stores the office and the product row on which later
 * clicks and the lot printout rely.
 */
#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class ReportForm;

// Products received into stock with their balances, and the lots of one product.
class Tfind_product_true : public ReportWindow
{
    Q_OBJECT
public:
    explicit Tfind_product_true(QWidget *parent = nullptr);
    ~Tfind_product_true() override;

    const ResultTable &products() const { return m_products; }
    const ResultTable &lots() const { return m_lots; }
    void RunReceivedProductSearch();
    void buildProductPrintout(ReportForm &report) const;
    void buildLotPrintout(ReportForm &report) const;
    QString csvFileName() const;

    RadioGroup *RadioGroup1 = nullptr; // search kind
    RadioGroup *RadioGroup2 = nullptr; // order
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr; // office
    QComboBox *ComboBox1 = nullptr;
    QPushButton *SpeedButton3 = nullptr; // process
    QPushButton *SpeedButton8 = nullptr; // report 1
    QPushButton *SpeedButton1 = nullptr; // report 2
    QPushButton *Button1 = nullptr;      // CSV
    QPushButton *SpeedButton2 = nullptr; // exit
    QLabel *Label3 = nullptr;            // note over the lots
    QTableView *DBGrid1 = nullptr;
    QTableView *DBGrid2 = nullptr;

public slots:
    void SpeedButton3Click();
    void SpeedButton8Click();
    void SpeedButton1Click();
    void Button1Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    void DBGrid2CellClick(const QModelIndex &index);

protected:
    void FormActivate() override;

private:
    void DataSource1DataChange();
    // The office of the last search, which can differ from the one now shown in the combo box.
    QString m_office;
    int m_lotProduct = -1; // the product row the lots belong to
    ResultTable m_products;
    ResultTable m_lots;
    // Child objects that point at the two tables above; the destructor detaches them from the
    // grids first.
    ResultModel *m_productModel = nullptr;
    ResultModel *m_lotModel = nullptr;
};
