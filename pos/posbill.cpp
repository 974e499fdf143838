#include "pos/posbill.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/documenttotals.h"
#include "core/lang.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/stockbalance.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "platform/db/transaction.h"
#include "pos/postext.h"

#include <QRandomGenerator>
#include <algorithm>

namespace
{

int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString lineSaveFailed()
{
    return posText(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "),
                   QStringLiteral("Cannot post bill now ...  another user in used.   Please do in again ... "));
}

QString notANumber()
{
    return QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
}

QString changeFailed()
{
    return posText(QStringLiteral("ไม่สามารถดำเนินการได้ตอนนี้..."), QStringLiteral("Cannot process now ..."));
}

QString timeText()
{
    return PadEightWithZero(Clock::now().time().toString(QStringLiteral("H:mm:ss")));
}

} // namespace

// ---------------------------------------------------------------- settings

bool PosScreenSettings::load(const QSqlDatabase &db, PosScreenSettings *out, QString *error)
{
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    PosScreenSettings s;
    const QString haveVat = row.value(QStringLiteral("HAVE_VAT")).trimmed();
    s.kind = haveVat == QLatin1String("1") ? 2 : 1;
    s.typeVat = row.value(QStringLiteral("TYPE_VAT")).trimmed();
    s.posChkStk = row.value(QStringLiteral("POS_CHK_STK")).trimmed();
    s.autoMix = row.value(QStringLiteral("AUTO_MIX")).trimmed();
    s.posPass = row.value(QStringLiteral("POS_PASS")).trimmed();
    s.touch = row.value(QStringLiteral("TOUCH")).trimmed();
    s.officeName = row.value(QStringLiteral("OF_NAME")).trimmed();
    s.officeAddress1 = row.value(QStringLiteral("OF_ADD1")).trimmed();
    s.officeAddress2 = row.value(QStringLiteral("OF_ADD2")).trimmed();
    s.prefix1 = row.value(QStringLiteral("PREFIX1"));
    s.prefix2 = row.value(QStringLiteral("PREFIX2"));
    s.prefix3 = row.value(QStringLiteral("PREFIX3"));
    s.prefix4 = row.value(QStringLiteral("PREFIX4"));
    s.view1 = wholeNumber(row.value(QStringLiteral("VIEW1")));
    *out = s;
    return true;
}

QString PosScreenSettings::head() const
{
    const DocKindInfo &k = docKindInfo(hasVat() ? DocKind::SaleTaxInvoice : DocKind::SaleDeliveryOrder);
    return (k.vat ? prefix2 : prefix1) + k.digit;
}

bool PosScreenSettings::hasVat() const
{
    return docKindInfo(kind).vat;
}

// ---------------------------------------------------------------- customer

PosBill::PosBill(const QSqlDatabase &db, PosScreen screen, const PosScreenSettings &settings)
    : m_db(db), m_screen(screen), m_settings(settings)
{
}

PosBill::~PosBill() = default;

std::optional<PosCustomer> PosBill::findCustomer(const QSqlDatabase &db, const QString &text, QString *error)
{
    return customerWhere(db, text.size() > 8, text, error);
}

std::optional<PosCustomer> PosBill::customerByNumber(const QSqlDatabase &db, const QString &no, QString *error)
{
    return customerWhere(db, false, no, error);
}

