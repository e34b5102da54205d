// The program's own pictures load no image plugin beyond their formats' (JPEG and GIF; PNG needs
// none): the splash none at all, the main screen with its photographs, owl and icons, and the info
// screen, only those two. A plugin loaded to look at a picture costs the start its libraries.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "app/Tovirk.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "support/ImagePlugins.h"
#include "support/RecordingMusicPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"

class tst_StartPictures : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFormatsPlugins()
    {
        desktop::prepare(*qApp);
        TestAssets assets;
        ScriptedDialogs dialogs;
        RecordingMusicPlayer music;
        Tovirk::Services d;
        d.folders = assets.folders();
        d.dialogs = &dialogs;
        d.musicPlayer = &music;
        d.endProgram = [] {};
        Tovirk app(d);

        app.start();
        QSignalSpy painted(app.intro(), &frmIntro::firstFrameShown);
        QVERIFY(painted.wait());
        QCOMPARE(imagePluginsLoaded(), QSet<QString>());

        const QSet<QString> formats{QStringLiteral("libqjpeg.so"), QStringLiteral("libqgif.so")};
        dialogs.inputs.enqueue(QStringLiteral("Anna"));
        app.startUp();
        QVERIFY(QTest::qWaitForWindowExposed(app.mainScreen()));
        QVERIFY(formats.contains(imagePluginsLoaded()));

        app.imgInfo_Click();
        frmGebruik* info = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible()) info = g;
        QVERIFY(info);
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QVERIFY(formats.contains(imagePluginsLoaded()));
        info->close();
    }
};

QTEST_MAIN(tst_StartPictures)
#include "tst_start_pictures.moc"
