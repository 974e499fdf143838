/*
 * Fills the shared FormRegistry with one factory per settings window, so no window is built until
 * its key is passed to create().
 */
#include "coreui/settingsforms.h"

#include "coreui/cAboutMe.h"
#include "coreui/cCut_Lankor.h"
#include "coreui/cRef_Office_Sql.h"
#include "coreui/cRef_Print.h"
#include "coreui/cRef_Sys_Sql.h"
#include "coreui/ccheck_head.h"
#include "coreui/formregistry.h"

void registerSettingsForms()
{
    FormRegistry &r = FormRegistry::instance();
    // Each key must match the string callers pass to create(). The parent given there owns the new
    // window; with a null parent the caller does.
    r.add(QStringLiteral("TRef_Sys_Sql"), [](QWidget *parent) -> QWidget * { return new TRef_Sys_Sql(parent); });
    r.add(QStringLiteral("TRef_Office_Sql"), [](QWidget *parent) -> QWidget * { return new TRef_Office_Sql(parent); });
    r.add(QStringLiteral("TRef_Print"), [](QWidget *parent) -> QWidget * { return new TRef_Print(parent); });
    r.add(QStringLiteral("Tcheck_head"), [](QWidget *parent) -> QWidget * { return new Tcheck_head(parent); });
    r.add(QStringLiteral("TCut_Lankor"), [](QWidget *parent) -> QWidget * { return new TCut_Lankor(parent); });
    r.add(QStringLiteral("TAboutMe"), [](QWidget *parent) -> QWidget * { return new TAboutMe(parent); });
}
