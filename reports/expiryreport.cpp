/*
 * Lists lots whose expiry date falls in a period and works out what is left of each on its goods
 * receipt. RunExpiryQuery() reads the matching rows, then the receipts and sales of those
 * products, spreads the sales with allocate() and writes the remainders into the rows.
 * LotRemainingOnDocument() works out the figure for one lot and receipt with two queries of its
 * own. conditions() and bindConditions() are a pair: SQL that contains the first needs the second
 * before it runs.
 */
#include "reports/expiryreport.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

#include <QHash>

namespace
{

// The separator keeps the parts apart: without it product "A1" with lot "2" and product "A" with
// lot "12" would share the key "A12".
QString lotKey(const QString &pro, const QString &lot)
{
    return pro + QChar(0x1f) + lot;
}

QString conditions(const Dialect &d, const ExpiryParams &p)
{
    QString w = QStringLiteral(" where ") + ReportSql::dateBetween(d, QStringLiteral("exp_date"),
                                                                   QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    if (p.searchOption == 0)
        w += QStringLiteral(" and ") + d.likeNoCase(QStringLiteral("pro_name"), QStringLiteral(":mSearch"));
    else if (p.searchOption == 1)
        w += QStringLiteral(" and ") + d.likeNoCase(QStringLiteral("pro_no"), QStringLiteral(":mSearch"));
    return w;
}

void bindConditions(Query &q, const ExpiryParams &p)
{
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
    // The SQL contains :mSearch for options 0 and 1 only, so this test has to match the one in
    // conditions().
    if (p.searchOption == 0 || p.searchOption == 1)
        q.bind(QStringLiteral(":mSearch"), p.text);
}

// The receipts of lots, in entry order, and the lots' sales.
const QString kReceiptsSql =
    QStringLiteral("select pro_no, coalesce(attrib, ''), inv_no, sum(pro_qty), min(auto) as first_auto from order1");
const QString kSoldSql = QStringLiteral("select pro_no, coalesce(attrib, ''), sum(pro_qty) from invoice1");

} // namespace

QStringList ExpiryReport::fields()
{
    // RunExpiryQuery() fills the columns by position, so this order is tied to the numbers there:
    // 2 is the lot, 5 the remainder and 6 the receipt.
    return {QStringLiteral("pro_no"),   QStringLiteral("pro_name"), QStringLiteral("ATTRIB"),
            QStringLiteral("pro_unit"), QStringLiteral("EXP_DATE"), QStringLiteral("mtotal"),
            QStringLiteral("INV_NO")};
}

QString ExpiryReport::querySql(const QSqlDatabase &db, const ExpiryParams &p)
{
    const Dialect d = Dialect::of(db);
    // The expiry order is on a selected column: PostgreSQL and SQL Server accept no other
    // ordering expression with a distinct selection.
    QString sql = QStringLiteral("select distinct pro_no, pro_name, attrib, pro_unit, exp_date, inv_no, ") +
                  d.yyyymmdd(QStringLiteral("exp_date")) + QStringLiteral(" as exp_ymd from order1") + conditions(d, p);
    switch (p.sortOption) {
    case 1:
        return sql + QStringLiteral(" order by pro_no");
    case 2:
        return sql + QStringLiteral(" order by exp_ymd");
    default:
        return sql + QStringLiteral(" order by pro_name");
    }
}

// Receipts of 10 and 5 with 12 sold leave 0 and 3. With 20 sold they leave 0 and -5, because the
// last receipt takes whatever is still open, even below zero. An empty list gives an empty result.
QList<Money> ExpiryReport::allocate(const QList<Receipt> &receipts, Money sold)
{
    QList<Money> out;
    for (int i = 0; i < receipts.size(); ++i) {
        const Money got = receipts.at(i).received;
        if (i + 1 == receipts.size()) {
            out << got - sold;
            break;
        }
        Money take = sold > got ? got : sold;
        // If the receipt or the sold amount is negative, nothing is taken here and the open amount
        // moves on to the next receipt.
        if (take.isNegative())
            take = Money();
        out << got - take;
        sold -= take;
    }
    return out;
}

Money ExpiryReport::LotRemainingOnDocument(const QString &proNo, const QString &lot, const QString &invNo,
                                           QString *error) const
{
    // A missing lot may be stored as empty text or as null, so both are matched. :mLot is then
    // absent from the SQL and must not be bound.
    const QString lotCond =
        lot.isEmpty() ? QStringLiteral(" and (attrib = '' or attrib is null)") : QStringLiteral(" and attrib = :mLot");
    Query r(m_db);
    r.prepare(kReceiptsSql + QStringLiteral(" where pro_no = :mPro_No") + lotCond +
              QStringLiteral(" group by pro_no, coalesce(attrib, ''), inv_no order by first_auto"));
    r.bind(QStringLiteral(":mPro_No"), proNo);
    if (!lot.isEmpty())
        r.bind(QStringLiteral(":mLot"), lot);
    Query s(m_db);
    s.prepare(QStringLiteral("select sum(pro_qty) from invoice1 where pro_no = :mPro_No") + lotCond);
    s.bind(QStringLiteral(":mPro_No"), proNo);
    if (!lot.isEmpty())
        s.bind(QStringLiteral(":mLot"), lot);
    // The second query does not run if the first fails. The zero returned on failure looks like a
    // real remainder, so only error tells them apart.
    if (!r.exec() || !s.exec()) {
        if (error)
            *error = r.errorText().isEmpty() ? s.errorText() : r.errorText();
        return {};
    }
    QList<Receipt> receipts;
    while (r.next())
        receipts << Receipt{r.text(2), Money::fromVariant(r.value(3))};
    const Money sold = s.next() ? Money::fromVariant(s.value(0)) : Money();
    const QList<Money> left = allocate(receipts, sold);
    for (int i = 0; i < receipts.size(); ++i)
        if (receipts.at(i).invNo == invNo)
            return left.at(i);
    return -sold;
}

bool ExpiryReport::RunExpiryQuery(const ExpiryParams &p, ResultTable &out, const ReportProgress &progress,
                                  QString *error, bool *cancelled) const
{
    if (cancelled)
        *cancelled = false;
    out.setFields(fields());
    // Shared way out for failure and cancel: the rows are cleared, and the error text is written
    // for a failure only.
    auto fail = [&](const QString &text, bool wasCancel) {
        out.clearRows();
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };
    const Dialect d = Dialect::of(m_db);
    Query q(m_db);
    q.raw().setForwardOnly(true);
    q.prepare(querySql(m_db, p));
    bindConditions(q, p);
    if (!q.exec())
        return fail(q.errorText(), false);
    while (q.next()) {
        QList<QVariant> row(7);
        // Query column 5 is the receipt number and goes to field 6. Field 5 stays empty until the
        // remainders are known, and the sort column is not read.
        for (int c = 0; c < 5; ++c)
            row[c] = q.value(c).isNull() ? QVariant() : QVariant(q.text(c));
        row[6] = q.value(5).isNull() ? QVariant() : QVariant(q.text(5));
        out.appendRow(std::move(row));
    }
    if (!reportStep(progress, out.rowCount()))
        return fail({}, true);
    if (out.rowCount() == 0)
        return true;

    // Every receipt and the sales of the listed products' lots, once per run.
    const QString products = QStringLiteral(" where pro_no in (select pro_no from order1") + conditions(d, p) + u')';
    QHash<QString, QList<Receipt>> receipts;
    QHash<QString, Money> sold;
    {
        Query r(m_db);
        r.raw().setForwardOnly(true);
        r.prepare(kReceiptsSql + products +
                  QStringLiteral(" group by pro_no, coalesce(attrib, ''), inv_no order by first_auto"));
        bindConditions(r, p);
        if (!r.exec())
            return fail(r.errorText(), false);
        while (r.next())
            receipts[lotKey(r.text(0), r.text(1))] << Receipt{r.text(2), Money::fromVariant(r.value(3))};
    }
    {
        Query s(m_db);
        s.raw().setForwardOnly(true);
        s.prepare(kSoldSql + products + QStringLiteral(" group by pro_no, coalesce(attrib, '')"));
        bindConditions(s, p);
        if (!s.exec())
            return fail(s.errorText(), false);
        while (s.next())
            sold.insert(lotKey(s.text(0), s.text(1)), Money::fromVariant(s.value(2)));
    }
    QHash<QString, Money> left; // lot key + receipt -> remaining
    for (auto it = receipts.cbegin(); it != receipts.cend(); ++it) {
        // A lot without sales is not in the hash, and the default Money then takes nothing from
        // its receipts.
        const QList<Money> l = allocate(it.value(), sold.value(it.key()));
        for (int i = 0; i < l.size(); ++i)
            left.insert(it.key() + QChar(0x1e) + it.value().at(i).invNo, l.at(i));
    }
    for (int r = 0; r < out.rowCount(); ++r) {
        const QString k = lotKey(out.text(r, 0), out.text(r, 2));
        // A row with no matching receipt gets its sales as a negative figure, the same answer
        // LotRemainingOnDocument() gives.
        out.row(r)[5] = QVariant::fromValue(left.value(k + QChar(0x1e) + out.text(r, 6), -sold.value(k)));
    }
    return true;
}
