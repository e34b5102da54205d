// The score file on disk: byte-exact records, damaged files, writes that fail halfway, and the
// temporary files of writes that were cut short.
#include "scores/ScoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

#include "support/StderrOf.h"

// The tests climb from a single record to whole files, then to writes that fail and files left
// behind. Most compare exact bytes, either with literals in the data rows or with fixture files,
// so a change of format shows up in several tests at once.
class tst_ScoreFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void record_data();
    void record();
    void freshTableWritesTenEmptyRecords();
    void exampleFileRoundTripsByteForByte();
    void damaged_data();
    void damaged();
    void writeCreatesMissingDataFolder();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void removeLeftovers_data();
    void removeLeftovers();

private:
    // Shared by the fresh and example tests, which use different paths in it; the tests that
    // damage or block files make their own folder.
    QTemporaryDir m_dir;
};

// Stops the whole run when a fixture is missing, since an empty array would make the comparisons
// misleading. The folder macro must be a string literal, as it is joined to the text after it at
// compile time.
static QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(TOVIRK_FIXTURES_DIR "/scores/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    return f.readAll();
}

// The file is closed on return, so the bytes are on disk before the caller reads them. A failed
// check marks the test as failed but leaves only this helper.
static void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, which then differs from any fixture or text
// expected with content.
static QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ten records a reader of this format accepts: a quoted name without quotes, two plain numbers, CR LF.
static bool isValidFile(const QByteArray& bytes)
{
    // The anchors make the ten records the whole file, with nothing before or after them. Forms
    // such as nan, inf or 1e+06 do not match. Reading the bytes as Latin-1 gives one character per
    // byte, so no byte is lost in decoding.
    static const QRegularExpression rec(
        QStringLiteral("\\A(\"[^\"\\r\\n]*\",-?\\d+(\\.\\d+)?,-?\\d+(\\.\\d+)?\\r\\n){10}\\z"));
    return rec.match(QString::fromLatin1(bytes)).hasMatch();
}

void tst_ScoreFile::initTestCase()
{
    // System error texts in English, whatever the machine's language, as Qt gives some of them.
    std::setlocale(LC_MESSAGES, "C");
}

// Each test is a new run: its first failed write is told again.
void tst_ScoreFile::init()
{
    // Qt calls this before each data row as well, and failedWriteKeepsOldFile needs that: every
    // row there expects one message of its own.
    scorefile::forgetToldFailure();
}

void tst_ScoreFile::record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("level");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Anna 24 2") << "Anna" << 24.0 << 2.0 << QByteArray("\"Anna\",24,2\r\n");
    QTest::newRow("vriendje 6 2") << "vriendje" << 6.0 << 2.0 << QByteArray("\"vriendje\",6,2\r\n");
    QTest::newRow("never filled") << "" << 0.0 << 0.0 << QByteArray("\"\",0,0\r\n");
    // The byte after Zo is the single Latin-1 code of ë, where UTF-8 would take two.
    QTest::newRow("Latin-1 in one byte") << "Zoë" << 15.0 << 1.0 << QByteArray("\"Zo\xEB\",15,1\r\n");
    // A double quote inside the name would end the quoted field early.
    QTest::newRow("double quote becomes apostrophe")
        << "Jo\"ep" << 3.0 << 2.0 << QByteArray("\"Jo'ep\",3,2\r\n");
    QTest::newRow("outside Latin-1 becomes ?")
        << "Łukasz 太郎" << 3.0 << 2.0 << QByteArray("\"?ukasz ??\",3,2\r\n");
    // The emoji takes two UTF-16 units in a QString, yet must give one question mark, not two.
    QTest::newRow("one ? per emoji") << "Bo😀" << 3.0 << 2.0 << QByteArray("\"Bo?\",3,2\r\n");
    // CR and LF are replaced one for one, so two spaces stand between a and b, and the record
    // stays on one line.
    QTest::newRow("line breaks become spaces") << "a\r\nb" << 3.0 << 2.0 << QByteArray("\"a  b\",3,2\r\n");
    QTest::newRow("comma stays inside the quotes")
        << "de Vries, Jan" << 9.0 << 1.0 << QByteArray("\"de Vries, Jan\",9,1\r\n");
    QTest::newRow("500 characters whole")
        << QString(500, 'n') << 30.0 << 2.0 << "\"" + QByteArray(500, 'n') + "\",30,2\r\n";
    QTest::newRow("a fraction keeps its period") << "x" << 2.5 << 2.0 << QByteArray("\"x\",2.5,2\r\n");
    // The sign must not reach the file as -0. Reading back still passes, because 0 and -0 compare
    // equal.
    QTest::newRow("minus zero is 0") << "x" << -0.0 << 2.0 << QByteArray("\"x\",0,2\r\n");
}

