#include "speech/EspeakInput.h"

#include "speech/Sayable.h"

namespace
{
bool givesTheVoiceTrouble(char32_t c)
{
    // What XML cannot carry: controls (lone surrogates come as U+FFFD from toUcs4).
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\r';
    // Only the blocks a Dutch text is written in. eSpeak NG takes a sign from another alphabet's
    // block as that language's, even one Unicode counts to no script (the Greek tonos U+0385), and
    // switching dictionaries for it, 1.51 reads memory it has freed (Indic digits, Hangul jamo,
    // Greek signs; seen under AddressSanitizer). The Dutch voice would only name them in another
    // language anyway.
    return !(c <= 0x36F ||                   // Latin, Latin-1, Latin Extended A and B, IPA, accents
             (c >= 0x1E00 && c <= 0x1EFF) || // Latin Extended Additional
             (c >= 0x2000 && c <= 0x206F) || // general punctuation: dashes, quotes, the ellipsis
             (c >= 0x20A0 && c <= 0x20CF));  // currency signs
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
