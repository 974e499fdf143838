/*
 * Builds and runs the searches over the product table and the listing of one product's
 * goods-received lines, filling a ResultTable for each. A ProductSearch becomes a where clause, a
 * sort order and one bound value, and these three must agree on the search kind. Column arrays
 * supply both the result's field names and the select list, so values are matched by position. The
 * product and received-line runs first fetch quantities on hand as a map, then look up each row in
 * it while reading.
 */
#include "reports/productlist.h"

#include "core/stockbalance.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QHash>
#include <QSet>

namespace
{

// Select list and field names both come from this array. In the product list a column sits two
// places further right than in the query, after the two leading fields: PRO_NO is query column 0
// and row column 2.
const char *const kProductColumns[] = {
    "PRO_NO",       "PRO_NAME",   "ATTRIB",     "PRO_BRAND",   "PRO_GROUP",  "HOW_NO",     "PRO_TYPE",
    "PRO_FUNCTION", "PRO_SEARCH", "PRO_BPRICE", "PRO_SPRICE",  "PRO_RPRICE", "EARN",       "FINE",
    "F_VAT",        "WARN_TERM",  "PRO_TOTAL",  "PRO_UNIT",    "PRO_PACK",   "PRO_RORDER", "LAST_BUY",
    "LAST_SALE",    "INVEN_NO",   "INV_NO",     "FP",          "PRO_SP2",    "PRO_SP3",    "PRO_SP4",
    "PRO_SP5",      "CUT_STOCK",  "TAX_RATE",   "LOT_DEFAULT", "SCALE1",     "SCALE2",     "SCALE3",
    "SCALE4",       "SCALE5",     "PRO_MIX",    "SCALE1_MIX",  "SCALE2_MIX", "SCALE3_MIX", "SCALE4_MIX",
    "SCALE5_MIX",   "PRICE1_MIX", "PRICE2_MIX", "PRICE3_MIX",  "PRICE4_MIX", "PRICE5_MIX", "TYPE_PRICE"};
// Fields converted as numbers by ResultTable::columnValue. Names must be in upper case here,
// because the lookups convert the field name to upper case first.
const QSet<QString> kNumeric = {
    QStringLiteral("PRO_BPRICE"), QStringLiteral("PRO_SPRICE"), QStringLiteral("PRO_RPRICE"),
    QStringLiteral("EARN"),       QStringLiteral("FINE"),       QStringLiteral("PRO_TOTAL"),
    QStringLiteral("PRO_RORDER"), QStringLiteral("PRO_SP2"),    QStringLiteral("PRO_SP3"),
    QStringLiteral("PRO_SP4"),    QStringLiteral("PRO_SP5"),    QStringLiteral("TAX_RATE"),
    QStringLiteral("SCALE1"),     QStringLiteral("SCALE2"),     QStringLiteral("SCALE3"),
    QStringLiteral("SCALE4"),     QStringLiteral("SCALE5"),     QStringLiteral("SCALE1_MIX"),
    QStringLiteral("SCALE2_MIX"), QStringLiteral("SCALE3_MIX"), QStringLiteral("SCALE4_MIX"),
    QStringLiteral("SCALE5_MIX"), QStringLiteral("PRICE1_MIX"), QStringLiteral("PRICE2_MIX"),
    QStringLiteral("PRICE3_MIX"), QStringLiteral("PRICE4_MIX"), QStringLiteral("PRICE5_MIX"),
    QStringLiteral("UNIT_PRICE"), QStringLiteral("PRO_QTY"),    QStringLiteral("STK_POST"),
    QStringLiteral("DISCOUNT")};
// ATTRIB must stay at position 6: receivedLines reads it by that index to form the lot key.
const char *const kLineColumns[] = {"AUTO",    "INV_NO",  "OF_NO",    "INV_DATE",   "PRO_NO",   "PRO_NAME",
                                    "ATTRIB",  "PRO_QTY", "PRO_UNIT", "UNIT_PRICE", "DISCOUNT", "PRO_SPRICE",
                                    "PRO_SP2", "PRO_SP3", "PRO_SP4",  "PRO_SP5",    "STK_POST", "EXP_DATE"};

// The text never enters the SQL; it is bound to :mSearch. The barcode flag leaves the clause
// unchanged, as its effect lies in the pattern that parameterValue makes. Kinds outside 0 to 4
// give no clause, hence all products.
QString where(const Dialect &d, const ProductSearch &s, bool barcode)
{
    switch (s.kind) {
    case 0:
        return QStringLiteral(" where pro_name = :mSearch");
    case 1:
        return QStringLiteral(" where ") + d.likeNoCase(QStringLiteral("pro_name"), QStringLiteral(":mSearch"));
    case 2:
        return QStringLiteral(" where pro_no = :mSearch");
    case 3:
        return QStringLiteral(" where ") + d.likeNoCase(QStringLiteral("pro_no"), QStringLiteral(":mSearch"));
    case 4:
        return QStringLiteral(" where pro_group = :mSearch");
    default:
        Q_UNUSED(barcode);
        return {};
    }
}

// Any sort value other than 1 or 2 falls back to the name.
QString order(const ProductSearch &s)
{
    return s.sort == 1   ? QStringLiteral(" order by  Pro_No ")
           : s.sort == 2 ? QStringLiteral(" order by  Pro_Group ")
                         : QStringLiteral(" order by  Pro_Name ");
}

// The range must match the cases of where() that contain :mSearch; for the other kinds the
// statement has no placeholder to bind.
void bindSearch(Query &q, const ProductSearch &s, bool barcode)
{
    if (s.kind >= 0 && s.kind < 5)
        q.bind(QStringLiteral(":mSearch"), ProductList::parameterValue(s, barcode));
}

QVariant value(const QVariant &v, const QString &field)
{
    return ResultTable::columnValue(v, kNumeric.contains(field.toUpper()));
}

// Which of the fields are numeric, once per run rather than once per value.
QList<bool> numericFields(const QStringList &fields)
{
    // Kept in the order of the given fields, so an index into them is valid here too.
    QList<bool> out;
    for (const QString &f : fields)
        out << kNumeric.contains(f.toUpper());
    return out;
}

} // namespace

