// The choice of the text input before the application starts, without a compositor: which platform
// Qt will take, when the seat is asked for and what follows, and a compositor that never answers.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/DesktopSession.h"

using namespace desktop::textinput;

class tst_DesktopSession : public QObject
{
    Q_OBJECT

private slots:
    // As Qt 6.4 decides: the command line first, then QT_QPA_PLATFORM (its first entry), then a
    // Wayland session where the plugin is there.
    void waylandChosen_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("asked for") << QByteArray() << QByteArray("wayland") << QByteArray() << true << true;
        QTest::newRow("its EGL variant")
            << QByteArray() << QByteArray("wayland-egl") << QByteArray() << true << true;
        QTest::newRow("first of a list")
            << QByteArray() << QByteArray("wayland;xcb") << QByteArray("x11") << true << true;
        QTest::newRow("second of a list")
            << QByteArray() << QByteArray("xcb;wayland") << QByteArray("wayland") << true << false;
        QTest::newRow("X11 asked for in a Wayland session")
            << QByteArray() << QByteArray("xcb") << QByteArray("wayland") << true << false;
        QTest::newRow("the command line wins")
            << QByteArray("xcb") << QByteArray("wayland") << QByteArray() << true << false;
        QTest::newRow("on the command line")
            << QByteArray("wayland") << QByteArray() << QByteArray() << true << true;
        QTest::newRow("Wayland session")
            << QByteArray() << QByteArray() << QByteArray("wayland") << true << true;
        QTest::newRow("Wayland session, no plugin")
            << QByteArray() << QByteArray() << QByteArray("wayland") << false << false;
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << true << false;
        QTest::newRow("nothing said") << QByteArray() << QByteArray() << QByteArray() << true << false;
        QTest::newRow("tests") << QByteArray() << QByteArray("offscreen") << QByteArray("wayland") << true
                               << false;
    }
    void waylandChosen()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, session);
        QFETCH(bool, plugin);
        QFETCH(bool, wayland);
        QCOMPARE(desktop::textinput::waylandChosen(argument, qpa, session, plugin), wayland);
    }

    // The seat is asked for only on the Wayland platform without a module of the user's, and only a
    // seat known to be missing changes the module.
    void moduleFor_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QByteArray>("module");
        QTest::newRow("X11") << false << false << int(Seat::Missing) << false << QByteArray();
        QTest::newRow("the user's own module") << true << true << int(Seat::Missing) << false << QByteArray();
        QTest::newRow("no seat") << true << false << int(Seat::Missing) << true << QByteArray("compose");
        QTest::newRow("a seat") << true << false << int(Seat::Offered) << true << QByteArray();
        QTest::newRow("no answer") << true << false << int(Seat::Unknown) << true << QByteArray();
    }
    void moduleFor()
    {
        QFETCH(bool, wayland);
        QFETCH(bool, chosen);
        QFETCH(int, seat);
        QFETCH(bool, asked);
        QFETCH(QByteArray, module);
        bool probed = false;
        QCOMPARE(desktop::textinput::moduleFor(wayland, chosen,
                                               [&] {
                                                   probed = true;
                                                   return Seat(seat);
                                               }),
                 module);
        QCOMPARE(probed, asked);
    }

    // A compositor that takes the connection and never answers: the probe gives up in time.
    void silentCompositor()
    {
        QTemporaryDir runtime;
        const QByteArray socketPath = QFile::encodeName(runtime.filePath(QStringLiteral("wayland-stil")));
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        QCOMPARE(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(listen(listener, 4), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("WAYLAND_DISPLAY", "wayland-stil");

        // On a thread of its own, so that a probe that hangs fails this test instead of hanging it.
        auto answer = std::make_shared<std::atomic<int>>(-1);
        std::thread([answer] { *answer = int(probeSeat(300)); }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(*answer >= 0, 10000);
        QCOMPARE(Seat(int(*answer)), Seat::Unknown);
        close(listener);
    }
};

QTEST_GUILESS_MAIN(tst_DesktopSession)
#include "tst_desktop_session.moc"
