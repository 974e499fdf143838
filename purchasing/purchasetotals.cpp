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
        const Money amount = l.qty * l.unitPrice;
        const Money lineDiscount = l.discountPct > Money() ? amount * l.discountPct / hundred : Money();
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
    const auto lines = TotalsLine::read(db, PurchaseKind::lineTable(kind), invNo, error);
    if (!lines)
        return false;
    *out = compute(kind, typeVat, billDiscount, *lines);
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
