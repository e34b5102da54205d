// The main screen driven as a child would: reset, settings panel, series, countdown, focus.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "exercises/frmTovirk.h"
#include "platform/RandomSource.h"
#include "platform/WavPlayer.h"
#include "support/ScriptedDialogs.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

namespace
{
// A program folder whose pictures can be told apart by their width.
void makePictures(const QString& folder)
{
    // QImage::save creates no folders, so Beeld has to exist first.
    QDir().mkpath(folder + "/Beeld");
    // Start picture k is 10 + k pixels wide, 11 to 17, and exercise photograph n is 100 + n, 101
    // to 110. The ranges do not overlap, so a pixmap's width alone tells a test which file is on
    // screen.
    for (int k = 1; k <= 7; ++k) {
        QImage img(10 + k, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save(folder + QString("/Beeld/vogelA%1.jpg").arg(k), "JPG"));
    }
    for (int n = 1; n <= 10; ++n) {
        QImage img(100 + n, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(folder + QString("/Beeld/vogel%1.jpg").arg(n), "JPG"));
    }
}

// Plays nothing; lets the test look at the screen while a sound would play.
class RecordingWavPlayer : public WavPlayer
{
public:
    // Set by a test that wants to look at the screen at the moment of playing; empty, a sound
    // passes unnoticed. Its lambdas capture locals of the test, so init() clears it before the
    // next screen is built.
    std::function<void(const QByteArray&)> onPlay;
    void playSync(const QByteArray& wav) override
    {
        if (onPlay) onPlay(wav);
    }
};
} // namespace

