#pragma once
// The two bases that paths are built on: the program's own folder and the process's current folder.
#include <QString>

struct Folders {
    // Empty means "the real one"; tests point them at a temporary folder.
    QString programOverride;
    QString currentOverride;

    QString program() const;
    QString current() const;
    // A file below the program's folder, e.g. programFile("Beeld", "vogel1.jpg").
    QString programFile(const QString& folder, const QString& name) const;
    QString currentFile(const QString& folder, const QString& name) const;
};
