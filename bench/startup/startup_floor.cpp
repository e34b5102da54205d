// The floor for the splash measure: a minimal Qt Widgets program that shows one window with one
// picture, the size of Tovirk's splash, and reports its first frame the way the probe reports the
// splash's. Links Qt only, so nothing of Tovirk runs before its window.
//
// Usage: startup_floor <program folder>
// Prints: <ms from process start to the first frame> <ms of CPU until then>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "FirstFrame.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    firstframe::Watch watch([] { QCoreApplication::quit(); });
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath());
    QLabel window;
    window.setPixmap(QPixmap(folder.filePath(QStringLiteral("Beeld/vogelA1.jpg"))));
    window.setScaledContents(true);
    window.resize(447, 342);
    window.show();
    return QApplication::exec();
}
