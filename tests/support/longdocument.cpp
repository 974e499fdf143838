/*
 * Builds one long Thai sale and stores it so that several print forms can be checked on the same
 * content. LongLines makes the lines and works out the bill's figures, LongShopAndParties stores
 * the customer, the supplier and the shop settings, and StoreLongDocument writes the sale with
 * those figures and copies it into the other document tables. The party numbers C001 and S01 tie
 * the last two together and must stay the same in both.
 */
#include "support/longdocument.h"

#include "platform/db/query.h"
#include "support/testdb.h"

#include <QtDebug>

const QString LongDocumentNo = QStringLiteral("IVAA2000123");

namespace
{

const QStringList Names = {
    QStringLiteral("น้ำมันพืชถั่วเหลืองตราองุ่นทองขวดใหญ่ 1 ลิตร"), QStringLiteral("ข้าวหอมมะลิแท้คัดพิเศษตราฉัตรทองถุง 5 กก."),
    QStringLiteral("ผงซักฟอกสูตรเข้มข้นกลิ่นซากุระถุงเติม 800 ก."), QStringLiteral("นมถั่วเหลืองยูเอชทีรสหวานน้อยแพ็คหกกล่อง"),
    QStringLiteral("กระดาษชำระม้วนใหญ่หนาสามชั้นแพ็ค 24 ม้วน")};

} // namespace

// n lines of 30-40 Thai characters, line discounts, lot and serial lines, 7 % VAT.
QList<Build::SaleLine> LongLines(int n, LongFigures *f)
{
    QList<Build::SaleLine> out;
    Money sum;
    for (int i = 1; i <= n; ++i) {
        const Money qty = Money::fromInt((i % 7 + 1) * (i % 3 == 0 ? 12 : 1));
        const Money price = Money::fromString(i % 2 ? "1250.75" : "89.50");
        const Money disc = Money::fromString(i % 4 == 0 ? "5" : "0");
        const Money amount = Money::netOfDiscount(qty, price, disc, 2);
        sum = sum + amount;
        out.append({QStringLiteral("P%1-8850123").arg(i, 4, 10, QLatin1Char('0')), Names[i % Names.size()],
                    qty.toString(0), i % 3 == 0 ? QStringLiteral("กล่อง") : QStringLiteral("ขวด"), price.toString(2),
                    disc.toString(0), amount.toString(2),
                    i % 5 == 1 ? QStringLiteral("LOT-A2568-%1").arg(i, 4, 10, QLatin1Char('0')) : QString(),
                    i % 10 == 1 ? QStringLiteral("SN-00998877%1").arg(i, 2, 10, QLatin1Char('0')) : QString()});
    }
    // The total is the sum before the bill discount, and VAT is taken after it: a sum of 1050.00
    // leaves 1000.00, 70.00 VAT and 1070.00 in all. The figures are written on every call, so f
    // must not be null.
    f->total = sum;
    f->discount = Money::fromString("50");
    f->after = sum - f->discount;
    f->vat = Money::percentOf(f->after, Money::fromInt(7), 2);
    f->grand = f->after + f->vat;
    return out;
}

