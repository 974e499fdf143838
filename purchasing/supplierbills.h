#pragma once

#include "core/money.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One supplier bill: the goods receipts of order0 that share a billing key p_bill.
struct SupplierBillRow {
    QString p_bill;
    QString cust_no;
    QString cust_name;
    Money mmsum_total;
};

// One goods receipt of a bill as its list shows it.
struct BillReceiptRow {
    QString inv_no;
    QString inv_date;
    QString due_date;
    Money sum_total;
    int fg_ok = 0;
};

// Supplier bills of a due month and the money status of their goods receipts. The key is
// "0" + Buddhist year (2 digits) + due month (2) + series digit + supplier code.
class SupplierBills
{
public:
    // "3" when HaveVat is "0", "4" when it is "1".
    static QChar seriesDigit(const QString &haveVat);
    // The year box's characters 3-4 and the month, zero-padded to two digits ("3" -> "03").
    static QString dueYearMonth(const QString &yearText, const QString &monthText);

    static QString billListSql(const QSqlDatabase &db);
    // One row per key (a key whose receipts carry two supplier names is still one bill), each with
    // the total of its receipts of the chosen status; status -1 (nothing chosen) finds nothing.
    static bool loadBills(const QSqlDatabase &db, const QString &yearMonth, QChar series, int status,
                          QList<SupplierBillRow> &out, Money &grandTotal, QString *error = nullptr);
    // The receipts of a key with the chosen status, without those whose fg_bill is 1.
    static bool loadReceipts(const QSqlDatabase &db, const QString &key, int status, QList<BillReceiptRow> &out,
                             QString *error = nullptr);
    // Sets fg_ok of every listed receipt in one transaction; nothing changes when one fails.
    static bool saveStatus(const QSqlDatabase &db, const QStringList &invNos, int status, QString *error = nullptr);
};
