#pragma once
// What the parents' view shows of one child, worked out from the child's answers: plain values,
// one kind (numbers or letters) and one clock setting at a time.
#include "history/AnswerStore.h"
#include "practice/SkillModel.h"

#include <QDate>
#include <QList>

struct Selection {
    Kind kind = Kind::Numbers;
    bool againstTheClock = false;
    bool operator==(const Selection&) const = default;
};

struct DayCount {
    QDate day;
    int series = 0;
    bool operator==(const DayCount&) const = default;
};

// One series: how many of its answers were right. A series cut short counts with what it has.
struct SeriesShare {
    qint64 series = 0;
    QDateTime started;
    int answers = 0;
    int right = 0;
    double share() const { return answers > 0 ? double(right) / answers : 0.0; }
};

struct MissedValue {
    int value = 0; // the hidden value (a letter by its place in the alphabet)
    QString shown; // as the grid showed it
    int count = 0;
    bool operator==(const MissedValue&) const = default;
};

struct Figures {
    QList<DayCount> perDay;    // every day of the period, oldest first, days without play too
    QList<SeriesShare> shares; // oldest first
    int answers = 0;
    double averageSeconds = 0;     // per answer, timed-out ones included
    QList<MissedValue> mostMissed; // most often missed first; equal counts by value
};

// One value of a kind as the model of the child sees it, for the view's chart and table.
struct SkillRow {
    int value = 0;
    QString shown; // as the grid shows it
    double chance = 0;
    SkillModel::Band band = SkillModel::Band::NotYet;
    int practised = 0;      // times it was asked
    bool staysHard = false; // missed again and again in spite of practice
    bool toCheck = false;   // known before a long pause, not asked since
    bool cameBack = false;  // known before a long pause, and answered right after it
};

namespace figures
{
// The figures of the answers that match sel. The period is the weeks up to and including today, in
// local time; top is how many missed values are kept.
Figures compute(const QList<StoredAnswer>& answers, Selection sel, QDate today, int weeks = 4, int top = 5);
// What the child played last (answers oldest first, as the store reads them back); sel when none.
Selection lastPlayed(const QList<StoredAnswer>& answers, Selection sel);

// The figures in words, as the view shows them.
// "Gemiddeld 4,0 s per antwoord (5 antwoorden)", or that there are none yet.
QString averageText(const Figures& f);
// What the per-day bars show, for a screen reader: "2 reeksen op 2 dagen van de laatste 4 weken".
QString dayText(const Figures& f, int weeks);
// The values missed most, one "value: n keer" a line, or "niets".
QString missedText(const Figures& f);

// name cut to at most `most` characters, the last of them "…", never inside a letter made of more
// than one code point (an emoji, a letter with an accent of its own).
QString shortened(const QString& name, int most);

// What the child knows of every value of the model's kind, with the clock on or off.
QList<SkillRow> skills(const SkillModel& model, bool againstTheClock);
// "kent het", "leert het", "nog niet", or for a value never asked "nog niet geoefend"; what helps
// where there is more to say: "blijft moeilijk: oefen het eens samen", and after a long pause "kende
// het vóór de pauze" (not asked since) or "weer goed na de pauze".
QString bandText(const SkillRow& row);
// The rows in words, for a screen reader: "Kent het: 4, 5. Leert het: 6. Nog niet: 13, 14."
// (then "Nog niet geoefend: …")
QString skillsText(const QList<SkillRow>& rows);
} // namespace figures
