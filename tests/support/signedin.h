#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class TestDb;

// The shared variables of a back office or counter that an administrator has signed in to:
// branch and office 000, VAT 7 %, Thai captions, sale editing allowed, and the clock stopped at
// `at`. Starts from ResetSharedVariables(), so a test sets only what it changes afterwards.
struct SignedIn {
    QDateTime at = QDateTime(QDate(2024, 7, 15), QTime(10, 0, 0));
    QString staffNo{};                           // LoginStaffNo
    QString staffName = QStringLiteral("สมชาย"); // LoginStaffName
};
void signIn(const SignedIn &s = {});
// Points the shared variables at the test database (kind, connection, application folder with a
// trailing "/").
void useDatabase(const TestDb &t);

// The "language" column of a data function (UiLanguage): a row "Thai" ("0") and a row "English" ("1").
void addLanguageRows();

// What a report test sets after ResetSharedVariables(); an empty text keeps the reset value.
struct ReportSession {
    QString language = QStringLiteral("0"); // UiLanguage
    QString haveVat{};                      // HaveVat
    QString vatType{};                      // VatType
    QString officeCode{};                   // OfficeCode
};
// ResetSharedVariables(), the test database (useDatabase) and what `s` sets.
void setSession(const TestDb &t, const ReportSession &s = {});

// The administrator the counter tests sign in as: staff 00000000 "ผู้ดูแลระบบ", the VAT-registered
// shop with the cash drawer off, on the test database.
void signInAtCounter(const TestDb &t);
