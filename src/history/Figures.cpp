/*
 * Turns stored answers into counts, averages and rankings for one kind and clock setting, and puts
 * the results into Dutch text. compute goes through the answers once and fills a Figures value,
 * which averageText, dayText and missedText only read. skills asks a SkillModel for one row per
 * value, bandText chooses the phrase for a row, and skillsText groups the rows by that phrase.
 * Nothing is kept between calls, and the day to count back from is passed in.
 */
#include "history/Figures.h"

#include <QTextBoundaryFinder>

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace figures
{

Figures compute(const QList<StoredAnswer>& answers, Selection sel, QDate today, int weeks, int top)
{
    Figures f;
    // At least one day, so perDay is never empty and its front and back can be read. With weeks 4
    // there are 28 days and first is today minus 27, which makes today the last entry.
    const int days = std::max(1, weeks * 7);
    const QDate first = today.addDays(1 - days);
    for (int d = 0; d < days; ++d)
        f.perDay.append({first.addDays(d), 0});

    // An index and not a pointer, because an append may move the elements of f.shares. The indexes
    // hold only until the sort below.
    QHash<qint64, qsizetype> seriesAt; // series id -> index in f.shares
    QHash<int, MissedValue> missed;
    double seconds = 0;
    for (const StoredAnswer& a : answers) {
        if (a.kind != sel.kind || a.againstTheClock != sel.againstTheClock) continue;
        ++f.answers;
        seconds += a.seconds;

        // The first matching answer of a series makes its entry and counts the series once, on the
        // day it started. A series from before the period still gets its entry in shares, only no
        // place in perDay.
        auto it = seriesAt.constFind(a.series);
        if (it == seriesAt.constEnd()) {
            it = seriesAt.insert(a.series, f.shares.size());
            f.shares.append({a.series, a.seriesStarted, 0, 0});
            // A start on first gives 0, a start today gives days - 1. Earlier starts are negative
            // and starts after today are days or more; neither may be used as an index.
            const qint64 day = first.daysTo(a.seriesStarted.date());
            if (day >= 0 && day < days) ++f.perDay[day].series;
        }
        SeriesShare& s = f.shares[*it];
        ++s.answers;
        if (a.right) {
            ++s.right;
        } else {
            // Misses are counted under the fourth value of the sequence, so different sequences
            // with the same value there add up.
            const int v = a.sequence.values[3];
            MissedValue& m = missed[v];
            m.value = v;
            m.shown = a.expected();
            ++m.count;
        }
    }
    if (f.answers > 0) f.averageSeconds = seconds / f.answers;

    // Stable, so series with the same start time keep the order in which their first answers came.
    std::stable_sort(f.shares.begin(), f.shares.end(),
                     [](const SeriesShare& x, const SeriesShare& y) { return x.started < y.started; });
    f.mostMissed = missed.values();
    // The hash gives its values in no fixed order; the tie on value makes the result the same
    // every time. Values 9, 2 and 7 missed 3, 5 and 3 times come out as 2, 7, 9.
    std::sort(f.mostMissed.begin(), f.mostMissed.end(), [](const MissedValue& x, const MissedValue& y) {
        return x.count != y.count ? x.count > y.count : x.value < y.value;
    });
    // Only ever shortens the list; a negative top leaves it empty.
    if (f.mostMissed.size() > top) f.mostMissed.resize(std::max(0, top));
    return f;
}

Selection lastPlayed(const QList<StoredAnswer>& answers, Selection sel)
{
    if (answers.isEmpty()) return sel;
    return {answers.back().kind, answers.back().againstTheClock};
}

QString averageText(const Figures& f)
{
    if (f.answers == 0) return QStringLiteral("Nog geen antwoorden");
    // Belgian Dutch writes a decimal comma: 20 seconds over 5 answers gives "4,0".
    return QStringLiteral("Gemiddeld %1 s per antwoord (%2 %3)")
        .arg(QLocale(QLocale::Dutch, QLocale::Belgium).toString(f.averageSeconds, 'f', 1))
        .arg(f.answers)
        .arg(f.answers == 1 ? QStringLiteral("antwoord") : QStringLiteral("antwoorden"));
}

QString dayText(const Figures& f, int weeks)
{
    // Days with 2, 0 and 1 series give 3 series on 2 days. weeks only goes into the sentence, so
    // it must be the number that compute was given.
    int series = 0, days = 0;
    for (const DayCount& d : f.perDay) {
        series += d.series;
        days += d.series > 0 ? 1 : 0;
    }
    return QStringLiteral("%1 reeksen op %2 dagen van de laatste %3 weken").arg(series).arg(days).arg(weeks);
}

QString missedText(const Figures& f)
{
    QStringList lines;
    for (const MissedValue& m : f.mostMissed)
        lines << QStringLiteral("%1: %2 keer").arg(m.shown).arg(m.count);
    return lines.isEmpty() ? QStringLiteral("niets") : lines.join(QLatin1Char('\n'));
}

QString shortened(const QString& name, int most)
{
    // The size counts UTF-16 units, so an emoji made of two units takes two of the places.
    if (name.size() <= most) return name;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = 0;
    // Keeps the last letter boundary that leaves one place for the ellipsis. With most 5 and eight
    // plain letters, the boundaries 1 to 4 pass and four letters stay. If the first letter alone
    // needs more than most - 1 units, cut stays 0 and only the ellipsis is left.
    for (qsizetype at = letters.toNextBoundary(); at != -1 && at <= most - 1; at = letters.toNextBoundary())
        cut = at;
    return name.left(cut) + QChar(0x2026);
}

QList<SkillRow> skills(const SkillModel& model, bool againstTheClock)
{
    QList<SkillRow> rows;
    // Both ends of the model's range are included. Chance and band are asked for the given clock
    // setting; the other columns are the same with and without the clock.
    const Kind kind = model.kind();
    for (int v = model.first(); v <= model.last(); ++v)
        rows.append({v, kind == Kind::Numbers ? QString::number(v) : reeks::letter(v),
                     model.chance(v, againstTheClock), model.band(v, againstTheClock), model.exposures(v),
                     model.staysHard(v), model.toCheck(v), model.cameBack(v)});
    return rows;
}

QString bandText(const SkillRow& row)
{
    // What the model expects of a value never asked is a guess, not where the child stands.
    if (row.practised == 0) return QStringLiteral("nog niet geoefend");
    // The first test that holds decides, so a row with both staysHard and toCheck reads as one
    // that stays hard, whatever its band.
    if (row.staysHard) return QStringLiteral("blijft moeilijk: oefen het eens samen");
    if (row.toCheck) return QStringLiteral("kende het vóór de pauze");
    // Right since the pause, and known again or not sure yet: the text as the bar shows it.
    if (row.cameBack)
        return row.band == SkillModel::Band::Mastered ? QStringLiteral("weer goed na de pauze")
                                                      : QStringLiteral("leert het weer");
    switch (row.band) {
    case SkillModel::Band::Mastered:
        return QStringLiteral("kent het");
    case SkillModel::Band::Learning:
        return QStringLiteral("leert het");
    case SkillModel::Band::NotYet:
        break;
    }
    return QStringLiteral("nog niet");
}

QString skillsText(const QList<SkillRow>& rows)
{
    QStringList parts;
    // These titles must equal the phrases of bandText letter for letter: a row whose phrase is not
    // in this list would drop out of the text. Their order here is the order of the sentences.
    for (const QString& title :
         {QStringLiteral("kent het"), QStringLiteral("weer goed na de pauze"),
          QStringLiteral("kende het vóór de pauze"), QStringLiteral("leert het weer"),
          QStringLiteral("leert het"), QStringLiteral("blijft moeilijk: oefen het eens samen"),
          QStringLiteral("nog niet"), QStringLiteral("nog niet geoefend")}) {
        QStringList values;
        for (const SkillRow& r : rows)
            if (bandText(r) == title) values << r.shown;
        if (!values.isEmpty())
            parts << title.left(1).toUpper() + title.mid(1) + QStringLiteral(": ") +
                         values.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace figures
