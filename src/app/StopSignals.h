#pragma once
// Ending the program from outside: SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a closed terminal,
// a desktop that ends its session) reach the user-interface thread through a pipe, so the program
// can leave its event loops and end the way it ends by itself: nothing cut off halfway, the audio
// device closed on the way out, an exit status instead of death by the signal.
#include <QObject>

class QSocketNotifier;

class StopSignals : public QObject
{
    Q_OBJECT
public:
    // Takes over SIGTERM, SIGINT and SIGHUP for as long as it lives; one at a time.
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

signals:
    // On the user-interface thread, for each signal that came in.
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
