#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Deposit receipt: the stored document with its recomputed totals, and the deposit and balance of the stored header.
class TfPrnEARN8 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnEARN8(QObject *parent = nullptr);
};

extern QPointer<TfPrnEARN8> fPrnEARN8;
