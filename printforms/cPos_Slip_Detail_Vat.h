#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The older generation's 3-inch VAT slip: lines, the bill's VAT at its own rate and the grand
// total in Thai words.
class tPos_Slip_Detail_Vat : public SlipForm
{
    Q_OBJECT
public:
    explicit tPos_Slip_Detail_Vat(QObject *parent = nullptr);
};

extern QPointer<tPos_Slip_Detail_Vat> Pos_Slip_Detail_Vat;
