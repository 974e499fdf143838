/*
 * Lists invoices by their billing key p_bill and writes back their status fg_ok. processGroups
 * runs the statement of groupListSql, loadDetail lists the invoices behind one p_bill for the same
 * kind of range and status, and saveStatus updates the invoice numbers it is given in one
 * transaction. The customer look-ups read single rows by customer number. No state is kept between
 * calls, so the caller passes the same dates and status to both lists to make them agree.
 */
#include "sales/customerbilling.h"

#include "core/billingkeys.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace
{
// Returns false every time, so that a caller can store the error text and leave in one statement.
bool failed(const Query &q, QString *error)
{
    if (error)
        *error = q.errorText();
    return false;
}
} // namespace

// The series is the sixth character of p_bill because of how HeaderSave::billingKey builds it: due
// date 15/03/2567 and a number whose fifth character is A give 06703A, followed by the customer
// number.
QString CustomerBilling::groupListSql(const QSqlDatabase &db)
{
    const Dialect d = Dialect::of(db);
    // The due-date cut is written exactly as the expression index holds it. The group total sums
    // only invoices whose fg_bill is not 1, yet a group of such invoices alone is still listed (0.00).
    return QStringLiteral("select p_bill, cust_no, cust_name,"
                          " sum(case when coalesce(fg_bill, 0) <> 1 then sum_total else 0 end) as msum_sum_total"
                          " from invoice where ") +
           d.yyyymmdd(QStringLiteral("due_date")) +
           QStringLiteral(" between :mBegin and :mEnd and fg_ok = :mFg_Ok and ") +
           d.substr(QStringLiteral("p_bill"), 6, 1) +
           QStringLiteral(" = :mSeries group by p_bill, cust_no, cust_name order by cust_name, p_bill");
}

bool CustomerBilling::processGroups(const QSqlDatabase &db, const QString &fromDate, const QString &toDate,
                                    QChar series, int status, QList<BillingGroupRow> &out, Money &groupsTotal,
                                    QString *error)
{
    // Cleared before the query runs, so a failed call does not leave the rows and total of an
    // earlier one.
    out.clear();
    groupsTotal = Money();
    Query q(db, groupListSql(db));
    // The dates go through dueKey because the column side is a yyyymmdd expression. Compared as
    // dd/mm/yyyy text, 02/01/2568 would sort before 31/12/2567.
    q.bind(QStringLiteral(":mBegin"), BillingKeys::dueKey(fromDate))
        .bind(QStringLiteral(":mEnd"), BillingKeys::dueKey(toDate))
        .bind(QStringLiteral(":mFg_Ok"), status)
        .bind(QStringLiteral(":mSeries"), QString(series));
    if (!q.exec())
        return failed(q, error);
    while (q.next()) {
        BillingGroupRow r{q.text(0), q.text(1), q.text(2), Money::fromVariant(q.value(3))};
        // Each group is rounded before it is added, so the total matches the two-decimal group
        // amounts: 10.004 twice gives 20.00, not 20.01. The row keeps its amount as read.
        groupsTotal += r.msum_sum_total.rounded(2);
        out << r;
    }
    return true;
}

// Selects by p_bill alone, while the group list also splits by cust_no and cust_name. Two group
// rows that share a p_bill therefore open the same invoices. A group whose invoices all have
// fg_bill 1 gives an empty list, a zero total and true.
bool CustomerBilling::loadDetail(const QSqlDatabase &db, const QString &pBill, const QString &fromDate,
                                 const QString &toDate, int status, QList<BillingInvoiceRow> &out, Money &detailTotal,
                                 QString *error)
{
    out.clear();
    detailTotal = Money();
    const Dialect d = Dialect::of(db);
    Query q(db, QStringLiteral("select inv_no, inv_date, due_date, cust_no, sum_total, fg_ok from invoice"
                               " where p_bill = :mP_Bill and coalesce(fg_bill, 0) <> 1 and fg_ok = :mFg_Ok and ") +
                    d.yyyymmdd(QStringLiteral("due_date")) +
                    QStringLiteral(" between :mBegin and :mEnd order by inv_no"));
    q.bind(QStringLiteral(":mP_Bill"), pBill)
        .bind(QStringLiteral(":mFg_Ok"), status)
        .bind(QStringLiteral(":mBegin"), BillingKeys::dueKey(fromDate))
        .bind(QStringLiteral(":mEnd"), BillingKeys::dueKey(toDate));
    if (!q.exec())
        return failed(q, error);
    while (q.next()) {
        BillingInvoiceRow r{q.text(0),         q.text(1), q.text(2), q.text(3), Money::fromVariant(q.value(4)),
                            q.value(5).toInt()};
        detailTotal += r.sum_total.rounded(2);
        out << r;
    }
    return true;
}

bool CustomerBilling::saveStatus(const QSqlDatabase &db, const QStringList &invNos, int status, QString *error)
{
    Transaction t(db);
    auto fail = [&](const QString &text) {
        t.rollback();
        if (error)
            *error = text;
        return false;
    };
    if (!t.isActive())
        return fail(t.errorText());
    Query q(db, QStringLiteral("update invoice set fg_ok = :pfg_ok where inv_no = :pinv_no"));
    // One Query is bound and run again for each number. A number that matches no invoice changes
    // nothing and does not count as a failure.
    for (const QString &no : invNos) {
        q.bind(QStringLiteral(":pfg_ok"), status).bind(QStringLiteral(":pinv_no"), no);
        if (!q.exec())
            return fail(q.errorText());
    }
    if (!t.commit())
        return fail(t.errorText());
    return true;
}

namespace
{
// The column name is joined into the statement because SQL cannot bind a name, so it must be a
// literal from the code, as both callers pass. An unknown customer and a failed query both give an
// empty text.
QString customerColumn(const QSqlDatabase &db, const QString &custNo, const QString &column)
{
    Query q(db, QStringLiteral("select ") + column + QStringLiteral(" from customer where cust_no = :mCust_No"));
    q.bind(QStringLiteral(":mCust_No"), custNo);
    return q.exec() && q.next() ? q.text(0) : QString();
}
} // namespace

QString CustomerBilling::CustomerCardByNo(const QSqlDatabase &db, const QString &custNo)
{
    return customerColumn(db, custNo, QStringLiteral("cust_card"));
}

QString CustomerBilling::CustomerAttnByNo(const QSqlDatabase &db, const QString &custNo)
{
    return customerColumn(db, custNo, QStringLiteral("cust_attn"));
}

BillingCustomer CustomerBilling::customer(const QSqlDatabase &db, const QString &custNo)
{
    BillingCustomer c;
    Query q(db, QStringLiteral("select cust_name, cust_attn, cust_add1, cust_add2, cust_add4, cust_zip, cust_card"
                               " from customer where cust_no = :mCust_No"));
    q.bind(QStringLiteral(":mCust_No"), custNo);
    if (!q.exec() || !q.next())
        return c;
    c.name = q.text(0);
    c.attn = q.text(1);
    c.address = q.text(2);
    // Columns 3 to 5 are cust_add2, cust_add4 and cust_zip. With cust_add1 "12 Road", only the zip
    // 10110 filled gives "12 Road 10110", without double spaces.
    for (int i : {3, 4, 5})
        if (!q.text(i).isEmpty())
            c.address += u' ' + q.text(i);
    c.taxId = q.text(6);
    return c;
}
