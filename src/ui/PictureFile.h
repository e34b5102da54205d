#pragma once
// Pictures read as the format their file name says. Left to find the format by itself, Qt's reader
// loads every installed image plugin (webp, tiff, mng, ... each with its own libraries) to let it
// look at the file, even when told the format; told the format and not to guess, it loads only that
// format's plugin, and none for PNG, which Qt reads itself. A file whose content is not what its
// name says is read all the same, by looking.
#include <QPixmap>
#include <QString>

class QImageReader;

namespace picturefile
{
// Points reader at the file at path, for the format its suffix names.
void open(QImageReader& reader, const QString& path);
// The picture at path at its own size; null when it cannot be read.
QPixmap read(const QString& path);
} // namespace picturefile
