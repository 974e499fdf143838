/*
 * Keeps one SQLite connection per object in Qt's global connection registry, with m_name as the
 * only link to it: an empty name means nothing is open. A successful open() registers a connection
 * under a fresh name, and db(), isOpen() and hasTable() look it up again by that name. A failed
 * open() and the destructor both go through close(), which takes the entry out again.
 */
#include "platform/localdb/localfile.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
QAtomicInt g_localSerial;
}

LocalFile::~LocalFile()
{
    close();
}

bool LocalFile::open(const QString &path, Mode mode, QString *error)
{
    close();
    const QFileInfo info(path);
    if (mode == Mode::ReadOnly && !info.isFile()) {
        if (error)
            *error = QStringLiteral("file not found: %1").arg(path);
        return false;
    }
    // The serial gives each opening its own name, since addDatabase() replaces an existing
    // connection of the same name.
    m_name = QStringLiteral("tandoro_local_%1").arg(g_localSerial.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
        if (mode == Mode::ReadOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        ok = db.open();
        if (!ok && error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text());
    }
    if (!ok)
        close();
    return ok;
}

void LocalFile::close()
{
    if (m_name.isEmpty())
        return;
    {
        // The handle lives in its own block because removeDatabase() needs every QSqlDatabase copy
        // gone first.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool LocalFile::isOpen() const
{
    return !m_name.isEmpty() && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase LocalFile::db() const
{
    return m_name.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_name, false);
}

bool LocalFile::hasTable(const QString &table) const
{
    if (!isOpen())
        return false;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("select 1 from sqlite_master where type = 'table' and lower(name) = lower(:mName)"));
    q.bindValue(QStringLiteral(":mName"), table);
    return q.exec() && q.next();
}
