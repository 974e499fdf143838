#include "core/installsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>

namespace
{

// Far more than a few settings ever need; a bigger file or line is not one this program wrote.
constexpr qint64 MaxFileBytes = 256 * 1024;
constexpr qsizetype MaxLineChars = 4096;

QString readValue(const QString &appFolder, const QString &key)
{
    QSettings settings(InstallSettings::iniFile(appFolder), QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // An unquoted "a,b" in the file reads back as a list of words.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}

bool isCleanText(const QByteArray &bytes)
{
    // Qt's reader takes a byte-order mark for a format error, but says so only at the first read
    // of a file it then keeps in memory: it is checked here, not left to QSettings::status().
    if (bytes.startsWith("\xef\xbb\xbf"))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.size() > MaxLineChars)
            return false;
        for (const QChar c : line)
            if (c.category() == QChar::Other_Control && c != u'\t')
                return false;
        const QStringView t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u';'))
            continue;
        if (t.startsWith(u'[')) {
            if (!t.endsWith(u']') || t.size() < 3)
                return false;
            continue;
        }
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0 || t.left(eq).trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

namespace InstallSettings
{

QString iniFile(const QString &appFolder)
{
    return QDir(appFolder.isEmpty() ? QDir::currentPath() : appFolder).filePath(QStringLiteral("tandoro.ini"));
}

QString customerLayouts(const QString &appFolder)
{
    return readValue(appFolder, QStringLiteral("Print/CustomerLayouts"));
}

QString customerSlipLayout(const QString &appFolder)
{
    return readValue(appFolder, QStringLiteral("Print/CustomerSlipLayout"));
}

bool isClean(const QString &appFolder)
{
    const QString path = iniFile(appFolder);
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile() || info.size() > MaxFileBytes)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes || !isCleanText(bytes))
        return false;
    // Qt's own reading must agree as well.
    QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

WriteResult writeCustomerSlipLayout(const QString &appFolder, const QString &layout)
{
    const QString path = iniFile(appFolder);
    const QFileInfo info(path);
    // A folder or device in the file's place cannot be written; it is no damaged file.
    if (info.exists() && !info.isFile())
        return WriteResult::Failed;
    if (!isClean(appFolder))
        return WriteResult::Damaged;
    const QString value = layout.trimmed();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Print/CustomerSlipLayout"), value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return WriteResult::Failed;
    }
    // Written only when it reads back.
    return customerSlipLayout(appFolder) == value ? WriteResult::Written : WriteResult::Failed;
}

bool setCustomerSlipLayout(const QString &appFolder, const QString &layout)
{
    return writeCustomerSlipLayout(appFolder, layout) == WriteResult::Written;
}

} // namespace InstallSettings
