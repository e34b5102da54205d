#include "exercises/Reeks.h"

#include "platform/RandomSource.h"

QString Reeks::getoond(int i, Soort soort) const
{
    const int v = waarden[std::size_t(i)];
    return soort == Soort::Cijfers ? QString::number(v) : reeks::letter(v);
}

namespace reeks
{

int maximum(Soort soort)
{
    return soort == Soort::Cijfers ? 20 : 26;
}

int trekHoogste(RandomSource& random, Soort soort)
{
    int h = 0;
    do {
        random.reseedFromClock();
        h = random.oneTo(maximum(soort));
    } while (h < 9);
    return h;
}

Reeks maak(int hoogste)
{
    Reeks r;
    r.hoogste = hoogste;
    for (int i = 0; i < 9; ++i)
        r.waarden[std::size_t(i)] = hoogste - 8 + i;
    return r;
}

Reeks trek(RandomSource& random, Soort soort)
{
    return maak(trekHoogste(random, soort));
}

QString letter(int positie)
{
    if (positie < 1 || positie > 26) return QString();
    return QString(QChar(u'a' + (positie - 1)));
}

QString opdracht(Soort soort)
{
    return soort == Soort::Cijfers ? QStringLiteral("Lees aandachtig de reeks cijfers.")
                                   : QStringLiteral("Lees aandachtig de reeks letters van het alfabet.");
}

QString opdracht2(Soort soort)
{
    return soort == Soort::Cijfers
               ? QStringLiteral("Tik het ontbrekende cijfer in het gele vakje.")
               : QStringLiteral("Tik de ontbrekende letter ( geen HOOFDLETTER ! ) in het gele vakje.");
}

} // namespace reeks
