#include "core/documentrecord.h"

#include "platform/db/query.h"
#include "platform/db/row.h"

namespace {

using R = TradeHeaderRecord;

struct Field {
    const char *name;
    QString R::*text = nullptr;
    Money R::*money = nullptr;
    int R::*number = nullptr;
};

Field t(const char *n, QString R::*m) { return {n, m, nullptr, nullptr}; }
Field m(const char *n, Money R::*p) { return {n, nullptr, p, nullptr}; }
Field i(const char *n, int R::*p) { return {n, nullptr, nullptr, p}; }

// Insert order; remark last, outside the shared columns.
const QList<Field> &fields()
{
    static const QList<Field> f = {
        t("inv_no", &R::inv_no),       t("of_no", &R::of_no),         t("ret_no", &R::ret_no),
        t("ref_bill", &R::ref_bill),   t("p_bill", &R::p_bill),       t("inv_type", &R::inv_type),
        t("inv_date", &R::inv_date),   t("inv_time", &R::inv_time),   t("warn_date", &R::warn_date),
        t("ret_date", &R::ret_date),   t("cust_no", &R::cust_no),     t("cust_name", &R::cust_name),
        t("cust_card", &R::cust_card), t("sale_no", &R::sale_no),     t("sale_name", &R::sale_name),
        t("ref_order", &R::ref_order), m("tax_rate", &R::tax_rate),   m("total", &R::total),
        m("tax", &R::tax),             m("sum_total", &R::sum_total), t("due_date", &R::due_date),
        t("get_bill", &R::get_bill),   i("fg_bill", &R::fg_bill),     t("get_money", &R::get_money),
        i("fg_money", &R::fg_money),   t("money_ok", &R::money_ok),   i("fg_ok", &R::fg_ok),
        t("cust_cre", &R::cust_cre),   m("cust_disc", &R::cust_disc), m("earn", &R::earn),
        m("discount", &R::discount),   t("fp", &R::fp),               t("fg_end", &R::fg_end),
        t("fg_bye", &R::fg_bye),       t("remark", &R::remark)};
    return f;
}

QVariant valueOf(const R &r, const Field &f)
{
    if (f.text)
        return r.*f.text;
    if (f.money)
        return (r.*f.money).toSql();
    return r.*f.number;
}

} // namespace

const QStringList &TradeHeaderRecord::columns()
{
    static const QStringList c = [] {
        QStringList out;
        for (const Field &f : fields())
            out << QString::fromLatin1(f.name);
        out.removeLast(); // remark
        return out;
    }();
    return c;
}

const QStringList &TradeHeaderRecord::saleColumns()
{
    static const QStringList c = columns() + QStringList{QStringLiteral("remark")};
    return c;
}

QVariant TradeHeaderRecord::value(const QString &column) const
{
    for (const Field &f : fields())
        if (column.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return valueOf(*this, f);
    return {};
}

void TradeHeaderRecord::bind(Query &q, const QStringList &columns, const QString &prefix) const
{
    for (const QString &c : columns)
        q.bind(prefix + c, value(c));
}

TradeHeaderRecord TradeHeaderRecord::fromRow(const Row &row)
{
    R r;
    for (const Field &f : fields()) {
        const QString name = QString::fromLatin1(f.name);
        if (f.text)
            r.*f.text = row.text(name);
        else if (f.money)
            r.*f.money = Money::fromVariant(row.value(name));
        else
            r.*f.number = row.toInt(name);
    }
    return r;
}
