/*
 * Gives the half-letter receipt a design with another title, first column, description field, type
 * size, remark and source of totals; the base class does the printing.
 */
#include "printforms/cfprnDO4sf_Zellko.h"

namespace
{
TfprnDO4s_cus::HalfLetterDesign zellko()
{
    TfprnDO4s_cus::HalfLetterDesign d;
    d.deliveryTitle = QStringLiteral("ใบส่งของชั่วคราว");
    d.alwaysItemNumbers = true;
    d.attributeField = QStringLiteral("ATTRIB2");
    d.valuePt = 14;
    d.footerNotice = QStringLiteral("สินค้าซื้อแล้วไม่รับคืน");
    d.ownTotals = true;
    return d;
}
} // namespace

TfprnDO4sf_Zellko::TfprnDO4sf_Zellko(QObject *parent)
    : TfprnDO4s_cus(QStringLiteral("TfprnDO4sf_Zellko"), zellko(), parent)
{
}
