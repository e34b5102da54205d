#include "classroom/ClassSender.h"

#include "classroom/ClassConnection.h"
#include "history/AnswerStore.h"

#include <QAtomicInt>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

class ClassSender::Worker : public QObject
{
public:
    explicit Worker(ClassSender& owner) : m_owner(owner) {}

    // On the thread: the store and the connection belong to it.
    void begin()
    {
        m_store = std::make_unique<AnswerStore>(m_owner.m_storePath);
        m_connection = std::make_unique<ClassConnection>(m_owner.m_settings.service, m_owner.m_timeoutMs);
        m_connection->setInterrupt(m_owner.m_closing[0]);
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        connect(m_retry, &QTimer::timeout, this, [this] { sendNow(); });
        sendNow();
    }

    void end()
    {
        delete m_retry;
        m_retry = nullptr;
        m_connection.reset();
        m_store.reset();
    }

    void sendNow()
    {
        m_poked.storeRelaxed(0);
        if (!m_store) return;
        if (m_owner.m_settings.klas.isEmpty()) {
            m_owner.report(QStringLiteral("Geef de klas een naam om de antwoorden naar de server te sturen."),
                           false);
            return;
        }
        for (;;) {
            const QList<StoredAnswer> batch = m_store->unsent(BatchSize);
            if (batch.isEmpty()) {
                // A look at the server even with nothing to send, so the tab tells how it stands.
                if (!m_connection->open()) return retryLater(m_connection->error());
                m_retry->stop();
                m_owner.report(
                    QStringLiteral("Verbonden met de server van klas \"%1\"; alle antwoorden zijn verstuurd.")
                        .arg(m_owner.m_settings.klas),
                    true);
                return;
            }
            if (!m_connection->send(m_owner.m_settings.klas, batch)) return retryLater(m_connection->error());
            if (m_owner.afterCommit) m_owner.afterCommit();
            QStringList ids;
            ids.reserve(batch.size());
            for (const StoredAnswer& a : batch)
                ids << a.id;
            if (!m_store->markSent(ids))
                return retryLater(
                    QStringLiteral("De antwoorden zijn verstuurd maar kunnen hier niet als verstuurd "
                                   "gemarkeerd worden (%1).")
                        .arg(m_store->path()));
            QMutexLocker lock(&m_owner.m_mutex);
            m_owner.m_sent += int(batch.size());
        }
    }

    // Coalesces a burst of answers into one look.
    void poke()
    {
        if (m_poked.testAndSetRelaxed(0, 1))
            QMetaObject::invokeMethod(
                this, [this] { sendNow(); }, Qt::QueuedConnection);
    }

private:
    void retryLater(const QString& why)
    {
        // Cut short because the program closes: what was not marked sent goes at the next start.
        if (m_owner.m_closingNow.loadRelaxed()) return;
        m_owner.report(why, false);
        m_retry->start(m_owner.m_retryMs);
    }

    ClassSender& m_owner;
    std::unique_ptr<AnswerStore> m_store;
    std::unique_ptr<ClassConnection> m_connection;
    QTimer* m_retry = nullptr;
    QAtomicInt m_poked;
};

ClassSender::ClassSender(QString storePath, ClassSettings settings, int timeoutMs)
    : m_storePath(std::move(storePath)), m_settings(std::move(settings)), m_timeoutMs(timeoutMs)
{
    if (::pipe2(m_closing, O_CLOEXEC | O_NONBLOCK) != 0) m_closing[0] = m_closing[1] = -1;
}

ClassSender::~ClassSender()
{
    stopThread();
    for (int fd : m_closing)
        if (fd >= 0) ::close(fd);
}

void ClassSender::stopThread()
{
    if (!m_thread) return;
    // A wait for the server in progress (a connect, a statement) ends now, not at its time limit.
    m_closingNow.storeRelaxed(1);
    const char byte = 1;
    const bool woken = m_closing[1] >= 0 && ::write(m_closing[1], &byte, 1) == 1;
    Q_UNUSED(woken) // without the pipe the sender waits out its time limit, as it would anyway
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->end(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void ClassSender::start()
{
    if (m_thread) return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("klas"));
    m_worker = new Worker(*this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker, [this] { m_worker->begin(); }, Qt::QueuedConnection);
}

void ClassSender::poke()
{
    if (m_worker) m_worker->poke();
}

QString ClassSender::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

bool ClassSender::healthy() const
{
    QMutexLocker lock(&m_mutex);
    return m_healthy;
}

int ClassSender::sentCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_sent;
}

void ClassSender::report(const QString& line, bool healthy)
{
    {
        QMutexLocker lock(&m_mutex);
        if (line == m_status && healthy == m_healthy) return;
        m_status = line;
        m_healthy = healthy;
    }
    // A fault is said once on standard error, not at every try.
    if (!healthy) {
        std::fprintf(stderr, "tovirk: %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    emit statusChanged(line, healthy);
}
