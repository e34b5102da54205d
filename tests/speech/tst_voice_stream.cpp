// An utterance on its way to the voice channel: frames come out as they went in, across the ring's
// end; the maker waits while a second of sound is waiting to be played, and a cut releases it.
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "speech/VoiceStream.h"

namespace
{
// Frame k of a test utterance: both channels k, counted modulo 2^15.
std::vector<qint16> piece(qsizetype first, qsizetype frames)
{
    std::vector<qint16> out;
    for (qsizetype k = first; k < first + frames; ++k) {
        out.push_back(qint16(k % 32768));
        out.push_back(qint16(k % 32768));
    }
    return out;
}

// Ends the maker's thread however the test ends: a cut releases a waiting push.
struct Maker {
    VoiceStream& stream;
    std::thread thread;
    ~Maker()
    {
        stream.cancel();
        thread.join();
    }
};
} // namespace

class tst_VoiceStream : public QObject
{
    Q_OBJECT

private slots:
    // The maker's pieces and the device's buffers of other sizes, over three seconds.
    void framesComeOutInOrder_data()
    {
        QTest::addColumn<int>("pushFrames");
        QTest::addColumn<int>("pullFrames");
        QTest::newRow("small pieces, device buffers") << 441 << 1024;
        QTest::newRow("large pieces, odd buffers") << 20000 << 333;
        QTest::newRow("pieces as large as the ring") << int(VoiceStream::capacityFrames) << 4096;
    }
    void framesComeOutInOrder()
    {
        QFETCH(int, pushFrames);
        QFETCH(int, pullFrames);
        const qsizetype total = 3 * VoiceStream::capacityFrames + 17;
        VoiceStream stream;
        Maker maker{stream, std::thread([&] {
                        for (qsizetype at = 0; at < total; at += pushFrames)
                            stream.push(piece(at, std::min<qsizetype>(pushFrames, total - at)));
                        stream.finish();
                    })};
        std::vector<qint16> buffer(size_t(pullFrames) * 2);
        qsizetype next = 0;
        bool inOrder = true;
        const QDeadlineTimer deadline(10000);
        while (next < total && !deadline.hasExpired()) {
            const int got = stream.pull(buffer.data(), pullFrames);
            for (int i = 0; i < got * 2; ++i)
                inOrder = inOrder && buffer[size_t(i)] == qint16((next + i / 2) % 32768);
            next += got;
            if (!got) std::this_thread::yield();
        }
        QCOMPARE(next, total);
        QVERIFY(inOrder);
        QCOMPARE(stream.frames(), total);
        QVERIFY(stream.waitUntilPlayed());
    }

    // Nobody plays: the maker stops with a second of sound waiting, goes on as much as is played,
    // and a cut releases it.
    void makerWaitsWhileASecondIsWaiting()
    {
        const qsizetype tenth = VoiceStream::capacityFrames / 10;
        VoiceStream stream(60000); // the test takes its time
        std::atomic<bool> done = false;
        Maker maker{stream, std::thread([&] {
                        for (int k = 0; k < 30; ++k)
                            stream.push(piece(k * tenth, tenth));
                        done = true;
                    })};
        QTRY_COMPARE(stream.frames(), 10 * tenth);
        QTest::qWait(100);
        QCOMPARE(stream.frames(), 10 * tenth);
        std::vector<qint16> buffer(size_t(tenth) * 2 * 5);
        QCOMPARE(stream.pull(buffer.data(), int(5 * tenth)), int(5 * tenth));
        QTRY_COMPARE(stream.frames(), 15 * tenth);
        QVERIFY(!done);
        stream.cancel();
        QTRY_VERIFY(done); // the rest is dropped
        QVERIFY(!stream.waitUntilPlayed());
        QCOMPARE(stream.pull(buffer.data(), 1), 0);
    }

    // A channel that stops taking frames, while the maker waits or once all is made, ends the
    // stream as not played: the voice falls silent instead of waiting for ever.
    void stoppedChannelEndsTheStream_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("the maker waiting on a full stream") << true;
        QTest::newRow("everything made, half played") << false;
    }
    void stoppedChannelEndsTheStream()
    {
        QFETCH(bool, full);
        const qsizetype tenth = VoiceStream::capacityFrames / 10;
        VoiceStream stream(200);
        std::atomic<bool> done = false;
        Maker maker{stream, std::thread([&] {
                        for (int k = 0; k < (full ? 30 : 4); ++k)
                            stream.push(piece(k * tenth, tenth));
                        stream.finish();
                        done = true;
                    })};
        std::vector<qint16> buffer(size_t(tenth) * 2);
        QTRY_VERIFY(stream.frames() >= 2 * tenth);
        QCOMPARE(stream.pull(buffer.data(), int(tenth)), int(tenth));
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        // Asked on a thread of its own, so that a wait that never ends fails the test.
        auto played = std::make_shared<std::atomic<int>>(-1);
        std::thread([played, &stream] { *played = stream.waitUntilPlayed(); }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(*played >= 0, 5000);
        QCOMPARE(int(*played), 0);
    }
};

QTEST_GUILESS_MAIN(tst_VoiceStream)
#include "tst_voice_stream.moc"
