#pragma once
// A picture control: shows a picture (stretched when asked) and reports clicks.
#include <QImage>
#include <QLabel>
#include <QPixmap>

class ImageControl : public QLabel
{
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr, bool stretch = true);
    // Loads a picture file; on failure the control is left empty and false is returned. A stretched
    // picture is decoded at the size it is shown at (on a HiDPI screen, in device pixels), and again
    // from the file when the control grows past what was decoded.
    bool loadPicture(const QString& path);
    // Reads a picture ahead, for the box as it is now, so that loadPicture of the same file at the
    // same size costs nothing. Anything else simply reads the file as usual.
    void laadVooruit(const QString& path);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool decode();
    QSize nodig() const;

    QString m_pad;        // the picture file shown, while it came from loadPicture
    QSize m_bron;         // the file's own size
    QSize m_gedecodeerd;  // the size it was decoded at
    QString m_vooruitPad; // a picture read ahead
    QImage m_vooruit;
    QPixmap m_vooruitGetoond;
    QPixmap m_getoond;       // the picture at the box's device size
    qint64 m_getoondVan = 0; // cache key of the pixmap it was made from
    QSize m_vooruitBron;
};
