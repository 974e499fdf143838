/*
 * Creates the shared form from its named layout and points the global at it.
 */
#include "printforms/cfprnDO4s.h"

QPointer<TfprnDO4s> fprnDO4s;

TfprnDO4s::TfprnDO4s(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfprnDO4s")), parent)
{
    fprnDO4s = this;
}
