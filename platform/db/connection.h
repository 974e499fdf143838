#pragma once

#include "platform/db/dbkind.h"
#include "platform/db/dialect.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// What a connection string (ADO/ODBC "key=value;" text) asks for, resolved to a Qt driver.
struct ConnectionSpec {
    DbKind kind = DbKind::Unknown;
    QString driver;       // QSQLITE, QPSQL or QODBC
    QString databaseName; // file, database name or the whole ODBC string for QODBC
    QString host;
    int port = -1;
    QString user;
    QString password;
    QString error; // non-empty when the string cannot be used
    bool ok() const { return error.isEmpty(); }
};

// Splits "a=1;b={x;y};c=\"q\"" into keys (lower-cased, trimmed) and values. ADO's
// Extended Properties="..." is opened and its keys merged in.
QMap<QString, QString> parseConnectionString(const QString &text);
ConnectionSpec resolveConnectionString(DbKind kind, const QString &text);
// Which file a path names now (device and inode); empty where that cannot be told.
QByteArray fileIdentity(const QString &path);

// A named connection owned by one window (or one routine). Closed and removed on destruction.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // name empty: a unique name is made. Returns false with errorText() set.
    bool open(DbKind kind, const QString &connectionString, const QString &name = {});
    bool open(const QString &databaseKind, const QString &connectionString, const QString &name = {});
    // A server connection kept open for the program's life and shared, on this thread, by every
    // Connection opened this way for the same purpose and connection string: a short-lived user
    // (a print form per slip) then does not log in to the server each time. close() only lets go
    // of it. A SQLite file is kept open too, but opened afresh once another file stands at its path
    // (a restored file must not be read through a handle to the one it replaced).
    bool openShared(const QString &databaseKind, const QString &connectionString, const QString &purpose);
    void close();

    bool isOpen() const;
    QSqlDatabase db() const;
    QString name() const { return m_name; }
    DbKind kind() const { return m_kind; }
    Dialect dialect() const { return Dialect(m_kind); }
    QString errorText() const { return m_error; }

private:
    QString m_name;
    DbKind m_kind = DbKind::Unknown;
    QString m_error;
    bool m_shared = false;
};
