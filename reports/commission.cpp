/*
 * Computes the commission on the invoices of a date range and lays out the commission report and
 * the staff register. Two static column tables supply both the SQL columns and the field names of
 * the results, so the two stay paired by position. Commission::run works out the commission row by
 * row and, if it fails or is cancelled, leaves no rows and zero totals. buildCommissionLayout
 * prints such rows and takes the totals ready-made from its input. The register pairs
 * staffRegister with buildStaffRegisterLayout in the same way, without totals.
 */
#include "reports/commission.h"

#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "reports/reportsql.h"

#include <QSqlError>
#include <algorithm>
#include <memory>

namespace
{

// One result column: its field name, the SQL expression it is read from and whether it holds a
// number. A null expr marks a column that the query does not supply and the code computes.
struct Column {
    const char *field;
    const char *expr;
    bool numeric;
};

// The document's columns, then the salesperson's; the two salesperson columns of the same name
// carry the suffix _1.
const Column kColumns[] = {
    {"INV_NO", "invoice.inv_no", false},
    {"OF_NO", "invoice.of_no", false},
    {"RET_NO", "invoice.ret_no", false},
    {"REF_BILL", "invoice.ref_bill", false},
    {"P_BILL", "invoice.p_bill", false},
    {"INV_TYPE", "invoice.inv_type", false},
    {"INV_DATE", "invoice.inv_date", false},
    {"INV_TIME", "invoice.inv_time", false},
    {"WARN_DATE", "invoice.warn_date", false},
    {"RET_DATE", "invoice.ret_date", false},
    {"CUST_NO", "invoice.cust_no", false},
    {"CUST_NAME", "invoice.cust_name", false},
    {"CUST_CARD", "invoice.cust_card", false},
    {"CUST_BIRTH", "invoice.cust_birth", false},
    {"SALE_NO", "invoice.sale_no", false},
    {"SALE_NAME", "invoice.sale_name", false},
    {"REF_ORDER", "invoice.ref_order", false},
    {"TAX_RATE", "invoice.tax_rate", true},
    {"TOTAL", "invoice.total", true},
    {"DISCOUNT", "invoice.discount", true},
    {"TAX", "invoice.tax", true},
    {"SUM_TOTAL", "invoice.sum_total", true},
    {"DUE_DATE", "invoice.due_date", false},
    {"GET_BILL", "invoice.get_bill", false},
    {"FG_BILL", "invoice.fg_bill", true},
    {"GET_MONEY", "invoice.get_money", false},
    {"FG_MONEY", "invoice.fg_money", true},
    {"MONEY_OK", "invoice.money_ok", false},
    {"FG_OK", "invoice.fg_ok", true},
    {"CUST_CRE", "invoice.cust_cre", false},
    {"CUST_DISC", "invoice.cust_disc", true},
    {"EARN", "invoice.earn", true},
    {"FP", "invoice.fp", false},
    {"FG_END", "invoice.fg_end", false},
    {"FG_BYE", "invoice.fg_bye", false},
    {"SALE_NO_1", "sale.sale_no", false},
    {"SALE_NAME_1", "sale.sale_name", false},
    {"SALE_COM", "sale.sale_com", true},
    {"SALE_ADD1", "sale.sale_add1", false},
    {"SALE_ADD2", "sale.sale_add2", false},
    {"SALE_ADD3", "sale.sale_add3", false},
    {"SALE_ADD4", "sale.sale_add4", false},
    {"SALE_ZIP", "sale.sale_zip", false},
    {"SALE_TEL", "sale.sale_tel", false},
    {"SALARY", "sale.salary", true},
    {"Value_Com", nullptr, true},
};
// The count is 46, with Value_Com at index 45. Commission::run reads the first 45 values from the
// query and computes the last, so Value_Com has to stay at the end and remain the only entry
// without an expression.
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

// Every entry here has an expression, so query column c is always kStaff[c] and no position needs
// special treatment.
const Column kStaff[] = {
    {"SALE_NO", "sale_no", false},     {"SALE_NAME", "sale_name", false}, {"SALE_COM", "sale_com", true},
    {"SALE_ADD1", "sale_add1", false}, {"SALE_ADD2", "sale_add2", false}, {"SALE_ADD3", "sale_add3", false},
    {"SALE_ADD4", "sale_add4", false}, {"SALE_ZIP", "sale_zip", false},   {"SALE_TEL", "sale_tel", false},
    {"SALARY", "salary", true},
};

} // namespace

