#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older Letter sales document: Thai only, the office of the document.
class TPrnDO8 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO8(QObject *parent = nullptr);
};

extern QPointer<TPrnDO8> PrnDO8;
