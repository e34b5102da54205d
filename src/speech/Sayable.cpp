#include "speech/Sayable.h"

#include "platform/Algemeen.h"

#include <algorithm>
#include <array>

namespace
{
// In rising strength: a run of pause marks between two words keeps the strongest.
enum class Pause { None, Comma, Period, Exclaim, Question, Held };

// Words and pauses, written out for the voice: each mark sticks to the word before it.
class Builder
{
public:
    void word(const QString& w)
    {
        if (w.isEmpty()) return;
        // The voice takes a full stop before a small letter for an abbreviation and reads on; after
        // "! )" the sentence goes on.
        const bool sentence =
            m_out.isEmpty() || (m_pending >= Pause::Period && m_pending <= Pause::Question && !m_goesOn);
        if (!m_out.isEmpty())
            m_out += mark(m_pending) + QLatin1Char(' ');
        else if (m_pending == Pause::Held) // a hidden first cell
            m_out += QChar(sayable::heldPause) + QLatin1Char(' ');
        m_out += sentence && w[0].isLower() ? w[0].toUpper() + w.mid(1) : w;
        m_pending = Pause::None;
        m_goesOn = false;
    }
    void pause(Pause p)
    {
        if (p == Pause::Comma && (m_pending == Pause::Exclaim || m_pending == Pause::Question))
            m_goesOn = true;
        m_pending = std::max(m_pending, p);
    }
    QString result() const
    {
        if (m_out.isEmpty() || m_pending == Pause::None) return m_out;
        // A text ends on a full stop, or on its own ! or ?.
        return m_out +
               mark(m_pending == Pause::Comma || m_pending == Pause::Held ? Pause::Period : m_pending);
    }

private:
    static QString mark(Pause p)
    {
        switch (p) {
        case Pause::None:
            return {};
        case Pause::Comma:
            return QStringLiteral(",");
        case Pause::Period:
            return QStringLiteral(".");
        case Pause::Exclaim:
            return QStringLiteral("!");
        case Pause::Question:
            return QStringLiteral("?");
        case Pause::Held:
            return QStringLiteral(" ") + QChar(sayable::heldPause);
        }
        return {};
    }

