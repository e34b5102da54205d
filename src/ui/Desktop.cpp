#include "ui/Desktop.h"

#include "ui/Scale.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

namespace desktop
{

void prepare(QApplication& app)
{
    auto* tr = new QTranslator(&app);
    if (tr->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tr);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    scale::installStyle();
}

void showMaximised(QWidget* w)
{
    if (QScreen* s = w->screen()) w->setGeometry(s->availableGeometry());
    w->showMaximized();
}

void centre(QWidget* w)
{
    if (QScreen* s = w->screen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        w->move(r.topLeft());
    }
}

} // namespace desktop
