#pragma once

#include <QSqlDatabase>
#include <QString>

// The shop's data on every printed document: name, tax number, address and contact columns of
// the settings row. The office code is never typed: it is the code the program started with.
struct OfficeSettingsValues {
    QString name;
    QString officeCode; // OF_NO and OF_BRANCH
    QString taxId;
    QString address1;
    QString address2;
    QString province;
    QString zip;
    QString tel;
    QString fax;
    QString email;
};

class OfficeSettings
{
public:
    // The row's columns; the office code from BranchCode, as the window shows it.
    static bool load(const QSqlDatabase &db, OfficeSettingsValues &values, QString *error = nullptr);

    // Longest text each box takes (the widths of the row's columns).
    enum Limit {
        NameLength = 80,
        TaxIdLength = 13,
        AddressLength = 80,
        ProvinceLength = 40,
        ZipLength = 5,
        TelLength = 25,
        FaxLength = 25,
        EmailLength = 50
    };

    enum class SaveResult { Saved, EmptyName, TooLong, BadCharacter, Failed };
    // One update of the row whose OF_ID is 1; the texts as typed, blanks kept.
    static SaveResult save(const QSqlDatabase &db, const OfficeSettingsValues &values, QString *message = nullptr);
};
