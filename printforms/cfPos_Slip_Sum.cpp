/*
 * Supplies SlipForm with its named layout and remembers the newest slip.
 */
#include "printforms/cfPos_Slip_Sum.h"

QPointer<TfPos_Slip_Sum> fPos_Slip_Sum;

TfPos_Slip_Sum::TfPos_Slip_Sum(QObject *parent) : SlipForm(*FindSlipLayout(QStringLiteral("TfPos_Slip_Sum")), parent)
{
    fPos_Slip_Sum = this;
}
