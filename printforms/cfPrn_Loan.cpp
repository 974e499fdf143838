#include "printforms/cfPrn_Loan.h"

QPointer<TfPrn_Loan> fPrn_Loan;

TfPrn_Loan::TfPrn_Loan(QObject *parent) : TfPrnDO8(QStringLiteral("TfPrn_Loan"), parent)
{
    fPrn_Loan = this;
}

void TfPrn_Loan::afterStationery()
{
    setText(QStringLiteral("QRLabel1"), QStringLiteral("ใบยืมสินค้า"));
    setText(QStringLiteral("QRLabel27"), {});
}
