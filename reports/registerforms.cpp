/*
 * Fills the shared FormRegistry with one factory per report window, each stored under a text name.
 * Adding an entry creates no window: the constructor runs when the stored function is called with
 * a parent. The functions capture nothing and pass on only that parent, so a window that needs a
 * setting has to read it from elsewhere.
 */
#include "reports/registerforms.h"

#include "coreui/formregistry.h"
#include "reports/cBest_Buy.h"
#include "reports/cPoint.h"
#include "reports/cProfit.h"
#include "reports/cSaleR.h"
#include "reports/c_sTax.h"
#include "reports/cexpire_product.h"
#include "reports/cexport_product.h"
#include "reports/cfind_product_true.h"
#include "reports/crStock_Card_All.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crepSale.h"
#include "reports/crep_history.h"
#include "reports/crep_product_cost.h"
#include "reports/crep_profit.h"
#include "reports/crepcust.h"

// A new report window needs its header above, since new requires the complete class, and an entry
// here. The compiler does not compare the text with the class, so a misspelled or swapped name
// still builds and only shows when the form is asked for.
void registerReportForms()
{
    // Held by reference so that the entries reach the shared registry and not a local copy.
    FormRegistry &r = FormRegistry::instance();
    // Reads ReportBuyOrSale ("0" purchases, "1" sales) when it is created.
    r.add(QStringLiteral("Trbuy_sale_lod"), [](QWidget *parent) { return new Trbuy_sale_lod(parent); });
    r.add(QStringLiteral("Trbuy_sale_lod_sn"), [](QWidget *parent) { return new Trbuy_sale_lod_sn(parent); });
    // Reads ReportByTimeMode at its first activation.
    r.add(QStringLiteral("Trbuy_sale_name"), [](QWidget *parent) { return new Trbuy_sale_name(parent); });
    r.add(QStringLiteral("TfSaleR"), [](QWidget *parent) { return new TfSaleR(parent); });
    r.add(QStringLiteral("TrepSale"), [](QWidget *parent) { return new TrepSale(parent); });
    // The five Trep_history_ windows are separate classes with an entry each, so the name alone
    // picks the variant.
    r.add(QStringLiteral("Trep_history_na"), [](QWidget *parent) { return new Trep_history_na(parent); });
    r.add(QStringLiteral("Trep_history_pro"), [](QWidget *parent) { return new Trep_history_pro(parent); });
    r.add(QStringLiteral("Trep_history_supply"), [](QWidget *parent) { return new Trep_history_supply(parent); });
    r.add(QStringLiteral("Trep_history_cust"), [](QWidget *parent) { return new Trep_history_cust(parent); });
    r.add(QStringLiteral("Trep_history_group"), [](QWidget *parent) { return new Trep_history_group(parent); });
    r.add(QStringLiteral("TrStock_Card_All"), [](QWidget *parent) { return new TrStock_Card_All(parent); });
    r.add(QStringLiteral("Trep_product_cost"), [](QWidget *parent) { return new Trep_product_cost(parent); });
    r.add(QStringLiteral("Trep_product_cost_temp"), [](QWidget *parent) { return new Trep_product_cost_temp(parent); });
    r.add(QStringLiteral("Trep_profit"), [](QWidget *parent) { return new Trep_profit(parent); });
    r.add(QStringLiteral("Trepcust"), [](QWidget *parent) { return new Trepcust(parent); });
    r.add(QStringLiteral("Trepsupply"), [](QWidget *parent) { return new Trepsupply(parent); });
    r.add(QStringLiteral("Texpire_product"), [](QWidget *parent) { return new Texpire_product(parent); });
    // Reads BestKind (0 most bought, 1 best sold) when it is created.
    r.add(QStringLiteral("TBest_Buy"), [](QWidget *parent) { return new TBest_Buy(parent); });
    // Reads VatReportSide (0 input VAT, 1 output VAT) when it is created.
    r.add(QStringLiteral("TsTax"), [](QWidget *parent) { return new TsTax(parent); });
    // Not the same window as Trep_profit above: the two names differ by a few letters but create
    // different classes.
    r.add(QStringLiteral("Tprofit"), [](QWidget *parent) { return new Tprofit(parent); });
    r.add(QStringLiteral("Texport_product"), [](QWidget *parent) { return new Texport_product(parent); });
    r.add(QStringLiteral("Tfind_product_true"), [](QWidget *parent) { return new Tfind_product_true(parent); });
    r.add(QStringLiteral("TPoint"), [](QWidget *parent) { return new TPoint(parent); });
}
