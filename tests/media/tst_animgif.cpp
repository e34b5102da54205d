// The animated picture on real widgets: cutting, members, delays, the tick cycle and the failures.
#include "media/AnimGifPlayer.h"
#include "media/MediaFixtures.h"
#include "support/ScriptedDialogs.h"
#include "ui/ImageControl.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

namespace
{
const QString oopsTitle = QStringLiteral("OEPS ! EEN FOUT !");
const QString notFoundText = QStringLiteral("Bestand niet gevonden.");

const QList<Rgb> palette{0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000};

GifImage frame(int left, int top, int w, int h, int delayCs, quint8 index = 1, const QList<Rgb>& local = {})
{
    GifImage im;
    im.left = left, im.top = top, im.width = w, im.height = h, im.delayCs = delayCs;
    im.localColours = local;
    im.pixels = QList<quint8>(w * h, index);
    return im;
}

// Red background, a yellow 20x10 patch at (10, 4) with its own colour table, a green 5x5 corner.
QByteArray threeFrames(int cs1 = 10, int cs2 = 20, int cs3 = 30)
{
    return gif(40, 30, palette,
               {frame(0, 0, 40, 30, cs1, 1), frame(10, 4, 20, 10, cs2, 1, {0x000000, 0xFFFF00}),
                frame(0, 0, 5, 5, cs3, 2)});
}

// The main screen's picture layer with member 0 where the layout puts it.
struct Screen {
    QWidget layer;
    ImageControl* member0 = new ImageControl(&layer);
    ScriptedDialogs dialogs;
    AnimGifPlayer player{member0, dialogs, &layer};
    QTemporaryDir dir;

    Screen()
    {
        layer.resize(800, 600);
        member0->setObjectName(QStringLiteral("imgAnimGif"));
        scale::place(member0, 960, 4920, 1905, 2475);
        layer.show();
    }
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("uil.gif"))
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return f.fileName();
    }
    void load(const QByteArray& bytes) { player.LaadAnimGif(write(bytes)); }
    QStringList tags() const
    {
        QStringList t;
        for (QLabel* m : player.imgAnimGif)
            t << AnimGifPlayer::tag(m);
        return t;
    }
    QImage picture(int k) const { return player.imgAnimGif[k]->pixmap().toImage(); }
};
} // namespace

class tst_AnimGif : public QObject
{
    Q_OBJECT
private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("ticking");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QSize>("picture"); // member 0's; invalid: none