// Each test, and each data row, gets its own frmTovirk, built on doubles that live in this fixture
// and record what the screen asks of them. The screen holds pointers to the dialogs, the random
// source and the player, and callbacks that capture this, so f is declared last and goes first.
// Tests press the real buttons or call the screen's handlers directly, then read the widgets, the
// session and the recorded lists.
class tst_MainScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    ScriptedDialogs m_dialogs;
    // Seeded once for the whole run and not again in init(), so what a test draws depends on the
    // tests before it. That is why tests read the expected answer from the screen instead of
    // assuming one.
    SeededRandom m_random{7};
    RecordingWavPlayer m_wav;
    QStringList m_soundsRead; // answer sounds read
    QStringList m_animGifs;
    // The two numbers of each scoreCycle call, in order of the calls.
    QList<QPair<int, int>> m_cycles;
    int m_bareClicks = 0;
    std::unique_ptr<frmTovirk> f;

    // A fresh set for each screen; a test may change a field before building its own, as the one
    // that removes the start pictures does with the folders.
    MainScreenServices services()
    {
        MainScreenServices d;
        d.folders = Folders{m_folder.path(), m_folder.path()};
        d.dialogs = &m_dialogs;
        d.random = &m_random;
        d.wavPlayer = &m_wav;
        // The bytes handed back carry the file's name, so the player can tell which sound it got:
        // "goed.wav" comes back as "wav goed.wav".
        d.readSound = [this](const QString& name) {
            m_soundsRead << name;
            return QByteArray("wav ") + name.toLatin1();
        };
        d.loadAnimGif = [this](const QString& p) { m_animGifs << p; };
        d.scoreCycle = [this](int points, int n) { m_cycles.append({points, n}); };
        d.bareSurfaceClick = [this] { ++m_bareClicks; };
        return d;
    }

    // The fourth label of the grid holds the character asked for. It is hidden during the
    // exercise, but its text can still be read. Read it before answering: afterwards the label may
    // belong to the next exercise.
    QString rightAnswer() const { return f->lblLetter[3]->text(); }

    // Replaces whatever is in the answer box and clicks the check button. The scripted dialogs
    // stand in for the modal boxes, so loops can call this back to back, one exercise a call.
    void answer(const QString& text)
    {
        f->txtAntwoord->setText(text);
        QTest::mouseClick(f->cmdControleer, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        desktop::prepare(*qApp);
        // Done once, before the first init(), as every screen built on this folder draws its start
        // picture from it.
        makePictures(m_folder.path());
    }

    void init()
    {
        // Cleared before the screen is built, not after, so that what building and showing it
        // records is still there for the test, such as the one animated picture the first test
        // expects.
        m_dialogs.calls.clear();
        m_dialogs.onCall = nullptr;
        m_wav.onPlay = nullptr;
        m_soundsRead.clear();
        m_animGifs.clear();
        m_cycles.clear();
        m_bareClicks = 0;
        f = std::make_unique<frmTovirk>(services());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    // The screen goes before the next init() touches the recorders it reports to.
    void cleanup() { f.reset(); }

    // Compares whole sets, so a control too many fails as surely as one too few.
    void firstScreenShowsOnlyTheReadyControls()
    {
        const QSet<QString> visible{"prentLaag",    "Line1",      "Line2",     "img01",      "imgAnimGif_0",
                                    "shp1",         "imgInfo",    "imgMuziek", "imgMuziek2", "imgHelp",
                                    "imgInstellen", "imgSluiten", "cmdStarten"};
        QSet<QString> found;
        // Only the direct children of the window and of the picture layer count; what stands
        // inside a frame is left out. isVisibleTo leaves the window's own state out of the
        // question.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (w->isVisibleTo(f.get()) && w->parentWidget() &&
                (w->parentWidget() == f.get() || w->parentWidget() == f->pictureLayer))
                found.insert(w->objectName());
        }
        QCOMPARE(found, visible);
        QCOMPARE(f->windowTitle(), QString("- "));
        QCOMPARE(m_animGifs, QStringList{"Beeld/uil.gif"});
    }

    // The window is left at its starting size, at which the places are those of the design, 801 by
    // 561. geometry() is relative to the parent, so a control inside a frame is given by its place
    // in that frame.
    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("cmdStarten") << "cmdStarten" << QRect(296, 8, 105, 49);
        QTest::newRow("lblLetter_0") << "lblLetter_0" << QRect(56, 80, 41, 41);
        QTest::newRow("txtAntwoord") << "txtAntwoord" << QRect(56, 128, 41, 39);
        QTest::newRow("lblLetter_8") << "lblLetter_8" << QRect(152, 176, 41, 41);
        QTest::newRow("cmdControleer") << "cmdControleer" << QRect(72, 232, 105, 49);
        QTest::newRow("prgBar1") << "prgBar1" << QRect(16, 288, 233, 33);
        QTest::newRow("img01") << "img01" << QRect(0, 0, 801, 561);
        QTest::newRow("img02") << "img02" << QRect(256, 80, 537, 409);
        QTest::newRow("imgSluiten") << "imgSluiten" << QRect(264, 504, 42, 42);
        QTest::newRow("lblMaxScore") << "lblMaxScore" << QRect(712, 504, 49, 41);
        QTest::newRow("fraInstellen3") << "fraInstellen3" << QRect(120, 336, 193, 57);
        QTest::newRow("opt9") << "opt9" << QRect(136, 24, 49, 26);
        QTest::newRow("fraMuziek") << "fraMuziek" << QRect(16, 256, 153, 233);
        QTest::newRow("optMuziek_5") << "optMuziek_5" << QRect(8, 168, 121, 23);
    }
    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* w = f->findChild<QWidget*>(name);
        // Stops here on an unknown object name; the next line would otherwise follow a null
        // pointer.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), place);
    }

    // Each row checks one palette role, so a control with two colours to check, such as
    // lblLetter_4, has two rows. The role travels as an int and is cast back in the test.
    void coloursAndFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // Design points, turned into pixels by 96 / 72: 18 gives 24, 15.75 gives 21, 14.25 gives
        // 19 and 27.75 gives 37.
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("lblLetter_4") << "lblLetter_4" << int(QPalette::Window) << QColor("#C0FFC0") << 18.0
                                     << true;
        QTest::newRow("lblLetter_4 tekst")
            << "lblLetter_4" << int(QPalette::WindowText) << QColor("#0000C0") << 18.0 << true;
        QTest::newRow("txtAntwoord") << "txtAntwoord" << int(QPalette::Base) << QColor("#FFFFC0") << 18.0
                                     << true;
        QTest::newRow("cmdStarten") << "cmdStarten" << int(QPalette::Button) << QColor("#FFFF00") << 18.0
                                    << true;
        QTest::newRow("cmdOpnieuw") << "cmdOpnieuw" << int(QPalette::Button) << QColor("#00FF00") << 18.0
                                    << true;
        QTest::newRow("lblScore") << "lblScore" << int(QPalette::WindowText) << QColor("#C00000") << 27.75
                                  << true;
        QTest::newRow("lbl1") << "lbl1" << int(QPalette::WindowText) << QColor("#0000FF") << 15.75 << true;
        QTest::newRow("opt1") << "opt1" << int(QPalette::WindowText) << QColor("#C00000") << 15.75 << true;
        QTest::newRow("fraInstellen")
            << "fraInstellen" << int(QPalette::Window) << QColor("#FFFFC0") << 14.25 << false;
        QTest::newRow("cmdInstellen")
            << "cmdInstellen" << int(QPalette::Button) << QColor("#00FF00") << 15.75 << false;
    }
    void coloursAndFonts()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        auto* w = f->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->palette().color(QPalette::ColorRole(role)), colour);
        // Fonts are set by pixel size, the design's points at 96 dots per inch.
        QCOMPARE(QFontInfo(w->font()).pixelSize(), qRound(pointSize * 96 / 72));
        QCOMPARE(w->font().bold(), bold);
        // QFontInfo tells the font really in use, not the one asked for, so a machine that
        // substitutes another family fails here.
        QCOMPARE(QFontInfo(w->font()).family(), QString("Liberation Sans"));
    }

    void stackingKeepsBoxesInFrontOfPictures()
    {
        // A frame over the animated picture and the grid must stay on top.
        f->imgInstellen_Click();
        // childAt gives the innermost visible child at the point, which may be a button inside the
        // frame; hence the frame itself or anything it holds will do.
        QWidget* topmost = f->childAt(f->fraInstellen3->geometry().center());
        QVERIFY(topmost == f->fraInstellen3 || f->fraInstellen3->isAncestorOf(topmost));
        QCOMPARE(f->pictureLayer->childAt(f->imgInfo->geometry().center()), f->imgInfo);
        // This point lies in the place of img02 too, but before a series that picture is hidden,
        // so the start picture is the one found.
        QCOMPARE(f->pictureLayer->childAt(QPoint(500, 400)), f->img01);
    }

    void resetDrawsEveryStartPicture()
    {
        // Gathers the width of the picture after each of 200 resets. With an even draw the chance
        // that one of seven never comes up is far below one in a billion. The exact set also shows
        // that no exercise photograph, 101 wide or more, is taken.
        QSet<int> widths;
        for (int n = 0; n < 200; ++n) {
            f->Form_Load();
            widths.insert(f->img01->pixmap().width());
        }
        QCOMPARE(widths, (QSet<int>{11, 12, 13, 14, 15, 16, 17}));
    }

    // Two resets: the first makes "ja" count from the start of the series, the second interrupts
    // that series after one right answer. Points, count, controls and clock must go back while the
    // chosen settings stay.
    void resetMidSeriesStartsAfresh()
    {
        f->opt5->setChecked(true);
        f->imgInstellen_Click();
        f->cmdInstellen_Click(); // "Sluiten" with ja: against the clock from now on
        QVERIFY(f->fraInstellen->isHidden());
        QCOMPARE(f->session.series.Niveau(), 1);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        answer(rightAnswer());
        QCOMPARE(f->session.series.Punten(), 2);
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
        for (int i = 0; i < 5; ++i)
            f->tmrTitel_Timer();

        f->imgInstellen_Click();
        // Opening the panel is enough to stop the countdown; the points and the count are cleared
        // only by the reset that follows.
        QVERIFY(!f->tmrTijd2.isActive());
        f->cmdInstellen_Click(); // no change, still a reset

        QCOMPARE(f->session.series.Punten(), 0);
        QCOMPARE(f->session.series.AantalGemaakt(), 0);
        QCOMPARE(f->lblScore->text(), QString("0"));
        QCOMPARE(f->lblMaxScore->text(), QString("0"));
        QVERIFY(f->cmdStarten->isVisible() && f->cmdStarten->isEnabled());
        QVERIFY(f->img01->isVisible());
        QVERIFY(!f->lblLetter[0]->isVisible() && !f->txtAntwoord->isVisible() && !f->lblScore->isVisible());
        QVERIFY(!f->tmrTijd2.isActive());
        QVERIFY(!f->prgBar1->isVisible());
        QVERIFY(f->opt5->isChecked()); // settings survive
        QVERIFY(f->opt2->isChecked() && f->opt7->isChecked() && f->chkGeluid->isChecked());
        f->tmrTitel_Timer();
        QCOMPARE(f->windowTitle(), QString(29, ' ') + "Tovirk ");
    }

    void missingStartPictureStillCompletesTheReset()
    {
        // A series under way, "ja" and 20 chosen in the open panel; then the start pictures go.
        QTemporaryDir folder;
        // A folder of its own, because the start pictures are deleted below and m_folder serves
        // all the other tests.
        makePictures(folder.path());
        MainScreenServices d = services();
        d.folders = Folders{folder.path(), folder.path()};
        // Declared after the folder, so the screen is gone before its pictures are. The fixture's
        // f still exists beside it and shares the same recorders.
        frmTovirk g(d);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTest::mouseClick(g.cmdStarten, Qt::LeftButton);
        g.txtAntwoord->setText(g.lblLetter[3]->text());
        QTest::mouseClick(g.cmdControleer, Qt::LeftButton);
        g.imgInstellen_Click();
        g.opt5->setChecked(true);
        g.opt8->setChecked(true);
        // Makes sure there is something to reset: without points and a visible grid the checks
        // after the reset would prove nothing.
        QCOMPARE(g.session.series.Punten(), 2);
        QVERIFY(g.lblLetter[0]->isVisible() && !g.cmdStarten->isVisible());
        for (int k = 1; k <= 7; ++k)
            QVERIFY(QFile::remove(folder.filePath(QString("Beeld/vogelA%1.jpg").arg(k))));
        // Drops what building both screens and the first answer recorded, so the lists below hold
        // the reset's own calls alone.
        m_dialogs.calls.clear();
        m_soundsRead.clear();
        m_animGifs.clear();

        g.cmdInstellen_Click();

        QVERIFY(g.img01->pixmap().isNull());
        QVERIFY(m_dialogs.calls.isEmpty()); // no message for the missing picture
        QCOMPARE(m_animGifs, QStringList{"Beeld/uil.gif"});
        QCOMPARE(g.session.series.AantalGemaakt(), 0);
        // The choices made in the open panel are taken by this reset even though its picture could
        // not be loaded: 20 exercises from opt8, and level 1 below from "ja".
        QCOMPARE(g.txtAantalOef->text(), QString("20"));
        QCOMPARE(g.session.series.Punten(), 0);
        QCOMPARE(g.lblScore->text(), QString("0"));
        QVERIFY(!g.lblLetter[0]->isVisible() && !g.txtAntwoord->isVisible() && !g.cmdControleer->isVisible());
        // The reset reads both answer sounds, the right one first; a reset that stopped at the
        // picture would leave this list empty.
        QCOMPARE(m_soundsRead, (QStringList{"goed.wav", "fout.wav"}));
        QCOMPARE(g.session.series.Niveau(), 1);
        QVERIFY(g.cmdStarten->isVisible() && g.cmdStarten->isEnabled());
    }

    // The sound comes first and ends before the score, the sign and the message box change; none
    // plays with the sounds box unticked.
    void answerSoundBeforeTheRest_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<QStringList>("order");
        // Each entry is the sound or the box title followed by the screen at that moment. For a
        // right answer the exercise count is already 1 while the sound plays, but the score is
        // still 0 and the sign off; by the time of the box they are 2 and on.
        QTest::newRow("right, sounds on") << true << true
                                          << QStringList{"wav goed.wav: oefening 1, score 0, teken uit",
                                                         "PRIMA !: oefening 1, score 2, teken aan"};
        QTest::newRow("wrong, sounds on") << false << true
                                          << QStringList{"wav fout.wav: oefening 1, score 0, teken uit",
                                                         "OEPS ! FOUT !: oefening 1, score 0, teken aan"};
        QTest::newRow("right, sounds off")
            << true << false << QStringList{"PRIMA !: oefening 1, score 2, teken aan"};
        QTest::newRow("wrong, sounds off")
            << false << false << QStringList{"OEPS ! FOUT !: oefening 1, score 0, teken aan"};
    }
    void answerSoundBeforeTheRest()
    {
        QFETCH(bool, right);
        QFETCH(bool, sounds);
        QFETCH(QStringList, order);
        f->chkGeluid->setChecked(sounds);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QStringList seen;
        // Reads the labels when called, not when defined, so each callback notes the screen as it
        // stands at that very moment.
        const auto screen = [this] {
            return QString(": oefening %1, score %2, teken %3")
                .arg(f->lblMaxScore->text(), f->lblScore->text(),
                     f->imgControle->isVisible() ? "aan" : "uit");
        };
        m_wav.onPlay = [&](const QByteArray& wav) { seen << QString::fromLatin1(wav) + screen(); };
        m_dialogs.onCall = [&](const DialogCall& c) { seen << c.title + screen(); };
        // "?" is neither a letter nor a digit, so it is wrong whatever was drawn.
        answer(right ? rightAnswer() : "?");
        QCOMPARE(seen, order);
    }

    void seriesOfTenAllRight()
    {
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QVERIFY(!f->cmdStarten->isVisible() && !f->img01->isVisible());
        // The first photograph is not fixed, so the test takes its number from the series and
        // follows the order from there.
        int photo = f->session.series.FotoNummer();
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(f->lblOpdracht2->text(),
                     QString("Tik de ontbrekende letter ( geen HOOFDLETTER ! ) in het gele vakje."));
            QVERIFY(!f->lblLetter[3]->isVisible() && f->lblLetter[4]->isVisible());
            QCOMPARE(f->img02->pixmap().width(), 100 + photo);
            answer(rightAnswer());
            QCOMPARE(f->lblMaxScore->text(), QString::number(n));
            // On to the next photograph, with 10 followed by 1: from 9 the row is 10, 1, 2. Ten
            // exercises thus show all ten photographs once, wherever the series starts.
            photo = photo % 10 + 1;
        }
        QCOMPARE(f->session.series.Punten(), 20);
        QCOMPARE(f->lblScore->text(), QString("20"));
        // One box for each answer, and the closing one only after the tenth answer's own.
        QCOMPARE(m_dialogs.titles(), QStringList(10, "PRIMA !") << "EINDE VAN DE OEFENING !");
        QVERIFY(m_dialogs.calls.last().text.startsWith("Je hebt 10 oefeningen gemaakt."));
        QVERIFY(f->cmdOpnieuw->isVisible() && f->cmdOpnieuw->isEnabled());
        QVERIFY(!f->cmdControleer->isVisible());
        QVERIFY(f->txtAntwoord->isVisible() && !f->txtAntwoord->isEnabled());
        QVERIFY(f->imgControle->isVisible());
        QCOMPARE(m_cycles.size(), 10);
        QCOMPARE(m_cycles.last(), qMakePair(20, 2));
    }

    void playAgainFollowsTheLengthChosenInTheOpenPanel()
    {
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        f->imgInstellen_Click();
        f->opt8->setChecked(true); // 20, panel left open: this series stays 10 long
        f->opt1->setChecked(true); // digits from the next exercise on
        // "x" might happen to be the letter asked in the first exercise; nothing checked below
        // depends on right or wrong.
        for (int n = 0; n < 10; ++n)
            answer("x");
        QCOMPARE(m_dialogs.titles().last(), QString("EINDE VAN DE OEFENING !"));
        // The box at index 1 belongs to the second exercise, the first one drawn after digits were
        // chosen.
        QVERIFY(m_dialogs.calls[1].text.contains("CIJFER"));
        QTest::mouseClick(f->cmdOpnieuw, Qt::LeftButton);
        QCOMPARE(f->txtAantalOef->text(), QString("20"));
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        // Nineteen answers must leave the check button up and the twentieth must end the series,
        // which pins the length to exactly 20.
        for (int n = 0; n < 19; ++n)
            answer("x");
        QVERIFY(f->cmdControleer->isVisible());
        answer("x");
        QVERIFY(m_dialogs.calls.last().text.startsWith("Je hebt 20 oefeningen gemaakt."));
    }

    // The answer is kept with the kind of the sequence it answers: switching the kind in the open
    // panel changes the message of this exercise's check, not what was asked.
    void answerKeepsTheKindOfItsSequence()
    {
        QSignalSpy answered(&f->session, &ExerciseSession::answered);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton); // letters, as at every start
        const QString asked = rightAnswer();
        f->imgInstellen_Click();
        QTest::mouseClick(f->opt1, Qt::LeftButton); // cijfers
        QVERIFY(f->opt1->isChecked());
        answer(asked);
        QCOMPARE(answered.count(), 1);
        // The first argument of the first signal, as the session sent it.
        const auto a = answered.first().first().value<Answer>();
        QCOMPARE(a.kind, Kind::Letters);
        QCOMPARE(a.expected, asked);
        QVERIFY(a.right);
        // The message goes by the panel's choice at the time of the check, while the answer above
        // keeps the kind it was asked with.
        QVERIFY(m_dialogs.calls.first().text.contains("CIJFER"));
    }

    // The gear opens the settings panel: the running countdown stops there for good, and the time-out
    // never judges the exercise behind the panel.
    void settingsPanelStopsTheCountdown()
    {
        f->opt5->setChecked(true);
        // Ten milliseconds a tick: a full countdown of seven takes about 70 ms, so the wait of 200
        // ms below is more than long enough for a time-out that should not come.
        f->session.setTickInterval(10);
        // The gear clicked right after the bar showed 2, as its own event.
        connect(&f->session, &ExerciseSession::barChanged, this, [this](int v) {
            if (v == 2) QTimer::singleShot(0, f->imgInstellen, &ImageControl::clicked);
        });
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(f->fraInstellen->isVisible());
        QTest::qWait(200); // twenty ticks' worth
        QVERIFY(m_dialogs.calls.isEmpty());
        QCOMPARE(f->session.series.AantalGemaakt(), 0);
        QVERIFY(!f->tmrTijd2.isActive());
    }

    // The answer typed is the right one, so if Return did check it, both the count and a box would
    // show it.
    void enterInTheAnswerBoxDoesNotCheck()
    {
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(f->txtAntwoord->hasFocus());
        QTest::keyClicks(f->txtAntwoord, rightAnswer());
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QCOMPARE(f->session.series.AantalGemaakt(), 0);
        QVERIFY(m_dialogs.calls.isEmpty());
    }

    // The right answer typed, never submitted: the seventh tick judges it by the score rule of the
    // level the reset took.
    void countdownJudgesWhatIsTyped_data()
    {
        QTest::addColumn<bool>("beforeReset"); // "ja" chosen before the reset
        QTest::addColumn<int>("levelNow");
        QTest::addColumn<int>("earned");
        QTest::newRow("level 1") << true << 1 << 2;
        QTest::newRow("level 2 with ja chosen after the reset") << false << 2 << 3;
    }
    void countdownJudgesWhatIsTyped()
    {
        QFETCH(bool, beforeReset);
        QFETCH(int, levelNow);
        QFETCH(int, earned);
        f->opt5->setChecked(true);
        // The level is taken at the reset: with "ja" already chosen it becomes 1, otherwise it
        // stays 2 although the clock runs in both cases. A right answer then earns 2 or 3 points.
        if (beforeReset) f->cmdInstellen_Click();
        QCOMPARE(f->session.series.Niveau(), levelNow);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QVERIFY(f->tmrTijd2.isActive() && f->prgBar1->isVisible());
        QCOMPARE(f->prgBar1->value(), 0);
        f->txtAntwoord->setText(rightAnswer()); // typed, never submitted
        QList<int> bar;
        int shownAtTimeUp = -1;
        m_dialogs.onCall = [&](const DialogCall&) { shownAtTimeUp = f->prgBar1->value(); };
        // The tick handler is called directly, so the test does not wait out the seconds. The bar
        // shows 1 to 6, and the seventh tick empties it.
        for (int n = 0; n < 7; ++n) {
            f->tmrTijd2_Timer();
            bar << f->prgBar1->value();
        }
        // The check comes as an event after the seventh tick, so the box is not there yet when the
        // loop ends; QTRY_COMPARE lets the events run.
        QTRY_COMPARE(m_dialogs.calls.size(), 1);
        m_dialogs.onCall = nullptr;
        QCOMPARE(bar, (QList<int>{1, 2, 3, 4, 5, 6, 0}));
        QCOMPARE(shownAtTimeUp, 0);
        QCOMPARE(m_dialogs.titles(), QStringList{"PRIMA !"});
        QCOMPARE(f->session.series.Punten(), earned);
        QVERIFY(f->tmrTijd2.isActive()); // the next exercise's countdown runs on
        // The next exercise starts its count at 1 again.
        QCOMPARE(f->session.TijdTeller, std::optional<int>(1));
    }

    // The time-out's check, with its modal boxes, runs as an event of its own after the tick has
    // returned, and not at all when the exercise was checked in between.
    void timeOutChecksAfterTheTick_data()
    {
        QTest::addColumn<bool>("checkedInBetween");
        QTest::newRow("time-out alone") << false;
        QTest::newRow("checked before the time-out's turn") << true;
    }
    void timeOutChecksAfterTheTick()
    {
        QFETCH(bool, checkedInBetween);
        f->opt5->setChecked(true);
        f->session.setTickInterval(10);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QStringList order;
        // Connected after the screen's own handler, so "tick" is noted once that handler has
        // returned. Anything that happens inside a tick is therefore listed before it.
        connect(&f->tmrTijd2, &QTimer::timeout, this, [&] { order << QStringLiteral("tick"); });
        m_dialogs.onCall = [&](const DialogCall&) {
            order << QStringLiteral("box");
            // Without this the next exercise would start a countdown of its own and add ticks to
            // the list.
            f->opt6->setChecked(true); // no clock for the next exercise
        };
        // Acts on the first time-out alone. In the second row it checks the exercise at once,
        // still inside the seventh tick, ahead of the check that is waiting its turn.
        connect(
            &f->session, &ExerciseSession::timedOut, this,
            [&] {
                if (checkedInBetween) f->cmdControleer_Click();
            },
            Qt::SingleShotConnection);
        QTRY_VERIFY(order.contains(QStringLiteral("box")));
        // Time for a second check to show itself, should the waiting one still run.
        QTest::qWait(50);
        m_dialogs.onCall = nullptr;
        const QStringList ticks(7, QStringLiteral("tick"));
        // Checked in between, the box opens inside the seventh tick, so the list is six ticks, the
        // box, then the seventh. Left alone, all seven ticks have returned before the box comes.
        QCOMPARE(order, checkedInBetween ? QStringList{ticks.mid(0, 6)} << "box"
                                                                        << "tick"
                                         : ticks + QStringList{"box"});
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
        QCOMPARE(m_dialogs.calls.size(), 1);
    }

    void earlyAnswerLeavesTheBarWhereItWas()
    {
        f->opt5->setChecked(true);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        int barDuringMessage = -1;
        m_dialogs.onCall = [&](const DialogCall&) { barDuringMessage = f->prgBar1->value(); };
        for (int n = 0; n < 3; ++n)
            f->tmrTijd2_Timer();
        answer("?");
        m_dialogs.onCall = nullptr;
        // Three ticks, so the bar stands at 3 while the box is up; at a time-out it would already
        // be empty.
        QCOMPARE(barDuringMessage, 3);
        QVERIFY(m_dialogs.calls.first().text.startsWith("Je tijd is om !\r\n\r\n"));
        QCOMPARE(f->prgBar1->value(), 0); // the next exercise is armed afresh
    }

    void lastExerciseTimedOutLeavesTheClockOff()
    {
        f->opt5->setChecked(true);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        // Nine answers bring up the tenth and last exercise, which is then left to run out.
        for (int n = 0; n < 9; ++n)
            answer("?");
        for (int n = 0; n < 7; ++n)
            f->tmrTijd2_Timer();
        QTRY_COMPARE(m_dialogs.titles().last(), QString("EINDE VAN DE OEFENING !"));
        // There is no next exercise to start the clock for, so it stays off, with the bar visible
        // but empty.
        QVERIFY(!f->tmrTijd2.isActive());
        QVERIFY(f->prgBar1->isVisible());
        QCOMPARE(f->prgBar1->value(), 0);
    }

    void timeOutOnAHiddenScreenFocusesLater()
    {
        f->opt5->setChecked(true);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        f->hide(); // the info screen is up
        // Takes the focus away beforehand, so that finding it on the answer box at the end shows
        // it was given back.
        f->txtAntwoord->clearFocus();
        for (int n = 0; n < 7; ++n)
            f->tmrTijd2_Timer();
        QTRY_COMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // The answer box is the window's focus widget again, so it has the keys once the window is active.
        QTRY_COMPARE(f->focusWidget(), f->txtAntwoord);
    }

    void bareSurfaceClicksOnlyCountOffTheControls()
    {
        // A window wider than the design: the design stands centred, with bare margins beside it.
        f->resize(1200, 600);
        // The layout may follow the resize a little later, hence the retry. Even enlarged to the
        // full height of 600, a design of 801 by 561 is about 857 wide, leaving some 171 pixels on
        // each side.
        QTRY_COMPARE(f->img01->x() > 100, true);
        // The clicks go straight to the picture layer, at points where a control stands, so the
        // layer has to tell by position that these are not bare surface.
        QTest::mouseClick(f->pictureLayer, Qt::LeftButton, {}, f->imgHelp->geometry().center());
        QTest::mouseClick(f->pictureLayer, Qt::LeftButton, {},
                          f->img01->geometry().center()); // the start picture
        QCOMPARE(m_bareClicks, 0);
        // x 1150 lies to the right of the centred design, so this click alone counts.
        QTest::mouseClick(f->pictureLayer, Qt::LeftButton, {}, QPoint(1150, 300));
        QCOMPARE(m_bareClicks, 1);
    }
};

// Widgets need a QApplication, which this macro sets up before running the tests.
QTEST_MAIN(tst_MainScreen)
#include "tst_main_screen.moc"
