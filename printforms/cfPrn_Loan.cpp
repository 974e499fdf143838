#include "printforms/cfPrn_Loan.h"

QPointer<TfPrn_Loan> fPrn_Loan;

TfPrn_Loan::TfPrn_Loan(QObject *parent) : TfPrnDO8(*FindSalesLayout(QStringLiteral("TfPrn_Loan")), parent)
{
    fPrn_Loan = this;
}

// The slip reads "ใบยืมสินค้า" whatever the kind, purpose and language.
void TfPrn_Loan::afterStationery()
{
    setText(QStringLiteral("QRLabel1"), QStringLiteral("ใบยืมสินค้า"));
    setText(QStringLiteral("QRLabel27"), {});
}
