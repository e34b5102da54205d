// Real message and input boxes over the program's windows while the windows behind them are pressed
// and closed from outside: through the accessibility bus (a screen reader, switch access, an
// automated user), which Qt does not hold back behind a modal box, and by a window manager's close
// request. The box is answered first; nothing runs twice; nothing is freed twice (the sanitizer
// build runs these too).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "app/Tovirk.h"
#include "app/frmGebruik.h"
#include "help/frmHelp.h"
#include "history/AnswerStore.h"
#include "history/ParentGate.h"
#include "history/ParentView.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "support/BoxScript.h"
#include "support/RecordingMusicPlayer.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

namespace
{

// What an assistive tool does: the control's press action.
void pressThroughTheBus(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QVERIFY(i && i->actionInterface());
    QVERIFY2(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
             qPrintable(w->objectName()));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A window manager's close button or Alt+F4.
void closeRequest(QWidget* w)
{
    w->windowHandle()->close();
}

constexpr auto after = &BoxScript::after;
constexpr auto boxTitled = &BoxScript::boxTitled;
constexpr auto boxUp = &BoxScript::boxUp;

int boxesUp()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QDialog*>(w) && w->isVisible();
    return n;
}

void answerBox(QMessageBox::StandardButton button)
{
    auto* box = qobject_cast<QMessageBox*>(boxUp());
    QVERIFY(box);
    box->button(button)->click();
}

void answerInput(const QString& text)
{
    auto* box = qobject_cast<QInputDialog*>(boxUp());
    QVERIFY(box);
    box->setTextValue(text);
    box->accept();
}

// The sum the grown-ups' gate asks, read back from its words.
QString gateAnswer()
{
    auto* box = qobject_cast<QInputDialog*>(boxUp());
    int sum = 0;
    if (box)
        for (const QString& w : box->labelText().section(QLatin1Char('?'), 0, 0).split(QLatin1Char(' ')))
            for (int n = 0; n <= 20; ++n)
                if (w == parentgate::word(n)) sum += n;
    return QString::number(sum);
}

template <typename W> W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<W*>(w); v && v->isVisible()) return v;
    return nullptr;
}

} // namespace

