#pragma once
// The main screen's two clocks: the countdown's tick and the title marquee.
#include <QString>
#include <optional>

namespace aftellen
{
struct Tik {
    int getoond = 0;     // the bar value this tick shows first
    bool tijdOm = false; // the bar reached its maximum: judge the answer now
};
// Advances the counter by one tick; on time-out the counter is back at 1.
// An empty counter counts as 1.
Tik tik(std::optional<int>& teller, int maximum);
} // namespace aftellen

namespace titel
{
// 30 spaces and the program's title: where the marquee starts.
QString begin();
// One step of the marquee: the first character moves to the end.
QString roteer(const QString& tekst);
} // namespace titel
