#pragma once
// One child's answers as a CSV file a spreadsheet opens: a header line, then one line per answer,
// comma-separated, fields quoted as RFC 4180 says, UTF-8, CR LF.
#include "history/AnswerStore.h"

#include <QByteArray>
#include <QList>

namespace csvexport
{
// One field: quoted when it holds a comma, quote or line break. Text that a spreadsheet would take
// for a formula (starting with =, +, -, @, tab or CR) gets a leading apostrophe, so it stays text.
QString field(const QString& text);
QByteArray toCsv(const QList<StoredAnswer>& answers);
// Writes the file whole or not at all; false with the reason in error.
bool write(const QString& path, const QList<StoredAnswer>& answers, QString* error = nullptr);
} // namespace csvexport
