/*
 * Builds the paged form from its named layout and publishes it globally.
 */
#include "printforms/cfprnDO4sf_page.h"

QPointer<TfprnDO4sf_page> fprnDO4sf_page;

TfprnDO4sf_page::TfprnDO4sf_page(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfprnDO4sf_page")), parent)
{
    fprnDO4sf_page = this;
}
