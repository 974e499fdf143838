#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The 3-inch detailed counter slip: every line with quantity, unit price and amount, then the
// bill's total, discount, VAT (on a VAT bill), grand total, cash and change.
class TfPos_Slip_Detail : public SlipForm
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Detail(QObject *parent = nullptr);
};

extern QPointer<TfPos_Slip_Detail> fPos_Slip_Detail;
