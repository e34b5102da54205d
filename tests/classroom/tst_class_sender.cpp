// Answers from the local store to the class's server, against a real private PostgreSQL server:
// what a fault says (and that the store keeps everything meanwhile), a server stopped mid-series,
// and a sender killed between the server's commit and its own note that the answers went.
#include "classroom/ClassConnection.h"
#include "classroom/ClassSender.h"
#include "history/AnswerStore.h"
#include "support/ChildProcess.h"
#include "support/MadeAnswers.h"
#include "support/StderrOf.h"

#include "ClassServerFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
const QString Klas = QStringLiteral("groep 3");

Answer nth(int i)
{
    return made::answer(Kind::Numbers, false, 4 + i % 10, i % 3 != 0, 2.0,
                        QDateTime(QDate(2026, 3, 10), QTime(9, 0)).addSecs(i * 7));
}

// A TCP port on this machine that takes connections and never says a word.
class SilentPort
{
public:
    SilentPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            qFatal("no silent port");
        m_port = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    int port() const { return m_port; }
    // True once a caller is waiting to be taken: its connect has reached this port.
    bool called(int ms) const
    {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, ms) == 1;
    }
    // Callers of earlier tests that still wait to be taken, sent away.
    void forgetCallers() const
    {
        while (called(0))
            ::close(::accept(m_fd, nullptr, nullptr));
    }

private:
    int m_fd = -1;
    int m_port = 0;
};
} // namespace

class tst_ClassSender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        if (!m_fixture.start(why)) QSKIP(qPrintable(why));
        // A server that is not there, and an address that takes the connection and never answers.
        m_fixture.server.addService(QStringLiteral("weg"), QStringLiteral("pc"),
                                    QStringLiteral("host=") + m_fixture.server.serverDir() +
                                        QStringLiteral("/nergens"));
        m_fixture.server.addService(QStringLiteral("stil"), QStringLiteral("pc"),
                                    QStringLiteral("host=127.0.0.1\nport=%1").arg(m_silent.port()));
        m_fixture.server.useClientFiles();
    }
    void init() { m_fixture.clear(); }

    void faults_data();
    void faults();
    void newerTablesLeftAlone();
    void serverStoppedMidSeries();
    void killedBetweenCommitAndMark();
    void closingDoesNotWaitForTheServer();

private:
    ClassServerFixture m_fixture;
    SilentPort m_silent;
};

void tst_ClassSender::faults_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("says");
    QTest::newRow("wrong password") << "verkeerd"
                                    << "het wachtwoord klopt niet";
    QTest::newRow("missing service") << "bestaat-niet"
                                     << "de dienst \"bestaat-niet\" staat niet in het bestand";
    QTest::newRow("role without insert") << "kijker"
                                         << "deze rol mag dat niet";
    QTest::newRow("TLS required, not offered") << "tls"
                                               << "versleutelde verbinding (TLS)";
    QTest::newRow("server down") << "weg"
                                 << "de server is niet bereikbaar";
    QTest::newRow("address that never answers") << "stil"
                                                << "antwoordt niet binnen 1 s";
}

// Each fault: one line on standard error and in the status, never a password, and the local
// store keeps every answer, unsent, for later.
void tst_ClassSender::faults()
{
    QFETCH(QString, service);
    QFETCH(QString, says);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("antwoorden.sqlite"));
    AnswerStore store(path);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(store.record(QStringLiteral("Sanne"), nth(i), i));

    QString status;
    const QByteArray said = stderrOf([&] {
        ClassSender sender(path, {service, Klas}, 1000);
        sender.setRetryInterval(60000);
        sender.start();
        QTRY_VERIFY_WITH_TIMEOUT(!sender.status().isEmpty(), 10000);
        status = sender.status();
        QVERIFY(!sender.healthy());
    });
    QVERIFY2(status.contains(says), qPrintable(status));
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(QString::fromLocal8Bit(said).contains(status), said.constData());
    QVERIFY(!said.contains("pw-") && !said.contains("fout-geraden"));
    QCOMPARE(store.unsentCount(), 3);
    QCOMPARE(store.answersOf(QStringLiteral("Sanne")).size(), 3);
    QCOMPARE(m_fixture.rows(), 0);
}

