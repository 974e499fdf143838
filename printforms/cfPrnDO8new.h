#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Paged Letter sales document: "Page n/N" of its own layout pass, the figures and the amount
// in words on the last page, the remark over the closing line.
class TfPrnDO8new : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8new(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO8new> fPrnDO8new;
