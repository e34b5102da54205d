#pragma once
// Sends the answers the class's server has not got, oldest first, from a thread of its own: the
// screen's thread only asks it to look (poke), never waits for it. Each batch is marked sent in the
// local store only after the server committed it; the server keeps each answer once by its id, so
// a batch sent again after a crash in between doubles nothing. After a fault it tries again every
// few seconds, and at the next start.
// Plain logic: Qt Core, the store, the connection.
#include "classroom/ClassSettings.h"

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

class ClassSender : public QObject
{
    Q_OBJECT
public:
    // Well within the 30 s a school may wait for answers after its server came back.
    static constexpr int RetryMs = 10000;
    static constexpr int BatchSize = 500;

    // storePath: the local answers' database (the sender opens its own connection to it).
    ClassSender(QString storePath, ClassSettings settings, int timeoutMs = 5000);
    ~ClassSender() override;

    // Starts the thread; the first look comes at once.
    void start();
    // Something new may be waiting. Cheap, from any thread.
    void poke();
    void setRetryInterval(int ms) { m_retryMs = ms; } // before start()

    // The last word on the connection, in Dutch: all sent, or what is wrong. Any thread.
    QString status() const;
    bool healthy() const;
    // Answers the server confirmed through this sender.
    int sentCount() const;

    // Called on the sender's thread after the server's commit and before the batch is marked
    // sent: where a test kills the program.
    std::function<void()> afterCommit;

signals:
    // On the sender's thread; connect with a queued connection to show it.
    void statusChanged(const QString& line, bool healthy);

private:
    class Worker;
    void report(const QString& line, bool healthy);
    void stopThread();

    QString m_storePath;
    ClassSettings m_settings;
    int m_timeoutMs;
    int m_retryMs = RetryMs;
    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
    mutable QMutex m_mutex;
    QString m_status;
    bool m_healthy = false;
    int m_sent = 0;
    // Readable once the sender is being destroyed: cuts short any wait for the server.
    int m_closing[2] = {-1, -1};
    QAtomicInt m_closingNow;
};
