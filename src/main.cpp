#include <QApplication>

#include "app/Tovirk.h"
#include "platform/Desktop.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovirk"));
    desktop::prepare(app);
    Tovirk tovirk;
    tovirk.start();
    return QApplication::exec();
}
