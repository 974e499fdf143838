#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Goods-received note of the order0 tables, kinds 3 and 4.
class TfPrnIN3 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnIN3(QObject *parent = nullptr);
};

extern QPointer<TfPrnIN3> fPrnIN3;
