/*
 * Looks up its layout by class name and records the newest instance globally.
 */
#include "printforms/cfPrnDO8Xnew.h"

QPointer<TfPrnDO8Xnew> fPrnDO8Xnew;

TfPrnDO8Xnew::TfPrnDO8Xnew(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8Xnew")), parent)
{
    fPrnDO8Xnew = this;
}
