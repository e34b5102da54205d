#include "exercises/ExerciseSession.h"

#include "exercises/Clocks.h"
#include "platform/RandomSource.h"

#include <algorithm>

ExerciseSession::ExerciseSession(RandomSource& random, QObject* parent) : QObject(parent), m_random(random)
{
    // The timer is this object's child, so whoever unloads the screen that owns it finds and stops it.
    tmrTijd2.setParent(this);
    tmrTijd2.setObjectName(QStringLiteral("tmrTijd2"));
    tmrTijd2.setInterval(m_interval);
    connect(&tmrTijd2, &QTimer::timeout, this, &ExerciseSession::tick);
}

void ExerciseSession::reset(const Settings& settings, int photo)
{
    stopClock();
    series.begin(settings, photo);
    m_onScreen = false;
    m_checked = false;
    m_timingOut = false;
}

int ExerciseSession::nextExercise(const Settings& now)
{
    const int photo = series.nextPhoto();
    if (now.againstTheClock) armClock();
    const std::optional<int> chosen = m_chooser ? m_chooser(now) : std::nullopt;
    makeSequence(now.kind, chosen);
    return photo;
}

void ExerciseSession::makeSequence(Kind kind)
{
    makeSequence(kind, std::nullopt);
}

void ExerciseSession::makeSequence(Kind kind, std::optional<int> highest)
{
    m_kind = kind;
    // A chosen value outside the kind's range is not taken: the draw stands in.
    const bool fits = highest && *highest >= 9 && *highest <= reeks::maximum(kind);
    m_sequence = fits ? reeks::make(*highest) : reeks::draw(m_random, kind);
    m_onScreen = true;
    m_checked = false;
    m_shownSince.start();
    emit exerciseShown();
}

Verdict ExerciseSession::check(const QString& given, const Settings& now)
{
    stopClock();
    series.countAnswer();
    m_checked = true;

    Answer a;
    // The sequence's own kind: the panel may have been switched while it was on screen. The
    // message follows the panel, as it always has.
    a.kind = m_kind;
    a.againstTheClock = now.againstTheClock;
    a.seriesLength = series.length();
    a.sequence = m_sequence;
    a.expected = expected();
    a.given = given;
    a.right = answercheck::isRight(given, a.expected);
    a.timedOut = m_timingOut;
    a.seconds = m_shownSince.isValid() ? double(m_shownSince.elapsed()) / 1000.0 : 0.0;
    a.at = QDateTime::currentDateTime();
    m_timingOut = false;

    Verdict v;
    v.right = a.right;
    if (a.right) {
        series.scoreRight(now.againstTheClock);
        v.message = answercheck::rightMessage(now.kind);
    } else {
        v.message = answercheck::wrongMessage(now.kind, a.expected, now.againstTheClock);
    }
    v.seriesOver = series.isOver();
    emit answered(a);
    return v;
}

void ExerciseSession::armClock()
{
    m_paused = false;
    TijdTeller = 1;
    emit barChanged(0);
    tmrTijd2.start(tickInterval());
}

void ExerciseSession::stopClock()
{
    m_paused = false;
    tmrTijd2.stop();
}

void ExerciseSession::pauseClock()
{
    if (!tmrTijd2.isActive()) return;
    m_pausedRemaining = std::max(0, tmrTijd2.remainingTime());
    tmrTijd2.stop();
    m_paused = true;
}

void ExerciseSession::resumeClock()
{
    if (!m_paused) return;
    m_paused = false;
    // The rest of the second that was running, then whole seconds again (tick() puts the interval back).
    tmrTijd2.start(m_pausedRemaining);
}

void ExerciseSession::setExtraTime(int ms)
{
    m_extraMs = std::max(0, ms);
    if (tmrTijd2.isActive()) tmrTijd2.setInterval(tickInterval());
}

int ExerciseSession::tickInterval() const
{
    return m_interval + m_extraMs / m_barMaximum;
}

void ExerciseSession::setTickInterval(int ms)
{
    m_interval = ms;
    tmrTijd2.setInterval(ms);
}

void ExerciseSession::tick()
{
    if (tmrTijd2.interval() != tickInterval()) tmrTijd2.setInterval(tickInterval());
    const countdown::Tick t = countdown::tick(TijdTeller, m_barMaximum);
    emit barChanged(t.shown);
    if (t.timeUp) {
        stopClock();
        emit barChanged(0);
        m_timingOut = true;
        emit timedOut();
    }
}
