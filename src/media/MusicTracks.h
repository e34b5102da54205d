#pragma once
// The eight background tracks: their numbers, files, and the captions under which the music chooser
// offers seven of them. One table for the chooser and for the player.
#include <QString>

#include <array>

namespace music
{

struct Track {
    int number;          // what the chooser reports and the music host keeps
    const char* file;    // under Geluid in the current folder
    const char* caption; // caption in the chooser; null for the start-up track, which it does not offer
    int option;          // index of its option button in the chooser, -1 when not offered
};

// In the chooser's order, top to bottom; the start-up track last.
inline constexpr std::array<Track, 8> tracks{{
    {5, "duits.mid", "even dansen ?", 0},
    {1, "wilucome.mid", "Iers deuntje 1", 1},
    {2, "ballet.mid", "kleine symfonie", 2},
    {7, "pipeswed.mid", "Iers deuntje 2", 3},
    {4, "furelise2.mid", "piano-muziek", 4},
    {6, "singingrain.mid", "regendansje", 6},
    {3, "highreel.mid", "Iers deuntje 3", 5},
    {8, "cooleys.mid", nullptr, -1},
}};

// The number of the track that plays at start-up.
inline constexpr int startTrack = 8;

// The file of track number, or an empty text when no track has that number.
inline QString file(int number)
{
    for (const Track& s : tracks)
        if (s.number == number) return QString::fromLatin1(s.file);
    return {};
}

} // namespace music
