/*
 * Changes the discounts, prices and lines of a bill whose header is already stored. The bill's
 * state and any typed text are checked first; then the changes that touch lines open a
 * transaction, rewrite the rows and let totalsAfterChange() add up what is stored. writeHeader()
 * saves those sums, and after the commit keepChange() takes them into memory. The baht discount
 * touches no line and gets by with a single update of the header.
 */
#include "pos/posbill.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "pos/posbillparts.h"
#include "pos/postext.h"

#include <algorithm>

// The changes of an open bill after its lines were entered: the baht and per-cent discounts of
// the whole bill, a line deleted, a line's new price. Each writes its lines and the header's
// totals together or nothing.

// ---------------------------------------------------------------- changes of the bill

QString PosBill::bahtDiscountOnVatBill()
{
    return posText(QStringLiteral("ส่วนลดเงินสด (บาท) ใช้ได้เฉพาะการขายโดยภาษีเหมาจ่าย"),
                   QStringLiteral("A cash discount in baht is only for bills without VAT"));
}

QString PosBill::bahtDiscountLowered(Money discount)
{
    return posText(QStringLiteral("ส่วนลดเงินสดเปลี่ยนเป็น ") + discount.toDisplay(2) +
                       QStringLiteral(" บาท เพื่อไม่ให้เกินยอดรวมที่เหลือ"),
                   QStringLiteral("The cash discount is now ") + discount.toDisplay(2) +
                       QStringLiteral(" baht, so it is not above the total left"));
}

bool PosBill::writeHeader(const BillTotals &t, bool withSalesperson)
{
    Query up(m_db, withSalesperson
                       ? QStringLiteral("update invoice set total = :mTotal, discount = :mDiscount, tax = :mTax, "
                                        "sum_total = :mSum_Total, sale_no = :mSale_No, sale_name = :mSale_Name "
                                        "where inv_no = :mInv_No")
                       : QStringLiteral("update invoice set total = :mTotal, discount = :mDiscount, tax = :mTax, "
                                        "sum_total = :mSum_Total where inv_no = :mInv_No"));
    up.bind(QStringLiteral(":mTotal"), t.total.toSql())
        .bind(QStringLiteral(":mDiscount"), t.discount.toSql())
        .bind(QStringLiteral(":mTax"), t.tax.toSql())
        .bind(QStringLiteral(":mSum_Total"), t.grand.toSql())
        .bind(QStringLiteral(":mInv_No"), m_billNo);
    // These two placeholders exist only in the longer statement, so they are bound only for it.
    if (withSalesperson)
        up.bind(QStringLiteral(":mSale_No"), m_staffNo).bind(QStringLiteral(":mSale_Name"), m_staffName);
    // A header the back office deleted meanwhile takes no change.
    return up.exec() && up.numRowsAffected() == 1;
}

// Has to run after the lines are rewritten and before the commit, because it reads the stored
// rows. With a discount of 50 and lines that fell from 200 to 30, the first sum shows 50 above 30,
// *discount becomes 30 and the second sum leaves 0 due. m_billDiscount itself is not touched, as
// the commit can still fail.
std::optional<BillTotals> PosBill::totalsAfterChange(Money *discount)
{
    *discount = m_billDiscount;
    const auto t = totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, m_billDiscount);
    // A VAT bill keeps its totals as they are, since no baht discount is accepted there. Past this
    // point the discount is too high; the max() with zero keeps it from turning negative when the
    // lines add up to less than 0.
    if (!t || m_settings.hasVat() || m_billDiscount <= t->total)
        return t;
    *discount = std::max(t->total, Money());
    return totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, *discount);
}

// Call it only after the commit: it replaces the totals and discount in memory, and it clears the
// failure message that the callers set in advance.
void PosBill::keepChange(const BillTotals &t, Money discount, BillEditResult *c)
{
    setTotals(t);
    c->status = BillEditResult::Done;
    c->message.clear();
    // The two differ only when totalsAfterChange() had to lower the discount, and then the cashier
    // is told the new amount.
    if (discount != m_billDiscount) {
        m_billDiscount = discount;
        c->message = bahtDiscountLowered(discount);
    }
}

