/*
 * Stores a factory under the window's name; no window exists until that factory is called.
 */
#include "pos/registerforms.h"

#include "coreui/formregistry.h"
#include "pos/cref_pos_sys.h"

void registerPosForms()
{
    FormRegistry::instance().add(QStringLiteral("Tref_pos_sys"),
                                 [](QWidget *parent) -> QWidget * { return new Tref_pos_sys(parent); });
}
