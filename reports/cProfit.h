#pragma once

#include "reports/incomeexpense.h"
#include "reports/reportwindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class ThaiDateEdit;

// What was bought against what was sold in a date range, for one office or all.
class Tprofit : public ReportWindow
{
    Q_OBJECT
public:
    explicit Tprofit(QWidget *parent = nullptr);
    const IncomeExpense &amounts() const { return m_amounts; }
    void SumIncomeExpense();

    QLabel *Label1 = nullptr;
    ThaiDateEdit *Picker1 = nullptr;
    QLabel *Label2 = nullptr;
    ThaiDateEdit *Picker2 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QPushButton *SpeedButton3 = nullptr; // process
    QPushButton *SpeedButton1 = nullptr; // exit
    QLabel *Label4 = nullptr;            // "รายการซื้อสินค้า"
    QLabel *Label7 = nullptr;            // expense
    QLabel *Label5 = nullptr;            // "รายการขายสินค้า"
    QLabel *Label8 = nullptr;            // income
    QLabel *Label6 = nullptr;            // "ส่วนต่าง"
    QLabel *Label9 = nullptr;            // difference

public slots:
    void Picker1Click();
    void SpeedButton3Click();
    void SpeedButton1Click();

protected:
    void FormActivate() override;

private:
    IncomeExpense m_amounts;
};