void tst_ClassSender::newerTablesLeftAlone()
{
    QVERIFY(m_fixture.server.sql(QStringLiteral("UPDATE tovirk_versie SET versie = 99")));
    ClassConnection c(QStringLiteral("klas"), 2000);
    const bool opened = c.open();
    QVERIFY(m_fixture.server.sql(QStringLiteral("UPDATE tovirk_versie SET versie = 1")));
    QVERIFY(!opened);
    QVERIFY2(c.error().contains(QLatin1String("nieuwere versie (99)")), qPrintable(c.error()));
}

// pg_ctl stop -m immediate in the middle of a series, answers given while it is away, and the
// server back: every answer on it exactly once, and no answer waited for the network.
void tst_ClassSender::serverStoppedMidSeries()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("antwoorden.sqlite"));
    AnswerStore store(path);
    ClassSender sender(path, {QStringLiteral("klas"), Klas}, 3000);
    sender.setRetryInterval(300);
    sender.start();
    qint64 slowest = 0;
    const auto play = [&](int i) {
        QElapsedTimer t;
        t.start();
        QVERIFY(store.record(QStringLiteral("Daan"), nth(i), (i - 1) % 10 + 1));
        sender.poke();
        slowest = qMax(slowest, t.elapsed());
        QTest::qWait(30);
    };
    for (int i = 1; i <= 5; ++i)
        play(i);
    QVERIFY(m_fixture.server.stopImmediately());
    for (int i = 6; i <= 15; ++i)
        play(i);
    QTRY_VERIFY_WITH_TIMEOUT(!sender.healthy(), 10000);
    QVERIFY(m_fixture.server.startAgain());
    for (int i = 16; i <= 20; ++i)
        play(i);
    QTRY_COMPARE_WITH_TIMEOUT(store.unsentCount(), 0, 30000);
    QCOMPARE(m_fixture.rows(), 20);
    QCOMPARE(m_fixture.distinctRows(), 20);
    QTRY_VERIFY(sender.healthy());
    // The connect's own time limit is 3 s: an answer that had waited for it would show.
    QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
}

// The sender killed after the server's commit and before it marked the batch sent: the next start
// sends the batch again, and the server still holds each answer once.
void tst_ClassSender::killedBetweenCommitAndMark()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("antwoorden.sqlite"));
    {
        AnswerStore store(path);
        for (int i = 1; i <= 12; ++i)
            QVERIFY(store.record(QStringLiteral("Noor"), nth(i), (i - 1) % 10 + 1));
    }
    const childprocess::Result killed = childprocess::run({path}, {}, 30000);
    QVERIFY(killed.crashed);
    QCOMPARE(m_fixture.rows(), 12);
    AnswerStore store(path);
    QCOMPARE(store.unsentCount(), 12);

    ClassSender sender(path, {QStringLiteral("klas"), Klas}, 3000);
    sender.start();
    QTRY_COMPARE_WITH_TIMEOUT(store.unsentCount(), 0, 10000);
    QCOMPARE(m_fixture.rows(), 12);
    QCOMPARE(m_fixture.distinctRows(), 12);
}

// The program closes while the sender waits for an address that never answers: the sender goes
// at once, not when its minute-long time limit would have passed, and the answer stays unsent
// for the next start. The bound below is generous for a loaded machine; the limit is six times it.
void tst_ClassSender::closingDoesNotWaitForTheServer()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("antwoorden.sqlite"));
    AnswerStore store(path);
    QVERIFY(store.record(QStringLiteral("Sanne"), nth(1), 1));
    QElapsedTimer closing;
    const QByteArray said = stderrOf([&] {
        m_silent.forgetCallers();
        auto sender = std::make_unique<ClassSender>(path, ClassSettings{QStringLiteral("stil"), Klas}, 60000);
        sender->start();
        QVERIFY(m_silent.called(10000));
        closing.start();
        sender.reset();
    });
    QVERIFY2(closing.elapsed() < 10000, qPrintable(QString::number(closing.elapsed())));
    QVERIFY2(said.isEmpty(), said.constData()); // closing is no fault to tell
    QCOMPARE(store.unsentCount(), 1);
}

int main(int argc, char** argv)
{
    return runTestOrChild<tst_ClassSender>(argc, argv, [](const QStringList& args) {
        ClassSender sender(args.value(0), {QStringLiteral("klas"), Klas}, 3000);
        sender.afterCommit = [] { std::raise(SIGKILL); };
        sender.start();
        QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
        return QCoreApplication::exec();
    });
}

#include "tst_class_sender.moc"
