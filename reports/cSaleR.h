/*
 * Declares a report window that keeps the outcome of its last run in a table, totals and a copy of
 * the parameters used. The run slot replaces all three; the printout and the export then read them
 * without calculating again. The accessors give direct access to the live widgets and data, not to
 * copies.
 */
#pragma once

#include "reports/commission.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"

// Pointers are all this header needs of these widgets, so their full headers stay in the .cpp.
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class ThaiDateEdit;

// Salesperson commission over the sales documents of a date range.
class TfSaleR : public ReportWindow
{
    Q_OBJECT
public:
    explicit TfSaleR(QWidget *parent = nullptr);
    ~TfSaleR() override;

    // Refers to the live table, so its contents change with the next run.
    const ResultTable &result() const { return m_result; }
    const CommissionTotals &totals() const { return m_totals; }
    bool rowsFound() const { return m_rowsFound; }
    ThaiDateEdit *Picker1() const { return m_picker1; }
    ThaiDateEdit *Picker2() const { return m_picker2; }
    // Any nonzero index gives the second button: basis(0) is the bill date, basis(1) the due date.
    QRadioButton *basis(int i) const { return i ? m_dueBasis : m_billBasis; }
    QRadioButton *view(int i) const { return i ? m_viewOne : m_viewAll; }
    QComboBox *ComboBox1() const { return m_names; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *reportButton() const { return m_report; }
    QPushButton *csvButton() const { return m_csv; }
    QTableView *grid() const { return m_grid; }
    QLabel *startLabel() const { return m_startLabel; }
    QLabel *totalSalesLabel() const { return m_totalSales; }
    QLabel *totalComLabel() const { return m_totalCom; }

    void qMak(ReportForm &report) const;
    QString csvFileName() const;

public slots:
    void RunCommissionReport();
    void RadioGroup2Click();
    void RadioGroup1Click();
    void Picker1Change();
    void DBGrid1CellClick(int row);
    void ReportClick();
    void ExportCsvClick();
    void ExitClick();

protected:
    void FormActivate() override;

private:
    void updateButtons();
    void setViewAll();

    // Set after each run; RadioGroup1Click checks it before allowing one salesperson.
    bool m_rowsFound = false;
    ResultTable m_result;
    CommissionTotals m_totals;
    // Filters of the last run, which may differ from what the widgets show now.
    CommissionParams m_ran;
    // Points at m_result, so the destructor detaches the grid from it.
    ResultModel *m_gridModel = nullptr;

    QGroupBox *m_basisGroup = nullptr;
    QRadioButton *m_billBasis = nullptr;
    QRadioButton *m_dueBasis = nullptr;
    QLabel *m_startLabel = nullptr;
    QLabel *m_endLabel = nullptr;
    ThaiDateEdit *m_picker1 = nullptr;
    ThaiDateEdit *m_picker2 = nullptr;
    QGroupBox *m_viewGroup = nullptr;
    QRadioButton *m_viewAll = nullptr;
    QRadioButton *m_viewOne = nullptr;
    QGroupBox *m_nameGroup = nullptr;
    QComboBox *m_names = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_exit = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_totalSalesCaption = nullptr;
    QLabel *m_totalComCaption = nullptr;
    QLabel *m_totalSales = nullptr;
    QLabel *m_totalCom = nullptr;
};
