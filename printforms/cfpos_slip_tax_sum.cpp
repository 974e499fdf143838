/*
 * Selects the cash-and-change summary of the VAT slip under its own name.
 */
#include "printforms/cfpos_slip_tax_sum.h"

Tfpos_slip_tax_sum::Tfpos_slip_tax_sum(QObject *parent)
    : TfPos_Slip_Detail_Vat(QStringLiteral("Tfpos_slip_tax_sum"), Summary::CashAndChange, parent)
{
}
