/*
 * Turns connection text into a live, named Qt SQL connection and takes it down again. Text is
 * split into a key map, resolved for one database kind to a Qt driver and its settings, and then
 * opened under a name in Qt's own connection registry. A Connection holds just that name and looks
 * the handle up each time. Shared connections stay registered after their users let go and are
 * found again by a name built from purpose, thread and connection string. Before a connection is
 * closed, its kept statements must be released, and its handles must be gone before its name is
 * removed.
 */
#include "platform/db/connection.h"

#include "platform/db/query.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

// Feeds the generated names in open(). Atomic, so two threads opening at once still get different
// numbers; relaxed order is enough, as uniqueness is all that matters.
QAtomicInt g_connectionSerial;

// The file each kept SQLite connection opened, by connection name.
QHash<QString, QByteArray> &sharedFiles()
{
    // One map per thread, matching the thread part of the shared names, so no lock is needed.
    static thread_local QHash<QString, QByteArray> files;
    return files;
}

// Reads one value starting at pos: quoted "..." / '...' (doubled quote escapes) or braced {...}.
QString readValue(const QString &s, int &pos)
{
    const int n = s.size();
    if (pos < n && (s[pos] == u'"' || s[pos] == u'\'')) {
        const QChar q = s[pos++];
        QString v;
        while (pos < n) {
            if (s[pos] == q) {
                // A doubled quote stands for one quote character: "a""b" is read as a"b.
                if (pos + 1 < n && s[pos + 1] == q) {
                    v += q;
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            v += s[pos++];
        }
        // Text between the closing quote and the next semicolon is dropped, which leaves pos where
        // the caller expects the next pair.
        while (pos < n && s[pos] != u';')
            ++pos;
        return v;
    }
    if (pos < n && s[pos] == u'{') {
        // The search is for the brace, not the semicolon, so {x;y} stays one value. With no
        // closing brace the value runs to the end of the text.
        const int close = s.indexOf(u'}', pos);
        const int end = close < 0 ? n : close + 1;
        QString v = s.mid(pos, end - pos); // keep the braces: ODBC wants Driver={...}
        pos = end;
        while (pos < n && s[pos] != u';')
            ++pos;
        return v;
    }
    const int semi = s.indexOf(u';', pos);
    const int end = semi < 0 ? n : semi;
    QString v = s.mid(pos, end - pos).trimmed();
    pos = end;
    return v;
}

QString unbrace(const QString &v)
{
    if (v.size() >= 2 && v.startsWith(u'{') && v.endsWith(u'}'))
        return v.mid(1, v.size() - 2);
    return v;
}

// The order of keys is the order of preference. A key that is present but empty counts as absent,
// so a later synonym can still supply the value.
QString firstOf(const QMap<QString, QString> &m, std::initializer_list<const char *> keys)
{
    for (const char *k : keys) {
        auto it = m.constFind(QString::fromLatin1(k));
        if (it != m.constEnd() && !it->isEmpty())
            return *it;
    }
    return {};
}

// The ODBC string handed to QODBC: every key but the ADO-only ones, in a stable order.
QString odbcString(const QMap<QString, QString> &m)
{
    static const QStringList adoOnly = {QStringLiteral("provider"), QStringLiteral("persist security info"),
                                        QStringLiteral("extended properties"), QStringLiteral("initial catalog")};
    QStringList parts;
    // QMap walks its keys in sorted order, so the same settings give the same string however they
    // were written.
    for (auto it = m.constBegin(); it != m.constEnd(); ++it) {
        if (adoOnly.contains(it.key()))
            continue;
        QString v = it.value();
        // Parsing took the quotes off, so a value holding a semicolon must be braced again or ODBC
        // would split it: app="a;b" goes out as app={a;b}.
        if (v.contains(u';') && !v.startsWith(u'{'))
            v = u'{' + v + u'}';
        parts << it.key() + u'=' + v;
    }
    // The ADO name for the database is passed on under the ODBC one, unless the text already has a
    // database key.
    const QString catalog = m.value(QStringLiteral("initial catalog"));
    if (!catalog.isEmpty() && !m.contains(QStringLiteral("database")))
        parts << QStringLiteral("database=") + catalog;
    return parts.join(u';');
}

} // namespace

// Which file a path names now: device and inode. A kept connection holds its file open, so its
// inode cannot be handed to a file put in its place (a restore) while the connection lives.
QByteArray fileIdentity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // The colon keeps the two numbers apart: device 1 with inode 23 must not look like device 12
    // with inode 3.
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
#else
    Q_UNUSED(path);
    return {};
#endif
}

