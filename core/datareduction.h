#pragma once

#include "core/money.h"
#include "core/progressstep.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Shrinks the document tables: every goods receipt and sale dated on or before a cut-off is
// removed and each product's stock at that date is carried forward as one line of a single goods
// receipt. Everything happens in one transaction, so a failure or a cancel changes nothing. A
// receipt's lines go with their header: those dated after the cut-off, or not at all, too.
struct ReductionRequest {
    QString cutoff;         // yyyymmdd, Buddhist era
    QString number;         // the carry-forward goods receipt, e.g. MOUI3000001
    QString haveVat;        // "1": VAT-registered
    QString vatType;        // "1": prices include VAT
    QDate today;            // the carry-forward receipt's date
    int lockWaitMs = 60000; // SQLite: how long the run waits for the write lock before it gives up
};

// Rows dated on or before the cut-off, per table, and the products to carry forward.
struct ReductionCounts {
    qint64 receipts = 0;     // order0
    qint64 receiptLines = 0; // order1, with the lines that go with their header
    qint64 sales = 0;        // invoice
    qint64 saleLines = 0;    // invoice1
    qint64 products = 0;
};

struct LineTax {
    Money tax;
    Money total;
};

class QObject;
class QSqlQueryModel;

class DataReduction
{
public:
    // Every product for the window's grid: code, name and an empty stock column, with captions.
    static QSqlQueryModel *productModel(const QSqlDatabase &db, QObject *parent);
    // yyyymmdd of a "dd/mm/yyyy" text (both Buddhist era); empty when it is not of that form.
    static QString cutoffKey(const QString &thaiDate);
    // The confirmation question: the rows to delete per table and the carry-forward receipt.
    static QString confirmation(const ReductionCounts &counts, const QString &thaiDate, const QString &number);

    // "3" lump-sum tax, "4" VAT: the goods-receipt series of the shop's tax mode.
    static QString kindDigit(const QString &haveVat);
    // prefix (trimmed) + kind digit + "000001".
    static QString carryForwardNumber(const QString &prefix, const QString &kindDigit);

    // Why the cut-off cannot be used: eight digits, a real Buddhist-era date, before today.
    static QString cutoffRefusal(const QString &cutoff, const QDate &today);
    // Why the prefix cannot start a number: four characters, no blank.
    static QString prefixRefusal(const QString &prefix);

    static LineTax lineTax(Money amount, Money rate, const QString &haveVat, const QString &vatType);

    static qint64 productCount(const QSqlDatabase &db); // -1 when it cannot be read
    static bool count(const QSqlDatabase &db, const QString &cutoff, ReductionCounts &counts, QString *error = nullptr);

    // The date-key indexes the sums and deletes use (a database made before they were in the schema).
    static bool ensureDateIndexes(const QSqlDatabase &db, QString *error = nullptr);

    // Busy: the write lock could not be had in time (SQLite, other workstations writing): no data
    // error, nothing changed.
    enum class Outcome { Done, NothingToDo, NumberInUse, Busy, Cancelled, Failed };
    // progress is called with the products carried forward so far (0 while it waits for the
    // write lock); false cancels.
    static Outcome run(const QSqlDatabase &db, const ReductionRequest &request, const ReportProgress &progress = {},
                       QString *error = nullptr);
    // The user's message for an outcome.
    static QString message(Outcome outcome, const QString &number, const QString &error);
};
