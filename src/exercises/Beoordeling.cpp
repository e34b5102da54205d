/*
 * Compares an answer with the expected text, computes the score after a right one and composes the
 * Dutch texts shown to the child. Each function works from its arguments alone, so the caller
 * keeps the score and decides between juist and fout. The texts are lists of lines joined with
 * CRLF, where an empty entry leaves a blank line.
 */
#include "exercises/Beoordeling.h"

#include <QStringList>

namespace
{
const QString CRLF = QStringLiteral("\r\n");
}

namespace beoordeling
{

// An exact comparison, so an empty answer is wrong whenever something was expected.
bool isJuist(const QString& antwoord, const QString& verwacht)
{
    return antwoord == verwacht;
}

int puntenNaJuist(int voor, int niveau, bool tegenDeTijd)
{
    // Each step starts again from the score before the answer; only the clock bonus adds on.
    int punten = voor + 1;
    // This replaces the single point instead of adding to it. With the levels of
    // Instellingen::niveau both ways earn two: from 4, level 2 without the clock gives 6, and
    // level 1 with it gives 5 + 1 = 6.
    if (niveau == 2) punten = voor + 2;
    if (tegenDeTijd) punten += 1;
    return punten;
}

Melding juist(Soort soort)
{
    const QStringList regels =
        soort == Soort::Cijfers ? QStringList{QStringLiteral("Je hebt het CIJFER JUIST ingetikt."), QString(),
                                              QStringLiteral("Probeer het volgende CIJFER eens te vinden.")}
                                : QStringList{QStringLiteral("Je hebt de LETTER JUIST ingetikt."), QString(),
                                              QStringLiteral("Probeer de volgende LETTER eens te vinden.")};
    return {QStringLiteral("PRIMA !"), regels.join(CRLF), false};
}

Melding fout(Soort soort, const QString& verwacht, bool tegenDeTijd)
{
    QStringList regels;
    if (tegenDeTijd) regels << QStringLiteral("Je tijd is om !") << QString();
    // The two kinds need whole texts of their own, because the Dutch article changes with the noun
    // (het CIJFER, de LETTER).
    if (soort == Soort::Cijfers)
        regels << QStringLiteral("Je hebt het CIJFER NIET JUIST ingetikt.") << QString()
               << QStringLiteral("Het juiste CIJFER was ") + verwacht + QStringLiteral(".") << QString()
               << QStringLiteral("Probeer het volgende CIJFER eens te vinden.");
    else
        regels << QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.") << QString()
               << QStringLiteral("De juiste LETTER was ") + verwacht + QStringLiteral(".") << QString()
               << QStringLiteral("Probeer de volgende LETTER eens te vinden.");
    return {QStringLiteral("OEPS ! FOUT !"), regels.join(CRLF), true};
}

Melding einde(int aantalOef)
{
    const QStringList regels{QStringLiteral("Je hebt ") + QString::number(aantalOef) +
                                 QStringLiteral(" oefeningen gemaakt."),
                             QString(), QStringLiteral("Klik op 'Nog eens' of sluit af.")};
    return {QStringLiteral("EINDE VAN DE OEFENING !"), regels.join(CRLF), false};
}

} // namespace beoordeling
