#include <QApplication>

#include "app/Tovirk.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTovirk(app);
}
