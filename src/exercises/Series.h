#pragma once
// The running series on the main screen: score, answers given, level, photograph and length, with
// the rules that change them. The screen shows these numbers; it does not keep its own.
#include "exercises/Settings.h"

class Series
{
public:
    // The reset: a fresh series of the settings' length and level. The photograph counter starts at
    // photo, so the first exercise shows the one after it.
    void begin(const Settings& settings, int photo);
    // The next exercise's photograph, 1 to 10 and round again.
    int nextPhoto();
    // The photograph the next exercise will show, without moving on.
    int peekNextPhoto() const { return m_photoNumber % 10 + 1; }
    // One more answer given, right or wrong.
    void countAnswer();
    // A right answer scores by the level rule; againstTheClockNow is the clock setting at this moment,
    // which may differ from the level the series started with.
    void scoreRight(bool againstTheClockNow);
    // The last answer of the series has been given.
    bool isOver() const { return m_exercisesDone == m_length; }

    int Punten() const { return m_points; }
    int AantalGemaakt() const { return m_exercisesDone; }
    int Niveau() const { return m_level; }
    int FotoNummer() const { return m_photoNumber; }
    int length() const { return m_length; }

private:
    int m_points = 0;
    int m_exercisesDone = 0;
    int m_level = 2;
    int m_photoNumber = 1;
    int m_length = 10;
};
