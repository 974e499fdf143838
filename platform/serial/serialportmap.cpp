/*
 * Resolves configured port names to devices, using one process-wide map guarded by a mutex.
 * deviceFor() parses the name with comNumber(), then tries the environment, the map and the
 * default in turn. loadFromIni() fills the map through setDevice().
 */
#include "platform/serial/serialportmap.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>

namespace
{

// Not recursive: loadFromIni() must not hold it, because setDevice() takes it for each entry.
QMutex g_mutex;
QHash<int, QString> &configured()
{
    static QHash<int, QString> map;
    return map;
}

} // namespace

int SerialPortMap::comNumber(const QString &portName)
{
    static const QRegularExpression re(QStringLiteral("^COM(\\d{1,3})$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(portName.trimmed());
    if (!m.hasMatch())
        return 0;
    const int n = m.captured(1).toInt();
    // "com3" gives 3, while "COM0" and "COM9" match the pattern but give -1.
    return (n >= FirstPort && n <= LastPort) ? n : -1;
}

QString SerialPortMap::defaultDevice(int n)
{
    // COM numbers start at 1 and ttyS numbers at 0, so COM1 becomes /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString SerialPortMap::deviceFor(const QString &portName)
{
    const int n = comNumber(portName);
    if (n < 0 || portName.trimmed().isEmpty())
        return {};
    if (n == 0)
        return portName;
    const QString env = qEnvironmentVariable(qPrintable(QStringLiteral("TANDORO_COM%1").arg(n)));
    if (!env.isEmpty())
        return env;
    QMutexLocker lock(&g_mutex);
    const QString set = configured().value(n);
    return set.isEmpty() ? defaultDevice(n) : set;
}

void SerialPortMap::setDevice(int n, const QString &device)
{
    if (n < FirstPort || n > LastPort)
        return;
    QMutexLocker lock(&g_mutex);
    if (device.isEmpty())
        configured().remove(n);
    else
        configured().insert(n, device);
}

void SerialPortMap::loadFromIni(const QString &iniPath)
{
    if (!QFileInfo(iniPath).isFile())
        return;
    QSettings settings(iniPath, QSettings::IniFormat);
    for (int n = FirstPort; n <= LastPort; ++n) {
        const QString device = settings.value(QStringLiteral("Serial/COM%1").arg(n)).toString().trimmed();
        // A missing or blank key keeps an earlier setting instead of removing it.
        if (!device.isEmpty())
            setDevice(n, device);
    }
}

void SerialPortMap::reset()
{
    QMutexLocker lock(&g_mutex);
    configured().clear();
}
