/*
 * Declares the window for the purchase or sale line listing. One ResultTable and one
 * LineListingTotals hold the outcome, and buildLayout lays its printed forms over that same state.
 * The accessors give read-only references to the data and plain pointers to widgets.
 */
#pragma once

#include "reports/linelisting.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"
#include "reports/totalsrow.h"

#include <QList>

class QComboBox;
class ThaiDateEdit;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

// The purchase or sale line listing (mode from ReportBuyOrSale: "0" purchases, "1" sales).
class Trbuy_sale_lod : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_lod(QWidget *parent = nullptr);

    bool isSales() const { return m_sales; }
    QString vatFlag() const { return m_vatFlag; }
    // Refers to the member itself, so what a caller sees changes when the table is refilled, and
    // the reference lasts only as long as the window.
    const ResultTable &result() const { return m_result; }
    const LineListingTotals &totals() const { return m_totals; }
    // Inside this class the unqualified name finds this method and hides the global
    // ::BranchFilterValue that other report windows call.
    QString BranchFilterValue(const QString &officeText) const;

    // For tests and the layouts: the widgets a user works with.
    ThaiDateEdit *beginPicker() const { return m_begin; }
    ThaiDateEdit *endPicker() const { return m_end; }
    QComboBox *officeBox() const { return m_office; }
    QPushButton *runButton() const { return m_run; }
    // Counts from 1: n = 1 reads index 0. QList::value returns a null pointer for a number outside
    // the list, so callers should check before using it.
    QPushButton *reportButton(int n) const { return m_reports.value(n - 1); }
    QPushButton *csvButton() const { return m_csv; }
    QTableView *grid() const { return m_grid; }
    QLabel *totalLabel(int i) const { return m_totalsRow->value(i); } // 0 sum .. 4 grand total

    // Lays out one of the five printed layouts over the current result.
    void buildLayout(ReportForm &report, int button) const;
    QString csvFileName() const;

public slots:
    void RunClick();
    void ReportClick(int button);
    void ExportCsvClick();
    void ExitClick();

protected:
    void FormActivate() override;

private:
    void RunLineListing();
    void ShowVatOrDiscountTotals();
    void updateButtons();

    bool m_sales = false;
    QString m_vatFlag;
    QString m_layoutMode = QStringLiteral("1");
    ResultTable m_result;
    LineListingTotals m_totals;
    ResultModel *m_gridModel = nullptr;

    ThaiDateEdit *m_begin = nullptr;
    ThaiDateEdit *m_end = nullptr;
    QComboBox *m_office = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_exit = nullptr;
    QList<QPushButton *> m_reports;
    QPushButton *m_csv = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableView *m_grid = nullptr;
    TotalsRow *m_totalsRow = nullptr;
    QLabel *m_beginLabel = nullptr;
    QLabel *m_endLabel = nullptr;
    QLabel *m_officeLabel = nullptr;
};
