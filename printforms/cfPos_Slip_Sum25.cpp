/*
 * Its layout is chosen by name alone; the global pointer holds the latest.
 */
#include "printforms/cfPos_Slip_Sum25.h"

QPointer<TfPos_Slip_Sum25> fPos_Slip_Sum25;

TfPos_Slip_Sum25::TfPos_Slip_Sum25(QObject *parent)
    : SlipForm(*FindSlipLayout(QStringLiteral("TfPos_Slip_Sum25")), parent)
{
    fPos_Slip_Sum25 = this;
}
