#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The counter's print and touch columns of the settings row, and the installation's customer
// slip layout. Radio groups are item indexes; margins are the boxes' texts (millimetres).
struct PosPrintSettingsValues {
    int paper = 0;              // LINE1
    int view = 0;               // VIEW1
    int logo = 0;               // LINE4
    int touch = 0;              // TOUCH
    int showDate = 0;           // HIDE_DATE
    int posPrint = 0;           // POS_PRINT
    int slipLayout = 0;         // LINE6, 0..5
    QString top;                // PRN_TOP
    QString left;               // PRN_LEFT
    int customerSlipLayout = 0; // index into customerSlipLayouts()
};

class PosPrintSettings
{
public:
    // The six counter slips, the same words in every language.
    static QStringList slipLayouts();
    // The class names CustomerSlipLayout may hold; the first, empty, is "none chosen".
    static QStringList customerSlipLayouts();
    // Their captions, in the program's language.
    static QStringList customerSlipLayoutCaptions();

    static constexpr double MaxTop = 50.0;
    static constexpr double MaxLeft = 30.0;

    // A stored flag that is no item of its group selects the first and loading goes on; so does
    // a customer layout this program does not know. Also reads the drawer-port file into
    // CashDrawerPort.
    static bool load(const QSqlDatabase &db, const QString &appFolder, PosPrintSettingsValues &values,
                     QString *error = nullptr);

    enum class SaveResult { Saved, Refused, Failed };
    enum class Field { None, Top, Left };
    // Refuses a margin that is not a number within its label's range (nothing written, `field`
    // names the box). Else the row of OF_ID 1 and the customer layout are written as one:
    // a failure leaves both as they were.
    static SaveResult save(const QSqlDatabase &db, const QString &appFolder, const PosPrintSettingsValues &values,
                           QString *message = nullptr, Field *field = nullptr);
};
