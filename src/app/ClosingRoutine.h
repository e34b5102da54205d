#pragma once
// The click on the main screen's close icon: the last question, then the top-10 or goodbye screen.
#include <functional>

class Dialogs;
class QWidget;
class ScoreScreens;

// Asks whether to show the top-10, shows it or the goodbye screen, closes the help screens and
// unloads mainScreen (hidden, its timers stopped, deleted from the event loop: touch it no more).
// Does nothing while a box is up over mainScreen (its own question included).
void closeProgram(QWidget* mainScreen, Dialogs& dialogs, ScoreScreens& screens,
                  const std::function<void()>& closeHelpScreens);
