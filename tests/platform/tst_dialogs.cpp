// The real message box on a screen of any size: every line of its text is shown whole.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"

// Counts the layout requests a box handles: one that keeps resizing itself never comes to rest.
struct LayoutTeller : QObject {
    int aantal = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        aantal += e->type() == QEvent::LayoutRequest;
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
        const QString tekst = QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER "
                                             "was f.\r\n\r\nProbeer de volgende LETTER eens te vinden.");
        QWidget ouder;
        ouder.resize(400, 300);
        ouder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ouder));
        QRect label, box, scherm;
        int nodig = 0;
        QElapsedTimer gezien;
        LayoutTeller teller;
        QTimer kijk;
        connect(&kijk, &QTimer::timeout, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b || !b->isVisible()) return;
            // Looked at once it has settled: whatever the box does after it is shown counts.
            if (!gezien.isValid()) {
                gezien.start();
                b->installEventFilter(&teller);
            }
            if (gezien.elapsed() < 500) return;
            kijk.stop();
            auto* l = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(l);
            for (const QString& regel : l->text().split(QLatin1Char('\n')))
                nodig = std::max(nodig, l->fontMetrics().horizontalAdvance(regel));
            label = QRect(l->mapTo(b, QPoint()), l->size());
            box = b->rect();
            scherm = b->screen()->availableGeometry();
            b->button(QMessageBox::Ok)->click();
        });
        kijk.start(10);
        QtDialogs dialogs;
        dialogs.message(&ouder, QStringLiteral("OEPS ! FOUT !"), tekst, Dialogs::Icon::Exclamation);
        QVERIFY2(label.width() >= nodig,
                 qPrintable(QStringLiteral("the text needs %1 px, its label is %2 px wide")
                                .arg(nodig)
                                .arg(label.width())));
        QVERIFY2(box.contains(label), "the text's label reaches past the box");
        QVERIFY(box.width() <= scherm.width());
        QVERIFY2(teller.aantal < 5,
                 qPrintable(QStringLiteral("%1 layout requests in half a second").arg(teller.aantal)));
    }
};

QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
