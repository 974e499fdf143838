/*
 * Checks a supervisor's name and password through UserStore, then the EditSaleRight level, and
 * refuses unless both pass.
 */
#include "core/supervisorapproval.h"

#include "core/menurights.h"
#include "core/sharedvars.h"
#include "core/userstore.h"

QString SupervisorApproval::notAuthorisedMessage()
{
    return QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...");
}

SupervisorApproval::Result SupervisorApproval::check(const QSqlDatabase &db, const QString &userName,
                                                     const QString &password)
{
    Result r;
    // The refusal is set first, so each early return carries it; a failed sign-in and a missing
    // right show the same text.
    r.message = notAuthorisedMessage();
    if (userName.trimmed().isEmpty())
        return r;
    const std::optional<UserRow> user = UserStore(db, AppFolder).authenticate(userName, password, &r.error);
    if (!user || user->right(MenuRights::EditSaleRight) <= 0)
        return r;
    r.granted = true;
    r.message.clear();
    return r;
}
