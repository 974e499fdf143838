#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/vatreport.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class ReportForm;

// The monthly input (side 0) or output (side 1) VAT report; the side is taken from VatReportSide
// when the window is made.
class TsTax : public ReportWindow
{
    Q_OBJECT
public:
    explicit TsTax(QWidget *parent = nullptr);
    ~TsTax() override;

    int side() const { return m_side; }
    const ResultTable &result() const { return m_rows; }
    const VatTotals &totals() const { return m_totals; }
    void RunVatReport();
    void buildPrintout(ReportForm &report) const;
    QString csvFileName() const;

    QLabel *Label1 = nullptr; // month
    QComboBox *ComboBox1 = nullptr;
    QLabel *Label2 = nullptr; // year
    QComboBox *ComboBox2 = nullptr;
    QLabel *Label3 = nullptr; // office
    QComboBox *ComboBox3 = nullptr;
    QPushButton *SpeedButton2 = nullptr; // process
    QPushButton *BitBtn4 = nullptr;      // report
    QPushButton *btnexport = nullptr;
    QPushButton *SpeedButton1 = nullptr; // exit
    QTableView *DBGrid1 = nullptr;
    QLabel *Label4 = nullptr; // "รวมสุทธิ"
    QLabel *Label5 = nullptr; // grand total
    QLabel *Label6 = nullptr; // "รวม"
    QLabel *Label7 = nullptr; // value total
    QLabel *Label8 = nullptr; // VAT total

public slots:
    void SpeedButton2Click();
    void BitBtn4Click();
    void btnexportClick();
    void SpeedButton1Click();

protected:
    void FormActivate() override;

private:
    int m_side = 0;
    ResultTable m_rows;
    VatTotals m_totals;
    ResultModel *m_model = nullptr;
    QString m_ofName;
    QString m_ofTaxId;
};
