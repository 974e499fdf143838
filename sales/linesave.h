#pragma once

#include "core/documentrecord.h"
#include "core/editmode.h"
#include "core/mixpricing.h"
#include "core/money.h"
#include "sales/lineamounts.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The line being entered or changed.
using DocumentLine = TradeLineRecord;

// The totals of a stored document, read from its lines.
class DocumentTotalsStore
{
public:
    static std::optional<DocumentTotals> compute(const QSqlDatabase &db, int kind, const QString &number,
                                                 const QString &typeVat, Money billDiscount, Money deposit,
                                                 QString *error = nullptr);
    // compute() and write total, discount, tax, sum_total of the header.
    static std::optional<DocumentTotals> rewrite(const QSqlDatabase &db, int kind, const QString &number,
                                                 const QString &typeVat, Money billDiscount, Money deposit,
                                                 QString *error = nullptr);
};

struct LineSaveInput {
    int kind = 1;
    QString typeVat = QStringLiteral("0");
    QString autoMix;               // AUTO_MIX of the settings row: "1" reprices mixed-item groups
    EditMode mode = EditMode::Add; // Edit changes the line; anything else adds one
    QString docNumber, branch, docDate, docTime, customerNo;
    DocumentLine line;    // line.autoId names the stored line when editing
    QString nonStockName; // an item not kept in stock: its typed name (pro_no is ignored)
    Money billDiscount, deposit;
};

// The document's lines as the sale form's grid shows them, one list of values per line as the
// database gives them: pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, discount, price,
// auto, in the order entered.
using DocumentLineRows = QList<QList<QVariant>>;

// Saving one line of a trade document: the stock check again under a lock on the product, the
// line, the repricing of its mixed-item group and the header totals, all in one transaction.
class LineSave
{
public:
    enum class Status { Ok, NoProduct, ProductNotFound, OtherProduct, NotEnough, Failed };
    struct Result {
        Status status = Status::Failed;
        QString message;
        qint64 autoId = 0; // the saved line
        DocumentTotals totals;
        // After Ok: the document's lines as the save read them for its totals, so that the grid
        // need not read them again.
        std::optional<DocumentLineRows> lines;
        QString error;
    };
    static Result save(const QSqlDatabase &db, const LineSaveInput &in);
    // The document's lines in the columns of DocumentLineRows; nullopt on a database error.
    static std::optional<DocumentLineRows> lineRows(const QSqlDatabase &db, int kind, const QString &number,
                                                    QString *error = nullptr);

    // Deletes one line, reprices what is left of its mixed-item group (autoMix "1") and rewrites
    // the header totals, in one transaction.
    static Result remove(const QSqlDatabase &db, int kind, const QString &typeVat, const QString &docNumber,
                         qint64 autoId, Money billDiscount, Money deposit, const QString &autoMix = {});

    // Reprices the lines of a mixed-item group of the document with the sale form's line
    // arithmetic, inside the caller's transaction.
    static MixPricing::Outcome ApplyMixPricing(const QSqlDatabase &db, int kind, const QString &typeVat,
                                               const QString &docNumber, const QString &group);
};
