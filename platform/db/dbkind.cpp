/*
 * Translates database kinds to their stored digits and back; a new kind needs a case in both
 * functions to survive the round trip.
 */
#include "platform/db/dbkind.h"

DbKind dbKindFromText(const QString &databaseKind)
{
    const QString k = databaseKind.trimmed();
    if (k == QLatin1String("2"))
        return DbKind::SqlServer;
    if (k == QLatin1String("3"))
        return DbKind::SQLite;
    if (k == QLatin1String("4"))
        return DbKind::PostgreSQL;
    return DbKind::Unknown;
}

QString dbKindText(DbKind kind)
{
    switch (kind) {
    case DbKind::SqlServer:
        return QStringLiteral("2");
    case DbKind::SQLite:
        return QStringLiteral("3");
    case DbKind::PostgreSQL:
        return QStringLiteral("4");
    default:
        // Unknown is written as "1", which dbKindFromText reads back as Unknown.
        return QStringLiteral("1");
    }
}
