#include "pos/posbill.h"

#include "core/clock.h"
#include "core/documenttotals.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "pos/posbillparts.h"
#include "pos/postext.h"

// A bill's line entry: the product, its stock and cost, the line's amounts and mixed-item
// group, and the bill's totals from its stored lines.

// ---------------------------------------------------------------- stock and cost

std::optional<Money> PosBill::RemainingQuantity(const QSqlDatabase &db, PosScreen screen, const QString &proNo,
                                                const QString &lot, QString *error)
{
    if (screen == PosScreen::Detailed)
        return StockBalance::remaining(db, proNo, lot, error);
    // The simple screen counts every goods-received and sale line of the product and lot,
    // whatever their stock flag.
    return StockBalance::everyLine(db, proNo, lot, error);
}

QString PosBill::lotFilterSql(bool withLot)
{
    return withLot ? QStringLiteral(" and attrib = :qlot_no") : QStringLiteral(" and (attrib = '' or attrib is null)");
}

QString PosBill::lotCostSql(bool withLot)
{
    return QStringLiteral("select unit_price, discount from order1 where pro_no = :qpro_no and stk_post = 2") +
           lotFilterSql(withLot) + QStringLiteral(" order by auto");
}

Money PosBill::LotUnitCost(const QSqlDatabase &db, const QString &proNo, const QString &lot, bool *ok)
{
    Query q(db, lotCostSql(!lot.isEmpty()));
    return lotUnitCostWith(q, proNo, lot, ok);
}

Money PosBill::lotUnitCostWith(Query &q, const QString &proNo, const QString &lot, bool *ok)
{
    q.bind(QStringLiteral(":qpro_no"), proNo);
    if (!lot.isEmpty())
        q.bind(QStringLiteral(":qlot_no"), lot);
    *ok = q.exec();
    if (!*ok)
        return Money();
    return unitCostOfRows(q, !lot.isEmpty(), 0);
}

Money PosBill::unitCostOfRows(Query &q, bool ofLot, int first)
{
    Money sum;
    int rows = 0;
    while (q.next()) {
        const Money unit = Money::fromVariant(q.value(first));
        const Money disc = Money::fromVariant(q.value(first + 1));
        // unit x (1 - discount / 100), to four decimals
        const Money cost = Money::netOfDiscount(Money::fromInt(1), unit, disc, 4);
        if (ofLot) {
            q.finish();
            return cost; // the lot's own receipt
        }
        sum += cost;
        ++rows;
    }
    q.finish();
    return rows ? sum / Money::fromInt(rows) : Money();
}

QString PosBill::stockAndCostSql(PosScreen screen, const QString &lot)
{
    // The balance's one row first (kind 0), then the receipts the cost is taken from (kind 1) in
    // their order: what a stock-kept line needs after the product, in one round trip.
    return StockBalance::receivedLessSoldSql(lot, screen == PosScreen::Simple) +
           QStringLiteral(", null, null, 0, 0 union all select null, null, unit_price, discount, 1, auto from order1 "
                          "where pro_no = :qpro_no and stk_post = 2") +
           lotFilterSql(!lot.isEmpty()) + QStringLiteral(" order by 5, 6");
}

template <class Sql> Query &PosBill::statement(Statement which, Sql sql)
{
    // the text is only made for the first scan (or the first after a failure)
    auto &slot = m_statements[size_t(which)];
    if (!slot)
        slot = std::make_unique<Query>(m_db, sql());
    return *slot;
}

// ---------------------------------------------------------------- line entry

