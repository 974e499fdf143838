/*
 * Reads, checks and changes the logins in table market, where a row holds user name, password,
 * staff number, user type and one ac column per menu right. load() turns the table into UserRow
 * values, and login, name checks and administrator counts work on that list, so names compare
 * without regard to case. New passwords are written as hashes, and a plain one is replaced at the
 * next successful login. save() and removeByStaffNo() finish their checks before they open a
 * transaction, and both refuse to take away the last administrator.
 */
#include "core/userstore.h"

#include "core/passwordhash.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace
{
// The insert pairs these columns with rightParams() by position, so both must list the rights in
// the same order.
QString rightColumns()
{
    QStringList cols;
    for (int n = 1; n <= MenuRights::Count; ++n)
        cols << QStringLiteral("ac%1").arg(n);
    return cols.join(QStringLiteral(", "));
}

QString rightParams()
{
    QStringList cols;
    for (int n = 1; n <= MenuRights::Count; ++n)
        cols << QStringLiteral(":mAc%1").arg(n);
    return cols.join(QStringLiteral(", "));
}

QString rightAssignments()
{
    QStringList cols;
    for (int n = 1; n <= MenuRights::Count; ++n)
        cols << QStringLiteral("ac%1 = :mAc%1").arg(n);
    return cols.join(QStringLiteral(", "));
}

UserRow rowFrom(const Query &q)
{
    UserRow r;
    r.usrname = q.text(QStringLiteral("usrname"));
    r.passwd = q.text(QStringLiteral("passwd"));
    r.name = q.text(QStringLiteral("name"));
    r.position = q.text(QStringLiteral("position"));
    r.perNo = q.text(QStringLiteral("per_no"));
    r.typeUser = q.text(QStringLiteral("type_user"));
    // Columns count from 1 and the array from 0. A text equal to 1 as a number, "1.00" included,
    // grants the right; blank or any other value is stored as 0.
    for (int n = 1; n <= MenuRights::Count; ++n)
        r.rights[n - 1] = q.text(QStringLiteral("ac%1").arg(n)).trimmed().toDouble() == 1.0 ? 1 : 0;
    return r;
}

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

UserStore::UserStore(const QSqlDatabase &db, const QString &appFolder) : m_db(db), m_appFolder(appFolder) {}

bool UserStore::load(QList<UserRow> *rows, QString *error) const
{
    // Cleared before the query, so a failed load leaves an empty list and never the rows of an
    // earlier call.
    rows->clear();
    Query q(m_db);
    if (!q.exec(QStringLiteral(" select * from market ") + QStringLiteral(" order by per_no "))) {
        if (error)
            *error = q.errorText();
        return false;
    }
    while (q.next())
        rows->append(rowFrom(q));
    return true;
}

std::optional<UserRow> UserStore::authenticate(const QString &userName, const QString &password, QString *error) const
{
    QList<UserRow> rows;
    // A failed load and a refused login both return nullopt; only the failed load sets the error
    // text.
    if (!load(&rows, error))
        return std::nullopt;
    bool nameFound = false;
    for (const UserRow &row : rows) {
        // The search goes on after a wrong password too, so rows whose names differ only by case
        // all get their chance, in staff number order.
        if (!sameText(row.usrname, userName))
            continue;
        nameFound = true;
        const bool hashed = PasswordHash::isHash(row.passwd);
        bool ok;
        // Applies only while the stored value is still the unhashed seed text; once a hash has
        // been stored, the administrator is checked like the other users.
        if (!hashed && sameText(row.usrname, QStringLiteral("admin")) && row.passwd == seedAdminPassword())
            // The seed's administrator: its first password is the installation's setting.
            ok = sameText(password, initialAdminPassword(m_appFolder));
        else
            ok = PasswordHash::matches(password, row.passwd);
        if (!ok)
            continue;
        UserRow found = row;
        if (!hashed) {
            // A plain password of an older installation: keep it only as a hash from now on.
            const QString hash = PasswordHash::make(password);
            // The old password in the condition keeps this from overwriting one that was changed
            // after the rows were loaded.
            Query up(m_db,
                     QStringLiteral("update market set passwd = :mHash where usrname = :mUser and passwd = :mOld"));
            up.bind(QStringLiteral(":mHash"), hash)
                .bind(QStringLiteral(":mUser"), row.usrname)
                .bind(QStringLiteral(":mOld"), row.passwd);
            // A failed update does not refuse the login: the returned row keeps the old value, and
            // the next login tries the replacement again.
            if (up.exec())
                found.passwd = hash;
        }
        return found;
    }
    if (!nameFound)
        PasswordHash::make(password); // as slow for an unknown name as for a wrong password
    return std::nullopt;
}

bool UserStore::isInitialAdminPassword(const UserRow &row, const QString &password) const
{
    if (!sameText(row.usrname, QStringLiteral("admin")))
        return false;
    // Looks at the password passed in, not at the one stored in the row, and accepts either the
    // seed text or the installation's setting.
    return sameText(password, seedAdminPassword()) || sameText(password, initialAdminPassword(m_appFolder));
}

bool UserStore::changePassword(UserRow &row, const QString &password, QString *error) const
{
    const QString hash = PasswordHash::make(password);
    Query up(m_db, QStringLiteral("update market set passwd = :mHash where usrname = :mUser"));
    up.bind(QStringLiteral(":mHash"), hash).bind(QStringLiteral(":mUser"), row.usrname);
    if (!up.exec()) {
        if (error)
            *error = up.errorText();
        return false;
    }
    // Set only after the update succeeded, so the caller's row stays in step with the table.
    row.passwd = hash;
    return true;
}

std::optional<QString> UserStore::staffNameOf(const QString &staffNo) const
{
    Query q(m_db,
            QStringLiteral(" select sale_no, sale_name from sale ") + QStringLiteral(" where sale_no = :mSale_No "));
    q.bind(QStringLiteral(":mSale_No"), staffNo);
    // A failed query and an unknown staff number give the same empty result.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.text(1);
}

QList<QPair<QString, QString>> UserStore::staffList() const
{
    QList<QPair<QString, QString>> out;
    Query q(m_db);
    if (q.exec(QStringLiteral(" select sale_no, sale_name from sale ") + QStringLiteral(" order by sale_no ")))
        while (q.next())
            out.append({q.text(0), q.text(1)});
    return out;
}

int UserStore::administratorCount() const
{
    QList<UserRow> rows;
    // -1 keeps a failed read apart from a table without administrators, which gives 0.
    if (!load(&rows))
        return -1;
    int n = 0;
    for (const UserRow &r : rows)
        if (r.isAdministrator())
            ++n;
    return n;
}

bool UserStore::userNameTaken(const QString &name, const QString &exceptUserName, bool *dbError) const
{
    QList<UserRow> rows;
    *dbError = !load(&rows);
    // A null exceptUserName excludes nobody. Otherwise the edited row is skipped by its exact
    // name, so another row that differs from it only by case still counts as taken. After a failed
    // load the answer is false, and callers must look at dbError.
    for (const UserRow &r : rows)
        if (sameText(r.usrname, name) && !(!exceptUserName.isNull() && r.usrname == exceptUserName))
            return true;
    return false;
}

bool UserStore::staffHasLogin(const QString &staffNo, const QString &exceptStaffNo, bool *dbError) const
{
    Query q(m_db, QStringLiteral(" select per_no from market ") + QStringLiteral(" where per_no = :mPer_No "));
    q.bind(QStringLiteral(":mPer_No"), staffNo);
    *dbError = !q.exec();
    if (*dbError)
        return false;
    while (q.next())
        if (exceptStaffNo.isNull() || q.text(0) != exceptStaffNo)
            return true;
    return false;
}

UserStore::SaveResult UserStore::save(EditState state, const UserRow &row, const QString &password,
                                      const QString &passwordAgain, const QString &oldUserName,
                                      const QString &oldStaffNo, QString *error) const
{
    bool dbError = false;
    auto failed = [&](const QString &text) {
        if (error)
            *error = text;
        return SaveResult::Failed;
    };

    // A new login needs a staff number that exists in table sale and has no login yet.
    if (state == EditState::Add) {
        Query q(m_db, QStringLiteral(" select sale_no from sale ") + QStringLiteral(" where sale_no = :mSale_No "));
        q.bind(QStringLiteral(":mSale_No"), row.perNo);
        if (!q.exec())
            return failed(q.errorText());
        if (!q.next())
            return SaveResult::UnknownStaff;
        if (staffHasLogin(row.perNo, QString(), &dbError))
            return SaveResult::StaffHasLogin;
        // staffHasLogin() also answers false when its query fails, so this test has to follow the
        // call.
        if (dbError)
            return failed(QStringLiteral("market"));
    }
    if (row.usrname.isEmpty())
        return SaveResult::EmptyUserName;
    if (password != passwordAgain)
        return SaveResult::PasswordMismatch;

    // Login matches user names without regard to case, so two rows may not differ by case only.
    const QString except = state == EditState::Edit ? oldUserName : QString();
    if (userNameTaken(row.usrname, except, &dbError))
        return SaveResult::DuplicateUserName;
    if (dbError)
        return failed(QStringLiteral("market"));

    if (state == EditState::Edit) {
        // Deleting goes by staff number: one staff number keeps one login.
        if (row.perNo != oldStaffNo && staffHasLogin(row.perNo, oldStaffNo, &dbError))
            return SaveResult::StaffHasLogin;
        if (dbError)
            return failed(QStringLiteral("market"));
        // Without an administrator nobody could open the user editor again.
        if (!row.isAdministrator()) {
            // Counts the administrators other than the edited row, which is found by its old name
            // because the new one may differ. If the edited row is the only administrator, others
            // stays 0 and the change is refused; a row that was none before passes.
            QList<UserRow> rows;
            if (!load(&rows))
                return failed(QStringLiteral("market"));
            int others = 0;
            bool wasAdmin = false;
            for (const UserRow &r : rows) {
                if (!r.isAdministrator())
                    continue;
                if (r.usrname == oldUserName)
                    wasAdmin = true;
                else
                    ++others;
            }
            if (wasAdmin && others == 0)
                return SaveResult::LastAdministrator;
        }
    }

    // Two empty password boxes in an edit mean "leave it as it is". The passwd clause and its
    // bound value must then both be left out, or statement and parameters would not match.
    const bool keepPassword = state == EditState::Edit && password.isEmpty() && passwordAgain.isEmpty();
    Query q(m_db);
    if (state == EditState::Edit) {
        QString sql = QStringLiteral("update market set per_no = :mPer_No, name = :mName, usrname = :mUsrname, ");
        if (!keepPassword)
            sql += QStringLiteral("passwd = :mPasswd, ");
        sql += QStringLiteral("type_user = :mType_User, ") + rightAssignments() +
               QStringLiteral(" where usrname = :mOld_Usrname");
        q.prepare(sql);
        // The row is found by its old name, since the same statement may write a new one.
        q.bind(QStringLiteral(":mOld_Usrname"), oldUserName);
    } else {
        q.prepare(QStringLiteral("insert into market (per_no, name, usrname, passwd, type_user, ") + rightColumns() +
                  QStringLiteral(") values (:mPer_No, :mName, :mUsrname, :mPasswd, :mType_User, ") + rightParams() +
                  QStringLiteral(")"));
    }
    q.bind(QStringLiteral(":mPer_No"), row.perNo)
        .bind(QStringLiteral(":mName"), row.name)
        .bind(QStringLiteral(":mUsrname"), row.usrname)
        .bind(QStringLiteral(":mType_User"), row.typeUser);
    if (!keepPassword)
        q.bind(QStringLiteral(":mPasswd"), PasswordHash::make(password));
    // Both statements use the same :mAc names, so one loop serves insert and update.
    for (int n = 1; n <= MenuRights::Count; ++n)
        q.bind(QStringLiteral(":mAc%1").arg(n), row.right(n) == 1 ? 1 : 0);

    Transaction t(m_db);
    if (!t.isActive())
        return failed(t.errorText());
    if (!q.exec())
        return failed(q.errorText());
    q.finish();
    if (!t.commit())
        return failed(t.errorText());
    return SaveResult::Saved;
}

UserStore::DeleteResult UserStore::removeByStaffNo(const QString &staffNo, QString *error) const
{
    QList<UserRow> rows;
    if (!load(&rows, error))
        return DeleteResult::Failed;
    int admins = 0;
    int deletedAdmins = 0;
    for (const UserRow &r : rows) {
        if (!r.isAdministrator())
            continue;
        ++admins;
        // Several logins may carry this staff number and the delete removes them all, so they are
        // counted instead of stopping at the first.
        if (r.perNo == staffNo)
            ++deletedAdmins;
    }
    // With two administrators under the same number both counts are 2 and the delete is refused;
    // if only one of them matches, 1 against 2 lets it go ahead.
    if (deletedAdmins > 0 && admins == deletedAdmins)
        return DeleteResult::LastAdministrator;

    Transaction t(m_db);
    Query q(m_db, QStringLiteral("delete from market where per_no = :mPer_No"));
    q.bind(QStringLiteral(":mPer_No"), staffNo);
    // The order matters: the delete runs only inside an open transaction, and the commit only
    // after the delete succeeded.
    if (!t.isActive() || !q.exec() || !t.commit()) {
        if (error)
            *error = t.errorText().isEmpty() ? q.errorText() : t.errorText();
        return DeleteResult::Failed;
    }
    // Also the answer when no row had this staff number, as the number of deleted rows is not
    // looked at.
    return DeleteResult::Deleted;
}
