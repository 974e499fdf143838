#include "printforms/cfPrnDO8_Rukka.h"

#include "core/documentkind.h"

TfPrnDO8_Rukka::TfPrnDO8_Rukka(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8_Rukka")), parent)
{
}

void TfPrnDO8_Rukka::afterStationery()
{
    // A delivery-order notice keeps its received line, empty in Thai, so a remark always has its
    // place there; the tax-invoice notice has none.
    if (docKindOf(kind()) == DocKind::SaleDeliveryOrder && !data().headerText(QStringLiteral("REMARK")).isEmpty())
        show(layout().statementItem, true);
}
