// The history of answers on real SQLite files: what goes in comes out, series, deleting, a process
// killed while it writes, damaged and foreign files, and a database that cannot be written.
#include "history/AnswerStore.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/StderrOf.h"

namespace
{

// Builds an answer whose expected value is taken from its own sequence with hidden(kind), so a
// caller picks just the settings and the given text. The default moment is fixed and carries 250
// milliseconds, so a store that rounded times to whole seconds would fail the comparison of at.
// Calls that leave it out share that one moment.
Answer answer(Kind kind, bool clock, int length, int highest, const QString& given, bool right,
              bool timedOut = false, double seconds = 2.5,
              const QDateTime& at = QDateTime(QDate(2026, 3, 10), QTime(9, 15, 30, 250)))
{
    Answer a;
    a.kind = kind;
    a.againstTheClock = clock;
    a.seriesLength = length;
    a.sequence = reeks::make(highest);
    a.expected = a.sequence.hidden(kind);
    a.given = given;
    a.right = right;
    a.timedOut = timedOut;
    a.seconds = seconds;
    a.at = at;
    return a;
}

// A missing file, an unreadable one and an empty one give the same empty result. A caller that
// must tell them apart needs a check of its own, as readOnlyBehaviour does with QFileInfo::exists.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, since WriteOnly truncates. A failure ends the test program through
// qFatal, because a test that went on with a half-written file would judge the wrong bytes.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// SQLite's own full check, on a connection of its own.
QString integrity(const QString& path)
{
    // Stays empty when the database cannot be opened, so a caller that compares it with "ok" fails
    // in that case too.
    QString verdict;
    {
        // The connection and the query live in this inner block because Qt wants no object using a
        // connection to be left when removeDatabase is called below. The name "check" is then free
        // for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                verdict = q.value(0).toString();
            else
                verdict = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return verdict;
}

// The child of killWhileWriting: records answers numbered from first on, and says each number once
// record() has returned true. It runs until it is killed.
int writer(const QString& path, int first)
{
    AnswerStore store(path);
    for (int n = first; n < first + 1000000; ++n) {
        // The given text is the number itself, which is how killWhileWriting recognises the answer
        // later. The position runs from 1 to 10 and starts over: with first = 40, number 49 gets
        // position 10 and number 50 gets position 1.
        const Answer a = answer(Kind::Numbers, n % 2 == 0, 10, 9 + n % 12, QString::number(n), n % 3 == 0,
                                false, 1.0, QDateTime::currentDateTime());
        if (!store.record(QStringLiteral("Kind"), a, (n - first) % 10 + 1)) return 1;
        const QByteArray line = QByteArray::number(n) + '\n';
        // A direct write, not a buffered one: once it returns, the number is in the pipe and
        // survives the kill. As it comes after record(), a number that was said stands for an
        // answer reported as kept, while the last answer kept may still be unsaid.
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size()) return 2;
    }
    return 0;
}

// What a store that cannot write does in folder (made read-only by the caller): an empty text
// when all is as it should be, else what was wrong.
QString readOnlyBehaviour(const QString& folder, bool fileExists)
{
    const QString path = QDir(folder).filePath(AnswerStore::FileName);
    const QByteArray before = bytesOf(path);
    bool first = true, second = true;
    bool writable = true;
    QString error;
    int kept = -1;
    // The store's whole life falls inside the capture, from opening to destruction. Two answers
    // are recorded so that the newline count below shows the complaint coming once, not again for
    // the second failed answer.
    const QByteArray said = stderrOf([&] {
        AnswerStore store(path);
        writable = store.writable();
        error = store.error();
        first = store.record(QStringLiteral("Anna"),
                             answer(Kind::Numbers, false, 10, 12, QStringLiteral("9"), true));
        second = store.record(QStringLiteral("Anna"),
                              answer(Kind::Numbers, false, 10, 13, QStringLiteral("1"), false));
        kept = int(store.answersOf(QStringLiteral("Anna")).size());
    });
    // Trouble is handed back as text and not through QVERIFY, because this may run in a forked
    // child whose test results the parent would not see. The first mismatch found is the one
    // reported.
    if (writable) return QStringLiteral("writable() says true");
    if (error.isEmpty()) return QStringLiteral("no error text");
    if (first || second) return QStringLiteral("record() said true");
    if (said.count('\n') != 1) return QStringLiteral("stderr: ") + QString::fromLocal8Bit(said);
    // Exactly 1 is right: the answer the caller kept beforehand, without the two refused here. The
    // starting value -1 cannot be mistaken for a count.
    if (fileExists && kept != 1) return QStringLiteral("the answer already kept was not read: %1").arg(kept);
    // "Op maat" cannot be switched off now: it is off, for the view and the game alike.
    if (AnswerStore(path).isAdaptive(QStringLiteral("Anna"))) return QStringLiteral("op maat still on");
    if (bytesOf(path) != before) return QStringLiteral("the file changed");
    if (!fileExists && QFileInfo::exists(path)) return QStringLiteral("a file appeared");
    return QString();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row. Tests share m_dir but take separate numbered
// folders from it through fresh(), so a file left by one row is not met by the next.
class tst_AnswerStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives a new path at each call, first .../1/Data/antwoorden.sqlite, then
    // .../2/Data/antwoorden.sqlite, so a test calls it once and keeps the result. It creates no
    // folder: tests that put a file there before opening a store call mkpath themselves.
    QString fresh(const QString& name = QStringLiteral("Data/antwoorden.sqlite")) const
    {
        static int n = 0;
        return m_dir.filePath(QStringLiteral("%1/").arg(++n) + name);
    }

private slots:
    void pathBesideTheScoreFile()
    {
        QCOMPARE(AnswerStore::pathBeside(QStringLiteral("/opt/tovirk/Data/scores1.dat")),
                 QStringLiteral("/opt/tovirk/Data/antwoorden.sqlite"));
    }

    // The name column is what is passed to record(), child is the name under which the answer must
    // be found again. They differ in the row with an empty name.
    void answerComesBackAsRecorded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<double>("seconds");

        const int numbers = int(Kind::Numbers), letters = int(Kind::Letters);
        QTest::newRow("numbers, right")
            << "Anna"
            << "Anna" << numbers << false << 10 << 12 << "7" << true << false << 3.25;
        QTest::newRow("numbers, clock, timed out")
            << "Bram"
            << "Bram" << numbers << true << 20 << 20 << "" << false << true << 7.0;
        QTest::newRow("letters, wrong")
            << "Chloë"
            << "Chloë" << letters << false << 30 << 26 << "q" << false << false << 12.125;
        QTest::newRow("letters, clock, right")
            << "Daan"
            << "Daan" << letters << true << 10 << 9 << "d" << true << false << 0.5;
        // A null QString, unlike the empty one in the second row. Qt's SQL layer binds a null
        // string as SQL NULL, which a NOT NULL column refuses, so this row checks that the answer
        // is kept all the same. Null and empty compare equal when it is read back.
        QTest::newRow("timed out with the box never touched")
            << "Eva"
            << "Eva" << numbers << true << 10 << 13 << QString() << false << true << 7.0;
        QTest::newRow("no name is vriendje")
            << ""
            << "vriendje" << numbers << false << 10 << 15 << "10" << true << false << 1.0;
        // Both texts would end a quoted string and start a statement if they were pasted into SQL.
        // They have to come back character for character, with the tables still there.
        QTest::newRow("quotes and SQL in name and answer")
            << "O'Brien\"); DROP TABLE answers;--"
            << "O'Brien\"); DROP TABLE answers;--" << letters << false << 10 << 11
            << "'; DELETE FROM series;--" << false << false << 4.0;
    }
    // Read back through a new store on the same file, as the program's next run would.
    void answerComesBackAsRecorded()
    {
        QFETCH(QString, name);
        QFETCH(QString, child);
        QFETCH(int, kind);
        QFETCH(bool, clock);
        QFETCH(int, length);
        QFETCH(int, highest);
        QFETCH(QString, given);
        QFETCH(bool, right);
        QFETCH(bool, timedOut);
        QFETCH(double, seconds);

        const QString path = fresh();
        const Answer a = answer(Kind(kind), clock, length, highest, given, right, timedOut, seconds);
        {
            AnswerStore store(path);
            QVERIFY2(store.writable(), qPrintable(store.error()));
            QVERIFY(store.record(name, a, 1));
        }
        AnswerStore store(path);
        // One child and one answer are demanded, so an answer stored twice, or under both the raw
        // and the replaced name, fails here.
        QCOMPARE(store.children().size(), 1);
        QCOMPARE(store.children().front().name, child);
        const QList<StoredAnswer> got = store.answersOf(child);
        QCOMPARE(got.size(), 1);
        const StoredAnswer& s = got.front();
        QCOMPARE(s.child, child);
        QCOMPARE(int(s.kind), kind);
        QCOMPARE(s.againstTheClock, clock);
        QCOMPARE(s.seriesLength, length);
        QCOMPARE(s.sequence.values, a.sequence.values);
        QCOMPARE(s.sequence.highest, highest);
        QCOMPARE(s.expected(), a.expected);
        QCOMPARE(s.given, given);
        QCOMPARE(s.right, right);
        QCOMPARE(s.timedOut, timedOut);
        QCOMPARE(s.seconds, seconds);
        QCOMPARE(s.at, a.at);
        // The answer was recorded at position 1, so it opens its series and the series starts at
        // the answer's own moment.
        QCOMPARE(s.seriesStarted, a.at);
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }

