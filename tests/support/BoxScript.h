#pragma once
// Steps run in turn from the event loop, each once its condition holds, so they go on inside
// whatever modal box is up meanwhile: the way a test answers real boxes. A script that has not
// ended by its deadline closes every box still up, so the test fails instead of hanging.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class BoxScript : public QObject
{
public:
    struct Step {
        std::function<bool()> when;
        std::function<void()> then;
    };
    explicit BoxScript(QList<Step> steps, int deadlineMs = 20000)
        : m_steps(std::move(steps)), m_deadline(deadlineMs)
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (done()) return;
            if (m_clock.elapsed() > m_deadline) {
                // Once a tick, so a box that does not go at once is not asked again and again.
                m_expired = true;
                if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    box->done(QDialog::Rejected);
                else
                    m_next = m_steps.size();
                return;
            }
            if (m_steps[m_next].when()) m_steps[m_next++].then();
        });
        m_timer.start(10);
    }
    // Every step ran (or the deadline passed: see expired()).
    bool done() const { return m_next == m_steps.size(); }
    bool expired() const { return m_expired; }

    // The modal box up now, if any.
    static QDialog* boxUp() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }
    // Holds once the modal box up has this title and is shown.
    static std::function<bool()> boxTitled(const QString& title)
    {
        return [title] { return boxUp() && boxUp()->isVisible() && boxUp()->windowTitle() == title; };
    }
    // Holds ms after it is first asked.
    static std::function<bool()> after(int ms)
    {
        auto since = std::make_shared<QElapsedTimer>();
        return [since, ms] {
            if (!since->isValid()) since->start();
            return since->elapsed() >= ms;
        };
    }

private:
    QList<Step> m_steps;
    qsizetype m_next = 0;
    int m_deadline;
    bool m_expired = false;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
