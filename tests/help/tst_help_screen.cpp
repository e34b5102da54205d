// The help screen on a real (offscreen) window: frames, passes, the close button, many screens.
#include "help/HelpLayout.h"
#include "help/PictureBox.h"
#include "help/frmHelp.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>

#include <memory>

namespace
{

// Builds real help windows over a temporary program folder and drives them by calling tick()
// directly, then compares the drawn frame with the bare gradient in picBackBuffer, so that a
// differing pixel is text. Scroll positions are set or counted by hand: line i is drawn with its
// top at HelpPositie + 18*i, and a tick draws first and then lowers HelpPositie by one. Windows
// made with new and still open are closed and deleted in cleanup(); those on the stack turn off
// deletion on close.
constexpr int H = 281;

// Rows of the frame where something other than the gradient was drawn.
QList<int> textRows(const frmHelp& h)
{
    const QImage& frame = h.picEinde->image();
    QList<int> rows;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != h.picBackBuffer.pixel(x, y)) {
                rows.append(y);
                // The break adds a row at most once and in rising order, so first() and last() are
                // the top and bottom of the drawn text.
                break;
            }
    return rows;
}

bool allBlack(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(0, 0, 0)) return false;
    return true;
}

} // namespace

class tst_HelpScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // A fresh program folder; with helpText, Data/Help.txt holds it.
    Folders programFolder(const std::optional<QByteArray>& helpText)
    {
        // Replacing the pointer removes the folder of the call before, so a test with several
        // windows calls this once and shares the result.
        m_dir = std::make_unique<QTemporaryDir>();
        QDir(m_dir->path()).mkdir(QStringLiteral("Data"));
        if (helpText) {
            QFile f(helpFile());
            if (!f.open(QIODevice::WriteOnly) || f.write(*helpText) != helpText->size())
                qFatal("cannot write the help file");
        }
        return Folders{m_dir->path(), m_dir->path()};
    }
    QString helpFile() const { return m_dir->filePath(QStringLiteral("Data/Help.txt")); }

    // The windows' own timers fire only while events are processed, so these direct calls give an
    // exact count without waiting 100 ms for each step.
    static void ticks(frmHelp& h, int n)
    {
        for (int i = 0; i < n; ++i)
            h.tick();
    }

