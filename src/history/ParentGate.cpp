/*
 * Makes a sum in Dutch words and checks the digits typed in reply. make draws the two terms and
 * writes them with word; passes compares the reply with the sum of the same Question, so the
 * caller keeps that value until the reply is in.
 */
#include "history/ParentGate.h"

#include "platform/RandomSource.h"

#include <array>

namespace parentgate
{

QString word(int n)
{
    static const std::array<const char*, 21> words = {
        "nul",      "een",      "twee",    "drie",      "vier",     "vijf",      "zes",
        "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
        "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien", "twintig"};
    // Guards the index below: outside 0 to 20 the number comes out in digits.
    if (n < 0 || n > 20) return QString::number(n);
    return QString::fromUtf8(words[std::size_t(n)]);
}

Question make(RandomSource& random)
{
    Question q;
    // A draw of 2 gives 7, a draw of 3 gives 8: "zeven plus acht", answer 15.
    q.a = 5 + random.oneTo(4);
    q.b = 5 + random.oneTo(4);
    q.text = QStringLiteral("Hoeveel is %1 plus %2?").arg(word(q.a), word(q.b));
    return q;
}

bool passes(const Question& q, const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return false;
    // toInt alone would also take a sign, so "+15" is turned away here.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    // ok turns false when the digits do not fit an int.
    return t.toInt(&ok) == q.answer() && ok;
}

} // namespace parentgate
