/*
 * Gives each test a database of its own, filled with the schema and the seed data. For SQLite that
 * is a new file in a temporary folder, loaded from the SQL files each time. For PostgreSQL the
 * files are loaded into a template database for the process, and each test database is a copy of
 * it made on the server. Databases are created and dropped over a separate administrative
 * connection.
 */
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>
#include <cstdlib>

namespace
{

QString env(const char *name, const char *fallback = "")
{
    // A variable that is set but empty counts as unset and gives the fallback.
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(v);
}

QString pgBase(const QString &database)
{
    return QStringLiteral("Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
        .arg(env("PGTEST_HOST", "127.0.0.1"), env("PGTEST_PORT"), database, env("PGTEST_USER", "tandoro"),
             env("PGTEST_PASS", "tandoro"));
}

QString g_template;
bool g_templateFailed = false;
QString g_templateError;

bool adminExec(const QString &sql, QString *error)
{
    // Connects to the database named by PGTEST_DB, not to the one being made or dropped, because
    // PostgreSQL refuses to drop the database a session is connected to. The connection lives for
    // this one statement.
    Connection admin;
    if (!admin.open(DbKind::PostgreSQL, pgBase(env("PGTEST_DB", "tandoro_test")))) {
        *error = admin.errorText();
        return false;
    }
    QSqlQuery q(admin.db());
    if (!q.exec(sql)) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

void dropTemplate()
{
    if (g_template.isEmpty())
        return;
    QString err;
    // FORCE ends sessions still open on the template, which would otherwise make the drop fail.
    // The error is ignored, as nobody is left to act on it at exit.
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(g_template), &err);
    g_template.clear();
}

bool loadSchemaAndSeed(const QSqlDatabase &db, const QString &dialectFile, QString *error)
{
    // The schema differs by dialect, but one seed file serves both, so its SQL must run on SQLite
    // and PostgreSQL alike.
    if (!TestDb::runSqlFile(db, TestDb::sourcePath(QStringLiteral("db/schema/") + dialectFile), error))
        return false;
    return TestDb::runSqlFile(db, TestDb::sourcePath(QStringLiteral("db/seed/seed.sql")), error);
}

bool ensureTemplate(QString *error)
{
    if (!g_template.isEmpty())
        return true;
    if (g_templateFailed) {
        *error = g_templateError;
        return false;
    }
    // The process id and eight random hex digits keep test programs that run side by side on one
    // server from using the same name.
    const QString name = QStringLiteral("tpl_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    if (!adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name), error)) {
        g_templateFailed = true;
        g_templateError = *error;
        return false;
    }
    g_template = name;
    // Registered before the files are loaded, so the drop is also tried after a load that fails.
    std::atexit(dropTemplate);
    Connection c;
    if (!c.open(DbKind::PostgreSQL, pgBase(name)) ||
        !loadSchemaAndSeed(c.db(), QStringLiteral("postgresql.sql"), error)) {
        // Loading writes its own error, so an empty text here means the connection did not open.
        if (error->isEmpty())
            *error = c.errorText();
        g_templateFailed = true;
        g_templateError = *error;
        return false;
    }
    return true;
}

} // namespace

QStringList TestDb::backends()
{
    return {QStringLiteral("sqlite"), QStringLiteral("postgres")};
}

bool TestDb::postgresAvailable()
{
    return !qgetenv("PGTEST_PORT").isEmpty();
}

bool TestDb::postgresRequired()
{
    return qgetenv("TANDORO_REQUIRE_PG") == "1";
}

QString TestDb::sourcePath(const QString &relative)
{
    return QDir(QStringLiteral(TANDORO_SOURCE_DIR)).filePath(relative);
}

// Runs the statements one at a time and stops at the first that fails; those before it stay done,
// as no transaction is opened here. A statement ends only where ';' is the last thing on a line,
// so a ';' in mid-line does not split it.
bool TestDb::runSqlText(const QSqlDatabase &db, const QString &text, QString *error)
{
    QString stmt;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        const int dash = line.indexOf(QLatin1String("--"));
        // An even number of quotes before "--" means it stands outside a string and starts a
        // comment. In VALUES ('a--b') one quote comes before it, so the line is kept whole.
        if (dash >= 0 && line.left(dash).count(u'\'') % 2 == 0)
            line.truncate(dash);
        // The line break is put back so that the words of two lines do not run together.
        stmt += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            QString s = stmt.trimmed();
            s.chop(1);
            stmt.clear();
            // Nothing but a ';' and comments is no statement to run.
            if (s.trimmed().isEmpty())
                continue;
            QSqlQuery q(db);
            if (!q.exec(s)) {
                if (error)
                    *error = q.lastError().text() + QStringLiteral("\n in: ") + s.left(300);
                return false;
            }
        }
    }
    // The last statement may lack its ';'.
    if (!stmt.trimmed().isEmpty()) {
        QSqlQuery q(db);
        if (!q.exec(stmt)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral("\n in: ") + stmt.left(300);
            return false;
        }
    }
    return true;
}

