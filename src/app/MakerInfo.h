#pragma once
// The maker's contact details: the info screen shows them and its two links lead there.
#include <QString>

namespace maker
{
inline const QString Email = QStringLiteral("tovirk@example.org");
// In full, with its scheme and a closing "/".
inline const QString Website = QStringLiteral("https://www.example.org/tovirk/");
} // namespace maker
