#pragma once
// The scan's clock: the time now and one wake-up. The program's runs on a timer; a test moves its
// own by hand, so every timing of the scan can be tried without waiting.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class ScanClock : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Milliseconds since some fixed moment.
    virtual qint64 now() const = 0;
    // One wake-up at that moment (a later call replaces it); a negative moment: none.
    virtual void wakeAt(qint64 when) = 0;

signals:
    void woke();
};

class TimerClock : public ScanClock
{
    Q_OBJECT
public:
    explicit TimerClock(QObject* parent = nullptr);
    qint64 now() const override { return m_since.elapsed(); }
    void wakeAt(qint64 when) override;

private:
    QElapsedTimer m_since;
    QTimer m_timer;
};
