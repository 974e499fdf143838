/*
 * Produces the sales list for a span of date and time: it builds the SQL, runs it into a
 * ResultTable with totals, and lays the result out for printing. One column table drives the field
 * list, the select list and the reading of rows, so the three stay in step. The line query and the
 * discount query share their conditions and bindings. run() calculates the amounts of each line
 * and the overall totals; buildSalesByTimeLayout then arranges those rows in one of three column
 * sets, as full lines or as one line per bill.
 */
#include "reports/salesbytime.h"

#include "core/lang.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "reports/reportsql.h"

#include <QRegularExpression>
#include <QSqlError>
#include <memory>

namespace
{

// One result field with its source. A null expr keeps the field out of the select list, and run()
// is where calculated fields get their values.
struct Column {
    const char *field;
    const char *expr; // nullptr: calculated
    bool numeric;
};

// The order here is the order of the result fields and, leaving out the calculated ones, of the
// select list. An entry can be inserted anywhere without renumbering, because run() finds
// positions by name.
const Column kColumns[] = {
    {"AUTO", "l.auto", true},
    {"OF_NO", "h.of_no", false},
    {"inv_no", "h.inv_no", false},
    {"inv_date", "h.inv_date", false},
    {"inv_time", "h.inv_time", false},
    {"cust_no", "h.cust_no", false},
    {"cust_name", "h.cust_name", false},
    {"cust_disc", "h.cust_disc", true},
    {"sale_no", "h.sale_no", false},
    {"sale_name", "h.sale_name", false},
    {"PRO_NO", "l.pro_no", false},
    {"PRO_NAME", "l.pro_name", false},
    {"ATTRIB", "l.attrib", false},
    {"ATTRIB2", "l.attrib2", false},
    {"PRO_QTY", "l.pro_qty", true},
    {"PRO_UNIT", "l.pro_unit", false},
    {"UNIT_PRICE", "l.unit_price", true},
    {"PRICE", "l.price", true},
    {"DISCOUNT", "l.discount", true},
    {"Tt_price", nullptr, true},
    {"Total_price", nullptr, true},
    {"Commission", nullptr, true},
    {"V_STATUS", "l.v_status", false},
    {"TAX_RATE", "l.tax_rate", true},
    {"TAX", "l.tax", true},
    {"TOTAL", "l.total", true},
    {"Total_rate_vat", nullptr, true},
    {"total_all", nullptr, true},
};
constexpr int kColumnCount = int(sizeof(kColumns) / sizeof(kColumns[0]));

// The match is case-sensitive, unlike ResultTable::fieldIndex: "PRICE" is found, "price" is not.
// run() uses the result as an index without testing for -1, so a field renamed in the table must
// be renamed there too.
int col(const char *name)
{
    for (int c = 0; c < kColumnCount; ++c)
        if (qstrcmp(kColumns[c].field, name) == 0)
            return c;
    return -1;
}

// The date cut is the indexed expression, so the span is first an index range over its days;
// the date-and-time text then cuts the first and the last day at their times (same rows).
QString conditions(const Dialect &d, const SalesByTimeParams &p, const QString &officeColumn)
{
    // Example: 1 March 08:00:00 to 3 March 17:30:00 in 2567 compares with "2567030108:00:00" and
    // "2567030317:30:00". A bill of 1 March 07:59:59 falls below the lower text and is left out,
    // while one of 2 March 03:00:00 is kept, since the times limit the end days only. This works
    // as text because each part has a fixed width.
    const QString ymd = d.yyyymmdd(QStringLiteral("h.inv_date"));
    QString w = QStringLiteral(" where ") + ymd + QStringLiteral(" between :dBegin and :dEnd and ") + ymd +
                d.concatOp() + QStringLiteral("h.inv_time between :mBegin and :mEnd");
    // Each optional placeholder added from here on has a matching test in bindings(); change the
    // two together, or a statement runs with a parameter missing or one too many. The column is
    // passed in because the discount query has no table l.
    if (!p.office.isEmpty())
        w += QStringLiteral(" and ") + officeColumn + QStringLiteral(" = :mOf_No");
    // The fifth character of the bill number tells the series: '2' for flag "1", '1' for flag "0".
    // Any other flag leaves both series in.
    if (p.haveVat == QLatin1String("0") || p.haveVat == QLatin1String("1"))
        w += QStringLiteral(" and ") +
             ReportSql::seriesIs(d, QStringLiteral("h.inv_no"), p.haveVat == QLatin1String("1") ? u'2' : u'1');
    // 1 compares the staff code exactly and 2 matches the name by pattern; any other value sets no
    // staff condition.
    if (p.staffBy == 1)
        w += QStringLiteral(" and h.sale_no = :mSale");
    else if (p.staffBy == 2)
        w += QStringLiteral(" and ") + d.likeNoCase(QStringLiteral("h.sale_name"), QStringLiteral(":mSale"));
    return w;
}

} // namespace

