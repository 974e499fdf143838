/*
 * Checks how connection strings turn into open databases, and how queries, transactions, shared
 * and side connections behave on them. Table rows go through resolveConnectionString and are
 * compared field by field, while unusable text must be refused by the resolver and by
 * Connection::open alike. The later tests work on real databases: they write through Query and
 * Transaction and read back what survived. The replacement tests let markedFiles build two SQLite
 * files that differ in one stored word, then swap them, so the word read back tells which file a
 * connection is really using.
 */
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/sideconnection.h"
#include "platform/db/transaction.h"
#include "support/faultinjection.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots in the order declared and feeds a test from the slot of the same
// name ending in _data, once per row. Rename one of a pair without the other and QFETCH no longer
// finds its columns.
class TestConnection : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void unusableStrings_data();
    void unusableStrings();
    void missingSqliteFileIsNotCreated();
    void dialect_data();
    void dialect();
    void roundTripAndRollback_data();
    void roundTripAndRollback();
    void sharedConnectionOutlivesItsUsers_data();
    void sharedConnectionOutlivesItsUsers();
    void sharedSqliteFileReplaced();
    void sideSqliteFileReplaced();
};

void TestConnection::parse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("sqlite data source") << int(DbKind::SQLite) << "Data Source=/srv/shop/data.s3db"
                                        << "QSQLITE"
                                        << "/srv/shop/data.s3db"
                                        << ""
                                        << ""
                                        << "";
    // The path sits inside the quoted Extended Properties value, which has to be parsed as a
    // connection string of its own: Database=/d/x.s3db; yields /d/x.s3db.
    QTest::newRow("sqlite ado extended")
        << int(DbKind::SQLite)
        << "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"Database=/d/x.s3db;\""
        << "QSQLITE"
        << "/d/x.s3db"
        << ""
        << ""
        << "";
    // An unquoted value ends at the first semicolon, so Pwd=se;cret gives the password se, and the
    // leftover cret, which has no equals sign, does not fail the parse.
    QTest::newRow("pg keys") << int(DbKind::PostgreSQL) << "Server=db1;Port=5433;Database=shop;Uid=kai;Pwd=se;cret"
                             << "QPSQL"
                             << "shop"
                             << "db1"
                             << "kai"
                             << "se";
    // Inside double quotes a semicolon is plain text and a doubled quote stands for one, so
    // "a;b""c" becomes a;b"c.
    QTest::newRow("pg quoted password") << int(DbKind::PostgreSQL)
                                        << "Server=db1;Database=shop;User ID=kai;Password=\"a;b\"\"c\""
                                        << "QPSQL"
                                        << "shop"
                                        << "db1"
                                        << "kai"
                                        << "a;b\"c";
    // A Driver entry sends PostgreSQL through ODBC. The whole list then becomes the database name,
    // with keys in lower case and alphabetical order and the braces kept; host, user and password
    // stay empty because that text already holds them.
    QTest::newRow("pg through odbc driver")
        << int(DbKind::PostgreSQL) << "Driver={PostgreSQL Unicode};Server=h;Database=shop;Uid=u;Pwd=p"
        << "QODBC"
        << "database=shop;driver={PostgreSQL Unicode};pwd=p;server=h;uid=u"
        << ""
        << ""
        << "";
    QTest::newRow("mssql dsn in ado") << int(DbKind::SqlServer)
                                      << "Provider=MSDASQL.1;Persist Security Info=False;Data Source=tandoro_sql"
                                      << "QODBC"
                                      << "data source=tandoro_sql"
                                      << ""
                                      << ""
                                      << "";
}

void TestConnection::parse()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    const ConnectionSpec resolved = resolveConnectionString(DbKind(kind), text);
    QFETCH(QString, driver);
    QFETCH(QString, database);
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QCOMPARE(resolved.driver, driver);
    QCOMPARE(resolved.databaseName, database);
    QCOMPARE(resolved.host, host);
    QCOMPARE(resolved.user, user);
    QCOMPARE(resolved.password, password);
}

