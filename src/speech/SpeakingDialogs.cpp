/*
 * Wraps another set of dialogs: the narration starts before a box is handed on and ends once it
 * returns.
 */
#include "speech/SpeakingDialogs.h"

#include "speech/Narrator.h"

Dialogs::Answer SpeakingDialogs::message(QWidget* parent, const QString& title, const QString& text,
                                         Icon icon, Buttons buttons)
{
    m_narrator.boxShown(title, text);
    // The answer is kept so that the narration ends before the caller acts on it.
    const Answer a = m_boxes.message(parent, title, text, icon, buttons);
    m_narrator.boxClosed();
    return a;
}

QString SpeakingDialogs::input(QWidget* parent, const QString& title, const QString& prompt)
{
    m_narrator.boxShown(title, prompt);
    QString typed = m_boxes.input(parent, title, prompt);
    m_narrator.boxClosed();
    return typed;
}
