#pragma once
// A private X server (Xvfb) with a window manager (openbox), and what a person or a taskbar sees
// of it: the windows in stacking order, the active window, the keyboard focus, keys, close requests.
#include "support/EndProcesses.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

struct XWindow {
    quint64 id = 0;
    QString title;
};

class XDesk
{
public:
    ~XDesk() { stop(); }

    // True when the server and openbox run. Otherwise why says what failed, and noServer tells
    // whether it is Xvfb that cannot run here (the caller skips) or something the setup installs.
    bool start(QString& why, bool& noServer)
    {
        noServer = true;
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            why = QStringLiteral("Xvfb is not installed");
            return false;
        }
        // Xvfb picks a free display itself and names it on standard output.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(5000) || !m_xvfb.waitForReadyRead(10000)) {
            why = QStringLiteral("Xvfb cannot run here: ") +
                  QString::fromLocal8Bit(m_xvfb.readAllStandardError());
            return false;
        }
        noServer = false;
        for (const char* tool : {"openbox", "wmctrl", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                why = QStringLiteral("%1 is missing (scripts/setup installs it)").arg(QLatin1String(tool));
                return false;
            }
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
        m_wm.setProcessEnvironment(env());
        m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        for (int i = 0; i < 100; ++i) {
            if (x({QStringLiteral("xprop"), QStringLiteral("-root"),
                   QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QLatin1String("window id")))
                return true;
            QThread::msleep(100);
        }
        why = QStringLiteral("openbox did not come up");
        return false;
    }

    void stop() { endProcesses({&m_wm, &m_xvfb}); }

    QProcessEnvironment env() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), m_display);
        e.remove(QStringLiteral("SESSION_MANAGER"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return e;
    }

    // Runs an X tool and returns its standard output.
    QString x(const QStringList& cmd) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(cmd.first(), cmd.mid(1));
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The managed windows, bottom to top.
    QList<XWindow> stacking() const
    {
        QList<XWindow> list;
        for (quint64 id : ids(QStringLiteral("_NET_CLIENT_LIST_STACKING")))
            list.append({id, title(id)});
        return list;
    }
    quint64 active() const
    {
        const QList<quint64> a = ids(QStringLiteral("_NET_ACTIVE_WINDOW"));
        return a.isEmpty() ? 0 : a.first();
    }
    quint64 focus() const
    {
        return x({QStringLiteral("xdotool"), QStringLiteral("getwindowfocus")}).trimmed().toULongLong();
    }
    QString title(quint64 id) const
    {
        QString t = x({QStringLiteral("xdotool"), QStringLiteral("getwindowname"), QString::number(id)});
        if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
        return t;
    }
    QString property(quint64 id, const QString& name) const
    {
        return x({QStringLiteral("xprop"), QStringLiteral("-id"), QString::number(id),
                  QStringLiteral("-notype"), name})
            .trimmed();
    }

    // Keys as xdotool names them ("Tab", "space", "alt+F4"), to the focused window.
    // Several keys may be given, separated by spaces, delay ms apart.
    void key(const QString& keys, int delay = 12) const
    {
        x(QStringList{QStringLiteral("xdotool"), QStringLiteral("key"), QStringLiteral("--delay"),
                      QString::number(delay)} +
          keys.split(QLatin1Char(' ')));
    }
    // Text typed into the focused window.
    void type(const QString& text) const
    {
        x({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
           text});
    }
    // What a click on a window or a taskbar's button does: raise it and give it the focus.
    void activate(quint64 id) const
    {
        x({QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-a"),
           QStringLiteral("0x%1").arg(id, 0, 16)});
    }
    // What a close button, a taskbar's Close or a pager does: ask the window manager to close.
    void closeRequest(quint64 id) const
    {
        x({QStringLiteral("wmctrl"), QStringLiteral("-i"), QStringLiteral("-c"),
           QStringLiteral("0x%1").arg(id, 0, 16)});
    }

    // What a window manager sends to the program for a close: WM_DELETE_WINDOW, n times in one
    // go, so they reach the program together.
    bool deleteRequests(quint64 id, int n) const
    {
        xcb_connection_t* c = xcb_connect(qPrintable(m_display), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        const auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(r);
            return a;
        };
        xcb_client_message_event_t ev = {};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = xcb_window_t(id);
        ev.type = atom("WM_PROTOCOLS");
        ev.data.data32[0] = atom("WM_DELETE_WINDOW");
        ev.data.data32[1] = XCB_CURRENT_TIME;
        for (int i = 0; i < n; ++i)
            xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        // A round trip, so the server has sent them before the connection goes.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
        return true;
    }

private:
    QList<quint64> ids(const QString& rootProperty) const
    {
        const QString out = x({QStringLiteral("xprop"), QStringLiteral("-root"), rootProperty});
        QList<quint64> list;
        static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
        for (auto it = hex.globalMatch(out.section(QLatin1Char('#'), 1)); it.hasNext();) {
            const quint64 id = it.next().captured().mid(2).toULongLong(nullptr, 16);
            if (id) list.append(id);
        }
        return list;
    }

    QProcess m_xvfb, m_wm;
    QString m_display;
};
