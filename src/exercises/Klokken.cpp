/*
 * Advances a countdown held by the caller and rotates a title text, without any timer of its own.
 */
#include "exercises/Klokken.h"

#include "platform/Algemeen.h"

namespace aftellen
{

Tik tik(std::optional<int>& teller, int maximum)
{
    if (!teller) teller = 1;
    Tik t{*teller, false};
    // Tested before counting on, so the maximum itself is still shown.
    if (*teller == maximum) {
        t.tijdOm = true;
        teller = 1;
    } else {
        ++*teller;
    }
    return t;
}

} // namespace aftellen

namespace titel
{

QString begin()
{
    return QString(30, QLatin1Char(' ')) + AppTitel;
}

QString roteer(const QString& tekst)
{
    if (tekst.isEmpty()) return tekst;
    return tekst.mid(1) + tekst.at(0);
}

} // namespace titel
