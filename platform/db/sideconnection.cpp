#include "platform/db/sideconnection.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QThread>

#include <memory>

namespace
{

// What a connection is opened with; equal settings share one side connection.
struct Settings {
    QString driver, database, host, user, password, options;
    int port = -1;
    QSql::NumericalPrecisionPolicy precision = QSql::HighPrecision;

    QString key() const
    {
        return QStringList{driver, database, host, QString::number(port), user, password, options}.join(u'\x1f');
    }
};

// Lives on the worker thread; only that thread touches its connections.
class Worker : public QObject
{
public:
    QSqlDatabase connection(const Settings &s)
    {
        const QString key = s.key();
        // A SQLite file is read through a handle to the file at its path now: once another file
        // stands there (a restored backup) the connection is opened afresh, and a file whose
        // identity cannot be told gets no side connection.
        QByteArray identity;
        if (s.driver == QLatin1String("QSQLITE")) {
            identity = fileIdentity(s.database);
            if (identity.isEmpty()) {
                drop(key);
                return {};
            }
        }
        auto it = m_names.constFind(key);
        if (it != m_names.constEnd()) {
            QSqlDatabase db = QSqlDatabase::database(*it, false);
            if (db.isOpen() && m_files.value(key) == identity)
                return db;
            drop(key);
        }
        // A few databases at most (tests make a new one per case): the oldest goes first.
        while (m_order.size() >= 2)
            drop(m_order.first());
        const QString name = QStringLiteral("tandoro_side_%1").arg(++m_serial);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(s.driver, name);
            db.setDatabaseName(s.database);
            db.setHostName(s.host);
            db.setPort(s.port);
            db.setUserName(s.user);
            db.setPassword(s.password);
            db.setConnectOptions(s.options);
            db.setNumericalPrecisionPolicy(s.precision);
            if (db.open()) {
                m_names.insert(key, name);
                m_files.insert(key, identity);
                m_order.append(key);
                return db;
            }
        }
        QSqlDatabase::removeDatabase(name);
        return {};
    }

    void drop(const QString &key)
    {
        const QString name = m_names.take(key);
        m_files.remove(key);
        m_order.removeAll(key);
        if (name.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            Query::releaseStatements(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    void dropAll()
    {
        while (!m_order.isEmpty())
            drop(m_order.first());
    }

private:
    QHash<QString, QString> m_names;    // settings key -> connection name
    QHash<QString, QByteArray> m_files; // settings key -> identity of the SQLite file opened
    QStringList m_order;                // keys, oldest first
    int m_serial = 0;
};

struct Side {
    QThread thread;
    Worker *worker = nullptr;
};

QMutex g_mutex;
Side *g_side = nullptr;

void shutDown()
{
    Side *side = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        side = std::exchange(g_side, nullptr);
    }
    if (!side)
        return;
    QMetaObject::invokeMethod(
        side->worker, [w = side->worker] { w->dropAll(); }, Qt::BlockingQueuedConnection);
    side->thread.quit();
    side->thread.wait();
    delete side->worker;
    delete side;
}

// The worker, started on first use; null without an application object to end it with.
Worker *worker()
{
    QMutexLocker lock(&g_mutex);
    if (g_side)
        return g_side->worker;
    if (!QCoreApplication::instance())
        return nullptr;
    auto *side = new Side;
    side->thread.setObjectName(QStringLiteral("tandoro side connection"));
    side->worker = new Worker;
    side->worker->moveToThread(&side->thread);
    side->thread.start();
    g_side = side;
    qAddPostRoutine(shutDown);
    return side->worker;
}

} // namespace

namespace SideConnection
{

bool seesSameData(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver)
        return false;
    return driver->dbmsType() == QSqlDriver::PostgreSQL ||
           (driver->dbmsType() == QSqlDriver::SQLite && QFileInfo(db.databaseName()).isFile());
}

std::future<bool> run(const QSqlDatabase &db, std::function<bool(const QSqlDatabase &)> work)
{
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> result = promise->get_future();
    Worker *w = db.isValid() ? worker() : nullptr;
    if (!w) {
        promise->set_value(false);
        return result;
    }
    Settings s;
    s.driver = db.driverName();
    s.database = db.databaseName();
    s.host = db.hostName();
    s.port = db.port();
    s.user = db.userName();
    s.password = db.password();
    s.options = db.connectOptions();
    s.precision = db.numericalPrecisionPolicy();
    QMetaObject::invokeMethod(
        w,
        [w, s, promise, work = std::move(work)] {
            bool opened = false, ok = false;
            {
                const QSqlDatabase side = w->connection(s);
                opened = side.isOpen();
                ok = opened && work(side);
            }
            if (opened && !ok)
                w->drop(s.key());
            promise->set_value(ok);
        },
        Qt::QueuedConnection);
    return result;
}

} // namespace SideConnection