// Includes Value_Com, so the result has one field more than the query has columns.
QStringList Commission::fields()
{
    QStringList out;
    for (const Column &c : kColumns)
        out << QString::fromLatin1(c.field);
    return out;
}

// Builds the select with named placeholders that run binds. The left outer join keeps an invoice
// whose sale_no has no match in sale; its salesperson columns come back null and its commission
// becomes 0. The dueDate flag decides whether the range applies to the due date or the invoice
// date.
QString Commission::sql(const QSqlDatabase &db, const CommissionParams &p)
{
    QStringList cols;
    // Value_Com is skipped here; as it is the last entry, leaving it out shifts no other column.
    for (const Column &c : kColumns)
        if (c.expr)
            cols << QString::fromLatin1(c.expr);
    QString s =
        QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
        QStringLiteral(" from invoice left outer join sale on invoice.sale_no = sale.sale_no where ") +
        ReportSql::dateBetween(Dialect::of(db),
                               p.dueDate ? QStringLiteral("invoice.due_date") : QStringLiteral("invoice.inv_date"),
                               QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    // Filters on the name stored in the invoice, the column that salespersonNames also lists. The
    // placeholder exists only in this case, so run binds it under the same condition.
    if (p.oneSalesperson)
        s += QStringLiteral(" and invoice.sale_name = :mSale_Name");
    return s + QStringLiteral(" order by invoice.inv_no");
}

// Takes rate as a percentage of total: 1,000 at a rate of 5 gives 50. Half-even rounding sends an
// exact tie to the even digit, so ties do not push a long sum in one direction.
Money Commission::valueCom(const Money &total, const Money &rate)
{
    return Money::percentOf(total, rate, 4, Rounding::HalfEven);
}

// Reads the invoices, adds the commission to each row and sums both amounts. It returns true only
// when the rows were read to the end. A cancelled run also returns false, but with *cancelled set
// and an empty error text, which lets the caller tell it from a database error. Both pointers may
// be null, and *error is written only on failure.
bool Commission::run(const QSqlDatabase &db, const CommissionParams &p, ResultTable &out, CommissionTotals &totals,
                     const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    totals = CommissionTotals();
    out.setFields(fields());
    out.clearRows();
    // The common exit for failure and cancellation. Rows and totals are dropped together, because
    // a half-read result would otherwise look like the figures for the whole period.
    auto fail = [&](const QString &text) {
        out.clearRows();
        totals = CommissionTotals();
        if (error)
            *error = text;
        return false;
    };
    Query q(db);
    // The rows are read once from first to last, so the query need not keep earlier ones for going
    // back.
    q.setForwardOnly(true);
    if (!q.prepare(sql(db, p)))
        return fail(q.errorText());
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
    if (p.oneSalesperson)
        q.bind(QStringLiteral(":mSale_Name"), ReportSql::textParam(p.salesperson));
    if (!q.exec())
        return fail(q.errorText());
    // Looked up by name in out, whose fields follow kColumns: TOTAL is 18, SALE_COM 37 and
    // Value_Com 45. The row built below has the same order, so these numbers address it directly.
    const int total = out.fieldIndex(QStringLiteral("TOTAL")), rate = out.fieldIndex(QStringLiteral("SALE_COM"));
    const int value = out.fieldIndex(QStringLiteral("Value_Com"));
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(kColumnCount);
        // Stops one short of the end, since the query returns nothing for Value_Com.
        for (int c = 0; c < kColumnCount - 1; ++c)
            row[c] = ResultTable::columnValue(q.value(c), kColumns[c].numeric);
        const Money amount = Money::fromVariant(row[total]);
        const Money com = valueCom(amount, Money::fromVariant(row[rate])); // an empty rate gives 0
        row[value] = QVariant::fromValue(com);
        // The rounded commission of the row is what gets added, so the total equals the sum of the
        // Value_Com column and not a percentage of the total sales.
        totals.sales += amount;
        totals.commission += com;
        // The row is given away here, so anything needed from it has to be read before this point.
        out.appendRow(std::move(row));
        // Progress is reported when the low eight bits of n are zero, that is on every 256th row:
        // 600 rows give calls at 256 and 512. A false answer cancels the run.
        if ((++n & 255) == 0 && !reportStep(progress, n)) {
            if (cancelled)
                *cancelled = true;
            return fail(QString());
        }
    }
    // next() returns false at the end of the rows and on an error alike, so the error is checked
    // before the result counts as complete.
    if (q.lastError().type() != QSqlError::NoError)
        return fail(q.lastError().text());
    return true;
}

