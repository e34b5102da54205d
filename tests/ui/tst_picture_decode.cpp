// A picture read from a file: read again once per burst of resizes, not at every step of a window
// being dragged, and let go of while the control is hidden. A picture smaller than its box is
// enlarged as it is painted, not held a second time at the box's size; a JPEG larger than its box
// is kept as the decoder reduced it, when that is one pass.
#include <QTemporaryDir>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own accounts; GCC ships no header that declares this one.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "ui/ImageControl.h"

namespace
{
// The box in device pixels: what a stretched picture is read at.
QSize deviceSize(const QWidget& w)
{
    return (QSizeF(w.contentsRect().size()) * w.devicePixelRatioF()).toSize();
}

QSize pixmapPixels(const QLabel& l)
{
    return l.pixmap().size();
}

// What the process holds on its heap, blocks mapped on their own included.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}
} // namespace

class tst_PictureDecode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture; // left half red, right half blue; larger than every box below
    QString m_small;   // the same at 100 x 80, smaller than a box on a large screen

    // Shown at 200 x 150 in a window, read for that box.
    void setUp(QWidget& window, ImageControl*& c)
    {
        window.resize(600, 400);
        c = new ImageControl(&window);
        c->setGeometry(10, 10, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(c->loadPicture(m_picture));
        QCOMPARE(pixmapPixels(*c), deviceSize(*c));
    }

    // Red on the left and blue on the right of what the control paints; a JPEG's colours are near.
    static void checkPainted(ImageControl* c, int tolerance = 0)
    {
        const QImage shown = c->grab().toImage();
        const int y = shown.height() / 2;
        const auto near = [tolerance](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
                   qAbs(a.blue() - b.blue()) <= tolerance;
        };
        QVERIFY(near(shown.pixelColor(shown.width() / 4, y), Qt::red));
        QVERIFY(near(shown.pixelColor(shown.width() * 3 / 4, y), Qt::blue));
    }

    QString jpeg(QSize size)
    {
        const QString path = m_dir.filePath(QStringLiteral("%1x%2.jpg").arg(size.width()).arg(size.height()));
        if (!QFileInfo::exists(path)) QImage(m_picture).scaled(size).save(path, "JPG", 100);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QImage image(1000, 800, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                image.setPixelColor(x, y, Qt::red);
        m_picture = m_dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(image.save(m_picture));
        m_small = m_dir.filePath(QStringLiteral("small.png"));
        QVERIFY(image.scaled(100, 80).save(m_small));
    }

    // The sizes a drag passes through, each painted: the picture keeps being shown from what was
    // read, and is read once the size has stood still, unless it ends where it began.
    void resizeBurstReadsTheFileOnce_data()
    {
        QTest::addColumn<QList<QSize>>("burst");
        QTest::addColumn<int>("reads");
        QList<QSize> larger, smaller, thereAndBack;
        for (int i = 1; i <= 12; ++i) {
            larger << QSize(200 + 20 * i, 150 + 15 * i);
            smaller << QSize(200 - 10 * i, 150 - 8 * i);
        }
        thereAndBack << larger << QSize(200, 150);
        QTest::newRow("larger") << larger << 1;
        QTest::newRow("smaller") << smaller << 1;
        QTest::newRow("there and back") << thereAndBack << 0;
    }
    void resizeBurstReadsTheFileOnce()
    {
        QFETCH(QList<QSize>, burst);
        QFETCH(int, reads);
        QWidget window;
        ImageControl* c = nullptr;
        setUp(window, c);
        qint64 key = c->pixmap().cacheKey();
        int changes = 0;
        for (const QSize& size : burst) {
            c->resize(size);
            checkPainted(c);
            if (QTest::currentTestFailed()) return;
            changes += c->pixmap().cacheKey() != key;
            key = c->pixmap().cacheKey();
        }
        QCOMPARE(changes, 0);
        // Then sharp at the final size: read for its box, once.
        QTRY_COMPARE(pixmapPixels(*c), deviceSize(*c));
        QTest::qWait(500); // and not again
        changes += c->pixmap().cacheKey() != key;
        QCOMPARE(changes, reads);
        checkPainted(c);
    }

    // A photograph read from its file, or an owl's frame handed over as a pixmap, in a box larger
    // than the picture: painted at the box's size, while what it holds stays the picture's size.
    void smallPictureHeldAtItsOwnSize_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("read from its file") << true;
        QTest::newRow("given as a pixmap") << false;
    }
    void smallPictureHeldAtItsOwnSize()
    {
        QFETCH(bool, fromFile);
        QWidget window;
        window.resize(1700, 1300);
        auto* c = new ImageControl(&window);
        c->setGeometry(10, 10, 1600, 1200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab(); // the window's own buffers exist before counting
        const qint64 before = heldBytes();
        if (fromFile)
            QVERIFY(c->loadPicture(m_small));
        else
            c->setPixmap(QPixmap(m_small));
        QCOMPARE(pixmapPixels(*c), QSize(100, 80));
        window.repaint();
        checkPainted(c);
        const QSize box = deviceSize(*c);
        const qint64 held = heldBytes() - before;
        QVERIFY2(held < qint64(box.width()) * box.height(),
                 qPrintable(QStringLiteral("%1 bytes held for a box of %2 x %3")
                                .arg(held)
                                .arg(box.width())
                                .arg(box.height())));
    }

    // A JPEG larger than its box: the decoder reduces it by M/8 as it reads, the smallest M that
    // still covers the box. Where that size is whole in both directions it is kept as it comes and
    // reduced as it is painted, with no second image at the box's size; otherwise it is read at the
    // box's size. Sizes in device pixels, at a device pixel ratio of 1 and of 2.
    void jpegKeptAsTheDecoderReducedIt_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("keptAt1");
        QTest::addColumn<QSize>("keptAt2");
        QTest::newRow("3/8 and 6/8 exact")
            << QSize(2056, 1440) << QSize(749, 524) << QSize(771, 540) << QSize(1542, 1080);
        QTest::newRow("M/8 rounds up")
            << QSize(1378, 1050) << QSize(502, 382) << QSize(502, 382) << QSize(1004, 764);
        QTest::newRow("box larger") << QSize(1378, 1050) << QSize(1500, 1100) << QSize(1378, 1050)
                                    << QSize(1378, 1050);
    }
    void jpegKeptAsTheDecoderReducedIt()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(QSize, keptAt1);
        QFETCH(QSize, keptAt2);
        const QString path = jpeg(source);
        QWidget window;
        window.resize(box + QSize(20, 20));
        auto* c = new ImageControl(&window);
        c->setGeometry(QRect(QPoint(10, 10), box));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal dpr = c->devicePixelRatioF();
        if (dpr != 1 && dpr != 2) QSKIP("a device pixel ratio other than 1 or 2");
        window.grab();
        const qint64 before = heldBytes();
        QVERIFY(c->loadPicture(path));
        const QSize kept = dpr == 1 ? keptAt1 : keptAt2;
        QCOMPARE(pixmapPixels(*c), kept);
        window.repaint();
        checkPainted(c, 8);
        const qint64 held = heldBytes() - before;
        QVERIFY2(held < qint64(kept.width()) * kept.height() * 4 * 3 / 2,
                 qPrintable(QStringLiteral("%1 bytes held for a picture of %2 x %3")
                                .arg(held)
                                .arg(kept.width())
                                .arg(kept.height())));
    }

    // A hidden picture holds no pixels; shown again, it is read again for its box.
    void hiddenPictureLetsGoOfItsPixels()
    {
        QWidget window;
        ImageControl* c = nullptr;
        setUp(window, c);
        c->hide();
        QVERIFY(c->pixmap().isNull());
        c->resize(260, 190); // while hidden
        c->show();
        QCOMPARE(pixmapPixels(*c), deviceSize(*c));
        checkPainted(c);
    }
};

QTEST_MAIN(tst_PictureDecode)
#include "tst_picture_decode.moc"
