/*
 * Constructs the shared sales form with its own layout and remembers the instance.
 */
#include "printforms/cfPrnEARN8.h"

QPointer<TfPrnEARN8> fPrnEARN8;

TfPrnEARN8::TfPrnEARN8(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnEARN8")), parent)
{
    fPrnEARN8 = this;
}
