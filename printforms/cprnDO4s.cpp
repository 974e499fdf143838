/*
 * Builds the form from its named sales layout and publishes it through the global pointer.
 */
#include "printforms/cprnDO4s.h"

QPointer<TPrnDO4s> PrnDO4s;

TPrnDO4s::TPrnDO4s(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO4s")), parent)
{
    PrnDO4s = this;
}
