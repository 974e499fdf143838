#pragma once

#include "platform/db/connection.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTestData>
#include <functional>
#include <memory>

// A fresh business database per test case, made from db/schema + db/seed:
//   "sqlite"   a file in a temporary folder
//   "postgres" a new database on the server scripts/test starts (PGTEST_* environment),
//              copied from a per-process template
// Use TANDORO_OPEN_DB(db, backend) inside a test function: it skips (or, with
// TANDORO_REQUIRE_PG=1, fails) when PostgreSQL is not available.
class TestDb
{
public:
    static QStringList backends(); // {"sqlite", "postgres"}
    static bool postgresAvailable();
    static bool postgresRequired();
    static QString sourcePath(const QString &relative); // file of the source tree
    // Runs a file of ";"-terminated statements; "--" comments.
    static bool runSqlFile(const QSqlDatabase &db, const QString &path, QString *error);
    static bool runSqlText(const QSqlDatabase &db, const QString &text, QString *error);

    explicit TestDb(const QString &backend, bool withDemoData = false);
    ~TestDb();

    bool ok() const { return m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    QString backend() const { return m_backend; }
    QString databaseKind() const; // "3" or "4"
    DbKind kind() const;
    QString connectionString() const;     // what a control file would hold (QPSQL form for postgres)
    QString odbcConnectionString() const; // postgres through psqlODBC
    QString sqliteFile() const { return m_file; }
    QString folder() const { return m_dir ? m_dir->path() : QString(); } // a scratch folder of the test
    QSqlDatabase db() const { return m_conn.db(); }
    Connection &connection() { return m_conn; }
    // Runs statements, failing the test on error.
    bool exec(const QString &sql);

private:
    QString m_backend;
    QString m_error;
    QString m_file;
    QString m_pgName;
    std::unique_ptr<QTemporaryDir> m_dir;
    Connection m_conn;
};

// The per-database rows of a data function: the "backend" column with one row per database.
void addBackendRows();
// A row of one database in a larger table, named "<backend>: <name>".
QTestData &backendRow(const QString &backend, const QString &name);

#define TANDORO_OPEN_DB(var, backend)                                                                                  \
    if ((backend) == QLatin1String("postgres") && !TestDb::postgresAvailable()) {                                      \
        if (TestDb::postgresRequired())                                                                                \
            QFAIL("PostgreSQL required (TANDORO_REQUIRE_PG=1) but PGTEST_PORT is not set");                            \
        QSKIP("PostgreSQL not available (PGTEST_PORT unset)");                                                         \
    }                                                                                                                  \
    TestDb var(backend);                                                                                               \
    QVERIFY2(var.ok(), qPrintable(var.errorText()))
