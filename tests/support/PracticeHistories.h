#pragma once
// Small answer histories of one child for the practice tests, and the model they build.
#include "practice/SkillModel.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

namespace practice_histories
{

inline QDateTime start()
{
    return QDateTime(QDate(2026, 3, 2), QTime(16, 0), Qt::UTC);
}

// One answer, minute minutes after start(), in series.
inline Attempt answer(int value, bool right, qint64 minute, qint64 series = 1)
{
    Attempt a;
    a.value = value;
    a.right = right;
    a.seconds = 3;
    a.atMs = start().addSecs(60 * minute).toMSecsSinceEpoch();
    a.series = series;
    return a;
}

// Every value of the kind in turn, twice over, a minute apart in one series: wrong on the values in
// wrong, right on the others; the values in never do not come up.
inline QList<Attempt> rounds(Kind kind, const QList<int>& wrong = {}, const QList<int>& never = {})
{
    const SkillModel range(kind);
    QList<Attempt> answers;
    for (int round = 0; round < 2; ++round)
        for (int v = range.first(); v <= range.last(); ++v)
            if (!never.contains(v)) answers << answer(v, !wrong.contains(v), answers.size());
    return answers;
}

inline SkillModel replay(Kind kind, const QList<Attempt>& answers)
{
    return SkillModel::replayed(kind, answers);
}

} // namespace practice_histories

Q_DECLARE_METATYPE(Attempt)
