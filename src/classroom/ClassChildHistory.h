#pragma once
// A child's whole history in class mode: this computer's answers and the class's answers on the
// server, each once. The server is asked on a thread of its own and waited for at most a second;
// past that the local answers serve, and arrived() tells when the server's came, to be merged then.
// Plain logic: Qt Core, the store, the connection. Used from the screen's thread.
#include "classroom/ClassSettings.h"
#include "history/AnswerStore.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class ClassChildHistory : public QObject
{
    Q_OBJECT
public:
    static constexpr int LimitMs = 1000;

    ClassChildHistory(ClassSettings settings, const AnswerStore& store, int limitMs = LimitMs);
    ~ClassChildHistory() override;

    // Every answer of the child (by name, without case and surrounding spaces), oldest first.
    QList<StoredAnswer> answersOf(const QString& child);
    // Called on this object's thread when a late reply from the server has come.
    std::function<void()> arrived;

private:
    struct Fetch;
    ClassSettings m_settings;
    const AnswerStore& m_store;
    int m_limitMs;
    QHash<QString, QList<StoredAnswer>> m_server; // by child key, as last read
    std::shared_ptr<Fetch> m_pending;
};
