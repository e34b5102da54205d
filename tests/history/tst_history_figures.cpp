// One child's figures from a small fixture of answers, and the CSV export of them.
#include "history/CsvExport.h"
#include "history/Figures.h"
#include "support/PracticeHistories.h"

#include <QTemporaryDir>
#include <QTest>

using Says = QMap<int, QString>; // what a parent reads of a value

namespace
{

// A fixed day in place of the real date keeps the period the same on every run. Two weeks ending
// on 10 March begin on 25 February, so an answer of 24 February lies just outside.
const QDate Today(2026, 3, 10);

// Builds an answer as the store would hand it out. Answers of one series must be given the same
// started time, and minute only moves the moment of the answer within that series.
StoredAnswer stored(qint64 series, const QDateTime& started, Kind kind, bool clock, int hidden, bool right,
                    double seconds, int minute = 0)
{
    StoredAnswer a;
    a.child = QStringLiteral("Anna");
    a.series = series;
    a.seriesStarted = started;
    a.kind = kind;
    a.againstTheClock = clock;
    a.seriesLength = 10;
    // The hidden value is the fourth of nine in a row, so the highest lies five above it: hidden 9
    // gives make(14), the run 6 to 14. csvFile reads that same 6 and 9 back from its first row.
    a.sequence = reeks::make(hidden + 5);
    // "x" is wrong for both kinds: it is no number, and the letters hidden in the game run from d
    // to u.
    a.given = right ? a.sequence.hidden(kind) : QStringLiteral("x");
    a.right = right;
    a.seconds = seconds;
    a.at = started.addSecs(60 * minute);
    return a;
}

QDateTime on(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

// Series 1 to 7 with their hidden values, in the order a store gives them (by answer).
QList<StoredAnswer> fixture()
{
    const Kind n = Kind::Numbers, l = Kind::Letters;
    // The series numbers do not follow the dates on purpose: series 1 is the latest and 4 the
    // oldest. Figures sorted by number instead of by start would come out in another order than
    // the tests expect.
    return {
        stored(4, on(2, 24, 8), n, false, 9, true, 1),     // the day before the period
        stored(6, on(3, 8, 8), n, true, 4, true, 2),       // numbers against the clock
        stored(2, on(3, 9, 10), n, false, 12, false, 3),   // two answers, one right
        stored(2, on(3, 9, 10), n, false, 7, true, 3, 1),  //
        stored(3, on(3, 9, 18), n, false, 12, false, 5),   // cut short after one
        stored(5, on(3, 10, 8), l, true, 4, false, 7),     // letters against the clock
        stored(5, on(3, 10, 8), l, true, 4, false, 5, 1),  //
        stored(1, on(3, 10, 9), n, false, 5, true, 2),     // three answers, one right
        stored(1, on(3, 10, 9), n, false, 7, false, 4, 1), //
        stored(1, on(3, 10, 9), n, false, 7, false, 6, 2), //
        stored(7, on(2, 25, 0), n, false, 15, false, 2),   // the period's first day
        stored(7, on(2, 25, 0), n, false, 10, false, 2, 1),
    };
}

using Days = QList<std::pair<int, int>>; // (days before today, series) for the days with play

} // namespace

// This stands outside the unnamed namespace because the macro specialises a Qt template, which
// cannot be done from inside another namespace. The alias also keeps the comma of the pair out of
// the macro's argument, where it would count as a second argument.
Q_DECLARE_METATYPE(Days)

class tst_HistoryFigures : public QObject
{
    Q_OBJECT
private slots:
    // Each row picks one kind and one clock setting out of the same fixture, so answers of the
    // other three combinations must leave no trace in the result.
    void figures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<Days>("days");
        QTest::addColumn<QList<qint64>>("series"); // oldest first
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<double>("average");
        QTest::addColumn<QStringList>("missed"); // "shown:count", most first

