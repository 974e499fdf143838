/*
 * Adds only a layout name and a global pointer to the base form.
 */
#include "printforms/cfPrnDO9.h"

QPointer<TfPrnDO9> fPrnDO9;

TfPrnDO9::TfPrnDO9(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO9")), parent)
{
    fPrnDO9 = this;
}
