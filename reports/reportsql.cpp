/*
 * Builds the small pieces of SQL text that report queries share and prepares temporary work
 * tables. The filter helpers return conditions around a column name and a placeholder, so the
 * values are bound separately by the caller; the date and office helpers turn screen input into
 * such values. The two append functions write one list element at a time into the caller's string
 * and leave separators and brackets to the caller.
 */
#include "reports/reportsql.h"

#include "core/tovifunc.h"
#include "platform/db/query.h"

#include <algorithm>

namespace ReportSql
{

QString dateBound(const QDate &date)
{
    return dateBound(FormatThaiDate(date));
}

QString dateBound(const QString &thaiDate)
{
    if (thaiDate.size() != 10)
        return {};
    // Year, month, day order makes text order equal date order: "05/03/2567" becomes "25670305".
    // The length test guards the cut positions, not that they hold digits.
    return thaiDate.mid(6, 4) + thaiDate.mid(3, 2) + thaiDate.mid(0, 2);
}

QString dateBetween(const Dialect &dialect, const QString &column, const QString &beginParam, const QString &endParam)
{
    return dialect.yyyymmdd(column) + QStringLiteral(" between ") + beginParam + QStringLiteral(" and ") + endParam;
}

QString dateBefore(const Dialect &dialect, const QString &column, const QString &beginParam)
{
    return dialect.yyyymmdd(column) + QStringLiteral(" < ") + beginParam;
}

QString seriesIs(const Dialect &dialect, const QString &docNoColumn, QChar digit)
{
    return dialect.substr(docNoColumn, 5, 1) + QStringLiteral(" = '") + digit + u'\'';
}

QChar seriesDigit(bool sales, const QString &vatFlag)
{
    if (vatFlag == QLatin1String("0"))
        return sales ? u'1' : u'3';
    if (vatFlag == QLatin1String("1"))
        return sales ? u'2' : u'4';
    // Test for this null QChar before calling seriesIs, which would write it into the literal.
    return {};
}

void appendPgArrayElement(QString &out, const QVariant &value)
{
    // NULL as the driver binds it: an empty variant, or a null text inside one.
    if (value.isNull() ||
        (value.typeId() == QMetaType::QString && static_cast<const QString *>(value.constData())->isNull())) {
        out += QLatin1String("NULL");
        return;
    }
    const QString text = value.toString();
    out += u'"';
    if (!text.contains(u'"') && !text.contains(u'\\')) {
        out += text; // most values: nothing to escape, appended whole
    } else {
        for (const QChar ch : text) {
            if (ch == u'"' || ch == u'\\')
                out += u'\\';
            out += ch;
        }
    }
    out += u'"';
}

void appendJsonElement(QString &out, const QVariant &value)
{
    // The second test is needed because in Qt 6 a variant holding a null QString does not itself
    // count as null.
    if (value.isNull() ||
        (value.typeId() == QMetaType::QString && static_cast<const QString *>(value.constData())->isNull())) {
        out += QLatin1String("null");
        return;
    }
    const QString text = value.toString();
    out += u'"';
    const auto plain = [](QChar ch) { return ch.unicode() >= 0x20 && ch != u'"' && ch != u'\\'; };
    // all_of is true for an empty text, so it is written as "" and stays distinct from null.
    if (std::all_of(text.begin(), text.end(), plain)) {
        out += text;
    } else {
        for (const QChar ch : text) {
            if (plain(ch)) {
                out += ch;
            } else if (ch == u'"' || ch == u'\\') {
                out += u'\\';
                out += ch;
            } else {
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            }
        }
    }
    out += u'"';
}

} // namespace ReportSql

QString BranchFilterValue(const QString &officeText)
{
    if (officeText == QStringLiteral("ทั้งหมด") || officeText == QLatin1String("All"))
        return {};
    return officeText.trimmed();
}

namespace ConnectionTable
{

QString name(const QSqlDatabase &db, const QString &table)
{
    return Dialect::of(db).tempTable(table);
}

bool prepare(const QSqlDatabase &db, const QString &table, QString *error)
{
    const Dialect d = Dialect::of(db);
    const QString probe = d.tempTableProbe(table);
    // An empty probe, a failed one, or one without a non-null first value leads on to the create
    // statement.
    if (!probe.isEmpty()) {
        Query q(db);
        if (q.exec(probe) && q.next() && !q.value(0).isNull())
            return true;
    }
    Query q(db);
    if (!q.exec(d.createTempTable(table))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    return true;
}

} // namespace ConnectionTable
