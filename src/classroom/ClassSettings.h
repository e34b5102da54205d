#pragma once
// Class mode of this computer, kept in tovirk.ini beside the other choices: the libpq service that
// names the class's server, and the class's name. Without a service the program never touches the
// network. Plain logic, Qt Core only.
#include <QString>

class QSettings;

struct ClassSettings {
    static const QString ServiceKey; // klas-dienst
    static const QString ClassKey;   // klas

    QString service;
    QString klas;

    // Both given: answers go to the class's server.
    bool on() const { return !service.isEmpty() && !klas.isEmpty(); }

    static ClassSettings read(const QSettings& settings);
    void write(QSettings& settings) const;
    bool operator==(const ClassSettings&) const = default;
};
