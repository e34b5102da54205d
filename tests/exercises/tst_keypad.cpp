// Playing without a keyboard on the real main screen: the keypad in the photograph's place, a
// series with the pointer alone, touch, switch scanning on a clock moved by hand (in boxes too, and
// when the window loses the focus or is resized), the settings reachable over the keypad, the
// countdown while scanning, and the keypad's place at today's sizes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "exercises/Keypad.h"
#include "exercises/KeypadRows.h"
#include "exercises/frmTovirk.h"
#include "platform/RandomSource.h"
#include "support/BoxScript.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/SwitchKeys.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"
#include "ui/HighlightFrame.h"
#include "ui/ImageControl.h"

namespace
{
QPoint centreOf(const QWidget* w, const QWidget* in)
{
    return w->mapTo(in, w->rect().center());
}

// A step of a second; a switch may be pressed again at once unless a test says otherwise.
ScanSettings scanOf(ScanSettings::Mode mode, int releaseMs = 0)
{
    ScanSettings s;
    s.mode = mode;
    s.stepMs = 1000;
    s.releaseMs = releaseMs;
    return s;
}

using switchkeys::press;
using switchkeys::release;
} // namespace

class tst_Keypad : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    ScriptedDialogs m_scripted;
    QtDialogs m_real;
    SeededRandom m_random{11};
    std::unique_ptr<frmTovirk> f;
    QPointingDevice* m_touch = nullptr;
    ManualClock m_clock;

    void make(Dialogs* dialogs = nullptr)
    {
        MainScreenServices d;
        d.folders = m_assets->folders();
        d.dialogs = dialogs ? dialogs : &m_scripted;
        d.random = &m_random;
        d.scanClock = &m_clock;
        f = std::make_unique<frmTovirk>(d);
        f->resize(1366, 748);
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

    // The settings panel's own way: the kind chosen, then "Sluiten" starts afresh.
    void chooseKind(Kind kind)
    {
        (kind == Kind::Numbers ? f->opt1 : f->opt2)->setChecked(true);
        f->cmdInstellen_Click();
    }

    // The buttons the frame on screen stands around.
    QStringList highlightedLabels() const
    {
        QStringList labels;
        const QWidget* frame = f->switchAccess->frame;
        const QRect area = frame->isVisible() ? frame->geometry() : QRect();
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && area.contains(QRect(b->mapTo(f.get(), QPoint()), b->size())))
                labels << b->text();
        return labels;
    }

    // The clock moved on a step at a time until the frame stands around these buttons.
    bool stepTo(const QStringList& labels)
    {
        for (int i = 0; i < 40 && highlightedLabels() != labels; ++i)
            m_clock.advance(500);
        return highlightedLabels() == labels;
    }

