#include "sales/headersave.h"

#include "core/clock.h"
#include "core/documentkind.h"
#include "core/documentnumbering.h"
#include "core/documenttotals.h"
#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/creditnotemessages.h"
#include "sales/lineamounts.h"
#include "sales/paymentterms.h"
#include "sales/salesmessages.h"

#include <QHash>
#include <QTime>

namespace
{

bool validDate(const QString &text)
{
    try {
        return IsValidThaiDate(text);
    } catch (const ConversionError &) {
        return false;
    }
}

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A whole number, optionally signed, as the counter check reads it.
bool isWholeNumber(const QString &s)
{
    const QString t = s.trimmed();
    return allDigits(t.startsWith(u'-') || t.startsWith(u'+') ? t.mid(1) : t);
}

// hh:mm:ss, as PadEightWithZero of "H:mm:ss" gives it, without a format string to read.
QString timeOfDay(const QTime &t)
{
    const int parts[3] = {t.hour(), t.minute(), t.second()};
    QString s(8, u':');
    for (int i = 0; i < 3; ++i) {
        s[i * 3] = QChar(u'0' + parts[i] / 10);
        s[i * 3 + 1] = QChar(u'0' + parts[i] % 10);
    }
    return s;
}

} // namespace

bool HeaderSave::isKnownTerm(const QString &term)
{
    if (PaymentTerms::known().contains(term))
        return true;
    const QString t = term.trimmed();
    return t == QStringLiteral("120 ว.") || t == QLatin1String("120 D.");
}

bool HeaderSave::isCreditNoteTerm(const QString &term)
{
    static const QStringList thai = {
        QStringLiteral("สด"),     QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."),  QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."),  QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
    static const QStringList english = {
        QStringLiteral("Cash"),   QStringLiteral("3 D."),  QStringLiteral("7 D."),  QStringLiteral("15 D."),
        QStringLiteral("30 D."),  QStringLiteral("45 D."), QStringLiteral("60 D."), QStringLiteral("90 D."),
        QStringLiteral("120 D."), QStringLiteral("0 M."),  QStringLiteral("1 M."),  QStringLiteral("2 M."),
        QStringLiteral("3 M."),   QStringLiteral("4 M."),  QStringLiteral("5 M."),  QStringLiteral("6 M.")};
    if (uiLang() == UiLang::Thai)
        return thai.contains(term);
    if (UiIsEnglish())
        return english.contains(term);
    return !term.isEmpty();
}

bool HeaderSave::isCashTerm(const QString &term)
{
    const QString t = term.trimmed();
    return t == QStringLiteral("สด") || t == QLatin1String("Cash");
}

namespace
{

// The staff look-up of StaffNoByName as a scalar subquery: null when no row has the name, '' for a
// row without a number (StaffNoByName's empty text).
SideRead staffNoRead(const QSqlDatabase &db, const QString &name)
{
    // The text made once per database kind: every new document's save runs it.
    static thread_local QHash<QString, QString> texts;
    auto sql = texts.constFind(db.driverName());
    if (sql == texts.cend())
        sql = texts.insert(
            db.driverName(),
            QStringLiteral("(%1)").arg(Dialect::of(db).limitSelect(
                QStringLiteral(
                    " coalesce(sale_no, '') from sale where upper(sale_name) = upper(:mSale_Name) order by sale_no "),
                1)));
    SideRead r;
    r.sql = *sql;
    r.binds = {{QStringLiteral(":mSale_Name"), name.trimmed()}};
    return r;
}

} // namespace

std::optional<QString> HeaderSave::StaffNoByName(const QSqlDatabase &db, const QString &name)
{
    const Dialect d = Dialect::of(db);
    Query q(db,
            d.limitSelect(
                QStringLiteral(" sale_no from sale where upper(sale_name) = upper(:mSale_Name) order by sale_no "), 1));
    q.bind(QStringLiteral(":mSale_Name"), name.trimmed());
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.text(0);
}

QString HeaderSave::billingKey(const QString &dueDate, const QString &number, const QString &customerNo)
{
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + number.mid(4, 1) + customerNo;
}

QStringList HeaderSave::check(const HeaderSaveInput &in, bool *focusTerm)
{
    if (focusTerm)
        *focusTerm = false;
    if (!validDate(in.dateText))
        return {SalesMsg::badDate()};
    if (in.termText.trimmed().isEmpty())
        return {SalesMsg::emptyTerm()};
    if (in.salesName.trimmed().isEmpty())
        return {SalesMsg::badSales()};
    QStringList msgs;
    const bool creditNote = docKindOf(in.kind) == DocKind::CreditNote;
    if (creditNote ? !isCreditNoteTerm(in.termText) : !isKnownTerm(in.termText)) {
        msgs << SalesMsg::badTerm();
        if (focusTerm)
            *focusTerm = true;
    }
    if (in.customerNo.trimmed().isEmpty())
        msgs << SalesMsg::noCustomer();
    return msgs;
}