std::optional<PosCustomer> PosBill::customerWhere(const QSqlDatabase &db, bool byTel, const QString &text,
                                                  QString *error)
{
    Query q(db, QStringLiteral(" select * from customer ") +
                    (byTel ? QStringLiteral(" where cust_tel = :mCust ") : QStringLiteral(" where cust_no = :mCust ")));
    q.bind(QStringLiteral(":mCust"), text);
    const auto r = fetchOne(q, error);
    if (!r)
        return std::nullopt;
    PosCustomer c;
    c.no = r->text(QStringLiteral("CUST_NO"));
    c.name = r->text(QStringLiteral("CUST_NAME"));
    c.attn = r->text(QStringLiteral("CUST_ATTN"));
    c.grade = r->text(QStringLiteral("CUST_GROUP"));
    c.card = r->text(QStringLiteral("CUST_CARD"));
    c.birth = r->text(QStringLiteral("CUST_BIRTH"));
    c.add1 = r->text(QStringLiteral("CUST_ADD1"));
    c.add2 = r->text(QStringLiteral("CUST_ADD2"));
    c.add4 = r->text(QStringLiteral("CUST_ADD4"));
    c.zip = r->text(QStringLiteral("CUST_ZIP"));
    c.tel = r->text(QStringLiteral("CUST_TEL"));
    c.fax = r->text(QStringLiteral("CUST_FAX"));
    c.credit = r->text(QStringLiteral("CUST_CRE"));
    c.discount = Money::fromVariant(r->value(QStringLiteral("CUST_DISC")));
    return c;
}

void PosBill::startBill(const PosCustomer &customer, const QString &staffNo, const QString &staffName)
{
    clear();
    m_customer = customer;
    m_staffNo = staffNo;
    m_staffName = staffName;
    m_hasCustomer = true;
    m_tempNo = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    m_billDate = FormatThaiDate(Clock::today());
    try {
        m_dueDate = DueDateForTerm(m_billDate, customer.credit);
    } catch (const ConversionError &) {
        m_dueDate = m_billDate;
    }
}

void PosBill::clear()
{
    m_customer = PosCustomer();
    m_hasCustomer = false;
    m_hasHeader = false;
    m_tempNo.clear();
    m_billNo.clear();
    m_billDate.clear();
    m_dueDate.clear();
    m_billDiscount = Money();
    m_totals = BillTotals();
    BillLineCount = 0;
}

// ---------------------------------------------------------------- numbering and header

QString PosBill::CheckFirstNumber(const QString &typed)
{
    bool digits = !typed.isEmpty();
    for (QChar c : typed)
        if (c.unicode() < '0' || c.unicode() > '9')
            digits = false;
    if (!digits)
        return Msg::firstNumberNotNumeric();
    if (typed.size() != 6)
        return Msg::firstNumberNotSixDigits();
    return {};
}

QString PosBill::askFirstCounter() const
{
    const QString title = Msg::firstNumberTitle();
    const QString label = Msg::firstNumberText();
    // A typed number that is not six digits is never stored: the cashier is asked again.
    for (;;) {
        const auto typed = Prompt::current().askText(label, QStringLiteral("000001"), false, title);
        const QString counter = typed.value_or(QStringLiteral("000001")).trimmed();
        const QString why = CheckFirstNumber(counter);
        if (why.isEmpty())
            return counter;
        Prompt::current().warn(why);
    }
}

