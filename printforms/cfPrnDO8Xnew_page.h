#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter sales document with "Page n/N"; the money figures and the amount in words print on the last page.
class TfPrnDO8Xnew_page : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8Xnew_page(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO8Xnew_page> fPrnDO8Xnew_page;
