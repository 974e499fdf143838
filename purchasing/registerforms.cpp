#include "purchasing/registerforms.h"

#include "core/formregistry.h"
#include "purchasing/cInstock.h"

void registerPurchasingForms()
{
    FormRegistry::instance().add(QStringLiteral("Tinstock"), [](QWidget *parent) -> QWidget * { return new Tinstock(parent); });
}