        const int numbers = int(Kind::Numbers), letters = int(Kind::Letters);
        // Series 4 is missing from the days, being 14 days old, but it still counts in the shares,
        // the average and the misses. The seconds add up to 1+3+3+5+2+4+6+2+2 = 28 over nine
        // answers. 7 and 12 are both missed twice, and 10 and 15 both once; equal counts stand
        // with the lowest value first.
        QTest::newRow("numbers without the clock")
            << numbers << false << Days{{13, 1}, {1, 2}, {0, 1}} << QList<qint64>{4, 7, 2, 3, 1}
            << QList<int>{1, 0, 1, 0, 1} << QList<int>{1, 2, 2, 1, 3} << 28.0 / 9
            << QStringList{"7:2", "12:2", "10:1", "15:1"};
        QTest::newRow("numbers against the clock") << numbers << true << Days{{2, 1}} << QList<qint64>{6}
                                                   << QList<int>{1} << QList<int>{1} << 2.0 << QStringList{};
        // The seconds are 7 and 5, so 6 on average, and the value 4 has to be reported as the
        // letter d.
        QTest::newRow("letters against the clock")
            << letters << true << Days{{0, 1}} << QList<qint64>{5} << QList<int>{0} << QList<int>{2} << 6.0
            << QStringList{"d:2"};
        // With no answers the average must be a plain 0, not the outcome of a division by zero.
        QTest::newRow("letters without the clock: nothing")
            << letters << false << Days{} << QList<qint64>{} << QList<int>{} << QList<int>{} << 0.0
            << QStringList{};
    }
    void figures()
    {
        QFETCH(int, kind);
        QFETCH(bool, clock);
        QFETCH(Days, days);
        QFETCH(QList<qint64>, series);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, answers);
        QFETCH(double, average);
        QFETCH(QStringList, missed);

        // The last argument is the number of weeks, so 2 asks for the 14 days checked next.
        const Figures f = figures::compute(fixture(), {Kind(kind), clock}, Today, 2);

        // There is an entry for every day of the period, also for days without play, which the
        // loop below leaves out again.
        QCOMPARE(f.perDay.size(), 14);
        QCOMPARE(f.perDay.front().day, Today.addDays(-13));
        QCOMPARE(f.perDay.back().day, Today);
        Days played;
        for (const DayCount& d : f.perDay)
            if (d.series > 0) played.append({int(d.day.daysTo(Today)), d.series});
        // The largest number of days ago comes first, which is the order of the expected lists. No
        // day occurs twice, so the sort has no ties to decide.
        std::sort(played.begin(), played.end(), [](auto x, auto y) { return x.first > y.first; });
        QCOMPARE(played, days);

        QList<qint64> gotSeries;
        QList<int> gotRight, gotAnswers;
        // The three lists are filled side by side, so a series in the wrong place shows up in its
        // number as well as in its counts.
        for (const SeriesShare& s : f.shares) {
            gotSeries << s.series;
            gotRight << s.right;
            gotAnswers << s.answers;
        }
        QCOMPARE(gotSeries, series);
        QCOMPARE(gotRight, right);
        QCOMPARE(gotAnswers, answers);
        // For doubles QCOMPARE allows a tiny relative difference, so 28.0 / 9 need not match to
        // the last bit.
        QCOMPARE(f.averageSeconds, average);

