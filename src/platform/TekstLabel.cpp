/*
 * Paints large plain text from a kept pixmap instead of drawing it anew each time. paintEvent asks
 * bewaarbaar whether the text qualifies, then compares the present vorm() with the one the pixmap
 * was made for, and has tekenBeeld redraw it when they differ. changeEvent drops the pixmap for
 * changes that Vorm does not record, such as font and palette.
 */
#include "platform/TekstLabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace
{
// Qt keeps glyphs in its cache up to this size in device pixels, and fills larger ones as outlines.
constexpr int GrootsteGecacheteLetter = 64;
} // namespace

bool TekstLabel::bewaarbaar() const
{
    if (text().isEmpty() || !pixmap().isNull()) return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    // A 40 pixel font at device ratio 2 counts as 80 and is kept; at ratio 1 it stays under 64 and
    // QLabel draws it.
    return QFontInfo(font()).pixelSize() * devicePixelRatioF() >= GrootsteGecacheteLetter;
}

TekstLabel::Vorm TekstLabel::vorm() const
{
    return {text(), size(), devicePixelRatioF(), alignment(), margin(), indent(), wordWrap()};
}

void TekstLabel::tekenBeeld(const Vorm& nu)
{
    // The twin is a plain QLabel, so rendering it does not come back into this class's paintEvent.
    if (!m_tweeling) m_tweeling = std::make_unique<QLabel>();
    QLabel& t = *m_tweeling;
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
    t.setText(nu.tekst);
    t.setAlignment(nu.uitlijning);
    t.setMargin(nu.marge);
    t.setIndent(nu.inspringing);
    t.setWordWrap(nu.terugloop);
    t.resize(nu.maat);
    m_beeld = QPixmap((QSizeF(nu.maat) * nu.dpr).toSize());
    m_beeld.setDevicePixelRatio(nu.dpr);
    m_beeld.fill(Qt::transparent);
    // Empty flags leave out the window background, so the pixmap stays transparent around the
    // text.
    t.render(&m_beeld, QPoint(), QRegion(), RenderFlags());
    m_vorm = nu;
}

void TekstLabel::paintEvent(QPaintEvent* e)
{
    m_uitBewaard = false;
    if (!bewaarbaar()) {
        m_beeld = QPixmap();
        QLabel::paintEvent(e);
        return;
    }
    const Vorm nu = vorm();
    if (m_beeld.isNull() || !(nu == m_vorm)) tekenBeeld(nu);
    QPainter p(this);
    p.drawPixmap(0, 0, m_beeld);
    m_uitBewaard = true;
}

void TekstLabel::changeEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        m_beeld = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(e);
}
