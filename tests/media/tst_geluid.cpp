// LeesGeluid: every byte of program folder/Geluid/name, or empty on any failure.
#include "media/Geluid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row builds its own temporary program folder, so no file from one row can satisfy another.
class tst_Geluid : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray sample(2500, '\0');
        // 256 * 7 is a multiple of 256, so i / 256 is what shifts the pattern: byte 0 is 0, byte
        // 256 is 1, byte 1024 is 4. A repeated or swapped block therefore shows.
        for (int i = 0; i < sample.size(); ++i)
            sample[i] = char(i * 7 + i / 256);
        QTest::newRow("2500 bytes, three blocks") << sample;
        // No partial block marks the end here, unlike 2500 = 1024 + 1024 + 452.
        QTest::newRow("2048 bytes, two whole blocks") << sample.left(2048);
        QTest::newRow("1023 bytes") << sample.left(1023);
        QTest::newRow("trailing spaces kept") << sample.left(1500) + QByteArray(30, ' ');
        // The explicit length 6 keeps the zeros; without it the literal would end after the first
        // CR LF.
        QTest::newRow("trailing zeros and CR LF kept") << sample.left(100) + QByteArray("\r\n\0\0\r\n", 6);
        // Gives the same result as a failure, so a caller cannot tell the two apart.
        QTest::newRow("empty file") << QByteArray();
    }

    void readsEveryByte()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Geluid")));
        QFile f(dir.filePath(QStringLiteral("Geluid/goed.wav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(content), content.size());
        // Flushes the buffered bytes before LeesGeluid opens the file by itself.
        f.close();
        // The current folder does not matter for sounds.
        const Folders folders{dir.path(), QStringLiteral("/nonexistent")};
        QCOMPARE(LeesGeluid(folders, QStringLiteral("goed.wav")), content);
    }

    void failuresGiveEmpty_data()
    {
        // A final slash makes a folder, a final ! is dropped and the file made unreadable, and
        // empty creates nothing.
        QTest::addColumn<QString>("setUp"); // what the program folder holds
        QTest::newRow("no Geluid folder") << QString();
        QTest::newRow("no such file") << QStringLiteral("Geluid/fout.wav");
        QTest::newRow("a folder of that name") << QStringLiteral("Geluid/goed.wav/");
        QTest::newRow("unreadable file") << QStringLiteral("Geluid/goed.wav!");
    }

    void failuresGiveEmpty()
    {
        QFETCH(QString, setUp);
        QTemporaryDir dir;
        if (setUp.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir.path()).mkpath(setUp));
        } else if (!setUp.isEmpty()) {
            const bool unreadable = setUp.endsWith(QLatin1Char('!'));
            const QString name = dir.filePath(unreadable ? setUp.chopped(1) : setUp);
            QVERIFY(QDir().mkpath(QFileInfo(name).path()));
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Not empty, so that a read that succeeds would fail the test.
            f.write("RIFF....WAVE");
            f.close();
            if (unreadable) {
                f.setPermissions(QFileDevice::WriteOwner);
                // Permission bits do not stop root, so a trial open decides whether the row means
                // anything.
                if (QFile(name).open(QIODevice::ReadOnly)) QSKIP("running as a user who reads any file");
            }
        }
        const Folders folders{dir.path(), dir.path()};
        QVERIFY(LeesGeluid(folders, QStringLiteral("goed.wav")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Geluid)
#include "tst_geluid.moc"
