// practice_sim: the program's own SkillModel and PracticePolicy against simulated children, to
// compare the uniform draw with the adaptive choice on the same footing. A simulated child follows a
// learner file's rules; it is not a child: the figures compare policies, they prove nothing about
// children.
//
//   practice_sim --learner FILE.json --children N --exercises M --policy uniform|adaptive|oracle
//                [--seed S]
//
// A child has a hidden log-odds per value, base + per_value (v - first) + c + e_v, with c ~ N(0,
// child_sd) per child and e_v ~ N(0, value_sd) per value: what it knows, k = logistic(log-odds). It
// answers right with (1 - slip) k + guess (1 - k). After the n-th exercise of v the log-odds of v
// grows by gain_right or gain_wrong (either may be 0, gain_wrong also negative), divided by sqrt(n)
// when practice_curve is "power" (practice slows down; "linear" is the default); a stuck_share of
// each child's values, drawn per child, learn nothing. After each full series every value not met in
// it loses forget_per_series; between series the child is days_between_series days away and every
// value loses forget_per_day for each, never below where it started. A value is mastered from
// mastered_at on (of what the child knows, k). The model sees only the answers: the value, right or
// wrong, the clock off, 3 seconds each (the model does not use time), six seconds apart, series
// days_between_series days apart (0: the same day). The optional fields default to today's learners
// (0, "linear", 0, 0, 0, 0, 0); a field the file may not have is refused. "oracle" is no policy of the
// program's: it sees the hidden log-odds and practises the value nearest to mastered, a yardstick.
//
// Printed, as JSON: mastered_mean (and _sd) over children after the M exercises, and before any;
// success_rate_after_20 and share_on_unmastered_after_20 over exercises 21..M; calibration_error,
// the model's chance before each exercise against the answer over all M exercises, in 10 bins of the
// chance, |mean chance - share right| weighted by the bin's count; predicted_chance_mean; the share of
// the choices by the model's band at that moment; per_value_count, the mean exercises per value.
// The same seed gives the same children, the same answers to the same choices, the same output.
#include "platform/RandomSource.h"
#include "practice/PracticePolicy.h"
#include "practice/SkillModel.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

