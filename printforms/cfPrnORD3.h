#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Purchase order of the Tmpord tables, kinds 5 and 6.
class TfPrnORD3 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnORD3(QObject *parent = nullptr);
};

extern QPointer<TfPrnORD3> fPrnORD3;
