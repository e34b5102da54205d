#include "platform/RandomSource.h"

#include <chrono>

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
    return int(next() * n) + 1;
}

ClockRandom::ClockRandom()
{
    reseedFromClock();
}

void ClockRandom::reseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{std::uint32_t(now), std::uint32_t(std::uint64_t(now) >> 32),
                      std::uint32_t(++m_reseeds)};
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
