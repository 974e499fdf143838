/*
 * Builds the slip from its named layout and records the newest instance globally.
 */
#include "printforms/cPos_Slip_Detail_Vat.h"

QPointer<tPos_Slip_Detail_Vat> Pos_Slip_Detail_Vat;

tPos_Slip_Detail_Vat::tPos_Slip_Detail_Vat(QObject *parent)
    : SlipForm(*FindSlipLayout(QStringLiteral("tPos_Slip_Detail_Vat")), parent)
{
    Pos_Slip_Detail_Vat = this;
}
