#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Half-letter delivery note or requisition: quantities only, no money anywhere.
class TfPrnSTORE9s : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnSTORE9s(QObject *parent = nullptr);

protected:
    void afterSetUp() override;

private:
    void detail(ReportBand &band, bool &printBand);
};

extern QPointer<TfPrnSTORE9s> fPrnSTORE9s;
