/*
 * Decides whether a typed user name and password may unlock editing, by authenticating through
 * UserStore and then testing one right of the returned user.
 */
#include "purchasing/supervisorapproval.h"

#include "core/menurights.h"
#include "core/userstore.h"

SupervisorApproval::Result SupervisorApproval::check(const QSqlDatabase &db, const QString &appFolder,
                                                     const QString &userName, const QString &password, QString *error)
{
    if (userName.trimmed().isEmpty())
        return Result::NotAuthorised;
    QString err;
    const std::optional<UserRow> user = UserStore(db, appFolder).authenticate(userName, password, &err);
    if (!user) {
        if (error)
            *error = err;
        // No error text means the login was turned down; a text means the check itself broke.
        return err.isEmpty() ? Result::NotAuthorised : Result::Failed;
    }
    return user->right(MenuRights::EditSaleRight) > 0 ? Result::Approved : Result::NotAuthorised;
}
