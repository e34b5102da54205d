#pragma once
// The keypad's tiles as rows a child can scan, for the screen's keypad and for the fair clock.
#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/Reeks.h"

namespace keypad
{
// The tile that takes the last character away.
inline const QString EraseKey = QStringLiteral("wis");
// The digits 1 to 9 in threes, then 0 and "wis"; the letters in sixes, in alphabet order, then y, z
// and "wis".
QList<QStringList> rows(Kind kind);
} // namespace keypad
