/*
 * Builds one select over the document headers of a month and reads it row by row into a result
 * table while adding up value and VAT. The SQL text and the values bound to it are made in two
 * methods, so a placeholder added in one needs its bind in the other. Totals are summed from
 * rounded rows, and the grand total is set only after the last row.
 */
#include "reports/vatreport.h"

#include "core/documentkind.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

QStringList VatReport::fields()
{
    return {QStringLiteral("inv_date"),   QStringLiteral("inv_no"),  QStringLiteral("REF_ORDER"),
            QStringLiteral("cust_name"),  QStringLiteral("total"),   QStringLiteral("tax"),
            QStringLiteral("mcust_attn"), QStringLiteral("CUST_NO"), QStringLiteral("mcust_card"),
            QStringLiteral("mtax")};
}

QString VatReport::monthText(const QString &month)
{
    const QString m = month.trimmed();
    return m.size() == 1 && m.at(0).isDigit() ? u'0' + m : m;
}

QString VatReport::reportSql(const QSqlDatabase &db, const VatReportParams &p)
{
    const Dialect d = Dialect::of(db);
    // Table, party and series all switch on the same test; a side other than 1 reads as goods
    // receipts.
    const QString head = tradeSide(p.side == 1).headerTable;
    const QString party = p.side == 1 ? QStringLiteral("customer") : QStringLiteral("supply");
    // The tax month as one range of the indexed yyyymmdd cut.
    QString sql =
        QStringLiteral("select h.inv_date, h.inv_no, h.ref_order, coalesce(c.cust_name, h.cust_name), h.total, h.tax, "
                       "c.cust_attn, h.cust_no, c.cust_card from ") +
        head + QStringLiteral(" h left join ") + party + QStringLiteral(" c on c.cust_no = h.cust_no where ") +
        ReportSql::dateBetween(d, QStringLiteral("h.inv_date"), QStringLiteral(":mBegin"), QStringLiteral(":mEnd")) +
        QStringLiteral(" and ") + ReportSql::seriesIs(d, QStringLiteral("h.inv_no"), p.side == 1 ? u'2' : u'4');
    if (!p.office.isEmpty())
        sql += QStringLiteral(" and h.of_no = :mOf_No");
    return sql + QStringLiteral(" order by h.inv_no");
}

bool VatReport::RunVatReport(const QSqlDatabase &db, const VatReportParams &p, ResultTable &out, VatTotals &totals,
                             const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    out.setFields(fields());
    totals = {};
    Query q(db);
    q.raw().setForwardOnly(true);
    q.prepare(reportSql(db, p));
    const QString ym = p.year.trimmed() + monthText(p.month);
    // Day 31 closes shorter months too: for "2567" and "2" the range is 25670201 to 25670231,
    // which holds every February day.
    q.bind(QStringLiteral(":mBegin"), ym + QStringLiteral("01"))
        .bind(QStringLiteral(":mEnd"), ym + QStringLiteral("31"));
    // Same condition as in reportSql, so the placeholder and its value come and go together.
    if (!p.office.isEmpty())
        q.bind(QStringLiteral(":mOf_No"), p.office);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    qint64 n = 0;
    while (q.next()) {
        QList<QVariant> row(10);
        auto text = [&](int c) { return q.value(c).isNull() ? QVariant() : QVariant(q.text(c)); };
        row[0] = text(0);
        row[1] = text(1);
        row[2] = text(2);
        row[3] = text(3);
        row[4] = ResultTable::columnValue(q.value(4), true);
        row[5] = ResultTable::columnValue(q.value(5), true);
        row[6] = q.text(6);
        row[7] = text(7);
        row[8] = q.text(8);
        // Rounded before adding, so the totals match the two-decimal figures: two VAT amounts of
        // 1.004 give 2.00, not 2.01.
        const Money value = row.at(4).value<Money>().rounded(2), vat = row.at(5).value<Money>().rounded(2);
        row[9] = QVariant::fromValue(vat);
        totals.value += value;
        totals.vat += vat;
        out.appendRow(std::move(row));
        // Progress and cancel are looked at every 2048th row; a shorter result runs through
        // without asking.
        if (++n % 2048 == 0 && !reportStep(progress, n)) {
            out.clearRows();
            totals = {};
            if (cancelled)
                *cancelled = true;
            return false;
        }
    }
    totals.grand = totals.value + totals.vat;
    return true;
}
