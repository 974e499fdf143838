/*
 * Reads the purchase or sales lines of a period and lays them out for printing, as a history by
 * party, product or group. HistoryKind decides the fields, joins, filter and order, while side
 * picks the tables: 0 for suppliers, anything else for customers. History::sql() builds its select
 * list from fields(), and History::run() reads the columns back in that order, adds the calculated
 * m_price and sums the totals. The layout functions receive rows and totals in a
 * HistoryLayoutInput and run no query. Field names join the two halves, so a field renamed in
 * fields() has to be renamed in the layouts too.
 */
#include "reports/history.h"

#include "core/documentkind.h"
#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "reports/reportsql.h"

#include <QSqlError>
#include <memory>

namespace
{

// Any non-zero side counts as the customer side, here and in the two functions below.
QString lineTable(int side)
{
    return tradeSide(side != 0).lineTable;
}
QString headerTable(int side)
{
    return tradeSide(side != 0).headerTable;
}
QString partyTable(int side)
{
    return side ? QStringLiteral("customer") : QStringLiteral("supply");
}

bool isNumeric(const QString &f)
{
    // Compared without regard to case, because the field lists mix spellings such as "m_price" and
    // "m_Price". run() passes the answer to columnValue() for each column.
    static const QStringList numeric = {
        QStringLiteral("pro_qty"),   QStringLiteral("price"),   QStringLiteral("total"),  QStringLiteral("tax_rate"),
        QStringLiteral("cust_disc"), QStringLiteral("m_price"), QStringLiteral("TOTAL_1")};
    return numeric.contains(f, Qt::CaseInsensitive);
}

// The column of a result field; empty for the calculated m_price.
QString expression(const QString &field, int side)
{
    // The names ending in _1 are the header's columns where the line has one of the same name:
    // inv_no is read from the line and inv_no_1 from the header, and likewise total and total_1.
    const QString l = lineTable(side), h = headerTable(side);
    const QString f = field.toLower();
    if (f == QLatin1String("pro_no") || f == QLatin1String("pro_name") || f == QLatin1String("pro_group"))
        return QStringLiteral("product.") + f;
    if (f == QLatin1String("inv_no_1"))
        return h + QStringLiteral(".inv_no");
    if (f == QLatin1String("total_1"))
        return h + QStringLiteral(".total");
    if (f == QLatin1String("inv_date") || f == QLatin1String("cust_name") || f == QLatin1String("cust_no") ||
        f == QLatin1String("cust_disc") || f == QLatin1String("ref_order") || f == QLatin1String("sale_name"))
        return h + u'.' + f;
    if (f == QLatin1String("cust_group"))
        return partyTable(side) + QStringLiteral(".cust_group");
    // The empty result makes sql() leave the field out of the select list; run() fills it in.
    if (f == QLatin1String("m_price"))
        return {};
    // Whatever is not named above is taken as a column of the line table, so a new field from
    // another table needs a case of its own.
    return l + u'.' + f; // attrib, attrib2, of_no, pro_qty, price, total, inv_no, tax_rate
}

// Gives the column compared with :mFilter when a single party, product or group is asked for. The
// two party group kinds name their table outright because their side is fixed.
QString filterColumn(HistoryKind kind, int side)
{
    switch (kind) {
    case HistoryKind::PartyName:
        return headerTable(side) + QStringLiteral(".cust_name");
    case HistoryKind::ProductName:
        return QStringLiteral("product.pro_name");
    case HistoryKind::SupplierGroup:
        return QStringLiteral("supply.cust_group");
    case HistoryKind::CustomerGroup:
        return QStringLiteral("customer.cust_group");
    case HistoryKind::ProductGroup:
        return QStringLiteral("product.pro_group");
    }
    return {};
}

// A sort number without a case of its own falls back to the header's inv_no. sql() puts a comma
// and the line key after the result, so it must not be empty for a kind in use.
QString orderBy(HistoryKind kind, int side, int sort)
{
    const QString l = lineTable(side), h = headerTable(side);
    // On the customer side of the party history, lines equal in quantity, price or sale_name are
    // ordered by customer name next. The other kinds do not use it.
    const QString then = side ? QStringLiteral(", ") + h + QStringLiteral(".cust_name") : QString();
    switch (kind) {
    case HistoryKind::PartyName:
        switch (sort) {
        case 1:
            return l + QStringLiteral(".pro_qty") + then;
        case 2:
            return l + QStringLiteral(".price") + then;
        case 3:
            return h + QStringLiteral(".sale_name") + then;
        default:
            return h + QStringLiteral(".inv_no");
        }
    case HistoryKind::ProductName:
        switch (sort) {
        case 1:
            return l + QStringLiteral(".pro_qty");
        case 2:
            return l + QStringLiteral(".price");
        default:
            return h + QStringLiteral(".inv_no");
        }
    case HistoryKind::SupplierGroup:
    case HistoryKind::CustomerGroup:
        switch (sort) {
        case 1:
            return l + QStringLiteral(".pro_qty");
        case 2:
            return l + QStringLiteral(".price");
        case 3:
            // Customers are ordered by group and then document number. Suppliers are ordered by
            // group alone, and the line key added by sql() settles the rest.
            return partyTable(side) + QStringLiteral(".cust_group") +
                   (side ? QStringLiteral(", ") + h + QStringLiteral(".inv_no") : QString());
        default:
            return h + QStringLiteral(".inv_no");
        }
    case HistoryKind::ProductGroup:
        switch (sort) {
        case 1:
            return l + QStringLiteral(".pro_qty");
        case 2:
            return l + QStringLiteral(".price");
        case 3:
            // The customer side keeps each product group together before ordering by product
            // number; the supplier side orders by product number alone.
            return (side ? QStringLiteral("product.pro_group, ") : QString()) + l + QStringLiteral(".pro_no");
        case 4:
            return side ? QStringLiteral("product.pro_group, ") + l + QStringLiteral(".inv_no")
                        : QStringLiteral("product.pro_group");
        default:
            return h + QStringLiteral(".inv_no");
        }
    }
    return {};
}

} // namespace

