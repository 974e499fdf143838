/*
 * Feeds the layout of this name to SlipForm; the global pointer watches the newest slip without
 * owning it.
 */
#include "printforms/cfPos_Slip_Detail25_label.h"

QPointer<TfPos_Slip_Detail25_label> fPos_Slip_Detail25_label;

TfPos_Slip_Detail25_label::TfPos_Slip_Detail25_label(QObject *parent)
    : SlipForm(*FindSlipLayout(QStringLiteral("TfPos_Slip_Detail25_label")), parent)
{
    fPos_Slip_Detail25_label = this;
}
