/*
 * Copies level and length when a series begins, so later changes to the settings leave it alone;
 * counting an answer and scoring it are separate calls.
 */
#include "exercises/Series.h"

#include "exercises/AnswerCheck.h"

void Series::begin(const Settings& settings, int photo)
{
    m_points = 0;
    m_exercisesDone = 0;
    m_level = settings.level();
    m_length = settings.exerciseCount;
    m_photoNumber = photo;
}

int Series::nextPhoto()
{
    m_photoNumber += 1;
    // After 10 comes 1, as peekNextPhoto() foretells.
    if (m_photoNumber > 10) m_photoNumber = 1;
    return m_photoNumber;
}

void Series::countAnswer()
{
    m_exercisesDone += 1;
}

void Series::scoreRight(bool againstTheClockNow)
{
    m_points = answercheck::pointsAfterRight(m_points, m_level, againstTheClockNow);
}
