/*
 * Fills a test database with products, parties, users, stock lines and sale documents. Records of
 * strings are turned into lists of column and value, and nearly all of them go through one insert
 * helper that drops null values; the sale header and the settings row use SQL of their own. The
 * functions that return a Product or StockLine only prepare values, so nothing is stored until the
 * result is passed to addProduct, receiptWithLines or saleLines. No transaction is opened here, so
 * rows written before a failure are not taken back by these functions.
 */
#include "support/builders.h"

#include "core/passwordhash.h"
#include "platform/db/query.h"

#include <QDir>

#include <utility>

namespace Build
{

namespace
{

using Columns = QList<std::pair<const char *, QString>>;

// Inserts one row of the columns whose value is not null.
bool insertRow(const QSqlDatabase &db, const char *table, const Columns &columns)
{
    // Placeholders are numbered by the columns kept, not by their place in the list: with values
    // "A", null, "3" the marks are :v0 and :v1, and the second column is not named at all.
    QStringList names, marks;
    for (const auto &[name, value] : columns)
        if (!value.isNull()) {
            names << QLatin1String(name);
            marks << QStringLiteral(":v%1").arg(marks.size());
        }
    // Table and column names cannot be bound, so they are pasted into the text; callers here pass
    // literals. The values are bound.
    Query q(db, QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(QLatin1String(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    // This loop must skip exactly the nulls the first one skipped, or i would drift from the
    // placeholder numbers and values would land in the wrong columns.
    int i = 0;
    for (const auto &[name, value] : columns)
        if (!value.isNull())
            q.bind(QStringLiteral(":v%1").arg(i++), value);
    if (!q.exec()) {
        qWarning("insert into %s: %s", table, qPrintable(q.errorText()));
        return false;
    }
    return true;
}

// Holds only the columns both registers share; addCustomer appends cust_group itself.
Columns partyColumns(const Party &c)
{
    return {{"cust_no", c.no},        {"cust_name", c.name}, {"cust_card", c.card}, {"cust_attn", c.attn},
            {"cust_add1", c.add1},    {"cust_add2", c.add2}, {"cust_add3", c.add3}, {"cust_add4", c.add4},
            {"cust_zip", c.zip},      {"cust_tel", c.tel},   {"cust_fax", c.fax},   {"cust_cre", c.term},
            {"cust_disc", c.discount}};
}

Columns lineColumns(const StockLine &l)
{
    Columns c{{"inv_no", l.invNo},         {"pro_no", l.proNo},      {"attrib", l.lot},      {"pro_qty", l.qty},
              {"unit_price", l.unitPrice}, {"discount", l.discount}, {"stk_post", l.stkPost}};
    // Prices are matched to columns by position and a sixth one is ignored. An empty list, as from
    // sold or receivedAt, adds no price column to the insert.
    static const char *const priceColumns[] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    for (int i = 0; i < l.prices.size() && i < 5; ++i)
        c.append({priceColumns[i], l.prices.at(i)});
    return c;
}

// value() falls back to "0" past the end, so {"10", "9"} with n = 5 becomes 10, 9, 0, 0, 0;
// entries beyond n are cut off.
QStringList padded(const QStringList &values, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << values.value(i, QStringLiteral("0"));
    return out;
}

} // namespace

bool addProduct(const QSqlDatabase &db, const Product &p)
{
    Columns c{{"pro_no", p.no},          {"pro_name", p.name},       {"pro_unit", p.unit},
              {"pro_group", p.group},    {"pro_bprice", p.buyPrice}, {"type_price", p.typePrice},
              {"cut_stock", p.cutStock}, {"tax_rate", p.taxRate},    {"lot_default", p.lot},
              {"pro_total", p.total},    {"pro_mix", p.mix},         {"warn_term", p.warnTerm}};
    // The three arrays run in step with the lists of Product: entry i goes to column i. A shorter
    // list leaves the remaining columns out of the insert rather than setting them to 0.
    static const char *const priceColumns[] = {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"};
    static const char *const scaleColumns[] = {"scale1", "scale2", "scale3", "scale4", "scale5"};
    static const char *const mixColumns[] = {"price1_mix", "price2_mix", "price3_mix", "price4_mix", "price5_mix"};
    for (int i = 0; i < p.prices.size() && i < 5; ++i)
        c.append({priceColumns[i], p.prices.at(i)});
    for (int i = 0; i < p.scales.size() && i < 5; ++i)
        c.append({scaleColumns[i], p.scales.at(i)});
    for (int i = 0; i < p.mixPrices.size() && i < 5; ++i)
        c.append({mixColumns[i], p.mixPrices.at(i)});
    return insertRow(db, "product", c);
}

Product pricedProduct(const QString &no, const QString &cutStock, const QString &typePrice, const QStringList &prices,
                      const QString &mix, const QString &opening, const QString &lotDefault)
{
    Product p;
    p.no = no;
    p.name = QStringLiteral("สินค้า ") + no;
    p.buyPrice = QStringLiteral("5");
    p.prices = padded(prices, 5);
    p.cutStock = cutStock;
    p.typePrice = typePrice;
    p.total = opening;
    // With the default arguments mix and lotDefault are null, which replaces the empty strings a
    // Product starts with: pro_mix and lot_default are then left out instead of stored as ''.
    p.mix = mix;
    p.lot = lotDefault;
    p.warnTerm = QStringLiteral("");
    p.scales = {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("24"),
                QStringLiteral("48")};
    // Three prices fill price1_mix to price3_mix; the fourth and fifth columns are not written.
    p.mixPrices = {QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7")};
    return p;
}

Product bareProduct(const QString &no, const QString &name)
{
    Product p;
    p.no = no;
    p.name = name;
    // These fields start with non-null defaults, so each must be reset to a null QString to drop
    // its column. The fields not listed here are null or empty from the start.
    p.unit = p.buyPrice = p.typePrice = p.cutStock = p.taxRate = p.lot = p.total = p.mix = QString();
    p.prices.clear();
    return p;
}

Product boughtProduct(const QString &no, const QString &name, const QString &typePrice, const QString &opening,
                      const QString &group)
{
    Product p;
    p.no = no;
    p.name = name;
    p.group = group;
    p.buyPrice = QStringLiteral("10");
    p.prices = {QStringLiteral("20"), QStringLiteral("19"), QStringLiteral("18"), QStringLiteral("17"),
                QStringLiteral("16")};
    p.typePrice = typePrice;
    p.lot = QStringLiteral("OLD");
    p.warnTerm = QStringLiteral("");
    p.total = opening;
    // Null rather than the default '', so pro_mix is left out; warnTerm above goes the other way
    // and is stored as ''.
    p.mix = QString();
    return p;
}

bool addCustomer(const QSqlDatabase &db, const Party &c)
{
    Columns cols = partyColumns(c);
    cols.append({"cust_group", c.grade});
    return insertRow(db, "customer", cols);
}

bool addSupplier(const QSqlDatabase &db, const Party &s)
{
    return insertRow(db, "supply", partyColumns(s));
}

bool addStaff(const QSqlDatabase &db, const QString &no, const QString &name)
{
    return insertRow(db, "sale", {{"sale_no", no}, {"sale_name", name}});
}

// The login name also fills name and per_no. In the supervisor panel's test a user with ac9 1 can
// unlock line changes and one with 0 cannot.
bool addUser(const QSqlDatabase &db, const QString &user, const QString &password, int ac9, int ac1)
{
    return insertRow(db, "market",
                     {{"usrname", user},
                      {"passwd", PasswordHash::make(password, 1000)},
                      {"name", user},
                      {"per_no", user},
                      {"type_user", QStringLiteral("2")},
                      {"ac1", QString::number(ac1)},
                      {"ac9", QString::number(ac9)}});
}

// Stops at the first line that fails, leaving the earlier ones stored; an empty list succeeds
// without touching the database.
bool receiptWithLines(const QSqlDatabase &db, const QList<StockLine> &lines)
{
    for (const StockLine &l : lines)
        if (!insertRow(db, "order1", lineColumns(l)))
            return false;
    return true;
}

// Writes invoice1 only. A test that also needs the invoice header uses saleWithLines.
bool saleLines(const QSqlDatabase &db, const QList<StockLine> &lines)
{
    for (const StockLine &l : lines)
        if (!insertRow(db, "invoice1", lineColumns(l)))
            return false;
    return true;
}

StockLine received(const QString &proNo, const QString &lot, const QString &qty, const QStringList &prices)
{
    // The values follow the member order of StockLine. Nearly all are QString, so a swapped pair
    // would still compile and end up in the wrong column.
    return {QStringLiteral("RCAA3000001"),
            proNo,
            lot,
            qty,
            QStringLiteral("5"),
            QStringLiteral("0"),
            QStringLiteral("2"),
            padded(prices, 5)};
}

StockLine receivedAt(const QString &proNo, const QString &qty, const QString &unitPrice, const QString &lot,
                     const QString &stkPost, const QString &discount)
{
    // The parameters come in another order than the members: lot moves ahead of qty, and discount
    // goes before stkPost.
    return {QStringLiteral("RCAA4000009"), proNo, lot, qty, unitPrice, discount, stkPost, {}};
}

StockLine sold(const QString &proNo, const QString &lot, const QString &qty)
{
    // The empty braces are null strings, so unit_price and discount are left out of the insert.
    return {QStringLiteral("IVAA1000001"), proNo, lot, qty, {}, {}, QStringLiteral("1"), {}};
}

bool saleWithLines(const QSqlDatabase &db, const SaleHeader &h, const QList<SaleLine> &lines)
{
    // The totals are fixed at 0 and not summed from the lines. The fixed dates agree with the
    // 30-day term: 05/03/2568 plus 30 days is 04/04/2568.
    Query head(db, QStringLiteral("insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, cust_card, "
                                  "sale_name, ref_order, tax_rate, "
                                  "due_date, cust_cre, discount, total, tax, sum_total) values (:no, :type, "
                                  "'05/03/2568', :cust, 'ชื่อในหัวเอกสาร', "
                                  ":card, 'สมหญิง', 'PO-778', 7, '04/04/2568', '30 ว.', 0, 0, 0, 0)"));
    head.bind(QStringLiteral(":no"), h.no).bind(QStringLiteral(":type"), QString::number(h.kind));
    head.bind(QStringLiteral(":cust"), h.custNo).bind(QStringLiteral(":card"), h.card);
    if (!head.exec()) {
        qWarning("insert into invoice: %s", qPrintable(head.errorText()));
        return false;
    }
    // Runs after the insert because it updates that row; with a null ofNo the column is never
    // mentioned.
    if (!h.ofNo.isNull()) {
        Query office(db, QStringLiteral("update invoice set of_no = :of where inv_no = :no"));
        office.bind(QStringLiteral(":of"), h.ofNo).bind(QStringLiteral(":no"), h.no);
        if (!office.exec())
            return false;
    }
    // Each line takes its number from the header, which ties the two tables together. Ordinary
    // lines leave invRef, invDate and oldTotal null, so those columns are skipped.
    for (const SaleLine &d : lines)
        if (!insertRow(db, "invoice1",
                       {{"inv_no", h.no},
                        {"pro_no", d.code},
                        {"pro_name", d.name},
                        {"pro_qty", d.qty},
                        {"pro_unit", d.unit},
                        {"unit_price", d.price},
                        {"discount", d.discount},
                        {"price", d.amount},
                        {"attrib", d.attrib},
                        {"attrib2", d.attrib2},
                        {"tax_rate", d.rate},
                        {"inv_ref", d.invRef},
                        {"inv_date", d.invDate},
                        {"old_total", d.oldTotal},
                        {"stk_post", QStringLiteral("1")}}))
            return false;
    return true;
}

bool setSetting(const QSqlDatabase &db, const QString &column, const QString &value)
{
    // The column name goes into the SQL as it stands and only the value is bound. Without a where
    // clause the update reaches every row of kelvosys.
    Query q(db, QStringLiteral("update kelvosys set %1 = :mValue").arg(column));
    q.bind(QStringLiteral(":mValue"), value);
    return q.exec();
}

// The text becomes the set clause unchanged, so several columns can change at once, but the caller
// must quote string values.
bool setSettings(const QSqlDatabase &db, const QString &assignments)
{
    Query q(db);
    if (!q.exec(QStringLiteral("update kelvosys set ") + assignments)) {
        qWarning("update kelvosys: %s", qPrintable(q.errorText()));
        return false;
    }
    return true;
}

QString scalar(const QSqlDatabase &db, const QString &sql, const QString &fallback)
{
    // Only the first row is read. A failed query and an empty result look the same to the caller,
    // so the fallback should be a text the column cannot hold.
    Query q(db);
    if (!q.exec(sql) || !q.next())
        return fallback;
    return q.text(0);
}

} // namespace Build
