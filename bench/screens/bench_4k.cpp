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
#include "platform/ImageControl.h"
#include "platform/RandomSource.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"

namespace
{

struct Scherm4K {
    TestAssets assets;
    ScriptedDialogs dialogs;
    SeededRandom random{1};
    std::unique_ptr<frmTovirk> f;
    AnimGifPlayer* uil = nullptr;

    explicit Scherm4K(benchmark::State& state)
    {
        TovirkDiensten d;
        d.folders = assets.folders();
        d.dialogs = &dialogs;
        d.random = &random;
        d.laadAnimGif = [this](const QString& pad) {
            if (uil) uil->LaadAnimGif(assets.filePath(pad));
        };
        f = std::make_unique<frmTovirk>(d, nullptr, [this](frmTovirk* s) {
            uil = new AnimGifPlayer(s->imgAnimGif0, dialogs, s);
            uil->setParent(s);
        });
        f->chkGeluid->setChecked(false);
        f->opt9->setChecked(true); // a long series, so the loop never ends it
        f->setGeometry(QRect(QPoint(0, 0), QSize(3840, 2160)));
        f->show();
        QCoreApplication::processEvents();
        f->Load();
        f->cmdStarten_Click();
        QCoreApplication::processEvents();
        if (f->width() < 3840 || f->height() < 2160)
            state.SkipWithError("the screen is smaller than 3840 x 2160");
        state.counters["owl_x"] = uil ? uil->maat() : 0;
    }
};

// Waits until the X server has taken every request sent so far, the pictures put on screen included:
// a round trip is answered only after the requests before it.
void naarHetScherm()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Counts the photograph's paints in and out of the timed part, to show the next exercise is drawn
// where it is timed.
struct VerfTeller : QObject {
    int binnen = 0, buiten = 0;
    bool getimed = true;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++(getimed ? binnen : buiten);
        return false;
    }
};

// The next exercise as the child sees it: the new grid, text and photograph set, then what the event
// loop does next, which is painting what changed, and the X server showing it.
void BM_VolgendeOefening4K(benchmark::State& state)
{
    Scherm4K s(state);
    VerfTeller t;
    s.f->img02->installEventFilter(&t);
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        naarHetScherm();
        // The child's thinking time, when the next photograph is read ahead.
        state.PauseTiming();
        t.getimed = false;
        QCoreApplication::processEvents();
        t.getimed = true;
        state.ResumeTiming();
    }
    state.counters["foto_in"] = t.binnen;
    state.counters["foto_uit"] = t.buiten;
}
BENCHMARK(BM_VolgendeOefening4K)->Unit(benchmark::kMillisecond);

// The next exercise with the whole window painted again, which the program itself never asks for.
void BM_VolgendeOefeningHeelScherm4K(benchmark::State& state)
{
    Scherm4K s(state);
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        s.f->repaint();
        naarHetScherm();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VolgendeOefeningHeelScherm4K)->Unit(benchmark::kMillisecond);

void BM_Repaint4K(benchmark::State& state)
{
    Scherm4K s(state);
    for ([[maybe_unused]] auto _ : state) {
        s.f->repaint();
        naarHetScherm();
    }
}
BENCHMARK(BM_Repaint4K)->Unit(benchmark::kMillisecond);

void BM_UilTik4K(benchmark::State& state)
{
    Scherm4K s(state);
    s.f->Load(); // the owl on the start picture, as a child first sees it
    QCoreApplication::processEvents();
    s.uil->tmrAnimGif.stop();
    const QRect gebied = s.f->imgAnimGif0->geometry().united(s.uil->imgAnimGif.last()->geometry());
    for ([[maybe_unused]] auto _ : state) {
        s.uil->tick();
        s.f->repaint(gebied);
        naarHetScherm();
    }
}
BENCHMARK(BM_UilTik4K)->Unit(benchmark::kMicrosecond);

void BM_HelpTik4K(benchmark::State& state)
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
        naarHetScherm();
        if (h.HelpPositie < -200) h.HelpPositie = 281;
    }
}
BENCHMARK(BM_HelpTik4K)->Unit(benchmark::kMicrosecond);

} // namespace
