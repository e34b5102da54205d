// A picture made a button (the main screen's icons): reached with Tab in the order they became
// buttons, a focus frame, Space and Enter press it, a mouse click leaves the focus alone, and
// the accessibility bus sees a push button named by its tooltip with a press action.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ui/ImageControl.h"

class tst_ImageControl : public QObject
{
    Q_OBJECT

    struct IconBar {
        QWidget window;
        QLineEdit* answer;
        ImageControl *info, *photo, *help, *closeIcon;
        IconBar()
        {
            answer = new QLineEdit(&window);
            // Made in another order than they become buttons, with a plain picture among them.
            info = picture(QStringLiteral("Over QUERNO"));
            closeIcon = picture(QStringLiteral("AFSLUITEN"));
            photo = picture(QString());
            photo->setAccessibleName(QStringLiteral("een vogel"));
            help = picture(QStringLiteral("HELP : Uitleg"));
            for (ImageControl* i : {info, help, closeIcon})
                i->setButton();
            int x = 40;
            for (QWidget* w : {static_cast<QWidget*>(info), static_cast<QWidget*>(photo),
                               static_cast<QWidget*>(help), static_cast<QWidget*>(closeIcon)}) {
                w->setGeometry(x, 40, 42, 42);
                x += 48;
            }
            window.resize(300, 100);
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        ImageControl* picture(const QString& tip)
        {
            auto* i = new ImageControl(&window);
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
        IconBar b;
        b.info->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.help);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.closeIcon);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), b.help);
        QCOMPARE(b.photo->focusPolicy(), Qt::NoFocus);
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
        IconBar b;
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
        IconBar b;
        b.answer->setFocus();
        const QImage unfocused = b.help->grab().toImage();
        QSignalSpy spy(b.help, &ImageControl::clicked);
        QTest::mouseClick(b.help, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QApplication::focusWidget(), b.answer); // the answer box keeps the keyboard

        b.help->setFocus();
        const QImage focused = b.help->grab().toImage();
        QCOMPARE(focused.pixelColor(1, 1), QColor(0x00, 0x00, 0x80));
        QCOMPARE(unfocused.pixelColor(1, 1), QColor(Qt::yellow));
    }

    void announcedAsPushButton()
    {
        IconBar b;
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
        QAccessibleInterface* p = QAccessible::queryAccessibleInterface(b.photo);
        QCOMPARE(p->role(), QAccessible::Graphic);
        QCOMPARE(p->text(QAccessible::Name), QStringLiteral("een vogel"));
        QVERIFY(!p->actionInterface() ||
                !p->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(tst_ImageControl)
#include "tst_image_control.moc"
