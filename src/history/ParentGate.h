#pragma once
// The grown-ups' gate before the parents' view: a sum written out in Dutch words, to be answered in
// digits. A reading adult passes at once; a child who cannot read yet does not, and the numbers
// change every time, so the answer cannot be learnt by heart.
#include <QString>

class RandomSource;

namespace parentgate
{
struct Question {
    int a = 0;
    int b = 0;
    QString text; // "Hoeveel is zeven plus acht?"
    int answer() const { return a + b; }
};

// The Dutch word for 0 to 20.
QString word(int n);
// Two numbers from 6 to 9, so the sum always crosses ten.
Question make(RandomSource& random);
// The typed answer, digits with spaces around them allowed.
bool passes(const Question& q, const QString& typed);
} // namespace parentgate
