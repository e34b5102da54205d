#include "speech/EspeakInput.h"

#include "speech/Sayable.h"

namespace
{
bool givesTheVoiceTrouble(char32_t c)
{
    // What XML cannot carry (controls, non-characters), and lone surrogates, which toUcs4 has made
    // U+FFFD.
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFD || c == 0xFFFE || c == 0xFFFF ||
        c > 0x10FFFF)
        return true;
    // Other scripts: the Dutch voice would only name them in another language, and on some (Indic
    // digits, Hangul jamo) eSpeak NG 1.51 reads memory it has freed.
    const auto script = QChar::script(c);
    return script != QChar::Script_Latin && script != QChar::Script_Common &&
           script != QChar::Script_Inherited;
}
} // namespace

namespace speech
{

QByteArray espeakInput(const QString& sayable)
{
    QList<uint> cs = sayable.toUcs4();
    if (cs.size() > maxUtteranceLength) {
        qsizetype cut = maxUtteranceLength;
        while (cut > maxUtteranceLength / 2 && cs[cut] != ' ')
            --cut;
        cs.resize(cut > maxUtteranceLength / 2 ? cut : maxUtteranceLength);
    }
    QString out;
    out.reserve(cs.size() + 16);
    for (const char32_t c : std::as_const(cs)) {
        switch (c) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case sayable::heldPause:
            out += QStringLiteral("<break time=\"%1ms\"/>").arg(heldPauseMs);
            break;
        default:
            if (givesTheVoiceTrouble(c))
                out += QLatin1Char(' ');
            else
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out.toUtf8();
}

} // namespace speech
