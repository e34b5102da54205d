/*
 * Keeps the service and the class's name under two fixed keys, trimmed both ways; a missing key
 * reads as an empty string, so on() is false.
 */
#include "classroom/ClassSettings.h"

#include <QSettings>

const QString ClassSettings::ServiceKey = QStringLiteral("klas-dienst");
const QString ClassSettings::ClassKey = QStringLiteral("klas");

ClassSettings ClassSettings::read(const QSettings& settings)
{
    return {settings.value(ServiceKey).toString().trimmed(), settings.value(ClassKey).toString().trimmed()};
}

void ClassSettings::write(QSettings& settings) const
{
    settings.setValue(ServiceKey, service.trimmed());
    settings.setValue(ClassKey, klas.trimmed());
}
