/*
 * Moves trade document headers and lines between C++ records and SQL columns, driven by two static
 * field tables. One table entry gives the column name, the value to bind and the way a result
 * column is read back, so the column lists, bind() and the readers stay in step. Lookups by name
 * go through hashes of lower-case names built from those tables on first use. The header code also
 * has a shortcut by position, which is right only while columns() and saleColumns() keep the order
 * of fields().
 */
#include "core/documentrecord.h"

#include "platform/db/query.h"
#include "platform/db/row.h"

#include <QHash>
#include <QSqlRecord>

#include <functional>
#include <vector>

namespace
{

using R = TradeHeaderRecord;

// One header column and the record member behind it. Exactly one of the three member pointers is
// set; valueOf() and setField() test text, then money, and take number for granted after that, so
// an entry with none set would dereference a null member pointer.
struct Field {
    const char *name;
    QString R::*text = nullptr;
    Money R::*money = nullptr;
    int R::*number = nullptr;
};

// One maker per member type: the compiler rejects a Money member passed to t(), and the other two
// pointers are null.
Field t(const char *n, QString R::*m)
{
    return {n, m, nullptr, nullptr};
}
Field m(const char *n, Money R::*p)
{
    return {n, nullptr, p, nullptr};
}
Field i(const char *n, int R::*p)
{
    return {n, nullptr, nullptr, p};
}

// Insert order; remark last, outside the shared columns.
const QList<Field> &fields()
{
    static const QList<Field> f = {t("inv_no", &R::inv_no),
                                   t("of_no", &R::of_no),
                                   t("ret_no", &R::ret_no),
                                   t("ref_bill", &R::ref_bill),
                                   t("p_bill", &R::p_bill),
                                   t("inv_type", &R::inv_type),
                                   t("inv_date", &R::inv_date),
                                   t("inv_time", &R::inv_time),
                                   t("warn_date", &R::warn_date),
                                   t("ret_date", &R::ret_date),
                                   t("cust_no", &R::cust_no),
                                   t("cust_name", &R::cust_name),
                                   t("cust_card", &R::cust_card),
                                   t("sale_no", &R::sale_no),
                                   t("sale_name", &R::sale_name),
                                   t("ref_order", &R::ref_order),
                                   m("tax_rate", &R::tax_rate),
                                   m("total", &R::total),
                                   m("tax", &R::tax),
                                   m("sum_total", &R::sum_total),
                                   t("due_date", &R::due_date),
                                   t("get_bill", &R::get_bill),
                                   i("fg_bill", &R::fg_bill),
                                   t("get_money", &R::get_money),
                                   i("fg_money", &R::fg_money),
                                   t("money_ok", &R::money_ok),
                                   i("fg_ok", &R::fg_ok),
                                   t("cust_cre", &R::cust_cre),
                                   m("cust_disc", &R::cust_disc),
                                   m("earn", &R::earn),
                                   m("discount", &R::discount),
                                   t("fp", &R::fp),
                                   t("fg_end", &R::fg_end),
                                   t("fg_bye", &R::fg_bye),
                                   t("remark", &R::remark)};
    return f;
}

// Field index by lower-case column name: a save binds and a read fills every field, and a search
// of the list (or of the record's columns) for each would compare names some thousand times.
const QHash<QString, int> &fieldIndex()
{
    // The stored value is the position in fields(), so it serves both for finding the Field and as
    // an index into the columnOf vectors below.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < fields().size(); ++i)
            h.insert(QString::fromLatin1(fields().at(i).name), i);
        return h;
    }();
    return index;
}

// Money is bound through toSql(), text and numbers as they are. setField() is the reverse and must
// test the members in the same order.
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
        // Drops the last entry whatever it is: a field added after remark would be lost here
        // instead, and remark would slip into the shared columns. New fields go before it.
        out.removeLast(); // remark
        return out;
    }();
    return c;
}

const QStringList &TradeHeaderRecord::saleColumns()
{
    // Putting remark back at the end makes this list match fields() entry for entry, which the
    // shortcuts in bind() and fromQuery() rely on.
    static const QStringList c = columns() + QStringList{QStringLiteral("remark")};
    return c;
}

QVariant TradeHeaderRecord::value(const QString &column) const
{
    // The name may be in any case; an unknown one gives an invalid QVariant, not an error.
    const auto it = fieldIndex().constFind(column.toLower());
    return it == fieldIndex().cend() ? QVariant() : valueOf(*this, fields().at(*it));
}

