#include "reports/stockcard.h"

#include "core/documentkind.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "platform/db/sideconnection.h"
#include "reports/reportsql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace
{

const char *const kWorkColumns[] = {"inv_no",    "inv_date",  "inv_time", "due_date",    "cust_no",
                                    "cust_name", "sum_total", "fg_ok",    "pro_no",      "pro_name",
                                    "attrib",    "pro_qty",   "pro_unit", "unit_bprice", "unit_price",
                                    "tax_rate",  "bprice",    "price",    "tax"};
constexpr int kWorkCount = int(sizeof(kWorkColumns) / sizeof(kWorkColumns[0]));

bool numericWorkColumn(int i)
{
    switch (i) {
    case 6:
    case 7:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return true;
    default:
        return false;
    }
}

// Columns of each half of the range query, in the statement's order.
const char *const kRangeColumns[] = {"h.inv_no",    "h.inv_date", "h.due_date",   "h.cust_no",  "h.cust_name",
                                     "h.sum_total", "h.fg_ok",    "l.inv_time",   "l.pro_no",   "l.pro_name",
                                     "l.pro_qty",   "l.pro_unit", "l.unit_price", "l.tax_rate", "l.price"};

QChar seriesOf(const QString &invNo)
{
    return invNo.size() >= 5 ? invNo.at(4) : QChar();
}

bool isReceipt(QChar s)
{
    return s == u'3' || s == u'4';
}
bool isIssue(QChar s)
{
    return s == u'1' || s == u'2';
}

} // namespace

QStringList StockCard::workTableColumns()
{
    QStringList out;
    for (const char *c : kWorkColumns)
        out << QString::fromLatin1(c);
    return out;
}

QStringList StockCard::readBackFields()
{
    return QStringList{QStringLiteral("min"), QStringLiteral("mout"), QStringLiteral("mbalance")} + workTableColumns();
}

Money StockCard::netValue(const Money &amount, const Money &rate, const QString &haveVat, const QString &vatType)
{
    if (haveVat != QLatin1String("1") || vatType != QLatin1String("1"))
        return amount;
    if (!(rate > Money::fromInt(-100)))
        return amount;
    return Money::withoutVat(amount, rate, 4);
}

Money StockCard::vatOf(const Money &amount, const Money &rate, QChar series, const QString &vatType)
{
    if (series != u'2' && series != u'4')
        return {};
    if (vatType == QLatin1String("1")) {
        if (!(rate > Money::fromInt(-100)))
            return {};
        return Money::vatInside(amount, rate, 4);
    }
    return Money::percentOf(amount, rate, 4);
}

QString StockCard::workTable() const
{
    return ConnectionTable::name(m_db, QStringLiteral("memory_stock"));
}

bool StockCard::prepareWorkTable(QString *error)
{
    return ConnectionTable::prepare(m_db, QStringLiteral("memory_stock"), error);
}

QString StockCard::linesSql(const QSqlDatabase &db, bool sales)
{
    const Dialect d = Dialect::of(db);
    const QString ymd = d.yyyymmdd(QStringLiteral("h.inv_date"));
    QStringList cols;
    for (const char *c : kRangeColumns)
        cols << QString::fromLatin1(c);
    const QString head = tradeSide(sales).headerTable;
    const QString lines = tradeSide(sales).lineTable;
    const QString from = QStringLiteral(" from ") + lines + QStringLiteral(" l inner join ") + head +
                         QStringLiteral(" h on h.inv_no = l.inv_no where l.pro_no = :mPro_No and ");
    // One pass over the product's lines serves both the opening balance and the range: the lines
    // before the start and the lines of the range come from the same index walk, and the database
    // itself says which side of the start bound each line lies on (its own text comparison, as
    // the two separate filters would have applied it).
    const QString where =
        QStringLiteral("(") + ymd + QStringLiteral(" < :mBegin or ") + ymd + QStringLiteral(" <= :mEnd)");
    const QString order = QStringLiteral(" order by h.inv_no, l.auto");
    if (d.kind() != DbKind::SQLite)
        return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(", case when ") + ymd +
               QStringLiteral(" < :mBefore then 1 else 0 end as before_start") + from + where + order;
    // SQLite: the earlier lines whose quantity the client would read as an exact count of
    // ten-thousandths (an integer below 10^14, or a double below 10^9 whose x 10^4 is whole,
    // which Money::fromVariant takes as it is) come summed in integer ten-thousandths, one row
    // per series digit with before_start = 2 and the sum last; every other line comes as itself.
    // A busy product's earlier lines then cost the walk alone, not rows to sort and read.
    const QString q = QStringLiteral("l.pro_qty");
    const QString exact = QStringLiteral("(typeof(%1) = 'integer' and %1 between -99999999999999 and 99999999999999 or "
                                         "typeof(%1) = 'real' and %1 > -1e9 and %1 < 1e9 and "
                                         "%1 * 10000 = cast(%1 * 10000 as integer))")
                              .arg(q);
    const QString units =
        QStringLiteral("case typeof(%1) when 'integer' then %1 * 10000 else cast(%1 * 10000 as integer) end").arg(q);
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(", case when ") + ymd +
           QStringLiteral(" < :mBefore then case when ") + exact +
           QStringLiteral(" then 2 else 1 end else 0 end as before_start, sum(") + units + u')' + from + where +
           QStringLiteral(" group by case when before_start = 2 then ") + d.substr(QStringLiteral("h.inv_no"), 5, 1) +
           QStringLiteral(" else -l.rowid end") + order;
}

