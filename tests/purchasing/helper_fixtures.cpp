#include "helper_fixtures.h"

#include "core/passwordhash.h"
#include "platform/db/query.h"
#include "support/testdb.h"

namespace Fx {

bool addProduct(TestDb &t, const QString &code, const QString &name, const QString &typePrice, const QString &openingQty,
                const QString &group)
{
    Query q(t.db(), QStringLiteral("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice, pro_sp2, "
                                   "pro_sp3, pro_sp4, pro_sp5, cut_stock, tax_rate, type_price, lot_default, warn_term, pro_total) "
                                   "values (:c, :n, :g, 'ชิ้น', 10, 20, 19, 18, 17, 16, '1', 7, :tp, 'OLD', '', :ot)"));
    q.bind(QStringLiteral(":c"), code).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":g"), group);
    q.bind(QStringLiteral(":tp"), typePrice).bind(QStringLiteral(":ot"), openingQty);
    return q.exec();
}

bool addSupplier(TestDb &t, const QString &no, const QString &name, const QString &term, const QString &disc)
{
    Query q(t.db(), QStringLiteral("insert into supply (cust_no, cust_name, cust_card, cust_attn, cust_add1, cust_add2, cust_add4, "
                                   "cust_zip, cust_tel, cust_fax, cust_cre, cust_disc) values (:no, :n, '0105551234567', "
                                   "'สำนักงานใหญ่', 'ถนน 1', 'แขวง 2', 'กรุงเทพฯ', '10110', '021234567', '027654321', :t, :d)"));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":t"), term).bind(QStringLiteral(":d"), disc);
    return q.exec();
}

bool addStaff(TestDb &t, const QString &no, const QString &name)
{
    Query q(t.db(), QStringLiteral("insert into sale (sale_no, sale_name) values (:no, :n)"));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":n"), name);
    return q.exec();
}

bool addUser(TestDb &t, const QString &user, const QString &password, int ac9, int ac1)
{
    Query q(t.db(), QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user, ac1, ac9) "
                                   "values (:u, :p, :u, :u, '2', :a1, :a9)"));
    q.bind(QStringLiteral(":u"), user).bind(QStringLiteral(":p"), PasswordHash::make(password, 1000));
    q.bind(QStringLiteral(":a1"), ac1).bind(QStringLiteral(":a9"), ac9);
    return q.exec();
}

bool addSaleLine(TestDb &t, const QString &proNo, const QString &lot, const QString &qty)
{
    Query q(t.db(), QStringLiteral("insert into invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) values ('IVAA1000001', :p, :l, :q, 1)"));
    q.bind(QStringLiteral(":p"), proNo).bind(QStringLiteral(":l"), lot).bind(QStringLiteral(":q"), qty);
    return q.exec();
}

bool setSetting(TestDb &t, const QString &column, const QString &value)
{
    Query q(t.db(), QStringLiteral("update kelvosys set %1 = :v").arg(column));
    q.bind(QStringLiteral(":v"), value);
    return q.exec();
}

QString queValue(TestDb &t, const QString &column)
{
    Query q(t.db());
    return q.exec(QStringLiteral("select %1 from que where que_id = 1").arg(column)) && q.next() ? q.text(0) : QStringLiteral("?");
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
    h.ofNo = QStringLiteral("000");
    h.invType = QString::number(kind);
    h.invDate = QStringLiteral("01/03/2568");
    h.invTime = QStringLiteral("09:05:03");
    h.custNo = custNo;
    h.custName = QStringLiteral("ผู้ขาย ก");
    h.custCard = QStringLiteral("0105551234567");
    h.saleNo = QStringLiteral("E01");
    h.saleName = QStringLiteral("สมชาย");
    h.refOrder = QStringLiteral("PO-7");
    h.taxRate = kind % 2 == 0 ? Money::fromInt(7) : Money();
    h.dueDate = QStringLiteral("15/03/2568");
    h.custCre = QStringLiteral("15 ว.");
    h.custDisc = Money::fromInt(10);
    h.discount = h.custDisc;
    return h;
}

} // namespace Fx
