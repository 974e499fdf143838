/*
 * Everything specific comes from the layout found by name; construction also replaces the global
 * instance pointer.
 */
#include "printforms/cfPrnDO8new_Wendrik.h"

QPointer<TfPrnDO8new_Wendrik> fPrnDO8new_Wendrik;

TfPrnDO8new_Wendrik::TfPrnDO8new_Wendrik(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnDO8new_Wendrik")), parent)
{
    fPrnDO8new_Wendrik = this;
}
