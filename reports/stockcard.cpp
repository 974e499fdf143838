#include "reports/stockcard.h"

#include "core/documentkind.h"
#include "core/tovifunc.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

#include <QSqlError>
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
    if (d.kind() == DbKind::PostgreSQL) {
        // PostgreSQL joins the product's lines to the headers by hashing, so one pass over
        // "everything up to the end" reads and cuts the date of nearly every header. Two branches
        // instead, each an index range on the cut date: the range lines, and the lines before the
        // start summed per series digit on the server (exact NUMERIC sums of the quantity, which is
        // all the opening balance takes of them). A sum row carries the series through the first
        // document number of its series, the quantity in pro_qty and before_start = 1. The
        // product's lines are read once for both (a busy product's lines lie on most pages of the
        // line table), as a common table the two branches join.
        QStringList sums;
        for (const char *c : kRangeColumns) {
            const QString col = QString::fromLatin1(c);
            sums << (col == QLatin1String("h.inv_no")    ? QStringLiteral("min(h.inv_no)")
                     : col == QLatin1String("l.pro_qty") ? QStringLiteral("sum(l.pro_qty)")
                                                         : QStringLiteral("null"));
        }
        QStringList lineCols{QStringLiteral("auto"), QStringLiteral("inv_no")};
        for (const char *c : kRangeColumns)
            if (c[0] == 'l')
                lineCols << QString::fromLatin1(c + 2);
        const QString joined =
            QStringLiteral(" from l inner join ") + head + QStringLiteral(" h on h.inv_no = l.inv_no where ");
        return QStringLiteral("with l as (select ") + lineCols.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
               lines + QStringLiteral(" where pro_no = :mPro_No) select ") + cols.join(QStringLiteral(", ")) +
               QStringLiteral(", 0 as before_start, l.auto as line_order") + joined + ymd +
               QStringLiteral(" >= :mBegin and ") + ymd + QStringLiteral(" <= :mEnd union all select ") +
               sums.join(QStringLiteral(", ")) + QStringLiteral(", 1, null") + joined + ymd +
               QStringLiteral(" < :mBefore group by substr(h.inv_no, 5, 1)") +
               QStringLiteral(" order by before_start, inv_no, line_order");
    }
    // One pass over the product's lines serves both the opening balance and the range: the lines
    // before the start and the lines of the range come from the same index walk, and the database
    // itself says which side of the start bound each line lies on (its own text comparison, as
    // the two separate filters would have applied it).
    return QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + QStringLiteral(", case when ") + ymd +
           QStringLiteral(" < :mBefore then 1 else 0 end as before_start") + from + QStringLiteral("(") + ymd +
           QStringLiteral(" < :mBegin or ") + ymd + QStringLiteral(" <= :mEnd) order by h.inv_no, l.auto");
}

bool StockCard::build(const StockCardInput &in, StockCardRun &run, ResultTable &readBack,
                      const ReportProgress &progress, QString *error, QString *warning, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    run = StockCardRun();
    run.startText = FormatThaiDate(in.from);
    run.endText = FormatThaiDate(in.to);
    readBack.setFields(readBackFields());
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
            if (q.value(15).toInt() == 1) {
                const QChar s = seriesOf(q.text(0));
                if (isReceipt(s))
                    run.openingIn += Money::fromVariant(q.value(10));
                else if (isIssue(s))
                    run.openingOut += Money::fromVariant(q.value(10));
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
    const QString columns =
        QStringLiteral("inv_no, inv_date, inv_time, due_date, cust_no, cust_name, sum_total, fg_ok, "
                       "pro_no, pro_name, pro_qty, pro_unit, unit_price, tax_rate, price, tax");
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

    if (d.kind() == DbKind::PostgreSQL) {
        // The Qt driver sends a prepared statement as EXECUTE with every value written into its
        // text, so a batch of rows costs as much to send and parse as its values are long. Here
        // each column of a chunk of rows travels as ONE array parameter that the server unpacks,
        // which makes a chunk one short statement whatever its size.
        static const char *const kArrayTypes[InsertColumns] = {
            "text", "text", "text",    "text", "text",    "text",    "numeric", "integer",
            "text", "text", "numeric", "text", "numeric", "numeric", "numeric", "numeric"};
        QStringList casts;
        for (int c = 0; c < InsertColumns; ++c)
            casts << QStringLiteral("cast(:a%1 as %2[])").arg(c).arg(QLatin1String(kArrayTypes[c]));
        const QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns +
                            QStringLiteral(") select * from unnest(") + casts.join(QStringLiteral(", ")) + u')';
        constexpr int Chunk = 4000;
        Query ins(m_db);
        if (!lines.isEmpty() && !ins.prepare(sql))
            return abort(ins.errorText());
        QString arrays[InsertColumns];
        for (int start = 0; start < lines.size(); start += Chunk) {
            const int count = int(qMin<qsizetype>(Chunk, lines.size() - start));
            for (QString &a : arrays) {
                a.clear();
                a += u'{';
            }
            for (int i = 0; i < count; ++i) {
                const QVariant *row = written.constData() + qsizetype(start + i) * InsertColumns;
                for (int c = 0; c < InsertColumns; ++c) {
                    if (i > 0)
                        arrays[c] += u',';
                    ReportSql::appendPgArrayElement(arrays[c], row[c]);
                }
            }
            for (int c = 0; c < InsertColumns; ++c) {
                arrays[c] += u'}';
                ins.bind(QStringLiteral(":a%1").arg(c), arrays[c]);
            }
            if (!ins.exec())
                return abort(ins.errorText());
            if (!reportStep(progress, start + count)) {
                if (cancelled)
                    *cancelled = true;
                return abort(QString());
            }
        }
    } else {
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
            QSqlQuery &r = ins->raw();
            int p = 0;
            for (int i = 0; i < count; ++i) {
                const QVariant *row = written.constData() + qsizetype(start + i) * InsertColumns;
                for (int c = 0; c < InsertColumns; ++c)
                    r.bindValue(p++, row[c]);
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
