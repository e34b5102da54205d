#include <QApplication>

#include "Desktop.h"
#include "Tovirk.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovirk"));
    desktop::prepare(app);
    Tovirk tovirk;
    tovirk.start();
    return QApplication::exec();
}
