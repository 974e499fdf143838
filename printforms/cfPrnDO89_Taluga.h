#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// A shop's own Letter sales document with its own totals from the stored lines, printed with
// the amount in words on every page.
class TfPrnDO89_Taluga : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO89_Taluga(QObject *parent = nullptr);

protected:
    void afterStationery() override;
};

extern QPointer<TfPrnDO89_Taluga> fPrnDO89_Taluga;
