#include "practice/SkillModel.h"

#include "practice/Normal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// The prior, in log-odds of a right answer. Broad on purpose: a child may know anything from none
// of the values to all of them, and its own answers soon outweigh this.
constexpr double FirstLevel = 1.5;     // the easiest value (4 or "d") for a typical child
constexpr double Step = -0.2;          // each value up a little harder
constexpr double LevelSd = 1.5;        // children differ as a whole
constexpr double StepSd = 0.15;        // and in how much harder the higher values are
constexpr double NeighbourSd = 0.5;    // neighbouring values alike
constexpr double NeighbourReach = 2.0; // over about this many values
constexpr double OwnSd = 1.0;          // and each value a little of its own
// What one answer teaches. A wrong answer counts once the value has been answered right, before it
// or after: then the right answer shown after it may have taught something (children differ, and
// their answers tell how much), but a run of misses on a value never answered right never reads as
// learning.
constexpr double GainRight = 0.3;
constexpr double GainRightSd = 0.3;
constexpr double GainWrong = 0.3;
constexpr double GainWrongSd = 0.3;
constexpr double ClockCost = -0.3; // hurrying costs a little, or more, or nothing: the answers tell
constexpr double ClockSd = 0.5;

// Widening between sessions, as a variance in log-odds added to each value's level at a new
// series, and log(1 + days) times as much again for the pause before it. Half of it moves all
// values together (the child as a whole), half each value alone.
constexpr double SeriesWidening = 0.05;
constexpr double PauseWidening = 0.05;
constexpr double SharedWidening = 0.5;
// Forgetting: what was learnt (the level above where the prior put it, and the practice) fades as
// exp(-days / ForgetDays). After a year about a twentieth is left; after a week nearly all.
constexpr double ForgetDays = 120.0;

constexpr double DayMs = 24.0 * 3600.0 * 1000.0;
// The logistic curve as the probit curve Phi(Lambda x): the closed forms of the update below.
constexpr double LambdaSquared = std::numbers::pi / 8.0;

// The normal quantiles of the two bounds, worked out once.
const double MasteredQuantile = normal::quantile(SkillModel::MasteredAt);
const double LearningQuantile = normal::quantile(SkillModel::LearningFrom);

// Whether a chance Phi(Lambda m / sqrt(1 + Lambda^2 v)) reaches the one with quantile q, without the
// normal curve or a root: this runs for every value after every answer.
bool reaches(double m, double v, double q)
{
    const double scaled = LambdaSquared * m * m, bound = q * q * (1.0 + LambdaSquared * v);
    return q >= 0 ? m >= 0 && scaled >= bound : m >= 0 || scaled <= bound;
}

// phi(z) / Phi(z), also far in the left tail where both underflow: a very surprising answer.
double millsRatio(double z)
{
    if (z > -10.0) return normal::pdf(z) / normal::cdf(z);
    const double q = 1.0 / (z * z);
    return -z / (1.0 - q + 3.0 * q * q);
}

} // namespace

double SkillModel::masteredLogOdds()
{
    return std::log(MasteredAt / (1.0 - MasteredAt));
}

SkillModel::SkillModel(Kind kind) : m_kind(kind)
{
    m_count = last() - first() + 1;
    const int d = m_count + Parameters;
    m_mean.assign(std::size_t(d), 0.0);
    m_cov.assign(std::size_t(d * d), 0.0);
    const double middle = (m_count - 1) / 2.0;
    for (int i = 0; i < m_count; ++i) {
        m_mean[std::size_t(i)] = FirstLevel + Step * i;
        for (int j = 0; j < m_count; ++j) {
            const double apart = i - j;
            cov(i, j) =
                LevelSd * LevelSd + StepSd * StepSd * (i - middle) * (j - middle) +
                NeighbourSd * NeighbourSd * std::exp(-apart * apart / (2 * NeighbourReach * NeighbourReach)) +
                (i == j ? OwnSd * OwnSd : 0.0);
        }
    }
    const double means[Parameters] = {GainRight, GainWrong, ClockCost};
    const double sds[Parameters] = {GainRightSd, GainWrongSd, ClockSd};
    for (int k = 0; k < Parameters; ++k) {
        m_mean[std::size_t(m_count + k)] = means[k];
        cov(m_count + k, m_count + k) = sds[k] * sds[k];
    }

    m_priorMean.assign(m_mean.begin(), m_mean.begin() + m_count);
    m_practisedRight.assign(std::size_t(m_count), 0.0);
    m_practisedWrong.assign(std::size_t(m_count), 0.0);
    m_creditedWrong.assign(std::size_t(m_count), 0.0);
    m_toCheck.assign(std::size_t(m_count), false);
    m_cameBack.assign(std::size_t(m_count), false);
    m_rights.assign(std::size_t(m_count), 0);
    m_wrongs.assign(std::size_t(m_count), 0);
    m_lastShown.assign(std::size_t(m_count), -1);
    for (int clock = 0; clock < 2; ++clock) {
        m_waitingSince[std::size_t(clock)].assign(std::size_t(m_count), -1);
        m_mastered[std::size_t(clock)].assign(std::size_t(m_count), false);
    }
}

