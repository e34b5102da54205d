// The fit of a design to its window: the band around the design size that shows it unscaled, and
// that laying out one window never reaches into another.
#include <QFont>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include "ui/Scale.h"

class tst_Scale : public QObject
{
    Q_OBJECT
private slots:
    // The main screen's design of 801 x 561: within 2 % of it either way the design stands as drawn.
    void designSizeSnapsWithinTwoPercent_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("snapped");
        QTest::newRow("design size") << QSize(801, 561) << true;
        QTest::newRow("larger, inside the band") << QSize(817, 572) << true;
        QTest::newRow("larger, outside the band") << QSize(818, 573) << false;
        QTest::newRow("smaller, inside the band") << QSize(785, 550) << true;
        QTest::newRow("smaller, outside the band") << QSize(784, 549) << false;
        QTest::newRow("only wider: the height decides") << QSize(1600, 561) << true;
    }
    void designSizeSnapsWithinTwoPercent()
    {
        QFETCH(QSize, client);
        QFETCH(bool, snapped);
        const scale::Fit p = scale::fit(client, {801, 561});
        QCOMPARE(p == scale::Fit{}, snapped);
        if (!snapped) QVERIFY(std::abs(p.s - 1.0) >= 0.02);
    }

    // A window that is a child of the one laid out (as a help screen is of the main screen) keeps
    // its own sizes and fonts.
    void layoutStaysInItsOwnWindow()
    {
        QWidget main;
        auto* own = new QLabel(QStringLiteral("a"), &main);
        scale::place(own, QRect(150, 150, 1500, 300));
        auto* other = new QWidget(&main, Qt::Window);
        auto* theirs = new QLabel(QStringLiteral("b"), other);
        QFont f = theirs->font();
        f.setPointSize(12);
        theirs->setFont(f);
        scale::place(theirs, QRect(150, 150, 1500, 300));
        scale::layOut(other, {1.0, {}});
        const QRect before = theirs->geometry();
        const int pixelsBefore = theirs->font().pixelSize();

        scale::layOut(&main, {0.5, {}});

        QCOMPARE(own->geometry(), QRect(5, 5, 50, 10));
        QCOMPARE(theirs->geometry(), before);
        QCOMPARE(theirs->font().pixelSize(), pixelsBefore);
    }

    // The marks of options and check boxes and the scroll bars grow with a scaled window, and stay
    // as the style draws them in a window at design size.
    void styleGrowsWithTheWindow_data()
    {
        QTest::addColumn<int>("metric");
        QTest::newRow("check box mark") << int(QStyle::PM_IndicatorWidth);
        QTest::newRow("option mark") << int(QStyle::PM_ExclusiveIndicatorHeight);
        QTest::newRow("scroll bar") << int(QStyle::PM_ScrollBarExtent);
    }
    void styleGrowsWithTheWindow()
    {
        QFETCH(int, metric);
        scale::installStyle();
        const auto m = QStyle::PixelMetric(metric);
        QWidget designSize, doubled;
        scale::layOut(&doubled, scale::Fit{2.0, {}});
        auto* plain = new QScrollBar(&designSize);
        auto* large = new QScrollBar(&doubled);
        const int base = QApplication::style()->pixelMetric(m, nullptr, plain);
        QVERIFY(base > 0);
        QCOMPARE(QApplication::style()->pixelMetric(m, nullptr, large), 2 * base);
    }
};

QTEST_MAIN(tst_Scale)
#include "tst_scale.moc"
