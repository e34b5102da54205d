#pragma once
// A private PostgreSQL server for a test: its own cluster in a temporary folder, reached through a
// Unix socket there, with password authentication on (scram-sha-256), and libpq's service file and
// password file made for it, as a school's computer has them. The server refuses to run as root,
// and CI runs as root: then it runs as the unprivileged user nobody.
#include "support/EndProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

class PgServer
{
public:
    static constexpr const char* BinDir = "/usr/lib/postgresql/15/bin";
    static constexpr const char* Database = "tovirk";

    ~PgServer() { stop(); }

    // True when the server runs. Otherwise why says what failed, and missing whether the server's
    // programs are not installed here (the caller skips).
    bool start(QString& why, bool& missing)
    {
        missing = !QFileInfo::exists(bin(QStringLiteral("initdb"))) ||
                  !QFileInfo::exists(bin(QStringLiteral("pg_ctl")));
        if (missing) {
            why = QStringLiteral("the PostgreSQL server is not installed (scripts/setup installs it)");
            return false;
        }
        if (!m_root.isValid() || !QDir(m_root.path()).mkpath(QStringLiteral("server")) ||
            !QDir(m_root.path()).mkpath(QStringLiteral("client"))) {
            why = QStringLiteral("no temporary folder");
            return false;
        }
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0711);
        if (!handOver(serverDir(), why)) return false;
        const QString pwFile = serverDir() + QStringLiteral("/pw");
        if (!write(pwFile, m_superPassword + QLatin1Char('\n'), 0644, why) || !handOver(pwFile, why))
            return false;
        QString out;
        const bool made =
            runAsServer({bin(QStringLiteral("initdb")), QStringLiteral("-D"), dataDir(), QStringLiteral("-U"),
                         QStringLiteral("postgres"), QStringLiteral("--pwfile=") + pwFile,
                         QStringLiteral("--auth=scram-sha-256"), QStringLiteral("-N"), QStringLiteral("-E"),
                         QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")},
                        out);
        QFile::remove(pwFile);
        if (!made) {
            why = QStringLiteral("initdb failed: ") + out.right(600);
            return false;
        }
        if (!startAgain(&why)) return false;
        // The superuser's own entry; the test adds the rest.
        m_passwords << QStringLiteral("*:*:*:postgres:%1").arg(m_superPassword);
        if (!writeClientFiles(why)) return false;
        QString said;
        if (!sql(QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(Database)), &said,
                 QStringLiteral("postgres"))) {
            why = QStringLiteral("the test's database was not made: ") + said;
            return false;
        }
        return true;
    }

    // The server gone as after a power cut, and back.
    bool stopImmediately()
    {
        QString out;
        return runAsServer({bin(QStringLiteral("pg_ctl")), QStringLiteral("-D"), dataDir(),
                            QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")},
                           out);
    }
    bool startAgain(QString* why = nullptr)
    {
        QString out;
        const bool ok = runAsServer(
            {bin(QStringLiteral("pg_ctl")), QStringLiteral("-D"), dataDir(), QStringLiteral("-w"),
             QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-l"),
             serverDir() + QStringLiteral("/log"), QStringLiteral("-o"),
             QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1 -c fsync=off -c shared_buffers=16MB")
                 .arg(serverDir())
                 .arg(m_port),
             QStringLiteral("start")},
            out);
        m_running = m_running || ok;
        if (!ok && why) *why = QStringLiteral("pg_ctl start failed: ") + out.right(600);
        return ok;
    }
    void stop()
    {
        if (!m_running) return;
        QString out;
        runAsServer({bin(QStringLiteral("pg_ctl")), QStringLiteral("-D"), dataDir(), QStringLiteral("-m"),
                     QStringLiteral("fast"), QStringLiteral("stop")},
                    out);
        m_running = false;
    }

    // A login role and its password in the password file, and a service that names it. extra: more
    // lines of the service (sslmode=require). A password given as wrong goes to the file, not to
    // the role.
    void addService(const QString& service, const QString& user, const QString& extra = {},
                    const QString& wrongPassword = {})
    {
        const QString password = QStringLiteral("pw-") + user;
        m_passwords.prepend(
            QStringLiteral("*:*:*:%1:%2").arg(user, wrongPassword.isEmpty() ? password : wrongPassword));
        // libpq takes a key's first value in a section: the extra lines come first.
        m_services +=
            QStringLiteral("[%1]\n%2\nhost=%3\nport=%4\ndbname=%5\nuser=%6\n")
                .arg(service, extra, serverDir(), QString::number(m_port), QLatin1String(Database), user);
        QString why;
        writeClientFiles(why);
    }
    // Makes a login role with the password addService gives it.
    bool addRole(const QString& user, const QString& grants)
    {
        return sql(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'pw-%1' %2").arg(user, grants));
    }

    // Runs statements as the superuser in the test's database; the output of psql -At.
    bool sql(const QString& statements, QString* output = nullptr,
             const QString& database = QLatin1String(Database))
    {
        QProcess p;
        p.setProcessEnvironment(clientEnv());
        p.start(QStringLiteral("psql"),
                {QStringLiteral("-X"), QStringLiteral("-At"), QStringLiteral("-v"),
                 QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), serverDir(), QStringLiteral("-p"),
                 QString::number(m_port), QStringLiteral("-U"), QStringLiteral("postgres"),
                 QStringLiteral("-d"), database, QStringLiteral("-c"), statements});
        const bool ok =
            p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (output)
            *output = QString::fromUtf8(p.readAllStandardOutput()).trimmed() +
                      (ok ? QString() : QString::fromUtf8(p.readAllStandardError()));
        return ok;
    }
    QString value(const QString& query)
    {
        QString out;
        sql(query, &out);
        return out;
    }
    bool sqlFile(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && sql(QString::fromUtf8(f.readAll()));
    }

    // libpq's two files, for this process and its children.
    QString serviceFile() const { return m_root.filePath(QStringLiteral("client/pg_service.conf")); }
    QString passFile() const { return m_root.filePath(QStringLiteral("client/pgpass")); }
    void useClientFiles() const
    {
        qputenv("PGSERVICEFILE", QFile::encodeName(serviceFile()));
        qputenv("PGPASSFILE", QFile::encodeName(passFile()));
        qunsetenv("PGSERVICE");
        qunsetenv("PGHOST");
        qunsetenv("PGUSER");
        qunsetenv("PGDATABASE");
        qunsetenv("PGPASSWORD");
    }
    QProcessEnvironment clientEnv() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("PGSERVICEFILE"), serviceFile());
        e.insert(QStringLiteral("PGPASSFILE"), passFile());
        for (const char* v : {"PGSERVICE", "PGHOST", "PGUSER", "PGDATABASE", "PGPASSWORD"})
            e.remove(QLatin1String(v));
        return e;
    }
    QString serverDir() const { return m_root.filePath(QStringLiteral("server")); }
    // The server also listens on this port of 127.0.0.1, for what only TCP has (TLS).
    int port() const { return m_port; }

