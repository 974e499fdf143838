#pragma once

#include <QByteArray>
#include <QString>

// Writes a few bytes to a serial device (the cash drawer): open, set the line to 9600 baud,
// 8 data bits, no parity, 1 stop bit, XON/XOFF, write, wait until written, close. The port
// is free again when send() returns, so another program may use it between calls.
class SerialLink
{
public:
    // portName: "COM1".."COM8" (mapped by SerialPortMap) or a device path.
    // False with *error set when the port cannot be opened or set up, or the bytes are not
    // all written within writeTimeoutMs; nothing is retried.
    static bool send(const QString &portName, const QByteArray &bytes, QString *error = nullptr,
                     int writeTimeoutMs = 1000);
};
