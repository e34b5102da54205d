/*
 * Turns text lines into timed answers and prints a SkillModel's state as JSON. parse checks each
 * field and places the answer on a time line that begins at startMs; the caller feeds the answers
 * to a model and passes that model to state. Nothing is kept between calls.
 */
#include "practice/SkillReplay.h"

#include <QDateTime>

#include <cmath>

namespace skill_replay
{

qint64 startMs()
{
    return QDateTime(QDate(2026, 1, 5), QTime(16, 0), Qt::UTC).toMSecsSinceEpoch();
}

std::optional<Attempt> parse(QStringView line, Kind kind, QString* error)
{
    // Empty parts are kept, so "4,,7,1" still counts four fields and is refused at its days. Blank
    // and '#' lines are refused here as well, so a caller has to skip them first.
    const auto fields = line.trimmed().split(QLatin1Char(','));
    // A null error is allowed; after a good line error is left unchanged.
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (fields.size() != 4) return refuse(QStringLiteral("expected series,days,value,right"));
    bool okSeries = false, okDays = false, okValue = false, okRight = false;
    const qint64 series = fields[0].trimmed().toLongLong(&okSeries);
    const double days = fields[1].trimmed().toDouble(&okDays);
    const int value = fields[2].trimmed().toInt(&okValue);
    const int right = fields[3].trimmed().toInt(&okRight);
    if (!okSeries) return refuse(QStringLiteral("the series is not a whole number"));
    // A hundred years of days at most: beyond that the time in ms would not be exact.
    if (!okDays || !std::isfinite(days) || days < 0 || days > 36500)
        return refuse(QStringLiteral("the days must be a number from 0 to 36500"));
    const SkillModel range(kind);
    if (!okValue || !range.contains(value))
        return refuse(QStringLiteral("the value must be a whole number from %1 to %2")
                          .arg(range.first())
                          .arg(range.last()));
    if (!okRight || (right != 0 && right != 1)) return refuse(QStringLiteral("right must be 0 or 1"));
    Attempt a;
    a.value = value;
    a.right = right == 1;
    a.series = series;
    // Half a day is 43200000 ms, which puts the answer at 04:00 UTC on 6 January.
    a.atMs = startMs() + qint64(std::llround(days * 24.0 * 3600.0 * 1000.0));
    return a;
}

const char* bandName(SkillModel::Band band)
{
    switch (band) {
    case SkillModel::Band::Mastered:
        return "mastered";
    case SkillModel::Band::Learning:
        return "learning";
    case SkillModel::Band::NotYet:
        // Falls to the last return, which also serves a value outside the enum.
        break;
    }
    return "not_yet";
}

QByteArray state(const SkillModel& model)
{
    // Written out rather than through QJsonObject, which would sort the keys ("10" before "4").
    QByteArray chance, band;
    // One pass fills both objects, so they list the same values in the same order. Chances are
    // rounded to four decimals: 0.81237 becomes 0.8124.
    for (int v = model.first(); v <= model.last(); ++v) {
        const QByteArray key = '"' + QByteArray::number(v) + "\": ";
        const char* sep = v == model.first() ? "" : ", ";
        // The clock off, as the view shows it unless a parent chose the clock.
        chance += sep + key + QByteArray::number(std::round(model.chance(v) * 1e4) / 1e4, 'g', 6);
        band += sep + key + '"' + bandName(model.band(v)) + '"';
    }
    return "{\"answered\": " + QByteArray::number(model.answered()) + ", \"chance\": {" + chance +
           "}, \"band\": {" + band + "}}";
}

} // namespace skill_replay
