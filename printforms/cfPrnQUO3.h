#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Quotation of the Quotation tables, kinds 7 and 8.
class TfPrnQUO3 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnQUO3(QObject *parent = nullptr);
};

extern QPointer<TfPrnQUO3> fPrnQUO3;