BillEditResult PosBill::ApplyBillDiscountBaht(const QString &text)
{
    // A new result has the status Failed, so the paths below that set only a message report a
    // database failure.
    BillEditResult c;
    if (!m_hasHeader) {
        c.status = BillEditResult::Unchanged;
        return c;
    }
    // Blank text means 0 and so takes an earlier discount away. Zero also passes the VAT check
    // below.
    const auto typed = text.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(text);
    if (!typed) {
        c.status = BillEditResult::Refused;
        c.message = PosBillParts::notANumber();
        return c;
    }
    if (m_settings.hasVat() && !typed->isZero()) {
        c.status = BillEditResult::Refused;
        c.message = bahtDiscountOnVatBill();
        return c;
    }
    // The limit is the total of the stored lines, so the totals are read before the range is
    // checked. total is the sum before the bill discount, so the typed value does not shift its
    // own limit: with lines of 200.00, 200 is accepted while 200.01 and -1 are refused.
    const auto t = totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, *typed);
    if (!t) {
        c.message = PosBillParts::changeFailed();
        return c;
    }
    if (typed->isNegative() || *typed > t->total) {
        c.status = BillEditResult::Refused;
        c.message = posText(
            QStringLiteral("ส่วนลดเงินสดต้องไม่ต่ำกว่า 0 และไม่เกินยอดรวม ") + t->total.toDisplay(2) + QStringLiteral(" บาท"),
            QStringLiteral("A cash discount must be from 0 up to the total of ") + t->total.toDisplay(2));
        return c;
    }
    if (!writeHeader(*t, false)) {
        c.message = PosBillParts::changeFailed();
        return c;
    }
    // Kept only after the header was written; a refused or failed change leaves the earlier
    // discount in force.
    m_billDiscount = *typed;
    setTotals(*t);
    c.status = BillEditResult::Done;
    return c;
}

BillEditResult PosBill::ApplyBillDiscountPercent(const QString &text)
{
    BillEditResult c;
    if (!m_hasHeader || BillLineCount == 0) {
        c.status = BillEditResult::Unchanged;
        return c;
    }
    const auto p = Money::parse(text);
    if (!p) {
        c.status = BillEditResult::Refused;
        c.message = PosBillParts::notANumber();
        return c;
    }
    if (p->isNegative() || *p > Money::fromInt(100)) {
        c.status = BillEditResult::Refused;
        c.message = posText(QStringLiteral("ส่วนลดเปอร์เซ็นต์ต้องอยู่ระหว่าง 0 ถึง 100"),
                            QStringLiteral("A discount per cent must be from 0 to 100"));
        return c;
    }
    // Set before the work starts, so each plain return below reports the failure and leaves the
    // transaction without a commit. keepChange() clears it on success.
    c.message = PosBillParts::changeFailed();
    Transaction tx(m_db);
    if (!tx.isActive())
        return c;
    Query lines(m_db, QStringLiteral("select auto, pro_qty, unit_price, tax_rate from invoice1 where inv_no = :mInv_No "
                                     "order by auto"));
    lines.bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!lines.exec())
        return c;
    struct Line {
        qint64 id;
        Money qty, unit, rate;
    };
    QList<Line> list;
    while (lines.next())
        list.append({lines.value(0).toLongLong(), Money::fromVariant(lines.value(1)),
                     Money::fromVariant(lines.value(2)), Money::fromVariant(lines.value(3))});
    // All rows are in the list by now, and the select is closed before the same table is updated
    // on this connection.
    lines.finish();
    // Works from quantity and unit price, not from the line's stored price, so percentages do not
    // pile up. On a bill without VAT, 2 pieces at 50.00 cost 90.00 after 10 per cent, and 95.00
    // when 5 per cent is applied next.
    for (const Line &l : std::as_const(list)) {
        // Price, tax and total as the line entry stores them, so the line's VAT follows its new amount.
        const LineMoney a = lineAmounts(m_settings, l.qty, l.unit, *p, l.rate);
        Query up(m_db, QStringLiteral("update invoice1 set discount = :mDiscount, price = :mPrice, tax = :mTax, "
                                      "total = :mTotal where auto = :mAuto"));
        up.bind(QStringLiteral(":mDiscount"), p->toSql())
            .bind(QStringLiteral(":mPrice"), a.price.toSql())
            .bind(QStringLiteral(":mTax"), a.tax.toSql())
            .bind(QStringLiteral(":mTotal"), a.total.toSql())
            .bind(QStringLiteral(":mAuto"), l.id);
        if (!up.exec())
            return c;
    }
    Money discount;
    const auto t = totalsAfterChange(&discount);
    // This change also writes the salesperson to the header, so a name given through
    // setSalesperson() after the header was created is stored here.
    if (!t || !writeHeader(*t, true) || !tx.commit())
        return c;
    keepChange(*t, discount, &c);
    return c;
}

