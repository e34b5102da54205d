// Two computers of one class and one real server: a child plays on one, the other lists it in the
// class, its practice there learns from those answers too, and a child's data wiped from the view
// is wiped on the server, or the view says plainly that the server refused.
#include "classroom/ClassChildHistory.h"
#include "classroom/ClassConnection.h"
#include "classroom/ClassSender.h"
#include "classroom/ClassView.h"
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "platform/RandomSource.h"
#include "support/MadeAnswers.h"
#include "support/ScriptedDialogs.h"

#include "ClassServerFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QString Klas = QStringLiteral("groep 3");

// One computer of the class: its own program folder with its own store, and its sender.
struct Computer {
    QTemporaryDir folder;
    std::shared_ptr<AnswerStore> store =
        std::make_shared<AnswerStore>(folder.filePath(QStringLiteral("Data/antwoorden.sqlite")));
    ClassSender sender{store->path(), {QStringLiteral("klas"), Klas}, 3000};

    void play(const QString& child, int count, int firstSecond)
    {
        for (int i = 0; i < count; ++i) {
            const QDateTime at = QDateTime(QDate(2026, 3, 10), QTime(9, 0)).addSecs(firstSecond + i * 5);
            QVERIFY(store->record(child, made::answer(Kind::Numbers, false, 4 + i % 6, i % 4 != 0, 2.0, at),
                                  i % 10 + 1));
        }
        sender.poke();
    }
};
} // namespace

class tst_ClassView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        if (!m_fixture.start(why)) QSKIP(qPrintable(why));
    }
    void init() { m_fixture.clear(); }

    void childOfOneComputerOnTheOther();
    void serverGivesBackWhatWasSent_data();
    void serverGivesBackWhatWasSent();
    void removingAChild_data();
    void removingAChild();

private:
    ClassServerFixture m_fixture;
};

