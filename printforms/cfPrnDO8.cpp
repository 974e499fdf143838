/*
 * The public constructor delegates to the layout-taking one, which does not touch the global
 * pointer.
 */
#include "printforms/cfPrnDO8.h"

QPointer<TfPrnDO8> fPrnDO8;

TfPrnDO8::TfPrnDO8(QObject *parent) : TfPrnDO8(*FindSalesLayout(QStringLiteral("TfPrnDO8")), parent)
{
    fPrnDO8 = this;
}

TfPrnDO8::TfPrnDO8(const SalesLayout &layout, QObject *parent) : SalesLayoutForm(layout, parent) {}