namespace
{

// num / den (den > 0) rounded once to four decimals, half away from zero, as Money::fromRatio
// does: sign(num) x floor((2|num| x 10^4 + den) / 2den) ten-thousandths, one exact integer
// division of NUMERICs. (A plain NUMERIC division rounds at its own scale first, which a huge
// amount could carry over a half.)
QString exactRatio(const QString &num, const QString &den)
{
    return QStringLiteral("(sign(%1) * div(abs(%1) * 20000 + %2, 2 * %2) * 0.0001)").arg(num, den);
}

const char *const kFillColumns = "inv_no, inv_date, inv_time, due_date, cust_no, cust_name, sum_total, fg_ok, "
                                 "pro_no, pro_name, pro_qty, pro_unit, unit_price, tax_rate, price, tax";

} // namespace

QString StockCard::fillSql(const QSqlDatabase &db, const QString &haveVat, const QString &vatType)
{
    const Dialect d = Dialect::of(db);
    const QString ymd = d.yyyymmdd(QStringLiteral("h.inv_date"));
    // A missing amount or rate counts as 0, as on the client.
    const QString amount = QStringLiteral("coalesce(l.price, 0)");
    const QString rate = QStringLiteral("coalesce(l.tax_rate, 0)");
    const QString inside = u'(' + QStringLiteral("100 + ") + rate + u')';
    const QString net = haveVat == QLatin1String("1") && vatType == QLatin1String("1")
                            ? QStringLiteral("case when ") + rate + QStringLiteral(" > -100 then ") +
                                  exactRatio(amount + QStringLiteral(" * 100"), inside) + QStringLiteral(" else ") +
                                  amount + QStringLiteral(" end")
                            : amount;
    const QString vatOfLine =
        vatType == QLatin1String("1")
            ? QStringLiteral("case when ") + rate + QStringLiteral(" > -100 then ") +
                  exactRatio(amount + QStringLiteral(" * ") + rate, inside) + QStringLiteral(" else 0 end")
            : QStringLiteral("round(") + amount + QStringLiteral(" * ") + rate + QStringLiteral(" * 0.01, 4)");
    const QString vat = QStringLiteral("case when ") + d.substr(QStringLiteral("h.inv_no"), 5, 1) +
                        QStringLiteral(" in ('2', '4') then ") + vatOfLine + QStringLiteral(" else 0 end");
    auto side = [&](bool sales) {
        const QString n = sales ? QStringLiteral("2") : QString();
        return QStringLiteral("select h.inv_no, h.inv_date, l.inv_time, h.due_date, h.cust_no, h.cust_name, "
                              "h.sum_total, h.fg_ok, l.pro_no, l.pro_name, l.pro_qty, l.pro_unit, l.unit_price, "
                              "l.tax_rate, ") +
               net + QStringLiteral(" as price, ") + vat + QStringLiteral(" as tax, ") +
               (sales ? QStringLiteral("1") : QStringLiteral("0")) +
               QStringLiteral(" as side, l.auto as line_order, ") + ymd + QStringLiteral(" as ymd from ") +
               tradeSide(sales).lineTable + QStringLiteral(" l inner join ") + tradeSide(sales).headerTable +
               QStringLiteral(" h on h.inv_no = l.inv_no where l.pro_no = :mPro_No") + n + QStringLiteral(" and ") +
               ymd + QStringLiteral(" >= :mBegin") + n + QStringLiteral(" and ") + ymd + QStringLiteral(" <= :mEnd") +
               n;
    };
    const QString cols = QLatin1String(kFillColumns);
    // The rows are worked out once (a common table read twice is made once) and go into the work
    // table without leaving the server; the same rows come back sorted as the work table's
    // read-back ("order by" the cut date, inv_time, inv_no, NULLs last, in code order like the
    // client's comparison), rows alike in all three in document order.
    return QStringLiteral("with r as (") + side(false) + QStringLiteral(" union all ") + side(true) +
           QStringLiteral("), ins as (insert into ") + ConnectionTable::name(db, QStringLiteral("memory_stock")) +
           QStringLiteral(" (") + cols + QStringLiteral(") select ") + cols + QStringLiteral(" from r) select ") +
           cols +
           QStringLiteral(", case when r.side = f.first_side and r.line_order = f.first_line then 1 else 0 end from r "
                          "cross join (select side as first_side, line_order as first_line from r order by side, "
                          "inv_no, line_order limit 1) f order by ymd collate \"C\", inv_time collate \"C\", "
                          "inv_no collate \"C\", side, line_order");
}

