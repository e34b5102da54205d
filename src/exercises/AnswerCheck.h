#pragma once
// Judging an answer, the score rule and the texts of the answer messages.
#include <QString>

#include "exercises/Reeks.h"

struct Message {
    QString title;
    QString text;
    bool exclamation = false; // exclamation icon; information otherwise
};

namespace answercheck
{
// Right only when both texts are equal character for character.
bool isRight(const QString& answer, const QString& expected);
// The score after a right answer, from the score before it.
int pointsAfterRight(int before, int level, bool againstTheClock);
Message rightMessage(Kind kind);
Message wrongMessage(Kind kind, const QString& expected, bool againstTheClock);
Message endMessage(int exerciseCount);
} // namespace answercheck