// Lists the names found in the rows, sorted, without blanks or repeats: B, A, an empty name and B
// give A, B. SALE_NAME is the name from the invoice, not SALE_NAME_1 from the sale table.
QStringList Commission::salespersonNames(const ResultTable &rows)
{
    const int c = rows.fieldIndex(QStringLiteral("SALE_NAME"));
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString name = rows.text(r, c);
        if (!name.isEmpty())
            out << name;
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first. It compares
    // character codes and does not follow the rules of a language.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Same order as kStaff, on which staffRegister relies when it appends values by position.
QStringList Commission::staffFields()
{
    QStringList out;
    for (const Column &c : kStaff)
        out << QString::fromLatin1(c.field);
    return out;
}

// Reads the sale table in name order, with no filter and no progress calls. The fields are set and
// old rows removed before the query, so if it cannot be run the caller gets false and an empty
// table that still has its fields.
bool Commission::staffRegister(const QSqlDatabase &db, ResultTable &out, QString *error)
{
    out.setFields(staffFields());
    out.clearRows();
    QStringList cols;
    for (const Column &c : kStaff)
        cols << QString::fromLatin1(c.expr);
    Query q(db);
    if (!q.exec(QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(" from Sale order by sale_Name"))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    while (q.next()) {
        QList<QVariant> row;
        for (int c = 0; c < int(std::size(kStaff)); ++c)
            row << ResultTable::columnValue(q.value(c), kStaff[c].numeric);
        out.appendRow(std::move(row));
    }
    return true;
}

namespace
{
const QString kEucrosia = QStringLiteral("EucrosiaUPC");
}

// Lays out the commission report with one detail line for each row of in.rows. The report receives
// the table by pointer, so the table has to stay alive until rendering is over; the totals become
// text here and are not needed afterwards.
void buildCommissionLayout(ReportForm &report, const CommissionLayoutInput &in)
{
    const bool english = UiIsEnglish();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.setDataSet(in.rows);
    const double width = report.page.contentRectMm().width();
    // The mask has a second role: a column with one is right-aligned as an amount, a column
    // without one is left-aligned as text. An empty field marks the remark column, which has no
    // data behind it.
    struct Col {
        QString field, thai, english;
        double width;
        QString mask;
        double pt;
    };
    // Only widths are given; the loops add them up, so the columns start at 0, 24, 60, 90, 112,
    // 128 and 150. A wider column pushes the later ones to the right.
    const QList<Col> cols = {
        {QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 24, {}, 11},
        {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("Customer Name"), 36, {}, 11},
        {QStringLiteral("SALE_NAME"), QStringLiteral("ชื่อพนักงานขาย"), QStringLiteral("Sales"), 30, {}, 11},
        {QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), QStringLiteral("Price"), 22,
         QStringLiteral("##,###,##0.00"), 14},
        {QStringLiteral("SALE_COM"), QStringLiteral("อัตราคอมฯ"), QStringLiteral("Com.%"), 16,
         QStringLiteral("###,###,##0.00"), 14},
        {QStringLiteral("Value_Com"), QStringLiteral("เงินค่าคอมฯ"), QStringLiteral("Commission"), 22,
         QStringLiteral("###,###,##0.00"), 14},
        {QString(), QStringLiteral("หมายเหตุ"), QStringLiteral("Remark"), 46, {}, 14},
    };
    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 26);
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 1, width, 9},
                  english ? QStringLiteral("Report Commission") : QStringLiteral("ผลงานพนักงานขาย"),
                  ReportFont(kEucrosia, 18, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelPage"), {width - 30, 1, 15, 6},
                  english ? QStringLiteral("Page") : QStringLiteral("หน้า"), ReportFont(kEucrosia, 12), Qt::AlignRight);
    head.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 14, 1, 14, 6}, QStringLiteral("%1"),
                       ReportFont(kEucrosia, 12), Qt::AlignRight);
    // The sentence names the date that selected the rows, so in.dueDate and the two dates have to
    // be the ones the query was run with.
    const QString range =
        english ? (in.dueDate ? QStringLiteral("Due Date start ") : QStringLiteral("Bill Date start ")) +
                      FormatThaiDate(in.from) + QStringLiteral(" to  ") + FormatThaiDate(in.to)
                : (in.dueDate ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ") : QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ ")) +
                      FormatThaiDate(in.from) + QStringLiteral(" ถึงวันที่  ") + FormatThaiDate(in.to);
    head.addLabel(QStringLiteral("QRLabelRange"), {0, 11, width, 6}, range, ReportFont(kEucrosia, 14),
                  Qt::AlignHCenter);
    head.addHorLine(QStringLiteral("QRShapeHeadTop"), {0, 18, width, 0.4});
    double x = 0;
    // The start position also makes the label names distinct, as in QRLabelHead0 and
    // QRLabelHead24. This holds as long as no column is narrower than 1.
    for (const Col &c : cols) {
        head.addLabel(QStringLiteral("QRLabelHead%1").arg(int(x)), {c.field.isEmpty() ? x + 4 : x, 19, c.width, 6},
                      english ? c.english : c.thai, ReportFont(kEucrosia, 14, true),
                      c.mask.isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
        x += c.width;
    }
    head.addHorLine(QStringLiteral("QRShapeHeadBottom"), {0, 25.5, width, 0.4});

    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 7);
    // Back to the left edge, so the fields get the same running positions as their headings.
    x = 0;
    for (const Col &c : cols) {
        // The remark column prints a rule instead of data. It starts 4 in from the column edge, at
        // 154, and gives up the same 4 of its width of 46.
        if (c.field.isEmpty())
            detail.addLabel(QStringLiteral("QRLabelRemark"), {x + 4, 0.5, c.width - 4, 6},
                            QStringLiteral("____________________________________"), ReportFont(kEucrosia, 8));
        else
            detail.addField(QStringLiteral("QRDBText_") + c.field, {x, 0.5, c.width, 6}, c.field, c.mask,
                            ReportFont(kEucrosia, c.pt), c.mask.isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
        x += c.width;
    }

    // The run totals on every page.
    ReportBand &foot = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 9);
    // The footer is repeated on each page and shows the figures for the whole run, so they come
    // from the input and are not summed page by page.
    foot.addHorLine(QStringLiteral("QRShapeFootTop"), {0, 0, width, 0.4});
    const QString mask = QStringLiteral("##,###,##0.00");
    foot.addLabel(QStringLiteral("QRLabelTotalPrice"), {0, 1.5, 45, 6},
                  english ? QStringLiteral("Total Price") : QStringLiteral("รวมเงินที่ขายสินค้า"),
                  ReportFont(kEucrosia, 14, true));
    // The amount reaches the mask as text and not as a floating-point number, so no binary
    // rounding creeps in on the way.
    foot.addLabel(QStringLiteral("QRTotalPrice"), {45, 1.5, 40, 6},
                  displaymask::formatNumber(in.totals.sales.toString(4), mask), ReportFont(kEucrosia, 14),
                  Qt::AlignRight);
    foot.addLabel(QStringLiteral("QRLabelTotalCom"), {100, 1.5, 50, 6},
                  english ? QStringLiteral("Total Commission") : QStringLiteral("รวมเงินค่าคอมมิสชั่น"),
                  ReportFont(kEucrosia, 14, true));
    foot.addLabel(QStringLiteral("QRTotalCom"), {150, 1.5, 40, 6},
                  displaymask::formatNumber(in.totals.commission.toString(4), mask), ReportFont(kEucrosia, 14),
                  Qt::AlignRight);
    foot.addHorLine(QStringLiteral("QRShapeFootBottom"), {0, 8.5, width, 0.4});
}