// Returns -1 for a kind that exists on both sides, where HistoryParams::side applies. Callers test
// for >= 0 because 0 is itself a valid side.
int History::fixedSide(HistoryKind kind)
{
    return kind == HistoryKind::SupplierGroup ? 0 : kind == HistoryKind::CustomerGroup ? 1 : -1;
}

// This order is used for both the select list and the result table, which lets run() read by
// position without column aliases. Each kind's list has to contain pro_qty, total and m_price,
// since run() indexes them directly.
QStringList History::fields(HistoryKind kind, int /*side*/)
{
    const QStringList head = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("attrib")};
    const QStringList line = {QStringLiteral("pro_qty"), QStringLiteral("price"),    QStringLiteral("total"),
                              QStringLiteral("inv_no"),  QStringLiteral("tax_rate"), QStringLiteral("inv_no_1"),
                              QStringLiteral("inv_date")};
    switch (kind) {
    case HistoryKind::PartyName:
        return head + QStringList{QStringLiteral("of_no")} + line +
               QStringList{QStringLiteral("cust_name"), QStringLiteral("cust_no"),   QStringLiteral("cust_disc"),
                           QStringLiteral("m_price"),   QStringLiteral("REF_ORDER"), QStringLiteral("SALE_NAME"),
                           QStringLiteral("TOTAL_1")};
    case HistoryKind::ProductName:
        return head + QStringList{QStringLiteral("ATTRIB2"), QStringLiteral("of_no")} + line +
               QStringList{QStringLiteral("cust_disc"), QStringLiteral("cust_name"), QStringLiteral("m_Price"),
                           QStringLiteral("TOTAL_1")};
    case HistoryKind::SupplierGroup:
    case HistoryKind::CustomerGroup: {
        QStringList f =
            head + QStringList{QStringLiteral("of_no")} + line +
            QStringList{QStringLiteral("cust_name"), QStringLiteral("cust_no"),   QStringLiteral("cust_disc"),
                        QStringLiteral("m_price"),   QStringLiteral("REF_ORDER"), QStringLiteral("CUST_GROUP")};
        // Added at the end, so the fields before it have the same positions for suppliers and
        // customers.
        if (kind == HistoryKind::CustomerGroup)
            f << QStringLiteral("ATTRIB2");
        return f;
    }
    case HistoryKind::ProductGroup:
        return head + QStringList{QStringLiteral("of_no"), QStringLiteral("pro_group")} + line +
               QStringList{QStringLiteral("cust_disc"), QStringLiteral("cust_name"), QStringLiteral("m_price"),
                           QStringLiteral("TOTAL_1")};
    }
    return {};
}

