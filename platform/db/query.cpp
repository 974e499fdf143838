#include "platform/db/query.h"

#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <unordered_map>

namespace
{
int g_failCountdown = 0;

// Distinct statement texts kept per connection; beyond this the idle ones are dropped (a
// statement built with literal values would otherwise grow the cache for good).
constexpr int kMaxStatements = 300;
} // namespace

struct Query::Slot {
    QSqlQuery query;
    // placeholders bound through Query::bind, to be cleared on release; a set, as a statement with
    // hundreds of placeholders (a many-row insert) would make a list search quadratic
    QSet<QString> names;
    int positions = 0; // one past the highest position bound through Query::bindAt
    bool busy = false;
    qint64 schema = -1; // SQLite "*" statements: the schema versions they were prepared under
    explicit Slot(QSqlResult *result) : query(result) {}
};

namespace
{

struct DriverCache {
    QVariant handle; // the native connection the statements were prepared on
    QHash<QString, std::shared_ptr<Query::Slot>> statements;
    // SQLite: PRAGMA main.schema_version and temp.schema_version, kept apart from the statements
    std::shared_ptr<QSqlQuery> mainVersion, tempVersion;
};

QMutex g_mutex;
std::unordered_map<const QSqlDriver *, DriverCache> g_caches;

bool cacheable(const QSqlDriver *driver)
{
    if (!driver)
        return false;
    // QODBC stays uncached: without MARS a kept statement can hold the connection's one cursor.
    switch (driver->dbmsType()) {
    case QSqlDriver::PostgreSQL:
    case QSqlDriver::SQLite:
        return true;
    default:
        return false;
    }
}

// SQLite prepares a kept statement again by itself when a table changes, and Qt's driver then
// reads a different number of columns than it made room for. A statement whose columns can change
// with the schema (a "*", count(*) aside) is therefore kept only with the schema versions it was
// prepared under, and reused only while they stand.
bool columnsFollowSchema(const QSqlDriver *driver, const QString &sql)
{
    if (driver->dbmsType() != QSqlDriver::SQLite || !sql.contains(u'*'))
        return false;
    QString rest = sql;
    rest.remove(QStringLiteral("count(*)"), Qt::CaseInsensitive);
    return rest.contains(u'*');
}

bool sameHandle(const QVariant &a, const QVariant &b)
{
    return a.isValid() && b.isValid() && a.typeId() == b.typeId() && a.data() && b.data() &&
           *static_cast<void *const *>(a.constData()) == *static_cast<void *const *>(b.constData());
}

// The native statement a result holds (SQLite: its sqlite3_stmt), null once finalized. The variant
// itself stays valid after a finalize, holding a null pointer.
bool nativeStatement(const QVariant &h)
{
    return h.isValid() && h.constData() && *static_cast<void *const *>(h.constData()) != nullptr;
}

// Caller holds g_mutex. Returns the cache of this driver, emptied when its native connection has
// changed (closed and opened again: the server forgot the statements).
DriverCache &cacheFor(QSqlDriver *driver)
{
    auto it = g_caches.find(driver);
    if (it == g_caches.end()) {
        it = g_caches.emplace(driver, DriverCache{}).first;
        QObject::connect(driver, &QObject::destroyed, [driver] {
            QMutexLocker lock(&g_mutex);
            g_caches.erase(driver);
        });
    }
    const QVariant h = driver->handle();
    if (!sameHandle(it->second.handle, h)) {
        it->second.statements.clear();
        it->second.mainVersion.reset();
        it->second.tempVersion.reset();
        it->second.handle = h;
    }
    return it->second;
}

// The main and temp schema versions of a SQLite connection as one number (another connection's
// change included: the pragma reads the file's own counter); -1 when they cannot be read.
qint64 schemaVersions(QSqlDriver *driver)
{
    std::shared_ptr<QSqlQuery> main, temp;
    {
        QMutexLocker lock(&g_mutex);
        DriverCache &cache = cacheFor(driver);
        if (!cache.mainVersion) {
            auto make = [driver](const QString &sql) {
                auto q = std::make_shared<QSqlQuery>(driver->createResult());
                q->setForwardOnly(true);
                return q->prepare(sql) ? q : nullptr;
            };
            cache.mainVersion = make(QStringLiteral("PRAGMA main.schema_version"));
            cache.tempVersion = make(QStringLiteral("PRAGMA temp.schema_version"));
        }
        main = cache.mainVersion;
        temp = cache.tempVersion;
    }
    if (!main || !temp)
        return -1;
    auto read = [](QSqlQuery &q) -> qint64 {
        const bool ok = q.exec() && q.next();
        const qint64 v = ok ? q.value(0).toLongLong() : -1;
        q.finish();
        return v;
    };
    const qint64 m = read(*main), t = read(*temp);
    return m < 0 || t < 0 ? -1 : (m << 32) ^ (t & 0xffffffff);
}

} // namespace

