/*
 * Starts SlipForm with the layout of this name; a later instance takes over the global pointer.
 */
#include "printforms/cfPos_Slip_Detail25_add.h"

QPointer<TfPos_Slip_Detail25_add> fPos_Slip_Detail25_add;

TfPos_Slip_Detail25_add::TfPos_Slip_Detail25_add(QObject *parent)
    : SlipForm(*FindSlipLayout(QStringLiteral("TfPos_Slip_Detail25_add")), parent)
{
    fPos_Slip_Detail25_add = this;
}
