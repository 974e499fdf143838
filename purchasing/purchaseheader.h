#pragma once

#include "core/documentrecord.h"
#include "core/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A purchase document's header (order0 / tmpord): the 34 shared columns; remark stays empty.
using PurchaseHeader = TradeHeaderRecord;

// One row of the search list.
struct PurchaseListRow {
    QString invNo, invDate, custName;
};

// Billing key: "0" + the Buddhist year's last two digits of the due date + its month + the kind
// digit of the number + the supplier number.
QString PurchaseBillingKey(const QString &dueDate, const QString &invNo, const QString &custNo);

// Headers of one purchase kind: the series, moving through it by number, numbering, save and
// deletion. Every value is a bound parameter.
class PurchaseHeaderStore
{
public:
    enum class SaveResult {
        Saved,
        NeedFirstNumber, // the series has no usable last number: ask for the first one and save again
        BadNumber,       // the counter is exhausted or the first number is no 6-digit counter
        Failed           // database error, rolled back (a duplicate number lands here too)
    };
    enum class DeleteResult { Deleted, HasLines, Failed };

    PurchaseHeaderStore(const QSqlDatabase &db, int kind);

    int kind() const { return m_kind; }
    // Prefix + kind digit from kelvosys, read once.
    QString seriesHead();

    int count();
    // Navigation by number, not by row offset: a document saved or deleted by another user
    // does not shift the one shown.
    std::optional<QString> firstKey();
    std::optional<QString> lastKey();
    std::optional<QString> nextKey(const QString &current);
    std::optional<QString> priorKey(const QString &current);
    int positionOf(const QString &invNo); // 0-based place in the series
    // count(), positionOf() and whether priorKey() and nextKey() find a number, in one read; all
    // zero and false when it fails, as each of them gives then.
    struct Place {
        int count = 0;
        int position = 0;
        bool hasPrior = false, hasNext = false;
    };
    Place placeOf(const QString &invNo);
    bool exists(const QString &invNo);

    std::optional<PurchaseHeader> load(const QString &invNo);
    // column: inv_no, inv_date or cust_name; prefix empty lists the whole series.
    QList<PurchaseListRow> search(const QString &column, const QString &prefix);

    // Does the series still lack a usable last number? A look without lock; nullopt when it cannot
    // be read. The save reads it again under its lock (saveNew answers NeedFirstNumber).
    std::optional<bool> seriesIsNew();
    // New header: the number is taken under the row lock of que inside the transaction that
    // inserts the header; firstCounter is the 6-digit counter asked for a new series (used only
    // when the series is still new under the lock). Sets header.invNo.
    // staffName, when given, sets header.sale_no to the number StaffNoForName gives that name, read
    // by the statement that locks the series.
    SaveResult saveNew(PurchaseHeader &header, const QString &firstCounter = {},
                       const std::optional<QString> &staffName = std::nullopt);
    // After saveNew() saved: the header as stored, handed back by its insert, when its number had no
    // lines at the commit; unset otherwise or where the database cannot hand rows back.
    const std::optional<PurchaseHeader> &storedNew() const { return m_storedNew; }
    // Existing header: the 34 columns, with the totals recomputed from its lines.
    SaveResult saveEdit(PurchaseHeader &header, const QString &typeVat);

    bool hasLines(const QString &invNo);
    // Deletes a header without lines and resets every counter of que, in one transaction.
    DeleteResult remove(const QString &invNo);

    QString errorText() const { return m_error; }

private:
    std::optional<QString> oneKey(const QString &where, const QString &order, const QString &key);
    bool writeHeader(const PurchaseHeader &h, bool insert);
    bool insertReturning(const PurchaseHeader &h, PurchaseHeader *stored, bool *hasLines);

    QSqlDatabase m_db;
    int m_kind;
    QString m_head;
    QString m_error;
    std::optional<PurchaseHeader> m_storedNew;
};
