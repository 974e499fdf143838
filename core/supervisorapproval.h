#pragma once

#include <QSqlDatabase>
#include <QString>

// The supervisor sign-in of the document forms (sales, purchases, credit notes): a user whose
// name and password check out as at login and who holds the right to change sale lines (ac9)
// unlocks line editing for everyone until it is withdrawn. Both values go as bound parameters;
// the password is compared with its stored hash, never kept.
class SupervisorApproval
{
public:
    struct Result {
        bool granted = false;
        QString message; // to show when not granted; empty when granted
        QString error;   // the database's text when the users table could not be read
    };
    // The installation folder (for the initial administrator password) is AppFolder.
    static Result check(const QSqlDatabase &db, const QString &userName, const QString &password);
    // "ไม่พบข้อมูลผู้มีอำนาจนี้...", in every language.
    static QString notAuthorisedMessage();
};
