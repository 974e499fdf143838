/*
 * Lists supplier bills grouped by p_bill, lists the receipts under one bill and sets the status of
 * receipts, all on order0. The bill key holds year, month and series at fixed positions, and
 * dueYearMonth and seriesDigit build the pieces that billListSql compares with them. A row from
 * loadBills supplies the key for loadReceipts, whose receipt numbers saveStatus takes. Both
 * loaders clear their list first, so a failed query leaves it empty instead of showing old rows.
 */
#include "purchasing/supplierbills.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QSqlRecord>

QChar SupplierBills::seriesDigit(const QString &haveVat)
{
    // "0" gives '3' and "1" gives '4'; text that is no number converts to 0 and so also gives '3'.
    return QChar(u'0' + char16_t(haveVat.toInt() + 3));
}

QString SupplierBills::dueYearMonth(const QString &yearText, const QString &monthText)
{
    // A month typed without its leading zero means that month, not a key that never exists.
    QString month = monthText.trimmed();
    if (month.size() == 1 && month.at(0).isDigit())
        month.prepend(u'0');
    // Drops the century of a four-digit year: "2567" with month "4" gives "6704".
    return yearText.mid(2, 2) + month;
}

QString SupplierBills::billListSql(const QSqlDatabase &db)
{
    // With "6704" and '3', a key matches when it has 67 at position 2, 04 at position 4 and 3 at
    // position 6. Grouping is by key alone, so the supplier's number and name need min() to yield
    // one value per bill.
    const Dialect d = Dialect::of(db);
    const QString key = QStringLiteral("p_bill");
    // One grouped statement gives each key once with the sum of its receipts of the status: the
    // same figures as summing each bill row by itself, without a query per row.
    return QStringLiteral(
               "select p_bill, min(cust_no) as cust_no, min(cust_name) as cust_name, sum(sum_total) as mmsum_total"
               " from order0 where ") +
           d.concat({d.substr(key, 2, 2), d.substr(key, 4, 2)}) + QStringLiteral(" = :mYearMonth and ") +
           d.substr(key, 6, 1) + QStringLiteral(" = :mSeries and fg_ok = :mFg_Ok group by p_bill order by p_bill");
}

bool SupplierBills::loadBills(const QSqlDatabase &db, const QString &yearMonth, QChar series, int status,
                              QList<SupplierBillRow> &out, Money &grandTotal, QString *error)
{
    out.clear();
    grandTotal = Money();
    Query q(db, billListSql(db));
    q.bind(QStringLiteral(":mYearMonth"), yearMonth)
        .bind(QStringLiteral(":mSeries"), QString(series))
        .bind(QStringLiteral(":mFg_Ok"), status);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    while (q.next()) {
        SupplierBillRow r{q.text(0), q.text(1), q.text(2), Money::fromVariant(q.value(3))};
        grandTotal += r.mmsum_total;
        out << r;
    }
    return true;
}

bool SupplierBills::loadReceipts(const QSqlDatabase &db, const QString &key, int status, QList<BillReceiptRow> &out,
                                 QString *error)
{
    out.clear();
    // "fg_bill is not 1": a receipt without the flag (NULL) is listed like one with 0.
    Query q(db, QStringLiteral("select * from order0 where p_bill = :mP_Bill and fg_ok = :mFg_Ok"
                               " and coalesce(fg_bill, 0) <> 1 order by inv_no"));
    q.bind(QStringLiteral(":mP_Bill"), key).bind(QStringLiteral(":mFg_Ok"), status);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    // The columns are looked up by name, once before the loop, because "select *" promises no
    // fixed order.
    const QSqlRecord rec = q.raw().record();
    const int no = rec.indexOf(QStringLiteral("inv_no")), date = rec.indexOf(QStringLiteral("inv_date")),
              due = rec.indexOf(QStringLiteral("due_date")), total = rec.indexOf(QStringLiteral("sum_total")),
              ok = rec.indexOf(QStringLiteral("fg_ok"));
    while (q.next())
        out << BillReceiptRow{q.text(no), q.text(date), q.text(due), Money::fromVariant(q.value(total)),
                              q.value(ok).toInt()};
    return true;
}

bool SupplierBills::saveStatus(const QSqlDatabase &db, const QStringList &invNos, int status, QString *error)
{
    Transaction t(db);
    // Takes back the updates already made: if the third receipt fails, the first two keep their
    // old status.
    auto fail = [&](const QString &text) {
        t.rollback();
        if (error)
            *error = text;
        return false;
    };
    if (!t.isActive())
        return fail(t.errorText());
    Query q(db, QStringLiteral("update order0 set fg_ok = :pfg_ok where inv_no = :pinv_no"));
    // The one statement is bound anew for each receipt; an empty list changes nothing and still
    // succeeds if the commit does.
    for (const QString &no : invNos) {
        q.bind(QStringLiteral(":pfg_ok"), status).bind(QStringLiteral(":pinv_no"), no);
        if (!q.exec())
            return fail(q.errorText());
    }
    if (!t.commit())
        return fail(t.errorText());
    return true;
}