void Query::failAfter(int n)
{
    g_failCountdown = n;
}

void Query::releaseStatements(const QSqlDatabase &db)
{
    std::unordered_map<const QSqlDriver *, DriverCache>::node_type gone;
    {
        QMutexLocker lock(&g_mutex);
        auto it = g_caches.find(db.driver());
        if (it != g_caches.end())
            gone = g_caches.extract(it);
    }
    // statements are destroyed here, outside the lock, while the connection is still open
}

int Query::cachedStatements(const QSqlDatabase &db)
{
    QMutexLocker lock(&g_mutex);
    auto it = g_caches.find(db.driver());
    return it == g_caches.end() ? 0 : int(it->second.statements.size());
}

Query::Query(const QSqlDatabase &db) : m_driver(db.driver())
{
    useOwn();
}

Query::Query(const QSqlDatabase &db, const QString &sql) : m_driver(db.driver())
{
    prepare(sql);
}

Query::~Query()
{
    release();
}

void Query::useOwn()
{
    if (!m_own) {
        // no driver: QSqlQuery's own fallback to the default connection, as before
        m_own = m_driver ? std::make_unique<QSqlQuery>(m_driver->createResult())
                         : std::make_unique<QSqlQuery>(QSqlDatabase());
        m_own->setNumericalPrecisionPolicy(QSql::HighPrecision);
    }
    m_q = m_own.get();
}

// Gives the kept statement back for the next Query of its text.
void Query::release()
{
    if (!m_slot)
        return;
    std::shared_ptr<Slot> slot = std::move(m_slot);
    m_q = nullptr;
    slot->query.finish();              // SQLite: resets the statement, so it holds no read lock while idle
    slot->query.setForwardOnly(false); // the next user starts from the default, as when fresh
    // A missed bind stays NULL, as on a fresh statement. By name: binding a named statement by
    // position would change how the driver maps its placeholders.
    for (const QString &name : std::as_const(slot->names))
        slot->query.bindValue(name, QVariant());
    for (int i = 0; i < slot->positions; ++i)
        slot->query.bindValue(i, QVariant());
    QMutexLocker lock(&g_mutex);
    slot->busy = false;
}

// The statement will not be given to another Query (it failed, or the caller took it).
void Query::dropSlot()
{
    if (!m_slot)
        return;
    QMutexLocker lock(&g_mutex);
    auto it = g_caches.find(m_driver);
    if (it != g_caches.end()) {
        auto s = it->second.statements.find(m_sql);
        if (s != it->second.statements.end() && s.value() == m_slot)
            it->second.statements.erase(s);
    }
}

bool Query::prepare(const QString &sql)
{
    release();
    m_sql = sql;
    m_error.clear();
    m_index.clear();
    m_haveRecord = false;
    m_reused = false;

    // read before the statement is prepared: a change in between makes it stale, never wrongly current
    const qint64 schema =
        cacheable(m_driver) && m_driver->isOpen() && columnsFollowSchema(m_driver, sql) ? schemaVersions(m_driver) : 0;
    if (cacheable(m_driver) && m_driver->isOpen() && schema >= 0) {
        std::shared_ptr<Slot> slot;
        bool fresh = false;
        {
            QMutexLocker lock(&g_mutex);
            DriverCache &cache = cacheFor(m_driver);
            auto it = cache.statements.find(sql);
            if (it != cache.statements.end() && m_driver->dbmsType() == QSqlDriver::SQLite && !it.value()->busy &&
                !nativeStatement(it.value()->query.result()->handle())) {
                cache.statements.erase(it); // finalized by a close of the connection
                it = cache.statements.end();
            }
            if (it != cache.statements.end() && !it.value()->busy && it.value()->schema != schema) {
                cache.statements.erase(it); // prepared under another schema
                it = cache.statements.end();
            }
            if (it != cache.statements.end()) {
                if (!it.value()->busy) {
                    slot = it.value();
                    slot->busy = true;
                }
            } else {
                if (cache.statements.size() >= kMaxStatements) {
                    for (auto e = cache.statements.begin(); e != cache.statements.end();)
                        e = e.value()->busy ? std::next(e) : cache.statements.erase(e);
                }
                fresh = true;
            }
        }
        if (slot) {
            m_slot = std::move(slot);
            m_q = &m_slot->query;
            m_q->setForwardOnly(m_forwardOnly);
            m_reused = true;
            return true;
        }
        if (fresh) {
            auto made = std::make_shared<Slot>(m_driver->createResult());
            made->query.setNumericalPrecisionPolicy(QSql::HighPrecision);
            if (!made->query.prepare(sql)) {
                m_error = made->query.lastError().text();
                useOwn();
                return false;
            }
            made->query.setForwardOnly(m_forwardOnly);
            made->busy = true;
            made->schema = schema;
            {
                QMutexLocker lock(&g_mutex);
                DriverCache &cache = cacheFor(m_driver);
                if (!cache.statements.contains(sql))
                    cache.statements.insert(sql, made);
            }
            m_slot = std::move(made);
            m_q = &m_slot->query;
            return true;
        }
        // the kept statement is in use by another Query: this one gets its own
    }

    useOwn();
    if (!m_q->prepare(sql)) {
        m_error = m_q->lastError().text();
        return false;
    }
    return true;
}

