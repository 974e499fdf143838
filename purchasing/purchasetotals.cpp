#include "purchasing/purchasetotals.h"

#include "platform/db/query.h"
#include "purchasing/purchasekind.h"

PurchaseTotals PurchaseTotals::compute(int kind, const QString &typeVat, Money billDiscount,
                                       const QList<TotalsLine> &lines)
{
    const Money hundred = Money::fromInt(100);
    const bool inclusive = typeVat.trimmed() == QLatin1String("1");
    PurchaseTotals t;
    for (const TotalsLine &l : lines) {
        const Money amount = l.quantity * l.unitPrice;
        const Money lineDiscount = l.discountPercent > Money() ? amount * l.discountPercent / hundred : Money();
        const Money net = amount - lineDiscount;
        if (PurchaseKind::hasVat(kind) && l.taxRate > Money()) {
            if (inclusive)
                t.vat += net - (net * hundred / (hundred + l.taxRate)).rounded(2);
            else
                t.vat += (net * l.taxRate / hundred).rounded(2);
        }
        t.sum += net;
    }
    if (PurchaseKind::hasVat(kind)) {
        if (inclusive)
            t.sum -= t.vat;
        t.grandTotal = t.sum + t.vat;
        t.discount = Money();
    } else {
        t.discount = billDiscount;
        t.grandTotal = t.sum - billDiscount;
    }
    return t;
}

bool PurchaseTotals::fromDatabase(const QSqlDatabase &db, int kind, const QString &invNo, const QString &typeVat,
                                  Money billDiscount, PurchaseTotals *out, QString *error)
{
    Query q(db, QStringLiteral(" select pro_qty, unit_price, discount, tax_rate from %1 where inv_no = :mInv_No order by auto")
                    .arg(PurchaseKind::lineTable(kind)));
    q.bind(QStringLiteral(":mInv_No"), invNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    QList<TotalsLine> lines;
    while (q.next())
        lines.append({Money::fromVariant(q.value(0)), Money::fromVariant(q.value(1)), Money::fromVariant(q.value(2)),
                      Money::fromVariant(q.value(3))});
    *out = compute(kind, typeVat, billDiscount, lines);
    return true;
}

bool PurchaseTotals::writeHeader(const QSqlDatabase &db, int kind, const QString &invNo, QString *error) const
{
    Query u(db, QStringLiteral(" update %1 set total = :mTotal, discount = :mDiscount, tax = :mTax, sum_total = :mSum_Total "
                               "where inv_no = :mInv_No")
                    .arg(PurchaseKind::headerTable(kind)));
    u.bind(QStringLiteral(":mTotal"), sum.toSql())
        .bind(QStringLiteral(":mDiscount"), discount.toSql())
        .bind(QStringLiteral(":mTax"), vat.toSql())
        .bind(QStringLiteral(":mSum_Total"), grandTotal.toSql())
        .bind(QStringLiteral(":mInv_No"), invNo);
    if (!u.exec()) {
        if (error)
            *error = u.errorText();
        return false;
    }
    return true;
}
