#include "practice/PracticePolicy.h"

#include "platform/RandomSource.h"
#include "practice/Normal.h"
#include "practice/SkillModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

constexpr double KnownShare = 0.03;  // of the free choices: a value the child knows well
constexpr double NotYetShare = 0.05; // and one it does not know yet
// A child that has got fewer than StrugglingBelow of its latest answers right gets a value it knows
// in StrugglingKnownShare of the free choices instead: a success to go on with, and a check of a
// value the model is least sure of. Judged only after StrugglingAfter answers.
constexpr double StrugglingBelow = 0.6;
constexpr double StrugglingKnownShare = 0.5;
constexpr int StrugglingAfter = 6;
// How strongly the value with the most progress is preferred over the next best: nearly always,
// yet two values close together both come up.
constexpr double Sharpness = 30.0;
constexpr double StepGain = 0.3; // about what one exercise adds to the log-odds

enum Pool { Learning, NotYet, Known, Pools };

// The progress one exercise of value brings towards mastering it: the chance that it is not
// mastered yet, over the exercises it would still take then (the expected shortfall in log-odds,
// in steps of StepGain, and this one).
double progress(const SkillModel& model, int value, bool againstTheClock)
{
    const double goal = SkillModel::masteredLogOdds();
    const double mean = model.logOdds(value, againstTheClock);
    const double sd = std::max(0.05, model.uncertainty(value, againstTheClock));
    const double z = (goal - mean) / sd;
    const double below = normal::cdf(z);
    if (below < 1e-12) return 0.0;
    const double shortfall = std::max(0.0, goal - mean + sd * normal::pdf(z) / below);
    return below / (shortfall + StepGain);
}

} // namespace

int PracticePolicy::uniformHidden(RandomSource& random, Kind kind)
{
    return reeks::drawHighest(random, kind) - 5;
}

int PracticePolicy::chooseHidden(const SkillModel& model, RandomSource& random, bool againstTheClock) const
{
    if (m_mode == Mode::Uniform) return uniformHidden(random, model.kind());
    random.reseedFromClock();

    // Values met and not mastered, by the exercises left before each must come up again. While the
    // k-th soonest has no more than k left, the soonest takes the next exercise: earliest deadline
    // first keeps every deadline, as there are fewer values than Within.
    const int next = model.answered();
    struct Due {
        int left;
        int value;
    };
    std::array<Due, SkillModel::MostValues> due{};
    std::size_t dueCount = 0;
    for (int v = model.first(); v <= model.last(); ++v) {
        if (model.lastShown(v) < 0 || model.band(v, againstTheClock) == SkillModel::Band::Mastered) continue;
        due[dueCount++] = {model.waitingSince(v, againstTheClock) + Within - next + 1, v};
    }
    std::sort(due.begin(), due.begin() + std::ptrdiff_t(dueCount), [](const Due& a, const Due& b) {
        return a.left != b.left ? a.left < b.left : a.value < b.value;
    });
    for (std::size_t k = 0; k < dueCount; ++k)
        if (due[k].left <= int(k) + 1) return due[0].value;

    // Back after a long pause: the values mastered before come first, to check them, the one the
    // model doubts most first.
    int check = -1;
    for (int v = model.first(); v <= model.last(); ++v)
        if (model.toCheck(v) &&
            (check < 0 || model.chance(v, againstTheClock) < model.chance(check, againstTheClock)))
            check = v;
    if (check >= 0) return check;

    // A free choice: first a pool by its share, then a value in it by weight. The value just
    // answered sits out: the child saw its answer a moment ago.
    std::array<std::array<double, SkillModel::MostValues>, Pools> weight{};
    std::array<double, Pools> best{};
    for (int v = model.first(); v <= model.last(); ++v) {
        if (next > 0 && model.lastShown(v) == next - 1) continue;
        const std::size_t i = std::size_t(v - model.first());
        const SkillModel::Band band = model.band(v, againstTheClock);
        const Pool pool = band == SkillModel::Band::Mastered ? Known
                          : band == SkillModel::Band::NotYet ? NotYet
                                                             : Learning;
        // By progress in every pool: of the values it knows well, the one the model is least sure of.
        weight[pool][i] = progress(model, v, againstTheClock);
        best[pool] = std::max(best[pool], weight[pool][i]);
    }
    std::array<double, Pools> total{};
    for (int p = 0; p < Pools; ++p) {
        for (double& w : weight[std::size_t(p)]) {
            if (w > 0) w = std::pow(w / best[std::size_t(p)], Sharpness);
            total[std::size_t(p)] += w;
        }
    }
    const double u = random.next();
    const bool struggling = next >= StrugglingAfter && model.recentSuccess() < StrugglingBelow;
    const double knownShare = struggling ? StrugglingKnownShare : KnownShare;
    Pool pool = u < knownShare ? Known : (u < knownShare + NotYetShare ? NotYet : Learning);
    for (const Pool instead : {Learning, NotYet, Known})
        if (total[pool] <= 0) pool = instead;
    if (total[pool] <= 0) {
        // Every value is surely mastered: the one that waited longest.
        int stalest = model.first();
        for (int v = model.first(); v <= model.last(); ++v)
            if (model.lastShown(v) < model.lastShown(stalest)) stalest = v;
        return stalest;
    }

    double pick = random.next() * total[pool];
    int chosen = -1;
    for (int v = model.first(); v <= model.last(); ++v) {
        const double w = weight[pool][std::size_t(v - model.first())];
        if (w <= 0) continue;
        chosen = v; // rounding may leave a sliver at the end: then the last value with weight
        if (pick < w) break;
        pick -= w;
    }
    return chosen;
}
