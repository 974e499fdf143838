#pragma once

// Stored sales documents for the print-form tests.

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/pagelist.h"
#include "printforms/printrequest.h"
#include "support/testdb.h"

#include <QtTest>

struct DocLine {
    QString code, name, qty, unit, price, discount, amount, attrib, attrib2, rate = QStringLiteral("7");
};

inline bool addCustomers(TestDb &t)
{
    const QString sql = QStringLiteral(
        "insert into customer (CUST_NO, CUST_NAME, CUST_CARD, CUST_ATTN, CUST_ADD1, CUST_ADD2, CUST_ADD3, CUST_ADD4, "
        "CUST_ZIP, CUST_TEL, CUST_FAX, CUST_CRE) values (:no, :name, :card, :attn, :a1, :a2, :a3, :a4, :zip, :tel, :fax, '30 ว.')");
    Query q(t.db());
    q.prepare(sql);
    q.bind(":no", "C001").bind(":name", "บริษัท ทดสอบ จำกัด").bind(":card", "0105551234567").bind(":attn", "คุณสมชาย")
        .bind(":a1", " 99/9 ถนนพหลโยธิน ").bind(":a2", "ตำบลในเมือง").bind(":a3", "ไม่พิมพ์").bind(":a4", "เชียงใหม่")
        .bind(":zip", "50000").bind(":tel", "053-123456").bind(":fax", "");
    if (!q.exec())
        return false;
    q.bind(":no", "C002").bind(":name", "ร้านไม่มีผู้ติดต่อ").bind(":card", "0105559999999").bind(":attn", "")
        .bind(":a1", "1 ซอยหนึ่ง").bind(":a2", "").bind(":a3", "").bind(":a4", "").bind(":zip", "")
        .bind(":tel", "").bind(":fax", "02-000-0000");
    return q.exec();
}

inline bool setSettings(TestDb &t, const QString &assignments)
{
    return t.exec(QStringLiteral("update kelvosys set ") + assignments);
}

inline bool standardSettings(TestDb &t)
{
    return setSettings(t, QStringLiteral(
        "OF_NAME = 'ร้านทันโดโร่ จำกัด', OF_ADD1 = ' 12 ถนนนิมมาน ', OF_ADD2 = 'ตำบลสุเทพ', OF_ADD3 = 'ไม่พิมพ์', "
        "OF_ADD4 = 'เชียงใหม่', OF_ZIP = '50200', OF_TEL = '053-111111', OF_FAX = '', OF_EMAIL = 'shop@example.com', "
        "OF_TAXID = '0505551000001', LINE1 = '1', LINE4 = '0', HIDE_DATE = '1', FG_SN = '1', PRN_TOP = 5, "
        "PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'"));
}

inline bool addDocument(TestDb &t, const QString &no, int kind, const QString &custNo, const QList<DocLine> &lines,
                        const QString &headerCard = QStringLiteral("0105551234567"))
{
    Query h(t.db());
    h.prepare(QStringLiteral(
        "insert into invoice (inv_no, inv_type, inv_date, cust_no, cust_name, cust_card, sale_name, ref_order, tax_rate, "
        "due_date, cust_cre, discount, total, tax, sum_total) values (:no, :type, '05/03/2568', :cust, 'ชื่อในหัวเอกสาร', "
        ":card, 'สมหญิง', 'PO-778', 7, '04/04/2568', '30 ว.', 0, 0, 0, 0)"));
    h.bind(":no", no).bind(":type", QString::number(kind)).bind(":cust", custNo).bind(":card", headerCard);
    if (!h.exec())
        return false;
    Query l(t.db());
    l.prepare(QStringLiteral(
        "insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, attrib, attrib2, "
        "tax_rate, stk_post) values (:no, :code, :name, :qty, :unit, :price, :disc, :amount, :a1, :a2, :rate, 1)"));
    for (const DocLine &d : lines) {
        l.bind(":no", no).bind(":code", d.code).bind(":name", d.name).bind(":qty", d.qty).bind(":unit", d.unit)
            .bind(":price", d.price).bind(":disc", d.discount).bind(":amount", d.amount).bind(":a1", d.attrib)
            .bind(":a2", d.attrib2).bind(":rate", d.rate);
        if (!l.exec())
            return false;
    }
    return true;
}

inline QList<DocLine> manyLines(int n)
{
    QList<DocLine> out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("สินค้าทดสอบ %1").arg(i), "1",
                    "ชิ้น", "10", "0", "10", "", ""});
    return out;
}

// The figures the trade-document form shows for the worked document (3 x 100 less 10 %, 7 % VAT).
inline PrintRequest workedRequest(const QString &no, int kind, int purpose)
{
    PrintRequest r;
    r.documentNo = no;
    r.documentKind = kind;
    r.purpose = purpose;
    r.totalBeforeVat = Money::fromString("270");
    r.totalAfterDiscount = Money::fromString("270");
    r.grandTotal = Money::fromString("288.9");
    r.setVat(Money::fromString("18.9"));
    r.setAmountDue(Money::fromString("288.9"));
    return r;
}

inline void useDatabase(TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder();
}

// Text of a layout item on a page; "<none>" when it did not print there.
inline QString textOn(const PageList &pl, const QString &item, int page = 0)
{
    for (const TextHit &h : pl.findItem(item))
        if (h.page == page)
            return h.item->text;
    return QStringLiteral("<none>");
}

inline bool printed(const PageList &pl, const QString &item, int page = 0)
{
    for (const TextHit &h : pl.findItem(item))
        if (h.page == page)
            return true;
    return false;
}
