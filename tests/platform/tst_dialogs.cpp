// The real message box on a screen of any size: every line of its text is shown whole.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "platform/Dialogs.h"
#include "ui/Desktop.h"

// Counts the layout requests a box handles: one that keeps resizing itself never comes to rest.
struct LayoutCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::LayoutRequest;
        return false;
    }
};

class tst_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    // Run under an X server of 3840 x 2160 too (ctest tst_dialogs_4k), where the text is scaled
    // well past the width Qt gives a message box of its own accord.
    void everyLineOfAMessageIsShownWhole()
    {
        const QString text = QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER "
                                            "was f.\r\n\r\nProbeer de volgende LETTER eens te vinden.");
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QRect label, box, screen;
        int needed = 0;
        QElapsedTimer settled;
        LayoutCounter counter;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible()) return;
            // Looked at once it has settled: whatever the box does after it is shown counts.
            if (!settled.isValid()) {
                settled.start();
                b->installEventFilter(&counter);
            }
            if (settled.elapsed() < 500) return;
            poll.stop();
            auto* l = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(l);
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                needed = std::max(needed, l->fontMetrics().horizontalAdvance(line));
            label = QRect(l->mapTo(b, QPoint()), l->size());
            box = b->rect();
            screen = b->screen()->availableGeometry();
            b->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        QtDialogs dialogs;
        dialogs.message(&parent, QStringLiteral("OEPS ! FOUT !"), text, Dialogs::Icon::Exclamation);
        QVERIFY2(label.width() >= needed,
                 qPrintable(QStringLiteral("the text needs %1 px, its label is %2 px wide")
                                .arg(needed)
                                .arg(label.width())));
        QVERIFY2(box.contains(label), "the text's label reaches past the box");
        QVERIFY(box.width() <= screen.width());
        QVERIFY2(counter.count < 5,
                 qPrintable(QStringLiteral("%1 layout requests in half a second").arg(counter.count)));
    }
};

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
