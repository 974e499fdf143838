#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The stored amounts of one line for a unit price.
struct LineMoney {
    Money price; // quantity x unit price less the line discount
    Money tax;
    Money total;
};

// Mixed-item pricing: the lines of one group (pro_mix) on a document count together against the
// group's quantity tiers (scale_mix pro_qty1..pro_qty3). At a tier every line of the group takes
// its product's price for that tier (price1_mix..price3_mix); below the first tier every line
// takes its product's ordinary level (pro_sprice, pro_sp2..pro_sp5 by scale1..scale5) for the
// product's whole quantity on the document. The trade-document form and the point of sale both
// reprice through here; each passes its own line arithmetic.
class MixPricing
{
public:
    // How the calling program works out a line from quantity, unit price, discount per cent and
    // tax rate (its rounding and its VAT rule for the kind).
    using LineRule = std::function<LineMoney(Money qty, Money unitPrice, Money discountPct, Money taxRate)>;

    struct Request {
        int kind = 1;      // the document kind: its line table
        QString docNumber; // inv_no of the lines
        QString group;     // pro_mix of the line just entered, changed or deleted
        LineRule amounts;
    };
    struct Outcome {
        bool ok = true;
        int linesChanged = 0; // lines whose stored values were rewritten
        QString error;
    };

    // Runs inside the caller's transaction (the line's own save and the header rewrite belong to
    // it), so a failure here fails the whole change. A group without a scale_mix row, or whose first
    // tier is not above 0, has no tier: its lines keep their prices.
    static Outcome ApplyMixPricing(const QSqlDatabase &db, const Request &request);

    // Sum of pro_qty of the document's lines of the group, exact to four decimals; 0 when none.
    static std::optional<Money> MixGroupQuantityOnBill(const QSqlDatabase &db, int kind, const QString &docNumber,
                                                       const QString &group, QString *error = nullptr);
    // Sum of the document's lines of the product, each pro_qty rounded to a whole number (halves
    // to even): 2.5 counts 2, 3.5 counts 4.
    static std::optional<Money> ProductQuantityOnBill(const QSqlDatabase &db, int kind, const QString &docNumber,
                                                      const QString &proNo, QString *error = nullptr);

    // The tier a group quantity reaches (1..3) against tiers t1..t3; 0 below the first. A tier
    // whose quantity is not above 0 is not defined and is never reached.
    static int tierFor(Money quantity, Money t1, Money t2, Money t3);
};
