#pragma once
// Declarations shared by every screen.
#include <QString>

// The player's name, set once at start-up.
extern QString SpelerNaam;

inline const QString AppTitel = QStringLiteral("Tovirk");
inline const QString StandaardNaam = QStringLiteral("vriendje");
