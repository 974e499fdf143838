/*
 * The layout found by name drives this form; PrnDO9 tracks the latest.
 */
#include "printforms/cPrnDO9.h"

QPointer<TPrnDO9> PrnDO9;

TPrnDO9::TPrnDO9(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnDO9")), parent)
{
    PrnDO9 = this;
}