QString StockCard::openingSql(const QSqlDatabase &db)
{
    const Dialect d = Dialect::of(db);
    const QString ymd = d.yyyymmdd(QStringLiteral("h.inv_date"));
    const QString series = d.substr(QStringLiteral("h.inv_no"), 5, 1);
    auto side = [&](bool sales) {
        const QString n = sales ? QStringLiteral("2") : QString();
        return QStringLiteral("select ") + series + QStringLiteral(", cast(sum(l.pro_qty * 10000) as bigint) from ") +
               tradeSide(sales).lineTable + QStringLiteral(" l inner join ") + tradeSide(sales).headerTable +
               QStringLiteral(" h on h.inv_no = l.inv_no where l.pro_no = :mPro_No") + n + QStringLiteral(" and ") +
               ymd + QStringLiteral(" < :mBefore") + n + QStringLiteral(" group by ") + series;
    };
    return side(false) + QStringLiteral(" union all ") + side(true);
}

namespace
{

// The opening quantities of one product: receipts and issues before the start bound.
struct Opening {
    Money in, out;
    QString error;
};

// A statement of its own, not one kept for the connection: a side connection may be closed
// after its server went away, and nothing is then left to free there.
bool readOpening(const QSqlDatabase &db, const QString &proNo, const QString &before, Opening &o)
{
    QSqlQuery q(db);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.setForwardOnly(true);
    if (!q.prepare(StockCard::openingSql(db))) {
        o.error = q.lastError().text();
        return false;
    }
    q.bindValue(QStringLiteral(":mPro_No"), proNo);
    q.bindValue(QStringLiteral(":mBefore"), before);
    q.bindValue(QStringLiteral(":mPro_No2"), proNo);
    q.bindValue(QStringLiteral(":mBefore2"), before);
    if (!q.exec()) {
        o.error = q.lastError().text();
        return false;
    }
    while (q.next()) {
        const QString s = q.value(0).toString();
        const QChar series = s.size() == 1 ? s.at(0) : QChar();
        const Money qty = Money::fromRaw(q.value(1).toLongLong());
        if (isReceipt(series))
            o.in += qty;
        else if (isIssue(series))
            o.out += qty;
    }
    return true;
}

} // namespace

