/*
 * Passes its named layout to the base; PrnQUO3 never owns the form.
 */
#include "printforms/cPrnQUO3.h"

QPointer<TPrnQUO3> PrnQUO3;

TPrnQUO3::TPrnQUO3(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TPrnQUO3")), parent)
{
    PrnQUO3 = this;
}
