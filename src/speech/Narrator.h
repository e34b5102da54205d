#pragma once
// What the program says, and when: the running exercise as it is shown, what the child types, a box
// while it is on screen, the goodbye. One utterance at a time, following the screen: a new one cuts
// short the one playing and whatever leaves the screen falls silent. While the voice speaks the
// music is lowered. Qt Core only; the screens call it, and its tests need no screen.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "exercises/Settings.h"

class ExerciseSession;
class Speaker;

class Narrator : public QObject
{
    Q_OBJECT
public:
    // The share of its volume the music keeps while the voice speaks.
    static constexpr int loweredMusic = 30;

    explicit Narrator(QObject* parent = nullptr);

    // The voice; until it is set nothing is said. It may be set once, later than the screens.
    void setSpeaker(Speaker* speaker);
    // How the music's volume is set, in percent (100: as chosen).
    void setMusicVolume(std::function<void(int percent)> volume);

    // "voorlezen": off falls silent at once and says nothing more until it is on again.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // False once the voice is known to be missing; true while it may still come (as Speaker says).
    bool isAvailable() const;

    // Says each exercise the session shows, and falls silent when an answer is checked, so the answer
    // sound that follows plays alone.
    void follow(const ExerciseSession& session);
    // The sequence on screen once more (a click on the grid).
    void repeatSequence();
    // A character that appeared in the answer box.
    void typed(const QString& character);
    // The scan's frame stands on these tiles or buttons (their texts): a tile or button by its
    // name, a row by its first and last tile. Never over what is being read.
    void highlighted(const QStringList& labels);
    // Something other than the scan's words is being read now.
    bool isReading() const { return m_reading; }
    // The scan's words for where the frame stands are being said now.
    bool isNaming() const { return m_naming; }

    // A box with this title and text is on screen; it falls silent when the box has gone.
    void boxShown(const QString& title, const QString& text);
    void boxClosed();
    // The goodbye screen: the text around the child's name.
    void goodbye(const QString& before, const QString& childName, const QString& after);
    // Whatever is being said stops.
    void silence();

signals:
    // The voice turned out to be missing (or there after all): "voorlezen" follows.
    void availabilityKnown(bool available);
    // Something began to be read that must be heard whole (an exercise, a box, a typed character,
    // the goodbye), or the voice fell silent: a switch's scan waits meanwhile.
    void readingChanged(bool reading);
    // The scan's words for a stop began, or ended (said out, cut short or silenced): a stop the
    // child has not heard yet is not chosen by waiting on it.
    void namingChanged(bool naming);

private:
    void exerciseShown();
    void sayExercise(bool withInstructions);
    void say(const QString& sayable, bool scan = false);
    void setReading(bool reading);
    void setNaming(bool naming);
    // The music back at the volume chosen, if the voice had lowered it.
    void restoreMusic();

    QPointer<Speaker> m_speaker;
    QPointer<const ExerciseSession> m_session;
    std::function<void(int)> m_musicVolume;
    bool m_enabled = true;
    bool m_lowered = false;
    bool m_reading = false;
    bool m_naming = false;
    bool m_spokenKind = false; // the instructions of m_kind were said in this series
    Kind m_kind = Kind::Letters;
};
