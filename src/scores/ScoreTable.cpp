/*
 * Holds the ten rows, enters new scores and turns rows into list text. VoegScoreIn keeps the order
 * but does not sort: rows filled through row must already run from high to low.
 */
#include "scores/ScoreTable.h"

#include "platform/Algemeen.h"

#include <QtGlobal>

#include <cmath>

namespace
{
constexpr int nameWidth = 25;

int clampRow(int r)
{
    // A wrong row number stops a debug build; elsewhere it is moved to the nearest valid row.
    Q_ASSERT(r >= 0 && r <= ScoreTable::rows);
    return qBound(0, r, ScoreTable::rows);
}
} // namespace

ScoreRow& ScoreTable::row(int r)
{
    return m_rows[clampRow(r)];
}

const ScoreRow& ScoreTable::row(int r) const
{
    return m_rows[clampRow(r)];
}

int ScoreTable::VoegScoreIn(QString& playerName, double score, double level)
{
    playerName = nameOrDefault(playerName);
    // Written as "not greater" so that a NaN never enters either.
    if (!(score > m_rows[rows].points)) return 0;
    // The check above ensures that the search ends by row 10. With 50, 40, 40, 30 on top, a new 40
    // passes both equals and enters at row 4.
    int p = 1;
    while (!(m_rows[p].points < score))
        ++p;
    // From the bottom up, so each row is copied before it is overwritten.
    for (int r = rows; r > p; --r)
        m_rows[r] = m_rows[r - 1];
    m_rows[p] = ScoreRow{playerName, score, level};
    return p;
}

QString ScoreTable::whole(double value)
{
    if (!std::isfinite(value)) return QStringLiteral("0");
    const double rounded = std::round(value);
    if (rounded == 0) // no "-0"
        return QStringLiteral("0");
    return QString::number(rounded, 'f', 0);
}

QString ScoreTable::line(int r, const ScoreRow& row)
{
    QString s = QString::number(r);
    // The extra space lines up names under "10.".
    s += r < 10 ? QStringLiteral(". ") : QStringLiteral(".");
    s += row.name;
    if (row.name.size() < nameWidth) s += QString(nameWidth - row.name.size(), QLatin1Char(' '));
    s += QStringLiteral("  ");
    s += whole(row.points);
    s += QStringLiteral("    ");
    s += whole(row.level);
    return s;
}

QStringList ScoreTable::lines() const
{
    QStringList l;
    l.reserve(rows);
    for (int r = 1; r <= rows; ++r)
        l << line(r, m_rows[r]);
    return l;
}
