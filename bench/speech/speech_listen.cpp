// Writes one utterance of each kind through the real voice and SDL's disk driver, for listening:
// <dir>/<kind>.raw (signed 16-bit stereo at 44.1 kHz, as played) and <dir>/<kind>.ssml (what eSpeak
// was handed, for a comparison with the espeak-ng program). Run by listen.sh.
#include "media/AudioDevice.h"
#include "speech/EspeakInput.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Sayable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

// Speaks a fixed list of texts one after another while SDL writes the sound to one growing capture
// file, then cuts each utterance's stretch out of it. The audio driver is chosen through the
// environment first, the voice is loaded next, and each round notes the capture's size, speaks,
// waits for the finished signal and copies what was added. It ends with 2 on wrong usage, and with
// 1 when the voice does not load, an utterance does not finish or a file does not open.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: speech_listen <dir>\n");
        return 2;
    }
    // The folder must exist already: opening a file for writing in it does not create it.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString capture = dir.filePath(QStringLiteral("capture.raw"));
    // SDL reads both variables when its audio starts, so they are set before the speaker is made.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(capture));
    QCoreApplication app(argc, argv);

    const QString crlf = QStringLiteral("\r\n");
    const QList<std::pair<QString, QString>> utterances{
        {QStringLiteral("prompt"),
         sayable::text(QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + crlf + crlf +
                       QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + crlf +
                       QStringLiteral("voor iets meer uitleg bij dit programma."))},
        {QStringLiteral("instruction"),
         sayable::text(
             QStringLiteral("Tik de ontbrekende letter ( geen HOOFDLETTER ! ) in het gele vakje."))},
        {QStringLiteral("sequence"),
         sayable::sequence({"9", "10", "11", "12", "13", "14", "15", "16", "17"}, 3)},
        {QStringLiteral("letters"), sayable::sequence({"d", "e", "f", "g", "h", "i", "j", "k", "l"}, 3)},
        {QStringLiteral("wrong"),
         sayable::message(QStringLiteral("OEPS ! FOUT !"),
                          QStringLiteral("Je tijd is om !") + crlf + crlf +
                              QStringLiteral("De juiste LETTER was g.") + crlf + crlf +
                              QStringLiteral("Probeer de volgende LETTER eens te vinden."))},
        {QStringLiteral("closing"), sayable::message(QStringLiteral("EINDE van Tovirk."),
                                                     QStringLiteral("Wil je de 10 hoogste scores zien ?"))},
        {QStringLiteral("goodbye"), sayable::withName(QStringLiteral("Bedankt,"), QStringLiteral("Lotte"),
                                                      QStringLiteral("tot een volgende keer !"))},
        {QStringLiteral("key"), sayable::typed(QStringLiteral("y"))},
        {QStringLiteral("scanrow"), sayable::highlight({"a", "b", "c", "d", "e", "f"})},
        {QStringLiteral("scanbutton"), sayable::highlight({QStringLiteral("Juist ?")})},
    };

    EspeakSpeaker speaker;
    if (!speaker.waitUntilLoaded()) return 1;
    QSignalSpy finished(&speaker, &Speaker::finished);
    for (const auto& [kind, text] : utterances) {
        QTest::qWait(200);
        // A stereo frame is 4 bytes (two 16-bit samples), so the start is rounded down to a whole
        // one: 1003 becomes 1000. Starting inside a frame would swap the channels or split
        // samples. A capture that does not exist yet has size 0.
        const qint64 from = QFileInfo(capture).size() & ~qint64(3);
        speaker.say(text);
        if (!finished.wait(30000)) return 1;
        // Gives the tail of the sound time to reach the capture before it is read.
        QTest::qWait(200);
        QFile in(capture);
        QFile raw(dir.filePath(kind + QStringLiteral(".raw")));
        QFile ssml(dir.filePath(kind + QStringLiteral(".ssml")));
        if (!in.open(QIODevice::ReadOnly) || !in.seek(from) || !raw.open(QIODevice::WriteOnly) ||
            !ssml.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray played = in.readAll();
        // An incomplete last frame is dropped: 4006 bytes give 4004.
        raw.write(played.left(played.size() & ~qsizetype(3)));
        ssml.write(speech::espeakInput(text));
        std::printf("%s\t%s\n", qPrintable(kind), qPrintable(text));
    }
    // Reached only when every utterance succeeded; an earlier return leaves the capture in the
    // folder.
    QFile::remove(capture);
    return 0;
}
