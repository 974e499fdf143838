/*
 * Fills the test database with the rows the point-of-sale tests need and reads single values back
 * from it. startedOn sets the process-wide shared variables, so it has to run before code that
 * reads them; the other functions work on the connection they are given and share no state. The
 * inserts report success as a bool and leave the check to the caller.
 */
#include "posfixture.h"

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "support/testdb.h"

namespace posfixture {

void startedOn(TestDb &t)
{
    // The reset comes first because it would otherwise wipe the values assigned below.
    ResetSharedVariables();
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder() + QStringLiteral("/");
    BranchCode = OfficeCode = QStringLiteral("000");
    VatRateText = QStringLiteral("7");
    CashDrawerPort = QStringLiteral("0");
    UiLanguage = QStringLiteral("0");
    HaveVat = QStringLiteral("1");
    LoginStaffNo = QStringLiteral("00000000");
    LoginStaffName = QStringLiteral("ผู้ดูแลระบบ");
}

bool setSetting(const QSqlDatabase &db, const QString &column, const QString &value)
{
    // A column name cannot be bound as a parameter, so it is pasted into the statement and has to
    // be a real column of kelvosys. The update has no where clause and so changes every row of the
    // table.
    Query q(db, QStringLiteral("update kelvosys set %1 = :mValue").arg(column));
    q.bind(QStringLiteral(":mValue"), value);
    return q.exec();
}

bool addProduct(const QSqlDatabase &db, const Product &p)
{
    Query q(db, QStringLiteral("insert into product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, "
                               "PRO_SP5, TYPE_PRICE, CUT_STOCK, TAX_RATE, lot_default, pro_mix, PRO_TOTAL, PRO_BPRICE) "
                               "values (:n, :name, 'ชิ้น', :p1, :p2, :p3, :p4, :p5, :tp, :cs, :tax, :lot, '', :tot, :bp)"));
    q.bind(QStringLiteral(":n"), p.no).bind(QStringLiteral(":name"), p.name);
    // Binds prices[0] to :p1 (PRO_SPRICE) and prices[1] to prices[4] to :p2 to :p5 (PRO_SP2 to
    // PRO_SP5).
    for (int i = 0; i < 5; ++i)
        q.bind(QStringLiteral(":p%1").arg(i + 1), p.prices[i]);
    q.bind(QStringLiteral(":tp"), p.typePrice)
        .bind(QStringLiteral(":cs"), p.cutStock)
        .bind(QStringLiteral(":tax"), p.taxRate)
        .bind(QStringLiteral(":lot"), p.lot)
        .bind(QStringLiteral(":tot"), p.total)
        .bind(QStringLiteral(":bp"), p.buyPrice);
    if (!q.exec())
        qWarning("%s", qPrintable(q.errorText()));
    return q.errorText().isEmpty();
}

bool addReceiptLine(const QSqlDatabase &db, const QString &proNo, const QString &qty, const QString &unitPrice,
                    const QString &lot, const QString &stkPost, const QString &discount)
{
    // The receipt number is fixed, so all lines added here belong to one receipt.
    Query q(db, QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post) "
                               "values ('RCAA4000009', :p, :lot, :q, :u, :d, :s)"));
    q.bind(QStringLiteral(":p"), proNo)
        .bind(QStringLiteral(":lot"), lot)
        .bind(QStringLiteral(":q"), qty)
        .bind(QStringLiteral(":u"), unitPrice)
        .bind(QStringLiteral(":d"), discount)
        .bind(QStringLiteral(":s"), stkPost);
    return q.exec();
}

bool addCustomer(const QSqlDatabase &db, const QString &no, const QString &name, const QString &grade,
                 const QString &tel, const QString &discount)
{
    Query q(db, QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_GROUP, CUST_TEL, CUST_DISC, CUST_CRE, "
                               "CUST_ATTN, CUST_CARD, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_FAX) "
                               "values (:n, :name, :g, :tel, :d, 'สด', '', '', '', '', '', '')"));
    q.bind(QStringLiteral(":n"), no)
        .bind(QStringLiteral(":name"), name)
        .bind(QStringLiteral(":g"), grade)
        .bind(QStringLiteral(":tel"), tel)
        .bind(QStringLiteral(":d"), discount);
    return q.exec();
}

QString scalar(const QSqlDatabase &db, const QString &sql)
{
    Query q(db);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.text(0);
}

} // namespace posfixture
