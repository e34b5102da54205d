// How long the main screen takes to put up the next exercise, and to go from a click on
// "Juist ?" to its message box (sounds off, no score file), on real widgets.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "exercises/frmTovirk.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "support/TestAssets.h"

namespace
{

// Notes the moment the message box would go up, and answers it at once.
class KlokDialogs : public Dialogs
{
public:
    QElapsedTimer* klok = nullptr;
    qint64 ns = 0;
    Answer message(QWidget*, const QString&, const QString&, Icon, Buttons) override
    {
        if (klok && ns == 0) ns = klok->nsecsElapsed();
        return Answer::Ok;
    }
    QString input(QWidget*, const QString&, const QString&) override { return {}; }
};

struct Scherm {
    TestAssets assets{{QStringLiteral("Beeld")}};
    KlokDialogs dialogs;
    SeededRandom random{1};
    std::unique_ptr<frmTovirk> f;
    Scherm()
    {
        TovirkDiensten d;
        d.folders = assets.folders();
        d.dialogs = &dialogs;
        d.random = &random;
        f = std::make_unique<frmTovirk>(d);
        f->chkGeluid->setChecked(false);
        f->opt9->setChecked(true); // a long series, so the loop never ends it
        f->Load();
        f->show();
        f->cmdStarten_Click();
    }
};

void BM_VolgendeOefening(benchmark::State& state)
{
    Scherm s;
    for ([[maybe_unused]] auto _ : state) {
        s.f->VolgendeOefening();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_VolgendeOefening)->Unit(benchmark::kMillisecond);

void BM_JuistTotMelding(benchmark::State& state)
{
    Scherm s;
    QElapsedTimer klok;
    s.dialogs.klok = &klok;
    for ([[maybe_unused]] auto _ : state) {
        s.f->Load();
        s.f->cmdStarten_Click();
        s.f->txtAntwoord->setText(s.f->lblLetter[3]->text());
        s.dialogs.ns = 0;
        klok.start();
        s.f->cmdControleer_Click();
        state.SetIterationTime(double(s.dialogs.ns) / 1e9);
    }
}
BENCHMARK(BM_JuistTotMelding)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