QStringList SalesByTime::fields()
{
    QStringList out;
    for (const Column &c : kColumns)
        out << QString::fromLatin1(c.field);
    return out;
}

QString SalesByTime::normaliseTime(const QString &typed)
{
    // Seconds are optional, and the anchors reject any text before or after the time.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(typed.trimmed());
    if (!m.hasMatch())
        return {};
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(),
              s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern admits any two digits, so the ranges are tested here: "24:00" and "12:60" give
    // an empty text.
    if (h > 23 || mi > 59 || s > 59)
        return {};
    // Padding to two digits is what makes times comparable as text: "9:5" becomes "09:05:00",
    // whereas "9:05:00" would sort after "10:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(mi, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QString SalesByTime::lineSql(const QSqlDatabase &db, const SalesByTimeParams &p)
{
    // Collected in table order without the calculated fields; run() reads the query's columns back
    // by the same rule.
    QStringList cols;
    for (const Column &c : kColumns)
        if (c.expr)
            cols << QString::fromLatin1(c.expr);
    // Sorting by bill number keeps the lines of a bill together, which the per-bill group of the
    // printed layout depends on; l.auto then fixes the order within the bill.
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) +
           QStringLiteral(" from invoice h inner join invoice1 l on l.inv_no = h.inv_no") +
           conditions(Dialect::of(db), p, QStringLiteral("l.of_no")) + QStringLiteral(" order by h.inv_no, l.auto");
}

QString SalesByTime::discountSql(const QSqlDatabase &db, const SalesByTimeParams &p)
{
    // Read from the bill header alone, so each bill's discount counts once. In the joined line
    // query it would come back once for every line of the bill.
    return QStringLiteral("select h.discount from invoice h") +
           conditions(Dialect::of(db), p, QStringLiteral("h.of_no"));
}

QStringList SalesByTime::officeCodes(const QSqlDatabase &db, QString *error)
{
    QStringList out;
    Query q(db);
    // An empty list can mean either a failure or no invoices. The error text is written only on
    // failure and not cleared on success, so the caller should pass in an empty string.
    if (!q.exec(QStringLiteral("select distinct(of_no) from invoice order by of_no"))) {
        if (error)
            *error = q.errorText();
        return out;
    }
    while (q.next())
        out << q.text(0);
    return out;
}

QList<std::pair<QString, QVariant>> SalesByTime::bindings(const SalesByTimeParams &p)
{
    // The times are only trimmed here, not normalised, so they must already be in the HH:mm:ss
    // form that normaliseTime returns. Date and time are joined without a separator, just as
    // conditions() joins the two columns.
    const QString b = ReportSql::dateBound(p.from), e = ReportSql::dateBound(p.to);
    QList<std::pair<QString, QVariant>> out = {{QStringLiteral(":dBegin"), b},
                                               {QStringLiteral(":dEnd"), e},
                                               {QStringLiteral(":mBegin"), b + p.fromTime.trimmed()},
                                               {QStringLiteral(":mEnd"), e + p.toTime.trimmed()}};
    if (!p.office.isEmpty())
        out.append({QStringLiteral(":mOf_No"), p.office});
    // The exact match goes through textParam so that an empty box is not bound as NULL. The name
    // search appends the wildcard at the end, making it a match on the beginning of the name; an
    // empty box leaves just "%".
    if (p.staffBy == 1)
        out.append({QStringLiteral(":mSale"), ReportSql::textParam(p.staffText)});
    else if (p.staffBy == 2)
        out.append({QStringLiteral(":mSale"), p.staffText + u'%'});
    return out;
}

