// One help-screen tick with a full 3000-line help text, and reading that text.
#include "help/HelpFile.h"
#include "help/frmHelp.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

QTemporaryDir* programDir()
{
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        QDir(dir.path()).mkdir(QStringLiteral("Data"));
        QFile f(dir.filePath(QStringLiteral("Data/Help.txt")));
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the help file");
        for (int i = 1; i <= help::MaxLines; ++i)
            f.write(i % 7 == 0 ? QByteArray("\r\n")
                               : "Regel " + QByteArray::number(i) +
                                     " van de uitleg bij Tovirk, \xc3\xa9\xc3\xa9n\r\n");
        written = true;
    }
    return &dir;
}

// Mid-text, so a whole box of lines is drawn every tick.
void BM_HelpTick3000Lines(benchmark::State& state)
{
    const Folders folders{programDir()->path(), programDir()->path()};
    frmHelp h(folders);
    h.setAttribute(Qt::WA_DeleteOnClose, false);
    h.tmrVeld.stop();
    const int start = -18 * 1500;
    h.HelpPositie = start;
    for ([[maybe_unused]] auto _ : state) {
        h.tick();
        if (h.HelpPositie < start - 2000) h.HelpPositie = start;
    }
    benchmark::DoNotOptimize(h.picEinde);
}
BENCHMARK(BM_HelpTick3000Lines)->Unit(benchmark::kMicrosecond);

// Once per pass: the file is read again.
void BM_ReadHelpFile3000Lines(benchmark::State& state)
{
    const QString path = programDir()->filePath(QStringLiteral("Data/Help.txt"));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(help::readHelpFile(path));
}
BENCHMARK(BM_ReadHelpFile3000Lines)->Unit(benchmark::kMicrosecond);

} // namespace