void TestConnection::unusableStrings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The rows parse as text but lack something their kind needs; the last has a data source and
    // is refused for its kind.
    QTest::newRow("empty") << int(DbKind::SQLite) << "";
    QTest::newRow("sqlite without file") << int(DbKind::SQLite) << "Provider=MSDASQL.1;Persist Security Info=False";
    QTest::newRow("pg without database") << int(DbKind::PostgreSQL) << "Server=h;Uid=u;Pwd=p";
    QTest::newRow("mssql without driver") << int(DbKind::SqlServer) << "Server=h;Database=x";
    QTest::newRow("reserved kind") << int(DbKind::Unknown) << "Data Source=x";
}

void TestConnection::unusableStrings()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QVERIFY(!resolveConnectionString(DbKind(kind), text).ok());
    Connection c;
    QVERIFY(!c.open(DbKind(kind), text));
    QVERIFY(!c.errorText().isEmpty());
    QVERIFY(!c.isOpen());
}

void TestConnection::missingSqliteFileIsNotCreated()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nothere.s3db"));
    Connection c;
    // SQLite by default creates a missing file on opening it, so a mistyped path would pass for an
    // empty shop. The open has to fail, and the failed attempt must leave nothing on disk.
    QVERIFY(!c.open(DbKind::SQLite, QStringLiteral("Data Source=") + file));
    QVERIFY(!QFile::exists(file));
}

void TestConnection::dialect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("yyyymmdd");
    QTest::addColumn<QString>("limited");
    // Positions count from 1: for 25/12/2024 the pieces are 2024, 12 and 25, joined to 20241225,
    // which sorts by date even as text. SQL Server joins with + and the other two with ||.
    QTest::newRow("sqlserver") << int(DbKind::SqlServer)
                               << "(substring(inv_date,7,4)+substring(inv_date,4,2)+substring(inv_date,1,2))"
                               << "select top 200 * from invoice order by inv_no desc";
    QTest::newRow("sqlite") << int(DbKind::SQLite)
                            << "(substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2))"
                            << "select * from invoice order by inv_no desc limit 200";
    QTest::newRow("postgres") << int(DbKind::PostgreSQL)
                              << "(substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2))"
                              << "select * from invoice order by inv_no desc limit 200";
}

void TestConnection::dialect()
{
    QFETCH(int, kind);
    const Dialect d{DbKind(kind)};
    QTEST(d.yyyymmdd(QStringLiteral("inv_date")), "yyyymmdd");
    // The text is passed without its leading select, because the limit goes before the columns on
    // SQL Server and after the order by on the others.
    QTEST(d.limitSelect(QStringLiteral("* from invoice order by inv_no desc"), 200), "limited");
}

void TestConnection::sharedConnectionOutlivesItsUsers_data()
{
    addBackendRows();
}

// Short-lived users share one session; a session the server ended is opened afresh.
void TestConnection::sharedConnectionOutlivesItsUsers()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const bool server = t.kind() != DbKind::SQLite;
    // Tells sessions apart by the process id of the PostgreSQL backend. On SQLite the answer is a
    // constant 1, so there the connection name is what proves the sharing. A failed query gives an
    // empty string, which must be ruled out before two results are compared.
    auto session = [&](Connection &c) {
        Query q(c.db());
        const QString sql = server ? QStringLiteral("select pg_backend_pid()") : QStringLiteral("select 1");
        return q.exec(sql) && q.next() ? q.text(0) : QString();
    };
    QString first;
    QString firstName;
    {
        Connection a;
        QVERIFY2(a.openShared(t.databaseKind(), t.connectionString(), QStringLiteral("print")),
                 qPrintable(a.errorText()));
        first = session(a);
        firstName = a.name();
        QVERIFY(!first.isEmpty());
    }
    Connection b;
    QVERIFY2(b.openShared(t.databaseKind(), t.connectionString(), QStringLiteral("print")), qPrintable(b.errorText()));
    QCOMPARE(b.name(), firstName);
    QCOMPARE(session(b), first);
    if (!server)
        return;
    // Given back before the server ends it, so that the next openShared meets a session that died
    // while no user held it.
    b.close();
    // The server ends the session (a restart does the same): the next user gets a live one.
    Query kill(t.db());
    QVERIFY2(kill.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(first)), qPrintable(kill.errorText()));
    // pg_terminate_backend by default returns once the signal is sent, not when the session is
    // gone; the pause gives the server time to close it.
    QTest::qWait(100);
    Connection c;
    QVERIFY2(c.openShared(t.databaseKind(), t.connectionString(), QStringLiteral("print")), qPrintable(c.errorText()));
    const QString again = session(c);
    QVERIFY(!again.isEmpty());
    QVERIFY(again != first);
}

