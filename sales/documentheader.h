#pragma once

#include "core/documentrecord.h"
#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The header row as the sale form holds it (the customer's birth date it only reads is not part).
using DocumentHeaderRecord = TradeHeaderRecord;

class DocumentHeaderStore
{
public:
    // The stored header of a number; nullopt when there is none (error set on a database error).
    static std::optional<DocumentHeaderRecord> load(const QSqlDatabase &db, int kind, const QString &invNo,
                                                    QString *error = nullptr);
    static bool insert(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error = nullptr);
    // insert() that tells, in the same statement, whether the kind's line table holds lines of its
    // number. Only where Dialect::writesReturnRows(). The row stored is r itself: the database
    // fills no column of its own and keeps every value written as it was given.
    static bool insertCountingLines(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, bool *hasLines,
                                    QString *error = nullptr);
    // Updates every column of the row keyed by r.inv_no. False when no row was changed.
    static bool update(const QSqlDatabase &db, int kind, const DocumentHeaderRecord &r, QString *error = nullptr);
    // total, discount, tax, sum_total of one header.
    static bool writeTotals(const QSqlDatabase &db, int kind, const QString &invNo, Money net, Money billDiscount,
                            Money vat, Money grand, QString *error = nullptr);
};
