#include "history/ChildPractice.h"

#include "history/AnswerStore.h"
#include "platform/Algemeen.h"

namespace
{

// An answer as the model takes it: one just given (Answer) or one read back (StoredAnswer).
template <typename Given> Attempt attemptOf(const Given& g, qint64 series)
{
    Attempt a;
    a.value = g.sequence.values[3];
    a.right = g.right;
    a.timedOut = g.timedOut;
    a.againstTheClock = g.againstTheClock;
    a.seconds = g.seconds;
    a.atMs = g.at.isValid() ? g.at.toMSecsSinceEpoch() : 0;
    a.series = series;
    return a;
}

} // namespace

ChildPractice::ChildPractice(AnswerStore* store, RandomSource& random) : m_store(store), m_random(random) {}

SkillModel ChildPractice::rebuild(const AnswerStore& store, const QString& child, Kind kind)
{
    SkillModel model(kind);
    store.forEachAttempt(child, kind, [&model](const Attempt& a) { model.observe(a); });
    return model;
}

SkillModel ChildPractice::rebuild(const QList<StoredAnswer>& answers, Kind kind)
{
    SkillModel model(kind);
    for (const StoredAnswer& s : answers)
        if (s.kind == kind) model.observe(attempt(s));
    return model;
}

Attempt ChildPractice::attempt(const StoredAnswer& s)
{
    return attemptOf(s, s.series);
}

void ChildPractice::setHistory(History history)
{
    m_history = std::move(history);
    m_built = {};
}

void ChildPractice::setChild(const QString& name)
{
    m_child = nameOrDefault(name);
    m_built = {};
}

const SkillModel& ChildPractice::model(Kind kind)
{
    const std::size_t i = index(kind);
    if (m_store && m_store->wipes() != m_storeWipes) {
        m_built = {};
        m_storeWipes = m_store->wipes();
    }
    if (!m_built[i]) {
        m_models[i] = m_history ? rebuild(m_history(m_child), kind)
                      : m_store ? rebuild(*m_store, m_child, kind)
                                : SkillModel(kind);
        m_built[i] = true;
    }
    return m_models[i];
}

void ChildPractice::answered(const Answer& answer, bool kept)
{
    // The model is the one the store can rebuild: an answer it could not keep is not learnt from
    // (with the store unable to keep answers "op maat" is off, and every exercise drawn as always).
    if (!kept || !m_store) return;
    // A stale model is rebuilt from the history, which holds this answer now.
    const bool stale = !m_built[index(answer.kind)] || m_store->wipes() != m_storeWipes;
    if (stale) {
        model(answer.kind);
        return;
    }
    // Filed under the series the store gave it, as a rebuild reads it.
    m_models[index(answer.kind)].observe(attemptOf(answer, m_store->currentSeries()));
}

std::optional<int> ChildPractice::chooseHighest(const Settings& now)
{
    if (!m_store || !m_store->isAdaptive(m_child)) return std::nullopt;
    return m_policy.chooseHidden(model(now.kind), m_random, now.againstTheClock) + 5;
}
