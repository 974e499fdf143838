/*
 * Turns the raw texts of the purchase line panel into a stored line and decides whether a line may
 * be saved or deleted. save runs check itself, may stop to ask for a default lot, then fills a
 * copy of the line and hands it to PurchaseLineStore, which also returns the header totals.
 * checkRemove looks ahead before the delete question, and remove leaves the decision to the store.
 * No state survives between calls; the outcome travels in Result, with message for the user and
 * error for the database text.
 */
#include "purchasing/purchaselinesave.h"
#include "core/documentkind.h"

#include "core/lang.h"
#include "core/tovifunc.h"
#include "purchasing/purchaseheadersave.h"
#include "purchasing/purchasekind.h"

namespace
{

QString noProductText()
{
    return tr2(QStringLiteral("ยังไม่ได้ใส่รายการสินค้า...."), QStringLiteral("No product data...."));
}

QString notEnoughToDeleteText()
{
    return tr2(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "),
               QStringLiteral("Cannot Delete... Product not enought."));
}

// Text that does not parse becomes zero, so a caller that must tell a typing error from a real 0
// has to test the text itself, as check does with IsNumber.
Money amountOf(const QString &text)
{
    return Money::parse(text).value_or(Money());
}

PurchaseLineSave::Result refused(const QString &message)
{
    PurchaseLineSave::Result r;
    r.status = PurchaseLineSave::Status::Refused;
    r.message = message;
    return r;
}

// check and save both take the lot from here, so the lot tested for duplicates is the one that
// gets stored.
QString lotOf(const PurchaseLineSaveInput &in)
{
    return docKindInfo(in.kind).isGoodsReceipt() ? in.lot : QString(); // purchase-order lines carry no lot
}

} // namespace