void TradeHeaderRecord::bind(Query &q, const QStringList &columns, const QString &prefix) const
{
    // Compares addresses, not contents: only the two static lists themselves take the shortcut. A
    // copy of either goes through the name lookup below and binds the same names and values.
    if (&columns == &TradeHeaderRecord::columns() || &columns == &saleColumns()) {
        // Both lists are the fields in their own order; the saves' own prefix has its names made once.
        static const QStringList pNames = [] {
            // Built from the longer list, so the names serve both: columns() is its beginning, and
            // position k means the same field in each.
            QStringList n;
            for (const QString &c : saleColumns())
                n << QStringLiteral(":p") + c;
            return n;
        }();
        const bool p = prefix == QLatin1String(":p");
        for (int k = 0; k < columns.size(); ++k)
            q.bind(p ? pNames.at(k) : prefix + columns.at(k), valueOf(*this, fields().at(k)));
        return;
    }
    for (const QString &c : columns)
        q.bind(prefix + c, value(c));
}

namespace
{

// The field's value: text, exact money or number, as fromRow reads a column.
void setField(R &r, const Field &f, const QVariant &v)
{
    if (f.text)
        r.*f.text = v.toString();
    else if (f.money)
        r.*f.money = Money::fromVariant(v);
    else
        r.*f.number = v.toInt();
}

} // namespace

// Reads the row the query stands on, trusting that its select list has the order of `columns`; the
// result's own column names are not looked at. A query that selects in another order would fill
// the wrong members, which fromRow() avoids by matching names.
TradeHeaderRecord TradeHeaderRecord::fromQuery(const Query &q, const QStringList &columns)
{
    // Result position for each field, -1 when it has none. For the columns total, inv_no the entry
    // of total (field 17) is 0, that of inv_no (field 0) is 1, and the others stay -1.
    std::vector<int> columnOf(fields().size(), -1);
    if (&columns == &TradeHeaderRecord::columns() || &columns == &saleColumns()) {
        // Both lists are the fields in their own order.
        for (int k = 0; k < columns.size(); ++k)
            columnOf[k] = k;
    } else {
        for (int i = 0; i < columns.size(); ++i) {
            // Names that are no field are skipped, and when a name occurs twice the first position
            // is kept.
            const auto it = fieldIndex().constFind(columns.at(i).toLower());
            if (it != fieldIndex().cend() && columnOf[*it] < 0)
                columnOf[*it] = i;
        }
    }
    R r;
    // A field without a column is still set, from an invalid QVariant: text becomes empty and a
    // number 0.
    for (int k = 0; k < fields().size(); ++k)
        setField(r, fields().at(k), columnOf[k] < 0 ? QVariant() : q.value(columnOf[k]));
    return r;
}

TradeHeaderRecord TradeHeaderRecord::fromRow(const Row &row)
{
    // Each field from the first column of its name (any case), as Row::value finds it; a field
    // without a column takes what an invalid value gives.
    const QSqlRecord &rec = row.record();
    std::vector<int> columnOf(fields().size(), -1);
    for (int i = 0; i < rec.count(); ++i) {
        const auto it = fieldIndex().constFind(rec.fieldName(i).toLower());
        if (it != fieldIndex().cend() && columnOf[*it] < 0)
            columnOf[*it] = i;
    }
    R r;
    for (int k = 0; k < fields().size(); ++k)
        setField(r, fields().at(k), columnOf[k] < 0 ? QVariant() : rec.value(columnOf[k]));
    return r;
}

