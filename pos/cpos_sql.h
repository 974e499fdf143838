#pragma once

#include "pos/possalescreen.h"

// The detailed sale screen: address, card, salesperson and line detail fields, line discount.
class Tpos_sql : public PosSaleScreen
{
    Q_OBJECT
public:
    explicit Tpos_sql(QWidget *parent = nullptr);
};
