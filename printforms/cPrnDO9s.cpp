/*
 * Only the layout name sets this form up; PrnDO9s follows the latest.
 */
#include "printforms/cPrnDO9s.h"

QPointer<TPrnDO9s> PrnDO9s;

TPrnDO9s::TPrnDO9s(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO9s")), parent)
{
    PrnDO9s = this;
}
