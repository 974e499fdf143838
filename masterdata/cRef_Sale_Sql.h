#pragma once

#include "masterdata/registerform.h"

// The staff register; as a pick-list it hands the chosen salesperson to the purchase form
// (mode "1") or to the trade-document form (mode "2").
class TRef_Sale_Sql : public TRegisterForm
{
    Q_OBJECT
public:
    explicit TRef_Sale_Sql(QWidget *parent = nullptr);

public slots:
    void SpeedButton9Click(); // envelope

protected:
    void addDefaults() override;
    bool servesMode(const QString &mode) const override;
    bool cancelEndsPickList() const override { return false; }
    void OpenEnvelope() override { SpeedButton9Click(); }
};
