// What is said, and when, at each moment of a game: the running exercise and its boxes, read aloud
// by a recording voice. The boxes are shown as the main screen shows them, through the boxes that
// read aloud.
#include <QtTest>

#include "exercises/ExerciseSession.h"
#include "exercises/Reeks.h"
#include "platform/RandomSource.h"
#include "speech/Narrator.h"
#include "speech/Sayable.h"
#include "speech/SpeakingDialogs.h"
#include "support/RecordingSpeaker.h"
#include "support/ScriptedDialogs.h"

namespace
{
Settings settings(Kind kind, bool clock = false, int length = 10)
{
    Settings s;
    s.kind = kind;
    s.againstTheClock = clock;
    s.exerciseCount = length;
    return s;
}

QString sequenceSaid(const ExerciseSession& s)
{
    QStringList cells;
    for (int i = 0; i < 9; ++i)
        cells << s.sequence().shown(i, s.kind());
    return sayable::sequence(cells, 3);
}

// One game's voice: the session, the narrator on a recording voice, the boxes read aloud.
struct Game {
    SeededRandom random{5};
    ExerciseSession session{random};
    RecordingSpeaker voice;
    Narrator narrator;
    ScriptedDialogs boxes;
    SpeakingDialogs spoken{boxes, narrator};
    QList<int> volumes;      // what the music was set to, in order
    QStringList sayingInBox; // what was being said while each box was up ("" when silent)

    Game()
    {
        narrator.setSpeaker(&voice);
        narrator.setMusicVolume([this](int p) { volumes << p; });
        narrator.follow(session);
        boxes.onCall = [this](const DialogCall&) {
            sayingInBox << (voice.isSpeaking() && !voice.said.isEmpty() ? voice.said.last() : QString());
        };
    }

    // As the main screen checks: the verdict's box, then the end of the series' box.
    Verdict answer(const Settings& now, bool right)
    {
        const QString given = right ? session.expected() : QStringLiteral("?");
        const Verdict v = session.check(given, now);
        // The answer sound plays here: nothing may be speaking over it.
        silentAtSound << !voice.isSpeaking();
        spoken.message(nullptr, v.message.title, v.message.text, Dialogs::Icon::Information);
        if (v.seriesOver) {
            const Message m = session.endMessage();
            spoken.message(nullptr, m.title, m.text, Dialogs::Icon::Information);
        }
        return v;
    }
    QList<bool> silentAtSound;
};
} // namespace

