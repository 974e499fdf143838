/*
 * Gives SlipForm its named layout; the global pointer turns null on deletion.
 */
#include "printforms/cfPos_Slip_Detail.h"

QPointer<TfPos_Slip_Detail> fPos_Slip_Detail;

TfPos_Slip_Detail::TfPos_Slip_Detail(QObject *parent)
    : SlipForm(*FindSlipLayout(QStringLiteral("TfPos_Slip_Detail")), parent)
{
    fPos_Slip_Detail = this;
}
