#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Letter delivery note or requisition: quantities only, no money anywhere.
class TfPrnSTORE8 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnSTORE8(QObject *parent = nullptr);

protected:
    void afterStationery() override;

private:
    void detail(ReportBand &band, bool &printBand);
};

extern QPointer<TfPrnSTORE8> fPrnSTORE8;
