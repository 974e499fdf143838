/*
 * Declares a preview window that owns one set of rows, the report built from them and the printer
 * its preview draws on.
 */
#pragma once

#include "reports/reportwindow.h"
#include "reports/resulttable.h"

#include <memory>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The staff register printout: opens straight into its preview, from which the user prints.
class TrepSale : public ReportWindow
{
    Q_OBJECT
public:
    explicit TrepSale(QWidget *parent = nullptr);
    // Defined in the source file, where QPrinter is a complete type, as destroying its unique_ptr
    // requires.
    ~TrepSale() override;

    const ResultTable &rows() const { return m_rows; }
    ReportForm *report() const { return m_report.get(); }
    QPushButton *printButton() const { return m_print; }

public slots:
    void PrintClick();
    void ExitClick();

private:
    ResultTable m_rows;
    std::unique_ptr<ReportForm> m_report;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_exit = nullptr;
};
