#pragma once
// The time a switch-playing child needs to type an answer and choose "Juist ?", which it gets on top
// of the countdown's, so a switch is as fair as a keyboard. Reckoned from where the answer's
// characters stand in the keypad's rows and the settings in force.
#include <QList>
#include <QString>
#include <QStringList>

#include "switching/ScanSettings.h"

namespace scanning
{
// What typing an answer asks: for each character its row's place and its own, counting from one,
// then the group after the rows ("Juist ?"), as the frame starts over at the first row after every
// choice; and the choices made on the way (two a character, one for "Juist ?").
struct Reach {
    int stops = 0;
    int choices = 0;
    bool operator==(const Reach&) const = default;
};
Reach reach(const QList<QStringList>& rows, const QString& answer);
// The extra time: waiting out the frame's stops (automatic, each first stop longer), or a press at
// the child's pace for each stop (step and two switches; resting on a stop chooses it when
// stepping), and the acceptance time of every press. None when off.
int extraTimeMs(const ScanSettings& settings, const Reach& reach);
} // namespace scanning
