#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

// Document numbers: 4-character head of the kind (kelvosys PREFIXn), the kind digit, a 6-digit
// counter. The last number of each series is kept whole in the one row of `que`. Every form that
// numbers documents (sales, credit notes, goods receipts, purchase orders, quotations, the point of
// sale) goes through here so the series stay one.
struct DocumentSeries {
    int kind = -1;
    QString prefixColumn; // kelvosys column of the head
    QString digit;        // fifth character
    QString headerTable;  // where numbers of the series are stored
    QString lineTable;
    QString queColumn; // last number in que
    bool valid() const { return kind >= 0; }
};

struct SeriesState {
    bool ok = false;     // false on a database error
    QString head;        // prefix + kind digit
    QString last;        // stored last number
    bool usable = false; // the last number belongs to the head
    QString error;
};

// The number a new document of the kind gets: the counter after the stored last number, or the
// head + the typed first counter when the series has none.
struct NextNumber {
    bool ok = false;                // false on a database error
    QString number;                 // the computed number
    bool valid = false;             // the number can be stored
    bool needsFirstCounter = false; // the series has no usable last number and none was typed
    bool numberingFailed = false;   // the stored counter cannot go on (garbled, or past 999999)
    QString error;
};

// One more value a save needs, read by the statement that locks the series rather than by a
// round trip of its own: a scalar subquery with its named parameters.
struct SideRead {
    QString sql; // "(select ... where ... = :mName)"
    QList<std::pair<QString, QVariant>> binds;
    bool read = false; // the locked statement ran and found the counter row
    QVariant value;    // its result then (null when the subquery found no row)
};

class DocumentNumbering
{
public:
    static DocumentSeries series(int kind);
    // Head of the kind's series (prefix + digit), read from kelvosys; empty on error.
    static QString seriesHead(const QSqlDatabase &db, int kind, QString *error = nullptr);
    // The stored last number of the kind. Call inside the saving transaction: the row is locked
    // (PostgreSQL FOR UPDATE, SQL Server UPDLOCK, SQLite's BEGIN IMMEDIATE) so two tills cannot
    // read the same last number.
    static std::optional<QString> readLast(const QSqlDatabase &db, int kind, QString *error = nullptr);
    // seriesHead() and readLast() in one statement, the que row locked as readLast() locks it:
    // nullopt when either cannot be read (*head then empty when the prefix is missing). side, when
    // given, is read by the same statement.
    static std::optional<QString> readHeadAndLast(const QSqlDatabase &db, int kind, QString *head,
                                                  QString *error = nullptr, SideRead *side = nullptr);
    // A last number belongs to the series when its first five characters are the head.
    static bool isUsable(const QString &head, const QString &lastNumber);
    // head + counter + 1, six digits; empty when the last number is unusable or the counter is
    // not six digits or would pass 999999.
    static QString nextAfter(const QString &head, const QString &lastNumber);
    // head + a typed first counter; empty unless the counter is six digits, not negative.
    static QString firstNumber(const QString &head, const QString &counter);
    // Writes the new last number of the kind's series (same transaction as the header insert).
    static bool store(const QSqlDatabase &db, int kind, const QString &number, QString *error = nullptr);
    // After a deletion: every series column := the highest number still stored; the reserved
    // series are emptied. Not in a transaction of its own: call inside the deleting transaction,
    // which then holds the `que` row lock until it commits.
    static bool resetAll(const QSqlDatabase &db, QString *error = nullptr);
    // The series as it stands (no lock): whether a new number needs the first-number prompt.
    static SeriesState readSeries(const QSqlDatabase &db, int kind);
    // The next number of the kind's series: the counter after the stored last number, or head +
    // the typed first counter when the series has none. Call inside the saving transaction: the
    // last number is read under the series row lock, so two tills never compute the same number.
    static NextNumber next(const QSqlDatabase &db, int kind, const std::optional<QString> &firstCounter,
                           SideRead *side = nullptr);
    // "TEMP" + 0..999998: the number an unsaved new document shows.
    static QString tempNumber();
};
