#pragma once

#include <QString>

// The three kinds of business database. The digits are those of App_Database.txt.
enum class DbKind { Unknown, SqlServer, SQLite, PostgreSQL };

// "2" SQL Server, "3" SQLite, "4" PostgreSQL; anything else (including the reserved "1") is Unknown.
DbKind dbKindFromText(const QString &databaseKind);
QString dbKindText(DbKind kind);
