// The program from the splash on: start-up order, the name, and the ways between the screens.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/Tovirk.h"
#include "app/frmGebruik.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "platform/Algemeen.h"
#include "platform/Desktop.h"
#include "platform/ImageControl.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"

class TestOpstart : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Tovirk> m_app;
    int m_gestopt = 0;

    void opstarten(const QString& naam = QStringLiteral("Anna"))
    {
        m_dialogs.inputs.enqueue(naam);
        m_app->start();
        m_app->Opstarten();
        QVERIFY(m_app->hoofd());
        QVERIFY(QTest::qWaitForWindowExposed(m_app->hoofd()));
    }

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void init()
    {
        m_assets = std::make_unique<TestAssets>();
        m_dialogs.calls.clear();
        m_dialogs.inputs.clear();
        m_dialogs.onCall = nullptr;
        m_gestopt = 0;
        Tovirk::Diensten d;
        d.folders = m_assets->folders();
        d.dialogs = &m_dialogs;
        d.stoppen = [this] { ++m_gestopt; };
        m_app = std::make_unique<Tovirk>(d);
    }

    void cleanup()
    {
        frmHelp::closeAll();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void splashFirstThenMainScreenThenName()
    {
        m_app->start();
        QVERIFY(m_app->intro()->isVisible());
        QCOMPARE(m_app->intro()->size(), QSize(447, 342));
        QCOMPARE(m_app->intro()->Timer1.interval(), 3000);
        QVERIFY(m_app->intro()->Timer1.isActive());
        QVERIFY(!m_app->hoofd());

        bool hoofdOpScherm = false, introNogOpen = false, muziekSpeelt = false;
        m_dialogs.onCall = [&](const DialogCall&) {
            hoofdOpScherm = m_app->hoofd() && m_app->hoofd()->isVisible() &&
                            (m_app->hoofd()->windowState() & Qt::WindowMaximized);
            introNogOpen = m_app->intro() && m_app->intro()->isVisible();
            muziekSpeelt = m_app->muziekHost()->MediaPlayer1.playState() == 2;
        };
        m_dialogs.inputs.enqueue("Anna");
        QTRY_VERIFY_WITH_TIMEOUT(m_app->hoofd() != nullptr, 5000); // the splash timer's own tick
        QVERIFY(hoofdOpScherm && introNogOpen && muziekSpeelt);
        QCOMPARE(m_dialogs.calls.size(), 1);
        QVERIFY(m_dialogs.calls[0].isInput);
        QCOMPARE(m_dialogs.calls[0].title, QString("JE NAAM IS ..."));
        QCOMPARE(m_dialogs.calls[0].text, QString("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                  "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                  "voor iets meer uitleg bij dit programma."));
        QTRY_VERIFY(!m_app->intro()); // closed and gone
        QVERIFY(!m_app->muziekHost()->isVisible());
        QCOMPARE(m_app->SpelerNaam(), QString("Anna"));
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("naam");
        QTest::newRow("Annuleren of leeg") << ""
                                           << "vriendje";
        QTest::newRow("een spatie") << " "
                                    << " ";
        QTest::newRow("20 tekens") << "Maximiliaan-Alexandr"
                                   << "Maximiliaan-Alexandr";
        QTest::newRow("500 tekens") << QString(500, 'x') << QString(500, 'x');
        QTest::newRow("met aanhalingsteken") << "Jan \"de Kat\""
                                             << "Jan \"de Kat\"";
    }
    void nameRules()
    {
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        opstarten(antwoord);
        QCOMPARE(m_app->SpelerNaam(), naam);
        // The goodbye screen thanks the same name.
        QCOMPARE(m_app->scoreSchermen().einde().lblNaam->text(), naam);
    }

    void infoScreenKeepsTheSeriesAsItWas()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        hoofd->txtAntwoord->setText(hoofd->lblLetter[3]->text());
        QTest::mouseClick(hoofd->cmdControleer, Qt::LeftButton);
        const QString opgave = hoofd->lblLetter[0]->text();
        const int punten = hoofd->serie.Punten();

        hoofd->imgInfo->clicked();
        frmGebruik* info = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible()) info = g;
        QVERIFY(info);
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!hoofd->isVisible());

        QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QVERIFY(hoofd->isVisible());
        QCOMPARE(hoofd->lblLetter[0]->text(), opgave);
        QCOMPARE(hoofd->serie.Punten(), punten);
        QVERIFY(hoofd->cmdControleer->isVisible());
    }

    void helpScreensOpenAndCloseFromTheMainScreen()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        for (int i = 0; i < 3; ++i)
            hoofd->imgHelp->clicked();
        QCOMPARE(frmHelp::openScreens().size(), 3);
        hoofd->resize(1200, 600);
        QTest::mouseClick(hoofd->laag, Qt::LeftButton, {}, QPoint(1150, 300)); // bare margin
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        QTest::mouseClick(hoofd->laag, Qt::LeftButton, {}, QPoint(1150, 300)); // nothing to close
        QCOMPARE(frmHelp::openScreens().size(), 0);
    }

    void closeIconEndsThroughTheGoodbyeScreen()
    {
        opstarten("Lotte");
        frmTovirk* hoofd = m_app->hoofd();
        hoofd->imgHelp->clicked();
        hoofd->imgHelp->clicked();
        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        bool klokkenStil = false;
        QPointer<frmTovirk> bewaakt(hoofd);
        hoofd->imgSluiten->clicked();
        if (bewaakt) klokkenStil = !bewaakt->tmrTitel.isActive() && !bewaakt->tmrTijd2.isActive();
        QVERIFY(klokkenStil); // stopped at once, before the deferred delete
        QCOMPARE(m_dialogs.calls.last().title, QString("EINDE van Tovirk."));
        QCOMPARE(m_dialogs.calls.last().text, QString("Wil je de 10 hoogste scores zien ?"));
        QTRY_VERIFY(!m_app->hoofd());
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        frmEinde& einde = m_app->scoreSchermen().einde();
        QVERIFY(einde.isVisible());
        QCOMPARE(einde.lblNaam->text(), QString("Lotte"));
        einde.Timer1_Timer();
        QCOMPARE(m_gestopt, 1);
    }
};

QTEST_MAIN(TestOpstart)
#include "tst_startup.moc"