namespace
{

// The database in use and a backup of it, each a SQLite file whose one-row table names it;
// empty, or what failed.
QString markedFiles(const QString &live, const QString &backup)
{
    for (const auto &[path, mark] : {std::pair{live, "live"}, std::pair{backup, "backup"}}) {
        // Connection::open refuses a SQLite path without a file, so an empty one is made first.
        // SQLite takes a file of zero length as a new, empty database.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return f.errorString();
        f.close();
        Connection c;
        if (!c.open(DbKind::SQLite, QStringLiteral("Data Source=") + path))
            return c.errorText();
        Query q(c.db());
        if (!q.exec(QStringLiteral("create table mark (v text)")) ||
            !q.exec(QStringLiteral("insert into mark values ('%1')").arg(QLatin1String(mark))))
            return q.errorText();
    }
    return {};
}

} // namespace

// A backup restored over the file (a new file at its path) is read through a new handle, never
// through the one kept to the file it replaced.
void TestConnection::sharedSqliteFileReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString live = dir.filePath(QStringLiteral("data.db"));
    const QString backup = dir.filePath(QStringLiteral("backup.db"));
    QCOMPARE(markedFiles(live, backup), QString());
    // Opens and drops a Connection of its own on every call, so equal names from two calls show
    // that the handle was kept in between.
    auto mark = [&](QString *name) {
        Connection c;
        if (!c.openShared(dbKindText(DbKind::SQLite), QStringLiteral("Data Source=") + live, QStringLiteral("print")))
            return c.errorText();
        *name = c.name();
        Query q(c.db());
        return q.exec(QStringLiteral("select v from mark")) && q.next() ? q.text(0) : q.errorText();
    };
    QString first, second, third;
    QCOMPARE(mark(&first), QStringLiteral("live"));
    QCOMPARE(mark(&second), QStringLiteral("live"));
    QCOMPARE(second, first); // kept while the file stays
    // QFile::rename does not overwrite, so the live file has to go first. On Unix a handle open to
    // a removed file still reads the old content; an answer of "live" after the swap would
    // therefore mean that the stale handle was used.
    QVERIFY(QFile::remove(live));
    QVERIFY(QFile::rename(backup, live));
    QCOMPARE(mark(&third), QStringLiteral("backup"));
    QVERIFY(QFile::remove(live));
    QString none;
    QVERIFY(mark(&none).contains(QStringLiteral("not found")));
}

// The side connection of a SQLite file reads the file at its path now, as the caller's own
// connection would after a restore, and does not run without one.
void TestConnection::sideSqliteFileReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString live = dir.filePath(QStringLiteral("data.db"));
    const QString backup = dir.filePath(QStringLiteral("backup.db"));
    QCOMPARE(markedFiles(live, backup), QString());
    Connection c;
    // Stays open on the first file for the whole test. A side connection that merely borrowed this
    // handle would go on answering "live" after the swap and after the last removal.
    QVERIFY2(c.open(DbKind::SQLite, QStringLiteral("Data Source=") + live), qPrintable(c.errorText()));
    auto mark = [&] {
        // The callback holds its own reference to the string, so the string lives as long as
        // either side needs it. It is read after get() has delivered the outcome.
        auto seen = std::make_shared<QString>();
        const bool ran = SideConnection::run(c.db(), [seen](const QSqlDatabase &db) {
                             QSqlQuery q(db);
                             if (!q.exec(QStringLiteral("select v from mark")) || !q.next())
                                 return false;
                             *seen = q.value(0).toString();
                             return true;
                         }).get();
        return ran ? *seen : QStringLiteral("(not run)");
    };
    QCOMPARE(mark(), QStringLiteral("live"));
    QCOMPARE(mark(), QStringLiteral("live"));
    QVERIFY(QFile::remove(live));
    QVERIFY(QFile::rename(backup, live));
    QCOMPARE(mark(), QStringLiteral("backup"));
    QVERIFY(QFile::remove(live));
    QCOMPARE(mark(), QStringLiteral("(not run)"));
}