QMap<QString, QString> parseConnectionString(const QString &text)
{
    QMap<QString, QString> out;
    int pos = 0;
    const int n = text.size();
    while (pos < n) {
        while (pos < n && (text[pos] == u';' || text[pos].isSpace()))
            ++pos;
        if (pos >= n)
            break;
        const int eq = text.indexOf(u'=', pos);
        // Trailing text with no equals sign ends the parse; the pairs read so far are kept.
        if (eq < 0)
            break;
        const QString key = text.mid(pos, eq - pos).trimmed().toLower();
        pos = eq + 1;
        // readValue tests just the character at pos for a quote or brace, so leading blanks must
        // be gone first.
        while (pos < n && text[pos] == u' ')
            ++pos;
        const QString value = readValue(text, pos);
        // Inner keys fill gaps and do not replace outer keys already read. An outer key that comes
        // later still overwrites them through the insert below.
        if (key == QLatin1String("extended properties")) {
            const auto inner = parseConnectionString(value);
            for (auto it = inner.constBegin(); it != inner.constEnd(); ++it)
                if (!out.contains(it.key()))
                    out.insert(it.key(), it.value());
        }
        if (!key.isEmpty())
            out.insert(key, value);
    }
    return out;
}

ConnectionSpec resolveConnectionString(DbKind kind, const QString &text)
{
    ConnectionSpec resolved;
    resolved.kind = kind;
    const auto m = parseConnectionString(text);
    if (text.trimmed().isEmpty()) {
        resolved.error = QStringLiteral("empty connection string");
        return resolved;
    }
    // For PostgreSQL this chooses between QODBC and the native QPSQL driver; for SQL Server it is
    // a requirement.
    const bool odbc = m.contains(QStringLiteral("driver")) || m.contains(QStringLiteral("dsn"));
    switch (kind) {
    case DbKind::SQLite: {
        resolved.driver = QStringLiteral("QSQLITE");
        resolved.databaseName = firstOf(m, {"data source", "database", "dbq", "file"});
        if (resolved.databaseName.isEmpty())
            resolved.error = QStringLiteral("connection string names no database file");
        break;
    }
    case DbKind::PostgreSQL: {
        if (odbc) {
            resolved.driver = QStringLiteral("QODBC");
            resolved.databaseName = odbcString(m);
            // A DSN may name the database in its own settings, so a missing database is an error
            // just for strings without one.
            if (!m.contains(QStringLiteral("dsn")) && firstOf(m, {"database", "initial catalog"}).isEmpty())
                resolved.error = QStringLiteral("connection string names no database");
            break;
        }
        resolved.driver = QStringLiteral("QPSQL");
        resolved.databaseName = firstOf(m, {"database", "initial catalog", "dbname"});
        resolved.host = firstOf(m, {"server", "host", "data source", "servername"});
        const QString port = firstOf(m, {"port"});
        // A port that is not a number becomes 0. open() sets a port when it is above 0, so both 0
        // and -1 leave the driver's default.
        resolved.port = port.isEmpty() ? -1 : port.toInt();
        resolved.user = firstOf(m, {"uid", "user id", "user", "username"});
        resolved.password = firstOf(m, {"pwd", "password"});
        if (resolved.databaseName.isEmpty())
            resolved.error = QStringLiteral("connection string names no database");
        break;
    }
    case DbKind::SqlServer: {
        resolved.driver = QStringLiteral("QODBC");
        resolved.databaseName = odbcString(m);
        if (!odbc)
            resolved.error = QStringLiteral("connection string names no ODBC driver or data source");
        break;
    }
    default:
        resolved.error = QStringLiteral("unknown database kind");
    }
    // readValue keeps braces because ODBC needs them; for the other drivers they are no part of
    // the name, so {shop.db} becomes shop.db.
    resolved.databaseName =
        resolved.driver == QLatin1String("QODBC") ? resolved.databaseName : unbrace(resolved.databaseName);
    return resolved;
}

Connection::~Connection()
{
    close();
}

bool Connection::open(const QString &databaseKind, const QString &connectionString, const QString &name)
{
    return open(dbKindFromText(databaseKind), connectionString, name);
}

