/*
 * Binds the base form to the layout of its own name, then publishes itself as newest instance.
 */
#include "printforms/cfPrnDO8Xnew_page.h"

QPointer<TfPrnDO8Xnew_page> fPrnDO8Xnew_page;

TfPrnDO8Xnew_page::TfPrnDO8Xnew_page(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8Xnew_page")), parent)
{
    fPrnDO8Xnew_page = this;
}
