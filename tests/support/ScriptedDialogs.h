#pragma once
// Records every message and input box and answers from a script, without showing anything.
#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <functional>

struct DialogCall {
    QString title;
    QString text;
    Dialogs::Icon icon = Dialogs::Icon::Information;
    Dialogs::Buttons buttons = Dialogs::Buttons::Ok;
    bool isInput = false;
};

class ScriptedDialogs : public Dialogs
{
public:
    QList<DialogCall> calls;
    QQueue<Answer> answers;                        // for Yes/No boxes; Yes when empty
    QQueue<QString> inputs;                        // for input boxes; the empty text (Cancel) when empty
    std::function<void(const DialogCall&)> onCall; // runs while the "box" is up

    Answer message(QWidget*, const QString& title, const QString& text, Icon icon, Buttons buttons) override
    {
        calls.append({title, text, icon, buttons, false});
        if (onCall) onCall(calls.last());
        if (buttons == Buttons::Ok) return Answer::Ok;
        return answers.isEmpty() ? Answer::Yes : answers.dequeue();
    }

    QString input(QWidget*, const QString& title, const QString& prompt) override
    {
        calls.append({title, prompt, Icon::Information, Buttons::Ok, true});
        if (onCall) onCall(calls.last());
        return inputs.isEmpty() ? QString() : inputs.dequeue();
    }

    QStringList titles() const
    {
        QStringList t;
        for (const auto& c : calls)
            t << c.title;
        return t;
    }
};
