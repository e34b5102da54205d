// The info screen on a real (offscreen) window: opening over the main screen, the links, going back.
#include "app/MakerInfo.h"
#include "app/frmGebruik.h"
#include "history/AnswerStore.h"
#include "history/ParentGate.h"
#include "history/ParentView.h"
#include "platform/LinkOpener.h"
#include "support/BoxScript.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace
{

// Takes the place of the desktop in most tests, so that a click starts no mail program or browser.
// It keeps the addresses in the order of the clicks.
class RecordingOpener : public LinkOpener
{
public:
    // What open() reports back; false plays a computer on which nothing can open the link.
    bool answer = true;
    QList<QUrl> opened;
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return answer;
    }
};

// Catches what QDesktopServices hands on for a scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices::setUrlHandler() finds its receiver's method by
    // name at run time.
    void handle(const QUrl& url) { urls.append(url); }
};

const QString MailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor QUERNO.");

QUrl expectedMail()
{
    // Built from the encoded form, so the comparison also covers the encoding: spaces as %20,
    // commas and dots as they are.
    return QUrl::fromEncoded("mailto:" + maker::Email.toUtf8() +
                             "?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%20QUERNO.");
}

// The terms as shipped, to compare the screen's with; empty when the file cannot be read.
QString shippedTerms()
{
    QFile shipped(QStringLiteral(TOVIRK_ASSETS_DIR "/embedded/gebruiksovereenkomst.txt"));
    return shipped.open(QIODevice::ReadOnly) ? QString::fromUtf8(shipped.readAll()) : QString();
}
} // namespace

class tst_InfoScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;
    // Turns null by itself when the screen is deleted. That makes the delete in cleanup() harmless
    // after a test in which the screen has already gone, and lets a test check that it went.
    QPointer<frmGebruik> m_info;

    // As the main screen does it: a new info screen, maximised, then the main screen hidden.
    frmGebruik* openInfo(LinkOpener& opener, std::shared_ptr<AnswerStore> answers = {})
    {
        // Without a store the shared pointer is empty, which is the case parentsButtonPlace()
        // relies on for a disabled button.
        m_info = new frmGebruik(opener, m_main.get(), answers);
        desktop::showMaximised(m_info);
        m_main->hide();
        // A warning and no failure, since this helper returns a value and QVERIFY needs a void
        // function.
        if (!QTest::qWaitForWindowExposed(m_info)) qWarning("info screen not exposed");
        return m_info;
    }