LineResult PosBill::AddSaleLine(const QString &code, const QString &quantityText, const QString &discountText,
                                const QString &detailText)
{
    LineResult r;
    if (!m_hasHeader) {
        r.status = LineResult::NoBill;
        return r;
    }
    const auto quantity = Money::parse(quantityText);
    const auto discountTyped =
        discountText.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(discountText);
    if (!quantity || !discountTyped) {
        r.status = LineResult::BadNumber;
        r.message = PosBillParts::notANumber();
        return r;
    }
    const Money discount = discountTyped->isNegative() || discountTyped->isZero() ? Money() : *discountTyped;
    auto failed = [&]() {
        // A statement that failed keeps its error: the next scan prepares every statement afresh.
        for (auto &q : m_statements)
            q.reset();
        r.status = LineResult::Failed;
        r.message = PosBillParts::saveFailed();
        return r;
    };

    // Everything from the product look-up to the header's totals runs in one transaction under
    // the product row's lock (the lock the back office's line save takes): two tills selling the
    // last unit wait for each other, and the second sees the first one's line in the balance.
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed();
    const Dialect d = Dialect::of(m_db);
    // The product, by its code as typed or scanned (trimmed), passed as a parameter. The price
    // thresholds come with it: they are read again for every line, in the same round trip.
    Query &p = statement(Statement::Product, [&] {
        return QStringLiteral("select PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5, "
                              "TYPE_PRICE, CUT_STOCK, TAX_RATE, lot_default, pro_mix, pro_total, pro_bprice, %1 "
                              "from product%2 where pro_no = :mPro_No%3")
            .arg(PriceLevels::thresholdColumns(m_db), d.lockHint(), d.forUpdate());
    });
    p.bind(QStringLiteral(":mPro_No"), code.trimmed());
    if (!p.exec())
        return failed();
    if (!p.next()) {
        p.finish();
        r.status = LineResult::NotFound;
        r.message = posText(QStringLiteral("ไม่พบรหัสนี้... "), QStringLiteral("Not found... "));
        return r;
    }
    const QString proNo = p.text(0);
    const QString proName = p.text(1);
    const QString proUnit = p.text(2);
    Money prices[5];
    for (int i = 0; i < 5; ++i)
        prices[i] = Money::fromVariant(p.value(3 + i));
    const QString typePrice = p.text(8).trimmed();
    const QString cutStock = p.text(9).trimmed();
    const Money taxRate = Money::fromVariant(p.value(10));
    const QString lot = p.text(11);
    const QString proMix = p.text(12);
    const Money opening = Money::fromVariant(p.value(13));
    // the row is locked: what it says now is what a second read in this transaction would say
    const Money buyingPrice = Money::fromVariant(p.value(14));
    const PriceLevels::Thresholds thresholds = PriceLevels::thresholdsFrom(p, 15);
    p.finish();

    // Unit price. The thresholds are those read with this line's product, so nothing an earlier
    // line did changes them; when no level applies the line takes the base price PRO_SPRICE.
    int level = 0;
    if (typePrice == QLatin1String("0"))
        level = PriceLevels::levelForQuantity(thresholds, *quantity);
    else if (typePrice == QLatin1String("1"))
        level = PriceLevels::levelForGrade(m_customer.grade);
    const Money unitPrice = prices[level >= 1 && level <= 5 ? level - 1 : 0];

    const LineMoney amounts = lineAmounts(m_settings, *quantity, unitPrice, discount, taxRate);
    const Money price = amounts.price;
    const Money tax = amounts.tax, total = amounts.total;

    // Stock: only a stock-kept product can be refused, so only then is the balance summed. The
    // balance is read by a statement that starts after the product's lock is held, so it counts
    // the line of a till that held the lock before.
    const bool checkStock = m_settings.posChkStk == QLatin1String("1") && cutStock == QLatin1String("1");
    auto notEnoughStock = [&](Money available) {
        r.status = LineResult::NotEnoughStock;
        r.available = available;
        r.message =
            posText(QStringLiteral(" สินค้า มีจำนวน ") + available.toPlainText() + QStringLiteral(" หน่วย  ไม่พอจำหน่าย "),
                    QStringLiteral(" Product total remain ") + available.toPlainText() +
                        QStringLiteral(" Units ...   Not enough for sale "));
        return r;
    };
    // one reading of the clock for the line's date and time
    const QDateTime at = Clock::now();
    auto bindLine = [&](Query &q) {
        q.bind(QStringLiteral(":mInv_No"), m_billNo)
            .bind(QStringLiteral(":mOf_No"), OfficeCode)
            .bind(QStringLiteral(":mInv_Date"), FormatThaiDate(at.date()))
            .bind(QStringLiteral(":mInv_Time"), PosBillParts::timeText(at))
            .bind(QStringLiteral(":mCust_No"), m_customer.no)
            .bind(QStringLiteral(":mPro_No"), proNo)
            .bind(QStringLiteral(":mPro_Name"), proName)
            .bind(QStringLiteral(":mPro_Mix"), proMix)
            .bind(QStringLiteral(":mAttrib"), lot)
            .bind(QStringLiteral(":mAttrib2"), m_screen == PosScreen::Detailed ? detailText.trimmed() : QString())
            .bind(QStringLiteral(":mPro_Qty"), quantity->toSql())
            .bind(QStringLiteral(":mPro_Unit"), proUnit)
            .bind(QStringLiteral(":mUnit_Price"), unitPrice.toSql())
            .bind(QStringLiteral(":mDiscount"), discount.toSql())
            .bind(QStringLiteral(":mV_Status"), m_settings.typeVat)
            .bind(QStringLiteral(":mPrice"), price.toSql())
            .bind(QStringLiteral(":mTax_Rate"), taxRate.toSql())
            .bind(QStringLiteral(":mTax"), tax.toSql())
            .bind(QStringLiteral(":mTotal"), total.toSql())
            .bind(QStringLiteral(":mCut_Stock"), cutStock);
    };

    qint64 newLine = 0; // 0 where the driver does not say
    bool repriced = false;
    bool headerFound = false;
    std::optional<BillTotals> totals;
    if (d.kind() == DbKind::PostgreSQL && !mixApplies(proMix)) {
        // On PostgreSQL, when no mixed-item pricing can rewrite other lines between the insert and
        // the totals, everything after the lock is one statement (scanSql): the balance, the cost,
        // the insert when the stock allows it and the header's totals.
        const auto which = Statement(size_t(Statement::Scan) + (checkStock ? 2 : 0) + (lot.isEmpty() ? 0 : 1));
        Query &q = statement(
            which, [&] { return scanSql(m_settings.kind, m_settings.typeVat, m_screen, checkStock, !lot.isEmpty()); });
        bindLine(q);
        if (checkStock) {
            StockBalance::bindReceivedLessSold(q, proNo, lot);
            q.bind(QStringLiteral(":mOpening"), opening.toSql()).bind(QStringLiteral(":mQty_Check"), quantity->toSql());
        }
        q.bind(QStringLiteral(":qpro_no"), proNo);
        if (!lot.isEmpty())
            q.bind(QStringLiteral(":qlot_no"), lot);
        q.bind(QStringLiteral(":mKeep_Cost"),
               cutStock == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"))
            .bind(QStringLiteral(":mBuying"), buyingPrice.toSql())
            .bind(QStringLiteral(":mLines_Inv_No"), m_billNo)
            .bind(QStringLiteral(":mBill_Discount"), m_billDiscount.toSql())
            .bind(QStringLiteral(":mSale_No"), m_staffNo)
            .bind(QStringLiteral(":mSale_Name"), m_staffName)
            .bind(QStringLiteral(":mHead_Inv_No"), m_billNo);
        if (!q.exec() || !q.next())
            return failed();
        if (q.value(2).toInt() == 0) { // the balance did not allow the line
            const Money available = opening + StockBalance::receivedLessSoldOf(q);
            q.finish();
            return notEnoughStock(available);
        }
        // No totals: the header is gone (the update found no row for the new line).
        headerFound = !q.value(3).isNull();
        if (headerFound) {
            const Money sum = Money::fromVariant(q.value(4));
            totals = BillTotals{sum,
                                m_billDiscount,
                                Money::fromVariant(q.value(5)),
                                sum - m_billDiscount,
                                Money::fromVariant(q.value(6)),
                                q.value(3).toInt()};
            newLine = q.value(7).toLongLong();
        }
        q.finish();
    } else {
        // The receipts of the cost come with the balance, in the same statement.
        bool costOk = true;
        Money cost;
        if (checkStock) {
            Query &s = statement(lot.isEmpty() ? Statement::StockCostWithoutLot : Statement::StockCostOfLot,
                                 [&] { return stockAndCostSql(m_screen, lot); });
            StockBalance::bindReceivedLessSold(s, proNo, lot);
            s.bind(QStringLiteral(":qpro_no"), proNo);
            if (!lot.isEmpty())
                s.bind(QStringLiteral(":qlot_no"), lot);
            if (!s.exec() || !s.next())
                return failed();
            const Money available = opening + StockBalance::receivedLessSoldOf(s);
            if (*quantity > available) {
                s.finish();
                return notEnoughStock(available);
            }
            cost = unitCostOfRows(s, !lot.isEmpty(), 2);
        } else {
            cost =
                lotUnitCostWith(lot.isEmpty() ? statement(Statement::CostWithoutLot, [] { return lotCostSql(false); })
                                              : statement(Statement::CostOfLot, [] { return lotCostSql(true); }),
                                proNo, lot, &costOk);
            if (!costOk)
                return failed();
        }
        // A stock-kept product keeps its receipt cost (0 when it has none); others fall back to the
        // buying price of the product register.
        if (!(cost > Money()) && cutStock != QLatin1String("1"))
            cost = buyingPrice;

        Query &ins = statement(Statement::InsertLine, [&] {
            return lineInsertSql(QStringLiteral(":mS_Price"), {}) + d.returning(QStringLiteral("auto"));
        });
        bindLine(ins);
        ins.bind(QStringLiteral(":mS_Price"), cost.toSql());
        if (!ins.exec())
            return failed();
        newLine = d.returning(QStringLiteral("auto")).isEmpty() ? ins.lastInsertId().toLongLong()
                  : ins.next()                                  ? ins.value(0).toLongLong()
                                                                : 0;
        ins.finish();
        // The line's group is repriced before the totals are taken, in the same transaction: a
        // line never stands on the bill with its group at the old price.
        const MixPricing::Outcome mix = repriceGroup(proMix);
        if (!mix.ok)
            return failed();
        repriced = mix.linesChanged > 0;
        totals = totalsWith(statement(Statement::LineTotals, [] { return totalsSql(); }), m_billNo, m_settings.kind,
                            m_settings.typeVat, m_billDiscount, nullptr);
        if (!totals)
            return failed();
        Query &up = statement(Statement::HeaderTotals, [] {
            return QStringLiteral("update invoice set total = :mTotal, discount = :mDiscount, tax = :mTax, "
                                  "sum_total = :mSum_Total, sale_no = :mSale_No, sale_name = :mSale_Name "
                                  "where inv_no = :mInv_No");
        });
        up.bind(QStringLiteral(":mTotal"), totals->total.toSql())
            .bind(QStringLiteral(":mDiscount"), totals->discount.toSql())
            .bind(QStringLiteral(":mTax"), totals->tax.toSql())
            .bind(QStringLiteral(":mSum_Total"), totals->grand.toSql())
            .bind(QStringLiteral(":mSale_No"), m_staffNo)
            .bind(QStringLiteral(":mSale_Name"), m_staffName)
            .bind(QStringLiteral(":mInv_No"), m_billNo);
        if (!up.exec())
            return failed();
        headerFound = up.numRowsAffected() == 1;
    }
    // The header row is found inside the transaction: a bill the back office deleted meanwhile
    // takes no line (a line without its header would still count as a sale in the stock).
    if (!headerFound) {
        tx.rollback();
        clear();
        r.status = LineResult::BillGone;
        r.message = posText(
            QStringLiteral("ไม่พบบิลนี้แล้ว (ถูกลบไปแล้ว) ... รายการนี้ไม่ได้บันทึก เริ่มบิลใหม่"),
            QStringLiteral("This bill no longer exists (it was deleted) ... the line was not saved. Start a new bill"));
        return r;
    }
    if (!tx.commit())
        return failed();
    setTotals(*totals);
    r.line = {proNo,
              proName,
              quantity->toSql().toString(),
              proUnit,
              unitPrice.toSql().toString(),
              discount.toSql().toString(),
              price.toSql().toString(),
              newLine};
    r.linesRepriced = repriced;
    r.status = LineResult::Stored;
    return r;
}

QString PosBill::lineInsertSql(const QString &cost, const QString &from)
{
    const QString values =
        QStringLiteral(":mInv_No, :mOf_No, :mInv_Date, :mInv_Time, :mCust_No, :mPro_No, :mPro_Name, :mPro_Mix, "
                       ":mAttrib, :mAttrib2, :mPro_Qty, :mPro_Unit, :mUnit_Price, 0, '', :mDiscount, :mV_Status, "
                       ":mPrice, %1, 0, '', :mTax_Rate, :mTax, :mTotal, :mCut_Stock, 1")
            .arg(cost);
    return QStringLiteral(
               "insert into invoice1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, pro_mix, attrib, "
               "attrib2, pro_qty, pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, "
               "p_bill, tax_rate, tax, total, cut_stock, stk_post) ") +
           (from.isEmpty() ? QStringLiteral("values (") + values + u')'
                           : QStringLiteral("select ") + values + QStringLiteral(" from ") + from);
}

QString PosBill::scanSql(int kind, const QString &typeVat, PosScreen screen, bool checkStock, bool withLot)
{
    // NUMERIC rounds half away from zero as Money does. The receipt cost of unitCostOfRows():
    // each receipt's unit price less its discount to 4 decimals, their average to 4 (or the
    // lot's first receipt), 0 without receipts; the product's buying price where that is not
    // above 0 and the product is not stock-kept.
    const QString unitCost = QStringLiteral("round(coalesce(unit_price, 0) * (100 - coalesce(discount, 0)) * 0.01, 4)");
    const QString receipts =
        QStringLiteral("from order1 where pro_no = :qpro_no and stk_post = 2") + lotFilterSql(withLot);
    QString sql = QStringLiteral("with ");
    if (checkStock)
        sql += QStringLiteral("s(received, sold) as (") +
               StockBalance::receivedLessSoldSql(withLot ? QStringLiteral("lot") : QString(),
                                                 screen == PosScreen::Simple) +
               QStringLiteral("), ");
    sql += withLot ? QStringLiteral("c(cost) as (select coalesce((select %1 %2 order by auto limit 1), 0)), ")
                         .arg(unitCost, receipts)
                   : QStringLiteral("c(cost) as (select case when count(*) > 0 then round(sum(%1) * 1.000000000000 / "
                                    "count(*), 4) else 0 end %2), ")
                         .arg(unitCost, receipts);
    const QString cost =
        QStringLiteral("case when c.cost > 0 or :mKeep_Cost = '1' then c.cost else cast(:mBuying as numeric) end");
    const QString from = checkStock
                             ? QStringLiteral("c, s where cast(:mOpening as numeric) + coalesce(s.received, 0) - "
                                              "coalesce(s.sold, 0) >= cast(:mQty_Check as numeric)")
                             : QStringLiteral("c");
    sql += QStringLiteral("ins as (") + lineInsertSql(cost, from) +
           QStringLiteral(" returning pro_qty, unit_price, discount, tax_rate, auto), ");

    // The counter's totals of totalsOfLines() from the bill's lines, which this statement sees
    // without the new one, and the new line: per line the amount to 2 decimals, its discount to
    // 4, the VAT to 2; the sums exact. Products stay exact (x 0.01 rather than / 100); the one
    // quotient, the net without the VAT it includes, is taken to 24 decimals, far below what could
    // move it across a half satang.
    const TotalsClass cls = totalsClassOf(kind);
    const VatPricing pricing = vatPricingOf(typeVat);
    QString vat = QStringLiteral("0");
    if (cls == TotalsClass::Vat && pricing == VatPricing::Exclusive)
        vat = QStringLiteral("case when rate > 0 then round(net * rate * 0.01, 2) else 0 end");
    else if (cls == TotalsClass::Vat && pricing == VatPricing::Inclusive)
        vat = QStringLiteral("case when rate > 0 then net - round(net * 100.00000000000000000000 / (100 + rate), 2) "
                             "else 0 end");
    QString sum = QStringLiteral("t.nets");
    if (cls == TotalsClass::None)
        sum = QStringLiteral("0");
    else if (cls == TotalsClass::Vat && pricing == VatPricing::Inclusive)
        sum = QStringLiteral("(t.nets - t.vat)");
    const QString grand =
        cls == TotalsClass::Vat ? sum + QStringLiteral(" + t.vat") : sum + QStringLiteral(" - t.disc");
    sql += QStringLiteral(
               "l as (select pro_qty, unit_price, discount, tax_rate from invoice1 where inv_no = :mLines_Inv_No "
               "union all select pro_qty, unit_price, discount, tax_rate from ins), "
               "a as (select round(coalesce(pro_qty, 0) * coalesce(unit_price, 0), 2) as amount, "
               "coalesce(discount, 0) as pct, coalesce(tax_rate, 0) as rate from l), "
               "n as (select amount - case when pct > 0 then round(amount * pct * 0.01, 4) else 0 end as net, rate "
               "from a), "
               "t as (select count(*) as lines, coalesce(sum(net), 0) as nets, coalesce(sum(%1), 0) as vat, "
               "cast(:mBill_Discount as numeric) as disc from n), "
               "u as (update invoice set total = %2, discount = t.disc, tax = t.vat, sum_total = %3, "
               "sale_no = :mSale_No, sale_name = :mSale_Name from t, ins where invoice.inv_no = :mHead_Inv_No "
               "returning t.lines, %2 as total, t.vat, %3 as grand, ins.auto) ")
               .arg(vat, sum, grand);
    // One row: the balance's two sums (for the message when it is short), whether the line went
    // in, and the totals with the new line's key (NULL when the header is gone).
    sql += checkStock ? QStringLiteral("select (select received from s), (select sold from s), ")
                      : QStringLiteral("select null, null, ");
    return sql + QStringLiteral("(select count(*) from ins), u.lines, u.total, u.vat, u.grand, u.auto from "
                                "(select 1) as one left join u on true");
}

QString PosBill::buyingPriceSql()
{
    return QStringLiteral("select pro_bprice from product where pro_no = :qpro_no");
}

Money PosBill::ProductBuyingPrice(const QSqlDatabase &db, const QString &proNo, bool *ok)
{
    Query q(db, buyingPriceSql());
    return buyingPriceWith(q, proNo, ok);
}

Money PosBill::buyingPriceWith(Query &q, const QString &proNo, bool *ok)
{
    q.bind(QStringLiteral(":qpro_no"), proNo);
    *ok = q.exec();
    if (!*ok || !q.next())
        return Money();
    const Money price = Money::fromVariant(q.value(0));
    q.finish();
    return price;
}

void PosBill::setTotals(const BillTotals &t)
{
    m_totals = t;
    BillLineCount = t.lines;
    setDocumentTotals(t.total, t.tax, t.discount, t.net, t.grand);
}

// ---------------------------------------------------------------- totals

QString PosBill::totalsSql()
{
    return QStringLiteral("select pro_qty, unit_price, discount, tax_rate from invoice1 where inv_no = :mInv_No");
}

std::optional<BillTotals> PosBill::totalsOf(const QSqlDatabase &db, const QString &billNo, int kind,
                                            const QString &typeVat, Money billDiscount, QString *error)
{
    Query q(db, totalsSql());
    return totalsWith(q, billNo, kind, typeVat, billDiscount, error);
}

std::optional<BillTotals> PosBill::totalsWith(Query &q, const QString &billNo, int kind, const QString &typeVat,
                                              Money billDiscount, QString *error)
{
    q.bind(QStringLiteral(":mInv_No"), billNo);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    const QList<TotalsLine> lines = TotalsLine::fromQuery(q);
    q.finish();
    return totalsOfLines(lines, kind, typeVat, billDiscount);
}

BillTotals PosBill::totalsOfLines(const QList<TotalsLine> &lines, int kind, const QString &typeVat, Money billDiscount)
{
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::Counter, {totalsClassOf(kind), vatPricingOf(typeVat)}, lines, billDiscount);
    return BillTotals{f.sum, f.billDiscount, f.vat, f.afterDiscount, f.grand, f.lines};
}

