/*
 * Holds the one list of column names that trade document headers have in common, 34 in all, handed
 * out by reference to its callers.
 */
#include "core/headercolumns.h"

const QStringList &tradeHeaderColumns()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order matters as much as the names, because values may be matched to it by
    // position.
    static const QStringList c = {
        QStringLiteral("inv_no"),   QStringLiteral("of_no"),     QStringLiteral("ret_no"),    QStringLiteral("ref_bill"),
        QStringLiteral("p_bill"),   QStringLiteral("inv_type"),  QStringLiteral("inv_date"),  QStringLiteral("inv_time"),
        QStringLiteral("warn_date"), QStringLiteral("ret_date"), QStringLiteral("cust_no"),   QStringLiteral("cust_name"),
        QStringLiteral("cust_card"), QStringLiteral("sale_no"),  QStringLiteral("sale_name"), QStringLiteral("ref_order"),
        QStringLiteral("tax_rate"), QStringLiteral("total"),     QStringLiteral("tax"),       QStringLiteral("sum_total"),
        QStringLiteral("due_date"), QStringLiteral("get_bill"),  QStringLiteral("fg_bill"),   QStringLiteral("get_money"),
        QStringLiteral("fg_money"), QStringLiteral("money_ok"),  QStringLiteral("fg_ok"),     QStringLiteral("cust_cre"),
        QStringLiteral("cust_disc"), QStringLiteral("earn"),     QStringLiteral("discount"),  QStringLiteral("fp"),
        QStringLiteral("fg_end"),   QStringLiteral("fg_bye")};
    return c;
}