bool Connection::open(DbKind kind, const QString &connectionString, const QString &name)
{
    // Letting go of the previous connection first makes the object reusable, and means a failed
    // open leaves it closed rather than on the old database.
    close();
    m_error.clear();
    m_kind = kind;
    const ConnectionSpec resolved = resolveConnectionString(kind, connectionString);
    if (!resolved.ok()) {
        m_error = resolved.error;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(resolved.driver)) {
        m_error = QStringLiteral("database driver %1 is not installed").arg(resolved.driver);
        return false;
    }
    if (resolved.driver == QLatin1String("QSQLITE") && !QFileInfo(resolved.databaseName).isFile()) {
        // QSQLITE would silently create an empty file here.
        m_error = QStringLiteral("database file not found: %1").arg(resolved.databaseName);
        return false;
    }
    m_name = name.isEmpty() ? QStringLiteral("tandoro_%1").arg(g_connectionSerial.fetchAndAddRelaxed(1)) : name;
    // openShared reaches this with a dead connection still registered under the name; it has
    // already released that connection's statements and closed it.
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(resolved.driver, m_name);
        db.setDatabaseName(resolved.databaseName);
        if (!resolved.host.isEmpty())
            db.setHostName(resolved.host);
        if (resolved.port > 0)
            db.setPort(resolved.port);
        if (!resolved.user.isEmpty())
            db.setUserName(resolved.user);
        if (!resolved.password.isEmpty())
            db.setPassword(resolved.password);
        // Both waits are ten seconds: SQLite counts in milliseconds, PostgreSQL in seconds.
        if (resolved.driver == QLatin1String("QSQLITE"))
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        else if (resolved.driver == QLatin1String("QPSQL"))
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        // Numbers arrive as text, so decimals are not rounded through a double on the way in.
        db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!db.open()) {
            m_error = db.lastError().text();
            // Drops this handle before the name is removed; Qt warns that a connection is still in
            // use while a copy of it exists. The error text has to be taken before that.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            m_name.clear();
            return false;
        }
        // With WAL, readers can go on while another connection writes; FULL has the log synced at
        // each commit.
        if (resolved.driver == QLatin1String("QSQLITE")) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        }
    }
    return true;
}

bool Connection::openShared(const QString &databaseKind, const QString &connectionString, const QString &purpose)
{
    close();
    const DbKind kind = dbKindFromText(databaseKind);
    QString file;
    QByteArray identity;
    if (kind == DbKind::SQLite) {
        // An unusable string yields an empty file name, which has no identity, so the plain open()
        // below reports the error.
        file = resolveConnectionString(kind, connectionString).databaseName;
        identity = fileIdentity(file);
        if (identity.isEmpty()) // no way to tell a restored file from the one opened: open afresh
            return open(kind, connectionString);
    }
    // The name carries a hash instead of the connection string, which may hold a password. Kind
    // and string are hashed together, so a change in either gives another connection.
    const QByteArray digest =
        QCryptographicHash::hash((databaseKind + u'\n' + connectionString).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    // Qt allows a connection to be used just from the thread that created it, hence the thread in
    // the name.
    const QString name = QStringLiteral("tandoro_shared_%1_%2_%3")
                             .arg(purpose)
                             .arg(quintptr(QThread::currentThread()), 0, 16)
                             .arg(QString::fromLatin1(digest));
    if (QSqlDatabase::contains(name)) {
        // Passing false stops the lookup from opening the connection itself, so isOpen() tells its
        // true state.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        bool alive = db.isOpen();
        if (alive && kind == DbKind::SQLite) {
            // A file put in the place of the one opened (a restored backup) is read afresh.
            alive = sharedFiles().value(name) == identity;
        } else if (alive) {
            // A server restarted since the last use leaves a dead session: opened afresh below.
            QSqlQuery probe(db);
            alive = probe.exec(QStringLiteral("select 1"));
        }
        if (alive) {
            m_name = name;
            m_kind = kind;
            m_error.clear();
            m_shared = true;
            return true;
        }
        // The kept statements belong to the native connection and must be destroyed while it is
        // still open. The local handle ends with this block, before open() removes the name.
        Query::releaseStatements(db);
        if (db.isOpen())
            db.close();
    }
    // The old identity goes first, so a failed open leaves no entry behind.
    sharedFiles().remove(name);
    if (!open(kind, connectionString, name))
        return false;
    if (kind == DbKind::SQLite)
        sharedFiles().insert(name, fileIdentity(file));
    // Set after success alone: open() has to run as for an owned connection, and from here on
    // close() must leave the connection registered.
    m_shared = true;
    return true;
}

void Connection::close()
{
    if (m_name.isEmpty())
        return;
    // Forgetting the name is all that happens here; the connection and its kept statements stay
    // for the next openShared().
    if (m_shared) {
        m_shared = false;
        m_name.clear();
        return;
    }
    {
        // The block ends the handle's life before removeDatabase(), which needs every copy gone.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        Query::releaseStatements(db);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool Connection::isOpen() const
{
    return !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::db() const
{
    // Gives an invalid handle when closed. Callers should not hold the copy past close(), as
    // removing the connection stops queries made on it.
    return m_name.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_name, false);
}
