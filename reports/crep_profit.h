#pragma once

#include "core/money.h"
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
class ThaiDateEdit;
struct ProfitParams;

// Profit before VAT per sale line of a date range, with the total difference.
class Trep_profit : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_profit(QWidget *parent = nullptr);

    const ResultTable &result() const { return m_rows; }
    QString BranchFilterValue(const QString &officeText) const;
    void RunProfitQuery();
    void buildPrintout(ReportForm &report) const;
    QString csvFileName() const;

    QLabel *Label1 = nullptr;
    ThaiDateEdit *Picker1 = nullptr;
    QLabel *Label2 = nullptr;
    ThaiDateEdit *Picker2 = nullptr;
    QLabel *Label31 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QPushButton *SpeedButton3 = nullptr; // process
    QPushButton *SpeedButton4 = nullptr; // report
    QPushButton *Button2 = nullptr;      // CSV
    QPushButton *SpeedButton2 = nullptr; // exit
    RadioGroup *RadioGroup1 = nullptr;   // all products / names beginning with Edit1
    QLabel *Label13 = nullptr;
    QLineEdit *Edit1 = nullptr;
    RadioGroup *RadioGroup2 = nullptr; // all lots / lots beginning with Edit2
    QLabel *Label14 = nullptr;
    QLineEdit *Edit2 = nullptr;
    RadioGroup *RadioGroup3 = nullptr; // order by bill / product
    QLabel *Label5 = nullptr;
    QLabel *Label8 = nullptr; // total difference
    QTableView *DBGrid1 = nullptr;

public slots:
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button2Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Edit1KeyPress();
    void DBGrid1CellClick(const QModelIndex &index);

protected:
    void FormActivate() override;

private:
    void DataSource1DataChange();
    ResultTable m_rows;
    Money m_difference;
    ResultModel *m_model = nullptr;
};
