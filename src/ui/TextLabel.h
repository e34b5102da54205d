#pragma once
// A label that draws large text once per change. Qt draws text over 64 device pixels high as
// outlines, filled again at every paint; on a 4K screen one line of the exercise's instructions
// took milliseconds each time the window was painted. Such text is drawn once, at the device's
// resolution, into a picture of the label, and that picture is what every later paint copies. The
// picture is drawn again when anything that shapes the text changes. Smaller text, rich text and
// pictures are painted the ordinary way: Qt draws them fast enough from its glyph cache.
//
// A widget cannot draw itself into a picture while it paints, so the picture is drawn by a twin: a
// plain label that is never shown, given this one's text, font, colours, frame and size.
#include <QLabel>
#include <QPixmap>
#include <memory>

class TextLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Whether the last paint copied the kept picture (for the tests and benchmarks).
    bool paintedFromCache() const { return m_paintedFromCache; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Shape {
        QString text;
        QSize size;
        qreal dpr = 0;
        Qt::Alignment alignment;
        int margin = 0;
        int indent = 0;
        bool wordWrap = false;
        bool operator==(const Shape&) const = default;
    };
    bool cacheable() const;
    Shape shape() const;
    void drawPicture(const Shape& now);

    QPixmap m_picture;
    Shape m_shape;
    std::unique_ptr<QLabel> m_twin;
    bool m_paintedFromCache = false;
};
