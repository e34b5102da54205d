#include "practice/SkillModel.h"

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
constexpr double OwnSd = 0.7;          // and each value a little of its own
// What one answer teaches: a wrong one more, as the right answer is shown after it.
constexpr double GainRight = 0.2;
constexpr double GainWrong = 0.4;
constexpr double GainSd = 0.1;
constexpr double ClockCost = -0.3; // hurrying costs a little, or more, or nothing: the answers tell
constexpr double ClockSd = 0.5;

// Widening between sessions, as a variance in log-odds added to each value's level at a new
// series, and log(1 + days) times as much again for the pause before it. Half of it moves all
// values together (the child as a whole), half each value alone.
constexpr double SeriesWidening = 0.05;
constexpr double PauseWidening = 0.05;
constexpr double SharedWidening = 0.5;

constexpr double DayMs = 24.0 * 3600.0 * 1000.0;
// The logistic curve as the probit curve Phi(Lambda x): the closed forms of the update below.
constexpr double LambdaSquared = std::numbers::pi / 8.0;

// The normal quantile at SkillModel::MasteredAt, 0.9 (at LearningFrom, 0.5, it is 0).
constexpr double MasteredQuantile = 1.2815515655446004;

double normalCdf(double z)
{
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

double normalPdf(double z)
{
    return std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi);
}

// phi(z) / Phi(z), also far in the left tail where both underflow: a very surprising answer.
double millsRatio(double z)
{
    if (z > -10.0) return normalPdf(z) / normalCdf(z);
    const double q = 1.0 / (z * z);
    return -z / (1.0 - q + 3.0 * q * q);
}

} // namespace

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
    const double sds[Parameters] = {GainSd, GainSd, ClockSd};
    for (int k = 0; k < Parameters; ++k) {
        m_mean[std::size_t(m_count + k)] = means[k];
        cov(m_count + k, m_count + k) = sds[k] * sds[k];
    }

    m_rights.assign(std::size_t(m_count), 0);
    m_wrongs.assign(std::size_t(m_count), 0);
    m_lastShown.assign(std::size_t(m_count), -1);
    m_waitingSince.assign(std::size_t(m_count), -1);
    m_mastered.assign(std::size_t(m_count), false);
}

SkillModel::Features SkillModel::features(int value, bool againstTheClock) const
{
    // The answer's log-odds is x'theta: 1 at the value's level, its earlier rights and wrongs at the
    // two gains, 1 at the clock's cost when the clock is on (left out when off: it adds nothing).
    const std::size_t u = std::size_t(index(value));
    return {{index(value), m_count, m_count + 1, m_count + 2},
            {1.0, double(m_rights[u]), double(m_wrongs[u]), 1.0},
            againstTheClock ? 4 : 3};
}

SkillModel::Prediction SkillModel::predict(int value, bool againstTheClock) const
{
    // x'mu and x'Sigma x for the features above, written out: this runs for every value after
    // every answer.
    const int i = index(value);
    const int r = m_count, w = m_count + 1, c = m_count + 2;
    const double rights = m_rights[std::size_t(i)], wrongs = m_wrongs[std::size_t(i)];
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
    return normalCdf(std::sqrt(LambdaSquared) * p.mean / std::sqrt(1.0 + LambdaSquared * p.variance));
}

double SkillModel::logOdds(int value, bool againstTheClock) const
{
    return contains(value) ? predict(value, againstTheClock).mean : 0.0;
}

double SkillModel::uncertainty(int value, bool againstTheClock) const
{
    return contains(value) ? std::sqrt(predict(value, againstTheClock).variance) : 0.0;
}

SkillModel::Band SkillModel::band(int value) const
{
    if (!contains(value)) return Band::NotYet;
    // chance() against the two bounds, without its normal curve or a root: this runs for every value
    // after every answer. chance >= 1/2 exactly when the mean log-odds is >= 0, and chance >= p above
    // that when Lambda^2 mean^2 >= q^2 (1 + Lambda^2 variance), q the normal p-quantile.
    const Prediction p = predict(value, false);
    if (p.mean < 0) return Band::NotYet;
    const bool mastered = LambdaSquared * p.mean * p.mean >=
                          MasteredQuantile * MasteredQuantile * (1.0 + LambdaSquared * p.variance);
    return mastered && m_rights[std::size_t(index(value))] > 0 ? Band::Mastered : Band::Learning;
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

int SkillModel::waitingSince(int value) const
{
    return contains(value) ? m_waitingSince[std::size_t(index(value))] : -1;
}

bool SkillModel::observe(const Attempt& attempt)
{
    if (!contains(attempt.value)) return false;

    const bool dated = attempt.atMs != 0;
    const qint64 at = attempt.atMs;
    if (m_answered > 0 && attempt.series != m_series) {
        // Out of order counts as no pause; an unknown time too.
        const double days = dated && m_hasTime ? double(std::max<qint64>(0, at - m_lastAt)) / DayMs : 0.0;
        widen(days);
    }
    const bool right = attempt.right && !attempt.timedOut;
    learnFrom(attempt.value, attempt.againstTheClock, right);

    const std::size_t i = std::size_t(index(attempt.value));
    ++(right ? m_rights[i] : m_wrongs[i]);
    m_lastShown[i] = m_answered;
    m_waitingSince[i] = m_answered;
    ++m_answered;
    m_series = attempt.series;
    if (dated) {
        m_lastAt = m_hasTime ? std::max(m_lastAt, at) : at;
        m_hasTime = true;
    }
    refreshBands();
    return true;
}

void SkillModel::widen(double days)
{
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
    for (int v = first(); v <= last(); ++v) {
        const std::size_t i = std::size_t(index(v));
        const bool mastered = band(v) == Band::Mastered;
        // A value that slips out of mastered waits from now on, not from when it was last asked.
        if (m_mastered[i] && !mastered) m_waitingSince[i] = m_answered - 1;
        m_mastered[i] = mastered;
    }
}
