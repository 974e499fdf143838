#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One entry box of a register.
struct RegisterField {
    enum Kind { Line, CreditTerm, Memo, Number };
    QString column; // as the statements name it
    QString thai;   // label
    QString english;
    int maxLength = 0; // 0: no limit
    Kind kind = Line;
    QString hintThai;
    QString hintEnglish;
    bool hidden = false;         // carried unchanged, never shown (the supplier's discount)
    bool alwaysEditable = false; // editable in every state (tax ID and branch)
};

// What makes one register of the common pattern (customer, supplier, staff) itself.
struct RegisterSpec {
    QString registerName; // handed to PickListTarget: "customer", "supplier", "staff"
    QString table;
    QString keyColumn;
    QString nameColumn;
    QList<RegisterField> fields; // in the Enter order
    QStringList saveColumns;     // insert/update columns, in the statement's order
    QStringList numberColumns;   // passed as numbers; a box that is not a number fails the save
    QStringList emptyAsZero;     // an empty box is saved as "0"
    QStringList searchColumns;   // the search grid's columns, key first
    bool hasCreditTerm = false;

    const RegisterField *field(const QString &column) const;
};

// The field tables of the three registers.
namespace RegisterSpecs
{
const RegisterSpec &customer();
const RegisterSpec &supplier();
const RegisterSpec &staff();
} // namespace RegisterSpecs

// Credit-term labels per register and language. UiLanguage "1" is English; every other value
// (Thai captions, also "2") takes the Thai list.
namespace CreditTerms
{
QStringList offered(const QString &registerName, const QString &uiLanguage);
QStringList accepted(const QString &registerName, const QString &uiLanguage);
bool isAccepted(const QString &registerName, const QString &uiLanguage, const QString &term);
} // namespace CreditTerms

// Insert, update, delete and the duplicate test of a register's table. Every value is a bound
// parameter; each write runs in a transaction.
class RegisterStore
{
public:
    enum class Result { Ok, NotANumber, DatabaseError };

    RegisterStore(const QSqlDatabase &db, const RegisterSpec &definition) : m_db(db), m_spec(definition) {}

    bool codeExists(const QString &key) const;
    // adding: insert; otherwise update the row whose key is editedKey (the key column included,
    // so a key can be changed). values: column -> box text.
    Result save(bool adding, const QString &editedKey, QMap<QString, QString> values);
    bool remove(const QString &key);
    QString errorText() const { return m_error; }

    // The highest all-digit customer code plus one, in decimal; empty when there is none.
    static QString nextCustomerCode(const QSqlDatabase &db);

private:
    QSqlDatabase m_db;
    const RegisterSpec &m_spec;
    QString m_error;
};
