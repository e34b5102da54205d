// The end of a desktop session: the session manager's "die" reaches the program as a Quit event
// to the application, which closes every window the program's own way (not as a window manager's
// close request) and leaves the event loop, also with a modal box open. Nothing may refuse it.
#include <QApplication>
#include <QtTest>

#include "app/Tovirk.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

class tst_SessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void dieEndsTheProgram_data()
    {
        QTest::addColumn<bool>("closingQuestion");
        QTest::newRow("the name prompt open") << false;
        QTest::newRow("the closing question open") << true;
    }

    void dieEndsTheProgram()
    {
        QFETCH(bool, closingQuestion);
        TestAssets assets;
        Tovirk::Services d;
        d.folders = assets.folders(); // the real message and input boxes
        Tovirk program(d);
        program.start();
        QTimer::singleShot(0, &program, &Tovirk::startUp);

        bool asked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &program, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (closingQuestion && !asked) {
                // Past the name, then the door icon: its question is the box to be open.
                asked = true;
                modal->close();
                QTimer::singleShot(0, program.mainScreen()->imgSluiten, &ImageControl::press);
                return;
            }
            poll.stop();
            QEvent die(QEvent::Quit); // what Qt sends when the session manager says "die"
            QCoreApplication::sendEvent(qApp, &die);
        });
        poll.start(50);
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(tst_SessionEnd)
#include "tst_session_end.moc"
