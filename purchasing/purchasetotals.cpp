/*
 * Computes a purchase document's sum, discount, VAT and grand total from its lines and writes them
 * into the header row. fromDatabase reads the stored lines and feeds them to compute, and
 * writeHeader stores what the object holds. Neither opens a transaction, so a caller that needs
 * lines and header to agree has to run them inside its own.
 */
#include "purchasing/purchasetotals.h"

#include "core/documentkind.h"
#include "core/documenttotals.h"
#include "platform/db/query.h"

PurchaseTotals PurchaseTotals::compute(int kind, const QString &typeVat, Money billDiscount,
                                       const QList<TotalsLine> &lines)
{
    // Anything but "1" counts as prices without VAT here.
    const VatPricing pricing = typeVat.trimmed() == QLatin1String("1") ? VatPricing::Inclusive : VatPricing::Exclusive;
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::PurchaseForm, {totalsClassOf(kind), pricing}, lines, billDiscount);
    // The discount comes from the computed figures, not from the argument, so the header gets the
    // one the computation settled on.
    return PurchaseTotals{f.sum, f.billDiscount, f.vat, f.grand};
}

bool PurchaseTotals::fromDatabase(const QSqlDatabase &db, int kind, const QString &invNo, const QString &typeVat,
                                  Money billDiscount, PurchaseTotals *out, QString *error)
{
    // When the read fails, *out keeps its previous contents.
    const auto lines = TotalsLine::read(db, docKindInfo(kind).lineTable, invNo, error);
    if (!lines)
        return false;
    *out = compute(kind, typeVat, billDiscount, *lines);
    return true;
}

bool PurchaseTotals::writeHeader(const QSqlDatabase &db, int kind, const QString &invNo, QString *error) const
{
    // The table name is inserted as text because SQL cannot bind an identifier; the values are
    // bound.
    Query u(db, QStringLiteral(
                    " update %1 set total = :mTotal, discount = :mDiscount, tax = :mTax, sum_total = :mSum_Total "
                    "where inv_no = :mInv_No")
                    .arg(docKindInfo(kind).headerTable));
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
