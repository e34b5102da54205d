#pragma once
// What a piece of code writes on standard error, caught in a pipe: nothing else sees it, and no
// file size limit (as a test's "full disk" sets one) can cut it short.
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

template <typename Fn> QByteArray stderrOf(Fn fn)
{
    int ends[2];
    if (::pipe(ends) != 0) qFatal("no pipe");
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    fn();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QByteArray said;
    char buf[512];
    for (ssize_t n; (n = ::read(ends[0], buf, sizeof buf)) > 0;)
        said.append(buf, n);
    ::close(ends[0]);
    return said;
}