int History::sortCount(HistoryKind kind)
{
    // Counts the sort choices orderBy() tells apart, its default included: 0 to 2 for the product
    // history, 0 to 4 for product groups and 0 to 3 for the others. A choice added there has to be
    // counted here.
    return kind == HistoryKind::ProductName ? 3 : kind == HistoryKind::ProductGroup ? 5 : 4;
}

// Values stay out of the text and appear as placeholders. :mOf_No and :mFilter are present only
// under the tests made here, and run() has to bind them under the same tests.
QString History::sql(const QSqlDatabase &db, const HistoryParams &p)
{
    // A fixed side wins over p.side, so a group history reads the right tables whatever the caller
    // left there.
    const int side = fixedSide(p.kind) >= 0 ? fixedSide(p.kind) : p.side;
    const QString l = lineTable(side), h = headerTable(side);
    QStringList cols;
    // m_price has no expression and drops out, so the query returns one column fewer than fields()
    // lists.
    for (const QString &f : fields(p.kind, side)) {
        const QString e = expression(f, side);
        if (!e.isEmpty())
            cols << e;
    }
    // The joins are inner ones: a line without its header, or whose product is not in the product
    // table, does not appear.
    QString s = QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + h +
                QStringLiteral(" inner join ") + l + QStringLiteral(" on ") + l + QStringLiteral(".inv_no = ") + h +
                QStringLiteral(".inv_no inner join product on product.pro_no = ") + l + QStringLiteral(".pro_no");
    // The party table is joined only for the kinds that select or filter on its cust_group. For
    // them a document whose cust_no is not in that table drops out.
    if (p.kind == HistoryKind::SupplierGroup || p.kind == HistoryKind::CustomerGroup)
        s += QStringLiteral(" inner join ") + partyTable(side) + QStringLiteral(" on ") + partyTable(side) +
             QStringLiteral(".cust_no = ") + h + QStringLiteral(".cust_no");
    s += QStringLiteral(" where ") + ReportSql::dateBetween(Dialect::of(db), h + QStringLiteral(".inv_date"),
                                                            QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    if (!p.office.isEmpty())
        s += QStringLiteral(" and ") + l + QStringLiteral(".of_no = :mOf_No");
    if (p.one)
        s += QStringLiteral(" and ") + filterColumn(p.kind, side) + QStringLiteral(" = :mFilter");
    // Each side has its own stk_post value, 1 for customers and 2 for suppliers. Lines with
    // another value are left out.
    s += QStringLiteral(" and ") + l + (side ? QStringLiteral(".stk_post = 1") : QStringLiteral(".stk_post = 2"));
    // The line key last: rows that tie on the chosen order keep the order they were entered in.
    return s + QStringLiteral(" order by ") + orderBy(p.kind, side, p.sort) + QStringLiteral(", ") + l +
           QStringLiteral(".auto");
}

// Fills the rows and the totals together in one pass. On failure or cancel it returns false with
// both emptied, so no part of a result is left behind, and cancelled tells the two cases apart.
bool History::run(const QSqlDatabase &db, const HistoryParams &p, ResultTable &out, HistoryTotals &totals,
                  const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    const int side = fixedSide(p.kind) >= 0 ? fixedSide(p.kind) : p.side;
    totals = HistoryTotals();
    const QStringList f = fields(p.kind, side);
    out.setFields(f);
    out.clearRows();
    auto fail = [&](const QString &text) {
        out.clearRows();
        totals = HistoryTotals();
        if (error)
            *error = text;
        return false;
    };
    Query q(db);
    // Rows are read once from front to back. Qt needs this set before the query is prepared or
    // run.
    q.setForwardOnly(true);
    if (!q.prepare(sql(db, p)))
        return fail(q.errorText());
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
    if (!p.office.isEmpty())
        q.bind(QStringLiteral(":mOf_No"), p.office);
    // Party names are compared with the spaces they were given; for the other kinds the filter
    // text is trimmed first.
    if (p.one)
        q.bind(QStringLiteral(":mFilter"),
               ReportSql::textParam(p.kind == HistoryKind::PartyName ? p.filterText : p.filterText.trimmed()));
    if (!q.exec())
        return fail(q.errorText());
    // Worked out once per column, which saves looking up each name again for every row.
    QList<bool> numeric;
    for (const QString &name : f)
        numeric << isNumeric(name);
    const int mPrice = out.fieldIndex(QStringLiteral("m_price"));
    const int total = out.fieldIndex(QStringLiteral("total"));
    const int qty = out.fieldIndex(QStringLiteral("pro_qty"));
    const int n = int(f.size());
    qint64 rows = 0;
    while (q.next()) {
        QList<QVariant> row(n);
        // c counts result fields and src counts query columns; src stands still at m_price, which
        // the query lacks. In the party history m_price is field 14, so REF_ORDER, field 15, is
        // read from query column 14.
        for (int c = 0, src = 0; c < n; ++c)
            if (c != mPrice)
                row[c] = ResultTable::columnValue(q.value(src++), numeric[c]);
        // m_price holds the line's total, or zero where that is null, and the amount total is the
        // sum of this column.
        row[mPrice] = row[total].isNull() ? QVariant::fromValue(Money()) : row[total];
        totals.quantity += Money::fromVariant(row[qty]);
        totals.amount += Money::fromVariant(row[mPrice]);
        out.appendRow(std::move(row));
        // The low eight bits of the count are zero at rows 256, 512 and so on, so progress is
        // reported once in 256 rows. A false answer cancels the run, and fail() then discards the
        // rows read so far and writes an empty error text.
        if ((++rows & 255) == 0 && !reportStep(progress, rows)) {
            if (cancelled)
                *cancelled = true;
            return fail(QString());
        }
    }
    // next() returns false both at the end and when fetching breaks off, so the error has to be
    // checked before the rows count as complete.
    if (q.lastError().type() != QSqlError::NoError)
        return fail(q.lastError().text());
    return true;
}

// Collects the distinct of_no values found on the side's document headers, in order. A failed
// query also gives an empty list, and only error distinguishes that from a side without documents.
QStringList History::officeCodes(const QSqlDatabase &db, int side, QString *error)
{
    QStringList out;
    Query q(db);
    if (!q.exec(QStringLiteral("select distinct(of_no) from ") + headerTable(side) +
                QStringLiteral(" order by of_no"))) {
        if (error)
            *error = q.errorText();
        return out;
    }
    while (q.next())
        out << q.text(0);
    return out;
}

// Returns a query already run and standing before its first row, so the caller starts with next().
// The columns depend on the kind: code and name, group and name, or the group alone.
QSqlQuery History::pickList(const QSqlDatabase &db, HistoryKind kind, int side, bool byName, QString *error)
{
    QString s;
    switch (kind) {
    case HistoryKind::PartyName:
        s = QStringLiteral("select cust_no, cust_name from ") + partyTable(side) + QStringLiteral(" order by ") +
            (byName ? QStringLiteral("cust_name") : QStringLiteral("cust_no"));
        break;
    case HistoryKind::ProductName:
        s = QStringLiteral("select pro_no, pro_name from product order by ") +
            (byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no"));
        break;
    case HistoryKind::SupplierGroup:
        // Gives one row per supplier, so a group with two suppliers appears twice. The customer
        // groups below appear once each, and byName has no effect on them.
        s = QStringLiteral("select cust_group, cust_name from supply order by ") +
            (byName ? QStringLiteral("cust_name") : QStringLiteral("cust_group"));
        break;
    case HistoryKind::CustomerGroup:
        s = QStringLiteral("select distinct cust_group from customer order by cust_group");
        break;
    case HistoryKind::ProductGroup:
        // This kind has no pick list: the query returned was not run and has no rows.
        return QSqlQuery(db);
    }
    QSqlQuery q(db);
    if (!q.exec(s) && error)
        *error = q.lastError().text();
    return q;
}

QString History::ProductNameByCode(const QSqlDatabase &db, const QString &code, QString *error)
{
    Query q(db);
    if (!q.prepare(QStringLiteral("select pro_name from product where pro_no = :mPro_No"))) {
        if (error)
            *error = q.errorText();
        return {};
    }
    q.bind(QStringLiteral(":mPro_No"), code);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return {};
    }
    // An unknown code gives an empty name without an error, while the failures above also write
    // error.
    return q.next() ? q.text(0) : QString();
}

// ---- printed layouts

namespace
{

const QString kEucrosia = QStringLiteral("EucrosiaUPC");
const QString kMask = QStringLiteral("###,###,##0.00");

// Describes one printed column. The width is in millimetres; number selects right alignment and,
// in the detail band, the number mask.
struct Col {
    QString field;
    QString thai, english;
    double width;
    bool number;
};

QString dateLine(const HistoryLayoutInput &in)
{
    return UiIsEnglish() ? QStringLiteral(" Begin Date ") + FormatThaiDate(in.from) + QStringLiteral("  End Date ") +
                               FormatThaiDate(in.to)
                         : QStringLiteral(" ระหว่างวันที่ ") + FormatThaiDate(in.from) + QStringLiteral(" ถึงวันที่ ") +
                               FormatThaiDate(in.to);
}

// Zero and negative amounts come out blank. The mask gets the value with four decimals and shows
// two, so 1234.5 prints as 1,234.50.
QString amountOrEmpty(const Money &m)
{
    return m > Money() ? displaymask::formatNumber(m.toString(4), QStringLiteral("##,###,##0.00")) : QString();
}

// Prints the title, the period and the column headings between two lines. A span puts one heading
// over two neighbouring columns; its index must not be that of the last column, because the width
// of the next one is read.
void pageHeader(ReportForm &report, const HistoryLayoutInput &in, const QList<Col> &cols, double width,
                const QList<std::pair<int, QString>> &spans = {})
{
    const bool english = UiIsEnglish();
    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 28);
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 1, width, 9}, in.title, ReportFont(kEucrosia, 18, true),
                  Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelDate"), {0, 10, width, 7}, dateLine(in), ReportFont(kEucrosia, 14),
                  Qt::AlignHCenter);
    head.addHorLine(QStringLiteral("QRShapeHeadTop"), {0, 19, width, 0.4});
    double x = 0;
    for (int i = 0; i < cols.size(); ++i) {
        const Col &c = cols[i];
        double w = c.width;
        QString text = english ? c.english : c.thai;
        bool skip = false;
        for (const auto &[first, spanText] : spans) {
            // In the party group histories the span starts at column 1, so its heading gets 16 +
            // 30 = 46 mm and column 2 draws none of its own.
            if (i == first) {
                w += cols[i + 1].width;
                text = spanText;
            } else if (i == first + 1) {
                skip = true;
            }
        }
        // A null heading draws no label, yet the column keeps its space. A column without a field
        // name uses its index, which keeps the label names distinct.
        if (!skip && !text.isNull())
            head.addLabel(QStringLiteral("QRLabelHead_") + (c.field.isEmpty() ? QString::number(i) : c.field),
                          {x, 20.5, w, 6}, text, ReportFont(kEucrosia, 14, true),
                          c.number ? Qt::AlignRight : Qt::AlignLeft);
        // Moves on by the column's own width, not the widened one, so the later headings stay
        // above their data.
        x += c.width;
    }
    head.addHorLine(QStringLiteral("QRShapeHeadBottom"), {0, 27, width, 0.4});
}

