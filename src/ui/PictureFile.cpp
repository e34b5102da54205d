#include "ui/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace picturefile
{
void open(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // Named as Qt's reader names it when it finds the format itself, for those who ask it.
    if (format == "jpg") format = "jpeg";
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    if (reader.canRead()) return;
    // A name that says nothing or says wrong: the content decides.
    reader.setFormat(QByteArray());
    reader.setAutoDetectImageFormat(true);
    reader.setFileName(path);
}

QPixmap read(const QString& path)
{
    QImageReader reader;
    open(reader, path);
    QImage image;
    if (!reader.read(&image)) return {};
    return QPixmap::fromImage(std::move(image));
}
} // namespace picturefile
