/*
 * Loads a sale screen's settings, finds customers, opens a bill, stores its header under the next
 * number of its series and deletes it again. startBill() gives a provisional number kept in
 * memory; CreateBillHeader() needs the customer set there, and stores the real number and the
 * invoice row in one transaction. From then on m_hasHeader is true and tells DeleteDocument() that
 * there are rows to remove. A deletion also sets the counters in que back to the highest numbers
 * left, and if that fails it removes the rows without touching the counters.
 */
#include "pos/posbill.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/messages.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "platform/db/transaction.h"
#include "pos/posbillparts.h"
#include "pos/postext.h"

#include <QRandomGenerator>

// The bill's settings, customer, number and header, and its deletion; the line entry and the
// totals are in posbillentry.cpp, the changes after the lines in posbillchanges.cpp.

namespace
{

// Text that is not a whole number counts as 0 instead of failing the load: " 12 " gives 12, "1.5"
// and a blank give 0.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QString PosBillParts::saveFailed()
{
    return posText(QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... "),
                   QStringLiteral("Cannot post bill now ...  another user in used.   Please do in again ... "));
}

QString PosBillParts::notANumber()
{
    return QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
}

QString PosBillParts::changeFailed()
{
    return posText(QStringLiteral("ไม่สามารถดำเนินการได้ตอนนี้..."), QStringLiteral("Cannot process now ..."));
}

QString PosBillParts::timeText()
{
    return timeText(Clock::now());
}

QString PosBillParts::timeText(const QDateTime &at)
{
    // H writes the hour without a leading zero, so 9:05:07 has seven characters and 10:05:07 has
    // eight when handed to PadEightWithZero().
    return PadEightWithZero(at.time().toString(QStringLiteral("H:mm:ss")));
}

// ---------------------------------------------------------------- settings

bool PosScreenSettings::load(const QSqlDatabase &db, PosScreenSettings *out, QString *error)
{
    SettingsRow row;
    if (!row.load(db, error))
        return false;
    // Filled locally and copied to *out at the very end, so a failed load leaves the caller's
    // settings as they were.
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
    // The prefixes are not trimmed, unlike the texts above: head() joins them character for
    // character into the start of a document number, so a blank in them counts.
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
    // DeleteDocument() compares such a head with the first five characters of inv_no, so the
    // prefix has to be four characters long: "ABCD" and "1" give "ABCD1".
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
    // Eight characters are still a customer number, nine are a telephone number. The text is not
    // trimmed here, so blanks count towards the length.
    return customerWhere(db, text.size() > 8, text, error);
}

std::optional<PosCustomer> PosBill::customerByNumber(const QSqlDatabase &db, const QString &no, QString *error)
{
    return customerWhere(db, false, no, error);
}

std::optional<PosCustomer> PosBill::customerWhere(const QSqlDatabase &db, bool byTel, const QString &text,
                                                  QString *error)
{
    // byTel changes only the column that is compared; the typed text is always bound, never joined
    // into the statement.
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

// clear() runs first because it empties the members that are set after it. For the same reason
// customer must not refer to this bill's own customer(), which would be blank by the time it is
// copied.
void PosBill::startBill(const PosCustomer &customer, const QString &staffNo, const QString &staffName)
{
    clear();
    m_customer = customer;
    m_staffNo = staffNo;
    m_staffName = staffName;
    m_hasCustomer = true;
    // The random part runs from 0 to 999998 and is not padded, as in TEMP42. CreateBillHeader()
    // does not store it; billNo() returns it until the header exists.
    m_tempNo = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    m_billDate = FormatThaiDate(Clock::today());
    try {
        // A credit term that cannot be converted does not stop the sale: the bill is then due on
        // its own date.
        m_dueDate = DueDateForTerm(m_billDate, customer.credit);
    } catch (const ConversionError &) {
        m_dueDate = m_billDate;
    }
}

// The staff number and name stay, as do the settings and the prepared statements; everything that
// belongs to the one bill goes back to its start value.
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
    // Compares with '0' to '9' directly because QChar::isDigit() would also accept Thai digits.
    // Empty text is reported as not numeric, "12345" as not six digits.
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
        // When the prompt returns no answer, 000001 is taken, which passes the check and ends the
        // loop. An answer left blank is different: it is refused and asked again.
        const QString counter = typed.value_or(QStringLiteral("000001")).trimmed();
        const QString why = CheckFirstNumber(counter);
        if (why.isEmpty())
            return counter;
        Prompt::current().warn(why);
    }
}

