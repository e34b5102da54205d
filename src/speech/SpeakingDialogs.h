#pragma once
// Message and input boxes that are read aloud while they are on screen: the voice starts as the box
// opens and stops when it closes, whatever answer closed it.
#include "platform/Dialogs.h"

class Narrator;

class SpeakingDialogs : public Dialogs
{
public:
    SpeakingDialogs(Dialogs& boxes, Narrator& narrator) : m_boxes(boxes), m_narrator(narrator) {}

    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   Buttons buttons = Buttons::Ok) override;
    QString input(QWidget* parent, const QString& title, const QString& prompt) override;

private:
    Dialogs& m_boxes;
    Narrator& m_narrator;
};
