#pragma once

#include "core/money.h"
#include "printforms/printformbase.h"
#include "printforms/salesprintdata.h"

#include <QString>

// The credit note that is also a tax invoice, on Letter paper: the credit note's header, its
// lines grouped by the invoice each corrects, and a footer with the old value of those invoices,
// the true value, the credit value, the VAT, the grand total and the grand total in words.
// Old and true value are this form's own sums over the stored lines; credit value, VAT and grand
// total are the credit-note form's figures handed over in the request, so the words always say
// the printed grand total.
class TfprnNOTE8_1_1 : public PrintFormBase
{
    Q_OBJECT
public:
    explicit TfprnNOTE8_1_1(QObject *parent = nullptr);

    // The form's own sums of the last set-up (four-decimal fixed point).
    struct Amounts {
        Money oldValue;   // the referenced invoices' line amounts, each invoice once
        Money sumOfNets;  // credit lines after line discount (negative); net of VAT with prices incl. VAT
        Money vat;        // by the lines' rates and TYPE_VAT
        Money trueValue;  // old value + the credit lines before any VAT is taken out
        Money grandTotal; // sum of nets + VAT
    };
    const Amounts &amounts() const { return m_amounts; }

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;

private:
    void buildLayout();
    bool ComputeAmounts(QString *error);

    SalesPrintData m_data;
    Amounts m_amounts;
    int m_kind = 0;
    PrintPurpose m_purpose = PrintPurpose::Document;
};
