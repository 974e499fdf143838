#pragma once

#include "pos/possalescreen.h"

// The simple sale screen: larger type, fewer fields, the walk-in customer button "สด ".
class Tpos_quick : public PosSaleScreen
{
    Q_OBJECT
public:
    explicit Tpos_quick(QWidget *parent = nullptr);
};
