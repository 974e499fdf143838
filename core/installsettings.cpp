#include "core/installsettings.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

namespace {

QString iniPath(const QString &appFolder)
{
    return QDir(appFolder.isEmpty() ? QDir::currentPath() : appFolder).filePath(QStringLiteral("tandoro.ini"));
}

QString readValue(const QString &appFolder, const QString &key)
{
    QSettings settings(iniPath(appFolder), QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // An unquoted "a,b" in the file reads back as a list of words.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}

} // namespace

namespace InstallSettings {

QString customerLayouts(const QString &appFolder)
{
    return readValue(appFolder, QStringLiteral("Print/CustomerLayouts"));
}

QString customerSlipLayout(const QString &appFolder)
{
    return readValue(appFolder, QStringLiteral("Print/CustomerSlipLayout"));
}

bool setCustomerSlipLayout(const QString &appFolder, const QString &layout)
{
    QSettings settings(iniPath(appFolder), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Print/CustomerSlipLayout"), layout.trimmed());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace InstallSettings