class tst_ModalBoxes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    std::unique_ptr<RecordingMusicPlayer> m_music;
    std::unique_ptr<Tovirk> m_app;
    int m_ended = 0;

    // The program with its real boxes, Anna's name typed into the real name prompt.
    void startUp()
    {
        Tovirk::Services d;
        d.folders = m_assets->folders();
        d.musicPlayer = m_music.get();
        d.endProgram = [this] { ++m_ended; };
        m_app = std::make_unique<Tovirk>(d);
        BoxScript name(
            {{boxTitled(QStringLiteral("JE NAAM IS ...")), [] { answerInput(QStringLiteral("Anna")); }}});
        m_app->start();
        m_app->startUp();
        QVERIFY(name.done());
        QCOMPARE(m_app->SpelerNaam(), QStringLiteral("Anna"));
        QVERIFY(QTest::qWaitForWindowExposed(m_app->mainScreen()));
    }

    frmGebruik* openInfo()
    {
        pressThroughTheBus(m_app->mainScreen()->imgInfo);
        frmGebruik* info = nullptr;
        [&] { QTRY_VERIFY((info = shownWindow<frmGebruik>())); }();
        return info;
    }

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void init()
    {
        m_assets = std::make_unique<TestAssets>();
        m_music = std::make_unique<RecordingMusicPlayer>();
        m_ended = 0;
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ParentView*>(w) || qobject_cast<frmGebruik*>(w)) w->deleteLater();
        frmHelp::closeAll();
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The door pressed again while its question waits: one question, one way out.
    void doorPressedTwice()
    {
        startUp();
        QPointer<frmTovirk> main = m_app->mainScreen();
        int boxesSeen = 0;
        BoxScript script(
            {{boxTitled(QStringLiteral("EINDE van Tovirk.")), [&] { pressThroughTheBus(main->imgSluiten); }},
             {after(300), [&] {
                  boxesSeen = boxesUp();
                  answerBox(QMessageBox::No);
              }}});
        pressThroughTheBus(main->imgSluiten);
        QTRY_VERIFY(script.done());
        QCOMPARE(boxesSeen, 1);
        QTRY_VERIFY(main.isNull());
        QVERIFY(m_app->scoreScreens().goodbye().isVisible());
        QCOMPARE(boxesUp(), 0);
    }

    // While an answer's box waits, the icons, "Juist ?" and the settings do nothing behind it.
    void screenWaitsBehindAnAnswersBox()
    {
        startUp();
        frmTovirk* main = m_app->mainScreen();
        QTest::mouseClick(main->cmdStarten, Qt::LeftButton);
        main->txtAntwoord->setText(QStringLiteral("?"));
        int boxesSeen = 0;
        BoxScript script(
            {{boxTitled(QStringLiteral("OEPS ! FOUT !")),
              [&] {
                  for (ImageControl* icon : {main->imgSluiten, main->imgInfo, main->imgInstellen})
                      pressThroughTheBus(icon);
                  main->cmdControleer_Click();
              }},
             {after(300), [&] {
                  boxesSeen = boxesUp();
                  answerBox(QMessageBox::Ok);
              }}});
        pressThroughTheBus(main->cmdControleer);
        QTRY_VERIFY(script.done());
        QCOMPARE(boxesSeen, 1);
        QCOMPARE(main->session.series.AantalGemaakt(), 1);
        QVERIFY(main->isVisible());
        QVERIFY(!shownWindow<frmGebruik>());
        QVERIFY(!main->fraInstellen->isVisible());
        QVERIFY(main->session.awaitsAnswer()); // the next exercise
    }

    // The info screen's accept button and a close request while the grown-ups' gate waits: the
    // gate is answered first, and the parents' view it opens stays usable once the info screen
    // has closed behind it.
    void infoScreenAcceptedBehindTheGate()
    {
        {
            AnswerStore seed(AnswerStore::pathBeside(scorefile::path(m_assets->folders())));
            Answer a;
            a.sequence = reeks::make(12);
            a.expected = a.sequence.hidden(a.kind);
            a.given = a.expected;
            a.right = true;
            QVERIFY(seed.record(QStringLiteral("Anna"), a, 1));
        }
        startUp();
        frmGebruik* info = openInfo();
        QPointer<frmGebruik> infoAlive = info;
        BoxScript gate({{boxTitled(QStringLiteral("Voor ouders")),
                         [&] {
                             pressThroughTheBus(info->cmdSluit);
                             closeRequest(info);
                         }},
                        {after(300), [&] {
                             QVERIFY(infoAlive && info->isVisible());
                             answerInput(gateAnswer());
                         }}});
        pressThroughTheBus(info->parentsButton);
        QTRY_VERIFY(gate.done());
        ParentView* view = nullptr;
        QTRY_VERIFY((view = shownWindow<ParentView>()));
        QVERIFY(infoAlive && info->isVisible());

        // The info screen goes; the view stays, and its own box still works.
        pressThroughTheBus(info->cmdSluit);
        QTRY_VERIFY(infoAlive.isNull());
        QVERIFY(m_app->mainScreen()->isVisible());
        QCOMPARE(view->ui().childList->count(), 1);
        BoxScript wipe({{boxTitled(QStringLiteral("Voor ouders")), [] { answerBox(QMessageBox::Yes); }}});
        pressThroughTheBus(view->ui().removeChildButton);
        QTRY_VERIFY(wipe.done());
        QTRY_COMPARE(view->ui().childList->count(), 0);
        QVERIFY(m_app->answers()->children().isEmpty());
    }

    // A close request on a window whose box waits leaves both standing until the box is answered.
    void closeRequestBehindABox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main screen, name prompt") << "main";
        QTest::newRow("parents' view, its question") << "view";
    }
    void closeRequestBehindABox()
    {
        QFETCH(QString, window);
        if (window == QLatin1String("main")) {
            Tovirk::Services d;
            d.folders = m_assets->folders();
            d.musicPlayer = m_music.get();
            d.endProgram = [this] { ++m_ended; };
            m_app = std::make_unique<Tovirk>(d);
            QPointer<frmTovirk> main;
            bool standing = false;
            BoxScript script({{boxTitled(QStringLiteral("JE NAAM IS ...")),
                               [&] {
                                   main = m_app->mainScreen();
                                   closeRequest(main);
                                   pressThroughTheBus(main->imgSluiten);
                               }},
                              {after(300), [&] {
                                   standing = main && main->isVisible() && boxesUp() == 1;
                                   answerInput(QStringLiteral("Bram"));
                               }}});
            m_app->start();
            m_app->startUp();
            QVERIFY(script.done());
            QVERIFY(standing);
            QCOMPARE(m_app->SpelerNaam(), QStringLiteral("Bram"));
            QVERIFY(m_app->mainScreen()->isVisible());
            return;
        }
        auto store =
            std::make_shared<AnswerStore>(m_assets->filePath(QStringLiteral("Data/antwoorden.sqlite")));
        Answer a;
        a.sequence = reeks::make(12);
        QVERIFY(store->record(QStringLiteral("Anna"), a, 1));
        auto* view = new ParentView(store, std::make_shared<QtDialogs>());
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QPointer<ParentView> alive = view;
        BoxScript script({{boxTitled(QStringLiteral("Voor ouders")),
                           [&] {
                               closeRequest(view);
                               pressThroughTheBus(view->ui().closeButton);
                           }},
                          {after(300), [] { answerBox(QMessageBox::Yes); }}});
        pressThroughTheBus(view->ui().removeAllButton);
        QTRY_VERIFY(script.done());
        QVERIFY(alive && view->isVisible());
        QTRY_VERIFY(store->children().isEmpty());
        view->close();
        QTRY_VERIFY(alive.isNull());
    }
};

QTEST_MAIN(tst_ModalBoxes)
#include "tst_modal_boxes.moc"
