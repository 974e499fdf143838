#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The 2.5-inch detail slip without the customer's address, with the shop's exchange terms,
// printed at the paper's corner.
class TfPos_Slip_Detail25_label : public SlipForm
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Detail25_label(QObject *parent = nullptr);
};

extern QPointer<TfPos_Slip_Detail25_label> fPos_Slip_Detail25_label;