bool TestDb::runSqlFile(const QSqlDatabase &db, const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    return runSqlText(db, QString::fromUtf8(f.readAll()), error);
}

// A constructor cannot return a failure, so each step that goes wrong leaves its reason in m_error
// and the rest is skipped.
TestDb::TestDb(const QString &backend, bool withDemoData) : m_backend(backend)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (backend == QLatin1String("sqlite")) {
        m_file = QDir(m_dir->path()).filePath(QStringLiteral("data.s3db"));
        {
            // SQLite takes an empty file as an empty database. The inner block closes this handle
            // before the connection opens the file.
            QFile touch(m_file);
            touch.open(QIODevice::WriteOnly);
        }
        if (!m_conn.open(DbKind::SQLite, connectionString())) {
            m_error = m_conn.errorText();
            return;
        }
        if (!loadSchemaAndSeed(m_conn.db(), QStringLiteral("sqlite.sql"), &m_error))
            return;
    } else if (backend == QLatin1String("postgres")) {
        if (!ensureTemplate(&m_error))
            return;
        m_pgName = QStringLiteral("t_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        // The server copies the loaded template, so the SQL files are not run again for each test.
        // PostgreSQL refuses the copy while another session is connected to the template, so no
        // connection to it may be kept open.
        if (!adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_pgName, g_template), &m_error)) {
            // An empty name tells the destructor that there is no database to drop.
            m_pgName.clear();
            return;
        }
        if (!m_conn.open(DbKind::PostgreSQL, connectionString())) {
            m_error = m_conn.errorText();
            return;
        }
    } else {
        m_error = QStringLiteral("unknown backend ") + backend;
        return;
    }
    if (withDemoData)
        runSqlFile(m_conn.db(), sourcePath(QStringLiteral("db/seed/demo.sql")), &m_error);
}

TestDb::~TestDb()
{
    // The test's own connection goes first, before its database is dropped and before m_dir
    // removes the folder with the SQLite file.
    m_conn.close();
    if (!m_pgName.isEmpty()) {
        QString err;
        adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgName), &err);
    }
}

// The same choice as in kind(), as the text the shared variable DatabaseKind holds; change the two
// together.
QString TestDb::databaseKind() const
{
    return m_backend == QLatin1String("postgres") ? QStringLiteral("4") : QStringLiteral("3");
}

DbKind TestDb::kind() const
{
    return m_backend == QLatin1String("postgres") ? DbKind::PostgreSQL : DbKind::SQLite;
}

QString TestDb::connectionString() const
{
    if (m_backend == QLatin1String("postgres"))
        return pgBase(m_pgName);
    return QStringLiteral("Data Source=") + m_file;
}

QString TestDb::odbcConnectionString() const
{
    // Meant for the postgres backend alone, as m_pgName stays empty for SQLite.
    return QStringLiteral("Driver={PostgreSQL Unicode};") + pgBase(m_pgName);
}

bool TestDb::exec(const QString &sql)
{
    // May hold several statements, under the line rules of runSqlText(). A success leaves an
    // earlier m_error as it was.
    return runSqlText(db(), sql, &m_error);
}

void addBackendRows()
{
    QTest::addColumn<QString>("backend");
    // Adds the postgres row whether or not a server is configured; postgresAvailable() is not
    // asked here.
    for (const QString &b : TestDb::backends())
        QTest::newRow(qPrintable(b)) << b;
}

QTestData &backendRow(const QString &backend, const QString &name)
{
    // The backend goes only into the row's name. The caller streams all column values into the
    // returned row, the backend too if it has a column. QTest copies the name, so the temporary
    // string may go.
    return QTest::newRow(qPrintable(backend + QStringLiteral(": ") + name));
}
