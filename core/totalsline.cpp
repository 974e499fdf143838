/*
 * Reads the quantity, unit price, discount and tax rate of a document's lines into Money values.
 * read() runs the select itself and hands the rows to fromQuery().
 */
#include "core/totalsline.h"

#include "platform/db/query.h"

std::optional<QList<TotalsLine>> TotalsLine::read(const QSqlDatabase &db, const QString &lineTable,
                                                  const QString &invNo, QString *error)
{
    // A table name cannot be a bound parameter, so only the document number is bound.
    Query q(db, QStringLiteral(
                    " select pro_qty, unit_price, discount, tax_rate from %1 where inv_no = :mInv_No order by auto ")
                    .arg(lineTable));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        // Tells a failed read from a document without lines, which gives an empty list.
        return std::nullopt;
    }
    return fromQuery(q);
}

QList<TotalsLine> TotalsLine::fromQuery(Query &q)
{
    QList<TotalsLine> lines;
    while (q.next())
        lines.append({Money::fromVariant(q.value(0)), Money::fromVariant(q.value(1)), Money::fromVariant(q.value(2)),
                      Money::fromVariant(q.value(3))});
    return lines;
}
