#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class ReportForm;

// The product register with quantities on hand, the received lines of the current product, two
// printed layouts, the product-list CSV and the barcode-label CSV.
class Texport_product : public ReportWindow
{
    Q_OBJECT
public:
    explicit Texport_product(QWidget *parent = nullptr);
    ~Texport_product() override;

    const ResultTable &products() const { return m_products; }
    const ResultTable &lines() const { return m_lines; }
    const ResultTable &barcodes() const { return m_barcodes; }
    void RunProductSearch();
    void RunBarcodeSearch();
    void buildListPrintout(ReportForm &report) const;
    void buildDetailPrintout(ReportForm &report) const;
    QString csvFileName() const;
    QString barcodeFileName() const;

    RadioGroup *RadioGroup1 = nullptr; // search kind
    RadioGroup *RadioGroup2 = nullptr; // order
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button3 = nullptr;      // process
    QPushButton *SpeedButton8 = nullptr; // report 1
    QPushButton *SpeedButton1 = nullptr; // report 2
    QPushButton *Button1 = nullptr;      // product-list CSV
    QPushButton *Button2 = nullptr;      // barcode CSV
    QPushButton *SpeedButton2 = nullptr; // exit
    QLabel *Label2 = nullptr;            // type-price note
    QTableView *DBGrid1 = nullptr;       // products
    QTableView *DBGrid2 = nullptr;       // received lines

public slots:
    void Button3Click();
    void SpeedButton8Click();
    void SpeedButton1Click();
    void Button1Click();
    void Button2Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    void Edit1KeyPress();
    void DBGrid2CellClick();
    void DBGrid2DblClick();
    void DataSource1DataChange();

protected:
    void FormActivate() override;

private:
    struct ProductSearch params() const;
    void setOutputButtons(bool on);
    int currentProduct() const;
    ResultTable m_products;
    ResultTable m_lines;
    ResultTable m_barcodes;
    ResultModel *m_productModel = nullptr;
    ResultModel *m_lineModel = nullptr;
};
