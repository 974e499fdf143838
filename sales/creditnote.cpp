/*
 * Saves and deletes credit note lines, recomputes the note's header totals from its stored lines,
 * carries a note forward under a new number, and supplies the print figures and list reads. Credit
 * lines share the table invoice1 with the sales lines: they have negative quantities, and inv_ref
 * names the document they credit. Each change runs in one transaction that locks the note's
 * header, writes the lines, rereads them for the totals and commits last. What may still be
 * credited is summed from stored lines, so it has to be read after the referred document is
 * locked.
 */
#include "sales/creditnote.h"

#include "core/columnsql.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/documenttotals.h"
#include "core/lang.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/row.h"
#include "platform/db/transaction.h"
#include "sales/headersave.h"
#include "sales/lineamounts.h"
#include "sales/salesmessages.h"

namespace
{
constexpr int kKind = int(DocKind::CreditNote);
}

// ---------------------------------------------------------------- totals

CreditNoteTotals RecalculateCreditNoteTotals::compute(const QString &typeVat, const QList<TotalsLine> &lines,
                                                      Money oldValue)
{
    // Credited amounts come in negative, so adding them lowers the old value. If computeTotals
    // gives a sum of -200.00 under exclusive pricing, an old value of 1000.00 becomes 800.00.
    // Under inclusive pricing the VAT has been taken out of the sum, so -186.92 and -13.08 are
    // added together to reach the same 800.00.
    const DocumentFigures<Money> f =
        computeTotals(TotalsPolicy::CreditNote, {TotalsClass::Vat, vatPricingOf(typeVat)}, lines, Money());
    CreditNoteTotals t;
    t.oldValue = oldValue;
    t.creditValue = f.sum;
    t.vat = f.vat;
    t.grand = f.grand;
    // The true value is the old value less the credited amount as the lines carry it.
    t.trueValue = oldValue + (vatPricingOf(typeVat) == VatPricing::Inclusive ? f.sum + f.vat : f.sum);
    return t;
}

// Adds up the price of all lines of the documents the note refers to, not just of the lines it
// credits: a note crediting one line of 300.00 from an invoice of 1000.00 has an old value of
// 1000.00. nullopt means a failed query, not a note without references.
std::optional<Money> RecalculateCreditNoteTotals::oldValue(const QSqlDatabase &db, const QString &number,
                                                           QString *error)
{
    // IN counts each referred document once, whatever the order or number of lines referring to it.
    Query q(db, QStringLiteral(" select sum(price) from invoice1 where inv_no in "
                               " (select inv_ref from invoice1 where inv_no = :mInv_No and inv_ref <> '') "));
    q.bind(QStringLiteral(":mInv_No"), number);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return std::nullopt;
    }
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

// Works from stored rows only, so inside a transaction it sees lines just written over the same
// connection. Either read failing gives nullopt, with the reason in error.
std::optional<CreditNoteTotals> RecalculateCreditNoteTotals::read(const QSqlDatabase &db, const QString &number,
                                                                  const QString &typeVat, QString *error)
{
    const auto lines = TotalsLine::read(db, QStringLiteral("invoice1"), number, error);
    if (!lines)
        return std::nullopt;
    const auto old = oldValue(db, number, error);
    if (!old)
        return std::nullopt;
    return compute(typeVat, *lines, *old);
}

