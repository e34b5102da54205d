/*
 * Lists the tile texts of a kind in scan order, with the erase key closing the last row.
 */
#include "exercises/KeypadRows.h"

#include <utility>

namespace keypad
{

QList<QStringList> rows(Kind kind)
{
    QList<QStringList> out;
    if (kind == Kind::Numbers) {
        out = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
               {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
               {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
               {QStringLiteral("0"), EraseKey}};
        return out;
    }
    QStringList row;
    for (int p = 1; p <= 26; ++p) {
        row << reeks::letter(p);
        // The exchange stores a full row and empties it for the next. After 24 letters four rows
        // are stored, and y and z remain.
        if (row.size() == 6) out << std::exchange(row, {});
    }
    out << (row << EraseKey);
    return out;
}

} // namespace keypad
