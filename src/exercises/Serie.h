#pragma once
// The running series on the main screen: score, answers given, level, photograph and length, with
// the rules that change them. The screen shows these numbers; it does not keep its own.
#include "exercises/Instellingen.h"

class Serie
{
public:
    // The reset: a fresh series of the settings' length and level. The photograph counter starts at
    // foto, so the first exercise shows the one after it.
    void begin(const Instellingen& instellingen, int foto);
    // The next exercise's photograph, 1 to 10 and round again.
    int volgendeFoto();
    // The photograph the next exercise will show, without moving on.
    int fotoHierna() const { return m_fotoNummer % 10 + 1; }
    // One more answer given, right or wrong.
    void telAntwoord();
    // A right answer scores by the level rule; tegenDeTijdNu is the clock setting at this moment,
    // which may differ from the level the series started with.
    void scoorJuist(bool tegenDeTijdNu);
    // The last answer of the series has been given.
    bool klaar() const { return m_aantalGemaakt == m_lengte; }

    int Punten() const { return m_punten; }
    int AantalGemaakt() const { return m_aantalGemaakt; }
    int Niveau() const { return m_niveau; }
    int FotoNummer() const { return m_fotoNummer; }
    int lengte() const { return m_lengte; }

private:
    int m_punten = 0;
    int m_aantalGemaakt = 0;
    int m_niveau = 2;
    int m_fotoNummer = 1;
    int m_lengte = 10;
};
