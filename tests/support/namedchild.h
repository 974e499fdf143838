#pragma once

#include <QObject>
#include <QtGlobal>

class QWidget;

// The child of `parent` named `name` (its objectName) of type T. A test that names a child the
// window lacks stops here, with the name, instead of failing on a null pointer later.
template <typename T = QWidget> T *w(QObject *parent, const char *name)
{
    T *x = parent->findChild<T *>(QLatin1String(name));
    if (!x)
        qFatal("no widget %s", name);
    return x;
}
