#pragma once

#include "core/money.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One billing group: the credit sales of one customer and kind due in one month (one p_bill).
struct BillingGroupRow {
    QString p_bill;
    QString cust_no;
    QString cust_name;
    Money msum_sum_total;
};

// One invoice of a group as the detail list shows it.
struct BillingInvoiceRow {
    QString inv_no;
    QString inv_date;
    QString due_date;
    QString cust_no;
    Money sum_total;
    int fg_ok = 0;
};

// The customer of a group as the billing prints show it.
struct BillingCustomer {
    QString name;
    QString attn;    // office or branch
    QString address; // add1, add2, add4, zip, each only when not empty
    QString taxId;
};

// Credit sales gathered into billing groups by their key p_bill, and their money status.
class CustomerBilling
{
public:
    // The group list of due dates fromDate..toDate ("dd/mm/yyyy", both ends included) of one
    // series and money status, ordered by customer name, each with the total of its invoices
    // whose fg_bill is not 1. One grouped statement over the due-date index; status -1 (no filter
    // chosen) finds nothing.
    static QString groupListSql(const QSqlDatabase &db);
    static bool processGroups(const QSqlDatabase &db, const QString &fromDate, const QString &toDate, QChar series,
                              int status, QList<BillingGroupRow> &out, Money &groupsTotal, QString *error = nullptr);
    // The invoices of one group in the range and status, without those whose fg_bill is 1.
    static bool loadDetail(const QSqlDatabase &db, const QString &pBill, const QString &fromDate, const QString &toDate,
                           int status, QList<BillingInvoiceRow> &out, Money &detailTotal, QString *error = nullptr);
    // Sets fg_ok of every listed invoice in one transaction; nothing changes when one update fails.
    static bool saveStatus(const QSqlDatabase &db, const QStringList &invNos, int status, QString *error = nullptr);

    static QString CustomerCardByNo(const QSqlDatabase &db, const QString &custNo);
    static QString CustomerAttnByNo(const QSqlDatabase &db, const QString &custNo);
    // Name, office or branch and address of the customer; empty values when there is none.
    static BillingCustomer customer(const QSqlDatabase &db, const QString &custNo);
};
