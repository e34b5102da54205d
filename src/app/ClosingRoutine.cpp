#include "app/ClosingRoutine.h"

#include "platform/Algemeen.h"
#include "platform/Dialogs.h"
#include "scores/ScoreScreens.h"
#include "ui/Desktop.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void closeProgram(QWidget* mainScreen, Dialogs& dialogs, ScoreScreens& screens,
                  const std::function<void()>& closeHelpScreens)
{
    // Once at a time: its own question, or any other box over the screen, goes first.
    if (Dialogs::boxIsUp(mainScreen)) return;
    // Whatever happens to the screen while the question waits, it is only touched if it is there.
    const QPointer<QWidget> screen = mainScreen;
    const Dialogs::Answer a =
        dialogs.message(mainScreen, QStringLiteral("EINDE van ") + AppTitle + QStringLiteral("."),
                        QStringLiteral("Wil je de 10 hoogste scores zien ?"), Dialogs::Icon::Information,
                        Dialogs::Buttons::YesNo);
    if (a == Dialogs::Answer::Yes)
        screens.showScores1();
    else
        screens.showGoodbye();
    if (closeHelpScreens) closeHelpScreens();
    if (screen) {
        // Its timers stop now, not when the deferred delete comes round.
        for (QTimer* t : screen->findChildren<QTimer*>())
            t->stop();
        screen->setEnabled(false);
        screen->hide();
        desktop::closeWindow(screen);
        screen->deleteLater();
    }
}