// Each record is written byte for byte and reads back as what the file can hold.
void tst_ScoreFile::record()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(double, level);
    QFETCH(QByteArray, bytes);

    QCOMPARE(scorefile::record(ScoreRow{name, points, level}), bytes);

    ScoreRow back;
    // parseRecord takes a line without its end, so the two bytes CR LF come off first.
    QVERIFY(scorefile::parseRecord(bytes.chopped(2), back));
    // Replaced characters cannot come back, so the expected name is the stored form: Jo"ep is read
    // back as Jo'ep.
    QCOMPARE(back.name, QString::fromLatin1(scorefile::storedName(name)));
    QCOMPARE(back.points, points);
    QCOMPARE(back.level, level);
}

void tst_ScoreFile::freshTableWritesTenEmptyRecords()
{
    // Neither fresh nor Data exists yet, so the write has to make both levels.
    const QString path = m_dir.filePath(QStringLiteral("fresh/Data/scores1.dat"));
    QVERIFY(scorefile::write(path, ScoreTable()));
    QCOMPARE(get(path), fixture("leeg.dat"));
}

void tst_ScoreFile::exampleFileRoundTripsByteForByte()
{
    const QString path = m_dir.filePath(QStringLiteral("top10.dat"));
    put(path, fixture("top10.dat"));

    ScoreTable t;
    QCOMPARE(scorefile::read(path, t), 10);
    QCOMPARE(t.row(1), (ScoreRow{QStringLiteral("Anna"), 24, 2}));
    QCOMPARE(t.row(4).name, QStringLiteral("Zoë"));
    QCOMPARE(t.row(10), (ScoreRow{QStringLiteral("vriendje"), 6, 2}));
    // The number and name fill 28 columns: 3 + 4 + 21 here, 3 + 8 + 17 in the last line. Then come
    // two spaces, the points, four spaces and the level. The points are not padded, so a score of
    // 6 puts the level one column further left than 24 does.
    QCOMPARE(t.lines().first(), QStringLiteral("1. Anna") + QString(21, ' ') + QStringLiteral("  24    2"));
    QCOMPARE(t.lines().last(), QStringLiteral("10.vriendje") + QString(17, ' ') + QStringLiteral("  6    2"));

    QVERIFY(scorefile::write(path, t));
    QCOMPARE(get(path), fixture("top10.dat"));
}