// Lays out the staff list with a running number. The table and the report have to outlive the
// rendering, since the fields and the lambdas below read them only then.
void buildStaffRegisterLayout(ReportForm &report, const ResultTable &rows)
{
    const bool english = UiIsEnglish();
    report.page = PageSetup::letter().margins(10, 10, 10, 10);
    report.setDataSet(&rows);
    const double width = report.page.contentRectMm().width();
    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 12);
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 1, width, 9},
                  english ? QStringLiteral("Report SALES") : QStringLiteral("รายงานพนักงานขาย"),
                  ReportFont(kEucrosia, 18, true), Qt::AlignHCenter);
    struct Col {
        QString field, thai, english;
        double width;
        bool right;
    };
    // The columns start at 0, 14, 50, 120 and 165. Texts are 2 narrower than their column, which
    // keeps the right-aligned item number apart from the code beside it.
    const QList<Col> cols = {
        {QString(), QStringLiteral("ที่"), QStringLiteral("Item"), 14, true},
        {QStringLiteral("SALE_NO"), QStringLiteral("รหัสพนักงานขาย"), QStringLiteral("Sale No."), 36, false},
        {QStringLiteral("SALE_NAME"), QStringLiteral("ชื่อพนักงานขาย"), QStringLiteral("Sale Name"), 70, false},
        {QStringLiteral("SALE_TEL"), QStringLiteral("โทรศัพท์"), QStringLiteral("Tel."), 45, false},
        {QStringLiteral("SALE_COM"), QStringLiteral("คอมมิสขั่น"), QStringLiteral("Commission %"), 30, true}};
    ReportBand &colHead = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 8);
    double x = 0;
    for (const Col &c : cols) {
        colHead.addLabel(QStringLiteral("QRLabelHead%1").arg(int(x)), {x, 1, c.width - 2, 6},
                         english ? c.english : c.thai, ReportFont(kEucrosia, 14, true),
                         c.right ? Qt::AlignRight : Qt::AlignLeft);
        x += c.width;
    }
    colHead.addHorLine(QStringLiteral("QRShapeHead"), {0, 7.6, width, 0.4});
    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 7);
    x = 0;
    for (const Col &c : cols) {
        // The column without a field is the item number, taken from the report's detail counter
        // during rendering, so the table need not store one.
        if (c.field.isEmpty())
            detail.addExpression(
                QStringLiteral("QRExprItem"), {x, 0.5, c.width - 2, 6},
                [&report] { return QString::number(report.detailNumber()); }, ReportFont(kEucrosia, 14),
                Qt::AlignRight);
        else if (c.field == QLatin1String("SALE_COM"))
            detail.addExpression(
                QStringLiteral("QRDBText_SALE_COM"), {x, 0.5, c.width - 2, 6},
                [&report] {
                    // A null rate prints as blank, which keeps it apart from a stored rate of 0.
                    const QVariant rate = report.value(QStringLiteral("SALE_COM"));
                    return rate.isNull() ? QString() : (Money::fromVariant(rate)).toPlainText();
                },
                ReportFont(kEucrosia, 14), Qt::AlignRight);
        else
            detail.addField(QStringLiteral("QRDBText_") + c.field, {x, 0.5, c.width - 2, 6}, c.field, QString(),
                            ReportFont(kEucrosia, 14));
        x += c.width;
    }
    ReportBand &foot = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    foot.addHorLine(QStringLiteral("QRShapeFoot"), {0, 0, width, 0.4});
    foot.addLabel(QStringLiteral("QRLabelPage"), {width - 30, 1, 15, 6},
                  english ? QStringLiteral("Page") : QStringLiteral("หน้า"), ReportFont(kEucrosia, 12), Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 14, 1, 14, 6}, QStringLiteral("%1"),
                       ReportFont(kEucrosia, 12), Qt::AlignRight);
}
