#include "printforms/cfPrnDO89_Taluga.h"

QPointer<TfPrnDO89_Taluga> fPrnDO89_Taluga;

TfPrnDO89_Taluga::TfPrnDO89_Taluga(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO89_Taluga")), parent)
{
    fPrnDO89_Taluga = this;
}

// No row of its title table prints a subtitle.
void TfPrnDO89_Taluga::afterStationery()
{
    show(QStringLiteral("QRLabel27"), false);
}
