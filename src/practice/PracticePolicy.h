#pragma once
// Which value the next exercise hides, for one child and kind. Uniform is the program's draw as it
// always was; adaptive chooses from what the child's SkillModel believes.
//
// Adaptive, for each value, weighs the progress one exercise of it would bring towards mastering
// it: the chance that it is not mastered yet, over the exercises it would still take. Values the
// child is learning are chosen by that, nearly always the one with the most; now and then one it
// does not know yet, rarely one it knows well (the one the model is least sure of). The value just
// answered sits out. A child getting many of its latest answers wrong gets a value it knows more often. After
// a long pause the values mastered before come first, as a check. A value the child has met and not mastered
// comes up again within Within exercises, always.
#include "exercises/Reeks.h"

class RandomSource;
class SkillModel;

class PracticePolicy
{
public:
    enum class Mode { Uniform, Adaptive };
    // Every value met and not mastered comes up again within this many exercises: counted from the
    // exercise that last asked for it, or from the answer after which it stopped being mastered.
    static constexpr int Within = 20;

    explicit PracticePolicy(Mode mode = Mode::Adaptive) : m_mode(mode) {}
    Mode mode() const { return m_mode; }

    // The hidden value of the next exercise for the child model describes, in model.first() ..
    // model.last(); the exercise is then reeks::make(hidden + 5). againstTheClock: the setting it
    // will be played with. Uniform ignores the model but for its kind.
    int chooseHidden(const SkillModel& model, RandomSource& random, bool againstTheClock = false) const;

    // The program's uniform draw, reeks::drawHighest, as a hidden value.
    static int uniformHidden(RandomSource& random, Kind kind);

private:
    Mode m_mode;
};
