#pragma once

#include "printforms/cfprnDO4s_cus.h"

// The point of sale's half-page customer document: a bill as delivery order, receipt or tax
// invoice on the half-letter receipt's page and bands, with its own figures from the bill's
// lines, the running number before each line, the lot text after the name and a fixed
// no-return notice in place of the remark.
class TfprnDO4sf_Zellko : public TfprnDO4s_cus
{
    Q_OBJECT
public:
    explicit TfprnDO4sf_Zellko(QObject *parent = nullptr);
};
