// The program's own close of a window told apart from a close request from outside, however Qt
// delivers the request: through QWidget::close or QWindow::close, as Qt 6.4's Wayland plugin does
// for a compositor's close, where nothing marks it spontaneous. The session's end (a quit of the
// application, which closes every window) is the program's own too, and only while it lasts.
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "ui/Desktop.h"

namespace
{
class Probe : public QWidget
{
public:
    QList<bool> requests; // per close event: whether it was taken for a request

protected:
    void closeEvent(QCloseEvent* e) override
    {
        requests << desktop::isCloseRequest(this);
        QWidget::closeEvent(e);
    }
};
} // namespace

class tst_OwnClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void closes_data()
    {
        QTest::addColumn<QStringList>("steps"); // own, widget, window, quit
        QTest::addColumn<QList<bool>>("requests");
        QTest::newRow("the program's own") << QStringList{"own"} << QList<bool>{false};
        QTest::newRow("QWidget::close") << QStringList{"widget"} << QList<bool>{true};
        QTest::newRow("QWindow::close") << QStringList{"window"} << QList<bool>{true};
        QTest::newRow("own, then from outside") << QStringList{"own", "widget"} << QList<bool>{false, true};
        QTest::newRow("the session's end, then from outside")
            << QStringList{"quit", "widget"} << QList<bool>{false, true};
    }

    void closes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, requests);
        Probe w;
        for (const QString& step : steps) {
            w.show();
            if (step == QLatin1String("own"))
                desktop::closeWindow(&w);
            else if (step == QLatin1String("widget")) {
                QCoreApplication::processEvents(); // what was queued after an earlier step
                w.close();
            } else if (step == QLatin1String("quit")) {
                QEvent quit(QEvent::Quit); // what Qt sends when the session manager says "die"
                QCoreApplication::sendEvent(qApp, &quit);
            } else
                w.windowHandle()->close();
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(w.requests, requests);
    }
};

QTEST_MAIN(tst_OwnClose)
#include "tst_own_close.moc"
