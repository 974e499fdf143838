#pragma once

#include <QSqlDatabase>
#include <QString>

// The supervisor unlock of line editing and deletion on the purchase form: a user whose password
// checks out and who holds the editing right ac9 (the same right the sales form asks).
class SupervisorApproval
{
public:
    enum class Result { Approved, NotAuthorised, Failed };
    static Result check(const QSqlDatabase &db, const QString &appFolder, const QString &userName,
                        const QString &password, QString *error = nullptr);
};
