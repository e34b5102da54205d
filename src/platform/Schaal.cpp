/*
 * Scales windows designed in twips to the size they really get. plaats stores a control's design
 * rectangle as a dynamic property, and leg derives geometry, fonts and frame widths from such
 * stored design values, so repeated scaling does not pile up rounding. volg runs leg again at each
 * resize, while vast runs it once for a fixed size. The fit in use is kept on the root, where
 * huidig reads it back for controls placed later and for the style's indicator sizes.
 */
#include "platform/Schaal.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QProxyStyle>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace schaal
{

namespace
{
const char* const ontwerpProp = "tovirkOntwerp"; // QRect in twips
const char* const puntenProp = "tovirkPunten";   // design font size in points
const char* const lijnProp = "tovirkLijn";       // design frame line width
const char* const tekstProp = "tovirkNaarTekst"; // sized to its text
const char* const pasProp = "tovirkPas";         // QVariantList{s, x, y} on a laid-out root

// The root a control is laid out under: the nearest ancestor that was laid out, or its window.
const QWidget* wortel(const QWidget* w)
{
    // A laid-out ancestor inside the window comes before the window itself, so a part with its own
    // fit keeps it. A widget without a parent is its own root.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->property(pasProp).isValid() || p->isWindow()) return p;
    return w;
}

// Lays its window out again whenever the window's size changes.
class Volger : public QObject
{
public:
    Volger(QWidget* window, QSize designPx) : QObject(window), m_window(window), m_design(designPx)
    {
        // As a child of the window it watches, the filter is deleted along with it.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_window && e->type() == QEvent::Resize) leg(m_window, pas(m_window->size(), m_design));
        return false;
    }

private:
    QWidget* m_window;
    QSize m_design;
};

class SchaalStijl : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        const int basis = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            // Indicators grow but do not shrink: 13 pixels become 20 at factor 1.5 and stay 13 at
            // factor 0.5.
            if (w && w->window()) return int(std::lround(basis * std::max(1.0, huidig(w->window()).s)));
            return basis;
        default:
            return basis;
        }
    }
};

bool ontworpen(const QWidget* w)
{
    return w && w->property(ontwerpProp).isValid();
}

void legEen(QWidget* w, const Pasvorm& p)
{
    const QRect t = w->property(ontwerpProp).toRect();
    // The offset counts once: a designed parent has already been moved by it and carries its
    // children along.
    const QPoint offset = ontworpen(w->parentWidget()) ? QPoint() : p.offset;
    if (w->property(tekstProp).toBool()) {
        w->move(rect(t, p.s, offset).topLeft());
    } else {
        w->setGeometry(rect(t, p.s, offset));
    }
}
} // namespace

Pasvorm pas(QSize client, QSize designPx)
{
    if (designPx.isEmpty() || client.isEmpty()) return {};
    // The tighter direction decides. A design of 800 by 600 in a client of 1600 by 900 gives
    // min(2, 1.5) = 1.5, and the 400 pixels left over in width become an x offset of 200.
    const double s =
        std::min(double(client.width()) / designPx.width(), double(client.height()) / designPx.height());
    if (std::abs(s - 1.0) < 0.02) return {};
    const QPoint offset(int(std::floor((client.width() - designPx.width() * s) / 2)),
                        int(std::floor((client.height() - designPx.height() * s) / 2)));
    return {s, offset};
}

double schermFactor(const QScreen* screen)
{
    if (!screen) return 1;
    const QRect a = screen->availableGeometry();
    // An available area of 1920 by 1040 gives min(2.40, 1.85), so about 1.85; a screen too small
    // for 801 by 561 still gives 1.
    return std::max(1.0, std::min(a.width() / 801.0, a.height() / 561.0));
}

int px(int twips, double s)
{
    return int(std::lround(twips * s / twips::perPixel));
}

