// The keypad's rows: every character an exercise can ask, once, in the order a child scans them.
#include <QtTest>

#include "exercises/KeypadRows.h"

// Compares the rows keypad::rows gives for digits and letters with the expected ones: the digits
// in full, the letters by count, ends and joined text.
class tst_KeypadRows : public QObject
{
    Q_OBJECT

private slots:
    void rows()
    {
        const QList<QStringList> numbers = keypad::rows(Kind::Numbers);
        QCOMPARE(numbers,
                 (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "wis"}}));
        const QList<QStringList> letters = keypad::rows(Kind::Letters);
        QCOMPARE(letters.size(), 5);
        QCOMPARE(letters.front(), (QStringList{"a", "b", "c", "d", "e", "f"}));
        QCOMPARE(letters.back(), (QStringList{"y", "z", "wis"}));
        QStringList all;
        for (const QStringList& row : letters)
            all << row;
        // 26 letters and one "wis" make 27 entries; joined, the first 26 characters are the
        // alphabet, and left(26) cuts off "wis".
        QCOMPARE(all.size(), 27);
        QCOMPARE(all.join(QString()).left(26), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    }
};

QTEST_GUILESS_MAIN(tst_KeypadRows)
#include "tst_keypad_rows.moc"