namespace
{

struct Learner {
    Kind kind = Kind::Numbers;
    int first = 4;
    int last = 15;
    double base = 0;
    double perValue = 0;
    double childSd = 0;
    double valueSd = 0;
    double gainRight = 0;
    double gainWrong = 0;
    double forgetPerSeries = 0;
    int seriesLength = 20;
    double masteredAt = 0.9;
    bool powerCurve = false;
    double stuckShare = 0;
    double daysBetweenSeries = 0;
    double forgetPerDay = 0;
    double slip = 0;
    double guess = 0;
};

struct Options {
    QString learnerFile;
    int children = 0;
    int exercises = 0;
    PracticePolicy::Mode mode = PracticePolicy::Mode::Adaptive;
    bool oracle = false; // a yardstick, not the program's: sees the hidden log-odds
    std::uint64_t seed = 1;
};

[[noreturn]] void fail(const QString& line)
{
    std::fprintf(stderr, "practice_sim: %s\n", qPrintable(line));
    std::exit(2);
}

std::optional<double> number(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return std::nullopt;
    return v.toDouble();
}

// Reads and checks a learner file; a fault ends the program with one line and exit code 2.
Learner readLearner(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path + QStringLiteral(": cannot be read"));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("%1: not JSON at byte %2: %3")
                 .arg(path)
                 .arg(error.offset)
                 .arg(error.errorString()));
    if (!doc.isObject()) fail(path + QStringLiteral(": not a JSON object"));
    const QJsonObject o = doc.object();
    const QSet<QString> known{"kind",
                              "values",
                              "start_logit",
                              "gain_right",
                              "gain_wrong",
                              "forget_per_series",
                              "series_length",
                              "mastered_at",
                              "practice_curve",
                              "stuck_share",
                              "days_between_series",
                              "forget_per_day",
                              "slip",
                              "guess"};
    QStringList knownList(known.begin(), known.end());
    knownList.sort();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!known.contains(it.key()))
            fail(QStringLiteral("%1: unknown key \"%2\" (known: %3)")
                     .arg(path, it.key(), knownList.join(QStringLiteral(", "))));
    const QSet<QString> knownStart{"base", "per_value", "child_sd", "value_sd"};
    const QJsonObject startKeys = o.value(QLatin1String("start_logit")).toObject();
    for (auto it = startKeys.begin(); it != startKeys.end(); ++it)
        if (!knownStart.contains(it.key()))
            fail(QStringLiteral("%1: unknown key \"start_logit.%2\"").arg(path, it.key()));
    auto bad = [&](const QString& what) { fail(path + QStringLiteral(": ") + what); };

    Learner l;
    const QString kind = o.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("numbers"))
        l.kind = Kind::Numbers;
    else if (kind == QLatin1String("letters"))
        l.kind = Kind::Letters;
    else
        bad(QStringLiteral("\"kind\" must be \"numbers\" or \"letters\""));
    const SkillModel range(l.kind);
    l.first = range.first();
    l.last = range.last();
    const QJsonArray values = o.value(QLatin1String("values")).toArray();
    if (values.size() != 2 || values.at(0).toDouble(-1) != l.first || values.at(1).toDouble(-1) != l.last)
        bad(QStringLiteral("\"values\" must be [%1, %2] for %3").arg(l.first).arg(l.last).arg(kind));

    const QJsonObject start = o.value(QLatin1String("start_logit")).toObject();
    const struct {
        const QJsonObject* in;
        const char* key;
        double* to;
        double least;
    } fields[] = {
        {&start, "base", &l.base, -1e9},
        {&start, "per_value", &l.perValue, -1e9},
        {&start, "child_sd", &l.childSd, 0},
        {&start, "value_sd", &l.valueSd, 0},
        {&o, "gain_right", &l.gainRight, 0},
        {&o, "gain_wrong", &l.gainWrong, -1e9},
        {&o, "forget_per_series", &l.forgetPerSeries, 0},
    };
    for (const auto& f : fields) {
        const std::optional<double> x = number(*f.in, f.key);
        const QString name = f.in == &start ? QStringLiteral("start_logit.%1").arg(QLatin1String(f.key))
                                            : QString::fromLatin1(f.key);
        if (!x) bad(QStringLiteral("\"%1\" must be a number").arg(name));
        if (*x < f.least) bad(QStringLiteral("\"%1\" must not be negative").arg(name));
        *f.to = *x;
    }
    const std::optional<double> length = number(o, "series_length");
    if (!length || *length != std::floor(*length) || *length < 1 || *length > 1000)
        bad(QStringLiteral("\"series_length\" must be a whole number from 1 to 1000"));
    l.seriesLength = int(*length);
    const std::optional<double> mastered = number(o, "mastered_at");
    if (!mastered || *mastered <= 0 || *mastered >= 1)
        bad(QStringLiteral("\"mastered_at\" must lie between 0 and 1"));
    l.masteredAt = *mastered;

    // The optional fields: absent is today's learner.
    const QJsonValue curve = o.value(QLatin1String("practice_curve"));
    if (!curve.isUndefined()) {
        if (curve.toString() != QLatin1String("linear") && curve.toString() != QLatin1String("power"))
            bad(QStringLiteral("\"practice_curve\" must be \"linear\" or \"power\""));
        l.powerCurve = curve.toString() == QLatin1String("power");
    }
    const struct {
        const char* key;
        double* to;
        double most; // from 0 to this
    } optional[] = {
        {"stuck_share", &l.stuckShare, 1},
        {"days_between_series", &l.daysBetweenSeries, 3650},
        {"forget_per_day", &l.forgetPerDay, 100},
        {"slip", &l.slip, 1},
        {"guess", &l.guess, 1},
    };
    for (const auto& f : optional) {
        if (!o.contains(QLatin1String(f.key))) continue;
        const std::optional<double> x = number(o, f.key);
        if (!x || *x < 0 || *x > f.most)
            bad(QStringLiteral("\"%1\" must be a number from 0 to %2").arg(QLatin1String(f.key)).arg(f.most));
        *f.to = *x;
    }
    if (l.slip + l.guess >= 1) bad(QStringLiteral("\"slip\" and \"guess\" must add up to less than 1"));
    return l;
}