bool SalesByTime::run(const QSqlDatabase &db, const SalesByTimeParams &p, ResultTable &out, SalesByTimeTotals &totals,
                      const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    // Results of an earlier run are dropped before anything can fail.
    totals = SalesByTimeTotals();
    out.setFields(fields());
    out.clearRows();
    // Every failure and a cancel leave through here, so the caller never keeps part of a result;
    // the field list stays set.
    auto fail = [&](const QString &text) {
        out.clearRows();
        totals = SalesByTimeTotals();
        if (error)
            *error = text;
        return false;
    };
    const auto binds = bindings(p);
    Query q(db);
    // Rows are read once from first to last, so the driver need not keep those already passed.
    q.setForwardOnly(true);
    if (!q.prepare(lineSql(db, p)))
        return fail(q.errorText());
    for (const auto &[name, value] : binds)
        q.bind(name, value);
    if (!q.exec())
        return fail(q.errorText());

    // Only flag "1" brings tax into the calculation; "included" further means that PRICE already
    // contains it.
    const bool vatShop = p.haveVat == QLatin1String("1");
    const bool included = vatShop && p.vatType == QLatin1String("1");
    const int qty = col("PRO_QTY"), unit = col("UNIT_PRICE"), price = col("PRICE"), tax = col("TAX"),
              total = col("TOTAL");
    const int tt = col("Tt_price"), tp = col("Total_price"), rv = col("Total_rate_vat"), all = col("total_all");
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(kColumnCount);
        // src advances only over columns that have an expression. V_STATUS, for instance, is
        // column 22 of the row but column 19 of the query, because three calculated fields stand
        // before it.
        for (int c = 0, src = 0; c < kColumnCount; ++c)
            if (kColumns[c].expr)
                row[c] = ResultTable::columnValue(q.value(src++), kColumns[c].numeric);
        // Three cases. Tax included, PRICE 107 and TAX 7: amount 100, and the net is the stored
        // TOTAL. Tax on top, PRICE 100 and TAX 7: amount 100, net 107. Without the VAT flag the
        // tax counts as zero whatever the row stores, so amount and net both equal PRICE.
        const Money vat = vatShop ? Money::fromVariant(row[tax]).rounded(2) : Money();
        const Money amount = included ? Money::fromVariant(row[price]) - vat : Money::fromVariant(row[price]);
        const Money net = !vatShop ? amount : (included ? Money::fromVariant(row[total]) : amount + vat);
        // Quantity times unit price, before any line discount: 3 at 50 gives 150.
        row[tt] = QVariant::fromValue(Money::fromVariant(row[qty]) * Money::fromVariant(row[unit]));
        row[tp] = QVariant::fromValue(amount);
        row[rv] = QVariant::fromValue(vat);
        row[all] = QVariant::fromValue(net);
        // Summed from the same amounts that go into the row, so the totals agree with the lines.
        totals.totalPrice += amount;
        totals.totalRateVat += vat;
        out.appendRow(std::move(row));
        // Progress is reported at rows 256, 512 and so on; a shorter result never calls it. A
        // false answer is a cancel: the flag is set and the error text is empty, so the caller can
        // tell it from a database error.
        if ((++n & 255) == 0 && !reportStep(progress, n)) {
            if (cancelled)
                *cancelled = true;
            return fail(QString());
        }
    }
    // next() returns false at the end of the rows and also when fetching breaks off; without this
    // test a partial list would pass for a complete one.
    if (q.lastError().type() != QSqlError::NoError)
        return fail(q.lastError().text());

    Query dq(db);
    if (!dq.prepare(discountSql(db, p)))
        return fail(dq.errorText());
    // The same bindings fit, because both statements take their placeholders from conditions().
    for (const auto &[name, value] : binds)
        dq.bind(name, value);
    if (!dq.exec())
        return fail(dq.errorText());
    while (dq.next())
        totals.totalDiscount += Money::fromVariant(dq.value(0));
    // Example: prices 1000, discounts 50 and tax 70 give 950 after discount and a grand total of
    // 1020. The discount is taken from the sum, so the lines' own amounts do not show it.
    totals.afterDiscount = totals.totalPrice - totals.totalDiscount;
    totals.grandTotal = totals.afterDiscount + totals.totalRateVat;
    return true;
}

// ---- printed layouts

namespace
{

const QString kMask = QStringLiteral("##,###,##0.00");
const QString kCordia = QStringLiteral("CordiaUPC");

// A column of the detail lines with its two captions; width is in millimetres, and number selects
// right alignment and the amount mask.
struct Col {
    QString field, thai, english;
    double width;
    bool number;
};

// A piece of the one-line-per-bill footer before the sums: a caption or a field of the bill.
struct BillPart {
    QString field; // empty: caption
    QString thai, english;
    double width;
};

// The running state of the bill being printed, keyed by field name: amounts added up line by line,
// and texts overwritten by each line, so the last line's text remains.
struct BillSums {
    QHash<QString, Money> sums;
    QHash<QString, QString> texts;
};

} // namespace