private slots:
    void initTestCase() { desktop::prepare(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init()
    {
        // A plain window plays the main screen. Its field holds a half-given answer, "7", by which
        // a test can tell that the visit to the info screen left the main screen as it was.
        m_main = std::make_unique<QWidget>();
        m_main->setWindowTitle(QStringLiteral("hoofdscherm"));
        auto* answer = new QLineEdit(m_main.get());
        answer->setObjectName(QStringLiteral("txtAntwoord"));
        answer->setText(QStringLiteral("7"));
        m_main->resize(400, 300);
        m_main->show();
    }
    void cleanup()
    {
        // The info screen goes first, because it was given a pointer to the main window.
        delete m_info;
        m_main.reset();
    }

    void opensMaximisedOverTheHiddenMainScreen()
    {
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        QVERIFY(f->isMaximized());
        // The frame is compared, not the client area, so the title bar must fit on the available
        // part of the screen too.
        QCOMPARE(f->frameGeometry(), f->screen()->availableGeometry());
        QVERIFY(!m_main->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("   QUERNO - Uw partner in educatieve software"));
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        // No close, minimise, maximise or system menu button may be asked for, while the title
        // itself stays.
        QVERIFY(
            !(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(!f->imgQuerno->pixmap().isNull());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("lblEmail") << "lblEmail"
                                  << "E-mail : ";
        QTest::newRow("lblMail") << "lblMail" << maker::Email;
        QTest::newRow("lblWebsite") << "lblWebsite"
                                    << "Website : ";
        QTest::newRow("lblURL") << "lblURL" << maker::Website;
        QTest::newRow("lblGebruik") << "lblGebruik"
                                    << "GEBRUIKSOVEREENKOMST";
    }
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        // Looked up by object name, so the names in the rows above must match those set on the
        // labels; a mismatch stops at the check below instead of at a null pointer.
        auto* label = f->findChild<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->isVisible());
    }

    // The hand over the two links only.
    void handPointerOverTheLinks()
    {
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        for (QLabel* link : {f->lblMail, f->lblURL}) {
            const QCursor c = link->cursor();
            // BitmapCursor is the shape Qt reports for a cursor made from a picture, so the hot
            // spot and size tell whether it is the intended one.
            QCOMPARE(c.shape(), Qt::BitmapCursor);
            QCOMPARE(c.hotSpot(), QPoint(13, 5));
            QCOMPARE(c.pixmap().size(), QSize(32, 32));
        }
        // A widget without a cursor of its own shows its parent's, so a hand set on the whole
        // screen would also turn up on the caption and the button.
        QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(f->lblEmail->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(f->cmdSluit->cursor().shape(), Qt::ArrowCursor);
    }

    // The links hand exactly these addresses on; the screen stays open, also when nothing
    // can open them (no mail program, no browser) and no message is shown.
    void linksOpenTheMakersAddresses_data()
    {
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("mail program and browser present") << true;
        QTest::newRow("nothing to open them with") << false;
    }
    void linksOpenTheMakersAddresses()
    {
        QFETCH(bool, canOpen);
        RecordingOpener opener;
        opener.answer = canOpen;
        frmGebruik* f = openInfo(opener);
        QTest::mouseClick(f->lblMail, Qt::LeftButton);
        QTest::mouseClick(f->lblURL, Qt::LeftButton);
        // Compares number, order and exact form at once: the mail link first, then the site, one
        // call for each click.
        QCOMPARE(opener.opened,
                 (QList<QUrl>{expectedMail(), QUrl(QStringLiteral("https://www.example.org/tovirk/"))}));

        const QUrl& mail = opener.opened.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), maker::Email);
        // A plus sign stands for a space in web forms, but in a mailto link it would reach the
        // subject as a literal plus.
        QVERIFY(!mail.toEncoded().contains('+'));
        // The reverse of the encoded comparison: fully decoded, the subject must read as the plain
        // sentence again.
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), MailSubject);

        QVERIFY(f->isVisible());
        QVERIFY(!m_main->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // The caption beside the address is no link, so the count must stay at the two clicks
        // before it.
        QTest::mouseClick(f->lblEmail, Qt::LeftButton);
        QCOMPARE(opener.opened.size(), 2);
    }

    // "Voor ouders" stands clear of every other control, and is disabled without a store.
    void parentsButtonPlace()
    {
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        QVERIFY(!f->parentsButton->isEnabled());
        QVERIFY(f->parentsButton->isVisible());
        // The button's geometry is in its parent's coordinates, which are those of rect(), so the
        // two can be compared directly.
        QVERIFY(f->rect().contains(f->parentsButton->geometry()));
        // Direct children only: a deeper widget's geometry is relative to its own parent and would
        // not compare with the button's. Hidden controls may overlap, as nobody sees them.
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != f->parentsButton && w->isVisible())
                QVERIFY2(!w->geometry().intersects(f->parentsButton->geometry()),
                         qPrintable(w->objectName()));
    }

    // The grown-ups' gate through the real input box: the right sum opens the parents' view, a
    // wrong one opens nothing.
    void parentsButtonOpensBehindTheGate_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right sum") << true;
        QTest::newRow("wrong sum") << false;
    }
    void parentsButtonOpensBehindTheGate()
    {
        QFETCH(bool, right);
        QTemporaryDir dir;
        // The store lives in a temporary folder and is shared with the screen, so it stays alive
        // for as long as either of them holds it.
        auto store = std::make_shared<AnswerStore>(dir.filePath(AnswerStore::FileName));
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener, store);
        QVERIFY(f->parentsButton->isEnabled());
        QString asked;
        // Made before the click, since the modal input box holds up the test's own code until
        // something answers it.
        BoxScript gate({{[] { return qobject_cast<QInputDialog*>(BoxScript::boxUp()) != nullptr; },
                         [&] {
                             auto* box = qobject_cast<QInputDialog*>(BoxScript::boxUp());
                             asked = box->labelText();
                             int sum = 0;
                             // Adds up the number words before the question mark, so anything
                             // after it cannot disturb the sum. The words for 4 and 3 give 7, and
                             // the row with the wrong sum enters 8. A word that stands for no
                             // number from 0 to 20 adds nothing.
                             for (const QString& w :
                                  asked.section(QLatin1Char('?'), 0, 0).split(QLatin1Char(' ')))
                                 for (int n = 0; n <= 20; ++n)
                                     if (w == parentgate::word(n)) sum += n;
                             box->setTextValue(QString::number(right ? sum : sum + 1));
                             box->accept();
                         }}},
                       5000);
        QTest::mouseClick(f->parentsButton, Qt::LeftButton);
        QVERIFY(!gate.expired());
        QVERIFY2(asked.startsWith(QStringLiteral("Hoeveel is ")), qPrintable(asked));
        ParentView* view = nullptr;
        // The test gets no pointer to the view, so it searches the program's windows for a visible
        // one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<ParentView*>(w); v && v->isVisible()) view = v;
        QCOMPARE(view != nullptr, right);
        // Deleted here so that it cannot be found by the next row; for a wrong sum the pointer is
        // null and this does nothing.
        delete view;
    }

    // Readable, selectable, scrollable, never changed; the text is the one compiled in.
    void termsAreLocked()
    {
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        const QString terms = shippedTerms();
        QVERIFY(!terms.isEmpty());
        QCOMPARE(f->Text2->toPlainText(), terms);
        // A range above zero means the text is longer than its box, so there is something to
        // scroll.
        QVERIFY(f->Text2->verticalScrollBar()->maximum() > 0);

        f->Text2->setFocus();
        // Selecting everything first makes the check strict: in an editable box the Delete that
        // follows would empty the whole text.
        QTest::keyClick(f->Text2, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(f->Text2->textCursor().hasSelection());
        QTest::keyClick(f->Text2, Qt::Key_Delete);
        QTest::keyClicks(f->Text2, QStringLiteral("weg"));
        QCOMPARE(f->Text2->toPlainText(), terms);
    }

    // In class mode the terms tell that the answers go to the school's server too, naming the
    // class; every other paragraph stays. Off again, the shipped text comes back to the letter.
    void termsFollowClassMode()
    {
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        const QString terms = shippedTerms();
        QVERIFY(!terms.isEmpty());

        f->setClass(QStringLiteral("groep 3"));
        // Kept as a copy, because the same box is filled again when class mode is switched off
        // below.
        const QString inClass = f->Text2->toPlainText();
        QVERIFY2(inClass.contains(QLatin1String("klas \"groep 3\"")) &&
                     inClass.contains(QLatin1String("server van de school")),
                 qPrintable(inClass));
        // Statements that hold only while the answers stay on this computer, so none of them may
        // survive in class mode.
        for (const char* untrue : {"blijven hier", "stuurt niets door", "alleen op deze computer"})
            QVERIFY2(!inClass.contains(QLatin1String(untrue)), untrue);
        const QStringList paragraphs = terms.split(QStringLiteral("\n\n"));
        // An equal number of paragraphs shows that the one starting with "3. " is replaced in its
        // place, with nothing added or dropped.
        QCOMPARE(inClass.split(QStringLiteral("\n\n")).size(), paragraphs.size());
        for (const QString& p : paragraphs)
            if (!p.startsWith(QLatin1String("3. "))) QVERIFY2(inClass.contains(p), qPrintable(p));

        // An empty class name means class mode is off.
        f->setClass({});
        QCOMPARE(f->Text2->toPlainText(), terms);
    }

    void acceptButtonReturnsToTheMainScreen_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+A") << true;
    }
    void acceptButtonReturnsToTheMainScreen()
    {
        QFETCH(bool, byKeyboard);
        RecordingOpener opener;
        frmGebruik* f = openInfo(opener);
        // The ampersand before the a makes Alt+A the button's shortcut, which the keyboard row
        // depends on.
        QCOMPARE(f->cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        const QRect mainGeometry = m_main->geometry();
        if (byKeyboard) {
            // Qt gives a shortcut to the active window only, so the key has to wait until this one
            // is active.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f, Qt::Key_A, Qt::AltModifier);
        } else {
            QTest::mouseClick(f->cmdSluit, Qt::LeftButton);
        }
        // A mnemonic presses the button visibly, so its click comes a moment later.
        QTRY_VERIFY(m_main->isVisible());
        // Coming back must neither move nor resize the main screen, although the info screen was
        // maximised over it.
        QCOMPARE(m_main->geometry(), mainGeometry);
        QCOMPARE(m_main->findChild<QLineEdit*>(QStringLiteral("txtAntwoord"))->text(), QStringLiteral("7"));
        // A deleteLater() waits for the event loop; this carries it out now, so that the next
        // check sees whether the screen is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_info.isNull());
    }

    // The real opener hands both links to the desktop's URL handling.
    void desktopOpenerUsesDesktopServices()
    {
        UrlCatcher catcher;
        // Handlers are kept per scheme for the whole program, so the mail link and the site each
        // need their own entry.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "handle");
        DesktopLinkOpener opener;
        frmGebruik* f = openInfo(opener);
        QTest::mouseClick(f->lblMail, Qt::LeftButton);
        QTest::mouseClick(f->lblURL, Qt::LeftButton);
        // The catcher is a local object, so the handlers are taken away before it goes; otherwise
        // later tests would inherit them.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, (QList<QUrl>{expectedMail(), QUrl(maker::Website)}));
    }

    // End to end on a real display: the desktop launcher (xdg-open) receives the encoded links.
    // The offscreen platform cannot open links at all, so this runs under Xvfb only.
    void desktopOpenerReachesXdgOpen()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a display (runs as its own test under Xvfb)");
        QTemporaryDir bin;
        const QString log = bin.filePath(QStringLiteral("opened.txt"));
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.toUtf8() + "'\n");
        // Linux refuses to run a file that is still open for writing, so it is closed before
        // anything can start it.
        script.close();
        // Without the execute permission the search through PATH would pass this script over.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The temporary folder comes first, so this xdg-open is found before an installed one; the
        // rest of PATH stays for the other programs.
        qputenv("PATH", bin.path().toUtf8() + ':' + qgetenv("PATH"));

        DesktopLinkOpener opener;
        frmGebruik* f = openInfo(opener);
        QTest::mouseClick(f->lblMail, Qt::LeftButton);
        // The launcher runs as a separate process. Waiting for its first line before the second
        // click keeps the two from writing in the other order.
        QTRY_VERIFY(QFile::exists(log));
        QTest::mouseClick(f->lblURL, Qt::LeftButton);
        const QByteArray expected = expectedMail().toEncoded() + "\n" + maker::Website.toUtf8() + "\n";
        QByteArray got;
        // The second line arrives at a moment of its own, so the log is opened and read afresh at
        // each try, for at most 10 s. A log that cannot be read counts as empty and is tried
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     QFile f(log);
                                     got = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                                     return got == expected;
                                 }()),
                                 10000);
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(tst_InfoScreen)
#include "tst_info_screen.moc"
