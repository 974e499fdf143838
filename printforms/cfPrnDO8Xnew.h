#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// The big-font pre-printed document set; it breaks pages where TfPrnDO8Xnew_page does.
class TfPrnDO8Xnew : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8Xnew(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO8Xnew> fPrnDO8Xnew;
