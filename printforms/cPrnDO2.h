#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older bilingual sales document with the product code: the number as stored.
class TPrnDO2 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO2(QObject *parent = nullptr);
};

extern QPointer<TPrnDO2> PrnDO2;
