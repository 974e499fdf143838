/*
 * Ranks products by summed quantity or amount over a date range. BestRanking::run makes two passes
 * over the same line table: one for the ranked rows, one for their all-time sums, which it joins
 * in memory by product number. Both statements use conditions(), whose placeholders
 * bindConditions() fills, so the two helpers have to change together.
 */
#include "reports/bestranking.h"

#include "core/documentkind.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "reports/reportsql.h"

#include <QHash>

namespace
{

QString table(const RankingParams &p)
{
    return tradeSide(p.kind == 1).lineTable;
}

QString conditions(const Dialect &d, const RankingParams &p)
{
    QString w = QStringLiteral(" where ") + ReportSql::dateBetween(d, QStringLiteral("inv_date"),
                                                                   QStringLiteral(":mBegin"), QStringLiteral(":mEnd"));
    // A null digit adds no condition, so lines of every series count.
    const QChar series = ReportSql::seriesDigit(p.kind == 1, p.haveVat);
    if (!series.isNull())
        w += QStringLiteral(" and ") + ReportSql::seriesIs(d, QStringLiteral("inv_no"), series);
    return w;
}

void bindConditions(Query &q, const RankingParams &p)
{
    q.bind(QStringLiteral(":mBegin"), ReportSql::dateBound(p.from));
    q.bind(QStringLiteral(":mEnd"), ReportSql::dateBound(p.to));
}

} // namespace

QStringList BestRanking::fields()
{
    return {QStringLiteral("pro_no"),    QStringLiteral("pro_name"),      QStringLiteral("sqty"),
            QStringLiteral("st"),        QStringLiteral("mcount_pro_no"), QStringLiteral("msum_pro_qty"),
            QStringLiteral("msum_total")};
}

QString BestRanking::rankingSql(const QSqlDatabase &db, const RankingParams &p)
{
    // Grouping by number and name means a product whose lines carry two names gets two ranking
    // rows.
    return QStringLiteral("select pro_no, pro_name, sum(pro_qty) as sqty, sum(total) as st from ") + table(p) +
           conditions(Dialect::of(db), p) + QStringLiteral(" group by pro_no, pro_name") +
           (p.byAmount ? QStringLiteral(" order by st desc") : QStringLiteral(" order by sqty desc"));
}

bool BestRanking::run(const QSqlDatabase &db, const RankingParams &p, ResultTable &out, Money &grandTotal,
                      const ReportProgress &progress, QString *error, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    out.setFields(fields());
    grandTotal = {};
    // Rows may already be in the table when a step fails, so they are dropped together with the
    // total. A cancel leaves the error text untouched and is told apart by the cancelled flag.
    auto fail = [&](const QString &text, bool wasCancel) {
        out.clearRows();
        grandTotal = {};
        if (error && !wasCancel)
            *error = text;
        if (cancelled)
            *cancelled = wasCancel;
        return false;
    };
    Query q(db);
    q.raw().setForwardOnly(true);
    q.prepare(rankingSql(db, p));
    bindConditions(q, p);
    if (!q.exec())
        return fail(q.errorText(), false);
    while (q.next()) {
        // Cells follow the order of fields(). Cells 5 and 6 stay invalid until the second query
        // fills them.
        QList<QVariant> row(7);
        row[0] = q.text(0);
        // A null name stays null instead of turning into empty text.
        row[1] = q.value(1).isNull() ? QVariant() : QVariant(q.text(1));
        row[2] = ResultTable::columnValue(q.value(2), true);
        row[3] = ResultTable::columnValue(q.value(3), true);
        grandTotal += row.at(3).value<Money>();
        out.appendRow(std::move(row));
    }
    // Progress is reported once, after the last ranked row, so a cancel takes effect here and
    // spares the second query.
    if (!reportStep(progress, out.rowCount()))
        return fail({}, true);
    // An empty ranking is a success with a zero total, not an error.
    if (out.rowCount() == 0)
        return true;
    // All-time sums of the ranked products, without date or series condition.
    Query s(db);
    s.raw().setForwardOnly(true);
    s.prepare(QStringLiteral("select pro_no, sum(pro_qty), sum(total) from ") + table(p) +
              QStringLiteral(" where pro_no in (select pro_no from ") + table(p) + conditions(Dialect::of(db), p) +
              QStringLiteral(") group by pro_no"));
    bindConditions(s, p);
    if (!s.exec())
        return fail(s.errorText(), false);
    QHash<QString, QPair<QVariant, QVariant>> sums;
    while (s.next())
        sums.insert(s.text(0),
                    {ResultTable::columnValue(s.value(1), true), ResultTable::columnValue(s.value(2), true)});
    // The sums are per product number alone. If P1 is ranked under names A and B, both rows
    // receive the same all-time sums of P1.
    for (int r = 0; r < out.rowCount(); ++r) {
        const auto it = sums.constFind(out.text(r, 0));
        if (it == sums.cend())
            continue;
        out.row(r)[5] = it->first;
        out.row(r)[6] = it->second;
    }
    return true;
}