SkillModel::Features SkillModel::features(int value, bool againstTheClock) const
{
    // The answer's log-odds is x'theta: 1 at the value's level, its earlier rights and wrongs at the
    // two gains, 1 at the clock's cost when the clock is on (left out when off: it adds nothing).
    const std::size_t u = std::size_t(index(value));
    return {{index(value), m_count, m_count + 1, m_count + 2},
            {1.0, m_practisedRight[u], m_creditedWrong[u], 1.0},
            againstTheClock ? 4 : 3};
}

SkillModel::Prediction SkillModel::predict(int value, bool againstTheClock) const
{
    // x'mu and x'Sigma x for the features above, written out: this runs for every value after
    // every answer.
    const int i = index(value);
    const int r = m_count, w = m_count + 1, c = m_count + 2;
    const double rights = m_practisedRight[std::size_t(i)], wrongs = m_creditedWrong[std::size_t(i)];
    const double* mu = m_mean.data();
    Prediction p;
    p.mean = mu[i] + rights * mu[r] + wrongs * mu[w];
    p.variance = cov(i, i) + rights * rights * cov(r, r) + wrongs * wrongs * cov(w, w) +
                 2.0 * (rights * cov(i, r) + wrongs * cov(i, w) + rights * wrongs * cov(r, w));
    if (againstTheClock) {
        p.mean += mu[c];
        p.variance += cov(c, c) + 2.0 * (cov(i, c) + rights * cov(r, c) + wrongs * cov(w, c));
    }
    p.variance = std::max(p.variance, 0.0);
    return p;
}

double SkillModel::chance(int value, bool againstTheClock) const
{
    if (!contains(value)) return 0.0;
    // The mean chance over the belief, not the chance at its mean: an unsure belief says less.
    const Prediction p = predict(value, againstTheClock);
    return normal::cdf(std::sqrt(LambdaSquared) * p.mean / std::sqrt(1.0 + LambdaSquared * p.variance));
}

double SkillModel::logOdds(int value, bool againstTheClock) const
{
    return contains(value) ? predict(value, againstTheClock).mean : 0.0;
}

double SkillModel::uncertainty(int value, bool againstTheClock) const
{
    return contains(value) ? std::sqrt(predict(value, againstTheClock).variance) : 0.0;
}

SkillModel::Band SkillModel::band(int value, bool againstTheClock) const
{
    if (!contains(value)) return Band::NotYet;
    const Prediction p = predict(value, againstTheClock);
    if (!reaches(p.mean, p.variance, LearningQuantile)) return Band::NotYet;
    const std::size_t i = std::size_t(index(value));
    const bool mastered = reaches(p.mean, p.variance, MasteredQuantile);
    return mastered && m_rights[i] > 0 && !m_toCheck[i] ? Band::Mastered : Band::Learning;
}

bool SkillModel::toCheck(int value) const
{
    return contains(value) && m_toCheck[std::size_t(index(value))];
}

bool SkillModel::cameBack(int value) const
{
    return contains(value) && m_cameBack[std::size_t(index(value))];
}

bool SkillModel::staysHard(int value) const
{
    if (!contains(value)) return false;
    const std::size_t i = std::size_t(index(value));
    return m_wrongs[i] >= 3 && m_wrongs[i] > m_rights[i] && band(value) == Band::NotYet;
}

int SkillModel::exposures(int value) const
{
    if (!contains(value)) return 0;
    const std::size_t i = std::size_t(index(value));
    return m_rights[i] + m_wrongs[i];
}

int SkillModel::lastShown(int value) const
{
    return contains(value) ? m_lastShown[std::size_t(index(value))] : -1;
}

int SkillModel::waitingSince(int value, bool againstTheClock) const
{
    return contains(value) ? m_waitingSince[againstTheClock ? 1 : 0][std::size_t(index(value))] : -1;
}

bool SkillModel::observe(const Attempt& attempt)
{
    if (!contains(attempt.value)) return false;

    const bool dated = attempt.atMs != 0;
    const qint64 at = attempt.atMs;
    if (m_answered > 0 && attempt.series != m_series) {
        // Out of order counts as no pause; an unknown time too.
        const double days = dated && m_hasTime ? double(std::max<qint64>(0, at - m_lastAt)) / DayMs : 0.0;
        pause(days);
    }
    const bool right = attempt.right && !attempt.timedOut;
    learnFrom(attempt.value, attempt.againstTheClock, right);

    const std::size_t i = std::size_t(index(attempt.value));
    ++(right ? m_rights[i] : m_wrongs[i]);
    m_recentRight = m_recentRight * RecentFade + (right ? 1.0 : 0.0);
    m_recentWeight = m_recentWeight * RecentFade + 1.0;
    m_practisedRight[i] += right ? 1.0 : 0.0;
    m_practisedWrong[i] += right ? 0.0 : 1.0;
    // A child that has answered the value right learns from the answer shown after a miss at once;
    // from misses on a value never right it is learnt only when a right answer follows.
    if (m_rights[i] > 0) m_creditedWrong[i] = m_practisedWrong[i];
    if (m_toCheck[i]) m_cameBack[i] = right;
    m_toCheck[i] = false;
    m_lastShown[i] = m_answered;
    m_waitingSince[0][i] = m_answered;
    m_waitingSince[1][i] = m_answered;
    ++m_answered;
    m_series = attempt.series;
    if (dated) {
        m_lastAt = m_hasTime ? std::max(m_lastAt, at) : at;
        m_hasTime = true;
    }
    refreshBands();
    return true;
}