QRect rect(const QRect& t, double s, QPoint offset)
{
    // Position and size are rounded separately, so controls that touch in twips can end up a pixel
    // apart.
    return QRect(offset.x() + px(t.x(), s), offset.y() + px(t.y(), s), px(t.width(), s), px(t.height(), s));
}

void volg(QWidget* window, QSize designTwips)
{
    // The follower acts on resize events alone: nothing is laid out by this call itself.
    new Volger(window, QSize(px(designTwips.width(), 1), px(designTwips.height(), 1)));
}

double vast(QWidget* window, QSize designTwips)
{
    const double s = schermFactor(window->screen());
    window->setFixedSize(px(designTwips.width(), s), px(designTwips.height(), s));
    leg(window, {s, {}});
    return s;
}

void schaalStijl()
{
    // setStyle takes ownership and discards the style it replaces, so the proxy gets a base of its
    // own, made by name.
    QApplication::setStyle(new SchaalStijl(QApplication::style()->name()));
}

int pixels(double points, double s)
{
    // 12 points are 16 pixels at 96 dpi, so 24 at factor 1.5. The minimum of 1 is there because Qt
    // refuses a pixel size of zero.
    return std::max(1, int(std::lround(points * 96.0 / 72.0 * s)));
}

void plaats(QWidget* w, const QRect& twips)
{
    w->setProperty(ontwerpProp, twips);
    // Applies the fit already in use, so a control added after leg lands in the right place; its
    // font and frame wait for the next leg.
    legEen(w, huidig(wortel(w)));
}

QRect ontwerp(const QWidget* w)
{
    const QVariant v = w->property(ontwerpProp);
    return v.isValid() ? v.toRect() : QRect();
}

void naarTekst(QWidget* w)
{
    w->setProperty(tekstProp, true);
}

Pasvorm huidig(const QWidget* root)
{
    const QVariantList l = root->property(pasProp).toList();
    if (l.size() != 3) return {};
    return {l[0].toDouble(), QPoint(l[1].toInt(), l[2].toInt())};
}

void leg(QWidget* root, const Pasvorm& p)
{
    // Stored before the controls are handled, because the style reads the window's factor when
    // adjustSize asks for a size.
    root->setProperty(pasProp, QVariantList{p.s, p.offset.x(), p.offset.y()});
    // What has no font of its own (a text box, a list) takes the window's, which grows with it.
    QVariant basis = root->property(puntenProp);
    if (!basis.isValid()) {
        const QFont f = root->font();
        basis = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
        root->setProperty(puntenProp, basis);
    }
    QFont wf = root->font();
    wf.setPixelSize(pixels(basis.toDouble(), p.s));
    root->setFont(wf);

    const QList<QWidget*> alle = root->findChildren<QWidget*>();
    const QWidget* venster = root->window();
    for (QWidget* w : alle) {
        if (w->window() != venster) continue; // another window's control
        // The design font, taken the first time a control is laid out.
        if (w->testAttribute(Qt::WA_SetFont)) {
            QVariant pt = w->property(puntenProp);
            // Once setPixelSize has run, pointSizeF is -1, so later rounds depend on the stored
            // design size.
            if (!pt.isValid() && w->font().pointSizeF() > 0) {
                pt = w->font().pointSizeF();
                w->setProperty(puntenProp, pt);
            }
            if (pt.isValid()) {
                QFont f = w->font();
                f.setPixelSize(pixels(pt.toDouble(), p.s));
                w->setFont(f);
            }
        }
        if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() != QFrame::NoFrame) {
            QVariant lijn = frame->property(lijnProp);
            if (!lijn.isValid()) {
                lijn = frame->lineWidth();
                frame->setProperty(lijnProp, lijn);
            }
            frame->setLineWidth(std::max(1, int(std::lround(lijn.toInt() * p.s))));
        }
        if (ontworpen(w)) legEen(w, p);
        // Comes after the font change, or the control would be measured with its old font.
        if (w->property(tekstProp).toBool()) w->adjustSize();
    }
}

} // namespace schaal
