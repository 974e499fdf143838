/*
 * Builds the form from its named layout and publishes it globally.
 */
#include "printforms/cfprnDO4sf.h"

QPointer<TfprnDO4sf> fprnDO4sf;

TfprnDO4sf::TfprnDO4sf(QObject *parent) : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfprnDO4sf")), parent)
{
    fprnDO4sf = this;
}
