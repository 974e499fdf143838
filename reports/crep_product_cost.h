#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/stockcost.h"

class RadioGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportForm;

// Remaining stock valued at purchase cost: the group rows in the grid and the printed list, the
// cost view (every group) behind the footer totals and the CSV file.
class Trep_product_cost : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_product_cost(QWidget *parent = nullptr);

    const ResultTable &groupRows() const { return m_groups; }
    const ResultTable &cost() const { return m_cost; }
    const StockCostTotals &totals() const { return m_totals; }
    StockCost &engine() { return m_engine; }
    // The rows the grid and the printed list show.
    virtual const ResultTable &shownRows() const { return m_groups; }
    QString csvFileName() const;
    void buildPrintout(ReportForm &report) const;

    RadioGroup *RadioGroup3 = nullptr; // all products / one product
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    RadioGroup *RadioGroup2 = nullptr;   // order
    QPushButton *Button3 = nullptr;      // process
    QPushButton *SpeedButton1 = nullptr; // print preview
    QPushButton *Button1 = nullptr;      // CSV
    QPushButton *SpeedButton2 = nullptr; // exit
    QLabel *Label5 = nullptr;            // total quantity
    QLabel *Label2 = nullptr;            // total cost
    QTableView *DBGrid1 = nullptr;

public slots:
    void Button3Click();
    void SpeedButton1Click();
    void Button1Click();
    void SpeedButton2Click();
    void RadioGroup3Click();
    void Edit1KeyPress();

protected:
    Trep_product_cost(QWidget *parent, bool workTable);
    void FormActivate() override;
    void releaseDatabase() override;
    // Runs the report; false when it failed (the error shown) or was cancelled.
    virtual bool FillCostTable();
    StockCostParams params() const;
    void showTotals();
    void reloadGrid();

    StockCost m_engine;
    ResultTable m_groups;
    ResultTable m_cost;
    StockCostTotals m_totals;
    ResultModel *m_model = nullptr;
    QLabel *m_totalCaption = nullptr;
    QString m_title;
};

// The same report through the connection's work table temp_report: the grid and the printed
// list show only the rows with stock, in a third possible order, by quantity.
class Trep_product_cost_temp : public Trep_product_cost
{
    Q_OBJECT
public:
    explicit Trep_product_cost_temp(QWidget *parent = nullptr);
    const ResultTable &shownRows() const override { return m_readBack; }
    const ResultTable &readBack() const { return m_readBack; }

public slots:
    void DBGrid2CellClick(const QModelIndex &index);

protected:
    void FormActivate() override;
    bool FillCostTable() override;

private:
    ResultTable m_readBack;
};
