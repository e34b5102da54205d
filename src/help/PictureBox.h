#pragma once
// A picture box with a persistent image: whatever is drawn into image() stays and is
// repainted from it, so a finished frame can be copied in and shown in one piece.
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QSize& size, const QColor& background, QWidget* parent = nullptr);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_image;
};

namespace help
{
// Paints the help screen's gradient into the whole image, working in units of unitsPerPixel of the
// design; the image holds the design at factor device pixels to the design pixel.
void TekenVerloop(QImage& box, int unitsPerPixel, double factor = 1);
// Copies src onto dst from the origin, as much as fits (a bit-block copy).
void bitBlt(QImage& dst, const QImage& src);
} // namespace help