// Reads the last number twice: first to learn whether the cashier must be asked for a starting
// number, then inside the transaction for the number that is really used. Each return before the
// commit leaves the counter and the header unwritten together, and the bill keeps its provisional
// number.
PosBill::HeaderStatus PosBill::CreateBillHeader(QString *message)
{
    const int kind = m_settings.kind;
    const QString head = m_settings.head();
    const QString numberingFailed = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    const QString saveFailed = PosBillParts::saveFailed();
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

    const QString time = PosBillParts::timeText();
    const Money taxRate = Money::fromString(VatRateText);
    const QString digit = QString::number(kind);
    // Built as "0", the last two digits of the due year, the due month, the kind and the customer
    // number. A due date of 15/08/2568, kind 1 and customer C001 give 068081C001. The positions
    // rely on a date written as dd/MM/yyyy.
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
    // Stays empty when the series was usable at the first reading but is no longer so at the
    // second: nobody was asked for a counter then, and the length check below refuses the empty
    // text.
    QString number;
    if (DocumentNumbering::isUsable(head, *last))
        number = DocumentNumbering::nextAfter(head, *last);
    else if (!firstCounter.isEmpty())
        number = DocumentNumbering::firstNumber(head, firstCounter);
    // Eleven characters are the five of the head and the six digits of the counter, as in
    // ABCD1000001. A prefix of the wrong length is stopped here, before the counter is stored.
    if (number.size() != 11) {
        *message = numberingFailed;
        return HeaderStatus::Failed;
    }
    // The counter moves on before the header is inserted; both belong to tx, so a refused insert
    // does not use up the number.
    if (!DocumentNumbering::store(m_db, kind, number)) {
        *message = saveFailed;
        return HeaderStatus::Failed;
    }
    // The amounts start at 0 because the bill has no lines yet; writeHeader() replaces total,
    // discount, tax and sum_total when the bill is changed.
    Query ins(
        m_db,
        QStringLiteral(
            "insert into invoice (inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, "
            "ret_date, cust_no, cust_name, cust_card, cust_birth, sale_no, sale_name, ref_order, tax_rate, total, tax, "
            "sum_total, due_date, get_bill, fg_bill, get_money, fg_money, money_ok, fg_ok, cust_cre, cust_disc, earn, "
            "discount, fp, fg_end, fg_bye) values (:mInv_No, :mOf_No, '', '', :mP_Bill, :mInv_Type, :mInv_Date, "
            ":mInv_Time, '', '', :mCust_No, :mCust_Name, :mCust_Card, :mCust_Birth, :mSale_No, :mSale_Name, '', "
            ":mTax_Rate, 0, 0, 0, :mDue_Date, '', 0, '', 0, '', 1, :mCust_Cre, :mCust_Disc, 0, 0, '', '', '')"));
    // inv_type is the fifth character of the number, where the head carries its digit: ABCD1000001
    // gives 1. Type and number therefore cannot disagree.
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
    // Set only after the commit, so billNo() never shows a number that was not stored.
    m_billNo = number;
    m_hasHeader = true;
    m_totals = BillTotals();
    BillLineCount = 0;
    return HeaderStatus::Created;
}

// ---------------------------------------------------------------- deletion

PosBill::DeleteStatus PosBill::DeleteDocument(QString *message)
{
    const QString failed =
        posText(QStringLiteral("ไม่สามารถดำเนินการได้ขณะนี้..."), QStringLiteral("Cannot process now ..."));
    // Without a header there is no row under this bill's number, so the database is not touched at
    // all.
    if (!m_hasHeader) {
        // Nothing stored yet: the provisional bill just goes.
        clear();
        *message = posText(QStringLiteral("ลบข้อมูลแล้ว..."), QStringLiteral("Deleted..."));
        return DeleteStatus::Deleted;
    }
    const Dialect d = Dialect::of(m_db);
    // Removes the lines first, then the header, and opens no transaction of its own: the caller
    // must have one active. Finding no rows is not an error, so a bill that is already gone counts
    // as deleted.
    auto deleteRows = [&]() {
        for (const QString &table : {QStringLiteral("invoice1"), QStringLiteral("invoice")}) {
            Query del(m_db, QStringLiteral(" delete from %1 where inv_no = :mInv_No").arg(table));
            del.bind(QStringLiteral(":mInv_No"), m_billNo);
            if (!del.exec())
                return false;
        }
        return true;
    };
    // Must run after deleteRows() in the same transaction, so that max() no longer sees the
    // deleted bill. If ABCD1000007 was the newest and ABCD1000006 is left, the counter goes back
    // to ABCD1000006 and the number 7 is given out again; deleting an older bill leaves the
    // highest number as it was.
    auto resetCounters = [&]() {
        // que is locked first, so no till can store a number between the look-up and the update.
        if (!DocumentNumbering::readLast(m_db, 1))
            return false;
        // The order matters: the first entry's result is bound to :m1, the second's to :m2 and so
        // on, so a row moved here would write its number into another series' counter.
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
            // max() compares inv_no as text. That gives the highest number because the numbers of
            // a series share the head and have a counter of fixed width with leading zeros: 000010
            // sorts after 000009.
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
        // The inner block ends this transaction before the second attempt begins one. Without a
        // commit its deletions are undone as well, which is why deleteRows() has to run again
        // below.
        Transaction tx(m_db);
        if (!tx.isActive() || !deleteRows()) {
            *message = failed;
            return DeleteStatus::Failed;
        }
        // A commit that fails is treated like counters that could not be set: the deletion gets
        // its second attempt without them.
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
    // Only now may the bill be cleared, since deleteRows() needs m_billNo in both attempts. After
    // a failure the bill is still open and the deletion can be repeated.
    clear();
    if (!countersReset) {
        *message = posText(QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ..."),
                           QStringLiteral("Cannot automatic register bill...   Please do it again Later..."));
        return DeleteStatus::DeletedCountersLeft;
    }
    *message = posText(QStringLiteral("ลบข้อมูลแล้ว..."), QStringLiteral("Deleted..."));
    return DeleteStatus::Deleted;
}
