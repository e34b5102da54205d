/*
 * Holds SpelerNaam, one process-wide string that stays empty until it is assigned.
 */
#include "platform/Algemeen.h"

QString SpelerNaam;
