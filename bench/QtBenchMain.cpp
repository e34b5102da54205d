// The one main() of every benchmark: a headless QApplication (offscreen screens, silent audio unless
// the caller chose otherwise), the program's fonts and Dutch buttons, then Google Benchmark.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "ui/Desktop.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    desktop::prepare(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
