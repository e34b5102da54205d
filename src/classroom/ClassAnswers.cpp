/*
 * Turns lists of stored answers into one merged history, a learnt model, a class overview and a
 * CSV text. unite drops the server's copies of local answers, sorts the rest by time and numbers
 * the series. overview leans on that order and on those numbers: it makes one pass, gathering
 * tallies per child key, then derives each child's summary from them. csv writes those summaries
 * out, and shown turns values into text for both. Nothing is kept between calls.
 */
#include "classroom/ClassAnswers.h"

#include "classroom/ClassConnection.h"
#include "history/ChildPractice.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace classanswers
{

QList<StoredAnswer> unite(const QList<StoredAnswer>& local, QList<StoredAnswer> server)
{
    // Each list holds an answer once (the store's key, the server's); only the server's copies of
    // this computer's answers are left out.
    QSet<QString> here;
    // An answer without an id cannot be matched, so it is not put in this set and both lists keep
    // theirs: such answers may appear twice in the result.
    here.reserve(local.size());
    for (const StoredAnswer& a : local)
        if (!a.id.isEmpty()) here.insert(a.id);
    if (!here.isEmpty())
        server.removeIf([&here](const StoredAnswer& a) { return !a.id.isEmpty() && here.contains(a.id); });
    // Put in order by a small key, then each answer moved (the server's) or copied (this computer's)
    // once into its place.
    struct Place {
        // The id is pointed to, not copied, so neither list may be changed or moved from until the
        // sorting is done.
        qint64 ms;
        const QString* id;
        qsizetype at; // in local, then in server
    };
    std::vector<Place> order;
    order.reserve(std::size_t(local.size() + server.size()));
    // The places run on from one list into the next: with 3 local answers the server's first gets
    // place 3, and is later fetched as server[3 - 3].
    for (const QList<StoredAnswer>* from : {&local, static_cast<const QList<StoredAnswer>*>(&server)})
        for (const StoredAnswer& a : *from)
            order.push_back({a.at.toMSecsSinceEpoch(), &a.id, qsizetype(order.size())});
    // Answers of the same millisecond go by id, so the result does not depend on which list an
    // answer came from.
    const auto earlier = [](const Place& a, const Place& b) {
        return a.ms != b.ms ? a.ms < b.ms : *a.id < *b.id;
    };
    // A history already in order, such as a local list with nothing from the server, skips the
    // sort.
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::stable_sort(order.begin(), order.end(), earlier);
    QList<StoredAnswer> all;
    all.reserve(qsizetype(order.size()));
    for (const Place& p : order)
        if (p.at < local.size())
            all.append(local[p.at]);
        else
            all.append(std::move(server[p.at - local.size()]));
    // Series get 1, 2, 3 by first appearance in time: series ids B, B, A, B give the numbers 1, 1,
    // 2, 1.
    QHash<QString, qint64> numbers;
    QString last; // a series' answers mostly follow each other: looked up when it changes
    qint64 number = 0;
    for (StoredAnswer& a : all) {
        // Without a series id the old number, written as text, identifies the series; this must be
        // read before a.series is overwritten below.
        const QString series = a.seriesId.isEmpty() ? QString::number(a.series) : a.seriesId;
        // Numbers start at 1, so 0 means that nothing was looked up yet and forces the first
        // lookup even if the series text equals the empty last.
        if (number == 0 || series != last) {
            auto it = numbers.find(series);
            if (it == numbers.end()) it = numbers.insert(series, numbers.size() + 1);
            number = *it;
            last = series;
        }
        a.series = number;
    }
    return all;
}

SkillModel modelOf(const QList<StoredAnswer>& answers, Kind kind)
{
    return ChildPractice::rebuild(answers, kind);
}

// Letters count from 1: 1 gives a, 3 gives c, 26 gives z. The range is not checked here.
QString shown(int value, Kind kind)
{
    return kind == Kind::Numbers ? QString::number(value) : QString(QChar(u'a' + value - 1));
}

// Groups the names by child key and returns the groups with at least two distinct spellings. "Jan"
// and "jan " both come back; "Jan" given twice does not, because the set holds it once. The groups
// come in the hash's order, which is not fixed.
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

// Needs the answers oldest first: the first and last moments and the ring of recent answers are
// taken from the order, not from comparing times.
QList<ChildSummary> overview(const QList<StoredAnswer>& classAnswers)
{
    // How many recent answers say whether a child needs help, and below which share of right ones.
    constexpr int Recent = 20;
    constexpr double HelpBelow = 0.5;
    struct Work {
        ChildSummary s;
        QHash<QString, int> spellings;
        QSet<qint64> series;
        // Counts of misses by kind (0 numbers, 1 letters) and then by hidden value, 0 to 31.
        std::array<std::array<int, 32>, 2> missed{};
        std::array<SkillModel, 2> models{SkillModel(Kind::Numbers), SkillModel(Kind::Letters)};
        std::array<bool, Recent> recent{}; // whether each of the last Recent was right, as a ring
        int recentCount = 0;
    };
    std::vector<Work> work;
    QHash<QString, std::size_t> byKey;
    // The answers of one child mostly come one after another: its name is looked up when it changes.
    const QString* name = nullptr;
    std::size_t at = 0;
    for (const StoredAnswer& a : classAnswers) {
        // Compares the exact spelling, a cheap test; another spelling of the same child goes
        // through the key and lands on the same Work.
        if (!name || a.child != *name) {
            const QString key = ClassConnection::childKey(a.child);
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                it = byKey.insert(key, work.size());
                work.emplace_back().s.key = key;
            }
            at = *it;
            name = &a.child;
        }
        Work& w = work[at];
        w.spellings[a.child] += 1;
        w.series.insert(a.series);
        // A right answer that came too late counts as a miss everywhere below.
        const bool right = a.right && !a.timedOut;
        w.s.answers += 1;
        w.s.right += right ? 1 : 0;
        if (!w.s.firstAnswer.isValid()) w.s.firstAnswer = a.at;
        w.s.lastAnswer = a.at;
        const std::size_t k = a.kind == Kind::Numbers ? 0 : 1;
        const int v = a.sequence.values[3];
        if (!right && v >= 0 && v < 32) w.missed[k][std::size_t(v)] += 1;
        // The 21st answer has count 20, and 20 % 20 is slot 0, so it replaces the oldest one.
        w.recent[std::size_t(w.recentCount++ % Recent)] = right;
        w.models[k].observe(ChildPractice::attempt(a));
    }
    QList<ChildSummary> out;
    out.reserve(qsizetype(work.size()));
    for (Work& w : work) {
        // Distinct series numbers are counted, so two series sharing a number would count as one;
        // unite's numbering prevents that.
        w.s.series = int(w.series.size());
        QList<QPair<int, QString>> names;
        for (auto it = w.spellings.cbegin(); it != w.spellings.cend(); ++it)
            names.append({it.value(), it.key()});
        // The most used spelling comes first and becomes the name; equal counts go alphabetically,
        // so the name does not vary with the hash's order.
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& n : names)
            w.s.spellings << n.second;
        w.s.name = w.s.spellings.value(0);
        // The kind missed most, and its three most missed values.
        int totals[2] = {0, 0};
        for (std::size_t k = 0; k < 2; ++k)
            for (int n : w.missed[k])
                totals[k] += n;
        // A tie, also one at zero misses, goes to numbers; with no misses the hardest list stays
        // empty.
        const std::size_t k = totals[1] > totals[0] ? 1 : 0;
        w.s.hardestKind = k == 0 ? Kind::Numbers : Kind::Letters;
        QList<int> values;
        for (int v = 0; v < 32; ++v)
            if (w.missed[k][std::size_t(v)] > 0) values << v;
        // Stable, so equally missed values stay in rising order: 7 missed twice, 3 and 9 once each
        // gives 7, 3, 9.
        std::stable_sort(values.begin(), values.end(), [&](int a, int b) {
            return w.missed[k][std::size_t(a)] > w.missed[k][std::size_t(b)];
        });
        w.s.hardest = values.mid(0, 3);
        const int recent = qMin(w.recentCount, Recent);
        // Until the ring is full only its first slots are filled, so the count stops there. For a
        // full ring the order of the slots does not matter.
        const int recentRight = int(std::count(w.recent.begin(), w.recent.begin() + recent, true));
        // Fewer than 5 answers say too little. With 5 answers, 2 right is below 2.5 and asks for
        // help; with 20, exactly 10 right does not.
        w.s.needsHelp = recent >= 5 && recentRight < HelpBelow * double(recent);
        for (const SkillModel& m : w.models)
            for (int v = m.first(); v <= m.last(); ++v)
                if (m.band(v) == SkillModel::Band::Mastered) w.s.known << shown(v, m.kind());
        out.append(w.s);
    }
    std::sort(out.begin(), out.end(), [](const ChildSummary& a, const ChildSummary& b) {
        return a.lastAnswer != b.lastAnswer ? a.lastAnswer > b.lastAnswer : a.key < b.key;
    });
    return out;
}

QByteArray csv(const QList<ChildSummary>& children)
{
    // Quotes inside the text are doubled, so a semicolon or a quote in a name stays within its
    // cell.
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
            hard << shown(v, c.hardestKind);
        // The cells must keep the order of the header line above. Name and hard values are quoted;
        // the rest are dates, numbers and fixed words without a semicolon.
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
