// Any text through the sayable-text builder and on into what eSpeak is handed: nothing crashes,
// and what comes out is only words and the marks a reader pauses on, never markup.
#include "speech/EspeakInput.h"
#include "speech/Sayable.h"

#include <cstdlib>

namespace
{
// Letters (any case, with their accents), spaces between words, and , . ! ? ' - and the held pause.
void checkSayable(const QString& s)
{
    if (s.startsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char(' ')) || s.contains(QLatin1String("  ")))
        std::abort();
    for (const char32_t c : s.toUcs4()) {
        const bool fine = (QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin) ||
                          QChar::isMark(c) || c == ' ' || c == ',' || c == '.' || c == '!' || c == '?' ||
                          c == '\'' || c == '-' || c == sayable::heldPause;
        if (!fine) std::abort();
    }
}

void checkInput(const QByteArray& in)
{
    // Every < is one of our breaks, every & an entity of ours.
    const QByteArray brk = "<break time=\"" + QByteArray::number(speech::heldPauseMs) + "ms\"/>";
    qsizetype breaks = 0;
    for (qsizetype at = in.indexOf('<'); at >= 0; at = in.indexOf('<', at + 1)) {
        if (in.mid(at, brk.size()) != brk) std::abort();
        ++breaks;
    }
    if (in.count('>') != breaks) std::abort();
    for (qsizetype at = in.indexOf('&'); at >= 0; at = in.indexOf('&', at + 1))
        if (!in.mid(at).startsWith("&amp;") && !in.mid(at).startsWith("&lt;") &&
            !in.mid(at).startsWith("&gt;"))
            std::abort();
    if (QString::fromUtf8(in).toUtf8() != in) std::abort();
    if (in.size() > speech::maxUtteranceLength * qsizetype(brk.size())) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString s = QString::fromUtf8(bytes);
    const QString title = s.section(QLatin1Char('\t'), 0, 0);
    const QString rest = s.section(QLatin1Char('\t'), 1);

    const QStringList said{sayable::text(s),
                           sayable::message(title, rest),
                           sayable::sequence(s.split(QLatin1Char(' ')), int(size % 11) - 1),
                           sayable::typed(s),
                           sayable::name(s),
                           sayable::withName(title, rest, s)};
    for (const QString& out : said) {
        checkSayable(out);
        checkInput(speech::espeakInput(out));
    }
    if (sayable::name(s).size() > sayable::maxNameLength) std::abort();
    // The engine's own input path takes anything, sayable or not.
    checkInput(speech::espeakInput(s));
    return 0;
}