        QTest::newRow("three frames")
            << threeFrames() << QStringList{"100", "200", "300"} << 100 << true << 0 << QSize(40, 30);
        QTest::newRow("one extension") << gif(8, 8, palette, {frame(0, 0, 8, 8, 7)}) << QStringList{"70"}
                                       << 70 << true << 0 << QSize(8, 8);
        QTest::newRow("first delay 0 stops the timer")
            << threeFrames(0) << QStringList{"0", "200", "300"} << 0 << false << 0 << QSize(40, 30);
        // 32770 ms does not fit 16 bits: the interval stays at its first value, 0.
        QTest::newRow("first delay above 32767")
            << threeFrames(3277) << QStringList{"32770", "200", "300"} << 0 << false << 0 << QSize(40, 30);
        // One frame, the whole file less two bytes; its delay comes from the signature's "9a".
        QTest::newRow("no extension") << gif(8, 8, palette, {frame(0, 0, 8, 8, 0)}, false, false)
                                      << QStringList{"248890"} << 0 << false << 0 << QSize(8, 8);
        QTest::newRow("empty file") << QByteArray() << QStringList{""} << 0 << false << 0 << QSize();
        // Cut inside frame 2's Graphic Control Extension: frame 1 stays, the message comes, no ticks.
        const QByteArray two = threeFrames();
        QTest::newRow("truncated") << two.left(two.indexOf("\x21\xF9", two.indexOf("\x21\xF9") + 2) + 8)
                                   << QStringList{"100"} << 0 << false << 1 << QSize(40, 30);
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, tags);
        QFETCH(int, interval);
        QFETCH(bool, ticking);
        QFETCH(int, messages);
        QFETCH(QSize, picture);

        Screen s;
        s.load(file);
        QCOMPARE(s.member0->pixmap().size(), picture.isValid() ? picture : QSize(0, 0));
        QCOMPARE(s.tags(), tags);
        QCOMPARE(s.player.AnimHuidig, 0);
        QCOMPARE(s.player.tmrAnimGif.interval(), interval);
        QCOMPARE(s.player.tmrAnimGif.isActive(), ticking);
        QCOMPARE(s.dialogs.calls.size(), messages);
        if (messages == 0) QCOMPARE(s.player.AnimLaatste, tags.size() - 1);
        for (const DialogCall& c : s.dialogs.calls) {
            QCOMPARE(c.title, oopsTitle);
            QCOMPARE(c.text, notFoundText);
            QCOMPARE(c.icon, Dialogs::Icon::Exclamation);
            QCOMPARE(c.buttons, Dialogs::Buttons::Ok);
        }
    }

    void membersAreStackedHiddenAndOffset()
    {
        Screen s;
        s.load(threeFrames());
        const auto& members = s.player.imgAnimGif;
        QCOMPARE(members.size(), 3);
        QCOMPARE(members[0], s.member0);
        QCOMPARE(s.player.tmrAnimGif.objectName(), QStringLiteral("tmrAnimGif"));
        const QObjectList order = s.layer.children();
        for (int k = 1; k < 3; ++k) {
            QLabel* m = members[k];
            QCOMPARE(m->objectName(), QStringLiteral("imgAnimGif_%1").arg(k));
            QCOMPARE(m->parentWidget(), &s.layer);
            QVERIFY(m->isHidden());
            QCOMPARE(m->size(), s.member0->size());
            QVERIFY(m->hasScaledContents());
            QVERIFY(order.indexOf(m) > order.indexOf(members[k - 1])); // later frames lie on top
        }
        QVERIFY(s.member0->isVisible());
        // Left 10, top 4 pixels: 150 and 60 twips.
        QCOMPARE(twips::fromPx(members[1]->x() - s.member0->x()), 150);
        QCOMPARE(twips::fromPx(members[1]->y() - s.member0->y()), 60);
        QCOMPARE(members[2]->pos(), s.member0->pos());
    }

    // Each member shows its frame's own rectangle, in the frame's colours.
    void pictureIsTheFramesRectangle()
    {
        Screen s;
        s.load(threeFrames());
        QCOMPARE(s.picture(0).size(), QSize(40, 30));
        QCOMPARE(s.picture(1).size(), QSize(20, 10));
        QCOMPARE(s.picture(2).size(), QSize(5, 5));
        QCOMPARE(s.picture(0).pixel(39, 29), qRgb(255, 0, 0));
        const QImage patch = s.picture(1);
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x)
                QCOMPARE(patch.pixel(x, y), qRgb(255, 255, 0));
        QCOMPARE(s.picture(2).pixel(4, 4), qRgb(0, 255, 0));
    }

    void tickRevealsThenRestarts()
    {
        Screen s;
        s.load(threeFrames());
        auto& p = s.player;
        p.tick();
        QCOMPARE(p.AnimHuidig, 1);
        QVERIFY(p.imgAnimGif[1]->isVisible());
        QVERIFY(p.imgAnimGif[2]->isHidden());
        QCOMPARE(p.tmrAnimGif.interval(), 200);
        p.tick();
        QCOMPARE(p.AnimHuidig, 2);
        QVERIFY(p.imgAnimGif[1]->isVisible() && p.imgAnimGif[2]->isVisible()); // frames pile up
        QCOMPARE(p.tmrAnimGif.interval(), 300);
        p.tick();
        QCOMPARE(p.AnimHuidig, 0);
        QVERIFY(p.imgAnimGif[1]->isHidden() && p.imgAnimGif[2]->isHidden());
        QVERIFY(s.member0->isVisible());
        QCOMPARE(p.tmrAnimGif.interval(), 100);
        QVERIFY(p.tmrAnimGif.isActive());
    }

    // Frames of one shape (the owl blinking) pile up, yet only the one in front is drawn: the ones
    // it hides cost no painting. A frame with a hole where the one behind shows leaves that drawn.
    void aFrameHidingTheOnesBehindIsDrawnAlone_data()
    {
        QTest::addColumn<bool>("holeInTheLast");
        QTest::newRow("same shape") << false;
        QTest::newRow("a hole in the last frame") << true;
    }
    void aFrameHidingTheOnesBehindIsDrawnAlone()
    {
        QFETCH(bool, holeInTheLast);
        // 8x8 frames: a 4x4 square in the middle, transparent around it, in another colour each.
        const auto square = [](quint8 colour, bool hole) {
            GifImage im = frame(0, 0, 8, 8, 10);
            im.transparent = 0;
            im.pixels = QList<quint8>(64, 0);
            for (int y = 2; y < 6; ++y)
                for (int x = 2; x < 6; ++x)
                    im.pixels[y * 8 + x] = colour;
            if (hole) im.pixels[3 * 8 + 3] = 0;
            return im;
        };
        Screen s;
        s.load(gif(8, 8, palette, {square(1, false), square(2, false), square(3, holeInTheLast)}));
        auto& p = s.player;
        QCOMPARE(p.imgAnimGif.size(), 3);
        const auto drawsAnything = [&](int k) {
            const QImage g = p.imgAnimGif[k]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < g.height(); ++y)
                for (int x = 0; x < g.width(); ++x)
                    if (qAlpha(g.pixel(x, y)) != 0) return true;
            return false;
        };
        const auto middle = [&] {
            const QRect box = p.imgAnimGif[0]->geometry();
            return s.layer.grab().toImage().pixel(box.center() + QPoint(box.width() / 8, box.height() / 8));
        };
        QVERIFY(drawsAnything(0));
        p.tick();
        p.tick();
        QCOMPARE(p.AnimHuidig, 2);
        QVERIFY(p.imgAnimGif[0]->isVisible() && p.imgAnimGif[1]->isVisible()); // still piled up
        QVERIFY(!drawsAnything(0));                                            // hidden by frame 1
        QCOMPARE(drawsAnything(1), holeInTheLast);
        QCOMPARE(QColor(middle()), QColor(0x0000FF)); // the front frame is what the screen shows
        p.tick();
        QCOMPARE(p.AnimHuidig, 0);
        QVERIFY(drawsAnything(0));
        QCOMPARE(QColor(middle()), QColor(0xFF0000));
    }

    // A revealed frame with delay 0 stops the animation on that frame.
    void zeroDelayFrameHolds()
    {
        Screen s;
        s.load(threeFrames(10, 0));
        s.player.tick();
        QCOMPARE(s.player.AnimHuidig, 1);
        QVERIFY(!s.player.tmrAnimGif.isActive());
    }

    void timerDrivesTheCycle()
    {
        Screen s;
        s.load(threeFrames(1, 1, 1));
        QTRY_COMPARE(s.player.AnimHuidig, 2);
        QTRY_COMPARE(s.player.AnimHuidig, 0);
    }

    void reloadRebuildsFromFrameOne()
    {
        Screen s;
        s.load(threeFrames());
        s.player.tick();
        s.load(gif(8, 8, palette, {frame(0, 0, 8, 8, 7), frame(1, 1, 2, 2, 8)}));
        QCOMPARE(s.tags(), (QStringList{"70", "80"}));
        QCOMPARE(s.player.AnimHuidig, 0);
        QCOMPARE(s.player.AnimLaatste, 1);
        QCOMPARE(s.layer.findChildren<QLabel*>().size(), 2); // the old members are gone
        QVERIFY(s.player.imgAnimGif[1]->isHidden());
    }

    void missingFileChangesNothing_data()
    {
        QTest::addColumn<QString>("path"); // relative to the test folder
        QTest::newRow("no such file") << QStringLiteral("Beeld/uil.gif");
        QTest::newRow("empty path") << QString();
        QTest::newRow("a folder") << QStringLiteral("map");
        QTest::newRow("hidden file") << QStringLiteral(".uil.gif");
    }

    void missingFileChangesNothing()
    {
        QFETCH(QString, path);
        Screen s;
        s.load(threeFrames());
        s.player.tick();
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("map")));
        s.write(threeFrames(), QStringLiteral(".uil.gif"));
        for (int call = 1; call <= 2; ++call) {
            s.player.LaadAnimGif(path.isEmpty() ? path : s.dir.filePath(path));
            QCOMPARE(s.dialogs.calls.size(), call); // every call says so
            const DialogCall& c = s.dialogs.calls.last();
            QCOMPARE(c.title, oopsTitle);
            QCOMPARE(c.text, notFoundText);
            QCOMPARE(c.icon, Dialogs::Icon::Exclamation);
            QCOMPARE(c.buttons, Dialogs::Buttons::Ok);
        }
        QCOMPARE(s.player.imgAnimGif.size(), 3);
        QCOMPARE(s.player.AnimHuidig, 1);
        QVERIFY(s.player.tmrAnimGif.isActive());
        QCOMPARE(s.player.tmrAnimGif.interval(), 200);
    }

    // A failure after the timer went off keeps the frames made so far, and the timer off.
    void failurePartwayKeepsWorkDone()
    {
        Screen s;
        s.load(threeFrames());
        const QByteArray fresh = gif(12, 12, palette, {frame(0, 0, 12, 12, 40, 3), frame(2, 2, 4, 4, 50)});
        s.load(fresh.left(fresh.lastIndexOf("\x21\xF9") + 10));
        QCOMPARE(s.dialogs.calls.size(), 1);
        QVERIFY(!s.player.tmrAnimGif.isActive());
        QCOMPARE(s.player.imgAnimGif.size(), 1);
        QCOMPARE(s.picture(0).size(), QSize(12, 12));
        QCOMPARE(s.picture(0).pixel(0, 0), qRgb(0, 0, 255));
    }

    // Frames are decoded from memory: nothing is written to the current folder.
    void writesNoFile()
    {
        QTemporaryDir current;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        Screen s;
        s.load(threeFrames());
        QDir::setCurrent(before);
        QCOMPARE(s.player.imgAnimGif.size(), 3);
        QVERIFY(
            QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"uil.gif"});
    }

    // Bytes of any kind end in frames or in the message, never in a crash.
    void badBytesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("file");
        QRandomGenerator rng(20240611);
        QByteArray noise(3000, '\0');
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << noise;
        QByteArray peppered = noise;
        for (int at = 100; at + 3 < peppered.size(); at += 211)
            peppered.replace(at, 3, QByteArray("\x00\x21\xF9", 3));
        QTest::newRow("random bytes with separators") << peppered;
        QTest::newRow("header only") << threeFrames().left(40);
        QByteArray huge = threeFrames();
        huge.replace(6, 4, QByteArray("\xFF\xFF\xFF\xFF", 4)); // a 65535 x 65535 screen
        QTest::newRow("huge screen") << huge;
        QByteArray inData = threeFrames();
        inData.insert(inData.indexOf('\x2C') + 14, QByteArray("\x00\x21\xF9", 3));
        QTest::newRow("separator inside image data") << inData;
        QTest::newRow("every frame cut short") << threeFrames().left(threeFrames().size() / 2);
    }

    // On a screen laid out at 2 or more the owl drawn at three times the size stands in, its offsets
    // a third as large, so each member stays where the design puts it; back at 1, the plain owl.
    void aLargeScreenTakesTheOwlsTwin()
    {
        Screen s;
        const QByteArray twin =
            gif(120, 90, palette,
                {frame(0, 0, 120, 90, 10, 1), frame(30, 12, 60, 30, 20, 1, {0x000000, 0xFFFF00}),
                 frame(0, 0, 15, 15, 30, 2)});
        s.write(twin, QStringLiteral("uil@3x.gif"));
        s.load(threeFrames());
        QCOMPARE(s.player.pictureScale(), 1);

        s.layer.resize(2000, 1500);
        scale::layOut(&s.layer, scale::fit(s.layer.size(), {801, 561}));
        QTRY_COMPARE(s.player.pictureScale(), 3);
        QCOMPARE(s.player.imgAnimGif.size(), 3);
        QVERIFY(s.dialogs.calls.isEmpty());
        QCOMPARE(s.picture(1).size(), QSize(60, 30)); // the twin's own pixels
        const double f = scale::current(&s.layer).s;
        const QPoint shift = s.player.imgAnimGif[1]->pos() - s.member0->pos();
        QVERIFY(qAbs(shift.x() - qRound(10 * f)) <= 1 && qAbs(shift.y() - qRound(4 * f)) <= 1);

        s.layer.resize(800, 600);
        scale::layOut(&s.layer, scale::fit(s.layer.size(), {801, 561}));
        QTRY_COMPARE(s.player.pictureScale(), 1);
        QCOMPARE(s.picture(1).size(), QSize(20, 10));
    }

    void badBytesNeverCrash()
    {
        QFETCH(QByteArray, file);
        Screen s;
        s.load(file);
        QVERIFY(s.dialogs.calls.size() <= 1);
        if (!s.dialogs.calls.isEmpty()) QVERIFY(!s.player.tmrAnimGif.isActive());
        for (QLabel* m : s.player.imgAnimGif)
            QVERIFY(m->pixmap().width() <= 65535);
        s.player.tick();
        s.player.tick();
    }
};

QTEST_MAIN(tst_AnimGif)
#include "tst_animgif.moc"
