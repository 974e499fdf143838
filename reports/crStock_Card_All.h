#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/stockcard.h"

class QComboBox;
class ThaiDateEdit;
class QLabel;
class QPushButton;

// The stock card with value of one product: pickers, product code, Process, the two balances,
// View, Print and Export CSV. The run values live in the window.
class TrStock_Card_All : public ReportWindow
{
    Q_OBJECT
public:
    explicit TrStock_Card_All(QWidget *parent = nullptr);

    void BuildStockCardWithValue();
    const StockCardRun &runValues() const { return m_run; }
    const ResultTable &readBack() const { return m_rows; }
    QString packMode() const { return m_pack; }
    // The printout over the rows of the last run (running totals from zero).
    void buildPrintout(ReportForm &report);
    QString csvFileName() const;

    ThaiDateEdit *Picker1 = nullptr;
    ThaiDateEdit *Picker2 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // Process
    QPushButton *SpeedButton4 = nullptr; // View
    QPushButton *SpeedButton3 = nullptr; // Print
    QPushButton *Button_CSV = nullptr;
    QPushButton *SpeedButton2 = nullptr; // Exit
    QLabel *Label7 = nullptr;            // opening balance
    QLabel *Label4 = nullptr;            // closing balance

public slots:
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void Button_CSVClick();
    void SpeedButton2Click();
    void Picker1CloseUp();

protected:
    void releaseDatabase() override;

private:
    void FormCreate();
    void FillProductCodeList();
    void DataSource1DataChange();

    StockCard m_engine;
    StockCardRun m_run;
    ResultTable m_rows;
    QString m_pack;
    QLabel *m_captions[5] = {};
};
