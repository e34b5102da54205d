// The voice's samples at the device's rate: the right number of frames, pitch kept, and the same
// frames whether the voice hands them over in one piece or in many.
#include "speech/Resampler.h"

#include <QTest>

#include <cmath>

namespace
{
std::vector<qint16> tone(int rate, double hz, int count)
{
    std::vector<qint16> s(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        s[size_t(i)] = qint16(std::lround(12000 * std::sin(2 * M_PI * hz * i / rate)));
    return s;
}

std::vector<qint16> convert(int rate, const std::vector<qint16>& mono, int piece)
{
    Resampler r(rate, 44100);
    std::vector<qint16> out;
    for (size_t at = 0; at < mono.size(); at += size_t(piece))
        r.push(mono.data() + at, qsizetype(qMin(size_t(piece), mono.size() - at)), out);
    r.finish(out);
    return out;
}
} // namespace

class TstResampler : public QObject
{
    Q_OBJECT

private slots:
    void rates_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("piece"); // samples per hand-over
        QTest::newRow("eSpeak 22050, in 40 ms pieces") << 22050 << 882;
        QTest::newRow("eSpeak 22050, sample by sample") << 22050 << 1;
        QTest::newRow("MBROLA 16000, odd pieces") << 16000 << 7;
        QTest::newRow("device rate") << 44100 << 1000;
        QTest::newRow("above the device rate") << 48000 << 333;
    }

    void rates()
    {
        QFETCH(int, rate);
        QFETCH(int, piece);
        const std::vector<qint16> mono = tone(rate, 440, rate); // one second
        const std::vector<qint16> stereo = convert(rate, mono, piece);

        // One second of frames, give or take the fade at the end.
        const qsizetype frames = qsizetype(stereo.size() / 2);
        QVERIFY2(qAbs(frames - 44100) <= 3, qPrintable(QString::number(frames)));
        // The same tone: 880 zero crossings, both channels alike.
        int crossings = 0;
        for (size_t i = 2; i < stereo.size(); i += 2) {
            QCOMPARE(stereo[i], stereo[i + 1]);
            crossings += (stereo[i - 2] < 0) != (stereo[i] < 0);
        }
        QVERIFY2(qAbs(crossings - 880) <= 2, qPrintable(QString::number(crossings)));
        // Pieces are seamless.
        QVERIFY(stereo == convert(rate, mono, rate));
    }

    // Doubling the rate: each sample, then the point halfway to the next.
    void doublingInterpolates()
    {
        const std::vector<qint16> out = convert(22050, {1000, 3000, -3000}, 3);
        const std::vector<qint16> expected{0,    0,    500, 500, 1000,  1000,  2000,  2000,
                                           3000, 3000, 0,   0,   -3000, -3000, -1500, -1500};
        QCOMPARE(out, expected);
    }
};

QTEST_APPLESS_MAIN(TstResampler)
#include "tst_resampler.moc"
