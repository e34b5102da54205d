#pragma once
// Names shared by every screen. Qt Core only, so the plain rules can use them too.
#include <QString>

inline const QString AppTitle = QStringLiteral("Tovirk");
inline const QString DefaultName = QStringLiteral("vriendje");

// The player's name from the answer to the name prompt: as typed, or "vriendje" when empty.
inline QString nameOrDefault(const QString& answer)
{
    return answer.isEmpty() ? DefaultName : answer;
}