QStringList ProductList::fields()
{
    QStringList out = {QStringLiteral("m_pro_total"), QStringLiteral("m_price_in")};
    for (const char *c : kProductColumns)
        out << QString::fromLatin1(c);
    return out;
}

// The quantity on hand comes last here, but first in fields(); receivedLines relies on that to
// copy the query columns without an offset.
QStringList ProductList::lineFields()
{
    QStringList out;
    for (const char *c : kLineColumns)
        out << QString::fromLatin1(c);
    return out << QStringLiteral("m_pro_total");
}

QStringList ProductList::barcodeFields()
{
    return {QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("PRO_SPRICE")};
}

// Puts the wildcards where the kind needs them. For the text AB, kind 1 gives %AB%, or AB% for
// barcodes, kind 3 gives AB%, and the equality kinds give AB unchanged.
QString ProductList::parameterValue(const ProductSearch &s, bool barcode)
{
    if (s.kind == 1)
        return barcode ? s.text + u'%' : u'%' + s.text + u'%';
    if (s.kind == 3)
        return s.text + u'%';
    return s.text;
}

QString ProductList::productSql(const Dialect &d, const ProductSearch &s)
{
    QStringList cols;
    for (const char *c : kProductColumns)
        cols << QString::fromLatin1(c);
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from product") +
           where(d, s, false) + order(s);
}

QString ProductList::barcodeSql(const Dialect &d, const ProductSearch &s)
{
    return QStringLiteral(" select  pro_no, pro_name , pro_sprice from product ") + where(d, s, true) + order(s);
}

