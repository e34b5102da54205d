#pragma once
// What the engine hands eSpeak NG for a sayable text: SSML in UTF-8, in which the text can never
// be taken for markup, and a held pause is a timed break. Whatever a caller passes, the voice gets
// well-formed input of bounded length.
#include <QByteArray>
#include <QString>

namespace speech
{
// Longer texts are cut at the last space before this many characters (a minute or so of speech).
inline constexpr int maxUtteranceLength = 1000;
inline constexpr int heldPauseMs = 750;

QByteArray espeakInput(const QString& sayable);
} // namespace speech
