#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older bilingual sales document numbering its lines: the number as stored.
class TPrnDO1 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO1(QObject *parent = nullptr);
};

extern QPointer<TPrnDO1> PrnDO1;
