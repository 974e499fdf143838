#include "sales/registerforms.h"

#include "core/formregistry.h"
#include "sales/cP_Bill2.h"
#include "sales/cmobile.h"

void registerSalesForms()
{
    FormRegistry::instance().add(QStringLiteral("Tmobile"),
                                 [](QWidget *parent) -> QWidget * { return new Tmobile(parent); });
    registerBillingForms();
}