class tst_Narrator : public QObject
{
    Q_OBJECT

private slots:
    // Each moment says its box's whole text while the box is up, after the answer sound, and falls
    // silent when the box closes; with "voorlezen" off nothing is said at all.
    void moments_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("voorlezen");
        for (const bool on : {true, false}) {
            const char* tail = on ? "" : ", voorlezen off";
            for (const char* m :
                 {"right answer", "wrong answer", "time-out", "end of series", "closing question"})
                QTest::newRow(qPrintable(QString::fromLatin1(m) + QString::fromLatin1(tail)))
                    << QString::fromLatin1(m) << on;
        }
    }
    void moments()
    {
        QFETCH(QString, moment);
        QFETCH(bool, voorlezen);
        Game g;
        g.narrator.setEnabled(voorlezen);
        const Settings now = settings(Kind::Letters, moment == QLatin1String("time-out"));
        g.session.reset(now, 1);
        QStringList expected;

        if (moment == QLatin1String("closing question")) {
            const QString title = QStringLiteral("EINDE van Tovirk.");
            const QString text = QStringLiteral("Wil je de 10 hoogste scores zien ?");
            g.boxes.answers << Dialogs::Answer::No;
            QCOMPARE(
                g.spoken.message(nullptr, title, text, Dialogs::Icon::Information, Dialogs::Buttons::YesNo),
                Dialogs::Answer::No);
            expected << sayable::message(title, text);
        } else if (moment == QLatin1String("time-out")) {
            g.session.setTickInterval(5);
            g.session.nextExercise(now);
            QObject::connect(&g.session, &ExerciseSession::timedOut, &g.session, [&] {
                const Verdict v = g.answer(now, false);
                expected << sayable::message(v.message.title, v.message.text);
            });
            QTRY_VERIFY_WITH_TIMEOUT(!g.sayingInBox.isEmpty(), 5000);
        } else {
            const int answers = moment == QLatin1String("end of series") ? 10 : 1;
            for (int i = 0; i < answers; ++i) {
                g.session.nextExercise(now);
                const Verdict v = g.answer(now, moment != QLatin1String("wrong answer"));
                expected << sayable::message(v.message.title, v.message.text);
            }
            if (moment == QLatin1String("end of series")) {
                const Message m = g.session.endMessage();
                expected << sayable::message(m.title, m.text);
                expected = expected.mid(expected.size() - 2); // the last verdict, then the end
                g.sayingInBox = g.sayingInBox.mid(g.sayingInBox.size() - 2);
            }
        }

        QVERIFY(!g.voice.isSpeaking()); // every box is closed
        QVERIFY(!g.silentAtSound.contains(false));
        if (!voorlezen) {
            QVERIFY2(g.voice.said.isEmpty(), qPrintable(g.voice.said.join(QLatin1String(" | "))));
            QVERIFY(g.volumes.isEmpty());
            return;
        }
        QCOMPARE(g.sayingInBox, expected);
        // The music came down for the voice and is back at full volume.
        QVERIFY(g.volumes.contains(Narrator::loweredMusic));
        QCOMPARE(g.volumes.last(), 100);
    }

    // The instructions open a series and come again when the kind changes; every exercise says its
    // sequence with a pause at the hidden cell, and a click on the grid says it again.
    void exercisesSaySequence()
    {
        Game g;
        const auto saidLast = [&] { return g.voice.said.last(); };
        g.session.reset(settings(Kind::Letters), 1);

        g.session.nextExercise(settings(Kind::Letters));
        const QString letters = sayable::text(reeks::instruction(Kind::Letters));
        QVERIFY2(saidLast().startsWith(letters), qPrintable(saidLast()));
        QVERIFY(saidLast().endsWith(sequenceSaid(g.session)));
        QVERIFY(saidLast().contains(QChar(sayable::heldPause)));

        g.answer(settings(Kind::Letters), true);
        g.session.nextExercise(settings(Kind::Letters));
        QCOMPARE(saidLast(), sequenceSaid(g.session)); // same kind: the sequence alone

        g.narrator.repeatSequence();
        QCOMPARE(saidLast(), sequenceSaid(g.session));

        g.answer(settings(Kind::Letters), true);
        g.session.nextExercise(settings(Kind::Numbers)); // the panel changed the kind
        QVERIFY(saidLast().startsWith(sayable::text(reeks::instruction(Kind::Numbers))));

        // A new series starts with the instructions again, even of the same kind.
        g.session.reset(settings(Kind::Numbers), 1);
        g.session.nextExercise(settings(Kind::Numbers));
        QVERIFY(saidLast().startsWith(sayable::text(reeks::instruction(Kind::Numbers))));
    }

    // The voice is cut short by what comes next: a typed character replaces the sequence, the answer
    // check silences it before the sound, switching "voorlezen" off silences it at once.
    void nothingQueuesBehindTheChild()
    {
        Game g;
        g.session.reset(settings(Kind::Numbers), 1);
        g.session.nextExercise(settings(Kind::Numbers));
        QVERIFY(g.voice.isSpeaking());
        g.narrator.typed(QStringLiteral("7"));
        QCOMPARE(g.voice.said.last(), QStringLiteral("zeven"));
        g.narrator.typed(QStringLiteral("%")); // nothing sensible to say: the "7" goes on
        QCOMPARE(g.voice.said.size(), 2);

        const int stops = g.voice.stops;
        g.session.check(QStringLiteral("7"), settings(Kind::Numbers));
        QVERIFY(!g.voice.isSpeaking());
        QVERIFY(g.voice.stops > stops);

        g.narrator.repeatSequence();
        QVERIFY(g.voice.isSpeaking());
        g.narrator.setEnabled(false);
        QVERIFY(!g.voice.isSpeaking());
        g.narrator.repeatSequence();
        QCOMPARE(g.voice.said.size(), 3);
    }

    // The scan's words are told apart from what must be heard whole, and end with the voice, with
    // what cuts them short, and with "voorlezen" off.
    void scanWordsAreNaming()
    {
        Game g;
        QSignalSpy naming(&g.narrator, &Narrator::namingChanged);
        g.narrator.highlighted({QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(g.narrator.isNaming());
        QVERIFY(!g.narrator.isReading());
        g.voice.finishSpeaking();
        QVERIFY(!g.narrator.isNaming());

        g.narrator.highlighted({QStringLiteral("c")});
        g.narrator.typed(QStringLiteral("c"));
        QVERIFY(!g.narrator.isNaming());
        QVERIFY(g.narrator.isReading());
        g.voice.finishSpeaking();

        g.narrator.highlighted({QStringLiteral("d")});
        g.narrator.setEnabled(false);
        QVERIFY(!g.narrator.isNaming());
        QCOMPARE(naming.size(), 6);
    }

    // Without a voice the narrator says nothing and tells the screen.
    void missingVoice()
    {
        Game g;
        QSignalSpy known(&g.narrator, &Narrator::availabilityKnown);
        g.voice.available = false;
        emit g.voice.availabilityKnown(false);
        QCOMPARE(known.size(), 1);
        QVERIFY(!g.narrator.isAvailable());
        g.session.reset(settings(Kind::Letters), 1);
        g.session.nextExercise(settings(Kind::Letters));
        QVERIFY(g.voice.said.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Narrator)
#include "tst_narrator.moc"
