#pragma once
// One exercise: nine consecutive values v(i) = H - 8 + i, the fourth one hidden.
#include <QString>
#include <array>

class RandomSource;

enum class Kind { Numbers, Letters };

struct Reeks {
    int highest = 0;             // H
    std::array<int, 9> values{}; // v(0) .. v(8)

    // What the grid shows for member i: the number, or the lower-case letter at that alphabet position.
    QString shown(int i, Kind kind) const;
    // The decimal text kept in the hidden value boxes, for both kinds.
    QString text(int i) const { return QString::number(values[std::size_t(i)]); }
    QString hidden(Kind kind) const { return shown(3, kind); }
};

namespace reeks
{
// Highest value drawn for a kind: 20 for digits, 26 for letters.
int maximum(Kind kind);
// Draws H the way the exercise does: re-seed, draw 1..max, redraw while below 9.
int drawHighest(RandomSource& random, Kind kind);
Reeks make(int highest);
Reeks draw(RandomSource& random, Kind kind);
QString letter(int position); // 1 -> "a" … 26 -> "z"
QString instruction(Kind kind);
QString instruction2(Kind kind);
} // namespace reeks
