#pragma once

#include "printforms/printformbase.h"
#include "printforms/printtotals.h"
#include "printforms/salesprintdata.h"

#include <QPointer>

// An installation's half-letter receipt. Its first column is the running item number or the
// product code by PrintItemCodeFlag; it recomputes the totals from the stored lines in the
// half-letter receipt variant but prints the document form's figures. The program keeps one
// idle instance from its start.
class TfprnDO4s_cus : public PrintFormBase
{
    Q_OBJECT
public:
    explicit TfprnDO4s_cus(QObject *parent = nullptr);

    const PrintTotals &computedTotals() const { return m_totals; }
    const SalesPrintData &data() const { return m_data; }

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void buildLayout();
    void ComputePrintTotals();

    SalesPrintData m_data;
    PrintTotals m_totals;
    int m_kind = 0;
};

extern QPointer<TfprnDO4s_cus> fprnDO4s_cus;
