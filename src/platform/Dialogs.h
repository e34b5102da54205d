#pragma once
// Modal message and input boxes, behind a seam so tests can answer them.
//
// A modal box does not hold everything behind it still: the accessibility bus (a screen reader, a
// switch-access program, an automated user) presses buttons and icons of the windows behind it, and
// a compositor sends close requests. So while a box is up over a window, that window's handlers
// ask boxIsUp() and wait their turn, and a box whose parent goes away meanwhile simply ends.
#include <QPointer>
#include <QString>

class QWidget;

class Dialogs
{
public:
    enum class Icon { Information, Exclamation };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;
    // The answer; No (or Ok) when the box ended because its parent went away.
    virtual Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;
    // The text typed, or the empty text on Cancel.
    virtual QString input(QWidget* parent, const QString& title, const QString& prompt) = 0;

    // Whether a box (or another modal dialog of ours, see BoxUp) is up over w's window.
    static bool boxIsUp(const QWidget* w);
    // The window's dynamic property that counts its boxes: a window told of its change
    // (QEvent::DynamicPropertyChange) learns that a box came or went.
    static constexpr const char* BoxesUpProperty = "tovirkBoxesUp";

    // Marks w's window as having a box up for as long as it lives: the real boxes do, and so does
    // a dialog that does not go through this seam (a file dialog).
    class BoxUp
    {
    public:
        explicit BoxUp(QWidget* w);
        ~BoxUp();
        BoxUp(const BoxUp&) = delete;
        BoxUp& operator=(const BoxUp&) = delete;

    private:
        QPointer<QObject> m_window; // the window, as long as it lives
    };
};

// The real Qt boxes.
class QtDialogs : public Dialogs
{
public:
    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons = Buttons::Ok) override;
    QString input(QWidget* parent, const QString& title, const QString& prompt) override;
};
