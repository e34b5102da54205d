// The help text's rules without a screen: reading the file, the colour by height, the pass length.
#include "help/HelpFile.h"
#include "help/HelpLayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Calls the functions of namespace help directly and compares their results with worked values, so
// no window or timer is needed. A slot with a _data partner runs once per row of that table. The
// reading tests send their bytes through write() to one Help.txt in a temporary folder that lasts
// as long as the test object, and readHelpFile then opens the path it returns. Each write replaces
// the last, so a file must be read before the next one is written.
class tst_HelpLogic : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static uint rgb(uint r, uint g, uint b) { return 0xFF000000u | r << 16 | g << 8 | b; }

    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("Help.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void colourByHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<uint>("expected");
        const uint white = rgb(255, 255, 255);
        QTest::newRow("far below") << 400 << white;
        QTest::newRow("245 white") << 245 << white;
        QTest::newRow("244 still white, 255*244/235 is above 255") << 244 << white;
        QTest::newRow("235 white") << 235 << white;
        // Red and green are 255*y/235 rounded to the nearest whole number while blue stays at 255:
        // 234 gives 253.9, so 254, and 100 gives 108.5, so 109.
        QTest::newRow("234 fades") << 234 << rgb(254, 254, 255);
        QTest::newRow("100 light blue") << 100 << rgb(109, 109, 255);
        QTest::newRow("31 deepest blue") << 31 << rgb(34, 34, 255);
        // The fade would still give 33 here, so black at 30 and less is a cut-off of its own and
        // not the end of the fade.
        QTest::newRow("30 black") << 30 << rgb(0, 0, 0);
        QTest::newRow("-10 black") << -10 << rgb(0, 0, 0);
    }
    void colourByHeight()
    {
        QFETCH(int, y);
        QFETCH(uint, expected);
        QCOMPARE(uint(help::textColour(y)), expected);
    }

    // A pass of N lines in a box H pixels high lasts 18N + H + 27 ticks.
    void passLength_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("one line: H + 45") << 1;
        QTest::newRow("two lines") << 2;
        QTest::newRow("full file") << help::MaxLines;
    }
    void passLength()
    {
        QFETCH(int, lines);
        const int h = 281;
        int position = h;
        int ticks = 0;
        bool ended = false;
        while (!ended && ticks < 100000) {
            ++ticks;
            for (int i = 1; i <= lines; ++i)
                ended = ended || help::isEndOfPass(help::lineTop(12, i, position), i, lines);
            // Lowered after the check, so the first tick still sees the full height; the other
            // order would end the pass one tick sooner.
            --position;
        }
        QCOMPARE(ticks, 18 * lines + h + 27);
    }

    // Only the last line, once it has left the top, ends a pass; a text without lines has no
    // last line, so its pass never ends.
    void endOfPass_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ends");
        QTest::newRow("last line just gone") << -26 << 3 << 3 << true;
        QTest::newRow("last line still at the edge") << -25 << 3 << 3 << false;
        QTest::newRow("earlier line far above") << -100000 << 2 << 3 << false;
        QTest::newRow("line 1 of an empty text far above") << -100000 << 1 << 0 << false;
    }
    void endOfPass()
    {
        QFETCH(int, y);
        QFETCH(int, line);
        QFETCH(int, count);
        QFETCH(bool, ends);
        QCOMPARE(help::isEndOfPass(y, line, count), ends);
    }

    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
        QTest::newRow("LF, no final line end") << QByteArray("een\ntwee") << QStringList{"een", "twee"};
        QTest::newRow("empty lines keep their place")
            << QByteArray("een\r\n\r\n\r\ntwee\r\n") << QStringList{"een", "", "", "twee"};
        // A line end closes a line and doesn't open another, so this gives one line, where a file
        // of no bytes gives none.
        QTest::newRow("only a line end is one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("spaces kept") << QByteArray("  midden  \r\n") << QStringList{"  midden  "};
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\xc3\xa9n\r\n") << QStringList{u"één"_qs};
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf\xc3\xa9\xc3\xa9n\r\n") << QStringList{u"één"_qs};
        QTest::newRow("8-bit") << QByteArray("\xe9\xe9n\r\n") << QStringList{u"één"_qs};
        // The lone E9 is not valid UTF-8, so the first line, which would be, is read byte by byte
        // too: C3 A9 becomes two characters.
        QTest::newRow("one bad byte makes the whole file 8-bit")
            << QByteArray("\xc3\xa9\r\n\xe9\r\n") << QStringList{u"Ã©"_qs, u"é"_qs};
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const auto lines = help::readHelpFile(write(bytes));
        QVERIFY(lines);
        QCOMPARE(*lines, expected);
    }

    void readFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("8-bit file from elsewhere") << QStringLiteral("latin1.txt");
        QTest::newRow("UTF-8, mixed line ends, no final line end") << QStringLiteral("utf8-mixed-ends.txt");
    }
    void readFixtures()
    {
        QFETCH(QString, name);
        const auto lines = help::readHelpFile(QStringLiteral(TOVIRK_FIXTURES_DIR "/help/") + name);
        QVERIFY(lines);
        QCOMPARE(*lines, (QStringList{"Hallo", u"Eén vakje is geel."_qs, "", "Zo ga je verder."}));
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("nergens.txt"));
        QTest::newRow("a folder") << m_dir.path();
    }
    void unreadableFile()
    {
        QFETCH(QString, path);
        QVERIFY(!help::readHelpFile(path));
    }

    void atMostThreeThousandLines()
    {
        QByteArray bytes;
        for (int i = 1; i <= help::MaxLines + 5; ++i)
            bytes += QByteArray::number(i) + "\r\n";
        const auto lines = help::readHelpFile(write(bytes));
        QVERIFY(lines);
        QCOMPARE(lines->size(), help::MaxLines);
        QCOMPARE(lines->first(), QStringLiteral("1"));
        QCOMPARE(lines->last(), QString::number(help::MaxLines));
    }

    // A binary or runaway file must not blow up memory: an overlong line is cut, and the cut
    // never splits a character (the file stays UTF-8).
    void overlongLineIsCut()
    {
        QByteArray longLine = "\xc3\xa9" + QByteArray(4 * 1024 * 1024, 'x');
        // An é is laid across the limit, its first byte the last one that fits. Cutting between
        // the two would leave a lone C3, the file would no longer be UTF-8, and the é at the start
        // would come out as two characters.
        longLine[help::MaxLineBytes - 1] = '\xc3';
        longLine[help::MaxLineBytes] = '\xa9';
        const auto lines = help::readHelpFile(write(longLine + "\r\nvolgende\r\n"));
        QVERIFY(lines);
        QCOMPARE(lines->size(), 2);
        QVERIFY(lines->at(0).startsWith(u"éxx"_qs));
        QVERIFY(lines->at(0).size() <= help::MaxLineBytes);
        // The rest of the long line is thrown away up to its line end and doesn't turn up as
        // further lines.
        QCOMPARE(lines->at(1), QStringLiteral("volgende"));
    }

    // Bands overlap so no row is left out, and blue falls evenly from the top to the bottom.
    void gradientFallsEvenly()
    {
        const QList<int> blues = help::gradientBlues(281, 15);
        QCOMPARE(blues.size(), 281);
        QCOMPARE(blues.first(), 255);
        QVERIFY2(blues.last() <= 2, qPrintable(QString::number(blues.last())));
        for (int row = 1; row < blues.size(); ++row) {
            QVERIFY(blues[row] <= blues[row - 1]);
            // Blue drops about 255 over 280 steps, less than one a row on average, so a jump above
            // 2 would show as a band edge.
            QVERIFY(blues[row - 1] - blues[row] <= 2);
        }
    }
};

QTEST_GUILESS_MAIN(tst_HelpLogic)
#include "tst_help_logic.moc"