private:
    static QString bin(const QString& program) { return QLatin1String(BinDir) + QLatin1Char('/') + program; }
    QString dataDir() const { return serverDir() + QStringLiteral("/data"); }

    bool writeClientFiles(QString& why)
    {
        return write(serviceFile(), m_services, 0600, why) &&
               write(passFile(), m_passwords.join(QLatin1Char('\n')) + QLatin1Char('\n'), 0600, why);
    }

    static bool write(const QString& path, const QString& text, int mode, QString& why)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
            why = QStringLiteral("cannot write ") + path;
            return false;
        }
        f.close();
        ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
        return true;
    }

    bool handOver(const QString& path, QString& why)
    {
        if (::geteuid() != 0) return true;
        const passwd* nobody = ::getpwnam("nobody");
        const group* nogroup = ::getgrnam("nogroup");
        if (!nobody) {
            why = QStringLiteral("no user nobody to run the server as");
            return false;
        }
        m_uid = nobody->pw_uid;
        m_gid = nogroup ? nogroup->gr_gid : nobody->pw_gid;
        if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0) {
            why = QStringLiteral("cannot hand %1 to nobody").arg(path);
            return false;
        }
        return true;
    }

    bool runAsServer(QStringList cmd, QString& out)
    {
        if (::geteuid() == 0)
            cmd = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(m_uid),
                              QStringLiteral("--regid=%1").arg(m_gid), QStringLiteral("--clear-groups"),
                              QStringLiteral("--")} +
                  cmd;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(serverDir());
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(e);
        p.start(cmd.first(), cmd.mid(1));
        const bool ok =
            p.waitForFinished(90000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        out = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    QTemporaryDir m_root;
    QString m_superPassword = QStringLiteral("pw-postgres");
    QStringList m_passwords;
    QString m_services;
    uid_t m_uid = ::geteuid();
    gid_t m_gid = ::getegid();
    bool m_running = false;
    int m_port = freePort();

    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 &&
                        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0;
        if (fd >= 0) ::close(fd);
        return ok ? ntohs(a.sin_port) : 54329;
    }
};
