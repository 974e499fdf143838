#pragma once

#include "printforms/cfPos_Slip_Detail_Vat.h"

// The tax-summary slip: the 3-inch VAT slip's title, shop, customer and lines, closing with the
// grand total, the cash received and the change (ReceivedAmount, ChangeAmount) and the words of
// the grand total, with the bill's time in the header.
class Tfpos_slip_tax_sum : public TfPos_Slip_Detail_Vat
{
    Q_OBJECT
public:
    explicit Tfpos_slip_tax_sum(QObject *parent = nullptr);
};
