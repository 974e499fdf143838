#pragma once

#include "core/documentnumbering.h"
#include "core/editmode.h"
#include "sales/documentheader.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the header boxes of the trade-document form hold when Save is pressed.
struct HeaderSaveInput {
    int kind = 1;
    EditMode mode = EditMode::Normal;
    DocumentHeaderRecord record; // as loaded (edit) or as Add prepared it
    QString shownNumber;         // the number box
    QString dateText;            // the date box
    QString termText;            // the credit-term box, as shown
    QString salesName;           // the salesperson box
    QString customerNo, customerName, customerCard;
    QString customerBirth; // stored with a credit note only
    Money customerDiscount;
    QString orderRef, remark;
    Money deposit;
    Money billDiscount; // the typed bill discount
    QString typeVat;    // TYPE_VAT of the form
    QString officeCode;
    QString vatRateText;
    std::optional<QString> firstCounter; // the answer of the first-number prompt
    // The salesperson's number validate() already found for salesName: save() then does not look
    // the name up again.
    std::optional<QString> staffNo;

    // A quotation being turned into this new document: the header takes the quotation's totals in
    // place of the lines' (there are none yet), and writeLines stores the copied lines under the
    // new number inside the save's transaction, after the header and the series; false (error
    // set) rolls the whole save back.
    struct Conversion {
        Money tax_rate, total, discount, tax, sum_total;
        std::function<bool(const DocumentHeaderRecord &header, QString *error)> writeLines;
    };
    std::optional<Conversion> ConvertingQuotation; // mode "add" only
};

// The header save of the trade-document form, without widgets: checks, number, record, and one
// transaction that takes the number under a lock, writes the header and the series. Kind 0 is the
// credit-note window's save: its own list of terms, totals by the credit-note rules, the
// customer's birth date stored, and its failures worded in English too.
class HeaderSave
{
public:
    enum class Status { Ok, Refused, NeedsFirstNumber, NumberUnusable, Failed };
    struct Result {
        Status status = Status::Refused;
        QStringList messages;       // to show, in order
        bool focusTerm = false;     // the term check failed
        DocumentHeaderRecord saved; // after Ok
        // After Ok in mode "add": the header as the database stored it (the row written, which the
        // database keeps as given), when its insert found no lines of the number; unset when the
        // save could not tell.
        std::optional<DocumentHeaderRecord> stored;
        QString error;                 // database text after Failed
        QString nextNumber;            // mode "add": the number computed for the document
        bool numberValid = false;      // mode "add": that number could be stored
        bool seriesUnreadable = false; // mode "add": the prefix or the last number could not be read
    };

    // Steps 1-4 of the save without the database: date, term, salesperson given, customer.
    static QStringList check(const HeaderSaveInput &in, bool *focusTerm = nullptr);
    // check() and the salesperson look-up; empty when the header may be saved.
    static QStringList validate(const QSqlDatabase &db, const HeaderSaveInput &in, bool *focusTerm = nullptr,
                                QString *staffNo = nullptr);
    static bool isKnownTerm(const QString &term);
    // The terms a credit note accepts (a shorter list): Thai with UiLanguage "0", English with
    // "1", any non-empty text otherwise.
    static bool isCreditNoteTerm(const QString &term);
    static bool isCashTerm(const QString &term);
    // sale_no of the staff member with that name (case-insensitive); nullopt when none has it.
    static std::optional<QString> StaffNoByName(const QSqlDatabase &db, const QString &name);
    // "0" + year and month of the due date + kind digit + customer code.
    static QString billingKey(const QString &dueDate, const QString &number, const QString &customerNo);

    // The messages about a typed first counter, in order.
    static QStringList checkFirstNumber(const QString &counter);

    // The whole save. Mode "add" takes the next number inside the transaction (row lock on que),
    // so two tills never store one number; a duplicate that still happens fails on the key and
    // rolls back. NeedsFirstNumber: the series has no usable last number and no first counter was
    // given — ask for one and call again.
    static Result save(const QSqlDatabase &db, const HeaderSaveInput &in);
};
