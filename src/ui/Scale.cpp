/*
 * Scales widgets from design measures kept on them as dynamic properties: rectangle in twips, font
 * size in points, line width and layout spacing. Sizes are computed from these design values at
 * each layout, not from the last result, so rounding does not add up over many resizes. place
 * records a rectangle and applies the fit its root has now; layOut records a new fit on the root
 * and goes through its descendants. follow calls layOut at each resize of a window, fix once for a
 * window of fixed size.
 */
#include "ui/Scale.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace scale
{

namespace
{
const char* const designProp = "tovirkOntwerp";       // QRect in twips
const char* const pointsProp = "tovirkPunten";        // design font size in points
const char* const lineProp = "tovirkLijn";            // design frame line width
const char* const sizeToTextProp = "tovirkNaarTekst"; // sized to its text
const char* const fitProp = "tovirkPas";              // QVariantList{s, x, y} on a laid-out root
const char* const spacingProp = "tovirkRuimte";       // a layout's design spacing and margins

// The root a control is laid out under: the nearest ancestor that was laid out, or its window.
const QWidget* layoutRoot(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->property(fitProp).isValid() || p->isWindow()) return p;
    return w;
}

// Lays its window out again whenever the window's size changes.
class Follower : public QObject
{
public:
    // Being a child of the window, the filter lives exactly as long as it needs to and m_window
    // cannot dangle.
    Follower(QWidget* window, QSize designPx) : QObject(window), m_window(window), m_design(designPx)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_window && e->type() == QEvent::Resize) layOut(m_window, fit(m_window->size(), m_design));
        // The event is only watched; the window still has to handle its own resize.
        return false;
    }

private:
    QWidget* m_window;
    QSize m_design;
};

class ScaledStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent: // else a hairline on a large screen
            // The factor is read from the window's recorded fit and never shrinks a metric: a base
            // of 13 at 1.5 gives 20, at 0.8 it stays 13.
            if (w && w->window()) return int(std::lround(base * std::max(1.0, current(w->window()).s)));
            return base;
        default:
            return base;
        }
    }
};

bool isDesigned(const QWidget* w)
{
    return w && w->property(designProp).isValid();
}

void layOutOne(QWidget* w, const Fit& p)
{
    const QRect t = w->property(designProp).toRect();
    // A child's position is relative to its parent. Inside a placed parent the centring offset is
    // already in the parent's position, and adding it again would shift the child twice.
    const QPoint offset = isDesigned(w->parentWidget()) ? QPoint() : p.offset;
    if (w->property(sizeToTextProp).toBool()) {
        w->move(rect(t, p.s, offset).topLeft());
    } else {
        w->setGeometry(rect(t, p.s, offset));
    }
}
} // namespace

Fit fit(QSize client, QSize designPx)
{
    if (designPx.isEmpty() || client.isEmpty()) return {};
    // The smaller ratio wins, so the whole design fits, and the rest is split into equal borders.
    // A design of 800 x 560 in a client of 1200 x 700 gives min(1.5, 1.25) = 1.25 and an offset of
    // (100, 0).
    const double s =
        std::min(double(client.width()) / designPx.width(), double(client.height()) / designPx.height());
    // Within two percent of the design size the default fit is used, without scaling or centring.
    if (std::abs(s - 1.0) < 0.02) return {};
    const QPoint offset(int(std::floor((client.width() - designPx.width() * s) / 2)),
                        int(std::floor((client.height() - designPx.height() * s) / 2)));
    return {s, offset};
}

double screenFactor(const QScreen* screen)
{
    if (!screen) return 1;
    const QRect a = screen->availableGeometry();
    // Never below 1, so a small screen does not shrink the design. An available area of 1920 x
    // 1040 gives min(2.397, 1.854) = 1.854.
    return std::max(1.0, std::min(a.width() / 801.0, a.height() / 561.0));
}

int px(int twips, double s)
{
    return int(std::lround(twips * s / twips::perPixel));
}

QRect rect(const QRect& t, double s, QPoint offset)
{
    return QRect(offset.x() + px(t.x(), s), offset.y() + px(t.y(), s), px(t.width(), s), px(t.height(), s));
}

void follow(QWidget* window, QSize designTwips)
{
    // Nothing is laid out here; that happens at the window's next resize event.
    new Follower(window, QSize(px(designTwips.width(), 1), px(designTwips.height(), 1)));
}

double fix(QWidget* window, QSize designTwips)
{
    const double s = screenFactor(window->screen());
    window->setFixedSize(px(designTwips.width(), s), px(designTwips.height(), s));
    layOut(window, {s, {}});
    return s;
}

