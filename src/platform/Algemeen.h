#pragma once
// Names shared by every screen. Qt Core only, so the plain rules can use them too.
#include <QString>

inline const QString AppTitel = QStringLiteral("Tovirk");
inline const QString StandaardNaam = QStringLiteral("vriendje");

// The player's name from the answer to the name prompt: as typed, or "vriendje" when empty.
inline QString SpelerNaamUit(const QString& antwoord)
{
    return antwoord.isEmpty() ? StandaardNaam : antwoord;
}