private slots:
    void initTestCase()
    {
        desktop::prepare(*qApp);
        m_touch = QTest::createTouchDevice();
    }
    void init()
    {
        m_assets = std::make_unique<TestAssets>(QStringList{QStringLiteral("Beeld")});
        m_scripted = ScriptedDialogs{};
        make();
    }
    void cleanup() { f.reset(); }

    // Off, the screen is as it always was: no keypad, the photograph beside the grid.
    void offLeavesThePhotograph()
    {
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QVERIFY(!f->keypad->isVisible());
        QVERIFY(f->img02->isVisible());
        QVERIFY(!f->switchAccess->frame->isVisible());
        f->imgInstellen_Click();
        QVERIFY(f->keypadFrame->isVisible() && f->keypadCheck->text() == QStringLiteral("toetsen op scherm"));
        QVERIFY(!f->keypadFrame->geometry().intersects(f->fraInstellen->geometry()));
        QVERIFY(!f->keypadFrame->geometry().intersects(f->voiceFrame->geometry()));
    }

    // A whole series with the pointer alone: the tiles, "wis", and "Juist ?". The numbers come
    // with two-digit answers.
    void pointerAlonePlaysASeries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("numbers") << int(Kind::Numbers);
        QTest::newRow("letters") << int(Kind::Letters);
    }
    void pointerAlonePlaysASeries()
    {
        QFETCH(int, kind);
        int next = 0;
        f->session.setChooser([&next](const Settings& s) {
            ++next;
            return std::optional<int>(s.kind == Kind::Numbers ? 14 + next % 7 : 9 + next * 2 % 18);
        });
        f->keypadCheck->setChecked(true);
        chooseKind(Kind(kind));
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        int twoDigits = 0;
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(f->keypad->isVisible() && !f->img02->isVisible());
            QCOMPARE(f->keypad->kind(), Kind(kind));
            const QString answer = f->lblLetter[3]->text();
            twoDigits += answer.size() == 2;
            QPushButton* wrong =
                f->keypad->tile(kind == int(Kind::Numbers) ? QStringLiteral("0") : QStringLiteral("z"));
            QTest::mouseClick(wrong, Qt::LeftButton);
            QTest::mouseClick(f->keypad->tile(QStringLiteral("wis")), Qt::LeftButton);
            for (const QChar c : answer)
                QTest::mouseClick(f->keypad->tile(QString(c)), Qt::LeftButton);
            QCOMPARE(f->txtAntwoord->text(), answer);
            QTest::mouseClick(f->cmdControleer, Qt::LeftButton);
        }
        QCOMPARE(f->session.series.Punten(), 20);
        if (kind == int(Kind::Numbers)) QVERIFY(twoDigits >= 5);
        QVERIFY(f->cmdOpnieuw->isVisible());
        QVERIFY(!f->keypad->isVisible()); // the last exercise stays, with its photograph
        QVERIFY(f->img02->isVisible());
    }

    // Touch works as the pointer does: a tile, a button, an icon, the grid; two tiles touched at
    // once type one character.
    void touch()
    {
        f->keypadCheck->setChecked(true);
        QTest::touchEvent(f.get(), m_touch).press(0, centreOf(f->cmdStarten, f.get()));
        QTest::touchEvent(f.get(), m_touch).release(0, centreOf(f->cmdStarten, f.get()));
        QTRY_VERIFY(f->keypad->isVisible());
        QPushButton* a = f->keypad->tile(QStringLiteral("a"));
        QPushButton* b = f->keypad->tile(QStringLiteral("b"));
        QTest::touchEvent(f.get(), m_touch).press(0, centreOf(a, f.get())).press(1, centreOf(b, f.get()));
        QTest::touchEvent(f.get(), m_touch).release(0, centreOf(a, f.get())).release(1, centreOf(b, f.get()));
        QTRY_COMPARE(f->txtAntwoord->text().size(), 1);
        QTest::qWait(50);
        QCOMPARE(f->txtAntwoord->text().size(), 1);

        QSignalSpy grid(f.get(), &frmTovirk::gridClicked);
        QTest::touchEvent(f.get(), m_touch).press(0, centreOf(f->lblLetter[4], f.get()));
        QTest::touchEvent(f.get(), m_touch).release(0, centreOf(f->lblLetter[4], f.get()));
        QTRY_COMPARE(grid.size(), 1);

        QTest::touchEvent(f.get(), m_touch).press(0, centreOf(f->imgInstellen, f.get()));
        QTest::touchEvent(f.get(), m_touch).release(0, centreOf(f->imgInstellen, f.get()));
        QTRY_VERIFY(f->fraInstellen->isVisible());
    }

    // While the answer is checked, a tile does nothing.
    void tapDuringTheCheck()
    {
        f->keypadCheck->setChecked(true);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QTest::mouseClick(f->keypad->tile(QStringLiteral("a")), Qt::LeftButton);
        QString during;
        m_scripted.onCall = [&](const DialogCall&) {
            QTest::mouseClick(f->keypad->tile(QStringLiteral("b")), Qt::LeftButton);
            during = f->txtAntwoord->text();
        };
        QTest::mouseClick(f->cmdControleer, Qt::LeftButton);
        QCOMPARE(during, QStringLiteral("a"));
        QCOMPARE(m_scripted.calls.size(), 1);
    }

    // One switch, the frame moved by the clock: "Starten", the rows, a row's tiles, "Juist ?". The
    // right answer is typed with Space alone; a switch held down does not repeat.
    void oneSwitchPlaysAnExercise()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::Automatic));
        QCOMPARE(highlightedLabels(), QStringList{"Starten"});
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(f->keypad->isVisible()); // the keypad comes with the scanning
        QCOMPARE(highlightedLabels(), (QStringList{"a", "b", "c", "d", "e", "f"}));
        const QString answer = f->lblLetter[3]->text();
        const QList<QStringList> rows = keypad::rows(Kind::Letters);
        QStringList row;
        for (const QStringList& r : rows)
            if (r.contains(answer)) row = r;
        QVERIFY(stepTo(row));
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(stepTo({answer}));
        // Held down: one press, then repeats.
        press(f->txtAntwoord, Qt::Key_Space);
        for (int i = 0; i < 5; ++i)
            press(f->txtAntwoord, Qt::Key_Space, true);
        release(f->txtAntwoord, Qt::Key_Space);
        QTRY_COMPARE(f->txtAntwoord->text(), answer);
        QCOMPARE(highlightedLabels(), rows.front()); // back to the first row, not typing again
        QVERIFY(stepTo({"Juist ?"}));
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QCOMPARE(m_scripted.titles(), QStringList{"PRIMA !"});
        QCOMPARE(f->session.series.Punten(), 2);
        QTRY_COMPARE(highlightedLabels(), rows.front()); // the next exercise
    }

    // Two switches: Space moves the frame, Enter chooses; the clock moves nothing.
    void twoSwitches()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::TwoSwitches));
        QTest::keyClick(f.get(), Qt::Key_Return); // "Starten"
        QVERIFY(f->keypad->isVisible());
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        m_clock.advance(60000);
        QCOMPARE(highlightedLabels(), (QStringList{"g", "h", "i", "j", "k", "l"}));
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QCOMPARE(f->txtAntwoord->text(), QStringLiteral("h"));
    }

    // The verdict's box, a real one, with a switch: the press that chose "Juist ?" held down, or
    // bouncing within the release time, does not answer it, nor (with two switches) the switch that
    // moves; a fresh press does, and the scan goes on after it.
    void switchInABox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one switch") << int(ScanSettings::Mode::Automatic);
        QTest::newRow("two switches") << int(ScanSettings::Mode::TwoSwitches);
    }
    void switchInABox()
    {
        QFETCH(int, mode);
        make(&m_real);
        f->setScanSettings(scanOf(ScanSettings::Mode(mode), 300));
        const Qt::Key choose = mode == int(ScanSettings::Mode::TwoSwitches) ? Qt::Key_Return : Qt::Key_Space;
        QTest::keyClick(f.get(), choose); // "Starten"
        m_clock.advance(1000);
        for (int r = 0; r < 5; ++r) {
            if (mode == int(ScanSettings::Mode::TwoSwitches)) {
                QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
                m_clock.advance(1000);
            }
        }
        QVERIFY(stepTo({"Juist ?"}));
        bool upAfterHeld = false, upAfterBounce = false, upAfterMove = false;
        BoxScript box({{BoxScript::boxTitled(QStringLiteral("OEPS ! FOUT !")),
                        [&] {
                            QWidget* box = BoxScript::boxUp();
                            QWidget* to = box->focusWidget() ? box->focusWidget() : box;
                            for (int i = 0; i < 5; ++i)
                                press(to, choose, true);
                            release(to, choose);
                            upAfterHeld = BoxScript::boxUp() == box;
                            m_clock.advance(100);
                            press(to, choose);
                            release(to, choose);
                            upAfterBounce = BoxScript::boxUp() == box;
                            m_clock.advance(1000);
                            if (mode == int(ScanSettings::Mode::TwoSwitches)) {
                                press(to, Qt::Key_Space);
                                release(to, Qt::Key_Space);
                                m_clock.advance(1000);
                            }
                            upAfterMove = BoxScript::boxUp() == box;
                            to = box->focusWidget() ? box->focusWidget() : box;
                            QTest::keyClick(to, choose);
                        }}},
                      10000);
        press(f->txtAntwoord, choose); // held down as the box comes
        QTRY_VERIFY(box.done());
        QVERIFY(!box.expired());
        QVERIFY(upAfterHeld);
        QVERIFY(upAfterBounce);
        QVERIFY(upAfterMove);
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
        QTRY_COMPARE(highlightedLabels(), (QStringList{"a", "b", "c", "d", "e", "f"}));
    }

    // With an acceptance time a brushed switch answers no box either; a press held long enough does,
    // as it is let go.
    void acceptanceInABox()
    {
        make(&m_real);
        ScanSettings s = scanOf(ScanSettings::Mode::Automatic);
        s.acceptanceMs = 500;
        f->setScanSettings(s);
        const auto hold = [this](QWidget* to, int ms) {
            press(to, Qt::Key_Space);
            m_clock.advance(ms);
            release(to, Qt::Key_Space);
        };
        hold(f.get(), 500); // "Starten"
        m_clock.advance(1000);
        QVERIFY(stepTo({"Juist ?"}));
        bool upAfterBrush = false, upWhileHeld = false;
        BoxScript box({{BoxScript::boxTitled(QStringLiteral("OEPS ! FOUT !")),
                        [&] {
                            QWidget* box = BoxScript::boxUp();
                            QWidget* to = box->focusWidget() ? box->focusWidget() : box;
                            hold(to, 300);
                            upAfterBrush = BoxScript::boxUp() == box;
                            m_clock.advance(1000);
                            press(to, Qt::Key_Space);
                            m_clock.advance(600);
                            upWhileHeld = BoxScript::boxUp() == box;
                            release(to, Qt::Key_Space);
                        }}},
                      10000);
        hold(f->txtAntwoord, 500);
        QTRY_VERIFY(box.done());
        QVERIFY(!box.expired());
        QVERIFY(upAfterBrush);
        QVERIFY(upWhileHeld);
        QTRY_VERIFY(!BoxScript::boxUp());
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
    }

    // Another window in front: the frame goes, stands still and takes no switch; back, it goes on
    // where it was.
    void lostFocus()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::Automatic));
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(stepTo({"g", "h", "i", "j", "k", "l"}));
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!f->switchAccess->frame->isVisible());
        m_clock.advance(10000);
        QTest::keyClick(f.get(), Qt::Key_Space);
        QCOMPARE(f->txtAntwoord->text(), QString());
        other.hide();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTRY_COMPARE(highlightedLabels(), (QStringList{"g", "h", "i", "j", "k", "l"}));
    }

    // A resized window: the frame stands around the tile it says, at its new place.
    void frameFollowsAResize()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::TwoSwitches));
        QTest::keyClick(f.get(), Qt::Key_Return);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QCOMPARE(highlightedLabels(), QStringList{"b"});
        f->resize(1920, 1060);
        QTRY_COMPARE(f->size(), QSize(1920, 1060));
        QTRY_COMPARE(highlightedLabels(), QStringList{"b"});
        QVERIFY(f->switchAccess->frame->width() < 2 * f->keypad->tile("b")->width());
    }

    // With the keypad up during an exercise, the settings over it answer a real click of the mouse
    // where they stand on the window.
    void settingsOverTheKeypad()
    {
        f->keypadCheck->setChecked(true);
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QVERIFY(f->keypad->isVisible());
        f->imgInstellen_Click();
        for (QCheckBox* box : {f->readAloudCheck, f->keypadCheck}) {
            box->setEnabled(true);
            const bool was = box->isChecked();
            const QPoint at = box->mapTo(f.get(), QPoint(8, box->height() / 2));
            QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, at);
            QVERIFY2(box->isChecked() != was, qPrintable(box->text()));
        }
    }

    // Against the clock, a child on a switch gets the time the frame needs to type the answer on
    // top of the seven seconds, the bar filling evenly over all of it, as the settings are now.
    void countdownWhileScanning()
    {
        f->opt5->setChecked(true);
        f->opt1->setChecked(true);
        f->cmdInstellen_Click();
        f->keypadCheck->setChecked(true);
        m_random = SeededRandom{3}; // the same exercise every time
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QCOMPARE(f->session.tickInterval(), 1000); // no switch: the seven seconds
        // 7: third row, first tile (4 stops), then "Juist ?" behind four rows (5): 9 stops.
        QCOMPARE(f->lblLetter[3]->text(), QStringLiteral("7"));
        f->setScanSettings(scanOf(ScanSettings::Mode::TwoSwitches));
        QCOMPARE(f->session.tickInterval(), 2285); // 7 s and 9 presses of 1 s, over 7 ticks
        ScanSettings s = scanOf(ScanSettings::Mode::Automatic);
        s.stepMs = 2000;
        f->setScanSettings(s);                     // a parent's change during the exercise counts at once
        QCOMPARE(f->session.tickInterval(), 4000); // 9 stops of 2 s and 3 first stops 1 s longer
    }

    // The keypad in the photograph's place at today's sizes: tiles a child's finger can hit (9 mm
    // at the screen's real size), inside the window, over no other control of the screen.
    void keypadPlace_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1366x768") << QSize(1366, 748);
        QTest::newRow("1920x1080") << QSize(1920, 1060);
        QTest::newRow("3840x2160") << QSize(3840, 2140);
        QTest::newRow("design size") << QSize(801, 561);
    }
    void keypadPlace()
    {
        QFETCH(QSize, client);
        f->resize(client);
        QTRY_COMPARE(f->size(), client);
        f->keypadCheck->setChecked(true);
        for (Kind kind : {Kind::Numbers, Kind::Letters}) {
            chooseKind(kind);
            QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
            QVERIFY(f->keypad->isVisible());
            const double pxPerMm = f->screen()->physicalDotsPerInch() / 25.4;
            QList<QWidget*> others;
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisible() && !w->isAncestorOf(f->keypad) && w != f->keypad &&
                    !f->keypad->isAncestorOf(w) && w != f->pictureLayer && w->parentWidget() &&
                    (w->parentWidget() == f.get() || w->parentWidget() == f->pictureLayer))
                    others << w;
            QVERIFY(others.size() > 10);
            for (const QList<QPushButton*>& row : f->keypad->rows())
                for (QPushButton* t : row) {
                    const QRect r(t->mapTo(f.get(), QPoint()), t->size());
                    QVERIFY2(std::min(r.width(), r.height()) / pxPerMm >= 9.0,
                             qPrintable(QStringLiteral("%1: %2 px").arg(t->text()).arg(r.width())));
                    QVERIFY(f->rect().contains(r));
                    for (QWidget* w : others)
                        QVERIFY2(!QRect(w->mapTo(f.get(), QPoint()), w->size()).intersects(r),
                                 qPrintable(t->text() + QStringLiteral(" over ") + w->objectName()));
                }
        }
    }
};

QTEST_MAIN(tst_Keypad)
#include "tst_keypad.moc"
