// The top-10 screen, the goodbye screen and the main screen's score routines, on real widgets and
// real files.
#include "platform/Algemeen.h"
#include "scores/PhraseLabel.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "scores/frmScores1.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the score windows and the score routines the way a running game does. ScoreScreens makes
// the top-10 and goodbye windows when they are first asked for, and ScoreKeeper enters a score,
// writes the file and fills the list through that same ScoreScreens. Cases about the table put a
// score file in the temporary folder first, because loading the window or running a cycle reads
// it. They then compare the bytes on disk, the lines in the list and the rows in memory, which
// have to agree. Goodbye cases hand in a callback that stands in for ending the program.
class tst_ScoreScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void topTenLoadsHiddenFromTheFile();
    void topTenTakesNoInput();
    void topTenColumnsStandUnderTheirHeadings();
    void topTenCloseButtonLeadsToGoodbye_data();
    void topTenCloseButtonLeadsToGoodbye();

    void goodbyeGreets_data();
    void goodbyeGreets();
    void goodbyeMessageStandsOnFourLines();
    void goodbyeShowsPictureWhenThere();
    void goodbyeTimerEndsProgram();

    void firstCycleLoadsTopTenAndEntersScore();
    void tenRightAnswersFillTheTable();
    void rowsTheFileLacksKeepTheirContent();
    void damagedFileIsRepairedByTheCycle();

private:
    QString dataFile() const { return m_dir->filePath(QStringLiteral("Data/scores1.dat")); }
    Folders folders() const { return Folders{m_dir->path(), m_dir->path()}; }
    void putFile(const QByteArray& bytes);
    static QByteArray fixture(const char* name);
    static QStringList items(const QListWidget* l);
    static void grab(QWidget* w, const char* name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ScoreScreens::initTestCase()
{
    // Done once, before any window exists, so all windows of the run are made under the same
    // prepared application.
    desktop::prepare(*qApp);
}

void tst_ScoreScreens::init()
{
    // Assigning the new folder deletes the one of the case before. Data has to be made here
    // because putFile() opens its file without creating folders.
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("Data"));
}

