/*
 * Hands the shared form registry one factory per key, so a sales window is built only when asked
 * for, under the parent passed in.
 */
#include "sales/registerforms.h"

#include "coreui/formregistry.h"
#include "sales/cP_Bill2.h"
#include "sales/ccreditnote1.h"
#include "sales/cmobile.h"

void registerSalesForms()
{
    FormRegistry::instance().add(QStringLiteral("Tmobile"),
                                 [](QWidget *parent) -> QWidget * { return new Tmobile(parent); });
    FormRegistry::instance().add(QStringLiteral("Tcreditnote1"),
                                 [](QWidget *parent) -> QWidget * { return new Tcreditnote1(parent); });
    registerBillingForms();
}
