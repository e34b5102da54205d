// How long the main screen takes to put up the next exercise, to go from a click on "Juist ?" to
// its message box (sounds off, no score file), and from a keypad tile to its character, on real
// widgets.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "exercises/Keypad.h"
#include "exercises/frmTovirk.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"

namespace
{

// Notes the moment the message box would go up, and answers it at once.
class TimingDialogs : public Dialogs
{
public:
    QElapsedTimer* clock = nullptr;
    qint64 ns = 0;
    Answer message(QWidget*, const QString&, const QString&, Icon, Buttons) override
    {
        if (clock && ns == 0) ns = clock->nsecsElapsed();
        return Answer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&) override { return {}; }
};

struct MainScreen {
    TestAssets assets{{QStringLiteral("Beeld")}};
    TimingDialogs dialogs;
    SeededRandom random{1};
    std::unique_ptr<frmTovirk> f;
    MainScreen()
    {
        MainScreenServices d;
        d.folders = assets.folders();
        d.dialogs = &dialogs;
        d.random = &random;
        f = std::make_unique<frmTovirk>(d);
        f->chkGeluid->setChecked(false);
        f->opt9->setChecked(true); // a long series, so the loop never ends it
        f->Form_Load();
        f->show();
        f->cmdStarten_Click();
    }
};

void BM_VolgendeOefening(benchmark::State& state)
{
    MainScreen s;
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_VolgendeOefening)->Unit(benchmark::kMillisecond);

void BM_CheckToMessage(benchmark::State& state)
{
    MainScreen s;
    QElapsedTimer clock;
    s.dialogs.clock = &clock;
    for ([[maybe_unused]] auto _ : state) {
        s.f->Form_Load();
        s.f->cmdStarten_Click();
        s.f->txtAntwoord->setText(s.f->lblLetter[3]->text());
        s.dialogs.ns = 0;
        clock.start();
        s.f->cmdControleer_Click();
        state.SetIterationTime(double(s.dialogs.ns) / 1e9);
    }
}
BENCHMARK(BM_CheckToMessage)->UseManualTime()->Unit(benchmark::kMillisecond);

// A tile of the keypad pressed, to its character in the answer box and the box painted again (the
// voice then takes its own start), at the window size given in pixels.
void BM_TilePress(benchmark::State& state)
{
    MainScreen s;
    s.f->resize(int(state.range(0)), int(state.range(1)));
    s.f->keypadCheck->setChecked(true);
    s.f->Form_Load();
    s.f->cmdStarten_Click();
    QCoreApplication::processEvents();
    QPushButton* tile = s.f->keypad->tile(QStringLiteral("a"));
    for ([[maybe_unused]] auto _ : state) {
        QTest::mousePress(tile, Qt::LeftButton);
        s.f->txtAntwoord->repaint();
        state.PauseTiming();
        QTest::mouseRelease(tile, Qt::LeftButton);
        s.f->txtAntwoord->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TilePress)
    ->Args({1366, 748})
    ->Args({1920, 1060})
    ->Args({3840, 2140})
    ->Unit(benchmark::kMicrosecond);

} // namespace