std::optional<Money> PosBill::storedGrandTotal(QString *error) const
{
    Query q(m_db, QStringLiteral("select sum_total from invoice where inv_no = :mInv_No"));
    q.bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!m_hasHeader || !q.exec() || !q.next()) {
        *error = q.errorText().isEmpty() ? PosBillParts::changeFailed() : q.errorText();
        return std::nullopt;
    }
    return Money::fromVariant(q.value(0));
}

std::optional<BillTotals> PosBill::RecalculateDocumentTotals(QString *error)
{
    if (!m_hasHeader) {
        m_totals = BillTotals();
        BillLineCount = 0;
        return m_totals;
    }
    const auto t = totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, m_billDiscount, error);
    if (!t)
        return std::nullopt;
    setTotals(*t);
    return t;
}

bool PosBill::setBillDiscount(Money discount, QString *message)
{
    if (m_settings.hasVat() && !discount.isZero()) {
        *message = bahtDiscountOnVatBill();
        return false;
    }
    m_billDiscount = discount;
    return true;
}

// ---------------------------------------------------------------- line amounts

LineMoney PosBill::lineAmounts(const PosScreenSettings &s, Money qty, Money unitPrice, Money discountPct, Money taxRate)
{
    LineMoney a;
    a.price = Money::netOfDiscount(qty, unitPrice, discountPct, 4, Rounding::HalfEven);
    a.total = a.price;
    if (s.hasVat() && s.typeVat == QLatin1String("1")) {
        a.tax = Money::vatInside(a.price, taxRate, 4, Rounding::HalfEven);
    } else if (s.hasVat()) {
        a.tax = Money::percentOf(a.price, taxRate, 4, Rounding::HalfEven);
        a.total = a.price + a.tax;
    }
    return a;
}

bool PosBill::mixApplies(const QString &group) const
{
    return m_settings.autoMix == QLatin1String("1") && !group.trimmed().isEmpty();
}

MixPricing::Outcome PosBill::repriceGroup(const QString &group)
{
    if (!mixApplies(group))
        return {};
    MixPricing::Request r;
    r.kind = m_settings.kind;
    r.docNumber = m_billNo;
    r.group = group;
    const PosScreenSettings settings = m_settings;
    r.amounts = [settings](Money qty, Money unit, Money discount, Money rate) {
        return lineAmounts(settings, qty, unit, discount, rate);
    };
    return MixPricing::ApplyMixPricing(m_db, r);
}