bool StockCard::buildOnServer(const StockCardInput &in, StockCardRun &run, ResultTable &readBack,
                              const ReportProgress &progress, QString *error, QString *warning, bool *cancelled)
{
    const QString begin = ReportSql::dateBound(run.startText);
    const QString end = ReportSql::dateBound(run.endText);
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The opening balance walks the product's earlier lines, which costs about as much as the
    // range itself: it runs on a second connection meanwhile.
    auto opening = std::make_shared<Opening>();
    std::future<bool> aside = SideConnection::run(m_db, [opening, proNo = in.proNo, begin](const QSqlDatabase &db) {
        return readOpening(db, proNo, begin, *opening);
    });

    {
        // Emptied by truncate: a temporary table is never vacuumed, so after a delete every run
        // would add its rows behind the dead ones and the next delete would walk them all.
        Query del(m_db);
        if (!del.exec(QStringLiteral("truncate table ") + workTable()) && warning)
            *warning = QStringLiteral("ผิดพลาด  ไม่สามารถเตรียมข้อมูลได้... โปรดดำเนินการใหม่...");
    }

    Query q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(fillSql(m_db, in.haveVat, in.vatType)))
        return fail(q.errorText());
    for (const QString &n : {QString(), QStringLiteral("2")})
        q.bind(QStringLiteral(":mPro_No") + n, in.proNo)
            .bind(QStringLiteral(":mBegin") + n, begin)
            .bind(QStringLiteral(":mEnd") + n, end);
    if (!q.exec())
        return fail(q.errorText());
    constexpr int InsertColumns = 16;
    // Work-table column -> statement column (-1: a column the run leaves NULL).
    static const int kFrom[kWorkCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, 11, -1, 12, 13, -1, 14, 15};
    Money valueTotal, taxTotal;
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(3 + kWorkCount);
        for (int c = 0; c < kWorkCount; ++c) {
            if (kFrom[c] < 0)
                continue;
            const QVariant v = q.value(kFrom[c]);
            if (c == 7)
                row[3 + c] = v.isNull() ? QVariant() : QVariant(v.toInt());
            else
                row[3 + c] = ResultTable::columnValue(v, numericWorkColumn(c));
        }
        const QString invNo = row.at(3).toString();
        const QChar series = seriesOf(invNo);
        const Money qty = Money::fromVariant(row.at(3 + 11));
        if (isReceipt(series))
            run.rangeIn += qty;
        else if (isIssue(series))
            run.rangeOut += qty;
        valueTotal += Money::fromVariant(row.at(3 + 17));
        taxTotal += Money::fromVariant(row.at(3 + 18));
        if (q.value(InsertColumns).toInt() == 1)
            run.firstRangeDate = row.at(3 + 1).toString();
        readBack.appendRow(std::move(row));
        if ((++n & 255) == 0 && !reportStep(progress, n)) {
            if (cancelled)
                *cancelled = true;
            readBack.clearRows();
            return false;
        }
    }
    if (q.lastError().type() != QSqlError::NoError)
        return fail(q.lastError().text());
    run.rangeRows = int(n);
    run.valueTotal = valueTotal;
    run.taxTotal = taxTotal;

    // Without a side connection (or when it failed) the opening is read here, after the range.
    if (!aside.get()) {
        *opening = Opening();
        if (!readOpening(m_db, in.proNo, begin, *opening))
            return fail(opening->error);
    }
    run.openingIn = opening->in;
    run.openingOut = opening->out;
    run.opening = run.openingIn - run.openingOut;
    run.closing = run.opening + run.rangeIn - run.rangeOut;
    return true;
}