// Fetches the stock map first, then streams the products and joins the two in memory by product
// code. An error and a cancel both return false with the rows cleared; the cancelled flag tells
// them apart.
bool ProductList::RunProductSearch(const QSqlDatabase &db, const ProductSearch &s, ResultTable &out,
                                   const ReportProgress &progress, QString *error, bool *cancelled)
{
    // Reset at the start, so a value left from an earlier run cannot be taken for a cancel of this
    // one.
    if (cancelled)
        *cancelled = false;
    out.setFields(fields());
    // Single exit for failures. A cancel leaves the error text untouched, so a caller can stay
    // silent about it.
    auto fail = [&](const QString &text, bool wasCancel) {
        out.clearRows();
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };
    // Quantities on hand of the listed products, once per run.
    StockSet set;
    // Limits the stock query to the same products by reusing the where clause as a subquery. That
    // clause carries :mSearch, so its value has to go along. Kind 5 sets no code filter.
    if (s.kind < 5) {
        set.codes = QStringLiteral("select pro_no from product") + where(Dialect::of(db), s, false);
        if (s.kind >= 0)
            set.values = {{QStringLiteral(":mSearch"), ProductList::parameterValue(s, false)}};
    }
    QString stockError;
    const auto onHand = StockBalance::byProduct(db, set, &stockError);
    if (!onHand)
        return fail(stockError, false);
    // Gives the user a chance to cancel between the stock query and the product query.
    if (!reportStep(progress, 0))
        return fail({}, true);
    Query q(db);
    // Rows are read once from first to last, so Qt need not cache them. The mode has to be set
    // before the query is executed.
    q.raw().setForwardOnly(true);
    q.prepare(productSql(Dialect::of(db), s));
    bindSearch(q, s, false);
    if (!q.exec())
        return fail(q.errorText(), false);
    const QStringList f = fields();
    const QList<bool> numeric = numericFields(f);
    const int n = int(f.size());
    qint64 done = 0;
    while (q.next()) {
        QList<QVariant> row(n);
        // Starts at 2 because the first two fields are not query columns, which also explains the
        // c - 2.
        for (int c = 2; c < n; ++c)
            row[c] = ResultTable::columnValue(q.value(c - 2), numeric.at(c));
        row[0] = QVariant::fromValue(onHand->value(q.text(0)).remaining());
        out.appendRow(std::move(row));
        // Progress is reported every 4096 rows, which is also how often a cancel is noticed: 10000
        // products give calls at 4096 and 8192.
        if (++done % 4096 == 0 && !reportStep(progress, done))
            return fail({}, true);
    }
    return true;
}

bool ProductList::RunBarcodeSearch(const QSqlDatabase &db, const ProductSearch &s, ResultTable &out, QString *error)
{
    out.setFields(barcodeFields());
    Query q(db);
    q.raw().setForwardOnly(true);
    q.prepare(barcodeSql(Dialect::of(db), s));
    bindSearch(q, s, true);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    // A null name stays null in the result instead of turning into empty text.
    while (q.next())
        out.appendRow({q.text(0), q.value(1).isNull() ? QVariant() : QVariant(q.text(1)),
                       ResultTable::columnValue(q.value(2), true)});
    return true;
}

// Stock is fetched per lot for this one product, then each received line is matched to its lot by
// product code and ATTRIB.
bool ProductList::receivedLines(const QSqlDatabase &db, const QString &proNo, ResultTable &out, QString *error)
{
    out.setFields(lineFields());
    StockSet set;
    set.perLot = true;
    set.product = proNo;
    // The caller's error pointer is handed on, so a failure here needs no text of its own.
    const auto onHand = StockBalance::byProduct(db, set, error);
    if (!onHand)
        return false;
    QStringList cols;
    for (const char *c : kLineColumns)
        cols << QString::fromLatin1(c);
    Query q(db);
    q.prepare(QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
              QStringLiteral(" from order1 where pro_no = :mPro_No order by auto"));
    q.bind(QStringLiteral(":mPro_No"), proNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    const QStringList f = lineFields();
    while (q.next()) {
        QList<QVariant> row(f.size());
        // Stops one short of the end: the last field is the quantity on hand, which the query does
        // not return.
        for (int c = 0; c + 1 < f.size(); ++c)
            row[c] = value(q.value(c), f.at(c));
        // The balance belongs to the lot, not the line. Two lines with the same ATTRIB both show
        // the lot's full remainder, so this column must not be added up.
        row[f.size() - 1] = QVariant::fromValue(onHand->value(StockBalance::lotKey(proNo, q.text(6))).remaining());
        out.appendRow(std::move(row));
    }
    return true;
}
