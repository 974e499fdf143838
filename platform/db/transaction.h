#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Begin on construction, roll back on scope exit unless committed. On SQLite it starts with
// BEGIN IMMEDIATE so that a save that reads a counter and then writes holds the write lock from
// the start (a deferred BEGIN lets two writers read the same counter).
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    QString errorText() const { return m_error; }

    // SQLite: called with true when a BEGIN finds the write lock held by another workstation (after
    // a short first try) and with false once it has the lock or gave up, so a window can say why it
    // waits; the wait itself stays the connection's busy timeout. None by default.
    using LockWaitNotice = std::function<void(bool waiting)>;
    static void setLockWaitNotice(LockWaitNotice notice);

private:
    QSqlDatabase m_db;
    bool m_sqlite = false;
    bool m_active = false;
    QString m_error;
};
