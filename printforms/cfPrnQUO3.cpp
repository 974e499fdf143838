/*
 * Supplies the layout by name and leaves all behaviour to the base form.
 */
#include "printforms/cfPrnQUO3.h"

QPointer<TfPrnQUO3> fPrnQUO3;

TfPrnQUO3::TfPrnQUO3(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnQUO3")), parent)
{
    fPrnQUO3 = this;
}
