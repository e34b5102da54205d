#include "ui/Desktop.h"

#include "ui/Scale.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QList>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace desktop
{

namespace
{
// True while the application handles a quit (the session's end): it closes every window, and
// those closes are the program's own.
bool quitting = false;

class QuitWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Quit && o == QCoreApplication::instance()) {
            quitting = true;
            // Once this event is handled; a refused quit leaves the windows as they were.
            QTimer::singleShot(0, this, [] { quitting = false; });
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

void prepare(QApplication& app)
{
    auto* tr = new QTranslator(&app);
    if (tr->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tr);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    scale::installStyle();
    app.installEventFilter(new QuitWatch(&app));
}

void showMaximised(QWidget* w)
{
    if (QScreen* s = w->screen()) w->setGeometry(s->availableGeometry());
    w->showMaximized();
}

void centre(QWidget* w)
{
    if (onWayland()) return;
    if (QScreen* s = w->screen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        w->move(r.topLeft());
    }
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void activate(QWidget* w)
{
    if (!onWayland()) w->activateWindow();
}

namespace
{
// The windows being closed by the program right now; a close nests at most a few deep.
QList<const QWidget*>& ownCloses()
{
    static QList<const QWidget*> list;
    return list;
}
} // namespace

void closeWindow(QWidget* w)
{
    ownCloses().append(w);
    w->close(); // WA_DeleteOnClose deletes later, so w is still the same window below
    ownCloses().removeOne(w);
}

bool isCloseRequest(const QWidget* w)
{
    return !quitting && !ownCloses().contains(w);
}

} // namespace desktop
