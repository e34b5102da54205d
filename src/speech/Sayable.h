#pragma once
// Screen texts made sayable: what a parent would read aloud, written for the Dutch eSpeak NG voice.
// Capitals are words, not initials; numbers and single letters are said by their Dutch names;
// brackets, line breaks and lone exclamation or question marks become the punctuation a reader
// pauses on. Qt Core only: the screens' tests check what will be said without any engine.
#include <QString>
#include <QStringList>

namespace sayable
{
// A held pause, longer than a full stop: the hidden cell of a row, an ellipsis. Our engine makes it
// a break of its own; any other reader of the text still pauses on it.
inline constexpr char16_t heldPause = u'\u2026';
// A child's name is cut beyond this many characters (the prompt asks for at most 15).
inline constexpr int maxNameLength = 40;

// Any screen text.
QString text(const QString& screenText);
// A message box: its title, then its text.
QString message(const QString& title, const QString& text);
// A row of cells in reading order, with a held pause where the hidden cell stands (-1: none).
QString sequence(const QStringList& cells, int hidden);
// One typed character by its name; nothing for what has no sensible name.
QString typed(const QString& key);
// What the scanning frame stands on: a row of more than three tiles by its first and last ("a tot
// f"), fewer one by one, a single character by its name and anything else (a button) as text.
QString highlight(const QStringList& labels);
// A child's name as written, without what cannot be said; empty when nothing sayable is left.
QString name(const QString& childName);
// A text around a child's name, as on the goodbye screen: "Bedankt," name, then the rest.
// A name with nothing sayable in it is "vriendje", as on the screen.
QString withName(const QString& before, const QString& childName, const QString& after);

// Dutch words for a number; past 999999, or with leading zeros, digit by digit.
QString number(const QString& digits);
QString number(int n);
// The Dutch name of a letter a to z (either case); empty for anything else.
QString letter(QChar c);
} // namespace sayable
