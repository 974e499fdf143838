#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The 3-inch summary counter slip: shop, customer, the bill's grand total, cash and change.
class TfPos_Slip_Sum : public SlipForm
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Sum(QObject *parent = nullptr);
};

extern QPointer<TfPos_Slip_Sum> fPos_Slip_Sum;
