#include "pos/pospictures.h"

#include "core/sharedvars.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace PosPictures
{

namespace
{
QString inFolder(const QString &folder, const QString &name)
{
    const QString base = QFileInfo(name.trimmed()).fileName();
    if (base.isEmpty())
        return QString();
    return QDir(QDir(AppFolder).filePath(folder)).filePath(base);
}
} // namespace

QString productFile(const QString &proNo)
{
    return inFolder(QStringLiteral("picture"), proNo.trimmed() + QStringLiteral(".jpg"));
}

QString standbyFile()
{
    return inFolder(QStringLiteral("picture"), QStringLiteral("temp.jpg"));
}

QString quickKeyFile(const QString &pictureName)
{
    return inFolder(QStringLiteral("pict_button"), pictureName);
}

QImage readJpeg(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QImage();
    QImageReader reader(file, "jpg");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

bool loadJpeg(QLabel *image, const QString &file)
{
    const QImage picture = readJpeg(file);
    if (picture.isNull())
        return false;
    image->setScaledContents(true);
    image->setPixmap(QPixmap::fromImage(picture));
    return true;
}

Shown showProductPicture(QLabel *image, const QString &proNo)
{
    Shown s;
    s.label = proNo.trimmed() + QStringLiteral(".jpg");
    if (loadJpeg(image, productFile(proNo)))
        return s;
    s.label = QStringLiteral("ไม่พบรูป ...");
    s.standby = true;
    s.shown = loadJpeg(image, standbyFile());
    return s;
}

} // namespace PosPictures
