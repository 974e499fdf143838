#include "sales/documentheader.h"

#include "core/documentkind.h"
#include "core/columnsql.h"
#include "core/headercolumns.h"
#include "platform/db/query.h"

#include <QSqlQuery>

const QStringList &DocumentHeaderRecord::columns()
{
    static const QStringList c = tradeHeaderColumns() + QStringList{QStringLiteral("remark")};
    return c;
}

namespace {

void bindAll(Query &q, const DocumentHeaderRecord &r)
{
    auto b = [&q](const char *col, const QVariant &v) { q.bind(QStringLiteral(":p") + QLatin1String(col), v); };
    b("inv_no", r.inv_no);       b("of_no", r.of_no);         b("ret_no", r.ret_no);     b("ref_bill", r.ref_bill);
    b("p_bill", r.p_bill);       b("inv_type", r.inv_type);   b("inv_date", r.inv_date); b("inv_time", r.inv_time);
    b("warn_date", r.warn_date); b("ret_date", r.ret_date);   b("cust_no", r.cust_no);   b("cust_name", r.cust_name);
    b("cust_card", r.cust_card); b("sale_no", r.sale_no);     b("sale_name", r.sale_name); b("ref_order", r.ref_order);
    b("tax_rate", r.tax_rate.toSql()); b("total", r.total.toSql()); b("tax", r.tax.toSql()); b("sum_total", r.sum_total.toSql());
    b("due_date", r.due_date);   b("get_bill", r.get_bill);   b("fg_bill", r.fg_bill);   b("get_money", r.get_money);
    b("fg_money", r.fg_money);   b("money_ok", r.money_ok);   b("fg_ok", r.fg_ok);       b("cust_cre", r.cust_cre);
    b("cust_disc", r.cust_disc.toSql()); b("earn", r.earn.toSql()); b("discount", r.discount.toSql()); b("fp", r.fp);
    b("fg_end", r.fg_end);       b("fg_bye", r.fg_bye);       b("remark", r.remark);
}

} // namespace

std::optional<DocumentHeaderRecord> DocumentHeaderStore::load(const QSqlDatabase &db, int kind, const QString &invNo,
                                                              QString *error)
{
    Query q(db, QStringLiteral(" select * from %1 where inv_no = :mInv_No ").arg(docKindInfo(kind).headerTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    DocumentHeaderRecord r;
    auto t = [&q](const char *c) { return q.text(QLatin1String(c)); };
    auto m = [&q](const char *c) { return Money::fromVariant(q.value(QLatin1String(c))); };
    auto i = [&q](const char *c) { return q.value(QLatin1String(c)).toInt(); };
    r.inv_no = t("inv_no");     r.of_no = t("of_no");       r.ret_no = t("ret_no");     r.ref_bill = t("ref_bill");
    r.p_bill = t("p_bill");     r.inv_type = t("inv_type"); r.inv_date = t("inv_date"); r.inv_time = t("inv_time");
    r.warn_date = t("warn_date"); r.ret_date = t("ret_date"); r.cust_no = t("cust_no"); r.cust_name = t("cust_name");
    r.cust_card = t("cust_card"); r.sale_no = t("sale_no"); r.sale_name = t("sale_name"); r.ref_order = t("ref_order");
    r.tax_rate = m("tax_rate"); r.total = m("total");       r.tax = m("tax");           r.sum_total = m("sum_total");
    r.due_date = t("due_date"); r.get_bill = t("get_bill"); r.fg_bill = i("fg_bill");   r.get_money = t("get_money");
    r.fg_money = i("fg_money"); r.money_ok = t("money_ok"); r.fg_ok = i("fg_ok");       r.cust_cre = t("cust_cre");
    r.cust_disc = m("cust_disc"); r.earn = m("earn");       r.discount = m("discount"); r.fp = t("fp");
    r.fg_end = t("fg_end");     r.fg_bye = t("fg_bye");     r.remark = t("remark");
    return r;
}

bool DocumentHeaderStore::insert(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error)
{
    Query q(db, ColumnSql::insert(docKindInfo(kind).headerTable, DocumentHeaderRecord::columns(), QStringLiteral(":p")));
    bindAll(q, r);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

bool DocumentHeaderStore::update(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error)
{
    Query q(db, QStringLiteral(" update %1 set %2 where inv_no = :mKey")
                    .arg(docKindInfo(kind).headerTable, ColumnSql::assignments(DocumentHeaderRecord::columns(), QStringLiteral(":p"))));
    bindAll(q, r);
    q.bind(QStringLiteral(":mKey"), r.inv_no);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    if (q.numRowsAffected() == 0) {
        if (error)
            *error = QStringLiteral("document %1 not found").arg(r.inv_no);
        return false;
    }
    return true;
}

bool DocumentHeaderStore::writeTotals(const QSqlDatabase &db, int kind, const QString &invNo, Money net,
                                      Money billDiscount, Money vat, Money grand, QString *error)
{
    Query q(db, QStringLiteral(" update %1 set total = :mTotal, discount = :mDiscount, tax = :mTax, sum_total = :mSum_Total "
                               " where inv_no = :mInv_No").arg(docKindInfo(kind).headerTable));
    q.bind(QStringLiteral(":mTotal"), net.toSql()).bind(QStringLiteral(":mDiscount"), billDiscount.toSql());
    q.bind(QStringLiteral(":mTax"), vat.toSql()).bind(QStringLiteral(":mSum_Total"), grand.toSql());
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}
