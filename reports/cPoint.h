#pragma once

#include "reports/reorderpoint.h"
#include "reports/reportwindow.h"
#include "reports/resulttable.h"

class RadioGroup;
class QPushButton;
class ReportForm;

// The printout of the products at their reorder point.
class TPoint : public ReportWindow
{
    Q_OBJECT
public:
    explicit TPoint(QWidget *parent = nullptr);

    const ResultTable &printedRows() const { return m_below; }
    const ResultTable &allRows() const { return m_all; }
    // Reads the movement totals and the products afresh: documents saved since the window opened count.
    bool prepareReport();
    void buildPrintout(ReportForm &report) const;

    RadioGroup *RadioGroup1 = nullptr;
    QPushButton *SpeedButton1 = nullptr; // report
    QPushButton *SpeedButton2 = nullptr; // exit

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    MovementTotals m_totals;
    ResultTable m_all;
    ResultTable m_below;
};
