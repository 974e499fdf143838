#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The print columns of the settings row. Print forms read them at every print, so a save takes
// effect at the next print. Radio groups are item indexes; margins are the boxes' texts.
struct PrintSettingsValues {
    int paper = 0;      // LINE1
    int logo = 0;       // LINE4
    int backLayout = 0; // LINE5, 0..12
    int slipLayout = 0; // LINE6, 0..5
    int view = 0;       // VIEW1
    int posPrint = 0;   // POS_PRINT
    int showDate = 0;   // HIDE_DATE
    int showLot = 0;    // FG_SN
    QString top;        // PRN_TOP
    QString left;       // PRN_LEFT
    QString chequeTop;  // PRN_C_TOP
    QString chequeLeft; // PRN_C_LEFT
};

class PrintSettings
{
public:
    // The thirteen back-office layouts and six slip layouts, captions exactly as the shop knows them.
    static QStringList backOfficeLayouts();
    static QStringList slipLayouts();

    // Flags that are empty or no digit select the first item; loading never fails on them.
    // Also reads the drawer-port file into CashDrawerPort, as the window always has.
    static bool load(const QSqlDatabase &db, PrintSettingsValues &values, QString *error = nullptr);

    // A margin as the box shows it: 0, 12.5.
    static QString marginText(double value);
    // A margin box's text as a number; the label's range is advice only.
    static bool parseMargin(const QString &text, double *value);

    enum class SaveResult { Saved, Refused, Failed };
    static SaveResult save(const QSqlDatabase &db, const PrintSettingsValues &values, QString *message = nullptr);
};