namespace
{

using L = TradeLineRecord;
// Bit flags: Both is Sale and Purchase together, so one `&` tells whether a table has the column.
enum : int { Sale = 1, Purchase = 2, Both = 3 };

// One line column, the tables that have it and its accessors. Functions stand here in place of the
// header's member pointers because the sale prices are elements of an array, which a pointer to
// member cannot address.
struct LineField {
    const char *name;
    int tables;
    std::function<QVariant(const L &)> get;
    std::function<void(L &, const QVariant &)> set;
};

LineField lt(const char *n, int tables, QString L::*p)
{
    // The lambdas capture the member pointer by value, as they live on in the static table long
    // after this call has returned.
    return {n, tables, [p](const L &l) { return QVariant(l.*p); },
            [p](L &l, const QVariant &v) { l.*p = v.toString(); }};
}

LineField lm(const char *n, int tables, Money L::*p)
{
    return {n, tables, [p](const L &l) { return (l.*p).toSql(); },
            [p](L &l, const QVariant &v) { l.*p = Money::fromVariant(v); }};
}

// A sale price level, found in the purchase line table only. index is the place in salePrices:
// pro_sprice is 0 and pro_sp2 to pro_sp5 are 1 to 4, so the number in the name is one higher than
// the index.
LineField price(const char *n, int index)
{
    return {n, Purchase, [index](const L &l) { return l.salePrices[size_t(index)].toSql(); },
            [index](L &l, const QVariant &v) { l.salePrices[size_t(index)] = Money::fromVariant(v); }};
}

// Insert order of both tables; each column written by the tables it names.
const QList<LineField> &lineFields()
{
    static const QList<LineField> f = {lt("inv_no", Both, &L::inv_no),
                                       lt("of_no", Both, &L::of_no),
                                       lt("inv_date", Both, &L::inv_date),
                                       lt("inv_time", Both, &L::inv_time),
                                       lt("cust_no", Both, &L::cust_no),
                                       lt("pro_no", Both, &L::pro_no),
                                       lt("pro_name", Both, &L::pro_name),
                                       lt("pro_mix", Sale, &L::pro_mix),
                                       lt("attrib", Both, &L::attrib),
                                       lt("attrib2", Both, &L::attrib2),
                                       lm("pro_qty", Both, &L::pro_qty),
                                       lt("pro_unit", Both, &L::pro_unit),
                                       lm("unit_price", Both, &L::unit_price),
                                       lt("type_price", Purchase, &L::type_price),
                                       price("pro_sprice", 0),
                                       price("pro_sp2", 1),
                                       price("pro_sp3", 2),
                                       price("pro_sp4", 3),
                                       price("pro_sp5", 4),
                                       lm("earn", Both, &L::earn),
                                       lt("warn_date", Both, &L::warn_date),
                                       lt("exp_date", Purchase, &L::exp_date),
                                       lm("discount", Both, &L::discount),
                                       lt("v_status", Both, &L::v_status),
                                       lm("price", Both, &L::price),
                                       lm("s_price", Both, &L::s_price),
                                       {"fg_bill", Both, [](const L &l) { return QVariant(l.fg_bill); },
                                        [](L &l, const QVariant &v) { l.fg_bill = v.toInt(); }},
                                       lt("p_bill", Both, &L::p_bill),
                                       lm("tax_rate", Both, &L::tax_rate),
                                       lm("tax", Both, &L::tax),
                                       lm("total", Both, &L::total),
                                       lt("cut_stock", Both, &L::cut_stock),
                                       lm("stk_post", Both, &L::stk_post)};
    return f;
}

// Keeps the order of lineFields(). For Sale, pro_mix is in and type_price, the five sale prices
// and exp_date are out; for Purchase it is the other way round.
QStringList lineColumnsOf(int table)
{
    QStringList out;
    for (const LineField &f : lineFields())
        if (f.tables & table)
            out << QString::fromLatin1(f.name);
    return out;
}

} // namespace

const QStringList &TradeLineRecord::saleColumns()
{
    static const QStringList c = lineColumnsOf(Sale);
    return c;
}

const QStringList &TradeLineRecord::purchaseColumns()
{
    static const QStringList c = lineColumnsOf(Purchase);
    return c;
}

namespace
{

// Line field index by lower-case column name, as fieldIndex() is for the header.
const QHash<QString, int> &lineFieldIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < lineFields().size(); ++i)
            h.insert(QString::fromLatin1(lineFields().at(i).name), i);
        return h;
    }();
    return index;
}

} // namespace

QVariant TradeLineRecord::value(const QString &column) const
{
    // Tries the name as given first: the lists made here are already in lower case, so the usual
    // bind needs no lower-case copy.
    auto it = lineFieldIndex().constFind(column);
    if (it == lineFieldIndex().cend())
        it = lineFieldIndex().constFind(column.toLower());
    return it == lineFieldIndex().cend() ? QVariant() : lineFields().at(*it).get(*this);
}

void TradeLineRecord::bind(Query &q, const QStringList &columns, const QString &prefix) const
{
    for (const QString &c : columns)
        q.bind(prefix + c, value(c));
}

TradeLineRecord TradeLineRecord::fromRow(const Row &row)
{
    L l;
    // auto is not among lineFields(), so it is read into the record but is in neither column list.
    l.autoId = row.value(QStringLiteral("auto")).toLongLong();
    for (const LineField &f : lineFields()) {
        const QString name = QString::fromLatin1(f.name);
        // A column the row lacks leaves the member at its default, whereas the header's fromRow()
        // sets such a field from an invalid value. A purchase row, for instance, does not touch
        // pro_mix.
        if (row.has(name))
            f.set(l, row.value(name));
    }
    return l;
}

// Reads the rows that are left, so the query must have been executed and not yet advanced: the
// loop begins with next(), and a row it already stands on would be skipped. No rows give an empty
// list.
QList<TradeLineRecord> TradeLineRecord::readAll(Query &q)
{
    // Column positions are looked up once for the whole result instead of by name for each row.
    // The pointers stay good because lineFields() is a static list that does not change.
    std::vector<std::pair<const LineField *, int>> columns;
    const int autoAt = q.indexOf(QStringLiteral("auto"));
    for (const LineField &f : lineFields())
        if (const int i = q.indexOf(QString::fromLatin1(f.name)); i >= 0)
            columns.emplace_back(&f, i);
    QList<L> out;
    while (q.next()) {
        L l;
        if (autoAt >= 0)
            l.autoId = q.value(autoAt).toLongLong();
        for (const auto &[f, i] : columns)
            f->set(l, q.value(i));
        out << l;
    }
    return out;
}
