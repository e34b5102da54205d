// The main screen at today's window sizes: the design drawn at one factor, centred, laid out again
// on every resize, the margins bare surface; pictures sharp at a device pixel ratio of 2.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "exercises/frmTovirk.h"
#include "platform/RandomSource.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/Scale.h"

namespace
{
struct DesignedControl {
    const char* name;
    QRect twips;   // relative to the design area, or to the frame that holds it
    double points; // design font size; 0 when not checked
    bool inFrame;  // stands in a frame: no offset of its own
};

// A representative set: pictures, grid, boxes, buttons, icons, score line, a frame and its members.
const DesignedControl designedControls[] = {
    {"img01", {0, 0, 12015, 8415}, 0, false},
    {"img02", {3840, 1200, 8055, 6135}, 0, false},
    {"cmdStarten", {4440, 120, 1575, 735}, 18, false},
    {"lblLetter_4", {1560, 1920, 615, 615}, 18, false},
    {"txtAntwoord", {840, 1920, 615, 585}, 18, false},
    {"imgSluiten", {3960, 7560, 630, 630}, 0, false},
    {"lblMaxScore", {10680, 7560, 735, 615}, 27.75, false},
    {"imgAnimGif_0", {960, 4920, 1905, 2475}, 0, false},
    {"fraInstellen3", {1800, 5040, 2895, 855}, 14.25, false},
    {"opt8", {1080, 360, 855, 390}, 15.75, true},
    {"optMuziek_3", {120, 1440, 1815, 345}, 12, true},
};

int px(int twips, double s)
{
    return qRound(twips * s / 15);
}
} // namespace

class tst_MainScreenScale : public QObject
{
    Q_OBJECT

    ScriptedDialogs m_dialogs;
    SeededRandom m_random{3};
    std::unique_ptr<TestAssets> m_assets;
    std::unique_ptr<frmTovirk> f;
    int m_bareClicks = 0;

    void make()
    {
        MainScreenServices d;
        d.folders = m_assets->folders();
        d.dialogs = &m_dialogs;
        d.random = &m_random;
        d.bareSurfaceClick = [this] { ++m_bareClicks; };
        f = std::make_unique<frmTovirk>(d);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    void resizeTo(QSize client)
    {
        f->resize(client);
        QTRY_COMPARE(f->size(), client);
    }

    // Every control of the table where the factor and offset of this client size put it.
    void checkLayout(QSize client)
    {
        double s = std::min(client.width() / 801.0, client.height() / 561.0);
        QPoint offset((client.width() - qRound(801 * s)) / 2, (client.height() - qRound(561 * s)) / 2);
        if (std::abs(s - 1) < 0.02) {
            s = 1;
            offset = {};
        }
        for (const DesignedControl& o : designedControls) {
            auto* w = f->findChild<QWidget*>(QLatin1String(o.name));
            QVERIFY2(w, o.name);
            const QPoint shift = o.inFrame ? QPoint() : offset;
            const QRect expected(shift.x() + px(o.twips.x(), s), shift.y() + px(o.twips.y(), s),
                                 px(o.twips.width(), s), px(o.twips.height(), s));
            const QRect actual = w->geometry();
            const auto nearly = [](int a, int b) { return std::abs(a - b) <= 1; };
            QVERIFY2(nearly(actual.x(), expected.x()) && nearly(actual.y(), expected.y()) &&
                         nearly(actual.width(), expected.width()) &&
                         nearly(actual.height(), expected.height()),
                     qPrintable(QStringLiteral("%1 at s %2: %3,%4 %5x%6, expected %7,%8 %9x%10")
                                    .arg(o.name)
                                    .arg(s)
                                    .arg(actual.x())
                                    .arg(actual.y())
                                    .arg(actual.width())
                                    .arg(actual.height())
                                    .arg(expected.x())
                                    .arg(expected.y())
                                    .arg(expected.width())
                                    .arg(expected.height())));
            if (o.points > 0) {
                const int expectedPx = qRound(o.points * 96 / 72 * s);
                QVERIFY2(std::abs(QFontInfo(w->font()).pixelSize() - expectedPx) <= 1,
                         qPrintable(QStringLiteral("%1 font %2 px, expected %3")
                                        .arg(o.name)
                                        .arg(QFontInfo(w->font()).pixelSize())
                                        .arg(expectedPx)));
            }
        }
    }

private slots:
    void initTestCase()
    {
        desktop::prepare(*qApp);
        m_assets = std::make_unique<TestAssets>(QStringList{QStringLiteral("Beeld")});
    }

    void init()
    {
        m_bareClicks = 0;
        make();
    }
    void cleanup() { f.reset(); }

    void eachControlScalesWithTheWindow_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("design 801x561") << QSize(801, 561);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
        QTest::newRow("smaller than the design") << QSize(600, 420);
    }
    void eachControlScalesWithTheWindow()
    {
        QFETCH(QSize, client);
        resizeTo(client);
        checkLayout(client);
    }

