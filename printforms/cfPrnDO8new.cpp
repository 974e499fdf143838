/*
 * Hands its named layout to the base form, which does the printing work.
 */
#include "printforms/cfPrnDO8new.h"

QPointer<TfPrnDO8new> fPrnDO8new;

TfPrnDO8new::TfPrnDO8new(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8new")), parent)
{
    fPrnDO8new = this;
}
