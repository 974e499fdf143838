/*
 * Paints the logo in memory, then writes it; the folder must exist already.
 */
#include "support/logofile.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace Build
{
bool saveLogo(const QString &folder)
{
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        // Leaving this scope ends the painter before the image is saved.
        QPainter painter(&logo);
        painter.setBrush(Qt::darkGreen);
        painter.drawEllipse(4, 4, 56, 56);
    }
    return logo.save(QDir(folder).filePath(QStringLiteral("logo.bmp")));
}
} // namespace Build
