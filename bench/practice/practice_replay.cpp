// practice_replay: a child's answers replayed through the program's own model, printing after each
// what the parents' view would show.
//
//   practice_replay --kind numbers|letters FILE
//
// Each line of FILE is "series,days,value,right" (see practice/SkillReplay.h). After each answer one
// line of JSON: {"answered": n, "chance": {"4": 0.81, ...}, "band": {"4": "mastered", ...}}. A line
// that is not an answer ends the program with its number and why, exit code 2.
#include "practice/SkillReplay.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    const char* usage = "usage: practice_replay --kind numbers|letters FILE\n";
    if (argc != 4 || QString::fromLocal8Bit(argv[1]) != QLatin1String("--kind")) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString kindName = QString::fromLocal8Bit(argv[2]);
    if (kindName != QLatin1String("numbers") && kindName != QLatin1String("letters")) {
        std::fputs(usage, stderr);
        return 2;
    }
    const Kind kind = kindName == QLatin1String("numbers") ? Kind::Numbers : Kind::Letters;
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "practice_replay: %s: cannot be read\n", argv[3]);
        return 2;
    }
    SkillModel model(kind);
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QString why;
        const std::optional<Attempt> a = skill_replay::parse(line, kind, &why);
        if (!a) {
            std::fprintf(stderr, "practice_replay: %s line %d: %s\n", argv[3], number, qPrintable(why));
            return 2;
        }
        model.observe(*a);
        std::printf("%s\n", skill_replay::state(model).constData());
    }
    return 0;
}
