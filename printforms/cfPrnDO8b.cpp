/*
 * Takes its whole design from the named layout and registers itself globally.
 */
#include "printforms/cfPrnDO8b.h"

QPointer<TfPrnDO8b> fPrnDO8b;

TfPrnDO8b::TfPrnDO8b(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8b")), parent)
{
    fPrnDO8b = this;
}
