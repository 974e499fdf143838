#pragma once

#include "core/money.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QLabel;
class QPushButton;
class QTableView;
class ReportForm;
class ThaiDateEdit;

// Best-bought (kind 0) or best-selling (kind 1) products of a date range; the kind is taken from
// BestKind when the window is made.
class TBest_Buy : public ReportWindow
{
    Q_OBJECT
public:
    explicit TBest_Buy(QWidget *parent = nullptr);
    ~TBest_Buy() override;

    int kind() const { return m_kind; }
    const ResultTable &result() const { return m_rows; }
    Money grandTotal() const { return m_total; }
    void buildPrintout(ReportForm &report) const;
    QString csvFileName() const;

    QLabel *Label1 = nullptr;
    ThaiDateEdit *Picker1 = nullptr;
    QLabel *Label2 = nullptr;
    ThaiDateEdit *Picker2 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;   // order: quantity, amount
    QPushButton *SpeedButton3 = nullptr; // process
    QPushButton *SpeedButton1 = nullptr; // report
    QPushButton *Button1 = nullptr;      // CSV
    QPushButton *SpeedButton2 = nullptr; // exit
    QTableView *DBGrid1 = nullptr;

public slots:
    void SpeedButton3Click();
    void SpeedButton1Click();
    void Button1Click();
    void SpeedButton2Click();

private:
    void DataSourceDataChange();
    int m_kind = 0;
    ResultTable m_rows;
    Money m_total;
    ResultModel *m_model = nullptr;
};
