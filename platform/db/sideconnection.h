#pragma once

#include <QSqlDatabase>

#include <functional>
#include <future>

// A second connection to the database of a connection, kept open on a worker thread of its own,
// so that the server answers one read there while the caller's connection runs another
// statement: the caller then waits for the longer of the two instead of their sum.
//
// The side connection sees what other connections see: committed data, never the caller's own
// open transaction. It is opened on first use (same driver, server, database and login as the
// caller's) and kept for the next run; the thread and its connections end with the application.
// A SQLite file is opened afresh once another file stands at its path.
namespace SideConnection
{

// Starts `work` on the side connection of db's database and returns at once. The future holds
// what `work` returned, or false when no side connection could be had (the work did not run).
// A connection whose work failed is closed, so the next run opens it again.
std::future<bool> run(const QSqlDatabase &db, std::function<bool(const QSqlDatabase &)> work);

// Whether a second connection would see db's data: a PostgreSQL server's, or a SQLite file's (a
// database in memory would be opened empty). Callers skip run() where it could only fail.
bool seesSameData(const QSqlDatabase &db);

} // namespace SideConnection