    // Each answer: its position in the series (0 = not told), name, kind, clock, length, minutes
    // after the first; then the series each answer lands in, counted from 1.
    void seriesGrouping_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<QList<int>>("series");

        const QStringList anna(5, QStringLiteral("Anna"));
        // Parentheses matter here: numbers(5, 0) is five zeros, while braces would make the
        // two-element list 5, 0. The now list puts five answers in the same minute, so that time
        // plays no part in the rows that use it.
        const QList<int> numbers(5, 0), ten(5, 10), now(5, 0);
        QTest::newRow("told: a restart after two answers")
            << QList<int>{1, 2, 1, 2, 3} << anna << numbers << ten << now << QList<int>{1, 1, 2, 2, 2};
        // After position 2 comes 4, which does not follow on, so a second series begins there.
        // Positions 5 and 6 do follow on from 4 and stay in it, giving 1, 1, 2, 2, 2.
        QTest::newRow("told: a skipped position starts anew")
            << QList<int>{1, 2, 4, 5, 6} << anna << numbers << ten << now << QList<int>{1, 1, 2, 2, 2};
        // With a length of 2 a series is full after two answers, so the five fall into pairs and
        // the last one stands alone: 1, 1, 2, 2, 3.
        QTest::newRow("not told: full series of two") << QList<int>{0, 0, 0, 0, 0} << anna << numbers
                                                      << QList<int>(5, 2) << now << QList<int>{1, 1, 2, 2, 3};
        // Anna's last answer opens series 3 although her first series has two of its ten answers:
        // Bram's answers came in between, and an untold answer does not reach back past them. The
        // next row expects the same when the kind changes and changes back.
        QTest::newRow("not told: other child")
            << QList<int>{0, 0, 0, 0, 0} << QStringList{"Anna", "Anna", "Bram", "Bram", "Anna"} << numbers
            << ten << now << QList<int>{1, 1, 2, 2, 3};
        QTest::newRow("not told: kind changes")
            << QList<int>{0, 0, 0, 0, 0} << anna << QList<int>{0, 0, 1, 1, 0} << ten << now
            << QList<int>{1, 1, 2, 2, 3};
        // The step from minute 2 to minute 40 is a gap of 38 minutes and splits the series, while
        // gaps of one minute do not. The row after this has the same times with told positions 1
        // to 5, and there the pause changes nothing.
        QTest::newRow("not told: a long pause") << QList<int>{0, 0, 0, 0, 0} << anna << numbers << ten
                                                << QList<int>{0, 1, 2, 40, 41} << QList<int>{1, 1, 1, 2, 2};
        QTest::newRow("told wins over not told") << QList<int>{1, 2, 3, 4, 5} << anna << numbers << ten
                                                 << QList<int>{0, 1, 2, 40, 41} << QList<int>{1, 1, 1, 1, 1};
    }
    void seriesGrouping()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, minutes);
        QFETCH(QList<int>, series);

        AnswerStore store(fresh());
        const QDateTime start(QDate(2026, 3, 10), QTime(9, 0));
        for (int i = 0; i < positions.size(); ++i) {
            // The index goes in as the given text because the moments can be equal, as in the rows
            // with now, and could not restore the order of recording afterwards.
            Answer a = answer(Kind(kinds[i]), false, lengths[i], 10 + i, QString::number(i), true, false, 1,
                              start.addSecs(60 * minutes[i]));
            QVERIFY(store.record(names[i], a, positions[i]));
        }
        // Answers in the order given, across children; the series as numbers from 1 in order of
        // appearance.
        QList<StoredAnswer> all;
        // The set makes sure a child is read once, however often the name occurs. It has no fixed
        // order, so the answers are sorted by their index below.
        for (const QString& n : QSet<QString>(names.begin(), names.end()))
            all += store.answersOf(n);
        std::sort(all.begin(), all.end(), [](const StoredAnswer& x, const StoredAnswer& y) {
            return x.given.toInt() < y.given.toInt();
        });
        // Turns the store's own series numbers into ranks by first appearance, since their actual
        // values are not part of the test. Series 7, 7, 9, 9, 12 would become 1, 1, 2, 2, 3.
        QList<qint64> seen;
        QList<int> got;
        for (const StoredAnswer& s : all) {
            if (!seen.contains(s.series)) seen.append(s.series);
            got.append(int(seen.indexOf(s.series)) + 1);
        }
        QCOMPARE(got, series);
    }

    // Most recent first; deleting one child leaves the others, and the name is gone from the files.
    void childrenAndDeleting()
    {
        const QString path = fresh();
        AnswerStore store(path);
        const QDateTime t(QDate(2026, 3, 10), QTime(9, 0));
        const QString secret = QStringLiteral("Geheimenaam");
        QVERIFY(store.record(QStringLiteral("Anna"),
                             answer(Kind::Numbers, false, 10, 12, "9", true, false, 1, t), 1));
        QVERIFY(store.record(QStringLiteral("Anna"),
                             answer(Kind::Numbers, false, 10, 14, "11", true, false, 1, t.addSecs(60)), 2));
        QVERIFY(
            store.record(secret, answer(Kind::Letters, false, 10, 12, "i", true, false, 1, t.addDays(2)), 1));
        QVERIFY(store.record(QStringLiteral("Bram"),
                             answer(Kind::Numbers, true, 10, 12, "9", true, false, 1, t.addDays(1)), 1));

        // The answers were recorded in the order Anna, secret, Bram, so this order can come only
        // from their moments. Anna has two answers in one series: her entry holds 1 and the moment
        // t of the first answer, not t plus 60 seconds.
        QCOMPARE(store.children(), (QList<ChildEntry>{{secret, t.addDays(2), 1},
                                                      {QStringLiteral("Bram"), t.addDays(1), 1},
                                                      {QStringLiteral("Anna"), t, 1}}));
        QVERIFY(store.removeChild(secret));
        QCOMPARE(store.children().size(), 2);
        QCOMPARE(store.answersOf(QStringLiteral("Anna")).size(), 2);
        QVERIFY(store.answersOf(secret).isEmpty());
        // Read while the store is still open, when a write-ahead log may hold older pages. SQLite
        // by default can leave deleted text in free space, so missing rows alone do not prove that
        // the name is gone. A log that does not exist reads as empty and passes.
        for (const QString& file : {path, path + QStringLiteral("-wal")})
            QVERIFY2(!bytesOf(file).contains(secret.toUtf8()), qPrintable(file));

        QVERIFY(store.removeAll());
        QVERIFY(store.children().isEmpty());
        // The same store object has to go on working after everything was removed.
        QVERIFY(store.record(QStringLiteral("Cas"), answer(Kind::Numbers, false, 10, 12, "9", true), 0));
        QCOMPARE(store.children().size(), 1);
    }

    // A child process records answers and is killed at a random moment, several times over on the
    // same file: every answer it said was kept is there, and the file is sound.
    void killWhileWriting()
    {
        // The moments of the kills come from a seed: TOVIRK_SEED repeats a run that failed.
        const quint32 seed = qEnvironmentVariableIsSet("TOVIRK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TOVIRK_SEED"))
                                 : QRandomGenerator::global()->generate();
        QRandomGenerator moments(seed);
        // Runs on whichever way the test is left, including the early return of a failed QVERIFY,
        // and prints the seed only when the test has failed.
        const auto tell = qScopeGuard([seed] {
            if (QTest::currentTestFailed()) qInfo("the kills' moments came from TOVIRK_SEED=%u", seed);
        });
        const QString path = fresh();
        QDir().mkpath(QFileInfo(path).path());
        QSet<int> reported;
        int next = 0;
        for (int round = 0; round < 10; ++round) {
            QProcess p;
            childprocess::start(p, {path, QString::number(next)});
            QVERIFY(p.waitForStarted());
            // The first round may even be killed while the tables are made.
            if (round > 0) QVERIFY(p.waitForReadyRead(30000));
            // The upper bound is exclusive, so the wait is 1 to 149 milliseconds. From the second
            // round on it counts from the child's first output, which puts the kill among the
            // writes and not in the start-up.
            QTest::qWait(moments.bounded(1, 150));
            p.kill();
            QVERIFY(p.waitForFinished(30000));
            // A writer that stopped by itself, with code 1 for a refused answer or 2 for a failed
            // write, would have exited normally and fails here.
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            // Output "12\n13\n1" splits into 12, 13 and 1. That last piece may be the start of 14
            // and would be misread as answer 1, so the loop leaves it out. After a complete last
            // line the piece left out is empty.
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            // The last piece is cut off or empty; every line before it was said whole.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                reported.insert(lines[i].toInt());
                next = std::max(next, lines[i].toInt() + 1);
            }
            // If the child said up to 40 and died after keeping 41, next is 41 here and becomes
            // 42. One step is enough, as the writer says a number before it records the next.
            // Reusing 41 would let the old copy hide the loss of the new one.
            next += 1; // numbers recorded but not yet said are never reused

            // Comes before the store is opened, so the check judges the file as the kill left it
            // and not after anything the store may do on opening.
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            AnswerStore store(path);
            QVERIFY(store.putAside().isEmpty());
            QVERIFY(store.writable());
            // The comparison goes one way: an answer kept but not said is fine, one said but not
            // kept is a loss. As reported grows over the rounds, answers from earlier rounds are
            // checked again after each later kill.
            QSet<int> kept;
            for (const StoredAnswer& s : store.answersOf(QStringLiteral("Kind")))
                kept.insert(s.given.toInt());
            for (int n : std::as_const(reported))
                QVERIFY2(kept.contains(n),
                         qPrintable(QStringLiteral("round %1: answer %2 lost").arg(round).arg(n)));
        }
        // The loop over reported also passes when it is empty or nearly so, and this keeps such a
        // run from counting as a success.
        QVERIFY2(reported.size() > 10, "the writer never got going");
    }

    void damagedFileIsPutAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("oneChild"); // the wipe afterwards: of one child, or of all
        QByteArray garbage(8192, '\0');
        QRandomGenerator bytes(8192); // the same garbage every run
        for (char& c : garbage)
            c = char(bytes.bounded(256));
        QTest::newRow("random bytes") << garbage << false;
        QTest::newRow("a text file") << QByteArray("naam,score\r\nAnna,12\r\n") << true;
        // Here and in the next two rows the bytes are a keyword, not content: the test sees the
        // word, builds a real database of that sort and replaces bytes with what is in the file.
        // The first two rows are written as they stand.
        QTest::newRow("truncated database") << QByteArray("truncated") << false;
        QTest::newRow("another program's database") << QByteArray("foreign") << true;
        QTest::newRow("header alone") << QByteArray("header") << false;
    }
    void damagedFileIsPutAside()
    {
        QFETCH(QByteArray, bytes);
        const QString path = fresh();
        QDir().mkpath(QFileInfo(path).path());
        if (bytes == "truncated" || bytes == "header") {
            {
                AnswerStore store(path);
                for (int i = 0; i < 300; ++i)
                    QVERIFY(store.record(
                        QStringLiteral("Kind %1").arg(i % 7),
                        answer(Kind::Numbers, false, 10, 9 + i % 12, QString::number(i), true), 0));
            }
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            bytes = bytesOf(path);
            // SQLite's file header is 100 bytes, so "header" leaves a valid beginning with no page
            // behind it that is whole. "truncated" keeps half the file. The store was closed
            // before the bytes were read, so what it had written is in the file itself.
            bytes.truncate(bytes == "header" ? 100 : bytes.size() / 2);
        } else if (bytes == "foreign") {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                // This file is a sound SQLite database, so an integrity check alone would accept
                // it. What gives it away is its content.
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE recepten (naam TEXT)")));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
            bytes = bytesOf(path);
        }
        // From here on bytes equals what is on disk in all five rows, which is what the comparison
        // with the copy put aside relies on.
        put(path, bytes);

        QString aside;
        // A QVERIFY that fails in here returns from the lambda, not from the test. The test is
        // marked as failed but runs on, so the checks below must cope with an empty aside, and the
        // first of them does.
        const QByteArray said = stderrOf([&] {
            AnswerStore store(path);
            aside = store.putAside();
            QVERIFY2(store.writable(), qPrintable(store.error()));
            QVERIFY(store.record(QString(), answer(Kind::Letters, true, 10, 12, "l", true), 1));
            QCOMPARE(store.answersOf(QStringLiteral("vriendje")).size(), 1);
        });
        QVERIFY(!aside.isEmpty());
        QVERIFY2(QFileInfo(aside).fileName().startsWith(QStringLiteral("antwoorden.sqlite.beschadigd-")),
                 qPrintable(aside));
        QCOMPARE(bytesOf(aside), bytes);
        // One line for the whole run, and it has to name the copy, so that whoever reads it can
        // find the file.
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains(QFileInfo(aside).fileName().toLocal8Bit()), said.constData());
        QCOMPARE(integrity(path), QStringLiteral("ok"));

        // The next run finds a sound file and leaves it be; the copy is still known, until a wipe
        // takes it and its log along: of everything, or of one child (a copy may hold that child's
        // answers, and cannot be sorted by child).
        AnswerStore again(path);
        // putAside() tells what this opening moved, which is nothing, while damagedCopies() below
        // still finds the copy from the earlier run.
        QVERIFY(again.putAside().isEmpty());
        QCOMPARE(again.answersOf(QStringLiteral("vriendje")).size(), 1);
        put(aside + QStringLiteral("-wal"), "log of the damaged file");
        QCOMPARE(again.damagedCopies(), QStringList{aside});
        QFETCH(bool, oneChild);
        QVERIFY(oneChild ? again.removeChild(QStringLiteral("vriendje")) : again.removeAll());
        QVERIFY(again.damagedCopies().isEmpty());
        QVERIFY(!QFileInfo::exists(aside));
        QVERIFY(!QFileInfo::exists(aside + QStringLiteral("-wal")));
    }

    // A file kept before answers had ids: every old answer and series gets one of its own, they all
    // wait to be sent, and marking some sent leaves the rest waiting.
    void olderFileGetsIds()
    {
        const QString path = fresh();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // The tables are written out by hand, as the store would make them in its present
            // form. Neither has a column for the new ids. Answers 1 and 2 belong to series 1 and
            // answer 3 to series 2, which the comparisons of seriesId below depend on.
            for (const char* sql :
                 {"CREATE TABLE series (id INTEGER PRIMARY KEY, child TEXT NOT NULL, started INTEGER NOT "
                  "NULL, "
                  "kind INTEGER NOT NULL, clock INTEGER NOT NULL, length INTEGER NOT NULL)",
                  "CREATE TABLE answers (id INTEGER PRIMARY KEY, series INTEGER NOT NULL REFERENCES series "
                  "(id), "
                  "at INTEGER NOT NULL, v0 INTEGER NOT NULL, v1 INTEGER NOT NULL, v2 INTEGER NOT NULL, "
                  "v3 INTEGER NOT NULL, v4 INTEGER NOT NULL, v5 INTEGER NOT NULL, v6 INTEGER NOT NULL, "
                  "v7 INTEGER NOT NULL, v8 INTEGER NOT NULL, given TEXT NOT NULL, right INTEGER NOT NULL, "
                  "timed_out INTEGER NOT NULL, seconds REAL NOT NULL)",
                  "CREATE TABLE children (child TEXT PRIMARY KEY, adaptive INTEGER NOT NULL DEFAULT 0)",
                  "INSERT INTO series VALUES (1, 'Anna', 1000, 0, 0, 10), (2, 'Anna', 9000, 1, 0, 10)",
                  "INSERT INTO answers VALUES (1, 1, 1100, 1,2,3,4,5,6,7,8,9, '4', 1, 0, 2.0), "
                  "(2, 1, 1200, 2,3,4,5,6,7,8,9,10, '5', 1, 0, 2.0), (3, 2, 9100, 3,4,5,6,7,8,9,10,11, 'x', "
                  "0, 0, 3.0)",
                  "PRAGMA user_version=2"})
                QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        AnswerStore store(path);
        QVERIFY(store.writable());
        const QList<StoredAnswer> waiting = store.unsent(10);
        QCOMPARE(waiting.size(), 3);
        // The form of a random (version 4) UUID: the third group begins with 4, the fourth with 8,
        // 9, a or b. Upper case or the braces that QUuid::toString() adds by default would not
        // match.
        const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> ids;
        for (const StoredAnswer& a : waiting) {
            QVERIFY2(uuid.match(a.id).hasMatch(), qPrintable(a.id));
            QVERIFY2(uuid.match(a.seriesId).hasMatch(), qPrintable(a.seriesId));
            ids << a.id;
        }
        QCOMPARE(ids.size(), 3);
        QCOMPARE(waiting[0].seriesId, waiting[1].seriesId);
        QVERIFY(waiting[1].seriesId != waiting[2].seriesId);
        QCOMPARE(waiting[2].given, QStringLiteral("x"));

        QVERIFY(store.markSent({waiting[0].id, waiting[1].id}));
        // Of three old answers two are now sent, so with this new one two must be waiting: the
        // third old one first, then the new one with an id not seen before.
        QVERIFY(store.record(QStringLiteral("Anna"), answer(Kind::Numbers, false, 10, 12, "9", true), 1));
        const QList<StoredAnswer> left = store.unsent(10);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left[0].id, waiting[2].id);
        QVERIFY(!ids.contains(left[1].id) && uuid.match(left[1].id).hasMatch());
    }

    // A database of a later version is neither written nor put aside.
    void newerDatabaseIsLeftAlone()
    {
        const QString path = fresh();
        {
            AnswerStore store(path);
            QVERIFY(store.record(QStringLiteral("Anna"), answer(Kind::Numbers, false, 10, 12, "9", true), 1));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Only the version number is raised and the tables stay as the store made them, so the
            // refusal can come from nothing but that number.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=7")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        const QByteArray before = bytesOf(path);
        // The captured text is not looked at: this keeps the expected complaint out of the test's
        // own output.
        stderrOf([&] {
            AnswerStore store(path);
            QVERIFY(store.putAside().isEmpty());
            QVERIFY(!store.writable());
            QVERIFY(store.error().contains(QStringLiteral("nieuwere versie")));
            QVERIFY(
                !store.record(QStringLiteral("Anna"), answer(Kind::Numbers, false, 10, 12, "9", true), 1));
        });
        QCOMPARE(bytesOf(path), before);
    }

    // Root writes wherever it likes, so as root the check runs in a child process as "nobody".
    void readOnly_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("folder, no file yet") << "folder";
        QTest::newRow("folder, file there") << "folder+file";
        QTest::newRow("file") << "file";
    }
    void readOnly()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Data"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(AnswerStore::FileName);
        const bool withFile = what != QLatin1String("folder");
        // The answer and the setting are stored while writing is still possible. "Op maat" is
        // switched on so that readOnlyBehaviour can see it reported as off once the file cannot be
        // written.
        if (withFile) {
            AnswerStore store(path);
            QVERIFY(store.record(QStringLiteral("Anna"), answer(Kind::Numbers, false, 10, 11, "8", true), 1));
            QVERIFY(store.setAdaptive(QStringLiteral("Anna"), true));
        }
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // QTemporaryDir makes its folder for the owner alone. Without read and enter rights for
        // others, "nobody" would be stopped here, before reaching the folder under test.
        QVERIFY(QFile::setPermissions(dir.path(), readable | enter | QFile::WriteOwner));
        if (what == QLatin1String("file")) {
            // Anyone may write in the folder, so only the file itself stands in the way.
            QVERIFY(QFile::setPermissions(folder, readable | enter | QFile::WriteOwner | QFile::WriteGroup |
                                                      QFile::WriteOther));
            QVERIFY(QFile::setPermissions(path, readable));
        } else {
            QVERIFY(QFile::setPermissions(folder, readable | enter));
        }

        QString verdict;
        if (::geteuid() != 0) {
            verdict = readOnlyBehaviour(folder, withFile);
        } else {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) QSKIP("no user nobody to try a read-only folder as");
            int ends[2];
            QVERIFY(::pipe(ends) == 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(ends[0]);
                int code = 3;
                // The group has to go first: once the user id is no longer root's, the process may
                // not change its group. If either step fails the code stays 3, and a verdict that
                // was not written whole gives 4.
                if (::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0) {
                    const QByteArray v = readOnlyBehaviour(folder, withFile).toUtf8();
                    code = ::write(ends[1], v.constData(), size_t(v.size())) == v.size() ? 0 : 4;
                }
                ::_exit(code);
            }
            ::close(ends[1]);
            QByteArray v;
            char buf[512];
            // read() returns 0 only when no write end is open, which is why the parent closed its
            // own first. Reading comes before waitpid so that a child with a long verdict cannot
            // block on a full pipe while the parent waits for it.
            for (ssize_t n; (n = ::read(ends[0], buf, sizeof buf)) > 0;)
                v.append(buf, n);
            ::close(ends[0]);
            int status = 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status));
            // An empty verdict means success, but a child that died or could not change its user
            // sends nothing either. The exit code tells the two apart.
            QCOMPARE(WEXITSTATUS(status), 0);
            verdict = QString::fromUtf8(v);
        }
        // Gives the owner write access again so that QTemporaryDir can delete what is in the
        // folder. It stands before the verdict is checked, because a failing QVERIFY2 returns at
        // once.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(verdict.isEmpty(), qPrintable(verdict));
    }
};

int main(int argc, char** argv)
{
    // The two arguments are those killWhileWriting passes to childprocess::start, the path and the
    // first number. With another count nothing is written and the child ends with code 2.
    return runTestOrChild<tst_AnswerStore>(argc, argv, [](const QStringList& args) {
        return args.size() == 2 ? writer(args[0], args[1].toInt()) : 2;
    });
}

#include "tst_answer_store.moc"
