#pragma once
// The goodbye screen: thanks the player by name and ends the program 3.5 seconds after loading.
#include "platform/Folders.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class ImageControl;
class PhraseLabel;
class QLabel;

class frmEinde : public QWidget
{
    Q_OBJECT
public:
    // endProgram: what ending the program means; the default leaves the event loop.
    explicit frmEinde(const Folders& folders, std::function<void()> endProgram = {},
                      QWidget* parent = nullptr);

    // What the screen says before the player's name, and its last words.
    static QString thanksText();
    static QString farewellText();

    // Caption, the player's name, picture; starts Timer1.
    void Form_Load(const QString& playerName);
    void Timer1_Timer();

    ImageControl* imgEinde;
    QLabel* Label2;
    QLabel* lblNaam;
    PhraseLabel* Label1;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Folders m_folders;
    std::function<void()> m_endProgram;
};
