// Cutting an animated GIF into header and frames, on hand-made files whose byte positions are known.
#include "media/GifCut.h"

#include <QTest>

using Ranges = QList<QPair<qsizetype, qsizetype>>; // begin, size
using Ints = QList<int>;

namespace
{
// "GIF89a", screen descriptor, two-colour table ending in 0x00: 19 bytes, the last one 0x00.
QByteArray head()
{
    return QByteArray("GIF89a\x04\x00\x04\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00", 19);
}
// Graphic Control Extension, 8 bytes.
QByteArray ext(int cs)
{
    return QByteArray("\x21\xF9\x04\x00", 4) + char(cs & 0xFF) + char(cs >> 8) + QByteArray("\x00\x00", 2);
}
// Image Descriptor of a 1x1 image at (left, top) and its data, 15 bytes, ending in the terminator 0x00.
QByteArray image(int left, int top)
{
    return QByteArray(1, '\x2C') + char(left) + '\0' + char(top) + '\0' +
           QByteArray("\x01\x00\x01\x00\x00", 5) + QByteArray("\x02\x02\x44\x01\x00", 5);
}
QByteArray twoFrames()
{
    return head() + ext(10) + image(0, 0) + ext(20) + image(10, 4) + ';';
}
} // namespace

class tst_GifCut : public QObject
{
    Q_OBJECT
private slots:
    void cut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qsizetype>("headerSize");
        QTest::addColumn<Ranges>("frames");
        QTest::addColumn<Ints>("delays");
        QTest::addColumn<Ints>("lefts");
        QTest::addColumn<Ints>("tops");
        QTest::addColumn<bool>("failed");

        // 66 bytes, separators at 18 and 41: the last frame stops before the final terminator and trailer.
        QTest::newRow("two frames") << twoFrames() << qsizetype(20) << Ranges{{20, 23}, {43, 21}}
                                    << Ints{100, 200} << Ints{0, 10} << Ints{0, 4} << false;
        QTest::newRow("one extension") << head() + ext(5) + image(0, 0) + ';' << qsizetype(20)
                                       << Ranges{{20, 21}} << Ints{50} << Ints{0} << Ints{0} << false;
        // Header is the first byte; the frame's "delay" comes from the signature's "9a".
        QTest::newRow("no extension") << head() + image(0, 0) + ';' << qsizetype(1) << Ranges{{1, 32}}
                                      << Ints{(0x39 + 256 * 0x61) * 10} << Ints{0} << Ints{0} << false;
        QTest::newRow("empty file") << QByteArray() << qsizetype(0) << Ranges{} << Ints{} << Ints{} << Ints{}
                                    << false;
        QTest::newRow("delay 0 and largest delay")
            << head() + ext(0) + image(0, 0) + ext(0xFFFF) + image(1, 2) + ';' << qsizetype(20)
            << Ranges{{20, 23}, {43, 21}} << Ints{0, 655350} << Ints{0, 1} << Ints{0, 2} << false;
        // A 0x00 0x21 0xF9 inside image data is a boundary too; the piece after it is too short.
        QTest::newRow("separator in image data")
            << head() + ext(3) + QByteArray("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x04\x00\x21\xF9\x01\x00;", 18)
            << qsizetype(20) << Ranges{{20, 21}, {41, 2}} << Ints{30, 0} << Ints{0, 0} << Ints{0, 0} << true;
        // Cut inside frame 2's Image Descriptor: its delay is there, its offsets are not.
        QTest::newRow("truncated") << twoFrames().left(50) << qsizetype(20) << Ranges{{20, 23}, {43, 5}}
                                   << Ints{100, 200} << Ints{0, 0} << Ints{0, 0} << true;
        QTest::newRow("four bytes") << QByteArray("GIF8") << qsizetype(1) << Ranges{{1, 1}} << Ints{0}
                                    << Ints{0} << Ints{0} << true;
        QTest::newRow("three bytes") << QByteArray("GIF") << qsizetype(1) << Ranges{} << Ints{} << Ints{}
                                     << Ints{} << false;
        // Two separators back to back: a 3-byte piece cannot hold a delay.
        QTest::newRow("adjacent separators")
            << head() + QByteArray("\x21\xF9\x00\x21\xF9", 5) + image(0, 0) + ';' << qsizetype(20)
            << Ranges{{20, 3}} << Ints{0} << Ints{0} << Ints{0} << true;
    }

    void cut()
    {
        QFETCH(QByteArray, file);
        QFETCH(qsizetype, headerSize);
        QFETCH(Ranges, frames);
        QFETCH(Ints, delays);
        QFETCH(Ints, lefts);
        QFETCH(Ints, tops);
        QFETCH(bool, failed);

        const GifCut cut = cutGif(file);
        QCOMPARE(cut.header, file.left(headerSize));
        QCOMPARE(cut.failed, failed);
        QCOMPARE(cut.frames.size(), frames.size());
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const GifFrame& f = cut.frames[i];
            QCOMPARE(f.number, int(i) + 1);
            QCOMPARE(f.begin, frames[i].first);
            QCOMPARE(f.bytes, file.mid(frames[i].first, frames[i].second));
            const bool last = i == frames.size() - 1;
            QCOMPARE(f.complete, !(failed && last));
            if (f.complete || f.bytes.size() >= 5) QCOMPARE(f.delayMs, delays[i]);
            if (f.complete) {
                QCOMPARE(f.left, lefts[i]);
                QCOMPARE(f.top, tops[i]);
            }
        }
    }

    // Each frame's picture is decoded from the header followed by that frame.
    void frameFileIsHeaderPlusFrame()
    {
        const QByteArray file = twoFrames();
        GifCutter cutter(file);
        GifFrame frame;
        QVERIFY(cutter.searchNext(frame));
        QCOMPARE(cutter.frameFile(frame), file.left(43)); // ends with the stray 0x21
        QVERIFY(!cutter.searchNext(frame));
        QVERIFY(cutter.lastFrame(frame));
        QCOMPARE(frame.number, 2);
        QCOMPARE(cutter.frameFile(frame), file.left(20) + file.mid(43, 21));
    }

    void imageRect_data()
    {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<QRect>("rect"); // null: none found
        QTest::newRow("after an extension") << head() + ext(20) + image(10, 4) << QRect(10, 4, 1, 1);
        QTest::newRow("with the stray byte")
            << twoFrames().left(20) + twoFrames().mid(43, 21) << QRect(10, 4, 1, 1);
        QTest::newRow("no descriptor") << head() + ext(20) << QRect();
        QTest::newRow("cut descriptor") << head() + QByteArray("\x2C\x01\x00", 3) << QRect();
        QTest::newRow("unknown block") << head() + QByteArray("\x99\x2C", 2) << QRect();
        QTest::newRow("too short") << QByteArray("GIF89a") << QRect();
    }

    void imageRect()
    {
        QFETCH(QByteArray, gif);
        QFETCH(QRect, rect);
        const std::optional<QRect> found = firstImageRect(gif);
        QCOMPARE(found.has_value(), !rect.isNull());
        if (found) QCOMPARE(*found, rect);
    }
};

QTEST_GUILESS_MAIN(tst_GifCut)
#include "tst_gifcut.moc"
