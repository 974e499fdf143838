/*
 * Turns the contents of the purchase form into a stored header and reports the outcome as a
 * Result. save() first runs validate(), then fills a PurchaseHeader from the input, and finally
 * hands it to saveNew() or saveEdit() of a PurchaseHeaderStore, whose SaveResult it translates
 * into a status and messages. The store owns the transaction; the checks here run before it
 * starts.
 */
#include "purchasing/purchaseheadersave.h"
#include "core/documentkind.h"

#include "core/lang.h"
#include "core/messages.h"
#include "core/tovifunc.h"
#include "purchasing/purchasekind.h"
#include "purchasing/supplierlookup.h"

QString PurchaseSaveFailedText()
{
    return Msg::saveLocked() + QStringLiteral("อีกครั้ง ... ");
}

namespace
{

// Refuses "-1", which parses but is negative, as well as an empty text and numbers too large for
// an int.
bool isWholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0;
}

} // namespace

// Works in two stages. A bad date, an empty term or an empty staff name returns at once with a
// single message and toHeaderPage still false. After that the messages add up: term "10 D." with a
// blank supplier gives two, and focusTerm is set for the term.
QStringList PurchaseHeaderSave::validate(const PurchaseHeaderSaveInput &in, bool *toHeaderPage, bool *focusTerm)
{
    if (toHeaderPage)
        *toHeaderPage = false;
    if (focusTerm)
        *focusTerm = false;
    bool dateOk = false;
    try {
        dateOk = IsValidThaiDate(in.dateText);
    } catch (const ConversionError &) {
        // A date text that cannot be converted is a wrong entry for the user to correct, so the
        // exception ends here.
        dateOk = false;
    }
    if (!dateOk)
        return {tr2(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("Data Date Error ..."))};
    if (in.termText.isEmpty())
        return {tr2(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."), QStringLiteral("Data Credit Error ..."))};
    if (in.staffName.isEmpty())
        return {tr2(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("Data Sales Error ..."))};
    if (toHeaderPage)
        *toHeaderPage = true;
    QStringList m;
    if (!CreditTerms::isAccepted(in.termText)) {
        m << tr2(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"), QStringLiteral("Credit incorrect..."));
        if (focusTerm)
            *focusTerm = true;
    }
    if (in.supplierNo.trimmed().isEmpty())
        m << tr2(QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "), QStringLiteral("Sales incorrect..."));
    return m;
}

// Both rules are tested independently: "12" gives one message, "abc" gives two, and "000001" gives
// none.
QStringList PurchaseHeaderSave::checkFirstNumber(const QString &counter)
{
    QStringList m;
    if (!isWholeNumber(counter))
        m << Msg::firstNumberNotNumeric();
    if (counter.size() != 6)
        m << Msg::firstNumberNotSixDigits();
    return m;
}

PurchaseHeaderSave::Result PurchaseHeaderSave::save(const QSqlDatabase &db, const PurchaseHeaderSaveInput &in)
{
    Result res;
    res.messages = validate(in, &res.toHeaderPage, &res.focusTerm);
    // The status is still its default, Refused.
    if (!res.messages.isEmpty())
        return res;
    auto failed = [&res](const QString &error) {
        res.status = Status::Failed;
        res.error = error;
        res.messages = {PurchaseSaveFailedText()};
        return res;
    };

    // An edit starts from the loaded record, so columns the form does not show keep their values;
    // a new document starts from an empty one.
    PurchaseHeader h = in.record;
    if (in.adding) {
        h = PurchaseHeader();
        h.of_no = in.officeCode;
        h.inv_type = QString::number(in.kind);
        h.inv_time = PadEightWithZero(in.time);
        h.tax_rate = docKindInfo(in.kind).vat ? Money::fromString(in.vatRateText) : Money();
    }
    h.cust_disc = in.supplierDiscount;
    // Just a starting value for an edit, where saveEdit() replaces it with the discount computed
    // from the lines.
    h.discount = h.cust_disc;
    h.inv_date = in.dateText;
    h.cust_no = in.supplierNo;
    h.cust_name = in.supplierName;
    h.cust_card = in.supplierCard;
    h.sale_name = in.staffName;
    // A new document's staff number is read by the statement that locks its series.
    if (!in.adding) {
        bool staffRead = false;
        h.sale_no = SupplierLookup(db).StaffNoForName(h.sale_name, &staffRead);
        if (!staffRead) // a header without its staff number would be stored as saved
            return failed(QStringLiteral("the staff look-up failed"));
    }
    h.ref_order = in.orderRef;
    h.fg_bill = 0;
    h.fg_ok = CreditTerms::isCash(in.termText) ? 1 : 0;
    h.cust_cre = in.termText;
    h.due_date = in.dueDate;

    PurchaseHeaderStore store(db, in.kind);
    PurchaseHeaderStore::SaveResult r;
    if (in.adding) {
        // Whether the series is new is read under the lock of the save's own transaction: a look
        // before it would pass for "new" on a database error.
        if (in.firstCounter && !checkFirstNumber(*in.firstCounter).isEmpty()) {
            res.status = Status::Refused;
            res.messages = checkFirstNumber(*in.firstCounter);
            return res;
        }
        // On success the store writes the number, the billing key and the staff number into h,
        // which becomes res.saved below.
        r = store.saveNew(h, in.firstCounter.value_or(QString()), h.sale_name);
        if (r == PurchaseHeaderStore::SaveResult::NeedFirstNumber) { // emptied by another user meanwhile
            res.status = Status::NeedsFirstNumber;
            return res;
        }
    } else {
        r = store.saveEdit(h, in.typeVat);
    }
    // Comes only from saveNew(), and before anything has been written.
    if (r == PurchaseHeaderStore::SaveResult::BadNumber) {
        res.status = Status::NumberUnusable;
        res.messages = {tr2(QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"),
                            QStringLiteral(" Cannot Process Now.. Do it again...")),
                        QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")};
        return res;
    }
    if (r != PurchaseHeaderStore::SaveResult::Saved)
        return failed(store.errorText());
    res.status = Status::Ok;
    res.saved = h;
    if (in.adding)
        res.stored = store.storedNew();
    return res;
}
