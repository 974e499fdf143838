/*
 * Registers a factory under the window's name, so the window is built only on request, then adds
 * the cheque forms.
 */
#include "purchasing/registerforms.h"

#include "coreui/formregistry.h"
#include "purchasing/cInstock.h"
#include "purchasing/cprn_cheque.h"

void registerPurchasingForms()
{
    FormRegistry::instance().add(QStringLiteral("Tinstock"),
                                 [](QWidget *parent) -> QWidget * { return new Tinstock(parent); });
    registerChequeForms();
}
