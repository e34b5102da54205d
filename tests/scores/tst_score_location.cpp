// Where the top-10 is kept: beside the program while its Data folder may be written, otherwise in the
// player's own data folder, seeded once from the shipped table - on real files and real permissions.
#include "platform/Folders.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A table with nothing entered is not an empty file: it is ten rows, each an empty quoted name and
// two zeros, ended by CRLF. That lets a seeded copy be told from a missing file by its bytes.
const QByteArray Shipped = QByteArray("\"\",0,0\r\n").repeated(10);
// One entry in row 1 and nine empty rows below it. It serves twice: as a per-user table that was
// there before, and as the exact bytes expected once Anna's 90 at level 2 has been entered.
const QByteArray Played = "\"Anna\",90,2\r\n" + QByteArray("\"\",0,0\r\n").repeated(9);

// A file that cannot be opened reads as empty, just like one of no length, so a case that needs
// the file to be absent has to ask for its existence as well.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, so a case can name a file in a tree that is not there yet. It
// returns void because QVERIFY leaves its function with a bare return.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

// Three angles on one decision: choose() with a pretended writability check, writable() on real
// permission bits, and scorefile::path(), where both come together under a real environment
// variable. Each case works in a fresh temporary tree.
class tst_ScoreLocation : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    // This path and the three below are built from m_tmp at each call, so they hold only between
    // init() and cleanup().
    QString program() const { return m_tmp->filePath(QStringLiteral("program")); }
    QString shipped() const { return program() + QStringLiteral("/Data/scores1.dat"); }
    QString userFolder() const { return m_tmp->filePath(QStringLiteral("home/tovirk/Data")); }
    QString userFile() const { return userFolder() + QStringLiteral("/scores1.dat"); }