QStringList HeaderSave::validate(const QSqlDatabase &db, const HeaderSaveInput &in, bool *focusTerm, QString *staffNo)
{
    const QStringList msgs = check(in, focusTerm);
    if (!msgs.isEmpty())
        return msgs;
    // A name that no staff row has is refused rather than stored with somebody else's number.
    const auto no = in.staffNo ? in.staffNo : StaffNoByName(db, in.salesName);
    if (!no)
        return {SalesMsg::badSales()};
    if (staffNo)
        *staffNo = *no;
    return {};
}

QStringList HeaderSave::checkFirstNumber(const QString &counter)
{
    QStringList m;
    if (!isWholeNumber(counter))
        m << SalesMsg::firstNotNumber();
    if (counter.size() != 6)
        m << SalesMsg::firstNotSix();
    return m;
}

HeaderSave::Result HeaderSave::save(const QSqlDatabase &db, const HeaderSaveInput &in)
{
    Result res;
    res.messages = check(in, &res.focusTerm);
    if (!res.messages.isEmpty())
        return res;
    const bool adding = in.mode == EditMode::Add;
    // A new document's staff number is read by the statement that locks the series; any other
    // save looks it up first, as validate() does.
    const bool counterRefused =
        adding && in.firstCounter && (in.firstCounter->size() != 6 || !allDigits(*in.firstCounter));
    const bool staffWithSeries = adding && !in.staffNo && !counterRefused;
    QString staffNo;
    if (!staffWithSeries) {
        res.messages = validate(db, in, nullptr, &staffNo);
        if (!res.messages.isEmpty())
            return res;
    }

    const bool editing = in.mode == EditMode::Edit;
    const bool creditNote = docKindOf(in.kind) == DocKind::CreditNote;
    // The credit-note window words these in English too, and its numbering message in Thai always.
    const QString unusable = creditNote ? CreditNoteMsg::numberUnusable() : SalesMsg::numberUnusable();
    const QString locked = creditNote
                               ? tr2(SalesMsg::saveLocked(), QStringLiteral("Cannot save data ... Do it again..."))
                               : SalesMsg::saveLocked();
    const QString numbering = creditNote ? CreditNoteMsg::numberingFailed() : SalesMsg::numberingFailed();
    auto refuseNumber = [&res, &unusable, &numbering](bool numberingFailed) {
        res.status = Status::NumberUnusable;
        if (numberingFailed && !numbering.isEmpty())
            res.messages << numbering;
        res.messages << unusable;
        return res;
    };
    // A typed first counter that cannot be a number is refused before anything is written.
    if (adding && in.firstCounter) {
        const QString &c = *in.firstCounter;
        if (!isWholeNumber(c))
            return refuseNumber(true);
        if (c.size() != 6 || c.startsWith(u'-') || !allDigits(c))
            return refuseNumber(false);
    }

    DocumentHeaderRecord r = in.record;
    if (!adding)
        r.inv_no = in.shownNumber;
    r.cust_no = in.customerNo;
    r.cust_name = in.customerName;
    r.cust_card = in.customerCard;
    r.sale_no = staffNo;
    r.sale_name = in.salesName;
    r.ref_order = in.orderRef;
    r.fg_ok = isCashTerm(in.termText) ? 1 : 0;
    r.cust_disc = in.customerDiscount;
    r.cust_cre = in.termText;
    r.fg_bill = 0;
    if (adding || editing) {
        r.inv_date = in.dateText;
        r.due_date = DueDateForTerm(in.dateText.trimmed(), in.termText.trimmed());
    }
    r.earn = in.deposit;
    r.remark = in.remark.trimmed().left(120);
    if (adding) {
        // A new document takes today's rate; a stored one keeps the rate it was written with.
        r.tax_rate = Money::fromString(in.vatRateText);
        r.of_no = in.officeCode;
        r.inv_type = QString::number(in.kind);
        r.inv_time = timeOfDay(Clock::now().time());
    }
    // Editing keeps of_no as stored: another branch's document stays that branch's.

    Transaction tx(db);
    if (!tx.isActive()) {
        res.status = Status::Failed;
        res.error = tx.errorText();
        res.messages << locked;
        return res;
    }
    if (adding) {
        SideRead staff;
        if (staffWithSeries)
            staff = staffNoRead(db, in.salesName);
        const NextNumber n = DocumentNumbering::next(db, in.kind, in.firstCounter, staffWithSeries ? &staff : nullptr);
        if (staffWithSeries && n.ok) {
            // No counter row: the statement found nothing to read the name beside.
            const std::optional<QString> no =
                staff.read ? (staff.value.isNull() ? std::nullopt : std::optional(staff.value.toString()))
                           : StaffNoByName(db, in.salesName);
            if (!no) {
                res.messages = {SalesMsg::badSales()};
                return res; // refused: the transaction rolls back untouched
            }
            r.sale_no = *no;
        }
        res.nextNumber = n.number;
        res.numberValid = n.valid;
        if (!n.ok) {
            res.status = Status::Failed;
            res.error = n.error;
            res.seriesUnreadable = true;
            res.messages << locked;
            return res;
        }
        if (n.needsFirstCounter) {
            res.status = Status::NeedsFirstNumber;
            return res;
        }
        if (!n.valid)
            return refuseNumber(n.numberingFailed);
        r.inv_no = n.number;
    }
    if (r.inv_no.isEmpty())
        return refuseNumber(false);

    const bool converting = adding && in.ConvertingQuotation;
    // A new document has no lines yet: its insert tells whether its number has any all the same,
    // so that no read of its own is needed, and the row it wrote is the row stored.
    const bool insertTells = adding && !converting && Dialect::of(db).writesReturnRows();
    // The kind table says how the form totals its lines and whether the bill discount counts.
    const DocKindInfo &k = docKindInfo(in.kind);
    auto takeTotals = [&](const QList<TotalsLine> &lines) {
        const DocumentFigures<Money> t = computeTotals(k.formTotals, {totalsClassOf(in.kind), vatPricingOf(in.typeVat)},
                                                       lines, k.billDiscount ? in.billDiscount : Money());
        r.total = t.sum;
        r.tax = t.vat;
        r.sum_total = t.grand;
        r.discount = k.billDiscount ? t.billDiscount : Money();
    };
    if (insertTells) {
        takeTotals({});
    } else if (adding || editing) {
        // The totals of the stored lines (none yet for a new document).
        QString linesError;
        const auto lines = TotalsLine::read(db, k.lineTable, r.inv_no, &linesError);
        if (!lines) {
            res.status = Status::Failed;
            res.error = linesError;
            res.messages << locked;
            return res;
        }
        takeTotals(*lines);
    }
    if (converting) {
        r.tax_rate = in.ConvertingQuotation->tax_rate;
        r.total = in.ConvertingQuotation->total;
        r.discount = in.ConvertingQuotation->discount;
        r.tax = in.ConvertingQuotation->tax;
        r.sum_total = in.ConvertingQuotation->sum_total;
    }
    r.p_bill = billingKey(r.due_date, r.inv_no, r.cust_no);

    QString err;
    bool ok = true;
    if (insertTells) {
        bool hasLines = false;
        ok = DocumentHeaderStore::insertCountingLines(db, in.kind, r, &hasLines, &err);
        if (ok && hasLines) {
            // Lines already stored under the number: the header totals them, as a read of the
            // lines before the insert would have.
            const auto lines = TotalsLine::read(db, k.lineTable, r.inv_no, &err);
            ok = bool(lines);
            if (ok) {
                takeTotals(*lines);
                ok = DocumentHeaderStore::writeTotals(db, in.kind, r.inv_no, r.total, r.discount, r.tax, r.sum_total,
                                                      &err);
            }
        } else if (ok) {
            res.stored = r;
        }
        ok = ok && DocumentNumbering::store(db, in.kind, r.inv_no, &err);
    } else if (adding) {
        ok = DocumentHeaderStore::insert(db, in.kind, r, &err) &&
             DocumentNumbering::store(db, in.kind, r.inv_no, &err) &&
             (!converting || !in.ConvertingQuotation->writeLines || in.ConvertingQuotation->writeLines(r, &err));
    } else if (editing) {
        ok = DocumentHeaderStore::update(db, in.kind, r, &err);
    }
    if (ok && adding && creditNote) {
        // The header record has no birth date; a credit note keeps the customer's.
        Query b(db, QStringLiteral(" update invoice set cust_birth = :pcust_birth where inv_no = :pinv_no "));
        b.bind(QStringLiteral(":pcust_birth"), in.customerBirth).bind(QStringLiteral(":pinv_no"), r.inv_no);
        ok = b.exec();
        if (!ok)
            err = b.errorText();
    }
    if (!ok || !tx.commit()) {
        res.status = Status::Failed;
        res.error = ok ? tx.errorText() : err;
        res.messages << locked;
        res.stored.reset();
        return res;
    }
    res.status = Status::Ok;
    res.saved = r;
    return res;
}
