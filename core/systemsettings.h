#pragma once

#include <QSqlDatabase>
#include <QString>

// What the system-settings window edits: the system columns of the settings row and the two
// one-value files of the drawer port and the VAT rate. Radio groups are item indexes.
struct SystemSettingsValues {
    QString prefix1;         // sales by delivery order
    QString prefix2;         // sales by tax invoice, credit notes
    QString prefix3;         // goods receipts, lump-sum tax
    QString prefix4;         // goods receipts, VAT
    QString prefixOrder;     // purchase orders: PREFIX5 and PREFIX6
    QString prefixQuotation; // quotations: PREFIX7 and PREFIX8
    int haveVat = 0;
    int typeVat = 0;
    int language = 0;
    int posPass = 0;
    int autoMix = 0;
    int posCheckStock = 0;
    int touch = 0;
    int skinRent = 0;
    int skinBusiness = 0;
    int stockSource = 0;    // saved as loaded
    int cashDrawerPort = 0; // 0 none, 1..8
    QString vatRateText;

    QString prefixes() const; // the six boxes joined, to see whether one changed
};

class SystemSettings
{
public:
    // Row, drawer-port file and VatRateText. A flag column that is empty or no digit, or a port
    // file that is missing or holds no port, selects the first item: loading never fails on it.
    // Also stores the trimmed port file in the shared CashDrawerPort.
    static bool load(const QSqlDatabase &db, SystemSettingsValues &values, QString *error = nullptr);

    // Why the values cannot be saved, in the user's language; empty when they can.
    static QString refusal(const SystemSettingsValues &values);
    // The message for a settings text that holds a control character.
    static QString controlRefusal();

    enum class SaveResult { Saved, Refused, DatabaseFailed, FileFailed };
    // Refusal first; then the row in one transaction; only after the commit the two files, each
    // replaced whole (QSaveFile). message: the refusal or failure text for the user.
    static SaveResult save(const QSqlDatabase &db, const SystemSettingsValues &values, QString *message = nullptr);

    // The VAT rate the box may hold once saved: a number 0..100.
    static bool isVatRate(const QString &text);
    // What the box may hold while typing (digits and one point); empty allowed.
    static bool isVatRateInProgress(const QString &text);

    // Item index of a flag column: its digit, 0 when empty, not a single digit or not below count.
    static int flagIndex(const QString &text, int count);
    // Trimmed App_Cash.txt of AppFolder into CashDrawerPort; the port as a list index (0 when
    // missing or not 0..8).
    static int readCashDrawerPort();
    // Replaces AppFolder's one-value file name by text + line break; false with a reason.
    static bool writeValueFile(const QString &name, const QString &text, QString *error);
};
