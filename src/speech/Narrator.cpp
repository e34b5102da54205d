/*
 * Turns exercise events, typed characters, highlights and message boxes into sayable text for one
 * replaceable speaker. Each text passes through say(), which drops it when speech is off or
 * unavailable and otherwise marks it as reading or, for highlighted labels, as naming. The
 * speaker's signals come back to lower the music while it sounds, then restore it and clear both
 * marks. Call follow() before exercises can be spoken; the session and the speaker are held as
 * plain pointers.
 */
#include "speech/Narrator.h"

#include "exercises/ExerciseSession.h"
#include "exercises/Reeks.h"
#include "speech/Sayable.h"
#include "speech/Speaker.h"

#include <QStringList>

Narrator::Narrator(QObject* parent) : QObject(parent) {}

void Narrator::setSpeaker(Speaker* speaker)
{
    // Without this, a late finish from the old speaker would clear the marks of a text the new one
    // is saying.
    if (m_speaker) m_speaker->disconnect(this);
    restoreMusic(); // whatever the old voice was doing
    m_speaker = speaker;
    if (!speaker) return;
    connect(speaker, &Speaker::availabilityKnown, this, [this](bool available) {
        if (!available) {
            restoreMusic();
            setReading(false);
            setNaming(false);
        }
        emit availabilityKnown(available);
    });
    connect(speaker, &Speaker::started, this, [this] {
        // A second start while the music is already low changes nothing, so one restore is enough.
        // With no volume function m_lowered stays false, and restoreMusic() has nothing to undo.
        if (m_lowered || !m_musicVolume) return;
        m_lowered = true;
        m_musicVolume(loweredMusic);
    });
    connect(speaker, &Speaker::finished, this, [this] {
        restoreMusic();
        setReading(false);
        setNaming(false);
    });
}

void Narrator::restoreMusic()
{
    if (!m_lowered || !m_musicVolume) return;
    m_lowered = false;
    m_musicVolume(100);
}

void Narrator::setMusicVolume(std::function<void(int percent)> volume)
{
    m_musicVolume = std::move(volume);
}

void Narrator::setEnabled(bool on)
{
    if (m_enabled == on) return;
    m_enabled = on;
    if (!on) silence();
}

bool Narrator::isAvailable() const
{
    return m_speaker && m_speaker->isAvailable();
}

void Narrator::follow(const ExerciseSession& session)
{
    m_session = &session;
    connect(&session, &ExerciseSession::exerciseShown, this, &Narrator::exerciseShown);
    connect(&session, &ExerciseSession::answered, this, &Narrator::silence);
}

void Narrator::exerciseShown()
{
    // The instructions open a series, and come again whenever the kind changes within one.
    const bool first = m_session->series.AantalGemaakt() == 0;
    // With kinds A, A, B in one series, the first and third exercises get instructions and the
    // second only its sequence. m_kind means nothing until m_spokenKind is set.
    const bool withInstructions = first || !m_spokenKind || m_kind != m_session->kind();
    m_kind = m_session->kind();
    // Recorded even if say() drops the text: speech switched on mid-series gives no instructions
    // until the kind changes or a new series opens.
    m_spokenKind = true;
    sayExercise(withInstructions);
}

void Narrator::repeatSequence()
{
    if (m_session && m_session->hasExercise()) sayExercise(false);
}

// Needs m_session set: repeatSequence() checks it, and exerciseShown() is connected only after
// follow() stores it.
void Narrator::sayExercise(bool withInstructions)
{
    const Kind kind = m_session->kind();
    const Reeks& r = m_session->sequence();
    QStringList cells;
    for (int i = 0; i < 9; ++i)
        cells << r.shown(i, kind);
    QString text;
    if (withInstructions)
        text = sayable::text(reeks::instruction(kind) + QLatin1Char('\n') + reeks::instruction2(kind)) +
               QLatin1Char(' ') + QChar(sayable::heldPause) + QLatin1Char(' ');
    say(text + sayable::sequence(cells, 3));
}

void Narrator::typed(const QString& character)
{
    const QString s = sayable::typed(character);
    if (!s.isEmpty()) say(s);
}

void Narrator::highlighted(const QStringList& labels)
{
    // Labels never interrupt a reading and are dropped, not queued; they do replace labels still
    // being named.
    if (!labels.isEmpty() && !m_reading) say(sayable::highlight(labels), true);
}

void Narrator::boxShown(const QString& title, const QString& text)
{
    say(sayable::message(title, text));
}

void Narrator::boxClosed()
{
    silence();
}

void Narrator::goodbye(const QString& before, const QString& childName, const QString& after)
{
    say(sayable::withName(before, childName, after));
}

void Narrator::silence()
{
    if (m_speaker) m_speaker->stop();
    setReading(false);
    setNaming(false);
}

void Narrator::say(const QString& sayable, bool scan)
{
    if (!m_enabled || !m_speaker || !m_speaker->isAvailable() || sayable.isEmpty()) return;
    // Before the voice: it may report its start (and so its end) at once.
    setReading(!scan);
    setNaming(scan);
    m_speaker->say(sayable);
}

void Narrator::setNaming(bool naming)
{
    if (m_naming == naming) return;
    m_naming = naming;
    emit namingChanged(naming);
}

void Narrator::setReading(bool reading)
{
    if (m_reading == reading) return;
    m_reading = reading;
    emit readingChanged(reading);
}
