// A picture made a button (the main screen's icons): reached with Tab in the order they became
// buttons, a focus frame, Space and Enter press it, a mouse click leaves the focus alone, and
// the accessibility bus sees a push button named by its tooltip with a press action.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "platform/ImageControl.h"

class TestIconButton : public QObject
{
    Q_OBJECT

    struct Balk {
        QWidget venster;
        QLineEdit* antwoord;
        ImageControl *info, *foto, *help, *sluiten;
        Balk()
        {
            antwoord = new QLineEdit(&venster);
            // Made in another order than they become buttons, with a plain picture among them.
            info = prent(QStringLiteral("Over QUERNO"));
            sluiten = prent(QStringLiteral("AFSLUITEN"));
            foto = prent(QString());
            foto->setAccessibleName(QStringLiteral("een vogel"));
            help = prent(QStringLiteral("HELP : Uitleg"));
            for (ImageControl* i : {info, help, sluiten})
                i->setButton();
            int x = 40;
            for (QWidget* w : {static_cast<QWidget*>(info), static_cast<QWidget*>(foto),
                               static_cast<QWidget*>(help), static_cast<QWidget*>(sluiten)}) {
                w->setGeometry(x, 40, 42, 42);
                x += 48;
            }
            venster.resize(300, 100);
            venster.show();
            QVERIFY(QTest::qWaitForWindowActive(&venster));
        }
        ImageControl* prent(const QString& tip)
        {
            auto* i = new ImageControl(&venster);
            QPixmap p(42, 42);
            p.fill(Qt::yellow);
            i->setPixmap(p);
            i->setToolTip(tip);
            return i;
        }
    };

private slots:
    void tabFollowsTheBarAndSkipsPictures()
    {
        Balk b;
        b.info->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.help);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.sluiten);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), b.help);
        QCOMPARE(b.foto->focusPolicy(), Qt::NoFocus);
    }

    void keysPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }

    void keysPress()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        Balk b;
        QSignalSpy spy(b.help, &ImageControl::clicked);
        b.help->setFocus();
        QTest::keyClick(b.help, Qt::Key(key));
        QCOMPARE(spy.count(), clicks);
        // A disabled icon does nothing.
        b.help->setEnabled(false);
        QTest::keyClick(b.help, Qt::Key(key));
        QCOMPARE(spy.count(), clicks);
    }

    void focusFrameAndMouse()
    {
        Balk b;
        b.antwoord->setFocus();
        const QImage zonder = b.help->grab().toImage();
        QSignalSpy spy(b.help, &ImageControl::clicked);
        QTest::mouseClick(b.help, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QApplication::focusWidget(), b.antwoord); // the answer box keeps the keyboard

        b.help->setFocus();
        const QImage met = b.help->grab().toImage();
        QCOMPARE(met.pixelColor(1, 1), QColor(0x00, 0x00, 0x80));
        QCOMPARE(zonder.pixelColor(1, 1), QColor(Qt::yellow));
    }

    void announcedAsPushButton()
    {
        Balk b;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.help);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("HELP : Uitleg"));
        QVERIFY(a->state().focusable);
        QAccessibleActionInterface* act = a->actionInterface();
        QVERIFY(act);
        QVERIFY(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QSignalSpy spy(b.help, &ImageControl::clicked);
        // The press is queued, as a push button's is: the bus's call returns before the click runs,
        // so an icon that opens a modal box (the door) does not keep the caller waiting for an answer.
        act->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);

        // A plain picture stays a picture, named by its description, with nothing to press.
        QAccessibleInterface* p = QAccessible::queryAccessibleInterface(b.foto);
        QCOMPARE(p->role(), QAccessible::Graphic);
        QCOMPARE(p->text(QAccessible::Name), QStringLiteral("een vogel"));
        QVERIFY(!p->actionInterface() ||
                !p->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(TestIconButton)
#include "tst_icon_button.moc"
