#include "classroom/ClassAnswers.h"

#include "classroom/ClassConnection.h"
#include "history/ChildPractice.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace classanswers
{

QList<StoredAnswer> unite(const QList<StoredAnswer>& local, const QList<StoredAnswer>& server)
{
    QList<StoredAnswer> all;
    all.reserve(local.size() + server.size());
    QSet<QString> seen;
    seen.reserve(local.size() + server.size());
    for (const QList<StoredAnswer>* from : {&local, &server})
        for (const StoredAnswer& a : *from)
            if (a.id.isEmpty() || !seen.contains(a.id)) {
                if (!a.id.isEmpty()) seen.insert(a.id);
                all.append(a);
            }
    std::stable_sort(all.begin(), all.end(),
                     [](const StoredAnswer& a, const StoredAnswer& b) { return a.at < b.at; });
    QHash<QString, qint64> numbers;
    for (StoredAnswer& a : all) {
        const QString series = a.seriesId.isEmpty() ? QString::number(a.series) : a.seriesId;
        auto it = numbers.find(series);
        if (it == numbers.end()) it = numbers.insert(series, numbers.size() + 1);
        a.series = *it;
    }
    return all;
}

SkillModel modelOf(const QList<StoredAnswer>& answers, Kind kind)
{
    return ChildPractice::rebuild(answers, kind);
}

QStringList lookalikes(const QStringList& spellings)
{
    QHash<QString, QStringList> byKey;
    for (const QString& s : spellings)
        byKey[ClassConnection::childKey(s)].append(s);
    QStringList out;
    for (const QStringList& same : std::as_const(byKey))
        if (QSet<QString>(same.begin(), same.end()).size() > 1) out += same;
    return out;
}

QList<ChildSummary> overview(const QList<StoredAnswer>& classAnswers)
{
    // How many recent answers say whether a child needs help, and below which share of right ones.
    constexpr int Recent = 20;
    constexpr double HelpBelow = 0.5;
    struct Work {
        ChildSummary s;
        QHash<QString, int> spellings;
        QSet<QString> series;
        std::array<std::array<int, 32>, 2> missed{};
        QList<StoredAnswer> recent; // by time, the last Recent
    };
    QHash<QString, Work> byKey;
    for (const StoredAnswer& a : classAnswers) {
        const QString key = ClassConnection::childKey(a.child);
        Work& w = byKey[key];
        w.s.key = key;
        w.spellings[a.child] += 1;
        w.series.insert(a.seriesId);
        w.s.answers += 1;
        w.s.right += a.right && !a.timedOut ? 1 : 0;
        if (!w.s.firstAnswer.isValid() || a.at < w.s.firstAnswer) w.s.firstAnswer = a.at;
        if (!w.s.lastAnswer.isValid() || a.at > w.s.lastAnswer) w.s.lastAnswer = a.at;
        const int v = a.sequence.values[3];
        if ((!a.right || a.timedOut) && v >= 0 && v < 32) w.missed[a.kind == Kind::Numbers ? 0 : 1][v] += 1;
        // Keep the latest Recent answers without sorting them all.
        if (w.recent.size() < Recent)
            w.recent.append(a);
        else {
            auto oldest = std::min_element(w.recent.begin(), w.recent.end(),
                                           [](const auto& x, const auto& y) { return x.at < y.at; });
            if (a.at > oldest->at) *oldest = a;
        }
    }
    QList<ChildSummary> out;
    out.reserve(byKey.size());
    for (Work& w : byKey) {
        w.s.series = int(w.series.size());
        QList<QPair<int, QString>> names;
        for (auto it = w.spellings.cbegin(); it != w.spellings.cend(); ++it)
            names.append({it.value(), it.key()});
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& n : names)
            w.s.spellings << n.second;
        w.s.name = w.s.spellings.value(0);
        // The kind missed most, and its three most missed values.
        int totals[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            for (int n : w.missed[k])
                totals[k] += n;
        const int k = totals[1] > totals[0] ? 1 : 0;
        w.s.hardestKind = k == 0 ? Kind::Numbers : Kind::Letters;
        QList<int> values;
        for (int v = 0; v < 32; ++v)
            if (w.missed[k][v] > 0) values << v;
        std::stable_sort(values.begin(), values.end(),
                         [&](int a, int b) { return w.missed[k][a] > w.missed[k][b]; });
        w.s.hardest = values.mid(0, 3);
        int recentRight = 0;
        for (const StoredAnswer& a : std::as_const(w.recent))
            recentRight += a.right && !a.timedOut ? 1 : 0;
        w.s.needsHelp = w.recent.size() >= 5 && recentRight < HelpBelow * double(w.recent.size());
        out.append(w.s);
    }
    std::sort(out.begin(), out.end(), [](const ChildSummary& a, const ChildSummary& b) {
        return a.lastAnswer != b.lastAnswer ? a.lastAnswer > b.lastAnswer : a.key < b.key;
    });
    return out;
}

QByteArray csv(const QList<ChildSummary>& children)
{
    const auto quoted = [](QString s) {
        // A cell a spreadsheet would take for a formula is written as text.
        if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.front())) s.prepend(QLatin1Char('\''));
        return QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    QString out = QStringLiteral(
        "kind;eerste antwoord;laatste antwoord;reeksen;antwoorden;goed;moeilijk;hulp nodig\r\n");
    for (const ChildSummary& c : children) {
        QStringList hard;
        for (int v : c.hardest)
            hard << (c.hardestKind == Kind::Numbers ? QString::number(v) : QString(QChar(u'a' + v - 1)));
        out += QStringList{quoted(c.name),
                           c.firstAnswer.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                           c.lastAnswer.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                           QString::number(c.series),
                           QString::number(c.answers),
                           QString::number(c.right),
                           quoted(hard.join(QLatin1Char(' '))),
                           c.needsHelp ? QStringLiteral("ja") : QStringLiteral("nee")}
                   .join(QLatin1Char(';')) +
               QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace classanswers