Options readOptions(int argc, char** argv)
{
    const QString usage = QStringLiteral("usage: practice_sim --learner FILE.json --children N --exercises M "
                                         "--policy uniform|adaptive|oracle [--seed S]");
    Options opt;
    bool policyGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QString flag = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc) fail(usage);
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (flag == QLatin1String("--learner")) {
            opt.learnerFile = value;
        } else if (flag == QLatin1String("--children")) {
            opt.children = value.toInt(&ok);
            ok = ok && opt.children > 0;
        } else if (flag == QLatin1String("--exercises")) {
            opt.exercises = value.toInt(&ok);
            ok = ok && opt.exercises > 0;
        } else if (flag == QLatin1String("--policy")) {
            ok = value == QLatin1String("uniform") || value == QLatin1String("adaptive") ||
                 value == QLatin1String("oracle");
            opt.mode = value == QLatin1String("uniform") ? PracticePolicy::Mode::Uniform
                                                         : PracticePolicy::Mode::Adaptive;
            opt.oracle = value == QLatin1String("oracle");
            policyGiven = true;
        } else if (flag == QLatin1String("--seed")) {
            opt.seed = value.toULongLong(&ok);
        } else {
            fail(usage);
        }
        if (!ok) fail(QStringLiteral("%1 %2: not allowed; %3").arg(flag, value, usage));
    }
    if (opt.learnerFile.isEmpty() || opt.children == 0 || opt.exercises == 0 || !policyGiven) fail(usage);
    return opt;
}

// splitmix64: a small generator whose stream is the same on every platform, for the children and
// their answers (the policy draws from the program's own RandomSource).
class Stream
{
public:
    Stream(std::uint64_t seed, std::uint64_t child, std::uint64_t purpose)
        : m_state(seed * 0x9E3779B97F4A7C15ULL ^ (child + 1) * 0xBF58476D1CE4E5B9ULL ^
                  purpose * 0x94D049BB133111EBULL)
    {
    }
    std::uint64_t bits()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return double(bits() >> 11) * (1.0 / 9007199254740992.0); }
    double normal()
    {
        // Box-Muller, one of the pair: plain arithmetic, the same everywhere.
        const double u = 1.0 - uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * uniform());
    }

private:
    std::uint64_t m_state;
};

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

// Four decimals: enough to compare policies, short enough to read.
QJsonValue rounded(double x)
{
    return std::round(x * 1e4) / 1e4;
}

