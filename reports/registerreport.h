#pragma once

#include "platform/db/dialect.h"
#include "reports/resulttable.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The customer or supplier register searched by name, number, group or province.
class RegisterReport
{
public:
    enum Source { Customers, Suppliers };
    // Result fields of the source in their fixed order: the CSV columns.
    static QStringList fields(Source source);
    // Search option 0..6 (name, part of name, number, part of number, group, part of province,
    // all) and sort option 0..2 (name, number, group); the text always goes in as a parameter.
    static QString searchSql(const Dialect &d, Source source, int option, int sort);
    static QString parameterValue(int option, const QString &text);
    static bool RunRegisterSearch(const QSqlDatabase &db, Source source, int option, const QString &text, int sort,
                                  ResultTable &out, QString *error = nullptr);
    // "address  sub-district  province  zip โทร. tel แฟกซ์ fax", the empty parts left out.
    static QString addressLine(const ResultTable &rows, int row);
};