void installStyle()
{
    // The proxy gets the style's name and makes its own base from it, because setStyle deletes the
    // application's previous style.
    QApplication::setStyle(new ScaledStyle(QApplication::style()->name()));
}

int pixels(double points, double s)
{
    // At 96 pixels to 72 points, 10 points at factor 1.5 become 20 pixels. The minimum is 1
    // because a font refuses a pixel size of zero.
    return std::max(1, int(std::lround(points * 96.0 / 72.0 * s)));
}

void place(QWidget* w, const QRect& twips)
{
    // Stored before layOutOne, which reads it back. Under a root not laid out yet the default fit
    // applies, and the next layOut corrects the geometry.
    w->setProperty(designProp, twips);
    layOutOne(w, current(layoutRoot(w)));
}

QRect design(const QWidget* w)
{
    const QVariant v = w->property(designProp);
    return v.isValid() ? v.toRect() : QRect();
}

void sizeToText(QWidget* w)
{
    // Only marks the widget: place and layOut then just move it, and layOut alone adjusts its
    // size.
    w->setProperty(sizeToTextProp, true);
}

Fit current(const QWidget* root)
{
    const QVariantList l = root->property(fitProp).toList();
    if (l.size() != 3) return {};
    return {l[0].toDouble(), QPoint(l[1].toInt(), l[2].toInt())};
}

void layOut(QWidget* root, const Fit& p)
{
    // Recorded first, since adjustSize below may ask ScaledStyle for metrics, which reads the fit
    // from the window.
    root->setProperty(fitProp, QVariantList{p.s, p.offset.x(), p.offset.y()});
    // What has no font of its own (a text box, a list) takes the window's, which grows with it.
    QVariant base = root->property(pointsProp);
    if (!base.isValid()) {
        const QFont f = root->font();
        // A font set in pixels reports a point size of -1, so its pixels are converted back: 16
        // pixels are 12 points.
        base = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
        root->setProperty(pointsProp, base);
    }
    QFont wf = root->font();
    wf.setPixelSize(pixels(base.toDouble(), p.s));
    root->setFont(wf);

    const QList<QWidget*> all = root->findChildren<QWidget*>();
    const QWidget* window = root->window();
    for (QWidget* w : all) {
        if (w->window() != window) continue; // another window's control
        // The design font, taken the first time a control is laid out.
        if (w->testAttribute(Qt::WA_SetFont)) {
            // Once setPixelSize has run, the font no longer knows its point size, so this property
            // is the only record of it. A point size set after the first layout is therefore
            // replaced at the next one.
            QVariant pt = w->property(pointsProp);
            if (!pt.isValid() && w->font().pointSizeF() > 0) {
                pt = w->font().pointSizeF();
                w->setProperty(pointsProp, pt);
            }
            if (pt.isValid()) {
                QFont f = w->font();
                f.setPixelSize(pixels(pt.toDouble(), p.s));
                w->setFont(f);
            }
        }
        if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() != QFrame::NoFrame) {
            QVariant line = frame->property(lineProp);
            if (!line.isValid()) {
                line = frame->lineWidth();
                frame->setProperty(lineProp, line);
            }
            frame->setLineWidth(std::max(1, int(std::lround(line.toInt() * p.s))));
        }
        if (isDesigned(w)) layOutOne(w, p);
        // Comes after the font and line width are set, as the size hint depends on both.
        if (w->property(sizeToTextProp).toBool()) w->adjustSize();
    }
    // A window laid out by Qt's layouts: their spacing and margins grow with the text.
    growLayouts(root, p.s);
}

void growLayouts(QWidget* root, double s)
{
    const QWidget* window = root->window();
    // A nested layout reports the spacing it inherits, so every design value is taken before any
    // is scaled.
    QList<QLayout*> layouts;
    for (QLayout* l : root->findChildren<QLayout*>())
        if (!l->parentWidget() || l->parentWidget()->window() == window) layouts << l;
    for (QLayout* l : layouts) {
        if (l->property(spacingProp).isValid()) continue;
        const QMargins m = l->contentsMargins();
        // A negative spacing means the layout has no single value to report; 6 stands in for it.
        l->setProperty(spacingProp, QVariantList{l->spacing() >= 0 ? l->spacing() : 6, m.left(), m.top(),
                                                 m.right(), m.bottom()});
    }
    for (QLayout* l : layouts) {
        const QVariantList b = l->property(spacingProp).toList();
        // Index 0 is the spacing, 1 to 4 the margins in the order stored above. Factors below 1
        // count as 1, so a small window keeps the design's spacing.
        const auto at = [&](int i) { return int(std::lround(b[i].toInt() * std::max(1.0, s))); };
        l->setSpacing(at(0));
        l->setContentsMargins(at(1), at(2), at(3), at(4));
    }
}

} // namespace scale
