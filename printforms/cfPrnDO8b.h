#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter sales document in larger type.
class TfPrnDO8b : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8b(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO8b> fPrnDO8b;
