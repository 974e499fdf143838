/*
 * Fills the shared FormRegistry with eleven small factories, each tying a class-name string to a
 * lambda that builds that window under a given parent. No window is built while registering; one
 * comes into being when its lambda is called.
 */
#include "masterdata/registerforms.h"

#include "coreui/formregistry.h"
#include "masterdata/cRef_Cust_Sql.h"
#include "masterdata/cRef_How.h"
#include "masterdata/cRef_Part_Sql.h"
#include "masterdata/cRef_Sale_Sql.h"
#include "masterdata/cRef_Supply_Sql.h"
#include "masterdata/cRef_declare.h"
#include "masterdata/cScale.h"
#include "masterdata/cfscale_mix.h"
#include "masterdata/cfsuit_product.h"
#include "masterdata/cprint_barcode.h"
#include "masterdata/csearch.h"

void registerMasterdataForms()
{
    FormRegistry &r = FormRegistry::instance();
    // The key is plain text: after a class is renamed the compiler complains about the lambda but
    // not about the string, so the two must be kept in step by hand. The lambdas capture nothing
    // and stay valid after this function returns.
    r.add(QStringLiteral("TRef_Part_Sql"), [](QWidget *parent) { return new TRef_Part_Sql(parent); });
    r.add(QStringLiteral("TRef_Cust_Sql"), [](QWidget *parent) { return new TRef_Cust_Sql(parent); });
    r.add(QStringLiteral("TRef_Supply_Sql"), [](QWidget *parent) { return new TRef_Supply_Sql(parent); });
    r.add(QStringLiteral("Tprint_barcode"), [](QWidget *parent) { return new Tprint_barcode(parent); });
    r.add(QStringLiteral("Tfscale"), [](QWidget *parent) { return new Tfscale(parent); });
    r.add(QStringLiteral("Tfscale_mix"), [](QWidget *parent) { return new Tfscale_mix(parent); });
    r.add(QStringLiteral("TRef_How"), [](QWidget *parent) { return new TRef_How(parent); });
    r.add(QStringLiteral("Tfsuit_product"), [](QWidget *parent) { return new Tfsuit_product(parent); });
    r.add(QStringLiteral("TRef_declare"), [](QWidget *parent) { return new TRef_declare(parent); });
    r.add(QStringLiteral("Tsearch"), [](QWidget *parent) { return new Tsearch(parent); });
    r.add(QStringLiteral("TRef_Sale_Sql"), [](QWidget *parent) { return new TRef_Sale_Sql(parent); });
}
