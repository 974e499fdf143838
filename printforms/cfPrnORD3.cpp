/*
 * Passes its named layout to the shared form; the newest instance wins the global.
 */
#include "printforms/cfPrnORD3.h"

QPointer<TfPrnORD3> fPrnORD3;

TfPrnORD3::TfPrnORD3(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnORD3")), parent)
{
    fPrnORD3 = this;
}
