/*
 * Sends a byte string to a serial device in one self-contained call. SerialPortMap turns the port
 * name into a device, then a local QSerialPort is opened, configured, written to and closed. Each
 * failure fills the error text and returns false at once, and no state is kept between calls.
 */
#include "platform/serial/seriallink.h"

#include "platform/serial/serialportmap.h"

#include <QDeadlineTimer>
#include <QSerialPort>

bool SerialLink::send(const QString &portName, const QByteArray &bytes, QString *error, int writeTimeoutMs)
{
    QString dummy;
    QString &err = error ? *error : dummy;
    const QString device = SerialPortMap::deviceFor(portName);
    if (device.isEmpty()) {
        err = QStringLiteral("unknown serial port \"%1\"").arg(portName);
        return false;
    }
    // Messages show both names for a mapped port, such as "COM1 (/dev/ttyS0)", and a device path
    // just once.
    const QString where = device == portName ? device : QStringLiteral("%1 (%2)").arg(portName, device);

    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) {
        err = QStringLiteral("cannot open %1: %2").arg(where, port.errorString());
        return false;
    }
    if (!port.setBaudRate(QSerialPort::Baud9600) || !port.setDataBits(QSerialPort::Data8) ||
        !port.setParity(QSerialPort::NoParity) || !port.setStopBits(QSerialPort::OneStop) ||
        !port.setFlowControl(QSerialPort::SoftwareControl)) {
        err = QStringLiteral("cannot set up %1: %2").arg(where, port.errorString());
        port.close();
        return false;
    }
    // Empty input still opens and sets up the port first, so the result tells whether the device
    // is usable.
    if (bytes.isEmpty()) {
        port.close();
        return true;
    }
    if (port.write(bytes) != bytes.size()) {
        err = QStringLiteral("cannot write to %1: %2").arg(where, port.errorString());
        port.close();
        return false;
    }
    // One deadline covers all waits: if the first takes 300 of 1000 ms, the next gets 700.
    const QDeadlineTimer deadline(writeTimeoutMs);
    while (port.bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!port.waitForBytesWritten(int(deadline.remainingTime())) && port.error() != QSerialPort::NoError &&
            port.error() != QSerialPort::TimeoutError)
            break;
    }
    if (port.bytesToWrite() > 0) {
        err = port.error() != QSerialPort::NoError && port.error() != QSerialPort::TimeoutError
                  ? QStringLiteral("cannot write to %1: %2").arg(where, port.errorString())
                  : QStringLiteral("writing to %1 timed out").arg(where);
        // Bytes still queued are discarded before the port closes.
        port.clear(QSerialPort::Output);
        port.close();
        return false;
    }
    port.close();
    return true;
}
