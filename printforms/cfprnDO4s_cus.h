#pragma once

#include "printforms/printformbase.h"
#include "printforms/printtotals.h"
#include "printforms/salesprintdata.h"

#include <QPointer>

// An installation's half-letter receipt (8.5 x 5.5 in): compact header, one line per sale line,
// a one-row totals footer with the words and two signatures. Its first column is the running
// item number or the product code by PrintItemCodeFlag; it recomputes the totals from the stored
// lines in the half-letter receipt variant but prints the caller's figures. The program
// keeps one idle instance from its start. Other half-letter documents are this layout with a
// few differences (HalfLetterDesign).
class TfprnDO4s_cus : public PrintFormBase
{
    Q_OBJECT
public:
    explicit TfprnDO4s_cus(QObject *parent = nullptr);

    // Where a half-letter document of the family differs from the receipt.
    struct HalfLetterDesign {
        QString deliveryTitle = QStringLiteral("ใบส่งของ"); // kind 1, purpose 1, Thai
        bool alwaysItemNumbers = false;                    // the first column is always the running number
        QString attributeField = QStringLiteral("ATTRIB"); // the description is PRO_NAME + " " + this
        double valuePt = 12;                               // CordiaUPC size of line values and footer figures
        QString footerNotice;                              // a fixed notice in place of the remark
        // Figures computed from the stored lines by the counter's rule (the bill's stored
        // sum_total), instead of the document form's hand-over.
        bool ownTotals = false;
    };

    const PrintTotals &computedTotals() const { return m_totals; }
    const SalesPrintData &data() const { return m_data; }

protected:
    TfprnDO4s_cus(const QString &className, const HalfLetterDesign &design, QObject *parent);
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void buildLayout();
    void ComputePrintTotals();

    HalfLetterDesign m_design;
    SalesPrintData m_data;
    PrintTotals m_totals;
    int m_kind = 0;
    PrintPurpose m_purpose = PrintPurpose::DocumentSet;
};

extern QPointer<TfprnDO4s_cus> fprnDO4s_cus;
