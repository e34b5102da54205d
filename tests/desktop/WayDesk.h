#pragma once
// A private headless Wayland compositor (sway, or weston for a desktop without any input seat), and
// what a person or a panel sees of it: the windows with their app_id, title, place and focus; keys
// typed into the focused window; close requests; screenshots.
// wlroots compositors refuse to run as root, and CI runs as root: then the compositor runs as the
// unprivileged user nobody in a runtime folder of its own; the program, run as root, reaches the
// socket all the same.
#include "support/EndProcesses.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

struct WayView {
    qint64 id = 0; // sway's container id
    QString title, appId;
    bool focused = false;
    QRect rect; // with its title bar, in the output's logical pixels
};

class WayDesk
{
public:
    enum class Compositor { Sway, Weston };

    ~WayDesk() { stop(); }

    // True when the compositor runs. Otherwise why says what failed, and noServer tells whether the
    // compositor cannot run here (the caller skips) or something the setup installs is missing.
    bool start(Compositor c, QString& why, bool& noServer)
    {
        noServer = true;
        const QString program = c == Compositor::Sway ? QStringLiteral("sway") : QStringLiteral("weston");
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            why = program + QStringLiteral(" is not installed");
            return false;
        }
        if (!m_run.isValid() || !ownRunFolder(why)) return false;
        QStringList cmd;
        if (::geteuid() == 0)
            cmd << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(m_uid)
                << QStringLiteral("--regid=%1").arg(m_gid) << QStringLiteral("--clear-groups")
                << QStringLiteral("--");
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SWAYSOCK"})
            e.remove(QLatin1String(v));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_run.path());
        e.insert(QStringLiteral("HOME"), m_run.path());
        if (c == Compositor::Sway) {
            e.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
            e.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
            e.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
            const QString config = m_run.filePath(QStringLiteral("config"));
            QFile f(config);
            if (!f.open(QIODevice::WriteOnly) ||
                f.write("output HEADLESS-1 resolution 1920x1080\nxwayland disable\n") < 0) {
                why = QStringLiteral("cannot write the sway configuration");
                return false;
            }
            f.close();
            cmd << QStringLiteral("sway") << QStringLiteral("-c") << config;
        } else {
            // weston's headless backend has no input devices at all: no seat.
            cmd << QStringLiteral("weston") << QStringLiteral("--backend=headless-backend.so")
                << QStringLiteral("--socket=wayland-tovirk") << QStringLiteral("--idle-time=0");
        }
        m_compositor.setProcessEnvironment(e);
        m_compositor.setWorkingDirectory(m_run.path());
        m_compositor.setStandardOutputFile(m_run.filePath(QStringLiteral("log")));
        m_compositor.setStandardErrorFile(m_run.filePath(QStringLiteral("log")), QIODevice::Append);
        m_compositor.start(cmd.first(), cmd.mid(1));
        if (!m_compositor.waitForStarted(5000)) {
            why = program + QStringLiteral(" cannot run here: ") + m_compositor.errorString();
            return false;
        }
        for (int i = 0; i < 100 && m_compositor.state() == QProcess::Running; ++i) {
            if (findSockets(c)) break;
            QThread::msleep(100);
        }
        if (m_socket.isEmpty() || (c == Compositor::Sway && m_ipc.isEmpty())) {
            QFile log(m_run.filePath(QStringLiteral("log")));
            log.open(QIODevice::ReadOnly);
            why = program + QStringLiteral(" cannot run here: ") +
                  QString::fromLocal8Bit(log.readAll().right(600));
            return false;
        }
        noServer = false;
        if (c == Compositor::Sway && !holdKeyboard(why)) return false;
        const QStringList tools =
            c == Compositor::Sway
                ? QStringList{QStringLiteral("swaymsg"), QStringLiteral("wtype"), QStringLiteral("grim")}
                : QStringList{};
        for (const QString& tool : tools)
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                why = QStringLiteral("%1 is missing (scripts/setup installs it)").arg(tool);
                return false;
            }
        return true;
    }

    void stop() { endProcesses({&m_keyboard, &m_compositor}); }

    // What a program needs to show on this compositor, through Qt's Wayland plugin.
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("DISPLAY"));
        e.remove(QStringLiteral("SESSION_MANAGER"));
        e.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket); // a full path: any runtime folder will do
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return e;
    }

    // Runs a tool against the compositor and returns its standard output.
    QString run(const QStringList& cmd) const
    {
        QProcess p;
        QProcessEnvironment e = env();
        e.insert(QStringLiteral("SWAYSOCK"), m_ipc);
        p.setProcessEnvironment(e);
        p.start(cmd.first(), cmd.mid(1));
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString swaymsg(const QStringList& args) const
    {
        return run(QStringList{QStringLiteral("swaymsg")} + args);
    }

    // The windows on the output, tiled ones first, then the floating ones bottom to top.
    QList<WayView> views() const
    {
        QList<WayView> list;
        collect(
            QJsonDocument::fromJson(
                swaymsg({QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")}).toUtf8())
                .object(),
            list);
        return list;
    }
    // The output's area in logical pixels.
    QRect output() const
    {
        const QJsonArray outputs =
            QJsonDocument::fromJson(
                swaymsg({QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_outputs")}).toUtf8())
                .array();
        return outputs.isEmpty() ? QRect() : rectOf(outputs.first().toObject());
    }
    void setScale(int scale) const
    {
        swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-1"), QStringLiteral("scale"),
                 QString::number(scale)});
    }

    // Keys by their XKB names ("Return", "Escape"), to the focused window.
    void key(const QString& name) const { run({QStringLiteral("wtype"), QStringLiteral("-k"), name}); }
    void type(const QString& text) const
    {
        run({QStringLiteral("wtype"), QStringLiteral("-d"), QStringLiteral("20"), text});
    }
    // What a title bar's close button or Alt+F4 does: the compositor asks the window to close.
    void closeRequest(qint64 id) const
    {
        swaymsg({QStringLiteral("[con_id=%1]").arg(id), QStringLiteral("kill")});
    }
    bool screenshot(const QString& file) const
    {
        run({QStringLiteral("grim"), file});
        return QFile::exists(file);
    }

private:
    // A seat without devices has no keyboard until wtype makes one, and a client told of the new
    // keyboard only then loses the first keys typed on it: one virtual keyboard stays for the whole
    // session, and each wtype's own comes and goes beside it.
    bool holdKeyboard(QString& why)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty()) return true; // told below
        QProcessEnvironment e = env();
        m_keyboard.setProcessEnvironment(e);
        m_keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("86400000")});
        for (int i = 0; i < 50; ++i) {
            if (swaymsg({QStringLiteral("-t"), QStringLiteral("get_seats")})
                    .contains(QLatin1String("\"keyboard\"")))
                return true;
            QThread::msleep(100);
        }
        why = QStringLiteral("the virtual keyboard did not come up");
        return false;
    }

    bool ownRunFolder(QString& why)
    {
        m_uid = ::geteuid();
        m_gid = ::getegid();
        if (m_uid == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const group* nogroup = ::getgrnam("nogroup");
            if (!nobody) {
                why = QStringLiteral("no user nobody to run the compositor as");
                return false;
            }
            m_uid = nobody->pw_uid;
            m_gid = nogroup ? nogroup->gr_gid : nobody->pw_gid;
            if (::chown(QFile::encodeName(m_run.path()).constData(), m_uid, m_gid) != 0) {
                why = QStringLiteral("cannot hand the runtime folder to nobody");
                return false;
            }
        }
        // Its own, but others may pass through to the sockets.
        ::chmod(QFile::encodeName(m_run.path()).constData(), 0711);
        return true;
    }

    bool findSockets(Compositor c)
    {
        const QDir d(m_run.path());
        for (const QFileInfo& f : d.entryInfoList(QDir::System)) {
            if (!f.fileName().endsWith(QLatin1String(".lock")) &&
                f.fileName().startsWith(QLatin1String("wayland-")))
                m_socket = f.filePath();
            if (f.fileName().startsWith(QLatin1String("sway-ipc."))) m_ipc = f.filePath();
        }
        return !m_socket.isEmpty() && (c == Compositor::Weston || !m_ipc.isEmpty());
    }

    // A window's area with the title bar the compositor draws above it.
    static QRect frameOf(const QJsonObject& o)
    {
        const int title =
            o.value(QLatin1String("deco_rect")).toObject().value(QLatin1String("height")).toInt();
        return rectOf(o).adjusted(0, -title, 0, 0);
    }

    static QRect rectOf(const QJsonObject& o)
    {
        const QJsonObject r = o.value(QLatin1String("rect")).toObject();
        return QRect(r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
                     r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt());
    }

    static void collect(const QJsonObject& node, QList<WayView>& list)
    {
        if (node.contains(QLatin1String("app_id")) && node.value(QLatin1String("pid")).toInt() > 0)
            list.append({node.value(QLatin1String("id")).toInteger(),
                         node.value(QLatin1String("name")).toString(),
                         node.value(QLatin1String("app_id")).toString(),
                         node.value(QLatin1String("focused")).toBool(), frameOf(node)});
        for (const char* children : {"nodes", "floating_nodes"})
            for (const QJsonValue& child : node.value(QLatin1String(children)).toArray())
                collect(child.toObject(), list);
    }

    QTemporaryDir m_run{QDir::tempPath() + QStringLiteral("/tovirk-wayland-XXXXXX")};
    QProcess m_compositor, m_keyboard;
    QString m_socket, m_ipc;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};
