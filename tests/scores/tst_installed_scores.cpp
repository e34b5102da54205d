// A whole series played on the installed program folder (TOVIRK_INSTALLED, laid out by
// `cmake --install`): the answers land beside the program while its Data folder may be written, and
// in the player's own $XDG_DATA_HOME/tovirk/Data when it may not; the top-10 screen shows them.
// The last case needs an install of another user (child.sh runs it as "nobody" on root's install).
#include "app/Tovirk.h"
#include "platform/Algemeen.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"
#include "scores/frmScores1.h"
#include "support/ScriptedDialogs.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A missing or unreadable file gives the same empty array as an empty one, so the test checks the
// shipped table for content before relying on it.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts the installed Data folder back as it was, whatever the test did to it.
struct Restore {
    QString data;
    QByteArray table;
    // Runs on every way out of the test, including a failed QVERIFY, which returns early. The mode
    // goes first, because a table that has gone missing can only be created again in a writable
    // folder.
    ~Restore()
    {
        chmod(QFile::encodeName(data).constData(), 0755);
        QFile f(data + QStringLiteral("/scores1.dat"));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(table);
    }
};
} // namespace

// One data-driven test that sets up the folder, plays a series through the real screens, then
// compares the score file with the score label and the top-10 list.
class tst_InstalledScores : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    // One run cannot play all three rows: the owner check skips either the first two or the last,
    // depending on who owns the install.
    void seriesLandsWhereItMayBeWritten_data()
    {
        QTest::addColumn<bool>("ours"); // the install belongs to the player, who sets its mode
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("Data writable: beside the program") << true << false;
        QTest::newRow("Data read-only: in the player's data folder") << true << true;
        QTest::newRow("someone else's install: in the player's data folder") << false << true;
    }
    void seriesLandsWhereItMayBeWritten()
    {
        QFETCH(bool, ours);
        QFETCH(bool, readOnly);
        const QString installed = qEnvironmentVariable("TOVIRK_INSTALLED");
        QVERIFY2(QFileInfo::exists(installed + QStringLiteral("/tovirk")),
                 "TOVIRK_INSTALLED is no program folder");
        const QString data = installed + QStringLiteral("/Data");
        const QString beside = data + QStringLiteral("/scores1.dat");
        struct stat st {
        };
        QCOMPARE(stat(QFile::encodeName(data).constData(), &st), 0);
        // With ours true, an install of uid 0 and a player of uid 65534, the comparison is true !=
        // false and the row is skipped.
        if (ours != (st.st_uid == geteuid()))
            QSKIP(ours ? "the installed folder is someone else's" : "the installed folder is ours");
        // Read before anything is played: it is both what Restore writes back and what an
        // untouched table must still equal.
        const QByteArray shipped = contents(beside);
        QVERIFY(!shipped.isEmpty());
        std::optional<Restore> restore;
        if (ours) restore.emplace(Restore{data, shipped});

        QTemporaryDir xdg;
        // Set before the program object exists, so its start cannot pick up the player's real
        // folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.path()));
        const QString own = xdg.filePath(QStringLiteral("tovirk/Data/scores1.dat"));
        if (ours && readOnly) QCOMPARE(chmod(QFile::encodeName(data).constData(), 0555), 0);

        ScriptedDialogs dialogs;
        // The checks on the file and on the top row look for this name.
        dialogs.inputs.enqueue(QStringLiteral("Anna"));
        Tovirk::Services d;
        d.folders = Folders{installed, installed};
        d.dialogs = &dialogs;
        d.endProgram = [] {};
        auto app = std::make_unique<Tovirk>(d);
        app->start();
        app->startUp();
        frmTovirk* mainScreen = app->mainScreen();
        QVERIFY(mainScreen);
        mainScreen->chkGeluid->setChecked(false);
        QTest::mouseClick(mainScreen->cmdStarten, Qt::LeftButton);
        // The series length comes from the screen; zero would skip the loop and play nothing.
        const int exercises = mainScreen->txtAantalOef->text().toInt();
        QVERIFY(exercises > 0);
        for (int k = 0; k < exercises; ++k) {
            mainScreen->txtAntwoord->setText(mainScreen->lblLetter[3]->text());
            QTest::mouseClick(mainScreen->cmdControleer, Qt::LeftButton);
        }
        QCOMPARE(mainScreen->session.series.AantalGemaakt(), exercises);
        // For a score of 24 the file must start with "Anna",24, and the closing comma keeps 240
        // from passing as 24.
        const QByteArray score = mainScreen->lblScore->text().toLatin1();
        QVERIFY(score.toInt() > 0);

        const QString landed = readOnly ? own : beside;
        QVERIFY2(contents(landed).startsWith("\"Anna\"," + score + ","), qPrintable(landed));
        // The place not chosen counts too: the shipped table stays byte for byte the same, or no
        // tovirk folder appears under xdg.
        if (readOnly)
            QCOMPARE(contents(beside), shipped);
        else
            QVERIFY(!QFileInfo::exists(xdg.filePath(QStringLiteral("tovirk"))));

        frmScores1& top = app->scoreScreens().scores1();
        top.ToonScores();
        QVERIFY(top.lstScores->count() > 0);
        QVERIFY2(top.lstScores->item(0)->text().contains(QStringLiteral("Anna")),
                 qPrintable(top.lstScores->item(0)->text()));

        // Objects waiting for deleteLater go now, while the dialogs and the temporary folder still
        // exist, so nothing lingers into the next row.
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(tst_InstalledScores)
#include "tst_installed_scores.moc"
