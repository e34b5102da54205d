#pragma once
// Practice aimed at the child at the keyboard ("op maat"): its skill in each kind, rebuilt from its
// own history when it is first needed after the name is known (and again when a parent has wiped
// answers), kept up to date with every answer, and the choice of its next exercise when a parent switched "op
// maat" on for it. The history is the source of truth: nothing of the model is kept apart from it. Plain
// logic on the store, no widgets.
#include "exercises/ExerciseSession.h"
#include "practice/PracticePolicy.h"
#include "practice/SkillModel.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class AnswerStore;
struct StoredAnswer;
class RandomSource;

class ChildPractice
{
public:
    // store may be null (no history at all): then every exercise is drawn as always.
    ChildPractice(AnswerStore* store, RandomSource& random);

    // What the history says a child knows of a kind: its answers replayed, oldest first.
    static SkillModel rebuild(const AnswerStore& store, const QString& child, Kind kind);
    // The same from a list of answers from any source, oldest first; other kinds are passed over.
    static SkillModel rebuild(const QList<StoredAnswer>& answers, Kind kind);
    // One stored answer as the model sees it.
    static Attempt attempt(const StoredAnswer& answer);

    // Where a child's whole history comes from when this computer's store holds only part of it (a
    // class's server); unset: the store alone.
    using History = std::function<QList<StoredAnswer>(const QString& child)>;
    void setHistory(History history);
    // The history grew from elsewhere: the models are rebuilt when next needed.
    void invalidate() { m_built = {}; }

    // The child now playing.
    void setChild(const QString& name);
    const QString& child() const { return m_child; }
    // An answer of the child, after the store was asked to keep it; kept: what record() said.
    void answered(const Answer& answer, bool kept);
    // The highest value of the next exercise, or nothing for the draw as it always was: "op maat"
    // off for this child, or a history that cannot be read.
    std::optional<int> chooseHighest(const Settings& now);

    // The child's skill in a kind, rebuilt from the history first if it is stale.
    const SkillModel& model(Kind kind);

private:
    static std::size_t index(Kind kind) { return kind == Kind::Numbers ? 0 : 1; }

    AnswerStore* m_store;
    History m_history;
    RandomSource& m_random;
    PracticePolicy m_policy{PracticePolicy::Mode::Adaptive};
    QString m_child;
    std::array<SkillModel, 2> m_models{SkillModel(Kind::Numbers), SkillModel(Kind::Letters)};
    std::array<bool, 2> m_built{}; // the model is the history's, as of m_storeWipes
    quint64 m_storeWipes = 0;
};
