/*
 * Builds and runs the product look-ups by brand, model and fit, and composes a one-line message
 * for a single code. where() turns the filled criteria into conditions with named placeholders,
 * clause() joins them into the SQL text, and the callers bind the values before running the query.
 * A failed query gives nullopt and its message through error, so an empty list means that nothing
 * matched.
 */
#include "masterdata/productfinder.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace
{
// Conditions and their placeholder values are added in pairs, so a caller that binds all of values
// fills exactly the placeholders in the text.
struct Where {
    QStringList conditions;
    QList<std::pair<QString, QString>> values;
};
// The three flags say which criteria may count at all; a criterion that is allowed but empty still
// adds nothing.
Where where(const Dialect &d, const ProductFinder::Criteria &c, bool brand, bool model, bool use)
{
    Where w;
    if (brand && !c.brand.isEmpty()) {
        w.conditions << d.likeNoCase(QStringLiteral("pro_brand"), QStringLiteral(":mBrand"));
        w.values.append({QStringLiteral(":mBrand"), c.brand});
    }
    if (model && !c.model.isEmpty()) {
        w.conditions << d.likeNoCase(QStringLiteral("pro_type"), QStringLiteral(":mType"));
        w.values.append({QStringLiteral(":mType"), c.model});
    }
    if (use && !c.use.isEmpty()) {
        w.conditions << d.likeNoCase(QStringLiteral("pro_search"), QStringLiteral(":mSearch"));
        // The fit is matched anywhere in the text: "abc" is bound as "%abc%".
        w.values.append({QStringLiteral(":mSearch"), QLatin1Char('%') + c.use + QLatin1Char('%')});
    }
    return w;
}
// With no condition and no extra the result is empty, without a stray "where", so the query then
// reads the whole table.
QString clause(const Where &w, const QString &extra = {})
{
    QStringList all = w.conditions;
    if (!extra.isEmpty())
        all << extra;
    return all.isEmpty() ? QString() : QStringLiteral(" where ") + all.join(QStringLiteral(" and "));
}
} // namespace

std::optional<QList<ProductFinder::Found>> ProductFinder::search(const QSqlDatabase &db, const Criteria &c,
                                                                 QString *error)
{
    // Without this early return, empty criteria would build no where clause and list every
    // product.
    if (c.empty())
        return QList<Found>{};
    const Where w = where(Dialect::of(db), c, true, true, true);
    Query q(db, QStringLiteral(" select pro_no, pro_name from product%1 order by pro_no ").arg(clause(w)));
    for (const auto &[n, v] : w.values)
        q.bind(n, v);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QList<Found> out;
    while (q.next())
        out.append({q.text(0), q.text(1)});
    return out;
}

std::optional<QStringList> ProductFinder::values(const QSqlDatabase &db, List list, const Criteria &c, QString *error)
{
    const Dialect d = Dialect::of(db);
    QString sql;
    Where w;
    switch (list) {
    case List::Brand:
        // The brand list takes no criteria, so w stays empty and the bind loop below does nothing.
        sql = QStringLiteral(" select distinct pro_brand from product where pro_brand is not null order by pro_brand ");
        break;
    case List::Model:
        w = where(d, c, true, false, false);
        sql = QStringLiteral(" select distinct pro_type from product%1 order by pro_type ")
                  .arg(clause(w, QStringLiteral("pro_type is not null")));
        break;
    case List::Use:
        w = where(d, c, true, true, true);
        // There is no distinct here: products sharing a fit text each give a row, ordered by
        // pro_function and then by code.
        sql = QStringLiteral(" select pro_search from product%1 order by pro_function, pro_no ")
                  .arg(clause(w, QStringLiteral("pro_search is not null")));
        break;
    }
    Query q(db, sql);
    for (const auto &[n, v] : w.values)
        q.bind(n, v);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

std::optional<QString> ProductFinder::quickLookup(const QSqlDatabase &db, const QString &code, QString *error)
{
    Query q(db, QStringLiteral(" select pro_no, pro_name, pro_sprice from product where pro_no = :mPro "));
    q.bind(QStringLiteral(":mPro"), code);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    QString no, name, price;
    if (q.next()) {
        no = q.text(0);
        name = q.text(1);
        // A null price stays blank in the message, so it can be told from a stored price of zero.
        price = q.isNull(QStringLiteral("pro_sprice")) ? QString() : Money::fromVariant(q.value(2)).toDisplay();
    }
    return QStringLiteral("รหัสสินค้า ") + no + QStringLiteral(" ชื่อสินค้า ") + name + QStringLiteral(" ราคาขาย ") + price;
}
