/*
 * Describes the nine trade document kinds in one static table and looks them up by enum value or
 * by stored number. The rows stand in enum order, so a kind's number is also its index and no
 * search is needed. A raw number passes docKindOf()'s range check before it becomes a DocKind. The
 * references handed out point to function-local statics, so callers may keep them.
 */
#include "core/documentkind.h"

#include <array>

namespace
{

const std::array<DocKindInfo, 9> &table()
{
    // A row that stops early takes the struct's defaults: known true, TotalsPolicy::SaleForm,
    // billDiscount true. A row out of enum order would give its kind another kind's tables and
    // series.
    static const std::array<DocKindInfo, 9> t{{
        {DocKind::CreditNote, DocFamily::Sale, true, QStringLiteral("invoice"), QStringLiteral("invoice1"),
         QStringLiteral("PREFIX2"), QStringLiteral("2"), QStringLiteral("QUE_INV_V"), true, TotalsPolicy::CreditNote,
         false},
        {DocKind::SaleDeliveryOrder, DocFamily::Sale, false, QStringLiteral("invoice"), QStringLiteral("invoice1"),
         QStringLiteral("PREFIX1"), QStringLiteral("1"), QStringLiteral("QUE_INV_N")},
        {DocKind::SaleTaxInvoice, DocFamily::Sale, true, QStringLiteral("invoice"), QStringLiteral("invoice1"),
         QStringLiteral("PREFIX2"), QStringLiteral("2"), QStringLiteral("QUE_INV_V")},
        {DocKind::PurchaseFlatRate, DocFamily::Purchase, false, QStringLiteral("order0"), QStringLiteral("order1"),
         QStringLiteral("PREFIX3"), QStringLiteral("3"), QStringLiteral("QUE_ORD_N"), true, TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseVat, DocFamily::Purchase, true, QStringLiteral("order0"), QStringLiteral("order1"),
         QStringLiteral("PREFIX4"), QStringLiteral("4"), QStringLiteral("QUE_ORD_V"), true, TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseOrder, DocFamily::PurchaseOrder, false, QStringLiteral("tmpord"), QStringLiteral("tmpord1"),
         QStringLiteral("PREFIX5"), QStringLiteral("5"), QStringLiteral("QUE_QUO2_N"), true,
         TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseOrderVat, DocFamily::PurchaseOrder, true, QStringLiteral("tmpord"), QStringLiteral("tmpord1"),
         QStringLiteral("PREFIX5"), QStringLiteral("6"), QStringLiteral("QUE_QUO2_V"), true,
         TotalsPolicy::PurchaseForm},
        {DocKind::Quotation, DocFamily::Quotation, false, QStringLiteral("quotation"), QStringLiteral("quotation1"),
         QStringLiteral("PREFIX7"), QStringLiteral("7"), QStringLiteral("QUE_QUO_N")},
        {DocKind::QuotationVat, DocFamily::Quotation, true, QStringLiteral("quotation"), QStringLiteral("quotation1"),
         QStringLiteral("PREFIX7"), QStringLiteral("8"), QStringLiteral("QUE_QUO_V")},
    }};
    return t;
}

} // namespace

DocKind DocKindInfo::withVat() const
{
    if (vat || kind == DocKind::CreditNote)
        return kind;
    // Only 1, 3, 5 and 7 get here, so adding one stays inside the enum: 5 gives 6, and 8 has
    // already returned.
    return DocKind(int(kind) + 1);
}

const DocKindInfo &docKindInfo(DocKind kind)
{
    // The index is not checked: kind must be one of the nine enumerators.
    return table()[size_t(kind)];
}

std::optional<DocKind> docKindOf(int number)
{
    if (number < 0 || number >= int(table().size()))
        return std::nullopt;
    return DocKind(number);
}

const DocKindInfo &docKindInfo(int number)
{
    // This row still says family Sale, so isSale() is true for it; isStockSale() is false because
    // it tests `known` first.
    static const DocKindInfo none{DocKind::SaleDeliveryOrder,
                                  DocFamily::Sale,
                                  false,
                                  QStringLiteral("invoice"),
                                  QStringLiteral("invoice1"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  false};
    const auto k = docKindOf(number);
    return k ? docKindInfo(*k) : none;
}
