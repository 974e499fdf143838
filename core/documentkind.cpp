#include "core/documentkind.h"

#include <array>

namespace
{

const std::array<DocKindInfo, 9> &table()
{
    static const std::array<DocKindInfo, 9> t{{
        {DocKind::CreditNote, DocFamily::Sale, DocSide::Sale, true, QStringLiteral("invoice"),
         QStringLiteral("invoice1"), QStringLiteral("PREFIX2"), QStringLiteral("2"), QStringLiteral("QUE_INV_V"),
         std::nullopt, std::nullopt, true, TotalsPolicy::CreditNote, false},
        {DocKind::SaleDeliveryOrder, DocFamily::Sale, DocSide::Sale, false, QStringLiteral("invoice"),
         QStringLiteral("invoice1"), QStringLiteral("PREFIX1"), QStringLiteral("1"), QStringLiteral("QUE_INV_N"),
         DocKind::Quotation, DocKind::SaleDeliveryOrder},
        {DocKind::SaleTaxInvoice, DocFamily::Sale, DocSide::Sale, true, QStringLiteral("invoice"),
         QStringLiteral("invoice1"), QStringLiteral("PREFIX2"), QStringLiteral("2"), QStringLiteral("QUE_INV_V"),
         DocKind::QuotationVat, DocKind::SaleTaxInvoice},
        {DocKind::PurchaseFlatRate, DocFamily::Purchase, DocSide::Purchase, false, QStringLiteral("order0"),
         QStringLiteral("order1"), QStringLiteral("PREFIX3"), QStringLiteral("3"), QStringLiteral("QUE_ORD_N"),
         std::nullopt, std::nullopt, true, TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseVat, DocFamily::Purchase, DocSide::Purchase, true, QStringLiteral("order0"),
         QStringLiteral("order1"), QStringLiteral("PREFIX4"), QStringLiteral("4"), QStringLiteral("QUE_ORD_V"),
         std::nullopt, std::nullopt, true, TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseOrder, DocFamily::PurchaseOrder, DocSide::Purchase, false, QStringLiteral("tmpord"),
         QStringLiteral("tmpord1"), QStringLiteral("PREFIX5"), QStringLiteral("5"), QStringLiteral("QUE_QUO2_N"),
         std::nullopt, std::nullopt, true, TotalsPolicy::PurchaseForm},
        {DocKind::PurchaseOrderVat, DocFamily::PurchaseOrder, DocSide::Purchase, true, QStringLiteral("tmpord"),
         QStringLiteral("tmpord1"), QStringLiteral("PREFIX5"), QStringLiteral("6"), QStringLiteral("QUE_QUO2_V"),
         std::nullopt, std::nullopt, true, TotalsPolicy::PurchaseForm},
        {DocKind::Quotation, DocFamily::Quotation, DocSide::Sale, false, QStringLiteral("quotation"),
         QStringLiteral("quotation1"), QStringLiteral("PREFIX7"), QStringLiteral("7"), QStringLiteral("QUE_QUO_N"),
         DocKind::Quotation, DocKind::SaleDeliveryOrder},
        {DocKind::QuotationVat, DocFamily::Quotation, DocSide::Sale, true, QStringLiteral("quotation"),
         QStringLiteral("quotation1"), QStringLiteral("PREFIX7"), QStringLiteral("8"), QStringLiteral("QUE_QUO_V"),
         DocKind::QuotationVat, DocKind::SaleTaxInvoice},
    }};
    return t;
}

} // namespace

const DocSideInfo &docSideInfo(DocSide side)
{
    static const DocSideInfo sale{DocSide::Sale, QStringLiteral("invoice"), QStringLiteral("invoice1"), 1, -1};
    static const DocSideInfo purchase{DocSide::Purchase, QStringLiteral("order0"), QStringLiteral("order1"), 2, 1};
    return side == DocSide::Sale ? sale : purchase;
}

DocKind DocKindInfo::withVat() const
{
    if (vat || kind == DocKind::CreditNote)
        return kind;
    return DocKind(int(kind) + 1);
}

const DocKindInfo &docKindInfo(DocKind kind)
{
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
    static const DocKindInfo none{DocKind::SaleDeliveryOrder,
                                  DocFamily::Sale,
                                  DocSide::Sale,
                                  false,
                                  QStringLiteral("invoice"),
                                  QStringLiteral("invoice1"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  std::nullopt,
                                  std::nullopt,
                                  false};
    const auto k = docKindOf(number);
    return k ? docKindInfo(*k) : none;
}

const DocKindInfo &tradeSide(bool sales)
{
    return docKindInfo(sales ? DocKind::SaleTaxInvoice : DocKind::PurchaseVat);
}