PosBill::HeaderStatus PosBill::CreateBillHeader(QString *message)
{
    const int kind = m_settings.kind;
    const QString head = m_settings.head();
    const QString numberingFailed = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    const QString saveFailed =
        posText(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "),
                QStringLiteral("Cannot post bill now ...  another user in used.   Please do in again ... "));
    if (!m_hasCustomer) {
        *message = saveFailed;
        return HeaderStatus::Failed;
    }
    // The first-number question is asked before the saving transaction, so no lock is held while
    // the cashier types.
    QString firstCounter;
    {
        const auto last = DocumentNumbering::readLast(m_db, kind);
        if (!last) {
            *message = numberingFailed;
            return HeaderStatus::Failed;
        }
        if (!DocumentNumbering::isUsable(head, *last))
            firstCounter = askFirstCounter();
    }

    const QString time = timeText();
    const Money taxRate = Money::fromString(VatRateText);
    const QString digit = QString::number(kind);
    const QString pBill = QStringLiteral("0") + m_dueDate.mid(8, 2) + m_dueDate.mid(3, 2) + digit + m_customer.no;

    Transaction tx(m_db);
    if (!tx.isActive()) {
        *message = saveFailed;
        return HeaderStatus::Failed;
    }
    // The last number is read under the row lock of que, inside the transaction that stores the
    // header: two tills cannot take the same number.
    const auto last = DocumentNumbering::readLast(m_db, kind);
    if (!last) {
        *message = numberingFailed;
        return HeaderStatus::Failed;
    }
    QString number;
    if (DocumentNumbering::isUsable(head, *last))
        number = DocumentNumbering::nextAfter(head, *last);
    else if (!firstCounter.isEmpty())
        number = DocumentNumbering::firstNumber(head, firstCounter);
    if (number.size() != 11) {
        *message = numberingFailed;
        return HeaderStatus::Failed;
    }
    if (!DocumentNumbering::store(m_db, kind, number)) {
        *message = saveFailed;
        return HeaderStatus::Failed;
    }
    Query ins(
        m_db,
        QStringLiteral(
            "insert into invoice (inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, "
            "ret_date, cust_no, cust_name, cust_card, cust_birth, sale_no, sale_name, ref_order, tax_rate, total, tax, "
            "sum_total, due_date, get_bill, fg_bill, get_money, fg_money, money_ok, fg_ok, cust_cre, cust_disc, earn, "
            "discount, fp, fg_end, fg_bye) values (:mInv_No, :mOf_No, '', '', :mP_Bill, :mInv_Type, :mInv_Date, "
            ":mInv_Time, '', '', :mCust_No, :mCust_Name, :mCust_Card, :mCust_Birth, :mSale_No, :mSale_Name, '', "
            ":mTax_Rate, 0, 0, 0, :mDue_Date, '', 0, '', 0, '', 1, :mCust_Cre, :mCust_Disc, 0, 0, '', '', '')"));
    ins.bind(QStringLiteral(":mInv_No"), number)
        .bind(QStringLiteral(":mOf_No"), OfficeCode)
        .bind(QStringLiteral(":mP_Bill"), pBill)
        .bind(QStringLiteral(":mInv_Type"), number.mid(4, 1))
        .bind(QStringLiteral(":mInv_Date"), m_billDate)
        .bind(QStringLiteral(":mInv_Time"), time)
        .bind(QStringLiteral(":mCust_No"), m_customer.no)
        .bind(QStringLiteral(":mCust_Name"), m_customer.name)
        .bind(QStringLiteral(":mCust_Card"), m_customer.card)
        .bind(QStringLiteral(":mCust_Birth"), m_customer.birth)
        .bind(QStringLiteral(":mSale_No"), m_staffNo)
        .bind(QStringLiteral(":mSale_Name"), m_staffName)
        .bind(QStringLiteral(":mTax_Rate"), taxRate.toSql())
        .bind(QStringLiteral(":mDue_Date"), m_dueDate)
        .bind(QStringLiteral(":mCust_Cre"), m_customer.credit)
        .bind(QStringLiteral(":mCust_Disc"), m_customer.discount.toSql());
    // A number already stored (another program took it) fails here on the key, never overwrites.
    if (!ins.exec() || !tx.commit()) {
        *message = saveFailed;
        return HeaderStatus::Failed;
    }
    m_billNo = number;
    m_hasHeader = true;
    m_totals = BillTotals();
    BillLineCount = 0;
    return HeaderStatus::Created;
}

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

QString PosBill::lotCostSql(bool withLot)
{
    const QString lotFilter =
        withLot ? QStringLiteral(" and attrib = :qlot_no") : QStringLiteral(" and (attrib = '' or attrib is null)");
    return QStringLiteral("select unit_price, discount from order1 where pro_no = :qpro_no and stk_post = 2") +
           lotFilter + QStringLiteral(" order by auto");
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
    Money sum;
    int rows = 0;
    while (q.next()) {
        const Money unit = Money::fromVariant(q.value(0));
        const Money disc = Money::fromVariant(q.value(1));
        // unit x (1 - discount / 100), to four decimals
        const Money cost = Money::netOfDiscount(Money::fromInt(1), unit, disc, 4);
        if (!lot.isEmpty()) {
            q.finish();
            return cost; // the lot's own receipt
        }
        sum += cost;
        ++rows;
    }
    q.finish();
    return rows ? sum / Money::fromInt(rows) : Money();
}

