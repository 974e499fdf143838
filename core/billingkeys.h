#pragma once

#include <QChar>
#include <QString>

// What the customer billing (sales) and the supplier bills (purchasing) share: the billing key
// p_bill is "0" + Buddhist year (2 digits) + due month (2) + series digit + party code, and due
// dates are compared by their yyyymmdd cut.
namespace BillingKeys
{
// "มกราคม" .. "ธันวาคม" for "01" .. "12"; empty for anything else.
QString thaiMonthName(const QString &twoDigits);
// yyyymmdd of a "dd/mm/yyyy" text, the same cut Dialect::yyyymmdd makes in SQL.
QString dueKey(const QString &ddmmyyyy);
// Series digit of the shop's sales: "1" (delivery orders) without VAT, "2" (tax invoices) with.
QChar salesSeriesDigit(const QString &haveVat);
} // namespace BillingKeys
