#pragma once

#include "platform/db/dialect.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The statement pieces every report window writes the same way: the date-range filter on the
// stored "dd/mm/yyyy" text, the series digit of a document number and the office filter.
namespace ReportSql
{

// A picker's date as the yyyymmdd text the date filter compares (Buddhist-era year).
QString dateBound(const QDate &date);
// "dd/mm/yyyy" -> "yyyymmdd"; a text that is not ten characters long gives "".
QString dateBound(const QString &thaiDate);

// "<yyyymmdd of column> between :begin and :end". The cut is Dialect::yyyymmdd verbatim: the
// schema's expression indexes hold exactly that expression, so the filter stays an index range.
QString dateBetween(const Dialect &dialect, const QString &column, const QString &beginParam, const QString &endParam);
// "<yyyymmdd of column> < :begin"
QString dateBefore(const Dialect &dialect, const QString &column, const QString &beginParam);

// "substr(column,5,1) = 'd'" for a series digit chosen by the program (never user text).
QString seriesIs(const Dialect &dialect, const QString &docNoColumn, QChar digit);

// The series digit of one side: purchases "3"/"4", sales "1"/"2", by the VAT flag "0"/"1";
// a null QChar for any other flag (no series condition).
QChar seriesDigit(bool sales, const QString &vatFlag);

// Appends one element of a PostgreSQL array literal: NULL bare (what the driver binds as NULL),
// anything else double-quoted with
// backslash and quote escaped, so no value (commas, braces, quotes, blanks, the word NULL) can
// change the array's shape. A work table's rows then go to the server as one bound parameter a
// column, unpacked there by unnest().
void appendPgArrayElement(QString &out, const QVariant &value);
// The same for an element of a JSON array (SQLite's json_each): null, or the value's text as a
// JSON string, quote, backslash and control characters escaped.
void appendJsonElement(QString &out, const QVariant &value);

// A typed text as a statement parameter: an empty box is the empty text, never NULL (a null
// QString would bind as NULL and match nothing).
inline QString textParam(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace ReportSql

// A work table of the connection: a temporary table that shadows a business table of the same
// name and columns (Dialect::tempTable), made when the connection has none yet.
namespace ConnectionTable
{
// The name to use on this connection.
QString name(const QSqlDatabase &db, const QString &table);
bool prepare(const QSqlDatabase &db, const QString &table, QString *error = nullptr);
} // namespace ConnectionTable

// The office text of a report's office box -> the office value: "ทั้งหมด" or "All" give the empty
// value (all offices); any other text is trimmed. An empty value leaves the condition out.
QString BranchFilterValue(const QString &officeText);
