#pragma once
// What one child knows of one kind (numbers or letters), learnt from that child's answers alone: for
// every value that can be hidden, the chance of a right answer now, and how sure the model is of it.
// Plain logic, Qt Core only, no randomness: replaying the same answers gives the same model exactly.
//
// The log-odds of a right answer on value v:
//     level(v) + gainRight * rights(v) + gainWrong * wrongs(v) + clockCost * [against the clock]
// rights(v) counts the child's earlier right answers on v and wrongs(v) its wrong ones that count as
// practice, both fading over the days away: a child learns while it practises. A wrong answer may
// teach (the box shows the right answer after it) once the child has shown it can answer v: it counts
// at once when v was answered right before, else from the next right answer on. A run of misses on a
// value never answered right says the child has not learnt it, and never reads as learning. Before any
// answer, level(v) follows a smooth prior over the values: the child's own level, a trend from easy to hard,
// neighbouring values alike, each value a little of its own. All of it is one Gaussian belief, brought up to
// date after every answer by matching the mean and covariance of the belief times that answer's likelihood.
//
// Between sessions children change and forget: a new series widens the belief, and the days away
// take back part of what was learnt (the level above where the prior put it, and the practice), more
// the longer the pause. After a long pause a value once mastered is mastered again only when the
// child has answered it right since: it is to be checked.
//
// The answer time is not used. It includes finding and typing the keys (two of them for 10 to 15,
// a letter to be found on the keyboard), so it measures the keyboard as much as the knowledge;
// rewarding a fast answer would favour the one-key values and the quick typists. A timed-out answer
// is a wrong one.
#include "exercises/Reeks.h"

#include <QtGlobal>

#include <array>
#include <vector>

// One answered exercise, as the model takes it.
struct Attempt {
    int value = 0; // the hidden value (a letter by its place in the alphabet)
    bool right = false;
    bool timedOut = false; // counts as wrong whatever right says
    bool againstTheClock = false;
    double seconds = 0; // kept with the answer; the estimate does not use it (see above)
    qint64 atMs = 0;    // when it was checked, in ms since the epoch (UTC); 0: no pause is known
    qint64 series = 0;  // the same for every answer of one series
};

class SkillModel
{
public:
    // How the parents' view may name what the child knows of a value.
    enum class Band { NotYet, Learning, Mastered };
    // A value counts as mastered from this chance on, once the child has answered it right.
    static constexpr double MasteredAt = 0.9;
    // Below this chance a value is "not yet" known.
    static constexpr double LearningFrom = 0.5;
    // After a pause of at least this many days the values mastered before wait for a check.
    static constexpr double CheckAfterDays = 14.0;
    // The most values a kind has (the letters "d" to "u").
    static constexpr int MostValues = 18;
    // The log-odds of a chance of MasteredAt.
    static double masteredLogOdds();

    // A new child: the prior alone.
    explicit SkillModel(Kind kind = Kind::Numbers);
    // A child's model from its answers of kind, from any source (this computer's history, a
    // server's, both merged), oldest first: the one way a model is rebuilt.
    template <typename Answers> static SkillModel replayed(Kind kind, const Answers& answers)
    {
        SkillModel model(kind);
        for (const Attempt& a : answers)
            model.observe(a);
        return model;
    }

    Kind kind() const { return m_kind; }
    // The values that can be hidden: 4 to 15 for numbers, 4 ("d") to 21 ("u") for letters.
    int first() const { return 4; }
    int last() const { return m_kind == Kind::Numbers ? 15 : 21; }
    bool contains(int value) const { return value >= first() && value <= last(); }

    // Takes one answer; the child's answers go in oldest first. Returns false and changes nothing
    // when the value cannot be hidden in this kind. An answer dated before the one before it counts
    // as given at the same moment.
    bool observe(const Attempt& attempt);

    // The chance of a right answer on value now, with the clock on or off.
    double chance(int value, bool againstTheClock = false) const;
    // The mean of that answer's log-odds under the belief.
    double logOdds(int value, bool againstTheClock = false) const;
    // The standard deviation of that answer's log-odds: how unsure the model is.
    double uncertainty(int value, bool againstTheClock = false) const;
    // The band of value: the chance with the same clock against the two bounds, as the chart shows it
    // and the policy chooses by it.
    Band band(int value, bool againstTheClock = false) const;
    // Mastered before a long pause and not answered since: to be checked.
    bool toCheck(int value) const;
    // Once mastered, away for a long pause, and answered right since: it came back.
    bool cameBack(int value) const;
    // Answered wrong at least three times and more often wrong than right, and not known now: it
    // stays hard in spite of practice.
    bool staysHard(int value) const;

    // Answers taken so far; also the number the next exercise will have, counting from 0.
    int answered() const { return m_answered; }
    // The share of the latest answers that were right, each answer weighing RecentFade times the one
    // after it (about the last ten count); 0 before any answer.
    double recentSuccess() const { return m_recentWeight > 0 ? m_recentRight / m_recentWeight : 0.0; }
    static constexpr double RecentFade = 0.9;
    int exposures(int value) const;
    // The number of the answer that last asked for value; -1 when never.
    int lastShown(int value) const;
    // The number of the answer since which a value that is not mastered waits to come up: the one
    // that last asked for it, or a later one after which it stopped being mastered. -1 when the
    // value was never asked.
    // Counted with the clock as the exercise will be played.
    int waitingSince(int value, bool againstTheClock = false) const;

    // Equal models give equal chances for ever after the same answers.
    bool operator==(const SkillModel&) const = default;

private:
    static constexpr int Parameters = 3; // gainRight, gainWrong, clockCost
    // Where an answer's log-odds reads the belief, and with what weight.
    struct Features {
        std::array<int, 4> at;
        std::array<double, 4> x;
        int used; // the first 3, or all 4 with the clock on
    };
    struct Prediction {
        double mean = 0;
        double variance = 0;
    };
    int dimension() const { return int(m_mean.size()); }
    int index(int value) const { return value - first(); }
    double& cov(int i, int j) { return m_cov[std::size_t(i * dimension() + j)]; }
    double cov(int i, int j) const { return m_cov[std::size_t(i * dimension() + j)]; }
    Features features(int value, bool againstTheClock) const;
    Prediction predict(int value, bool againstTheClock) const;
    void pause(double days);
    void learnFrom(int value, bool againstTheClock, bool right);
    void refreshBands();

    Kind m_kind;
    int m_count = 0; // values that can be hidden
    // The belief: the level of each value, then gainRight, gainWrong and clockCost.
    std::vector<double> m_mean;
    std::vector<double> m_cov; // row-major, dimension x dimension
    std::vector<int> m_rights;
    std::vector<int> m_wrongs;
    // The practice as the features count it: rights and wrongs, fading over the days away.
    std::vector<double> m_practisedRight;
    std::vector<double> m_practisedWrong;
    std::vector<double> m_creditedWrong; // the wrongs that count as practice (see above)
    std::vector<double> m_priorMean;     // where each value's level started
    std::vector<bool> m_toCheck;
    std::vector<bool> m_cameBack;
    std::vector<int> m_lastShown;
    // Each with the clock off, then on.
    std::array<std::vector<int>, 2> m_waitingSince;
    std::array<std::vector<bool>, 2> m_mastered; // as the bands stood after the last answer
    int m_answered = 0;
    double m_recentRight = 0;  // the right answers, each faded by RecentFade per answer after it
    double m_recentWeight = 0; // and all answers the same way
    qint64 m_series = 0;
    qint64 m_lastAt = 0; // ms since the epoch of the latest dated answer
    bool m_hasTime = false;
};