void tst_ClassView::childOfOneComputerOnTheOther()
{
    Computer a, b;
    a.sender.start();
    b.sender.start();
    a.play(QStringLiteral("Sanne"), 12, 0);
    b.play(QStringLiteral(" sanne"), 3, 600); // the same child, typed otherwise
    b.play(QStringLiteral("Bram"), 4, 900);
    QTRY_COMPARE_WITH_TIMEOUT(a.store->unsentCount(), 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(b.store->unsentCount(), 0, 10000);

    // B's view lists the child who played on A, as one child with both spellings.
    ClassView view({QStringLiteral("klas"), Klas}, b.store, std::make_shared<ScriptedDialogs>());
    QSignalSpy loaded(&view, &ClassView::loaded);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(view.children().size(), 2);
    const classanswers::ChildSummary sanne = view.children().at(1);
    QCOMPARE(sanne.key, QStringLiteral("sanne"));
    QCOMPARE(sanne.answers, 15);
    QCOMPARE(view.ui().classTable->rowCount(), 2);
    QCOMPARE(view.ui().classTable->item(1, 0)->text(), QStringLiteral("Sanne"));
    QVERIFY(!view.ui().noteLabel->isHidden());
    QVERIFY2(view.ui().noteLabel->text().contains(QLatin1String("Sanne")) &&
                 view.ui().noteLabel->text().contains(QLatin1String(" sanne")),
             qPrintable(view.ui().noteLabel->text()));

    // B's practice for the child learns from every answer, each once.
    ClassChildHistory history({QStringLiteral("klas"), Klas}, *b.store);
    SeededRandom random(1);
    ChildPractice practice(b.store.get(), random);
    practice.setHistory([&history](const QString& child) { return history.answersOf(child); });
    practice.setChild(QStringLiteral("SANNE"));
    QCOMPARE(practice.model(Kind::Numbers).answered(), 15);
    const QList<StoredAnswer> all =
        a.store->answersOf(QStringLiteral("Sanne")) + b.store->answersOf(QStringLiteral(" sanne"));
    QCOMPARE(practice.model(Kind::Numbers),
             ChildPractice::rebuild(classanswers::unite(all, {}), Kind::Numbers));
}

// Every field of every answer comes back from the server as it was kept, whatever child, series
// or answer came in the row before (answers of children taking turns, a name beyond ASCII, seconds
// a float does not hold exactly), also when only what practice needs is read.
void tst_ClassView::serverGivesBackWhatWasSent_data()
{
    QTest::addColumn<ClassConnection::Fields>("fields");
    QTest::newRow("all") << ClassConnection::Fields::All;
    QTest::newRow("practice") << ClassConnection::Fields::Practice;
}

void tst_ClassView::serverGivesBackWhatWasSent()
{
    QFETCH(ClassConnection::Fields, fields);
    Computer a, b;
    a.sender.start();
    b.sender.start();
    a.play(QStringLiteral("Sanne"), 12, 0);
    a.play(QStringLiteral("Zoë"), 12, 2);
    b.play(QStringLiteral("Bram"), 7, 1);
    Answer late =
        made::answer(Kind::Letters, true, 9, false, 2.3, QDateTime(QDate(2026, 3, 10), QTime(9, 0, 3)));
    late.timedOut = true;
    QVERIFY(b.store->record(QStringLiteral("Bram"), late, 1));
    b.sender.poke();
    QTRY_COMPARE_WITH_TIMEOUT(a.store->unsentCount(), 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(b.store->unsentCount(), 0, 10000);

    QHash<QString, StoredAnswer> kept;
    for (const auto* store : {a.store.get(), b.store.get()})
        for (const ChildEntry& c : store->children())
            for (const StoredAnswer& s : store->answersOf(c.name))
                kept.insert(s.id, s);
    ClassConnection c(QStringLiteral("klas"));
    const auto server = c.answersOfClass(Klas, fields);
    QVERIFY2(server, qPrintable(c.error()));
    QCOMPARE(server->size(), kept.size());
    const bool all = fields == ClassConnection::Fields::All;
    for (const StoredAnswer& got : *server) {
        QVERIFY(kept.contains(got.id));
        const StoredAnswer& s = kept[got.id];
        QCOMPARE(got.child, s.child);
        QCOMPARE(got.seriesId, s.seriesId);
        QCOMPARE(got.kind, s.kind);
        QCOMPARE(got.againstTheClock, s.againstTheClock);
        QCOMPARE(got.sequence.values[3], s.sequence.values[3]);
        QCOMPARE(got.right, s.right);
        QCOMPARE(got.timedOut, s.timedOut);
        QCOMPARE(got.seconds, s.seconds);
        QCOMPARE(got.at, s.at);
        if (!all) continue;
        QCOMPARE(got.seriesStarted, s.seriesStarted);
        QCOMPARE(got.seriesLength, s.seriesLength);
        QCOMPARE(got.sequence.values, s.sequence.values);
        QCOMPARE(got.given, s.given);
    }
}

void tst_ClassView::removingAChild_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<QString>("says");
    QTest::newRow("a class computer may not") << "klas" << 5 << "weigert de gegevens van dit kind te wissen";
    QTest::newRow("the teacher may") << "juf" << 0 << "Klas \"groep 3\": 0 kinderen";
}

void tst_ClassView::removingAChild()
{
    QFETCH(QString, service);
    QFETCH(int, rowsLeft);
    QFETCH(QString, says);
    Computer a;
    a.sender.start();
    a.play(QStringLiteral("Noor"), 5, 0);
    QTRY_COMPARE_WITH_TIMEOUT(a.store->unsentCount(), 0, 10000);

    auto dialogs = std::make_shared<ScriptedDialogs>();
    ClassView view({service, Klas}, a.store, dialogs);
    QSignalSpy loaded(&view, &ClassView::loaded);
    QVERIFY(loaded.wait(10000));
    view.ui().classTable->selectRow(0);
    view.ui().removeChildButton->click();
    if (rowsLeft == 0) QVERIFY(loaded.wait(10000));
    QVERIFY2(view.ui().statusLabel->text().contains(says), qPrintable(view.ui().statusLabel->text()));
    QCOMPARE(m_fixture.rows(), rowsLeft);
    QVERIFY(a.store->answersOf(QStringLiteral("Noor")).isEmpty()); // here they are gone either way
}

QTEST_MAIN(tst_ClassView)
#include "tst_class_view.moc"