// content: the file (a null array means no file at all); names: the rows read, in order.
void tst_ScoreFile::damaged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");

    // The fixed seed gives the same junk in each run, so a failure can be repeated.
    QRandomGenerator gen(4711);
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    for (char& c : junk)
        c = char(gen.bounded(256));

    QByteArray eleven;
    QStringList ten;
    // Points run from 29 for n1 down to 19 for n11. The eleventh record is well formed and must be
    // left out only because the table is full.
    for (int i = 1; i <= 11; ++i) {
        eleven += "\"n" + QByteArray::number(i) + "\"," + QByteArray::number(30 - i) + ",2\r\n";
        if (i <= 10) ten << QStringLiteral("n%1").arg(i);
    }

    // A null array and an empty one differ here: damaged() makes no file for the first and a file
    // of zero bytes for the second.
    QTest::newRow("no file") << QByteArray() << QStringList();
    QTest::newRow("empty file") << QByteArray("") << QStringList();
    QTest::newRow("three records, then blank lines")
        << QByteArray("\"a\",3,2\r\n\"b\",2,2\r\n\"c\",1,2\r\n\r\n\r\n   \r\n") << QStringList{"a", "b", "c"};
    // Between a and j each record has one defect: no fields, a word for a number, a field too
    // many, an unclosed quote, an empty number, nan, inf, a field too few, or text after the
    // closing quote. The unclosed quote must not swallow the records after it.
    QTest::newRow("bad records are skipped")
        << QByteArray(
               "\"a\",3,2\r\nrubbish\r\n\"b\",drie,2\r\n\"c\",3,2,1\r\n\"d\r\n\"e\",,2\r\n\"f\",nan,2\r\n"
               "\"g\",inf,1\r\n\"h\",1\r\n\"i\" x,1,2\r\n\"j\",1,2\r\n")
        << QStringList{"a", "j"};
    QTest::newRow("more than ten records") << eleven << ten;
    // The name b has no quotes and is still accepted, though the writer itself always puts them.
    QTest::newRow("LF line ends and blanks around fields")
        << QByteArray("\"a\" , 3 , 2\n  b ,2,1\n") << QStringList{"a", "b"};
    // The three mark bytes must not end up in the first name or cost the first record.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\"a\",3,2\r\n") << QStringList{"a"};
    QTest::newRow("no line end after the last record") << QByteArray("\"a\",3,2") << QStringList{"a"};
    QTest::newRow("a line of two megabytes") << QByteArray(2 << 20, 'x') + "\r\n\"a\",3,2\r\n"
                                             << QStringList{"a"};
    // Its form is right, but the expected list leaves it out: length alone rules it out, and
    // reading goes on at the next line.
    QTest::newRow("a record of two megabytes") << "\"" + QByteArray(2 << 20, 'x') + "\",9,2\r\n\"a\",3,2\r\n"
                                               << QStringList{"a"};
    QTest::newRow("binary junk") << junk << QStringList{"?"};
    // The length is given because the constructor would otherwise stop at the first NUL: 3 NULs, 2
    // for CR LF and 9 for the record make 14.
    QTest::newRow("NUL bytes") << QByteArray("\0\0\0\r\n\"a\",3,2\r\n", 14) << QStringList{"a"};
}

// Nothing crashes, the good records fill rows 1.. in order, the other rows keep what they held,
// there are always ten lines, and the next write gives a valid file.
void tst_ScoreFile::damaged()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    if (!content.isNull()) {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        put(path, content);
    }
    ScoreTable t;
    // Recognisable old rows, with 99 down to 90 points, show which ones the reader touched. After
    // three good records, rows 4 to 10 must still be oud4 to oud10.
    for (int r = 1; r <= 10; ++r)
        t.row(r) = ScoreRow{QStringLiteral("oud%1").arg(r), 100.0 - r, 1};
    const ScoreTable before = t;

    const int n = scorefile::read(path, t);

    // Checked before n is used as a row number in the loops below.
    QVERIFY(n >= 0 && n <= 10);
    if (names != QStringList{"?"}) { // junk: whatever it yields, only the invariants count
        QCOMPARE(n, names.size());
        for (int r = 1; r <= n; ++r)
            QCOMPARE(t.row(r).name, names[r - 1]);
    }
    for (int r = n + 1; r <= 10; ++r)
        QCOMPARE(t.row(r), before.row(r));
    QCOMPARE(t.lines().size(), 10);

    QVERIFY(scorefile::write(path, t));
    const QByteArray written = get(path);
    QVERIFY2(isValidFile(written), written.left(200).constData());
    // Writing must be stable: the file just written reads back as ten records, and these serialise
    // to the same bytes, even where the junk names had characters replaced.
    ScoreTable again;
    QCOMPARE(scorefile::read(path, again), 10);
    QCOMPARE(scorefile::serialise(again), written);
}

void tst_ScoreFile::writeCreatesMissingDataFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    ScoreTable t;
    // No file counts as zero rows, not as an error, and the table stays empty, as the comparison
    // with leeg.dat confirms.
    QCOMPARE(scorefile::read(path, t), 0);
    QVERIFY(scorefile::write(path, t));
    QCOMPARE(get(path), fixture("leeg.dat"));
}

