// The program's own close of a window told apart from a close request from outside, however Qt
// delivers the request: through QWidget::close or QWindow::close, as Qt 6.4's Wayland plugin does
// for a compositor's close, where nothing marks it spontaneous.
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
    void closes_data()
    {
        QTest::addColumn<QStringList>("steps"); // own, widget, window
        QTest::addColumn<QList<bool>>("requests");
        QTest::newRow("the program's own") << QStringList{"own"} << QList<bool>{false};
        QTest::newRow("QWidget::close") << QStringList{"widget"} << QList<bool>{true};
        QTest::newRow("QWindow::close") << QStringList{"window"} << QList<bool>{true};
        QTest::newRow("own, then from outside") << QStringList{"own", "widget"} << QList<bool>{false, true};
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
            else if (step == QLatin1String("widget"))
                w.close();
            else
                w.windowHandle()->close();
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(w.requests, requests);
    }
};

QTEST_MAIN(tst_OwnClose)
#include "tst_own_close.moc"
