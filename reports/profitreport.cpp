/*
 * Sets the net amount of the sale lines in a date range against what the quantity sold cost to
 * buy. kColumns drives both the select list and the layout of the result row, so the statement,
 * the row loop and the field list all follow one table. RunProfitQuery first loads the purchase
 * costs into two hashes, one by product and one by product and lot, then reads the sale lines
 * once, looks up each cost in memory and sums both sides. The where clause and its bound values
 * come from two functions that have to agree. Single costs can also be asked for outside a run.
 */
#include "reports/profitreport.h"

#include "core/purchasecost.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

#include <QHash>

namespace
{

// A column with a null expr stays out of the select but still takes its place in the result row,
// so positions in the two lists differ.
struct Column {
    const char *field;
    const char *expr; // nullptr: calculated
    bool numeric;
};

// Statement columns first (in their select order), then the calculated ones.
const Column kColumns[] = {
    {"auto", "l.auto", true},
    {"of_no", "l.of_no", false},
    {"inv_no", "h.inv_no", false},
    {"inv_date", "h.inv_date", false},
    {"inv_time", "h.inv_time", false},
    {"cust_no", "h.cust_no", false},
    {"sale_no", "h.sale_no", false},
    {"sale_name", "h.sale_name", false},
    {"pro_no", "l.pro_no", false},
    {"pro_name", "l.pro_name", false},
    {"attrib", "l.attrib", false},
    {"attrib2", "l.attrib2", false},
    {"pro_qty", "l.pro_qty", true},
    {"pro_unit", "l.pro_unit", false},
    {"unit_price", "l.unit_price", true},
    {"discount", "l.discount", true},
    {"v_status", "l.v_status", false},
    {"price", "l.price", true},
    {"s_price", "l.s_price", true},
    {"munit_price", nullptr, true},
    {"msum_aver_price_in", nullptr, true},
    {"tax_rate", "l.tax_rate", true},
    {"tax", "l.tax", true},
    {"total", "l.total", true},
    {"msum_total", nullptr, true},
    {"mbalance", nullptr, true},
    {"min_price", nullptr, true},
    {"bprice", nullptr, true},
};
constexpr int kCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

// Gives the position in the result row, not in the select list. An unknown name gives -1, which is
// no valid row index, so the names looked up in RunProfitQuery must stay spelled, case included,
// as in kColumns.
int fieldAt(const char *name)
{
    for (int i = 0; i < kCount; ++i)
        if (qstrcmp(kColumns[i].field, name) == 0)
            return i;
    return -1;
}

// Each optional condition brings a placeholder that bindConditions fills under the same test.
// Change the two together, or the placeholders and the bound values no longer match.
QString conditions(const Dialect &d, const ProfitParams &p)
{
    QString w = QStringLiteral(" where ") + ReportSql::dateBetween(d, QStringLiteral("h.inv_date"),
                                                                   QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    if (!p.office.isEmpty())
        w += QStringLiteral(" and l.of_no = :mOf_No");
    if (p.byName)
        w += QStringLiteral(" and ") + d.likeNoCase(QStringLiteral("l.pro_name"), QStringLiteral(":mName"));
    if (p.byLot)
        w += QStringLiteral(" and ") + d.likeNoCase(QStringLiteral("l.attrib"), QStringLiteral(":mLot"));
    return w;
}

void bindConditions(Query &q, const ProfitParams &p)
{
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
    if (!p.office.isEmpty())
        q.bind(QStringLiteral(":mOf_No"), p.office);
    // The wildcard goes into the bound value and not into the SQL text: " ab " becomes "ab%", a
    // prefix match.
    if (p.byName)
        q.bind(QStringLiteral(":mName"), p.namePrefix.trimmed() + u'%');
    if (p.byLot)
        q.bind(QStringLiteral(":mLot"), p.lotPrefix.trimmed() + u'%');
}

// Shared by LotPurchaseCost and the run's lot hash, so both price a lot by the same arithmetic:
// 200 with a discount of 5 gives 190.
Money lotNet(const QVariant &price, const QVariant &discount)
{
    return Money::fromVariant(price).lessPercent(Money::fromVariant(discount));
}

// RunProfitQuery completes this text with the group by and the join condition. The inner select
// finds the smallest auto of each product and lot, and the join back to order1 fetches the price
// and discount of that line. The test attrib <> '' drops NULL lots too, since a comparison with
// NULL is not true.
const QString kLotSql = QStringLiteral(
    "select l.pro_no, l.attrib, l.unit_price, l.discount from order1 l inner join (select min(auto) as first_auto "
    "from order1 where attrib <> ''");

// The separator keeps the two parts apart: without it, product "A1" with lot "2" and product "A"
// with lot "12" would share the key "A12".
QString key(const QString &pro, const QString &lot)
{
    return pro + QChar(0x1f) + lot;
}

} // namespace

QStringList ProfitReport::fields()
{
    QStringList out;
    for (const Column &c : kColumns)
        out << QString::fromLatin1(c.field);
    return out;
}

// The expressions go out in kColumns order, which lets RunProfitQuery read them back by counting.
// Both sort orders end in l.auto, so the lines of one invoice keep a fixed sequence.
QString ProfitReport::lineSql(const QSqlDatabase &db, const ProfitParams &p)
{
    QStringList cols;
    for (const Column &c : kColumns)
        if (c.expr)
            cols << QString::fromLatin1(c.expr);
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
           QStringLiteral(" from invoice h inner join invoice1 l on l.inv_no = h.inv_no") +
           conditions(Dialect::of(db), p) +
           (p.orderByProduct ? QStringLiteral(" order by l.pro_no, h.inv_no, l.auto")
                             : QStringLiteral(" order by h.inv_no, l.auto"));
}

Money ProfitReport::netSalePrice(const Money &unitPrice, const Money &discount)
{
    if (discount > Money())
        return unitPrice.lessPercent(discount);
    return unitPrice;
}

// A missing average turns into 0 here, so the returned number alone does not tell it from a real
// cost of 0.
Money ProfitReport::NetAveragePurchaseCost(const QString &proNo, QString *error) const
{
    return PurchaseCost::average(m_db, proNo, PurchaseCost::Discount::Deducted, error).value_or(Money());
}

Money ProfitReport::LotPurchaseCost(const QString &proNo, const QString &lot, QString *error) const
{
    Query q(m_db);
    // No lot is an empty or a NULL attrib, as everywhere else.
    q.prepare(
        QStringLiteral("select unit_price, discount from order1 where pro_no = :mPro_No and ") +
        (lot.isEmpty() ? QStringLiteral("(attrib = '' or attrib is null)") : QStringLiteral("attrib = :mAttrib")) +
        QStringLiteral(" order by auto"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":mAttrib"), lot);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return {};
    }
    // Only the first row is read. With the order by auto it is the line with the lowest auto, the
    // same one kLotSql picks for a whole run.
    return q.next() ? lotNet(q.value(0), q.value(1)) : Money();
}

