/*
 * Declares the line listing window that adds serial numbers and a search on the second one. The
 * user's inputs become LineListingParams through params(), a run refills m_result and m_totals,
 * and the grid, layouts and CSV export work from those two. Widget accessors return plain pointers
 * that stay owned by the window.
 */
#pragma once

#include "reports/linelisting.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/totalsrow.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ThaiDateEdit;

// The purchase or sale line listing with the serial numbers of each line; on sales it can be
// narrowed to the lines of one second serial number. Mode from ReportBuyOrSale.
class Trbuy_sale_lod_sn : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_lod_sn(QWidget *parent = nullptr);
    ~Trbuy_sale_lod_sn() override;

    bool isSales() const { return m_sales; }
    const ResultTable &result() const { return m_result; }
    const LineListingTotals &totals() const { return m_totals; }

    ThaiDateEdit *beginPicker() const { return m_begin; }
    ThaiDateEdit *endPicker() const { return m_end; }
    QComboBox *officeBox() const { return m_office; }
    QRadioButton *allSerials() const { return m_all; }
    QRadioButton *onlySerial2() const { return m_only; }
    QLineEdit *serialBox() const { return m_serial; }
    QPushButton *runButton() const { return m_run; }
    // n counts from 1, and a number outside the list gives a null pointer.
    QPushButton *reportButton(int n) const { return m_reports.value(n - 1); }
    QPushButton *csvButton() const { return m_csv; }
    QTableView *grid() const { return m_grid; }
    QLabel *totalLabel(int i) const { return m_totalsRow->value(i); }

    void buildLayout(ReportForm &report, int button) const;
    QString csvFileName() const;
    // Public and const, so the request a run would make can be examined without running it.
    LineListingParams params() const;

public slots:
    void RunClick();
    void RadioGroup1Click();
    // Takes a row of m_result; a row out of range is ignored.
    void DBGrid1CellClick(int row);
    void ReportClick(int button);
    void ExportCsvClick();
    void ExitClick();

protected:
    void FormActivate() override;

private:
    void ShowVatOrDiscountTotals();
    void updateButtons();

    bool m_sales = false;
    // Empty until FormActivate reads it from the database.
    QString m_vatFlag;
    // Held by value while m_gridModel keeps its address, which is why the destructor has to detach
    // the grid first.
    ResultTable m_result;
    LineListingTotals m_totals;
    ResultModel *m_gridModel = nullptr;

    ThaiDateEdit *m_begin = nullptr;
    ThaiDateEdit *m_end = nullptr;
    QComboBox *m_office = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_only = nullptr;
    QLineEdit *m_serial = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_exit = nullptr;
    QList<QPushButton *> m_reports;
    QPushButton *m_csv = nullptr;
    QTableView *m_grid = nullptr;
    TotalsRow *m_totalsRow = nullptr;
    QLabel *m_beginLabel = nullptr;
    QLabel *m_endLabel = nullptr;
    QLabel *m_officeLabel = nullptr;
};