    QString m_out;
    Pause m_pending = Pause::None;
    bool m_goesOn = false;
};

// Text: marks are pauses, abbreviations are read out and capitals are words.
// Name: said as written; marks only separate.
enum class Mode { Text, Name };

const std::array<const char*, 26> letterNames{
    "aa", "bee", "cee", "dee", "ee", "ef", "gee", "haa", "ie", "jee", "kaa", "el", "em",
    // r: the voice reads "er" as the unstressed word, so the stressed vowel is written out.
    // y: "i-grec" names one key; "ij" would send a child to type i and j.
    "en", "oo", "pee", "kuu", "èr", "es", "tee", "uu", "vee", "wee", "iks", "i-grec", "zet"};

const std::array<const char*, 20> units{"nul",      "een",     "twee",      "drie",     "vier",
                                        "vijf",     "zes",     "zeven",     "acht",     "negen",
                                        "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                        "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const std::array<const char*, 10> tens{"",        "",       "twintig",  "dertig",  "veertig",
                                       "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

QString below100(int n)
{
    if (n < 20) return QString::fromUtf8(units[size_t(n)]);
    const QString unit = QString::fromUtf8(units[size_t(n % 10)]);
    const QString ten = QString::fromUtf8(tens[size_t(n / 10)]);
    if (n % 10 == 0) return ten;
    // tweeëntwintig, drieëntwintig: the trema keeps the vowels apart.
    return unit + (unit.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en")) + ten;
}

QString below1000(int n)
{
    const int h = n / 100, rest = n % 100;
    if (h == 0) return below100(rest);
    const QString hundreds = (h == 1 ? QString() : below100(h)) + QStringLiteral("honderd");
    return rest == 0 ? hundreds : hundreds + below100(rest);
}

QString words(int n)
{
    // "één" rather than "een": the voice says the bare article unstressed.
    if (n == 1) return QStringLiteral("één");
    const int th = n / 1000, rest = n % 1000;
    if (th == 0) return below1000(rest);
    const QString thousands = (th == 1 ? QString() : below1000(th)) + QStringLiteral("duizend");
    return rest == 0 ? thousands : thousands + QLatin1Char(' ') + below1000(rest);
}

struct Abbreviation {
    const char* written; // lower case, as typed
    const char* said;
};
const std::array<Abbreviation, 8> abbreviations{{{"a.u.b.", "alstublieft"},
                                                 {"s.v.p.", "alstublieft"},
                                                 {"bijv.", "bijvoorbeeld"},
                                                 {"bv.", "bijvoorbeeld"},
                                                 {"enz.", "enzovoort"},
                                                 {"o.a.", "onder andere"},
                                                 {"m.a.w.", "met andere woorden"},
                                                 {"i.p.v.", "in plaats van"}}};

bool isLetter(char32_t c)
{
    // The Dutch voice reads other scripts by naming each character in English: noise to a child.
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

bool isMark(char32_t c)
{
    const auto cat = QChar::category(c);
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
           cat == QChar::Mark_Enclosing;
}

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isApostrophe(char32_t c)
{
    return c == '\'' || c == u'\u2019' || c == u'\u2018' || c == '`' || c == u'\u00B4';
}

bool isHyphen(char32_t c)
{
    return c == '-' || c == u'\u2010' || c == u'\u2011';
}

bool isLineBreak(char32_t c)
{
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

bool isAllCaps(const QString& w)
{
    return w.size() > 1 && w == w.toUpper() && w != w.toLower();
}

// Splits a text into words and pauses for the builder.
class Reader
{
public:
    Reader(const QString& s, Mode mode) : m_cs(s.toUcs4()), m_mode(mode) {}

    // Each word, ready to say, goes to `word`; each pause (Text mode only) to `pause`.
    template <typename W, typename P> void read(W word, P pause)
    {
        const qsizetype n = m_cs.size();
        auto flush = [&] {
            if (m_word.isEmpty()) return;
            if (m_digits) {
                // Digit by digit, each is a word of its own.
                for (const QString& w : sayable::number(m_word).split(QLatin1Char(' ')))
                    word(w);
            } else {
                word(said(m_word));
            }
            m_word.clear();
            m_digits = false;
        };
        auto pauseAfter = [&](Pause p) {
            flush();
            if (m_mode == Mode::Text) pause(p);
        };
        for (qsizetype i = 0; i < n; ++i) {
            const char32_t c = m_cs[i];
            if (isLetter(c)) {
                if (m_digits) flush();
                if (m_word.isEmpty() && m_mode == Mode::Text && !isLetter(at(i - 1)) && !isDigit(at(i - 1))) {
                    if (const qsizetype len = abbreviation(i, word, pause)) {
                        i += len - 1;
                        continue;
                    }
                }
                m_word += QString::fromUcs4(&c, 1);
            } else if (isMark(c)) {
                if (!m_word.isEmpty() && !m_digits) m_word += QString::fromUcs4(&c, 1);
            } else if (isDigit(c)) {
                if (!m_digits) flush();
                m_digits = true;
                m_word += QLatin1Char(char(c));
            } else if (isApostrophe(c) || isHyphen(c)) {
                const bool between = !m_word.isEmpty() && !m_digits && isLetter(at(i + 1));
                // 's, 't, 'k: an elided word, not a quote ('a' is a quote).
                const bool elision = isApostrophe(c) && m_word.isEmpty() && isLetter(at(i + 1)) &&
                                     !isLetter(at(i + 2)) && !isApostrophe(at(i + 2));
                if (between || elision) {
                    m_word += isApostrophe(c) ? QLatin1Char('\'') : QLatin1Char('-');
                } else if (isHyphen(c) && isSpace(at(i - 1)) && isSpace(at(i + 1))) {
                    pauseAfter(Pause::Comma); // a dash between words
                } else {
                    flush();
                }
            } else if (c == '.') {
                qsizetype dots = 1;
                while (at(i + dots) == '.')
                    ++dots;
                pauseAfter(dots >= 3 ? Pause::Held : Pause::Period);
                i += dots - 1;
            } else if (c == sayable::heldPause) {
                pauseAfter(Pause::Held);
            } else if (c == ',' || c == ';' || c == ':' || c == u'\u2013' || c == u'\u2014' || c == '(' ||
                       c == ')' || c == '[' || c == ']' || c == '{' || c == '}') {
                pauseAfter(Pause::Comma);
            } else if (c == '!') {
                pauseAfter(Pause::Exclaim);
            } else if (c == '?') {
                pauseAfter(Pause::Question);
            } else if (isLineBreak(c)) {
                i = lineBreak(i, pauseAfter);
            } else if (isSpace(c)) {
                flush();
            } else if (QChar::category(c) == QChar::Other_Control ||
                       QChar::category(c) == QChar::Other_Format) {
                // Stripped where they stand: a control character inside a name leaves the name whole.
            } else {
                flush(); // symbols, emoji, other scripts: skipped
            }
        }
        flush();
    }

private:
    char32_t at(qsizetype i) const { return i >= 0 && i < m_cs.size() ? m_cs[i] : char32_t(' '); }

    static bool isSpace(char32_t c) { return QChar::isSpace(c); }

    QString said(const QString& w) const
    {
        if (w.size() == 1) {
            const QString name = sayable::letter(w[0]);
            if (!name.isEmpty()) return name;
        }
        if (m_mode == Mode::Text && isAllCaps(w)) return w.toLower();
        return w;
    }

    // The length of an abbreviation starting at i (0: none), its reading handed to `word`.
    template <typename W, typename P> qsizetype abbreviation(qsizetype i, W word, P pause) const
    {
        for (const Abbreviation& a : abbreviations) {
            const qsizetype len = qsizetype(qstrlen(a.written));
            bool match = i + len <= m_cs.size();
            for (qsizetype k = 0; match && k < len; ++k)
                match = QChar::toLower(m_cs[i + k]) == char32_t(a.written[k]);
            if (match && !isLetter(at(i + len)) && !isDigit(at(i + len))) {
                word(QString::fromUtf8(a.said));
                // Its full stop ends the sentence too where nothing follows, or a capital does.
                qsizetype next = i + len;
                while (next < m_cs.size() && QChar::isSpace(m_cs[next]) && !isLineBreak(m_cs[next]))
                    ++next;
                if (next == m_cs.size() || QChar::isUpper(m_cs[next])) pause(Pause::Period);
                return len;
            }
        }
        return 0;
    }

    // One or more line breaks: a line that goes on in small letters continues its sentence;
    // anything else (a blank line, a new sentence) ends it. Returns the last index read.
    template <typename P> qsizetype lineBreak(qsizetype i, P pauseAfter) const
    {
        int breaks = 0;
        qsizetype j = i;
        for (; j < m_cs.size() && (isLineBreak(m_cs[j]) || isSpace(m_cs[j])); ++j) {
            if (!isLineBreak(m_cs[j])) continue;
            if (!(m_cs[j] == '\n' && j > 0 && m_cs[j - 1] == '\r')) ++breaks;
        }
        const bool goesOn = breaks == 1 && j < m_cs.size() && QChar::isLower(m_cs[j]);
        pauseAfter(goesOn ? Pause::Comma : Pause::Period);
        return j - 1;
    }

    QList<uint> m_cs;
    Mode m_mode;
    QString m_word;
    bool m_digits = false;
};

void readText(const QString& s, Builder& b)
{
    Reader(s, Mode::Text).read([&](const QString& w) { b.word(w); }, [&](Pause p) { b.pause(p); });
}

// The words of a name, cut at maxNameLength characters.
QStringList nameWords(const QString& childName)
{
    QStringList out;
    int length = 0;
    bool full = false;
    Reader(childName, Mode::Name)
        .read(
            [&](const QString& w) {
                if (full) return;
                const int room = sayable::maxNameLength - length - (out.isEmpty() ? 0 : 1);
                if (w.size() <= room) {
                    out << w;
                    length += int(w.size()) + (out.size() > 1 ? 1 : 0);
                    return;
                }
                // One endless word is cut; otherwise the name ends with the last whole word.
                if (out.isEmpty()) out << w.left(room);
                full = true;
            },
            [](Pause) {});
    return out;
}
} // namespace

namespace sayable
{

QString text(const QString& screenText)
{
    Builder b;
    readText(screenText, b);
    return b.result();
}

QString message(const QString& title, const QString& text)
{
    Builder b;
    readText(title, b);
    b.pause(Pause::Period);
    readText(text, b);
    return b.result();
}

QString sequence(const QStringList& cells, int hidden)
{
    Builder b;
    for (int i = 0; i < cells.size(); ++i) {
        if (i == hidden) {
            b.pause(Pause::Held);
            continue;
        }
        readText(cells[i], b);
        b.pause(Pause::Comma);
    }
    return b.result();
}

QString typed(const QString& key)
{
    const QList<uint> cs = key.toUcs4();
    if (cs.size() != 1) return {};
    const char32_t c = cs[0];
    if (isDigit(c)) return number(int(c - '0'));
    if (c == ' ') return QStringLiteral("spatie");
    if (!isLetter(c)) return {};
    const QString name = c < 0x80 ? letter(QLatin1Char(char(c))) : QString();
    if (name.isEmpty()) return key.toLower(); // é, ß: the voice names them itself
    // The child is asked for small letters: a capital is said as one.
    return QChar::isUpper(c) ? QStringLiteral("hoofdletter ") + name : name;
}

QString highlight(const QStringList& labels)
{
    const auto one = [](const QString& label) {
        const QString name = label.size() == 1 ? typed(label) : QString();
        return name.isEmpty() ? text(label) : name;
    };
    if (labels.size() > 3) return one(labels.front()) + QStringLiteral(" tot ") + one(labels.back());
    QStringList parts;
    for (const QString& l : labels)
        parts << one(l);
    return parts.join(QStringLiteral(", "));
}

QString name(const QString& childName)
{
    return nameWords(childName).join(QLatin1Char(' '));
}

QString withName(const QString& before, const QString& childName, const QString& after)
{
    Builder b;
    readText(before, b);
    QStringList names = nameWords(childName);
    if (names.isEmpty()) names << DefaultName;
    for (const QString& w : std::as_const(names))
        b.word(w);
    b.pause(Pause::Period);
    readText(after, b);
    return b.result();
}

QString number(const QString& digits)
{
    const bool plain = !digits.isEmpty() && digits.size() <= 6 && (digits.size() == 1 || digits[0] != u'0');
    if (plain) return words(digits.toInt());
    QStringList each;
    for (QChar d : digits)
        each << words(d.digitValue());
    return each.join(QLatin1Char(' '));
}

QString number(int n)
{
    if (n < 0) return QStringLiteral("min ") + number(QString::number(-qint64(n)));
    return n < 1000000 ? words(n) : number(QString::number(n));
}

QString letter(QChar c)
{
    const char16_t l = c.toLower().unicode();
    if (l < u'a' || l > u'z') return {};
    return QString::fromUtf8(letterNames[size_t(l - u'a')]);
}

} // namespace sayable
