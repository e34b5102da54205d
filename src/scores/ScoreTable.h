#pragma once
// The top-10: names, scores and levels in rows 1 to 10, highest score first. No widgets here, so the
// tests and the fuzzer use it without a screen.
#include <QString>
#include <QStringList>

#include <array>

struct ScoreRow {
    QString name;
    double points = 0;
    double level = 0; // 1 = against the clock, 2 = not

    bool operator==(const ScoreRow&) const = default;
};

class ScoreTable
{
public:
    static constexpr int rows = 10;

    // Rows 1..10; row 0 exists so row numbers need no shifting, and is never used.
    ScoreRow& row(int r);
    const ScoreRow& row(int r) const;

    // Enters a candidate that beats row 10, below every equal score; the old row 10 drops out.
    // An empty playerName becomes "vriendje" first (also for the caller). Returns the row entered or 0.
    int VoegScoreIn(QString& playerName, double score, double level);

    // The list line of row r: "1. " / "10." then the name padded to 25, two spaces, score, four spaces,
    // level. Longer names are not cut, so the columns only shift for them.
    static QString line(int r, const ScoreRow& row);
    QStringList lines() const; // rows 1..10

    // A score or level as the list shows it: rounded to a whole number.
    static QString whole(double value);

    bool operator==(const ScoreTable&) const = default;

private:
    std::array<ScoreRow, rows + 1> m_rows{};
};
