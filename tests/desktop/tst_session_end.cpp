// The end of a desktop session: the session manager's "die" reaches the program as a Quit event
// to the application, which closes every window the program's own way (not as a window manager's
// close request) and leaves the event loop, also with a modal box open. Nothing may refuse it.
#include <QApplication>
#include <QtTest>

#include "app/Tovirk.h"
#include "platform/Desktop.h"
#include "platform/ImageControl.h"
#include "support/TestAssets.h"

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void dieEndsTheProgram_data()
    {
        QTest::addColumn<bool>("sluitVraag");
        QTest::newRow("the name prompt open") << false;
        QTest::newRow("the closing question open") << true;
    }

    void dieEndsTheProgram()
    {
        QFETCH(bool, sluitVraag);
        TestAssets assets;
        Tovirk::Diensten d;
        d.folders = assets.folders(); // the real message and input boxes
        Tovirk programma(d);
        programma.start();
        QTimer::singleShot(0, &programma, &Tovirk::Opstarten);

        bool gevraagd = false;
        QTimer kijk;
        connect(&kijk, &QTimer::timeout, &programma, [&] {
            QWidget* modaal = QApplication::activeModalWidget();
            if (!modaal) return;
            if (sluitVraag && !gevraagd) {
                // Past the name, then the door icon: its question is the box to be open.
                gevraagd = true;
                modaal->close();
                QTimer::singleShot(0, programma.hoofd()->imgSluiten, &ImageControl::press);
                return;
            }
            kijk.stop();
            QEvent die(QEvent::Quit); // what Qt sends when the session manager says "die"
            QCoreApplication::sendEvent(qApp, &die);
        });
        kijk.start(50);
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
