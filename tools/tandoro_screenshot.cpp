// Saves a picture of the whole screen of the X display the program runs on; scripts/demo uses it
// to show what the program displays when it runs without a screen of its own (under Xvfb).
//   tandoro_screenshot OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tandoro_screenshot OUT.png\n");
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "tandoro_screenshot: could not take or save the picture\n");
        return 1;
    }
    return 0;
}
