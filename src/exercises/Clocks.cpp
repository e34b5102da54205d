/*
 * Steps a countdown whose counter the caller keeps, and turns a title text round one character at
 * a time.
 */
#include "exercises/Clocks.h"

#include "platform/Algemeen.h"

namespace countdown
{

Tick tick(std::optional<int>& counter, int maximum)
{
    if (!counter) counter = 1;
    Tick t{*counter, false};
    // With maximum 7 the seventh tick shows 7 and reports time up.
    if (*counter == maximum) {
        t.timeUp = true;
        counter = 1;
    } else {
        ++*counter;
    }
    return t;
}

} // namespace countdown

namespace marquee
{

QString begin()
{
    return QString(30, QLatin1Char(' ')) + AppTitle;
}

QString rotate(const QString& text)
{
    if (text.isEmpty()) return text;
    return text.mid(1) + text.at(0);
}

} // namespace marquee
