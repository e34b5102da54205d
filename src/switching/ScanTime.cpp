/*
 * Counts the frame's stops and choices for an answer, then turns those counts into milliseconds
 * for the mode in force.
 */
#include "switching/ScanTime.h"

namespace scanning
{

Reach reach(const QList<QStringList>& rows, const QString& answer)
{
    Reach out;
    for (const QChar c : answer)
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (const qsizetype t = rows[r].indexOf(QString(c)); t >= 0) {
                // Both places count from zero here: the third character of the second row costs 2
                // + 3 = 5 stops. A character in no row adds nothing.
                out.stops += int(r + 1 + t + 1);
                out.choices += 2;
                break;
            }
    out.stops += int(rows.size()) + 1;
    out.choices += 1;
    return out;
}

int extraTimeMs(const ScanSettings& s, const Reach& reach)
{
    switch (s.mode) {
    // With a 2000 ms step, 5 stops and 2 choices give 10000 + 2 * 1000 = 12000 ms, before
    // acceptance.
    case ScanSettings::Mode::Automatic:
        // Automatic: every press chooses, so the child presses once per choice.
        return reach.stops * s.stepMs + reach.choices * (s.firstStopMs() - s.stepMs + s.acceptanceMs);
    case ScanSettings::Mode::Step:
        return reach.stops * (s.stepMs + s.acceptanceMs) + reach.choices * s.stepMs;
    case ScanSettings::Mode::TwoSwitches:
        return reach.stops * (s.stepMs + s.acceptanceMs);
    case ScanSettings::Mode::Off:
        break;
    }
    return 0;
}

} // namespace scanning
