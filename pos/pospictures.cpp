/*
 * Turns a product code or a stored key picture name into a file path, reads the file as a JPEG and
 * stretches it into a label. showProductPicture falls back in turn to the stand-by picture and to
 * a white pixel, so the label is replaced on every path. One flag, shared by the whole program,
 * limits the warning to the first time both files fail.
 */
#include "pos/pospictures.h"

#include "core/lang.h"
#include "core/prompt.h"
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
    // fileName drops the folders, so ../x.jpg becomes x.jpg; a name ending in a slash leaves
    // nothing and gives an empty path, which readJpeg answers with a null image.
    const QString base = QFileInfo(name.trimmed()).fileName();
    if (base.isEmpty())
        return QString();
    return QDir(QDir(AppFolder).filePath(folder)).filePath(base);
}

bool g_standbyMissingSaid = false;

void showBlank(QLabel *image)
{
    // One white pixel stretched over the label: it fills the picture's place without asking the
    // layout for room of its own.
    QPixmap blank(1, 1);
    // A new QPixmap holds undefined pixels until it is filled.
    blank.fill(Qt::white);
    image->setScaledContents(true);
    image->setPixmap(blank);
}
} // namespace

QString standbyMissingMessage()
{
    return tr2(QStringLiteral("ไม่พบรูป ... picture/temp.jpg"), QStringLiteral("Picture not found ... picture/temp.jpg"));
}

void forgetStandbyMissingSaid()
{
    g_standbyMissingSaid = false;
}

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
    // Returning before the label is touched lets the caller try another file.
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
    if (!s.shown) {
        // The previous product's picture must not stay under this product's name.
        showBlank(image);
        if (!g_standbyMissingSaid) {
            // Set before the warning, so another failure while it is on screen stays silent.
            g_standbyMissingSaid = true;
            Prompt::current().warn(standbyMissingMessage());
        }
    }
    return s;
}

} // namespace PosPictures
