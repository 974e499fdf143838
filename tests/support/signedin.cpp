/*
 * Puts the program's shared variables into a known state before a test runs. Both signIn() and
 * setSession() begin with a reset, so anything a test sets itself must come after them.
 */
#include "support/signedin.h"

#include "core/clock.h"
#include "core/sharedvars.h"
#include "support/testdb.h"

#include <QTest>

void signIn(const SignedIn &s)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("0");
    OfficeCode = BranchCode = QStringLiteral("000");
    VatRateText = QStringLiteral("7");
    // The rate is held as text and as a number, and the two must agree.
    VatRate = 7;
    UserType = QStringLiteral("1");
    CanEditSale = true;
    LoginStaffNo = s.staffNo;
    LoginStaffName = s.staffName;
    // The clock stays stopped after this returns; nothing here releases it.
    Clock::setFixed(s.at);
}

void useDatabase(const TestDb &t)
{
    DatabaseKind = t.databaseKind();
    ConnectionString = t.connectionString();
    AppFolder = t.folder() + QStringLiteral("/");
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Thai") << "0";
    QTest::newRow("English") << "1";
}

void setSession(const TestDb &t, const ReportSession &s)
{
    ResetSharedVariables();
    useDatabase(t);
    UiLanguage = s.language;
    if (!s.haveVat.isEmpty())
        HaveVat = s.haveVat;
    if (!s.vatType.isEmpty())
        VatType = s.vatType;
    if (!s.officeCode.isEmpty())
        OfficeCode = s.officeCode;
}

void signInAtCounter(const TestDb &t)
{
    // Must come before the settings below, since its reset starts the variables afresh.
    signIn({.staffNo = QStringLiteral("00000000"), .staffName = QStringLiteral("ผู้ดูแลระบบ")});
    useDatabase(t);
    CashDrawerPort = QStringLiteral("0");
    HaveVat = QStringLiteral("1");
}
