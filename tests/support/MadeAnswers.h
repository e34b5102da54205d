#pragma once
// An answer on a hidden value as the exercise session makes it, for the history's tests.
#include "exercises/ExerciseSession.h"
#include "exercises/Reeks.h"

#include <QDateTime>
#include <QString>

namespace made
{
inline Answer answer(Kind kind, bool clock, int hidden, bool right, double seconds, const QDateTime& at)
{
    Answer a;
    a.kind = kind;
    a.againstTheClock = clock;
    a.seriesLength = 10;
    a.sequence = reeks::make(hidden + 5);
    a.expected = a.sequence.hidden(kind);
    a.given = right ? a.expected : QStringLiteral("1");
    a.right = right;
    a.seconds = seconds;
    a.at = at;
    return a;
}
} // namespace made
