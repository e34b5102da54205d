/*
 * Puts the switch set-up into a QSettings file and takes it out again. Both directions share the
 * same keys and modeName, so a mode is recognised by comparing the stored word with the one each
 * mode would be written as. Reading starts from the defaults and replaces only what the file holds
 * in usable form.
 */
#include "switching/ScanSettings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
const QString ModeKey = QStringLiteral("schakelaar");
const QString StepKey = QStringLiteral("schakelaar-tempo");
const QString RoundsKey = QStringLiteral("schakelaar-rondes");
const QString AcceptanceKey = QStringLiteral("schakelaar-vasthouden");
const QString ReleaseKey = QStringLiteral("schakelaar-loslaten");

// The modes read can recognise: one left out here could be written but would come back as Off.
constexpr std::array Modes{ScanSettings::Mode::Off, ScanSettings::Mode::Automatic, ScanSettings::Mode::Step,
                           ScanSettings::Mode::TwoSwitches};

void readNumber(const QSettings& file, const QString& key, int low, int high, int& into)
{
    bool ok = false;
    const int n = file.value(key).toInt(&ok);
    // A missing or non-numeric value leaves the default standing; a number out of range is pulled
    // to the nearest limit, so a step of 200 becomes 800.
    if (ok) into = std::clamp(n, low, high);
}
} // namespace

namespace scanning
{

QString modeName(ScanSettings::Mode mode)
{
    switch (mode) {
    case ScanSettings::Mode::Automatic:
        return QStringLiteral("een");
    case ScanSettings::Mode::Step:
        return QStringLiteral("stap");
    case ScanSettings::Mode::TwoSwitches:
        return QStringLiteral("twee");
    case ScanSettings::Mode::Off:
        break;
    }
    return QStringLiteral("uit");
}

ScanSettings read(const QSettings& file, QString* why)
{
    ScanSettings s;
    const QString name = file.value(ModeKey).toString().trimmed();
    const auto known = std::find_if(Modes.begin(), Modes.end(),
                                    [&name](ScanSettings::Mode m) { return modeName(m) == name; });
    // Without a match the mode stays Off; an absent or blank entry does so without a message.
    if (known != Modes.end())
        s.mode = *known;
    else if (!name.isEmpty() && why)
        *why = QStringLiteral("unknown switch scanning \"%1\" in the settings file: off").arg(name.left(40));
    readNumber(file, StepKey, ScanSettings::MinStep, ScanSettings::MaxStep, s.stepMs);
    readNumber(file, RoundsKey, ScanSettings::MinRounds, ScanSettings::MaxRounds, s.rounds);
    readNumber(file, AcceptanceKey, 0, ScanSettings::MaxAcceptance, s.acceptanceMs);
    readNumber(file, ReleaseKey, 0, ScanSettings::MaxRelease, s.releaseMs);
    return s;
}

void write(QSettings& file, const ScanSettings& settings)
{
    file.setValue(ModeKey, modeName(settings.mode));
    file.setValue(StepKey, settings.stepMs);
    file.setValue(RoundsKey, settings.rounds);
    file.setValue(AcceptanceKey, settings.acceptanceMs);
    file.setValue(ReleaseKey, settings.releaseMs);
}

} // namespace scanning
