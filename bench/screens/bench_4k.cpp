// The screens on a 3840 x 2160 display: the next exercise with its photograph decoded and drawn, a
// full repaint of the main screen, an owl tick, a help tick. Run under an X server of that size
// (bench/screens/run.sh), so fixed windows take the screen's factor too.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "exercises/frmTovirk.h"
#include "help/PictureBox.h"
#include "help/frmHelp.h"
#include "media/AnimGifPlayer.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"
#include "ui/ImageControl.h"

namespace
{

struct MainScreen4K {
    TestAssets assets;
    ScriptedDialogs dialogs;
    SeededRandom random{1};
    std::unique_ptr<frmTovirk> f;
    AnimGifPlayer* owl = nullptr;

    explicit MainScreen4K(benchmark::State& state)
    {
        MainScreenServices d;
        d.folders = assets.folders();
        d.dialogs = &dialogs;
        d.random = &random;
        d.loadAnimGif = [this](const QString& path) {
            if (owl) owl->LaadAnimGif(assets.filePath(path));
        };
        f = std::make_unique<frmTovirk>(d, nullptr, [this](frmTovirk* s) {
            owl = new AnimGifPlayer(s->imgAnimGif0, dialogs, s);
            owl->setParent(s);
        });
        f->chkGeluid->setChecked(false);
        f->opt9->setChecked(true); // a long series, so the loop never ends it
        f->setGeometry(QRect(QPoint(0, 0), QSize(3840, 2160)));
        f->show();
        QCoreApplication::processEvents();
        f->Form_Load();
        f->cmdStarten_Click();
        QCoreApplication::processEvents();
        if (f->width() < 3840 || f->height() < 2160)
            state.SkipWithError("the screen is smaller than 3840 x 2160");
        state.counters["owl_x"] = owl ? owl->pictureScale() : 0;
    }
};

// Waits until the X server has taken every request sent so far, the pictures put on screen included:
// a round trip is answered only after the requests before it.
void waitForXServer()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Counts the photograph's paints in and out of the timed part, to show the next exercise is drawn
// where it is timed.
struct PaintCounter : QObject {
    int inside = 0, outside = 0;
    bool timed = true;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++(timed ? inside : outside);
        return false;
    }
};

// The next exercise as the child sees it: the new grid, text and photograph set, then what the event
// loop does next, which is painting what changed, and the X server showing it.
void BM_VolgendeOefening4K(benchmark::State& state)
{
    MainScreen4K s(state);
    PaintCounter t;
    s.f->img02->installEventFilter(&t);
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        waitForXServer();
        // The child's thinking time, when the next photograph is read ahead.
        state.PauseTiming();
        t.timed = false;
        QCoreApplication::processEvents();
        t.timed = true;
        state.ResumeTiming();
    }
    state.counters["foto_in"] = t.inside;
    state.counters["foto_uit"] = t.outside;
}
BENCHMARK(BM_VolgendeOefening4K)->Unit(benchmark::kMillisecond);

// The next exercise with the whole window painted again, which the program itself never asks for.
void BM_VolgendeOefeningWholeScreen4K(benchmark::State& state)
{
    MainScreen4K s(state);
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        s.f->repaint();
        waitForXServer();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VolgendeOefeningWholeScreen4K)->Unit(benchmark::kMillisecond);

void BM_Repaint4K(benchmark::State& state)
{
    MainScreen4K s(state);
    for ([[maybe_unused]] auto _ : state) {
        s.f->repaint();
        waitForXServer();
    }
}
BENCHMARK(BM_Repaint4K)->Unit(benchmark::kMillisecond);

void BM_OwlTick4K(benchmark::State& state)
{
    MainScreen4K s(state);
    s.f->Form_Load(); // the owl on the start picture, as a child first sees it
    QCoreApplication::processEvents();
    s.owl->tmrAnimGif.stop();
    const QRect area = s.f->imgAnimGif0->geometry().united(s.owl->imgAnimGif.last()->geometry());
    for ([[maybe_unused]] auto _ : state) {
        s.owl->tick();
        s.f->repaint(area);
        waitForXServer();
    }
}
BENCHMARK(BM_OwlTick4K)->Unit(benchmark::kMicrosecond);

void BM_HelpTick4K(benchmark::State& state)
{
    TestAssets assets{{QStringLiteral("Data")}};
    frmHelp h(assets.folders());
    h.setAttribute(Qt::WA_DeleteOnClose, false);
    h.show();
    h.tmrVeld.stop();
    state.counters["width"] = h.width();
    for ([[maybe_unused]] auto _ : state) {
        h.tick();
        h.picEinde->repaint();
        waitForXServer();
        if (h.HelpPositie < -200) h.HelpPositie = 281;
    }
}
BENCHMARK(BM_HelpTick4K)->Unit(benchmark::kMicrosecond);

} // namespace
