#pragma once
// What the real audio device played, caught by SDL's disk driver: raw signed 16-bit stereo at
// 44.1 kHz in native byte order, paced in real time. The driver is chosen when the device opens, so
// a test's main() sets it up before anything touches audio (runWithDiskCapture below).
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace diskcapture
{
inline QString& file()
{
    static QString path;
    return path;
}

// Where the capture stands now, on a whole frame.
inline qint64 mark()
{
    return QFileInfo(file()).size() & ~qint64(3);
}

// Every frame played since a mark.
inline QByteArray since(qint64 from)
{
    QFile f(file());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from)) return {};
    const QByteArray b = f.readAll();
    return b.left(b.size() & ~qsizetype(3));
}

// The samples, left and right interleaved.
inline QList<qint16> samples(const QByteArray& pcm)
{
    QList<qint16> s(pcm.size() / 2);
    if (!s.isEmpty()) std::memcpy(s.data(), pcm.constData(), size_t(s.size()) * 2);
    return s;
}

// The left channel alone.
inline QList<qint16> left(const QByteArray& pcm)
{
    QList<qint16> l(pcm.size() / 4);
    for (qsizetype i = 0; i < l.size(); ++i)
        std::memcpy(&l[i], pcm.constData() + 4 * i, 2);
    return l;
}

// What the device plays over the next ms milliseconds, after letting buffers in flight drain.
inline QByteArray listen(int ms, int settleMs = 0)
{
    QTest::qWait(settleMs);
    const qint64 from = mark();
    QTest::qWait(ms);
    return since(from);
}
} // namespace diskcapture

// The main() of a test on the captured device: App is QCoreApplication or QApplication; before
// runs once the application exists (a device opened ahead, as the program does).
template <typename Test, typename App>
int runWithDiskCapture(int argc, char** argv, void (*before)() = nullptr)
{
    QTemporaryDir capture;
    diskcapture::file() = capture.filePath(QStringLiteral("played.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", diskcapture::file().toLocal8Bit());
    App app(argc, argv);
    if (before) before();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
