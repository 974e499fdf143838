#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older half-letter sales document with the product code: Thai only, the office of the document.
class TPrnDO9s : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO9s(QObject *parent = nullptr);
};

extern QPointer<TPrnDO9s> PrnDO9s;