    void aResizeLaysEveryControlOutAgain()
    {
        resizeTo({1920, 1080});
        f->imgInstellen_Click(); // the panel too, while it is open
        resizeTo({1024, 768});
        checkLayout({1024, 768});
    }

    void aClickInTheMarginIsABareSurfaceClick()
    {
        resizeTo({1920, 1080}); // s = 1.925: about 189 px of margin left and right
        QWidget* bare = f->childAt(QPoint(40, 540));
        QVERIFY(bare);
        QTest::mouseClick(bare, Qt::LeftButton, {}, bare->mapFrom(f.get(), QPoint(40, 540)));
        QCOMPARE(m_bareClicks, 1);
        // A control is not bare surface.
        QTest::mouseClick(f->img01, Qt::LeftButton);
        QCOMPARE(m_bareClicks, 1);
    }

    // Large text must reach the screen: glyphs too large for the font engine's cache come out blank
    // when the cache is asked for them. The ink of each text is what its control shows with the text
    // less what it shows without it.
    void textIsDrawnAtEverySize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void textIsDrawnAtEverySize()
    {
        QFETCH(QSize, client);
        resizeTo(client);
        f->cmdStarten_Click(); // the exercise's instructions and grid
        for (QWidget* w : std::initializer_list<QWidget*>{f->lblOpdracht2, f->lblLetter[4], f->lblMaxScore,
                                                          f->cmdControleer}) {
            const QImage withText = w->grab().toImage();
            const QString text = w->property("text").toString();
            w->setProperty("text", QString());
            const QImage withoutText = w->grab().toImage();
            w->setProperty("text", text);
            QCOMPARE(withText.size(), withoutText.size());
            qsizetype ink = 0;
            for (int y = 0; y < withText.height(); ++y)
                for (int x = 0; x < withText.width(); ++x)
                    ink += withText.pixel(x, y) != withoutText.pixel(x, y);
            // Less than the text's glyphs cover, more than an underline alone.
            const qreal dpr = w->devicePixelRatioF();
            const int size = qRound(QFontInfo(w->font()).pixelSize() * dpr);
            const int width = qRound(QFontMetrics(w->font()).horizontalAdvance(text) * dpr);
            QVERIFY2(ink >= qsizetype(width) * size / 8,
                     qPrintable(QStringLiteral("%1 (\"%2\", %3 px): %4 pixels of ink")
                                    .arg(w->objectName(), text)
                                    .arg(size)
                                    .arg(ink)));
        }
    }

    // Run with QT_SCALE_FACTOR=2 too: the pictures then come from pixmaps of at least their device size.
    void picturesAreDrawnFromEnoughPixels()
    {
        resizeTo({1280, 720});
        f->cmdStarten_Click(); // shows a photograph
        const qreal dpr = f->devicePixelRatioF();
        f->img01->show();
        for (ImageControl* i : {f->img01, f->img02, f->imgInfo}) {
            const QSize needed = (QSizeF(i->contentsRect().size()) * dpr).toSize();
            const QSize has = i->pixmap().deviceIndependentSize().toSize() * i->pixmap().devicePixelRatio();
            QVERIFY2(has.width() >= needed.width() - 1 && has.height() >= needed.height() - 1,
                     qPrintable(QStringLiteral("%1: %2x%3 pixels for %4x%5")
                                    .arg(i->objectName())
                                    .arg(has.width())
                                    .arg(has.height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
    }
};

QTEST_MAIN(tst_MainScreenScale)
#include "tst_main_screen_scale.moc"
