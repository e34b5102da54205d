#pragma once
// One exercise: nine consecutive values v(i) = H - 8 + i, the fourth one hidden.
#include <QString>
#include <array>

class RandomSource;

enum class Soort { Cijfers, Letters };

struct Reeks {
    int hoogste = 0;              // H
    std::array<int, 9> waarden{}; // v(0) .. v(8)

    // What the grid shows for member i: the number, or the lower-case letter at that alphabet position.
    QString getoond(int i, Soort soort) const;
    // The decimal text kept in the hidden value boxes, for both kinds.
    QString tekst(int i) const { return QString::number(waarden[std::size_t(i)]); }
    QString verborgen(Soort soort) const { return getoond(3, soort); }
};

namespace reeks
{
// Highest value drawn for a kind: 20 for digits, 26 for letters.
int maximum(Soort soort);
// Draws H the way the exercise does: re-seed, draw 1..max, redraw while below 9.
int trekHoogste(RandomSource& random, Soort soort);
Reeks maak(int hoogste);
Reeks trek(RandomSource& random, Soort soort);
QString letter(int positie); // 1 -> "a" … 26 -> "z"
QString opdracht(Soort soort);
QString opdracht2(Soort soort);
} // namespace reeks
