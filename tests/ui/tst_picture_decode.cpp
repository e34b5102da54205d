// A picture read from a file: read again once per burst of resizes, not at every step of a window
// being dragged, and let go of while the control is hidden.
#include <QTemporaryDir>
#include <QtTest>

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
} // namespace

class tst_PictureDecode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture; // left half red, right half blue; larger than every box below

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

    // Red on the left and blue on the right of what the control paints.
    static void checkPainted(ImageControl* c)
    {
        const QImage shown = c->grab().toImage();
        const int y = shown.height() / 2;
        QCOMPARE(shown.pixelColor(shown.width() / 4, y), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(shown.width() * 3 / 4, y), QColor(Qt::blue));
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
