/*
 * Passes a database's kind and connection string to child processes through two environment
 * variables, whose names must match on both sides.
 */
#include "support/childprocess.h"

#include "platform/db/connection.h"
#include "support/testdb.h"

#include <cstdio>

QProcessEnvironment childEnvironment(const TestDb &t)
{
    // Starting from the inherited environment keeps variables such as the search path for the
    // copy.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TANDORO_CHILD_KIND"), t.databaseKind());
    env.insert(QStringLiteral("TANDORO_CHILD_CONN"), t.connectionString());
    return env;
}

bool openParentDatabase(Connection &c, const char *who)
{
    if (c.open(qEnvironmentVariable("TANDORO_CHILD_KIND"), qEnvironmentVariable("TANDORO_CHILD_CONN")))
        return true;
    std::fprintf(stderr, "%s: cannot open the database: %s\n", who, qPrintable(c.errorText()));
    return false;
}
