#pragma once

#include <QString>

// Maps the port names of the configuration ("COM1".."COM8") to device names of this machine.
// Where a device name comes from, strongest first:
//   1. the environment variable TANDORO_COM<n> (e.g. TANDORO_COM1=/dev/ttyUSB0);
//   2. setDevice(n, ...) or key `Serial/COM<n>` of an ini file read by loadFromIni();
//   3. the default /dev/ttyS<n-1>.
// Anything that is not COM<n> (a device path such as /dev/ttyUSB0) is used as it is.
class SerialPortMap
{
public:
    static constexpr int FirstPort = 1;
    static constexpr int LastPort = 8;

    // Empty when portName is COM<n> with n outside 1..8, or empty.
    static QString deviceFor(const QString &portName);
    // n outside 1..8 is ignored; an empty device drops the setting again.
    static void setDevice(int n, const QString &device);
    static void loadFromIni(const QString &iniPath);
    static void reset(); // forget every setDevice / loadFromIni
    static QString defaultDevice(int n);
    // 1..8 for "COM1".."COM8" (any case), 0 for a name of another form, -1 for COM<n> out of range.
    static int comNumber(const QString &portName);
};
