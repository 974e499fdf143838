#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Keeps a picture of what the user sees when TANDORO_SHOT_DIR names a folder; does nothing otherwise.
inline void saveScreenshot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("TANDORO_SHOT_DIR");
    if (!dir.isEmpty() && window)
        window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
