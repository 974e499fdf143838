#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Half-letter sales document; the first column is the running item number or the product code by PrintItemCodeFlag.
class TfprnDO4s : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfprnDO4s(QObject *parent = nullptr);
};

extern QPointer<TfprnDO4s> fprnDO4s;