struct Mean {
    double sum = 0;
    double squares = 0;
    double n = 0;
    void add(double x)
    {
        sum += x;
        squares += x * x;
        n += 1;
    }
    QJsonValue mean() const { return n > 0 ? rounded(sum / n) : QJsonValue(); }
    QJsonValue sd() const
    {
        return n > 1 ? rounded(std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)))) : QJsonValue();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const Options opt = readOptions(argc, argv);
    const Learner l = readLearner(opt.learnerFile);
    const PracticePolicy policy(opt.mode);
    const int values = l.last - l.first + 1;
    const QDateTime firstDay(QDate(2026, 1, 5), QTime(16, 0), Qt::UTC);

    Mean mastered, masteredBefore, rightAfter20, unmasteredAfter20;
    struct Bin {
        double predicted = 0;
        double observed = 0;
        double n = 0;
    };
    std::array<Bin, 10> bins{};
    std::vector<double> perValue(std::size_t(values), 0.0);
    Mean predictedMean;
    std::array<double, 3> bandCount{};

    for (int c = 0; c < opt.children; ++c) {
        Stream make(opt.seed, std::uint64_t(c), 1);
        Stream answers(opt.seed, std::uint64_t(c), 2);
        SeededRandom choices(opt.seed * 1000003ULL + std::uint64_t(c));
        std::vector<double> logit(std::size_t(values), 0.0);
        const double level = l.childSd * make.normal();
        for (int i = 0; i < values; ++i)
            logit[std::size_t(i)] = l.base + l.perValue * i + level + l.valueSd * make.normal();
        const std::vector<double> startLogit = logit;
        // Drawn after the start, so that a file without stuck values has today's children.
        std::vector<bool> stuck(std::size_t(values), false);
        if (l.stuckShare > 0)
            for (int i = 0; i < values; ++i)
                stuck[std::size_t(i)] = make.uniform() < l.stuckShare;
        std::vector<int> practised(std::size_t(values), 0);
        auto masteredNow = [&] {
            int n = 0;
            for (const double x : logit)
                n += logistic(x) >= l.masteredAt ? 1 : 0;
            return n;
        };
        masteredBefore.add(masteredNow());

        // The oracle practises the value nearest to mastered among those not mastered yet, and that
        // can be learnt; with the days away ahead, mastered by as much as they will take.
        const double aim =
            std::log(l.masteredAt / (1.0 - l.masteredAt)) + l.forgetPerDay * l.daysBetweenSeries;
        auto oracleChoice = [&] {
            int best = l.first;
            double nearest = -1e300;
            for (int u = 0; u < values; ++u) {
                const double p = logit[std::size_t(u)];
                if (!stuck[std::size_t(u)] && p < aim && p > nearest) {
                    nearest = p;
                    best = l.first + u;
                }
            }
            return best;
        };

        SkillModel model(l.kind);
        std::vector<bool> met(std::size_t(values), false);
        for (int t = 0; t < opt.exercises; ++t) {
            const int series = t / l.seriesLength;
            const int inSeries = t % l.seriesLength;
            if (inSeries == 0) met.assign(std::size_t(values), false);
            const int v = opt.oracle ? oracleChoice() : policy.chooseHidden(model, choices);
            const std::size_t i = std::size_t(v - l.first);
            const double known = logistic(logit[i]);
            const double truth = (1.0 - l.slip) * known + l.guess * (1.0 - known);
            const double predicted = model.chance(v);
            const bool right = answers.uniform() < truth;

            Bin& bin = bins[std::size_t(std::min(9, int(predicted * 10)))];
            bin.predicted += predicted;
            bin.observed += right ? 1 : 0;
            bin.n += 1;
            if (t >= 20) {
                rightAfter20.add(right ? 1 : 0);
                unmasteredAfter20.add(known < l.masteredAt ? 1 : 0);
            }
            perValue[i] += 1;
            predictedMean.add(predicted);
            bandCount[std::size_t(model.band(v))] += 1;

            Attempt a;
            a.value = v;
            a.right = right;
            a.seconds = 3;
            a.atMs = firstDay.toMSecsSinceEpoch() +
                     qint64(std::llround(series * l.daysBetweenSeries * 86400000.0)) +
                     qint64(series) * l.seriesLength * 6000 + qint64(inSeries) * 6000;
            a.series = series + 1;
            model.observe(a);

            const double slowing = l.powerCurve ? 1.0 / std::sqrt(double(++practised[i])) : 1.0;
            if (!stuck[i]) logit[i] += (right ? l.gainRight : l.gainWrong) * slowing;
            met[i] = true;
            // The figures are taken at the end of the last exercise, before any days away.
            if (inSeries == l.seriesLength - 1 && t + 1 < opt.exercises) {
                for (int u = 0; u < values; ++u)
                    if (!met[std::size_t(u)]) logit[std::size_t(u)] -= l.forgetPerSeries;
                // Days away: forgotten down to where the child started, no further.
                const double lost = l.forgetPerDay * l.daysBetweenSeries;
                for (int u = 0; u < values; ++u) {
                    const std::size_t k = std::size_t(u);
                    if (logit[k] > startLogit[k]) logit[k] = std::max(startLogit[k], logit[k] - lost);
                }
            }
        }
        mastered.add(masteredNow());
    }

    double calibration = 0, binned = 0;
    for (const Bin& b : bins) {
        if (b.n == 0) continue;
        calibration += std::abs(b.predicted / b.n - b.observed / b.n) * b.n;
        binned += b.n;
    }
    QJsonObject counts;
    for (int i = 0; i < values; ++i)
        counts.insert(QString::number(l.first + i), rounded(perValue[std::size_t(i)] / opt.children));

    QJsonObject out;
    out.insert("policy", opt.oracle                                  ? "oracle"
                         : opt.mode == PracticePolicy::Mode::Uniform ? "uniform"
                                                                     : "adaptive");
    out.insert("learner", opt.learnerFile);
    out.insert("children", opt.children);
    out.insert("exercises", opt.exercises);
    out.insert("seed", QString::number(opt.seed));
    out.insert("mastered_mean", mastered.mean());
    out.insert("mastered_sd", mastered.sd());
    out.insert("mastered_before_mean", masteredBefore.mean());
    out.insert("success_rate_after_20", rightAfter20.mean());
    out.insert("calibration_error", binned > 0 ? rounded(calibration / binned) : QJsonValue());
    out.insert("share_on_unmastered_after_20", unmasteredAfter20.mean());
    out.insert("per_value_count", counts);
    out.insert("predicted_chance_mean", predictedMean.mean());
    const double picks = bandCount[0] + bandCount[1] + bandCount[2];
    out.insert("chosen_band_share", QJsonObject{{"not_yet", rounded(bandCount[0] / picks)},
                                                {"learning", rounded(bandCount[1] / picks)},
                                                {"mastered", rounded(bandCount[2] / picks)}});
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