private slots:
    // Qt Test runs this before every data row too, so a row starts with the shipped table in place
    // and no per-user folder, whatever the row before it did.
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        put(shipped(), Shipped);
    }

    void cleanup()
    {
        // Give back the write bits a case took away, so the folder can go.
        for (const QString& p : {program() + QStringLiteral("/Data"), shipped(), program()})
            if (QFileInfo::exists(p))
                chmod(QFile::encodeName(p).constData(), QFileInfo(p).isDir() ? 0755 : 0644);
        // Deleting the object deletes the tree. Removing an entry needs write permission on the
        // folder that holds it, hence the chmod calls first.
        m_tmp.reset();
    }

    void choosesBesideOrPerUser_data()
    {
        QTest::addColumn<QStringList>("readOnly"); // below the program folder; "." is the folder itself
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<bool>("hasShipped");
        QTest::addColumn<QByteArray>("userBefore"); // empty: no per-user file yet
        QTest::addColumn<bool>("userBlocked");      // a file stands where the per-user folder goes
        QTest::addColumn<bool>("perUser");
        QTest::addColumn<QByteArray>("userAfter"); // empty: no per-user file

        const QStringList none;
        const QStringList data{QStringLiteral("Data")};
        QTest::newRow("Data writable: beside the program")
            << none << true << true << QByteArray() << false << false << QByteArray();
        QTest::newRow("Data read-only: seeded per user")
            << data << true << true << QByteArray() << false << true << Shipped;
        QTest::newRow("score file read-only: seeded per user")
            << QStringList{QStringLiteral("Data/scores1.dat")} << true << true << QByteArray() << false
            << true << Shipped;
        QTest::newRow("per-user table is kept, not seeded again")
            << data << true << true << Played << false << true << Played;
        QTest::newRow("no shipped table: per user, nothing to seed")
            << data << true << false << QByteArray() << false << true << QByteArray();
        QTest::newRow("no Data folder, program folder writable: beside")
            << none << false << false << QByteArray() << false << false << QByteArray();
        QTest::newRow("no Data folder, program folder read-only: per user")
            << QStringList{QStringLiteral(".")} << false << false << QByteArray() << false << true
            << QByteArray();
        // Data is closed and the per-user folder cannot be made either, so the answer falls back
        // to the shipped path, although it cannot be written.
        QTest::newRow("per-user folder cannot be made: the shipped table")
            << data << true << true << QByteArray() << true << false << QByteArray();
    }
    // Permissions are only pretended here, through the callback, so the rows give the same result
    // for root as for an ordinary user. The files and folders themselves are real.
    void choosesBesideOrPerUser()
    {
        QFETCH(QStringList, readOnly);
        QFETCH(bool, hasData);
        QFETCH(bool, hasShipped);
        QFETCH(QByteArray, userBefore);
        QFETCH(bool, userBlocked);
        QFETCH(bool, perUser);
        QFETCH(QByteArray, userAfter);

        if (!hasShipped) QVERIFY(QFile::remove(shipped()));
        if (!hasData) QVERIFY(QDir(program() + QStringLiteral("/Data")).removeRecursively());
        if (!userBefore.isEmpty()) put(userFile(), userBefore);
        // With a plain file at home/tovirk, the folder home/tovirk/Data cannot be made. A row can
        // use this or userBefore, not both, since userBefore needs that same path to be a folder.
        if (userBlocked) put(m_tmp->filePath(QStringLiteral("home/tovirk")), "not a folder");

        QSet<QString> closed;
        // Both sides of the lookup go through cleanPath, so the entry "." becomes the program
        // folder itself and matches however the path is spelled.
        for (const QString& r : readOnly)
            closed.insert(QDir::cleanPath(program() + QLatin1Char('/') + r));
        QStringList asked;
        // Only the listed paths are closed. With "Data" listed, Data/scores1.dat still answers
        // writable, so the rows that expect per user there pass only if the folder is asked about
        // as well as the file.
        const auto isWritable = [&](const QString& p) {
            asked << p;
            return !closed.contains(QDir::cleanPath(p));
        };

        const QString chosen = scorelocation::choose(shipped(), userFolder(), isWritable);
        QCOMPARE(chosen, perUser ? userFile() : shipped());
        // Shows that the choice went through the check handed in and did not come from the real
        // permissions, which are open in this case.
        QVERIFY(!asked.isEmpty());
        QCOMPARE(contents(userFile()), userAfter);
        if (userAfter.isEmpty()) QVERIFY(!QFileInfo::exists(userFile()));
        // Staying beside the program must leave no trace in the player's folders, not even an
        // empty one. Blocked rows are left out because their setup made "home" itself.
        if (!perUser && !userBlocked) QVERIFY(!QFileInfo::exists(m_tmp->filePath(QStringLiteral("home"))));
        // Whatever was chosen, the shipped table is as it was.
        if (hasShipped) QCOMPARE(contents(shipped()), Shipped);
    }

    void writableFollowsThePermissions_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("expected");
        QTest::newRow("a folder of one's own") << "own folder" << true;
        QTest::newRow("a file of one's own") << "own file" << true;
        QTest::newRow("a folder without write bits") << "r-x folder" << false;
        QTest::newRow("a file without write bits") << "r-- file" << false;
        QTest::newRow("a missing path") << "missing" << false;
        QTest::newRow("someone else's folder (as root)") << "other's folder" << false;
    }
    // Each name in "what" selects a path and, where needed, changes its real mode or owner before
    // writable() is asked. The starting path is the Data folder, so "own folder" needs no branch.
    void writableFollowsThePermissions()
    {
        QFETCH(QString, what);
        QFETCH(bool, expected);
        const QString folder = program() + QStringLiteral("/Data");
        QString path = folder;
        if (what == QLatin1String("own file")) path = shipped();
        if (what == QLatin1String("r-x folder"))
            QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
        if (what == QLatin1String("r-- file")) {
            path = shipped();
            QCOMPARE(chmod(QFile::encodeName(path).constData(), 0444), 0);
        }
        if (what == QLatin1String("missing")) path = folder + QStringLiteral("/nothing/here");
        if (what == QLatin1String("other's folder")) {
            // Root can write to a folder whoever owns it, so the false expected here means that
            // writable() must also weigh the owner.
            if (geteuid() != 0) QSKIP("only root can give a folder away; for others access() decides");
            QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        QCOMPARE(scorelocation::writable(path), expected);
    }

    // The path the score keeper and the top-10 screen use, with the real check and the real
    // $XDG_DATA_HOME: exactly <XDG_DATA_HOME>/tovirk/Data/scores1.dat, even with an organisation set.
    void scoreFilePathUnderXdgDataHome()
    {
        const QString xdg = m_tmp->filePath(QStringLiteral("xdg"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        QCoreApplication::setOrganizationName(QStringLiteral("QUERNO"));
        const Folders folders{program(), program()};
        const QString data = program() + QStringLiteral("/Data");

        QCOMPARE(scorefile::path(folders), shipped());
        // Asking for the path while Data is open must not create anything under the per-user root.
        QVERIFY(!QFileInfo::exists(xdg));

        // From here the same call has to give another answer: the place is worked out again at
        // each call, not remembered from the first.
        QCOMPARE(chmod(QFile::encodeName(data).constData(), 0555), 0);
        const QString own = xdg + QStringLiteral("/tovirk/Data/scores1.dat");
        QCOMPARE(scorefile::path(folders), own);
        // Asking for the path is also what seeds the copy; nothing else has written to it yet.
        QCOMPARE(contents(own), Shipped);
        // The seeded copy can be written even when the shipped one was read-only.
        QVERIFY(scorelocation::writable(own));
        // A fresh table has ten empty rows, so 90 points enter at row 1 and the written file must
        // equal Played byte for byte.
        ScoreTable t;
        QString name = QStringLiteral("Anna");
        t.VoegScoreIn(name, 90, 2);
        QVERIFY(scorefile::write(scorefile::path(folders), t));
        QCOMPARE(contents(own), Played);
        QCOMPARE(contents(shipped()), Shipped);
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(tst_ScoreLocation)
#include "tst_score_location.moc"
