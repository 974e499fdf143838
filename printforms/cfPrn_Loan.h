#pragma once

#include "printforms/cfPrnDO8.h"

// Goods-loan slip: the Letter sales document of TfPrnDO8 under the title "ใบยืมสินค้า" in every
// language, kind and purpose. The program keeps one idle instance from its start.
class TfPrn_Loan : public TfPrnDO8
{
    Q_OBJECT
public:
    explicit TfPrn_Loan(QObject *parent = nullptr);

protected:
    void afterStationery() override;
};

extern QPointer<TfPrn_Loan> fPrn_Loan;
