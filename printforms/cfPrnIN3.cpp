/*
 * Connects a layout name to the shared form and keeps the newest instance.
 */
#include "printforms/cfPrnIN3.h"

QPointer<TfPrnIN3> fPrnIN3;

TfPrnIN3::TfPrnIN3(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnIN3")), parent)
{
    fPrnIN3 = this;
}
