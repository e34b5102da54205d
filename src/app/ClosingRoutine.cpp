#include "app/ClosingRoutine.h"

#include "platform/Algemeen.h"
#include "platform/Dialogs.h"
#include "scores/ScoreScreens.h"
#include "ui/Desktop.h"

#include <QTimer>
#include <QWidget>

void closeProgram(QWidget* mainScreen, Dialogs& dialogs, ScoreScreens& screens,
                  const std::function<void()>& closeHelpScreens)
{
    const Dialogs::Answer a =
        dialogs.message(mainScreen, QStringLiteral("EINDE van ") + AppTitle + QStringLiteral("."),
                        QStringLiteral("Wil je de 10 hoogste scores zien ?"), Dialogs::Icon::Information,
                        Dialogs::Buttons::YesNo);
    if (a == Dialogs::Answer::Yes)
        screens.showScores1();
    else
        screens.showGoodbye();
    if (closeHelpScreens) closeHelpScreens();
    if (mainScreen) {
        // Its timers stop now, not when the deferred delete comes round.
        for (QTimer* t : mainScreen->findChildren<QTimer*>())
            t->stop();
        mainScreen->setEnabled(false);
        mainScreen->hide();
        desktop::closeWindow(mainScreen);
        mainScreen->deleteLater();
    }
}
