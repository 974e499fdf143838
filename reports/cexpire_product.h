/*
 * Declares the window that searches goods by expiry date and feeds a grid, a printout and a CSV
 * file from one result. The controls are public, so other code can set them and call
 * RunExpiryQuery without a click; the rows are private and go out read-only through result().
 */
#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ReportForm;
class ThaiDateEdit;

// Received lots whose expiry date lies in a range, with what is left of each.
class Texpire_product : public ReportWindow
{
    Q_OBJECT
public:
    explicit Texpire_product(QWidget *parent = nullptr);
    ~Texpire_product() override;

    // The reference shows the rows of the latest query, not a snapshot, and is valid only while
    // the window lives.
    const ResultTable &result() const { return m_rows; }
    void RunExpiryQuery();
    void buildPrintout(ReportForm &report) const;
    QString csvFileName() const;

    RadioGroup *RadioGroup1 = nullptr; // search by
    RadioGroup *RadioGroup2 = nullptr; // order by
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    ThaiDateEdit *Picker1 = nullptr;
    QLabel *Label3 = nullptr;
    ThaiDateEdit *Picker2 = nullptr;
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
    void RadioGroup1Click();
    void Edit1KeyPress();

protected:
    void FormActivate() override;

private:
    void DataSourceDataChange();
    ResultTable m_rows;
    ResultModel *m_model = nullptr;
};