Query &PosBill::statement(Statement which, const QString &sql)
{
    auto &slot = m_statements[size_t(which)];
    if (!slot)
        slot = std::make_unique<Query>(m_db, sql);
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
        r.message = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
        return r;
    }
    const Money discount = discountTyped->isNegative() || discountTyped->isZero() ? Money() : *discountTyped;
    auto failed = [&]() {
        // A statement that failed keeps its error: the next scan prepares every statement afresh.
        for (auto &q : m_statements)
            q.reset();
        r.status = LineResult::Failed;
        r.message = lineSaveFailed();
        return r;
    };

    // Everything from the product look-up to the header's totals runs in one transaction under
    // the product row's lock (the lock the back office's line save takes): two tills selling the
    // last unit wait for each other, and the second sees the first one's line in the balance.
    Transaction tx(m_db);
    if (!tx.isActive())
        return failed();
    const Dialect d = Dialect::of(m_db);
    // The product, by its code as typed or scanned (trimmed), passed as a parameter.
    Query &p = statement(
        Statement::Product,
        QStringLiteral(
            "select PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5, TYPE_PRICE, CUT_STOCK, "
            "TAX_RATE, lot_default, pro_mix, pro_total from product%1 where pro_no = :mPro_No%2")
            .arg(d.lockHint(), d.forUpdate()));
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
    p.finish();

    // Stock: only a stock-kept product can be refused, so only then is the balance summed.
    if (m_settings.posChkStk == QLatin1String("1") && cutStock == QLatin1String("1")) {
        const auto rest = RemainingQuantity(m_db, m_screen, proNo, lot);
        if (!rest)
            return failed();
        const Money available = opening + *rest;
        if (*quantity > available) {
            r.status = LineResult::NotEnoughStock;
            r.available = available;
            r.message =
                posText(QStringLiteral(" สินค้า มีจำนวน ") + plainNumber(available) + QStringLiteral(" หน่วย  ไม่พอจำหน่าย "),
                        QStringLiteral(" Product total remain ") + plainNumber(available) +
                            QStringLiteral(" Units ...   Not enough for sale "));
            return r;
        }
    }

    // Unit price. The thresholds are read again for every line, so nothing an earlier line did
    // changes them; when no level applies the line takes the base price PRO_SPRICE.
    int level = 0;
    if (typePrice == QLatin1String("0")) {
        const auto thresholds = PriceLevels::readThresholds(m_db);
        if (!thresholds)
            return failed();
        level = PriceLevels::levelForQuantity(*thresholds, *quantity);
    } else if (typePrice == QLatin1String("1")) {
        level = PriceLevels::levelForGrade(m_customer.grade);
    }
    const Money unitPrice = prices[level >= 1 && level <= 5 ? level - 1 : 0];

    const LineMoney amounts = lineAmounts(m_settings, *quantity, unitPrice, discount, taxRate);
    const Money price = amounts.price;

    bool costOk = true;
    Money cost = lotUnitCostWith(lot.isEmpty() ? statement(Statement::CostWithoutLot, lotCostSql(false))
                                               : statement(Statement::CostOfLot, lotCostSql(true)),
                                 proNo, lot, &costOk);
    if (!costOk)
        return failed();
    // A stock-kept product keeps its receipt cost (0 when it has none); others fall back to the
    // buying price of the product register.
    if (!(cost > Money()) && cutStock != QLatin1String("1")) {
        cost = buyingPriceWith(statement(Statement::BuyingPrice, buyingPriceSql()), proNo, &costOk);
        if (!costOk)
            return failed();
    }

    const Money tax = amounts.tax, total = amounts.total;

    Query &ins = statement(
        Statement::InsertLine,
        QStringLiteral(
            "insert into invoice1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, pro_mix, attrib, "
            "attrib2, "
            "pro_qty, pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, p_bill, "
            "tax_rate, "
            "tax, total, cut_stock, stk_post) values (:mInv_No, :mOf_No, :mInv_Date, :mInv_Time, :mCust_No, :mPro_No, "
            ":mPro_Name, :mPro_Mix, :mAttrib, :mAttrib2, :mPro_Qty, :mPro_Unit, :mUnit_Price, 0, '', :mDiscount, "
            ":mV_Status, :mPrice, :mS_Price, 0, '', :mTax_Rate, :mTax, :mTotal, :mCut_Stock, 1)") +
            d.returning(QStringLiteral("auto")));
    ins.bind(QStringLiteral(":mInv_No"), m_billNo)
        .bind(QStringLiteral(":mOf_No"), OfficeCode)
        .bind(QStringLiteral(":mInv_Date"), FormatThaiDate(Clock::today()))
        .bind(QStringLiteral(":mInv_Time"), timeText())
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
        .bind(QStringLiteral(":mS_Price"), cost.toSql())
        .bind(QStringLiteral(":mTax_Rate"), taxRate.toSql())
        .bind(QStringLiteral(":mTax"), tax.toSql())
        .bind(QStringLiteral(":mTotal"), total.toSql())
        .bind(QStringLiteral(":mCut_Stock"), cutStock);
    if (!ins.exec())
        return failed();
    // 0 where the driver does not say
    const qint64 newLine = d.returning(QStringLiteral("auto")).isEmpty() ? ins.lastInsertId().toLongLong()
                           : ins.next()                                  ? ins.value(0).toLongLong()
                                                                         : 0;
    ins.finish();
    // The line's group is repriced before the totals are taken, in the same transaction: a
    // line never stands on the bill with its group at the old price.
    const MixPricing::Outcome mix = repriceGroup(proMix);
    if (!mix.ok)
        return failed();
    const auto totals = totalsWith(statement(Statement::LineTotals, totalsSql()), m_billNo, m_settings.kind,
                                   m_settings.typeVat, m_billDiscount, nullptr);
    if (!totals)
        return failed();
    Query &up = statement(Statement::HeaderTotals,
                          QStringLiteral("update invoice set total = :mTotal, discount = :mDiscount, tax = :mTax, "
                                         "sum_total = :mSum_Total, sale_no = :mSale_No, sale_name = :mSale_Name "
                                         "where inv_no = :mInv_No"));
    up.bind(QStringLiteral(":mTotal"), totals->total.toSql())
        .bind(QStringLiteral(":mDiscount"), totals->discount.toSql())
        .bind(QStringLiteral(":mTax"), totals->tax.toSql())
        .bind(QStringLiteral(":mSum_Total"), totals->grand.toSql())
        .bind(QStringLiteral(":mSale_No"), m_staffNo)
        .bind(QStringLiteral(":mSale_Name"), m_staffName)
        .bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!up.exec())
        return failed();
    // The header row is found inside the transaction: a bill the back office deleted meanwhile
    // takes no line (a line without its header would still count as a sale in the stock).
    if (up.raw().numRowsAffected() != 1) {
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
    r.linesRepriced = mix.linesChanged > 0;
    r.status = LineResult::Stored;
    return r;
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
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::Counter, {totalsClassOf(kind), vatPricingOf(typeVat)}, lines, billDiscount);
    return BillTotals{f.sum, f.billDiscount, f.vat, f.afterDiscount, f.grand, f.lines};
}

