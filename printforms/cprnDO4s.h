#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older half-letter sales document numbering its lines: Thai only, the office of the document.
class TPrnDO4s : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO4s(QObject *parent = nullptr);
};

extern QPointer<TPrnDO4s> PrnDO4s;