void buildSalesByTimeLayout(ReportForm &report, int layout, bool summary, const SalesByTimeLayoutInput &in)
{
    const bool english = UiIsEnglish();
    const Col invNo{QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 22, false};
    const Col date{QStringLiteral("inv_date"), QStringLiteral("วันที่"), QStringLiteral("Date"), 17, false};
    const Col sales{QStringLiteral("sale_no"), QStringLiteral("พนักงาน"), QStringLiteral("Sales"), 14, false};
    const Col qty{QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), QStringLiteral("Qty"), 14, true};
    const Col gross{QStringLiteral("Tt_price"), QStringLiteral("เป็นเงิน"), QStringLiteral("Price"), 19, true};
    const Col disc{QStringLiteral("DISCOUNT"), QStringLiteral("ลด %"), QStringLiteral("Disc%"), 10, true};
    const Col amount{QStringLiteral("Total_price"), QStringLiteral("รวม"), QStringLiteral("Sub Total"), 19, true};
    const Col vat{QStringLiteral("Total_rate_vat"), QStringLiteral("ภาษี"), QStringLiteral("Tax"), 17, true};
    const Col net{QStringLiteral("total_all"), QStringLiteral("รวมสุทธิ"), QStringLiteral("Total"), 20, true};
    const BillPart total{{}, QStringLiteral("รวม "), QStringLiteral("Total"), 12};
    // Each layout fills three lists: the detail columns, the leading parts of the one-line bill,
    // and the fields summed per bill. A summed field must also be among the columns, since its box
    // is placed by that column's position.
    QList<Col> cols;
    QList<BillPart> bill;
    QStringList summed;
    // These columns take 245 mm together, more than the 215.9 mm width of a portrait letter page,
    // so this layout is turned to landscape below.
    if (layout == 2) {
        cols = {invNo,
                date,
                {QStringLiteral("inv_time"), QStringLiteral("เวลา"), QStringLiteral("Time"), 15, false},
                sales,
                {QStringLiteral("cust_no"), QStringLiteral("ลูกค้า"), QStringLiteral("Cust."), 18, false},
                {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 60, false},
                qty,
                gross,
                disc,
                amount,
                vat,
                net};
        bill = {{{}, QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No."), 20},
                {QStringLiteral("inv_no"), {}, {}, 22},
                {{}, QStringLiteral("วันที่"), QStringLiteral("Date"), 12},
                {QStringLiteral("inv_date"), {}, {}, 18},
                {QStringLiteral("inv_time"), {}, {}, 15},
                {{}, QStringLiteral("พนักงาน"), QStringLiteral("Sales"), 16},
                {QStringLiteral("sale_no"), {}, {}, 16},
                total};
        summed = {QStringLiteral("Tt_price"), QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"),
                  QStringLiteral("total_all")};
    } else if (layout == 3) {
        // This layout has no Tt_price column, so its amount column takes over that column's Thai
        // heading; the English one stays "Sub Total".
        Col amount3 = amount;
        amount3.thai = QStringLiteral("เป็นเงิน");
        amount3.width = 18;
        cols = {invNo,
                date,
                {QStringLiteral("cust_name"), QStringLiteral("ลูกค้า"), QStringLiteral("Customer"), 29, false},
                {QStringLiteral("sale_name"), QStringLiteral("พนักงาน"), QStringLiteral("Sales"), 25, false},
                {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 38, false},
                qty,
                amount3,
                {vat.field, vat.thai, vat.english, 15, true},
                {net.field, net.thai, net.english, 18, true}};
        // The first four parts have the widths of the first four columns (22, 17, 29, 25), so the
        // column headings stand right above them in the summary.
        bill = {{QStringLiteral("inv_no"), {}, {}, 22},
                {QStringLiteral("inv_date"), {}, {}, 17},
                {QStringLiteral("cust_name"), {}, {}, 29},
                {QStringLiteral("sale_name"), {}, {}, 25},
                total};
        summed = {QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"), QStringLiteral("total_all")};
    } else {
        cols = {invNo, date,
                sales, {QStringLiteral("PRO_NAME"), QStringLiteral("รายการ"), QStringLiteral("Descript"), 42, false},
                qty,   gross,
                disc,  amount,
                vat,   net};
        bill = {{{}, QStringLiteral("วันที่"), QStringLiteral("Date"), 12},
                {QStringLiteral("inv_date"), {}, {}, 18},
                {{}, QStringLiteral("พนักงาน"), QStringLiteral("Sales"), 16},
                {QStringLiteral("sale_no"), {}, {}, 16},
                total};
        summed = {QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"), QStringLiteral("total_all")};
    }
    // Headings kept over the bill lines.
    QStringList keptHeads = summed;
    // In layout 3 the bill line has no captions for its own fields, so their headings stay as
    // well. The other layouts print such captions within the line.
    if (layout == 3)
        keptHeads = {QStringLiteral("inv_no"),    QStringLiteral("inv_date"),    QStringLiteral("cust_name"),
                     QStringLiteral("sale_name"), QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"),
                     QStringLiteral("total_all")};

    report.page = PageSetup::letter().landscape(layout == 2).margins(10, 10, 10, 10);
    report.printDateTime = in.printedAt;
    report.setDataSet(in.rows);
    // Read after the page is set up, since the width depends on orientation and margins.
    const double width = report.page.contentRectMm().width();
    QHash<QString, double> xOf, widthOf;
    double x = 0;
    for (const Col &c : cols) {
        // Positions are running sums of the widths, so headings, detail fields and bill sums share
        // one left edge per column: in layout 1, inv_no starts at 0, inv_date at 22 and sale_no at
        // 39.
        xOf.insert(c.field, x);
        widthOf.insert(c.field, c.width);
        x += c.width;
    }
    const double valuePt = layout == 2 ? 14 : 12;
    const ReportFont body(kCordia, valuePt);

    ReportBand &head = report.addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 16);
    head.addLabel(QStringLiteral("QRLabelTitle"), {0, 1, width, 9},
                  tr2(QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"),
                      QStringLiteral("Product out stock by Date/Time and Sale")),
                  ReportFont(kCordia, 18, false, false, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("QRLabelPrintDate"), {width - 50, 10, 50, 6},
                  FormatThaiDate(in.printedAt.date()) + u' ' + in.printedAt.time().toString(QStringLiteral("HH:mm:ss")),
                  ReportFont(kCordia, 14), Qt::AlignRight);

    ReportBand &colHead = report.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 8);
    colHead.addHorLine(QStringLiteral("QRShapeTop"), {0, 0, width, 0.4});
    for (const Col &c : cols) {
        // Headings that are kept hold their full-list position, so gaps appear where others are
        // left out.
        if (summary && !keptHeads.contains(c.field))
            continue;
        colHead.addLabel(QStringLiteral("QRLabelHead_") + c.field, {xOf[c.field], 1, c.width, 6},
                         english ? c.english : c.thai, ReportFont(kCordia, 14, true),
                         c.number ? Qt::AlignRight : Qt::AlignLeft);
    }
    colHead.addHorLine(QStringLiteral("QRShapeBottom"), {0, 7.6, width, 0.4});

    // Shared by the callbacks below, which run after this function has returned while the report
    // is produced; a local object would be gone by then.
    auto sums = std::make_shared<BillSums>();
    if (summary) {
        // One line per bill: a group on the bill number whose header takes no space.
        ReportGroup &g = report.addGroup(
            QStringLiteral("QRGroupInvNo"), [](ReportForm &r) { return r.value(QStringLiteral("inv_no")); },
            QStringLiteral("GroupHeaderBand1"), 0, QStringLiteral("GroupFooterBand1"), 7);
        // Clears the sums as a new bill begins. The detail band then adds each line, and the group
        // footer prints the outcome.
        g.header->beforePrint = [sums](ReportBand &, bool &) { *sums = BillSums(); };
        ReportBand &foot = *g.footer;
        double bx = 0;
        // Parts are set side by side from the left and must end before the first sum box: in
        // layout 2 they end at 131 and the first box starts at 154. Captions are named by their
        // index, as they have no field name.
        for (int i = 0; i < bill.size(); ++i) {
            const BillPart &part = bill[i];
            if (part.field.isEmpty())
                foot.addLabel(QStringLiteral("QRLabelBill%1").arg(i), {bx, 0.5, part.width, 6},
                              english ? part.english : part.thai, ReportFont(kCordia, 14, true));
            else
                foot.addExpression(
                    QStringLiteral("QRExprBill_") + part.field, {bx, 0.5, part.width, 6},
                    [sums, f = part.field] { return sums->texts.value(f); }, body);
            bx += part.width;
        }
        // Each box starts 6 mm further left than its column but keeps the column's right edge,
        // giving a larger sum room while it stays lined up with the heading.
        for (const QString &f : summed)
            foot.addExpression(
                QStringLiteral("QRExprBillSum_") + f, {xOf[f] - 6, 0.5, widthOf[f] + 6, 6},
                [sums, f] { return displaymask::formatNumber(sums->sums.value(f).toString(4), kMask); }, body,
                Qt::AlignRight);
    }

    ReportBand &detail = report.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 6);
    for (const Col &c : cols)
        detail.addField(QStringLiteral("QRDBText_") + c.field, {xOf[c.field], 0.5, c.width, 5.5}, c.field,
                        c.number ? kMask : QString(), body, c.number ? Qt::AlignRight : Qt::AlignLeft);
    // Runs for the summary too, where the lines are counted but not printed: the sums are taken
    // first, and only then is the band switched off.
    detail.beforePrint = [sums, summary, summed, bill](ReportBand &band, bool &printBand) {
        ReportForm &r = band.form();
        for (const QString &f : summed)
            sums->sums[f] += Money::fromVariant(r.value(f));
        for (const BillPart &part : bill)
            if (!part.field.isEmpty())
                sums->texts[part.field] = r.text(part.field);
        printBand = !summary;
    };

    ReportBand &sum = report.addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 16);
    sum.addHorLine(QStringLiteral("QRShapeSumTop"), {0, 0, width, 0.3}).setPen(0.2, Qt::DotLine);
    // With flag "0" the two discount figures are shown and the tax hidden; for any other flag it
    // is the reverse. Sum and grand total always appear.
    const bool flat = in.haveVat == QLatin1String("0");
    struct Total {
        QString name, thai, english;
        Money value;
        bool shown;
    };
    // The values are turned into text while the layout is built, so totals changed later do not
    // reach the report.
    const QList<Total> totals = {
        {QStringLiteral("Sum"), QStringLiteral("รวม"), QStringLiteral("Sum"), in.totals.totalPrice, true},
        {QStringLiteral("Discount"), QStringLiteral("ส่วนลดรวม"), QStringLiteral("Discount"), in.totals.totalDiscount,
         flat},
        {QStringLiteral("AfterDisc"), QStringLiteral("หลังส่วนลดรวม"),
         layout == 1 ? QStringLiteral("After Disc") : QStringLiteral("After Discount"), in.totals.afterDiscount, flat},
        {QStringLiteral("Tax"), QStringLiteral("ภาษี"), layout == 2 ? QStringLiteral("Vat") : QStringLiteral("Tax"),
         in.totals.totalRateVat, !flat},
        {QStringLiteral("GrandTotal"), QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand Total"), in.totals.grandTotal,
         true},
    };
    // Hidden totals keep their fifth of the width, so the visible ones stand in the same place
    // whichever flag is set. The 2 mm taken off each box separates neighbours.
    const double cell = width / totals.size();
    for (int i = 0; i < totals.size(); ++i) {
        const Total &t = totals[i];
        sum.addLabel(QStringLiteral("QRLabel") + t.name, {i * cell, 1.5, cell - 2, 6}, english ? t.english : t.thai,
                     ReportFont(kCordia, 14), Qt::AlignRight)
            .setVisible(t.shown);
        sum.addLabel(QStringLiteral("QRTotal") + t.name, {i * cell, 7.5, cell - 2, 6},
                     displaymask::formatNumber(t.value.toString(4), kMask), body, Qt::AlignRight)
            .setVisible(t.shown);
    }
    sum.addHorLine(QStringLiteral("QRShapeSumBottom"), {0, 14.5, width, 0.3}).setPen(0.2, Qt::DotLine);

    ReportBand &foot = report.addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 8);
    foot.addLabel(QStringLiteral("QRLabelPage"), {width - 30, 1, 15, 6},
                  english ? QStringLiteral("Page") : QStringLiteral("หน้า"), ReportFont(kCordia, 14), Qt::AlignRight);
    foot.addPageNumber(QStringLiteral("QRSysDataPage"), {width - 14, 1, 14, 6}, QStringLiteral("%1"),
                       ReportFont(kCordia, 14), Qt::AlignRight);
}
