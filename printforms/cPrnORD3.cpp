/*
 * Joins its named layout to SalesLayoutForm; PrnORD3 clears itself on deletion.
 */
#include "printforms/cPrnORD3.h"

QPointer<TPrnORD3> PrnORD3;

TPrnORD3::TPrnORD3(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnORD3")), parent)
{
    PrnORD3 = this;
}