bool LongShopAndParties(TestDb &t)
{
    // Customer and supplier differ only in their number, so one company name fits the sale and the
    // supplier's documents.
    const auto company = [](const QString &no) {
        return Build::Party{.no = no,
                            .name = QStringLiteral("บริษัท สมหวังการค้าและอุตสาหกรรมอาหาร จำกัด (สำนักงานใหญ่)"),
                            .card = QStringLiteral("0105551234567"),
                            .attn = QStringLiteral("คุณสมชาย ใจดีมากมาย"),
                            .add1 = QStringLiteral("999/99 หมู่ 9 อาคารสมหวังทาวเวอร์ ชั้น 12 ถนนพหลโยธิน"),
                            .add2 = QStringLiteral("ตำบลช้างเผือก อำเภอเมืองเชียงใหม่"),
                            .add3 = QStringLiteral("ซอยวัดเจ็ดยอด"),
                            .add4 = QStringLiteral("จังหวัดเชียงใหม่"),
                            .zip = QStringLiteral("50300"),
                            .tel = QStringLiteral("053-123456-8"),
                            .fax = QStringLiteral("053-123459"),
                            .term = QStringLiteral("30 วัน")};
    };
    // Stops at the first step that fails. OF_ADD3 holds the Thai for "not printed", so it stands
    // out if a form shows it.
    return Build::addCustomer(t.db(), company(QStringLiteral("C001"))) &&
           Build::addSupplier(t.db(), company(QStringLiteral("S01"))) &&
           Build::setSettings(
               t.db(),
               QStringLiteral("OF_NAME = 'ร้านทันโดโร่ ซุปเปอร์สโตร์ สาขาเชียงใหม่ จำกัด', "
                              "OF_ADD1 = '12/345 ถนนนิมมานเหมินท์ ซอย 13', OF_ADD2 = 'ตำบลสุเทพ อำเภอเมือง', "
                              "OF_ADD3 = 'ไม่พิมพ์', OF_ADD4 = 'จังหวัดเชียงใหม่', OF_ZIP = '50200', "
                              "OF_TEL = '053-111111-3', OF_FAX = '053-111114', OF_EMAIL = 'shop@tandoro.example', "
                              "OF_TAXID = '0505551000001', LINE1 = '1', LINE4 = '1', HIDE_DATE = '1', FG_SN = '1', "
                              "PRN_TOP = 5, PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'"));
}

bool StoreLongDocument(TestDb &t, const QList<Build::SaleLine> &lines, const LongFigures &f)
{
    if (!Build::saleWithLines(t.db(), {LongDocumentNo, 2, QStringLiteral("C001")}, lines))
        return false;
    // There is no where clause, here or in the copies below: every row is taken, so this sale must
    // be the only one in the database. The update must run before the copies, which read the
    // names, order number and discount set here.
    Query h(t.db(), QStringLiteral("update invoice set sale_no = 'S07', sale_name = 'สมหญิง ขายเก่งมาก', "
                                   "ref_order = 'PO-2568/000778', cust_name = :name, discount = :d, total = :t, "
                                   "tax = :v, sum_total = :g, remark = 'ส่งของก่อนเที่ยง โทรแจ้งก่อนเข้า'"));
    // The total column gets the amount after the bill discount, not f.total.
    h.bind(QStringLiteral(":name"), QStringLiteral("บริษัท สมหวังการค้าและอุตสาหกรรมอาหาร จำกัด (สำนักงานใหญ่)"))
        .bind(QStringLiteral(":d"), f.discount.toSql())
        .bind(QStringLiteral(":t"), f.after.toSql())
        .bind(QStringLiteral(":v"), f.vat.toSql())
        .bind(QStringLiteral(":g"), f.grand.toSql());
    if (!h.exec())
        return false;
    const struct {
        const char *head, *lines, *party;
        int kind;
    } others[] = {
        {"tmpord", "tmpord1", "S01", 6}, {"order0", "order1", "S01", 4}, {"quotation", "quotation1", "C001", 8}};
    for (const auto &o : others) {
        // Table names can't be bound as values, so they are filled into the text; kind and party
        // replace those of the sale.
        Query c(t.db(),
                QStringLiteral("insert into %1 (inv_no, inv_type, inv_date, cust_no, cust_name, sale_no, "
                               "ref_order, tax_rate, due_date, cust_cre, discount) select inv_no, :k, inv_date, "
                               ":p, cust_name, sale_no, ref_order, tax_rate, due_date, cust_cre, discount from "
                               "invoice")
                    .arg(QLatin1String(o.head)));
        c.bind(QStringLiteral(":k"), QString::number(o.kind)).bind(QStringLiteral(":p"), QLatin1String(o.party));
        Query l(t.db(), QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, "
                                       "discount, price, attrib, attrib2, tax_rate) select inv_no, pro_no, pro_name, "
                                       "pro_qty, pro_unit, unit_price, discount, price, attrib, attrib2, tax_rate from "
                                       "invoice1")
                            .arg(QLatin1String(o.lines)));
        // Lines are copied only after their head went in.
        if (!c.exec() || !l.exec()) {
            qWarning() << c.errorText() << l.errorText();
            return false;
        }
    }
    return true;
}