std::optional<Money> PosBill::storedGrandTotal(QString *error) const
{
    Query q(m_db, QStringLiteral("select sum_total from invoice where inv_no = :mInv_No"));
    q.bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!m_hasHeader || !q.exec() || !q.next()) {
        *error = q.errorText().isEmpty() ? changeFailed() : q.errorText();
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

MixPricing::Outcome PosBill::repriceGroup(const QString &group)
{
    if (m_settings.autoMix != QLatin1String("1"))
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
    if (withSalesperson)
        up.bind(QStringLiteral(":mSale_No"), m_staffNo).bind(QStringLiteral(":mSale_Name"), m_staffName);
    // A header the back office deleted meanwhile takes no change.
    return up.exec() && up.numRowsAffected() == 1;
}

std::optional<BillTotals> PosBill::totalsAfterChange(Money *discount)
{
    *discount = m_billDiscount;
    const auto t = totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, m_billDiscount);
    if (!t || m_settings.hasVat() || m_billDiscount <= t->total)
        return t;
    *discount = std::max(t->total, Money());
    return totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, *discount);
}

void PosBill::keepChange(const BillTotals &t, Money discount, BillEditResult *c)
{
    setTotals(t);
    c->status = BillEditResult::Done;
    c->message.clear();
    if (discount != m_billDiscount) {
        m_billDiscount = discount;
        c->message = bahtDiscountLowered(discount);
    }
}