PurchaseLineSave::Result PurchaseLineSave::check(const QSqlDatabase &db, const PurchaseLineSaveInput &in)
{
    if (in.codeText.isEmpty() || in.line.pro_no.isEmpty() || !in.productPicked)
        return refused(noProductText());
    const QString lot = lotOf(in);
    PurchaseLineStore store(db, in.kind, in.typeVat);
    // The quantity has not been tested as a number yet: "abc" takes part as 0 here and, if the
    // store lets it pass, is turned down by the number loop below.
    switch (store.check(in.adding, in.line.pro_no, lot, in.oldQuantity, in.balance, amountOf(in.quantityText))) {
    case PurchaseLineStore::Check::NoProduct:
        return refused(noProductText());
    case PurchaseLineStore::Check::DuplicateLot:
        return refused(tr2(QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + in.line.pro_no + QStringLiteral("  ") +
                               lot + QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "),
                           QStringLiteral("Duplicate Lot-NO. or SN : ") + in.line.pro_no + QStringLiteral("  ") + lot +
                               QStringLiteral(" Cannot save... ")));
    case PurchaseLineStore::Check::QuantityShort:
        return refused(tr2(QStringLiteral("จำนวนไม่พอ..."), QStringLiteral("Quantity not enauge...")));
    case PurchaseLineStore::Check::Failed: {
        // Built by hand because refused() would set the wrong status and carry no database text.
        Result r;
        r.status = Status::Failed;
        r.message = PurchaseSaveFailedText();
        r.error = store.errorText();
        return r;
    }
    case PurchaseLineStore::Check::Ok:
        break;
    }
    // A box that holds no number would be stored as zero.
    for (const QString &t : {in.quantityText, in.amountText, in.discountText, in.unitPriceText})
        if (!IsNumber(t))
            return refused(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    // The sale prices become the product's: an empty box is 0, text that is no number is refused.
    if (docKindInfo(in.kind).isGoodsReceipt())
        for (const QString &t : in.salePriceTexts)
            if (!t.trimmed().isEmpty() && !IsNumber(t))
                return refused(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    Result ok;
    ok.status = Status::Ok;
    return ok;
}

PurchaseLineSave::Result PurchaseLineSave::save(const QSqlDatabase &db, const PurchaseLineSaveInput &in)
{
    // Runs again on the second call after NeedsLotDefault, so the database is asked afresh once
    // the user has answered.
    Result res = check(db, in);
    if (res.status != Status::Ok)
        return res;
    // Asked only after the checks pass and before anything is written. An answer holding an empty
    // string still counts as given; only an unset lotDefault brings the question.
    if (docKindInfo(in.kind).isGoodsReceipt() && in.adding && !in.lotDefault) {
        res.status = Status::NeedsLotDefault;
        return res;
    }

    // Works on a copy of the loaded line, so fields not set below, such as autoId, keep their
    // values on an edit.
    PurchaseLine l = in.line;
    l.cut_stock = in.productPicked ? in.cutStock : l.cut_stock;
    l.pro_qty = amountOf(in.quantityText);
    l.pro_unit = in.unit;
    try {
        l.warn_date = ExpiryDateForPeriod(in.today, in.expiryPeriod);
    } catch (const ConversionError &) {
        // A period that cannot be converted does not stop the save; the line gets the day of the
        // save instead.
        l.warn_date = in.today;
    }
    l.unit_price = amountOf(in.unitPriceText);
    l.discount = amountOf(in.discountText);
    l.exp_date = in.expDate;
    if (docKindInfo(in.kind).isGoodsReceipt()) {
        for (int i = 0; i < 5; ++i) {
            const Money v = amountOf(in.salePriceTexts[i]);
            // A negative sale price is stored as zero: "-5" gives 0, while "12.50" stays 12.50.
            l.salePrices[i] = v.isNegative() ? Money() : v;
        }
    }
    l.attrib = lotOf(in);
    l.attrib2 = in.lot2;
    l.inv_no = in.docNumber;
    l.inv_date = in.docDate;
    l.inv_time = in.docTime;
    l.cust_no = in.supplierNo;
    // Starting values for a new line only; an edited line keeps the billing, status and office
    // fields it was loaded with.
    if (in.adding) {
        l.earn = Money::fromInt(1);
        l.v_status = QStringLiteral("0");
        l.s_price = Money();
        l.fg_bill = 0;
        l.p_bill.clear();
        l.of_no = in.officeCode;
    }
    PurchaseLineStore store(db, in.kind, in.typeVat);
    // Without an answer, as on an edit, the product's present default lot is passed on.
    if (!store.save(in.adding, l, in.lotDefault.value_or(in.productLotDefault), in.billDiscount, &res.totals)) {
        res.status = Status::Failed;
        res.message = PurchaseSaveFailedText();
        res.error = store.errorText();
        return res;
    }
    res.status = Status::Ok;
    // Taken after the store has run, so a new line carries the autoId that remove needs later.
    res.saved = l;
    return res;
}

PurchaseLineSave::Result PurchaseLineSave::checkRemove(const QSqlDatabase &db, int kind, const QString &typeVat,
                                                       const PurchaseLine &line)
{
    Result res;
    res.status = Status::Ok;
    if (!docKindInfo(kind).isGoodsReceipt())
        return res;
    PurchaseLineStore store(db, kind, typeVat);
    bool ok = true;
    // The separate flag keeps a failed query from being read as a stock of zero.
    const Money rest = store.remainingQuantity(line.pro_no, line.attrib, &ok);
    if (!ok) {
        res.status = Status::Failed;
        res.message = PurchaseSaveFailedText();
        res.error = store.errorText();
    } else if (rest < line.pro_qty) {
        // The whole line must still be in stock: with 5 left a line of 8 is refused, with 8 left
        // it may go.
        res.status = Status::NotEnoughStock;
        res.message = notEnoughToDeleteText();
    }
    return res;
}

PurchaseLineSave::Result PurchaseLineSave::remove(const QSqlDatabase &db, int kind, const QString &typeVat,
                                                  const PurchaseLine &line, Money billDiscount)
{
    Result res;
    PurchaseLineStore store(db, kind, typeVat);
    // The store makes its own stock test, so NotEnoughStock can still come back after checkRemove
    // said Ok.
    switch (store.remove(line.autoId, line.inv_no, billDiscount, &res.totals)) {
    case PurchaseLineStore::DeleteResult::Deleted:
        res.status = Status::Ok;
        break;
    case PurchaseLineStore::DeleteResult::NotEnoughStock:
        res.status = Status::NotEnoughStock;
        res.message = notEnoughToDeleteText();
        break;
    // A line that is already gone is reported like a database error; the status does not tell the
    // two apart.
    case PurchaseLineStore::DeleteResult::NotFound:
    case PurchaseLineStore::DeleteResult::Failed:
        res.status = Status::Failed;
        res.message = tr2(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."),
                          QStringLiteral("Not Complete ... Try again."));
        res.error = store.errorText();
        break;
    }
    return res;
}
