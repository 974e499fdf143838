#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Start-up of the point of sale: the same text files, control file and settings row as the back
// office, read once into the shared variables. The database version is read and kept, never
// compared: the counter keeps selling on a database of another version.
class PosStartUp
{
public:
    // False when a step failed (its message has been shown); the start form opens all the same.
    static bool run(const QString &workingDirectory);
    // Copies the settings row columns the point of sale keeps (besides the back office's).
    static bool loadSettings(const QSqlDatabase &db, QString *error = nullptr);

    // The exit question, then the backup question by language and the rotating SQLite copy.
    // True when the program may end.
    static bool confirmExit(const QDate &today);
};

// The cashier login against the users table: name and password through core's password check
// (hashes), and the right to sell at the counter (ac15 = 1).
class PosLogin
{
public:
    enum class Result { LoggedIn, WrongPassword, NoRight, Failed };
    // On LoggedIn fills LoginStaffNo and LoginStaffName.
    static Result login(const QSqlDatabase &db, const QString &userName, const QString &password,
                        QString *error = nullptr);
    static QString StaffNameOf(const QSqlDatabase &db, const QString &staffNo);
};
