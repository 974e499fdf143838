#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// The long box label: the way bill with the shop's header and every line of the document in
// the order it was entered.
class Tfprncover8 : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit Tfprncover8(QObject *parent = nullptr);

protected:
    void afterSetUp() override;

private:
    void detail(ReportBand &band, bool &printBand);
};

extern QPointer<Tfprncover8> fprncover8;
