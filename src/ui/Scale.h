#pragma once
// Every screen is designed in twips at one size and drawn scaled by one factor s, centred in its
// window. Each control keeps its design rectangle and design font with it, so laying a screen out
// again after a resize is one loop over its controls. s = 1 puts everything where the design says.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace scale
{

// How a design area of designPx pixels fits a client area: factor and top-left of the design area.
struct Fit {
    double s = 1;
    QPoint offset;
    bool operator==(const Fit&) const = default;
};

// s = min(client width / design width, client height / design height), the design area centred.
// When s is within 2 % of 1 (for the main screen's 801 x 561, up to 16 x 11 pixels more or less of
// window) the design shows exactly, unscaled, from the top-left corner: a window a window manager's
// frame made a little smaller or larger is not worth a blurred, shifted screen.
Fit fit(QSize client, QSize designPx);

// The factor of a fixed-size window on the screen it opens on: how much larger than 801 x 561 the
// screen's available area is, never below 1.
double screenFactor(const QScreen* screen);

// A length in twips at factor s, in pixels.
int px(int twips, double s);
QRect rect(const QRect& twips, double s, QPoint offset = {});

// Records w's design rectangle (twips, relative to its parent's design area) and puts it there at
// the factor its screen is laid out at now.
void place(QWidget* w, const QRect& twips);
inline void place(QWidget* w, int left, int top, int width, int height)
{
    place(w, QRect(left, top, width, height));
}
// The design rectangle recorded for w; an invalid rect when it has none.
QRect design(const QWidget* w);
// A label sized to its text keeps only its design position; its size follows its text.
void sizeToText(QWidget* w);

// Lays out every designed control below root at the given fit: rectangles, fonts (by pixel size,
// from the design font in points at 96 dpi) and frame lines. Controls whose parent has no design
// rectangle of its own stand in root's design area at the fit's offset. Windows that are root's
// children (a help screen over the main screen) are left alone: they lay themselves out.
void layOut(QWidget* root, const Fit& p);
// The Qt layouts of root's window (root's own and those below it) at s times the spacing and
// margins they had the first time, never below those.
void growLayouts(QWidget* root, double s);
// The fit root was last laid out at (s = 1 at the top-left when never).
Fit current(const QWidget* root);

// A window that fills whatever size it gets: lays it out again at every resize, with a design area
// of designTwips at its top-left.
void follow(QWidget* window, QSize designTwips);
// A fixed-size window of designTwips: its size and content at the factor of the screen it opens on.
// Returns that factor.
double fix(QWidget* window, QSize designTwips);

// The application's style, with the round and square marks of option buttons and check boxes as
// large as their window is scaled, so a chosen option stays easy to see beside its large text, and
// scroll bars as wide, so they are no hairline on a large screen.
void installStyle();

// The pixel size of a font of the given points at factor s.
int pixels(double points, double s);

} // namespace scale