Query &Query::bindAt(int position, const QVariant &value)
{
    if (m_slot && position >= m_slot->positions)
        m_slot->positions = position + 1;
    m_q->bindValue(position, value);
    return *this;
}

Query &Query::bind(const QString &name, const QVariant &value)
{
    if (m_slot)
        m_slot->names.insert(name);
    m_q->bindValue(name, value);
    return *this;
}

bool Query::checkFault()
{
    if (g_failCountdown > 0 && --g_failCountdown == 0) {
        m_error = QStringLiteral("injected failure");
        return false;
    }
    return true;
}

bool Query::exec()
{
    if (!m_error.isEmpty())
        return false; // prepare failed
    m_index.clear();
    m_haveRecord = false;
    if (!checkFault())
        return false;
    if (m_q->exec())
        return true;
    const QSqlError err = m_q->lastError();
    // A kept statement the server no longer knows (its session was reset) or whose plan no
    // longer fits (the table changed): drop it and prepare afresh once. Any other error leaves
    // the statement sound (PostgreSQL and SQLite keep a statement across a failed run).
    const QString code = err.nativeErrorCode();
    if (m_slot && m_reused && m_driver->dbmsType() == QSqlDriver::PostgreSQL &&
        (code == QLatin1String("26000") || code == QLatin1String("0A000"))) {
        dropSlot();
        const std::shared_ptr<Slot> old = std::move(m_slot);
        useOwn();
        m_q->setForwardOnly(m_forwardOnly);
        if (m_q->prepare(m_sql)) {
            for (const QString &name : std::as_const(old->names))
                m_q->bindValue(name, old->query.boundValue(name));
            if (m_q->exec())
                return true;
        }
        m_error = m_q->lastError().text();
        return false;
    }
    m_error = err.text();
    return false;
}

bool Query::exec(const QString &sql)
{
    release();
    useOwn();
    m_sql = sql;
    m_error.clear();
    m_index.clear();
    m_haveRecord = false;
    if (!checkFault())
        return false;
    if (!m_q->exec(sql)) {
        m_error = m_q->lastError().text();
        return false;
    }
    return true;
}

QSqlQuery &Query::raw()
{
    // The caller may keep or move the statement: it leaves the cache and stays with this Query.
    if (m_slot) {
        dropSlot();
        m_own = std::make_unique<QSqlQuery>(std::move(m_slot->query));
        m_slot.reset();
        m_q = m_own.get();
    }
    return *m_q;
}

QSqlRecord Query::record() const
{
    return m_q->record();
}

int Query::indexOf(const QString &field) const
{
    auto it = m_index.constFind(field);
    if (it != m_index.constEnd())
        return it.value();
    if (!m_haveRecord) {
        m_record = m_q->record();
        m_haveRecord = true;
    }
    const int i = m_record.indexOf(field);
    if (i >= 0)
        m_index.insert(field, i);
    else if (m_record.isEmpty())
        m_haveRecord = false; // asked before there was a result: look again next time
    return i;
}

QVariant Query::value(const QString &field) const
{
    const int i = indexOf(field);
    return i < 0 ? QVariant() : m_q->value(i);
}

bool Query::isNull(const QString &field) const
{
    const int i = indexOf(field);
    return i < 0 || m_q->isNull(i);
}
