#pragma once

#include "purchasing/purchaseheader.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The message of a purchase save that failed and was rolled back: try again.
QString PurchaseSaveFailedText();

// What the header boxes of the purchase form hold when Save is pressed.
struct PurchaseHeaderSaveInput {
    int kind = 3;
    bool adding = false;
    PurchaseHeader record; // as loaded (edit); ignored when adding
    QString dateText;      // the date box
    QString termText;      // the credit-term box
    QString staffName;     // the staff box
    QString supplierNo, supplierName, supplierCard;
    Money supplierDiscount;
    QString orderRef;
    QString dueDate; // the due date shown for the term
    QString officeCode, vatRateText, typeVat;
    QString time;                        // "HH:mm:ss" of the save, for a new document
    std::optional<QString> firstCounter; // the answer of the first-number prompt
};

// The header save of the purchase form, without widgets: the checks in the order the form shows
// them, the defaults of a new document, and the store's one transaction (number, header, series).
class PurchaseHeaderSave
{
public:
    enum class Status { Ok, Refused, NeedsFirstNumber, NumberUnusable, Failed };
    struct Result {
        Status status = Status::Refused;
        QStringList messages;      // to show, in order
        bool toHeaderPage = false; // the checks reached the header page (it is shown from then on)
        bool focusTerm = false;    // the term is not one of the accepted ones
        PurchaseHeader saved;      // after Ok
        // After Ok when adding: the header as stored, handed back by its insert, when the number
        // had no lines at the commit; unset when the save could not tell.
        std::optional<PurchaseHeader> stored;
        QString error; // database text after Failed
    };

    // Empty when the header may be saved; toHeaderPage and focusTerm as in Result.
    static QStringList validate(const PurchaseHeaderSaveInput &in, bool *toHeaderPage = nullptr,
                                bool *focusTerm = nullptr);
    // The messages about a typed first counter, in order; empty when it is usable.
    static QStringList checkFirstNumber(const QString &counter);
    // The whole save. NeedsFirstNumber: the series has no usable last number and no first counter
    // was given (or another user emptied it meanwhile): ask for one and call again. A save that
    // fails leaves nothing behind.
    static Result save(const QSqlDatabase &db, const PurchaseHeaderSaveInput &in);
};
