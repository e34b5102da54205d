// The parents' view on an offscreen window: the grown-ups' gate, and the figures of a store made
// from a small fixture in its list, table and labels; deleting after a confirmation.
#include "history/AnswerStore.h"
#include "history/FigureChart.h"
#include "history/ParentGate.h"
#include "history/ParentView.h"
#include "history/SkillChart.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "support/MadeAnswers.h"
#include "support/ScriptedDialogs.h"
#include "ui/Desktop.h"
#include "ui/Looks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// The prompts of the input boxes asked, in order.
QStringList promptsOf(const ScriptedDialogs& dialogs)
{
    // Message boxes are passed over, so the number of prompts is the number of times something had
    // to be typed.
    QStringList prompts;
    for (const DialogCall& c : dialogs.calls)
        if (c.isInput) prompts << c.text;
    return prompts;
}

// The sum the prompt asks for, read back from its Dutch words.
int sumIn(const QString& prompt)
{
    // Cutting at the question mark keeps it from sticking to the last number word. Words that are
    // no number from 0 to 20 add nothing, so the words for 7 and 8 in a prompt give 15 whatever
    // stands around them.
    int sum = 0;
    for (const QString& w : prompt.section(QLatin1Char('?'), 0, 0).split(QLatin1Char(' ')))
        for (int n = 0; n <= 20; ++n)
            if (w == parentgate::word(n)) sum += n;
    return sum;
}

using made::answer;

} // namespace

// Each test runs on a new store filled by init() and builds its own view on it, then works the
// real buttons, lists and tabs and compares what the widgets show with what the store holds.
// ScriptedDialogs stands in for the message and input boxes: a test queues its answers before the
// click that brings a box up, and counts the calls afterwards.
class tst_ParentView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared with the view, as its constructor asks, so a test can still question the store after
    // the view has changed it.
    std::shared_ptr<AnswerStore> m_store;
    // Everything in the fixture is dated from this day. A test that looks at figures by day has to
    // pass it to setToday(), or the view would not count back from the same day.
    const QDate m_today{2026, 3, 10};

