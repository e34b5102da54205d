#pragma once
// The running exercise, apart from any screen: the series, the sequence on screen and the answer it
// expects, the countdown and the verdict of each answer. A screen shows what it emits and forwards
// clicks to it; speech and the history of answers listen to the same signals.
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "exercises/AnswerCheck.h"
#include "exercises/Reeks.h"
#include "exercises/Series.h"
#include "exercises/Settings.h"

class RandomSource;

// One answered exercise, as it was judged.
struct Answer {
    Kind kind = Kind::Letters;    // of the sequence judged
    bool againstTheClock = false; // the clock setting at the check
    int seriesLength = 10;
    Reeks sequence;   // the nine values; the fourth was hidden
    QString expected; // as the grid would have shown it
    QString given;    // the answer box as it stood
    bool right = false;
    bool timedOut = false; // judged by the countdown, not by "Juist ?"
    double seconds = 0;    // from the exercise on screen to its check
    QDateTime at;          // when it was checked
};
Q_DECLARE_METATYPE(Answer)

// What the check decided, for the screen to show in this order: sound, score, sign, message.
struct Verdict {
    bool right = false;
    Message message;
    bool seriesOver = false; // the end message follows
};

class ExerciseSession : public QObject
{
    Q_OBJECT
public:
    explicit ExerciseSession(RandomSource& random, QObject* parent = nullptr);

    // The reset: a fresh series of the settings' length and level, the clock stopped. The
    // photograph counter starts at photo, so the first exercise shows the one after it.
    void reset(const Settings& settings, int photo);

    // The next exercise: the next photograph, the countdown armed when against the clock, and a
    // fresh sequence of the kind. Returns the photograph's number.
    int nextExercise(const Settings& now);
    // A fresh sequence of the given kind, as the exercise shows it.
    void makeSequence(Kind kind);
    // Chooses the highest value of the next sequence (practice aimed at the child); empty, or a
    // chooser that answers nothing, leaves the draw as it always was. The settings are those the
    // exercise is put up with.
    using Chooser = std::function<std::optional<int>(const Settings& now)>;
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // The answer check: stops the clock, counts the answer, judges it and scores it with the
    // settings of this moment. The screen then shows the verdict.
    Verdict check(const QString& given, const Settings& now);
    // The end of series message, once check() said the series is over.
    Message endMessage() const { return answercheck::endMessage(series.length()); }

    const Reeks& sequence() const { return m_sequence; }
    Kind kind() const { return m_kind; }
    // The hidden cell's value as the grid shows it: what a right answer must be, exactly.
    QString expected() const { return m_sequence.hidden(m_kind); }
    bool hasExercise() const { return m_onScreen; }
    // An exercise is on screen and has not been checked yet.
    bool awaitsAnswer() const { return m_onScreen && !m_checked; }
    // The countdown ran out on the exercise on screen, and its check has not run yet.
    bool isTimeUp() const { return m_timingOut; }

    // The countdown. Arming starts a fresh seven seconds; stop() ends it for this exercise; pause()
    // holds it where it stands (tick count and the part of the second gone by) until resume().
    void armClock();
    void stopClock();
    void pauseClock();
    void resumeClock();
    bool clockRunning() const { return tmrTijd2.isActive(); }
    bool clockPaused() const { return m_paused; }
    // One tick of the countdown (what the timer runs once a second).
    void tick();
    int barMaximum() const { return m_barMaximum; }
    // Tests run the clock faster; the program ticks once a second.
    void setTickInterval(int ms);
    // Time the countdown gives on top of its seven seconds, spread over its ticks (a running clock
    // takes it from its next tick on): what a child who plays with a switch waits for the highlight.
    void setExtraTime(int ms);
    // What one tick of the countdown takes now.
    int tickInterval() const;

    // The series under way: score, answers given, level, photograph and length.
    Series series;
    // The countdown's counter: the value the bar shows at the next tick; empty until first armed.
    std::optional<int> TijdTeller;
    // The countdown's timer, a child of this object.
    QTimer tmrTijd2;

signals:
    // A new sequence is up (also when only the kind was made again).
    void exerciseShown();
    // The bar shows this value now (armed: its minimum; each tick; back to the minimum at time-out).
    void barChanged(int value);
    // The time is up: the screen runs its answer check, as if "Juist ?" was pressed. Connect it
    // queued, so the check's boxes do not run inside the countdown's tick.
    void timedOut();
    // An answer was judged.
    void answered(const Answer& answer);

private:
    void makeSequence(Kind kind, std::optional<int> highest);

    RandomSource& m_random;
    Chooser m_chooser;
    Reeks m_sequence;
    Kind m_kind = Kind::Letters;
    bool m_onScreen = false;
    bool m_checked = false;   // the exercise on screen has been judged
    bool m_timingOut = false; // the check under way was started by the countdown
    bool m_paused = false;
    int m_pausedRemaining = 0; // ms left of the running second when paused
    int m_interval = 1000;
    int m_extraMs = 0;
    int m_barMaximum = 7;
    QElapsedTimer m_shownSince;
};
