#include <QApplication>

#include "app/DesktopSession.h"
#include "app/Tovirk.h"

int main(int argc, char** argv)
{
    desktop::chooseTextInput();
    QApplication app(argc, argv);
    return runTovirk(app);
}
