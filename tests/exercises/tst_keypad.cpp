// Playing without a keyboard on the real main screen: the keypad in the photograph's place, a
// series with the pointer alone, touch, switch scanning with its highlight driven step by step, the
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
#include "exercises/frmTovirk.h"
#include "platform/RandomSource.h"
#include "support/BoxScript.h"
#include "support/ScriptedDialogs.h"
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

ScanSettings scanOf(ScanSettings::Mode mode)
{
    ScanSettings s;
    s.mode = mode;
    s.intervalMs = 1000;
    return s;
}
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

    void make(Dialogs* dialogs = nullptr)
    {
        MainScreenServices d;
        d.folders = m_assets->folders();
        d.dialogs = dialogs ? dialogs : &m_scripted;
        d.random = &m_random;
        f = std::make_unique<frmTovirk>(d);
        f->resize(1366, 748);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }

    // The settings panel's own way: the kind chosen, then "Sluiten" starts afresh.
    void chooseKind(Kind kind)
    {
        (kind == Kind::Numbers ? f->opt1 : f->opt2)->setChecked(true);
        f->cmdInstellen_Click();
    }

    // A scan driven by the test alone: its timer moves nothing.
    void holdTheScanTimer() { QObject::disconnect(&f->scanner.timer, nullptr, &f->scanner, nullptr); }

    QStringList highlightedLabels() const
    {
        QStringList labels;
        const QRect frame = f->scanHighlight->isVisible() ? f->scanHighlight->geometry() : QRect();
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && frame.contains(QRect(b->mapTo(f.get(), QPoint()), b->size())))
                labels << b->text();
        return labels;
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
        QVERIFY(!f->scanHighlight->isVisible());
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

    // One switch, the highlight stepped by the test: "Starten", the rows, a row's tiles, "Juist ?".
    // The right answer of every exercise is typed with Space alone; a switch held down does not
    // repeat.
    void oneSwitchPlaysAnExercise()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::OneSwitch));
        holdTheScanTimer();
        QVERIFY(f->scanner.timer.interval() == 1000);
        QCOMPARE(highlightedLabels(), QStringList{"Starten"});
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(f->keypad->isVisible()); // the keypad comes with the scanning
        QCOMPARE(highlightedLabels(), (QStringList{"a", "b", "c", "d", "e", "f"}));
        const QString answer = f->lblLetter[3]->text();
        const QList<QStringList> rows = keypad::rows(Kind::Letters);
        qsizetype row = 0, place = 0;
        for (; row < rows.size(); ++row)
            if ((place = rows[row].indexOf(answer)) >= 0) break;
        for (qsizetype r = 0; r < row; ++r)
            f->scanner.advance();
        QCOMPARE(highlightedLabels(), rows[row]);
        QTest::keyClick(f.get(), Qt::Key_Space);
        for (qsizetype t = 0; t < place; ++t)
            f->scanner.advance();
        QCOMPARE(highlightedLabels(), QStringList{answer});
        // Held down: one press, then repeats.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(f->txtAntwoord, &press);
        for (int i = 0; i < 5; ++i)
            QApplication::sendEvent(f->txtAntwoord, &repeat);
        QApplication::sendEvent(f->txtAntwoord, &release);
        QTRY_COMPARE(f->txtAntwoord->text(), answer);
        QCOMPARE(highlightedLabels(), rows.front()); // back to the first row, not typing again
        for (qsizetype r = 0; r < rows.size(); ++r)
            f->scanner.advance();
        QCOMPARE(highlightedLabels(), QStringList{"Juist ?"});
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QCOMPARE(m_scripted.titles(), QStringList{"PRIMA !"});
        QCOMPARE(f->session.series.Punten(), 2);
        QCOMPARE(highlightedLabels(), rows.front()); // the next exercise
    }

    // Two switches: Space moves the highlight, Enter chooses.
    void twoSwitches()
    {
        f->setScanSettings(scanOf(ScanSettings::Mode::TwoSwitches));
        QVERIFY(!f->scanner.timer.isActive());
        QTest::keyClick(f.get(), Qt::Key_Return); // "Starten"
        QVERIFY(f->keypad->isVisible());
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QCOMPARE(highlightedLabels(), (QStringList{"g", "h", "i", "j", "k", "l"}));
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Return);
        QCOMPARE(f->txtAntwoord->text(), QStringLiteral("h"));
    }

    // The answer's box, a real one, is answered with the switch, and the scan goes on after it.
    void boxAnsweredWithTheSwitch()
    {
        make(&m_real);
        f->setScanSettings(scanOf(ScanSettings::Mode::OneSwitch));
        holdTheScanTimer();
        QTest::keyClick(f.get(), Qt::Key_Space);
        for (int r = 0; r < 5; ++r)
            f->scanner.advance();
        QCOMPARE(highlightedLabels(), QStringList{"Juist ?"});
        BoxScript box({{BoxScript::boxTitled(QStringLiteral("OEPS ! FOUT !")),
                        [] {
                            QWidget* box = BoxScript::boxUp();
                            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Space);
                        }}},
                      10000);
        QTest::keyClick(f->txtAntwoord, Qt::Key_Space);
        QTRY_VERIFY(box.done());
        QVERIFY(!box.expired());
        QCOMPARE(f->session.series.AantalGemaakt(), 1);
        QCOMPARE(highlightedLabels(), (QStringList{"a", "b", "c", "d", "e", "f"}));
    }

    // Against the clock, a scanning child gets the time the highlight takes to type the answer
    // on top of the seven seconds, the bar filling evenly over all of it.
    void countdownWhileScanning_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("keyboard") << int(ScanSettings::Mode::Off);
        QTest::newRow("one switch") << int(ScanSettings::Mode::OneSwitch);
    }
    void countdownWhileScanning()
    {
        QFETCH(int, mode);
        f->opt5->setChecked(true);
        f->setScanSettings(scanOf(ScanSettings::Mode(mode)));
        QTest::mouseClick(f->cmdStarten, Qt::LeftButton);
        QVERIFY(f->tmrTijd2.isActive());
        const int steps = keypad::scanSteps(keypad::rows(Kind::Letters), f->lblLetter[3]->text());
        const int extra = mode == int(ScanSettings::Mode::Off) ? 0 : steps * 1000;
        QCOMPARE(f->session.tickInterval(), 1000 + extra / 7);
        QCOMPARE(f->tmrTijd2.interval(), 1000 + extra / 7);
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
