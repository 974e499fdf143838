#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older quotation: Thai only, the office of the document.
class TPrnQUO3 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnQUO3(QObject *parent = nullptr);
};

extern QPointer<TPrnQUO3> PrnQUO3;
