#pragma once
// One child's answers as a CSV file that a spreadsheet in a Dutch locale opens by a double click
// (LibreOffice Calc, Excel): a header line, then one line per answer, separated by semicolons, with
// a decimal comma, fields quoted as RFC 4180 says, UTF-8 with a byte-order mark, CR LF.
#include "history/AnswerStore.h"

#include <QByteArray>
#include <QList>

namespace csvexport
{
inline constexpr QChar Separator = u';';

// One field: quoted when it holds the separator, a quote or a line break. Text that a spreadsheet
// would take for a formula (starting with =, +, -, @, tab or CR) gets a leading apostrophe, so it
// stays text.
QString field(const QString& text);
// A number of seconds with three decimals and a decimal comma, no thousands separator.
QString seconds(double s);
// The file name offered for a child's answers: its name with every letter of any alphabet, digits,
// spaces and dashes kept, anything else (slashes, dots, quotes) made "_", cut to a sane length.
QString fileName(const QString& child);
QByteArray toCsv(const QList<StoredAnswer>& answers);
// Writes the file whole or not at all; false with the reason in error.
bool write(const QString& path, const QList<StoredAnswer>& answers, QString* error = nullptr);
} // namespace csvexport
