#include "core/cMAIN.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Serento  Tandoro 7.88"));
    QApplication::setApplicationDisplayName(QStringLiteral("Serento  Tandoro 7.88"));

    TMAIN window(QDir::currentPath());
    if (window.startupOutcome() == StartUp::Outcome::EndProgram)
        return 1;
    window.showMaximized();
    return app.exec();
}
