#pragma once

#include "printforms/saleslayout.h"

// The billing notice of one sale on Letter with "Page n/N"; the figures and the amount in words
// print on the last page only.
class TfPrnDO8_Rukka : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfPrnDO8_Rukka(QObject *parent = nullptr);

protected:
    void afterStationery() override;
};