bool ProfitReport::RunProfitQuery(const ProfitParams &p, ResultTable &out, Money &difference,
                                  const ReportProgress &progress, QString *error, bool *cancelled) const
{
    if (cancelled)
        *cancelled = false;
    out.setFields(fields());
    difference = {};
    // The common exit for errors and cancels, so no caller sees a partly filled table or a stale
    // difference. A cancel sets the flag and leaves the error text untouched.
    auto fail = [&](const QString &text, bool wasCancel) {
        out.clearRows();
        difference = {};
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };
    // The purchase costs, once per run: goods-received lines are far fewer than sale lines, so
    // grouping all of them is cheaper than picking out the products sold in the range first.
    QHash<QString, Money> average, lotCost;
    {
        QString averageError;
        if (!PurchaseCost::averages(m_db, PurchaseCost::Discount::Deducted, average, &averageError))
            return fail(averageError, false);
    }
    {
        Query q(m_db);
        // Has to be set before the statement is executed; the rows are read once in order, so the
        // driver need not keep them for going back.
        q.raw().setForwardOnly(true);
        q.prepare(kLotSql + QStringLiteral(" group by pro_no, attrib) f on f.first_auto = l.auto"));
        if (!q.exec())
            return fail(q.errorText(), false);
        while (q.next())
            lotCost.insert(key(q.text(0), q.text(1)), lotNet(q.value(2), q.value(3)));
    }
    // Gives a chance to cancel after the costs are loaded and before the sale lines are queried.
    if (!reportStep(progress, 0))
        return fail({}, true);

    Query q(m_db);
    q.raw().setForwardOnly(true);
    q.prepare(lineSql(m_db, p));
    bindConditions(q, p);
    if (!q.exec())
        return fail(q.errorText(), false);
    static const int cQty = fieldAt("pro_qty"), cUnit = fieldAt("unit_price"), cDisc = fieldAt("discount"),
                     cPro = fieldAt("pro_no"), cLot = fieldAt("attrib"), cMunit = fieldAt("munit_price"),
                     cIn = fieldAt("msum_aver_price_in"), cTotal = fieldAt("msum_total"), cBal = fieldAt("mbalance"),
                     cMin = fieldAt("min_price");
    Money sold, bought;
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(kCount);
        // s counts select columns and c counts result columns. They part at the first calculated
        // column: tax_rate is result column 21 but select column 19, because munit_price and
        // msum_aver_price_in come before it.
        int s = 0;
        for (int c = 0; c < kCount; ++c)
            if (kColumns[c].expr)
                row[c] = ResultTable::columnValue(q.value(s++), kColumns[c].numeric);
        const QString pro = row.at(cPro).toString(), lot = row.at(cLot).toString();
        const Money qty = row.at(cQty).value<Money>();
        // A line without a lot is costed at the product's average, a line with one at that lot's
        // own price. A code or lot missing from its hash costs 0, and then the whole sale amount
        // counts as profit.
        const Money minPrice = lot.isEmpty() ? average.value(pro) : lotCost.value(key(pro, lot));
        // For example, 3 pieces at 100 less 10 percent with a purchase cost of 60: costIn is 180,
        // unit 90, saleTotal 270 and the balance 90.
        const Money costIn = qty * minPrice;
        const Money unit = netSalePrice(row.at(cUnit).value<Money>(), row.at(cDisc).value<Money>());
        const Money saleTotal = unit * qty;
        row[cMin] = QVariant::fromValue(minPrice);
        row[cIn] = QVariant::fromValue(costIn);
        row[cMunit] = QVariant::fromValue(unit);
        row[cTotal] = QVariant::fromValue(saleTotal);
        row[cBal] = QVariant::fromValue(saleTotal - costIn);
        sold += saleTotal;
        bought += costIn;
        out.appendRow(std::move(row));
        // Progress is reported at rows 2048, 4096 and so on; a cancel there also discards the rows
        // already appended.
        if (++n % 2048 == 0 && !reportStep(progress, n))
            return fail({}, true);
    }
    difference = sold - bought;
    return true;
}