void TestConnection::roundTripAndRollback_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("odbc");
    QTest::newRow("sqlite") << "sqlite" << false;
    QTest::newRow("postgres qpsql") << "postgres" << false;
    QTest::newRow("postgres odbc") << "postgres" << true;
}

// Parameters carry quotes and Thai text unchanged; a failure inside a transaction leaves nothing behind;
// numerics come back exact.
void TestConnection::roundTripAndRollback()
{
    QFETCH(QString, backend);
    QFETCH(bool, odbc);
    TANDORO_OPEN_DB(t, backend);
    Connection c;
    QVERIFY2(c.open(t.kind(), odbc ? t.odbcConnectionString() : t.connectionString()), qPrintable(c.errorText()));
    if (odbc)
        QCOMPARE(c.db().driverName(), QStringLiteral("QODBC"));
    if (t.kind() == DbKind::SQLite) {
        // A committed sale must survive a power cut: WAL with one sync per commit.
        Query pragma(c.db());
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA journal_mode")) && pragma.next());
        QCOMPARE(pragma.text(0).toLower(), QStringLiteral("wal"));
        // This setting belongs to the connection, not to the file, so it must be asked on c
        // itself; another connection could answer differently.
        QVERIFY(pragma.exec(QStringLiteral("PRAGMA synchronous")) && pragma.next());
        QCOMPARE(pragma.text(0), QStringLiteral("2")); // FULL
    }
    Query ddl(c.db());
    QVERIFY2(
        ddl.exec(QStringLiteral("create table conn_probe (k varchar(20), name varchar(80), amount numeric(18,4))")),
        qPrintable(ddl.errorText()));

    const QString tricky = QStringLiteral("O'Brien \"น้ำปลา\"; drop table conn_probe; --");
    {
        Transaction tx(c.db());
        QVERIFY2(tx.isActive(), qPrintable(tx.errorText()));
        Query ins(c.db(), QStringLiteral("insert into conn_probe (k, name, amount) values (:mK, :mName, :mAmount)"));
        // The amount is bound as text, so it does not pass through a binary double here; its four
        // decimals fill the scale of numeric(18,4).
        ins.bind(QStringLiteral(":mK"), QStringLiteral("a"))
            .bind(QStringLiteral(":mName"), tricky)
            .bind(QStringLiteral(":mAmount"), QStringLiteral("1234567.8912"));
        QVERIFY2(ins.exec(), qPrintable(ins.errorText()));
        QVERIFY(tx.commit());
    }
    {
        // Two inserts, the second fails: the first must not survive.
        Transaction tx(c.db());
        Query ins(c.db(), QStringLiteral("insert into conn_probe (k, name, amount) values (:mK, :mName, 0)"));
        ins.bind(QStringLiteral(":mK"), QStringLiteral("b")).bind(QStringLiteral(":mName"), QStringLiteral("x"));
        QVERIFY(ins.exec());
        // Makes the next statement fail, and fired() confirms that the failure was this one and
        // not a mistake in the SQL or the binding. Locals go in reverse order, so the fault and
        // the query are gone before tx rolls back.
        FaultInjection fault(1);
        ins.bind(QStringLiteral(":mK"), QStringLiteral("c"));
        QVERIFY(!ins.exec());
        QVERIFY(fault.fired());
    } // rolled back here
    Query sel(c.db(), QStringLiteral("select k, name, amount from conn_probe where name = :mName order by k"));
    sel.bind(QStringLiteral(":mName"), tricky);
    QVERIFY(sel.exec());
    QVERIFY(sel.next());
    QCOMPARE(sel.text(QStringLiteral("K")), QStringLiteral("a"));
    QCOMPARE(sel.text(QStringLiteral("name")), tricky);
    QVERIFY(sel.text(QStringLiteral("amount")).startsWith(QStringLiteral("1234567.8912")));
    QVERIFY(!sel.next());
    // The select above filters on the name and would miss a surviving row b, whose name is x.
    // Counting the whole table catches it.
    Query count(c.db());
    QVERIFY(count.exec(QStringLiteral("select count(*) from conn_probe")));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

// Runs under QCoreApplication, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
