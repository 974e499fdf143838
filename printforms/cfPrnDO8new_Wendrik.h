#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter delivery layout with loan wording for sales without VAT; the remark replaces the statement.
class TfPrnDO8new_Wendrik : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8new_Wendrik(QObject *parent = nullptr);
};

extern QPointer<TfPrnDO8new_Wendrik> fPrnDO8new_Wendrik;