// Stores the credited value, VAT and grand total and sets the header discount to 0. The old and
// true values have no column here; they are worked out again at each read. True means that the
// statement ran, not that a header with this number was there.
bool RecalculateCreditNoteTotals::writeHeader(const QSqlDatabase &db, const QString &number, const CreditNoteTotals &t,
                                              QString *error)
{
    Query q(db, QStringLiteral(" update invoice set total = :ptotal, discount = :pdiscount, tax = :ptax, "
                               " sum_total = :psum_total where inv_no = :pinv_no "));
    q.bind(QStringLiteral(":ptotal"), t.creditValue.toSql()).bind(QStringLiteral(":pdiscount"), Money().toSql());
    q.bind(QStringLiteral(":ptax"), t.vat.toSql()).bind(QStringLiteral(":psum_total"), t.grand.toSql());
    q.bind(QStringLiteral(":pinv_no"), number);
    if (!q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- line record

const QStringList &CreditLineRecord::insertColumns()
{
    // The list makes both the insert text and its bound values, so the two cannot drift apart. A
    // name added here must also be known to value(), or the column would be bound to an empty
    // variant.
    static const QStringList c = {
        QStringLiteral("inv_no"),     QStringLiteral("of_no"),     QStringLiteral("inv_date"),
        QStringLiteral("inv_time"),   QStringLiteral("inv_ref"),   QStringLiteral("cust_no"),
        QStringLiteral("pro_no"),     QStringLiteral("pro_name"),  QStringLiteral("attrib"),
        QStringLiteral("attrib2"),    QStringLiteral("pro_qty"),   QStringLiteral("pro_sale"),
        QStringLiteral("pro_result"), QStringLiteral("pro_unit"),  QStringLiteral("unit_price"),
        QStringLiteral("earn"),       QStringLiteral("warn_date"), QStringLiteral("discount"),
        QStringLiteral("v_status"),   QStringLiteral("price"),     QStringLiteral("s_price"),
        QStringLiteral("fg_bill"),    QStringLiteral("p_bill"),    QStringLiteral("tax_rate"),
        QStringLiteral("tax"),        QStringLiteral("old_total"), QStringLiteral("total"),
        QStringLiteral("cut_stock"),  QStringLiteral("stk_post")};
    return c;
}

const QStringList &CreditLineRecord::updateColumns()
{
    // An edit leaves the line's number, branch, date and time alone, as well as attrib2,
    // warn_date, s_price and fg_bill; what this list omits keeps its stored value.
    static const QStringList c = {
        QStringLiteral("inv_ref"),    QStringLiteral("cust_no"),    QStringLiteral("pro_no"),
        QStringLiteral("pro_name"),   QStringLiteral("attrib"),     QStringLiteral("pro_qty"),
        QStringLiteral("pro_sale"),   QStringLiteral("pro_result"), QStringLiteral("pro_unit"),
        QStringLiteral("unit_price"), QStringLiteral("earn"),       QStringLiteral("discount"),
        QStringLiteral("v_status"),   QStringLiteral("price"),      QStringLiteral("p_bill"),
        QStringLiteral("tax_rate"),   QStringLiteral("tax"),        QStringLiteral("old_total"),
        QStringLiteral("total"),      QStringLiteral("cut_stock"),  QStringLiteral("stk_post")};
    return c;
}

// Finds the member for a column name by exact, case-sensitive comparison: texts first, then
// amounts through toSql(), then fg_bill. An unknown name gives an invalid QVariant and no error,
// so a misspelt column shows up only in the stored data.
QVariant CreditLineRecord::value(const QString &c) const
{
    if (c == QLatin1String("auto"))
        return autoId;
    const std::pair<const char *, const QString *> texts[] = {
        {"inv_no", &inv_no},       {"of_no", &of_no},       {"inv_date", &inv_date}, {"inv_time", &inv_time},
        {"inv_ref", &inv_ref},     {"cust_no", &cust_no},   {"pro_no", &pro_no},     {"pro_pict", &pro_pict},
        {"pro_name", &pro_name},   {"attrib", &attrib},     {"attrib2", &attrib2},   {"pro_unit", &pro_unit},
        {"warn_date", &warn_date}, {"v_status", &v_status}, {"p_bill", &p_bill},     {"cut_stock", &cut_stock}};
    for (const auto &[n, v] : texts)
        if (c == QLatin1String(n))
            return *v;
    const std::pair<const char *, const Money *> money[] = {
        {"pro_qty", &pro_qty},   {"pro_sale", &pro_sale}, {"pro_result", &pro_result}, {"unit_price", &unit_price},
        {"earn", &earn},         {"discount", &discount}, {"price", &price},           {"s_price", &s_price},
        {"tax_rate", &tax_rate}, {"tax", &tax},           {"old_total", &old_total},   {"total", &total},
        {"stk_post", &stk_post}};
    for (const auto &[n, v] : money)
        if (c == QLatin1String(n))
            return v->toSql();
    if (c == QLatin1String("fg_bill"))
        return fg_bill;
    return {};
}

// The columns and the prefix must be those the statement was built with: prefix ":p" and column
// "tax" fill the placeholder ":ptax".
void CreditLineRecord::bind(Query &q, const QStringList &columns, const QString &prefix) const
{
    for (const QString &c : columns)
        q.bind(prefix + c, value(c));
}

// The reverse of value(): a column added to the record has to be entered in both, or a line read
// and written back would lose it. Quantities and amounts keep their stored sign.
CreditLineRecord CreditLineRecord::fromRow(const Row &row)
{
    CreditLineRecord r;
    auto t = [&row](const char *c) { return row.text(QLatin1String(c)); };
    auto m = [&row](const char *c) { return Money::fromVariant(row.value(QLatin1String(c))); };
    r.autoId = row.value(QStringLiteral("auto")).toLongLong();
    r.inv_no = t("inv_no");
    r.of_no = t("of_no");
    r.inv_date = t("inv_date");
    r.inv_time = t("inv_time");
    r.inv_ref = t("inv_ref");
    r.cust_no = t("cust_no");
    r.pro_no = t("pro_no");
    r.pro_pict = t("pro_pict");
    r.pro_name = t("pro_name");
    r.attrib = t("attrib");
    r.attrib2 = t("attrib2");
    r.pro_qty = m("pro_qty");
    r.pro_sale = m("pro_sale");
    r.pro_result = m("pro_result");
    r.pro_unit = t("pro_unit");
    r.unit_price = m("unit_price");
    r.earn = m("earn");
    r.warn_date = t("warn_date");
    r.discount = m("discount");
    r.v_status = t("v_status");
    r.price = m("price");
    r.s_price = m("s_price");
    r.fg_bill = row.toInt(QStringLiteral("fg_bill"));
    r.p_bill = t("p_bill");
    r.tax_rate = m("tax_rate");
    r.tax = m("tax");
    r.old_total = m("old_total");
    r.total = m("total");
    r.cut_stock = t("cut_stock");
    r.stk_post = m("stk_post");
    return r;
}

// ---------------------------------------------------------------- lines

bool CreditNoteLines::isCreditNote(const QSqlDatabase &db, const QString &number)
{
    // A failed query and an unknown number both answer false. The type is trimmed, so a value
    // padded with blanks still matches.
    Query q(db, QStringLiteral(" select inv_type from invoice where inv_no = :mInv_No "));
    q.bind(QStringLiteral(":mInv_No"), number);
    return q.exec() && q.next() && q.text(0).trimmed() == QLatin1String("0");
}

// Sets the quantity sold on the referred document against what all credit lines naming it have
// taken, whichever note they belong to. With 10 sold and credit lines of -3 and -2, sold is 10 and
// credited is 5. When the -3 line is being edited its key goes in as excludedAuto and credited is
// 2, so a line does not compete with its own old quantity.
std::optional<CreditableQuantity> CreditNoteLines::creditable(const QSqlDatabase &db, const QString &refNo,
                                                              const QString &proNo, const QString &attrib,
                                                              qint64 excludedAuto, QString *error)
{
    CreditableQuantity c;
    // A line without lot matches the lines whose lot is empty or NULL; never bind a NULL here.
    const QString lot = attrib.isNull() ? QStringLiteral("") : attrib;
    Query s(db, QStringLiteral(" select sum(pro_qty) from invoice1 where inv_no = :mRef and pro_no = :mPro_No "
                               " and coalesce(attrib,'') = :mAttrib "));
    s.bind(QStringLiteral(":mRef"), refNo).bind(QStringLiteral(":mPro_No"), proNo);
    s.bind(QStringLiteral(":mAttrib"), lot);
    if (!s.exec()) {
        if (error)
            *error = s.errorText();
        return std::nullopt;
    }
    c.sold = s.next() ? Money::fromVariant(s.value(0)) : Money();
    // Releases the first result before the second statement runs on the same connection.
    s.finish();
    Query k(db, QStringLiteral(" select sum(pro_qty) from invoice1 where inv_ref = :mRef and pro_no = :mPro_No "
                               " and coalesce(attrib,'') = :mAttrib and auto <> :mAuto "));
    k.bind(QStringLiteral(":mRef"), refNo).bind(QStringLiteral(":mPro_No"), proNo);
    k.bind(QStringLiteral(":mAttrib"), lot).bind(QStringLiteral(":mAuto"), excludedAuto);
    if (!k.exec()) {
        if (error)
            *error = k.errorText();
        return std::nullopt;
    }
    // Credit lines carry negative quantities.
    c.credited = k.next() ? -Money::fromVariant(k.value(0)) : Money();
    return c;
}

namespace
{

// Result for input or data that breaks a rule: the status says which one, and error stays empty
// because nothing went wrong technically.
CreditNoteLines::Result refused(CreditNoteLines::Status s, const QString &message)
{
    CreditNoteLines::Result r;
    r.status = s;
    r.message = message;
    return r;
}

// Result for a database error: the technical text goes to error, while the message for the user is
// the same one whatever the cause.
CreditNoteLines::Result failed(const QString &error)
{
    CreditNoteLines::Result r;
    r.status = CreditNoteLines::Status::Failed;
    r.error = error;
    r.message = CreditNoteMsg::saveLocked();
    return r;
}

// The credit note's header, locked; nullopt on an error, an empty row when there is none.
std::optional<Row> lockHeader(const QSqlDatabase &db, const QString &number, QString *error)
{
    // The dialects put the lock in different places, so the text has one slot after the table name
    // and one at the end. The row lock lasts only as long as the transaction, so the caller must
    // have one open. fetchOne returns nothing both for an error and for no row; ok tells them
    // apart.
    const Dialect d = Dialect::of(db);
    Query q(db, QStringLiteral(" select inv_no, inv_type, inv_date, cust_no from invoice%1 where inv_no = :mInv_No%2 ")
                    .arg(d.lockHint(), d.forUpdate()));
    q.bind(QStringLiteral(":mInv_No"), number);
    bool ok = true;
    auto row = fetchOne(q, error, &ok);
    if (!ok)
        return std::nullopt;
    return row ? *row : Row();
}

// Call it after the line changes and before the commit: it rereads the lines to compute the
// header. out is filled only when both the read and the write succeeded.
bool rewriteTotals(const QSqlDatabase &db, const QString &number, const QString &typeVat, CreditNoteTotals *out,
                   QString *error)
{
    const auto t = RecalculateCreditNoteTotals::read(db, number, typeVat, error);
    if (!t || !RecalculateCreditNoteTotals::writeHeader(db, number, *t, error))
        return false;
    *out = *t;
    return true;
}

} // namespace

// Checks the typed text first, then locks the note and the document it credits, checks the
// quantity against what is left, writes the line, rewrites the note's totals and commits. Each
// return before the commit leaves the transaction uncommitted, so line and totals are stored
// together or not at all.
CreditNoteLines::Result CreditNoteLines::save(const QSqlDatabase &db, const CreditLineInput &in)
{
    // Any mode but Edit inserts a new line; editedAuto counts only for Edit.
    const bool adding = in.mode != EditMode::Edit;
    // An empty old value is tested before parsing, so it gets its own message instead of the one
    // for a bad number.
    if (in.oldValueText.trimmed().isEmpty())
        return refused(Status::NoOldValue, CreditNoteMsg::noOldValue());
    const auto oldValue = Money::parse(in.oldValueText.trimmed());
    const auto credited = Money::parse(in.creditedText.trimmed());
    const auto unitPrice = Money::parse(in.unitPriceText.trimmed());
    const auto discount = Money::parse(in.discountText.trimmed());
    if (!oldValue || !credited || !unitPrice || !discount)
        return refused(Status::NotANumber, SalesMsg::notANumber());
    if (in.refNo.trimmed().isEmpty() || in.proNo.trimmed().isEmpty())
        return refused(Status::NoPick, CreditNoteMsg::noPick());

    Transaction tx(db);
    if (!tx.isActive())
        return failed(tx.errorText());
    QString err;
    // The credit note first: two users saving lines of it wait for each other, so neither stores
    // totals of lines it has not seen.
    const auto note = lockHeader(db, in.creditNoteNo, &err);
    if (!note)
        return failed(err);
    // This also catches a number without a header: lockHeader then returns an empty row, whose
    // type is not "0".
    if (note->text(QStringLiteral("inv_type")).trimmed() != QLatin1String("0"))
        return refused(Status::NotCreditNote, CreditNoteMsg::notCreditNote());
    // Then the referred document: two credit notes crediting it wait for each other.
    const auto ref = lockHeader(db, in.refNo, &err);
    if (!ref)
        return failed(err);
    if (ref->text(QStringLiteral("inv_no")).isEmpty())
        return refused(Status::ItemNotFound, CreditNoteMsg::itemNotFound());

    // The same product and lot may stand on several lines of the document. The name, unit, tax
    // rate and cut_stock come from the line with the lowest key, while creditable adds up the
    // quantities of all of them.
    Query l(db, QStringLiteral(" select pro_no, pro_name, attrib, pro_unit, tax_rate, cut_stock from invoice1 "
                               " where inv_no = :mRef and pro_no = :mPro_No and coalesce(attrib,'') = :mAttrib "
                               " order by auto "));
    l.bind(QStringLiteral(":mRef"), in.refNo).bind(QStringLiteral(":mPro_No"), in.proNo);
    l.bind(QStringLiteral(":mAttrib"), in.attrib.isNull() ? QStringLiteral("") : in.attrib);
    bool ok = true;
    const auto line = fetchOne(l, &err, &ok);
    if (!ok)
        return failed(err);
    if (!line)
        return refused(Status::ItemNotFound, CreditNoteMsg::itemNotFound());

    // Must stay after the lock on the referred document: with 5 left, two notes crediting 4 each
    // could otherwise both pass the check and take 8 together. An added line has no stored row to
    // leave out, so it passes 0.
    const auto q = creditable(db, in.refNo, in.proNo, in.attrib, adding ? 0 : in.editedAuto, &err);
    if (!q)
        return failed(err);
    // The credited quantity must be above 0 and at most what remains: with 3 remaining, 3 is
    // accepted, 0 and 3.01 are refused. The remainder can be below 0 when more was credited than
    // sold, so the message shows 0 at the least.
    if (*credited <= Money() || *credited > q->remaining())
        return refused(Status::QuantityRefused, CreditNoteMsg::quantityRefused(qMax(q->remaining(), Money())));

    // Product, lot, unit, tax rate and customer are copied from the locked or stored rows; the
    // input supplies the note's number, the branch, the quantity, the prices and the VAT type.
    CreditLineRecord r;
    r.inv_no = in.creditNoteNo;
    r.of_no = in.officeCode;
    // The line carries the date of the document it credits, not the day of the credit note, and
    // p_bill repeats it below.
    r.inv_date = ref->text(QStringLiteral("inv_date"));
    r.inv_time = QString();
    r.inv_ref = ref->text(QStringLiteral("inv_no"));
    r.cust_no = note->text(QStringLiteral("cust_no"));
    r.pro_no = line->text(QStringLiteral("pro_no"));
    r.pro_name = line->text(QStringLiteral("pro_name"));
    r.attrib = line->text(QStringLiteral("attrib"));
    r.attrib2 = QString();
    r.warn_date = QString();
    // The typed quantity is positive and is stored negative; creditable and linesSql turn the sign
    // back. Price, tax and total are computed from this negative quantity, so the sign has to be
    // set before LineAmounts runs.
    r.pro_qty = -*credited;
    // The quantity sold as found at this save. It is a copy: the limit is worked out anew from the
    // stored lines each time.
    r.pro_sale = q->sold;
    r.pro_result = Money();
    r.pro_unit = line->text(QStringLiteral("pro_unit"));
    r.unit_price = *unitPrice;
    r.earn = Money::fromInt(1);
    r.discount = *discount;
    r.v_status = in.typeVat;
    r.tax_rate = Money::fromVariant(line->value(QStringLiteral("tax_rate")));
    // A credit line is a tax-invoice line with a negative quantity.
    const LineAmounts a =
        LineAmounts::compute(int(DocKind::SaleTaxInvoice), in.typeVat, r.pro_qty, r.unit_price, r.discount, r.tax_rate);
    r.price = a.price;
    r.tax = a.tax;
    r.total = a.total;
    r.p_bill = r.inv_date;
    // The typed old value is kept on the line only; rewriteTotals takes the note's old value from
    // the lines of the referred documents.
    r.old_total = *oldValue;
    r.cut_stock = line->text(QStringLiteral("cut_stock"));
    r.stk_post = Money::fromInt(1);

    Result res;
    if (adding) {
        Query w(db,
                ColumnSql::insert(QStringLiteral("invoice1"), CreditLineRecord::insertColumns(), QStringLiteral(":p")));
        r.bind(w, CreditLineRecord::insertColumns(), QStringLiteral(":p"));
        if (!w.exec())
            return failed(w.errorText());
        res.autoId = w.lastInsertId().toLongLong();
    } else {
        // The line is found by its key and the note's number together, so a key belonging to
        // another document changes nothing and ends in the test for 0 rows below.
        Query w(db, QStringLiteral(" update invoice1 set %1 where auto = :pauto and inv_no = :mInv_No ")
                        .arg(ColumnSql::assignments(CreditLineRecord::updateColumns(), QStringLiteral(":p"))));
        r.bind(w, CreditLineRecord::updateColumns(), QStringLiteral(":p"));
        w.bind(QStringLiteral(":pauto"), in.editedAuto).bind(QStringLiteral(":mInv_No"), in.creditNoteNo);
        if (!w.exec())
            return failed(w.errorText());
        if (w.numRowsAffected() == 0)
            return failed(QStringLiteral("line %1 not found").arg(in.editedAuto));
        res.autoId = in.editedAuto;
    }
    if (!rewriteTotals(db, in.creditNoteNo, in.typeVat, &res.totals, &err))
        return failed(err);
    if (!tx.commit())
        return failed(tx.errorText());
    // The status turns to Ok only after the commit, so a caller never reads success for a line
    // that was not stored.
    res.status = Status::Ok;
    res.message = SalesMsg::lineSaved();
    return res;
}

// Deletes one line and rewrites the note's totals in the same transaction. Only the note's header
// is locked: removing a credit line gives quantity back to the referred document, so there is no
// limit to check.
CreditNoteLines::Result CreditNoteLines::remove(const QSqlDatabase &db, const QString &creditNoteNo,
                                                const QString &typeVat, qint64 autoId)
{
    auto fail = [](const QString &e) {
        Result r;
        r.error = e;
        r.message = CreditNoteMsg::deleteFailed();
        return r;
    };
    Transaction tx(db);
    if (!tx.isActive())
        return fail(tx.errorText());
    QString err;
    const auto note = lockHeader(db, creditNoteNo, &err);
    if (!note)
        return fail(err);
    if (note->text(QStringLiteral("inv_type")).trimmed() != QLatin1String("0"))
        return refused(Status::NotCreditNote, CreditNoteMsg::notCreditNote());
    Query q(db, QStringLiteral(" delete from invoice1 where auto = :mAuto and inv_no = :mInv_No "));
    q.bind(QStringLiteral(":mAuto"), autoId).bind(QStringLiteral(":mInv_No"), creditNoteNo);
    if (!q.exec())
        return fail(q.errorText());
    // No row deleted means that the line is already gone or belongs to another note; the totals
    // are then left as they are.
    if (q.numRowsAffected() == 0)
        return fail(QStringLiteral("line %1 not found").arg(autoId));
    Result res;
    if (!rewriteTotals(db, creditNoteNo, typeVat, &res.totals, &err))
        return fail(err);
    if (!tx.commit())
        return fail(tx.errorText());
    res.status = Status::Ok;
    res.autoId = autoId;
    return res;
}

// Same names in the same order as the aliases in pickSelect; a column added to one has to be added
// to the other at the same place.
const QStringList &CreditNoteLines::pickColumns()
{
    static const QStringList c = {QStringLiteral("inv_no"),   QStringLiteral("pro_no"),     QStringLiteral("pro_name"),
                                  QStringLiteral("attrib"),   QStringLiteral("pro_qty"),    QStringLiteral("inv_date"),
                                  QStringLiteral("pro_unit"), QStringLiteral("unit_price"), QStringLiteral("discount"),
                                  QStringLiteral("price"),    QStringLiteral("tax_rate"),   QStringLiteral("cut_stock"),
                                  QStringLiteral("auto")};
    return c;
}

namespace
{
// The lines with their invoice's date. A left join on the invoice's key: a count or page of the
// list then needs no look-up of the invoice (both databases drop a join whose columns are not
// used), and a line is listed even if its header were missing.
QString pickSelect()
{
    // The aliases give each column a plain name, which is what can be read once pickTable has
    // wrapped this text in a derived table.
    return QStringLiteral(
        " select invoice1.inv_no as inv_no, invoice1.pro_no as pro_no, invoice1.pro_name as pro_name, "
        " invoice1.attrib as attrib, invoice1.pro_qty as pro_qty, invoice.inv_date as inv_date, "
        " invoice1.pro_unit as pro_unit, invoice1.unit_price as unit_price, "
        " invoice1.discount as discount, invoice1.price as price, invoice1.tax_rate as tax_rate, "
        " invoice1.cut_stock as cut_stock, invoice1.auto as auto "
        " from invoice1 left join invoice on invoice.inv_no = invoice1.inv_no ");
}

// Makes an SQL text literal, doubling each single quote inside: A'1 becomes 'A''1'.
QString quoted(const QString &text)
{
    QString q = text;
    q.replace(u'\'', QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}
} // namespace

// Gives a derived table that can stand after "from". The head is compared with the first five
// characters of the number, so it must be five characters long: "AB123" takes in "AB1230007",
// while a shorter head such as "AB12" finds nothing.
QString CreditNoteLines::pickTable(const QSqlDatabase &db, const QString &head)
{
    // The head comes from the settings row (letters and digits), never from what a user typed;
    // it is quoted all the same. Pages are read in line order (the line key's own index), where
    // the series' lines lie close together.
    return QStringLiteral("(") + pickSelect() + QStringLiteral(" where ") +
           Dialect::of(db).substr(QStringLiteral("invoice1.inv_no"), 1, 5) + QStringLiteral(" = ") + quoted(head) +
           QStringLiteral(") list_part");
}

// Text to put after "from" when counting the rows of pickTable. It needs no join, since looking up
// the invoice by its key adds no rows. The head "AB123" gives the range from 'AB123' up to but not
// including 'AB124', followed by the prefix test.
QString CreditNoteLines::pickCountSource(const QSqlDatabase &db, const QString &head)
{
    // The numbers of the series lie between the head and the head with its last letter raised:
    // counted from that range of the number index; the prefix test keeps the count exact.
    QString range;
    // Raising the last character needs a plain ASCII one. For an empty head, or one ending at or
    // above 0x7f, the range is left out and the prefix test alone decides.
    if (!head.isEmpty() && head.back().unicode() < 0x7f) {
        QString next = head;
        next.back() = QChar(head.back().unicode() + 1);
        range = QStringLiteral("inv_no >= ") + quoted(head) + QStringLiteral(" and inv_no < ") + quoted(next) +
                QStringLiteral(" and ");
    }
    return QStringLiteral("invoice1 where ") + range + Dialect::of(db).substr(QStringLiteral("inv_no"), 1, 5) +
           QStringLiteral(" = ") + quoted(head);
}

// The lines of one document, with :mHead and :pinv_no to be bound by the caller. A number outside
// the series gives no rows, even if the document exists.
QString CreditNoteLines::pickOneSql(const QSqlDatabase &db)
{
    return pickSelect() + QStringLiteral(" where ") + Dialect::of(db).substr(QStringLiteral("invoice1.inv_no"), 1, 5) +
           QStringLiteral(" = :mHead and invoice1.inv_no = :pinv_no order by invoice1.inv_no, invoice1.pro_no, "
                          "invoice1.auto ");
}

// ---------------------------------------------------------------- carry forward

DocumentCarryForward::Result DocumentCarryForward::run(const QSqlDatabase &db, const CarryForwardInput &in)
{
    // Moves a credit note to a new number: the header and lines are copied under the next number
    // of the series, the old lines are set to 0, and both headers get their totals rewritten. It
    // all happens in one transaction, so the credit is not counted twice or lost between the
    // steps. Only Status::Ok comes with a new number.
    Result res;
    auto fail = [&res](const QString &e) {
        res.status = Status::Failed;
        res.error = e;
        res.messages << CreditNoteMsg::saveLocked();
        return res;
    };
    if (!in.mayEditSales) {
        res.status = Status::NoRight;
        res.messages << CreditNoteMsg::noEditRight();
        return res;
    }
    Transaction tx(db);
    if (!tx.isActive())
        return fail(tx.errorText());
    // The series under its lock, as every save of the series takes it first.
    const NextNumber n = DocumentNumbering::next(db, kKind, in.firstCounter);
    if (!n.ok)
        return fail(n.error);
    // Leaves with nothing written, so that the caller can obtain the first counter and call run
    // again with firstCounter filled in.
    if (n.needsFirstCounter) {
        res.status = Status::NeedsFirstNumber;
        return res;
    }
    if (!n.valid) {
        res.status = Status::NumberUnusable;
        res.messages << CreditNoteMsg::numberUnusable();
        return res;
    }
    const Dialect d = Dialect::of(db);
    // Reads the whole row, because keep() below takes columns of the old header by name. The lock
    // slots are the same as in lockHeader.
    Query o(db, QStringLiteral(" select * from invoice%1 where inv_no = :mInv_No%2 ").arg(d.lockHint(), d.forUpdate()));
    o.bind(QStringLiteral(":mInv_No"), in.oldNumber);
    QString err;
    bool ok = true;
    const auto old = fetchOne(o, &err, &ok);
    if (!ok)
        return fail(err);
    if (!old) {
        res.status = Status::NotFound;
        res.messages << CreditNoteMsg::notFound();
        return res;
    }
    // Has to be read before the old lines are set to 0 further down, or the new header would be
    // inserted with empty totals.
    const auto totals = RecalculateCreditNoteTotals::read(db, in.oldNumber, in.typeVat, &err);
    if (!totals)
        return fail(err);

    const QString number = n.number;
    const QString officeNo = old->text(QStringLiteral("of_no"));
    auto keep = [&old](const char *c) { return old->value(QLatin1String(c)); };
    // Names and values are matched by position alone: the two lists must stay equally long and in
    // the same order. ref_order receives the old number, which is how the new note points back to
    // the one it replaces.
    const QStringList cols = {QStringLiteral("inv_no"),     QStringLiteral("of_no"),     QStringLiteral("ret_no"),
                              QStringLiteral("ref_bill"),   QStringLiteral("p_bill"),    QStringLiteral("inv_type"),
                              QStringLiteral("inv_date"),   QStringLiteral("warn_date"), QStringLiteral("ret_date"),
                              QStringLiteral("cust_no"),    QStringLiteral("cust_name"), QStringLiteral("cust_card"),
                              QStringLiteral("cust_birth"), QStringLiteral("sale_no"),   QStringLiteral("sale_name"),
                              QStringLiteral("ref_order"),  QStringLiteral("tax_rate"),  QStringLiteral("total"),
                              QStringLiteral("tax"),        QStringLiteral("sum_total"), QStringLiteral("due_date"),
                              QStringLiteral("get_bill"),   QStringLiteral("fg_bill"),   QStringLiteral("get_money"),
                              QStringLiteral("fg_money"),   QStringLiteral("money_ok"),  QStringLiteral("fg_ok"),
                              QStringLiteral("cust_cre"),   QStringLiteral("cust_disc"), QStringLiteral("earn"),
                              QStringLiteral("discount"),   QStringLiteral("id_code2"),  QStringLiteral("id_code3"),
                              QStringLiteral("id_code4"),   QStringLiteral("id_code1"),  QStringLiteral("fp"),
                              QStringLiteral("fg_end"),     QStringLiteral("fg_bye"),    QStringLiteral("inv_time")};
    // The day for p_bill comes from characters 9 and 10 of the stored due date, the month from
    // characters 4 and 5 of the due date box, then comes the fifth character of the new number.
    // Day 15, month 03, number AB12345 and customer C01 give "0" + "15" + "03" + "3" + "C01" =
    // "015033C01".
    const QString dueOld = old->text(QStringLiteral("due_date"));
    const QList<QVariant> values = {number,
                                    officeNo,
                                    keep("ret_no"),
                                    keep("ref_bill"),
                                    QStringLiteral("0") + dueOld.mid(8, 2) + in.dueDateBox.mid(3, 2) +
                                        number.mid(4, 1) + in.customerNo,
                                    QStringLiteral("0"),
                                    in.today,
                                    keep("warn_date"),
                                    keep("ret_date"),
                                    in.customerNo,
                                    in.customerName,
                                    in.customerCard,
                                    in.customerBirth,
                                    keep("sale_no"),
                                    in.salesName,
                                    in.oldNumber,
                                    Money().toSql(),
                                    totals->creditValue.toSql(),
                                    totals->vat.toSql(),
                                    totals->grand.toSql(),
                                    keep("due_date"),
                                    keep("get_bill"),
                                    0,
                                    keep("get_money"),
                                    keep("fg_money"),
                                    keep("money_ok"),
                                    HeaderSave::isCashTerm(in.termText) ? 1 : 0,
                                    in.termText,
                                    in.billDiscount.toSql(),
                                    keep("earn"),
                                    Money().toSql(),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QString(),
                                    keep("fp"),
                                    keep("fg_end"),
                                    keep("fg_bye"),
                                    keep("inv_time")};
    Query h(db, ColumnSql::insert(QStringLiteral("invoice"), cols, QStringLiteral(":p")));
    ColumnSql::bind(h, cols, QStringLiteral(":p"), values);
    if (!h.exec())
        return fail(h.errorText());

    // The copies are the new document's own lines: its date, customer and branch, so the line
    // reports find them; what they credit stays with them.
    Query c(db, QStringLiteral(
                    " insert into invoice1 (inv_no, of_no, inv_date, inv_time, inv_ref, cust_no, pro_no, pro_pict, "
                    " pro_name, pro_mix, attrib, attrib2, pro_qty, pro_sale, pro_result, pro_unit, unit_price, earn, "
                    " warn_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, old_total, "
                    " total, cut_stock, stk_post, type_price) "
                    " select :pinv_no, :pof_no, :pinv_date, inv_time, inv_ref, :pcust_no, pro_no, pro_pict, "
                    " pro_name, pro_mix, attrib, attrib2, pro_qty, pro_sale, pro_result, pro_unit, unit_price, earn, "
                    " warn_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, old_total, "
                    " total, cut_stock, stk_post, type_price "
                    " from invoice1 where inv_no = :mOld order by auto "));
    // The copy must run before the old lines are set to 0, since it reads its quantities and
    // amounts from them. inv_ref is copied unchanged: a line of -3 moves to the new note and the
    // old one becomes 0, so creditable still finds 3 credited on the referred document.
    c.bind(QStringLiteral(":pinv_no"), number).bind(QStringLiteral(":pof_no"), officeNo);
    c.bind(QStringLiteral(":pinv_date"), in.today).bind(QStringLiteral(":pcust_no"), in.customerNo);
    c.bind(QStringLiteral(":mOld"), in.oldNumber);
    if (!c.exec())
        return fail(c.errorText());

    // The old lines stay, credited to nothing: every amount of them 0.
    Query z(db, QStringLiteral(" update invoice1 set pro_qty = 0, unit_price = 0, discount = 0, price = 0, "
                               " s_price = 0, tax = 0, total = 0 where inv_no = :mOld "));
    // Keeps the old rows with their product, inv_ref, pro_sale and old_total; only the quantity
    // and the amounts that count in sums are cleared.
    z.bind(QStringLiteral(":mOld"), in.oldNumber);
    if (!z.exec())
        return fail(z.errorText());

    CreditNoteTotals t;
    // The new header is computed again from the copied lines, the old one from lines that are now
    // 0. t only receives the results and is not used afterwards.
    if (!rewriteTotals(db, number, in.typeVat, &t, &err) || !rewriteTotals(db, in.oldNumber, in.typeVat, &t, &err))
        return fail(err);
    // The number counts as used only with this commit: a failure in an earlier step leaves the
    // series where it was.
    if (!DocumentNumbering::store(db, kKind, number, &err))
        return fail(err);
    if (!tx.commit())
        return fail(tx.errorText());
    res.status = Status::Ok;
    res.newNumber = number;
    return res;
}

// ---------------------------------------------------------------- print

std::optional<PrintRequest> CreditNotePrint::request(const QSqlDatabase &db, const QString &number,
                                                     const QString &typeVat, QString *error)
{
    // The print figures are computed afresh from the stored lines, not taken from the header. The
    // note has no bill discount, so the total after discount equals the total before VAT.
    const auto t = RecalculateCreditNoteTotals::read(db, number, typeVat, error);
    if (!t)
        return std::nullopt;
    PrintRequest r;
    r.documentNo = number;
    r.documentKind = kKind;
    r.purpose = PrintPurpose::Document;
    r.totalBeforeVat = t->creditValue;
    r.totalVat = t->vat;
    r.grandTotal = t->grand;
    r.totalAfterDiscount = t->creditValue;
    r.setVat(t->vat);
    r.setAmountDue(t->grand);
    return r;
}

// ---------------------------------------------------------------- reads

QStringList CreditNoteReads::staffNames(const QSqlDatabase &db)
{
    // A failed query gives an empty list, just as a table without staff does; the caller cannot
    // tell them apart.
    QStringList names;
    Query q(db, QStringLiteral("select  sale_no , sale_name from sale order by sale_name"));
    if (q.exec())
        while (q.next())
            names << q.text(1);
    return names;
}

std::optional<Row> CreditNoteReads::product(const QSqlDatabase &db, const QString &proNo)
{
    // nullopt stands for an unknown product as well as for a failed read, since no error text is
    // asked for.
    Query q(db, QStringLiteral(" Select pro_no, pro_unit, pro_sprice from Product where Pro_No =:m_Pro_No "));
    q.bind(QStringLiteral(":m_Pro_No"), proNo);
    return fetchOne(q);
}

QString CreditNoteReads::linesSql()
{
    // The caller binds :m_inv_no. The quantity is turned positive for display, so a stored -3
    // shows as 3, while price keeps its stored sign. The negated column has no alias and should be
    // read by its position, index 5; the line key is at index 9.
    return QStringLiteral(" select inv_ref, pro_no, pro_name, attrib, pro_sale, -pro_qty, unit_price, discount, price, "
                          " auto from invoice1 where inv_no =:m_inv_no order by auto ");
}

std::optional<CreditLineRecord> CreditNoteReads::line(const QSqlDatabase &db, const QString &number, qint64 id)
{
    // The line must belong to the given document, so a key from another one gives nullopt. Unlike
    // linesSql, the record keeps pro_qty negative as stored.
    Query q(db, QStringLiteral(" select * from invoice1 where auto = :mAuto and inv_no = :mInv_No "));
    q.bind(QStringLiteral(":mAuto"), id).bind(QStringLiteral(":mInv_No"), number);
    const auto row = fetchOne(q);
    if (!row)
        return std::nullopt;
    return CreditLineRecord::fromRow(*row);
}