private slots:
    // Runs once, before any widget is made. The cast succeeds because QTEST_MAIN creates a
    // QApplication for a test with widgets.
    void initTestCase() { desktop::prepare(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // Anna: a numbers series of three (two right) yesterday, one of two (one right) today, and a
    // letters series; Bram played earlier.
    void init()
    {
        // init() runs before every test and every data row. The counter gives each its own folder,
        // so no answers, choices or locks are left over from the one before.
        static int n = 0;
        m_store =
            std::make_shared<AnswerStore>(m_dir.filePath(QStringLiteral("%1/antwoorden.sqlite").arg(++n)));
        const QDateTime yesterday(m_today.addDays(-1), QTime(17, 0)), today(m_today, QTime(9, 30));
        const QString anna = QStringLiteral("Anna"), bram = QStringLiteral("Bram");
        // The last argument is the place in the series, and going back to 1 starts a new one.
        // Anna's places 1, 2, 3, then 1, 2, then 1 make the three series the tests count.
        QVERIFY(m_store->record(bram, answer(Kind::Numbers, false, 6, true, 2, yesterday.addDays(-3)), 1));
        // The seconds of Anna's five numbers answers are 2, 4, 3, 6 and 5: 20 in all, the 4,0 on
        // average that the view must show.
        QVERIFY(m_store->record(anna, answer(Kind::Numbers, false, 7, true, 2, yesterday), 1));
        QVERIFY(m_store->record(anna, answer(Kind::Numbers, false, 12, false, 4, yesterday.addSecs(10)), 2));
        QVERIFY(m_store->record(anna, answer(Kind::Numbers, false, 8, true, 3, yesterday.addSecs(20)), 3));
        QVERIFY(m_store->record(anna, answer(Kind::Numbers, false, 12, false, 6, today), 1));
        QVERIFY(m_store->record(anna, answer(Kind::Numbers, false, 9, true, 5, today.addSecs(10)), 2));
        // This is Anna's latest answer, so her view opens on letters, and tests about numbers have
        // to click that option first.
        QVERIFY(m_store->record(anna, answer(Kind::Letters, false, 4, false, 9, today.addSecs(60)), 1));
    }
    void cleanup() { m_store.reset(); }

    // The sum is drawn anew and is not known when the rows are made, so they hold a pattern that
    // is filled in once the question has been asked.
    void gate_data()
    {
        QTest::addColumn<QString>("typed"); // "sum" stands for the right answer
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << "sum" << true;
        QTest::newRow("right, with spaces") << " sum " << true;
        QTest::newRow("one off") << "sum+1" << false;
        QTest::newRow("in words") << "words" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void gate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        auto dialogs = std::make_shared<ScriptedDialogs>();
        // This is called while the box is up, which is the first moment the question can be read.
        // It works out the sum from the prompt and queues the reply that same box then takes.
        dialogs->onCall = [&](const DialogCall& box) {
            const int sum = sumIn(box.text);
            if (typed == QLatin1String("words"))
                dialogs->inputs << parentgate::word(sum);
            else if (typed == QLatin1String("sum+1"))
                dialogs->inputs << QString::number(sum + 1);
            else
                dialogs->inputs << QString(typed).replace(QLatin1String("sum"), QString::number(sum));
        };
        SeededRandom random(42);
        // The guarded pointer holds either the opened view or null, and would turn null by itself
        // if the view were deleted elsewhere.
        QPointer<ParentView> view = ParentView::openBehindGate(nullptr, m_store, dialogs, random);
        const QStringList prompts = promptsOf(*dialogs);
        // A wrong answer ends it: the gate does not ask a second time.
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.front().startsWith(QStringLiteral("Hoeveel is ")), qPrintable(prompts.front()));
        // Even the smallest sum is 12 or more, so no question can be answered by counting on ten
        // fingers.
        QVERIFY(sumIn(prompts.front()) >= 12);
        QCOMPARE(!view.isNull(), opens);
        // Looks among the real windows as well, because a null result alone would not reveal a
        // view that was made and left open.
        const bool anyView = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<ParentView*>(w)) return true;
            return false;
        }();
        QCOMPARE(anyView, opens);
        // The view was opened without a parent, so nothing else deletes it. Where the gate stayed
        // shut this deletes a null pointer, which does nothing.
        delete view;
    }

    // The question changes from one time to the next.
    void gateAsksAnotherSum()
    {
        // The seed makes the twenty questions the same on every run, so the check on how many
        // differ cannot fail by chance.
        SeededRandom random(7);
        QSet<QString> asked;
        for (int i = 0; i < 20; ++i)
            asked.insert(parentgate::make(random).text);
        QVERIFY(asked.size() > 5);
    }

    void showsTheChosenChildsFigures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows"); // answers|right|% per series, the latest first
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("missed");
        // Today's series comes first, with one right of two. Yesterday's has two right of three,
        // 66.7 percent, shown as 67. The 12 was missed once in each.
        QTest::newRow("numbers") << 0 << QStringList{"2|1|50", "3|2|67"}
                                 << "Gemiddeld 4,0 s per antwoord (5 antwoorden)"
                                 << "12: 2 keer";
        // One answer takes the singular "antwoord" where the row above has "antwoorden", and the
        // missed value is named as a letter.
        QTest::newRow("letters") << 1 << QStringList{"1|0|0"} << "Gemiddeld 9,0 s per antwoord (1 antwoord)"
                                 << "d: 1 keer";
    }
    void showsTheChosenChildsFigures()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        QFETCH(QString, average);
        QFETCH(QString, missed);
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        // Without this the day chart would end on the real date and the fixture would drop out of
        // its four weeks.
        view.setToday(m_today);
        view.resize(1366, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The child who played last stands on top and is chosen at once. Here that is also the
        // order of the alphabet; opensOnWhatTheChildPlayedLast tells the two apart.
        QCOMPARE(view.ui().childList->count(), 2);
        QCOMPARE(view.ui().childList->item(0)->text(), QStringLiteral("Anna"));
        QCOMPARE(view.ui().childList->item(1)->text(), QStringLiteral("Bram"));
        QCOMPARE(view.ui().childList->currentRow(), 0);
        (kind == 0 ? view.ui().numbersOption : view.ui().lettersOption)->click();

        QStringList got;
        // Column 0 is left out of the comparison; columns 1 to 3 hold the answers, how many were
        // right and the percentage.
        for (int r = 0; r < view.ui().seriesTable->rowCount(); ++r)
            got << QStringLiteral("%1|%2|%3")
                       .arg(view.ui().seriesTable->item(r, 1)->text(),
                            view.ui().seriesTable->item(r, 2)->text(),
                            view.ui().seriesTable->item(r, 3)->text());
        QCOMPARE(got, rows);
        QCOMPARE(view.ui().averageLabel->text(), average);
        QCOMPARE(view.ui().missedLabel->text(), missed);
        QCOMPARE(view.ui().shareChart->values().size(), rows.size());
        QCOMPARE(view.ui().dayChart->values().size(), ParentView::Weeks * 7);
        if (kind == 0) {
            // The chart has 28 days, oldest first, so positions 26 and 27 are yesterday and today,
            // with one numbers series each. Anna's letters series of today must not be counted
            // here.
            QCOMPARE(view.ui().dayChart->values().mid(26), (QList<double>{1, 1}));
            QCOMPARE(view.ui().dayChart->accessibleDescription(),
                     QStringLiteral("2 reeksen op 2 dagen van de laatste 4 weken"));
        }
        QVERIFY(view.ui().errorLabel->text().isEmpty());

        // Against the clock Anna has not played; Bram's one series shows when he is chosen.
        view.ui().clockOption->click();
        QCOMPARE(view.ui().seriesTable->rowCount(), 0);
        view.ui().noClockOption->click();
        view.ui().numbersOption->click();
        view.ui().childList->setCurrentRow(1);
        QCOMPARE(view.ui().seriesTable->rowCount(), 1);
        // Bram's only answer was right, one of one.
        QCOMPARE(view.ui().seriesTable->item(0, 3)->text(), QStringLiteral("100"));
    }

    // The view opens on the kind and clock a child played last, and follows the child chosen.
    void opensOnWhatTheChildPlayedLast()
    {
        // Cas plays at 18:00, after Anna's last answer of 9:31 that day. He therefore comes before
        // her in the list although his name sorts after hers.
        QVERIFY(m_store->record(QStringLiteral("Cas"),
                                answer(Kind::Numbers, true, 3, true, 2, QDateTime(m_today, QTime(18, 0))),
                                1));
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        view.setToday(m_today);
        // Reads the widgets anew at each call, so the same line can be compared after every change
        // of child.
        const auto shown = [&] {
            return QStringLiteral("%1 %2 %3 rows")
                .arg(view.ui().numbersOption->isChecked() ? "getallen" : "letters",
                     view.ui().clockOption->isChecked() ? "klok" : "zonder")
                .arg(view.ui().seriesTable->rowCount());
        };
        QCOMPARE(view.ui().childList->item(0)->text(), QStringLiteral("Cas"));
        QCOMPARE(shown(), QStringLiteral("getallen klok 1 rows"));
        // Only the list is touched, not the options: the kind and the clock must follow the child
        // by themselves.
        view.ui().childList->setCurrentRow(1); // Anna: letters last
        QCOMPARE(shown(), QStringLiteral("letters zonder 1 rows"));
        view.ui().childList->setCurrentRow(2); // Bram: numbers
        QCOMPARE(shown(), QStringLiteral("getallen zonder 1 rows"));
    }

    // Every text of the view grows with the window, the table's header too, also when the view
    // opens large at once, as it does maximised.
    void textGrowsWithTheWindow()
    {
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        const QSize design(900, 592);
        // Opening at three times the design size comes first, so that a view which only scales on
        // a later resize, starting from a wrong base, is caught too.
        view.resize(design * 3);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Gives the font size in pixels of each named widget that is visible at the given window
        // size. The events have to be processed first, or sizes from before the resize could be
        // measured.
        const auto pixels = [&](QSize size) {
            view.resize(size);
            QCoreApplication::processEvents();
            QMap<QString, int> px;
            for (QWidget* w : view.findChildren<QWidget*>())
                if (w->isVisible() && !w->objectName().isEmpty())
                    px[w->objectName()] = QFontInfo(w->font()).pixelSize();
            px[QStringLiteral("header")] =
                QFontInfo(view.ui().seriesTable->horizontalHeader()->font()).pixelSize();
            // The space between a heading and what it heads grows with them, not more.
            const QWidget* title = view.findChild<QWidget*>(QStringLiteral("childTitle"));
            // QRect::bottom() is the last row inside the rectangle, so two widgets that touch give
            // 1, not 0. That matters because this number is divided by below.
            px[QStringLiteral("space under a heading")] =
                view.ui().childList->geometry().top() - title->geometry().bottom();
            return px;
        };
        // The two are measured in the order written, large and then small, so the view also has to
        // shrink back properly.
        const QMap<QString, int> large = pixels(design * 3), small = pixels(design);
        // Guards the loop below, which would pass without checking anything if no widgets were
        // found.
        QVERIFY(small.size() > 10);
        QVERIFY2(small.value(QStringLiteral("space under a heading")) <=
                     small.value(QStringLiteral("childTitle")),
                 "at the design size, a heading stands right above what it heads");
        for (auto it = small.cbegin(); it != small.cend(); ++it) {
            // The window grows three times; the margin leaves room for rounding to whole pixels.
            // From 13 pixels, 33 still passes and 32 does not. A widget found only at the small
            // size counts as 0 and fails.
            const double grown = double(large.value(it.key())) / it.value();
            QVERIFY2(grown > 2.5 && grown < 3.5, qPrintable(QStringLiteral("%1: %2 px, then %3 px")
                                                                .arg(it.key())
                                                                .arg(it.value())
                                                                .arg(large.value(it.key()))));
        }
    }

    // "Wat kent Anna al?": every value of the kind with its chance and where the child stands, in
    // the chart, the table and words for a screen reader; "op maat" kept for each child apart.
    void whatTheChildKnows()
    {
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        view.resize(1366, 768);
        view.show();
        // Page 1 holds what the child knows. It has to be the current page, since widgets on the
        // other pages are not shown and could not be clicked as a user would.
        view.ui().tabs->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.ui().numbersOption->click();
        QCOMPARE(view.ui().tabs->tabText(1), QStringLiteral("Wat kent Anna al?"));
        const QTableWidget* t = view.ui().skillTable;
        // The values that can be hidden among the numbers run from 4 to 15, twelve in all, with
        // one row each.
        QCOMPARE(t->rowCount(), 12);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("4"));
        QCOMPARE(t->item(11, 0)->text(), QStringLiteral("15"));
        QCOMPARE(view.ui().skillChart->rows().size(), 12);
        // Asks the chart again at each call, so it also holds after a change of kind or child.
        // Rows start at value 4, so 12 is row 8, the row the table is checked on below.
        const auto rowOf = [&](int value) { return view.ui().skillChart->rows()[value - 4]; };
        // Anna missed 12 twice and got 7, 8 and 9 right; 4 she never met.
        QVERIFY(rowOf(7).chance > rowOf(12).chance);
        QCOMPARE(rowOf(12).practised, 2);
        QCOMPARE(t->item(8, 3)->text(), QStringLiteral("2"));
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("nog niet geoefend"));
        // Table and chart must agree after rounding: a chance of 0.734 reads "73 %".
        QCOMPARE(t->item(3, 1)->text(), QStringLiteral("%1 %").arg(qRound(rowOf(7).chance * 100)));
        QVERIFY(!view.ui().skillChart->accessibleDescription().isEmpty());
        view.ui().lettersOption->click();
        // The letters run from d, the 4th, to u, the 21st: eighteen rows.
        QCOMPARE(t->rowCount(), 18);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("d"));
        QCOMPARE(t->item(17, 0)->text(), QStringLiteral("u"));

        QVERIFY(!view.ui().adaptiveCheck->isChecked() && view.ui().adaptiveCheck->isEnabled());
        // The click goes near the left edge, on the box itself. In the middle of a wide check box
        // it could land beyond the text, where Qt does not react.
        QTest::mouseClick(view.ui().adaptiveCheck, Qt::LeftButton, {},
                          QPoint(5, view.ui().adaptiveCheck->height() / 2));
        QVERIFY(m_store->isAdaptive(QStringLiteral("Anna")));
        QVERIFY(!m_store->isAdaptive(QStringLiteral("Bram")));
        // Showing Bram clears the tick, and that must not be stored as if someone had clicked.
        // Going back to Anna proves it: her choice is still on.
        view.ui().childList->setCurrentRow(1);
        QCOMPARE(view.ui().tabs->tabText(1), QStringLiteral("Wat kent Bram al?"));
        QVERIFY(!view.ui().adaptiveCheck->isChecked());
        view.ui().childList->setCurrentRow(0);
        QVERIFY(view.ui().adaptiveCheck->isChecked());

        // While a box of the view waits, a click changes nothing, and the box says so.
        view.setProperty(Dialogs::BoxesUpProperty, 1);
        QTest::mouseClick(view.ui().adaptiveCheck, Qt::LeftButton, {},
                          QPoint(5, view.ui().adaptiveCheck->height() / 2));
        view.setProperty(Dialogs::BoxesUpProperty, 0);
        // Both are checked, because a tick that changed on screen without being stored would
        // mislead the parent.
        QVERIFY(m_store->isAdaptive(QStringLiteral("Anna")));
        QVERIFY(view.ui().adaptiveCheck->isChecked());
    }

    // A name is shown as it was typed: never cut inside a letter, no markup, no shortcut.
    void namesAsTyped_data()
    {
        // The two long names have their cut fall inside one visible letter built from several code
        // points.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tab"); // the tab's title, as it reads
        // Three emoji held together by zero-width joiners, drawn as one picture but eight UTF-16
        // units long. Cutting at a fixed number of units would leave half of the family or a
        // broken character, so the whole picture has to go.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("emoji on the cut")
            << QString(QString(22, QLatin1Char('a')) + family + "bc")
            << QString("Wat kent " + QString(22, QLatin1Char('a')) + QChar(0x2026) + " al?");
        // An e with two combining accents: the cut may not keep the e and lose its accents, so all
        // three go.
        QTest::newRow("accent on the cut")
            << QString(QString(22, QLatin1Char('a')) + "e\u0301\u0301bc")
            << QString("Wat kent " + QString(22, QLatin1Char('a')) + QChar(0x2026) + " al?");
        QTest::newRow("markup") << "<b>Jo</b>"
                                << "Wat kent <b>Jo</b> al?";
        QTest::newRow("ampersand") << "Jan & Piet"
                                   << "Wat kent Jan & Piet al?";
    }
    void namesAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, tab);
        // Played at 10:00, after Anna's last answer that day, so the new name is the first in the
        // list.
        QVERIFY(m_store->record(
            name, answer(Kind::Numbers, false, 7, true, 2, QDateTime(m_today, QTime(10, 0))), 1));
        ParentView view(m_store, std::make_shared<ScriptedDialogs>());
        view.show();
        view.ui().childList->setCurrentRow(0);
        // A tab takes a single & as the mark of a shortcut, so the view has to double it. It is
        // turned back here to compare what a reader sees.
        QCOMPARE(view.ui().tabs->tabText(1).replace(QStringLiteral("&&"), QStringLiteral("&")), tab);
        // The comparison above would also accept a single &, because there is nothing to turn
        // back. Counting shows each one really is doubled: "Jan & Piet" must have two.
        QVERIFY2(view.ui().tabs->tabText(1).count(QLatin1Char('&')) == 2 * tab.count(QLatin1Char('&')),
                 qPrintable(view.ui().tabs->tabText(1)));
        // Left to decide for itself, a QLabel would take "<b>Jo</b>" for rich text and drop the
        // tags.
        QCOMPARE(view.ui().skillTitle->textFormat(), Qt::PlainText);
        QCOMPARE(view.ui().adaptiveNote->textFormat(), Qt::PlainText);
        // The last four characters, " al?", are left off, so the heading need only start with the
        // same, equally shortened name. A label needs no doubled &, hence the comparison with the
        // plain text.
        QVERIFY(view.ui().skillTitle->text().startsWith(tab.chopped(4)));
    }

    // Pages of other parts of the program come after the view's own, titled by their window title,
    // made afresh for each view opened.
    void extraPages()
    {
        int made = 0;
        // The view receives a function instead of a widget, since a widget would be gone with the
        // first view. The counter is shared by reference to see when the function is called.
        const ParentView::ExtraPage page = [&made](QWidget* parent) {
            ++made;
            auto* w = new QLabel(parent);
            w->setWindowTitle(QStringLiteral("Schakelaars"));
            return w;
        };
        for (int opened = 1; opened <= 2; ++opened) {
            ParentView view(m_store, std::make_shared<ScriptedDialogs>(), {page});
            // Two pages of the view's own and the extra one after them.
            QCOMPARE(view.ui().tabs->count(), 3);
            QCOMPARE(view.ui().tabs->tabText(2), QStringLiteral("Schakelaars"));
            QCOMPARE(made, opened);
        }
    }

    // A page turned on in an open view comes in at the view's size, once, in place of one of the
    // same name; turned off, it goes, and the view's own pages stay.
    void pageReplacedWhileOpen()
    {
        // The object name is what replacePage() looks for, so both pages carry the same one and
        // differ only in title. The fixed font size gives the view something to scale.
        const auto page = [](const QString& title) {
            auto* w = new QLabel(title);
            w->setObjectName(QStringLiteral("ClassView"));
            w->setWindowTitle(title);
            w->setFont(looks::arial(10));
            return w;
        };
        ParentView view(m_store, std::make_shared<ScriptedDialogs>());
        view.resize(1600, 1000);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int own = view.ui().tabs->count();
        view.replacePage(QStringLiteral("ClassView"), page(QStringLiteral("groep 3")));
        view.replacePage(QStringLiteral("ClassView"), page(QStringLiteral("groep 4")));
        QCOMPARE(view.ui().tabs->count(), own + 1);
        QCOMPARE(view.ui().tabs->tabText(own), QStringLiteral("groep 4"));
        const QWidget* added = view.ui().tabs->widget(own);
        // The page was made with a font for no particular window, yet must match the view's own
        // pages at 1600 by 1000 straight away, without waiting for a next resize.
        QCOMPARE(added->font().pixelSize(), view.ui().tabs->widget(0)->font().pixelSize());
        // A null page means take away. Doing it a second time finds nothing and must leave the
        // other pages alone.
        view.replacePage(QStringLiteral("ClassView"), nullptr);
        QCOMPARE(view.ui().tabs->count(), own);
        view.replacePage(QStringLiteral("ClassView"), nullptr);
        QCOMPARE(view.ui().tabs->count(), own);
    }

    void removeAfterConfirmation_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("all");
        QTest::newRow("this child, no") << false << false;
        QTest::newRow("this child, yes") << true << false;
        QTest::newRow("everyone, no") << false << true;
        QTest::newRow("everyone, yes") << true << true;
    }
    void removeAfterConfirmation()
    {
        QFETCH(bool, yes);
        QFETCH(bool, all);
        auto dialogs = std::make_shared<ScriptedDialogs>();
        // The answer must be queued before the click, because the box is answered while the click
        // is still being handled.
        dialogs->answers << (yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        ParentView view(m_store, dialogs);
        // Nobody is picked in the list first, so "this child" is Anna, whom the view chose on
        // opening.
        QTest::mouseClick(all ? view.ui().removeAllButton : view.ui().removeChildButton, Qt::LeftButton);
        QCOMPARE(dialogs->calls.size(), 1);
        // Refusing leaves both children. Agreeing leaves none when everyone goes, and one, Bram,
        // when only the chosen child does.
        const int left = !yes ? 2 : (all ? 0 : 1);
        QCOMPARE(m_store->children().size(), left);
        QCOMPARE(view.ui().childList->count(), left);
        if (left == 1) QCOMPARE(view.ui().childList->item(0)->text(), QStringLiteral("Bram"));
    }

    // A store that cannot write says so in the view, and offers no deleting.
    void saysWhenNothingIsKept()
    {
        const QString folder = m_dir.filePath(QStringLiteral("bezet/antwoorden.sqlite"));
        // SQLite cannot open a folder as a database, which gives a failing store without depending
        // on file permissions.
        QVERIFY(QDir().mkpath(folder)); // a folder where the file should be
        auto store = std::make_shared<AnswerStore>(folder);
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(store, dialogs);
        QVERIFY(!view.ui().errorLabel->text().isEmpty());
        QCOMPARE(view.ui().errorLabel->text(), store->error());
        QVERIFY(!view.ui().removeAllButton->isEnabled());
        QVERIFY(!view.ui().removeChildButton->isEnabled());
    }

    // A damaged file put aside is named in the view, and "Wis alles" takes it too.
    void damagedCopyIsToldAndWiped()
    {
        const QString path = m_dir.filePath(QStringLiteral("kapot/antwoorden.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // An SQLite file starts with a fixed header, so a page full of x is not recognised as a
        // database.
        damaged.write(QByteArray(4096, 'x'));
        // Closing writes the bytes out and lets go of the file before the store tries to open it
        // and move it away.
        damaged.close();
        auto store = std::make_shared<AnswerStore>(path);
        QVERIFY(!store->putAside().isEmpty());
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(store, dialogs);
        // isVisible() is false for any widget in a window that is not shown, so the notice could
        // not be checked without this.
        view.show();
        QVERIFY(view.ui().noticeLabel->isVisible());
        QVERIFY2(view.ui().noticeLabel->text().contains(QFileInfo(store->putAside()).fileName()) &&
                     view.ui().noticeLabel->text().contains(QStringLiteral("\"Wis alles\"")),
                 qPrintable(view.ui().noticeLabel->text()));
        QVERIFY(view.ui().removeAllButton->isEnabled()); // no child yet, but a copy to wipe
        QTest::mouseClick(view.ui().removeAllButton, Qt::LeftButton);
        QVERIFY(store->damagedCopies().isEmpty());
        QVERIFY(!view.ui().noticeLabel->isVisible());
    }

    // "Exporteren (CSV)…" through the view: what the save dialog gives, with ".csv" added where it
    // has no extension; a file that cannot be written is told.
    void exportThroughTheView_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to a temporary folder; "" cancels
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("told");
        QTest::newRow("with .csv") << "anna.csv"
                                   << "anna.csv" << false;
        QTest::newRow("no extension") << "anna"
                                      << "anna.csv" << false;
        QTest::newRow("cancelled") << ""
                                   << "" << false;
        // A folder that does not exist is not created: the export fails and a box says so.
        QTest::newRow("a folder that is not there") << "weg/anna.csv"
                                                    << "" << true;
    }
    void exportThroughTheView()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, told);
        QTemporaryDir out;
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        QString suggested;
        // Takes the place of the save dialog, which would wait for a user. It keeps the suggested
        // name and returns the chosen path, where an empty one means cancelled.
        view.chooseExportFile = [&](QWidget*, const QString& s) {
            suggested = s;
            return chosen.isEmpty() ? QString() : out.filePath(chosen);
        };
        QTest::mouseClick(view.ui().exportButton, Qt::LeftButton);
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("tovirk-Anna.csv"));
        // Lists everything in the folder instead of looking for one name, so a second file without
        // the extension would be noticed as well.
        QStringList files = QDir(out.path()).entryList(QDir::Files);
        QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty()) {
            QFile f(out.filePath(written));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A hex escape in C++ runs on for as long as hex digits follow. The n of "naam" is
            // none, so \xBF ends there; a header starting with a to f would need the string split.
            QVERIFY(f.readAll().startsWith("\xEF\xBB\xBFnaam;reeks;"));
        }
        QCOMPARE(dialogs->calls.size(), told ? 1 : 0);
        if (told)
            QVERIFY(dialogs->calls.front().text.startsWith(
                QStringLiteral("Het bestand kon niet bewaard worden")));
    }

    // A wipe the database refuses (another program holds it) is told, and nothing is taken away.
    void failedDeleteIsTold()
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_store->path());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // An immediate transaction takes the write lock but lets others read. The view can
        // therefore still fill its list, and only the deleting fails.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        auto dialogs = std::make_shared<ScriptedDialogs>();
        dialogs->answers << Dialogs::Answer::Yes;
        ParentView view(m_store, dialogs);
        QTest::mouseClick(view.ui().removeChildButton, Qt::LeftButton);
        // The first box asks for confirmation, the second tells that it did not work.
        QCOMPARE(dialogs->calls.size(), 2);
        QVERIFY2(dialogs->calls[1].text.contains(QStringLiteral("niet")), qPrintable(dialogs->calls[1].text));
        QCOMPARE(view.ui().childList->count(), 2);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        // Qt warns that a connection is still in use if removeDatabase() is called while a query
        // or a handle refers to it. So the query goes first, then the connection is closed and its
        // handle emptied.
        lock = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Asked again once the lock is gone: the refused deletion was not merely put off, and both
        // children are still stored.
        QCOMPARE(m_store->children().size(), 2);
    }

    void escapeCloses()
    {
        auto dialogs = std::make_shared<ScriptedDialogs>();
        ParentView view(m_store, dialogs);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isVisible());
    }
};

QTEST_MAIN(tst_ParentView)
#include "tst_parent_view.moc"
