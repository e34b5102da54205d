// Practice aimed at the child on a real history: the switch per child, the model learnt while it
// plays equal to the one rebuilt after a restart or from a history of the old form, the choice of
// the next exercise, and what bad input gets.
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "platform/RandomSource.h"
#include "support/MadeAnswers.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// An answer on the hidden value, as the session makes it.
Answer answer(Kind kind, int hidden, bool right, const QDateTime& at, bool clock = false)
{
    return made::answer(kind, clock, hidden, right, 3, at);
}

// A child playing: every answer kept by the store, then learnt from, as the program does.
void play(AnswerStore& store, ChildPractice& practice, const QString& child, const Answer& a, int position)
{
    const bool kept = store.record(child, a, position);
    practice.answered(a, kept);
    QVERIFY(kept);
}

const QDateTime Monday(QDate(2026, 3, 2), QTime(16, 0));
} // namespace

class tst_ChildPractice : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_files = 0;

    QString fresh() { return m_dir.filePath(QStringLiteral("%1/antwoorden.sqlite").arg(++m_files)); }

private slots:
    // What the child learnt in two sessions, three series of both kinds, is what a restart rebuilds
    // from the history: the history is all there is.
    void modelAfterARestartIsTheModelBefore()
    {
        const QString path = fresh();
        SeededRandom random(3);
        SkillModel numbers, letters;
        {
            AnswerStore store(path);
            ChildPractice practice(&store, random);
            practice.setChild(QStringLiteral("Anna"));
            for (int series = 0; series < 3; ++series) {
                const Kind kind = series == 1 ? Kind::Letters : Kind::Numbers;
                for (int n = 1; n <= 10; ++n)
                    play(store, practice, QStringLiteral("Anna"),
                         answer(kind, 4 + (n * 5 + series) % 12, n % 3 != 0,
                                Monday.addDays(series).addSecs(20 * n), series == 2),
                         n);
            }
            numbers = practice.model(Kind::Numbers);
            letters = practice.model(Kind::Letters);
            QCOMPARE(numbers.answered(), 20);
            QCOMPARE(letters.answered(), 10);
        }
        AnswerStore again(path);
        ChildPractice restarted(&again, random);
        restarted.setChild(QStringLiteral("Anna"));
        QVERIFY(restarted.model(Kind::Numbers) == numbers);
        QVERIFY(restarted.model(Kind::Letters) == letters);
        QVERIFY(ChildPractice::rebuild(again, QStringLiteral("Bram"), Kind::Numbers) ==
                SkillModel(Kind::Numbers));
    }

    // Off, the draw is the program's own; on, the practice chooses inside the kind's range, and
    // the switch is the chosen child's alone.
    void choiceFollowsTheSwitch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("numbers") << int(Kind::Numbers);
        QTest::newRow("letters") << int(Kind::Letters);
    }
    void choiceFollowsTheSwitch()
    {
        QFETCH(int, kind);
        AnswerStore store(fresh());
        SeededRandom random(9);
        ChildPractice practice(&store, random);
        practice.setChild(QStringLiteral("Anna"));
        Settings now;
        now.kind = Kind(kind);
        QCOMPARE(practice.chooseHighest(now), std::nullopt);
        QVERIFY(store.setAdaptive(QStringLiteral("Anna"), true));
        QVERIFY(!store.isAdaptive(QStringLiteral("Bram")));
        for (int n = 0; n < 300; ++n) {
            const std::optional<int> h = practice.chooseHighest(now);
            QVERIFY(h);
            QVERIFY2(*h >= 9 && *h <= reeks::maximum(Kind(kind)), qPrintable(QString::number(*h)));
            play(store, practice, QStringLiteral("Anna"),
                 answer(Kind(kind), *h - 5, n % 4 != 0, Monday.addSecs(30 * n)), n % 10 + 1);
        }
        QVERIFY(store.setAdaptive(QStringLiteral("Anna"), false));
        QCOMPARE(practice.chooseHighest(now), std::nullopt);
    }

    // A child who misses 13 and knows the rest gets 13 far more often than a draw would give it.
    void practisesWhatItMisses()
    {
        AnswerStore store(fresh());
        SeededRandom random(4);
        ChildPractice practice(&store, random);
        practice.setChild(QStringLiteral("Cas"));
        QVERIFY(store.setAdaptive(QStringLiteral("Cas"), true));
        int position = 0;
        QDateTime at = Monday;
        for (int round = 0; round < 4; ++round)
            for (int v = 4; v <= 15; ++v)
                play(store, practice, QStringLiteral("Cas"),
                     answer(Kind::Numbers, v, v != 13, at = at.addSecs(20)), ++position % 10 + 1);
        Settings now;
        now.kind = Kind::Numbers;
        int thirteens = 0;
        for (int n = 0; n < 20; ++n) {
            const int h = *practice.chooseHighest(now);
            thirteens += h == 18;
            play(store, practice, QStringLiteral("Cas"),
                 answer(Kind::Numbers, h - 5, h != 18, at = at.addSecs(20)), n % 10 + 1);
        }
        QVERIFY2(thirteens >= 5, qPrintable(QString::number(thirteens))); // a draw: 20 / 12 ≈ 1.7
    }

    // A history that cannot be read chooses as always; a wipe by a parent starts the child afresh.
    void badHistory()
    {
        SeededRandom random(1);
        Settings now;
        ChildPractice none(nullptr, random);
        none.setChild(QStringLiteral("Anna"));
        QCOMPARE(none.chooseHighest(now), std::nullopt);
        none.answered(answer(Kind::Letters, 7, true, Monday), false);
        QCOMPARE(none.model(Kind::Letters).answered(), 0);

        const QString folder = m_dir.filePath(QStringLiteral("bezet/antwoorden.sqlite"));
        QVERIFY(QDir().mkpath(folder)); // a folder where the file should be
        AnswerStore refused(folder);
        QVERIFY(!refused.writable());
        ChildPractice unread(&refused, random);
        unread.setChild(QStringLiteral("Anna"));
        QVERIFY(!refused.setAdaptive(QStringLiteral("Anna"), true));
        QCOMPARE(unread.chooseHighest(now), std::nullopt);

        AnswerStore store(fresh());
        ChildPractice practice(&store, random);
        practice.setChild(QStringLiteral("Anna"));
        QVERIFY(store.setAdaptive(QStringLiteral("Anna"), true));
        for (int n = 1; n <= 5; ++n)
            play(store, practice, QStringLiteral("Anna"), answer(Kind::Letters, 7, false, Monday.addSecs(n)),
                 n);
        QVERIFY(store.removeChild(QStringLiteral("Anna")));
        QVERIFY(!store.isAdaptive(QStringLiteral("Anna"))); // the choice went with the child
        QVERIFY(store.setAdaptive(QStringLiteral("Anna"), true));
        now.kind = Kind::Letters;
        QVERIFY(practice.chooseHighest(now));
        QVERIFY(practice.model(Kind::Letters) == SkillModel(Kind::Letters));
    }

    // An answer the store could not keep (another program held the database) is not learnt from,
    // and the next one goes to the series the store files it under: the model the game chooses by is
    // the one a restart rebuilds.
    void aFailedSaveIsNotLearnt()
    {
        const QString path = fresh();
        AnswerStore store(path);
        SeededRandom random(5);
        ChildPractice practice(&store, random);
        practice.setChild(QStringLiteral("Anna"));
        QDateTime at = Monday;
        for (int n = 1; n <= 4; ++n)
            play(store, practice, QStringLiteral("Anna"),
                 answer(Kind::Numbers, 6 + n, n != 2, at = at.addSecs(20)), n);
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            const Answer lost = answer(Kind::Numbers, 15, false, at = at.addSecs(20));
            const bool kept = store.record(QStringLiteral("Anna"), lost, 5);
            QVERIFY(!kept);
            practice.answered(lost, kept);
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        for (int n = 6; n <= 8; ++n)
            play(store, practice, QStringLiteral("Anna"), answer(Kind::Numbers, n, true, at = at.addSecs(20)),
                 n);
        QCOMPARE(practice.model(Kind::Numbers).answered(), 7);
        QVERIFY(practice.model(Kind::Numbers) ==
                ChildPractice::rebuild(store, QStringLiteral("Anna"), Kind::Numbers));
    }

    // Any name is one child like any other.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << "\"Jo'ep\"; DROP TABLE series; --";
        QTest::newRow("500 characters") << QString(500, QLatin1Char('z'));
        QTest::newRow("only spaces") << "   ";
    }
    void names()
    {
        QFETCH(QString, name);
        AnswerStore store(fresh());
        SeededRandom random(2);
        ChildPractice practice(&store, random);
        practice.setChild(name);
        QVERIFY(store.setAdaptive(name, true));
        QVERIFY(!store.isAdaptive(QStringLiteral("Anna")));
        play(store, practice, name, answer(Kind::Numbers, 9, true, Monday), 1);
        QCOMPARE(ChildPractice::rebuild(store, name, Kind::Numbers), practice.model(Kind::Numbers));
        Settings now;
        now.kind = Kind::Numbers;
        QVERIFY(practice.chooseHighest(now));
        QCOMPARE(store.children().size(), 1);
    }

    // A history of the first form (no per-child choices yet) is brought up to date and keeps every
    // answer; the model learnt from it is the same.
    void historyOfTheFirstForm()
    {
        const QString path = fresh();
        QDir().mkpath(QFileInfo(path).path());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(
                QStringLiteral("CREATE TABLE series (id INTEGER PRIMARY KEY, child TEXT NOT NULL, started "
                               "INTEGER NOT NULL, kind INTEGER NOT NULL, clock INTEGER NOT NULL, length "
                               "INTEGER NOT NULL)")));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, series INTEGER NOT "
                                          "NULL REFERENCES series (id), at "
                                          "INTEGER NOT NULL, v0 INTEGER NOT NULL, v1 INTEGER NOT NULL, v2 "
                                          "INTEGER NOT NULL, v3 INTEGER NOT "
                                          "NULL, v4 INTEGER NOT NULL, v5 INTEGER NOT NULL, v6 INTEGER NOT "
                                          "NULL, v7 INTEGER NOT NULL, v8 INTEGER "
                                          "NOT NULL, given TEXT NOT NULL, right INTEGER NOT NULL, timed_out "
                                          "INTEGER NOT NULL, seconds REAL NOT "
                                          "NULL)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO series VALUES (1, 'Anna', 0, 0, 0, 10)")));
            for (int n = 0; n < 3; ++n)
                QVERIFY(q.exec(
                    QStringLiteral("INSERT INTO answers (series, at, v0, v1, v2, v3, v4, v5, v6, v7, v8, "
                                   "given, right, timed_out, seconds) VALUES (1, %1, 4, 5, 6, %2, 8, 9, "
                                   "10, 11, 12, 'x', %3, 0, 2.5)")
                        .arg(1000 * n)
                        .arg(7 + n)
                        .arg(n % 2)));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=1")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        AnswerStore store(path);
        QVERIFY2(store.writable(), qPrintable(store.error()));
        QVERIFY(store.putAside().isEmpty());
        QCOMPARE(store.answersOf(QStringLiteral("Anna")).size(), 3);
        const QList<Attempt> attempts = store.attemptsOf(QStringLiteral("Anna"), Kind::Numbers);
        QCOMPARE(attempts.size(), 3);
        QCOMPARE(attempts[2].value, 9);
        QCOMPARE((QList<bool>{attempts[0].right, attempts[1].right, attempts[2].right}),
                 (QList<bool>{false, true, false}));
        QVERIFY(store.setAdaptive(QStringLiteral("Anna"), true));
        QVERIFY(AnswerStore(path).isAdaptive(QStringLiteral("Anna")));
    }
};

QTEST_GUILESS_MAIN(tst_ChildPractice)
#include "tst_child_practice.moc"
