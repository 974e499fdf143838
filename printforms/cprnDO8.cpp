/*
 * Builds the form from its named sales layout and publishes it through the global pointer.
 */
#include "printforms/cprnDO8.h"

QPointer<TPrnDO8> PrnDO8;

TPrnDO8::TPrnDO8(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO8")), parent)
{
    PrnDO8 = this;
}