void SkillModel::pause(double days)
{
    // What was mastered before a long pause waits for a check, and what came back after the one
    // before is no news any more.
    if (days >= CheckAfterDays) {
        for (int i = 0; i < m_count; ++i) {
            const std::size_t u = std::size_t(i);
            m_toCheck[u] = m_toCheck[u] || m_mastered[0][u] || m_mastered[1][u];
            m_cameBack[u] = false;
        }
    }
    // Forgetting: the learnt part fades; a level below where the prior put it is no learning, it stays.
    const double kept = std::exp(-days / ForgetDays);
    for (int i = 0; i < m_count; ++i) {
        const std::size_t u = std::size_t(i);
        const double above = m_mean[u] - m_priorMean[u];
        if (above > 0) m_mean[u] = m_priorMean[u] + above * kept;
        m_practisedRight[u] *= kept;
        m_practisedWrong[u] *= kept;
        m_creditedWrong[u] *= kept;
    }
    const double added = SeriesWidening + PauseWidening * std::log1p(days);
    for (int i = 0; i < m_count; ++i)
        for (int j = 0; j < m_count; ++j)
            cov(i, j) += added * (SharedWidening + (i == j ? 1.0 - SharedWidening : 0.0));
}

void SkillModel::learnFrom(int value, bool againstTheClock, bool right)
{
    // Assumed-density filtering: the belief times this answer's likelihood, brought back to the
    // Gaussian with the same mean and covariance. The answer only tells about its own log-odds
    // eta = x'theta, so the whole belief moves along s = Sigma x.
    const int d = dimension();
    const Features f = features(value, againstTheClock);
    std::array<double, MostValues + Parameters> s{};
    for (int r = 0; r < d; ++r) {
        const double* row = m_cov.data() + std::ptrdiff_t(r) * d;
        for (int a = 0; a < f.used; ++a)
            s[std::size_t(r)] += row[f.at[std::size_t(a)]] * f.x[std::size_t(a)];
    }
    double m = 0, v = 0;
    for (int a = 0; a < f.used; ++a) {
        m += f.x[std::size_t(a)] * m_mean[std::size_t(f.at[std::size_t(a)])];
        v += f.x[std::size_t(a)] * s[std::size_t(f.at[std::size_t(a)])];
    }
    v = std::max(v, 0.0);

    // The mean and variance of eta after the answer, for the likelihood Phi(+-Lambda eta).
    const double sign = right ? 1.0 : -1.0;
    const double root = std::sqrt(1.0 + LambdaSquared * v);
    const double z = sign * std::sqrt(LambdaSquared) * m / root;
    const double ratio = millsRatio(z);
    const double shift = sign * std::sqrt(LambdaSquared) * ratio / root;                   // d log Z / dm
    const double shrink = LambdaSquared / (1.0 + LambdaSquared * v) * ratio * (z + ratio); // -d2 log Z / dm2

    // s[r] * s[c] is s[c] * s[r] to the last bit: the covariance stays exactly symmetric.
    for (int r = 0; r < d; ++r) {
        m_mean[std::size_t(r)] += shift * s[std::size_t(r)];
        double* row = m_cov.data() + std::ptrdiff_t(r) * d;
        for (int c = 0; c < d; ++c)
            row[c] -= (s[std::size_t(r)] * s[std::size_t(c)]) * shrink;
    }
}

void SkillModel::refreshBands()
{
    // Only whether each value is mastered, with the clock off and on: this runs after every answer.
    for (int v = first(); v <= last(); ++v) {
        const std::size_t i = std::size_t(index(v));
        const bool may = m_rights[i] > 0 && !m_toCheck[i];
        for (int clock = 0; clock < 2; ++clock) {
            bool mastered = false;
            if (may) {
                const Prediction p = predict(v, clock == 1);
                mastered = reaches(p.mean, p.variance, MasteredQuantile);
            }
            std::vector<bool>& was = m_mastered[std::size_t(clock)];
            // A value that slips out of mastered waits from now on, not from when it was last asked.
            if (was[i] && !mastered) m_waitingSince[std::size_t(clock)][i] = m_answered - 1;
            was[i] = mastered;
        }
    }
}
