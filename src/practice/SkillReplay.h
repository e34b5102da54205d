#pragma once
// A child's answers told as lines of text, replayed through the model, and what the model then says
// of every value, as the parents' view shows it: the replay of any source of answers, for checking
// what a parent would read after them.
//
// A line is "series,days,value,right": the series' number, the days since the first answer (may be
// fractional), the hidden value as the model numbers it, and 1 for right or 0 for wrong. Blank lines
// and lines starting with '#' are passed over.
#include "practice/SkillModel.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace skill_replay
{
// When day 0 is, for the answers' times.
qint64 startMs();
// One line as an answer of kind; nothing, with why in error, when it is not one.
std::optional<Attempt> parse(QStringView line, Kind kind, QString* error);
// What the model says now, as one line of JSON without the newline:
// {"answered": n, "chance": {"4": 0.81, ...}, "band": {"4": "mastered", ...}}
QByteArray state(const SkillModel& model);
// The name of a band in that line: "mastered", "learning" or "not_yet".
const char* bandName(SkillModel::Band band);
} // namespace skill_replay
