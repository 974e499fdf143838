#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter document set for stationery that carries the shop's name, logo and titles: data only.
class TfPrnNalvo8new : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnNalvo8new(QObject *parent = nullptr);
};

extern QPointer<TfPrnNalvo8new> fPrnNalvo8new;
