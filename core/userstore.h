#pragma once

#include "core/menurights.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

// One row of the users table `market`. passwd holds the stored value (a hash); it is never shown.
struct UserRow {
    QString usrname;
    QString passwd;
    QString name;
    QString position;
    QString perNo;
    QString typeUser; // "1" administrator, "2" ordinary user
    std::array<int, MenuRights::Count> rights{};

    int right(int n) const { return (n >= 1 && n <= MenuRights::Count) ? rights[n - 1] : 0; }
    bool isAdministrator() const { return typeUser.trimmed() == QLatin1String("1"); }
};

// The users table: login, the supervisor unlock of the document forms, the cashier login of the
// point of sale and the user editor all go through here. Values are always bound parameters.
class UserStore
{
public:
    enum class EditState { Add, Edit };
    enum class SaveResult {
        Saved,
        UnknownStaff,      // add: the staff number is not in `sale`
        StaffHasLogin,     // the staff number already has a login (another row)
        EmptyUserName,     // nothing saved, no message
        PasswordMismatch,  // the two password boxes differ
        DuplicateUserName, // the user name exists in another row, in any letter case
        LastAdministrator, // edit would leave no administrator
        Failed             // database error (error text set)
    };
    enum class DeleteResult { Deleted, LastAdministrator, Failed };

    // appFolder: where the installation settings are (initial administrator password).
    UserStore(const QSqlDatabase &db, const QString &appFolder);

    // All users ordered by `per_no`; false on a database error.
    bool load(QList<UserRow> *rows, QString *error = nullptr) const;

    // The first user whose name and password match without regard to case. A row that still
    // holds a plain password is rewritten as a hash on success. nullopt when nobody matches
    // or the database fails (error set then).
    std::optional<UserRow> authenticate(const QString &userName, const QString &password,
                                        QString *error = nullptr) const;

    // True when the login "admin" used the password every installation starts with (the default
    // or the installation's setting): it must be replaced before the login goes on.
    bool isInitialAdminPassword(const UserRow &row, const QString &password) const;
    // Stores a new password of the row's user as a hash (row.passwd follows); false on a database error.
    bool changePassword(UserRow &row, const QString &password, QString *error = nullptr) const;

    // `sale_name` of the staff row `staffNo`; nullopt when there is none.
    std::optional<QString> staffNameOf(const QString &staffNo) const;
    // Every staff row (`sale_no`, `sale_name`) for the editor's staff search.
    QList<QPair<QString, QString>> staffList() const;
    int administratorCount() const; // -1 on a database error

    // Saves the editor's row. password/passwordAgain are the two boxes as typed: in Edit both
    // empty keep the stored password. oldUserName/oldStaffNo: what the row had when Edit was
    // pressed (key of the update).
    SaveResult save(EditState state, const UserRow &row, const QString &password, const QString &passwordAgain,
                    const QString &oldUserName, const QString &oldStaffNo, QString *error = nullptr) const;

    // Deletes the users of staffNo in one transaction; the last administrator stays.
    DeleteResult removeByStaffNo(const QString &staffNo, QString *error = nullptr) const;

private:
    bool userNameTaken(const QString &name, const QString &exceptUserName, bool *dbError) const;
    bool staffHasLogin(const QString &staffNo, const QString &exceptStaffNo, bool *dbError) const;

    QSqlDatabase m_db;
    QString m_appFolder;
};
