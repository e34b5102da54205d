#pragma once
// Modal message and input boxes, behind a seam so tests can answer them.
#include <QString>

class QWidget;

class Dialogs
{
public:
    enum class Icon { Information, Exclamation };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Dialogs() = default;
    virtual Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;
    // The text typed, or the empty text on Cancel.
    virtual QString input(QWidget* parent, const QString& title, const QString& prompt) = 0;
};

// The real Qt boxes.
class QtDialogs : public Dialogs
{
public:
    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons = Buttons::Ok) override;
    QString input(QWidget* parent, const QString& title, const QString& prompt) override;
};