void pageFooter(ReportForm &report, double width)
{
    ReportBand &foot = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    foot.addHorLine(QStringLiteral("QRShapeFoot"), {0, 0, width, 0.4});
    foot.addLabel(QStringLiteral("QRLabelPage"), {width - 30, 1, 15, 6},
                  UiIsEnglish() ? QStringLiteral("Page") : QStringLiteral("หน้า"), ReportFont(kEucrosia, 10),
                  Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 14, 1, 14, 6}, QStringLiteral("%1"),
                       ReportFont(kEucrosia, 10), Qt::AlignRight);
}

} // namespace

// Builds the line-by-line printout for each kind; withStaff matters only for the party history.
// in.rows has to come from the kind named in in.kind, because the columns are found by field name,
// and it must exist until the report has been printed.
void buildHistoryLayout(ReportForm &report, const HistoryLayoutInput &in, bool withStaff)
{
    const bool english = UiIsEnglish();
    const bool buy = in.side == 0;
    const QString partyThai = buy ? QStringLiteral("ชื่อผู้ขาย") : QStringLiteral("ชื่อลูกค้า");
    const QString partyEn = buy ? QStringLiteral("Supplier") : QStringLiteral("Customer");
    // These columns recur in several kinds. w() below returns a copy with another width, so a kind
    // can make room without touching the shared definition.
    const Col lot{QStringLiteral("attrib"), QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No. - S/N"), 25,
                  false};
    const Col bill{QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 24, false};
    const Col date{QStringLiteral("inv_date"), QStringLiteral("วันที่"), QStringLiteral("Date"), 18, false};
    const Col qty{QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), QStringLiteral("Quantity"), 17, true};
    const Col amount{QStringLiteral("m_price"), QStringLiteral("ราคา"), QStringLiteral("Amount"), 22, true};
    auto w = [](Col c, double width) {
        c.width = width;
        return c;
    };
    QList<Col> cols;
    QList<std::pair<int, QString>> spans;
    switch (in.kind) {
    case HistoryKind::PartyName:
        // The staff column gets its 22 mm from the others: party gives 6, product 10, lot 3, and
        // bill, date and quantity 1 each. Both lists add up to 196 mm, about the 195.9 mm a letter
        // page has between 10 mm margins, so a column widened here needs another one narrowed.
        if (withStaff)
            cols = {{QStringLiteral("cust_name"), partyThai, partyEn, 34, false},
                    {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 40, false},
                    w(lot, 22),
                    {QStringLiteral("SALE_NAME"), QStringLiteral("พนักงาน"), QStringLiteral("พนักงาน"), 22, false},
                    w(bill, 23),
                    w(date, 17),
                    w(qty, 16),
                    amount};
        else
            cols = {{QStringLiteral("cust_name"), partyThai, partyEn, 40, false},
                    {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 50, false},
                    lot,
                    bill,
                    date,
                    qty,
                    amount};
        break;
    case HistoryKind::ProductName:
        cols = {{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No"), 24, false},
                {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 38, false},
                {QStringLiteral("attrib"), QStringLiteral("S/N 1"), QStringLiteral("S/N 1"), 18, false},
                {QStringLiteral("ATTRIB2"), QStringLiteral("S/N 2"), QStringLiteral("S/N 2"), 18, false},
                {QStringLiteral("cust_name"), partyThai, partyEn, 30, false},
                w(bill, 22),
                w(date, 16),
                w(qty, 12),
                {QStringLiteral("m_Price"), QStringLiteral("ราคา"), QStringLiteral("Amount"), 18, true}};
        break;
    case HistoryKind::SupplierGroup:
    case HistoryKind::CustomerGroup:
        // Party number and name have null headings because the span below sets one heading over
        // both. The lot column reads ATTRIB2 for customers and attrib for suppliers, as ATTRIB2 is
        // not in the supplier field list.
        cols = {{QStringLiteral("CUST_GROUP"), QStringLiteral("กลุ่ม"), QStringLiteral("Group"), 12, false},
                {QStringLiteral("cust_no"), {}, {}, 16, false},
                {QStringLiteral("cust_name"), {}, {}, 30, false},
                {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 33, false},
                {in.kind == HistoryKind::CustomerGroup ? QStringLiteral("ATTRIB2") : QStringLiteral("attrib"), lot.thai,
                 lot.english, 25, false},
                w(bill, 22),
                w(date, 17),
                qty,
                w(amount, 24)};
        spans = {
            {1, english ? partyEn : (buy ? QStringLiteral("รหัสผู้ขาย - ชื่อผู้ขาย") : QStringLiteral("รหัสลูกค้า - ชื่อลูกค้า"))}};
        break;
    case HistoryKind::ProductGroup:
        // The last column prints price here, whereas the other kinds print m_price.
        cols = {{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No"), 26, false},
                // "Lot No. - S/N" needs 27 mm to stand clear of "กลุ่มสินค้า"
                {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 39, false},
                w(lot, 27),
                {QStringLiteral("pro_group"), QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group"), 16, false},
                w(bill, 22),
                w(date, 17),
                w(qty, 21),
                {QStringLiteral("price"), QStringLiteral("ราคา"), QStringLiteral("Amount"), 28, true}};
        break;
    }
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.setDataSet(in.rows);
    const double width = report.page.contentRectMm().width();
    pageHeader(report, in, cols, width, spans);

    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    double x = 0;
    // Fields are placed by running x, as the headings are, and are 1 mm narrower than their column
    // to leave a gap. Numbers are not cut, since a figure with digits missing would read as
    // another value.
    for (const Col &c : cols) {
        // a text longer than its column is cut at the column's edge, never run into the next one
        detail
            .addField(QStringLiteral("QRDBText_") + c.field, {x, 0.5, c.width - 1, 5.5}, c.field,
                      c.number ? kMask : QString(), ReportFont(kEucrosia, 12),
                      c.number ? Qt::AlignRight : Qt::AlignLeft)
            .setCutToRect(!c.number);
        x += c.width;
    }

    ReportBand &sum = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 10);
    sum.addHorLine(QStringLiteral("QRShapeSumTop"), {0, 0, width, 0.4});
    // The totals are placed from the last column's left edge, for example 195.9 - 22 = 173.9 mm in
    // the party history.
    const double amountX = width - cols.last().width;
    if (in.kind == HistoryKind::ProductGroup) {
        // Both totals, "0.00" when not above zero.
        auto shown = [](const Money &m) {
            return m > Money() ? displaymask::formatNumber(m.toString(4), QStringLiteral("##,###,##0.00"))
                               : QStringLiteral("0.00");
        };
        // The quantity total goes under the last column but one, so quantity and amount have to
        // remain the final two columns of this kind. Its box starts 6 mm left of the column to
        // give large sums room and ends 1 mm before the next, in line with the detail figures.
        const double qtyX = amountX - cols[cols.size() - 2].width;
        sum.addLabel(QStringLiteral("QRLabelSum"), {qtyX - 30, 2, 28, 6},
                     english ? QStringLiteral("Total") : QStringLiteral("รวม"), ReportFont(kEucrosia, 14, true),
                     Qt::AlignRight);
        sum.addLabel(QStringLiteral("QRTotalQty"), {qtyX - 6, 2, cols[cols.size() - 2].width + 5, 6},
                     shown(in.totals.quantity), ReportFont(kEucrosia, 12), Qt::AlignRight);
        sum.addLabel(QStringLiteral("QRTotalAmount"), {amountX, 2, cols.last().width - 1, 6}, shown(in.totals.amount),
                     ReportFont(kEucrosia, 12), Qt::AlignRight);
        // The column lists each line's price before VAT; its total is of the line totals with VAT,
        // so the figure says what it sums.
        sum.heightMm = 14;
        sum.addLabel(QStringLiteral("QRLabelSumAmountNote"), {amountX - 40, 7.5, 40 + cols.last().width - 1, 5},
                     english ? QStringLiteral("(total of the line amounts incl. VAT)")
                             : QStringLiteral("(รวมยอดเงินของรายการรวมภาษี)"),
                     ReportFont(kEucrosia, 10), Qt::AlignRight);
    } else {
        sum.addLabel(QStringLiteral("QRLabelSum"), {amountX - 40, 2, 38, 6},
                     english ? QStringLiteral("Total") : QStringLiteral("รวมเงิน"), ReportFont(kEucrosia, 14, true),
                     Qt::AlignRight);
        // Only the amount is totalled for these kinds, and it is blank when not above zero. The
        // box begins 10 mm left of the column and ends 1 mm short of the right edge, as the detail
        // figures do.
        sum.addLabel(QStringLiteral("QRTotalAmount"), {amountX - 10, 2, cols.last().width + 9, 6},
                     amountOrEmpty(in.totals.amount), ReportFont(kEucrosia, 12), Qt::AlignRight);
    }
    sum.addHorLine(QStringLiteral("QRShapeSumBottom"), {0, sum.heightMm - 1, width, 0.4});
    pageFooter(report, width);
}

// Prints the lines by product with a total under each, or just one total line per product when
// summary is set. The sums start again with each group, so the rows should arrive with each
// product's lines together, or a product would get several totals.
void buildHistoryByProductLayout(ReportForm &report, const HistoryLayoutInput &in, bool summary)
{
    const bool english = UiIsEnglish();
    const bool buy = in.side == 0;
    QList<Col> cols = {
        {QStringLiteral("pro_group"), QStringLiteral("กลุ่ม"), QStringLiteral("Group"), 14, false},
        {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No"), 26, false},
        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name"), 50, false},
        {QStringLiteral("cust_name"), buy ? QStringLiteral("ผู้ขาย") : QStringLiteral("ลูกค้า"),
         buy ? QStringLiteral("Supply") : QStringLiteral("Customer"), 36, false},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 24, false},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), QStringLiteral("Quantity"), 20, true},
        {QStringLiteral("price"), QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount"), 26, true}};
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.setDataSet(in.rows);
    const double width = report.page.contentRectMm().width();
    QList<Col> heads = cols;
    // A summary line has no single party or document, so these two headings are made null and
    // pageHeader() skips them. Only the copy is changed; cols keeps the widths for the positions
    // below.
    if (summary) {
        heads[3].thai = heads[3].english = QString();
        heads[4].thai = heads[4].english = QString();
    }
    pageHeader(report, in, heads, width);
    // Left edges shared by the footer and the detail band: 0, 14, 40, 90, 126, 150 and 170 mm.
    QList<double> xs;
    double x = 0;
    for (const Col &c : cols) {
        xs << x;
        x += c.width;
    }

    struct ProductSums {
        Money qty, price;
        QString group, no, name;
    };
    // The callbacks below run while the report prints, after this function has returned. Each
    // holds a share of the pointer, which keeps the sums alive and lets detail and footer work on
    // the same ones.
    auto sums = std::make_shared<ProductSums>();
    ReportGroup &g = report.addGroup(
        QStringLiteral("QRGroupProNo"), [](ReportForm &r) { return r.value(QStringLiteral("pro_no")); },
        QStringLiteral("GroupHeaderBand1"), 0, QStringLiteral("GroupFooterBand1"), 8);
    // The header has height 0 and serves to clear the sums before the first line of a product.
    g.header->beforePrint = [sums](ReportBand &, bool &) { *sums = ProductSums(); };
    ReportBand &foot = *g.footer;
    const ReportFont body(kEucrosia, 12);
    // In the summary the footer is the product's whole line, so it prints group, number and name
    // from the sums. The name may also use the empty party column, which gives it 50 + 36 - 1 = 85
    // mm before it is cut.
    if (summary) {
        foot.addExpression(
            QStringLiteral("QRExprGroup"), {xs[0], 1, cols[0].width - 1, 6}, [sums] { return sums->group; }, body);
        foot.addExpression(
            QStringLiteral("QRExprProNo"), {xs[1], 1, cols[1].width - 1, 6}, [sums] { return sums->no; }, body);
        foot.addExpression(
                QStringLiteral("QRExprProName"), {xs[2], 1, cols[2].width + cols[3].width - 1, 6},
                [sums] { return sums->name; }, body)
            .setCutToRect();
    } else {
        foot.addHorLine(QStringLiteral("QRShapeProTop"), {xs[5], 0, width - xs[5], 0.3}).setPen(0.2, Qt::DotLine);
        foot.addLabel(QStringLiteral("QRLabelProTotal"), {xs[4], 1, cols[4].width, 6},
                      english ? QStringLiteral("Total") : QStringLiteral("รวม"), ReportFont(kEucrosia, 12, true),
                      Qt::AlignRight);
    }
    // Both forms print the two sums. They are expressions, not labels, because their values exist
    // only once the product's lines have been passed.
    foot.addExpression(
        QStringLiteral("QRExprProQty"), {xs[5], 1, cols[5].width - 1, 6},
        [sums] { return displaymask::formatNumber(sums->qty.toString(4), kMask); }, body, Qt::AlignRight);
    foot.addExpression(
        QStringLiteral("QRExprProPrice"), {xs[6], 1, cols[6].width - 1, 6},
        [sums] { return displaymask::formatNumber(sums->price.toString(4), kMask); }, body, Qt::AlignRight);

    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    for (int i = 0; i < cols.size(); ++i)
        detail
            .addField(QStringLiteral("QRDBText_") + cols[i].field, {xs[i], 0.5, cols[i].width - 1, 5.5}, cols[i].field,
                      cols[i].number ? kMask : QString(), body, cols[i].number ? Qt::AlignRight : Qt::AlignLeft)
            .setCutToRect(!cols[i].number);
    // Adds each line to the sums before its band prints. The summary does this too and merely
    // stops the band from printing, so leaving out the detail band would leave its footers empty.
    // Group, number and name are overwritten line by line and end up as those of the product's
    // last line.
    detail.beforePrint = [sums, summary](ReportBand &band, bool &printBand) {
        ReportForm &r = band.form();
        sums->qty += Money::fromVariant(r.value(QStringLiteral("pro_qty")));
        sums->price += Money::fromVariant(r.value(QStringLiteral("price")));
        sums->group = r.text(QStringLiteral("pro_group"));
        sums->no = r.text(QStringLiteral("pro_no"));
        sums->name = r.text(QStringLiteral("pro_name"));
        printBand = !summary;
    };
    pageFooter(report, width);
}