// Stops the whole run on a missing fixture: QVERIFY cannot be used in a function that returns a
// value, and going on with empty bytes would look like an empty score file.
QByteArray tst_ScoreScreens::fixture(const char* name)
{
    QFile f(QStringLiteral(TOVIRK_FIXTURES_DIR "/scores/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    return f.readAll();
}

// Opening for writing alone truncates, so a second call in one case replaces the file completely.
// The bytes are flushed when f goes out of scope, before the code under test reads them.
void tst_ScoreScreens::putFile(const QByteArray& bytes)
{
    QFile f(dataFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList tst_ScoreScreens::items(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

// Set TOVIRK_GRAB_DIR to look at the screens as rendered.
void tst_ScoreScreens::grab(QWidget* w, const char* name)
{
    const QString dir = qEnvironmentVariable("TOVIRK_GRAB_DIR");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Reads into a brand-new table, so rows the file lacks come out empty instead of keeping earlier
// content. That makes it a reading independent of the window and the keeper.
static QStringList freshRead(const QString& path)
{
    ScoreTable t;
    scorefile::read(path, t);
    return t.lines();
}

void tst_ScoreScreens::topTenLoadsHiddenFromTheFile()
{
    putFile(fixture("top10.dat"));
    ScoreScreens screens(folders());
    // Making ScoreScreens makes no window yet; the first scores1() call does, and it leaves the
    // window hidden.
    QVERIFY(!screens.scores1Loaded());

    frmScores1& f = screens.scores1();

    QVERIFY(screens.scores1Loaded());
    QVERIFY(!f.isVisible());
    QCOMPARE(&screens.scores1(), &f); // one shared instance
    QCOMPARE(f.windowTitle(), QStringLiteral("  Tovirk  -  DE TOP 10."));
    QCOMPARE(items(f.lstScores), freshRead(dataFile()));
    // "Anna" has 4 characters and the name column 25, which gives 21 spaces of fill; then come two
    // spaces, the score, four spaces and the level.
    QCOMPARE(f.lstScores->item(0)->text(),
             QStringLiteral("1. Anna") + QString(21, ' ') + QStringLiteral("  24    2"));
    QVERIFY(f.windowFlags() & Qt::Tool);
    // Without a close button in the title bar, the window is left through "Sluiten" or the keys
    // that act like it, which lead on to the goodbye screen.
    QVERIFY(!(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(f.cmdSluiten->text(), QStringLiteral("Sluiten"));
    QCOMPARE(f.lstScores->objectName(), QStringLiteral("lstScores"));
}

void tst_ScoreScreens::topTenTakesNoInput()
{
    putFile(fixture("top10.dat"));
    ScoreScreens screens(folders());
    frmScores1& f = screens.scores1();
    f.show();

    QVERIFY(!f.picDisabled->isEnabled());
    QVERIFY(!f.lstScores->isEnabled());
    // An item view gets its mouse events on the viewport, not on the list itself. The click aims
    // at the middle of the third row, where an enabled list would select.
    QTest::mouseClick(f.lstScores->viewport(), Qt::LeftButton, {},
                      f.lstScores->visualItemRect(f.lstScores->item(2)).center());
    QVERIFY(f.lstScores->selectedItems().isEmpty());
    QCOMPARE(f.lstScores->currentRow(), -1);
    // The colours stay readable although the list is disabled.
    QCOMPARE(f.lstScores->palette().color(QPalette::Disabled, QPalette::Text), QColor(0x00, 0x00, 0xC0));
    QCOMPARE(f.lstScores->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
}

void tst_ScoreScreens::topTenColumnsStandUnderTheirHeadings()
{
    putFile(fixture("top10.dat"));
    ScoreScreens screens(folders());
    frmScores1& f = screens.scores1();
    f.show();
    grab(&f, "frmScores1");

    // The columns are lined up with spaces alone, which works only when every character is equally
    // wide.
    QVERIFY(QFontInfo(f.lstScores->font()).fixedPitch());
    const QFontMetrics fm(f.lstScores->font());
    for (int i = 0; i < 10; ++i) {
        const QString line = f.lstScores->item(i)->text();
        const QRect item = f.lstScores->visualItemRect(f.lstScores->item(i));
        QVERIFY2(f.lstScores->viewport()->rect().contains(item), "all ten lines are visible");
        // Item positions are relative to the viewport; mapping them to the window makes them
        // comparable with the headings.
        const int left = f.lstScores->viewport()->mapTo(&f, item.topLeft()).x();
        // Three characters of rank, 25 of name and two spaces make 30, so the score starts right
        // after them. This holds while the name is no longer than 25 characters.
        const int scoreX = left + fm.horizontalAdvance(line.left(30));
        // The level follows the last space. Its place shifts with the score's length: after "24"
        // it is at index 36, after "6" at 35.
        const int levelX = left + fm.horizontalAdvance(line.left(line.lastIndexOf(QLatin1Char(' ')) + 1));
        const int cw = fm.horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(qAbs(scoreX - f.Label5->x()) <= cw,
                 qPrintable(QStringLiteral("S at %1, score at %2").arg(f.Label5->x()).arg(scoreX)));
        // Because the level shifts, it is held to the width of its heading plus a character on
        // either side, while the score must lie within one character of its heading.
        QVERIFY2(levelX >= f.Label6->x() - cw && levelX + cw <= f.Label6->geometry().right() + cw,
                 qPrintable(QStringLiteral("N at %1, level at %2").arg(f.Label6->x()).arg(levelX)));
    }
}

void tst_ScoreScreens::topTenCloseButtonLeadsToGoodbye_data()
{
    QTest::addColumn<int>("key"); // 0: click "Sluiten"
    QTest::newRow("click Sluiten") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_ScoreScreens::topTenCloseButtonLeadsToGoodbye()
{
    QFETCH(int, key);
    putFile(fixture("top10.dat"));
    // The empty callback keeps the goodbye screen's timer from ending the test program.
    ScoreScreens screens(folders(), [] {});
    screens.showScores1();
    // A QPointer turns null when its window is destroyed, so the checks after closing can ask
    // about the window without touching freed memory.
    QPointer<frmScores1> f = &screens.scores1();
    QVERIFY(f->isVisible());
    QVERIFY(!screens.goodbyeLoaded());

    if (key == 0)
        QTest::mouseClick(f->cmdSluiten, Qt::LeftButton);
    else
        QTest::keyClick(f->cmdSluiten, Qt::Key(key)); // the focus is on the button, as when shown

    QVERIFY(screens.goodbyeLoaded());
    QVERIFY(screens.goodbye().isVisible());
    // Asked before anything calls scores1() again, since that call would load a new window.
    QVERIFY(!screens.scores1Loaded());
    // At this point the old window may be gone already or only hidden and waiting for deletion;
    // both are fine.
    QVERIFY(!f || !f->isVisible());
    // Deferred deletions wait for an event loop, which is not running here, so they are delivered
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.isNull());
}

void tst_ScoreScreens::goodbyeGreets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the name") << "Anna"
                              << "Anna";
    // Nobody is greeted with a blank: an empty name shows the same default that entering a score
    // gives.
    QTest::newRow("empty name") << ""
                                << "vriendje";
    QTest::newRow("as typed, quote and all") << "Jo\"ep 😀"
                                             << "Jo\"ep 😀";
    QTest::newRow("markup is just text") << "<b>Piet</b>"
                                         << "<b>Piet</b>";
}

void tst_ScoreScreens::goodbyeGreets()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    ScoreScreens screens(folders(), [] {});
    screens.setPlayerName(name);
    frmEinde& e = screens.goodbye();

    QCOMPARE(e.windowTitle(), QStringLiteral("  Tovirk."));
    QCOMPARE(e.Label2->text(), QStringLiteral("Bedankt,"));
    QCOMPARE(e.lblNaam->text(), shown);
    // Plain text is what keeps a name such as "<b>Piet</b>" from being drawn as bold "Piet".
    QCOMPARE(e.lblNaam->textFormat(), Qt::PlainText);
    // The label sizes itself to the name and stands right of "Bedankt,".
    QVERIFY(e.lblNaam->width() >= QFontMetrics(e.lblNaam->font()).horizontalAdvance(shown));
    QVERIFY(e.lblNaam->x() > e.Label2->x());
    QCOMPARE(e.lblNaam->y(), e.Label2->y());
    QVERIFY(!(e.windowFlags() & Qt::WindowCloseButtonHint));
}

void tst_ScoreScreens::goodbyeMessageStandsOnFourLines()
{
    ScoreScreens screens(folders(), [] {});
    screens.showGoodbye();
    frmEinde& e = screens.goodbye();
    grab(&e, "frmEinde");

    const QString sp18(18, ' '), sp16(16, ' '), sp10(10, ' ');
    // The message is one string whose runs of spaces separate the lines: 29 + 18 + 9 + 16 + 29 +
    // 10 + 23 = 134 characters.
    const QString message = "Vond je het de moeite waard ?" + sp18 + "Fijn zo !" + sp16 +
                            "Bedankt voor je moeite en ..." + sp10 + "tot een volgende keer !";
    QCOMPARE(message.size(), 134);
    QCOMPARE(e.Label1->text(), message);
    // The lines as shown have lost those runs of spaces, so each is compared without padding at
    // either end.
    const QStringList lines = e.Label1->shownLines();
    QCOMPARE(lines, (QStringList{"Vond je het de moeite waard ?", "Fijn zo !",
                                 "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
    // Guards against a font so tall that the fourth line would fall outside the label.
    QVERIFY(QFontMetrics(e.Label1->font()).height() * 4 <= e.Label1->height());
    QVERIFY(e.isMaximized());
}

void tst_ScoreScreens::goodbyeShowsPictureWhenThere()
{
    {
        // Lives in a scope of its own, so this window is gone before the picture is put in place
        // and the second ScoreScreens starts afresh.
        ScoreScreens screens(folders(), [] {});
        QVERIFY(screens.goodbye().imgEinde->pixmap().isNull()); // no picture: the screen still loads
        QVERIFY(screens.goodbye().Timer1->isActive());
    }
    QDir(m_dir->path()).mkpath(QStringLiteral("Beeld"));
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::green);
    // PNG data under a .gif name: Qt reads GIF but does not write it. The size check below passes
    // only if the format is recognised from the contents.
    QVERIFY(img.save(m_dir->filePath(QStringLiteral("Beeld/vogel.gif")), "PNG"));
    ScoreScreens screens(folders(), [] {});
    const QPixmap pm = screens.goodbye().imgEinde->pixmap();
    QCOMPARE(pm.size(), QSize(40, 30));
    QVERIFY(screens.goodbye().imgEinde->hasScaledContents());
}

void tst_ScoreScreens::goodbyeTimerEndsProgram()
{
    int ended = 0;
    ScoreScreens screens(folders(), [&] { ++ended; });
    frmEinde& e = screens.goodbye();

    QVERIFY(e.Timer1->isActive());
    // The real wait is checked before it is cut short below; afterwards the interval would say
    // nothing about the program.
    QCOMPARE(e.Timer1->interval(), 3500);
    QVERIFY(e.Timer1->isSingleShot());
    QCOMPARE(ended, 0);
    // The real timer, its wait cut short: its tick ends the program, once.
    e.Timer1->setInterval(20);
    QTRY_COMPARE(ended, 1);
    // Five times the shortened interval, long enough for a repeating timer to give itself away
    // with a second count.
    QTest::qWait(100);
    QCOMPARE(ended, 1);
}

void tst_ScoreScreens::firstCycleLoadsTopTenAndEntersScore()
{
    putFile(fixture("leeg.dat"));
    ScoreScreens screens(folders());
    ScoreKeeper keeper(folders(), screens);
    QString name = QStringLiteral("Bram");

    keeper.cycle(name, 3, 2);

    QVERIFY(screens.scores1Loaded());
    QVERIFY(!screens.scores1().isVisible());
    // An empty row takes 8 bytes with its CRLF, so 72 bytes are nine rows: the new row comes on
    // top and the tenth drops off.
    const QByteArray expected = "\"Bram\",3,2\r\n" + fixture("leeg.dat").left(72);
    QFile f(dataFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), expected);
    QCOMPARE(items(screens.scores1().lstScores), freshRead(dataFile()));
    QCOMPARE(screens.scores1().lstScores->item(0)->text(),
             QStringLiteral("1. Bram") + QString(21, ' ') + QStringLiteral("  3    2"));
}

// Niveau 2, every answer right: the running score goes 3, 6, ... 30 and each one enters.
void tst_ScoreScreens::tenRightAnswersFillTheTable()
{
    putFile(fixture("leeg.dat"));
    ScoreScreens screens(folders());
    ScoreKeeper keeper(folders(), screens);
    // Passed by reference and empty at first: the first cycle fills in the default name, and the
    // later cycles use it.
    QString name;

    // Each score beats all before it and enters at row 1, pushing the rest down, so the first 3
    // points end up in row 10.
    for (int points = 3; points <= 30; points += 3)
        keeper.cycle(name, points, 2);

    QCOMPARE(name, QStringLiteral("vriendje"));
    ScoreTable t;
    QCOMPARE(scorefile::read(dataFile(), t), 10);
    // Row r must hold 33 - 3r points: 30 in row 1, 27 in row 2, 3 in row 10.
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(t.row(r), (ScoreRow{QStringLiteral("vriendje"), 33.0 - 3 * r, 2}));
    QCOMPARE(keeper.ScoreTabel, t);
    QCOMPARE(items(screens.scores1().lstScores), t.lines());
}

void tst_ScoreScreens::rowsTheFileLacksKeepTheirContent()
{
    putFile(fixture("top10.dat"));
    ScoreScreens screens(folders());
    ScoreKeeper keeper(folders(), screens);
    keeper.LeesScores();
    // Two rows where the first reading found ten. The keeper is the same object, so its table
    // still holds the older rows when it reads again.
    putFile("\"Nieuw\",40,1\r\n\"Ook\",30,1\r\n");

    keeper.LeesScores();

    QCOMPARE(keeper.ScoreTabel.row(1).name, QStringLiteral("Nieuw"));
    QCOMPARE(keeper.ScoreTabel.row(2).name, QStringLiteral("Ook"));
    // Rows 3 to 10 come from the first reading: a short file overwrites the rows it has and does
    // not clear the others.
    QCOMPARE(keeper.ScoreTabel.row(3), (ScoreRow{QStringLiteral("Anna"), 18, 2}));
    QCOMPARE(keeper.ScoreTabel.row(10), (ScoreRow{QStringLiteral("vriendje"), 6, 2}));
    QCOMPARE(screens.scores1().lstScores->count(), 10);
}

void tst_ScoreScreens::damagedFileIsRepairedByTheCycle()
{
    static const char damaged[] = "\"Anna\",12,2\r\n\x01\xFF junk\r\n\"Bram\",nope,2\r\n\r\n";
    // The length is given explicitly, less one for the closing NUL of the literal, so the file
    // holds exactly the bytes written above.
    putFile(QByteArray(damaged, sizeof damaged - 1));
    ScoreScreens screens(folders());
    ScoreKeeper keeper(folders(), screens);
    QString name = QStringLiteral("Jo\"ep");

    // 5 points are below Anna's 12 and above the zeros left by the damaged lines, so the entry
    // lands in row 2.
    keeper.cycle(name, 5, 1);

    QCOMPARE(name, QStringLiteral("Jo\"ep")); // the player keeps the name as typed
    QFile f(dataFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The double quote marks the ends of a name in the file, so one inside the name is written as
    // an apostrophe. The unreadable line after Anna's has become an empty row, pushed to row 3.
    QVERIFY(bytes.startsWith("\"Anna\",12,2\r\n\"Jo'ep\",5,1\r\n\"\",0,0\r\n"));
    // However few usable lines were read, the whole table of ten rows is written back.
    QCOMPARE(bytes.count("\r\n"), 10);
    QCOMPARE(items(screens.scores1().lstScores), freshRead(dataFile()));
}

QTEST_MAIN(tst_ScoreScreens)
#include "tst_score_screens.moc"
