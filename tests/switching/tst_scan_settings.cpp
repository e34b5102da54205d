// The switch's settings as the settings file keeps them: what a parent chose comes back, and what
// the file should not hold is off or brought into range, told in one line.
#include <QTemporaryDir>
#include <QtTest>

#include "switching/ScanSettings.h"

// Round-trips settings through an INI file with scanning::write and scanning::read, then feeds
// read() bad raw values. Both tests keep their files in the one temporary folder, under different
// names, so neither sees the other's keys. badValues_data() supplies the rows, and Qt Test runs
// badValues() once for each of them.
class tst_ScanSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void keptAndReadBack()
    {
        QSettings file(m_dir.filePath(QStringLiteral("kept.ini")), QSettings::IniFormat);
        QCOMPARE(scanning::read(file), ScanSettings{}); // nothing kept yet: off, with the defaults
        ScanSettings s;
        s.mode = ScanSettings::Mode::Step;
        s.stepMs = 3500;
        s.rounds = 5;
        s.acceptanceMs = 400;
        s.releaseMs = 600;
        scanning::write(file, s);
        file.sync();
        // sync() has put the values on disk by now, and a second QSettings object on the same path
        // reads them back.
        QCOMPARE(scanning::read(QSettings(file.fileName(), QSettings::IniFormat)), s);
        // Step went through above, so these are the remaining modes; each write replaces the one
        // before in the same file.
        for (auto mode :
             {ScanSettings::Mode::Off, ScanSettings::Mode::Automatic, ScanSettings::Mode::TwoSwitches}) {
            s.mode = mode;
            scanning::write(file, s);
            QCOMPARE(scanning::read(file).mode, mode);
        }
    }

    void badValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The five fields joined by spaces: "een 800 3 0 300" is mode een, step 800 ms, 3 rounds,
        // acceptance 0 and release 300.
        QTest::addColumn<QString>("read"); // mode step rounds acceptance release
        QTest::addColumn<bool>("told");
        QTest::newRow("unknown mode") << "schakelaar"
                                      << "drie"
                                      << "uit 2000 3 0 300" << true;
        QTest::newRow("step too fast") << "schakelaar-tempo"
                                       << "100"
                                       << "een 800 3 0 300" << false;
        QTest::newRow("step too slow") << "schakelaar-tempo"
                                       << "99999"
                                       << "een 5000 3 0 300" << false;
        // Text that is no number gives the default 2000, not the lower bound 800 that a too small
        // number gets.
        QTest::newRow("step not a number") << "schakelaar-tempo"
                                           << "snel"
                                           << "een 2000 3 0 300" << false;
        QTest::newRow("no rounds") << "schakelaar-rondes"
                                   << "0"
                                   << "een 2000 1 0 300" << false;
        QTest::newRow("held too long") << "schakelaar-vasthouden"
                                       << "5000"
                                       << "een 2000 3 1000 300" << false;
        QTest::newRow("negative release") << "schakelaar-loslaten"
                                          << "-5"
                                          << "een 2000 3 0 0" << false;
    }
    void badValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, read);
        QFETCH(bool, told);
        // Every row reopens this file, so it is cleared first, or a bad value from an earlier row
        // would still be there.
        QSettings file(m_dir.filePath(QStringLiteral("bad.ini")), QSettings::IniFormat);
        file.clear();
        // A valid mode goes in first, since an empty file reads as off; the "unknown mode" row
        // then overwrites it, having the same key.
        file.setValue(QStringLiteral("schakelaar"), QStringLiteral("een"));
        file.setValue(key, value);
        QString why;
        const ScanSettings s = scanning::read(file, &why);
        QCOMPARE(
            QStringList({scanning::modeName(s.mode), QString::number(s.stepMs), QString::number(s.rounds),
                         QString::number(s.acceptanceMs), QString::number(s.releaseMs)})
                .join(QLatin1Char(' ')),
            read);
        QCOMPARE(!why.isEmpty(), told);
        // The message has to quote the rejected value, here "drie", and stay on one line.
        if (told) QVERIFY2(why.contains(value) && !why.contains(QLatin1Char('\n')), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(tst_ScanSettings)
#include "tst_scan_settings.moc"
