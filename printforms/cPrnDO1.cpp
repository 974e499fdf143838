/*
 * Looks up its layout by class name and publishes the newest form.
 */
#include "printforms/cPrnDO1.h"

QPointer<TPrnDO1> PrnDO1;

TPrnDO1::TPrnDO1(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO1")), parent)
{
    PrnDO1 = this;
}