bool StockCard::build(const StockCardInput &in, StockCardRun &run, ResultTable &readBack,
                      const ReportProgress &progress, QString *error, QString *warning, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    run = StockCardRun();
    run.startText = FormatThaiDate(in.from);
    run.endText = FormatThaiDate(in.to);
    static const QStringList fields = readBackFields();
    readBack.setFields(fields);
    const QString begin = ReportSql::dateBound(run.startText);
    const QString end = ReportSql::dateBound(run.endText);
    const Dialect d = Dialect::of(m_db);
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    if (!prepareWorkTable(error))
        return false;
    if (d.kind() == DbKind::PostgreSQL)
        return buildOnServer(in, run, readBack, progress, error, warning, cancelled);

    // Purchases first, then sales, each in document order. Lines before the start only add to
    // the opening balance; the lines of the range are kept for the work table.
    QList<QList<QVariant>> lines;
    qint64 done = 0;
    for (int h = 0; h < 2; ++h) {
        Query q(m_db);
        q.setForwardOnly(true);
        if (!q.prepare(linesSql(m_db, h == 1)))
            return fail(q.errorText());
        q.bind(QStringLiteral(":mPro_No"), in.proNo)
            .bind(QStringLiteral(":mBefore"), begin)
            .bind(QStringLiteral(":mBegin"), begin)
            .bind(QStringLiteral(":mEnd"), end);
        if (!q.exec())
            return fail(q.errorText());
        while (q.next()) {
            const int before = q.value(15).toInt();
            if (before != 0) {
                const QChar s = seriesOf(q.text(0));
                const Money qty =
                    before == 2 ? Money::fromRaw(q.value(16).toLongLong()) : Money::fromVariant(q.value(10));
                if (isReceipt(s))
                    run.openingIn += qty;
                else if (isIssue(s))
                    run.openingOut += qty;
            } else {
                QList<QVariant> v(15);
                for (int c = 0; c < 15; ++c)
                    v[c] = q.value(c);
                lines.append(std::move(v));
            }
            if ((++done & 255) == 0 && !reportStep(progress, done)) {
                if (cancelled)
                    *cancelled = true;
                return false;
            }
        }
    }
    run.opening = run.openingIn - run.openingOut;
    run.rangeRows = int(lines.size());
    if (!lines.isEmpty())
        run.firstRangeDate = lines.first().at(1).toString();

    const QString table = workTable();
    {
        Query del(m_db);
        if (!del.exec(QStringLiteral(" delete from ") + table + u' ') && warning)
            *warning = QStringLiteral("ผิดพลาด  ไม่สามารถเตรียมข้อมูลได้... โปรดดำเนินการใหม่...");
    }

    // Fill the work table in batches of rows, in one transaction of this connection (on SQLite it
    // writes only the connection's temporary database, so no other user waits for it).
    const bool inTransaction = m_db.transaction();
    auto abort = [&](const QString &text) {
        if (inTransaction)
            m_db.rollback();
        return fail(text);
    };
    const QString columns = QLatin1String(kFillColumns);
    Money valueTotal, taxTotal;
    auto num = [](const QVariant &x) { return x.isNull() ? QVariant() : Money::fromVariant(x).toSql(); };
    // The sixteen values of one work-table row in the column order above; adds the row's
    // quantity to the receipts or issues of the range.
    auto rowValues = [&](const QList<QVariant> &v, QVariant *out) {
        const QString invNo = v.at(0).toString();
        const QChar series = seriesOf(invNo);
        const Money qty = Money::fromVariant(v.at(10));
        if (isReceipt(series))
            run.rangeIn += qty;
        else if (isIssue(series))
            run.rangeOut += qty;
        const Money amount = Money::fromVariant(v.at(14));
        const Money rate = Money::fromVariant(v.at(13));
        out[0] = invNo;
        out[1] = v.at(1);      // inv_date
        out[2] = v.at(7);      // inv_time of the line
        out[3] = v.at(2);      // due_date
        out[4] = v.at(3);      // cust_no
        out[5] = v.at(4);      // cust_name
        out[6] = num(v.at(5)); // sum_total
        out[7] = v.at(6).isNull() ? QVariant() : QVariant(v.at(6).toInt());
        out[8] = v.at(8);        // pro_no
        out[9] = v.at(9);        // pro_name
        out[10] = num(v.at(10)); // pro_qty
        out[11] = v.at(11);      // pro_unit
        out[12] = num(v.at(12)); // unit_price
        out[13] = num(v.at(13)); // tax_rate
        const Money net = netValue(amount, rate, in.haveVat, in.vatType);
        const Money vat = vatOf(amount, rate, series, in.vatType);
        // The value and tax totals of the work table, summed exactly as the rows go in.
        valueTotal += net;
        taxTotal += vat;
        out[14] = net.toSql();
        out[15] = vat.toSql();
    };
    constexpr int InsertColumns = 16;
    // Every row's values once: they go into the work table and make the read-back.
    QList<QVariant> written(lines.size() * InsertColumns);
    for (qsizetype i = 0; i < lines.size(); ++i)
        rowValues(lines.at(i), written.data() + i * InsertColumns);

    {
        // One statement of Batch rows, prepared once and executed again for every full batch:
        // SQLite parses and plans it once, and each batch is one round trip. (Preparing a new
        // statement of 1,600 parameters per batch cost more than the rows themselves.)
        constexpr int Batch = 50;
        auto insertSql = [&](int count) {
            const QString rowMarks = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            QStringList marks;
            for (int i = 0; i < count; ++i)
                marks << rowMarks;
            return QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns +
                   QStringLiteral(") values ") + marks.join(QStringLiteral(", "));
        };
        Query full(m_db);
        bool fullPrepared = false;
        for (int start = 0; start < lines.size(); start += Batch) {
            const int count = int(qMin<qsizetype>(Batch, lines.size() - start));
            Query tail(m_db);
            Query *ins = &full;
            if (count < Batch) {
                ins = &tail;
                if (!tail.prepare(insertSql(count)))
                    return abort(tail.errorText());
            } else if (!fullPrepared) {
                if (!full.prepare(insertSql(count)))
                    return abort(full.errorText());
                fullPrepared = true;
            }
            int p = 0;
            for (int i = 0; i < count; ++i) {
                const QVariant *row = written.constData() + qsizetype(start + i) * InsertColumns;
                for (int c = 0; c < InsertColumns; ++c)
                    ins->bindAt(p++, row[c]);
            }
            if (!ins->exec())
                return abort(ins->errorText());
            if (!reportStep(progress, start + count)) {
                if (cancelled)
                    *cancelled = true;
                return abort(QString());
            }
        }
    }
    if (inTransaction && !m_db.commit())
        return abort(m_db.lastError().text());
    run.valueTotal = valueTotal;
    run.taxTotal = taxTotal;

    // The read-back: the work table's rows in date order, rows of one date by time and document
    // number, as the table would give them back ("order by" the cut date, inv_time, inv_no, with
    // NULLs where the database puts them), built from the values just written rather than read
    // again. Rows alike in all three keep the order they went in (document order).
    {
        const bool nullsFirst = d.kind() != DbKind::PostgreSQL;
        struct Key {
            QString ymd, time, invNo;
            bool ymdNull, timeNull, invNull;
        };
        auto keyOf = [](const QList<QVariant> &v) {
            const QVariant &date = v.at(1), &time = v.at(7), &invNo = v.at(0);
            const QString dt = date.toString();
            return Key{dt.mid(6, 4) + dt.mid(3, 2) + dt.left(2),
                       time.toString(),
                       invNo.toString(),
                       date.isNull(),
                       time.isNull(),
                       invNo.isNull()};
        };
        QList<Key> keys;
        keys.reserve(lines.size());
        for (const QList<QVariant> &v : lines)
            keys.append(keyOf(v));
        auto less = [nullsFirst](const QString &a, bool aNull, const QString &b, bool bNull, int &c) {
            if (aNull || bNull) {
                c = aNull == bNull ? 0 : ((aNull == nullsFirst) ? -1 : 1);
                return;
            }
            c = QString::compare(a, b);
        };
        QList<int> order(lines.size());
        for (int i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const Key &x = keys.at(a), &y = keys.at(b);
            int c = 0;
            less(x.ymd, x.ymdNull, y.ymd, y.ymdNull, c);
            if (c == 0)
                less(x.time, x.timeNull, y.time, y.timeNull, c);
            if (c == 0)
                less(x.invNo, x.invNull, y.invNo, y.invNull, c);
            return c < 0;
        });
        // Work-table column -> inserted value (-1: a column the run leaves NULL).
        static const int kFrom[kWorkCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, 11, -1, 12, 13, -1, 14, 15};
        readBack.reserve(lines.size());
        qint64 n = 0;
        for (int i : order) {
            const QVariant *v = written.constData() + qsizetype(i) * InsertColumns;
            QList<QVariant> row(3 + kWorkCount);
            for (int c = 0; c < kWorkCount; ++c)
                if (kFrom[c] >= 0)
                    row[3 + c] = c == 7 ? v[kFrom[c]] : ResultTable::columnValue(v[kFrom[c]], numericWorkColumn(c));
            readBack.appendRow(std::move(row));
            if ((++n & 255) == 0 && !reportStep(progress, n)) {
                if (cancelled)
                    *cancelled = true;
                readBack.clearRows();
                return false;
            }
        }
    }

    run.closing = run.opening + run.rangeIn - run.rangeOut;
    return true;
}

