#pragma once
// What happens once per process (a device opens, a library loads, a program is killed mid-write)
// is tested in a child: the test program itself, started again with "--child" and its arguments.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <functional>

namespace childprocess
{
struct Result {
    bool finished = false; // within the time given
    bool crashed = false;
    int exitCode = -1;
    QString out;
    QStringList errLines; // standard error, line by line, empty lines left out
};

// The child started with these arguments and environment variables added to the test's own.
inline void start(QProcess& p, const QStringList& args, const QList<QPair<QString, QString>>& env = {})
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : env)
        e.insert(name, value);
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + args);
}

// Runs the child to its end.
inline Result run(const QStringList& args, const QList<QPair<QString, QString>>& env = {},
                  int timeoutMs = 60000)
{
    QProcess p;
    start(p, args, env);
    Result r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) p.kill(), p.waitForFinished();
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.errLines =
        QString::fromLocal8Bit(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return r;
}
} // namespace childprocess

// The main() of a test with a child: the child when started with "--child" (it gets the arguments
// after that), the test otherwise.
template <typename Test, typename App = QCoreApplication>
int runTestOrChild(int argc, char** argv, const std::function<int(const QStringList& args)>& child)
{
    App app(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--child") == 0) return child(QCoreApplication::arguments().mid(2));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
