#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Older Letter sales document numbering its lines, with the total quantity.
class TPrnDO9 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TPrnDO9(QObject *parent = nullptr);
};

extern QPointer<TPrnDO9> PrnDO9;
