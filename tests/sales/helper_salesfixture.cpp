#include "helper_salesfixture.h"

#include "platform/db/query.h"

#include <QtTest>

bool SalesFixture::addCustomer(const QSqlDatabase &db, const QString &no, const QString &name, const QString &term,
                               const QString &grade, const QString &tel)
{
    Query q(db, QStringLiteral("insert into customer (cust_no, cust_name, cust_card, cust_attn, cust_cre, cust_disc, cust_group, cust_tel) "
                               "values (:no, :name, '1234567890123', 'HQ', :term, 0, :grade, :tel)"));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":name"), name).bind(QStringLiteral(":term"), term);
    q.bind(QStringLiteral(":grade"), grade).bind(QStringLiteral(":tel"), tel);
    return q.exec();
}

bool SalesFixture::addStaff(const QSqlDatabase &db, const QString &no, const QString &name)
{
    Query q(db, QStringLiteral("insert into sale (sale_no, sale_name) values (:no, :name)"));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":name"), name);
    return q.exec();
}

bool SalesFixture::addProduct(const QSqlDatabase &db, const QString &no, const QString &cutStock, const QString &priceType,
                              const QStringList &prices, const QString &mix, const QString &opening, const QString &lotDefault)
{
    Query q(db, QStringLiteral("insert into product (pro_no, pro_name, pro_unit, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, "
                               "cut_stock, type_price, tax_rate, pro_total, pro_mix, lot_default, warn_term, "
                               "scale1, scale2, scale3, scale4, scale5, price1_mix, price2_mix, price3_mix) "
                               "values (:no, :name, 'ชิ้น', 5, :p1, :p2, :p3, :p4, :p5, :cut, :tp, 7, :open, :mix, :lot, '', "
                               "1, 6, 12, 24, 48, 9, 8, 7)"));
    q.bind(QStringLiteral(":no"), no).bind(QStringLiteral(":name"), QStringLiteral("สินค้า ") + no);
    for (int i = 0; i < 5; ++i)
        q.bind(QStringLiteral(":p%1").arg(i + 1), prices.value(i, QStringLiteral("0")));
    q.bind(QStringLiteral(":cut"), cutStock).bind(QStringLiteral(":tp"), priceType).bind(QStringLiteral(":open"), opening);
    q.bind(QStringLiteral(":mix"), mix).bind(QStringLiteral(":lot"), lotDefault);
    return q.exec();
}

bool SalesFixture::receive(const QSqlDatabase &db, const QString &proNo, const QString &lot, const QString &qty,
                           const QStringList &prices)
{
    Query q(db, QStringLiteral("insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post, "
                               "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
                               "values ('RCAA3000001', :pro, :lot, :qty, 5, 0, 2, :p1, :p2, :p3, :p4, :p5)"));
    q.bind(QStringLiteral(":pro"), proNo).bind(QStringLiteral(":lot"), lot).bind(QStringLiteral(":qty"), qty);
    for (int i = 0; i < 5; ++i)
        q.bind(QStringLiteral(":p%1").arg(i + 1), prices.value(i, QStringLiteral("0")));
    return q.exec();
}

HeaderSaveInput SalesFixture::headerInput(int kind, const QString &date, const QString &term)
{
    HeaderSaveInput in;
    in.kind = kind;
    in.mode = QStringLiteral("add");
    in.record.inv_type = QString::number(kind);
    in.dateText = date;
    in.termText = term;
    in.salesName = QStringLiteral("สมชาย");
    in.customerNo = QStringLiteral("00012");
    in.customerName = QStringLiteral("ร้านดี");
    in.customerCard = QStringLiteral("1234567890123");
    in.typeVat = QStringLiteral("0");
    in.officeCode = QStringLiteral("000");
    in.vatRateText = QStringLiteral("7");
    return in;
}

bool SalesFixture::seed(const QSqlDatabase &db)
{
    return addCustomer(db, QStringLiteral("00012"), QStringLiteral("ร้านดี"), QStringLiteral("30 ว."), QStringLiteral("C"), QStringLiteral("021234567"))
        && addStaff(db, QStringLiteral("S01"), QStringLiteral("สมชาย"));
}
