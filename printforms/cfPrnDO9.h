#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter sales document numbering its lines across all pages.
class TfPrnDO9 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO9(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO9> fPrnDO9;
