// The program exactly as main() runs it, telling on standard output what a person sees and the
// tests cannot read from the X server: "answer <text>" when the answer box opens for a new
// exercise, with the text of the hidden cell, "focus <control>" when the keyboard focus moves,
// "name <name>" once the player's name is known, "shown <panel>" and "hidden <panel>" for the
// settings panel and the music chooser, "painted <control>" once a text field has been drawn for
// the first time, and at the start "inputs <module>", the input module Qt took and "handed <module>"
// the one the programs it starts would be handed ("-" for none), and "scan <texts>" for each move of
// the switch-scanning highlight.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "app/DesktopSession.h"
#include "app/Tovirk.h"

namespace
{
void say(const QString& what, const QString& detail)
{
    std::printf("%s %s\n", qPrintable(what), qPrintable(detail));
    std::fflush(stdout);
}

QString controlName(QWidget* w)
{
    if (!w) return QStringLiteral("-");
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QLatin1String(w->metaObject()->className()) + QLatin1Char(':') +
               b->text().remove(QLatin1Char('&'));
    return QLatin1String(w->metaObject()->className());
}

// The widget of that name and class below root. Qt tells of a focus change also while it deletes
// a window's children, when those already deleted are null in the window's list: findChild would
// follow them, this walk passes them by.
template <class T> T* findAlive(const QObject* root, QLatin1String name)
{
    for (QObject* o : root->children()) {
        if (!o) continue;
        if (auto* t = qobject_cast<T*>(o); t && o->objectName() == name) return t;
        if (T* t = findAlive<T>(o, name)) return t;
    }
    return nullptr;
}

// Tells of a text field's first paint once that paint is over.
class PaintWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* field = qobject_cast<QLineEdit*>(o);
        if (e->type() == QEvent::Paint && field && !field->property("spyPainted").toBool()) {
            field->setProperty("spyPainted", true);
            QTimer::singleShot(0, field, [field] { say(QStringLiteral("painted"), controlName(field)); });
        }
        return QObject::eventFilter(o, e);
    }
};
} // namespace

int main(int argc, char** argv)
{
    desktop::chooseTextInput(argc, argv);
    QApplication app(argc, argv);
    const QString taken = qEnvironmentVariable("QT_IM_MODULE", QStringLiteral("-"));
    desktop::keepTextInputToItself();
    say(QStringLiteral("inputs"), taken);
    say(QStringLiteral("handed"), qEnvironmentVariable("QT_IM_MODULE", QStringLiteral("-")));
    bool open = false;
    QString name;
    Tovirk* program = nullptr;
    // Looks at the screens; also just before a focus change is told, so that the answer of a new
    // exercise is always told before the focus lands in its answer box.
    const auto look = [&open, &name, &program] {
        if (program && program->SpelerNaam() != name)
            say(QStringLiteral("name"), name = program->SpelerNaam());
        for (const char* panel : {"fraInstellen", "fraMuziek"}) {
            QWidget* p = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!p) p = findAlive<QWidget>(w, QLatin1String(panel));
            const bool shown = p && p->isVisible();
            if (shown != bool(p && p->property("spyShown").toBool())) {
                if (p) p->setProperty("spyShown", shown);
                say(shown ? QStringLiteral("shown") : QStringLiteral("hidden"), QLatin1String(panel));
            }
        }
        bool nowOpen = false;
        QString cell;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("frmTovirk")) continue;
            auto* l = findAlive<QLabel>(w, QLatin1String("lblLetter_3"));
            auto* box = findAlive<QWidget>(w, QLatin1String("txtAntwoord"));
            nowOpen = l && box && box->isVisible() && box->isEnabled();
            if (nowOpen) cell = l->text();
        }
        if (nowOpen && !open) say(QStringLiteral("answer"), cell);
        open = nowOpen;
    };
    QObject::connect(&app, &QApplication::focusChanged, &app, [look](QWidget*, QWidget* now) {
        look();
        say(QStringLiteral("focus"), controlName(now));
    });
    PaintWatch paints;
    app.installEventFilter(&paints);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, look);
    // Where the scan's highlight stands, as the main screen tells it.
    QPointer<frmTovirk> scanned;
    QObject::connect(&watch, &QTimer::timeout, &app, [&scanned, &program] {
        if (!program || !program->mainScreen() || scanned == program->mainScreen()) return;
        scanned = program->mainScreen();
        QObject::connect(scanned, &frmTovirk::highlighted, scanned, [](const QStringList& labels) {
            say(QStringLiteral("scan"), labels.join(QLatin1Char(' ')));
        });
    });
    watch.start(20);
    return runTovirk(app, [&program](Tovirk& t) { program = &t; });
}
