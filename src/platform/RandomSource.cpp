/*
 * Turns 64-bit Mersenne Twister output into doubles and whole numbers. ClockRandom seeds itself on
 * construction, so its first draw already depends on the clock.
 */
#include "platform/RandomSource.h"

#include <chrono>
#include <utility>

namespace
{
double uniform01(std::mt19937_64& e)
{
    // 53 random bits: exactly representable, strictly below 1.
    return double(e() >> 11) * (1.0 / 9007199254740992.0);
}
} // namespace

int RandomSource::oneTo(int n)
{
    // For n = 6 a draw of 0.5 gives int(3.0) + 1 = 4; since a draw stays below 1, the 6 is never
    // exceeded.
    return int(next() * n) + 1;
}

ClockRandom::ClockRandom(Clock clock) : m_clock(std::move(clock))
{
    reseedFromClock();
}

std::uint64_t ClockRandom::systemClock()
{
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

void ClockRandom::reseedFromClock()
{
    const std::uint64_t now = m_clock();
    std::seed_seq seq{std::uint32_t(now), std::uint32_t(now >> 32), std::uint32_t(++m_reseeds)};
    m_engine.seed(seq);
}

double ClockRandom::next()
{
    return uniform01(m_engine);
}

double SeededRandom::next()
{
    return uniform01(m_engine);
}
