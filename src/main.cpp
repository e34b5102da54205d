#include <QApplication>

#include "app/DesktopSession.h"
#include "app/Tovirk.h"

int main(int argc, char** argv)
{
    desktop::chooseTextInput(argc, argv);
    QApplication app(argc, argv);
    desktop::keepTextInputToItself();
    return runTovirk(app);
}
