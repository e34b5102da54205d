#pragma once
// What the settings panel says, as plain values. The screen reads its controls into this at the
// moments a setting takes effect; the rules never look at a widget.
#include "exercises/Reeks.h"

struct Settings {
    Kind kind = Kind::Letters;
    bool againstTheClock = false;
    int exerciseCount = 10; // 10, 20 or 30
    bool sounds = true;

    // The level stored with a score: 1 against the clock, 2 not.
    int level() const { return againstTheClock ? 1 : 2; }

    bool operator==(const Settings&) const = default;
};
