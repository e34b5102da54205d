#pragma once
// The main screen's two clocks: the countdown's tick and the title marquee.
#include <QString>
#include <optional>

namespace countdown
{
struct Tick {
    int shown = 0;       // the bar value this tick shows first
    bool timeUp = false; // the bar reached its maximum: judge the answer now
};
// Advances the counter by one tick; on time-out the counter is back at 1.
// An empty counter counts as 1.
Tick tick(std::optional<int>& counter, int maximum);
} // namespace countdown

namespace marquee
{
// 30 spaces and the program's title: where the marquee starts.
QString begin();
// One step of the marquee: the first character moves to the end.
QString rotate(const QString& text);
} // namespace marquee
