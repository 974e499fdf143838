#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// One shop's pre-printed stationery: values only, whatever kind and purpose are asked for.
class TfPrnDODunmoor8Xnew : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDODunmoor8Xnew(QObject *parent = nullptr);

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;
    void afterSetUp() override;

private:
    void detail(ReportBand &band, bool &printBand);
};

extern QPointer<TfPrnDODunmoor8Xnew> fPrnDODunmoor8Xnew;
