#include "exercises/ExerciseSession.h"

#include "exercises/Klokken.h"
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

void ExerciseSession::reset(const Instellingen& settings, int photo)
{
    stopClock();
    serie.begin(settings, photo);
    m_onScreen = false;
    m_timingOut = false;
}

int ExerciseSession::nextExercise(const Instellingen& now)
{
    const int photo = serie.volgendeFoto();
    if (now.tegenDeTijd) armClock();
    makeSequence(now.soort);
    return photo;
}

void ExerciseSession::makeSequence(Soort soort)
{
    m_soort = soort;
    m_reeks = reeks::trek(m_random, soort);
    m_onScreen = true;
    m_shownSince.start();
    emit exerciseShown();
}

Verdict ExerciseSession::check(const QString& given, const Instellingen& now)
{
    stopClock();
    serie.telAntwoord();

    Answer a;
    a.soort = now.soort;
    a.againstTheClock = now.tegenDeTijd;
    a.seriesLength = serie.lengte();
    a.reeks = m_reeks;
    a.expected = expected();
    a.given = given;
    a.right = beoordeling::isJuist(given, a.expected);
    a.timedOut = m_timingOut;
    a.seconds = m_shownSince.isValid() ? double(m_shownSince.elapsed()) / 1000.0 : 0.0;
    a.at = QDateTime::currentDateTime();
    m_timingOut = false;

    Verdict v;
    v.right = a.right;
    if (a.right) {
        serie.scoorJuist(now.tegenDeTijd);
        v.message = beoordeling::juist(now.soort);
    } else {
        v.message = beoordeling::fout(now.soort, a.expected, now.tegenDeTijd);
    }
    v.seriesOver = serie.klaar();
    emit answered(a);
    return v;
}

void ExerciseSession::armClock()
{
    m_paused = false;
    TijdTeller = 1;
    emit barChanged(0);
    tmrTijd2.start(m_interval);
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

void ExerciseSession::setTickInterval(int ms)
{
    m_interval = ms;
    tmrTijd2.setInterval(ms);
}

void ExerciseSession::tick()
{
    if (tmrTijd2.interval() != m_interval) tmrTijd2.setInterval(m_interval);
    const aftellen::Tik t = aftellen::tik(TijdTeller, m_barMaximum);
    emit barChanged(t.getoond);
    if (t.tijdOm) {
        stopClock();
        emit barChanged(0);
        m_timingOut = true;
        emit timedOut();
    }
}
