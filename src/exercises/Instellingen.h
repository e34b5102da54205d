#pragma once
// What the settings panel says, as plain values. The screen reads its controls into this at the
// moments a setting takes effect; the rules never look at a widget.
#include "exercises/Reeks.h"

struct Instellingen {
    Soort soort = Soort::Letters;
    bool tegenDeTijd = false;
    int aantalOefeningen = 10; // 10, 20 or 30
    bool geluid = true;

    // The level stored with a score: 1 against the clock, 2 not.
    int niveau() const { return tegenDeTijd ? 1 : 2; }

    bool operator==(const Instellingen&) const = default;
};
