#pragma once

#include "printforms/sliplayout.h"

#include <QPointer>

// The 2.5-inch detail slip with the customer's address.
class TfPos_Slip_Detail25_add : public SlipForm
{
    Q_OBJECT
public:
    explicit TfPos_Slip_Detail25_add(QObject *parent = nullptr);
};

extern QPointer<TfPos_Slip_Detail25_add> fPos_Slip_Detail25_add;
