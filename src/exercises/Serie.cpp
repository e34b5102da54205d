/*
 * Copies level and length when a series begins, so later changes to the settings leave it alone;
 * counting an answer and scoring it are separate calls.
 */
#include "exercises/Serie.h"

#include "exercises/Beoordeling.h"

void Serie::begin(const Instellingen& instellingen, int foto)
{
    m_punten = 0;
    m_aantalGemaakt = 0;
    m_niveau = instellingen.niveau();
    m_lengte = instellingen.aantalOefeningen;
    m_fotoNummer = foto;
}

int Serie::volgendeFoto()
{
    m_fotoNummer += 1;
    // After 10 comes 1, as fotoHierna() foretells.
    if (m_fotoNummer > 10) m_fotoNummer = 1;
    return m_fotoNummer;
}

void Serie::telAntwoord()
{
    m_aantalGemaakt += 1;
}

void Serie::scoorJuist(bool tegenDeTijdNu)
{
    m_punten = beoordeling::puntenNaJuist(m_punten, m_niveau, tegenDeTijdNu);
}