// Root passes every permission check, so the read-only folder is tried by other users only; the
// other failures are real ones for root too. err: the reason the one line on stderr gives.
void tst_ScoreFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("limit"); // file size limit in bytes for "full"
    QTest::addColumn<int>("err");

    QTest::newRow("disk full at the start") << "full" << 0 << EFBIG;
    QTest::newRow("disk full after one byte") << "full" << 1 << EFBIG;
    QTest::newRow("disk full halfway") << "full" << 150 << EFBIG;
    // The new table takes 300 bytes, so only its last byte fails to fit; a writer that ignored a
    // short write would pass for successful here.
    QTest::newRow("disk full before the last byte") << "full" << 299 << EFBIG;
    QTest::newRow("target is a folder") << "folder" << 0 << EISDIR;
    QTest::newRow("Data is a plain file") << "datafile" << 0 << ENOTDIR;
    QTest::newRow("Data is read-only") << "readonly" << 0 << EACCES;
}

// Two failed writes in a run: both leave the old file and no temporary file, and one line says why.
void tst_ScoreFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(int, limit);
    QFETCH(int, err);

    if (how == QLatin1String("readonly") && ::geteuid() == 0) QSKIP("root may write in a read-only folder");

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    const QByteArray old = fixture("top10.dat");
    put(path, old);

    ScoreTable t; // 300 bytes when written
    // The number is padded to two digits to keep all records equally long: 21 characters of name,
    // 2 quotes, 5 for ,99,2 and 2 for CR LF make 30 bytes, times ten is 300. The limits in the
    // data rows depend on this size.
    for (int r = 1; r <= 10; ++r)
        t.row(r) = ScoreRow{QStringLiteral("Nieuwe spelers nr. %1").arg(r, 2, 10, QLatin1Char('0')), 99, 2};
    QCOMPARE(scorefile::serialise(t).size(), 300);

    QString target = path;
    // Captures target by reference, so the branches below can still point it elsewhere before the
    // first attempt.
    std::function<bool()> attempt = [&] { return scorefile::write(target, t); };
    // SIGXFSZ has to be ignored, because its default action ends the process before the write can
    // return an error.
    if (how == QLatin1String("full")) {
        // RLIMIT_FSIZE makes the write fail with EFBIG, as a full disk would, even for root.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for the whole process, so it surrounds just this one write and is put
        // back at once. Only the soft limit is lowered; without special rights a lowered hard
        // limit could not be raised again.
        attempt = [&] {
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            small.rlim_cur = rlim_t(limit);
            setrlimit(RLIMIT_FSIZE, &small);
            const bool ok = scorefile::write(target, t);
            setrlimit(RLIMIT_FSIZE, &saved);
            return ok;
        };
    } else if (how == QLatin1String("folder")) {
        // The folder is not empty, so the check on binnen at the end can show that the failed
        // write did not clear it away.
        target = dir.filePath(QStringLiteral("Data/map"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data/map/binnen")));
    } else if (how == QLatin1String("datafile")) {
        // A plain file takes the place of the parent folder, while the real Data folder keeps the
        // old table for the common checks.
        put(dir.filePath(QStringLiteral("Data2")), "geen map");
        target = dir.filePath(QStringLiteral("Data2/scores1.dat"));
    } else {
        QVERIFY(
            QFile::setPermissions(dir.filePath(QStringLiteral("Data")),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    }

    // Both start as true, so an attempt that never ran would fail the checks below.
    bool first = true, second = true;
    const QByteArray said = stderrOf([&] {
        first = attempt();
        second = attempt();
    });
    // Comes before the checks, as a failed one returns at once and QTemporaryDir could not empty a
    // read-only folder. For the other cases it changes nothing that matters.
    QFile::setPermissions(dir.filePath(QStringLiteral("Data")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!first);
    QVERIFY(!second);
    // Comparing the whole text also proves that the second failure adds no line. The reason
    // matches strerror because initTestCase fixed the message language.
    QCOMPARE(said, "tovirk: kan de scores niet bewaren in " + QFile::encodeName(target) + ": " +
                       std::strerror(err) + "\n");
    QCOMPARE(get(path), old);
    if (how == QLatin1String("folder")) QVERIFY(QFileInfo::exists(target + QStringLiteral("/binnen")));
    if (how == QLatin1String("datafile"))
        QCOMPARE(get(dir.filePath(QStringLiteral("Data2"))), QByteArray("geen map"));
    // No temporary file is left behind.
    QStringList left = QDir(dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden);
    // The Hidden filter matters, since the writer's temporary names begin with a dot. Folders are
    // not listed, so map does not disturb the comparison.
    QCOMPARE(left, QStringList{QStringLiteral("scores1.dat")});
}

// name: a file put beside the table (relative to Data) as kind says; "written" makes three files
// through QTemporaryFile the way the writer names them. removed: how many must go.
void tst_ScoreFile::removeLeftovers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("kind");

    // QTemporaryFile replaces the six X's by random letters, so the real names are known only
    // after opening.
    QTest::newRow("three left by the writer") << ".scores1.dat.XXXXXX" << 3 << "written";
    QTest::newRow("ours") << ".scores1.dat.AbCdEf" << 1 << "file";
    QTest::newRow("a kept copy") << ".scores1.dat.keep" << 0 << "file";
    // Six characters, but digits: the length of the ending is not enough to make a file ours.
    QTest::newRow("a dated copy") << ".scores1.dat.202405" << 0 << "file";
    QTest::newRow("seven letters") << ".scores1.dat.AbCdEfG" << 0 << "file";
    QTest::newRow("five letters") << ".scores1.dat.AbCdE" << 0 << "file";
    QTest::newRow("not hidden") << "scores1.dat.AbCdEf" << 0 << "file";
    QTest::newRow("another table's") << ".scores2.dat.AbCdEf" << 0 << "file";
    QTest::newRow("other.tmp") << "other.tmp" << 0 << "file";
    QTest::newRow("the table itself") << "scores1.dat" << 0 << "file";
    // The name matches in this row and the next, but only regular files may go.
    QTest::newRow("a folder of that name") << ".scores1.dat.AbCdEf" << 0 << "folder";
    QTest::newRow("a link of that name") << ".scores1.dat.AbCdEf" << 0 << "link";
    QTest::newRow("ours, but in another folder") << "../.scores1.dat.AbCdEf" << 0 << "file";
}

// Only the writer's own temporary files beside the table go; the table and everything else stay.
void tst_ScoreFile::removeLeftovers()
{
    QFETCH(QString, name);
    QFETCH(int, removed);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    const QByteArray old = fixture("top10.dat");
    put(path, old);
    // Lies outside Data and is what the link points to; its content is checked at the end to show
    // that the link was not followed.
    const QString elders = dir.filePath(QStringLiteral("elders.dat"));
    put(elders, "iets anders");

    QStringList made;
    const QString data = dir.filePath(QStringLiteral("Data"));
    if (kind == QLatin1String("written")) {
        for (int i = 0; i < 3; ++i) {
            // The name is taken after open, when it is no longer the template. Automatic removal
            // is switched off before the object goes at the end of each turn, which leaves the
            // file as a write cut short would.
            QTemporaryFile tmp(data + QLatin1Char('/') + name);
            QVERIFY(tmp.open());
            tmp.write("\"half\",1");
            tmp.setAutoRemove(false);
            made << tmp.fileName();
        }
    } else {
        // For the table itself nothing is put: it already exists, and overwriting it would break
        // the comparison with old.
        const QString file = data + QLatin1Char('/') + name;
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(file));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elders, file));
        else if (name != QLatin1String("scores1.dat"))
            put(file, "\"half\",1");
        made << file;
    }

    QCOMPARE(scorefile::removeLeftovers(path), removed);
    // All files of a row share one fate: with removed 0 each must remain, otherwise each must be
    // gone. exists() follows a link to its target, so isSymLink() is asked as well.
    for (const QString& file : made)
        QCOMPARE(QFileInfo(file).exists() || QFileInfo(file).isSymLink(), removed == 0);
    QCOMPARE(get(path), old);
    QCOMPARE(get(elders), QByteArray("iets anders"));
}

// Nothing here needs a window, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_ScoreFile)
#include "tst_score_file.moc"