        QStringList gotMissed;
        for (const MissedValue& m : f.mostMissed)
            gotMissed << QStringLiteral("%1:%2").arg(m.shown).arg(m.count);
        QCOMPARE(gotMissed, missed);
    }

    // Only the top few of the values missed are kept.
    void mostMissedIsCut()
    {
        // Each value v is missed v times, 45 answers in all, with the least missed first. The
        // expected 9, 8, 7 can therefore only come from sorting by count before cutting at three.
        QList<StoredAnswer> many;
        for (int v = 1; v <= 9; ++v)
            for (int k = 0; k < v; ++k)
                many << stored(1, on(3, 10, 9), Kind::Numbers, false, v, false, 1);
        const Figures f = figures::compute(many, {Kind::Numbers, false}, Today, 1, 3);
        QCOMPARE(f.mostMissed, (QList<MissedValue>{{9, "9", 9}, {8, "8", 8}, {7, "7", 7}}));
    }

    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Anna"
                               << "Anna";
        // A comma needs no quotes, because the fields are split at semicolons.
        QTest::newRow("comma") << "de Vries, Jan"
                               << "de Vries, Jan";
        QTest::newRow("semicolon") << "de Vries; Jan"
                                   << "\"de Vries; Jan\"";
        QTest::newRow("quote") << "Jo\"ep"
                               << "\"Jo\"\"ep\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
        // The apostrophe in front makes a spreadsheet take the field as text instead of working it
        // out. The same goes for a leading +, - or @.
        QTest::newRow("formula =") << "=1+1"
                                   << "'=1+1";
        QTest::newRow("formula +") << "+31"
                                   << "'+31";
        QTest::newRow("formula -") << "-2"
                                   << "'-2";
        QTest::newRow("formula @") << "@SUM(A1)"
                                   << "'@SUM(A1)";
        // The two rules combine in a fixed order: first the apostrophe, then the quotes around the
        // whole field, so the apostrophe ends up inside them.
        QTest::newRow("formula and semicolon") << "=A1;B1"
                                               << "\"'=A1;B1\"";
        // Only the first character decides about the apostrophe; a minus sign inside a name
        // changes nothing.
        QTest::newRow("sign further on") << "Anne-Mie"
                                         << "Anne-Mie";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvexport::field(text), field);
    }

    // The name offered for the file keeps a name in any alphabet, and nothing that is a path.
    void csvFileName_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Anna"
                               << "tovirk-Anna.csv";
        QTest::newRow("accents") << "Zoë Çelik"
                                 << "tovirk-Zoë Çelik.csv";
        QTest::newRow("another alphabet") << "Αλέξης"
                                          << "tovirk-Αλέξης.csv";
        // Each dot and slash becomes one underscore: the six characters of "../../" give six, and
        // the slash after "etc" one more.
        QTest::newRow("a path") << "../../etc/passwd"
                                << "tovirk-______etc_passwd.csv";
        QTest::newRow("quotes") << "\"Jo\" 'x'"
                                << "tovirk-_Jo_ _x_.csv";
        // A name without any visible character falls back to "kind", so the file never ends up as
        // "tovirk-   .csv".
        QTest::newRow("spaces only") << "   "
                                     << "tovirk-kind.csv";
        // The child's part is cut at 60 characters; the prefix and the extension come on top of
        // that.
        QTest::newRow("500 characters")
            << QString(500, QLatin1Char('a')) << "tovirk-" + QString(60, QLatin1Char('a')) + ".csv";
    }
    void csvFileName()
    {
        QFETCH(QString, child);
        QFETCH(QString, file);
        QCOMPARE(csvexport::fileName(child), file);
    }

    // The whole file as a spreadsheet in a Dutch locale reads it: a byte-order mark, then lines of
    // CR LF split at semicolons, RFC 4180 quoting; every line has every field, the nasty name comes
    // back as quoted text, and the numbers stand unquoted with a decimal comma.
    void csvFile()
    {
        // One name that needs every rule at once: a leading =, quotes both single and doubled,
        // semicolons, a letter outside ASCII and a CR LF in the middle.
        const QString nasty = QStringLiteral("=HYPERLINK(\"http://x\";\"Zoë, \"\"de\"\" 1e\")\r\nregel 2");
        QList<StoredAnswer> answers = fixture();
        for (StoredAnswer& a : answers)
            a.child = nasty;
        // A value above a thousand with a fraction shows that there is no thousands separator: it
        // must be written as 1234,500.
        answers[0].seconds = 1234.5;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anna.csv"));
        QVERIFY(csvexport::write(path, answers));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));

        // A small reader of RFC 4180 with the separator of a Dutch spreadsheet.
        struct Cell {
            QString text;
            bool quoted = false;
        };
        // The list starts with one empty row because the reader adds cells to rows.back(), which
        // needs a row to be there.
        QList<QList<Cell>> rows{{}};
        Cell cell;
        bool inQuotes = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (inQuotes) {
                // The doubled quote has to be tried before the single one. Otherwise its first
                // half would close the field and the rest of the name would be read as bare text.
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    cell.text += '"';
                    ++i;
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    cell.text += c;
                }
            } else if (c == '"') {
                QVERIFY2(cell.text.isEmpty(), "a quote inside an unquoted field");
                inQuotes = cell.quoted = true;
            } else if (c == ';') {
                rows.back() << cell;
                // This clears the quoted mark along with the text, so it cannot carry over to the
                // next field.
                cell = {};
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // Only a CR LF outside quotes ends a row; the one inside the name was taken in
                // above as ordinary text.
                rows.back() << cell;
                cell = {};
                rows.append(QList<Cell>());
                ++i;
            } else {
                QVERIFY2(c != '\n' && c != '\r', "a bare line break outside quotes");
                cell.text += c;
            }
        }
        QVERIFY(!inQuotes);
        // The last line ends in CR LF too, so the reader is left with a row it began but never
        // filled. It is taken off before the rows are counted.
        QVERIFY(cell.text.isEmpty() && rows.back().isEmpty());
        rows.removeLast();
        const auto texts = [](const QList<Cell>& row, qsizetype from, qsizetype n = -1) {
            QStringList t;
            for (const Cell& c : row.mid(from, n))
                t << c.text;
            return t;
        };

        QCOMPARE(rows.size(), answers.size() + 1);
        // The twenty are the name, six fields about the series and the moment, the nine values,
        // and then what was given, right, timed out and seconds.
        QCOMPARE(rows.front().size(), 20);
        QCOMPARE(rows.front().front().text, QStringLiteral("naam"));
        for (qsizetype r = 1; r < rows.size(); ++r) {
            QCOMPARE(rows[r].size(), 20);
            QCOMPARE(rows[r][0].text, QLatin1Char('\'') + nasty);
            QVERIFY(rows[r][0].quoted);
            for (qsizetype c = 1; c < 20; ++c)
                QVERIFY2(!rows[r][c].quoted, qPrintable(QStringLiteral("row %1, field %2").arg(r).arg(c)));
        }
        // The first answer: series 4, numbers, hidden 9 shown as the fourth value, right.
        QCOMPARE(texts(rows[1], 1, 7), (QStringList{"4", "2026-02-24 08:00:00", "2026-02-24 08:00:00",
                                                    "getallen", "nee", "10", "6"}));
        // The nine values fill fields 7 to 15, so the fourth of them, the hidden one, is field 10.
        QCOMPARE(rows[1][10].text, QStringLiteral("9"));
        QCOMPARE(texts(rows[1], 16), (QStringList{"9", "ja", "nee", "1234,500"}));
        QCOMPARE(rows[2][19].text, QStringLiteral("2,000"));
        QCOMPARE(rows[6][10].text, QStringLiteral("d"));
    }

    // What a parent reads of each value: one missed again and again apart from one not met yet,
    // and after a long pause what came back and what waits for a check.
    void whatHelpsAParent_data()
    {
        using namespace practice_histories;
        QTest::addColumn<QList<Attempt>>("answers");
        QTest::addColumn<Says>("says");
        // Values 10 and 11 are left out of the rounds; 11 is then only ever missed, and 10 never
        // met at all.
        QList<Attempt> missed = rounds(Kind::Numbers, {}, {10, 11});
        for (int n = 0; n < 8; ++n)
            missed << answer(11, false, 100 + n);
        QTest::newRow("11 missed eight times")
            << missed << Says{{11, "blijft moeilijk: oefen het eens samen"}, {10, "nog niet geoefend"}};
        // The pause is 60 * 24 * 100 minutes, a hundred days. After it 5 is right once and 6 is
        // missed, while 4 is not asked again and so keeps what was known before.
        QList<Attempt> back = rounds(Kind::Numbers) + rounds(Kind::Numbers);
        back << answer(5, true, 60 * 24 * 100, 2) << answer(6, false, 60 * 24 * 100 + 1, 2);
        QTest::newRow("back after a hundred days")
            << back << Says{{4, "kende het vóór de pauze"}, {6, "leert het"}};
        // Right again and again since: known again.
        back << answer(5, true, 60 * 24 * 100 + 2, 2) << answer(5, true, 60 * 24 * 100 + 3, 2);
        QTest::newRow("back, 5 right three times") << back << Says{{5, "weer goed na de pauze"}};
    }
    void whatHelpsAParent()
    {
        QFETCH(QList<Attempt>, answers);
        QFETCH(Says, says);
        const SkillModel model = practice_histories::replay(Kind::Numbers, answers);
        for (const bool clock : {false, true}) {
            const QList<SkillRow> rows = figures::skills(model, clock);
            // The rows begin at value 4, so value 11 is found at index 7.
            for (auto it = says.begin(); it != says.end(); ++it)
                QCOMPARE(figures::bandText(rows[it.key() - 4]), it.value());
            for (const SkillRow& r : rows) {
                // The bar and its colour by one rule, with the clock as shown.
                QCOMPARE(r.band == SkillModel::Band::NotYet, r.chance < SkillModel::LearningFrom);
                // This is checked one way only: a mastered value must have the chance, but a high
                // chance alone need not mean mastered.
                if (r.band == SkillModel::Band::Mastered) QVERIFY(r.chance >= SkillModel::MasteredAt);
                // Nor does the text say "good again" of a value the bar shows learning.
                if (figures::bandText(r) == QStringLiteral("weer goed na de pauze"))
                    QCOMPARE(r.band, SkillModel::Band::Mastered);
            }
            // The map is sorted by value, so first() is the text of the lowest one: 10, not 11, in
            // the first row. Without its first letter it is found whether or not the sentence
            // starts with a capital.
            QVERIFY(figures::skillsText(rows).contains(says.first().mid(1)));
        }
    }
};

QTEST_GUILESS_MAIN(tst_HistoryFigures)
#include "tst_history_figures.moc"