BillEditResult PosBill::DeleteSaleLine(qint64 autoId)
{
    BillEditResult c;
    if (!m_hasHeader || BillLineCount == 0) {
        c.status = BillEditResult::Unchanged;
        return c;
    }
    c.message = posText(QStringLiteral("ลบรายการนี้ไม่ได้ตอนนี้ ... ข้อมูลยังอยู่เหมือนเดิม ลองใหม่อีกครั้ง"),
                        QStringLiteral("Cannot delete this item now ... nothing was changed. Please try again"));
    Transaction tx(m_db);
    if (!tx.isActive())
        return c;
    // The group is read before the row goes, because repricing needs it afterwards. Asking for
    // inv_no as well means that an id from another bill finds nothing.
    Query line(m_db, QStringLiteral("select pro_mix from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    line.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!line.exec() || !line.next())
        return c;
    const QString group = line.text(0);
    line.finish();
    Query del(m_db, QStringLiteral("delete from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    del.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    // No affected row means the line disappeared after the select; the change then fails instead
    // of being reported as done.
    if (!del.exec() || del.numRowsAffected() != 1)
        return c;
    // The deleted line's own group is repriced for what is left of it.
    if (!repriceGroup(group).ok)
        return c;
    // Added up after the repricing, so the header gets the new prices of the lines left in the
    // group.
    Money discount;
    const auto t = totalsAfterChange(&discount);
    if (!t || !writeHeader(*t, false) || !tx.commit())
        return c;
    keepChange(*t, discount, &c);
    return c;
}

BillEditResult PosBill::ChangeLinePrice(qint64 autoId, const QString &unitPriceText, const QString &discountText)
{
    BillEditResult c;
    if (!m_hasHeader || BillLineCount == 0) {
        c.status = BillEditResult::Unchanged;
        return c;
    }
    const auto unit = Money::parse(unitPriceText);
    const auto typedDiscount =
        discountText.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(discountText);
    if (!unit || !typedDiscount) {
        c.status = BillEditResult::Refused;
        c.message = PosBillParts::notANumber();
        return c;
    }
    // The line discount as the line entry takes it: a value not above 0 is none.
    const Money discount = *typedDiscount > Money() ? *typedDiscount : Money();
    c.message = PosBillParts::changeFailed();
    Transaction tx(m_db);
    if (!tx.isActive())
        return c;
    // Quantity and VAT rate come from the stored line and stay as they are. A line that is gone
    // gives no row, and the change ends with the failure message.
    Query line(m_db,
               QStringLiteral("select pro_qty, tax_rate from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    line.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!line.exec() || !line.next())
        return c;
    const Money qty = Money::fromVariant(line.value(0)), rate = Money::fromVariant(line.value(1));
    line.finish();
    // On a bill without VAT, 3 pieces at 20.00 with 10 per cent come to 60.00 less 6.00, which is
    // 54.00. The mixed-item group of the line is not repriced here, unlike in DeleteSaleLine().
    const LineMoney a = lineAmounts(m_settings, qty, *unit, discount, rate);
    Query up(m_db, QStringLiteral("update invoice1 set unit_price = :punit_price, discount = :pdiscount, "
                                  "price = :pprice, tax = :ptax, total = :ptotal where auto = :pauto"));
    up.bind(QStringLiteral(":punit_price"), unit->toSql())
        .bind(QStringLiteral(":pdiscount"), discount.toSql())
        .bind(QStringLiteral(":pprice"), a.price.toSql())
        .bind(QStringLiteral(":ptax"), a.tax.toSql())
        .bind(QStringLiteral(":ptotal"), a.total.toSql())
        .bind(QStringLiteral(":pauto"), autoId);
    if (!up.exec())
        return c;
    // The baht discount of the whole bill, not to be mixed up with discount above, which is the
    // per cent of this one line. A lower price can force it down.
    Money billDiscount;
    const auto t = totalsAfterChange(&billDiscount);
    if (!t || !writeHeader(*t, false) || !tx.commit())
        return c;
    keepChange(*t, billDiscount, &c);
    return c;
}