BillEditResult PosBill::ApplyBillDiscountBaht(const QString &text)
{
    BillEditResult c;
    if (!m_hasHeader) {
        c.status = BillEditResult::Unchanged;
        return c;
    }
    const auto typed = text.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(text);
    if (!typed) {
        c.status = BillEditResult::Refused;
        c.message = notANumber();
        return c;
    }
    if (m_settings.hasVat() && !typed->isZero()) {
        c.status = BillEditResult::Refused;
        c.message = bahtDiscountOnVatBill();
        return c;
    }
    const auto t = totalsOf(m_db, m_billNo, m_settings.kind, m_settings.typeVat, *typed);
    if (!t) {
        c.message = changeFailed();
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
        c.message = changeFailed();
        return c;
    }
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
        c.message = notANumber();
        return c;
    }
    if (p->isNegative() || *p > Money::fromInt(100)) {
        c.status = BillEditResult::Refused;
        c.message = posText(QStringLiteral("ส่วนลดเปอร์เซ็นต์ต้องอยู่ระหว่าง 0 ถึง 100"),
                            QStringLiteral("A discount per cent must be from 0 to 100"));
        return c;
    }
    c.message = changeFailed();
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
    lines.finish();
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
    Query line(m_db, QStringLiteral("select pro_mix from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    line.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!line.exec() || !line.next())
        return c;
    const QString group = line.text(0);
    line.finish();
    Query del(m_db, QStringLiteral("delete from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    del.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!del.exec() || del.numRowsAffected() != 1)
        return c;
    // The deleted line's own group is repriced for what is left of it.
    if (!repriceGroup(group).ok)
        return c;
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
        c.message = notANumber();
        return c;
    }
    // The line discount as the line entry takes it: a value not above 0 is none.
    const Money discount = *typedDiscount > Money() ? *typedDiscount : Money();
    c.message = changeFailed();
    Transaction tx(m_db);
    if (!tx.isActive())
        return c;
    Query line(m_db,
               QStringLiteral("select pro_qty, tax_rate from invoice1 where auto = :mAuto and inv_no = :mInv_No"));
    line.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), m_billNo);
    if (!line.exec() || !line.next())
        return c;
    const Money qty = Money::fromVariant(line.value(0)), rate = Money::fromVariant(line.value(1));
    line.finish();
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
    Money billDiscount;
    const auto t = totalsAfterChange(&billDiscount);
    if (!t || !writeHeader(*t, false) || !tx.commit())
        return c;
    keepChange(*t, billDiscount, &c);
    return c;
}

// ---------------------------------------------------------------- deletion

