#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The 2.5-inch summary slip: shop, customer, grand total, cash and change, no lines.
class TfPos_Slip_Sum25 : public SlipForm
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Sum25(QObject *parent = nullptr);
};

extern QPointer<TfPos_Slip_Sum25> fPos_Slip_Sum25;
