/*
 * Judges a typed answer, works out the new score and builds the Dutch message boxes. The functions
 * keep no state: ExerciseSession::check calls isRight first and picks rightMessage or wrongMessage
 * by its result, and the end message comes once the series is over. Message lines are joined with
 * CRLF, an empty string giving a blank line.
 */
#include "exercises/AnswerCheck.h"

#include <QStringList>

namespace
{
const QString CRLF = QStringLiteral("\r\n");
}

namespace answercheck
{

// Nothing is trimmed or folded: a stray space or a different case makes the answer wrong.
bool isRight(const QString& answer, const QString& expected)
{
    return answer == expected;
}

int pointsAfterRight(int before, int level, bool againstTheClock)
{
    // Each step starts again from the score before the answer; only the clock bonus adds on.
    int points = before + 1;
    // From 10 points, level 2 without the clock gives 12; level 1 against the clock gives 10 + 1 +
    // 1 = 12 too; level 2 against the clock gives 13.
    if (level == 2) points = before + 2;
    if (againstTheClock) points += 1;
    return points;
}

Message rightMessage(Kind kind)
{
    const QStringList lines =
        kind == Kind::Numbers ? QStringList{QStringLiteral("Je hebt het CIJFER JUIST ingetikt."), QString(),
                                            QStringLiteral("Probeer het volgende CIJFER eens te vinden.")}
                              : QStringList{QStringLiteral("Je hebt de LETTER JUIST ingetikt."), QString(),
                                            QStringLiteral("Probeer de volgende LETTER eens te vinden.")};
    return {QStringLiteral("PRIMA !"), lines.join(CRLF), false};
}

Message wrongMessage(Kind kind, const QString& expected, bool againstTheClock)
{
    QStringList lines;
    if (againstTheClock) lines << QStringLiteral("Je tijd is om !") << QString();
    if (kind == Kind::Numbers)
        lines << QStringLiteral("Je hebt het CIJFER NIET JUIST ingetikt.") << QString()
              << QStringLiteral("Het juiste CIJFER was ") + expected + QStringLiteral(".") << QString()
              << QStringLiteral("Probeer het volgende CIJFER eens te vinden.");
    else
        lines << QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.") << QString()
              << QStringLiteral("De juiste LETTER was ") + expected + QStringLiteral(".") << QString()
              << QStringLiteral("Probeer de volgende LETTER eens te vinden.");
    // Only this message sets the exclamation flag; the other two pass false.
    return {QStringLiteral("OEPS ! FOUT !"), lines.join(CRLF), true};
}

Message endMessage(int exerciseCount)
{
    const QStringList lines{QStringLiteral("Je hebt ") + QString::number(exerciseCount) +
                                QStringLiteral(" oefeningen gemaakt."),
                            QString(), QStringLiteral("Klik op 'Nog eens' of sluit af.")};
    return {QStringLiteral("EINDE VAN DE OEFENING !"), lines.join(CRLF), false};
}

} // namespace answercheck
