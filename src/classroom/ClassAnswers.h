#pragma once
// What a class's answers tell: one child's answers from this computer and the server taken
// together (each once, by its id), the model learnt from them, and the class overview (who played
// when, what each child finds hard, who needs help). Plain logic, Qt Core only.
#include "history/AnswerStore.h"
#include "practice/SkillModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace classanswers
{
// Local and server answers, in any order, as one history, oldest first (answers given at the same
// moment by their ids), each answer once by its id; the series numbered anew by their ids, so a
// series is one series whichever copy it came from.
QList<StoredAnswer> unite(const QList<StoredAnswer>& local, QList<StoredAnswer> server);

// The model of one kind learnt from a history such as unite gives.
SkillModel modelOf(const QList<StoredAnswer>& answers, Kind kind);

// A value as the grid shows it: a number, or a letter by its place in the alphabet.
QString shown(int value, Kind kind);

// Names that are one child (same without case and surrounding spaces) but typed differently.
QStringList lookalikes(const QStringList& spellings);

// One child in the class overview.
struct ChildSummary {
    QString key;
    QString name; // the spelling used most
    QStringList spellings;
    QDateTime firstAnswer, lastAnswer; // UTC
    int series = 0;
    int answers = 0;
    int right = 0;
    QList<int> hardest; // hidden values most often missed, worst first (letters by their place)
    Kind hardestKind = Kind::Numbers;
    bool needsHelp = false; // most of its recent answers wrong or too late
    QStringList known;      // what its models say it knows already, numbers first, as shown
};

// The class from every answer of it, oldest first as unite gives them, most recent player first.
QList<ChildSummary> overview(const QList<StoredAnswer>& classAnswers);

// The class as CSV, one line per child, for a spreadsheet.
QByteArray csv(const QList<ChildSummary>& children);
} // namespace classanswers
