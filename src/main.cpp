#include "Desktop.h"
#include <QApplication>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    desktop::prepare(app);
    return 0;
}
