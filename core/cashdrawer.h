#pragma once

#include <QString>

// The cash drawer hangs on a serial port and opens when it receives the byte 0x30. Both programs
// send it from here: the point of sale once per sale, the back office's drawer window three
// times on COM1 (older drawers there needed it) and once on the other ports.
class CashDrawer
{
public:
    enum class Result {
        Sent,       // the bytes went out and the port is closed again
        NoDrawer,   // port 0, or a number outside 1..8: nothing opened, no message
        NotANumber, // the port setting is not a whole number: nothing opened
        PortError   // the port could not be opened or written
    };

    static constexpr char Command = 0x30;

    // cashDrawerPort: the text of App_Cash.txt ("0" none, "1".."8" COM1..COM8).
    static Result send(const QString &cashDrawerPort, int times, QString *error = nullptr);
    // What a result means for the user (empty for Sent and NoDrawer).
    static QString message(Result result, const QString &cashDrawerPort, const QString &error);
};

// The point of sale's drawer command: once.
CashDrawer::Result OpenCashDrawer(const QString &cashDrawerPort, QString *error = nullptr);
// The back office's drawer window: three bytes on COM1, one on COM2..COM8.
CashDrawer::Result OpenCashDrawerFromBackOffice(const QString &cashDrawerPort, QString *error = nullptr);