private slots:
    void initTestCase() { desktop::prepare(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup()
    {
        frmHelp::closeAll();
        // Closing only queues the deletion, so it is carried out here to keep old windows out of
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensAsFixedToolWindow()
    {
        auto* h = new frmHelp(programFolder(QByteArray("een\r\ntwee\r\n")));
        QCOMPARE(h->windowTitle(), QStringLiteral("  UITLEG  bij  Tovirk."));
        const Qt::WindowFlags flags = h->windowFlags();
        // Qt::Tool is made of several bits shared with other window types, so the whole type is
        // compared and not a single flag.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(
            !(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(h->minimumSize(), QSize(561, 328));
        QCOMPARE(h->maximumSize(), QSize(561, 328));
        QCOMPARE(h->pos(), QPoint(200, 160));
        QCOMPARE(h->picEinde->geometry(), QRect(0, 0, 561, 281));
        QCOMPARE(h->cmdEinde->text(), QStringLiteral("Sluiten"));
        QCOMPARE(h->cmdEinde->geometry(), QRect(248, 288, 81, 33));
        QVERIFY(h->cmdEinde->isHidden());
        QCOMPARE(h->HelpAantal, 2);
        QCOMPARE(h->HelpPositie, H);
        QVERIFY(h->tmrVeld.isActive());
        QCOMPARE(h->tmrVeld.interval(), 100);
    }

    // The text starts below the box, so the first frame is the bare gradient.
    void firstFrameIsTheGradient()
    {
        frmHelp h(programFolder(QByteArray("een\r\n")));
        // A window on the stack must not be deleted by Qt when it closes.
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        h.tick();
        const QImage& frame = h.picEinde->image();
        QCOMPARE(QColor(frame.pixel(10, 0)), QColor(0, 0, 255));
        QVERIFY(qBlue(frame.pixel(10, H - 1)) <= 2);
        QCOMPARE(frame, h.picBackBuffer);
        QCOMPARE(h.HelpPositie, H - 1);
    }

    void lineColourFollowsHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("245 white") << 245 << QColor(255, 255, 255);
        QTest::newRow("100 light blue") << 100 << QColor(109, 109, 255);
        QTest::newRow("31 deepest blue") << 31 << QColor(34, 34, 255);
        QTest::newRow("30 black") << 30 << QColor(0, 0, 0);
    }
    void lineColourFollowsHeight()
    {
        QFETCH(int, y);
        QFETCH(QColor, expected);
        frmHelp h(programFolder(QByteArray("HHHHHHHH\r\n")));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        h.HelpPositie = y - 18;
        h.tick();
        const QImage& frame = h.picEinde->image();
        int inColour = 0;
        for (int row = y; row < y + 18; ++row)
            for (int x = 0; x < frame.width(); ++x)
                inColour += QColor(frame.pixel(x, row)) == expected;
        QVERIFY2(inColour > 20, qPrintable(QString::number(inColour)));
    }

    void lineIsCentred_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("short line") << QByteArray("H") << false;
        QTest::newRow("wider than the box: cut on both sides") << QByteArray(200, 'W') << true;
    }
    void lineIsCentred()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, cutOff);
        frmHelp h(programFolder(line + "\r\n"));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        h.HelpPositie = 150 - 18;
        h.tick();
        const QImage& frame = h.picEinde->image();
        // Both start beyond the opposite side, so the first text pixel sets them, and right still
        // at -1 means that nothing was drawn.
        int left = frame.width();
        int right = -1;
        for (int row = 150; row < 170; ++row)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, row) != h.picBackBuffer.pixel(x, row)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        if (cutOff) {
            QCOMPARE(left, 0);
            QCOMPARE(right, frame.width() - 1);
        } else {
            // The middle of the box is 280.5; text from 275 to 285 has its middle at 280 and
            // passes, with room for uneven space around the letter.
            QVERIFY2(std::abs((left + right) / 2.0 - frame.width() / 2.0) <= 2.0,
                     qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        }
    }

    void emptyLinesKeepTheirSlot()
    {
        frmHelp h(programFolder(QByteArray("H\r\n\r\nH\r\n")));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        // The three lines start at 100, 118 and 136, so rows 118 to 135 belong to the empty one
        // and must show bare gradient.
        h.HelpPositie = 100 - 18;
        h.tick();
        const QList<int> rows = textRows(h);
        QVERIFY(!rows.isEmpty());
        QVERIFY(rows.first() >= 100 && rows.first() < 118);
        QVERIFY(rows.last() >= 136 && rows.last() < 154);
        for (int row : rows)
            QVERIFY2(row < 118 || row >= 136, qPrintable(QString::number(row)));
    }

    // One line: the pass ends at tick H + 45 with a black frame and the close button; the next
    // pass runs one pixel ahead of the first, and a moved window jumps back to its place.
    void onePassThenTheCloseButton()
    {
        frmHelp h(programFolder(QByteArray("Hallo\r\n")));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        h.move(10, 10);
        ticks(h, 100);
        // A deep copy, so frames drawn later can't change it. The 100th tick draws at position
        // 182, with the line's top at 200.
        const QImage firstPass = h.picEinde->image().copy();
        QVERIFY(firstPass != h.picBackBuffer); // the line is in view
        // Tick 325 leaves the line's top at -25, one short of the -26 that ends the pass.
        ticks(h, H + 44 - 100);
        QVERIFY(h.cmdEinde->isHidden());
        QCOMPARE(h.pos(), QPoint(10, 10));

        h.tick();
        QVERIFY(!h.cmdEinde->isHidden());
        QVERIFY(allBlack(h.picEinde->image()));
        QCOMPARE(h.pos(), QPoint(200, 160));
        QVERIFY(h.tmrVeld.isActive());

        h.tick();
        QCOMPARE(QColor(h.picEinde->image().pixel(10, 0)), QColor(0, 0, 255));
        // The new pass begins at 280, not 281, so its 99th tick draws at position 182, the same as
        // the 100th tick of the first pass.
        ticks(h, 98);
        QCOMPARE(h.picEinde->image(), firstPass);
        QVERIFY(!h.cmdEinde->isHidden());
    }

    void emptyFileNeverEndsAPass()
    {
        frmHelp h(programFolder(QByteArray()));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        ticks(h, 5000);
        QVERIFY(h.cmdEinde->isHidden());
        QVERIFY(h.tmrVeld.isActive());
        QCOMPARE(h.picEinde->image(), h.picBackBuffer);
    }

    // Nothing to scroll, so the child must not be trapped: the close button shows at once.
    void missingFileShowsTheCloseButtonAtOnce()
    {
        frmHelp h(programFolder(std::nullopt));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(!h.cmdEinde->isHidden());
        QCOMPARE(h.HelpAantal, 0);
        h.tick();
        QCOMPARE(QColor(h.picEinde->image().pixel(10, 0)), QColor(0, 0, 255));
    }

    // The file vanished before a new pass: scrolling stops, the close button shows.
    void fileGoneAtTheEndOfAPass()
    {
        frmHelp h(programFolder(QByteArray("Hallo\r\n")));
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        // Stops one tick before the end of the pass. The text in memory suffices until then, and
        // the missing file is noticed at the next tick.
        ticks(h, H + 44);
        QVERIFY(QFile::remove(helpFile()));
        h.tick();
        QVERIFY(!h.cmdEinde->isHidden());
        QVERIFY(!h.tmrVeld.isActive());
        QVERIFY(allBlack(h.picEinde->image()));
    }

    void screensScrollIndependently()
    {
        const Folders folders = programFolder(QByteArray("een\r\n"));
        auto* a = new frmHelp(folders);
        ticks(*a, 10);
        auto* b = new frmHelp(folders);
        b->tick();
        QCOMPARE(a->HelpPositie, H - 10);
        QCOMPARE(b->HelpPositie, H - 1);
    }

    void closeAllClosesEveryScreen()
    {
        const Folders folders = programFolder(QByteArray("een\r\n"));
        QList<QPointer<frmHelp>> screens;
        for (int i = 0; i < 3; ++i) {
            screens.append(new frmHelp(folders));
            screens.last()->show();
        }
        QCOMPARE(frmHelp::openScreens().size(), 3);
        frmHelp::closeAll();
        // A closed window leaves the list at once but is destroyed only when the queued deletion
        // is sent below, which the null pointers then prove.
        QVERIFY(frmHelp::openScreens().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& s : screens)
            QVERIFY(s.isNull());
    }

    void closeButtonClosesOnlyItsOwnScreen()
    {
        // Without a help file the close button shows at once, so it can be clicked without running
        // a whole pass.
        const Folders folders = programFolder(std::nullopt);
        QPointer<frmHelp> keep = new frmHelp(folders);
        QPointer<frmHelp> gone = new frmHelp(folders);
        keep->show();
        gone->show();
        QVERIFY(QTest::qWaitForWindowExposed(gone));
        QTest::mouseClick(gone->cmdEinde, Qt::LeftButton);
        QCOMPARE(frmHelp::openScreens(), QList<frmHelp*>{keep.data()});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QVERIFY(keep->isVisible());
    }

    // The shipped text: UTF-8 with CR LF, a readable length, every line inside the box.
    void shippedHelpTextFitsTheBox()
    {
        QFile f(QStringLiteral(TOVIRK_ASSETS_DIR "/Data/Help.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        // Each CR LF holds one LF, so equal counts mean that no LF stands alone.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));

        TestAssets assets({QStringLiteral("Data")});
        frmHelp h(assets.folders());
        h.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY2(h.HelpAantal >= 40 && h.HelpAantal <= 80, qPrintable(QString::number(h.HelpAantal)));
        // Joining the lines again must give the file's text exactly, so a lost, cut or trimmed
        // line shows; the last line end is added because the reader drops it.
        QCOMPARE(h.HelpRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), text);
        const QFontMetricsF fm(QFont(QStringLiteral("Arial"), 12, QFont::Bold), &h.picBuffer);
        // The 20 pixels leave 10 on each side of a centred line.
        for (const QString& line : std::as_const(h.HelpRegels))
            QVERIFY2(fm.horizontalAdvance(line) <= h.picBuffer.width() - 20, qPrintable(line));
    }
};

QTEST_MAIN(tst_HelpScreen)
#include "tst_help_screen.moc"
