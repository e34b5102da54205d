#pragma once
// Judging an answer, the score rule and the texts of the answer messages.
#include <QString>

#include "exercises/Reeks.h"

struct Melding {
    QString titel;
    QString tekst;
    bool uitroep = false; // exclamation icon; information otherwise
};

namespace beoordeling
{
// Right only when both texts are equal character for character.
bool isJuist(const QString& antwoord, const QString& verwacht);
// The score after a right answer, from the score before it.
int puntenNaJuist(int voor, int niveau, bool tegenDeTijd);
Melding juist(Soort soort);
Melding fout(Soort soort, const QString& verwacht, bool tegenDeTijd);
Melding einde(int aantalOef);
} // namespace beoordeling
