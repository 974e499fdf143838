/*
 * Hands its named layout to SalesLayoutForm, then becomes the current PrnDO2.
 */
#include "printforms/cPrnDO2.h"

QPointer<TPrnDO2> PrnDO2;

TPrnDO2::TPrnDO2(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO2")), parent)
{
    PrnDO2 = this;
}
