/*
 * Each paint picks one of two routes: QLabel's own drawing, or a copy of a kept picture that the
 * hidden twin renders when needed. The picture goes stale in two ways. Text, size and the other
 * values in Shape are compared at paint time, while font, palette, style, enabled state and
 * direction drop it through changeEvent.
 */
#include "ui/TextLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace
{
// Qt keeps glyphs in its cache up to this size in device pixels, and fills larger ones as outlines.
constexpr int LargestCachedGlyph = 64;
} // namespace

bool TextLabel::cacheable() const
{
    if (text().isEmpty() || !pixmap().isNull()) return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    // The threshold counts device pixels: a 32 pixel font at ratio 2 gives 64 and is kept as a
    // picture, at ratio 1 it is not.
    return QFontInfo(font()).pixelSize() * devicePixelRatioF() >= LargestCachedGlyph;
}

TextLabel::Shape TextLabel::shape() const
{
    return {text(), size(), devicePixelRatioF(), alignment(), margin(), indent(), wordWrap()};
}

void TextLabel::drawPicture(const Shape& now)
{
    if (!m_twin) m_twin = std::make_unique<QLabel>();
    QLabel& t = *m_twin;
    t.setFont(font());
    t.setPalette(palette());
    t.setForegroundRole(foregroundRole());
    t.setLayoutDirection(layoutDirection());
    t.setEnabled(isEnabled());
    t.setFrameStyle(frameStyle());
    t.setLineWidth(lineWidth());
    t.setMidLineWidth(midLineWidth());
    t.setContentsMargins(contentsMargins());
    t.setTextFormat(textFormat());
    t.setText(now.text);
    t.setAlignment(now.alignment);
    t.setMargin(now.margin);
    t.setIndent(now.indent);
    t.setWordWrap(now.wordWrap);
    t.resize(now.size);
    // Rounded to whole device pixels: 101 x 41 at ratio 1.5 is 151.5 x 61.5 and gives 152 x 62.
    m_picture = QPixmap((QSizeF(now.size) * now.dpr).toSize());
    m_picture.setDevicePixelRatio(now.dpr);
    m_picture.fill(Qt::transparent);
    // Empty flags leave out the window background that render() draws by default, so the picture
    // stays transparent around the text.
    t.render(&m_picture, QPoint(), QRegion(), RenderFlags());
    m_shape = now;
}

void TextLabel::paintEvent(QPaintEvent* e)
{
    m_paintedFromCache = false;
    if (!cacheable()) {
        m_picture = QPixmap();
        QLabel::paintEvent(e);
        return;
    }
    const Shape now = shape();
    if (m_picture.isNull() || !(now == m_shape)) drawPicture(now);
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
    m_paintedFromCache = true;
}

void TextLabel::changeEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        m_picture = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(e);
}
