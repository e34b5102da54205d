/*
 * Joins the store's answers of a child with the server's, asking the server on a short-lived
 * thread while the caller waits at most m_limitMs. Both sides share a Fetch: the thread fills it
 * and wakes the waiter, then queues a call to this object's thread for a reply that came too late.
 * m_pending and m_server are touched on the object's own thread alone, so they need no lock.
 */
#include "classroom/ClassChildHistory.h"

#include "classroom/ClassAnswers.h"
#include "classroom/ClassConnection.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

// One question to the server, shared by the thread that asks and the one that waits.
struct ClassChildHistory::Fetch {
    // Set before the thread starts and not changed after, so it is read without the mutex;
    // finished and answers are what the mutex guards.
    QString key;
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    std::optional<QList<StoredAnswer>> answers;
};

ClassChildHistory::ClassChildHistory(ClassSettings settings, const AnswerStore& store, int limitMs)
    : m_settings(std::move(settings)), m_store(store), m_limitMs(limitMs)
{
}

ClassChildHistory::~ClassChildHistory() = default;

QList<StoredAnswer> ClassChildHistory::answersOf(const QString& child)
{
    const QString key = ClassConnection::childKey(child);
    QList<StoredAnswer> local;
    // The store may hold several spellings of one child; those with the same key are added
    // together.
    for (const ChildEntry& c : m_store.children())
        if (ClassConnection::childKey(c.name) == key) local += m_store.answersOf(c.name);

    // A question still under way for this child is waited for again instead of asked twice.
    // Another child's replaces it, and the old reply is then dropped by the comparison with
    // m_pending.
    if (!m_pending || m_pending->key != key) {
        auto fetch = std::make_shared<Fetch>();
        fetch->key = key;
        m_pending = fetch;
        const ClassSettings settings = m_settings;
        const int limit = qMax(m_limitMs, 3000); // the server's own limit; the wait below is shorter
        QPointer<ClassChildHistory> self(this);
        QThread* asker = QThread::create([fetch, settings, limit, self] {
            ClassConnection c(settings.service, limit);
            auto answers = c.answersOf(settings.klas, fetch->key);
            QMutexLocker lock(&fetch->mutex);
            fetch->answers = std::move(answers);
            fetch->finished = true;
            fetch->done.wakeAll();
            lock.unlock();
            // A late reply is merged on the screen's thread, when it comes.
            QMetaObject::invokeMethod(
                self.data(),
                [self, fetch] {
                    if (!self || self->m_pending != fetch) return;
                    self->m_pending.reset();
                    if (!fetch->answers) return;
                    // If the wait below took the answers first, the key is already there and
                    // arrived() is not called.
                    const bool late = !self->m_server.contains(fetch->key);
                    self->m_server.insert(fetch->key, *fetch->answers);
                    if (late && self->arrived) self->arrived();
                },
                Qt::QueuedConnection);
        });
        QObject::connect(asker, &QThread::finished, asker, &QObject::deleteLater);
        asker->start();
    }
    {
        QMutexLocker lock(&m_pending->mutex);
        // finished is checked under the mutex, so a reply that came before the wait is not missed.
        if (!m_pending->finished) m_pending->done.wait(&m_pending->mutex, QDeadlineTimer(m_limitMs));
        if (m_pending->finished && m_pending->answers) m_server.insert(key, *m_pending->answers);
    }
    // Without an entry for the key the server's list is empty and the local answers stand alone;
    // after a failed question the previous reading still serves.
    return classanswers::unite(local, m_server.value(key));
}
