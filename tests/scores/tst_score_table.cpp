// The top-10 rules without any file or screen: the list line and entering a score.
#include "scores/ScoreTable.h"

#include <QTest>

// Checks the top-10 rules on ScoreTable alone, in memory. One half builds list lines from a row
// and compares them character by character; the other half fills a table, enters one score with
// VoegScoreIn and looks at the returned row, the order of the names and the points. Rows are
// numbered from 1, and a returned 0 means the score was not entered. The name is passed by
// reference, because entering can replace it.
class tst_ScoreTable : public QObject
{
    Q_OBJECT
private slots:
    void line_data();
    void line();
    void freshTableListsTenEmptyRows();
    void insert_data();
    void insert();
    void emptyNameBecomesTheDefaultEvenWhenNotEntered();
};

static QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

void tst_ScoreTable::line_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("expected");

    QTest::newRow("row 1 Anna") << 1 << "Anna" << 24.0 << 2.0 << "1. Anna" + sp(21) + "  24    2";
    // "10." already fills the three characters that "1. " takes with its space, so names start in
    // the same column in all rows.
    QTest::newRow("row 10 has no space after the period")
        << 10 << "vriendje" << 6.0 << 2.0 << "10.vriendje" + sp(17) + "  6    2";
    QTest::newRow("never-filled row") << 7 << "" << 0.0 << 0.0 << "7. " + sp(25) + "  0    0";
    QTest::newRow("25 characters: no fill")
        << 3 << QString(25, 'x') << 5.0 << 1.0 << "3. " + QString(25, 'x') + "  5    1";
    // A long name is not cut: it pushes score and level to the right, so only the two spaces
    // before the score remain fixed.
    QTest::newRow("500 characters: whole, still two spaces")
        << 2 << QString(500, 'y') << 30.0 << 2.0 << "2. " + QString(500, 'y') + "  30    2";
    QTest::newRow("Latin-1 name counts characters")
        << 4 << "Zoë" << 15.0 << 1.0 << "4. Zoë" + sp(22) + "  15    1";
    // Points are kept as a double but listed as a whole number: 7.6 shows as 8.
    QTest::newRow("a fraction shows rounded") << 5 << "Eva" << 7.6 << 2.0 << "5. Eva" + sp(22) + "  8    2";
}

void tst_ScoreTable::line()
{
    QFETCH(int, r);
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(double, level);
    QFETCH(QString, expected);

    const QString got = ScoreTable::line(r, ScoreRow{name, points, level});
    QCOMPARE(got, expected);
    // Index 30 counts from zero: 3 for the rank, 25 for the name, 2 spaces. Longer names are
    // skipped because they move the score.
    if (name.size() <= 25) // the score stands under the "S" heading, at the 31st character
        QCOMPARE(got.mid(30, ScoreTable::whole(points).size()), ScoreTable::whole(points));
}

void tst_ScoreTable::freshTableListsTenEmptyRows()
{
    const QStringList l = ScoreTable().lines();
    QCOMPARE(l.size(), 10);
    QCOMPARE(l.first(), "1. " + sp(25) + "  0    0");
    QCOMPARE(l.last(), "10." + sp(25) + "  0    0");
}

// Table before as ten scores named r1..r10; after as the names in row order (the new row is "nieuw").
void tst_ScoreTable::insert_data()
{
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<double>("candidate");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");

    const QList<double> spread{30, 25, 20, 15, 12, 10, 8, 6, 4, 2};
    const QStringList same{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"};
    // A score must be strictly higher than a row to displace it, so 2 against a last row of 2
    // stays out.
    QTest::newRow("equal to row 10: not entered") << spread << 2.0 << 0 << same;
    QTest::newRow("below row 10: not entered") << spread << 1.0 << 0 << same;
    QTest::newRow("0 over zeros: not entered") << QList<double>(10, 0.0) << 0.0 << 0 << same;
    // 20 equals row 3 and so goes below it, above the 15 of row 4. The old rows 4 to 9 each move
    // down one and r10 drops off.
    QTest::newRow("equal to row 3, above row 4: row 4")
        << spread << 20.0 << 4 << QStringList{"r1", "r2", "r3", "nieuw", "r4", "r5", "r6", "r7", "r8", "r9"};
    QTest::newRow("above row 1: row 1")
        << spread << 31.0 << 1 << QStringList{"nieuw", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
    QTest::newRow("above row 10 only: row 10")
        << spread << 3.0 << 10 << QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "nieuw"};
    // Among equals the newcomer comes last: 5 passes all four fives in rows 2 to 5 and enters at
    // row 6, above the 1.
    QTest::newRow("below a run of equals")
        << QList<double>{9, 5, 5, 5, 5, 1, 0, 0, 0, 0} << 5.0 << 6
        << QStringList{"r1", "r2", "r3", "r4", "r5", "nieuw", "r6", "r7", "r8", "r9"};
    QTest::newRow("first score over zeros: row 1")
        << QList<double>(10, 0.0) << 2.0 << 1
        << QStringList{"nieuw", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
}

void tst_ScoreTable::insert()
{
    QFETCH(QList<double>, before);
    QFETCH(double, candidate);
    QFETCH(int, row);
    QFETCH(QStringList, after);

    ScoreTable t;
    // Names carry the old row number, so the order of names afterwards shows exactly which row
    // moved where and which one dropped off.
    for (int r = 1; r <= 10; ++r)
        t.row(r) = ScoreRow{QStringLiteral("r%1").arg(r), before[r - 1], 2};
    // Copied before the call, so that a refused score can be shown to leave the table as it was,
    // points and levels included.
    ScoreTable expected = t;
    QString name = QStringLiteral("nieuw");

    QCOMPARE(t.VoegScoreIn(name, candidate, 1), row);

    QStringList names;
    for (int r = 1; r <= 10; ++r)
        names << t.row(r).name;
    QCOMPARE(names, after);
    if (row == 0) {
        QCOMPARE(t, expected);
    } else {
        QCOMPARE(t.row(row), (ScoreRow{QStringLiteral("nieuw"), candidate, 1}));
        // The order must hold between all neighbours after entering; equal points are allowed,
        // hence >= and not >.
        for (int r = 1; r < 10; ++r)
            QVERIFY2(t.row(r).points >= t.row(r + 1).points, qPrintable(QString::number(r)));
    }
}

void tst_ScoreTable::emptyNameBecomesTheDefaultEvenWhenNotEntered()
{
    ScoreTable t;
    QString name;
    // 0 points do not beat the zeros of a fresh table, so nothing enters, yet the empty name has
    // still been replaced for the caller.
    QCOMPARE(t.VoegScoreIn(name, 0, 2), 0);
    QCOMPARE(name, QStringLiteral("vriendje"));

    // Emptied again so that the second call has to supply the default itself; this time 3 beats 0
    // and the name lands in row 1.
    name.clear();
    QCOMPARE(t.VoegScoreIn(name, 3, 2), 1);
    QCOMPARE(t.row(1).name, QStringLiteral("vriendje"));
}

QTEST_GUILESS_MAIN(tst_ScoreTable)
#include "tst_score_table.moc"