PosBill::DeleteStatus PosBill::DeleteDocument(QString *message)
{
    const QString failed =
        posText(QStringLiteral("ไม่สามารถดำเนินการได้ขณะนี้..."), QStringLiteral("Cannot process now ..."));
    if (!m_hasHeader) {
        // Nothing stored yet: the provisional bill just goes.
        clear();
        *message = posText(QStringLiteral("ลบข้อมูลแล้ว..."), QStringLiteral("Deleted..."));
        return DeleteStatus::Deleted;
    }
    const Dialect d = Dialect::of(m_db);
    auto deleteRows = [&]() {
        for (const QString &table : {QStringLiteral("invoice1"), QStringLiteral("invoice")}) {
            Query del(m_db, QStringLiteral(" delete from %1 where inv_no = :mInv_No").arg(table));
            del.bind(QStringLiteral(":mInv_No"), m_billNo);
            if (!del.exec())
                return false;
        }
        return true;
    };
    auto resetCounters = [&]() {
        // que is locked first, so no till can store a number between the look-up and the update.
        if (!DocumentNumbering::readLast(m_db, 1))
            return false;
        const struct {
            QString head, table, column;
        } series[] = {
            {m_settings.prefix1 + QStringLiteral("1"), QStringLiteral("invoice"), QStringLiteral("que_inv_n")},
            {m_settings.prefix2 + QStringLiteral("2"), QStringLiteral("invoice"), QStringLiteral("que_inv_v")},
            {m_settings.prefix3 + QStringLiteral("3"), QStringLiteral("order0"), QStringLiteral("que_ord_n")},
            {m_settings.prefix4 + QStringLiteral("4"), QStringLiteral("order0"), QStringLiteral("que_ord_v")},
        };
        QStringList values;
        for (const auto &s : series) {
            Query q(m_db, QStringLiteral("select max(inv_no) from %1 where %2 = :mHead")
                              .arg(s.table, d.substr(QStringLiteral("inv_no"), 1, 5)));
            q.bind(QStringLiteral(":mHead"), s.head);
            if (!q.exec())
                return false;
            values << (q.next() ? q.text(0) : QString());
        }
        Query up(m_db, QStringLiteral(" update que set que_inv_n = :m1, que_inv_v = :m2, que_ord_n = :m3, "
                                      "que_ord_v = :m4 where que_id = 1"));
        for (int i = 0; i < 4; ++i)
            up.bind(QStringLiteral(":m%1").arg(i + 1), values[i]);
        return up.exec();
    };

    bool countersReset = true;
    {
        Transaction tx(m_db);
        if (!tx.isActive() || !deleteRows()) {
            *message = failed;
            return DeleteStatus::Failed;
        }
        countersReset = resetCounters() && tx.commit();
    }
    if (!countersReset) {
        // The counters stay as they were; the bill is still deleted, in a transaction of its own.
        Transaction tx(m_db);
        if (!tx.isActive() || !deleteRows() || !tx.commit()) {
            *message = failed;
            return DeleteStatus::Failed;
        }
    }
    clear();
    if (!countersReset) {
        *message = posText(QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ..."),
                           QStringLiteral("Cannot automatic register bill...   Please do it again Later..."));
        return DeleteStatus::DeletedCountersLeft;
    }
    *message = posText(QStringLiteral("ลบข้อมูลแล้ว..."), QStringLiteral("Deleted..."));
    return DeleteStatus::Deleted;
}

// ---------------------------------------------------------------- cash

const QList<Money> &PosCash::noteValues()
{
    static const QList<Money> values{Money::fromInt(1000), Money::fromInt(500), Money::fromInt(100),
                                     Money::fromInt(50),   Money::fromInt(20),  Money::fromInt(10),
                                     Money::fromInt(5),    Money::fromInt(2),   Money::fromInt(1),
                                     Money::fromRaw(5000), Money::fromRaw(2500)};
    return values;
}

QString PosCash::noteValueText(Money value)
{
    return plainNumber(value);
}

ChangeResult PosCash::ComputeChange(const QString &receivedText, Money grandTotal)
{
    ChangeResult r;
    if (!IsNumeric(receivedText))
        return r; // IsNumeric has shown its message
    const auto received = Money::parse(receivedText);
    if (!received)
        return r;
    r.isNumber = true;
    r.received = *received;
    r.change = *received - grandTotal;
    r.paid = !r.change.isNegative();
    return r;
}
