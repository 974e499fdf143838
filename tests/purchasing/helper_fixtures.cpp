/*
 * Builds the supplier and purchase header values that the purchase tests start from, and reads
 * single columns back so a test can see what a save left in the database. Nothing here writes to a
 * database; callers pass the returned values on to the builders or the header store.
 */
#include "helper_fixtures.h"

#include "platform/db/query.h"
#include "support/testdb.h"

namespace Fx
{

Build::Party supplier(const QString &no, const QString &name, const QString &term, const QString &disc)
{
    return {.no = no,
            .name = name,
            .card = "0105551234567",
            .attn = "สำนักงานใหญ่",
            .add1 = "ถนน 1",
            .add2 = "แขวง 2",
            .add4 = "กรุงเทพฯ",
            .zip = "10110",
            .tel = "021234567",
            .fax = "027654321",
            .term = term,
            .discount = disc};
}

// A column name can't be bound as a parameter, so it goes into the SQL text. A failed query or a
// missing row gives "?", which can't be mistaken for an empty column.
QString queValue(TestDb &t, const QString &column)
{
    Query q(t.db());
    return q.exec(QStringLiteral("select %1 from que where que_id = 1").arg(column)) && q.next() ? q.text(0)
                                                                                                 : QStringLiteral("?");
}

QString productValue(TestDb &t, const QString &proNo, const QString &column)
{
    Query q(t.db(), QStringLiteral("select %1 from product where pro_no = :p").arg(column));
    q.bind(QStringLiteral(":p"), proNo);
    return q.exec() && q.next() ? q.text(0) : QStringLiteral("?");
}

PurchaseHeader header(int kind, const QString &custNo)
{
    PurchaseHeader h;
    h.of_no = QStringLiteral("000");
    h.inv_type = QString::number(kind);
    // Years are Buddhist: 2568 is 2025.
    h.inv_date = QStringLiteral("01/03/2568");
    h.inv_time = QStringLiteral("09:05:03");
    h.cust_no = custNo;
    h.cust_name = QStringLiteral("ผู้ขาย ก");
    h.cust_card = QStringLiteral("0105551234567");
    h.sale_no = QStringLiteral("E01");
    h.sale_name = QStringLiteral("สมชาย");
    h.ref_order = QStringLiteral("PO-7");
    // Even kinds get tax rate 7 and odd kinds zero: header(4) has 7, header(3) has 0.
    h.tax_rate = kind % 2 == 0 ? Money::fromInt(7) : Money();
    h.due_date = QStringLiteral("15/03/2568");
    h.cust_cre = QStringLiteral("15 ว.");
    h.cust_disc = Money::fromInt(10);
    h.discount = h.cust_disc;
    return h;
}

} // namespace Fx
