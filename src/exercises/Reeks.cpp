/*
 * Draws a highest value, builds nine consecutive values ending on it, and gives the text for each:
 * a decimal number or a letter. The sequence does not store its kind, so the caller passes the
 * same one to draw() and shown().
 */
#include "exercises/Reeks.h"

#include "platform/RandomSource.h"

QString Reeks::shown(int i, Kind kind) const
{
    const int v = values[std::size_t(i)];
    return kind == Kind::Numbers ? QString::number(v) : reeks::letter(v);
}

namespace reeks
{

int maximum(Kind kind)
{
    return kind == Kind::Numbers ? 20 : 26;
}

int drawHighest(RandomSource& random, Kind kind)
{
    int h = 0;
    // Draws below 9 are rejected so that the lowest member, highest - 8, is at least 1 and
    // letter() has a position for it.
    do {
        random.reseedFromClock();
        h = random.oneTo(maximum(kind));
    } while (h < 9);
    return h;
}

Reeks make(int highest)
{
    Reeks r;
    r.highest = highest;
    // A highest of 20 gives 12 to 20, with 15 at index 3, the hidden one.
    for (int i = 0; i < 9; ++i)
        r.values[std::size_t(i)] = highest - 8 + i;
    return r;
}

Reeks draw(RandomSource& random, Kind kind)
{
    return make(drawHighest(random, kind));
}

QString letter(int position)
{
    if (position < 1 || position > 26) return QString();
    return QString(QChar(u'a' + (position - 1)));
}

QString instruction(Kind kind)
{
    return kind == Kind::Numbers ? QStringLiteral("Lees aandachtig de reeks cijfers.")
                                 : QStringLiteral("Lees aandachtig de reeks letters van het alfabet.");
}

QString instruction2(Kind kind)
{
    return kind == Kind::Numbers
               ? QStringLiteral("Tik het ontbrekende cijfer in het gele vakje.")
               : QStringLiteral("Tik de ontbrekende letter ( geen HOOFDLETTER ! ) in het gele vakje.");
}

} // namespace reeks
