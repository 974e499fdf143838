#pragma once

#include "masterdata/registerform.h"

// The supplier register; as a pick-list it hands the chosen supplier to the purchase form.
class TRef_Supply_Sql : public TRegisterForm
{
    Q_OBJECT
public:
    explicit TRef_Supply_Sql(QWidget *parent = nullptr);

public slots:
    void SpeedButton9Click(); // envelope

protected:
    void addDefaults() override;
    bool servesMode(const QString &mode) const override;
    bool refreshesCaller() const override { return true; }
    void OpenEnvelope() override { SpeedButton9Click(); }
};
