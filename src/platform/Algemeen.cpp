#include "Algemeen.h"

QString SpelerNaam;
