#pragma once
// Uniform draws in [0, 1) that the program re-seeds from the clock before a draw.
#include <cstdint>
#include <functional>
#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0; // uniform in [0, 1)
    // floor(next() * n) + 1: a whole number from 1 to n.
    int oneTo(int n);
};

// Production source. Re-seeding mixes the clock with a running count, so two re-seeds within the
// same clock tick still give different streams (a redraw loop can never spin on one value).
class ClockRandom final : public RandomSource
{
public:
    using Clock = std::function<std::uint64_t()>;
    // clock: the tick count each re-seed starts from; a test can hand in one that stands still.
    explicit ClockRandom(Clock clock = systemClock);
    static std::uint64_t systemClock();
    void reseedFromClock() override;
    double next() override;

private:
    Clock m_clock;
    std::mt19937_64 m_engine;
    std::uint64_t m_reseeds = 0;
};

// A fixed stream for tests: re-seeding does not restart it.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    void reseedFromClock() override {}
    double next() override;

private:
    std::mt19937_64 m_engine;
};