void StockCard::applyReadBack(ResultTable &rows, const QString &packMode, const Money &opening)
{
    const int inv = 3; // inv_no
    const int qty = 3 + 11;
    Money runIn, runOut;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QList<QVariant> &row = rows.row(r);
        row[0] = row[1] = row[2] = QVariant();
        const Money q = Money::fromVariant(row.at(qty));
        if (packMode == QLatin1String("1")) {
            const QChar s = seriesOf(row.at(inv).toString());
            if (!isReceipt(s) && !isIssue(s))
                continue;
            const Money in = isReceipt(s) ? q : Money();
            const Money out = isIssue(s) ? q : Money();
            runIn += in;
            runOut += out;
            row[0] = QVariant::fromValue(in);
            row[1] = QVariant::fromValue(out);
            row[2] = QVariant::fromValue(opening + runIn - runOut);
        } else if (packMode == QLatin1String("0")) {
            runIn += q;
            runOut += q;
            row[0] = QVariant::fromValue(q);
            row[1] = QVariant::fromValue(q);
            row[2] = QVariant::fromValue(runIn - runOut);
        }
    }
}

QStringList StockCard::soldProductCodes() const
{
    QStringList out;
    Query q(m_db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral(" select distinct(pro_no) from invoice1") + QStringLiteral(" order by pro_no ")))
        while (q.next())
            out << q.text(0);
    return out;
}
