#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older purchase order: Thai only, the office of the document.
class TPrnORD3 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnORD3(QObject *parent = nullptr);
};

extern QPointer<TPrnORD3> PrnORD3;
